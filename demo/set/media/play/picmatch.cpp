// The picture puzzle: its title and board backdrops, the hand and the row
// pointer, its voices and sounds, and the nine puzzles of its catalogue
// (demo/data/picmatch/english/picmatch.dat), from 2 x 2 to 6 x 6 pieces.
// Each puzzle is a picture of numbered cards, one a piece, with a voice for
// each row that reads its numbers (puzzle 3's list ends early with "NONE")
// and a completion animation that covers the board.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// Each puzzle picture is 360 x 360, cut into equal cells, with its cards numbered from 1 along the
// rows and inset 4 pixels on every side. Puzzle 8 has 6 columns and 5 rows, so a cell is 60 x 72
// and a card 52 x 64; card 20 is column 1 of row 3, counting from 0, at x 4 + 60 = 64 and y 4 +
// 216 = 220. A change of grid therefore moves the cards and alters what the row voices must read.
// Adjacent literals join into one string, so the semicolon ending a piece is what parts it from
// the next. A script row repeats its animation's path: rename both together.
constexpr MediaFile kFiles[] = {
    // The title: a click inside the card (170, 100)-(500, 300) starts.
    {"bitmap\\picmatch\\entry.jpg", K::kBackdrop, 640, 480, 0,
     "ground 120 170 220; hills 380; title 170 30 330 60: Picture puzzle;"
     "note 170 100 330 200: Start|Click here to make a picture.;"
     "note 72 396 160 66: Leaving?|Click the soldier."},
    // The board (x 70-430, y 70-430) and the preview (x 460-610, y 70-220)
    // are drawn over the two panels; the bee hovers at (440, 305).
    {"bitmap\\picmatch\\bgr.jpg", K::kBackdrop, 640, 480, 0,
     "ground 120 170 220; title 70 10 360 50: Picture puzzle;"
     "panel 64 64 372 372; panel 454 64 162 162;"
     "note 450 232 180 66: How to play|Click a square to change its piece.;"
     "note 510 380 124 90: Leaving?|Click the soldier."},
    // The hand's finger points at its bottom-left corner, where the click is.
    {"bitmap\\picmatch\\handown.jpg", K::kIcon, 32, 32, 0, "hand-down"},
    // Stands left of the board beside the row being read.
    {"bitmap\\picmatch\\vpoint.jpg", K::kIcon, 40, 30, 0, "arrow-right"},

    // The sound table.
    {"audio\\brding.wav", K::kEffect, 120, 0, 0, "tick"},
    {"audio\\enterdot.wav", K::kEffect, 300, 0, 0, "pop"},
    {"audio\\jreng.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\pmyeah1.wav", K::kVoice, 0, 0, 0, "Yeah!"},
    {"audio\\pmyeah2.wav", K::kVoice, 0, 0, 0, "Great!"},
    {"audio\\pmyeah3.wav", K::kVoice, 0, 0, 0, "You got it!"},
    {"audio\\pmyeah4.wav", K::kVoice, 0, 0, 0, "Super!"},
    {"audio\\pmyeah5.wav", K::kVoice, 0, 0, 0, "Way to go!"},
    {"audio\\pmyeah6.wav", K::kVoice, 0, 0, 0, "All right!"},
    {"audio\\pmyeah7.wav", K::kVoice, 0, 0, 0, "Terrific!"},
    {"audio\\pmyeah8.wav", K::kVoice, 0, 0, 0, "Good job!"},
    // The voices (the bee says those that begin with "l").
    {"audio\\l36043.wav", K::kVoice, 0, 0, 0, "Let's make a picture puzzle! Click on the card to start."},
    {"audio\\l36007A.wav", K::kVoice, 0, 0, 0, "Oh no, the picture is all mixed up."},
    {"audio\\l36007B.wav", K::kVoice, 0, 0, 0, "Make the big picture look like the little picture."},
    {"audio\\l36007C.wav", K::kVoice, 0, 0, 0, "Click on a square to change its piece."},
    {"audio\\l36007.wav", K::kVoice, 0, 0, 0,
     "Click on a square until its piece fits. Make it look like the little picture."},
    {"audio\\l36005.wav", K::kVoice, 0, 0, 0, "You did it! Here comes another picture."},
    {"audio\\l36006.wav", K::kVoice, 0, 0, 0, "You did it! Now let's go back to the game."},
    {"audio\\chimes.wav", K::kEffect, 700, 0, 0, "chime"},
    {"audio\\wi.wav", K::kEffect, 500, 0, 0, "chime"},

    // The puzzles: picture, row voices, completion animation.
    {"bitmap\\picmatch\\pm01.jpg", K::kBackdrop, 360, 360, 0,
     "ground 230 120 90;note 4 4 172 172: 1;note 184 4 172 172: 2;note 4 184 172 172: 3;"
     "note 184 184 172 172: 4"},
    {"audio\\pm01r1.wav", K::kVoice, 0, 0, 0, "One, two."},
    {"audio\\pm01r2.wav", K::kVoice, 0, 0, 0, "Three, four."},
    {"flic\\pmwin1.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 1 is solved"},
    {"flic\\pmwin1.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin1.flc"},
    {"bitmap\\picmatch\\pm02.jpg", K::kBackdrop, 360, 360, 0,
     "ground 120 190 110;note 4 4 112 172: 1;note 124 4 112 172: 2;note 244 4 112 172: 3;"
     "note 4 184 112 172: 4;note 124 184 112 172: 5;note 244 184 112 172: 6"},
    {"audio\\pm02r1.wav", K::kVoice, 0, 0, 0, "One, two, three."},
    {"audio\\pm02r2.wav", K::kVoice, 0, 0, 0, "Four, five, six."},
    {"flic\\pmwin2.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 2 is solved"},
    {"flic\\pmwin2.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin2.flc"},
    {"bitmap\\picmatch\\pm03.jpg", K::kBackdrop, 360, 360, 0,
     "ground 110 150 220;note 4 4 112 112: 1;note 124 4 112 112: 2;note 244 4 112 112: 3;"
     "note 4 124 112 112: 4;note 124 124 112 112: 5;note 244 124 112 112: 6;"
     "note 4 244 112 112: 7;note 124 244 112 112: 8;note 244 244 112 112: 9"},
    {"audio\\pm03r1.wav", K::kVoice, 0, 0, 0, "One, two, three."},
    {"audio\\pm03r2.wav", K::kVoice, 0, 0, 0, "Four, five, six."},
    {"flic\\pmwin3.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 3 is solved"},
    {"flic\\pmwin3.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin3.flc"},
    {"bitmap\\picmatch\\pm04.jpg", K::kBackdrop, 360, 360, 0,
     "ground 220 180 80;note 4 4 82 112: 1;note 94 4 82 112: 2;note 184 4 82 112: 3;"
     "note 274 4 82 112: 4;note 4 124 82 112: 5;note 94 124 82 112: 6;note 184 124 82 112: 7;"
     "note 274 124 82 112: 8;note 4 244 82 112: 9;note 94 244 82 112: 10;"
     "note 184 244 82 112: 11;note 274 244 82 112: 12"},
    {"audio\\pm04r1.wav", K::kVoice, 0, 0, 0, "One, two, three, four."},
    {"audio\\pm04r2.wav", K::kVoice, 0, 0, 0, "Five, six, seven, eight."},
    {"audio\\pm04r3.wav", K::kVoice, 0, 0, 0, "Nine, ten, eleven, twelve."},
    {"flic\\pmwin4.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 4 is solved"},
    {"flic\\pmwin4.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin4.flc"},
    {"bitmap\\picmatch\\pm05.jpg", K::kBackdrop, 360, 360, 0,
     "ground 170 120 210;note 4 4 82 82: 1;note 94 4 82 82: 2;note 184 4 82 82: 3;"
     "note 274 4 82 82: 4;note 4 94 82 82: 5;note 94 94 82 82: 6;note 184 94 82 82: 7;"
     "note 274 94 82 82: 8;note 4 184 82 82: 9;note 94 184 82 82: 10;note 184 184 82 82: 11;"
     "note 274 184 82 82: 12;note 4 274 82 82: 13;note 94 274 82 82: 14;note 184 274 82 82: 15;"
     "note 274 274 82 82: 16"},
    {"audio\\pm05r1.wav", K::kVoice, 0, 0, 0, "One, two, three, four."},
    {"audio\\pm05r2.wav", K::kVoice, 0, 0, 0, "Five, six, seven, eight."},
    {"audio\\pm05r3.wav", K::kVoice, 0, 0, 0, "Nine, ten, eleven, twelve."},
    {"audio\\pm05r4.wav", K::kVoice, 0, 0, 0, "Thirteen, fourteen, fifteen, sixteen."},
    {"flic\\pmwin5.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 5 is solved"},
    {"flic\\pmwin5.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin5.flc"},
    {"bitmap\\picmatch\\pm06.jpg", K::kBackdrop, 360, 360, 0,
     "ground 90 190 190;note 4 4 64 82: 1;note 76 4 64 82: 2;note 148 4 64 82: 3;"
     "note 220 4 64 82: 4;note 292 4 64 82: 5;note 4 94 64 82: 6;note 76 94 64 82: 7;"
     "note 148 94 64 82: 8;note 220 94 64 82: 9;note 292 94 64 82: 10;note 4 184 64 82: 11;"
     "note 76 184 64 82: 12;note 148 184 64 82: 13;note 220 184 64 82: 14;"
     "note 292 184 64 82: 15;note 4 274 64 82: 16;note 76 274 64 82: 17;note 148 274 64 82: 18;"
     "note 220 274 64 82: 19;note 292 274 64 82: 20"},
    {"audio\\pm06r1.wav", K::kVoice, 0, 0, 0, "One, two, three, four, five."},
    {"audio\\pm06r2.wav", K::kVoice, 0, 0, 0, "Six, seven, eight, nine, ten."},
    {"audio\\pm06r3.wav", K::kVoice, 0, 0, 0, "Eleven, twelve, thirteen, fourteen, fifteen."},
    {"audio\\pm06r4.wav", K::kVoice, 0, 0, 0, "Sixteen, seventeen, eighteen, nineteen, twenty."},
    {"flic\\pmwin6.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 6 is solved"},
    {"flic\\pmwin6.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin6.flc"},
    {"bitmap\\picmatch\\pm07.jpg", K::kBackdrop, 360, 360, 0,
     "ground 230 140 170;note 4 4 64 64: 1;note 76 4 64 64: 2;note 148 4 64 64: 3;"
     "note 220 4 64 64: 4;note 292 4 64 64: 5;note 4 76 64 64: 6;note 76 76 64 64: 7;"
     "note 148 76 64 64: 8;note 220 76 64 64: 9;note 292 76 64 64: 10;note 4 148 64 64: 11;"
     "note 76 148 64 64: 12;note 148 148 64 64: 13;note 220 148 64 64: 14;"
     "note 292 148 64 64: 15;note 4 220 64 64: 16;note 76 220 64 64: 17;note 148 220 64 64: 18;"
     "note 220 220 64 64: 19;note 292 220 64 64: 20;note 4 292 64 64: 21;note 76 292 64 64: 22;"
     "note 148 292 64 64: 23;note 220 292 64 64: 24;note 292 292 64 64: 25"},
    {"audio\\pm07r1.wav", K::kVoice, 0, 0, 0, "One, two, three, four, five."},
    {"audio\\pm07r2.wav", K::kVoice, 0, 0, 0, "Six, seven, eight, nine, ten."},
    {"audio\\pm07r3.wav", K::kVoice, 0, 0, 0, "Eleven, twelve, thirteen, fourteen, fifteen."},
    {"audio\\pm07r4.wav", K::kVoice, 0, 0, 0, "Sixteen, seventeen, eighteen, nineteen, twenty."},
    {"audio\\pm07r5.wav", K::kVoice, 0, 0, 0, "Twenty-one, twenty-two, twenty-three, twenty-four, twenty-five."},
    {"flic\\pmwin7.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 7 is solved"},
    {"flic\\pmwin7.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin7.flc"},
    {"bitmap\\picmatch\\pm08.jpg", K::kBackdrop, 360, 360, 0,
     "ground 150 160 90;note 4 4 52 64: 1;note 64 4 52 64: 2;note 124 4 52 64: 3;"
     "note 184 4 52 64: 4;note 244 4 52 64: 5;note 304 4 52 64: 6;note 4 76 52 64: 7;"
     "note 64 76 52 64: 8;note 124 76 52 64: 9;note 184 76 52 64: 10;note 244 76 52 64: 11;"
     "note 304 76 52 64: 12;note 4 148 52 64: 13;note 64 148 52 64: 14;note 124 148 52 64: 15;"
     "note 184 148 52 64: 16;note 244 148 52 64: 17;note 304 148 52 64: 18;note 4 220 52 64: 19;"
     "note 64 220 52 64: 20;note 124 220 52 64: 21;note 184 220 52 64: 22;"
     "note 244 220 52 64: 23;note 304 220 52 64: 24;note 4 292 52 64: 25;note 64 292 52 64: 26;"
     "note 124 292 52 64: 27;note 184 292 52 64: 28;note 244 292 52 64: 29;"
     "note 304 292 52 64: 30"},
    {"audio\\pm08r1.wav", K::kVoice, 0, 0, 0, "One, two, three, four, five, six."},
    {"audio\\pm08r2.wav", K::kVoice, 0, 0, 0, "Seven, eight, nine, ten, eleven, twelve."},
    {"audio\\pm08r3.wav", K::kVoice, 0, 0, 0, "Thirteen, fourteen, fifteen, sixteen, seventeen, eighteen."},
    {"audio\\pm08r4.wav", K::kVoice, 0, 0, 0, "Nineteen, twenty, twenty-one, twenty-two, twenty-three, twenty-four."},
    {"audio\\pm08r5.wav", K::kVoice, 0, 0, 0,
     "Twenty-five, twenty-six, twenty-seven, twenty-eight, twenty-nine, thirty."},
    {"flic\\pmwin8.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 8 is solved"},
    {"flic\\pmwin8.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin8.flc"},
    {"bitmap\\picmatch\\pm09.jpg", K::kBackdrop, 360, 360, 0,
     "ground 200 110 110;note 4 4 52 52: 1;note 64 4 52 52: 2;note 124 4 52 52: 3;"
     "note 184 4 52 52: 4;note 244 4 52 52: 5;note 304 4 52 52: 6;note 4 64 52 52: 7;"
     "note 64 64 52 52: 8;note 124 64 52 52: 9;note 184 64 52 52: 10;note 244 64 52 52: 11;"
     "note 304 64 52 52: 12;note 4 124 52 52: 13;note 64 124 52 52: 14;note 124 124 52 52: 15;"
     "note 184 124 52 52: 16;note 244 124 52 52: 17;note 304 124 52 52: 18;note 4 184 52 52: 19;"
     "note 64 184 52 52: 20;note 124 184 52 52: 21;note 184 184 52 52: 22;"
     "note 244 184 52 52: 23;note 304 184 52 52: 24;note 4 244 52 52: 25;note 64 244 52 52: 26;"
     "note 124 244 52 52: 27;note 184 244 52 52: 28;note 244 244 52 52: 29;"
     "note 304 244 52 52: 30;note 4 304 52 52: 31;note 64 304 52 52: 32;note 124 304 52 52: 33;"
     "note 184 304 52 52: 34;note 244 304 52 52: 35;note 304 304 52 52: 36"},
    {"audio\\pm09r1.wav", K::kVoice, 0, 0, 0, "One, two, three, four, five, six."},
    {"audio\\pm09r2.wav", K::kVoice, 0, 0, 0, "Seven, eight, nine, ten, eleven, twelve."},
    {"audio\\pm09r3.wav", K::kVoice, 0, 0, 0, "Thirteen, fourteen, fifteen, sixteen, seventeen, eighteen."},
    {"audio\\pm09r4.wav", K::kVoice, 0, 0, 0, "Nineteen, twenty, twenty-one, twenty-two, twenty-three, twenty-four."},
    {"audio\\pm09r5.wav", K::kVoice, 0, 0, 0,
     "Twenty-five, twenty-six, twenty-seven, twenty-eight, twenty-nine, thirty."},
    {"audio\\pm09r6.wav", K::kVoice, 0, 0, 0,
     "Thirty-one, thirty-two, thirty-three, thirty-four, thirty-five, thirty-six."},
    {"flic\\pmwin9.flc", K::kFlic, 360, 360, 10, "Well done!|Puzzle 9 is solved"},
    {"flic\\pmwin9.fls", K::kFlicScript, 0, 0, 0, "flic\\pmwin9.flc"},
};

}  // namespace

// The table has no written bound, so its length follows its rows and a new puzzle needs no count
// changed here. The unnamed namespace gives kFiles internal linkage, which lets the other groups
// use the same name within demoset without a clash at link time. This line stands after that
// namespace closes but still inside demoset, where the plain name kFiles is found; moved above the
// array, it would name something not yet declared. It is the one place in this source that uses
// the table, so without it the rows would be referred to by nothing here.
DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
