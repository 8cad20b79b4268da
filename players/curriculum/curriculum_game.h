// CURRICULUMGAME (9044): the parents' way into the activities. A menu of
// four curriculum categories; a category opens a long page, a fixed head
// picture over a body picture that scrolls under the cursor, with a button
// for each activity the category holds. A button starts its activity, and
// while the record's curriculum flag is set (from this screen's start on)
// every way back from an activity leads here, to the same page at the same
// scroll offset. Esc and the exit soldier lead back: from a page to the
// menu, from the menu to the sign-in screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/pictures/dib.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"

struct CurriculumCategory;

class CURRICULUMGAME : public RuzudGame {
 public:
  using ClickHandler = void (CURRICULUMGAME::*)(const platform::Point&);

  static constexpr const char* kMenuPicture = "bitmap\\cur\\menu.jpg";
  static constexpr const char* kMenuButtonPicture = "bitmap\\cur\\bmenu.jpg";
  static constexpr const char* kHandPicture = "bitmap\\cur\\handown.jpg";
  static constexpr int kMenuButtonX = 90;
  static constexpr std::array<int, 4> kMenuButtonY = {159, 205, 252, 297};
  static constexpr int kSoldierX = 0;
  static constexpr uint32_t kFrameInterval = 50;

  CURRICULUMGAME();
  ~CURRICULUMGAME() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;

 private:
  // A button of the open page: where the file puts it and what it starts.
  struct PageButton {
    std::unique_ptr<CGameButton> button;
    int x = 0;
    int y = 0;  // from the top of the page, head included
    int startId = 0;
  };

  // ---- Steps (curriculum_steps.cpp) ----
  void MenuStep();
  void PageStep();
  void DrawMenu();
  void DrawPage();
  void DrawDebugOverlay();
  // The menu: its step and its clicks.
  void ShowMenu();
  // Stores the category in the record and opens its page at offset 0.
  void OpenCategory(const char* tag);
  void MakePageButtons(const CurriculumCategory& category);
  void FreePage();
  int ScrollLimit() const;

  // ---- Input (curriculum_input.cpp) ----
  void MenuClick(const platform::Point& point);
  void PageClick(const platform::Point& point);
  // Back to the sign-in screen.
  void LeaveToSignIn();

  CDib m_MenuPicture;
  CDib m_Head;
  CDib m_Body;
  std::array<CGameButton, 4> m_MenuButtons;
  std::vector<PageButton> m_PageButtons;
  CGameObject m_Hand;
  int m_nHotSpotY = 0;
  CSoldierGuide m_Soldier;
  int m_nScroll = 0;

  CStepMachine<CURRICULUMGAME> m_Steps{this};
  ClickHandler m_pClickHandler = nullptr;
  int m_bDebugOverlay = 0;
  CFrameGate m_Gate;
  platform::Point m_Mouse{};
};
