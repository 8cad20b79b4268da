// Device contexts: their state, and text (TextOut, extents, DrawText).
#include "platform/gdi.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/gdi_state.h"

namespace platform {
namespace gdi_detail {

const Font& CurrentFont(const std::shared_ptr<Font>& selected) {
  if (selected) return *selected;
  // Windows' default DC font is the bold 16-pixel system font.
  static const std::shared_ptr<Font> fallback = CreateFont({16, FW_BOLD, false, false, "System"});
  return *fallback;
}

}  // namespace gdi_detail

namespace {

Rect Normalized(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Removes the mnemonic markers of dialog texts: "&&" shows one ampersand, a
// single "&" nothing.
std::string WithoutPrefixes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

Dc::Dc(Surface& surface) : surface_(&surface), state_(std::make_unique<State>()) {}

Dc::Dc(uint8_t* pixels, int width, int height, int pitch, const PixelFormat& format)
    : surface_(nullptr), state_(std::make_unique<State>()) {
  state_->memory = {pixels, width, height, pitch, format};
}

Dc::~Dc() = default;

bool Dc::CanDraw() const { return gdi_detail::CanvasOf(surface_, state_->memory).Usable(); }

void Dc::ResetToDefaults() {
  State fresh;
  fresh.memory = state_->memory;
  *state_ = fresh;
}

std::shared_ptr<Font> Dc::SelectFont(std::shared_ptr<Font> font) {
  std::swap(state_->font, font);
  return font;
}

ColorRef Dc::SetTextColor(ColorRef color) {
  return std::exchange(state_->textColor, color & 0xFFFFFF);
}

ColorRef Dc::SetBkColor(ColorRef color) { return std::exchange(state_->bkColor, color & 0xFFFFFF); }

int Dc::SetBkMode(int mode) {
  // An unknown mode is refused, as Windows returns 0 and keeps the old one.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(state_->bkMode, mode);
}

unsigned Dc::SetTextAlign(unsigned flags) { return std::exchange(state_->textAlign, flags); }

Size Dc::GetTextExtent(const std::string& text) {
  const Font& font = gdi_detail::CurrentFont(state_->font);
  return {gdi_detail::MeasureText(font, text), font.cellHeight};
}

TextMetrics Dc::GetTextMetrics() {
  const Font& font = gdi_detail::CurrentFont(state_->font);
  return {font.cellHeight, font.ascent, font.descent, font.externalLeading, font.aveCharWidth};
}

bool Dc::TextOut(int x, int y, const std::string& text) {
  const Font& font = gdi_detail::CurrentFont(state_->font);
  if (!font.face) return false;
  gdi_detail::Canvas canvas = gdi_detail::CanvasOf(surface_, state_->memory);
  if (!canvas.Usable()) return false;
  if (state_->textClip) canvas.IntersectClip(*state_->textClip);

  // Positions in 64 bits: a string placed near the ends of the int range
  // must not wrap around onto the surface.
  const int64_t width = gdi_detail::MeasureText(font, text);
  int64_t left = x;
  switch (state_->textAlign & TA_CENTER) {
    case TA_RIGHT: left = x - width; break;
    case TA_CENTER: left = x - width / 2; break;
    default: break;
  }
  int64_t top = y;
  switch (state_->textAlign & TA_BASELINE) {
    case TA_BOTTOM: top = static_cast<int64_t>(y) - font.cellHeight; break;
    case TA_BASELINE: top = static_cast<int64_t>(y) - font.ascent; break;
    default: break;
  }
  // Glyphs may overhang their advances a little (italics); a cell's height
  // of margin on each side covers that.
  const Rect clip = canvas.Clip();
  const int64_t margin = font.cellHeight;
  if (top >= clip.bottom || top + font.cellHeight <= clip.top || left - margin >= clip.right ||
      left + width + margin <= clip.left) {
    return true;  // wholly outside: nothing to draw
  }
  // From here the cell overlaps the clip vertically, so its top fits an int;
  // columns are brought within one pixel of the clip before narrowing.
  const int textTop = static_cast<int>(top);
  auto column = [&clip](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, clip.left - 1, clip.right + 1)); };
  if (state_->bkMode == OPAQUE) {
    canvas.Fill(column(left), textTop, column(left + width), textTop + font.cellHeight, canvas.Pack(state_->bkColor));
  }
  const ColorRef color = state_->textColor;
  int64_t pen = left;
  for (unsigned char c : text) {
    const gdi_detail::GlyphImage& glyph = font.face->Glyph(Windows1252CodePoint(c));
    const int64_t glyphLeft = pen + glyph.left;
    pen += glyph.advance;
    if (glyphLeft - margin >= clip.right) break;
    if (glyphLeft + glyph.width <= clip.left || glyphLeft >= clip.right) continue;
    const int gx = static_cast<int>(glyphLeft);
    const int gy = textTop + glyph.top;
    // Rows past the cell (only characters outside the code page have any)
    // are left out, so the ink never leaves the cell.
    const int rowFrom = std::max(0, clip.top - gy);
    const int rowTo = std::min({glyph.height, clip.bottom - gy, font.cellHeight - glyph.top});
    const int colFrom = std::max(0, clip.left - gx);
    const int colTo = std::min(glyph.width, clip.right - gx);
    for (int row = rowFrom; row < rowTo; ++row) {
      const uint8_t* coverage = glyph.alpha.data() + static_cast<size_t>(row) * glyph.width;
      for (int col = colFrom; col < colTo; ++col) canvas.Blend(gx + col, gy + row, color, coverage[col]);
    }
  }
  if (font.spec.underline && width > 0) {
    const int row = textTop + font.ascent + font.underlineOffset;
    const int bottom = std::min(row + font.underlineThickness, textTop + font.cellHeight);
    canvas.Fill(column(left), row, column(left + width), bottom, canvas.Pack(color));
  }
  return true;
}

int Dc::DrawText(const std::string& text, int left, int top, int right, int bottom, unsigned format) {
  Rect rect{left, top, right, bottom};
  return DrawText(text, rect, format);
}

int Dc::DrawText(const std::string& rawText, Rect& rect, unsigned format) {
  const Font& font = gdi_detail::CurrentFont(state_->font);
  const std::string text = (format & DT_NOPREFIX) ? rawText : WithoutPrefixes(rawText);
  if (text.empty()) {
    if (format & DT_CALCRECT) {
      rect.right = rect.left;
      rect.bottom = rect.top;
    }
    return 0;
  }
  const int lineHeight = font.cellHeight;
  const int boxWidth = rect.right - rect.left;
  auto measure = [&font](const std::string& s) { return gdi_detail::MeasureText(font, s); };

  // Lay the text out in lines of Windows-1252 bytes.
  std::vector<std::string> lines;
  if (format & DT_SINGLELINE) {
    std::string line;
    for (char c : text) {
      if (c != '\r' && c != '\n') line += c;
    }
    lines.push_back(line);
  } else {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string paragraph = text.substr(start, end - start);
      if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
      if (!(format & DT_WORDBREAK)) {
        lines.push_back(paragraph);
      } else {
        // Greedy filling: words join the line while it fits; the blanks at a
        // break are dropped; a word wider than the box gets a line of its own.
        std::string line;
        size_t i = 0;
        bool placedAny = false;
        while (i < paragraph.size()) {
          size_t wordEnd = paragraph.find(' ', i);
          if (wordEnd == std::string::npos) wordEnd = paragraph.size();
          size_t nextWord = paragraph.find_first_not_of(' ', wordEnd);
          if (nextWord == std::string::npos) nextWord = paragraph.size();
          const std::string word = paragraph.substr(i, wordEnd - i);
          const std::string candidate = line + word;
          if (!line.empty() && placedAny && measure(candidate) > boxWidth) {
            std::string finished = line;
            while (!finished.empty() && finished.back() == ' ') finished.pop_back();
            lines.push_back(finished);
            line = word;
          } else {
            line = candidate;
          }
          placedAny = placedAny || !word.empty();
          line += paragraph.substr(wordEnd, nextWord - wordEnd);
          i = nextWord;
        }
        while (!line.empty() && line.back() == ' ' && line.find_first_not_of(' ') != std::string::npos) {
          line.pop_back();
        }
        lines.push_back(line);
      }
      if (end == text.size()) break;
      start = end + 1;
    }
  }

