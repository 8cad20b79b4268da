// Placeholder until the text and shape drawing lands.
#include "platform/gdi.h"

namespace platform {
struct Dc::State {};
Dc::Dc(Surface& surface) : surface_(surface), state_(std::make_unique<State>()) {}
Dc::~Dc() = default;
}  // namespace platform
