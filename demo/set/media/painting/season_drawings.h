// The four seasons' pictures as drawing tables (demo/set/paint_table.h),
// one set a season: the meadow (the bird colours its three areas on the
// right, the child the six on the left, each with its pot) and its pop-up,
// the far view (area k's mask red is 50 + 10k, at the game's seeds) and its
// pop-up, and the close-ups (areas in the cells of a grid over the pad,
// each outlined in its own mask colour). The media lines (season.cpp) draw
// the season's animations and palettes from them, and the runs click their
// seeds and pots.
#pragma once

#include <array>
#include <span>

#include "demo/set/paint_table.h"

namespace demoset::season {

// Builds a pot's shape string from two literal numbers: # quotes each argument and the
// neighbouring literals join, so SEASON_POT(310, 405) becomes "oval 310 405 16 11". The arguments
// must be plain numbers, because a named constant would be quoted as its name and not as its
// value. The macro is undefined again at the end of the header, so it does not leak into the files
// that include it.
#define SEASON_POT(x, y) "oval " #x " " #y " 16 11"

// ---- Spring ----

inline constexpr PaintPot kSpringPots[] = {
    {SEASON_POT(310, 405), {60, 170, 70}},
    {SEASON_POT(355, 405), {240, 220, 60}},
    {SEASON_POT(390, 405), {240, 130, 180}},
    {SEASON_POT(440, 430), {120, 190, 240}},
    {SEASON_POT(490, 430), {180, 140, 220}},
    {SEASON_POT(540, 430), {150, 100, 50}},
};
// Each row gives a shape, a seed point that has to lie inside it, and a colour. A rect is left,
// top, width, height: "rect 520 88 80 27" spans 520 to 600 and 88 to 115, and its seed 553, 104
// falls within. The colours repeat the pot table by value, area k taking pot k mod 6, so area 3
// has pot 3 and area 6 is back at pot 0. A pot colour changed above must be changed here too, or
// the area no longer has a pot that matches it.
inline constexpr PaintArea kSpringMeadowAreas[] = {
    // the three areas the bird colours, right of the pad
    {"rect 520 88 80 27", 553, 104, {60, 170, 70}, {}},
    {"rect 520 116 80 22", 559, 126, {240, 220, 60}, {}},
    {"rect 520 139 80 40", 577, 160, {240, 130, 180}, {}},
    // the six the child colours
    {"rect 110 60 110 110", 165, 115, {120, 190, 240}, {}},
    {"rect 240 60 110 110", 295, 115, {180, 140, 220}, {}},
    {"rect 370 60 110 110", 425, 115, {150, 100, 50}, {}},
    {"rect 110 200 110 110", 165, 255, {60, 170, 70}, {}},
    {"rect 240 200 110 110", 295, 255, {240, 220, 60}, {}},
    {"rect 370 200 110 110", 425, 255, {240, 130, 180}, {}},
};
// Joins the areas to the season's pots, which is how one pot table serves all of the season's
// drawings. The third member stays empty in every drawing here. The fourth is a colour of the
// drawing's own, and in the meadows it equals none of the area colours.
inline constexpr PaintDrawing kSpringMeadow{kSpringMeadowAreas, kSpringPots, {}, {82, 162, 2}};
// One area only, an oval whose first two numbers are its centre and so also its seed. Its colour
// is that of pot 4, and the pop-ups of the other seasons use the same oval with their own pot 4.
inline constexpr PaintArea kSpringPopUpAreas[] = {{"oval 330 300 40 30", 330, 300, {180, 140, 220}, {}}};
// The fourth member is 50, 50, 50 in the pop-ups of all four seasons, unlike the meadows and far
// views, where it changes with the season.
inline constexpr PaintDrawing kSpringPopUp{kSpringPopUpAreas, kSpringPots, {}, {50, 50, 50}};
// These colours tell areas apart and do not come from the pots. Red is 50 + 10k, green fits 90 +
// (53k mod 130) and blue fits 110 + (97k mod 130): for k = 3 that is 80, then 90 + 29 = 119, then
// 110 + 31 = 141, as in the fourth row. Since red follows the row number, inserting or reordering
// rows means renumbering the colours after them.
inline constexpr PaintArea kSpringFarViewAreas[] = {
    {"oval 110 110 13 13", 110, 110, {50, 90, 110}, {}},
    {"oval 140 110 13 13", 140, 110, {60, 143, 207}, {}},
    {"oval 190 110 13 13", 190, 110, {70, 196, 174}, {}},
    {"oval 440 110 13 13", 440, 110, {80, 119, 141}, {}},
    {"oval 520 150 13 13", 520, 150, {90, 172, 238}, {}},
    {"oval 560 150 13 13", 560, 150, {100, 95, 205}, {}},
    {"oval 180 220 13 13", 180, 220, {110, 148, 172}, {}},
    {"oval 230 220 13 13", 230, 220, {120, 201, 139}, {}},
    {"oval 150 250 13 13", 150, 250, {130, 124, 236}, {}},
    {"oval 320 250 13 13", 320, 250, {140, 177, 203}, {}},
    {"oval 140 330 13 13", 140, 330, {150, 100, 170}, {}},
    {"oval 230 330 13 13", 230, 330, {160, 153, 137}, {}},
    {"oval 500 330 13 13", 500, 330, {170, 206, 234}, {}},
};
// The far view carries the season's pots although none of its area colours is a pot colour.
inline constexpr PaintDrawing kSpringFarView{kSpringFarViewAreas, kSpringPots, {}, {74, 150, 2}};
// The cells of the grid fill row by row, five to a row: cell k starts at 95 + 100 * (k mod 5), 21
// + 66 * (k / 5), and measures 92 by 58, which leaves 8 between neighbours. The seed is the
// centre, 46 and 29 further on. Cell 6 is thus "rect 195 87 92 58" with seed 241, 116. The mask
// colours start again at k = 0, so a colour names an area only within its own drawing.
inline constexpr PaintArea kSpringFarPopUpAreas[] = {
    {"rect 95 21 92 58", 141, 50, {50, 90, 110}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 143, 207}, {}},
    {"rect 295 21 92 58", 341, 50, {70, 196, 174}, {}},
    {"rect 395 21 92 58", 441, 50, {80, 119, 141}, {}},
    {"rect 495 21 92 58", 541, 50, {90, 172, 238}, {}},
    {"rect 95 87 92 58", 141, 116, {100, 95, 205}, {}},
    {"rect 195 87 92 58", 241, 116, {110, 148, 172}, {}},
    {"rect 295 87 92 58", 341, 116, {120, 201, 139}, {}},
};
// The fourth member has the same value as in the spring meadow, so it cannot be used to tell these
// two drawings apart.
inline constexpr PaintDrawing kSpringFarPopUp{kSpringFarPopUpAreas, kSpringPots, {}, {82, 162, 2}};
// A close-up takes its cells from the same grid but its colours from the pots, starting at the pot
// with the close-up's own number: area k of close-up n has pot (n + k) mod 6. Here n is 0, so the
// areas run through pots 0 to 5 and the seventh returns to pot 0. The last close-up of each season
// does not follow this.
inline constexpr PaintArea kSpringCloseup00Areas[] = {
    {"rect 95 21 92 58", 141, 50, {60, 170, 70}, {}},
    {"rect 195 21 92 58", 241, 50, {240, 220, 60}, {}},
    {"rect 295 21 92 58", 341, 50, {240, 130, 180}, {}},
    {"rect 395 21 92 58", 441, 50, {120, 190, 240}, {}},
    {"rect 495 21 92 58", 541, 50, {180, 140, 220}, {}},
    {"rect 95 87 92 58", 141, 116, {150, 100, 50}, {}},
    {"rect 195 87 92 58", 241, 116, {60, 170, 70}, {}},
};
// Close-ups leave out the fourth member, so it takes whatever default PaintDrawing gives it.
inline constexpr PaintDrawing kSpringCloseup00{kSpringCloseup00Areas, kSpringPots, {}};
// Starts at pot 1, so pot 0 comes sixth and the eleventh area has pot (1 + 10) mod 6 = 5. With
// eleven areas this one reaches the third row of the grid, at top 153.
inline constexpr PaintArea kSpringCloseup01Areas[] = {
    {"rect 95 21 92 58", 141, 50, {240, 220, 60}, {}},
    {"rect 195 21 92 58", 241, 50, {240, 130, 180}, {}},
    {"rect 295 21 92 58", 341, 50, {120, 190, 240}, {}},
    {"rect 395 21 92 58", 441, 50, {180, 140, 220}, {}},
    {"rect 495 21 92 58", 541, 50, {150, 100, 50}, {}},
    {"rect 95 87 92 58", 141, 116, {60, 170, 70}, {}},
    {"rect 195 87 92 58", 241, 116, {240, 220, 60}, {}},
    {"rect 295 87 92 58", 341, 116, {240, 130, 180}, {}},
    {"rect 395 87 92 58", 441, 116, {120, 190, 240}, {}},
    {"rect 495 87 92 58", 541, 116, {180, 140, 220}, {}},
    {"rect 95 153 92 58", 141, 182, {150, 100, 50}, {}},
};
inline constexpr PaintDrawing kSpringCloseup01{kSpringCloseup01Areas, kSpringPots, {}};
// Four areas from pot 2 on, ending with pot 5, so no colour occurs twice.
inline constexpr PaintArea kSpringCloseup02Areas[] = {
    {"rect 95 21 92 58", 141, 50, {240, 130, 180}, {}},
    {"rect 195 21 92 58", 241, 50, {120, 190, 240}, {}},
    {"rect 295 21 92 58", 341, 50, {180, 140, 220}, {}},
    {"rect 395 21 92 58", 441, 50, {150, 100, 50}, {}},
};
inline constexpr PaintDrawing kSpringCloseup02{kSpringCloseup02Areas, kSpringPots, {}};
// Pots 3 and 4 only; a run that colours this picture has no use for the other four.
inline constexpr PaintArea kSpringCloseup03Areas[] = {
    {"rect 95 21 92 58", 141, 50, {120, 190, 240}, {}},
    {"rect 195 21 92 58", 241, 50, {180, 140, 220}, {}},
};
inline constexpr PaintDrawing kSpringCloseup03{kSpringCloseup03Areas, kSpringPots, {}};
// Starts at pot 4, so the sequence wraps at the third area: pots 4, 5, then 0. The ninth area has
// pot (4 + 8) mod 6 = 0 again.
inline constexpr PaintArea kSpringCloseup04Areas[] = {
    {"rect 95 21 92 58", 141, 50, {180, 140, 220}, {}},
    {"rect 195 21 92 58", 241, 50, {150, 100, 50}, {}},
    {"rect 295 21 92 58", 341, 50, {60, 170, 70}, {}},
    {"rect 395 21 92 58", 441, 50, {240, 220, 60}, {}},
    {"rect 495 21 92 58", 541, 50, {240, 130, 180}, {}},
    {"rect 95 87 92 58", 141, 116, {120, 190, 240}, {}},
    {"rect 195 87 92 58", 241, 116, {180, 140, 220}, {}},
    {"rect 295 87 92 58", 341, 116, {150, 100, 50}, {}},
    {"rect 395 87 92 58", 441, 116, {60, 170, 70}, {}},
};
inline constexpr PaintDrawing kSpringCloseup04{kSpringCloseup04Areas, kSpringPots, {}};
// Starts at the last pot, so it wraps at once: the second area already has pot 0.
inline constexpr PaintArea kSpringCloseup05Areas[] = {
    {"rect 95 21 92 58", 141, 50, {150, 100, 50}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 170, 70}, {}},
    {"rect 295 21 92 58", 341, 50, {240, 220, 60}, {}},
    {"rect 395 21 92 58", 441, 50, {240, 130, 180}, {}},
    {"rect 495 21 92 58", 541, 50, {120, 190, 240}, {}},
    {"rect 95 87 92 58", 141, 116, {180, 140, 220}, {}},
    {"rect 195 87 92 58", 241, 116, {150, 100, 50}, {}},
};
inline constexpr PaintDrawing kSpringCloseup05{kSpringCloseup05Areas, kSpringPots, {}};
// The start itself wraps here: 6 mod 6 = 0, so the areas begin with the same two colours as
// close-up 0.
inline constexpr PaintArea kSpringCloseup06Areas[] = {
    {"rect 95 21 92 58", 141, 50, {60, 170, 70}, {}},
    {"rect 195 21 92 58", 241, 50, {240, 220, 60}, {}},
};
inline constexpr PaintDrawing kSpringCloseup06{kSpringCloseup06Areas, kSpringPots, {}};
// Starts at 7 mod 6 = pot 1 like close-up 1, whose first eight rows these equal.
inline constexpr PaintArea kSpringCloseup07Areas[] = {
    {"rect 95 21 92 58", 141, 50, {240, 220, 60}, {}},
    {"rect 195 21 92 58", 241, 50, {240, 130, 180}, {}},
    {"rect 295 21 92 58", 341, 50, {120, 190, 240}, {}},
    {"rect 395 21 92 58", 441, 50, {180, 140, 220}, {}},
    {"rect 495 21 92 58", 541, 50, {150, 100, 50}, {}},
    {"rect 95 87 92 58", 141, 116, {60, 170, 70}, {}},
    {"rect 195 87 92 58", 241, 116, {240, 220, 60}, {}},
    {"rect 295 87 92 58", 341, 116, {240, 130, 180}, {}},
};
inline constexpr PaintDrawing kSpringCloseup07{kSpringCloseup07Areas, kSpringPots, {}};
// A single cell with pot 8 mod 6 = 2, which keeps its place in the rotation even though nothing
// follows it.
inline constexpr PaintArea kSpringCloseup08Areas[] = {
    {"rect 95 21 92 58", 141, 50, {240, 130, 180}, {}},
};
inline constexpr PaintDrawing kSpringCloseup08{kSpringCloseup08Areas, kSpringPots, {}};
// Starts at 9 mod 6 = pot 3. The seventh and eighth areas repeat the colours of the first two, so
// a colour alone does not identify an area in this picture.
inline constexpr PaintArea kSpringCloseup09Areas[] = {
    {"rect 95 21 92 58", 141, 50, {120, 190, 240}, {}},
    {"rect 195 21 92 58", 241, 50, {180, 140, 220}, {}},
    {"rect 295 21 92 58", 341, 50, {150, 100, 50}, {}},
    {"rect 395 21 92 58", 441, 50, {60, 170, 70}, {}},
    {"rect 495 21 92 58", 541, 50, {240, 220, 60}, {}},
    {"rect 95 87 92 58", 141, 116, {240, 130, 180}, {}},
    {"rect 195 87 92 58", 241, 116, {120, 190, 240}, {}},
    {"rect 295 87 92 58", 341, 116, {180, 140, 220}, {}},
};
inline constexpr PaintDrawing kSpringCloseup09{kSpringCloseup09Areas, kSpringPots, {}};
// The last close-up of a season leaves both the grid and the rotation: one wide rect, 200 to 440
// by 150 to 230, with its seed at the centre 320, 190. Its colour is pot 1 in every season, where
// the rotation would have given pot 10 mod 6 = 4 here.
inline constexpr PaintArea kSpringCloseup10Areas[] = {
    {"rect 200 150 240 80", 320, 190, {240, 220, 60}, {}},
};
inline constexpr PaintDrawing kSpringCloseup10{kSpringCloseup10Areas, kSpringPots, {}};
// Position i holds close-up i, so the order must stay as it is for an index to reach the right
// picture. The size is written out by hand: one pointer too many does not compile, but one too few
// compiles and leaves a null pointer at the end. Adding a close-up means changing the 11 as well.
inline constexpr std::array<const PaintDrawing*, 11> kSpringCloseups{&kSpringCloseup00, &kSpringCloseup01, &kSpringCloseup02, &kSpringCloseup03, &kSpringCloseup04, &kSpringCloseup05, &kSpringCloseup06, &kSpringCloseup07, &kSpringCloseup08, &kSpringCloseup09, &kSpringCloseup10};

