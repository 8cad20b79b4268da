// The word maker: the field's background with its panel, the block shapes
// (a normal and a top picture for each word length, and the fixed "40"
// shapes), the cap, crane, buckets, mouse indicator and lips, the two
// fonts, the five games' pictures (546 x 303, seven columns of 78) and the
// buckets screen, the sounds, the voices, the spoken words of
// "audio\fnw\" and the guide's answer lines of "audio\fnw\bird\".
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// The sizes here depend on each other. Seven columns of 78 make the field's 546, the width of the
// panel and of the five games' pictures, and the cap and the bucket are one column wide. A left
// block of 35 goes with a right one of 44, and a left one of 45 with a right one of 34, so both
// pairs come to 79: "sun" and "beam" take 35 + 44, "honey" and "bee" 45 + 34. The normal and top
// picture of a block have the same size, so one can replace the other without moving anything. Ten
// blocks of 30 take 300 of the field's 303 in height.
constexpr MediaFile kFiles[] = {
    // The field (x 49-595, y 39-342) stands on the panel; the buckets
    // below it, the mouse indicator at the bottom right.
    {"bitmap\\fw\\bgr.jpg", K::kBackdrop, 640, 480, 0,
     "ground 150 200 240; title 60 2 180 34: Word Maker; panel 49 39 546 304"},
    {"bitmap\\fw\\handown.jpg", K::kIcon, 40, 40, 0, "hand"},
    {"bitmap\\fw\\letter.jpg", K::kGlyphStrip, 0, 16, 53, "255 255 255"},
    {"bitmap\\fw\\letter2.jpg", K::kGlyphStrip, 0, 16, 53, "255 255 255"},
    // The blocks: the left one and the right one fill a column (79 wide)
    // together, whatever the pair's lengths.
    {"bitmap\\fw\\lb3.jpg", K::kPicture, 35, 30, 0, ""},
    {"bitmap\\fw\\lbt3.jpg", K::kPicture, 35, 30, 0, ""},
    {"bitmap\\fw\\lb4.jpg", K::kPicture, 35, 30, 0, ""},
    {"bitmap\\fw\\lbt4.jpg", K::kPicture, 35, 30, 0, ""},
    {"bitmap\\fw\\lb5.jpg", K::kPicture, 45, 30, 0, ""},
    {"bitmap\\fw\\lbt5.jpg", K::kPicture, 45, 30, 0, ""},
    {"bitmap\\fw\\lb40.jpg", K::kPicture, 45, 30, 0, ""},
    {"bitmap\\fw\\lbt40.jpg", K::kPicture, 45, 30, 0, ""},
    {"bitmap\\fw\\rb3.jpg", K::kPicture, 34, 30, 0, ""},
    {"bitmap\\fw\\rbt3.jpg", K::kPicture, 34, 30, 0, ""},
    {"bitmap\\fw\\rb4.jpg", K::kPicture, 44, 30, 0, ""},
    {"bitmap\\fw\\rbt4.jpg", K::kPicture, 44, 30, 0, ""},
    {"bitmap\\fw\\rb5.jpg", K::kPicture, 44, 30, 0, ""},
    {"bitmap\\fw\\rbt5.jpg", K::kPicture, 44, 30, 0, ""},
    {"bitmap\\fw\\rb40.jpg", K::kPicture, 34, 30, 0, ""},
    {"bitmap\\fw\\rbt40.jpg", K::kPicture, 34, 30, 0, ""},
    {"bitmap\\fw\\bb.jpg", K::kPicture, 78, 30, 0, "cap"},
    {"bitmap\\fw\\crane.jpg", K::kPicture, 60, 40, 0, "crane"},
    {"bitmap\\fw\\bucket.jpg", K::kPicture, 78, 100, 0, ""},
    {"bitmap\\fw\\mouse.jpg", K::kLabelStrip, 40, 40, 3, "<|o|>"},
    {"bitmap\\fw\\lipsleft.jpg", K::kPicture, 26, 30, 0, "lips"},
    {"bitmap\\fw\\lipsrigh.jpg", K::kPicture, 26, 30, 0, "lips"},
    // The games' pictures, uncovered column by column.
    {"bitmap\\fw\\pic1.jpg", K::kBackdrop, 546, 303, 0, "ground 250 200 120; hills 180; title 150 40 250 60: Picture|one"},
    {"bitmap\\fw\\pic2.jpg", K::kBackdrop, 546, 303, 0, "ground 240 150 150; hills 190; title 150 40 250 60: Picture|two"},
    {"bitmap\\fw\\pic3.jpg", K::kBackdrop, 546, 303, 0, "ground 170 220 150; hills 170; title 150 40 250 60: Picture|three"},
    {"bitmap\\fw\\pic4.jpg", K::kBackdrop, 546, 303, 0, "ground 200 170 240; hills 200; title 150 40 250 60: Picture|four"},
    {"bitmap\\fw\\pic5.jpg", K::kBackdrop, 546, 303, 0, "ground 240 230 140; hills 160; title 150 40 250 60: Picture|five"},
    {"bitmap\\fw\\buckets.jpg", K::kBackdrop, 640, 480, 0, "ground 120 80 40; title 170 180 300 80: Well|done!"},
    // The sounds and the music.
    {"audio\\EF3001.wav", K::kEffect, 200, 0, 0, "pop"},
    {"audio\\c_bang.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\match.wav", K::kEffect, 400, 0, 0, "chime"},
    {"audio\\jump.wav", K::kEffect, 200, 0, 0, "pop"},
    {"audio\\clap1.wav", K::kEffect, 300, 0, 0, "click"},
    {"audio\\fwjreng.wav", K::kEffect, 1200, 0, 0, "chime"},
    {"audio\\gasp1.wav", K::kEffect, 500, 0, 0, "chime"},
    {"audio\\gasp2.wav", K::kEffect, 500, 0, 0, "chime"},
    {"mus\\fs.wav", K::kMusic, 0, 0, 0, "C4 D4 E4 G4 - E4 D4 C4 - G3 C4 E4 D4 - C4"},
    // The voices.
    {"audio\\L31001.wav", K::kVoice, 0, 0, 0, "Watch me make a word."},
    {"audio\\L31002.wav", K::kVoice, 0, 0, 0, "Move the blocks with the mouse."},
    {"audio\\L31003.wav", K::kVoice, 0, 0, 0, "This bucket has the word."},
    {"audio\\l31004.wav", K::kVoice, 0, 0, 0, "Now you try."},
    {"audio\\L31005.wav", K::kVoice, 0, 0, 0, "Click to play."},
    {"audio\\L31006.wav", K::kVoice, 0, 0, 0, "Not there."},
    {"audio\\L31007.wav", K::kVoice, 0, 0, 0, "I will help you."},
    {"audio\\L31008.wav", K::kVoice, 0, 0, 0, "The word is"},
    {"audio\\L31009.wav", K::kVoice, 0, 0, 0, "It goes here."},
    {"audio\\L31010.wav", K::kVoice, 0, 0, 0, "Try again."},
    {"audio\\L31011.wav", K::kVoice, 0, 0, 0, "Great!"},
    {"audio\\L31012.wav", K::kVoice, 0, 0, 0, "Super!"},
    {"audio\\L31013.wav", K::kVoice, 0, 0, 0, "Well done!"},
    {"audio\\L31014.wav", K::kVoice, 0, 0, 0, "Wonderful!"},
    {"audio\\L31015.wav", K::kVoice, 0, 0, 0, "Terrific!"},
    {"audio\\L31016.wav", K::kVoice, 0, 0, 0, "You made a lot of words!"},
    {"audio\\L31017.wav", K::kVoice, 0, 0, 0, "Let's practise some more."},
    {"audio\\L31020.wav", K::kVoice, 0, 0, 0, "Let me show you."},
    {"audio\\l31021.wav", K::kVoice, 0, 0, 0, "Now colour your picture."},
    {"audio\\l31024.wav", K::kVoice, 0, 0, 0, "Welcome back."},
    {"audio\\l31026.wav", K::kVoice, 0, 0, 0, "Click to drop."},
    {"audio\\l31027.wav", K::kVoice, 0, 0, 0, "Click me to watch."},
    // The words the blocks say, and the guide's answers.
    {"audio\\fnw\\air.wav", K::kVoice, 0, 0, 0, "Air."},
    {"audio\\fnw\\ball.wav", K::kVoice, 0, 0, 0, "Ball."},
    {"audio\\fnw\\beam.wav", K::kVoice, 0, 0, 0, "Beam."},
    {"audio\\fnw\\bee.wav", K::kVoice, 0, 0, 0, "Bee."},
    {"audio\\fnw\\butter.wav", K::kVoice, 0, 0, 0, "Butter."},
    {"audio\\fnw\\cake.wav", K::kVoice, 0, 0, 0, "Cake."},
    {"audio\\fnw\\coat.wav", K::kVoice, 0, 0, 0, "Coat."},
    {"audio\\fnw\\corn.wav", K::kVoice, 0, 0, 0, "Corn."},
    {"audio\\fnw\\cup.wav", K::kVoice, 0, 0, 0, "Cup."},
    {"audio\\fnw\\dog.wav", K::kVoice, 0, 0, 0, "Dog."},
    {"audio\\fnw\\fish.wav", K::kVoice, 0, 0, 0, "Fish."},
    {"audio\\fnw\\flake.wav", K::kVoice, 0, 0, 0, "Flake."},
    {"audio\\fnw\\fly.wav", K::kVoice, 0, 0, 0, "Fly."},
    {"audio\\fnw\\foot.wav", K::kVoice, 0, 0, 0, "Foot."},
    {"audio\\fnw\\honey.wav", K::kVoice, 0, 0, 0, "Honey."},
    {"audio\\fnw\\house.wav", K::kVoice, 0, 0, 0, "House."},
    {"audio\\fnw\\light.wav", K::kVoice, 0, 0, 0, "Light."},
    {"audio\\fnw\\moon.wav", K::kVoice, 0, 0, 0, "Moon."},
    {"audio\\fnw\\plane.wav", K::kVoice, 0, 0, 0, "Plane."},
    {"audio\\fnw\\pop.wav", K::kVoice, 0, 0, 0, "Pop."},
    {"audio\\fnw\\rain.wav", K::kVoice, 0, 0, 0, "Rain."},
    {"audio\\fnw\\sheep.wav", K::kVoice, 0, 0, 0, "Sheep."},
    {"audio\\fnw\\snow.wav", K::kVoice, 0, 0, 0, "Snow."},
    {"audio\\fnw\\star.wav", K::kVoice, 0, 0, 0, "Star."},
    {"audio\\fnw\\sun.wav", K::kVoice, 0, 0, 0, "Sun."},
    {"audio\\fnw\\bird\\Lsunbeam.wav", K::kVoice, 0, 0, 0, "Sunbeam!"},
    {"audio\\fnw\\bird\\Lcupcake.wav", K::kVoice, 0, 0, 0, "Cupcake!"},
    {"audio\\fnw\\bird\\Lpopcorn.wav", K::kVoice, 0, 0, 0, "Popcorn!"},
    {"audio\\fnw\\bird\\Ldoghouse.wav", K::kVoice, 0, 0, 0, "Doghouse!"},
    {"audio\\fnw\\bird\\Lairplane.wav", K::kVoice, 0, 0, 0, "Airplane!"},
    {"audio\\fnw\\bird\\Lraincoat.wav", K::kVoice, 0, 0, 0, "Raincoat!"},
    {"audio\\fnw\\bird\\Lfootball.wav", K::kVoice, 0, 0, 0, "Football!"},
    {"audio\\fnw\\bird\\Lstarfish.wav", K::kVoice, 0, 0, 0, "Starfish!"},
    {"audio\\fnw\\bird\\Lsnowflake.wav", K::kVoice, 0, 0, 0, "Snowflake!"},
    {"audio\\fnw\\bird\\Lmoonlight.wav", K::kVoice, 0, 0, 0, "Moonlight!"},
    {"audio\\fnw\\bird\\Lsheepdog.wav", K::kVoice, 0, 0, 0, "Sheepdog!"},
    {"audio\\fnw\\bird\\Lhoneybee.wav", K::kVoice, 0, 0, 0, "Honeybee!"},
    {"audio\\fnw\\bird\\Lbutterfly.wav", K::kVoice, 0, 0, 0, "Butterfly!"},
    {"audio\\fnw\\bird\\Lbuttercup.wav", K::kVoice, 0, 0, 0, "Buttercup!"},
};

}  // namespace

// Hands over the table as this file's group, so it must come after the rows. The last two sets of
// voices belong together: each of the guide's 14 answers joins two of the 25 single words, as
// "Sunbeam!" joins "Sun." and "Beam.". Three words serve twice: cup in cupcake and buttercup, dog
// in doghouse and sheepdog, butter in butterfly and buttercup, which is why 28 halves need only 25
// clips. A new compound needs its answer and whichever of its halves is not yet in the list;
// before removing a word, check that no other compound uses it.
DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