  int widest = 0;
  std::vector<int> widths;
  widths.reserve(lines.size());
  for (const std::string& line : lines) {
    widths.push_back(measure(line));
    widest = std::max(widest, widths.back());
  }
  const int height = lineHeight * static_cast<int>(lines.size());

  int firstTop = rect.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) {
      firstTop = rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    } else if (format & DT_BOTTOM) {
      firstTop = rect.bottom - lineHeight;
    }
  }
  const int result = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))
                         ? firstTop - rect.top + lineHeight
                         : height;

  if (format & DT_CALCRECT) {
    // Broken lines keep the box's width unless a word is wider; otherwise
    // the box narrows or widens to the widest line.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE) && lines.size() > 1) {
      rect.right = rect.left + std::max(boxWidth, widest);
    } else {
      rect.right = rect.left + widest;
    }
    rect.bottom = rect.top + height;
    return result;
  }

  // Lines are placed left and top aligned whatever the context's alignment.
  const unsigned savedAlign = std::exchange(state_->textAlign, TA_LEFT | TA_TOP);
  const std::optional<Rect> savedClip = state_->textClip;
  if (!(format & DT_NOCLIP)) state_->textClip = Normalized(rect.left, rect.top, rect.right, rect.bottom);
  for (size_t i = 0; i < lines.size(); ++i) {
    int x = rect.left;
    if (format & DT_CENTER) {
      x = rect.left + (boxWidth - widths[i]) / 2;
    } else if (format & DT_RIGHT) {
      x = rect.right - widths[i];
    }
    TextOut(x, firstTop + static_cast<int>(i) * lineHeight, lines[i]);
  }
  state_->textClip = savedClip;
  state_->textAlign = savedAlign;
  return result;
}

}  // namespace platform