// ---- Summer ----

inline constexpr PaintPot kSummerPots[] = {
    {SEASON_POT(310, 405), {40, 140, 40}},
    {SEASON_POT(355, 405), {250, 200, 40}},
    {SEASON_POT(390, 405), {230, 60, 50}},
    {SEASON_POT(440, 430), {60, 120, 220}},
    {SEASON_POT(490, 430), {250, 150, 60}},
    {SEASON_POT(540, 430), {120, 200, 200}},
};
// The shapes and seeds are the same as in the spring meadow, row for row, and only the colours
// follow this season's pots. The bird's seeds are not the centres of their strips: the first
// strip's centre is 560, 101.5 and its seed is 553, 104.
inline constexpr PaintArea kSummerMeadowAreas[] = {
    // the three areas the bird colours, right of the pad
    {"rect 520 88 80 27", 553, 104, {40, 140, 40}, {}},
    {"rect 520 116 80 22", 559, 126, {250, 200, 40}, {}},
    {"rect 520 139 80 40", 577, 160, {230, 60, 50}, {}},
    // the six the child colours
    {"rect 110 60 110 110", 165, 115, {60, 120, 220}, {}},
    {"rect 240 60 110 110", 295, 115, {250, 150, 60}, {}},
    {"rect 370 60 110 110", 425, 115, {120, 200, 200}, {}},
    {"rect 110 200 110 110", 165, 255, {40, 140, 40}, {}},
    {"rect 240 200 110 110", 295, 255, {250, 200, 40}, {}},
    {"rect 370 200 110 110", 425, 255, {230, 60, 50}, {}},
};
inline constexpr PaintDrawing kSummerMeadow{kSummerMeadowAreas, kSummerPots, {}, {206, 2, 254}};
// The colour is this season's pot 4, repeated by value, so it has to follow any change to that
// pot.
inline constexpr PaintArea kSummerPopUpAreas[] = {{"oval 330 300 40 30", 330, 300, {250, 150, 60}, {}}};
inline constexpr PaintDrawing kSummerPopUp{kSummerPopUpAreas, kSummerPots, {}, {50, 50, 50}};
// Five full-width bands that meet without a gap: each top is the top before it plus that band's
// height, as in 17 + 43 = 60 and 60 + 54 = 114. Changing one height moves the tops of all the
// bands below it. The seeds share x = 200 and lie near the middle of each band.
inline constexpr PaintArea kSummerFarViewAreas[] = {
    {"rect 100 17 500 43", 200, 34, {50, 90, 110}, {}},
    {"rect 100 60 500 54", 200, 85, {60, 143, 207}, {}},
    {"rect 100 114 500 60", 200, 142, {70, 196, 174}, {}},
    {"rect 100 174 500 66", 200, 206, {80, 119, 141}, {}},
    {"rect 100 240 500 61", 200, 273, {90, 172, 238}, {}},
};
inline constexpr PaintDrawing kSummerFarView{kSummerFarViewAreas, kSummerPots, {}, {254, 70, 138}};
// The mask colours equal those of the far view's five bands, k for k, though the shapes are grid
// cells.
inline constexpr PaintArea kSummerFarPopUpAreas[] = {
    {"rect 95 21 92 58", 141, 50, {50, 90, 110}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 143, 207}, {}},
    {"rect 295 21 92 58", 341, 50, {70, 196, 174}, {}},
    {"rect 395 21 92 58", 441, 50, {80, 119, 141}, {}},
    {"rect 495 21 92 58", 541, 50, {90, 172, 238}, {}},
};
inline constexpr PaintDrawing kSummerFarPopUp{kSummerFarPopUpAreas, kSummerPots, {}, {254, 254, 154}};
// Nineteen areas, one short of four full rows. The rotation goes round three times and begins a
// fourth: the last area has pot 18 mod 6 = 0 and stands in cell 18, column 3 of row 3, at 95 + 300
// = 395 and 21 + 198 = 219.
inline constexpr PaintArea kSummerCloseup00Areas[] = {
    {"rect 95 21 92 58", 141, 50, {40, 140, 40}, {}},
    {"rect 195 21 92 58", 241, 50, {250, 200, 40}, {}},
    {"rect 295 21 92 58", 341, 50, {230, 60, 50}, {}},
    {"rect 395 21 92 58", 441, 50, {60, 120, 220}, {}},
    {"rect 495 21 92 58", 541, 50, {250, 150, 60}, {}},
    {"rect 95 87 92 58", 141, 116, {120, 200, 200}, {}},
    {"rect 195 87 92 58", 241, 116, {40, 140, 40}, {}},
    {"rect 295 87 92 58", 341, 116, {250, 200, 40}, {}},
    {"rect 395 87 92 58", 441, 116, {230, 60, 50}, {}},
    {"rect 495 87 92 58", 541, 116, {60, 120, 220}, {}},
    {"rect 95 153 92 58", 141, 182, {250, 150, 60}, {}},
    {"rect 195 153 92 58", 241, 182, {120, 200, 200}, {}},
    {"rect 295 153 92 58", 341, 182, {40, 140, 40}, {}},
    {"rect 395 153 92 58", 441, 182, {250, 200, 40}, {}},
    {"rect 495 153 92 58", 541, 182, {230, 60, 50}, {}},
    {"rect 95 219 92 58", 141, 248, {60, 120, 220}, {}},
    {"rect 195 219 92 58", 241, 248, {250, 150, 60}, {}},
    {"rect 295 219 92 58", 341, 248, {120, 200, 200}, {}},
    {"rect 395 219 92 58", 441, 248, {40, 140, 40}, {}},
};
inline constexpr PaintDrawing kSummerCloseup00{kSummerCloseup00Areas, kSummerPots, {}};
// Twelve areas starting at pot 1, so each pot is used exactly twice and the last area has pot 0.
inline constexpr PaintArea kSummerCloseup01Areas[] = {
    {"rect 95 21 92 58", 141, 50, {250, 200, 40}, {}},
    {"rect 195 21 92 58", 241, 50, {230, 60, 50}, {}},
    {"rect 295 21 92 58", 341, 50, {60, 120, 220}, {}},
    {"rect 395 21 92 58", 441, 50, {250, 150, 60}, {}},
    {"rect 495 21 92 58", 541, 50, {120, 200, 200}, {}},
    {"rect 95 87 92 58", 141, 116, {40, 140, 40}, {}},
    {"rect 195 87 92 58", 241, 116, {250, 200, 40}, {}},
    {"rect 295 87 92 58", 341, 116, {230, 60, 50}, {}},
    {"rect 395 87 92 58", 441, 116, {60, 120, 220}, {}},
    {"rect 495 87 92 58", 541, 116, {250, 150, 60}, {}},
    {"rect 95 153 92 58", 141, 182, {120, 200, 200}, {}},
    {"rect 195 153 92 58", 241, 182, {40, 140, 40}, {}},
};
inline constexpr PaintDrawing kSummerCloseup01{kSummerCloseup01Areas, kSummerPots, {}};
inline constexpr PaintArea kSummerCloseup02Areas[] = {
    {"rect 95 21 92 58", 141, 50, {230, 60, 50}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 120, 220}, {}},
    {"rect 295 21 92 58", 341, 50, {250, 150, 60}, {}},
};
inline constexpr PaintDrawing kSummerCloseup02{kSummerCloseup02Areas, kSummerPots, {}};
// Two areas, with pots 3 and 4.
inline constexpr PaintArea kSummerCloseup03Areas[] = {
    {"rect 95 21 92 58", 141, 50, {60, 120, 220}, {}},
    {"rect 195 21 92 58", 241, 50, {250, 150, 60}, {}},
};
inline constexpr PaintDrawing kSummerCloseup03{kSummerCloseup03Areas, kSummerPots, {}};
inline constexpr PaintArea kSummerCloseup04Areas[] = {
    {"rect 95 21 92 58", 141, 50, {250, 150, 60}, {}},
};
inline constexpr PaintDrawing kSummerCloseup04{kSummerCloseup04Areas, kSummerPots, {}};
// One area with the last pot; the next close-up begins the rotation again.
inline constexpr PaintArea kSummerCloseup05Areas[] = {
    {"rect 95 21 92 58", 141, 50, {120, 200, 200}, {}},
};
inline constexpr PaintDrawing kSummerCloseup05{kSummerCloseup05Areas, kSummerPots, {}};
// Close-up 6 returns to pot 0, as 6 mod 6 = 0.
inline constexpr PaintArea kSummerCloseup06Areas[] = {
    {"rect 95 21 92 58", 141, 50, {40, 140, 40}, {}},
};
inline constexpr PaintDrawing kSummerCloseup06{kSummerCloseup06Areas, kSummerPots, {}};
inline constexpr PaintArea kSummerCloseup07Areas[] = {
    {"rect 95 21 92 58", 141, 50, {250, 200, 40}, {}},
    {"rect 195 21 92 58", 241, 50, {230, 60, 50}, {}},
    {"rect 295 21 92 58", 341, 50, {60, 120, 220}, {}},
    {"rect 395 21 92 58", 441, 50, {250, 150, 60}, {}},
    {"rect 495 21 92 58", 541, 50, {120, 200, 200}, {}},
};
inline constexpr PaintDrawing kSummerCloseup07{kSummerCloseup07Areas, kSummerPots, {}};
// Six areas starting at 8 mod 6 = pot 2, so each pot is needed once, with pots 0 and 1 coming
// last.
inline constexpr PaintArea kSummerCloseup08Areas[] = {
    {"rect 95 21 92 58", 141, 50, {230, 60, 50}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 120, 220}, {}},
    {"rect 295 21 92 58", 341, 50, {250, 150, 60}, {}},
    {"rect 395 21 92 58", 441, 50, {120, 200, 200}, {}},
    {"rect 495 21 92 58", 541, 50, {40, 140, 40}, {}},
    {"rect 95 87 92 58", 141, 116, {250, 200, 40}, {}},
};
inline constexpr PaintDrawing kSummerCloseup08{kSummerCloseup08Areas, kSummerPots, {}};
// The season's wide last close-up, with pot 1 instead of the pot 9 mod 6 = 3 that the rotation
// would give.
inline constexpr PaintArea kSummerCloseup09Areas[] = {
    {"rect 200 150 240 80", 320, 190, {250, 200, 40}, {}},
};
inline constexpr PaintDrawing kSummerCloseup09{kSummerCloseup09Areas, kSummerPots, {}};
// Ten entries against spring's eleven: the count differs by season, so an index that is valid in
// one season can lie past the end in another.
inline constexpr std::array<const PaintDrawing*, 10> kSummerCloseups{&kSummerCloseup00, &kSummerCloseup01, &kSummerCloseup02, &kSummerCloseup03, &kSummerCloseup04, &kSummerCloseup05, &kSummerCloseup06, &kSummerCloseup07, &kSummerCloseup08, &kSummerCloseup09};

