// The art corner's four pictures as drawing tables (demo/set/paint_table.h):
// a house, a rabbit, a rocket and a horse, each a set of closed areas inside
// the drawing pad (103, 9)-(550, 319) with its day and night colours, the
// pots of its day and night palettes in the strip below the pad, and the
// primitive shapes the child finds in it, all drawn in red. The art
// corner's media lines (art.cpp) draw every picture, animation and palette
// of the game from these tables, and its tests click the same seeds and
// pots.
//
// Every area of a picture is coloured by day and by night except where its
// day colour is black: those (the house's stars) are night areas only, so a
// picture has as many day areas as its areas that are not black by day.
#pragma once

#include <array>

#include "demo/set/paint_table.h"

namespace demoset::art {

// The drawing pad, the palette strip and the places of the pots: two rows
// of six (the free palette nine) along the strip, left of the teacher
// example.
inline constexpr int kPadLeft = 103, kPadTop = 9, kPadWidth = 448, kPadHeight = 311;
inline constexpr const char* kPadView = "view 103 9 448 311";
inline constexpr const char* kPaletteView = "view 0 330 640 90";

#define ART_POT(x, y) "oval " #x " " #y " 18 14"

// A picture of the art corner: its drawing, its shapes (one drawing whose
// areas the shape animations draw, each shape a range of them) and the
// number of areas coloured by day and by night.
struct ArtShape {
  int firstArea;
  int lastArea;
};

struct ArtPicture {
  const PaintDrawing* drawing;
  const PaintDrawing* shapes;
  std::span<const ArtShape> shapeAreas;
  int dayAreas;
  int nightAreas;
};

inline constexpr RgbColour kShapeRed{230, 40, 40};

// ---- Picture 1: a house with a tree, the sun and, at night, the stars ----

inline constexpr RgbColour kHouseGreen{40, 150, 60};

inline constexpr PaintArea kHouseAreas[] = {
    // sky, grass, sun, two clouds
    {"rect 103 9 448 311", 330, 16, {135, 206, 250}, {25, 35, 95}},
    {"rect 103 215 448 105", 200, 305, {130, 205, 90}, {35, 85, 55}},
    {"oval 165 60 32 32", 165, 60, {250, 215, 40}, {240, 235, 190}},
    {"oval 330 38 42 16", 330, 38, {245, 245, 245}, {110, 110, 130}},
    {"oval 420 65 35 14", 420, 65, {245, 245, 245}, {110, 110, 130}},
    // the house: roof, wall, chimney, attic window, two windows, door
    {"poly 185 132 275 70 365 132", 230, 122, {200, 50, 45}, {90, 30, 40}},
    {"rect 200 130 150 110", 230, 220, {235, 150, 100}, {120, 70, 70}},
    {"rect 315 80 22 22", 326, 91, {200, 50, 45}, {90, 30, 40}},
    {"rect 262 92 26 18", 275, 101, {250, 240, 150}, {250, 220, 90}},
    {"rect 212 148 36 30", 230, 163, {250, 240, 150}, {250, 220, 90}},
    {"rect 256 148 36 30", 274, 163, {250, 240, 150}, {250, 220, 90}},
    {"rect 305 178 30 61", 320, 210, {125, 75, 35}, {60, 40, 25}},
    // the tree's crown (half an oval) and trunk, a bush
    {"poly 540 150 536 119 528 93 516 76 500 70 484 76 472 93 464 119 460 150", 510, 125, kHouseGreen, {20, 70, 40}},
    {"rect 490 150 20 75", 500, 190, {125, 75, 35}, {60, 40, 25}},
    {"oval 150 240 40 20", 150, 240, kHouseGreen, {20, 70, 40}},
    // the path, a pond, three flowers
    {"poly 305 239 335 239 360 310 280 310", 320, 290, {215, 190, 140}, {100, 90, 80}},
    {"oval 420 262 45 14", 420, 262, {70, 140, 230}, {30, 50, 110}},
    {"oval 140 292 9 9", 140, 292, {240, 110, 170}, {120, 60, 100}},
    {"oval 420 295 9 9", 420, 295, {240, 110, 170}, {120, 60, 100}},
    {"oval 470 300 9 9", 470, 300, {240, 110, 170}, {120, 60, 100}},
    // the stars, coloured at night only
    {"poly 240 28 250 42 240 56 230 42", 240, 42, {0, 0, 0}, {240, 235, 190}},
    {"poly 450 24 460 38 450 52 440 38", 450, 38, {0, 0, 0}, {240, 235, 190}},
    {"poly 410 106 420 120 410 134 400 120", 410, 120, {0, 0, 0}, {240, 235, 190}},
};
// The green pot the demonstration picks, at (355, 394).
inline constexpr PaintPot kHouseDayPots[] = {
    {ART_POT(105, 356), {135, 206, 250}}, {ART_POT(155, 356), {245, 245, 245}}, {ART_POT(205, 356), {250, 215, 40}},
    {ART_POT(255, 356), {250, 240, 150}}, {ART_POT(305, 356), {235, 150, 100}}, {ART_POT(355, 356), {200, 50, 45}},
    {ART_POT(105, 394), {125, 75, 35}},   {ART_POT(155, 394), {215, 190, 140}}, {ART_POT(205, 394), {240, 110, 170}},
    {ART_POT(255, 394), {70, 140, 230}},  {ART_POT(305, 394), {130, 205, 90}},  {ART_POT(355, 394), kHouseGreen},
};
inline constexpr PaintPot kHouseNightPots[] = {
    {ART_POT(105, 356), {25, 35, 95}},   {ART_POT(155, 356), {110, 110, 130}}, {ART_POT(205, 356), {240, 235, 190}},
    {ART_POT(255, 356), {250, 220, 90}}, {ART_POT(305, 356), {120, 70, 70}},   {ART_POT(355, 356), {90, 30, 40}},
    {ART_POT(105, 394), {60, 40, 25}},   {ART_POT(155, 394), {100, 90, 80}},   {ART_POT(205, 394), {120, 60, 100}},
    {ART_POT(255, 394), {30, 50, 110}},  {ART_POT(305, 394), {35, 85, 55}},    {ART_POT(355, 394), {20, 70, 40}},
};
inline constexpr PaintDrawing kHouse{kHouseAreas, kHouseDayPots, kHouseNightPots};

// Triangle, rectangle, half oval, rectangle, small squares, small
// rectangle, small square, small rectangle, circle.
inline constexpr PaintArea kHouseShapeAreas[] = {
    {"poly 185 132 275 70 365 132", 275, 115, kShapeRed, kShapeRed},
    {"rect 200 140 150 100", 275, 200, kShapeRed, kShapeRed},
    {"poly 540 150 536 119 528 93 516 76 500 70 484 76 472 93 464 119 460 150", 500, 110, kShapeRed, kShapeRed},
    {"rect 490 155 20 70", 500, 190, kShapeRed, kShapeRed},
    {"rect 212 148 36 30", 230, 163, kShapeRed, kShapeRed},
    {"rect 256 148 36 30", 274, 163, kShapeRed, kShapeRed},
    {"rect 305 178 30 61", 320, 210, kShapeRed, kShapeRed},
    {"rect 315 80 22 22", 326, 91, kShapeRed, kShapeRed},
    {"rect 262 92 26 18", 275, 101, kShapeRed, kShapeRed},
    {"oval 165 60 32 32", 165, 60, kShapeRed, kShapeRed},
};
inline constexpr PaintDrawing kHouseShapes{kHouseShapeAreas, {}, {}};
inline constexpr ArtShape kHouseShapeRanges[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5},
                                                 {6, 6}, {7, 7}, {8, 8}, {9, 9}};

