// The curriculum screen.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

constexpr MediaFile kFiles[] = {
    // The curriculum screen's pages (data\cur\english\cur*.dat): a head
    // that stays at the top and a body that scrolls under it.
    {"bitmap\\cur\\h_kla.jpg", K::kPicture, 640, 100, 0, "Kindergarten|Language arts"},
    {"bitmap\\cur\\p_kla.jpg", K::kPicture, 640, 800, 0, "Letters, sounds and rhymes"},
    {"bitmap\\cur\\h_fla.jpg", K::kPicture, 640, 100, 0, "First grade|Language arts"},
    {"bitmap\\cur\\p_fla.jpg", K::kPicture, 640, 800, 0, "Words, names and spelling"},
    {"bitmap\\cur\\h_kva.jpg", K::kPicture, 640, 100, 0, "Kindergarten|Visual arts"},
    {"bitmap\\cur\\p_kva.jpg", K::kPicture, 640, 800, 0, "Colours, shapes and pictures"},
    {"bitmap\\cur\\h_fva.jpg", K::kPicture, 640, 100, 0, "First grade|Visual arts"},
    {"bitmap\\cur\\p_fva.jpg", K::kPicture, 640, 800, 0, "Painting, sorting and stories"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