// ---- Autumn ----

inline constexpr PaintPot kAutumnPots[] = {
    {SEASON_POT(310, 405), {200, 120, 40}},
    {SEASON_POT(355, 405), {230, 190, 60}},
    {SEASON_POT(390, 405), {160, 50, 40}},
    {SEASON_POT(440, 430), {120, 140, 60}},
    {SEASON_POT(490, 430), {110, 80, 50}},
    {SEASON_POT(540, 430), {240, 150, 90}},
};
// The same nine shapes and seeds again. The child's six are squares of 110 with seeds at their
// centres, as in 110 + 55 = 165 and 60 + 55 = 115.
inline constexpr PaintArea kAutumnMeadowAreas[] = {
    // the three areas the bird colours, right of the pad
    {"rect 520 88 80 27", 553, 104, {200, 120, 40}, {}},
    {"rect 520 116 80 22", 559, 126, {230, 190, 60}, {}},
    {"rect 520 139 80 40", 577, 160, {160, 50, 40}, {}},
    // the six the child colours
    {"rect 110 60 110 110", 165, 115, {120, 140, 60}, {}},
    {"rect 240 60 110 110", 295, 115, {110, 80, 50}, {}},
    {"rect 370 60 110 110", 425, 115, {240, 150, 90}, {}},
    {"rect 110 200 110 110", 165, 255, {200, 120, 40}, {}},
    {"rect 240 200 110 110", 295, 255, {230, 190, 60}, {}},
    {"rect 370 200 110 110", 425, 255, {160, 50, 40}, {}},
};
inline constexpr PaintDrawing kAutumnMeadow{kAutumnMeadowAreas, kAutumnPots, {}, {254, 130, 2}};
inline constexpr PaintArea kAutumnPopUpAreas[] = {{"oval 330 300 40 30", 330, 300, {110, 80, 50}, {}}};
inline constexpr PaintDrawing kAutumnPopUp{kAutumnPopUpAreas, kAutumnPots, {}, {50, 50, 50}};
// Four cells of the grid's first row; its fifth cell stays empty. The mask colours are the series
// for k = 0 to 3.
inline constexpr PaintArea kAutumnFarViewAreas[] = {
    {"rect 95 21 92 58", 141, 50, {50, 90, 110}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 143, 207}, {}},
    {"rect 295 21 92 58", 341, 50, {70, 196, 174}, {}},
    {"rect 395 21 92 58", 441, 50, {80, 119, 141}, {}},
};
inline constexpr PaintDrawing kAutumnFarView{kAutumnFarViewAreas, kAutumnPots, {}, {50, 154, 254}};
// Holds more areas than the far view it belongs to, eleven against four, so the two tables cannot
// be walked with one shared count.
inline constexpr PaintArea kAutumnFarPopUpAreas[] = {
    {"rect 95 21 92 58", 141, 50, {50, 90, 110}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 143, 207}, {}},
    {"rect 295 21 92 58", 341, 50, {70, 196, 174}, {}},
    {"rect 395 21 92 58", 441, 50, {80, 119, 141}, {}},
    {"rect 495 21 92 58", 541, 50, {90, 172, 238}, {}},
    {"rect 95 87 92 58", 141, 116, {100, 95, 205}, {}},
    {"rect 195 87 92 58", 241, 116, {110, 148, 172}, {}},
    {"rect 295 87 92 58", 341, 116, {120, 201, 139}, {}},
    {"rect 395 87 92 58", 441, 116, {130, 124, 236}, {}},
    {"rect 495 87 92 58", 541, 116, {140, 177, 203}, {}},
    {"rect 95 153 92 58", 141, 182, {150, 100, 170}, {}},
};
inline constexpr PaintDrawing kAutumnFarPopUp{kAutumnFarPopUpAreas, kAutumnPots, {}, {254, 150, 86}};
// Pots 0 to 3 in order; pots 4 and 5 match no area here.
inline constexpr PaintArea kAutumnCloseup00Areas[] = {
    {"rect 95 21 92 58", 141, 50, {200, 120, 40}, {}},
    {"rect 195 21 92 58", 241, 50, {230, 190, 60}, {}},
    {"rect 295 21 92 58", 341, 50, {160, 50, 40}, {}},
    {"rect 395 21 92 58", 441, 50, {120, 140, 60}, {}},
};
inline constexpr PaintDrawing kAutumnCloseup00{kAutumnCloseup00Areas, kAutumnPots, {}};
inline constexpr PaintArea kAutumnCloseup01Areas[] = {
    {"rect 95 21 92 58", 141, 50, {230, 190, 60}, {}},
    {"rect 195 21 92 58", 241, 50, {160, 50, 40}, {}},
    {"rect 295 21 92 58", 341, 50, {120, 140, 60}, {}},
    {"rect 395 21 92 58", 441, 50, {110, 80, 50}, {}},
    {"rect 495 21 92 58", 541, 50, {240, 150, 90}, {}},
};
inline constexpr PaintDrawing kAutumnCloseup01{kAutumnCloseup01Areas, kAutumnPots, {}};
inline constexpr PaintArea kAutumnCloseup02Areas[] = {
    {"rect 95 21 92 58", 141, 50, {160, 50, 40}, {}},
    {"rect 195 21 92 58", 241, 50, {120, 140, 60}, {}},
    {"rect 295 21 92 58", 341, 50, {110, 80, 50}, {}},
};
inline constexpr PaintDrawing kAutumnCloseup02{kAutumnCloseup02Areas, kAutumnPots, {}};
// One area, with pot 3.
inline constexpr PaintArea kAutumnCloseup03Areas[] = {
    {"rect 95 21 92 58", 141, 50, {120, 140, 60}, {}},
};
inline constexpr PaintDrawing kAutumnCloseup03{kAutumnCloseup03Areas, kAutumnPots, {}};
// Five areas from pot 4 on: 4, 5, 0, 1, 2. Pot 3 is the one left out.
inline constexpr PaintArea kAutumnCloseup04Areas[] = {
    {"rect 95 21 92 58", 141, 50, {110, 80, 50}, {}},
    {"rect 195 21 92 58", 241, 50, {240, 150, 90}, {}},
    {"rect 295 21 92 58", 341, 50, {200, 120, 40}, {}},
    {"rect 395 21 92 58", 441, 50, {230, 190, 60}, {}},
    {"rect 495 21 92 58", 541, 50, {160, 50, 40}, {}},
};
inline constexpr PaintDrawing kAutumnCloseup04{kAutumnCloseup04Areas, kAutumnPots, {}};
// Close-up 5 would start at pot 5, but as the season's last it is the wide rect with pot 1.
inline constexpr PaintArea kAutumnCloseup05Areas[] = {
    {"rect 200 150 240 80", 320, 190, {230, 190, 60}, {}},
};
inline constexpr PaintDrawing kAutumnCloseup05{kAutumnCloseup05Areas, kAutumnPots, {}};
inline constexpr std::array<const PaintDrawing*, 6> kAutumnCloseups{&kAutumnCloseup00, &kAutumnCloseup01, &kAutumnCloseup02, &kAutumnCloseup03, &kAutumnCloseup04, &kAutumnCloseup05};