// ---- Picture 2: a rabbit with a carrot in a meadow ----

inline constexpr RgbColour kRabbitFur{200, 170, 140}, kRabbitFurNight{110, 95, 85};
inline constexpr RgbColour kRabbitPink{245, 160, 185}, kRabbitPinkNight{150, 100, 120};

inline constexpr PaintArea kRabbitAreas[] = {
    // sky, grass, sun, two clouds
    {"rect 103 9 448 311", 130, 100, {150, 210, 250}, {30, 40, 100}},
    {"rect 103 225 448 95", 130, 305, {120, 200, 80}, {30, 80, 50}},
    {"oval 490 55 30 30", 490, 55, {250, 210, 50}, {230, 230, 210}},
    {"oval 160 60 40 15", 160, 60, {245, 245, 245}, {110, 110, 135}},
    {"oval 250 35 35 13", 250, 35, {245, 245, 245}, {110, 110, 135}},
    // the rabbit: body, back leg, tail, ears and their insides, head, eye,
    // nose, front legs
    {"oval 300 215 75 55", 320, 200, kRabbitFur, kRabbitFurNight},
    {"oval 255 262 50 20", 255, 265, kRabbitFur, kRabbitFurNight},
    {"oval 222 205 16 16", 222, 205, {245, 245, 245}, {200, 200, 210}},
    {"oval 365 85 14 40", 365, 55, kRabbitFur, kRabbitFurNight},
    {"oval 400 82 14 40", 400, 52, kRabbitFur, kRabbitFurNight},
    {"oval 365 88 7 26", 365, 88, kRabbitPink, kRabbitPinkNight},
    {"oval 400 85 7 26", 400, 85, kRabbitPink, kRabbitPinkNight},
    {"oval 385 160 45 40", 370, 175, kRabbitFur, kRabbitFurNight},
    {"oval 400 150 7 8", 400, 150, {60, 40, 30}, {30, 25, 20}},
    {"oval 420 168 6 5", 420, 168, kRabbitPink, kRabbitPinkNight},
    {"oval 360 262 14 22", 360, 265, kRabbitFur, kRabbitFurNight},
    {"oval 392 262 14 22", 392, 265, kRabbitFur, kRabbitFurNight},
    // the carrot and its leaves, three flowers
    {"poly 440 268 500 246 504 260", 485, 256, {245, 140, 40}, {160, 90, 40}},
    {"poly 502 246 526 228 532 252 506 260", 515, 246, {60, 160, 60}, {30, 90, 40}},
    {"oval 150 285 9 9", 150, 285, {170, 110, 220}, {90, 60, 120}},
    {"oval 190 302 9 9", 190, 302, {170, 110, 220}, {90, 60, 120}},
    {"oval 520 302 9 9", 520, 302, {170, 110, 220}, {90, 60, 120}},
};
inline constexpr PaintPot kRabbitDayPots[] = {
    {ART_POT(105, 356), {150, 210, 250}}, {ART_POT(155, 356), {245, 245, 245}}, {ART_POT(205, 356), {250, 210, 50}},
    {ART_POT(255, 356), kRabbitFur},      {ART_POT(305, 356), kRabbitPink},     {ART_POT(355, 356), {60, 40, 30}},
    {ART_POT(105, 394), {120, 200, 80}},  {ART_POT(155, 394), {245, 140, 40}},  {ART_POT(205, 394), {60, 160, 60}},
    {ART_POT(255, 394), {170, 110, 220}},
};
inline constexpr PaintPot kRabbitNightPots[] = {
    {ART_POT(105, 356), {30, 40, 100}},   {ART_POT(155, 356), {110, 110, 135}},  {ART_POT(205, 356), {230, 230, 210}},
    {ART_POT(255, 356), kRabbitFurNight}, {ART_POT(305, 356), kRabbitPinkNight}, {ART_POT(355, 356), {30, 25, 20}},
    {ART_POT(105, 394), {30, 80, 50}},    {ART_POT(155, 394), {160, 90, 40}},    {ART_POT(205, 394), {30, 90, 40}},
    {ART_POT(255, 394), {90, 60, 120}},   {ART_POT(305, 394), {200, 200, 210}},
};
inline constexpr PaintDrawing kRabbit{kRabbitAreas, kRabbitDayPots, kRabbitNightPots};

