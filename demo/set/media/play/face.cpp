// The face game: its screen, the faces (six of each sex, two frames each:
// still and talking), their bubbles, the fonts, the gallery's arrows, the
// champions board, the reward pictures and the print icon, and the voices:
// the host's lines, the words of the two sections of
// demo/data/face/english/face.dat (a picture, the word, the word said as a
// success) and each start and end said by a boy's and a girl's face.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// Some rows depend on each other. The sparkle is 230 x 110 and its script places it at 200 330, so
// it ends at (430, 440) and just covers the gallery; moving the gallery means changing the
// backdrop's panel and the script too. The script also repeats the flic's path, which must match
// its row. A word needs a picture and two clips, plus a boy's and a girl's clip for each part not
// yet here. CAT and HAT share the end AT, so eight words use eight starts and seven ends, 30 clips
// for both voices. MAT would need just its own three rows.
constexpr MediaFile kFiles[] = {
    // The screen: the start column at x 20, the end column at x 520, rows
    // from y 20, 130, 240; the word picture (220, 30)-(420, 190); the answer
    // box below it; the score box; the gallery (200, 330)-(430, 440) with its
    // arrows; the champions button at (481, 435).
    {"bitmap\\face\\bgr.jpg", K::kBackdrop, 640, 480, 0,
     "ground 200 170 120; panel 214 24 212 172; panel 196 206 248 48; panel 196 264 108 52;"
     "title 312 262 120 30: Score; panel 196 326 238 118; title 204 448 260 28: Words you made"},
    {"bitmap\\face\\handdown.jpg", K::kIcon, 32, 32, 0, "hand-down"},
    {"bitmap\\face\\m1.jpg", K::kLabelStrip, 100, 100, 2, "boy 1|boy 1 talks"},
    {"bitmap\\face\\m2.jpg", K::kLabelStrip, 100, 100, 2, "boy 2|boy 2 talks"},
    {"bitmap\\face\\m3.jpg", K::kLabelStrip, 100, 100, 2, "boy 3|boy 3 talks"},
    {"bitmap\\face\\m4.jpg", K::kLabelStrip, 100, 100, 2, "boy 4|boy 4 talks"},
    {"bitmap\\face\\m5.jpg", K::kLabelStrip, 100, 100, 2, "boy 5|boy 5 talks"},
    {"bitmap\\face\\m6.jpg", K::kLabelStrip, 100, 100, 2, "boy 6|boy 6 talks"},
    {"bitmap\\face\\f1.jpg", K::kLabelStrip, 100, 100, 2, "girl 1|girl 1 talks"},
    {"bitmap\\face\\f2.jpg", K::kLabelStrip, 100, 100, 2, "girl 2|girl 2 talks"},
    {"bitmap\\face\\f3.jpg", K::kLabelStrip, 100, 100, 2, "girl 3|girl 3 talks"},
    {"bitmap\\face\\f4.jpg", K::kLabelStrip, 100, 100, 2, "girl 4|girl 4 talks"},
    {"bitmap\\face\\f5.jpg", K::kLabelStrip, 100, 100, 2, "girl 5|girl 5 talks"},
    {"bitmap\\face\\f6.jpg", K::kLabelStrip, 100, 100, 2, "girl 6|girl 6 talks"},
    {"bitmap\\face\\lbubble.jpg", K::kPicture, 80, 50, 0, ""},
    {"bitmap\\face\\rbubble.jpg", K::kPicture, 80, 50, 0, ""},
    {"bitmap\\face\\lfred.jpg", K::kGlyphStrip, 0, 30, 70, "255 255 255"},
    {"bitmap\\face\\lfblack.jpg", K::kGlyphStrip, 0, 30, 70, "255 255 255"},
    // The gallery.
    {"bitmap\\face\\lsblack.jpg", K::kGlyphStrip, 0, 20, 63, "239 255 226"},
    {"bitmap\\face\\lsred.jpg", K::kGlyphStrip, 0, 20, 63, "239 255 226"},
    {"bitmap\\face\\lsblue.jpg", K::kGlyphStrip, 0, 20, 63, "239 255 226"},
    {"bitmap\\face\\arrowup.jpg", K::kButton, 44, 36, kButtonImages, "Up"},
    {"bitmap\\face\\arrowdn.jpg", K::kButton, 44, 36, kButtonImages, "Down"},
    {"flic\\face\\sparkle.flc", K::kFlic, 230, 110, 8, "sparkle"},
    {"flic\\face\\sparkle.fls", K::kFlicScript, 0, 0, 0, "flic\\face\\sparkle.flc|transparent 0|at 200 330"},
    // The champions board, and its sparkle at the new line.
    {"bitmap\\face\\btngal.jpg", K::kButton, 90, 40, kButtonImages, "Champions"},
    // Its lines are written from 78 pixels down, 35 apart: names at the
    // left, scores at the right.
    {"bitmap\\face\\champs.jpg", K::kBackdrop, 516, 260, 0,
     "ground 90 150 220; title 20 12 476 50: Champions; panel 20 70 476 186"},
    {"bitmap\\face\\champsb.jpg", K::kBackdrop, 516, 40, 0, "ground 90 150 220; panel 20 4 476 28"},
    {"flic\\face\\sparkc.flc", K::kFlic, 100, 30, 8, "star"},
    {"flic\\face\\sparkc.fls", K::kFlicScript, 0, 0, 0, "flic\\face\\sparkc.flc|transparent 0"},
    // The reward pictures (the six items of the game) and their print icon.
    {"bitmap\\face\\rew1.jpg", K::kPicture, 640, 480, 0, "Talking faces|Prize 1|Click to go on"},
    {"bitmap\\face\\rew2.jpg", K::kPicture, 640, 480, 0, "Talking faces|Prize 2|Click to go on"},
    {"bitmap\\face\\rew3.jpg", K::kPicture, 640, 480, 0, "Talking faces|Prize 3|Click to go on"},
    {"bitmap\\face\\rew4.jpg", K::kPicture, 640, 480, 0, "Talking faces|Prize 4|Click to go on"},
    {"bitmap\\face\\rew5.jpg", K::kPicture, 640, 480, 0, "Talking faces|Prize 5|Click to go on"},
    {"bitmap\\face\\rew6.jpg", K::kPicture, 640, 480, 0, "Talking faces|Prize 6|Click to go on"},
    {"bitmap\\face\\prticon.jpg", K::kStrip, 48, 40, 5, "print"},
    {"mus\\th1.wav", K::kMusic, 0, 0, 0, "E4 G4 C5 G4 A4 F4 D4 F4 E4 C4 D4 G3 C4 - - -"},

    // The sound table and the effects.
    {"audio\\loops.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\fpause.wav", K::kEffect, 300, 0, 0, "pop"},
    {"audio\\wood_pla.wav", K::kEffect, 400, 0, 0, "click"},
    {"audio\\deskbell.wav", K::kEffect, 400, 0, 0, "chime"},
    {"audio\\slotpay.wav", K::kEffect, 600, 0, 0, "chime"},
    // The host's lines.
    {"audio\\l41001.wav", K::kVoice, 0, 0, 0, "Hi! Let's play with the talking faces."},
    {"audio\\l41002.wav", K::kVoice, 0, 0, 0, "Welcome back to the talking faces! Click on me to hear how to play."},
    {"audio\\l41003.wav", K::kVoice, 0, 0, 0, "Look at the picture. Let's make its word."},
    {"audio\\l41005.wav", K::kVoice, 0, 0, 0, "These faces say how words begin."},
    {"audio\\l41006.wav", K::kVoice, 0, 0, 0, "This face says how the word begins."},
    {"audio\\l41007.wav", K::kVoice, 0, 0, 0, "These faces say how words end. This face says how the word ends."},
    {"audio\\l41008a.wav", K::kVoice, 0, 0, 0, "You put the beginning and the end together."},
    {"audio\\l41008b.wav", K::kVoice, 0, 0, 0, "And you made the word!"},
    {"audio\\l41008c.wav", K::kVoice, 0, 0, 0, "Click here to see the champions."},
    {"audio\\l41009.wav", K::kVoice, 0, 0, 0, "Now you try."},
    {"audio\\l41010.wav", K::kVoice, 0, 0, 0, "Let's play!"},
    {"audio\\l41011.wav", K::kVoice, 0, 0, 0, "Let's try level one."},
    {"audio\\l41012.wav", K::kVoice, 0, 0, 0, "Level two!"},
    {"audio\\l41013.wav", K::kVoice, 0, 0, 0, "Let's try level two."},
    {"audio\\l41014.wav", K::kVoice, 0, 0, 0, "Level three!"},
    {"audio\\l41015.wav", K::kVoice, 0, 0, 0, "Let's try level three."},
    {"audio\\l41016.wav", K::kVoice, 0, 0, 0, "Level four!"},
    {"audio\\l41017.wav", K::kVoice, 0, 0, 0, "Level five!"},
    {"audio\\l41018.wav", K::kVoice, 0, 0, 0, "You earned a prize for your brain!"},
    {"audio\\l41019.wav", K::kVoice, 0, 0, 0, "A whole page of words!"},
    {"audio\\l41020.wav", K::kVoice, 0, 0, 0, "Look at all those words!"},
    {"audio\\l41021.wav", K::kVoice, 0, 0, 0, "Oops, that is not it."},
    {"audio\\l41022.wav", K::kVoice, 0, 0, 0, "Here are the champions."},
    {"audio\\l41023.wav", K::kVoice, 0, 0, 0, "You are a champion!"},
    {"audio\\l41024.wav", K::kVoice, 0, 0, 0, "You are on the board again!"},
    {"audio\\l41025.wav", K::kVoice, 0, 0, 0, "A champion again!"},
    {"audio\\l41026.wav", K::kVoice, 0, 0, 0, "Here is your prize. Click the printer to print it, or click anywhere to go on."},

    // The words: the picture, the word, the word said as a success.
    {"bitmap\\face\\JAR.jpg", K::kPicture, 200, 160, 0, "a jar|JAR"},
    {"audio\\face\\lJAR.wav", K::kVoice, 0, 0, 0, "jar"},
    {"audio\\face\\lJAR2.wav", K::kVoice, 0, 0, 0, "Yes! jar!"},
    {"bitmap\\face\\CAT.jpg", K::kPicture, 200, 160, 0, "a cat|CAT"},
    {"audio\\face\\lCAT.wav", K::kVoice, 0, 0, 0, "cat"},
    {"audio\\face\\lCAT2.wav", K::kVoice, 0, 0, 0, "Yes! cat!"},
    {"bitmap\\face\\DOG.jpg", K::kPicture, 200, 160, 0, "a dog|DOG"},
    {"audio\\face\\lDOG.wav", K::kVoice, 0, 0, 0, "dog"},
    {"audio\\face\\lDOG2.wav", K::kVoice, 0, 0, 0, "Yes! dog!"},
    {"bitmap\\face\\PIG.jpg", K::kPicture, 200, 160, 0, "a pig|PIG"},
    {"audio\\face\\lPIG.wav", K::kVoice, 0, 0, 0, "pig"},
    {"audio\\face\\lPIG2.wav", K::kVoice, 0, 0, 0, "Yes! pig!"},
    {"bitmap\\face\\BUS.jpg", K::kPicture, 200, 160, 0, "a bus|BUS"},
    {"audio\\face\\lBUS.wav", K::kVoice, 0, 0, 0, "bus"},
    {"audio\\face\\lBUS2.wav", K::kVoice, 0, 0, 0, "Yes! bus!"},
    {"bitmap\\face\\SUN.jpg", K::kPicture, 200, 160, 0, "the sun|SUN"},
    {"audio\\face\\lSUN.wav", K::kVoice, 0, 0, 0, "sun"},
    {"audio\\face\\lSUN2.wav", K::kVoice, 0, 0, 0, "Yes! sun!"},
    {"bitmap\\face\\HAT.jpg", K::kPicture, 200, 160, 0, "a hat|HAT"},
    {"audio\\face\\lHAT.wav", K::kVoice, 0, 0, 0, "hat"},
    {"audio\\face\\lHAT2.wav", K::kVoice, 0, 0, 0, "Yes! hat!"},
    {"bitmap\\face\\MOP.jpg", K::kPicture, 200, 160, 0, "a mop|MOP"},
    {"audio\\face\\lMOP.wav", K::kVoice, 0, 0, 0, "mop"},
    {"audio\\face\\lMOP2.wav", K::kVoice, 0, 0, 0, "Yes! mop!"},
    // The parts each face says.
    {"audio\\face\\start\\mJ.wav", K::kVoice, 0, 0, 0, "juh"},
    {"audio\\face\\start\\mC.wav", K::kVoice, 0, 0, 0, "kuh"},
    {"audio\\face\\start\\mD.wav", K::kVoice, 0, 0, 0, "duh"},
    {"audio\\face\\start\\mP.wav", K::kVoice, 0, 0, 0, "puh"},
    {"audio\\face\\start\\mB.wav", K::kVoice, 0, 0, 0, "buh"},
    {"audio\\face\\start\\mS.wav", K::kVoice, 0, 0, 0, "sss"},
    {"audio\\face\\start\\mH.wav", K::kVoice, 0, 0, 0, "huh"},
    {"audio\\face\\start\\mM.wav", K::kVoice, 0, 0, 0, "mmm"},
    {"audio\\face\\end\\mAR.wav", K::kVoice, 0, 0, 0, "ar"},
    {"audio\\face\\end\\mAT.wav", K::kVoice, 0, 0, 0, "at"},
    {"audio\\face\\end\\mOG.wav", K::kVoice, 0, 0, 0, "og"},
    {"audio\\face\\end\\mIG.wav", K::kVoice, 0, 0, 0, "ig"},
    {"audio\\face\\end\\mUS.wav", K::kVoice, 0, 0, 0, "us"},
    {"audio\\face\\end\\mUN.wav", K::kVoice, 0, 0, 0, "un"},
    {"audio\\face\\end\\mOP.wav", K::kVoice, 0, 0, 0, "op"},
    {"audio\\face\\start\\fJ.wav", K::kVoice, 0, 0, 0, "juh"},
    {"audio\\face\\start\\fC.wav", K::kVoice, 0, 0, 0, "kuh"},
    {"audio\\face\\start\\fD.wav", K::kVoice, 0, 0, 0, "duh"},
    {"audio\\face\\start\\fP.wav", K::kVoice, 0, 0, 0, "puh"},
    {"audio\\face\\start\\fB.wav", K::kVoice, 0, 0, 0, "buh"},
    {"audio\\face\\start\\fS.wav", K::kVoice, 0, 0, 0, "sss"},
    {"audio\\face\\start\\fH.wav", K::kVoice, 0, 0, 0, "huh"},
    {"audio\\face\\start\\fM.wav", K::kVoice, 0, 0, 0, "mmm"},
    {"audio\\face\\end\\fAR.wav", K::kVoice, 0, 0, 0, "ar"},
    {"audio\\face\\end\\fAT.wav", K::kVoice, 0, 0, 0, "at"},
    {"audio\\face\\end\\fOG.wav", K::kVoice, 0, 0, 0, "og"},
    {"audio\\face\\end\\fIG.wav", K::kVoice, 0, 0, 0, "ig"},
    {"audio\\face\\end\\fUS.wav", K::kVoice, 0, 0, 0, "us"},
    {"audio\\face\\end\\fUN.wav", K::kVoice, 0, 0, 0, "un"},
    {"audio\\face\\end\\fOP.wav", K::kVoice, 0, 0, 0, "op"},
};

}  // namespace

// Handing over the whole array puts the screen, the host's lines, the words and their parts into
// one group, so a word's picture and its clips go in together. The name is looked up from demoset
// into the unnamed namespace, which works only below the table's declaration. No row count is
// given here, because the array's type holds it and follows the rows as they change.
DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
