/*
 * Holds a brush picture and its mask, and recolours the picture by writing shaded pixels over it
 * wherever the mask counts. Setup loads both pictures, SetColor shades with the chosen colour, and
 * CompareColor tests another colour against it. The steps that load, recolour or free the picture
 * also raise the change counter.
 */
#include "objects/paint/paintbrush.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "objects/paint/paint_colours.h"

namespace {

constexpr int kShadeSteps = 100;
constexpr int kMaskLevels = 256;
constexpr int kTopComponent = 255;

uint16_t DibPixel16(const CDib& picture, int x, int row) {
  uint16_t pixel;
  // The row length is the aligned width, which can exceed the visible width; two bytes a pixel
  // turn the index into a byte offset.
  const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(picture.GetAlignedWidth()) + static_cast<size_t>(x)) * 2;
  std::memcpy(&pixel, picture.GetBits() + at, sizeof pixel);
  return pixel;
}

}  // namespace

int ShadeComponent(int maskRed, int component) {
  // Integer division rounds down at both steps: mask red 128 gives k 50, and component 200 becomes
  // 100. Mask red 255 gives k 99, so 255 becomes 252.
  const int k = maskRed * kShadeSteps / kMaskLevels;
  return std::min(kTopComponent, k * component / kShadeSteps);
}

bool MaskRedIsSet(int maskRed, int, int) { return maskRed != 0; }

void ShadePicture(CDib& picture, const CDib& mask, int red, int green, int blue, ShadeMaskTest test) {
  if (picture.GetBits() == nullptr || mask.GetBits() == nullptr || picture.GetBytesPerPixel() != 2 ||
      mask.GetBytesPerPixel() != 2) {
    return;
  }
  const PaintColour* unpack = UnpackTable16();
  // Rows are stored bottom first: the top rows of the two pictures are
  // their last stored rows.
  const int rows = std::min(picture.GetHeight(), mask.GetHeight());
  const int columns = std::min(picture.GetWidth(), mask.GetWidth());
  for (int top = 0; top < rows; ++top) {
    // With heights 100 and 80, the top line is row 99 of the picture and row 79 of the mask.
    const int pictureRow = picture.GetHeight() - 1 - top;
    const int maskRow = mask.GetHeight() - 1 - top;
    for (int x = 0; x < columns; ++x) {
      const PaintColour m = unpack[DibPixel16(mask, x, maskRow)];
      if (!test(m.red, m.green, m.blue)) continue;
      const auto shaded = static_cast<uint16_t>(rl_packrgb(ShadeComponent(m.red, red), ShadeComponent(m.red, green),
                                                           ShadeComponent(m.red, blue)));
      const size_t at = (static_cast<size_t>(pictureRow) * static_cast<size_t>(picture.GetAlignedWidth()) +
                         static_cast<size_t>(x)) * 2;
      std::memcpy(picture.GetBits() + at, &shaded, sizeof shaded);
    }
  }
}

CPaintbrush::CPaintbrush() { Initialize(); }

CPaintbrush::~CPaintbrush() { Release(); }

void CPaintbrush::Initialize() {
  // The counter goes up and is not cleared, so a value noted earlier cannot match by accident
  // after a restart.
  ++m_nPictureChanges;
  m_szBrushName.clear();
  m_MaskDib.FreeBits();
  m_BrushDib.FreeBits();
  m_nRed = m_nGreen = m_nBlue = 0;
  m_nColor = rl_packrgb(0, 0, 0);
  m_nWidth = m_nHeight = 0;
  m_nCursorOffsetX = m_nCursorOffsetY = 0;
  m_nTolerance = 0;
}

void CPaintbrush::Setup(const char* brushName, const char* maskName, int, int, int tolerance) {
  ++m_nPictureChanges;
  m_szBrushName = brushName != nullptr ? brushName : "";
  m_MaskDib.Reload(maskName != nullptr ? maskName : "");
  m_BrushDib.Reload(m_szBrushName.c_str());
  m_nWidth = m_BrushDib.GetAlignedWidth();
  m_nHeight = m_BrushDib.GetHeight();
  m_nCursorOffsetX = 0;
  m_nCursorOffsetY = -m_nHeight;
  m_nTolerance = tolerance;
}

void CPaintbrush::SetColor(int red, int green, int blue) {
  m_nRed = red;
  m_nGreen = green;
  m_nBlue = blue;
  m_nColor = rl_packrgb(red, green, blue);
  ++m_nPictureChanges;
  // The new pixels depend on the mask and the colour alone, not on the old pixels, so colours can
  // follow one another without a Reset between them.
  ShadePicture(m_BrushDib, m_MaskDib, red, green, blue, MaskRedIsSet);
}

bool CPaintbrush::CompareColor(int red, int green, int blue) const {
  // The range is held to 0..255: with tolerance 10, component 250 accepts brush values from 240 to
  // 255.
  auto within = [this](int c, int b) { return std::max(c - m_nTolerance, 0) <= b && b <= std::min(c + m_nTolerance, 255); };
  const bool match = within(red, m_nRed) && within(green, m_nGreen) && within(blue, m_nBlue);
  LogLine(match ? "  OK, MATCH BRUSH COLOR" : "  WRONG, BRUSH COLOR DIFFERENT ");
  return match;
}

void CPaintbrush::Reset() {
  ++m_nPictureChanges;
  m_nRed = m_nGreen = m_nBlue = 0;
  m_nColor = rl_packrgb(0, 0, 0);
  // Release keeps the name, so a Reset after it loads the brush picture again; after Initialize
  // the name is empty and nothing is loaded.
  if (!m_szBrushName.empty()) m_BrushDib.Reload(m_szBrushName.c_str());
}

void CPaintbrush::Release() {
  ++m_nPictureChanges;
  m_MaskDib.FreeBits();
  m_BrushDib.FreeBits();
}
