// What the shared objects need of the game that owns them: its clock and its
// sound interface. Timed effects (a bee's flight, a button's blink or press)
// run on the owner's game clock, which the game advances in its frame gate,
// never on the system time; sounds play through the game's sound interface.
// The game base class implements this; tests and scenes use small owners of
// their own.
#pragma once

#include <cstdint>

class CDirectSoundInterface;

class CObjectOwner {
 public:
  // The game clock in milliseconds.
  virtual uint32_t GetGameClock() const = 0;
  // The sound interface the objects play through; null plays nothing.
  virtual CDirectSoundInterface* GetDirectSound() const = 0;

 protected:
  CObjectOwner() = default;
  CObjectOwner(const CObjectOwner&) = default;
  CObjectOwner& operator=(const CObjectOwner&) = default;
  ~CObjectOwner() = default;
};
