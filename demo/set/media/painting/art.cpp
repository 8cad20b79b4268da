// The art corner: its two backgrounds, the four pictures (their icons,
// palettes, teacher examples and animations, all drawn from the drawing
// tables of art_drawings.h), the free palette and its mask, the buttons, the
// mop, the brush and its mask, the bird's strips and lines, the shape names,
// the effects and the four pictures' tunes.
#include "demo/set/media/painting/art_drawings.h"
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;
using namespace demoset::art;

// The pictures' animations: the picture building up on the opening screen
// and the shapes drawing themselves cover the pad; the details and the fade
// to night cover the pad and the palette strip (their first frame is the
// colour mask of the areas and the pots).
constexpr int kPadFlicWidth = 560, kPadFlicHeight = 330;
// The height is the pad and the palette strip stacked: 330 rows of kPadFlicHeight plus 90 of
// kPaletteHeight make 420. The width is the palette's 640 and not the pad's 560, because the mask
// in the first frame has to reach the outermost pots as well as the picture. Both detail.flc and
// fadeNite.flc of the four pictures use this size. If the pad's or the strip's height changes,
// this height must follow, and so must the 330 in the palette texts' view, or the mask's pots no
// longer lie over the pots on screen.
constexpr int kMaskFlicWidth = 640, kMaskFlicHeight = 420;
constexpr int kFadeFrames = 12, kShapeFrames = 6, kNightFrames = 10;
// The rewards: a ball over a label in the middle of the pad.
constexpr int kRewardWidth = 240, kRewardHeight = 160, kRewardFrames = 14;
// The icon is the pad's drawing area at one seventh: 448 / 7 = 64, and 311 / 7 = 44.4, cut to 44.
// Keeping that ratio lets the pNNIcon rows draw from the same tables as the full picture, through
// kDayTeacherText, without visible stretching. The Next button, pbrush01.jpg, takes the same size
// although it is a plain kIcon with no drawing table, so it matches the picture icons. A new width
// should therefore come with a height of about width * 311 / 448.
constexpr int kIconWidth = 64, kIconHeight = 44;
// The example keeps the proportions of the 448 by 311 drawing area: 448 / 200 = 2.24, and 311 /
// 2.24 = 138.8, rounded to 139. The day and night examples of the four pictures have this size,
// and so does p01BlnkT.jpg, the tree overlay of the demonstration. That overlay also shares the
// view of the house's day example, so its tree falls on the example's tree when both are put at
// the same spot. Giving one of them another size or view would make the blinking tree miss its
// place.
constexpr int kTeacherWidth = 200, kTeacherHeight = 139;
// This is the same size as the view 0 330 640 90 in the palette texts, so the strip is drawn one
// to one, with no scaling between a pot in the drawing table and its pixels in the file. The day
// and night palettes, the free palette, its mask and the green pot overlay of the demonstration
// share it, which keeps their pots in register when one is laid over or swapped for another. The
// 90 rows are also the lower part of kMaskFlicHeight, under the pad's 330.
constexpr int kPaletteWidth = 640, kPaletteHeight = 90;
// One number serves as both width and height, since the bird's frames are square. It measures a
// single frame and not the whole strip: the number of frames stands apart in the row's fifth
// field, 38 for talking and 4 for hovering, flying and pointing. The five strips share the size so
// that the bird neither jumps nor changes scale when one strip takes over from another, for
// example from hovering to talking.
constexpr int kBirdSide = 80;
// A drawing text is a list of settings parted by semicolons. The three numbers after ground are a
// colour, here a light brown behind the pots, and the four after view are left, top, width and
// height in the coordinates of the drawing tables. The view starts at 330, just where the pad's
// animations end, and covers 90 rows down to 420. The day palettes of the four pictures and the
// free palette use this text; the free palette's mask, palFreeM.jpg, has the same pots and view
// but names no ground. Change the view in both.
constexpr const char* kPaletteText = "ground 185 150 110; pots day; view 0 330 640 90";
// Only the ground and the choice of pots differ from the day text; the view is the same, so a
// picture's day and night palettes come from one drawing table and line up with each other. The
// four palN.jpg rows use it, while the free palette has a day version alone. The night pots here
// belong with the night mask that kNightFadeText puts at the start of fadeNite.flc, just as the
// day pots belong with the day mask of detail.flc. Picking the other set in one place only would
// part the colours shown from the mask.
constexpr const char* kNightPaletteText = "ground 90 80 110; pots night; view 0 330 640 90";
// The view is the white panel of the play screen: bkgd02.jpg draws its panel at the same 103 9 448
// 311, left and top first, then width and height. What the tables place on the panel thus fills
// the small picture, and the margins of the pad stay out. Worked through for the middle of the
// panel, the point 327, 164 lies 224, 155 inside the view, which is about 100, 69 in the 200 by
// 139 example and 32, 22 in the 64 by 44 icon. If the panel moves, this view has to move with it.
constexpr const char* kDayTeacherText = "fill day; view 103 9 448 311";
// The view must stay equal to the one in kDayTeacherText. Both examples of a picture are drawn
// from the same table at the same size, so with equal views the outlines stand still and only the
// colours change when the night example replaces the day one. The four TchrN.jpg rows are its
// users; the icons keep the day text, so a picture has a single icon for both its day and its
// night version.
constexpr const char* kNightTeacherText = "fill night; view 103 9 448 311";
// The picture building up in its day colours from an empty pad; the
// details' outlines (the day mask first); the night picture building up
// (the night mask first).
constexpr const char* kFadeText = "mask none; fill day; ground 0 0 0";
// No fill is named, unlike in the two fade texts, so this animation brings lines and leaves the
// colouring to what is already on the pad. The black ground goes with the "transparent 0" in each
// detail.fls: the empty parts of a frame are meant to let the painted picture show through, and
// another ground colour would cover it. Because the text asks for a mask, the rows that use it
// must have the kMaskFlic size; kFadeText has "mask none" and gets by with the smaller pad size.
constexpr const char* kDetailText = "mask day; ground 0 0 0";
// Mask and fill both say night and must change together: the mask tells which colour belongs to
// each area and pot, and the fill is what the finished picture shows. The opening frame holds the
// mask, so of the kNightFrames frames, 10 in all, the remaining 9 are left for the picture to
// build up. The size has to be kMaskFlicWidth by kMaskFlicHeight, since the pots are part of the
// mask. As with the details, fadeNite.fls plays it with "transparent 0", which goes with the black
// ground.
constexpr const char* kNightFadeText = "mask night; fill night; ground 0 0 0";

