#include "common/dialog_layout.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// A context on one pixel, for measuring: only its font matters.
class Measurer {
 public:
  Measurer() : dc_(reinterpret_cast<uint8_t*>(&pixel_), 1, 1, 2, platform::PixelFormat::Rgb565()) {}

  int TextWidth(const std::string& text, int fontHeight) {
    dc_.SelectFont(DialogFont(fontHeight, false));
    return dc_.GetTextExtent(text).cx;
  }
  int LineHeight(int fontHeight) {
    dc_.SelectFont(DialogFont(fontHeight, false));
    return dc_.GetTextMetrics().height;
  }
  int LabelWidth(const std::string& label) {
    dc_.SelectFont(DialogFont(kDialogButtonFontHeight, true));
    return dc_.GetTextExtent(label).cx;
  }

 private:
  uint16_t pixel_ = 0;
  platform::Dc dc_;
};

bool IsFileNameSeparator(char c) { return c == '\\' || c == '/'; }

// The pieces a word too wide for a line is broken into: after each path
// separator, and a piece still too wide after as many characters as fit.
std::vector<std::string> WordPieces(const std::string& word, int width, int fontHeight, Measurer& measurer) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    if (IsFileNameSeparator(word[i]) || i + 1 == word.size()) {
      std::string piece = word.substr(start, i + 1 - start);
      while (measurer.TextWidth(piece, fontHeight) > width && piece.size() > 1) {
        size_t fit = 1;
        while (fit < piece.size() && measurer.TextWidth(piece.substr(0, fit + 1), fontHeight) <= width) ++fit;
        pieces.push_back(piece.substr(0, fit));
        piece.erase(0, fit);
      }
      pieces.push_back(piece);
      start = i + 1;
    }
  }
  return pieces;
}

void TrimEnd(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

int FontHeightFor(DialogTextStyle style, int messageHeight) {
  return style == DialogTextStyle::kNote ? std::min(kDialogNoteFontHeight, messageHeight) : messageHeight;
}

// Places items of the given widths in a centred row.
std::vector<platform::Rect> CentredRow(const std::vector<int>& widths, int gap, int centreX, int top, int height) {
  int total = 0;
  for (int w : widths) total += w;
  if (!widths.empty()) total += gap * static_cast<int>(widths.size() - 1);
  int x = centreX - total / 2;
  std::vector<platform::Rect> rects;
  for (int w : widths) {
    rects.push_back({x, top, x + w, top + height});
    x += w + gap;
  }
  return rects;
}

// Sizes of the choices: the usual ones, and smaller ones for a list that
// would take more than two rows.
struct ChoiceSize {
  int width;
  int height;
  int gap;
};
constexpr ChoiceSize kUsualChoice{kDialogChoiceWidth, kDialogChoiceHeight, kDialogChoiceGap};
constexpr ChoiceSize kCompactChoice{56, 30, 8};
constexpr int kMostUsualChoiceRows = 2;

// Greedy filling of each line, as DrawText breaks words: words join the line
// while it fits and the blanks at a break are dropped; a word wider than a
// whole line is broken after its path separators, and where even that does
// not fit, between characters. Every line fits `width`.
std::string WrapDialogText(const std::string& text, int width, int fontHeight, Measurer& measurer) {
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::string line;
    size_t i = 0;
    while (i < paragraph.size()) {
      const size_t wordStart = std::min(paragraph.find_first_not_of(' ', i), paragraph.size());
      const size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
      const std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
      std::string glue = paragraph.substr(i, wordStart - i);
      i = wordEnd;
      // Blanks that open a paragraph give way to a word that needs the room.
      if (line.find_first_not_of(' ') == std::string::npos &&
          measurer.TextWidth(line + glue + word, fontHeight) > width) {
        line.clear();
        glue.clear();
      }
      if (word.empty() || measurer.TextWidth(line + glue + word, fontHeight) <= width) {
        line += glue + word;
        continue;
      }
      if (!line.empty()) {
        TrimEnd(line);
        out += line + "\n";
        line.clear();
      }
      if (measurer.TextWidth(word, fontHeight) <= width) {
        line = word;
        continue;
      }
      // Wider than a whole line: its pieces fill as many lines as they need.
      for (const std::string& piece : WordPieces(word, width, fontHeight, measurer)) {
        if (!line.empty() && measurer.TextWidth(line + piece, fontHeight) > width) {
          out += line + "\n";
          line.clear();
        }
        line += piece;
      }
    }
    if (line.find_first_not_of(' ') != std::string::npos) TrimEnd(line);
    out += line;
    if (end == text.size()) break;
    out += "\n";
    start = end + 1;
  }
  return out;
}

