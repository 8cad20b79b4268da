// The sign-in screen and its opening video.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// Each row is filled by position: path, kind, three numbers whose use depends on the kind, then a
// text. The sign-in backdrop's text is several literals the compiler joins into one, so every item
// but the last must keep its own semicolon. Its boxes read as x, y, width, height: the panel at
// 226 102 236 326 covers x 226 to 462 and y 102 to 428. The names and pencils therefore lie inside
// it, the arrows at y 430 just below it, and the side notes clear of it, ending at x 210 on the
// left and starting at 472 on the right.
constexpr MediaFile kFiles[] = {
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
};

}  // namespace

// The table is in the unnamed namespace, so its name is private to this file and the other media
// files can each have a kFiles of their own. This line is the table's only use here and must stay
// below it, inside demoset. The array takes its length from its rows, so a new file needs just a
// new row. Rows that name other rows have to be changed with them: the text of signin.bis repeats
// the paths of signin.bik and welcome.wav, so renaming either one means editing the script's text
// too.
DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
