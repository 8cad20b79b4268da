// A card's video: opened by name (the card video screen), or read whole
// into memory first.
#include <cstdio>
#include <new>

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "platform/files.h"
#include "play/lotto/lotto_game.h"

using namespace lotto;

namespace {

constexpr uint32_t kVideoOpenFlags = 0x80000;
constexpr size_t kReadChunk = 4096;

}  // namespace

int LLOTTOGAME::LoadBinkCardPatternVideo(int fromMemory) {
  if (m_nCurrentCard < 0 || m_nCurrentCard >= kSlots) return 0;
  const std::string name = CardVideoFile(m_nCategory, m_Cards[static_cast<size_t>(m_nCurrentCard)].Sel);
  if (name.empty()) return 0;
  LogLine("LLOTTOGAME::LoadBinkCardPatternVideo - ", name);
  if (fromMemory) return UseBinkBuffer(name.c_str());
  return BinkOpenScript(name.c_str(), gDirectSound, kVideoOpenFlags, 0);
}

int LLOTTOGAME::UseBinkBuffer(const char* path) {
  // Read only: opening for update would copy a video of the installed data
  // into the player's folder.
  platform::UniqueFile file(platform::OpenFile(path, "rb"));
  if (file == nullptr) return BinkOpenScript(path, gDirectSound, kVideoOpenFlags, 0);
  m_BinkBuffer.clear();
  try {
    char chunk[kReadChunk];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) m_BinkBuffer.insert(m_BinkBuffer.end(), chunk, chunk + got);
    // The length plus one, as the video library is handed it.
    m_BinkBuffer.push_back(0);
  } catch (const std::bad_alloc&) {
    LogLine("LLOTTOGAME::UseBinkBuffer() - no memory for ", path);
    m_BinkBuffer.clear();
    return BinkOpenScript(path, gDirectSound, kVideoOpenFlags, 0);
  }
  return BinkOpenFromMemory(m_BinkBuffer.data(), m_BinkBuffer.size() - 1, gDirectSound);
}
