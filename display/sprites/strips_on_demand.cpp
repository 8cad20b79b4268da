#include "display/sprites/strips_on_demand.h"

#include <cstddef>

#include "display/pictures/dib.h"
#include "display/sprites/sprite.h"

int StripsOnDemand::PutOff(int count, const char* picture, CSprite* sprites, int first) {
  std::erase_if(m_Strips, [first](const Strip& strip) { return strip.first == first; });
  if (count <= 0 || sprites == nullptr) return 0;
  if (!CDib::CheckFile(picture ? picture : "")) return 0;
  m_Strips.push_back(Strip{picture ? picture : "", sprites, first, count});
  return 1;
}

void StripsOnDemand::Need(int first, int last) {
  // Taken off the list before the load, so a load that shows a message
  // (and runs the message loop) is never started twice.
  for (size_t i = 0; i < m_Strips.size();) {
    const Strip strip = m_Strips[i];
    if (strip.first > last || strip.first + strip.count - 1 < first) {
      ++i;
      continue;
    }
    m_Strips.erase(m_Strips.begin() + static_cast<std::ptrdiff_t>(i));
    LoadSpriteStrip(strip.count, strip.picture.c_str(), strip.sprites);
  }
}