// Oval (the body), oval (the head), ovals (the legs), ovals (the tail and
// the eye), ear.
inline constexpr PaintArea kRabbitShapeAreas[] = {
    {"oval 300 215 75 55", 300, 215, kShapeRed, kShapeRed}, {"oval 385 160 45 40", 385, 175, kShapeRed, kShapeRed},
    {"oval 255 262 50 20", 250, 265, kShapeRed, kShapeRed}, {"oval 360 262 14 22", 360, 265, kShapeRed, kShapeRed},
    {"oval 392 262 14 22", 392, 265, kShapeRed, kShapeRed}, {"oval 222 205 16 16", 222, 205, kShapeRed, kShapeRed},
    {"oval 400 150 7 8", 400, 150, kShapeRed, kShapeRed},   {"oval 365 85 14 40", 365, 70, kShapeRed, kShapeRed},
    {"oval 400 82 14 40", 400, 67, kShapeRed, kShapeRed},
};
inline constexpr PaintDrawing kRabbitShapes{kRabbitShapeAreas, {}, {}};
inline constexpr ArtShape kRabbitShapeRanges[] = {{0, 0}, {1, 1}, {2, 4}, {5, 6}, {7, 8}};

// ---- Picture 3: a rocket over a planet ----

inline constexpr RgbColour kRocketRed{220, 50, 50}, kRocketRedNight{140, 30, 40};
inline constexpr RgbColour kStar{250, 230, 90}, kStarNight{250, 250, 200};

