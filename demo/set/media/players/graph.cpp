// The results graph.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// The activity buttons stand in one column at x 477 from y 80, 10 pixels
// apart: fifteen of them fit above the bottom of the screen, each with the
// name of its own activity.
constexpr int kColumnButtonWidth = 150;
constexpr int kColumnButtonHeight = 16;

constexpr MediaFile kFiles[] = {
    // The text goes at the top left, the bars stand on y 400 from x 50 to
    // x 430 with their counts below, the buttons at the right: a light
    // ground, for the font's dark letters. The report's graph lays its own
    // row of buttons, its name lines and its bars over the same ground, so
    // it carries nothing else.
    {"bitmap\\graph\\bgr.jpg", K::kBackdrop, 640, 480, 0, "ground 214 228 240"},
    {"bitmap\\graph\\na.jpg", K::kPicture, 300, 120, 0, "No results yet|Play this game first"},
    {"bitmap\\graph\\letter.jpg", K::kGlyphStrip, 0, 16, 69, "255 255 255"},
    {"bitmap\\graph\\rbbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Rhyming road"},
    {"bitmap\\graph\\fsbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Word maker"},
    {"bitmap\\graph\\pyrabtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Block hunt"},
    {"bitmap\\graph\\sortbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Sorting"},
    {"bitmap\\graph\\chibtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Babies"},
    {"bitmap\\graph\\curtbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Rhyme builder"},
    {"bitmap\\graph\\artbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Art corner"},
    {"bitmap\\graph\\cpatbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Colouring book"},
    {"bitmap\\graph\\talkbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Talking heads"},
    {"bitmap\\graph\\crossbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Crossword"},
    {"bitmap\\graph\\candybtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Candy time"},
    {"bitmap\\graph\\namebtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Name game"},
    {"bitmap\\graph\\seasbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Four seasons"},
    {"bitmap\\graph\\seebtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "See a sound"},
    {"bitmap\\graph\\showbtn.jpg", K::kButton, kColumnButtonWidth, kColumnButtonHeight, kButtonImages, "Show time"},
    {"bitmap\\crit\\handown.jpg", K::kIcon, 40, 40, 0, "hand"},
    {"audio\\click.wav", K::kEffect, 80, 0, 0, "click"},
    {"mus\\dot2.wav", K::kMusic, 0, 0, 0, "G4 B4 D5 B4 A4 C5 E5 C5 G4 B4 D5 G4"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