// A row holds path, kind, width, height, frame count, text and, for the painted kinds, the drawing
// table; other rows leave that last field out. Each .flc is followed by its .fls, whose text
// repeats the path, so a rename touches both. The shape rows split a table's areas without gaps:
// the house's nine files cover areas 0 to 9, with 4-5 together in shape05. Inserting an area
// shifts the later ranges. Rewards sit at 206 80, so their middle is 206 + 120 = 326, 80 + 80 =
// 160, close to the panel's 327, 164.
constexpr MediaFile kFiles[] = {
    // The screens' backgrounds: the play screen with its white pad, the
    // comparison of the day and the night pictures.
    {"bitmap\\art\\bkgd02.jpg", K::kBackdrop, 640, 480, 0, "ground 170 140 100; panel 103 9 448 311"},
    {"bitmap\\art\\bkgd00.jpg", K::kBackdrop, 640, 480, 0,
     "ground 170 140 100; title 110 20 420 50: Day and night; panel 98 85 210 149; panel 323 85 210 149"},
    {"bitmap\\art\\hand.jpg", K::kIcon, 40, 40, 0, "hand"},
    // The buttons: next picture, erase, mop, print (six frames, animated
    // while it waits for its second click), and the mop itself.
    {"bitmap\\art\\pbrush01.jpg", K::kIcon, kIconWidth, kIconHeight, 0, "brush:Next"},
    {"bitmap\\art\\btnErase.jpg", K::kPicture, 56, 48, 0, "Erase"},
    {"bitmap\\art\\btnMop.jpg", K::kPicture, 60, 48, 0, "Mop"},
    {"bitmap\\art\\btnPrint.jpg", K::kLabelStrip, 56, 48, 6, "Print|Print.|Print..|Print...|Print..|Print."},
    {"bitmap\\art\\erasemop.jpg", K::kPicture, 70, 330, 0, "Mop"},
    // The brush, its bristles at the bottom-left corner, and their mask.
    {"bitmap\\art\\handBrsh.jpg", K::kPaintDrawing, 40, 48, 0, "fill day; ground 0 0 0", &kBrush},
    {"bitmap\\art\\brshMask.jpg", K::kPaintRegions, 40, 48, 0, "fill day; areas 1", &kBrush},
    // The bird: hovering, talking, flying left, flying right, flying and
    // pointing.
    {"bitmap\\art\\b_Hvr01R.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "bird"},
    {"bitmap\\art\\b_tlk01R.jpg", K::kStrip, kBirdSide, kBirdSide, 38, "bird talks"},
    {"bitmap\\art\\b_fly01L.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "bird flies"},
    {"bitmap\\art\\b_fly01R.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "bird flies"},
    {"bitmap\\art\\b_flp01R.jpg", K::kStrip, kBirdSide, kBirdSide, 4, "bird points"},
    // The free palette and its colour mask; the demonstration's two
    // blinking overlays.
    {"bitmap\\art\\palFree.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kPaletteText, &kFreePalette},
    {"bitmap\\art\\palFreeM.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, "pots day; view 0 330 640 90",
     &kFreePalette},
    {"bitmap\\art\\p01BlnkP.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, "pots day; view 0 330 640 90",
     &kGreenPotOverlay},
    {"bitmap\\art\\p01BlnkT.jpg", K::kPaintRegions, kTeacherWidth, kTeacherHeight, 0, kDayTeacherText, &kTreeOverlay},

    // ---- Picture 1: the house. Its details go straight to the pinged frame.
    {"bitmap\\art\\p01Icon.jpg", K::kPaintDrawing, kIconWidth, kIconHeight, 0, kDayTeacherText, &kHouse},
    {"bitmap\\art\\p01palD.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kPaletteText, &kHouse},
    {"bitmap\\art\\p01palN.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kNightPaletteText, &kHouse},
    {"bitmap\\art\\p01TchrD.jpg", K::kPaintDrawing, kTeacherWidth, kTeacherHeight, 0, kDayTeacherText, &kHouse},
    {"bitmap\\art\\p01TchrN.jpg", K::kPaintDrawing, kTeacherWidth, kTeacherHeight, 0, kNightTeacherText, &kHouse},
    {"flic\\art\\p01\\fadeDay.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kFadeFrames, kFadeText, &kHouse},
    {"flic\\art\\p01\\fadeDay.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\fadeDay.flc|transparent 0"},
    {"flic\\art\\p01\\detail.flc", K::kPaintFlic, kMaskFlicWidth, kMaskFlicHeight, 8, kDetailText, &kHouse},
    {"flic\\art\\p01\\detail.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\detail.flc|transparent 0"},
    {"flic\\art\\p01\\fadeNite.flc", K::kPaintFlic, kMaskFlicWidth, kMaskFlicHeight, kNightFrames, kNightFadeText,
     &kHouse},
    {"flic\\art\\p01\\fadeNite.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\fadeNite.flc|transparent 0"},
    {"flic\\art\\p01\\reward01.flc", K::kFlic, kRewardWidth, kRewardHeight, kRewardFrames, "A sunny day!"},
    {"flic\\art\\p01\\reward01.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\reward01.flc|at 206 80"},
    {"flic\\art\\p01\\reward02.flc", K::kFlic, kRewardWidth, kRewardHeight, kRewardFrames, "A starry night!"},
    {"flic\\art\\p01\\reward02.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\reward02.flc|at 206 80"},
    {"flic\\art\\p01\\shape01.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 0-0; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape01.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape01.flc|transparent 0"},
    {"flic\\art\\p01\\shape02.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 1-1; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape02.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape02.flc|transparent 0"},
    {"flic\\art\\p01\\shape03.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 2-2; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape03.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape03.flc|transparent 0"},
    {"flic\\art\\p01\\shape04.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 3-3; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape04.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape04.flc|transparent 0"},
    {"flic\\art\\p01\\shape05.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 4-5; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape05.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape05.flc|transparent 0"},
    {"flic\\art\\p01\\shape06.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 6-6; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape06.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape06.flc|transparent 0"},
    {"flic\\art\\p01\\shape07.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 7-7; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape07.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape07.flc|transparent 0"},
    {"flic\\art\\p01\\shape08.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 8-8; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape08.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape08.flc|transparent 0"},
    {"flic\\art\\p01\\shape09.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 9-9; lines own; ground 0 0 0", &kHouseShapes},
    {"flic\\art\\p01\\shape09.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape09.flc|transparent 0"},
    {"mus\\ArtHome.wav", K::kMusic, 0, 0, 0, "C4 E4 G4 E4 F4 A4 G4 - E4 G4 C5 G4 F4 D4 C4 -"},

    // ---- Picture 2: the rabbit. Its details name the parts of the body as they draw.
    {"bitmap\\art\\p02Icon.jpg", K::kPaintDrawing, kIconWidth, kIconHeight, 0, kDayTeacherText, &kRabbit},
    {"bitmap\\art\\p02palD.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kPaletteText, &kRabbit},
    {"bitmap\\art\\p02palN.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kNightPaletteText, &kRabbit},
    {"bitmap\\art\\p02TchrD.jpg", K::kPaintDrawing, kTeacherWidth, kTeacherHeight, 0, kDayTeacherText, &kRabbit},
    {"bitmap\\art\\p02TchrN.jpg", K::kPaintDrawing, kTeacherWidth, kTeacherHeight, 0, kNightTeacherText, &kRabbit},
    {"flic\\art\\p02\\fadeDay.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kFadeFrames, kFadeText, &kRabbit},
    {"flic\\art\\p02\\fadeDay.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\fadeDay.flc|transparent 0"},
    {"flic\\art\\p02\\detail.flc", K::kPaintFlic, kMaskFlicWidth, kMaskFlicHeight, 64, kDetailText, &kRabbit},
    {"flic\\art\\p02\\detail.fls", K::kFlicScript, 0, 0, 0,
     "flic\\art\\p02\\detail.flc|transparent 0|audio\\bird\\shapes\\face.wav 10|audio\\bird\\shapes\\body.wav "
     "20|audio\\bird\\shapes\\frontlgs.wav 30|audio\\bird\\shapes\\backlgs.wav 40"},
    {"flic\\art\\p02\\fadeNite.flc", K::kPaintFlic, kMaskFlicWidth, kMaskFlicHeight, kNightFrames, kNightFadeText,
     &kRabbit},
    {"flic\\art\\p02\\fadeNite.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\fadeNite.flc|transparent 0"},
    {"flic\\art\\p02\\reward01.flc", K::kFlic, kRewardWidth, kRewardHeight, kRewardFrames, "A happy rabbit!"},
    {"flic\\art\\p02\\reward01.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\reward01.flc|at 206 80"},
    {"flic\\art\\p02\\reward02.flc", K::kFlic, kRewardWidth, kRewardHeight, kRewardFrames, "Good night, rabbit!"},
    {"flic\\art\\p02\\reward02.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\reward02.flc|at 206 80"},
    {"flic\\art\\p02\\shape01.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 0-0; lines own; ground 0 0 0", &kRabbitShapes},
    {"flic\\art\\p02\\shape01.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\shape01.flc|transparent 0"},
    {"flic\\art\\p02\\shape02.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 1-1; lines own; ground 0 0 0", &kRabbitShapes},
    {"flic\\art\\p02\\shape02.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\shape02.flc|transparent 0"},
    {"flic\\art\\p02\\shape03.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 2-4; lines own; ground 0 0 0", &kRabbitShapes},
    {"flic\\art\\p02\\shape03.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\shape03.flc|transparent 0"},
    {"flic\\art\\p02\\shape04.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 5-6; lines own; ground 0 0 0", &kRabbitShapes},
    {"flic\\art\\p02\\shape04.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\shape04.flc|transparent 0"},
    {"flic\\art\\p02\\shape05.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 7-8; lines own; ground 0 0 0", &kRabbitShapes},
    {"flic\\art\\p02\\shape05.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p02\\shape05.flc|transparent 0"},
    {"mus\\ArtRabit.wav", K::kMusic, 0, 0, 0, "G4 A4 G4 E4 C4 E4 G4 - A4 G4 E4 D4 C4 D4 E4 -"},

    // ---- Picture 3: the rocket.
    {"bitmap\\art\\p03Icon.jpg", K::kPaintDrawing, kIconWidth, kIconHeight, 0, kDayTeacherText, &kRocket},
    {"bitmap\\art\\p03palD.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kPaletteText, &kRocket},
    {"bitmap\\art\\p03palN.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kNightPaletteText, &kRocket},
    {"bitmap\\art\\p03TchrD.jpg", K::kPaintDrawing, kTeacherWidth, kTeacherHeight, 0, kDayTeacherText, &kRocket},
    {"bitmap\\art\\p03TchrN.jpg", K::kPaintDrawing, kTeacherWidth, kTeacherHeight, 0, kNightTeacherText, &kRocket},
    {"flic\\art\\p03\\fadeDay.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kFadeFrames, kFadeText, &kRocket},
    {"flic\\art\\p03\\fadeDay.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p03\\fadeDay.flc|transparent 0"},
    {"flic\\art\\p03\\detail.flc", K::kPaintFlic, kMaskFlicWidth, kMaskFlicHeight, 80, kDetailText, &kRocket},
    {"flic\\art\\p03\\detail.fls", K::kFlicScript, 0, 0, 0,
     "flic\\art\\p03\\detail.flc|transparent 0|audio\\bird\\shapes\\triangls.wav 30"},
    {"flic\\art\\p03\\fadeNite.flc", K::kPaintFlic, kMaskFlicWidth, kMaskFlicHeight, kNightFrames, kNightFadeText,
     &kRocket},
    {"flic\\art\\p03\\fadeNite.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p03\\fadeNite.flc|transparent 0"},
    {"flic\\art\\p03\\reward01.flc", K::kFlic, kRewardWidth, kRewardHeight, kRewardFrames, "Off to space!"},
    {"flic\\art\\p03\\reward01.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p03\\reward01.flc|at 206 80"},
    {"flic\\art\\p03\\reward02.flc", K::kFlic, kRewardWidth, kRewardHeight, kRewardFrames, "Rocket in the night!"},
    {"flic\\art\\p03\\reward02.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p03\\reward02.flc|at 206 80"},
    {"flic\\art\\p03\\shape01.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 0-0; lines own; ground 0 0 0", &kRocketShapes},
    {"flic\\art\\p03\\shape01.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p03\\shape01.flc|transparent 0"},
    {"flic\\art\\p03\\shape02.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 1-2; lines own; ground 0 0 0", &kRocketShapes},
    {"flic\\art\\p03\\shape02.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p03\\shape02.flc|transparent 0"},
    {"flic\\art\\p03\\shape03.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 3-3; lines own; ground 0 0 0", &kRocketShapes},
    {"flic\\art\\p03\\shape03.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p03\\shape03.flc|transparent 0"},
    {"flic\\art\\p03\\shape04.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 4-4; lines own; ground 0 0 0", &kRocketShapes},
    {"flic\\art\\p03\\shape04.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p03\\shape04.flc|transparent 0"},
    {"mus\\ArtSpace.wav", K::kMusic, 0, 0, 0, "E5 D5 C5 G4 A4 C5 D5 - E5 G5 E5 D5 C5 A4 G4 -"},

    // ---- Picture 4: the horse; the pad is hidden while its details draw.
    {"bitmap\\art\\p04Icon.jpg", K::kPaintDrawing, kIconWidth, kIconHeight, 0, kDayTeacherText, &kHorse},
    {"bitmap\\art\\p04palD.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kPaletteText, &kHorse},
    {"bitmap\\art\\p04palN.jpg", K::kPaintRegions, kPaletteWidth, kPaletteHeight, 0, kNightPaletteText, &kHorse},
    {"bitmap\\art\\p04TchrD.jpg", K::kPaintDrawing, kTeacherWidth, kTeacherHeight, 0, kDayTeacherText, &kHorse},
    {"bitmap\\art\\p04TchrN.jpg", K::kPaintDrawing, kTeacherWidth, kTeacherHeight, 0, kNightTeacherText, &kHorse},
    {"flic\\art\\p04\\fadeDay.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kFadeFrames, kFadeText, &kHorse},
    {"flic\\art\\p04\\fadeDay.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\fadeDay.flc|transparent 0"},
    {"flic\\art\\p04\\detail.flc", K::kPaintFlic, kMaskFlicWidth, kMaskFlicHeight, 228, kDetailText, &kHorse},
    {"flic\\art\\p04\\detail.fls", K::kFlicScript, 0, 0, 0,
     "flic\\art\\p04\\detail.flc|transparent 0|audio\\bird\\shapes\\face.wav 50|audio\\bird\\shapes\\body.wav "
     "100|audio\\bird\\shapes\\frontlgs.wav 150|audio\\bird\\shapes\\backlgs.wav 200"},
    {"flic\\art\\p04\\fadeNite.flc", K::kPaintFlic, kMaskFlicWidth, kMaskFlicHeight, kNightFrames, kNightFadeText,
     &kHorse},
    {"flic\\art\\p04\\fadeNite.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\fadeNite.flc|transparent 0"},
    {"flic\\art\\p04\\reward01.flc", K::kFlic, kRewardWidth, kRewardHeight, kRewardFrames, "Giddy up!"},
    {"flic\\art\\p04\\reward01.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\reward01.flc|at 206 80"},
    {"flic\\art\\p04\\reward02.flc", K::kFlic, kRewardWidth, kRewardHeight, kRewardFrames, "The horse sleeps!"},
    {"flic\\art\\p04\\reward02.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\reward02.flc|at 206 80"},
    {"flic\\art\\p04\\shape01.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 0-0; lines own; ground 0 0 0", &kHorseShapes},
    {"flic\\art\\p04\\shape01.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\shape01.flc|transparent 0"},
    {"flic\\art\\p04\\shape02.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 1-1; lines own; ground 0 0 0", &kHorseShapes},
    {"flic\\art\\p04\\shape02.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\shape02.flc|transparent 0"},
    {"flic\\art\\p04\\shape03.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 2-2; lines own; ground 0 0 0", &kHorseShapes},
    {"flic\\art\\p04\\shape03.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\shape03.flc|transparent 0"},
    {"flic\\art\\p04\\shape04.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 3-6; lines own; ground 0 0 0", &kHorseShapes},
    {"flic\\art\\p04\\shape04.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\shape04.flc|transparent 0"},
    {"flic\\art\\p04\\shape05.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 7-7; lines own; ground 0 0 0", &kHorseShapes},
    {"flic\\art\\p04\\shape05.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\shape05.flc|transparent 0"},
    {"flic\\art\\p04\\shape06.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 8-8; lines own; ground 0 0 0", &kHorseShapes},
    {"flic\\art\\p04\\shape06.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\shape06.flc|transparent 0"},
    {"flic\\art\\p04\\shape07.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 9-9; lines own; ground 0 0 0", &kHorseShapes},
    {"flic\\art\\p04\\shape07.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\shape07.flc|transparent 0"},
    {"flic\\art\\p04\\shape08.flc", K::kPaintFlic, kPadFlicWidth, kPadFlicHeight, kShapeFrames,
     "areas 10-10; lines own; ground 0 0 0", &kHorseShapes},
    {"flic\\art\\p04\\shape08.fls", K::kFlicScript, 0, 0, 0, "flic\\art\\p04\\shape08.flc|transparent 0"},
    {"mus\\ArtHorse.wav", K::kMusic, 0, 0, 0, "C4 C4 G4 G4 A4 A4 G4 - F4 F4 E4 E4 D4 D4 C4 -"},

    // ---- The bird's lines
    {"audio\\bird\\X37001.wav", K::kVoice, 0, 0, 0,
     "Hello! Welcome to the art corner. Let's paint a picture together."},
    {"audio\\bird\\X37002.wav", K::kVoice, 0, 0, 0, "Let's paint a picture!"},
    {"audio\\bird\\X37003.wav", K::kVoice, 0, 0, 0, "Here is a new picture to paint."},
    {"audio\\bird\\X37004.wav", K::kVoice, 0, 0, 0, "Look! A picture is coming."},
    {"audio\\bird\\X37005.wav", K::kVoice, 0, 0, 0, "This is the picture we will paint. You will find it down here."},
    {"audio\\bird\\X37006.wav", K::kVoice, 0, 0, 0,
     "Now colour the picture. Pick a colour from the palette, then click where it goes. The example shows the "
     "colours."},
    {"audio\\bird\\X37007.wav", K::kVoice, 0, 0, 0, "Now it is night time. Colour the picture with the night colours."},
    {"audio\\bird\\X37009.wav", K::kVoice, 0, 0, 0, "Let's find the shapes in this picture."},
    {"audio\\bird\\X37010.wav", K::kVoice, 0, 0, 0, "Let's look for shapes."},
    {"audio\\bird\\X37011.wav", K::kVoice, 0, 0, 0, "Shapes hide in every picture."},
    {"audio\\bird\\X37012.wav", K::kVoice, 0, 0, 0, "Click on the"},
    {"audio\\bird\\X37014.wav", K::kVoice, 0, 0, 0, "Now watch the details draw themselves."},
    {"audio\\bird\\X37015.wav", K::kVoice, 0, 0, 0, "And now the background."},
    {"audio\\bird\\X37016.wav", K::kVoice, 0, 0, 0, "Wow! What a picture!"},
    {"audio\\bird\\X37020.wav", K::kVoice, 0, 0, 0, "You know how to colour. Pick a colour, then click where it goes."},
    {"audio\\bird\\X37021.wav", K::kVoice, 0, 0, 0, "Let's start colouring!"},
    {"audio\\bird\\X37022.wav", K::kVoice, 0, 0, 0, "Watch me colour a part of the picture."},
    {"audio\\bird\\X37023.wav", K::kVoice, 0, 0, 0, "This is the example. It shows the colours of the picture."},
    {"audio\\bird\\X37024.wav", K::kVoice, 0, 0, 0, "The tree in the example is green."},
    {"audio\\bird\\X37025.wav", K::kVoice, 0, 0, 0, "So I pick the green paint, and I click on the tree."},
    {"audio\\bird\\X37026.wav", K::kVoice, 0, 0, 0, "Now it's your turn! Colour the picture like the example."},
    {"audio\\bird\\X37027.wav", K::kVoice, 0, 0, 0, "Click the mop again to wipe your picture clean."},
    {"audio\\bird\\X37029.wav", K::kVoice, 0, 0, 0, "The example shows which colour goes where."},
    {"audio\\bird\\X37030.wav", K::kVoice, 0, 0, 0, "Pick a colour and click the place where it goes."},
    {"audio\\bird\\X37031.wav", K::kVoice, 0, 0, 0, "Oops! That is not the right colour there. Look at the example."},
    {"audio\\bird\\X37032.wav", K::kVoice, 0, 0, 0, "Try another colour."},
    {"audio\\bird\\X37033.wav", K::kVoice, 0, 0, 0, "Good!"},
    {"audio\\bird\\X37034.wav", K::kVoice, 0, 0, 0, "Well done!"},
    {"audio\\bird\\X37035.wav", K::kVoice, 0, 0, 0, "Great job!"},
    {"audio\\bird\\X37037.wav", K::kVoice, 0, 0, 0, "Great work! You coloured the whole picture!"},
    {"audio\\bird\\X37038.wav", K::kVoice, 0, 0, 0, "What a beautiful night picture!"},
    {"audio\\bird\\X37039.wav", K::kVoice, 0, 0, 0, "Now let's see the picture at night."},
    {"audio\\bird\\X37040.wav", K::kVoice, 0, 0, 0, "Now you can paint with any colours you like."},
    {"audio\\bird\\X37042.wav", K::kVoice, 0, 0, 0, "To paint the next picture, click the paintbrush."},
    {"audio\\bird\\X37043.wav", K::kVoice, 0, 0, 0, "To paint a picture again, click it down here."},
    {"audio\\bird\\X37044.wav", K::kVoice, 0, 0, 0, "You can print your picture, or wipe it clean with the mop."},
    {"audio\\bird\\X37045.wav", K::kVoice, 0, 0, 0, "Pick any colour and paint the picture your way."},
    {"audio\\bird\\X37047.wav", K::kVoice, 0, 0, 0, "Click the paintbrush to paint the next picture."},
    {"audio\\bird\\X37049.wav", K::kVoice, 0, 0, 0, "Click the picture again to paint it."},
    {"audio\\bird\\X37050.wav", K::kVoice, 0, 0, 0, "Click the paintbrush again for the next picture."},
    {"audio\\bird\\X37051.wav", K::kVoice, 0, 0, 0, "Click the printer again to print your picture."},
    {"audio\\bird\\X37052.wav", K::kVoice, 0, 0, 0, "Look at the example, then pick a colour from the palette."},
    {"audio\\bird\\X37053.wav", K::kVoice, 0, 0, 0, "Keep going!"},
    {"audio\\bird\\X37056.wav", K::kVoice, 0, 0, 0, "Let's paint!"},
    {"audio\\bird\\X37059.wav", K::kVoice, 0, 0, 0,
     "Every picture is made of shapes, like circles, squares and triangles."},
    {"audio\\bird\\X37060.wav", K::kVoice, 0, 0, 0, "Paint the picture any way you like."},
    {"audio\\bird\\X37061.wav", K::kVoice, 0, 0, 0,
     "Here are your day and night pictures. Which one do you like best? Click on it."},
    {"audio\\bird\\X37062.wav", K::kVoice, 0, 0, 0, "Click the picture you like best."},
    {"audio\\bird\\X37063.wav", K::kVoice, 0, 0, 0, "You like the day picture best!"},
    {"audio\\bird\\X37064.wav", K::kVoice, 0, 0, 0, "You like the night picture best!"},
    {"audio\\bird\\X37068.wav", K::kVoice, 0, 0, 0, "Now click on the"},
    {"audio\\bird\\X37069.wav", K::kVoice, 0, 0, 0, "You have not finished this picture yet. Click it to finish it."},
    // Said when a drawing is printed with no printer there.
    {"audio\\bird\\X37051a.wav", K::kVoice, 0, 0, 0, "I cannot find a printer. Ask a grown-up to help you."},
    // The shapes' names, and the parts of the animals the details name.
    {"audio\\bird\\shapes\\circle.wav", K::kVoice, 0, 0, 0, "circle"},
    {"audio\\bird\\shapes\\ear.wav", K::kVoice, 0, 0, 0, "ear"},
    {"audio\\bird\\shapes\\halfcirc.wav", K::kVoice, 0, 0, 0, "half circle"},
    {"audio\\bird\\shapes\\halfoval.wav", K::kVoice, 0, 0, 0, "half oval"},
    {"audio\\bird\\shapes\\likerec.wav", K::kVoice, 0, 0, 0, "shape like a rectangle"},
    {"audio\\bird\\shapes\\likerecs.wav", K::kVoice, 0, 0, 0, "shapes like rectangles"},
    {"audio\\bird\\shapes\\liketri.wav", K::kVoice, 0, 0, 0, "shape like a triangle"},
    {"audio\\bird\\shapes\\oval.wav", K::kVoice, 0, 0, 0, "oval"},
    {"audio\\bird\\shapes\\ovals.wav", K::kVoice, 0, 0, 0, "ovals"},
    {"audio\\bird\\shapes\\parallel.wav", K::kVoice, 0, 0, 0, "parallel lines"},
    {"audio\\bird\\shapes\\rectangl.wav", K::kVoice, 0, 0, 0, "rectangle"},
    {"audio\\bird\\shapes\\redline.wav", K::kVoice, 0, 0, 0, "red line"},
    {"audio\\bird\\shapes\\smlrect.wav", K::kVoice, 0, 0, 0, "small rectangle"},
    {"audio\\bird\\shapes\\smlsqre.wav", K::kVoice, 0, 0, 0, "small square"},
    {"audio\\bird\\shapes\\smlsqres.wav", K::kVoice, 0, 0, 0, "small squares"},
    {"audio\\bird\\shapes\\triangle.wav", K::kVoice, 0, 0, 0, "triangle"},
    {"audio\\bird\\shapes\\triangls.wav", K::kVoice, 0, 0, 0, "triangles"},
    {"audio\\bird\\shapes\\backlgs.wav", K::kVoice, 0, 0, 0, "These are the back legs."},
    {"audio\\bird\\shapes\\body.wav", K::kVoice, 0, 0, 0, "This is the body."},
    {"audio\\bird\\shapes\\face.wav", K::kVoice, 0, 0, 0, "Here is the face."},
    {"audio\\bird\\shapes\\frontlgs.wav", K::kVoice, 0, 0, 0, "These are the front legs."},
    // The effects the set lacked: the icons' and overlays' blink, a colour
    // picked, a detail frame's ping, a shape drawing itself (the mop's
    // squeegee is the colouring book's, which wipes with the same sound).
    {"audio\\Boink02.wav", K::kEffect, 150, 0, 0, "pop"},
    {"audio\\bloop.wav", K::kEffect, 200, 0, 0, "pop"},
    {"audio\\turtpop.wav", K::kEffect, 120, 0, 0, "tick"},
    {"audio\\whooshk1.wav", K::kEffect, 600, 0, 0, "buzz"},
};

}  // namespace

// This is the one place that uses the table. kFiles sits in an unnamed namespace and cannot be
// named from another source file, which is why the other media groups can call theirs kFiles too;
// it also means that without this line none of the rows above could be reached. The macro has to
// stand after the table, in the same file and inside demoset, where the plain name kFiles still
// finds it. New rows need no change here, because the array's length comes from its initialiser.
DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
