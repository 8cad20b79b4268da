// The demo set's files that no one screen owns: the media folders' id
// files, the loading clock, the shell's own pictures, the fonts, the music,
// the wave loop two activities share, the example animation and video, and
// the rides.
#include "demo/set/media_group.h"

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

    // The print icon that several screens share (five frames) and its sounds:
    // the click, "click again to print", and the no-printer voice.
    {"bitmap\\colpat\\prticon.jpg", K::kStrip, 48, 40, 5, "print"},
    {"audio\\doticon.wav", K::kEffect, 150, 0, 0, "click"},
    {"audio\\l31023.wav", K::kVoice, 0, 0, 0, "To print, click the printer again."},
    {"audio\\l31023a.wav", K::kVoice, 0, 0, 0, "There is no printer to print on."},

    // Bitmap fonts for text written on surfaces, and the sign-in list's font.
    {"fonts\\cognac10.fgf", K::kFont, 0, 10, 96, "LiberationSans-Regular.ttf"},
    {"fonts\\royal15.fgf", K::kFont, 0, 15, 256, "LiberationSans-Bold.ttf"},
    {"fonts\\regal18.fgf", K::kFont, 0, 18, 256, "LiberationSerif-Bold.ttf"},
    {"fonts\\CRYSTL14.FGF", K::kFont, 0, 14, 96, "LiberationSans-Bold.ttf"},

    // The wave loop of the rhyming road and the block hunt: 14 frames, a
    // low band at (346, 210), above the rhyming road's symbol that stands
    // under it and clear of the squares round it.
    {"bitmap\\rb\\snwaveb.jpg", K::kStrip, 80, 24, 14, "wave"},

    // Sounds and a picture several activities share: the award chime, the
    // board's fade and the speech bubble of the rhyming road and the block
    // hunt. ("Doink" is the curtain game's.)
    {"audio\\bing.wav", K::kEffect, 400, 0, 0, "chime"},
    {"audio\\disolve.wav", K::kEffect, 600, 0, 0, "buzz"},
    {"bitmap\\rb\\bubble.jpg", K::kPicture, 220, 90, 0, "bubble"},

    // An animation and a video with their scripts, as screens play them.
    {"flic\\hello.flc", K::kFlic, 160, 120, 16, "Hello"},
    {"flic\\hello.fls", K::kFlicScript, 0, 0, 0, "flic\\hello.flc"},
    {"video\\hello.bik", K::kVideo, 320, 240, 45, "Hello"},
    {"video\\hello.bis", K::kVideoScript, 0, 0, 0, "video\\hello.bik"},

    // The rides the hub starts: a full-screen video each.
    {"video\\ship.bik", K::kVideo, 640, 480, 45, "Ship ride|All aboard!"},
    {"video\\train.bik", K::kVideo, 640, 480, 45, "Train ride|Choo choo!"},

    // A tune for the music channel: it loops, so it ends where it began.
    {"mus\\theme.wav", K::kMusic, 0, 0, 0, "C4 E4 G4 E4 F4 A4 C5 A4 G4 E4 C4 E4 D4 F4 E4 C4"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
