/*
 * Turns a pause into an absolute end: 500 started at 2000 ends at 2500.
 */
#include "objects/sprite/pause_timer.h"

#include "common/debug_log.h"

void CPauseTimer::Start(uint32_t pause, uint32_t now) {
  LogLine("=== CPauseTimer::Start()");
  m_dwPause = pause;
  m_dwEnd = now + pause;
  LogLine("--- END OF CPauseTimer::Start()");
}
