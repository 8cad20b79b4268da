// The look shared by the demo pictures: the ink, the friendly colours a
// picture takes by its name, and labels fitted into boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "demo/generator/canvas.h"

namespace demogen {

// Sprites treat pixel value 0 as transparent, so drawn ink is never black:
// the darkest ink is this navy.
inline constexpr Colour kInk{30, 36, 110};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

// A bright, friendly colour picked by `key` (a file name), so the same name
// always gets the same colour.
Colour Theme(std::string_view key);
Colour Lighter(Colour c, double amount);
Colour Darker(Colour c, double amount);
// `a` moved towards `b` by `amount` (0 to 1).
Colour Mix(Colour a, Colour b, double amount);

// A label's lines, "|" between them.
std::vector<std::string> LabelLines(std::string_view label);
// The largest pixel size, at most `wanted`, at which the text fits `width`.
int FittingSize(const std::string& text, int wanted, int width);
// The smallest size of writing a child reads on the 640 x 480 screen (its
// figures some 9 pixels high): a label that would shrink below it is broken
// into rows instead where it can be.
inline constexpr int kReadableTextSize = 12;
// Label lines centred in a box: the first line large, the others smaller;
// a line that would have to shrink below kReadableTextSize is broken at its
// blanks where its rows then fit. The first line is written as `firstUse`
// (a strip frame's number is a frame mark), the others as labels.
void DrawLabel(Canvas& canvas, const std::vector<std::string>& lines, int x, int y, int w, int h, Colour ink,
               TextUse firstUse = TextUse::kLabel);
// `text` broken into lines no wider than `width` at `pixelSize`, at blanks.
std::vector<std::string> WrapText(const std::string& text, int pixelSize, int width);

}  // namespace demogen