// ---- Winter ----

inline constexpr PaintPot kWinterPots[] = {
    {SEASON_POT(310, 405), {200, 220, 240}},
    {SEASON_POT(355, 405), {100, 120, 180}},
    {SEASON_POT(390, 405), {150, 150, 170}},
    {SEASON_POT(440, 430), {90, 160, 120}},
    {SEASON_POT(490, 430), {200, 60, 70}},
    {SEASON_POT(540, 430), {170, 200, 90}},
};
// Rows 0 to 2 are the bird's and rows 3 to 8 the child's. Only this order separates them, since a
// row has no mark of its own for who colours it.
inline constexpr PaintArea kWinterMeadowAreas[] = {
    // the three areas the bird colours, right of the pad
    {"rect 520 88 80 27", 553, 104, {200, 220, 240}, {}},
    {"rect 520 116 80 22", 559, 126, {100, 120, 180}, {}},
    {"rect 520 139 80 40", 577, 160, {150, 150, 170}, {}},
    // the six the child colours
    {"rect 110 60 110 110", 165, 115, {90, 160, 120}, {}},
    {"rect 240 60 110 110", 295, 115, {200, 60, 70}, {}},
    {"rect 370 60 110 110", 425, 115, {170, 200, 90}, {}},
    {"rect 110 200 110 110", 165, 255, {200, 220, 240}, {}},
    {"rect 240 200 110 110", 295, 255, {100, 120, 180}, {}},
    {"rect 370 200 110 110", 425, 255, {150, 150, 170}, {}},
};
inline constexpr PaintDrawing kWinterMeadow{kWinterMeadowAreas, kWinterPots, {}, {50, 206, 254}};
inline constexpr PaintArea kWinterPopUpAreas[] = {{"oval 330 300 40 30", 330, 300, {200, 60, 70}, {}}};
inline constexpr PaintDrawing kWinterPopUp{kWinterPopUpAreas, kWinterPots, {}, {50, 50, 50}};
// Fills all twenty cells of the grid, the most of any far view. Red ends at 50 + 190 = 240; the
// series has room for one more area at 250, and k = 21 would pass 255.
inline constexpr PaintArea kWinterFarViewAreas[] = {
    {"rect 95 21 92 58", 141, 50, {50, 90, 110}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 143, 207}, {}},
    {"rect 295 21 92 58", 341, 50, {70, 196, 174}, {}},
    {"rect 395 21 92 58", 441, 50, {80, 119, 141}, {}},
    {"rect 495 21 92 58", 541, 50, {90, 172, 238}, {}},
    {"rect 95 87 92 58", 141, 116, {100, 95, 205}, {}},
    {"rect 195 87 92 58", 241, 116, {110, 148, 172}, {}},
    {"rect 295 87 92 58", 341, 116, {120, 201, 139}, {}},
    {"rect 395 87 92 58", 441, 116, {130, 124, 236}, {}},
    {"rect 495 87 92 58", 541, 116, {140, 177, 203}, {}},
    {"rect 95 153 92 58", 141, 182, {150, 100, 170}, {}},
    {"rect 195 153 92 58", 241, 182, {160, 153, 137}, {}},
    {"rect 295 153 92 58", 341, 182, {170, 206, 234}, {}},
    {"rect 395 153 92 58", 441, 182, {180, 129, 201}, {}},
    {"rect 495 153 92 58", 541, 182, {190, 182, 168}, {}},
    {"rect 95 219 92 58", 141, 248, {200, 105, 135}, {}},
    {"rect 195 219 92 58", 241, 248, {210, 158, 232}, {}},
    {"rect 295 219 92 58", 341, 248, {220, 211, 199}, {}},
    {"rect 395 219 92 58", 441, 248, {230, 134, 166}, {}},
    {"rect 495 219 92 58", 541, 248, {240, 187, 133}, {}},
};
// Its fourth member is the same as the winter meadow's.
inline constexpr PaintDrawing kWinterFarView{kWinterFarViewAreas, kWinterPots, {}, {50, 206, 254}};
inline constexpr PaintArea kWinterFarPopUpAreas[] = {
    {"rect 95 21 92 58", 141, 50, {50, 90, 110}, {}},
    {"rect 195 21 92 58", 241, 50, {60, 143, 207}, {}},
    {"rect 295 21 92 58", 341, 50, {70, 196, 174}, {}},
};
inline constexpr PaintDrawing kWinterFarPopUp{kWinterFarPopUpAreas, kWinterPots, {}, {198, 130, 62}};
inline constexpr PaintArea kWinterCloseup00Areas[] = {
    {"rect 95 21 92 58", 141, 50, {200, 220, 240}, {}},
    {"rect 195 21 92 58", 241, 50, {100, 120, 180}, {}},
    {"rect 295 21 92 58", 341, 50, {150, 150, 170}, {}},
    {"rect 395 21 92 58", 441, 50, {90, 160, 120}, {}},
    {"rect 495 21 92 58", 541, 50, {200, 60, 70}, {}},
    {"rect 95 87 92 58", 141, 116, {170, 200, 90}, {}},
};
inline constexpr PaintDrawing kWinterCloseup00{kWinterCloseup00Areas, kWinterPots, {}};
// Fifteen areas, three full rows. Starting at pot 1, the last one has pot (1 + 14) mod 6 = 3.
inline constexpr PaintArea kWinterCloseup01Areas[] = {
    {"rect 95 21 92 58", 141, 50, {100, 120, 180}, {}},
    {"rect 195 21 92 58", 241, 50, {150, 150, 170}, {}},
    {"rect 295 21 92 58", 341, 50, {90, 160, 120}, {}},
    {"rect 395 21 92 58", 441, 50, {200, 60, 70}, {}},
    {"rect 495 21 92 58", 541, 50, {170, 200, 90}, {}},
    {"rect 95 87 92 58", 141, 116, {200, 220, 240}, {}},
    {"rect 195 87 92 58", 241, 116, {100, 120, 180}, {}},
    {"rect 295 87 92 58", 341, 116, {150, 150, 170}, {}},
    {"rect 395 87 92 58", 441, 116, {90, 160, 120}, {}},
    {"rect 495 87 92 58", 541, 116, {200, 60, 70}, {}},
    {"rect 95 153 92 58", 141, 182, {170, 200, 90}, {}},
    {"rect 195 153 92 58", 241, 182, {200, 220, 240}, {}},
    {"rect 295 153 92 58", 341, 182, {100, 120, 180}, {}},
    {"rect 395 153 92 58", 441, 182, {150, 150, 170}, {}},
    {"rect 495 153 92 58", 541, 182, {90, 160, 120}, {}},
};
inline constexpr PaintDrawing kWinterCloseup01{kWinterCloseup01Areas, kWinterPots, {}};
// Fourteen areas starting at pot 2, so the last has pot (2 + 13) mod 6 = 3 and the third row of
// the grid lacks only its fifth cell.
inline constexpr PaintArea kWinterCloseup02Areas[] = {
    {"rect 95 21 92 58", 141, 50, {150, 150, 170}, {}},
    {"rect 195 21 92 58", 241, 50, {90, 160, 120}, {}},
    {"rect 295 21 92 58", 341, 50, {200, 60, 70}, {}},
    {"rect 395 21 92 58", 441, 50, {170, 200, 90}, {}},
    {"rect 495 21 92 58", 541, 50, {200, 220, 240}, {}},
    {"rect 95 87 92 58", 141, 116, {100, 120, 180}, {}},
    {"rect 195 87 92 58", 241, 116, {150, 150, 170}, {}},
    {"rect 295 87 92 58", 341, 116, {90, 160, 120}, {}},
    {"rect 395 87 92 58", 441, 116, {200, 60, 70}, {}},
    {"rect 495 87 92 58", 541, 116, {170, 200, 90}, {}},
    {"rect 95 153 92 58", 141, 182, {200, 220, 240}, {}},
    {"rect 195 153 92 58", 241, 182, {100, 120, 180}, {}},
    {"rect 295 153 92 58", 341, 182, {150, 150, 170}, {}},
    {"rect 395 153 92 58", 441, 182, {90, 160, 120}, {}},
};
inline constexpr PaintDrawing kWinterCloseup02{kWinterCloseup02Areas, kWinterPots, {}};
inline constexpr PaintArea kWinterCloseup03Areas[] = {
    {"rect 95 21 92 58", 141, 50, {90, 160, 120}, {}},
    {"rect 195 21 92 58", 241, 50, {200, 60, 70}, {}},
    {"rect 295 21 92 58", 341, 50, {170, 200, 90}, {}},
};
inline constexpr PaintDrawing kWinterCloseup03{kWinterCloseup03Areas, kWinterPots, {}};
// Pots 4 and 5, then pot 0 after the wrap.
inline constexpr PaintArea kWinterCloseup04Areas[] = {
    {"rect 95 21 92 58", 141, 50, {200, 60, 70}, {}},
    {"rect 195 21 92 58", 241, 50, {170, 200, 90}, {}},
    {"rect 295 21 92 58", 341, 50, {200, 220, 240}, {}},
};
inline constexpr PaintDrawing kWinterCloseup04{kWinterCloseup04Areas, kWinterPots, {}};
inline constexpr PaintArea kWinterCloseup05Areas[] = {
    {"rect 200 150 240 80", 320, 190, {100, 120, 180}, {}},
};
inline constexpr PaintDrawing kWinterCloseup05{kWinterCloseup05Areas, kWinterPots, {}};
// Six pointers, as in autumn. The drawings are inline constexpr objects with static storage, so
// their addresses are constants and stay valid for the whole run.
inline constexpr std::array<const PaintDrawing*, 6> kWinterCloseups{&kWinterCloseup00, &kWinterCloseup01, &kWinterCloseup02, &kWinterCloseup03, &kWinterCloseup04, &kWinterCloseup05};

