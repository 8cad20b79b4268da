// How much memory the program could still take, in place of the Windows
// memory status (GlobalMemoryStatus's available page file): the memory the
// system has free for programs plus the free swap. Screens that add large
// pictures ask before they do; WIMBEL2_FREE_MEMORY=BYTES stands in for the
// figure in runs that need a low one.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Bytes of memory the program could still have; 0 when the system does not
// say.
uint64_t AvailableMemoryBytes();
// Tests: a figure in place of the system's; none goes back to the system's.
void SetAvailableMemoryForTests(std::optional<uint64_t> bytes);

}  // namespace platform
