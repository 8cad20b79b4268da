/*
 * Paints backdrops, buttons and title plates onto a Canvas from a MediaFile's size, name and text.
 * A backdrop is built in layers: its layout text is parsed, the ground colour is settled, the
 * gradient and bubbles go down, and then each layout item is painted over what is already there.
 * Buttons and banners need no layout and take their shades from Theme(file.name). The drawing
 * helpers keep no state between calls, and what they share is the canvas, so the order of calls
 * decides what covers what.
 */
#include "demo/generator/screen_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "demo/generator/drawing_style.h"
#include "demo/generator/icon_pictures.h"
#include "demo/set/media_text.h"

namespace demogen {
namespace {

using demoset::LayoutItem;
using demoset::LayoutItemKind;
using demoset::MediaFile;

// Backdrops.
constexpr Colour kPaper{255, 252, 238};
constexpr Colour kPaperRim{214, 196, 160};
constexpr Colour kNoteCard{255, 255, 250};
constexpr Colour kShadow{20, 30, 60};
constexpr int kShadowAlpha = 56;
constexpr int kShadowOffset = 4;
constexpr int kPanelRadius = 12;
constexpr int kPanelRim = 3;
constexpr int kNoteRadius = 12;
constexpr int kNoteRim = 3;
constexpr int kNotePadding = 10;
constexpr int kNoteHeadingSize = 19;
constexpr int kNoteBodySize = 15;
// Does three jobs: a heading that would fall below it is tried on two lines, the body text stops
// shrinking at it, and the heading's room is reckoned with it.
constexpr int kSmallestNoteText = 10;
constexpr Colour kHillBack{150, 210, 122};
constexpr Colour kHillFront{104, 182, 90};
constexpr int kBubbles = 16;

// Buttons and banners.
constexpr Colour kHoverRim{236, 160, 24};
constexpr Colour kDisabledInk{140, 140, 146};

// 32-bit FNV-1a. Unlike std::hash, its value is fixed by the bytes alone, so a name gives the same
// bubbles on every run and platform.
uint32_t Hash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// A rounded rectangle laid over the picture as a tint (shadows).
void TintRoundRect(Canvas& canvas, int x, int y, int w, int h, int radius, Colour c, int alpha) {
  // The shape is drawn white on a black scratch canvas, so a mask pixel's red value is its
  // coverage. With alpha 56, a white pixel blends at 56, a mid grey of 128 at 128 * 56 / 255 = 28,
  // and the black corners at 0.
  Canvas mask(w, h, kBlack);
  mask.FillRoundRect(0, 0, w, h, radius, kWhite);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) canvas.Blend(x + xx, y + yy, c, mask.At(xx, yy).r * alpha / 255);
  }
}

// Text whose left edge is at x, centred on the row at cy.
void TextFromLeft(Canvas& canvas, const std::string& text, int x, double cy, int size, Colour c) {
  // Canvas::Text centres on the x it is given, so half the text's width is added to keep the left
  // edge at x.
  canvas.Text(text, x + Canvas::TextWidth(text, size) / 2.0, cy, size, c);
}

void DrawGround(Canvas& canvas, Colour ground, std::string_view name) {
  canvas.FillGradient(0, 0, canvas.Width(), canvas.Height(), ground, Lighter(ground, 0.6));
  // Soft bubbles, placed by the file's name so each backdrop is its own.
  uint32_t seed = Hash(name);
  // A linear congruential generator whose 32-bit wraparound is intended. The low 8 bits are
  // dropped because they repeat after short periods; the result is 0 to 65535.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) & 0xFFFF;
  };
  for (int i = 0; i < kBubbles; ++i) {
    // Each draw has its own statement because argument evaluation order is unspecified. Drawing
    // inside the FillEllipse call could swap x, y and r between compilers.
    const double x = next() % static_cast<unsigned>(canvas.Width());
    const double y = next() % static_cast<unsigned>(canvas.Height());
    // Radii run from 10 to 43.
    const double r = 10 + next() % 34;
    canvas.FillEllipse(x, y, r, r, Lighter(ground, 0.7), 60);
  }
}

