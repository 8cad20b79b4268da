// The critter collection: its title, play and album backdrops, the step,
// random and album buttons, the two name fonts (black and red), the border
// of the selected critter, the sparkle, its voices and sounds, and the
// twelve critters of its catalogue (demo/data/crit/english/crit.dat). Each
// critter is a 300 x 300 picture of three cards, its name and "head",
// "body" and "tail", on a ground of its own colour, so every strip shows
// whose it is; its album button carries the name's first syllable, and its
// clips say the whole name and then each syllable.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// Each row gives a path, a kind, three numbers and a text whose form depends on the kind. A
// backdrop's text is a list of drawing directions split by semicolons, and adjacent literals join
// into one string, so a piece that continues must end in its own semicolon. Coordinates are x, y,
// width, height: the play panel 72 75 310 310 runs to (382, 385), 5 pixels outside the strips on
// each side. In a critter picture the notes start at y 10, 110 and 210 and are 80 high, which
// centres one in each 100-pixel card. Clip 0 is the whole name, and the syllables count from 1.
constexpr MediaFile kFiles[] = {
    // The title: a click inside the card (200, 150)-(450, 350) starts.
    {"bitmap\\crit\\entry.jpg", K::kBackdrop, 640, 480, 0,
     "ground 150 200 120; hills 380; title 170 40 300 60: Critter collection;"
     "note 210 160 230 180: Start|Click here to collect critters.;"
     "note 72 396 160 66: Leaving?|Click the soldier."},
    // The play screen: the strips stand at (77, 80)-(377, 380), the name in
    // the box below them, the buttons at x 400, the album on the right.
    {"bitmap\\crit\\bgr.jpg", K::kBackdrop, 640, 480, 0,
     "ground 150 200 120; title 80 20 300 50: Critter collection;"
     "panel 72 75 310 310; panel 72 410 283 70; panel 490 70 150 225;"
     "note 490 300 150 100: Album|Your critters stand here."},
    // The album page: the collection complete.
    {"bitmap\\crit\\reward.jpg", K::kBackdrop, 640, 480, 0,
     "ground 240 210 120; title 120 40 400 60: Your critter collection;"
     "note 140 140 360 200: Well done!|You found every critter.;"
     "note 72 396 160 66: Print it|Click the printer twice."},
    // One picture for the three step buttons; the companions blink beside
    // them in the demonstration.
    {"bitmap\\crit\\bhead.jpg", K::kButton, 80, 80, kButtonImages, "Next"},
    {"bitmap\\crit\\bheadp.jpg", K::kButton, 80, 24, kButtonImages, "next"},
    {"bitmap\\crit\\brandom.jpg", K::kButton, 80, 50, kButtonImages, "Random"},
    // Under the selected critter's album button: its rim shows around it.
    {"bitmap\\crit\\border.jpg", K::kPicture, 55, 50, 0, "Selected"},
    {"bitmap\\crit\\ltrblack.jpg", K::kGlyphStrip, 0, 36, 53, "214 230 245|20 20 20"},
    {"bitmap\\crit\\ltrred.jpg", K::kGlyphStrip, 0, 36, 53, "214 230 245|220 30 30"},
    {"flic\\crit\\sparkle.flc", K::kFlic, 45, 40, 10, "Sparkle"},
    {"flic\\crit\\sparkle.fls", K::kFlicScript, 0, 0, 0, "flic\\crit\\sparkle.flc|transparent 0"},
    {"mus\\cc1.wav", K::kMusic, 0, 0, 0, "C4 E4 G4 E4 F4 A4 C5 - G4 E4 C4 -"},

    // The sound table.
    {"audio\\bebe.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\critaha.wav", K::kVoice, 0, 0, 0, "Aha!"},
    {"audio\\critaha2.wav", K::kVoice, 0, 0, 0, "Ooh, close!"},
    {"audio\\critaha3.wav", K::kVoice, 0, 0, 0, "Two of them match!"},
    {"audio\\critaha4.wav", K::kVoice, 0, 0, 0, "Nearly there!"},
    {"audio\\critaha5.wav", K::kVoice, 0, 0, 0, "Hmm, almost!"},
    {"audio\\critaha6.wav", K::kVoice, 0, 0, 0, "So close!"},
    {"audio\\critaha7.wav", K::kVoice, 0, 0, 0, "One more to go!"},
    {"audio\\critaha8.wav", K::kVoice, 0, 0, 0, "You're getting there!"},
    {"audio\\critaha9.wav", K::kVoice, 0, 0, 0, "Just one left!"},
    {"audio\\criaha10.wav", K::kVoice, 0, 0, 0, "Oh, that's close!"},
    {"audio\\giggle.wav", K::kVoice, 0, 0, 0, "Hee hee!"},
    {"audio\\almost.wav", K::kVoice, 0, 0, 0, "Almost!"},
    // The voices (the bee says those that begin with "l").
    {"audio\\l36042.wav", K::kVoice, 0, 0, 0, "Let's collect critters! Click here to start."},
    {"audio\\l36044.wav", K::kVoice, 0, 0, 0, "Welcome to the critter collection!"},
    {"audio\\l36001.wav", K::kVoice, 0, 0, 0,
     "Click the buttons to change the head, the body and the tail until they make one critter."},
    {"audio\\l36002.wav", K::kVoice, 0, 0, 0, "Or click this button to mix them all up!"},
    {"audio\\l36003.wav", K::kVoice, 0, 0, 0, "You found lots of critters! Now let's go back to the game."},
    {"audio\\l36091z.wav", K::kVoice, 0, 0, 0, "You found every critter! Here is your whole collection."},

    // The critters: picture, album button, clips.
    {"bitmap\\crit\\zippo.jpg", K::kBackdrop, 300, 300, 0,
     "ground 230 120 90;note 10 10 280 80: Zippo|head;note 10 110 280 80: Zippo|body;note 10 210 280 80: Zippo|tail"},
    {"bitmap\\crit\\bzippo.jpg", K::kButton, 45, 40, kButtonImages, "Zip"},
    {"audio\\crit\\zippo0.wav", K::kVoice, 0, 0, 0, "Zippo"},
    {"audio\\crit\\zippo1.wav", K::kVoice, 0, 0, 0, "Zip"},
    {"audio\\crit\\zippo2.wav", K::kVoice, 0, 0, 0, "Po"},
    {"bitmap\\crit\\mooble.jpg", K::kBackdrop, 300, 300, 0,
     "ground 120 190 110;note 10 10 280 80: Mooble|head;note 10 110 280 80: Mooble|body;note 10 210 280 80: Mooble|tail"},
    {"bitmap\\crit\\bmooble.jpg", K::kButton, 45, 40, kButtonImages, "Moo"},
    {"audio\\crit\\mooble0.wav", K::kVoice, 0, 0, 0, "Mooble"},
    {"audio\\crit\\mooble1.wav", K::kVoice, 0, 0, 0, "Moo"},
    {"audio\\crit\\mooble2.wav", K::kVoice, 0, 0, 0, "Ble"},
    {"bitmap\\crit\\flandoo.jpg", K::kBackdrop, 300, 300, 0,
     "ground 110 150 220;note 10 10 280 80: Flandoo|head;note 10 110 280 80: Flandoo|body;note 10 210 280 80: Flandoo|tail"},
    {"bitmap\\crit\\bflandoo.jpg", K::kButton, 45, 40, kButtonImages, "Flan"},
    {"audio\\crit\\flandoo0.wav", K::kVoice, 0, 0, 0, "Flandoo"},
    {"audio\\crit\\flandoo1.wav", K::kVoice, 0, 0, 0, "Flan"},
    {"audio\\crit\\flandoo2.wav", K::kVoice, 0, 0, 0, "Doo"},
    {"bitmap\\crit\\grumplin.jpg", K::kBackdrop, 300, 300, 0,
     "ground 220 180 80;note 10 10 280 80: Grumplin|head;note 10 110 280 80: Grumplin|body;note 10 210 280 80: Grumplin|tail"},
    {"bitmap\\crit\\bgrumplin.jpg", K::kButton, 45, 40, kButtonImages, "Grump"},
    {"audio\\crit\\grumplin0.wav", K::kVoice, 0, 0, 0, "Grumplin"},
    {"audio\\crit\\grumplin1.wav", K::kVoice, 0, 0, 0, "Grump"},
    {"audio\\crit\\grumplin2.wav", K::kVoice, 0, 0, 0, "Lin"},
    {"bitmap\\crit\\snorkadoo.jpg", K::kBackdrop, 300, 300, 0,
     "ground 170 120 210;note 10 10 280 80: Snorkadoo|head;note 10 110 280 80: Snorkadoo|body;note 10 210 280 80: Snorkadoo|tail"},
    {"bitmap\\crit\\bsnorkadoo.jpg", K::kButton, 45, 40, kButtonImages, "Snor"},
    {"audio\\crit\\snorkadoo0.wav", K::kVoice, 0, 0, 0, "Snorkadoo"},
    {"audio\\crit\\snorkadoo1.wav", K::kVoice, 0, 0, 0, "Snor"},
    {"audio\\crit\\snorkadoo2.wav", K::kVoice, 0, 0, 0, "Ka"},
    {"audio\\crit\\snorkadoo3.wav", K::kVoice, 0, 0, 0, "Doo"},
    {"bitmap\\crit\\bopple.jpg", K::kBackdrop, 300, 300, 0,
     "ground 90 190 190;note 10 10 280 80: Bopple|head;note 10 110 280 80: Bopple|body;note 10 210 280 80: Bopple|tail"},
    {"bitmap\\crit\\bbopple.jpg", K::kButton, 45, 40, kButtonImages, "Bop"},
    {"audio\\crit\\bopple0.wav", K::kVoice, 0, 0, 0, "Bopple"},
    {"audio\\crit\\bopple1.wav", K::kVoice, 0, 0, 0, "Bop"},
    {"audio\\crit\\bopple2.wav", K::kVoice, 0, 0, 0, "Ple"},
    {"bitmap\\crit\\twinkadee.jpg", K::kBackdrop, 300, 300, 0,
     "ground 230 140 170;note 10 10 280 80: Twinkadee|head;note 10 110 280 80: Twinkadee|body;note 10 210 280 80: Twinkadee|tail"},
    {"bitmap\\crit\\btwinkadee.jpg", K::kButton, 45, 40, kButtonImages, "Twin"},
    {"audio\\crit\\twinkadee0.wav", K::kVoice, 0, 0, 0, "Twinkadee"},
    {"audio\\crit\\twinkadee1.wav", K::kVoice, 0, 0, 0, "Twin"},
    {"audio\\crit\\twinkadee2.wav", K::kVoice, 0, 0, 0, "Ka"},
    {"audio\\crit\\twinkadee3.wav", K::kVoice, 0, 0, 0, "Dee"},
    {"bitmap\\crit\\wobbledot.jpg", K::kBackdrop, 300, 300, 0,
     "ground 150 160 90;note 10 10 280 80: Wobbledot|head;note 10 110 280 80: Wobbledot|body;note 10 210 280 80: Wobbledot|tail"},
    {"bitmap\\crit\\bwobbledot.jpg", K::kButton, 45, 40, kButtonImages, "Wob"},
    {"audio\\crit\\wobbledot0.wav", K::kVoice, 0, 0, 0, "Wobbledot"},
    {"audio\\crit\\wobbledot1.wav", K::kVoice, 0, 0, 0, "Wob"},
    {"audio\\crit\\wobbledot2.wav", K::kVoice, 0, 0, 0, "Ble"},
    {"audio\\crit\\wobbledot3.wav", K::kVoice, 0, 0, 0, "Dot"},
    {"bitmap\\crit\\kazoola.jpg", K::kBackdrop, 300, 300, 0,
     "ground 200 110 110;note 10 10 280 80: Kazoola|head;note 10 110 280 80: Kazoola|body;note 10 210 280 80: Kazoola|tail"},
    {"bitmap\\crit\\bkazoola.jpg", K::kButton, 45, 40, kButtonImages, "Kaz"},
    {"audio\\crit\\kazoola0.wav", K::kVoice, 0, 0, 0, "Kazoola"},
    {"audio\\crit\\kazoola1.wav", K::kVoice, 0, 0, 0, "Ka"},
    {"audio\\crit\\kazoola2.wav", K::kVoice, 0, 0, 0, "Zoo"},
    {"audio\\crit\\kazoola3.wav", K::kVoice, 0, 0, 0, "La"},
    {"bitmap\\crit\\puffle.jpg", K::kBackdrop, 300, 300, 0,
     "ground 140 200 240;note 10 10 280 80: Puffle|head;note 10 110 280 80: Puffle|body;note 10 210 280 80: Puffle|tail"},
    {"bitmap\\crit\\bpuffle.jpg", K::kButton, 45, 40, kButtonImages, "Puf"},
    {"audio\\crit\\puffle0.wav", K::kVoice, 0, 0, 0, "Puffle"},
    {"audio\\crit\\puffle1.wav", K::kVoice, 0, 0, 0, "Puf"},
    {"audio\\crit\\puffle2.wav", K::kVoice, 0, 0, 0, "Fle"},
    {"bitmap\\crit\\nibblewump.jpg", K::kBackdrop, 300, 300, 0,
     "ground 240 200 140;note 10 10 280 80: Nibblewump|head;note 10 110 280 80: Nibblewump|body;note 10 210 280 80: Nibblewump|tail"},
    {"bitmap\\crit\\bnibblewump.jpg", K::kButton, 45, 40, kButtonImages, "Nib"},
    {"audio\\crit\\nibblewump0.wav", K::kVoice, 0, 0, 0, "Nibblewump"},
    {"audio\\crit\\nibblewump1.wav", K::kVoice, 0, 0, 0, "Nib"},
    {"audio\\crit\\nibblewump2.wav", K::kVoice, 0, 0, 0, "Ble"},
    {"audio\\crit\\nibblewump3.wav", K::kVoice, 0, 0, 0, "Wump"},
    {"bitmap\\crit\\rumblefuz.jpg", K::kBackdrop, 300, 300, 0,
     "ground 160 130 100;note 10 10 280 80: Rumblefuz|head;note 10 110 280 80: Rumblefuz|body;note 10 210 280 80: Rumblefuz|tail"},
    {"bitmap\\crit\\brumblefuz.jpg", K::kButton, 45, 40, kButtonImages, "Rum"},
    {"audio\\crit\\rumblefuz0.wav", K::kVoice, 0, 0, 0, "Rumblefuz"},
    {"audio\\crit\\rumblefuz1.wav", K::kVoice, 0, 0, 0, "Rum"},
    {"audio\\crit\\rumblefuz2.wav", K::kVoice, 0, 0, 0, "Ble"},
    {"audio\\crit\\rumblefuz3.wav", K::kVoice, 0, 0, 0, "Fuz"},
};

}  // namespace

// This stands after the unnamed namespace but still inside demoset, where the plain name kFiles
// finds the table above. The unnamed namespace keeps that name local to this source, so the other
// groups can call their tables kFiles too. The array is handed over by name with no row count
// beside it, since its length is part of its type; a critter's rows can be added or removed above
// without touching this line. The table must be declared first.
DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
