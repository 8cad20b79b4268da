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

// The palace picture's digits: spring thousands to winter units.
inline constexpr std::array<int, kSeasons> kComboUnits{1000, 100, 10, 1};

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
// Free painting's panels: the buttons that open them (frame 0 the left
// panel's, 1 the right's) and the panel picture.
std::string SliderButtons(int season);
std::string SliderPanel(int season);
// The palace's picture for a combination of finished seasons (the digits
// of `combo`, spring thousands to winter units): "bitmap\Season\P1000.jpg".
std::string PalacePicture(int combo);
inline constexpr const char* kEraseButtonPicture = "bitmap\\Season\\btnErase.jpg";
inline constexpr const char* kMopButtonPicture = "bitmap\\Season\\btnMop.jpg";
inline constexpr const char* kMopPicture = "bitmap\\Season\\eraseMop.jpg";
inline constexpr const char* kPrintButtonPicture = "bitmap\\Season\\btnPrint.jpg";
inline constexpr const char* kReadButtonPicture = "bitmap\\Season\\btnRead.jpg";
inline constexpr const char* kReturnButtonPicture = "bitmap\\Season\\btnReturn.jpg";
inline constexpr const char* kPaintButtonsPicture = "bitmap\\Season\\btnSsnMP.jpg";
inline constexpr const char* kSparkleScript = "flic\\Season\\sparkle.fls";
inline constexpr const char* kPrintTitle = "Season Game Drawing";
inline constexpr const char* kNoPrinterVoice = "audio\\bird\\X37051a.wav";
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

// Free painting's buttons: print, mop, read down the left side above the
// bird, the left panel's button above them; the eraser and the return
// button right of the palette, the right panel's button left of it.
inline constexpr int kToolButtonWidth = 80, kToolButtonHeight = 36;
inline constexpr int kToolColumnX = 5;
inline constexpr int kLeftSliderButtonY = 20, kPrintButtonY = 64, kMopButtonY = 108, kReadButtonY = 152;
inline constexpr int kEraseButtonX = 560, kEraseButtonY = 396, kReturnButtonX = 560, kReturnButtonY = 438;
inline constexpr int kRightSliderButtonX = 100, kRightSliderButtonY = 420;
// The panels: the left one opens 5 from the left edge at y 190, the right
// one 10 from the right edge at y 30, 30 pixels a frame.
inline constexpr int kPanelWidth = 220, kPanelHeight = 150;
inline constexpr int kLeftPanelY = 190, kRightPanelY = 30, kPanelStep = 30;
// The mop sweeps 20 pixels a frame.
inline constexpr int kMopStep = 20;
// The palace: each season's paint button where its kid stands.
inline constexpr int kPalaceMarkY = kKidsTop;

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