// Two rows of rolling hills, the far one lighter, from about `top` down.
void DrawHills(Canvas& canvas, int top) {
  const struct {
    double lift, phase;
    Colour colour;
  } rows[] = {{-14, 2.1, kHillBack}, {0, 0, kHillFront}};
  // The far row comes first so that the near one covers its lower part.
  for (const auto& row : rows) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const double edge = top + row.lift + 8 * std::sin(x / 70.0 + row.phase) + 5 * std::sin(x / 29.0 + 1.3 + row.phase);
      const int first = static_cast<int>(std::ceil(edge));
      // Smooths the crest: the pixel above the first full row is blended by the share of it that
      // the hill covers. An edge at 100.3 gives first = 101, and row 100 gets 0.7 * 255, cut to
      // 178.
      canvas.Blend(x, first - 1, row.colour, static_cast<int>((first - edge) * 255));
      canvas.FillRect(x, first, 1, canvas.Height() - first, row.colour);
    }
  }
}

void DrawPanel(Canvas& canvas, const LayoutItem& item) {
  // Order matters here: the shadow, then the whole shape in the rim colour, then the paper inset
  // by the rim's width. The inner radius is smaller by the same width (12 - 3 = 9), so the rim
  // stays even around the corners.
  TintRoundRect(canvas, item.x + kShadowOffset, item.y + kShadowOffset, item.w, item.h, kPanelRadius, kShadow,
                kShadowAlpha);
  canvas.FillRoundRect(item.x, item.y, item.w, item.h, kPanelRadius, kPaperRim);
  canvas.FillRoundRect(item.x + kPanelRim, item.y + kPanelRim, item.w - 2 * kPanelRim, item.h - 2 * kPanelRim,
                       kPanelRadius - kPanelRim, kPaper);
}

// The heading's lines and size: one line as large as the card's width
// allows; a heading that would be smaller than the smallest readable text
// goes onto two lines at its words, as large as the card's width and the
// height `room` left for it allow.
std::vector<std::string> HeadingLines(const std::string& heading, int inner, int room, int* size) {
  *size = FittingSize(heading, kNoteHeadingSize, inner);
  // The one-line size is kept whenever it is readable, even if two lines would allow larger text.
  if (*size >= kSmallestNoteText) return {heading};
  for (int wrapped = kNoteHeadingSize; wrapped >= kSmallestNoteText; --wrapped) {
    std::vector<std::string> lines = WrapText(heading, wrapped, inner);
    // A row takes 5/4 of the text size in whole pixels: at size 19 that is 23, so two rows need a
    // room of 46.
    const bool fits = lines.size() <= 2 && static_cast<int>(lines.size()) * (wrapped * 5 / 4) <= room &&
                      std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
                        // Wrapping alone does not settle the fit, so each line is measured again
                        // and the size is refused if one is still wider than the card.
                        return Canvas::TextWidth(line, wrapped) <= inner;
                      });
    if (fits) {
      *size = wrapped;
      return lines;
    }
  }
  // No readable size fits, so the heading stays on one line at the smaller size FittingSize gave,
  // which is still in *size.
  return {heading};
}

