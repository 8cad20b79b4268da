// The curriculum screen: the parents' menu and the category pages.
#include "demo/set/media_group.h"

namespace demoset {
namespace {

using K = MediaKind;

// The page buttons (the progress report's graph shows them too, in a row
// at the top whose closest places are 74 pixels apart and above its name
// line at y 35): four images of this size side by side.
constexpr int kPageButtonWidth = 66;
constexpr int kPageButtonHeight = 28;

constexpr MediaFile kFiles[] = {
    // The menu: a button at x 90 for each category (y 159, 205, 252, 297),
    // its name beside it. The notes stay above the band the soldier walks
    // off along (y 355 and below): the parents' under the title, the
    // leaving one just above the soldier.
    {"bitmap\\cur\\menu.jpg", K::kBackdrop, 640, 480, 0,
     "ground 96 150 210; hills 400; title 90 10 460 60: Curriculum;"
     "title 140 159 400 40: Kindergarten language arts;"
     "title 140 205 400 40: First grade language arts;"
     "title 140 252 400 40: Kindergarten visual arts;"
     "title 140 297 400 40: First grade visual arts;"
     "note 60 78 520 66: Parents|Click a category to see its games.;"
     "note 2 262 84 86: Leaving?|Click the soldier."},
    {"bitmap\\cur\\bmenu.jpg", K::kButton, 40, 40, kButtonImages, "Go"},
    {"bitmap\\cur\\handown.jpg", K::kIcon, 40, 40, 0, "hand"},
    // The pages (data\cur\english\cur*.dat): a head that stays at the top
    // and a body that scrolls under it.
    {"bitmap\\cur\\h_kla.jpg", K::kPicture, 640, 100, 0, "Kindergarten|Language arts"},
    {"bitmap\\cur\\p_kla.jpg", K::kPicture, 640, 800, 0, "Letters, sounds and rhymes"},
    {"bitmap\\cur\\h_fla.jpg", K::kPicture, 640, 100, 0, "First grade|Language arts"},
    {"bitmap\\cur\\p_fla.jpg", K::kPicture, 640, 800, 0, "Words, names and spelling"},
    {"bitmap\\cur\\h_kva.jpg", K::kPicture, 640, 100, 0, "Kindergarten|Visual arts"},
    {"bitmap\\cur\\p_kva.jpg", K::kPicture, 640, 800, 0, "Colours, shapes and pictures"},
    {"bitmap\\cur\\h_fva.jpg", K::kPicture, 640, 100, 0, "First grade|Visual arts"},
    {"bitmap\\cur\\p_fva.jpg", K::kPicture, 640, 800, 0, "Painting, sorting and stories"},
    // A button for each activity of the catalogue.
    {"bitmap\\cur\\b_cur.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Rhymes"},
    {"bitmap\\cur\\b_fs.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Words"},
    {"bitmap\\cur\\b_chi.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Babies"},
    {"bitmap\\cur\\b_pyra.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Blocks"},
    {"bitmap\\cur\\b_rb.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Road"},
    {"bitmap\\cur\\b_crit.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Critters"},
    {"bitmap\\cur\\b_cpat.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Colour"},
    {"bitmap\\cur\\b_art.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Art"},
    {"bitmap\\cur\\b_sort.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Sorting"},
    {"bitmap\\cur\\b_pm.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Puzzle"},
    {"bitmap\\cur\\b_candy.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Candy"},
    {"bitmap\\cur\\b_cross.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Cross"},
    {"bitmap\\cur\\b_name.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Names"},
    {"bitmap\\cur\\b_see.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Sounds"},
    {"bitmap\\cur\\b_talk.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Heads"},
    {"bitmap\\cur\\b_season.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Seasons"},
    {"bitmap\\cur\\b_show.jpg", K::kButton, kPageButtonWidth, kPageButtonHeight, kButtonImages, "Show"},
    // The sounds of the pages (the progress report's too).
    {"audio\\zclick.wav", K::kEffect, 80, 0, 0, "click"},
    {"audio\\zreject.wav", K::kEffect, 300, 0, 0, "buzz"},
    {"audio\\shelclnk.wav", K::kEffect, 250, 0, 0, "pop"},
};

}  // namespace

DEMO_MEDIA_GROUP(kFiles)

}  // namespace demoset
