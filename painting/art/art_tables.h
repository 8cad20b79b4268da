// The art corner's constant tables: its four pictures (the shapes to find
// and their names, the areas coloured by day and by night, the two limits of
// the details' frames, the pad hidden while the details draw, the tune),
// the names of its files and where its pieces stand on the screen.
#pragma once

#include <array>
#include <string>

#include "painting/art/art_sounds.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace art {

inline constexpr int kPictures = 4;
inline constexpr unsigned kEscapeKey = 27;
inline constexpr int kMaxShapes = 9;

struct PictureTable {
  int shapes;
  std::array<int, kMaxShapes> shapeNames;  // the bird names the shapes in this order
  int dayAreas;
  int nightAreas;
  // Frames below detailLimit1 - 1 carry spoken adjustments (none below 2);
  // frames up to detailLimit2 - 1 are drawn one by one with a ping.
  int detailLimit1;
  int detailLimit2;
  bool padHiddenForDetails;
  const char* music;
};

inline constexpr std::array<PictureTable, kPictures> kPictureTables{{
    {9,
     {kTriangleName, kRectangleName, kHalfOvalName, kRectangleName, kSmallSquaresName, kSmallRectangleName,
      kSmallSquareName, kSmallRectangleName, kCircleName},
     20,
     23,
     1,
     2,
     false,
     "mus\\ArtHome.wav"},
    {5, {kOvalName, kOvalName, kOvalsName, kOvalsName, kEarName}, 22, 22, 51, 59, false, "mus\\ArtRabit.wav"},
    {4,
     {kLikeATriangleName, kTrianglesName, kHalfCircleName, kParallelName},
     15,
     15,
     70,
     76,
     false,
     "mus\\ArtSpace.wav"},
    {8,
     {kOvalName, kOvalName, kRedLineName, kLikeRectanglesName, kOvalName, kLikeARectangleName, kOvalName,
      kLikeARectangleName},
     18,
     18,
     217,
     225,
     true,
     "mus\\ArtHorse.wav"},
}};

// ---- Files ("%2.2d" the picture 1-4; shapes counted from 1) ----

inline constexpr const char* kHandPicture = "bitmap\\art\\hand.jpg";
inline constexpr const char* kPlayBackground = "bitmap\\art\\bkgd02.jpg";
inline constexpr const char* kCompareBackground = "bitmap\\art\\bkgd00.jpg";
inline constexpr const char* kIconFormat = "bitmap\\art\\p%2.2dIcon.jpg";
inline constexpr const char* kPaintbrushPicture = "bitmap\\art\\pbrush01.jpg";
inline constexpr const char* kErasePicture = "bitmap\\art\\btnErase.jpg";
inline constexpr const char* kMopButtonPicture = "bitmap\\art\\btnMop.jpg";
inline constexpr const char* kMopPicture = "bitmap\\art\\erasemop.jpg";
inline constexpr const char* kPrintPicture = "bitmap\\art\\btnPrint.jpg";
inline constexpr const char* kDayPaletteFormat = "bitmap\\art\\p%2.2dpalD.jpg";
inline constexpr const char* kNightPaletteFormat = "bitmap\\art\\p%2.2dpalN.jpg";
inline constexpr const char* kDayTeacherFormat = "bitmap\\art\\p%2.2dTchrD.jpg";
inline constexpr const char* kNightTeacherFormat = "bitmap\\art\\p%2.2dTchrN.jpg";
inline constexpr const char* kFreePalettePicture = "bitmap\\art\\palFree.jpg";
inline constexpr const char* kFreePaletteMask = "bitmap\\art\\palFreeM.jpg";
inline constexpr const char* kDemoPalettePicture = "bitmap\\art\\p01palD.jpg";
inline constexpr const char* kDemoTeacherPicture = "bitmap\\art\\p01TchrD.jpg";
inline constexpr const char* kDemoPaletteBlink = "bitmap\\art\\p01BlnkP.jpg";
inline constexpr const char* kDemoTeacherBlink = "bitmap\\art\\p01BlnkT.jpg";
inline constexpr const char* kBrushPicture = "bitmap\\art\\handBrsh.jpg";
inline constexpr const char* kBrushMask = "bitmap\\art\\brshMask.jpg";
inline constexpr const char* kFadeInScript = "flic\\art\\p%2.2d\\fadeDay.fls";
inline constexpr const char* kShapeScript = "flic\\art\\p%2.2d\\shape%2.2d.fls";
inline constexpr const char* kDetailScript = "flic\\art\\p%2.2d\\detail.fls";
inline constexpr const char* kNightFadeScript = "flic\\art\\p%2.2d\\fadeNite.fls";
inline constexpr const char* kRewardScript = "flic\\art\\p%2.2d\\reward%2.2d.fls";

// The bird's five strips: hover 4, talk 38, fly left 4 (its frames 0-45),
// then fly right 4 and fly and point 4 (its frames 50-57).
inline constexpr const char* kBirdHoverStrip = "bitmap\\art\\b_Hvr01R.jpg";
inline constexpr const char* kBirdTalkStrip = "bitmap\\art\\b_tlk01R.jpg";
inline constexpr const char* kBirdFlyLeftStrip = "bitmap\\art\\b_fly01L.jpg";
inline constexpr const char* kBirdFlyRightStrip = "bitmap\\art\\b_fly01R.jpg";
inline constexpr const char* kBirdPointStrip = "bitmap\\art\\b_flp01R.jpg";

// A name made of a format and one or two numbers.
std::string ArtFileName(const char* format, int number);
std::string ArtFileName(const char* format, int number, int second);

// ---- Where the pieces stand ----

// The drawing pad and the colour palette, left <= x < right, top <= y < bottom.
inline constexpr platform::Rect kDrawingPad{103, 9, 550, 319};
inline constexpr platform::Rect kColourPalette{80, 340, 580, 415};
// What a printed page shows of the drawing.
inline constexpr platform::Rect kPrintArea{103, 9, 551, 320};
inline bool IsInside(const platform::Rect& rect, const platform::Point& point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}
// The pictures' drawn lines, RGB(50, 50, 50).
inline constexpr int kLineLevel = 50;

inline constexpr int kBirdX = 5, kBirdY = 230;
inline constexpr int kPaletteX = 0, kPaletteY = 330;
inline constexpr int kTeacherX = 420, kTeacherY = 325;
inline constexpr int kEraseX = 578, kEraseY = 220;
inline constexpr int kMopButtonX = 570, kMopButtonY = 280;
inline constexpr int kPrintX = 560, kPrintY = 150;
inline constexpr int kPrintFrames = 6;
// The icons stand in a row from x 95, 10 pixels apart, 10 above the bottom.
inline constexpr int kIconsLeft = 95, kIconGap = 10, kIconsAboveBottom = 10;
// The mop sweeps 20 pixels a frame.
inline constexpr int kMopStep = 20;
// The comparison: the day example at (103, 90), the night one its width +
// 128 from the left.
inline constexpr int kCompareDayX = 103, kCompareY = 90, kCompareNightGap = 128;

}  // namespace art