// The seasons' drawings in order, spring first.
inline constexpr std::array<const PaintDrawing*, 4> kMeadows{&kSpringMeadow, &kSummerMeadow, &kAutumnMeadow, &kWinterMeadow};
// Uses the same season index as kMeadows, 0 for spring to 3 for winter. These tables must keep
// that order, or a meadow would be paired with another season's pop-up.
inline constexpr std::array<const PaintDrawing*, 4> kPopUps{&kSpringPopUp, &kSummerPopUp, &kAutumnPopUp, &kWinterPopUp};
inline constexpr std::array<const PaintDrawing*, 4> kFarViews{&kSpringFarView, &kSummerFarView, &kAutumnFarView, &kWinterFarView};
inline constexpr std::array<const PaintDrawing*, 4> kFarPopUps{&kSpringFarPopUp, &kSummerFarPopUp, &kAutumnFarPopUp, &kWinterFarPopUp};
// The seasons have 11, 10, 6 and 6 close-ups, and arrays of different sizes are different types,
// so each is wrapped in a span that carries its own length. The spans own nothing and point at the
// four arrays above. Check an index against the size of the chosen season's span, not against a
// fixed count.
inline constexpr std::array<std::span<const PaintDrawing* const>, 4> kCloseupSets{std::span<const PaintDrawing* const>(kSpringCloseups), std::span<const PaintDrawing* const>(kSummerCloseups), std::span<const PaintDrawing* const>(kAutumnCloseups), std::span<const PaintDrawing* const>(kWinterCloseups)};

