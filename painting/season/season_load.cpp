// The four seasons' pictures: the background, the bird and the soldier once
// a visit, the kids and their buttons for the opening screens.
#include <span>

#include "common/debug_log.h"
#include "objects/anim/word_bird.h"
#include "painting/season/season_game.h"
#include "shell/game/app_stub.h"

using namespace season;

namespace {

// The game's pictures are put with colour 0 as their transparent colour.
constexpr int kSeasonTransparent = 0;

// Does nothing without an application object, so the loaders can call it at any time.
void ShowSeasonLoadingClock() {
  if (RuzudGame::sApp != nullptr) RuzudGame::sApp->DrawLoadingScene();
}

// One button of a set on its own frame, hidden and silent (its blinking
// makes no sound; the clicks play theirs).
void SetupSeasonButton(CButtonMT& button, CMySpriteMT& frame, int x, int y, CObjectOwner* owner) {
  // The span only views the caller's frame, so the frame has to live as long as the button uses
  // it; the callers here pass members of the game. With a single frame the range is 0 to 0.
  button.Set(x, y, 0, 0, 0, 0, std::span<CMySpriteMT>(&frame, 1), owner, 640, 480);
  button.Reset();
  // Hidden after the reset, so the button stays out of sight until a screen shows it.
  button.m_bVisible = 0;
}

}  // namespace

// The leading colons are needed: the method has the same name as the shared loader, and without
// them the name would find the method itself.
void SEASONGAME::LoadBirdBitmaps() {
  ::LoadBirdBitmaps(m_Bird, m_BirdFrames, kBirdFolder, this, kBirdX, kBirdY,
                    BirdSounds{kSilence05, kSilence10, kBirdBuzz, kFirstVoice, kLastVoice});
}

// Unlike LoadBitmapsFindKids this keeps no flag of its own, so each call loads the pictures again.
void SEASONGAME::LoadBitmapsOnce() {
  LogLine("=== SEASONGAME::LoadBitmapsOnce()");
  ShowSeasonLoadingClock();
  m_Background.SetSprite1(kBackground, 0, 0, 0, 0, kSeasonTransparent);
  LoadBirdBitmaps();
  ShowSeasonLoadingClock();
}

// Both the opening and LoadBitmapsPalace need these pictures, so either may call first; the flag
// turns later calls into nothing.
void SEASONGAME::LoadBitmapsFindKids() {
  LogLine("=== SEASONGAME::LoadBitmapsFindKids()");
  if (m_bKidsLoaded) return;
  m_PalaceBackground.SetSprite1(kPalaceBackground, 0, 0, 0, 0, kSeasonTransparent);
  LoadSpriteStripMT(kColourButtons, m_ColourFrames, 0, 0, kSeasonTransparent);
  LoadSpriteStripMT(kSeasonButtons, m_SeasonFrames, 0, 0, kSeasonTransparent);
  // The two strips hold one frame for each season, in season order, so the same index picks the
  // child, its colour button and its season button.
  for (int s = 0; s < kSeasons; ++s) {
    const size_t i = static_cast<size_t>(s);
    m_KidFrames[i][0].SetSprite1(kKidPictures[i], KidX(s), kKidsTop, 0, 0, kSeasonTransparent);
    m_Kids[i].Set(KidX(s), kKidsTop, 0, 0, 0, 0, m_KidFrames[i], this, 640, 480);
    m_Kids[i].Reset();
    m_Kids[i].m_bVisible = 0;
    SetupSeasonButton(m_ColourButtons[i], m_ColourFrames[i], KidButtonX(s), kColourButtonsTop, this);
    SetupSeasonButton(m_SeasonButtons[i], m_SeasonFrames[i], KidButtonX(s), kSeasonButtonsTop, this);
  }
  m_bKidsLoaded = 1;
  ShowSeasonLoadingClock();
}

void SEASONGAME::LoadFreePaintingButtons() {
  if (m_bFreeButtonsLoaded) return;
  LogLine("=== SEASONGAME::LoadFreePaintingButtons()");
  // Gives the frame and its button the same position, so the picture and the button's place can't
  // drift apart.
  const auto single = [this](CButtonMT& button, std::array<CMySpriteMT, 1>& frame, const char* file, int x, int y) {
    frame[0].SetSprite1(file, x, y, 0, 0, kSeasonTransparent);
    SetupSeasonButton(button, frame[0], x, y, this);
  };
  single(m_MopButton, m_MopButtonFrame, kMopButtonPicture, kToolColumnX, kMopButtonY);
  single(m_ReadButton, m_ReadFrame, kReadButtonPicture, kToolColumnX, kReadButtonY);
  single(m_EraseButton, m_EraseFrame, kEraseButtonPicture, kEraseButtonX, kEraseButtonY);
  single(m_ReturnButton, m_ReturnFrame, kReturnButtonPicture, kReturnButtonX, kReturnButtonY);
  // The print button runs its frames while it waits for the second click.
  LoadSpriteStripMT(kPrintButtonPicture, m_PrintFrames, kToolColumnX, kPrintButtonY, kSeasonTransparent);
  // The last frame's index is the number of frames less one, here 2 - 1 = 1, so the button can run
  // through both.
  m_PrintButton.Set(kToolColumnX, kPrintButtonY, 0, 0, 0, static_cast<int>(m_PrintFrames.size()) - 1, m_PrintFrames,
                    this, 640, 480);
  m_PrintButton.SetFrameTimeLimit(2);
  m_PrintButton.Reset();
  m_PrintButton.m_bVisible = 0;
  // The mop starts just off the left side.
  m_MopFrame[0].SetSprite1(kMopPicture, 0, 0, 0, 0, kSeasonTransparent);
  // The picture must be loaded before this line, since its width gives the start: a picture 100
  // wide starts at x = -100, with its right edge at 0.
  m_Mop.Set(-m_MopFrame[0].m_Sprite.mWidth, 0, kMopStep, 0, 0, 0, m_MopFrame, this, 640, 480);
  m_Mop.SetSoundIndex(kSqueegeeSound);
  m_Mop.Reset();
  m_Mop.m_bVisible = 0;
  m_bFreeButtonsLoaded = 1;
  ShowSeasonLoadingClock();
}

