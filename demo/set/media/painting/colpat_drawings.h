// The colouring book's drawings as tables: the five line pictures (640 x
// 330, the screen above the bar) with a seed inside every closed area, the
// bar with its paint pots and the eraser spot, the brush hand and the
// squeegee. The media file draws its pictures from them and the runs click
// their seeds and pots.
#pragma once

#include "demo/set/paint_table.h"

namespace demoset::colpat {

// The bar below the picture and the pictures' size above it.
inline constexpr int kBarTop = 330;
inline constexpr int kBarHeight = 150;
inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = kBarTop;

// The pots' colours; the areas' example colours are taken from them.
inline constexpr RgbColour kRed{230, 50, 50};
inline constexpr RgbColour kOrange{250, 150, 40};
inline constexpr RgbColour kYellow{250, 225, 60};
inline constexpr RgbColour kLightGreen{140, 210, 80};
inline constexpr RgbColour kGreen{40, 150, 60};
inline constexpr RgbColour kSky{110, 190, 240};
inline constexpr RgbColour kBlue{50, 90, 200};
inline constexpr RgbColour kPurple{140, 80, 190};
inline constexpr RgbColour kPink{245, 150, 190};
inline constexpr RgbColour kBrown{140, 90, 50};
inline constexpr RgbColour kTan{230, 190, 140};
inline constexpr RgbColour kGrey{150, 150, 150};
inline constexpr RgbColour kNavy{30, 30, 90};
inline constexpr RgbColour kTeal{40, 170, 170};

// The line colour of the pictures, on black (unpainted).
inline constexpr RgbColour kBookLine{16, 16, 16};
inline constexpr int kBookLineWidth = 3;

// ---- Picture 1: a house and its garden (its tile: 200 x 110 at the
// bottom left, two flowers on the grass)
inline constexpr PaintArea kHouseAreas[] = {
    {"rect -10 258 660 90", 300, 310, kLightGreen, kLightGreen},
    {"rect 250 130 160 130", 265, 245, kTan, kTan},
    {"poly 238 132 330 60 422 132", 330, 110, kRed, kRed},
    {"rect 310 185 40 75", 330, 230, kBrown, kBrown},
    {"rect 265 155 35 35", 282, 172, kSky, kSky},
    {"rect 362 155 35 35", 380, 172, kSky, kSky},
    {"oval 560 65 45 45", 560, 65, kYellow, kYellow},
    {"oval 170 55 70 30", 170, 55, kSky, kSky},
    {"rect 500 190 26 100", 513, 270, kBrown, kBrown},
    {"oval 513 165 62 55", 513, 150, kGreen, kGreen},
    {"rect 36 262 10 68", 40, 310, kGreen, kGreen},
    {"oval 41 245 24 20", 41, 231, kPink, kPink},
    {"oval 41 245 9 8", 41, 245, kYellow, kYellow},
    {"rect 116 272 10 58", 120, 315, kGreen, kGreen},
    {"oval 121 256 24 20", 121, 242, kPurple, kPurple},
    {"oval 121 256 9 8", 121, 256, kOrange, kOrange},
};
inline constexpr PaintDrawing kHouse{kHouseAreas, {}, {}, kBookLine, kBookLineWidth};

// ---- Picture 2: a fish in the sea (tile 160 x 120: seaweed, a shell and
// a small fish)
inline constexpr PaintArea kSeaAreas[] = {
    {"rect -10 270 660 80", 300, 310, kTan, kTan},
    {"oval 330 140 110 60", 360, 160, kOrange, kOrange},
    {"poly 225 140 160 90 160 190", 180, 140, kRed, kRed},
    {"oval 395 125 12 12", 395, 125, kNavy, kNavy},
    {"poly 290 92 340 50 360 95", 333, 70, kRed, kRed},
    {"rect 290 90 20 100", 300, 140, kYellow, kYellow},
    {"oval 470 90 12 12", 470, 90, kSky, kSky},
    {"oval 500 60 9 9", 500, 60, kSky, kSky},
    {"oval 520 30 7 7", 520, 30, kSky, kSky},
    {"poly 10 340 18 250 28 205 40 250 48 340", 28, 290, kGreen, kGreen},
    {"poly 95 340 100 262 115 225 126 265 136 340", 115, 290, kLightGreen, kLightGreen},
    {"oval 78 305 20 14", 78, 305, kPink, kPink},
    {"oval 85 236 28 14", 80, 236, kPurple, kPurple},
    {"poly 59 236 38 224 38 248", 45, 236, kPurple, kPurple},
    {"oval 560 300 50 28", 560, 300, kGrey, kGrey},
};
inline constexpr PaintDrawing kSea{kSeaAreas, {}, {}, kBookLine, kBookLineWidth};

// ---- Picture 3: flowers (tile 213 x 110: a stem, its leaf, two tulips)
inline constexpr PaintArea kFlowerAreas[] = {
    {"rect -10 290 660 50", 300, 315, kGreen, kGreen},
    // The big flowers: stem, leaf, five petals round a centre.
    {"rect 105 216 10 76", 110, 280, kGreen, kGreen},
    {"poly 115 270 160 245 150 275", 145, 265, kLightGreen, kLightGreen},
    {"oval 110 168 18 18", 110, 160, kRed, kRed},
    {"oval 140 190 18 18", 148, 194, kRed, kRed},
    {"oval 129 226 18 18", 134, 233, kRed, kRed},
    {"oval 91 226 18 18", 86, 233, kRed, kRed},
    {"oval 80 190 18 18", 72, 194, kRed, kRed},
    {"oval 110 200 16 16", 110, 200, kYellow, kYellow},
    {"rect 325 186 10 106", 330, 270, kGreen, kGreen},
    {"poly 325 250 280 225 290 255", 293, 243, kLightGreen, kLightGreen},
    {"oval 330 138 18 18", 330, 130, kBlue, kBlue},
    {"oval 360 160 18 18", 368, 164, kBlue, kBlue},
    {"oval 349 196 18 18", 354, 203, kBlue, kBlue},
    {"oval 311 196 18 18", 306, 203, kBlue, kBlue},
    {"oval 300 160 18 18", 292, 164, kBlue, kBlue},
    {"oval 330 170 16 16", 330, 170, kOrange, kOrange},
    {"rect 535 216 10 76", 540, 280, kGreen, kGreen},
    {"oval 540 168 18 18", 540, 160, kPurple, kPurple},
    {"oval 570 190 18 18", 578, 194, kPurple, kPurple},
    {"oval 559 226 18 18", 564, 233, kPurple, kPurple},
    {"oval 521 226 18 18", 516, 233, kPurple, kPurple},
    {"oval 510 190 18 18", 502, 194, kPurple, kPurple},
    {"oval 540 200 16 16", 540, 200, kYellow, kYellow},
    // Two tulips at the bottom left.
    {"rect 26 270 8 22", 30, 282, kGreen, kGreen},
    {"poly 16 248 22 272 38 272 44 248 37 258 30 246 23 258", 30, 264, kPink, kPink},
    {"rect 176 268 8 24", 180, 282, kGreen, kGreen},
    {"poly 166 246 172 270 188 270 194 246 187 256 180 244 173 256", 180, 262, kOrange, kOrange},
    {"oval 600 45 32 32", 600, 45, kYellow, kYellow},
};
inline constexpr PaintDrawing kFlowers{kFlowerAreas, {}, {}, kBookLine, kBookLineWidth};

// ---- Picture 4: a train (tile 160 x 100: the cab's foot, its big wheel)
inline constexpr PaintArea kTrainAreas[] = {
    {"rect -10 300 660 40", 320, 318, kGrey, kGrey},
    {"rect 60 170 90 100", 70, 250, kRed, kRed},
    {"rect 150 200 120 70", 210, 235, kGreen, kGreen},
    {"rect 230 160 24 42", 242, 180, kNavy, kNavy},
    {"rect 80 185 40 35", 100, 202, kSky, kSky},
    {"poly 270 228 306 272 270 272", 278, 262, kYellow, kYellow},
    {"oval 95 275 25 25", 95, 262, kNavy, kNavy},
    {"oval 95 275 7 7", 95, 275, kYellow, kYellow},
    {"oval 180 278 21 21", 180, 266, kNavy, kNavy},
    {"oval 180 278 6 6", 180, 278, kYellow, kYellow},
    {"oval 240 278 21 21", 240, 266, kNavy, kNavy},
    {"oval 240 278 6 6", 240, 278, kYellow, kYellow},
    {"rect 330 190 150 80", 345, 250, kBlue, kBlue},
    {"rect 350 205 45 35", 372, 222, kSky, kSky},
    {"rect 415 205 45 35", 437, 222, kSky, kSky},
    {"oval 370 278 21 21", 370, 266, kNavy, kNavy},
    {"oval 440 278 21 21", 440, 266, kNavy, kNavy},
    {"oval 258 126 24 17", 258, 126, kGrey, kGrey},
    {"oval 292 92 30 20", 292, 92, kGrey, kGrey},
    {"oval 338 55 36 22", 338, 55, kGrey, kGrey},
};
inline constexpr PaintDrawing kTrain{kTrainAreas, {}, {}, kBookLine, kBookLineWidth};

// ---- Picture 5: a butterfly over the grass (tile 180 x 110: a flower and
// a mushroom)
inline constexpr PaintArea kButterflyAreas[] = {
    {"rect -10 295 660 45", 300, 318, kLightGreen, kLightGreen},
    {"oval 270 110 60 50", 240, 120, kOrange, kOrange},
    {"oval 390 110 60 50", 420, 120, kOrange, kOrange},
    {"oval 285 195 45 38", 265, 205, kYellow, kYellow},
    {"oval 375 195 45 38", 395, 205, kYellow, kYellow},
    {"oval 330 155 12 70", 330, 170, kBrown, kBrown},
    {"oval 330 78 16 14", 330, 78, kBrown, kBrown},
    {"oval 262 105 20 16", 262, 105, kPurple, kPurple},
    {"oval 398 105 20 16", 398, 105, kPurple, kPurple},
    {"oval 285 198 14 12", 285, 198, kRed, kRed},
    {"oval 375 198 14 12", 375, 198, kRed, kRed},
    {"rect 45 270 10 30", 50, 290, kGreen, kGreen},
    {"oval 50 255 22 22", 50, 243, kBlue, kBlue},
    {"oval 50 255 8 8", 50, 255, kYellow, kYellow},
    {"rect 123 270 16 30", 131, 288, kTan, kTan},
    {"poly 100 274 131 240 162 274", 131, 262, kRed, kRed},
    {"oval 560 60 40 25", 560, 60, kSky, kSky},
};
inline constexpr PaintDrawing kButterfly{kButterflyAreas, {}, {}, kBookLine, kBookLineWidth};

// ---- The bar: wood with two rows of seven pots and the eraser spot, an
// eraser of pink rubber in a blue sleeve (not white: the bar mask keeps its
// colours there).
inline constexpr int kPotsLeftX = 170, kPotStepX = 50, kPotsPerRow = 7;
inline constexpr int kPotRowY[] = {372, 432};
inline constexpr PaintArea kBarAreas[] = {
    {"rect -10 330 660 160", 140, 340, {200, 160, 110}, {200, 160, 110}},
    {"rect 508 380 48 40", 540, 400, {240, 205, 215}, {240, 205, 215}},
    {"rect 508 380 16 40", 515, 400, {90, 130, 210}, {90, 130, 210}},
};
inline constexpr PaintPot kBarPots[] = {
    {"oval 170 372 20 16", kRed},   {"oval 220 372 20 16", kOrange}, {"oval 270 372 20 16", kYellow},
    {"oval 320 372 20 16", kLightGreen}, {"oval 370 372 20 16", kGreen}, {"oval 420 372 20 16", kSky},
    {"oval 470 372 20 16", kBlue},  {"oval 170 432 20 16", kPurple}, {"oval 220 432 20 16", kPink},
    {"oval 270 432 20 16", kBrown}, {"oval 320 432 20 16", kTan},   {"oval 370 432 20 16", kGrey},
    {"oval 420 432 20 16", kNavy},  {"oval 470 432 20 16", kTeal},
};
inline constexpr PaintDrawing kBar{kBarAreas, kBarPots, {}, kBookLine, 1};
// Where the eraser spot is clicked.
inline constexpr int kEraserX = 540, kEraserY = 400;

// ---- The brush the hand holds, pointing down to the left: its handle,
// its band and its bristles (white: the mask tints them), in a 48 x 48
// picture whose bottom-left corner is the point that paints.
inline constexpr PaintArea kBrushAreas[] = {
    {"poly 14 26 40 1 47 8 22 34", 34, 12, {206, 58, 60}, {206, 58, 60}},
    {"poly 9 31 14 26 22 34 17 39", 15, 32, {190, 196, 212}, {190, 196, 212}},
    {"poly 1 47 3 35 9 31 17 39 13 45", 8, 40, {255, 255, 255}, {255, 255, 255}},
};
inline constexpr PaintDrawing kBrush{kBrushAreas, {}, {}, kBookLine, 1};

// ---- The squeegee that wipes the picture: a rubber blade on a yellow
// holder with a handle, 60 x 330.
inline constexpr PaintArea kSqueegeeAreas[] = {
    {"rect 0 0 14 330", 7, 100, {60, 70, 90}, {60, 70, 90}},
    {"rect 14 0 10 330", 19, 100, {250, 200, 40}, {250, 200, 40}},
    {"rect 24 140 36 50", 42, 165, {200, 120, 60}, {200, 120, 60}},
};
inline constexpr PaintDrawing kSqueegee{kSqueegeeAreas, {}, {}, kBookLine, 1};

// The pictures in the order of their numbers (1 to 5).
inline constexpr const PaintDrawing* kPictures[] = {&kHouse, &kSea, &kFlowers, &kTrain, &kButterfly};

}  // namespace demoset::colpat
