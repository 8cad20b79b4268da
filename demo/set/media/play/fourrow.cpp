// Four in a row: the board's tiles, the card, the candies, the players and
// their jars, the clearing's animations, its sounds and the card words'
// voices ("audio\fourrow\x" and the word's first 7 letters; "xa" and the
// first 6 after a wrong tile).
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

constexpr MediaFile kFiles[] = {
    // The screen: the board stands on the panel (x 76-418, y 96-438), the
    // card at (174, 10), the first child at the top right, the computer or
    // the second child below it, the jars at the bottom right.
    {"bitmap\\fourrow\\bgr.jpg", K::kBackdrop, 640, 480, 0,
     "ground 250 214 170; title 8 8 160 56: Candy|Time; panel 66 86 362 362;"
     "note 8 330 60 110: Four|in a row wins!"},
    {"bitmap\\fourrow\\handdown.jpg", K::kLabelStrip, 40, 40, 3, "hand|jelly|corn"},
    {"bitmap\\fourrow\\letter.jpg", K::kGlyphStrip, 0, 30, 63, "255 255 255"},
    // The card turns over from its back (frame 0) to its face (frame 8),
    // where the word is written.
    {"bitmap\\fourrow\\card.jpg", K::kLabelStrip, 180, 64, 9, "Card|.|..|...|....|...|..|.|"},
    {"bitmap\\fourrow\\tileopa.jpg", K::kStrip, 52, 52, 7, "tile"},
    // Candies on the tiles by the player's candy frame (jelly the first
    // child, mint the computer, corn the second child), then lit ones.
    {"bitmap\\fourrow\\candy.jpg", K::kLabelStrip, 40, 40, 6, "jelly|mint|corn|JELLY|MINT|CORN"},
    {"bitmap\\fourrow\\candyl.jpg", K::kLabelStrip, 40, 40, 3, "jelly|mint|corn"},
    {"bitmap\\fourrow\\candyf.jpg", K::kLabelStrip, 36, 36, 3, "jelly|mint|corn"},
    {"bitmap\\fourrow\\arrow.jpg", K::kPicture, 40, 40, 0, "turn"},
    {"bitmap\\fourrow\\wbl.jpg", K::kPicture, 110, 150, 0, "Wimbel"},
    {"bitmap\\fourrow\\bird.jpg", K::kPicture, 110, 150, 0, "Friend"},
    // The jars: 15 frames a candy, for 8 candies.
    {"flic\\fourrow\\wbl.flc", K::kFlic, 56, 56, 121, "jar"},
    {"flic\\fourrow\\wbl.fls", K::kFlicScript, 0, 0, 0, "flic\\fourrow\\wbl.flc|transparent 0"},
    {"flic\\fourrow\\bird.flc", K::kFlic, 56, 56, 121, "jar"},
    {"flic\\fourrow\\bird.fls", K::kFlicScript, 0, 0, 0, "flic\\fourrow\\bird.flc|transparent 0"},
    {"flic\\fourrow\\bfly.flc", K::kFlic, 56, 56, 121, "jar"},
    {"flic\\fourrow\\bfly.fls", K::kFlicScript, 0, 0, 0, "flic\\fourrow\\bfly.flc|transparent 0"},
    // The clearing: the candies drop, the lid wipes the board.
    {"flic\\fourrow\\jell.flc", K::kFlic, 52, 52, 8, "drop"},
    {"flic\\fourrow\\jell.fls", K::kFlicScript, 0, 0, 0, "flic\\fourrow\\jell.flc|transparent 0"},
    {"flic\\fourrow\\corn.flc", K::kFlic, 52, 52, 8, "drop"},
    {"flic\\fourrow\\corn.fls", K::kFlicScript, 0, 0, 0, "flic\\fourrow\\corn.flc|transparent 0"},
    {"flic\\fourrow\\mint.flc", K::kFlic, 52, 52, 8, "drop"},
    {"flic\\fourrow\\mint.fls", K::kFlicScript, 0, 0, 0, "flic\\fourrow\\mint.flc|transparent 0"},
    {"flic\\fourrow\\lid.flc", K::kFlic, 342, 342, 10, "lid"},
    {"flic\\fourrow\\lid.fls", K::kFlicScript, 0, 0, 0, "flic\\fourrow\\lid.flc|transparent 0"},
    // The tiles of the catalogue: a colour, a shape and an object each.
    {"bitmap\\fourrow\\t01.jpg", K::kPicture, 52, 52, 0, "red|circle|button"},
    {"bitmap\\fourrow\\t02.jpg", K::kPicture, 52, 52, 0, "yellow|square|hat"},
    {"bitmap\\fourrow\\t03.jpg", K::kPicture, 52, 52, 0, "green|circle|hat"},
    {"bitmap\\fourrow\\t04.jpg", K::kPicture, 52, 52, 0, "blue|star|ball"},
    {"bitmap\\fourrow\\t05.jpg", K::kPicture, 52, 52, 0, "red|square|ball"},
    {"bitmap\\fourrow\\t06.jpg", K::kPicture, 52, 52, 0, "yellow|star|button"},
    {"bitmap\\fourrow\\t07.jpg", K::kPicture, 52, 52, 0, "green|square|button"},
    {"bitmap\\fourrow\\t08.jpg", K::kPicture, 52, 52, 0, "blue|circle|button"},
    {"bitmap\\fourrow\\t09.jpg", K::kPicture, 52, 52, 0, "red|star|hat"},
    {"bitmap\\fourrow\\t10.jpg", K::kPicture, 52, 52, 0, "yellow|circle|hat"},
    {"bitmap\\fourrow\\t11.jpg", K::kPicture, 52, 52, 0, "green|star|ball"},
    {"bitmap\\fourrow\\t12.jpg", K::kPicture, 52, 52, 0, "blue|square|ball"},
    {"bitmap\\fourrow\\t13.jpg", K::kPicture, 52, 52, 0, "red|circle|ball"},
    {"bitmap\\fourrow\\t14.jpg", K::kPicture, 52, 52, 0, "yellow|square|button"},
    {"bitmap\\fourrow\\t15.jpg", K::kPicture, 52, 52, 0, "green|circle|button"},
    {"bitmap\\fourrow\\t16.jpg", K::kPicture, 52, 52, 0, "blue|star|hat"},
    {"bitmap\\fourrow\\t17.jpg", K::kPicture, 52, 52, 0, "red|square|hat"},
    {"bitmap\\fourrow\\t18.jpg", K::kPicture, 52, 52, 0, "yellow|star|ball"},
    {"bitmap\\fourrow\\t19.jpg", K::kPicture, 52, 52, 0, "green|square|ball"},
    {"bitmap\\fourrow\\t20.jpg", K::kPicture, 52, 52, 0, "blue|circle|ball"},
    {"bitmap\\fourrow\\t21.jpg", K::kPicture, 52, 52, 0, "red|star|button"},
    {"bitmap\\fourrow\\t22.jpg", K::kPicture, 52, 52, 0, "yellow|circle|button"},
    {"bitmap\\fourrow\\t23.jpg", K::kPicture, 52, 52, 0, "green|star|hat"},
    {"bitmap\\fourrow\\t24.jpg", K::kPicture, 52, 52, 0, "blue|square|hat"},
    {"bitmap\\fourrow\\t25.jpg", K::kPicture, 52, 52, 0, "red|circle|hat"},
    {"bitmap\\fourrow\\t26.jpg", K::kPicture, 52, 52, 0, "yellow|square|ball"},
    {"bitmap\\fourrow\\t27.jpg", K::kPicture, 52, 52, 0, "green|circle|ball"},
    {"bitmap\\fourrow\\t28.jpg", K::kPicture, 52, 52, 0, "blue|star|button"},
    {"bitmap\\fourrow\\t29.jpg", K::kPicture, 52, 52, 0, "red|square|button"},
    {"bitmap\\fourrow\\t30.jpg", K::kPicture, 52, 52, 0, "yellow|star|hat"},
    {"bitmap\\fourrow\\t31.jpg", K::kPicture, 52, 52, 0, "green|square|hat"},
    {"bitmap\\fourrow\\t32.jpg", K::kPicture, 52, 52, 0, "blue|circle|hat"},
    {"bitmap\\fourrow\\t33.jpg", K::kPicture, 52, 52, 0, "red|star|ball"},
    {"bitmap\\fourrow\\t34.jpg", K::kPicture, 52, 52, 0, "yellow|circle|ball"},
    {"bitmap\\fourrow\\t35.jpg", K::kPicture, 52, 52, 0, "green|star|button"},
    {"bitmap\\fourrow\\t36.jpg", K::kPicture, 52, 52, 0, "blue|square|button"},
    // The game's sounds and music.
    {"audio\\frclick.wav", K::kEffect, 80, 0, 0, "click"},
    {"audio\\silent01.wav", K::kEffect, 100, 0, 0, "silence"},
    {"audio\\frbloop.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\frmess.wav", K::kEffect, 500, 0, 0, "chime"},
    {"audio\\frcard.wav", K::kEffect, 150, 0, 0, "tick"},
    {"mus\\ct1.wav", K::kMusic, 0, 0, 0, "G4 E4 C4 E4 G4 - A4 G4 F4 D4 B3 D4 F4 - E4 C4"},
    // The card words, said on the card and after a wrong tile.
    {"audio\\fourrow\\xred.wav", K::kVoice, 0, 0, 0, "Red."},
    {"audio\\fourrow\\xblue.wav", K::kVoice, 0, 0, 0, "Blue."},
    {"audio\\fourrow\\xgreen.wav", K::kVoice, 0, 0, 0, "Green."},
    {"audio\\fourrow\\xyellow.wav", K::kVoice, 0, 0, 0, "Yellow."},
    {"audio\\fourrow\\xcircle.wav", K::kVoice, 0, 0, 0, "Circle."},
    {"audio\\fourrow\\xsquare.wav", K::kVoice, 0, 0, 0, "Square."},
    {"audio\\fourrow\\xstar.wav", K::kVoice, 0, 0, 0, "Star."},
    {"audio\\fourrow\\xbutton.wav", K::kVoice, 0, 0, 0, "Button."},
    {"audio\\fourrow\\xball.wav", K::kVoice, 0, 0, 0, "Ball."},
    {"audio\\fourrow\\xhat.wav", K::kVoice, 0, 0, 0, "Hat."},
    {"audio\\fourrow\\xared.wav", K::kVoice, 0, 0, 0, "Look for something red."},
    {"audio\\fourrow\\xablue.wav", K::kVoice, 0, 0, 0, "Look for something blue."},
    {"audio\\fourrow\\xagreen.wav", K::kVoice, 0, 0, 0, "Look for something green."},
    {"audio\\fourrow\\xayellow.wav", K::kVoice, 0, 0, 0, "Look for something yellow."},
    {"audio\\fourrow\\xacircle.wav", K::kVoice, 0, 0, 0, "Look for a circle."},
    {"audio\\fourrow\\xasquare.wav", K::kVoice, 0, 0, 0, "Look for a square."},
    {"audio\\fourrow\\xastar.wav", K::kVoice, 0, 0, 0, "Look for a star."},
    {"audio\\fourrow\\xabutton.wav", K::kVoice, 0, 0, 0, "Look for a button."},
    {"audio\\fourrow\\xaball.wav", K::kVoice, 0, 0, 0, "Look for a ball."},
    {"audio\\fourrow\\xahat.wav", K::kVoice, 0, 0, 0, "Look for a hat."},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
