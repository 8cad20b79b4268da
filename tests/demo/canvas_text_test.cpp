// The canvas's record of each text it writes (its ink, what covered it
// later, its digits), and labels broken into rows rather than shrunk past
// reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/generator/canvas.h"
#include "demo/generator/drawing_style.h"

namespace {

using demogen::Canvas;
using demogen::TextMark;
using demogen::TextUse;

TEST(CanvasTextMarks, EachTextKeepsItsInkAndWhatCoveredIt) {
  Canvas canvas(200, 60, {200, 200, 200});
  canvas.Text("Hello", 50, 30, 20, {30, 36, 110});
  canvas.Text("World 42", 150, 30, 20, {30, 36, 110});
  canvas.Text("5", 20, 10, 9, {30, 36, 110}, TextUse::kFrameMark);
  // A shape over part of "Hello", then writing over part of "World 42".
  canvas.FillRect(30, 0, 10, 60, {255, 0, 0});
  canvas.Text("XX", 160, 30, 24, {0, 120, 0});
  const std::vector<TextMark>& marks = canvas.TextMarks();
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(marks[0].text, "Hello");
  EXPECT_GT(marks[0].inkPixels, 40);
  EXPECT_GT(marks[0].coveredByShape, 0);
  EXPECT_EQ(marks[0].coveredByText, 0);
  EXPECT_EQ(marks[1].coveredByShape, 0);
  EXPECT_GT(marks[1].coveredByText, 0);
  EXPECT_EQ(marks[1].coveringText, 3);
  // The ink's box as laid out, and the figures' height at 20 pixels.
  EXPECT_LT(marks[0].ink.left, 50);
  EXPECT_GT(marks[0].ink.right, 50);
  EXPECT_EQ(marks[0].digitHeight, 0);
  EXPECT_GE(marks[1].digitHeight, 13);
  EXPECT_LE(marks[1].digitHeight, 16);
  EXPECT_EQ(marks[2].use, TextUse::kFrameMark);
  // A text drawn past the canvas keeps its whole box.
  Canvas small(30, 20, {200, 200, 200});
  small.Text("Butterfly", 15, 10, 14, {30, 36, 110});
  EXPECT_LT(small.TextMarks()[0].ink.left, 0);
  EXPECT_GT(small.TextMarks()[0].ink.right, 30);
}

TEST(CanvasTextMarks, ShadowsAreNoTextAndMirroringKeepsTheInk) {
  Canvas canvas(100, 40, {200, 200, 200});
  canvas.Text("Title", 52, 22, 20, {30, 36, 110}, TextUse::kShadow);
  canvas.Text("Title", 50, 20, 20, {255, 255, 255});
  ASSERT_EQ(canvas.TextMarks().size(), 1u);
  EXPECT_EQ(canvas.TextMarks()[0].coveredByText, 0);
  // Turned around, the ink is where the pixels went.
  Canvas turned(100, 40, {200, 200, 200});
  turned.Text("ab", 20, 20, 20, {30, 36, 110});
  const demogen::PixelBox before = turned.TextMarks()[0].ink;
  turned.MirrorColumns(0, 100);
  const demogen::PixelBox after = turned.TextMarks()[0].ink;
  EXPECT_EQ(after.left, 100 - before.right);
  EXPECT_EQ(after.right, 100 - before.left);
  int ink = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (!turned.IsTextInk(x, y)) continue;
      ++ink;
      EXPECT_TRUE(x >= after.left && x < after.right) << x;
    }
  }
  EXPECT_EQ(ink, turned.TextMarks()[0].inkPixels);
}

TEST(DrawLabelRows, ALabelTooLongForAReadableSizeIsBrokenAtItsBlanks) {
  Canvas canvas(70, 90, {200, 200, 200});
  demogen::DrawLabel(canvas, {"sheep 1 talks"}, 4, 4, 62, 82, {30, 36, 110});
  const std::vector<TextMark>& marks = canvas.TextMarks();
  ASSERT_GE(marks.size(), 2u);
  for (const TextMark& mark : marks) {
    EXPECT_GE(mark.pixelSize, demogen::kReadableTextSize) << mark.text;
    EXPECT_LE(mark.ink.right, 66) << mark.text;
  }
  // A word alone cannot be broken: it shrinks as before.
  Canvas narrow(30, 20, {200, 200, 200});
  demogen::DrawLabel(narrow, {"helicopter"}, 0, 0, 30, 20, {30, 36, 110});
  ASSERT_EQ(narrow.TextMarks().size(), 1u);
  EXPECT_LT(narrow.TextMarks()[0].pixelSize, demogen::kReadableTextSize);
}

}  // namespace
