// Bitmap fonts: loading ".fgf" files into the font table, selecting and
// freeing them.
#include <cstdio>
#include <memory>

#include "display/raster/raster_font.h"
#include "platform/files.h"

namespace raster {

namespace {

int GlyphRowBytes(int width) { return (width + 7) / 8; }

// Masks are stored top row first in the file; the library paints them
// bottom row first, like its images.
void TurnMaskOver(uint8_t* mask, int rowBytes, int rows) {
  for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(mask + top * rowBytes, mask + (top + 1) * rowBytes, mask + bottom * rowBytes);
  }
}

// Completely blank rows at the bottom of 'A': the row of its first inked
// byte in the turned mask. A font without ink in 'A' has nothing to stand
// on, so its text keeps the cursor row (0).
int BaselineOf(const BitmapFont& font) {
  const Glyph a = GlyphOf(font, 'A');
  const int rowBytes = GlyphRowBytes(a.width);
  if (!a.mask || rowBytes == 0) return 0;
  const int bytes = rowBytes * a.height;
  for (int i = 0; i < bytes; ++i) {
    if (a.mask[i] != 0) return i / rowBytes;
  }
  return 0;
}

}  // namespace

FontError ParseFont(const uint8_t* data, size_t size, BitmapFont& font, int* badCode) {
  if (!data || size < 2) return FontError::kShort;
  const bool wide = (data[0] & kFgfWideLayout) != 0;
  const size_t slotBytes = size_t{static_cast<uint8_t>(data[0] & 0x7F)} * data[1];
  const int count = wide ? kWideGlyphs : kNarrowGlyphs;
  const size_t blockBytes = (slotBytes + 2) * count;
  if (size - 2 < blockBytes) return FontError::kShort;

  BitmapFont loaded;
  loaded.glyphCount = count;
  loaded.slotBytes = static_cast<int>(slotBytes);
  loaded.block.resize(blockBytes);
  uint8_t* widths = loaded.block.data();
  uint8_t* heights = widths + count;
  uint8_t* masks = heights + count;
  const uint8_t* body = data + 2;
  if (!wide) {
    std::memcpy(widths, body, blockBytes);
  } else {
    // Each group of 64 codes holds its widths, heights and masks together;
    // in memory all widths come first, then all heights, then all masks.
    const size_t groupBytes = (slotBytes + 2) * kWideGroupGlyphs;
    for (int group = 0; group < kWideGlyphs / kWideGroupGlyphs; ++group) {
      const uint8_t* from = body + group * groupBytes;
      const size_t first = size_t{static_cast<unsigned>(group)} * kWideGroupGlyphs;
      std::memcpy(widths + first, from, kWideGroupGlyphs);
      std::memcpy(heights + first, from + kWideGroupGlyphs, kWideGroupGlyphs);
      std::memcpy(masks + first * slotBytes, from + 2 * kWideGroupGlyphs, kWideGroupGlyphs * slotBytes);
    }
  }

  // A glyph must fit its slot, or painting it would read the next glyph's
  // slot or past the block.
  for (int i = 0; i < count; ++i) {
    if (size_t{static_cast<unsigned>(GlyphRowBytes(widths[i]))} * heights[i] > slotBytes) {
      if (badCode) *badCode = wide ? i : i + kNarrowFirstCode;
      return FontError::kGlyphTooLarge;
    }
  }
  for (int i = 0; i < count; ++i) {
    const int rowBytes = GlyphRowBytes(widths[i]);
    if (rowBytes > 0 && heights[i] > 1) TurnMaskOver(masks + i * slotBytes, rowBytes, heights[i]);
  }
  loaded.baseline = BaselineOf(loaded);
  font = std::move(loaded);
  return FontError::kNone;
}

int InstallFont(BitmapFont&& font) {
  FontState& fonts = State().fonts;
  for (int i = 0; i < kFontSlots; ++i) {
    if (fonts.table[i].Loaded()) continue;
    fonts.table[i] = std::move(font);
    fonts.current = i + 1;
    return i + 1;
  }
  return 0;
}

