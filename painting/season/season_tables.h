// The four seasons' constant tables: the seasons' folder words and codes,
// the names of the files each screen loads, where the pieces stand, and the
// colouring tables (areas per picture, the far views' area keys and seeds,
// the free-painting pictures' areas and seeds, the line colours).
#pragma once

#include <array>
#include <string>

#include "platform/input.h"
#include "platform/surface.h"

namespace season {

inline constexpr int kSeasons = 4;
enum Season { kSpring = 0, kSummer = 1, kAutumn = 2, kWinter = 3 };
inline constexpr unsigned kEscapeKey = 27;

// ---- Levels of a season (the record's LEVELFINI) ----
inline constexpr int kNeverPlayed = -1, kMeadowNext = 0, kFarViewNext = 1, kCloseupsNext = 2, kSeasonFinished = 3;

// ---- The seasons' folders ----

// The folder word in lower case ("spring"), as some paths write it
// ("spring", "SUMMER", "AUTUMN", "WINTER"), and the season's code ("Sp").
const char* SeasonFolder(int season);
const char* SeasonFolderAsWritten(int season);
const char* SeasonCode(int season);

// ---- Files ----

inline constexpr const char* kBackground = "bitmap\\Season\\bkgdBook.jpg";
inline constexpr const char* kHandPicture = "bitmap\\Season\\hand.jpg";
inline constexpr const char* kBirdFolder = "bitmap\\Season\\";
inline constexpr const char* kPalaceBackground = "bitmap\\Season\\palaceBW.jpg";
inline constexpr const char* kColourButtons = "bitmap\\Season\\btnColor.jpg";
inline constexpr const char* kSeasonButtons = "bitmap\\Season\\btnSeson.jpg";
inline constexpr std::array<const char*, kSeasons> kKidPictures{
    "bitmap\\Season\\spring\\girlSpr.jpg", "bitmap\\Season\\summer\\boySum.jpg", "bitmap\\Season\\autumn\\boyAut.jpg",
    "bitmap\\Season\\winter\\girlWin.jpg"};
inline constexpr const char* kOpeningVideo = "video\\season\\opening.bik";
inline constexpr std::array<const char*, kSeasons> kPoemVideos{
    "video\\Season\\poemSpr.bik", "video\\Season\\poemSum.bik", "video\\Season\\poemAut.bik",
    "video\\Season\\poemWin.bik"};
inline constexpr std::array<const char*, kSeasons> kRewardAnimals{
    "flic\\Season\\spring\\rabbit.fls", "flic\\Season\\summer\\squirrel.fls", "flic\\Season\\autumn\\bear.fls",
    "flic\\Season\\winter\\fox.fls"};
inline constexpr const char* kBrushPicture = "bitmap\\Season\\handBrsh.jpg";
inline constexpr const char* kBrushMask = "bitmap\\Season\\brshMask.jpg";
// The pictures of a season: the meadow and its pop-up, the far view and
// its pop-up (script and palette), a close-up (from 00), free painting.
enum class MeadowKind { kMeadow, kPopUp };
std::string MeadowScript(int season, MeadowKind kind);
std::string MeadowPalette(int season, MeadowKind kind);
std::string FarViewScript(int season, int picture);
std::string FarViewPalette(int season, int picture);
std::string CloseupScript(int season, int closeup);
std::string CloseupPalette(int season, int closeup);
std::string FreePaintingScript(int season);
std::string FreePaintingPalette(int season);
std::string FreePaintingPaletteMask(int season);
// The player's colour file of a season, beside the record: "spring.col".
std::string ColourFileName(int season);

// ---- Where the pieces stand ----

// left <= x < right, top <= y < bottom.
inline constexpr platform::Rect kDrawingPad{91, 17, 610, 366};
inline constexpr platform::Rect kColourPalette{90, 393, 610, 465};
inline bool IsInside(const platform::Rect& rect, const platform::Point& point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}
inline constexpr int kPaletteX = 0, kPaletteY = 390;
inline constexpr int kBirdX = 2, kBirdY = 270;
inline constexpr int kSoldierX = 0;
// The kids in a row across the palace picture, their colour buttons under
// them and the season buttons under those.
inline constexpr int kKidsLeft = 90, kKidsTop = 70, kKidWidth = 120, kKidHeight = 160, kKidGap = 16;
inline constexpr int kKidButtonWidth = 100, kKidButtonHeight = 40;
inline constexpr int kColourButtonsTop = 245, kSeasonButtonsTop = 295;
inline int KidX(int kid) { return kKidsLeft + kid * (kKidWidth + kKidGap); }
inline int KidButtonX(int kid) { return KidX(kid) + (kKidWidth - kKidButtonWidth) / 2; }

// ---- Picture indices within a season ----
inline constexpr int kFarViewPicture = 0, kFarViewPopUp = 1, kFarViewAnimation = 2, kFirstCloseup = 3;
inline constexpr int kPicturesPerSeason = 15;
inline constexpr int kMaxAreas = 20;

// Areas per picture, by season x 15 + picture index.
extern const std::array<int, kSeasons * kPicturesPerSeason> kColorFillAreas;
// The last picture index of each season.
inline constexpr std::array<int, kSeasons> kLastPicture{13, 12, 8, 8};
// The close-up prompts' offsets per season.
inline constexpr std::array<int, kSeasons> kCloseupPromptOffset{0, 9, 17, 21};

// The far views' areas (rows season x 2 + picture, 0 far view, 1 pop-up):
// area k's key is the mask's red 50 + 10k; its seed in screen pixels.
inline constexpr int kFarViewRows = kSeasons * 2;
inline constexpr int AreaKey(int area) { return 50 + 10 * area; }
struct SeedPoint {
  int x = 0, y = 0;
};
extern const std::array<std::array<SeedPoint, kMaxAreas>, kFarViewRows> kFarViewSeeds;

// The free-painting pictures: how many per season, their areas and seeds.
inline constexpr std::array<int, kSeasons> kFreePictures{12, 11, 7, 7};
extern const std::array<int, kSeasons * kPicturesPerSeason> kFreeAreas;
extern const std::array<std::array<SeedPoint, kMaxAreas>, kSeasons * kPicturesPerSeason> kFreeSeeds;
// The numbers of a season's colour file: its free-painting areas together.
int ColourFileCount(int season);

// ---- Line colours ----
struct LineRgb {
  int red, green, blue;
};
inline constexpr LineRgb kDefaultLine{51, 51, 51};
inline constexpr std::array<LineRgb, kSeasons> kMeadowLine{{{82, 162, 2}, {206, 2, 254}, {254, 130, 2}, {50, 206, 254}}};
inline constexpr LineRgb kMeadowPopUpLine{50, 50, 50};
inline constexpr int kMeadowAreas = 6, kMeadowPopUpAreas = 1;
inline constexpr std::array<LineRgb, kSeasons> kFarViewLine{{{74, 150, 2}, {254, 70, 138}, {50, 154, 254}, {50, 206, 254}}};
inline constexpr std::array<LineRgb, kSeasons> kFarViewPopUpLine{
    {{82, 162, 2}, {254, 254, 154}, {254, 150, 86}, {198, 130, 62}}};

}  // namespace season
