// CFlcPlayExtra: the index map of frame 0 and the helpers of screens that
// copy frames themselves.
#include <cstring>

#include "display/raster/raster.h"
#include "media/flic/flic_play.h"

// Keeps a copy of the first decoded frame as palette indices, and gives pictures, colours and
// sounds to callers that do their own copying. The null destination is resolved before the base
// call because the copy is taken from there after decoding. A failed map allocation does not fail
// the read. The copy is stamped with the open count, so GetPixelColor refuses a map left from an
// earlier animation.
int CFlcPlayExtra::ReadNextFrame(uint8_t* dest) {
  if (dest == nullptr) dest = static_cast<uint8_t*>(m_pFrameBuffer.get());
  if (!CFlcPlay::ReadNextFrame(dest)) return 0;
  if (m_nCurrentFrame == 0) {
    if (!m_pIndexMap || m_nIndexMapPixels < m_nPixelCount) {
      m_pIndexMap.reset(AllocMemory(m_nPixelCount, "CFlcPlayExtra::ReadNextFrame()"));
      m_nIndexMapPixels = m_pIndexMap ? m_nPixelCount : 0;
    }
    if (m_pIndexMap) {
      std::memcpy(m_pIndexMap.get(), dest, m_nPixelCount);
      m_nIndexMapOpen = m_nOpenCount;
    }
  }
  return 1;
}

bool CFlcPlayExtra::GetPixelColor(int x, int y, uint16_t& red, uint16_t& green, uint16_t& blue) const {
  if (!HitTest(x, y) || !m_pIndexMap || m_nIndexMapOpen != m_nOpenCount) return false;
  // HitTest has made both differences positive. With the corner at (100, 50) and width 320, point
  // (103, 52) gives 2 * 320 + 3 = 643.
  const size_t at = static_cast<size_t>(y - m_nY) * m_nWidth + static_cast<size_t>(x - m_nX);
  const flic::PaletteColor& c = m_state.palette[static_cast<const uint8_t*>(m_pIndexMap.get())[at]];
  red = c.red;
  green = c.green;
  blue = c.blue;
  return true;
}

const uint16_t* CFlcPlayExtra::GetBufferDCBInfo(int& x, int& y, int& width, int& height, int& transparentIndex) {
  if (IsOpen() && m_nCurrentFrame != m_nConvertedFrame) ConvertTo16Bit();
  x = m_nX;
  y = m_nY;
  width = m_nWidth;
  height = m_nHeight;
  transparentIndex = m_state.transparentIndex;
  return GetImage();
}

char* CFlcPlayExtra::GetNextSoundFile(char* name, size_t size) const {
  if (name == nullptr || size == 0) return name;
  const char* found = SoundForFrame(m_nCurrentFrame);
  // strncpy adds no terminator when the name fills the space, so the last byte is set separately.
  std::strncpy(name, found ? found : "", size - 1);
  name[size - 1] = '\0';
  return name;
}

void CFlcPlayExtra::CopyToVirtualBufferNoSound(int vb) {
  if (!IsOpen()) return;
  PutFrame(vb, m_state.transparentIndex == -1 ? rl_putimageopaque : rl_putimagetransparent);
}

void CFlcPlayExtra::Close() {
  m_pIndexMap.reset();
  m_nIndexMapPixels = 0;
  m_nIndexMapOpen = -1;
  CFlcPlay::Close();
}
