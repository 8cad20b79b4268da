/*
 * Keeps a painted picture as two pixel blocks of equal size, filled together by Copy. Overlays
 * change the work block, wiping copies the clean block back into it, and PrepareBufferForFloodFill
 * rewrites both. The members that touch pixels test IsEmpty first, so a buffer without blocks is
 * harmless to use. Writers take their pointer from the non-const WorkPixels, which raises the
 * change count; readers use the const one.
 */
#include "objects/paint/draw_buffer16.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"
#include "objects/paint/paint_colours.h"

namespace {

constexpr int kMapDarkBelow = 16;
constexpr int kMapLightAbove = 200;
constexpr int kOverlayRedFrom = 16;

// The fill map's rule for one pixel: near-black and near-white areas are
// open (0); every other pixel is a line.
bool OpenInFillMap(const PaintColour& c) {
  // Both limits are strict and all three components must pass: (15, 15, 15) and (201, 201, 201)
  // are open, while (16, 0, 0) and (200, 200, 200) are lines.
  const bool dark = c.red < kMapDarkBelow && c.green < kMapDarkBelow && c.blue < kMapDarkBelow;
  const bool light = c.red > kMapLightAbove && c.green > kMapLightAbove && c.blue > kMapLightAbove;
  return dark || light;
}

}  // namespace

CDrawBuffer16::CDrawBuffer16() { Initialize(); }

CDrawBuffer16::~CDrawBuffer16() { Release(); }

void CDrawBuffer16::Initialize() {
  // Blocks left here are freed rather than dropped.
  Release();
  m_nSavedActiveBuffer = -1;
  m_nX = m_nY = 0;
  m_nRight = 0;
  m_nWidth = m_nHeight = 0;
  m_nTransparent = kOpaque;
  m_nLineColor = rl_packrgb(kDefaultLineLevel, kDefaultLineLevel, kDefaultLineLevel);
  m_PrintArea = {};
}

void CDrawBuffer16::Copy(const uint16_t* pixels, int x, int y, int width, int height, int transparent) {
  m_nX = x;
  m_nY = y;
  m_nWidth = width;
  m_nHeight = height;
  m_nRight = x + width;
  m_nTransparent = transparent;
  // Frees the old blocks before the size is tested, so a call with unusable input also drops the
  // earlier picture.
  Release();
  if (pixels == nullptr || width <= 0 || height <= 0) {
    m_nWidth = m_nHeight = 0;
    return;
  }
  const size_t bytes = PixelCount() * sizeof(uint16_t);
  m_pCleanBits.reset(AllocMemory(bytes, "CDrawBuffer16::Copy(1)"));
  if (m_pCleanBits) m_pWorkBits.reset(AllocMemory(bytes, "CDrawBuffer16::Copy(2)"));
  if (!m_pCleanBits || !m_pWorkBits) {
    // One failed block leaves the buffer empty, as if nothing was copied.
    Release();
    m_nWidth = m_nHeight = 0;
    return;
  }
  std::memcpy(m_pCleanBits.get(), pixels, bytes);
  std::memcpy(m_pWorkBits.get(), pixels, bytes);
}

void CDrawBuffer16::SetPrintAreaRect(int left, int top, int right, int bottom) {
  m_PrintArea = {left, top, right, bottom};
}

void CDrawBuffer16::CopyBufferTransparent(const uint16_t* pixels, int width, int height) {
  if (IsEmpty() || pixels == nullptr || width <= 0 || height <= 0) return;
  const PaintColour* unpack = UnpackTable16();
  // The last stored rows (the top rows) lie on each other, and the first
  // columns: only the overlap is laid.
  const int rows = std::min(height, m_nHeight);
  const int columns = std::min(width, m_nWidth);
  uint16_t* work = WorkPixels();
  for (int i = 0; i < rows; ++i) {
    // Rows count back from the end of each block because the top row is stored last. With an
    // overlay 3 rows high and a buffer 5 high, i = 0 copies overlay row 2 to buffer row 4, so the
    // top edges meet.
    const uint16_t* from = pixels + static_cast<size_t>(height - 1 - i) * static_cast<size_t>(width);
    uint16_t* to = work + static_cast<size_t>(m_nHeight - 1 - i) * static_cast<size_t>(m_nWidth);
    for (int c = 0; c < columns; ++c) {
      if (unpack[from[c]].red >= kOverlayRedFrom) to[c] = from[c];
    }
  }
}

