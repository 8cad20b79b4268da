#include "platform/memory_status.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "platform/options.h"

namespace platform {
namespace {

// UINT64_MAX: no figure set by a test.
std::atomic<uint64_t> gMemoryTestFigure{UINT64_MAX};

// MemAvailable (the memory free for programs without swapping, which counts
// the caches the kernel can drop) and SwapFree, in kB in /proc/meminfo.
uint64_t ReadMemInfoAvailable() {
  FILE* file = std::fopen("/proc/meminfo", "r");
  if (file == nullptr) return 0;
  uint64_t total = 0;
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    unsigned long long kb = 0;
    if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1 || std::sscanf(line, "SwapFree: %llu kB", &kb) == 1) {
      total += static_cast<uint64_t>(kb) * 1024;
    }
  }
  std::fclose(file);
  return total;
}

}  // namespace

uint64_t AvailableMemoryBytes() {
  const uint64_t test = gMemoryTestFigure.load();
  if (test != UINT64_MAX) return test;
  if (Options().freeMemory) return *Options().freeMemory;
  return ReadMemInfoAvailable();
}

void SetAvailableMemoryForTests(std::optional<uint64_t> bytes) { gMemoryTestFigure = bytes ? *bytes : UINT64_MAX; }

}  // namespace platform