// The free-painting picture of every season: twenty cells of the grid
// over the pad (the seeds of the game's free-painting areas lie in them),
// each outlined in its own mask colour.
inline constexpr PaintArea kFreeCells[] = {
    {"rect 95 21 92 58", 141, 50, {40, 200, 100}, {}},
    {"rect 195 21 92 58", 241, 50, {50, 194, 107}, {}},
    {"rect 295 21 92 58", 341, 50, {60, 188, 114}, {}},
    {"rect 395 21 92 58", 441, 50, {70, 182, 121}, {}},
    {"rect 495 21 92 58", 541, 50, {80, 176, 128}, {}},
    {"rect 95 87 92 58", 141, 116, {90, 170, 100}, {}},
    {"rect 195 87 92 58", 241, 116, {100, 164, 107}, {}},
    {"rect 295 87 92 58", 341, 116, {110, 158, 114}, {}},
    {"rect 395 87 92 58", 441, 116, {120, 152, 121}, {}},
    {"rect 495 87 92 58", 541, 116, {130, 146, 128}, {}},
    {"rect 95 153 92 58", 141, 182, {140, 140, 100}, {}},
    {"rect 195 153 92 58", 241, 182, {150, 134, 107}, {}},
    {"rect 295 153 92 58", 341, 182, {160, 128, 114}, {}},
    {"rect 395 153 92 58", 441, 182, {170, 122, 121}, {}},
    {"rect 495 153 92 58", 541, 182, {180, 116, 128}, {}},
    {"rect 95 219 92 58", 141, 248, {190, 110, 100}, {}},
    {"rect 195 219 92 58", 241, 248, {200, 104, 107}, {}},
    {"rect 295 219 92 58", 341, 248, {210, 98, 114}, {}},
    {"rect 395 219 92 58", 441, 248, {220, 92, 121}, {}},
    {"rect 495 219 92 58", 541, 248, {230, 86, 128}, {}},
};
// The four free pictures share one table of cells and differ only in their pots, so a change to a
// cell shows in every season. The cell colours come from their own series, red 40 + 10k, green 200
// - 6k and blue 100 + 7 * (k mod 5): cell 7 is 110, 158, 114.
inline constexpr PaintDrawing kSpringFree{kFreeCells, kSpringPots, {}};
inline constexpr PaintDrawing kSummerFree{kFreeCells, kSummerPots, {}};
inline constexpr PaintDrawing kAutumnFree{kFreeCells, kAutumnPots, {}};
inline constexpr PaintDrawing kWinterFree{kFreeCells, kWinterPots, {}};
// Follows the season order of the tables above, so one season index picks the free picture
// together with the other drawings.
inline constexpr std::array<const PaintDrawing*, 4> kFreePictures{&kSpringFree, &kSummerFree, &kAutumnFree, &kWinterFree};

#undef SEASON_POT

}  // namespace demoset::season
