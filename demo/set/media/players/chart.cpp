// The progress report: its header and body pictures for brains 1 and 2
// and for brain 3 with their print forms, the dots, the column button, the
// arrow, the hand, the print icon and the report's font; the graph's button
// of the rhyming road and the button of the activities without one. The
// layouts are data\chart\english\chart.dat and chart2.dat: columns 38
// wide from x 140, rows 40 high from y 60 of the body, the row sums at x 522
// and the scores at x 580.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// The header holds the title and, on its panel, the child's name.
constexpr const char* kHeader =
    "ground 40 70 120; title 20 6 600 34: Progress report; panel 20 44 400 48";
constexpr const char* kPrintHeader =
    "ground 200 210 225; title 20 6 600 34: Progress report; panel 20 44 400 48";

// What a body of brains 1 and 2 shows over its ground, on the screen and in
// print: ten activities on eight rows ("Just for fun" without sums), the
// critters without a score, the colouring book at the end. A column head
// is whole words, one to a line: a word too long for the column's 38
// pixels ("Sorting") stands alone, a little smaller, rather than cut in two.
#define CHART_BODY_ITEMS \
    "panel 140 60 496 320; title 140 6 38 50: Rhyme|build; title 178 6 38 50: Moms|babies; " \
    "title 216 6 38 50: Art|corner; title 254 6 38 50: Word|maker; " \
    "title 292 6 38 50: Block|hunt; title 330 6 38 50: Rhyme|road; " \
    "title 368 6 38 50: Sorting; title 406 6 38 50: Critters; " \
    "title 444 6 38 50: Pic|puzzle; title 482 6 38 50: Colour|book; " \
    "title 522 6 56 50: Right|answers; title 580 6 56 50: Score; title 64 60 74 40: Rhyming; " \
    "title 64 100 74 40: Letters; title 64 140 74 40: Words; " \
    "title 64 180 74 40: Just for fun; title 64 220 74 40: Sorting; " \
    "title 64 260 74 40: Seeing; title 64 300 74 40: Making; title 64 340 74 40: Spelling; " \
    "panel 140 390 380 80; title 64 390 74 80: Score of|each game; " \
    "title 64 480 74 32: See a graph"
// Brain 3's: eight activities on six rows, show time without a score.
#define CHART_BODY3_ITEMS \
    "panel 140 60 496 240; title 140 6 38 50: Talk|heads; title 178 6 38 50: Cross|word; " \
    "title 216 6 38 50: Candy|time; title 254 6 38 50: Name|game; " \
    "title 292 6 38 50: Four|seasons; title 330 6 38 50: See a|sound; " \
    "title 368 6 38 50: Show|time; title 406 6 38 50: Colour|book; " \
    "title 522 6 56 50: Right|answers; title 580 6 56 50: Score; title 64 60 74 40: Letters; " \
    "title 64 100 74 40: Words; title 64 140 74 40: Listening; " \
    "title 64 180 74 40: Just for fun; title 64 220 74 40: Thinking; " \
    "title 64 260 74 40: Making; panel 140 310 304 80; " \
    "title 64 310 74 80: Score of|each game; title 64 400 74 32: See a graph"

constexpr MediaFile kFiles[] = {
    {"bitmap\\chart\\header.jpg", K::kBackdrop, 640, 100, 0, kHeader},
    {"bitmap\\chart\\body.jpg", K::kBackdrop, 640, 560, 0, "ground 70 110 170; " CHART_BODY_ITEMS},
    {"bitmap\\chart\\headerp.jpg", K::kBackdrop, 640, 100, 0, kPrintHeader},
    {"bitmap\\chart\\bodyp.jpg", K::kBackdrop, 640, 737, 0, "ground 150 175 205; " CHART_BODY_ITEMS},
    {"bitmap\\chart\\header2.jpg", K::kBackdrop, 640, 100, 0, kHeader},
    {"bitmap\\chart\\body2.jpg", K::kBackdrop, 640, 460, 0, "ground 110 80 160; " CHART_BODY3_ITEMS},
    {"bitmap\\chart\\headerp2.jpg", K::kBackdrop, 640, 100, 0, kPrintHeader},
    {"bitmap\\chart\\bodyp2.jpg", K::kBackdrop, 640, 737, 0, "ground 175 160 200; " CHART_BODY3_ITEMS},
    // A red dot for an activity with answers, a grey one without.
    {"bitmap\\chart\\dot.jpg", K::kBackdrop, 16, 16, 0, "ground 200 0 0"},
    {"bitmap\\chart\\hollow.jpg", K::kBackdrop, 16, 16, 0, "ground 130 130 130"},
    {"bitmap\\chart\\button.jpg", K::kBanner, 36, 24, 0, "Graph"},
    {"bitmap\\chart\\arrow.jpg", K::kIcon, 40, 40, 0, "arrow-down"},
    {"bitmap\\chart\\handown.jpg", K::kIcon, 40, 40, 0, "hand"},
    {"bitmap\\chart\\prticon.jpg", K::kStrip, 48, 40, 5, "print"},
    {"bitmap\\chart\\letter.jpg", K::kGlyphStrip, 0, 18, 69, "0 0 0"},
    // The graph screen's buttons beside the curriculum's.
    {"bitmap\\graph\\b_rb.jpg", K::kButton, 66, 28, kButtonImages, "Road"},
    {"bitmap\\cur\\b_bogus.jpg", K::kButton, 66, 28, kButtonImages, "None"},
};

#undef CHART_BODY_ITEMS
#undef CHART_BODY3_ITEMS

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