int ChoicesPerRow(int innerWidth, const ChoiceSize& size) {
  return std::max(1, (innerWidth + size.gap) / (size.width + size.gap));
}

std::vector<int> ButtonWidths(const DialogForm& form, Measurer& measurer) {
  std::vector<int> widths;
  for (const DialogButton& b : form.buttons) {
    widths.push_back(std::max(kDialogButtonMinWidth, measurer.LabelWidth(b.label) + 2 * kDialogPadding));
  }
  return widths;
}

// The widest word of the texts (runs of characters between blanks and line
// breaks) in the message font.
int WidestWord(const DialogForm& form, int fontHeight, Measurer& measurer) {
  int widest = 0;
  for (const auto* texts : {&form.textsBefore, &form.textsAfter}) {
    for (const DialogText& t : *texts) {
      const int height = FontHeightFor(t.style, fontHeight);
      size_t i = 0;
      while (i < t.text.size()) {
        const size_t end = std::min(t.text.find_first_of(" \n", i), t.text.size());
        if (end > i) widest = std::max(widest, measurer.TextWidth(t.text.substr(i, end - i), height));
        i = end + 1;
      }
    }
  }
  return widest;
}

// The layout with the box at the picture's left-top corner.
DialogLayout LayOut(const DialogForm& form, int boxWidth, int messageFontHeight, const ChoiceSize& choice,
                    Measurer& measurer) {
  DialogLayout layout;
  const int innerWidth = boxWidth - 2 * kDialogPadding;
  int y = kDialogBannerHeight + kDialogPadding;
  auto placeTexts = [&](const std::vector<DialogText>& texts) {
    for (const DialogText& t : texts) {
      const int fontHeight = FontHeightFor(t.style, messageFontHeight);
      std::string wrapped = WrapDialogText(t.text, innerWidth, fontHeight, measurer);
      const int lineHeight = measurer.LineHeight(fontHeight);
      const int h = lineHeight * static_cast<int>(1 + std::count(wrapped.begin(), wrapped.end(), '\n'));
      layout.texts.push_back({{kDialogPadding, y, kDialogPadding + innerWidth, y + h},
                              fontHeight,
                              lineHeight,
                              t.style,
                              std::move(wrapped)});
      y += h + kDialogTextGap;
    }
  };
  placeTexts(form.textsBefore);
  if (form.hasChoices) {
    // As many choices a row as the box holds; an empty list keeps the room
    // of a row, so the dialog shows where the drives would be.
    y += kDialogTextGap / 2;
    const int perRow = ChoicesPerRow(innerWidth, choice);
    const int count = static_cast<int>(form.choices.size());
    const int rows = std::max(1, (count + perRow - 1) / perRow);
    for (int row = 0; row < rows; ++row) {
      const int inRow = std::min(perRow, count - row * perRow);
      if (inRow <= 0) break;
      const int top = y + row * (choice.height + choice.gap);
      for (const platform::Rect& r :
           CentredRow(std::vector<int>(inRow, choice.width), choice.gap, boxWidth / 2, top, choice.height)) {
        layout.choices.push_back(r);
      }
    }
    const int rowsHeight = rows * choice.height + (rows - 1) * choice.gap;
    const int rowWidth =
        count == 0 ? choice.width * 2 : std::min(count, perRow) * (choice.width + choice.gap) - choice.gap;
    layout.choiceRow = {boxWidth / 2 - rowWidth / 2, y, boxWidth / 2 - rowWidth / 2 + rowWidth, y + rowsHeight};
    y += rowsHeight + kDialogTextGap + kDialogTextGap / 2;
  }
  placeTexts(form.textsAfter);
  // Each field a centred row: its text, its entry, its second text.
  for (const DialogField& field : form.fields) {
    const int beforeWidth = field.before.empty() ? 0 : measurer.TextWidth(field.before, messageFontHeight);
    const int afterWidth = field.after.empty() ? 0 : measurer.TextWidth(field.after, messageFontHeight);
    const int entryWidth = field.kind == DialogFieldKind::kNumber ? kDialogNumberWidth : kDialogCheckSize;
    const int entryHeight = field.kind == DialogFieldKind::kNumber ? kDialogFieldHeight : kDialogCheckSize;
    const int rowWidth = beforeWidth + entryWidth + afterWidth + (beforeWidth > 0 ? kDialogFieldGap : 0) +
                         (afterWidth > 0 ? kDialogFieldGap : 0);
    int x = std::max(kDialogPadding, boxWidth / 2 - rowWidth / 2);
    DialogFieldPlace place;
    place.before = {x, y, x + beforeWidth, y + kDialogFieldHeight};
    x += beforeWidth + (beforeWidth > 0 ? kDialogFieldGap : 0);
    const int entryTop = y + (kDialogFieldHeight - entryHeight) / 2;
    place.entry = {x, entryTop, x + entryWidth, entryTop + entryHeight};
    x += entryWidth + (afterWidth > 0 ? kDialogFieldGap : 0);
    place.after = {x, y, x + afterWidth, y + kDialogFieldHeight};
    layout.fields.push_back(place);
    y += kDialogFieldHeight + kDialogTextGap;
  }
  y += kDialogPadding - kDialogTextGap;
  layout.buttons = CentredRow(ButtonWidths(form, measurer), kDialogButtonGap, boxWidth / 2, y, kDialogButtonHeight);
  y += kDialogButtonHeight + kDialogPadding;
  layout.box = {0, 0, boxWidth, y};
  layout.banner = {0, 0, boxWidth, kDialogBannerHeight};
  return layout;
}