// A note: the heading and the wrapped lines, left-aligned; the text shrinks
// until it fits the card.
void DrawNote(Canvas& canvas, const LayoutItem& item, Colour ground) {
  TintRoundRect(canvas, item.x + kShadowOffset, item.y + kShadowOffset, item.w, item.h, kNoteRadius, kShadow,
                kShadowAlpha);
  canvas.FillRoundRect(item.x, item.y, item.w, item.h, kNoteRadius, Darker(ground, 0.25));
  canvas.FillRoundRect(item.x + kNoteRim, item.y + kNoteRim, item.w - 2 * kNoteRim, item.h - 2 * kNoteRim,
                       kNoteRadius - kNoteRim, kNoteCard);
  // The first part is the heading; the others are body paragraphs, each wrapped on its own.
  const std::vector<std::string> parts = LabelLines(item.text);
  const int inner = item.w - 2 * kNotePadding;
  const int room = item.h - 2 * kNotePadding;
  int heading = 0;
  // Room for the heading: the card less a line of the smallest text for
  // each further part.
  const int headingRoom = room - 2 - static_cast<int>(parts.size() - 1) * (kSmallestNoteText * 5 / 4);
  const std::vector<std::string> headingLines = HeadingLines(parts[0], inner, headingRoom, &heading);
  const int headingRows = static_cast<int>(headingLines.size());
  int body = kNoteBodySize;
  std::vector<std::string> lines;
  // Wraps the body afresh at each size, because smaller text breaks at other words.
  for (;;) {
    lines.clear();
    for (size_t i = 1; i < parts.size(); ++i) {
      for (std::string& line : WrapText(parts[i], body, inner)) lines.push_back(std::move(line));
    }
    // Uses the same integer row heights and 2-pixel gap as the drawing below, so keep the two in
    // step. A one-row heading at 19 with three body rows at 15 takes 23 + 2 + 3 * 18 = 79.
    const int height = headingRows * (heading * 5 / 4) + 2 + static_cast<int>(lines.size()) * (body * 5 / 4);
    // The lower bound on the body size ends the loop even when the text is still taller than the
    // room.
    if (height <= room || body <= kSmallestNoteText) break;
    --body;
    heading = std::max(body + 2, heading - 1);
  }
  const int left = item.x + kNotePadding;
  double y = item.y + kNotePadding;
  for (const std::string& line : headingLines) {
    // Text is centred vertically too: 5/8 of the size is half of a row that is 5/4 of the size
    // high.
    canvas.Text(line, left + Canvas::TextWidth(line, heading) / 2.0, y + heading * 5 / 8.0, heading,
                Darker(ground, 0.55));
    y += heading * 5 / 4;
  }
  y += 2;
  for (const std::string& line : lines) {
    TextFromLeft(canvas, line, left, y + body * 5 / 8.0, body, kInk);
    y += body * 5 / 4;
  }
}

// Large white writing with a navy shadow, centred in the box.
void DrawTitle(Canvas& canvas, const LayoutItem& item) {
  const std::vector<std::string> lines = LabelLines(item.text);
  const int count = static_cast<int>(lines.size());
  // Letters take 4/5 of each line's share of the height: a box 60 high with two lines gives 240 /
  // 10 = 24 in rows of 30. The size starts at no less than 8.
  int size = std::max(8, item.h * 4 / (5 * count));
  // All lines share one size, that of the line that needs the smallest.
  for (const std::string& line : lines) size = std::min(size, FittingSize(line, size, item.w - 4));
  const double lineHeight = item.h / static_cast<double>(count);
  for (int i = 0; i < count; ++i) {
    const double cx = item.x + item.w / 2.0, cy = item.y + lineHeight * (i + 0.5);
    // The shadow must go down first, or it would cover the white letters.
    canvas.Text(lines[i], cx + 2, cy + 2, size, kInk, TextUse::kShadow);
    canvas.Text(lines[i], cx, cy, size, kWhite);
  }
}

// One image of a button: a rim, a plate shaded top to bottom, a shine under
// the top rim, and the label.
struct ButtonLook {
  Colour rim;
  int rimWidth;
  Colour top, bottom;
  bool shine;
  Colour ink;
  int push;  // the label's offset, pressed in
};

void DrawButtonImage(Canvas& canvas, int x, int w, int h, const ButtonLook& look, const std::string& label) {
  // The rim is what remains of this fill once the plate is painted inside it.
  canvas.FillRect(x, 0, w, h, look.rim);
  const int r = look.rimWidth;
  canvas.FillGradient(x + r, r, w - 2 * r, h - 2 * r, look.top, look.bottom);
  if (look.shine) canvas.FillRect(x + r, r, w - 2 * r, 1, Lighter(look.top, 0.6));
  // Leaves 8 pixels free on each side of the label, rim included.
  const int size = FittingSize(label, h / 2, w - 16);
  canvas.Text(label, x + w / 2.0 + look.push, h / 2.0 + look.push, size, look.ink);
}

}  // namespace

