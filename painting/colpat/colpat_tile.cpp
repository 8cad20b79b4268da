#include "painting/colpat/colpat_tile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"
#include "display/vb/vb.h"
#include "objects/paint/paint_colours.h"

int CPatternTile::sPassCounter = 0;

namespace {

// Pixels whose components add up to this or less are not taken into a tile.
constexpr int kTileDarkSum = 16;
constexpr const char* kTileLabel = "COLPAT::Initialize";

int RandomComponent() { return std::rand() % CPatternTile::kColourSpread + CPatternTile::kColourBase; }

}  // namespace

bool CPatternTile::Cut(const uint16_t* picture, int rowLength, int rows, int width, int height) {
  Free();
  if (picture == nullptr || width < 1 || height < 1 || width > rowLength || height > rows) return false;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  m_pPixels.reset(AllocMemory(count * sizeof(uint16_t), kTileLabel));
  if (m_pPixels == nullptr) return false;
  m_nWidth = width;
  m_nHeight = height;
  const PaintColour* unpack = UnpackTable16();
  uint16_t* tile = Pixels();
  for (int row = 0; row < height; ++row) {
    const uint16_t* from = picture + static_cast<size_t>(row) * static_cast<size_t>(rowLength);
    uint16_t* to = tile + static_cast<size_t>(row) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      const PaintColour& c = unpack[from[x]];
      to[x] = c.red + c.green + c.blue <= kTileDarkSum ? 0 : from[x];
    }
  }
  sPassCounter = kCounterAfterCut;
  return true;
}

void CPatternTile::Free() {
  m_pPixels.reset();
  m_nWidth = m_nHeight = 0;
  m_nSeeds = 0;
  m_nColours = 0;
  m_nStepCounter = 0;
  m_bFull = false;
}

int CPatternTile::CountUnpainted() const {
  if (!HasTile()) return 0;
  const uint16_t* p = Pixels();
  return static_cast<int>(std::count(p, p + static_cast<size_t>(m_nWidth) * m_nHeight, uint16_t{0}));
}

void CPatternTile::Step(int lineColour) {
  if (m_bFull) {
    DriftStep(lineColour);
  } else {
    ColouringPass(lineColour);
  }
}

void CPatternTile::ColouringPass(int lineColour) {
  if (!HasTile()) return;
  if (++sPassCounter < kPassesPerColouring) return;
  sPassCounter = 0;
  // A tile with nothing left to colour would be searched for ever.
  if (CountUnpainted() == 0) {
    m_bFull = true;
    SetUpDrift();
    return;
  }
  int x = 0;
  int y = 0;
  do {
    x = std::rand() % m_nWidth;
    y = std::rand() % m_nHeight;
  } while (At(x, y) != 0);
  const uint16_t before = At(x, y);
  At(x, y) = static_cast<uint16_t>(rl_packrgb(255, 0, 0));
  const int red = RandomComponent();
  const int green = RandomComponent();
  const int blue = RandomComponent();
  const int colour = rl_packrgb(red, green, blue);
  if (before != colour && before != lineColour) {
    FloodFillBuffer16(Pixels(), x, y, m_nWidth, m_nHeight, colour, lineColour);
    // Areas past the seed list are coloured but keep their colour.
    if (m_nSeeds < kMaxSeeds) m_Seeds[static_cast<size_t>(m_nSeeds++)] = {x, y};
  }
  m_bFull = CountUnpainted() <= kFullAtMost;
  if (m_bFull) SetUpDrift();
}

void CPatternTile::SetUpDrift() {
  if (!HasTile()) return;
  // The tile's colours in scan order, each once, up to the table's size.
  std::vector<bool> seen(65536, false);
  std::array<uint16_t, kMaxSeeds> colours{};
  int collected = 0;
  const uint16_t* p = Pixels();
  const size_t count = static_cast<size_t>(m_nWidth) * m_nHeight;
  for (size_t i = 0; i < count && collected < kMaxSeeds; ++i) {
    if (seen[p[i]]) continue;
    seen[p[i]] = true;
    colours[static_cast<size_t>(collected++)] = p[i];
  }
  // The seeds' own colours come first, one entry a seed; a tile with more
  // seeds than colours (two areas given one colour) still gives every seed
  // an entry with a target and a step.
  for (int s = 0; s < m_nSeeds; ++s) {
    const Seed& seed = m_Seeds[static_cast<size_t>(s)];
    colours[static_cast<size_t>(s)] = At(seed.x, seed.y);
  }
  m_nColours = std::max(collected, m_nSeeds);
  const PaintColour* unpack = UnpackTable16();
  for (int i = 0; i < m_nColours; ++i) {
    DriftColour& entry = m_Colours[static_cast<size_t>(i)];
    const PaintColour& start = unpack[colours[static_cast<size_t>(i)]];
    const int components[3] = {start.red, start.green, start.blue};
    for (int c = 0; c < 3; ++c) {
      entry.start[c] = static_cast<float>(components[c]);
      entry.target[c] = static_cast<float>(RandomComponent());
      entry.step[c] = (entry.target[c] - entry.start[c]) / static_cast<float>(kDriftSteps);
    }
  }
  m_nStepCounter = 0;
}

int CPatternTile::DriftColourOf(int seed) const {
  const DriftColour& entry = m_Colours[static_cast<size_t>(seed)];
  int c[3];
  for (int i = 0; i < 3; ++i) {
    c[i] = static_cast<int>(entry.start[i] + entry.step[i] * static_cast<float>(m_nStepCounter));
  }
  return rl_packrgb(c[0], c[1], c[2]);
}

void CPatternTile::DriftStep(int lineColour) {
  if (!HasTile()) return;
  if (m_nStepCounter >= kDriftSteps) SetUpDrift();
  ++m_nStepCounter;
  for (int s = 0; s < m_nSeeds; ++s) {
    const Seed& seed = m_Seeds[static_cast<size_t>(s)];
    FloodFillBuffer16(Pixels(), seed.x, seed.y, m_nWidth, m_nHeight, DriftColourOf(s), lineColour);
  }
}

void CPatternTile::DrawTiled(int vb, int screenWidth, int screenHeight) {
  if (!HasTile()) return;
  vb::ActiveBuffer active(vb);
  if (!active) return;
  const int w = m_nWidth;
  const int h = m_nHeight;
  // The upright row of each cell pair, then the same rows turned upside
  // down (the tile turned once for all of them, and back).
  for (int y = 0; y < screenHeight; y += 2 * h) {
    for (int x = 0; x < screenWidth; x += 2 * w) {
      rl_setposition(x, y + h - 1);
      rl_putimageclipped(Pixels(), w, h);
      rl_setposition(x + w, y + h - 1);
      rl_putimagemirrored(Pixels(), w, h);
    }
  }
  rl_fliprows(Pixels(), w, h);
  for (int y = 0; y < screenHeight; y += 2 * h) {
    for (int x = 0; x < screenWidth; x += 2 * w) {
      rl_setposition(x, y + 2 * h - 1);
      rl_putimageclipped(Pixels(), w, h);
      rl_setposition(x + w, y + 2 * h - 1);
      rl_putimagemirrored(Pixels(), w, h);
    }
  }
  rl_fliprows(Pixels(), w, h);
}