void Offset(platform::Rect& r, int dx, int dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
}

void OffsetField(DialogFieldPlace& f, int dx, int dy) {
  Offset(f.before, dx, dy);
  Offset(f.entry, dx, dy);
  Offset(f.after, dx, dy);
}

}  // namespace

std::shared_ptr<platform::Font> DialogFont(int height, bool bold) {
  // Fonts stay open for the run; a dialog uses a handful of sizes.
  static std::map<std::pair<int, bool>, std::shared_ptr<platform::Font>> fonts;
  auto& font = fonts[{height, bold}];
  if (!font)
    font = platform::CreateFont({height, bold ? platform::FW_BOLD : platform::FW_NORMAL, false, false, "Arial"});
  return font;
}

DialogLayout LayoutDialog(const DialogForm& form, int pictureWidth, int pictureHeight) {
  Measurer measurer;
  const int narrowest = 2 * kDialogPadding + kDialogButtonMinWidth;
  const int widest = std::max(narrowest, pictureWidth - 2 * kDialogMargin);
  // The asked width, widened for the buttons and for the choices when they
  // do not fit it.
  int boxWidth = std::clamp(form.width, narrowest, widest);
  const std::vector<int> buttonWidths = ButtonWidths(form, measurer);
  int buttonsWidth = 2 * kDialogPadding;
  for (int w : buttonWidths) buttonsWidth += w + kDialogButtonGap;
  if (!buttonWidths.empty()) buttonsWidth -= kDialogButtonGap;
  boxWidth = std::clamp(buttonsWidth, boxWidth, widest);
  // A word wider than the box (a long file name) widens it up to the picture.
  boxWidth = std::clamp(WidestWord(form, kDialogMessageFontHeight, measurer) + 2 * kDialogPadding, boxWidth, widest);
  const int count = static_cast<int>(form.choices.size());
  const int choicesWidth = 2 * kDialogPadding + count * (kUsualChoice.width + kUsualChoice.gap) - kUsualChoice.gap;
  if (form.hasChoices) boxWidth = std::clamp(choicesWidth, boxWidth, widest);
  const int perRow = ChoicesPerRow(boxWidth - 2 * kDialogPadding, kUsualChoice);
  const ChoiceSize& choice = (count + perRow - 1) / perRow > kMostUsualChoiceRows ? kCompactChoice : kUsualChoice;

  const int maxHeight = pictureHeight - 2 * kDialogMargin;
  DialogLayout layout;
  for (int fontHeight = kDialogMessageFontHeight; fontHeight >= kDialogSmallestFontHeight; fontHeight -= 3) {
    layout = LayOut(form, boxWidth, fontHeight, choice, measurer);
    if (layout.box.bottom <= maxHeight) break;
  }
  // Even the smallest font does not hold the texts: the tallest text gives up
  // its last lines, whole lines so that none shows cut in half, until the box
  // fits; everything below it moves up.
  for (int overflow = layout.box.bottom - maxHeight; overflow > 0; overflow = layout.box.bottom - maxHeight) {
    auto tallest = std::max_element(layout.texts.begin(), layout.texts.end(), [](const auto& a, const auto& b) {
      return a.rect.bottom - a.rect.top < b.rect.bottom - b.rect.top;
    });
    if (tallest == layout.texts.end()) break;
    const int line = std::max(1, tallest->lineHeight);
    const int cut = std::min((overflow + line - 1) / line * line, tallest->rect.bottom - tallest->rect.top);
    if (cut <= 0) break;
    const int below = tallest->rect.bottom;
    tallest->rect.bottom -= cut;
    for (auto& t : layout.texts) {
      if (t.rect.top >= below) Offset(t.rect, 0, -cut);
    }
    if (layout.choiceRow.top >= below) {
      Offset(layout.choiceRow, 0, -cut);
      for (auto& c : layout.choices) Offset(c, 0, -cut);
    }
    for (auto& b : layout.buttons) Offset(b, 0, -cut);
    for (auto& f : layout.fields) {
      if (f.entry.top >= below) OffsetField(f, 0, -cut);
    }
    layout.box.bottom -= cut;
  }
  // Centre the box in the picture.
  const int dx = (pictureWidth - layout.box.right) / 2;
  const int dy = (pictureHeight - layout.box.bottom) / 2;
  Offset(layout.box, dx, dy);
  Offset(layout.banner, dx, dy);
  for (auto& t : layout.texts) Offset(t.rect, dx, dy);
  Offset(layout.choiceRow, dx, dy);
  for (auto& c : layout.choices) Offset(c, dx, dy);
  for (auto& b : layout.buttons) Offset(b, dx, dy);
  for (auto& f : layout.fields) OffsetField(f, dx, dy);
  return layout;
}

int DialogButtonAt(const DialogLayout& layout, int x, int y) {
  for (size_t i = 0; i < layout.buttons.size(); ++i) {
    if (RectContains(layout.buttons[i], x, y)) return static_cast<int>(i);
  }
  return -1;
}

int DialogChoiceAt(const DialogLayout& layout, int x, int y) {
  for (size_t i = 0; i < layout.choices.size(); ++i) {
    if (RectContains(layout.choices[i], x, y)) return static_cast<int>(i);
  }
  return -1;
}

int DialogFieldAt(const DialogLayout& layout, int x, int y) {
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    if (RectContains(layout.fields[i].entry, x, y)) return static_cast<int>(i);
  }
  return -1;
}
