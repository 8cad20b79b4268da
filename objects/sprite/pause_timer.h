// A pause measured on the game clock: Start takes the pause length and the
// current game time, Check answers whether the pause is over.
#pragma once

#include <cstdint>

class CPauseTimer {
 public:
  CPauseTimer() { Reset(); }

  // Keeps the pause and ends it at now + pause.
  void Start(uint32_t pause, uint32_t now);
  // TRUE once now has reached the end (a time equal to the end counts).
  int Check(uint32_t now) const { return now >= m_dwEnd ? 1 : 0; }
  // Both values 0, so Check is true at once.
  void Reset() {
    m_dwPause = 0;
    m_dwEnd = 0;
  }

  uint32_t GetPause() const { return m_dwPause; }
  uint32_t GetEnd() const { return m_dwEnd; }

 private:
  uint32_t m_dwPause;
  uint32_t m_dwEnd;
};
