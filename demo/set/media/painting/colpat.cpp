// The colouring book: five line pictures with their coloured examples for
// the panels, the background with its bar of paint pots and the bar's mask
// (white under the pots, the eraser's colours under the eraser spot), the
// brush hand and its mask, the pointing hand, the squeegee, the three
// buttons, the voices, the sounds and the two tunes. The drawings are tables
// (demo/set/media/painting/colpat_drawings.h); the tile sizes of the
// pattern show are in demo/data/colpat/english/colors.dat.
#include "demo/set/media/painting/colpat_drawings.h"
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;
using namespace colpat;

constexpr int kPanelWidth = 213, kPanelHeight = 110;

constexpr MediaFile kFiles[] = {
    // The pictures: lines of (16, 16, 16) on black, which is unpainted.
    {"bitmap\\colpat\\pat1.jpg", K::kPaintDrawing, kPictureWidth, kPictureHeight, 0, "ground 0 0 0", &kHouse},
    {"bitmap\\colpat\\pat2.jpg", K::kPaintDrawing, kPictureWidth, kPictureHeight, 0, "ground 0 0 0", &kSea},
    {"bitmap\\colpat\\pat3.jpg", K::kPaintDrawing, kPictureWidth, kPictureHeight, 0, "ground 0 0 0", &kFlowers},
    {"bitmap\\colpat\\pat4.jpg", K::kPaintDrawing, kPictureWidth, kPictureHeight, 0, "ground 0 0 0", &kTrain},
    {"bitmap\\colpat\\pat5.jpg", K::kPaintDrawing, kPictureWidth, kPictureHeight, 0, "ground 0 0 0", &kButterfly},
    // The panels show each picture coloured in, a third of its size.
    {"bitmap\\colpat\\spanel1.jpg", K::kPaintDrawing, kPanelWidth, kPanelHeight, 0,
     "fill day; ground 255 255 250; view 0 0 640 330", &kHouse},
    {"bitmap\\colpat\\spanel2.jpg", K::kPaintDrawing, kPanelWidth, kPanelHeight, 0,
     "fill day; ground 170 220 250; view 0 0 640 330", &kSea},
    {"bitmap\\colpat\\spanel3.jpg", K::kPaintDrawing, kPanelWidth, kPanelHeight, 0,
     "fill day; ground 255 255 250; view 0 0 640 330", &kFlowers},
    {"bitmap\\colpat\\spanel4.jpg", K::kPaintDrawing, kPanelWidth, kPanelHeight, 0,
     "fill day; ground 255 255 250; view 0 0 640 330", &kTrain},
    {"bitmap\\colpat\\spanel5.jpg", K::kPaintDrawing, kPanelWidth, kPanelHeight, 0,
     "fill day; ground 255 255 250; view 0 0 640 330", &kButterfly},

    // The background: paper above the bar (unpainted areas show it), the
    // bar with its pots and the eraser spot below.
    {"bitmap\\colpat\\bgr.jpg", K::kPaintRegions, 640, 480, 0, "fill day; pots day; ground 250 248 240", &kBar},
    {"bitmap\\colpat\\bmask.jpg", K::kPaintRegions, 640, kBarHeight, 0,
     "fill day; areas 1-2; pots day 255 255 255; view 0 330 640 150", &kBar},
    // The brush hand, its bristles tinted through the mask, and the
    // pointing hand over the buttons.
    {"bitmap\\colpat\\hand.jpg", K::kPaintRegions, 48, 48, 0, "fill day", &kBrush},
    {"bitmap\\colpat\\handmask.jpg", K::kPaintRegions, 48, 48, 0, "fill day; areas 2", &kBrush},
    {"bitmap\\colpat\\handown.jpg", K::kIcon, 32, 32, 0, "hand-down"},
    {"bitmap\\colpat\\scrap.jpg", K::kPaintRegions, 60, 330, 0, "fill day", &kSqueegee},
    // The buttons: the two panel toggles, the pattern show and the eraser.
    {"bitmap\\colpat\\btn_panl.jpg", K::kButton, 44, 40, kButtonImages, "Look"},
    {"bitmap\\colpat\\btn_pat.jpg", K::kButton, 44, 40, kButtonImages, "Magic"},
    {"bitmap\\colpat\\btnerase.jpg", K::kButton, 44, 40, kButtonImages, "Wipe"},

    // The sound table's own (the clicks, silences and the no-go buzz are
    // the set's already).
    {"audio\\paintbuc.wav", K::kEffect, 200, 0, 0, "pop"},
    {"audio\\slider.wav", K::kEffect, 150, 0, 0, "tick"},
    {"audio\\squeegee.wav", K::kEffect, 700, 0, 0, "steps"},
    {"audio\\net.wav", K::kEffect, 300, 0, 0, "tick"},
    // The voices: the welcome, the way to paint, and the erase question.
    {"audio\\l31025.wav", K::kVoice, 0, 0, 0, "Here is your picture to colour! Pick a paint pot."},
    {"audio\\l31018.wav", K::kVoice, 0, 0, 0, "Then click on a part of the picture to fill it with paint."},
    // The tunes of the colouring and of the pattern show.
    {"mus\\fs1.wav", K::kMusic, 0, 0, 0, "C4 E4 G4 E4 D4 F4 A4 F4 E4 G4 C5 G4 F4 D4 C4 -"},
    {"mus\\fs2.wav", K::kMusic, 0, 0, 0, "A4 C5 E5 C5 G4 B4 D5 B4 F4 A4 C5 A4 E4 G4 B4 -"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
