// The composition game: the home screen with six scene icons and the
// brain's check picture, the curtain and the frame of the scene screens,
// the grow, shrink, replay and movie buttons, the arrow of the
// demonstration, the critic's screen, the sparkle, the sounds and the
// voices, and six scenes (data\composit\english\composit.dat): each a picture
// before and after its fade, with light panels where its two objects belong
// (160 x 48, their icons 80 x 24), its fade and story videos, and the
// critic's bad and good pictures with the details the critic asks about.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// Several rows must change together. Each cell of check3 has the same rectangle in mask3s, where
// its value counts from 1 along the rows: columns step by 27 from 66, rows by 17 from 30, so item
// 8 is at (93, 47). The fifth row down to y 115 holds only four cells, 31 to 34, so 35 starts the
// last row at (66, 132). A scene's a and b pictures keep the same two panels and differ in ground
// colour. The hole in bgrhlw, 412 x 340 at (114, 40), matches the scene pictures' size. Adjacent
// string literals join into one, so each piece ends its own entry with a semicolon.
constexpr MediaFile kFiles[] = {
    // The home: six icons of 130 x 96 in two rows from (90, 80) and
    // (90, 210), 160 apart; the check picture in the lower left corner, the
    // movie button at (460, 417), the bird at (530, 380).
    {"bitmap\\composit\\homepage.jpg", K::kBackdrop, 640, 480, 0,
     "ground 120 150 200; title 90 16 460 52: Story pictures; panel 82 72 486 242;"
     "note 250 340 200 64: Story time|Click a picture to build it."},
    // The brain's check picture: a cell for each of brain 3's forty items
    // (data\brain\english\brain.dat), right of the soldier; the mask holds
    // each cell's item value.
    {"bitmap\\brain\\check3.jpg", K::kBackdrop, 240, 152, 0,
     "ground 236 232 222; title 66 2 160 24: Brain 3; "
     "panel 66 30 26 15; panel 93 30 26 15; panel 120 30 26 15; panel 147 30 26 15; panel 174 30 26 15; panel 201 30 26 15; "
     "panel 66 47 26 15; panel 93 47 26 15; panel 120 47 26 15; panel 147 47 26 15; panel 174 47 26 15; panel 201 47 26 15; "
     "panel 66 64 26 15; panel 93 64 26 15; panel 120 64 26 15; panel 147 64 26 15; panel 174 64 26 15; panel 201 64 26 15; "
     "panel 66 81 26 15; panel 93 81 26 15; panel 120 81 26 15; panel 147 81 26 15; panel 174 81 26 15; panel 201 81 26 15; "
     "panel 66 98 26 15; panel 93 98 26 15; panel 120 98 26 15; panel 147 98 26 15; panel 174 98 26 15; panel 201 98 26 15; "
     "panel 66 115 26 15; panel 93 115 26 15; panel 120 115 26 15; panel 147 115 26 15; panel 66 132 26 15; panel 93 132 26 15; "
     "panel 120 132 26 15; panel 147 132 26 15; panel 174 132 26 15; panel 201 132 26 15"},
    {"bitmap\\brain\\mask3s.png", K::kIndexPng, 240, 152, 0,
     "ground 0; "
     "rect 66 30 26 15: 1; rect 93 30 26 15: 2; rect 120 30 26 15: 3; rect 147 30 26 15: 4; rect 174 30 26 15: 5; rect 201 30 26 15: 6; "
     "rect 66 47 26 15: 7; rect 93 47 26 15: 8; rect 120 47 26 15: 9; rect 147 47 26 15: 10; rect 174 47 26 15: 11; rect 201 47 26 15: 12; "
     "rect 66 64 26 15: 13; rect 93 64 26 15: 14; rect 120 64 26 15: 15; rect 147 64 26 15: 16; rect 174 64 26 15: 17; rect 201 64 26 15: 18; "
     "rect 66 81 26 15: 19; rect 93 81 26 15: 20; rect 120 81 26 15: 21; rect 147 81 26 15: 22; rect 174 81 26 15: 23; rect 201 81 26 15: 24; "
     "rect 66 98 26 15: 25; rect 93 98 26 15: 26; rect 120 98 26 15: 27; rect 147 98 26 15: 28; rect 174 98 26 15: 29; rect 201 98 26 15: 30; "
     "rect 66 115 26 15: 31; rect 93 115 26 15: 32; rect 120 115 26 15: 33; rect 147 115 26 15: 34; rect 66 132 26 15: 35; rect 93 132 26 15: 36; "
     "rect 120 132 26 15: 37; rect 147 132 26 15: 38; rect 174 132 26 15: 39; rect 201 132 26 15: 40"},
    // The scene screens: the start background under the curtain, the
    // curtain (it brings the picture down to (114, 40)), its rod, and the
    // frame around the picture with a hole where it shows; the icons wait
    // at (24, 170) in the panel on the left.
    {"bitmap\\composit\\bgr.jpg", K::kBackdrop, 640, 480, 0,
     "ground 90 70 130; title 140 410 360 44: Here comes a picture"},
    {"bitmap\\composit\\slider.jpg", K::kBackdrop, 412, 380, 0, "ground 170 70 70"},
    {"bitmap\\composit\\topbar.jpg", K::kBanner, 412, 24, 0, "Story time"},
    {"bitmap\\composit\\bgrhlw.jpg", K::kBackdrop, 640, 480, 0,
     "ground 90 70 130; hole 114 40 412 340; title 140 4 360 32: Build the picture; panel 8 150 100 120;"
     "note 8 280 100 74: Things|Drag them in"},
    {"bitmap\\composit\\bup.jpg", K::kButton, 48, 30, kButtonImages, "Bigger"},
    {"bitmap\\composit\\bdn.jpg", K::kButton, 48, 30, kButtonImages, "Smaller"},
    {"bitmap\\composit\\breplay.jpg", K::kButton, 64, 40, kButtonImages, "Again"},
    {"bitmap\\composit\\bedit.jpg", K::kButton, 64, 40, kButtonImages, "Movie"},
    {"bitmap\\composit\\anchor.jpg", K::kIcon, 12, 12, 0, "caret"},
    {"bitmap\\composit\\arrow.jpg", K::kIcon, 40, 40, 0, "arrow-down"},
    {"bitmap\\composit\\handown.jpg", K::kIcon, 32, 32, 0, "hand-down"},
    // The critic: the bad picture at (71, 154), the good one at (329, 154).
    {"bitmap\\composit\\compbgr.jpg", K::kBackdrop, 640, 480, 0,
     "ground 200 170 120; title 100 40 440 60: Which picture is right?"},
    {"flic\\composit\\sparkle.flc", K::kFlic, 136, 100, 12, "Sparkle"},
    {"flic\\composit\\sparkle.fls", K::kFlicScript, 0, 0, 0, "flic\\composit\\sparkle.flc|transparent 0"},
    {"mus\\cg1.wav", K::kMusic, 0, 0, 0, "E4 G4 C5 G4 A4 F4 D4 - E4 G4 B4 G4 C5 - - -"},
    // The story's end, and its going on next time: a still under the voice.
    {"video\\stend.bik", K::kVideo, 412, 340, 10, "The end"},
    {"video\\stcont.bik", K::kVideo, 412, 340, 1, "To be continued"},

    // The sound table and the sounds played by name.
    {"audio\\cgboink.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\cgclick.wav", K::kEffect, 80, 0, 0, "click"},
    {"audio\\cgshrink.wav", K::kEffect, 150, 0, 0, "tick"},
    {"audio\\cggrow.wav", K::kEffect, 150, 0, 0, "pop"},
    {"audio\\cgpick.wav", K::kEffect, 120, 0, 0, "pop"},
    {"audio\\cgbeep.wav", K::kEffect, 200, 0, 0, "buzz"},
    {"audio\\cgboink2.wav", K::kEffect, 250, 0, 0, "buzz"},
    {"audio\\cgscroll.wav", K::kEffect, 800, 0, 0, "steps"},
    {"audio\\cgfade2.wav", K::kEffect, 600, 0, 0, "chime"},

    // The bird's voices.
    {"audio\\p47001.wav", K::kVoice, 0, 0, 0, "Welcome to story time! Here you build the pictures of a story."},
    {"audio\\p47002.wav", K::kVoice, 0, 0, 0,
     "You have no story pictures yet. Earn a brain reward in the other games, then come back!"},
    {"audio\\p47003.wav", K::kVoice, 0, 0, 0, "Earn a brain reward in the other games to open a story picture."},
    {"audio\\p47004.wav", K::kVoice, 0, 0, 0, "You have a new story picture! Click the yellow one to build it."},
    {"audio\\p47004a.wav", K::kVoice, 0, 0, 0, "Click the movie button to make a movie."},
    {"audio\\p47005.wav", K::kVoice, 0, 0, 0, "A story picture is waiting for you. Click the yellow one."},
    {"audio\\p47006.wav", K::kVoice, 0, 0, 0, "Earn more brain rewards to open more story pictures."},
    {"audio\\p47007.wav", K::kVoice, 0, 0, 0, "You have built every story picture. Well done!"},
    {"audio\\p47007a.wav", K::kVoice, 0, 0, 0, "Build the yellow picture first."},
    {"audio\\p47008.wav", K::kVoice, 0, 0, 0, "Here comes the picture."},
    {"audio\\p47009.wav", K::kVoice, 0, 0, 0, "Let's build this picture."},
    {"audio\\p47010.wav", K::kVoice, 0, 0, 0, "Put each thing where it belongs."},
    {"audio\\p47011.wav", K::kVoice, 0, 0, 0, "Great!"},
    {"audio\\p47012.wav", K::kVoice, 0, 0, 0, "Well done!"},
    {"audio\\p47013.wav", K::kVoice, 0, 0, 0, "That's right!"},
    {"audio\\p47014.wav", K::kVoice, 0, 0, 0, "Perfect!"},
    {"audio\\p47014a.wav", K::kVoice, 0, 0, 0, "Wonderful!"},
    {"audio\\p47014b.wav", K::kVoice, 0, 0, 0, "Just right!"},
    {"audio\\p47015.wav", K::kVoice, 0, 0, 0, "It is too big."},
    {"audio\\p47016.wav", K::kVoice, 0, 0, 0, "That is a bit big."},
    {"audio\\p47017.wav", K::kVoice, 0, 0, 0, "Make it smaller."},
    {"audio\\p47018.wav", K::kVoice, 0, 0, 0, "It is too small."},
    {"audio\\p47019.wav", K::kVoice, 0, 0, 0, "That is a bit small."},
    {"audio\\p47020.wav", K::kVoice, 0, 0, 0, "Make it bigger."},
    {"audio\\p47021.wav", K::kVoice, 0, 0, 0, "That is not its place."},
    {"audio\\p47022.wav", K::kVoice, 0, 0, 0, "Not its place, and not its size."},
    {"audio\\p47023.wav", K::kVoice, 0, 0, 0, "Drag the thing on the left into the picture."},
    {"audio\\p47024.wav", K::kVoice, 0, 0, 0, "Now put it in its place and make it the right size."},
    {"audio\\p47025.wav", K::kVoice, 0, 0, 0, "You built the whole picture!"},
    {"audio\\p47026.wav", K::kVoice, 0, 0, 0, "Watch the arrow. Here is a thing for the picture."},
    {"audio\\p47027.wav", K::kVoice, 0, 0, 0, "It goes into the picture."},
    {"audio\\p47028.wav", K::kVoice, 0, 0, 0, "Too big! This button makes it smaller."},
    {"audio\\p47029.wav", K::kVoice, 0, 0, 0, "Now it goes to its place."},
    {"audio\\p47030.wav", K::kVoice, 0, 0, 0, "Now you try!"},
    {"audio\\p47031.wav", K::kVoice, 0, 0, 0, "Which picture is right? Click it."},
    {"audio\\p47032.wav", K::kVoice, 0, 0, 0, "Yes, that picture is right."},
    {"audio\\p47033.wav", K::kVoice, 0, 0, 0, "No, that picture is wrong."},
    {"audio\\p47033a.wav", K::kVoice, 0, 0, 0, "Now watch the story."},
    {"audio\\p47033b.wav", K::kVoice, 0, 0, 0, "The story goes on next time."},
    {"audio\\p47034.wav", K::kVoice, 0, 0, 0, "Click Again to watch the story again."},
    {"audio\\p47035.wav", K::kVoice, 0, 0, 0, "Click Movie to make a movie."},

    // Scene 1: Sunrise.
    {"bitmap\\composit\\home1.jpg", K::kLabelStrip, 130, 96, 4, "Locked|yellow:Sunrise|Sunrise done|Sunrise"},
    {"bitmap\\composit\\scene1a.jpg", K::kBackdrop, 412, 340, 0,
     "ground 190 180 170; title 10 4 200 30: Sunrise; panel 240 30 160 48; panel 50 240 160 48"},
    {"bitmap\\composit\\scene1b.jpg", K::kBackdrop, 412, 340, 0,
     "ground 250 200 120; title 10 4 200 30: Sunrise; panel 240 30 160 48; panel 50 240 160 48"},
    {"bitmap\\composit\\isun.jpg", K::kIcon, 80, 24, 0, "brush:Sun"},
    {"bitmap\\composit\\osun.jpg", K::kIcon, 160, 48, 0, "brush:Sun"},
    {"bitmap\\composit\\ihouse.jpg", K::kIcon, 80, 24, 0, "brush:House"},
    {"bitmap\\composit\\ohouse.jpg", K::kIcon, 160, 48, 0, "brush:House"},
    {"video\\fade1.bik", K::kVideo, 412, 340, 10, "Sunrise|comes to life"},
    {"video\\sta1.bik", K::kVideo, 412, 340, 15, "Story 1|Sunrise"},
    {"bitmap\\composit\\bad1.jpg", K::kBackdrop, 233, 168, 0, "ground 190 180 170; title 8 128 217 32: Sunrise?"},
    {"bitmap\\composit\\good1.jpg", K::kBackdrop, 237, 168, 0, "ground 250 200 120; title 8 128 221 32: Sunrise"},
    {"audio\\p47140.wav", K::kVoice, 0, 0, 0, "Look closely at the two pictures."},
    {"bitmap\\composit\\cbad11.jpg", K::kIcon, 120, 32, 0, "brush:Green sun"},
    {"bitmap\\composit\\cgood11.jpg", K::kIcon, 120, 32, 0, "brush:Sun"},
    {"audio\\p47141.wav", K::kVoice, 0, 0, 0, "Click the sun that is wrong."},
    {"audio\\p47142.wav", K::kVoice, 0, 0, 0, "Yes! The sun is yellow, not green."},
    {"bitmap\\composit\\cbad12.jpg", K::kIcon, 120, 32, 0, "brush:Door up high"},
    {"bitmap\\composit\\cgood12.jpg", K::kIcon, 120, 32, 0, "brush:Door"},
    {"audio\\p47143.wav", K::kVoice, 0, 0, 0, "Now click the door that is wrong."},
    {"audio\\p47144.wav", K::kVoice, 0, 0, 0, "Right! A door stands on the ground."},
    // Scene 2: Garden.
    {"bitmap\\composit\\home2.jpg", K::kLabelStrip, 130, 96, 4, "Locked|yellow:Garden|Garden done|Garden"},
    {"bitmap\\composit\\scene2a.jpg", K::kBackdrop, 412, 340, 0,
     "ground 170 180 170; title 10 4 200 30: Garden; panel 40 140 160 48; panel 230 250 160 48"},
    {"bitmap\\composit\\scene2b.jpg", K::kBackdrop, 412, 340, 0,
     "ground 140 210 120; title 10 4 200 30: Garden; panel 40 140 160 48; panel 230 250 160 48"},
    {"bitmap\\composit\\itree.jpg", K::kIcon, 80, 24, 0, "brush:Tree"},
    {"bitmap\\composit\\otree.jpg", K::kIcon, 160, 48, 0, "brush:Tree"},
    {"bitmap\\composit\\iflower.jpg", K::kIcon, 80, 24, 0, "brush:Flower"},
    {"bitmap\\composit\\oflower.jpg", K::kIcon, 160, 48, 0, "brush:Flower"},
    {"video\\fade2.bik", K::kVideo, 412, 340, 10, "Garden|comes to life"},
    {"video\\sta2.bik", K::kVideo, 412, 340, 15, "Story 2|Garden"},
    {"bitmap\\composit\\bad2.jpg", K::kBackdrop, 233, 168, 0, "ground 170 180 170; title 8 128 217 32: Garden?"},
    {"bitmap\\composit\\good2.jpg", K::kBackdrop, 237, 168, 0, "ground 140 210 120; title 8 128 221 32: Garden"},
    {"audio\\p47145.wav", K::kVoice, 0, 0, 0, "Look at the flowers in the two gardens."},
    {"bitmap\\composit\\cbad21.jpg", K::kIcon, 120, 32, 0, "brush:Blue leaf"},
    {"bitmap\\composit\\cgood21.jpg", K::kIcon, 120, 32, 0, "brush:Flower"},
    {"audio\\p47146.wav", K::kVoice, 0, 0, 0, "Click the flower that is wrong."},
    {"audio\\p47147.wav", K::kVoice, 0, 0, 0, "Yes! A flower has petals, not a blue leaf."},
    // Scene 3: Picnic.
    {"bitmap\\composit\\home3.jpg", K::kLabelStrip, 130, 96, 4, "Locked|yellow:Picnic|Picnic done|Picnic"},
    {"bitmap\\composit\\scene3a.jpg", K::kBackdrop, 412, 340, 0,
     "ground 180 175 165; title 10 4 200 30: Picnic; panel 130 240 160 48; panel 230 40 160 48"},
    {"bitmap\\composit\\scene3b.jpg", K::kBackdrop, 412, 340, 0,
     "ground 230 210 140; title 10 4 200 30: Picnic; panel 130 240 160 48; panel 230 40 160 48"},
    {"bitmap\\composit\\ibasket.jpg", K::kIcon, 80, 24, 0, "brush:Basket"},
    {"bitmap\\composit\\obasket.jpg", K::kIcon, 160, 48, 0, "brush:Basket"},
    {"bitmap\\composit\\ikite.jpg", K::kIcon, 80, 24, 0, "brush:Kite"},
    {"bitmap\\composit\\okite.jpg", K::kIcon, 160, 48, 0, "brush:Kite"},
    {"video\\fade3.bik", K::kVideo, 412, 340, 10, "Picnic|comes to life"},
    {"video\\sta3.bik", K::kVideo, 412, 340, 15, "Story 3|Picnic"},
    {"bitmap\\composit\\bad3.jpg", K::kBackdrop, 233, 168, 0, "ground 180 175 165; title 8 128 217 32: Picnic?"},
    {"bitmap\\composit\\good3.jpg", K::kBackdrop, 237, 168, 0, "ground 230 210 140; title 8 128 221 32: Picnic"},
    {"audio\\p47148.wav", K::kVoice, 0, 0, 0, "Look at the kites in the sky."},
    {"bitmap\\composit\\cbad31.jpg", K::kIcon, 120, 32, 0, "brush:No tail"},
    {"bitmap\\composit\\cgood31.jpg", K::kIcon, 120, 32, 0, "brush:Kite"},
    {"audio\\p47149.wav", K::kVoice, 0, 0, 0, "Click the kite that is wrong."},
    {"audio\\p47150.wav", K::kVoice, 0, 0, 0, "Yes! A kite needs its tail."},
    // Scene 4: Rain.
    {"bitmap\\composit\\home4.jpg", K::kLabelStrip, 130, 96, 4, "Locked|yellow:Rain|Rain done|Rain"},
    {"bitmap\\composit\\scene4a.jpg", K::kBackdrop, 412, 340, 0,
     "ground 160 165 175; title 10 4 200 30: Rain; panel 110 40 160 48; panel 220 230 160 48"},
    {"bitmap\\composit\\scene4b.jpg", K::kBackdrop, 412, 340, 0,
     "ground 130 160 210; title 10 4 200 30: Rain; panel 110 40 160 48; panel 220 230 160 48"},
    {"bitmap\\composit\\icloud.jpg", K::kIcon, 80, 24, 0, "brush:Cloud"},
    {"bitmap\\composit\\ocloud.jpg", K::kIcon, 160, 48, 0, "brush:Cloud"},
    {"bitmap\\composit\\iumbrella.jpg", K::kIcon, 80, 24, 0, "brush:Umbrella"},
    {"bitmap\\composit\\oumbrella.jpg", K::kIcon, 160, 48, 0, "brush:Umbrella"},
    {"video\\fade4.bik", K::kVideo, 412, 340, 10, "Rain|comes to life"},
    {"video\\sta4.bik", K::kVideo, 412, 340, 15, "Story 4|Rain"},
    {"bitmap\\composit\\bad4.jpg", K::kBackdrop, 233, 168, 0, "ground 160 165 175; title 8 128 217 32: Rain?"},
    {"bitmap\\composit\\good4.jpg", K::kBackdrop, 237, 168, 0, "ground 130 160 210; title 8 128 221 32: Rain"},
    {"audio\\p47151.wav", K::kVoice, 0, 0, 0, "Look at the umbrellas in the rain."},
    {"bitmap\\composit\\cbad41.jpg", K::kIcon, 120, 32, 0, "brush:Upside down"},
    {"bitmap\\composit\\cgood41.jpg", K::kIcon, 120, 32, 0, "brush:Umbrella"},
    {"audio\\p47152.wav", K::kVoice, 0, 0, 0, "Click the umbrella that is wrong."},
    {"audio\\p47153.wav", K::kVoice, 0, 0, 0, "Yes! An umbrella opens upwards."},
    // Scene 5: Evening.
    {"bitmap\\composit\\home5.jpg", K::kLabelStrip, 130, 96, 4, "Locked|yellow:Evening|Evening done|Evening"},
    {"bitmap\\composit\\scene5a.jpg", K::kBackdrop, 412, 340, 0,
     "ground 165 160 170; title 10 4 200 30: Evening; panel 40 50 160 48; panel 230 160 160 48"},
    {"bitmap\\composit\\scene5b.jpg", K::kBackdrop, 412, 340, 0,
     "ground 200 140 160; title 10 4 200 30: Evening; panel 40 50 160 48; panel 230 160 160 48"},
    {"bitmap\\composit\\imoon.jpg", K::kIcon, 80, 24, 0, "brush:Moon"},
    {"bitmap\\composit\\omoon.jpg", K::kIcon, 160, 48, 0, "brush:Moon"},
    {"bitmap\\composit\\iowl.jpg", K::kIcon, 80, 24, 0, "brush:Owl"},
    {"bitmap\\composit\\oowl.jpg", K::kIcon, 160, 48, 0, "brush:Owl"},
    {"video\\fade5.bik", K::kVideo, 412, 340, 10, "Evening|comes to life"},
    {"video\\sta5.bik", K::kVideo, 412, 340, 15, "Story 5|Evening"},
    {"bitmap\\composit\\bad5.jpg", K::kBackdrop, 233, 168, 0, "ground 165 160 170; title 8 128 217 32: Evening?"},
    {"bitmap\\composit\\good5.jpg", K::kBackdrop, 237, 168, 0, "ground 200 140 160; title 8 128 221 32: Evening"},
    {"audio\\p47154.wav", K::kVoice, 0, 0, 0, "Look at the owls in the trees."},
    {"bitmap\\composit\\cbad51.jpg", K::kIcon, 120, 32, 0, "brush:Owl asleep"},
    {"bitmap\\composit\\cgood51.jpg", K::kIcon, 120, 32, 0, "brush:Owl"},
    {"audio\\p47155.wav", K::kVoice, 0, 0, 0, "Click the owl that is wrong."},
    {"audio\\p47156.wav", K::kVoice, 0, 0, 0, "Yes! The owl wakes up in the evening."},
    // Scene 6: Night.
    {"bitmap\\composit\\home6.jpg", K::kLabelStrip, 130, 96, 4, "Locked|yellow:Night|Night done|Night"},
    {"bitmap\\composit\\scene6a.jpg", K::kBackdrop, 412, 340, 0,
     "ground 150 150 165; title 10 4 200 30: Night; panel 170 40 160 48; panel 50 240 160 48"},
    {"bitmap\\composit\\scene6b.jpg", K::kBackdrop, 412, 340, 0,
     "ground 90 100 170; title 10 4 200 30: Night; panel 170 40 160 48; panel 50 240 160 48"},
    {"bitmap\\composit\\istar.jpg", K::kIcon, 80, 24, 0, "brush:Star"},
    {"bitmap\\composit\\ostar.jpg", K::kIcon, 160, 48, 0, "brush:Star"},
    {"bitmap\\composit\\ilamp.jpg", K::kIcon, 80, 24, 0, "brush:Lamp"},
    {"bitmap\\composit\\olamp.jpg", K::kIcon, 160, 48, 0, "brush:Lamp"},
    {"video\\fade6.bik", K::kVideo, 412, 340, 10, "Night|comes to life"},
    {"video\\sta6.bik", K::kVideo, 412, 340, 15, "Story 6|Night"},
    {"bitmap\\composit\\bad6.jpg", K::kBackdrop, 233, 168, 0, "ground 150 150 165; title 8 128 217 32: Night?"},
    {"bitmap\\composit\\good6.jpg", K::kBackdrop, 237, 168, 0, "ground 90 100 170; title 8 128 221 32: Night"},
    {"audio\\p47157.wav", K::kVoice, 0, 0, 0, "Look at the stars in the night sky."},
    {"bitmap\\composit\\cbad61.jpg", K::kIcon, 120, 32, 0, "brush:Dark star"},
    {"bitmap\\composit\\cgood61.jpg", K::kIcon, 120, 32, 0, "brush:Star"},
    {"audio\\p47158.wav", K::kVoice, 0, 0, 0, "Click the star that is wrong."},
    {"audio\\p47159.wav", K::kVoice, 0, 0, 0, "Yes! A star shines brightly."},
};

}  // namespace

// This stands after the unnamed namespace closes but still inside demoset, where kFiles can be
// named without a qualifier. The table itself has internal linkage, which lets the colouring
// book's media file use the same name kFiles for its own table without a clash at link time. The
// array is passed by name, so the line must come after its definition, and a row added to the
// table needs no count changed here.
DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