Glyph GlyphOf(const BitmapFont& font, int code) {
  int index = code;
  if (font.glyphCount == kNarrowGlyphs) index = code - kNarrowFirstCode;
  if (!font.Loaded() || index < 0 || index >= font.glyphCount) return {};
  const uint8_t* widths = font.block.data();
  const uint8_t* heights = widths + font.glyphCount;
  Glyph glyph{widths[index], heights[index], nullptr};
  if (GlyphRowBytes(glyph.width) * glyph.height > 0) {
    glyph.mask = heights + font.glyphCount + static_cast<size_t>(index) * font.slotBytes;
  }
  return glyph;
}

const BitmapFont* CurrentFont() {
  const FontState& fonts = State().fonts;
  if (fonts.current < 1 || fonts.current > kFontSlots) return nullptr;
  const BitmapFont& font = fonts.table[fonts.current - 1];
  return font.Loaded() ? &font : nullptr;
}

}  // namespace raster

using namespace raster;

int rl_loadfont(const char* fileName) {
  if (!fileName) return 0;
  platform::UniqueFile file(platform::OpenFile(fileName, "rb"));
  if (!file) return 0;
  uint8_t header[2];
  if (std::fread(header, 1, sizeof header, file.get()) != sizeof header) {
    std::fprintf(stderr, "rl_loadfont: %s is short\n", fileName);
    return 0;
  }

  // A free entry first, so a full table costs no reading.
  const FontState& fonts = State().fonts;
  bool free = false;
  for (const BitmapFont& font : fonts.table) free = free || !font.Loaded();
  if (!free) return 0;

  const size_t slotBytes = size_t{static_cast<uint8_t>(header[0] & 0x7F)} * header[1];
  const size_t count = (header[0] & kFgfWideLayout) ? kWideGlyphs : kNarrowGlyphs;
  // The header states the size of the glyph block; a file that does not
  // hold it is refused before any memory is set aside for it.
  const size_t blockBytes = (slotBytes + 2) * count;
  const long start = std::ftell(file.get());
  const bool sized = start >= 0 && std::fseek(file.get(), 0, SEEK_END) == 0;
  const long end = sized ? std::ftell(file.get()) : -1;
  if (end < start || static_cast<size_t>(end - start) < blockBytes || std::fseek(file.get(), start, SEEK_SET) != 0) {
    std::fprintf(stderr, "rl_loadfont: %s is short\n", fileName);
    return 0;
  }
  std::vector<uint8_t> bytes(2 + blockBytes);
  bytes[0] = header[0];
  bytes[1] = header[1];
  const size_t got = std::fread(bytes.data() + 2, 1, bytes.size() - 2, file.get());
  BitmapFont font;
  int badCode = 0;
  switch (ParseFont(bytes.data(), 2 + got, font, &badCode)) {
    case FontError::kNone:
      return InstallFont(std::move(font));
    case FontError::kShort:
      std::fprintf(stderr, "rl_loadfont: %s is short\n", fileName);
      return 0;
    case FontError::kGlyphTooLarge:
      std::fprintf(stderr, "rl_loadfont: %s: glyph 0x%02X is larger than its mask slot\n", fileName, badCode);
      return 0;
  }
  return 0;
}

int rl_selectfont(int handle) {
  FontState& fonts = State().fonts;
  if (handle < 1 || handle > kFontSlots || !fonts.table[handle - 1].Loaded()) return 0;
  fonts.current = handle;
  return 0;
}

int rl_freefont(int handle) {
  FontState& fonts = State().fonts;
  if (handle < 0) {
    for (BitmapFont& font : fonts.table) font = BitmapFont{};
    fonts.current = 0;
    return 0;
  }
  if (handle == 0 || handle > kFontSlots) return 0;
  fonts.table[handle - 1] = BitmapFont{};
  if (fonts.current == handle) fonts.current = 0;
  return 0;
}
