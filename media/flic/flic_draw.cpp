// CFlcPlay: the 16-bit image, the draws and the frame sounds.
#include <array>

#include "display/raster/raster.h"
#include "media/flic/flic_play.h"
#include "media/sound/global_sounds.h"

namespace {

constexpr const char* kNoSound = "none";
constexpr int kImageBytesPerPixel = 2;

}  // namespace

void CFlcPlay::ConvertTo16Bit() {
  if (!IsOpen()) return;
  // One packed pixel per palette entry; the substitute index packs to 0,
  // the transparent pixel.
  std::array<uint16_t, flic::kPaletteSize> table;
  for (int i = 0; i < flic::kPaletteSize; ++i) {
    const flic::PaletteColor& c = m_state.palette[i];
    table[i] = static_cast<uint16_t>(rl_packrgb(c.red, c.green, c.blue));
  }
  table[static_cast<uint8_t>(m_state.substituteIndex)] = 0;

  // The frame buffer is top row first, raster images bottom row first.
  const uint8_t* frame = static_cast<const uint8_t*>(m_pFrameBuffer.get());
  uint16_t* image = static_cast<uint16_t*>(m_pImage.get());
  const size_t width = static_cast<size_t>(m_nWidth);
  for (int y = 0; y < m_nHeight; ++y) {
    const uint8_t* from = frame + static_cast<size_t>(y) * width;
    uint16_t* to = image + static_cast<size_t>(m_nHeight - 1 - y) * width;
    for (size_t x = 0; x < width; ++x) to[x] = table[from[x]];
  }
  m_nConvertedFrame = m_nCurrentFrame;
}

void CFlcPlay::PutFrame(int vb, int (*put)(const void*, int, int)) {
  if (m_nCurrentFrame != m_nConvertedFrame) ConvertTo16Bit();
  const int saved = rl_getactivebuffer();
  if (rl_setactivebuffer(vb) != 0) return;
  // The image holds 16-bit pixels; a buffer of another depth would read
  // past it.
  if (rl_imagesize(m_nWidth, m_nHeight) == m_nWidth * m_nHeight * kImageBytesPerPixel) {
    rl_setposition(m_nX, m_nY + m_nHeight - 1);
    put(m_pImage.get(), m_nWidth, m_nHeight);
  }
  if (saved >= 0) {
    rl_setactivebuffer(saved);
  } else {
    rl_deactivatebuffers();
  }
}

const char* CFlcPlay::SoundForFrame(int frame) const {
  for (const ScriptSound& sound : m_sounds) {
    if (sound.frame == frame && sound.name != kNoSound) return sound.name.c_str();
  }
  return nullptr;
}

void CFlcPlay::PlayFrameSound() {
  if (m_bSoundPlayed) return;
  // The sound of the frame before the current one: a frame's sound starts
  // when the frame after it is first drawn.
  if (const char* name = SoundForFrame(m_nCurrentFrame - 1)) PlaySingleGlobalSound(name);
  m_bSoundPlayed = 1;
}

void CFlcPlay::Draw(int vb) {
  if (!IsOpen()) return;
  PutFrame(vb, m_state.transparentIndex == -1 ? rl_putimageopaque : rl_putimagetransparent);
  PlayFrameSound();
}

void CFlcPlay::DrawClipped(int vb) {
  if (!IsOpen()) return;
  PutFrame(vb, rl_putimageclipped);
  PlayFrameSound();
}

void CFlcPlay::DrawIfInside(int vb) {
  if (!IsOpen()) return;
  if (m_nX < 0 || m_nX + m_nWidth > m_nClipWidth || m_nY < 0 || m_nY + m_nHeight > m_nClipHeight) return;
  PutFrame(vb, rl_putimageopaque);
  PlayFrameSound();
}