inline constexpr PaintArea kRocketAreas[] = {
    // space, the planet (half a circle) and its craters, the moon, a comet,
    // three stars
    {"rect 103 9 448 311", 130, 30, {40, 60, 150}, {20, 20, 60}},
    {"poly 390 319 382 274 360 235 325 206 283 191 237 191 195 206 160 235 138 274 130 319",
     300,
     300,
     {90, 180, 110},
     {40, 80, 60}},
    {"oval 230 262 20 12", 230, 262, {60, 130, 80}, {30, 60, 45}},
    {"oval 320 235 15 9", 320, 235, {60, 130, 80}, {30, 60, 45}},
    {"oval 300 70 28 28", 300, 70, {230, 230, 220}, {200, 200, 180}},
    {"oval 200 120 25 8", 200, 120, {250, 200, 120}, {200, 170, 110}},
    {"poly 160 40 170 52 160 64 150 52", 160, 52, kStar, kStarNight},
    {"poly 380 28 390 40 380 52 370 40", 380, 40, kStar, kStarNight},
    {"poly 250 150 260 162 250 174 240 162", 250, 162, kStar, kStarNight},
    // the rocket: nose, body, fins, window, flame
    {"poly 440 90 465 40 490 90", 465, 75, kRocketRed, kRocketRedNight},
    {"rect 440 90 50 110", 465, 175, {220, 220, 230}, {140, 140, 160}},
    {"poly 440 160 412 215 440 200", 432, 195, kRocketRed, kRocketRedNight},
    {"poly 490 160 518 215 490 200", 498, 195, kRocketRed, kRocketRedNight},
    {"oval 465 125 12 12", 465, 125, {120, 200, 240}, {250, 230, 120}},
    {"poly 448 200 482 200 465 252", 465, 215, {250, 150, 40}, {250, 120, 30}},
};
inline constexpr PaintPot kRocketDayPots[] = {
    {ART_POT(105, 356), {40, 60, 150}},   {ART_POT(155, 356), {90, 180, 110}},  {ART_POT(205, 356), {60, 130, 80}},
    {ART_POT(255, 356), {230, 230, 220}}, {ART_POT(305, 356), {250, 200, 120}}, {ART_POT(355, 356), kStar},
    {ART_POT(105, 394), kRocketRed},      {ART_POT(155, 394), {220, 220, 230}}, {ART_POT(205, 394), {120, 200, 240}},
    {ART_POT(255, 394), {250, 150, 40}},
};
inline constexpr PaintPot kRocketNightPots[] = {
    {ART_POT(105, 356), {20, 20, 60}},    {ART_POT(155, 356), {40, 80, 60}},    {ART_POT(205, 356), {30, 60, 45}},
    {ART_POT(255, 356), {200, 200, 180}}, {ART_POT(305, 356), {200, 170, 110}}, {ART_POT(355, 356), kStarNight},
    {ART_POT(105, 394), kRocketRedNight}, {ART_POT(155, 394), {140, 140, 160}}, {ART_POT(205, 394), {250, 230, 120}},
    {ART_POT(255, 394), {250, 120, 30}},
};
inline constexpr PaintDrawing kRocket{kRocketAreas, kRocketDayPots, kRocketNightPots};

// Like a triangle (the nose), triangles (the fins), half circle (the
// planet), parallel (the body's sides).
inline constexpr PaintArea kRocketShapeAreas[] = {
    {"poly 440 90 465 40 490 90", 465, 75, kShapeRed, kShapeRed},
    {"poly 440 160 412 215 440 200", 432, 195, kShapeRed, kShapeRed},
    {"poly 490 160 518 215 490 200", 498, 195, kShapeRed, kShapeRed},
    {"poly 390 319 382 274 360 235 325 206 283 191 237 191 195 206 160 235 138 274 130 319", 260, 280, kShapeRed,
     kShapeRed},
    {"rect 440 92 50 106", 465, 175, kShapeRed, kShapeRed},
};
inline constexpr PaintDrawing kRocketShapes{kRocketShapeAreas, {}, {}};
inline constexpr ArtShape kRocketShapeRanges[] = {{0, 0}, {1, 2}, {3, 3}, {4, 4}};

