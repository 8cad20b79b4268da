// An owner of objects whose game clock and sound interface are set from
// outside: by a test, or by a scene program's frame loop.
#pragma once

#include <cstdint>

#include "objects/sprite/object_owner.h"

namespace objecttest {

class ClockOwner : public CObjectOwner {
 public:
  explicit ClockOwner(CDirectSoundInterface* directSound = nullptr) : sound(directSound) {}
  uint32_t GetGameClock() const override { return clock; }
  CDirectSoundInterface* GetDirectSound() const override { return sound; }

  uint32_t clock = 0;
  CDirectSoundInterface* sound = nullptr;
};

}  // namespace objecttest
