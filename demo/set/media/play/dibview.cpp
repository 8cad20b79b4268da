// The picture viewer: three full-screen pictures of its list, one of them a
// 256-colour BMP, and its two buttons (the hand is the rides' one).
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

constexpr MediaFile kFiles[] = {
    {"bitmap\\dibview\\picture1.jpg", K::kPicture, 640, 480, 0, "Picture 1"},
    {"bitmap\\dibview\\picture2.bmp", K::kBmpPage, 640, 480, 0, "Picture 2"},
    {"bitmap\\dibview\\picture3.jpg", K::kPicture, 640, 480, 0, "Picture 3"},
    {"bitmap\\dibview\\prev.jpg", K::kIcon, 64, 48, 0, "arrow-left"},
    {"bitmap\\dibview\\next.jpg", K::kIcon, 64, 48, 0, "arrow-right"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
