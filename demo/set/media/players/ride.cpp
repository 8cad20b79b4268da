// The ship and train rides (their videos are in common.cpp, beside the hub's).
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

constexpr MediaFile kFiles[] = {
    {"bitmap\\common\\handdown.jpg", K::kIcon, 40, 40, 0, "hand"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
