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

void ShowSeasonLoadingClock() {
  if (RuzudGame::sApp != nullptr) RuzudGame::sApp->DrawLoadingScene();
}

// One button of a set on its own frame, hidden and silent (its blinking
// makes no sound; the clicks play theirs).
void SetupSeasonButton(CButtonMT& button, CMySpriteMT& frame, int x, int y, CObjectOwner* owner) {
  button.Set(x, y, 0, 0, 0, 0, std::span<CMySpriteMT>(&frame, 1), owner, 640, 480);
  button.Reset();
  button.m_bVisible = 0;
}

}  // namespace

void SEASONGAME::LoadBirdBitmaps() {
  ::LoadBirdBitmaps(m_Bird, m_BirdFrames, kBirdFolder, this, kBirdX, kBirdY,
                    BirdSounds{kSilence05, kSilence10, kBirdBuzz, kFirstVoice, kLastVoice});
}

void SEASONGAME::LoadBitmapsOnce() {
  LogLine("=== SEASONGAME::LoadBitmapsOnce()");
  ShowSeasonLoadingClock();
  m_Background.SetSprite1(kBackground, 0, 0, 0, 0, kSeasonTransparent);
  LoadBirdBitmaps();
  ShowSeasonLoadingClock();
}

void SEASONGAME::LoadBitmapsFindKids() {
  LogLine("=== SEASONGAME::LoadBitmapsFindKids()");
  if (m_bKidsLoaded) return;
  m_PalaceBackground.SetSprite1(kPalaceBackground, 0, 0, 0, 0, kSeasonTransparent);
  LoadSpriteStripMT(kColourButtons, m_ColourFrames, 0, 0, kSeasonTransparent);
  LoadSpriteStripMT(kSeasonButtons, m_SeasonFrames, 0, 0, kSeasonTransparent);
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
