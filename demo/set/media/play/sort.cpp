// The sorting machine: its entry and play backdrops, the hand, the crane,
// the done button and the speech bubble, its voices and sounds, the music,
// and the six items of its catalogue (demo/data/sort/english/sort.dat),
// from 2 to 6 strips. Each item is a picture of numbered cards, one a
// strip, under a title that runs across them all, so the strips are easy
// to tell apart and the picture is plainly whole once they are in order.
// Item 3 has a stage image, items 1 and 4 a hint (4 only for a moment).
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

constexpr MediaFile kFiles[] = {
    {"bitmap\\sort\\entry.jpg", K::kBackdrop, 640, 480, 0,
     "ground 150 170 200; title 120 180 400 80: The sorting machine"},
    // The stage (x 70-550, y 110-410) stands on the middle panel; the bee
    // hovers at (550, 5), the done button at (566, 230).
    {"bitmap\\sort\\bgr.jpg", K::kBackdrop, 640, 480, 0,
     "ground 150 170 200; title 250 20 280 50: Sorting machine;"
     "panel 64 104 492 312;"
     "note 450 420 180 56: Leaving?|Click the soldier."},
    // The hand's finger points at its bottom-left corner, where the click is.
    {"bitmap\\sort\\handown.jpg", K::kIcon, 32, 32, 0, "hand-down"},
    // Hangs over the held strip.
    {"bitmap\\sort\\crane.jpg", K::kIcon, 48, 56, 0, "arrow-down:crane"},
    {"bitmap\\sort\\donebtn.jpg", K::kButton, 64, 40, 4, "Done"},
    // The hint stands in it at (50, 5), over its middle: it carries no
    // writing of its own.
    {"bitmap\\sort\\bubble.jpg", K::kPicture, 220, 100, 0, ""},
    {"bitmap\\sort\\stage3.jpg", K::kBackdrop, 480, 300, 0, "ground 90 140 60; hills 200"},
    {"bitmap\\sort\\hint1.jpg", K::kPicture, 150, 80, 0, "Barn 1 2 3"},
    {"bitmap\\sort\\hint4.jpg", K::kPicture, 150, 80, 0, "Sun 1 2 3 4 5"},
    {"mus\\st1.wav", K::kMusic, 0, 0, 0, "E4 G4 C5 G4 A4 F4 D4 G4"},

    // The sound table's own.
    {"audio\\b3011.wav", K::kEffect, 400, 0, 0, "buzz"},
    {"audio\\cyeagood.wav", K::kVoice, 0, 0, 0, "Yeah! Good job!"},
    // The voices (the bee says those that begin with "l").
    {"audio\\l36039.wav", K::kVoice, 0, 0, 0, "Welcome to the sorting machine!"},
    {"audio\\l36039a.wav", K::kVoice, 0, 0, 0, "The picture is mixed up. Watch me fix it."},
    {"audio\\l36039b.wav", K::kVoice, 0, 0, 0, "I grab a strip."},
    {"audio\\l36039c.wav", K::kVoice, 0, 0, 0, "And put it where it belongs."},
    {"audio\\l36039d.wav", K::kVoice, 0, 0, 0, "When the picture is whole, click the done button."},
    {"audio\\l36039e.wav", K::kVoice, 0, 0, 0, "Now you try!"},
    {"audio\\l36039Z.wav", K::kVoice, 0, 0, 0, "Drag the strips, then click the done button."},

    // The items: picture and voices.
    {"bitmap\\sort\\item1.jpg", K::kBackdrop, 480, 300, 0,
     "ground 200 120 90;title 10 10 460 70: A red barn;"
     "note 4 100 152 190: 1|Barn 1;"
     "note 164 100 152 190: 2|Barn 2;"
     "note 324 100 152 190: 3|Barn 3"},
    {"audio\\srt1a.wav", K::kVoice, 0, 0, 0, "Put the barn together. Drag each strip to its place."},
    {"audio\\srt1b.wav", K::kVoice, 0, 0, 0, "Look: the bubble shows the barn."},
    {"bitmap\\sort\\item2.jpg", K::kBackdrop, 480, 300, 0,
     "ground 90 150 210;title 10 10 460 70: Blue sky;"
     "note 4 100 232 190: 1|Sky 1;"
     "note 244 100 232 190: 2|Sky 2"},
    {"audio\\srt2a.wav", K::kVoice, 0, 0, 0, "Put the sky together."},
    {"audio\\srt2b.wav", K::kVoice, 0, 0, 0, "Two strips: swap them."},
    {"bitmap\\sort\\item3.jpg", K::kBackdrop, 480, 300, 0,
     "ground 120 190 110;title 10 10 460 70: The green field;"
     "note 4 100 112 190: 1|Field 1;"
     "note 124 100 112 190: 2|Field 2;"
     "note 244 100 112 190: 3|Field 3;"
     "note 364 100 112 190: 4|Field 4"},
    {"audio\\srt3a.wav", K::kVoice, 0, 0, 0, "Put the field together on the stage."},
    {"audio\\srt3b.wav", K::kVoice, 0, 0, 0, "Four strips this time."},
    {"bitmap\\sort\\item4.jpg", K::kBackdrop, 480, 300, 0,
     "ground 220 180 80;title 10 10 460 70: Yellow sun rising;"
     "note 4 100 88 190: 1|Sun 1;"
     "note 100 100 88 190: 2|Sun 2;"
     "note 196 100 88 190: 3|Sun 3;"
     "note 292 100 88 190: 4|Sun 4;"
     "note 388 100 88 190: 5|Sun 5"},
    {"audio\\srt4a.wav", K::kVoice, 0, 0, 0, "Put the sun together."},
    {"audio\\srt4b.wav", K::kVoice, 0, 0, 0, "The bubble shows the sun for a moment."},
    {"bitmap\\sort\\item5.jpg", K::kBackdrop, 480, 300, 0,
     "ground 170 120 200;title 10 10 460 70: A purple castle;"
     "note 4 100 72 190: 1|Castle 1;"
     "note 84 100 72 190: 2|Castle 2;"
     "note 164 100 72 190: 3|Castle 3;"
     "note 244 100 72 190: 4|Castle 4;"
     "note 324 100 72 190: 5|Castle 5;"
     "note 404 100 72 190: 6|Castle 6"},
    {"audio\\srt5a.wav", K::kVoice, 0, 0, 0, "Put the castle together."},
    {"audio\\srt5b.wav", K::kVoice, 0, 0, 0, "Six strips make the castle."},
    {"audio\\srt5c.wav", K::kVoice, 0, 0, 0, "A third voice nobody hears."},
    {"bitmap\\sort\\item6.jpg", K::kBackdrop, 480, 300, 0,
     "ground 230 140 170;title 10 10 460 70: Pink flowers;"
     "note 4 100 152 190: 1|Flowers 1;"
     "note 164 100 152 190: 2|Flowers 2;"
     "note 324 100 152 190: 3|Flowers 3"},
    {"audio\\srt6a.wav", K::kVoice, 0, 0, 0, "Put the flowers together."},
    {"audio\\srt6b.wav", K::kVoice, 0, 0, 0, "Number one goes on the left."},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