// ---- Picture 4: a horse in a field ----

inline constexpr RgbColour kHorseBrown{160, 100, 60}, kHorseBrownNight{80, 55, 40};
inline constexpr RgbColour kHorseDark{90, 55, 30}, kHorseDarkNight{50, 35, 25};

inline constexpr PaintArea kHorseAreas[] = {
    // sky, grass, sun, a cloud, a fence, a bale of hay
    {"rect 103 9 448 311", 130, 30, {140, 200, 245}, {25, 30, 80}},
    {"rect 103 240 448 80", 130, 305, {150, 200, 90}, {40, 80, 50}},
    {"oval 170 60 30 30", 170, 60, {250, 220, 60}, {235, 235, 200}},
    {"oval 300 45 45 16", 300, 45, {245, 245, 245}, {105, 105, 125}},
    {"rect 470 200 70 50", 505, 240, {230, 200, 90}, {120, 105, 60}},
    {"rect 110 205 80 14", 150, 212, {180, 140, 100}, {90, 75, 60}},
    // the horse: body, neck, head, ear, eye, mane, tail, four legs, saddle
    {"oval 300 180 90 45", 300, 190, kHorseBrown, kHorseBrownNight},
    {"poly 355 150 395 85 425 100 392 175", 390, 130, kHorseBrown, kHorseBrownNight},
    {"oval 435 100 38 22", 450, 108, kHorseBrown, kHorseBrownNight},
    {"poly 405 85 410 62 420 84", 411, 78, kHorseDark, kHorseDarkNight},
    {"oval 445 92 5 5", 445, 92, {40, 30, 25}, {30, 25, 20}},
    {"poly 352 146 390 80 398 86 362 152", 375, 116, kHorseDark, kHorseDarkNight},
    {"poly 212 165 185 180 176 238 202 200", 192, 200, kHorseDark, kHorseDarkNight},
    {"rect 228 212 18 80", 237, 260, kHorseBrown, kHorseBrownNight},
    {"rect 256 214 18 78", 265, 260, kHorseBrown, kHorseBrownNight},
    {"rect 330 214 18 78", 339, 260, kHorseBrown, kHorseBrownNight},
    {"rect 358 212 18 80", 367, 260, kHorseBrown, kHorseBrownNight},
    {"rect 275 133 55 18", 302, 142, {200, 40, 40}, {110, 30, 35}},
};
inline constexpr PaintPot kHorseDayPots[] = {
    {ART_POT(105, 356), {140, 200, 245}}, {ART_POT(155, 356), {150, 200, 90}}, {ART_POT(205, 356), {250, 220, 60}},
    {ART_POT(255, 356), {245, 245, 245}}, {ART_POT(305, 356), {230, 200, 90}}, {ART_POT(355, 356), {180, 140, 100}},
    {ART_POT(105, 394), kHorseBrown},     {ART_POT(155, 394), kHorseDark},     {ART_POT(205, 394), {40, 30, 25}},
    {ART_POT(255, 394), {200, 40, 40}},
};
inline constexpr PaintPot kHorseNightPots[] = {
    {ART_POT(105, 356), {25, 30, 80}},     {ART_POT(155, 356), {40, 80, 50}},    {ART_POT(205, 356), {235, 235, 200}},
    {ART_POT(255, 356), {105, 105, 125}},  {ART_POT(305, 356), {120, 105, 60}},  {ART_POT(355, 356), {90, 75, 60}},
    {ART_POT(105, 394), kHorseBrownNight}, {ART_POT(155, 394), kHorseDarkNight}, {ART_POT(205, 394), {30, 25, 20}},
    {ART_POT(255, 394), {110, 30, 35}},
};
inline constexpr PaintDrawing kHorse{kHorseAreas, kHorseDayPots, kHorseNightPots};

