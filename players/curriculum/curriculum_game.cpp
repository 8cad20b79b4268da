// The curriculum screen's life: its sounds, loading, start and release.
#include "players/curriculum/curriculum_game.h"

#include <algorithm>

#include "common/debug_log.h"
#include "players/curriculum/curriculum_file.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/page_screen.h"

CURRICULUMGAME::CURRICULUMGAME() = default;
CURRICULUMGAME::~CURRICULUMGAME() = default;

void CURRICULUMGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  SetupPageSounds(sound);
}

int CURRICULUMGAME::Initialize() {
  LogLine("=== CURRICULUMGAME::Initialize()");
  // From here on, every way back from an activity leads to this screen.
  if (gpPlayerStat != nullptr) gpPlayerStat->m_nCurriculumMode = 1;
  HidePointer();
  m_MenuPicture.LoadFile(kMenuPicture);
  m_Hand.LoadSprite(kHandPicture, CGameButton::kNoTransparentColour);
  // Needs the loaded sprite's height, so it follows LoadSprite; a hand 40 pixels high gives 20.
  m_nHotSpotY = m_Hand.GetHeight() / 2;
  // The soldier's 9024 leads to the sign-in screen.
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(kGameIdSignIn);
  m_Soldier.Load(kSoldierX, static_cast<int>(kSwitchGameMessage), 0);
  for (size_t i = 0; i < m_MenuButtons.size(); ++i) {
    m_MenuButtons[i].LoadFromFile(kMenuButtonX, kMenuButtonY[i], kMenuButtonPicture,
                                  CGameButton::kNoTransparentColour);
  }
  return 1;
}

// Picks the first view from the record: a stored tag that matches a category reopens that page,
// anything else shows the menu.
void CURRICULUMGAME::Start() {
  LogLine("=== CURRICULUMGAME::Start()");
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  platform::GetCursorPos(&m_Mouse);
  const std::string chosen = gpPlayerStat != nullptr ? gpPlayerStat->m_CurriculumCategory : "";
  const int category = FindCurriculumCategory(chosen);
  if (category < 0) {
    ShowMenu();
    return;
  }
  // Back from an activity: the same page where it was left.
  OpenCategory(kCurriculumCategoryTags[static_cast<size_t>(category)]);
  // OpenCategory sets the offset to 0 and loads the pictures ScrollLimit measures, so the stored
  // offset can only be put back after it. A stored 300 on a page whose limit is 120 becomes 120.
  m_nScroll = std::clamp(gpPlayerStat->m_nCurriculumScroll, 0, ScrollLimit());
}

// Empties what OpenCategory loaded. It runs both before another page is loaded and on Release, so
// it must also work when no page has been opened.
void CURRICULUMGAME::FreePage() {
  m_Head = CDib();
  m_Body = CDib();
  for (PageButton& page : m_PageButtons) {
    // The sprites go while the button still exists; clearing the vector afterwards destroys the
    // button objects themselves.
    page.button->ReleaseSprites();
    page.button->Release();
  }
  m_PageButtons.clear();
}

void CURRICULUMGAME::Release() {
  LogLine("=== CURRICULUMGAME::Release()");
  FreePage();
  m_MenuPicture.FreeBits();
  for (CGameButton& button : m_MenuButtons) {
    button.ReleaseSprites();
    button.Release();
  }
  m_Hand.Release();
  m_Soldier.Release();
  // With no handler HandleButtonDown ignores clicks, so none reaches the buttons released above.
  m_pClickHandler = nullptr;
  RuzudGame::Release();
}