Canvas DrawBackdrop(const MediaFile& file, std::string* error) {
  std::string reason;
  const std::optional<demoset::BackdropLayout> layout =
      demoset::ParseBackdropLayout(file.text, file.width, file.height, &reason);
  Colour ground = Theme(file.name);
  if (layout) {
    // The ground is looked up before anything is drawn, since the canvas, the bubbles and the
    // notes' shades depend on it. If several are given, the last one wins; with none, the theme
    // colour stays.
    for (const LayoutItem& item : layout->items) {
      if (item.kind == LayoutItemKind::kGround) {
        ground = {static_cast<uint8_t>(item.red), static_cast<uint8_t>(item.green), static_cast<uint8_t>(item.blue)};
      }
    }
  }
  Canvas canvas(file.width, file.height, ground);
  DrawGround(canvas, ground, file.name);
  if (!layout) {
    if (error) *error = "cannot read the layout: " + reason;
    return canvas;
  }
  // Items are painted in layout order, so a later one covers an earlier one.
  for (const LayoutItem& item : layout->items) {
    switch (item.kind) {
      case LayoutItemKind::kGround: break;
      case LayoutItemKind::kHills: DrawHills(canvas, item.y); break;
      case LayoutItemKind::kPanel: DrawPanel(canvas, item); break;
      case LayoutItemKind::kNote: DrawNote(canvas, item, ground); break;
      case LayoutItemKind::kTitle: DrawTitle(canvas, item); break;
      case LayoutItemKind::kIcon:
        // The lookup's result is used directly, so item.text must name a shape that FindIconShape
        // knows.
        DrawIconOver(canvas, *demoset::FindIconShape(item.text), "", item.x, item.y, item.w, item.h);
        break;
      case LayoutItemKind::kHole: canvas.FillRect(item.x, item.y, item.w, item.h, kBlack); break;
    }
  }
  return canvas;
}

Canvas DrawButton(const MediaFile& file) {
  const Colour theme = Theme(file.name);
  // The order is the order of the images in the file. The pressed look runs dark to light, the
  // reverse of the others, and has no shine, so the plate seems sunken.
  const ButtonLook looks[demoset::kButtonImages] = {
      {Darker(theme, 0.45), 2, Lighter(theme, 0.6), Lighter(theme, 0.1), true, kInk, 0},
      {Darker(theme, 0.45), 2, Darker(theme, 0.12), Lighter(theme, 0.3), false, kInk, 1},
      {kHoverRim, 3, Lighter(theme, 0.85), Lighter(theme, 0.5), true, kInk, 0},
      {Colour{150, 150, 156}, 2, Colour{234, 234, 234}, Colour{204, 204, 208}, true, kDisabledInk, 0},
  };
  // A frame count below 1 still gives one image.
  const int images = std::max(file.frames, 1);
  Canvas canvas(file.width * images, file.height, kWhite);
  for (int i = 0; i < images; ++i) {
    // Image i starts at i * file.width, so with a width of 100 the hover image starts at 200. Past
    // the last look the looks start over.
    DrawButtonImage(canvas, i * file.width, file.width, file.height, looks[i % demoset::kButtonImages], file.text);
  }
  return canvas;
}

Canvas DrawBanner(const MediaFile& file) {
  const Colour theme = Theme(file.name);
  const int w = file.width, h = file.height;
  Canvas canvas(w, h, Darker(theme, 0.45));
  canvas.FillGradient(2, 2, w - 4, h - 4, theme, Darker(theme, 0.18));
  canvas.FillRect(2, 2, w - 4, 1, Lighter(theme, 0.5));
  const double dot = std::max(2.0, h / 9.0);
  // One dot near each end, its centre h / 2.5 from the edge. At 300 x 45 the radius is 5 and the
  // centres are at 18 and 282.
  for (const double cx : {h / 2.5, w - h / 2.5}) canvas.FillEllipse(cx, h / 2.0, dot, dot, Lighter(theme, 0.6));
  // Keeps 0.8 of the height free at each end so the label clears the dots: at 300 x 45 it may be
  // 300 - 72 = 228 wide.
  const int size = FittingSize(file.text, h * 3 / 5, w - static_cast<int>(h * 1.6));
  canvas.Text(file.text, w / 2.0 + 1, h / 2.0 + 1, size, Darker(theme, 0.6), TextUse::kShadow);
  canvas.Text(file.text, w / 2.0, h / 2.0, size, kWhite);
  return canvas;
}

}  // namespace demogen