// Oval (the body), oval (the head), red line (the saddle), like rectangles
// (the legs), oval (the eye), like a rectangle (the neck), oval (the sun),
// like a rectangle (the fence).
inline constexpr PaintArea kHorseShapeAreas[] = {
    {"oval 300 180 90 45", 300, 185, kShapeRed, kShapeRed},
    {"oval 435 100 38 22", 440, 105, kShapeRed, kShapeRed},
    {"rect 275 133 55 18", 302, 142, kShapeRed, kShapeRed},
    {"rect 228 212 18 80", 237, 260, kShapeRed, kShapeRed},
    {"rect 256 214 18 78", 265, 260, kShapeRed, kShapeRed},
    {"rect 330 214 18 78", 339, 260, kShapeRed, kShapeRed},
    {"rect 358 212 18 80", 367, 260, kShapeRed, kShapeRed},
    {"oval 445 92 5 5", 445, 92, kShapeRed, kShapeRed},
    {"poly 355 150 395 85 425 100 392 175", 390, 130, kShapeRed, kShapeRed},
    {"oval 170 60 30 30", 170, 60, kShapeRed, kShapeRed},
    {"rect 110 205 80 14", 150, 212, kShapeRed, kShapeRed},
};
inline constexpr PaintDrawing kHorseShapes{kHorseShapeAreas, {}, {}};
inline constexpr ArtShape kHorseShapeRanges[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}};

inline constexpr std::array<ArtPicture, 4> kArtPictures{{
    {&kHouse, &kHouseShapes, kHouseShapeRanges, 20, 23},
    {&kRabbit, &kRabbitShapes, kRabbitShapeRanges, 22, 22},
    {&kRocket, &kRocketShapes, kRocketShapeRanges, 15, 15},
    {&kHorse, &kHorseShapes, kHorseShapeRanges, 18, 18},
}};

// ---- The free palette: eighteen colours in two rows of nine ----

inline constexpr PaintPot kFreePots[] = {
    {ART_POT(105, 356), {230, 40, 40}},   {ART_POT(155, 356), {245, 140, 40}},  {ART_POT(205, 356), {250, 220, 50}},
    {ART_POT(255, 356), {130, 205, 90}},  {ART_POT(305, 356), {40, 150, 60}},   {ART_POT(355, 356), {135, 206, 250}},
    {ART_POT(405, 356), {50, 90, 210}},   {ART_POT(455, 356), {150, 80, 200}},  {ART_POT(505, 356), {240, 110, 170}},
    {ART_POT(105, 394), {245, 245, 245}}, {ART_POT(155, 394), {180, 180, 180}}, {ART_POT(205, 394), {90, 90, 100}},
    {ART_POT(255, 394), {125, 75, 35}},   {ART_POT(305, 394), {215, 190, 140}}, {ART_POT(355, 394), {240, 200, 170}},
    {ART_POT(405, 394), {30, 110, 110}},  {ART_POT(455, 394), {120, 30, 60}},   {ART_POT(505, 394), {30, 30, 70}},
};
inline constexpr PaintDrawing kFreePalette{{}, kFreePots, {}};

// ---- The demonstration's two overlays: a ring round the green pot, and the
// tree of the teacher example (the house's tree crown, in its place in the
// example) ----

inline constexpr PaintPot kGreenPotMark[] = {{"oval 355 394 26 21", {255, 255, 255}},
                                             {"oval 355 394 20 16", {0, 0, 0}}};
inline constexpr PaintDrawing kGreenPotOverlay{{}, kGreenPotMark, {}};
inline constexpr PaintArea kTreeMarkAreas[] = {
    {"poly 540 150 536 119 528 93 516 76 500 70 484 76 472 93 464 119 460 150", 510, 125, {255, 255, 120}, {}}};
inline constexpr PaintDrawing kTreeOverlay{kTreeMarkAreas, {}, {}, {255, 255, 120}};

// ---- The brush: a handle and its bristles, the tip at the bottom-left
// corner (the point the brush paints at); the mask is white on the bristles ----

inline constexpr PaintArea kBrushAreas[] = {
    {"poly 10 28 32 2 40 10 18 36", 25, 19, {150, 90, 40}, {}},
    {"poly 0 47 2 32 10 26 20 36 14 46", 8, 38, {240, 240, 240}, {}},
};
inline constexpr PaintDrawing kBrush{kBrushAreas, {}, {}, {50, 50, 50}, 2};

#undef ART_POT

}  // namespace demoset::art
