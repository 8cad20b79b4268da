// Placeholder until the window lands: frames go nowhere.
#include "platform/present.h"

namespace platform {
void PresentFrame(const Surface&) {}
}  // namespace platform
