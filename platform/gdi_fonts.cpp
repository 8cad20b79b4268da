#include "platform/gdi_fonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <set>

#include "platform/codepage.h"

namespace platform {
namespace {

#ifndef WIMBEL2_FONT_DIR
#define WIMBEL2_FONT_DIR "/usr/share/fonts/truetype/liberation2"
#endif

// Height of a font created with height 0: Windows gives its default size,
// a 16-pixel cell.
constexpr int kDefaultCellHeight = 16;
// Point sizes are bounded so that a wild height from a data file cannot ask
// FreeType for glyphs many times the screen's size.
constexpr int kMaxPointSize = 480;
// The Liberation fonts' cell, holding the code page's accented capitals and
// descenders, is about 1.15 em; the probe for a cell height starts from this
// estimate and looks a few sizes around it.
constexpr double kEmPerCell = 1 / 1.15;
constexpr int kProbeSpread = 3;
// The size at which the characters that can set a cell's edges are picked out.
constexpr int kReferencePointSize = 96;
// Underline placement in em units, from the fonts' own tables
// (position -217 / 2048 below the baseline, thickness 150 / 2048).
constexpr double kUnderlineOffsetEm = 0.106;
constexpr double kUnderlineThicknessEm = 0.073;

// Everything the fonts share: the one-time TTF_Init, the open faces, the
// point size found for each cell height, and the files already reported
// missing. Made on first use and never destroyed, so that no static
// destructor runs after the library is gone and the faces stay reachable for
// leak checkers.
struct FontLibrary {
  std::mutex mutex;
  std::string folder = WIMBEL2_FONT_DIR;
  bool initTried = false;
  bool initOk = false;
  std::map<std::pair<std::string, int>, std::shared_ptr<gdi_detail::FontFace>> faces;
  std::map<std::string, std::shared_ptr<TTF_Font>> probes;
  std::map<std::string, std::vector<uint32_t>> candidates;
  std::map<std::pair<std::string, int>, int> pointSizes;
  std::set<std::string> reported;
};

FontLibrary& Library() {
  static FontLibrary* library = new FontLibrary;
  return *library;
}

// The helpers below expect the library's mutex to be held.

bool EnsureInit(FontLibrary& lib) {
  if (!lib.initTried) {
    lib.initTried = true;
    lib.initOk = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!lib.initOk) std::fprintf(stderr, "gdi: cannot start the font renderer: %s\n", TTF_GetError());
  }
  return lib.initOk;
}

// Opens a font file at a size; reports a file that cannot be opened once.
std::shared_ptr<TTF_Font> OpenTtf(FontLibrary& lib, const std::string& file, int pointSize) {
  if (!EnsureInit(lib)) return nullptr;
  TTF_Font* raw = TTF_OpenFont(file.c_str(), pointSize);
  if (raw == nullptr) {
    if (lib.reported.insert(file).second) {
      std::fprintf(stderr, "gdi: cannot open the font file %s (%s); text in it is not drawn\n", file.c_str(),
                   TTF_GetError());
    }
    return nullptr;
  }
  // Characters go where their advances put them, without kerning pairs, as
  // TextOut places them.
  TTF_SetFontKerning(raw, 0);
  return std::shared_ptr<TTF_Font>(raw, [](TTF_Font* f) { TTF_CloseFont(f); });
}

std::shared_ptr<gdi_detail::FontFace> OpenFace(FontLibrary& lib, const std::string& file, int pointSize) {
  const auto key = std::make_pair(file, pointSize);
  if (auto it = lib.faces.find(key); it != lib.faces.end()) return it->second;
  std::shared_ptr<TTF_Font> ttf = OpenTtf(lib, file, pointSize);
  if (!ttf) return nullptr;
  auto face = std::make_shared<gdi_detail::FontFace>(std::move(ttf));
  lib.faces.emplace(key, face);
  return face;
}

// The point size whose cell comes closest to `cell`; of two equally close,
// the smaller, so text keeps within the height asked for.
int PointSizeForCell(FontLibrary& lib, const std::string& file, int cell) {
  const auto key = std::make_pair(file, cell);
  if (auto it = lib.pointSizes.find(key); it != lib.pointSizes.end()) return it->second;
  const int estimate = std::clamp(static_cast<int>(std::lround(cell * kEmPerCell)), 1, kMaxPointSize);
  // A face of its own for probing, since resizing a face would change it for
  // every font that shares it.
  std::shared_ptr<TTF_Font>& probe = lib.probes[file];
  if (!probe) probe = OpenTtf(lib, file, kReferencePointSize);
  if (!probe) return estimate;
  // Probing measures only the characters that reach near the cell's edges
  // at a large size; the face finally chosen measures them all.
  auto known = lib.candidates.find(file);
  if (known == lib.candidates.end()) {
    TTF_SetFontSize(probe.get(), kReferencePointSize);
    known = lib.candidates.emplace(file, gdi_detail::CellCandidates(probe.get())).first;
  }
  int best = estimate;
  int bestDistance = std::numeric_limits<int>::max();
  for (int pt = std::max(1, estimate - kProbeSpread); pt <= std::min(kMaxPointSize, estimate + kProbeSpread); ++pt) {
    if (TTF_SetFontSize(probe.get(), pt) != 0) continue;
    const gdi_detail::CellMetrics metrics = gdi_detail::MeasureCell(probe.get(), &known->second);
    const int distance = std::abs(metrics.ascent + metrics.descent - cell);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = pt;
    }
  }
  lib.pointSizes.emplace(key, best);
  return best;
}

