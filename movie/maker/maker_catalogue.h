// The movie maker's object catalogue: the 59 critters and props a child can
// put into a movie, in 8 categories. Categories 0 to 3 are animated
// critters and figures of up to 16 frames, categories 4 to 7 one-frame
// props. Each object has an icon in the catalogue column and a picture
// strip of its frames, both in "bitmap\STMovie\catNN\" (NN its category).
// The game's 80 entries (8 categories of 10 slots) are filled from this
// table; slots without an object keep id -1.
#pragma once

#include <array>

inline constexpr int kMovieCategories = 8;
inline constexpr int kMovieSlotsPerCategory = 10;
inline constexpr int kMovieCatalogueSlots = kMovieCategories * kMovieSlotsPerCategory;
inline constexpr int kMovieCatalogueObjects = 59;
// The first prop category.
inline constexpr int kMovieFirstPropCategory = 4;
// The objects of each category.
inline constexpr std::array<int, kMovieCategories> kMovieObjectsPerCategory = {10, 8, 7, 5, 7, 7, 8, 7};
// Where a category's pictures are: "bitmap\STMovie\cat%2.2d\".
inline constexpr const char* kMovieCategoryFolderFormat = "bitmap\\STMovie\\cat%2.2d\\";

// One object: its slot (category x 10 + index; its id is its place in the
// table), icon and strip file names, frames in the strip, whether its
// frames advance while it waits between path points, the smallest size
// factor it may be shrunk to, and its icon's place in the column.
struct MovieCatalogueLine {
  int slot;
  const char* icon;
  const char* strip;
  int frames;
  int animateWhilePaused;
  float minSizeFactor;
  int iconX, iconY;
};

// In id order: the line of id n is kMovieCatalogue[n].
extern const std::array<MovieCatalogueLine, kMovieCatalogueObjects> kMovieCatalogue;