void CDrawBuffer16::PrepareBufferForFloodFill(int lineColour) {
  // Stored even for an empty buffer, since GetRGB answers with this colour there.
  m_nLineColor = lineColour;
  if (IsEmpty()) return;
  const PaintColour* unpack = UnpackTable16();
  // The low 16 bits must not be 0, or lines would get the same value as open areas.
  const auto line = static_cast<uint16_t>(lineColour);
  uint16_t* work = WorkPixels();
  uint16_t* clean = static_cast<uint16_t*>(m_pCleanBits.get());
  const size_t count = PixelCount();
  for (size_t i = 0; i < count; ++i) {
    const uint16_t mapped = OpenInFillMap(unpack[work[i]]) ? 0 : line;
    work[i] = mapped;
    // The clean copy becomes the map as well, so a later wipe brings back the unfilled map and not
    // the picture given to Copy.
    clean[i] = mapped;
  }
}

void CDrawBuffer16::EraseColorsLeftToRight(int columns) {
  if (IsEmpty()) return;
  const int count = std::clamp(columns, 0, m_nWidth);
  // Leaving before WorkPixels is called means a wipe of no columns does not count as a change.
  if (count == 0) return;
  uint16_t* work = WorkPixels();
  const uint16_t* clean = CleanPixels();
  for (int row = 0; row < m_nHeight; ++row) {
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(m_nWidth);
    std::memcpy(work + at, clean + at, static_cast<size_t>(count) * sizeof(uint16_t));
  }
}

void CDrawBuffer16::GetRGB(int x, int y, int& red, int& green, int& blue) const {
  uint16_t pixel = static_cast<uint16_t>(m_nLineColor);
  if (!IsEmpty() && x >= 0 && x < m_nWidth && y >= 0 && y < m_nHeight) {
    // Turns y upside down to match the storage: in a picture 100 rows high, y 0 reads stored row
    // 99 and y 99 reads row 0.
    pixel = WorkPixels()[static_cast<size_t>(m_nHeight - 1 - y) * static_cast<size_t>(m_nWidth) + static_cast<size_t>(x)];
  }
  rl_unpackrgb(pixel, red, green, blue);
}

void CDrawBuffer16::Draw(int vb) {
  if (IsEmpty()) return;
  m_nSavedActiveBuffer = rl_getactivebuffer();
  const vb::ActiveBuffer active(vb);
  if (!active) return;
  // The position given is that of the bottom row, the first one stored: with y 50 and height 100
  // it is 149.
  rl_setposition(m_nX, m_nY + m_nHeight - 1);
  // Only read: a draw is no change.
  const uint16_t* work = std::as_const(*this).WorkPixels();
  if (m_nTransparent >= 0) {
    rl_putimagetransparent(work, m_nWidth, m_nHeight);
  } else {
    rl_putimageopaque(work, m_nWidth, m_nHeight);
  }
}

void CDrawBuffer16::ResetOrigBuffer() { EraseColorsLeftToRight(m_nWidth); }

void CDrawBuffer16::Reset() {
  Release();
  Initialize();
}

void CDrawBuffer16::Release() {
  // Counts even when there was nothing to free. The size fields stay as they were, so IsEmpty and
  // not the size tells whether pixels exist.
  ++m_nChanges;
  m_pCleanBits.reset();
  m_pWorkBits.reset();
}