// Face names compare without case and surrounding blanks, as Windows matches them.
std::string NormalizedFaceName(const std::string& face) {
  std::string out;
  for (unsigned char c : face) out += static_cast<char>(std::tolower(c));
  const auto first = out.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = out.find_last_not_of(" \t");
  return out.substr(first, last - first + 1);
}

}  // namespace

namespace gdi_detail {

namespace {

// The code page's printable characters, as Unicode code points.
const std::vector<uint32_t>& CodePageCharacters() {
  static const std::vector<uint32_t> characters = [] {
    std::vector<uint32_t> all;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
      const uint32_t codePoint = Windows1252CodePoint(static_cast<unsigned char>(byte));
      if (codePoint < 0x7F || codePoint > 0x9F) all.push_back(codePoint);
    }
    return all;
  }();
  return characters;
}

struct VerticalExtent {
  uint32_t codePoint;
  int top;
  int bottom;
};

std::vector<VerticalExtent> Extents(TTF_Font* ttf, const std::vector<uint32_t>& characters) {
  std::vector<VerticalExtent> extents;
  for (uint32_t codePoint : characters) {
    if (!TTF_GlyphIsProvided32(ttf, codePoint)) continue;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(ttf, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
    extents.push_back({codePoint, maxY, -minY});
  }
  return extents;
}

}  // namespace

CellMetrics MeasureCell(TTF_Font* ttf, const std::vector<uint32_t>* candidates) {
  CellMetrics cell;
  cell.ascent = TTF_FontAscent(ttf);
  cell.descent = std::max(-TTF_FontDescent(ttf), TTF_FontHeight(ttf) - cell.ascent);
  for (const VerticalExtent& e : Extents(ttf, candidates ? *candidates : CodePageCharacters())) {
    cell.ascent = std::max(cell.ascent, e.top);
    cell.descent = std::max(cell.descent, e.bottom);
  }
  return cell;
}

std::vector<uint32_t> CellCandidates(TTF_Font* ttf) {
  const std::vector<VerticalExtent> extents = Extents(ttf, CodePageCharacters());
  int top = 0;
  int bottom = 0;
  for (const VerticalExtent& e : extents) {
    top = std::max(top, e.top);
    bottom = std::max(bottom, e.bottom);
  }
  // Within a twelfth of the cell of either edge.
  const int reach = 1 + (top + bottom) / 12;
  std::vector<uint32_t> candidates;
  for (const VerticalExtent& e : extents) {
    if (e.top >= top - reach || e.bottom >= bottom - reach) candidates.push_back(e.codePoint);
  }
  return candidates;
}

FontFace::FontFace(std::shared_ptr<TTF_Font> ttf) : ttf_(std::move(ttf)), cell_(MeasureCell(ttf_.get())) {}

const GlyphImage& FontFace::Glyph(uint32_t codePoint) {
  std::lock_guard<std::mutex> lock(Library().mutex);
  if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
  GlyphImage glyph;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  if (TTF_GlyphMetrics32(ttf_.get(), codePoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) glyph.advance = 0;
  SDL_Surface* image = TTF_RenderGlyph32_Blended(ttf_.get(), codePoint, SDL_Color{255, 255, 255, 255});
  if (image != nullptr) {
    if (SDL_MUSTLOCK(image)) SDL_LockSurface(image);
    const SDL_PixelFormat* format = image->format;
    if (format->BytesPerPixel == 4 && format->Amask != 0) {
      // The image's baseline lies at the font's own ascent, or lower when the
      // glyph reaches above it; a glyph reaching left of its origin starts
      // that far left.
      glyph.left = std::min(0, minX);
      glyph.top = std::max(0, cell_.ascent - std::max(TTF_FontAscent(ttf_.get()), maxY));
      glyph.width = image->w;
      glyph.height = image->h;
      glyph.alpha.resize(static_cast<size_t>(image->w) * image->h);
      const auto* bytes = static_cast<const uint8_t*>(image->pixels);
      for (int y = 0; y < image->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(bytes + static_cast<long>(y) * image->pitch);
        for (int x = 0; x < image->w; ++x) {
          glyph.alpha[static_cast<size_t>(y) * image->w + x] = static_cast<uint8_t>(row[x] >> format->Ashift);
        }
      }
    }
    if (SDL_MUSTLOCK(image)) SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
  }
  return glyphs_.emplace(codePoint, std::move(glyph)).first->second;
}

std::string FontFileFor(const FontSpec& spec) {
  const std::string face = NormalizedFaceName(spec.face);
  std::string family = "LiberationSans";
  if (face == "courier new" || face == "courier" || face == "lucida console" || face == "fixedsys" ||
      face == "terminal") {
    family = "LiberationMono";
  } else if (face == "times new roman" || face == "times" || face == "ms serif") {
    family = "LiberationSerif";
  }
  const bool bold = spec.weight >= FW_BOLD;
  const char* style = bold ? (spec.italic ? "BoldItalic" : "Bold") : (spec.italic ? "Italic" : "Regular");
  std::string folder;
  {
    FontLibrary& lib = Library();
    std::lock_guard<std::mutex> lock(lib.mutex);
    folder = lib.folder;
  }
  return folder + "/" + family + "-" + style + ".ttf";
}

int MeasureText(const Font& font, const std::string& text) {
  if (!font.face) return 0;
  int width = 0;
  for (unsigned char c : text) width += font.face->Glyph(Windows1252CodePoint(c)).advance;
  return width;
}

}  // namespace gdi_detail

std::shared_ptr<Font> CreateFont(const FontSpec& spec) {
  auto font = std::make_shared<Font>();
  font->spec = spec;
  font->file = gdi_detail::FontFileFor(spec);
  {
    FontLibrary& lib = Library();
    std::lock_guard<std::mutex> lock(lib.mutex);
    if (spec.height < 0) {
      // A negative height is the em size, which is the point size at 72 dpi.
      const int em = spec.height == std::numeric_limits<int>::min() ? kMaxPointSize : -spec.height;
      font->pointSize = std::clamp(em, 1, kMaxPointSize);
    } else {
      const int cell = spec.height == 0 ? kDefaultCellHeight : std::min(spec.height, kMaxPointSize * 2);
      font->pointSize = PointSizeForCell(lib, font->file, cell);
    }
    font->face = OpenFace(lib, font->file, font->pointSize);
    if (!font->face) return font;
    // Every character's ink lies inside the cell, so an opaque background
    // covers it all.
    font->ascent = font->face->Cell().ascent;
    font->descent = font->face->Cell().descent;
    font->cellHeight = font->ascent + font->descent;
    font->externalLeading = std::max(0, TTF_FontLineSkip(font->face->Ttf()) - font->cellHeight);
  }
  font->underlineOffset = std::max(1, static_cast<int>(std::lround(font->pointSize * kUnderlineOffsetEm)));
  font->underlineThickness = std::max(1, static_cast<int>(std::lround(font->pointSize * kUnderlineThicknessEm)));
  // The average width of the lower-case letters, the classic meaning of
  // tmAveCharWidth.
  const int alphabet = gdi_detail::MeasureText(*font, "abcdefghijklmnopqrstuvwxyz");
  font->aveCharWidth = (alphabet + 13) / 26;
  return font;
}

void SetFontFolder(const std::string& folder) {
  FontLibrary& lib = Library();
  std::lock_guard<std::mutex> lock(lib.mutex);
  lib.folder = folder.empty() ? std::string(WIMBEL2_FONT_DIR) : folder;
  // Fonts made before keep their faces; new fonts come from the new folder.
  lib.faces.clear();
  lib.probes.clear();
  lib.candidates.clear();
  lib.pointSizes.clear();
  lib.reported.clear();
}

std::string FontFolder() {
  FontLibrary& lib = Library();
  std::lock_guard<std::mutex> lock(lib.mutex);
  return lib.folder;
}

}  // namespace platform
