#include "demo/set/demo_media_table.h"

#include <algorithm>
#include <cctype>

namespace demoset {
namespace {

using K = MediaKind;

// The loading clock's strips are 10 frames of this size; the shell cuts
// them into width / 10 pieces.
constexpr int kClockFrame = 120;
constexpr int kClockFrames = 10;

constexpr MediaFile kFiles[] = {
    // Each media folder is recognised by its id file.
    {"audio\\wimbel2.id", K::kIdFile, 0, 0, 0, "audio"},
    {"bitmap\\wimbel2.id", K::kIdFile, 0, 0, 0, "bitmap"},
    {"flic\\wimbel2.id", K::kIdFile, 0, 0, 0, "flic"},
    {"video\\wimbel2.id", K::kIdFile, 0, 0, 0, "video"},
    {"flicnav\\wimbel2.id", K::kIdFile, 0, 0, 0, "flicnav"},
    {"mus\\wimbel2.id", K::kIdFile, 0, 0, 0, "mus"},

    // The loading clock: ten pictures, one picked at random for each load.
    {"bitmap\\common\\clk_be.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "bee"},
    {"bitmap\\common\\clk_bl.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "blue"},
    {"bitmap\\common\\clk_ca.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "cat"},
    {"bitmap\\common\\clk_cr.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "crab"},
    {"bitmap\\common\\clk_fr.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "frog"},
    {"bitmap\\common\\clk_oc.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "ocean"},
    {"bitmap\\common\\clk_pe.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "pear"},
    {"bitmap\\common\\clk_sn.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "snow"},
    {"bitmap\\common\\clk_tu.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "tulip"},
    {"bitmap\\common\\clk_ba.jpg", K::kClockStrip, kClockFrame, kClockFrame, kClockFrames, "ball"},
    {"audio\\clock.wav", K::kEffect, 1200, 0, 0, "tick"},

    // The shell's own pictures: the pause screen and printing.
    {"bitmap\\common\\paused.jpg", K::kPicture, 320, 140, 0, "Paused|Press the space bar to play"},
    {"bitmap\\common\\printing.jpg", K::kPicture, 320, 140, 0, "Printing...|Your picture is on its way"},
    {"bitmap\\common\\pal.bmp", K::kPaletteBmp, 128, 128, 0, "print palette"},
    {"bitmap\\common\\sample.png", K::kPalettePng, 200, 100, 0, "Sample|palette PNG"},

    // Bitmap fonts for text written on surfaces, and the sign-in list's font.
    {"fonts\\cognac10.fgf", K::kFont, 0, 10, 96, "LiberationSans-Regular.ttf"},
    {"fonts\\royal15.fgf", K::kFont, 0, 15, 256, "LiberationSans-Bold.ttf"},
    {"fonts\\regal18.fgf", K::kFont, 0, 18, 256, "LiberationSerif-Bold.ttf"},
    {"fonts\\CRYSTL14.FGF", K::kFont, 0, 14, 96, "LiberationSans-Bold.ttf"},

    // The guides. The flying guide's strips: hover 4 frames, talk 38,
    // point 4, point-and-hold 4, for each side (bee, butterfly, moth).
    {"bitmap\\bee\\d_hvrc.jpg", K::kStrip, 64, 64, 4, "bee"},
    {"bitmap\\bee\\d_tlkc.jpg", K::kStrip, 64, 64, 38, "bee talks"},
    {"bitmap\\bee\\d_hvrd.jpg", K::kStrip, 64, 64, 4, "bee"},
    {"bitmap\\bee\\d_tlkd.jpg", K::kStrip, 64, 64, 38, "bee talks"},
    {"bitmap\\bee\\d_pntc.jpg", K::kStrip, 64, 64, 4, "bee points"},
    {"bitmap\\bee\\d_pntd.jpg", K::kStrip, 64, 64, 4, "bee points"},
    {"bitmap\\bee\\d_pnthc.jpg", K::kStrip, 64, 64, 4, "bee holds"},
    {"bitmap\\bee\\d_pnthd.jpg", K::kStrip, 64, 64, 4, "bee holds"},
    {"bitmap\\bfly\\b_hvr01L.jpg", K::kStrip, 64, 64, 4, "butterfly"},
    {"bitmap\\bfly\\b_tlk01L.jpg", K::kStrip, 64, 64, 38, "butterfly talks"},
    {"bitmap\\bfly\\b_hvr01R.jpg", K::kStrip, 64, 64, 4, "butterfly"},
    {"bitmap\\bfly\\b_tlk01R.jpg", K::kStrip, 64, 64, 38, "butterfly talks"},
    {"bitmap\\bfly\\b_flp01L.jpg", K::kStrip, 64, 64, 4, "butterfly points"},
    {"bitmap\\bfly\\b_flp01R.jpg", K::kStrip, 64, 64, 4, "butterfly points"},
    {"bitmap\\bflym\\beehvL.jpg", K::kStrip, 64, 64, 4, "moth"},
    {"bitmap\\bflym\\beetlkL.jpg", K::kStrip, 64, 64, 38, "moth talks"},
    {"bitmap\\bflym\\beeHVR.jpg", K::kStrip, 64, 64, 4, "moth"},
    {"bitmap\\bflym\\beetlkR.jpg", K::kStrip, 64, 64, 38, "moth talks"},
    {"bitmap\\bflym\\beeptlf.jpg", K::kStrip, 64, 64, 4, "moth points"},
    {"bitmap\\bflym\\beeptrt.jpg", K::kStrip, 64, 64, 4, "moth points"},
    // The talking bird: remote 11 frames, talk strips 40 (the first frame
    // is the resting one), waving 12.
    {"bitmap\\bird\\pdremot.jpg", K::kStrip, 80, 80, 11, "remote"},
    {"bitmap\\bird\\pdtalkb.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdwaveb.jpg", K::kStrip, 80, 80, 12, "bird waves"},
    {"bitmap\\bird\\pdtalk.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdtalke.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\ppdtalk.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\ppdtalke.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdtalk2.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    {"bitmap\\bird\\pdtalke2.jpg", K::kStrip, 80, 80, 40, "bird talks"},
    // The exit soldier: standing, walking right and left (9 frames), blinking (2).
    {"bitmap\\common\\soldier.jpg", K::kPicture, 60, 120, 0, "Exit"},
    {"bitmap\\common\\soldier2.jpg", K::kPicture, 60, 120, 0, "Exit"},
    {"bitmap\\common\\sodwr.jpg", K::kStrip, 60, 120, 9, "walk"},
    {"bitmap\\common\\sodwl.jpg", K::kStrip, 60, 120, 9, "walk"},
    {"bitmap\\common\\sodblnk.jpg", K::kStrip, 60, 120, 2, "blink"},
    {"audio\\TS10031.WAV", K::kVoice, 0, 0, 0, "Click on me when you want to leave."},
    {"audio\\TS10034.WAV", K::kVoice, 0, 0, 0, "Goodbye!"},
    {"audio\\TS10035.WAV", K::kVoice, 0, 0, 0, "See you soon!"},
    {"audio\\TS10036.WAV", K::kVoice, 0, 0, 0, "Off I go!"},
    {"audio\\TS10037.WAV", K::kVoice, 0, 0, 0, "Bye bye!"},
    {"audio\\TS10038.WAV", K::kVoice, 0, 0, 0, "Come back and play again!"},
    {"audio\\TS10039.WAV", K::kVoice, 0, 0, 0, "I'm back!"},
    {"audio\\SODFOOT1.WAV", K::kEffect, 400, 0, 0, "steps"},

    // The wave loop of the rhyming road and the block hunt: 14 frames.
    {"bitmap\\rb\\snwaveb.jpg", K::kStrip, 80, 60, 14, "wave"},

    // An animation and a video with their scripts, as screens play them.
    {"flic\\hello.flc", K::kFlic, 160, 120, 16, "Hello"},
    {"flic\\hello.fls", K::kFlicScript, 0, 0, 0, "hello.flc"},
    {"video\\hello.bik", K::kVideo, 320, 240, 45, "Hello"},
    {"video\\hello.bis", K::kVideoScript, 0, 0, 0, "video\\hello.bik"},

    // The rides the hub starts: a full-screen video each.
    {"video\\ship.bik", K::kVideo, 640, 480, 45, "Ship ride|All aboard!"},
    {"video\\train.bik", K::kVideo, 640, 480, 45, "Train ride|Choo choo!"},

    // A tune for the music channel: it loops, so it ends where it began.
    {"mus\\theme.wav", K::kMusic, 0, 0, 0, "C4 E4 G4 E4 F4 A4 C5 A4 G4 E4 C4 E4 D4 F4 E4 C4"},

    // The brain screen's sections (data\brain\english\brain.dat): an icon
    // and three voices for each activity.
    {"bitmap\\brain\\i_rbuild.jpg", K::kPicture, 90, 60, 0, "Rhyme|builder"},
    {"bitmap\\brain\\i_mommies.jpg", K::kPicture, 90, 60, 0, "Mommies|and babies"},
    {"bitmap\\brain\\i_art.jpg", K::kPicture, 90, 60, 0, "Art|corner"},
    {"bitmap\\brain\\i_wordmk.jpg", K::kPicture, 90, 60, 0, "Word|maker"},
    {"bitmap\\brain\\i_block.jpg", K::kPicture, 90, 60, 0, "Block|hunt"},
    {"bitmap\\brain\\i_rroad.jpg", K::kPicture, 90, 60, 0, "Rhyming|road"},
    {"bitmap\\brain\\i_sort.jpg", K::kPicture, 90, 60, 0, "Sorting|machine"},
    {"bitmap\\brain\\i_critter.jpg", K::kPicture, 90, 60, 0, "Critters"},
    {"bitmap\\brain\\i_puzzle.jpg", K::kPicture, 90, 60, 0, "Picture|puzzle"},
    {"bitmap\\brain\\i_colbook.jpg", K::kPicture, 90, 60, 0, "Colouring|book"},
    {"bitmap\\brain\\i_heads.jpg", K::kPicture, 90, 60, 0, "Talking|heads"},
    {"bitmap\\brain\\i_cross.jpg", K::kPicture, 90, 60, 0, "Crossword"},
    {"bitmap\\brain\\i_candy.jpg", K::kPicture, 90, 60, 0, "Candy|time"},
    {"bitmap\\brain\\i_name.jpg", K::kPicture, 90, 60, 0, "Name|game"},
    {"bitmap\\brain\\i_season.jpg", K::kPicture, 90, 60, 0, "Four|seasons"},
    {"bitmap\\brain\\i_sound.jpg", K::kPicture, 90, 60, 0, "See a|sound"},
    {"audio\\b_rbuild.wav", K::kVoice, 0, 0, 0, "Rhyme builder."},
    {"audio\\b_rbuildl.wav", K::kVoice, 0, 0, 0, "Play rhyme builder to fill in more of this part."},
    {"audio\\b_rbuildf.wav", K::kVoice, 0, 0, 0, "You filled in all of rhyme builder!"},
    {"audio\\b_mommies.wav", K::kVoice, 0, 0, 0, "Mommies and babies."},
    {"audio\\b_mommiesl.wav", K::kVoice, 0, 0, 0, "Play mommies and babies to fill in more of this part."},
    {"audio\\b_mommiesf.wav", K::kVoice, 0, 0, 0, "You filled in all of mommies and babies!"},
    {"audio\\b_art.wav", K::kVoice, 0, 0, 0, "The art corner."},
    {"audio\\b_artl.wav", K::kVoice, 0, 0, 0, "Paint in the art corner to fill in more of this part."},
    {"audio\\b_artf.wav", K::kVoice, 0, 0, 0, "You filled in all of the art corner!"},
    {"audio\\b_wordmk.wav", K::kVoice, 0, 0, 0, "The word maker."},
    {"audio\\b_wordmkl.wav", K::kVoice, 0, 0, 0, "Play the word maker to fill in more of this part."},
    {"audio\\b_wordmkf.wav", K::kVoice, 0, 0, 0, "You filled in all of the word maker!"},
    {"audio\\b_block.wav", K::kVoice, 0, 0, 0, "Block hunt."},
    {"audio\\b_blockl.wav", K::kVoice, 0, 0, 0, "Play block hunt to fill in more of this part."},
    {"audio\\b_blockf.wav", K::kVoice, 0, 0, 0, "You filled in all of block hunt!"},
    {"audio\\b_rroad.wav", K::kVoice, 0, 0, 0, "The rhyming road."},
    {"audio\\b_rroadl.wav", K::kVoice, 0, 0, 0, "Play the rhyming road to fill in more of this part."},
    {"audio\\b_rroadf.wav", K::kVoice, 0, 0, 0, "You filled in all of the rhyming road!"},
    {"audio\\b_sort.wav", K::kVoice, 0, 0, 0, "The sorting machine."},
    {"audio\\b_sortl.wav", K::kVoice, 0, 0, 0, "Play the sorting machine to fill in more of this part."},
    {"audio\\b_sortf.wav", K::kVoice, 0, 0, 0, "You filled in all of the sorting machine!"},
    {"audio\\b_critter.wav", K::kVoice, 0, 0, 0, "The critter collection."},
    {"audio\\b_critterl.wav", K::kVoice, 0, 0, 0, "Collect more critters to fill in more of this part."},
    {"audio\\b_critterf.wav", K::kVoice, 0, 0, 0, "You filled in all of the critter collection!"},
    {"audio\\b_puzzle.wav", K::kVoice, 0, 0, 0, "Picture puzzle."},
    {"audio\\b_puzzlel.wav", K::kVoice, 0, 0, 0, "Solve picture puzzles to fill in more of this part."},
    {"audio\\b_puzzlef.wav", K::kVoice, 0, 0, 0, "You filled in all of picture puzzle!"},
    {"audio\\b_colbook.wav", K::kVoice, 0, 0, 0, "The colouring book."},
    {"audio\\b_colbookl.wav", K::kVoice, 0, 0, 0, "Colour more pictures to fill in more of this part."},
    {"audio\\b_colbookf.wav", K::kVoice, 0, 0, 0, "You filled in all of the colouring book!"},
    {"audio\\b_heads.wav", K::kVoice, 0, 0, 0, "Talking heads."},
    {"audio\\b_headsl.wav", K::kVoice, 0, 0, 0, "Play talking heads to fill in more of this part."},
    {"audio\\b_headsf.wav", K::kVoice, 0, 0, 0, "You filled in all of talking heads!"},
    {"audio\\b_cross.wav", K::kVoice, 0, 0, 0, "The crossword."},
    {"audio\\b_crossl.wav", K::kVoice, 0, 0, 0, "Play the crossword to fill in more of this part."},
    {"audio\\b_crossf.wav", K::kVoice, 0, 0, 0, "You filled in all of the crossword!"},
    {"audio\\b_candy.wav", K::kVoice, 0, 0, 0, "Candy time."},
    {"audio\\b_candyl.wav", K::kVoice, 0, 0, 0, "Play candy time to fill in more of this part."},
    {"audio\\b_candyf.wav", K::kVoice, 0, 0, 0, "You filled in all of candy time!"},
    {"audio\\b_name.wav", K::kVoice, 0, 0, 0, "The name game."},
    {"audio\\b_namel.wav", K::kVoice, 0, 0, 0, "Play the name game to fill in more of this part."},
    {"audio\\b_namef.wav", K::kVoice, 0, 0, 0, "You filled in all of the name game!"},
    {"audio\\b_season.wav", K::kVoice, 0, 0, 0, "The four seasons."},
    {"audio\\b_seasonl.wav", K::kVoice, 0, 0, 0, "Colour the four seasons to fill in more of this part."},
    {"audio\\b_seasonf.wav", K::kVoice, 0, 0, 0, "You filled in all of the four seasons!"},
    {"audio\\b_sound.wav", K::kVoice, 0, 0, 0, "See a sound."},
    {"audio\\b_soundl.wav", K::kVoice, 0, 0, 0, "Play see a sound to fill in more of this part."},
    {"audio\\b_soundf.wav", K::kVoice, 0, 0, 0, "You filled in all of see a sound!"},

    // The sign-in screen. The program writes the names in rows over the
    // panel (x 265-445, y 153-415, pencils at x 237, arrows at y 430), so the
    // panel stays plain; the side notes tell a parent what to click.
    {"bitmap\\signin\\signin.jpg", K::kBackdrop, 640, 480, 0,
     "ground 118 184 236; hills 428; title 8 8 210 52: Wimbel2;"
     "note 12 116 198 80: Who is playing?|Click your name in the list.;"
     "note 12 212 198 98: Parents|The button at the top shows what each game teaches.;"
     "panel 226 102 236 326;"
     "note 472 116 160 122: New here?|Click the paintbrush and type your name, then press Enter.;"
     "note 472 254 160 80: Pencil|Click it twice to delete a player.; icon 600 263 24 22: pencil;"
     "note 72 396 144 66: Leaving?|Click the soldier."},
    {"bitmap\\signin\\pbrush.jpg", K::kIcon, 214, 56, 0, "brush:New player"},
    {"bitmap\\signin\\pencil.jpg", K::kIcon, 24, 22, 0, "pencil"},
    {"bitmap\\signin\\arrowUP.jpg", K::kIcon, 30, 40, 0, "arrow-up"},
    {"bitmap\\signin\\arrowDN.jpg", K::kIcon, 30, 40, 0, "arrow-down"},
    {"bitmap\\signin\\caret.jpg", K::kIcon, 3, 20, 0, "caret"},
    {"bitmap\\signin\\hand.jpg", K::kIcon, 40, 40, 0, "hand"},
    {"bitmap\\signin\\curibtn.jpg", K::kButton, 240, 36, kButtonImages, "Parents: curriculum"},
    {"bitmap\\signin\\kbtn.jpg", K::kButton, 240, 36, kButtonImages, "Back to children"},
    {"bitmap\\signin\\ctitle.jpg", K::kBanner, 216, 34, 0, "Parents' list"},
    {"audio\\cmouse.wav", K::kEffect, 80, 0, 0, "click"},
    {"audio\\ckey.wav", K::kEffect, 70, 0, 0, "tick"},
    {"audio\\clickfil.wav", K::kEffect, 80, 0, 0, "click"},
    {"audio\\blowglp1.wav", K::kEffect, 250, 0, 0, "pop"},
    {"audio\\hrpohrn1.wav", K::kEffect, 350, 0, 0, "buzz"},
    {"audio\\silent05.wav", K::kEffect, 500, 0, 0, "silence"},
    {"audio\\silent10.wav", K::kEffect, 1000, 0, 0, "silence"},
    {"audio\\silent20.wav", K::kEffect, 2000, 0, 0, "silence"},
    {"audio\\p38029.wav", K::kVoice, 0, 0, 0,
     "Who is playing? Click on your name. If you are new, click on the paintbrush."},
    {"audio\\p38032.wav", K::kVoice, 0, 0, 0, "Type your name on the keyboard, then press Enter."},
    {"audio\\p38034.wav", K::kVoice, 0, 0, 0, "That name is already taken. Please type a different name."},
    {"audio\\p38035.wav", K::kVoice, 0, 0, 0, "The list is full. Please delete a player first."},
    {"audio\\p38033.wav", K::kVoice, 0, 0, 0, "Do you want to delete this player? Click the pencil again to delete."},
    {"audio\\p38037.wav", K::kVoice, 0, 0, 0, "This button is for parents. Click it again to see the curriculum."},
    {"audio\\p38036.wav", K::kVoice, 0, 0, 0, "Hello!"},
    {"audio\\ts10003.wav", K::kVoice, 0, 0, 0, "Let's play!"},
    // The opening video, with a welcome at its first frame.
    {"video\\signin.bik", K::kVideo, 640, 480, 75, "Wimbel2|Welcome!"},
    {"video\\signin.bis", K::kVideoScript, 0, 0, 0, "video\\signin.bik|audio\\welcome.wav 0"},
    {"audio\\welcome.wav", K::kVoice, 0, 0, 0, "Welcome to Wimbel2!"},

    // The curriculum screen's pages (data\cur\english\cur*.dat): a head
    // that stays at the top and a body that scrolls under it.
    {"bitmap\\cur\\h_kla.jpg", K::kPicture, 640, 100, 0, "Kindergarten|Language arts"},
    {"bitmap\\cur\\p_kla.jpg", K::kPicture, 640, 800, 0, "Letters, sounds and rhymes"},
    {"bitmap\\cur\\h_fla.jpg", K::kPicture, 640, 100, 0, "First grade|Language arts"},
    {"bitmap\\cur\\p_fla.jpg", K::kPicture, 640, 800, 0, "Words, names and spelling"},
    {"bitmap\\cur\\h_kva.jpg", K::kPicture, 640, 100, 0, "Kindergarten|Visual arts"},
    {"bitmap\\cur\\p_kva.jpg", K::kPicture, 640, 800, 0, "Colours, shapes and pictures"},
    {"bitmap\\cur\\h_fva.jpg", K::kPicture, 640, 100, 0, "First grade|Visual arts"},
    {"bitmap\\cur\\p_fva.jpg", K::kPicture, 640, 800, 0, "Painting, sorting and stories"},
};

std::string FirstComponent(std::string_view name) {
  const size_t end = name.find_first_of("\\/");
  std::string first(name.substr(0, end));
  std::transform(first.begin(), first.end(), first.begin(), [](unsigned char c) { return std::tolower(c); });
  return first;
}

}  // namespace

std::span<const MediaFile> DemoMediaFiles() { return kFiles; }

bool IsUnderMediaRoot(std::string_view name) {
  const std::string first = FirstComponent(name);
  return std::find(std::begin(kMediaRoots), std::end(kMediaRoots), first) != std::end(kMediaRoots);
}

std::string SetRelativePath(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return IsUnderMediaRoot(name) ? std::string(kDemoMediaFolder) + "/" + path : path;
}

const char* MediaKindName(MediaKind kind) {
  switch (kind) {
    case MediaKind::kPicture: return "picture";
    case MediaKind::kStrip: return "strip";
    case MediaKind::kClockStrip: return "clock-strip";
    case MediaKind::kPalettePng: return "palette-png";
    case MediaKind::kPaletteBmp: return "palette-bmp";
    case MediaKind::kVoice: return "voice";
    case MediaKind::kEffect: return "effect";
    case MediaKind::kMusic: return "music";
    case MediaKind::kFont: return "font";
    case MediaKind::kIdFile: return "id-file";
    case MediaKind::kFlic: return "flic";
    case MediaKind::kFlicScript: return "flic-script";
    case MediaKind::kVideo: return "video";
    case MediaKind::kVideoScript: return "video-script";
    case MediaKind::kBackdrop: return "backdrop";
    case MediaKind::kButton: return "button";
    case MediaKind::kIcon: return "icon";
    case MediaKind::kBanner: return "banner";
  }
  return "?";
}

bool IsPictureKind(MediaKind kind) {
  switch (kind) {
    case MediaKind::kPicture:
    case MediaKind::kStrip:
    case MediaKind::kClockStrip:
    case MediaKind::kPalettePng:
    case MediaKind::kPaletteBmp:
    case MediaKind::kBackdrop:
    case MediaKind::kButton:
    case MediaKind::kIcon:
    case MediaKind::kBanner: return true;
    default: return false;
  }
}

int PictureWidth(const MediaFile& file) {
  const bool sideBySide =
      file.kind == MediaKind::kStrip || file.kind == MediaKind::kClockStrip || file.kind == MediaKind::kButton;
  return sideBySide ? file.width * file.frames : file.width;
}

}  // namespace demoset
