// The brain screen.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// Columns run name, kind, width, height, frames, text, and the kind decides how they are read.
// letter.jpg has width 0 because a glyph strip's width comes from laying out its 70 glyphs, and
// its text is the key colour CLetter cuts by. Keep each panel of a line picture equal to its
// mask's rect: "panel 154 54 51 77" pairs with "rect 154 54 51 77: 1", and CheckIndexPng wants
// that value in every pixel of it. Turned upside down, that rect would start at row 480 - 54 - 77
// = 349, where no rect starts. Adjacent literals join, so keep the ";" between pieces.
constexpr MediaFile kFiles[] = {
    // Each brain three times, 640 x 480: the line art the screen shows and
    // colours in, a plain tile for every item; the mask, whose bytes are the
    // items' values (data\brain\english\brain.dat), each item a rectangle
    // of its own where the line art has its tile, and none the upside-down
    // image of another; and the colours the items take.
    {"bitmap\\brain\\line1.jpg", K::kBackdrop, 640, 480, 0,
     "ground 236 232 222; title 150 4 340 42: Brain 1; panel 154 54 51 77; panel 209 54 51 77; "
     "panel 264 54 51 77; panel 154 135 51 77; panel 209 135 51 77; panel 264 135 51 77; "
     "panel 324 54 51 77; panel 379 54 51 77; panel 434 54 51 77; panel 324 135 51 77; "
     "panel 379 135 51 77; panel 434 135 51 77; panel 154 221 79 77; panel 237 221 79 77; "
     "panel 154 302 79 77; panel 237 302 79 77; panel 324 221 51 77; panel 379 221 51 77; "
     "panel 434 221 51 77; panel 324 302 51 77; panel 379 302 51 77; panel 434 302 51 77"},
    {"bitmap\\brain\\mask1.png", K::kIndexPng, 640, 480, 0,
     "ground 0; rect 154 54 51 77: 1; rect 209 54 51 77: 2; rect 264 54 51 77: 3; rect 154 135 51 77: 4; "
     "rect 209 135 51 77: 5; rect 264 135 51 77: 6; rect 324 54 51 77: 7; rect 379 54 51 77: 8; "
     "rect 434 54 51 77: 9; rect 324 135 51 77: 10; rect 379 135 51 77: 11; rect 434 135 51 77: 12; "
     "rect 154 221 79 77: 13; rect 237 221 79 77: 14; rect 154 302 79 77: 15; rect 237 302 79 77: 16; "
     "rect 324 221 51 77: 17; rect 379 221 51 77: 18; rect 434 221 51 77: 19; rect 324 302 51 77: 20; "
     "rect 379 302 51 77: 21; rect 434 302 51 77: 22"},
    {"bitmap\\brain\\color1.jpg", K::kBackdrop, 640, 480, 0, "ground 214 72 64; title 150 4 340 42: Brain 1"},
    {"bitmap\\brain\\line2.jpg", K::kBackdrop, 640, 480, 0,
     "ground 236 232 222; title 150 4 340 42: Brain 2; panel 154 54 51 49; panel 209 54 51 49; "
     "panel 264 54 51 49; panel 154 107 51 49; panel 209 107 51 49; panel 264 107 51 49; "
     "panel 324 54 51 49; panel 379 54 51 49; panel 434 54 51 49; panel 324 107 51 49; "
     "panel 379 107 51 49; panel 434 107 51 49; panel 154 165 51 49; panel 209 165 51 49; "
     "panel 264 165 51 49; panel 154 218 51 49; panel 209 218 51 49; panel 264 218 51 49; "
     "panel 324 165 51 49; panel 379 165 51 49; panel 434 165 51 49; panel 324 218 51 49; "
     "panel 379 218 51 49; panel 434 218 51 49; panel 154 276 52 103; panel 210 276 52 103; "
     "panel 266 276 52 103; panel 322 276 52 103; panel 378 276 52 103; panel 434 276 52 103"},
    {"bitmap\\brain\\mask2.png", K::kIndexPng, 640, 480, 0,
     "ground 0; rect 154 54 51 49: 1; rect 209 54 51 49: 2; rect 264 54 51 49: 3; rect 154 107 51 49: 4; "
     "rect 209 107 51 49: 5; rect 264 107 51 49: 6; rect 324 54 51 49: 7; rect 379 54 51 49: 8; "
     "rect 434 54 51 49: 9; rect 324 107 51 49: 10; rect 379 107 51 49: 11; rect 434 107 51 49: 12; "
     "rect 154 165 51 49: 13; rect 209 165 51 49: 14; rect 264 165 51 49: 15; rect 154 218 51 49: 16; "
     "rect 209 218 51 49: 17; rect 264 218 51 49: 18; rect 324 165 51 49: 19; rect 379 165 51 49: 20; "
     "rect 434 165 51 49: 21; rect 324 218 51 49: 22; rect 379 218 51 49: 23; rect 434 218 51 49: 24; "
     "rect 154 276 52 103: 25; rect 210 276 52 103: 26; rect 266 276 52 103: 27; rect 322 276 52 103: 28; "
     "rect 378 276 52 103: 29; rect 434 276 52 103: 30"},
    {"bitmap\\brain\\color2.jpg", K::kBackdrop, 640, 480, 0, "ground 58 112 206; title 150 4 340 42: Brain 2"},
    {"bitmap\\brain\\line3.jpg", K::kBackdrop, 640, 480, 0,
     "ground 236 232 222; title 150 4 340 42: Brain 3; panel 154 54 51 35; panel 209 54 51 35; "
     "panel 264 54 51 35; panel 154 93 51 35; panel 209 93 51 35; panel 264 93 51 35; panel 324 54 51 35; "
     "panel 379 54 51 35; panel 434 54 51 35; panel 324 93 51 35; panel 379 93 51 35; panel 434 93 51 35; "
     "panel 154 137 51 35; panel 209 137 51 35; panel 264 137 51 35; panel 154 176 51 35; "
     "panel 209 176 51 35; panel 264 176 51 35; panel 324 137 51 35; panel 379 137 51 35; "
     "panel 434 137 51 35; panel 324 176 51 35; panel 379 176 51 35; panel 434 176 51 35; "
     "panel 154 220 51 35; panel 209 220 51 35; panel 264 220 51 35; panel 154 259 51 35; "
     "panel 209 259 51 35; panel 264 259 51 35; panel 324 220 79 35; panel 407 220 79 35; "
     "panel 324 259 79 35; panel 407 259 79 35; panel 154 303 52 75; panel 210 303 52 75; "
     "panel 266 303 52 75; panel 322 303 52 75; panel 378 303 52 75; panel 434 303 52 75"},
    {"bitmap\\brain\\mask3.png", K::kIndexPng, 640, 480, 0,
     "ground 0; rect 154 54 51 35: 1; rect 209 54 51 35: 2; rect 264 54 51 35: 3; rect 154 93 51 35: 4; "
     "rect 209 93 51 35: 5; rect 264 93 51 35: 6; rect 324 54 51 35: 7; rect 379 54 51 35: 8; "
     "rect 434 54 51 35: 9; rect 324 93 51 35: 10; rect 379 93 51 35: 11; rect 434 93 51 35: 12; "
     "rect 154 137 51 35: 13; rect 209 137 51 35: 14; rect 264 137 51 35: 15; rect 154 176 51 35: 16; "
     "rect 209 176 51 35: 17; rect 264 176 51 35: 18; rect 324 137 51 35: 19; rect 379 137 51 35: 20; "
     "rect 434 137 51 35: 21; rect 324 176 51 35: 22; rect 379 176 51 35: 23; rect 434 176 51 35: 24; "
     "rect 154 220 51 35: 25; rect 209 220 51 35: 26; rect 264 220 51 35: 27; rect 154 259 51 35: 28; "
     "rect 209 259 51 35: 29; rect 264 259 51 35: 30; rect 324 220 79 35: 31; rect 407 220 79 35: 32; "
     "rect 324 259 79 35: 33; rect 407 259 79 35: 34; rect 154 303 52 75: 35; rect 210 303 52 75: 36; "
     "rect 266 303 52 75: 37; rect 322 303 52 75: 38; rect 378 303 52 75: 39; rect 434 303 52 75: 40"},
    {"bitmap\\brain\\color3.jpg", K::kBackdrop, 640, 480, 0, "ground 62 164 88; title 150 4 340 42: Brain 3"},

    // The certificates: on the screen and, the same, for printing. The
    // screen writes the child's name on the plain band from row 160.
    {"bitmap\\brain\\certif1.jpg", K::kBackdrop, 640, 480, 0,
     "ground 250 226 120; title 40 24 560 64: Certificate; panel 60 140 520 84;"
     "note 60 250 520 110: Brain 1|has filled in every part of the first brain, rhymes, letters, art and words!;"
     "note 200 380 300 70: Print it|Click the certificate. The soldier takes you back."},
    {"bitmap\\brain\\certif1p.jpg", K::kBackdrop, 640, 480, 0,
     "ground 250 226 120; title 40 24 560 64: Certificate; panel 60 140 520 84;"
     "note 60 250 520 110: Brain 1|has filled in every part of the first brain, rhymes, letters, art and words!"},
    {"bitmap\\brain\\certif2.jpg", K::kBackdrop, 640, 480, 0,
     "ground 150 210 250; title 40 24 560 64: Certificate; panel 60 140 520 84;"
     "note 60 250 520 110: Brain 2|has filled in every part of the second brain, blocks, rhymes, sorting, critters and puzzles!;"
     "note 200 380 300 70: Print it|Click the certificate. The soldier takes you back."},
    {"bitmap\\brain\\certif2p.jpg", K::kBackdrop, 640, 480, 0,
     "ground 150 210 250; title 40 24 560 64: Certificate; panel 60 140 520 84;"
     "note 60 250 520 110: Brain 2|has filled in every part of the second brain, blocks, rhymes, sorting, critters and puzzles!"},
    {"bitmap\\brain\\certif3.jpg", K::kBackdrop, 640, 480, 0,
     "ground 160 230 150; title 40 24 560 64: Certificate; panel 60 140 520 84;"
     "note 60 250 520 110: Brain 3|has filled in every part of the third brain, colours, faces, words, names and sounds!;"
     "note 200 380 300 70: Print it|Click the certificate. The soldier takes you back."},
    {"bitmap\\brain\\certif3p.jpg", K::kBackdrop, 640, 480, 0,
     "ground 160 230 150; title 40 24 560 64: Certificate; panel 60 140 520 84;"
     "note 60 250 520 110: Brain 3|has filled in every part of the third brain, colours, faces, words, names and sounds!"},

    // The hand, the buttons (the note plays the brain's reward video, the
    // character opens the progress report, the certificate shows once it is
    // earned), the mouse that marks a section the child may click, and the
    // name font. The certificate's printer icon is the shared one.
    {"bitmap\\brain\\handown.jpg", K::kIcon, 40, 40, 0, "hand"},
    {"bitmap\\brain\\note.jpg", K::kPicture, 64, 56, 0, "Reward|video"},
    {"bitmap\\brain\\charicon.jpg", K::kPicture, 64, 56, 0, "My|report"},
    // It blinks brightened while it is offered: written in near black.
    {"bitmap\\brain\\certicon.jpg", K::kPicture, 64, 56, 0, "blinks:Certif-|icate"},
    {"bitmap\\brain\\mous.jpg", K::kPicture, 36, 24, 0, "click"},
    {"bitmap\\brain\\letter.jpg", K::kGlyphStrip, 0, 40, 70, "0 0 0"},

    // The videos: the opening and the leaving, and the reward videos of
    // brains 1 (note) and 2 (map) for each reward number, long and short.
    {"video\\brain.bik", K::kVideo, 640, 480, 30, "Your brain|Let's see what you have earned!"},
    {"video\\brainout.bik", K::kVideo, 640, 480, 15, "See you soon!"},
    {"video\\note0.bik", K::kVideo, 320, 240, 24, "Brain 1 reward|0 of 4"},
    {"video\\note0s.bik", K::kVideo, 320, 240, 12, "Brain 1 reward|0 of 4 (short)"},
    {"video\\note1.bik", K::kVideo, 320, 240, 24, "Brain 1 reward|1 of 4"},
    {"video\\note1s.bik", K::kVideo, 320, 240, 12, "Brain 1 reward|1 of 4 (short)"},
    {"video\\note2.bik", K::kVideo, 320, 240, 24, "Brain 1 reward|2 of 4"},
    {"video\\note2s.bik", K::kVideo, 320, 240, 12, "Brain 1 reward|2 of 4 (short)"},
    {"video\\note3.bik", K::kVideo, 320, 240, 24, "Brain 1 reward|3 of 4"},
    {"video\\note3s.bik", K::kVideo, 320, 240, 12, "Brain 1 reward|3 of 4 (short)"},
    {"video\\note4.bik", K::kVideo, 320, 240, 24, "Brain 1 reward|4 of 4"},
    {"video\\note4s.bik", K::kVideo, 320, 240, 12, "Brain 1 reward|4 of 4 (short)"},
    {"video\\map0.bik", K::kVideo, 320, 240, 24, "Brain 2 reward|0 of 5"},
    {"video\\map0s.bik", K::kVideo, 320, 240, 12, "Brain 2 reward|0 of 5 (short)"},
    {"video\\map1.bik", K::kVideo, 320, 240, 24, "Brain 2 reward|1 of 5"},
    {"video\\map1s.bik", K::kVideo, 320, 240, 12, "Brain 2 reward|1 of 5 (short)"},
    {"video\\map2.bik", K::kVideo, 320, 240, 24, "Brain 2 reward|2 of 5"},
    {"video\\map2s.bik", K::kVideo, 320, 240, 12, "Brain 2 reward|2 of 5 (short)"},
    {"video\\map3.bik", K::kVideo, 320, 240, 24, "Brain 2 reward|3 of 5"},
    {"video\\map3s.bik", K::kVideo, 320, 240, 12, "Brain 2 reward|3 of 5 (short)"},
    {"video\\map4.bik", K::kVideo, 320, 240, 24, "Brain 2 reward|4 of 5"},
    {"video\\map4s.bik", K::kVideo, 320, 240, 12, "Brain 2 reward|4 of 5 (short)"},
    {"video\\map5.bik", K::kVideo, 320, 240, 24, "Brain 2 reward|5 of 5"},
    {"video\\map5s.bik", K::kVideo, 320, 240, 12, "Brain 2 reward|5 of 5 (short)"},

    // Sounds and voices ("audio\\click.wav" is the results graph's).
    {"audio\\moving.wav", K::kEffect, 120, 0, 0, "pop"},
    {"audio\\shield.wav", K::kEffect, 600, 0, 0, "chime"},
    {"audio\\brbing.wav", K::kEffect, 300, 0, 0, "chime"},
    {"audio\\p38041.wav", K::kVoice, 0, 0, 0, "Here is your brain."},
    {"audio\\p38001.wav", K::kVoice, 0, 0, 0, "Look! You filled in a new part of your brain."},
    {"audio\\p38002.wav", K::kVoice, 0, 0, 0, "Parts still to fill:"},
    {"audio\\p1.wav", K::kVoice, 0, 0, 0, "one"},
    {"audio\\p2.wav", K::kVoice, 0, 0, 0, "two"},
    {"audio\\p3.wav", K::kVoice, 0, 0, 0, "three"},
    {"audio\\p4.wav", K::kVoice, 0, 0, 0, "four"},
    {"audio\\p5.wav", K::kVoice, 0, 0, 0, "five"},
    {"audio\\p38014.wav", K::kVoice, 0, 0, 0, "Keep playing to fill in the first brain!"},
    {"audio\\p38028.wav", K::kVoice, 0, 0, 0, "Keep playing to fill in the second brain!"},
    {"audio\\p48013.wav", K::kVoice, 0, 0, 0, "Keep playing to fill in the third brain!"},
    {"audio\\p38004.wav", K::kVoice, 0, 0, 0, "You earned a reward! Here is a new song."},
    {"audio\\p38018.wav", K::kVoice, 0, 0, 0, "You earned a reward! Here is a new piece of the map."},
    {"audio\\p38004a.wav", K::kVoice, 0, 0, 0, "You filled in this whole part!"},
    {"audio\\p38016.wav", K::kVoice, 0, 0, 0, "This part is full already. Try another game!"},
    {"audio\\p38014a.wav", K::kVoice, 0, 0, 0, "You filled in the whole brain! Click the certificate to see it."},
    {"audio\\p49005.wav", K::kVoice, 0, 0, 0, "Every part of this brain has something in it! Off to the mine!"},
    // Said after a certificate is printed, and by the colouring book when
    // its eraser is clicked once: a second click confirms.
    {"audio\\l31022.wav", K::kVoice, 0, 0, 0, "Click it once more if you are sure."},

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
};

}  // namespace

// The table sits in the unnamed namespace, so no other source file can name it, and this line is
// the only place here that uses it: without it the brain screen's lines would reach nothing
// outside. It has to come after the table and inside demoset, where the plain name kFiles still
// resolves. The array takes its length from its initialiser and no count is passed here, so lines
// can be added or removed above without a change to this one.
DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
