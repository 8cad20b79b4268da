// One running program per user, in place of the Windows search for a window
// titled "Wimbel2": an advisory lock (flock) on a file in the per-user
// program folder, held while the program runs and dropped by the system
// however the program ends. A second start finds the lock taken, asks the
// running program to come to the front and ends; the launcher checks the
// same lock. Nothing here can end a running program.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

inline constexpr const char* kInstanceLockFileName = "wimbel2.lock";

// What the running program receives when a later start asks it to come to
// the front (WM_APP + 1). The main loop raises the window on it.
inline constexpr uint32_t WM_APP_BRINGTOFRONT = 0x8001;

enum class InstanceLock {
  kAcquired,       // this program holds the lock now
  kHeldByAnother,  // another program holds it; it was asked to come to the front
  kUnavailable,    // the lock file cannot be made or opened: the program runs unguarded
};

// Takes the lock of `folder` (a real path). The lock's descriptor and the
// listener's socket are close-on-exec, so programs started from here never
// hold them. While the lock is held, requests to come to the front arrive as
// WM_APP_BRINGTOFRONT messages. When another program holds the lock and
// does not answer at once (it is starting, or it is the launcher looking),
// the lock is tried again for about a second before giving up.
InstanceLock AcquireInstanceLock(const std::string& folder);
// Drops the lock and stops listening (also done by the system at exit).
void ReleaseInstanceLock();
bool HoldsInstanceLock();

// For the launcher: whether a program holds the lock of `folder` now.
bool IsInstanceRunning(const std::string& folder);

}  // namespace platform
