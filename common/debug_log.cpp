#include "common/debug_log.h"

std::ofstream gOutLog;

void InitOutLog() {
  if (gOutLog.is_open()) gOutLog.close();
  gOutLog.clear();
  gOutLog.open("OutLog.dat", std::ios::out | std::ios::trunc);
}

void CloseOutLog() {
  if (gOutLog.is_open()) gOutLog.close();
}

bool IsOutLogOpen() { return gOutLog.is_open(); }
