/*
 * Turns a season and a picture into the file names the screens load, and holds the colouring
 * tables they index. All the names but the palace's go through SeasonName, with the folder word
 * and code taken from accessors that clamp the season. The tables are flat, 15 slots a season, and
 * are filled from shorter lists, so unused slots read as 0 areas or as grid seeds. Code that
 * indexes them directly gets no clamping and must keep season and picture in range itself.
 */
#include "painting/season/season_tables.h"

#include <cstdio>

namespace season {

namespace {

constexpr std::array<const char*, kSeasons> kFolders{"spring", "summer", "autumn", "winter"};
// Differs from kFolders only in case. The meadow and far-view names use these; the close-ups, free
// painting, panels and colour files use the lower-case words.
constexpr std::array<const char*, kSeasons> kFoldersAsWritten{"spring", "SUMMER", "AUTUMN", "WINTER"};
constexpr std::array<const char*, kSeasons> kCodes{"Sp", "Su", "Au", "Wn"};

// Keeps the lookups inside their four entries: -1 gives spring and 7 gives winter.
int ClampSeason(int season) { return season < 0 ? 0 : (season >= kSeasons ? kSeasons - 1 : season); }

// Passes folder, code and number to every format. Formats that use fewer are fine, as printf
// ignores surplus arguments, but those used must come in this order: string, string, int. A result
// over 127 characters is cut short.
std::string SeasonName(const char* format, const char* folder, const char* code = "", int number = 0) {
  char name[128];
  std::snprintf(name, sizeof name, format, folder, code, number);
  return name;
}

// A table of 15 entries a season from the seasons' own lists.
constexpr std::array<int, kSeasons * kPicturesPerSeason> SeasonRows(std::initializer_list<int> spring,
                                                                     std::initializer_list<int> summer,
                                                                     std::initializer_list<int> autumn,
                                                                     std::initializer_list<int> winter) {
  // Zero-filled first, so pictures a list doesn't reach have no areas.
  std::array<int, kSeasons * kPicturesPerSeason> table{};
  int s = 0;
  for (const auto& list : {spring, summer, autumn, winter}) {
    int i = 0;
    // A list of more than 15 values would run into the next season's row: spring's sixteenth would
    // land on summer's first slot.
    for (const int value : list) table[static_cast<size_t>(s * kPicturesPerSeason + i++)] = value;
    ++s;
  }
  return table;
}

// Seeds of our own: area k of a picture at the middle of cell k of a grid
// of five columns over the drawing pad, 100 wide and 66 high from (91, 17)
// (the demo's pictures draw their areas as those cells).
constexpr SeedPoint GridSeed(int area) { return SeedPoint{141 + area % 5 * 100, 50 + area / 5 * 66}; }

// The last seed, area 19, is at (541, 248), still inside the drawing pad.
constexpr std::array<SeedPoint, kMaxAreas> GridSeeds() {
  std::array<SeedPoint, kMaxAreas> row{};
  for (int k = 0; k < kMaxAreas; ++k) row[static_cast<size_t>(k)] = GridSeed(k);
  return row;
}

// Hand-placed seeds replace the grid's from area 0 on, and later areas keep their cells. The list
// must not exceed kMaxAreas, as the copy doesn't check.
constexpr std::array<SeedPoint, kMaxAreas> SeedsThenGrid(std::initializer_list<SeedPoint> first) {
  std::array<SeedPoint, kMaxAreas> row = GridSeeds();
  size_t k = 0;
  for (const SeedPoint& seed : first) row[k++] = seed;
  return row;
}

}  // namespace

const char* SeasonFolder(int season) { return kFolders[static_cast<size_t>(ClampSeason(season))]; }
const char* SeasonFolderAsWritten(int season) { return kFoldersAsWritten[static_cast<size_t>(ClampSeason(season))]; }
const char* SeasonCode(int season) { return kCodes[static_cast<size_t>(ClampSeason(season))]; }

std::string MeadowScript(int season, MeadowKind kind) {
  return SeasonName(kind == MeadowKind::kMeadow ? "flic\\Season\\%s\\Meadow.fls" : "flic\\Season\\%s\\MdwPop.fls",
                    SeasonFolderAsWritten(season));
}

std::string MeadowPalette(int season, MeadowKind kind) {
  return SeasonName(kind == MeadowKind::kMeadow ? "bitmap\\Season\\%s\\pal%sMdw.jpg" : "bitmap\\Season\\%s\\pal%sMpu.jpg",
                    SeasonFolderAsWritten(season), SeasonCode(season));
}

std::string FarViewScript(int season, int picture) {
  // The animation is the one far-view picture whose script name differs by season, so it is
  // handled before the shared names.
  if (picture == kFarViewAnimation) {
    static constexpr std::array<const char*, kSeasons> kAnimationNames{"Ssw", "Swg", "Rpl", "Snm"};
    return SeasonName("flic\\Season\\%s\\FarVw%s.fls", SeasonFolderAsWritten(season),
                      kAnimationNames[static_cast<size_t>(ClampSeason(season))]);
  }
  return SeasonName(picture == kFarViewPopUp ? "flic\\Season\\%s\\FarVwPop.fls" : "flic\\Season\\%s\\FarView.fls",
                    SeasonFolderAsWritten(season));
}

// The animation has no palette of its own and gets the far view's.
std::string FarViewPalette(int season, int picture) {
  return SeasonName(picture == kFarViewPopUp ? "bitmap\\Season\\%s\\pal%sFpu.jpg" : "bitmap\\Season\\%s\\pal%sFar.jpg",
                    SeasonFolderAsWritten(season), SeasonCode(season));
}

// The pattern has a second string before the number, so one must be passed to keep the arguments
// in step; close-up 4 of spring gives closup04.fls.
std::string CloseupScript(int season, int closeup) {
  return SeasonName("flic\\Season\\%s\\closup%s%02d.fls", SeasonFolder(season), "", closeup);
}

std::string CloseupPalette(int season, int closeup) {
  return SeasonName("bitmap\\Season\\%s\\pal%sC%02d.jpg", SeasonFolder(season), SeasonCode(season), closeup);
}

std::string FreePaintingScript(int season) { return SeasonName("flic\\Season\\%s\\free.fls", SeasonFolder(season)); }

std::string FreePaintingPalette(int season) {
  return SeasonName("bitmap\\Season\\%s\\palFr%s.jpg", SeasonFolder(season), SeasonCode(season));
}

std::string FreePaintingPaletteMask(int season) {
  return SeasonName("bitmap\\Season\\%s\\palFrM%s.jpg", SeasonFolder(season), SeasonCode(season));
}

std::string SliderButtons(int season) {
  return SeasonName("bitmap\\Season\\%s\\btn%sMPs.jpg", SeasonFolder(season), SeasonCode(season));
}

std::string SliderPanel(int season) {
  return SeasonName("bitmap\\Season\\%s\\sldr%sMP.jpg", SeasonFolder(season), SeasonCode(season));
}

// Padded to four digits so that spring's place is kept when it is 0: a combination of 10, autumn
// alone, gives P0010.jpg.
std::string PalacePicture(int combo) {
  char name[64];
  std::snprintf(name, sizeof name, "bitmap\\Season\\P%04d.jpg", combo);
  return name;
}

std::string ColourFileName(int season) { return SeasonName("%s.col", SeasonFolder(season)); }

// The zeros at index 2 are the animations, and each list's closing zero is at the season's
// kLastPicture. The close-ups rely on this: they finish the season at the picture before it, the
// last with areas. Winter's far view, with 20, is at the kMaxAreas limit.
const std::array<int, kSeasons * kPicturesPerSeason> kColorFillAreas =
    SeasonRows({13, 8, 0, 7, 11, 4, 2, 9, 7, 2, 8, 1, 8, 0}, {5, 5, 0, 19, 12, 3, 2, 1, 1, 1, 5, 6, 0},
               {4, 11, 0, 4, 5, 3, 1, 5, 0}, {20, 3, 0, 6, 15, 14, 3, 3, 0});

// The two hand-placed rows, spring's and summer's far views, hold 13 and 5 seeds, matching their
// counts in kColorFillAreas.
const std::array<std::array<SeedPoint, kMaxAreas>, kFarViewRows> kFarViewSeeds{
    SeedsThenGrid({{110, 110}, {140, 110}, {190, 110}, {440, 110}, {520, 150}, {560, 150}, {180, 220},
                   {230, 220}, {150, 250}, {320, 250}, {140, 330}, {230, 330}, {500, 330}}),
    GridSeeds(),
    SeedsThenGrid({{200, 34}, {200, 85}, {200, 142}, {200, 206}, {200, 273}}),
    GridSeeds(),
    GridSeeds(),
    GridSeeds(),
    GridSeeds(),
    GridSeeds(),
};

// Each list is as long as its season's entry in kFreePictures (12, 11, 7, 7); change the two
// together.
const std::array<int, kSeasons * kPicturesPerSeason> kFreeAreas =
    SeasonRows({15, 11, 4, 2, 9, 7, 2, 8, 1, 8, 13, 15}, {19, 12, 3, 2, 1, 1, 1, 5, 6, 2, 11}, {4, 5, 3, 1, 5, 11, 20},
               {6, 15, 14, 3, 3, 9, 19});

const std::array<std::array<SeedPoint, kMaxAreas>, kSeasons * kPicturesPerSeason> kFreeSeeds = [] {
  std::array<std::array<SeedPoint, kMaxAreas>, kSeasons * kPicturesPerSeason> table{};
  for (auto& row : table) row = GridSeeds();
  // Spring's first picture has 15 areas but ten placed seeds, so areas 10 to 14 stay on the grid.
  table[0] = SeedsThenGrid({{250, 150}, {250, 170}, {288, 168}, {300, 160}, {309, 162}, {330, 180}, {355, 192},
                            {310, 240}, {320, 230}, {380, 170}});
  return table;
}();

// Autumn gives 4 + 5 + 3 + 1 + 5 + 11 + 20 = 49. Any change to kFreeAreas changes this count, and
// with it the length expected of a season's colour file.
int ColourFileCount(int season) {
  const int s = ClampSeason(season);
  int count = 0;
  for (int p = 0; p < kFreePictures[static_cast<size_t>(s)]; ++p) {
    count += kFreeAreas[static_cast<size_t>(s * kPicturesPerSeason + p)];
  }
  return count;
}

}  // namespace season
