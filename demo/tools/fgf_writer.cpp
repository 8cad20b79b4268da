// The ".fgf" writer and the FreeType renderer behind the demo fonts.
#include "demo/tools/fgf_writer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>

#include "platform/codepage.h"

namespace demotools {

namespace {

// A wide font is stored as 256 / 64 = 4 groups. The encoder and the decoder both step by this
// number, so it must divide kFgfWideGlyphs evenly, or the last glyphs would be left out.
constexpr int kGroupGlyphs = 64;
constexpr uint8_t kWideFlag = 0x80;
constexpr int kMaxFirstFactor = 127;
constexpr int kMaxSecondFactor = 255;
constexpr int kMaxGlyphSize = 255;
constexpr const char* kLiberationFolder = "/usr/share/fonts/truetype/liberation2";

// Appends the widths, heights and slot-sized masks of glyphs first..first+count-1.
void AppendGroup(const FgfFont& font, int first, int count, int slotBytes, std::vector<uint8_t>& out) {
  // All widths come first, then all heights, then the masks, so a group takes count * (slotBytes +
  // 2) bytes. DecodeFgf computes its offsets from that size.
  for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(font.glyphs[first + i].width));
  for (int i = 0; i < count; ++i) out.push_back(static_cast<uint8_t>(font.glyphs[first + i].height));
  for (int i = 0; i < count; ++i) {
    const std::vector<uint8_t>& mask = font.glyphs[first + i].mask;
    out.insert(out.end(), mask.begin(), mask.end());
    // Zeros fill the rest of the slot. A mask longer than slotBytes would wrap this unsigned
    // difference to a huge count; EncodeFgf prevents that by sizing the slot from the largest
    // height and the widest row.
    out.insert(out.end(), static_cast<size_t>(slotBytes) - mask.size(), 0);
  }
}

// Nothing is checked here: the caller must have made sure that the whole group lies within `bytes`
// and that font.glyphs has its full size.
void ReadGroup(const std::vector<uint8_t>& bytes, size_t at, int first, int count, int slotBytes, FgfFont& font) {
  for (int i = 0; i < count; ++i) {
    FgfGlyph& g = font.glyphs[first + i];
    g.width = bytes[at + i];
    g.height = bytes[at + count + i];
    // With count 64 and slotBytes 20, the mask of glyph 3 starts at + 128 + 60.
    const size_t maskAt = at + 2 * static_cast<size_t>(count) + static_cast<size_t>(i) * slotBytes;
    // Stored sizes may ask for more than a slot holds. The minimum keeps the read inside the slot,
    // and such a mask stays shorter than RowBytes() x height, which EncodeFgf would refuse.
    const size_t used = std::min<size_t>(static_cast<size_t>(g.RowBytes()) * g.height, slotBytes);
    g.mask.assign(bytes.begin() + maskAt, bytes.begin() + maskAt + used);
  }
}

// Holds the handles of one RenderFgf call, so each early return releases what was opened by then.
// The face goes first because closing the library also destroys the faces it still has.
struct FreeTypeLibrary {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeLibrary() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// One code rendered into a glyph of the cell's height.
FgfGlyph RenderGlyph(FT_Face face, uint32_t codePoint, int ascent, int cellHeight) {
  FgfGlyph glyph;
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // Index 0 is the face's missing-glyph picture; the 0 x 0 glyph is returned instead of that
  // placeholder.
  if (index == 0) return glyph;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return glyph;
  const FT_GlyphSlot slot = face->glyph;
  // The advance is in 1/64 pixels and adding 32 rounds to the nearest: 415 gives 447 >> 6 = 6. The
  // clamp below keeps at least one column and lets the width fit its byte.
  const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.width = std::clamp(advance, 1, kMaxGlyphSize);
  glyph.height = cellHeight;
  glyph.mask.assign(static_cast<size_t>(glyph.RowBytes()) * cellHeight, 0);
  const FT_Bitmap& bitmap = slot->bitmap;
  // The bit test below suits one-bit rows only; with another pixel mode the glyph keeps its
  // advance and a blank cell.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return glyph;
  for (unsigned r = 0; r < bitmap.rows; ++r) {
    // The baseline lies `ascent` rows down the cell and bitmap_top is the height of the bitmap's
    // top row above it: ascent 10 and bitmap_top 7 put row 0 in cell row 3.
    const int y = ascent - slot->bitmap_top + static_cast<int>(r);
    if (y < 0 || y >= cellHeight) continue;
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch;
    for (unsigned c = 0; c < bitmap.width; ++c) {
      if (!(row[c / 8] & (0x80 >> (c % 8)))) continue;
      // Ink beside the advance (overhangs) is cut: glyphs stand side by side.
      const int x = slot->bitmap_left + static_cast<int>(c);
      if (x < 0 || x >= glyph.width) continue;
      glyph.mask[static_cast<size_t>(y) * glyph.RowBytes() + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  return glyph;
}

}  // namespace

const FgfGlyph* FgfFont::Find(int code) const {
  // In a narrow font 0x41 is glyph 65 - 32 = 33, and codes below 0x20 turn negative and are
  // refused.
  const int index = wide ? code : code - kFgfNarrowFirstCode;
  if (index < 0 || index >= static_cast<int>(glyphs.size())) return nullptr;
  return &glyphs[index];
}

std::vector<uint8_t> EncodeFgf(const FgfFont& font) {
  if (static_cast<int>(font.glyphs.size()) != font.GlyphCount()) return {};
  int rows = 0, rowBytes = 0;
  for (const FgfGlyph& g : font.glyphs) {
    if (g.width < 0 || g.height < 0 || g.width > kMaxGlyphSize || g.height > kMaxGlyphSize) return {};
    if (g.mask.size() != static_cast<size_t>(g.RowBytes()) * g.height) return {};
    rows = std::max(rows, g.height);
    rowBytes = std::max(rowBytes, g.RowBytes());
  }
  // The slot as two factors, the first at most 127 (bit 7 is the layout).
  int first = rows, second = rowBytes;
  // Readers use only the product, so the factors may trade places: 200 rows of 3 bytes are stored
  // as 3 and 200, a slot of 600 bytes.
  if (first > kMaxFirstFactor) std::swap(first, second);
  if (first > kMaxFirstFactor || second > kMaxSecondFactor) return {};
  const int slotBytes = first * second;

  std::vector<uint8_t> out;
  out.push_back(static_cast<uint8_t>(first | (font.wide ? kWideFlag : 0)));
  out.push_back(static_cast<uint8_t>(second));
  if (!font.wide) {
    AppendGroup(font, 0, kFgfNarrowGlyphs, slotBytes, out);
  } else {
    for (int group = 0; group < kFgfWideGlyphs / kGroupGlyphs; ++group) {
      AppendGroup(font, group * kGroupGlyphs, kGroupGlyphs, slotBytes, out);
    }
  }
  return out;
}

std::optional<FgfFont> DecodeFgf(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 2) return std::nullopt;
  FgfFont font;
  font.wide = (bytes[0] & kWideFlag) != 0;
  const int slotBytes = (bytes[0] & 0x7F) * bytes[1];
  // The header, then a slot and two size bytes per glyph: a wide font with slotBytes 30 needs 2 +
  // 32 * 256 = 8194 bytes. GlyphCount() depends on font.wide, which must be set by now. Extra
  // bytes at the end are ignored.
  const size_t needed = 2 + static_cast<size_t>(slotBytes + 2) * font.GlyphCount();
  if (bytes.size() < needed) return std::nullopt;
  font.glyphs.resize(font.GlyphCount());
  if (!font.wide) {
    ReadGroup(bytes, 2, 0, kFgfNarrowGlyphs, slotBytes, font);
  } else {
    for (int group = 0; group < kFgfWideGlyphs / kGroupGlyphs; ++group) {
      ReadGroup(bytes, 2 + static_cast<size_t>(group) * (slotBytes + 2) * kGroupGlyphs, group * kGroupGlyphs,
                kGroupGlyphs, slotBytes, font);
    }
  }
  return font;
}

bool WriteFgf(const std::string& path, const FgfFont& font) {
  const std::vector<uint8_t> bytes = EncodeFgf(font);
  // Even a font of empty glyphs has a header and size bytes, so no bytes means a refusal, and an
  // existing file is left as it was.
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::optional<FgfFont> RenderFgf(const std::string& fontFile, int pixelSize, bool wide) {
  FreeTypeLibrary ft;
  if (FT_Init_FreeType(&ft.library) != 0) return std::nullopt;
  if (FT_New_Face(ft.library, fontFile.c_str(), 0, &ft.face) != 0) return std::nullopt;
  if (FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return std::nullopt;
  const FT_Size_Metrics& metrics = ft.face->size->metrics;
  // Both parts round up so that a partly used pixel row is kept, and the descender is negative
  // below the baseline: 580 gives 10 rows and -140 gives 3.
  const int ascent = static_cast<int>((metrics.ascender + 63) >> 6);
  const int descent = static_cast<int>((-metrics.descender + 63) >> 6);
  const int cellHeight = std::min(ascent + descent, kMaxGlyphSize);

  FgfFont font;
  font.wide = wide;
  font.glyphs.resize(font.GlyphCount());
  const int firstCode = wide ? 0 : kFgfNarrowFirstCode;
  for (int i = 0; i < font.GlyphCount(); ++i) {
    const int code = firstCode + i;
    // Control codes and DEL have no character; the five unassigned bytes of
    // the code page map to C1 controls, which have none either.
    const uint32_t codePoint = platform::Windows1252CodePoint(static_cast<unsigned char>(code));
    // A skipped code leaves its default 0 x 0 glyph in place, so the position in `glyphs` still
    // follows the code.
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) continue;
    font.glyphs[i] = RenderGlyph(ft.face, codePoint, ascent, cellHeight);
  }
  return font;
}

std::string LiberationFont(const std::string& fileName) { return std::string(kLiberationFolder) + "/" + fileName; }

}  // namespace demotools