// Loads in two layers: the buttons and the mop once, the palette mask and the panels again
// whenever the season has changed. m_nFreeGraphicsSeason starts at -1, which is no season, so the
// first call loads.
void SEASONGAME::LoadFreePaintingGraphics() {
  LoadFreePaintingButtons();
  if (m_nFreeGraphicsSeason == m_nSeason) return;
  LogLine("=== SEASONGAME::LoadFreePaintingGraphics() season ", m_nSeason);
  m_FreePaletteMask.SetSprite1(FreePaintingPaletteMask(m_nSeason).c_str(), kPaletteX, kPaletteY, 0, 0,
                               kSeasonTransparent);
  // The panels' buttons: frame 0 the left panel's, 1 the right's.
  LoadSpriteStripMT(SliderButtons(m_nSeason).c_str(), m_SliderButtonFrames, 0, 0, kSeasonTransparent);
  SetupSeasonButton(m_SliderButtons[0], m_SliderButtonFrames[0], kToolColumnX, kLeftSliderButtonY, this);
  SetupSeasonButton(m_SliderButtons[1], m_SliderButtonFrames[1], kRightSliderButtonX, kRightSliderButtonY, this);
  // Entry 0 of each table is the left panel's and entry 1 the right's, matching m_Panels. Both
  // panels use the same picture file and differ only in these values.
  static constexpr std::array<int, 2> kPanelY{kLeftPanelY, kRightPanelY};
  static constexpr std::array<int, 2> kPanelEdge{CKSlider::kFromLeft, CKSlider::kFromRight};
  static constexpr std::array<int, 2> kPanelOpenX{5, 10};
  for (size_t p = 0; p < m_Panels.size(); ++p) {
    m_PanelFrames[p][0].SetSprite1(SliderPanel(m_nSeason).c_str(), 0, kPanelY[p], 0, 0, kSeasonTransparent);
    m_Panels[p].Set(0, kPanelY[p], kPanelStep, 0, 0, 0, m_PanelFrames[p], this, 640, 480);
    m_Panels[p].Setup(kPanelEdge[p], kPanelOpenX[p], 0, kDrawerOpenSound, kDrawerCloseSound);
    m_Panels[p].m_bVisible = 0;
  }
  // Noted only after everything above has been loaded for this season; the check at the top relies
  // on it.
  m_nFreeGraphicsSeason = m_nSeason;
  ShowSeasonLoadingClock();
}

// The buttons are loaded once, but the picture is chosen anew on each call because the finished
// seasons may have changed.
void SEASONGAME::LoadBitmapsPalace() {
  LogLine("=== SEASONGAME::LoadBitmapsPalace()");
  LoadBitmapsFindKids();
  if (!m_bPalaceLoaded) {
    LoadSpriteStripMT(kPaintButtonsPicture, m_PaintButtonFrames, 0, 0, kSeasonTransparent);
    for (int s = 0; s < kSeasons; ++s) {
      const size_t i = static_cast<size_t>(s);
      SetupSeasonButton(m_PaintButtons[i], m_PaintButtonFrames[i], KidX(s), kPalaceMarkY, this);
    }
    m_bPalaceLoaded = 1;
  }
  // With a season just finished the palace shows the seasons before it;
  // its mark lights after the sparkle.
  int combo = m_nComboMP;
  // -1 means that no season was just finished. The range check also keeps the value from being
  // used as an index when it is none.
  if (m_nKidJustFound >= 0 && m_nKidJustFound < kSeasons) {
    const int unit = kComboUnits[static_cast<size_t>(m_nKidJustFound)];
    // Each season has its own decimal digit in the number. With a unit of 10, 110 / 10 % 10 is 1,
    // so 110 becomes 100; 100 has a 0 in that place and stays, since taking the unit off would
    // upset the digits beside it. Only the local copy changes, so m_nComboMP keeps the new season.
    if (combo / unit % 10 > 0) combo -= unit;
  }
  LoadPalacePicture(combo);
}

// Replaces the picture without touching m_nComboMP, so a caller can show a combination other than
// the current one.
void SEASONGAME::LoadPalacePicture(int combo) {
  const std::string name = PalacePicture(combo);
  LogLine("SEASONGAME::LoadPalacePicture - ", name);
  m_PalacePicture.SetSprite1(name.c_str(), 0, 0, 0, 0, kSeasonTransparent);
}
