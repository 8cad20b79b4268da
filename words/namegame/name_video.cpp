// The letter videos: opened through the video glue, each frame copied into
// the glue's memory image when it is due and put over the game's scene at
// the video position, so the moth and the soldier keep moving around it.
#include <algorithm>
#include <vector>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "words/namegame/name_game.h"

void NAMEGAME::PlayLetterVideo(const std::string& name, Step after) {
  m_pAfterVideo = after;
  LogLine("NAMEGAME::PlayLetterVideo - ", name);
  // A video that cannot be opened has ended (the glue has said why).
  if (!BinkOpenScript(name.c_str(), gDirectSound, kVideoOpenFlags, 0)) LogLine("NAMEGAME::PlayLetterVideo - not played");
  m_bVideoShown = 0;
  SetStep(&NAMEGAME::VideoStep);
}

void NAMEGAME::VideoStep() {
  if (gBink != nullptr && !BinkWait(gBink)) {
    platform::Surface* primary = GetPrimarySurface();
    m_bVideoShown = 1;
    m_nVideoWidth = static_cast<int>(gBink->Width);
    m_nVideoHeight = static_cast<int>(gBink->Height);
    if (!BinkShowFrame(&primary, kBinkCopyToMemory, kVideoX, kVideoY)) BinkCloseVideo();
  }
  DrawScene();
  if (gBink == nullptr && gSoundQueueActive == 0) EndVideo();
}

void NAMEGAME::EndVideo() {
  if (gBink != nullptr) BinkCloseVideo();
  m_bVideoShown = 0;
  const Step after = m_pAfterVideo;
  m_pAfterVideo = nullptr;
  SetStep(&NAMEGAME::IdleStep);
  if (after != nullptr) (this->*after)();
}

void NAMEGAME::PasteVideoFrame() {
  const uint16_t* image = BinkGetMemoryImage();
  if (image == nullptr) return;
  const int pitch = BinkGetMemoryPitch() / 2;
  const int rows = BinkGetMemoryHeight();
  const int width = std::min(m_nVideoWidth, pitch - kVideoX);
  const int height = std::min(m_nVideoHeight, rows - kVideoY);
  if (width <= 0 || height <= 0) return;
  // The memory image is top row first; the put wants the bottom row first.
  std::vector<uint16_t> block(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int row = 0; row < height; ++row) {
    const uint16_t* from = image + static_cast<size_t>(kVideoY + row) * static_cast<size_t>(pitch) + kVideoX;
    std::copy(from, from + width, block.begin() + static_cast<ptrdiff_t>(height - 1 - row) * width);
  }
  PasteImage(sVBHandle, block.data(), kVideoX, kVideoY, width, 0, 0, height);
}
