// The gold-cart game: the mine's backdrop and the ground in front, the
// train (the character's 11 frames), the carts with their fronts and loads,
// the pieces of the three kinds (gold "G" on yellow, ruby "R", diamond
// "D") in three alternates of four frames with their drop effects, the
// spider, the carts' shadow and digit font, the voices and sounds, and the
// music. Sizes: the character 60 x 85, a cart 70 x 50, a piece 24 x 24.
// A cart's picture is left plain: its count is written across its middle,
// and its front, drawn over its foot, names it.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

constexpr MediaFile kFiles[] = {
    {"bitmap\\gold\\bgr.jpg", K::kBackdrop, 640, 480, 0, "ground 60 50 40; title 200 12 240 40: Gold|Mine"},
    {"bitmap\\gold\\frg.jpg", K::kPicture, 640, 20, 0, "Rails"},
    {"bitmap\\gold\\handown.jpg", K::kIcon, 32, 32, 0, "hand-down"},
    {"bitmap\\gold\\wbl.jpg", K::kStrip, 60, 85, 11, "Wimbel"},
    {"bitmap\\gold\\spider.jpg", K::kStrip, 36, 30, 4, "spider"},
    {"bitmap\\gold\\shadow.jpg", K::kPicture, 60, 10, 0, "shadow"},
    {"bitmap\\gold\\letter.jpg", K::kGlyphStrip, 0, 24, 63, "255 255 255"},
    {"bitmap\\gold\\cartg.jpg", K::kLabelStrip, 70, 50, 2, "|"},
    {"bitmap\\gold\\frontg.jpg", K::kPicture, 70, 20, 0, "gold"},
    {"bitmap\\gold\\fullg.jpg", K::kPicture, 70, 50, 0, "GOLD full"},
    {"bitmap\\gold\\loadg.jpg", K::kLabelStrip, 70, 40, 2, "load|LOAD"},
    {"bitmap\\gold\\cartr.jpg", K::kLabelStrip, 70, 50, 2, "|"},
    {"bitmap\\gold\\frontr.jpg", K::kPicture, 70, 20, 0, "ruby"},
    {"bitmap\\gold\\fullr.jpg", K::kPicture, 70, 50, 0, "RUBY full"},
    {"bitmap\\gold\\loadr.jpg", K::kLabelStrip, 70, 40, 2, "load|LOAD"},
    {"bitmap\\gold\\cartd.jpg", K::kLabelStrip, 70, 50, 2, "|"},
    {"bitmap\\gold\\frontd.jpg", K::kPicture, 70, 20, 0, "diamond"},
    {"bitmap\\gold\\fulld.jpg", K::kPicture, 70, 50, 0, "DIAMOND full"},
    {"bitmap\\gold\\loadd.jpg", K::kLabelStrip, 70, 40, 2, "load|LOAD"},
    {"bitmap\\gold\\gold1.jpg", K::kLabelStrip, 24, 24, 4, "yellow:G|yellow:G|yellow:G|yellow:G"},
    {"bitmap\\gold\\gold2.jpg", K::kLabelStrip, 24, 24, 4, "yellow:G|yellow:G|yellow:G|yellow:G"},
    {"bitmap\\gold\\gold3.jpg", K::kLabelStrip, 24, 24, 4, "yellow:G|yellow:G|yellow:G|yellow:G"},
    {"bitmap\\gold\\ruby1.jpg", K::kLabelStrip, 24, 24, 4, "R|R|R|R"},
    {"bitmap\\gold\\ruby2.jpg", K::kLabelStrip, 24, 24, 4, "R|R|R|R"},
    {"bitmap\\gold\\ruby3.jpg", K::kLabelStrip, 24, 24, 4, "R|R|R|R"},
    {"bitmap\\gold\\diam1.jpg", K::kLabelStrip, 24, 24, 4, "D|D|D|D"},
    {"bitmap\\gold\\diam2.jpg", K::kLabelStrip, 24, 24, 4, "D|D|D|D"},
    {"bitmap\\gold\\diam3.jpg", K::kLabelStrip, 24, 24, 4, "D|D|D|D"},
    {"bitmap\\gold\\dropg.jpg", K::kStrip, 30, 20, 3, ""},
    {"bitmap\\gold\\dropr.jpg", K::kStrip, 30, 20, 3, ""},
    {"bitmap\\gold\\dropd.jpg", K::kStrip, 30, 20, 3, ""},
    {"audio\\a49004.wav", K::kVoice, 0, 0, 0, "Catch the pieces in their own carts! Move the mouse to pull the train."},
    {"audio\\a49006.wav", K::kVoice, 0, 0, 0, "All the carts are full!"},
    {"audio\\a49007.wav", K::kVoice, 0, 0, 0, "Hooray, the carts are full!"},
    {"audio\\a49008.wav", K::kVoice, 0, 0, 0, "What a load!"},
    {"audio\\a49009.wav", K::kVoice, 0, 0, 0, "Off they go to the mine!"},
    {"audio\\a49010.wav", K::kVoice, 0, 0, 0, "Let's fill them again!"},
    {"audio\\gold3.wav", K::kVoice, 0, 0, 0, "Gold!"},
    {"audio\\gold9.wav", K::kVoice, 0, 0, 0, "Ruby!"},
    {"audio\\gold6.wav", K::kVoice, 0, 0, 0, "Diamond!"},
    {"audio\\goldwhoa.wav", K::kVoice, 0, 0, 0, "Whoa!"},
    {"audio\\goldsup2.wav", K::kVoice, 0, 0, 0, "Hey!"},
    {"audio\\goldcatc.wav", K::kVoice, 0, 0, 0, "Got it!"},
    {"audio\\a1.wav", K::kVoice, 0, 0, 0, "One."},
    {"audio\\a2.wav", K::kVoice, 0, 0, 0, "Two."},
    {"audio\\a3.wav", K::kVoice, 0, 0, 0, "Three."},
    {"audio\\a4.wav", K::kVoice, 0, 0, 0, "Four."},
    {"audio\\a5.wav", K::kVoice, 0, 0, 0, "Five."},
    {"audio\\a6.wav", K::kVoice, 0, 0, 0, "Six."},
    {"audio\\goldboun.wav", K::kEffect, 200, 0, 0, "pop"},
    {"audio\\goldmov.wav", K::kEffect, 200, 0, 0, "tick"},
    {"audio\\goldspi1.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\goldchas.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\goldretr.wav", K::kEffect, 200, 0, 0, "tick"},
    {"audio\\golddrop.wav", K::kEffect, 200, 0, 0, "pop"},
    {"audio\\goldesc.wav", K::kEffect, 200, 0, 0, "click"},
    {"mus\\gold4.wav", K::kMusic, 0, 0, 0, "E4 G4 A4 G4 E4 D4 C4 D4"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
