// The exit soldier as the screens show him, as layers for the screens'
// layout checks (demo/set/text_check.h): standing at his place, and at each
// place he takes as he hops and marches off the right edge.
#pragma once

#include <vector>

#include "demo/set/text_check.h"

namespace demoset {

// The soldier standing at x, bottom-aligned (his alternate look when asked).
ScreenLayer StandingSoldier(int x, bool alternateLook = false);
// The soldier leaving from x: his hop there, then every step of his march
// to the right edge, each in its walking frame.
std::vector<ScreenLayer> LeavingSoldier(int x);

}  // namespace demoset
