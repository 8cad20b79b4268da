// DIBVIEW (9030): the picture viewer. It shows the pictures of its list
// full screen, one at a time, with a previous and a next button at the
// bottom right and the exit guide; paging past either end of the list,
// Esc or a click on the guide leaves at once (10026: back to the hub or
// the curriculum screen). It keeps no progress and has no sounds of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"

class DIBVIEW : public RuzudGame {
 public:
  static constexpr const char* kHandPicture = "bitmap\\common\\handdown.jpg";
  static constexpr const char* kPreviousPicture = "bitmap\\dibview\\prev.jpg";
  static constexpr const char* kNextPicture = "bitmap\\dibview\\next.jpg";
  static constexpr uint32_t kFrameInterval = 50;
  // The buttons stand this far from the right edge, on the bottom.
  static constexpr int kButtonsRightMargin = 25;
  static constexpr int kSoldierX = 0;
  // The list's messages.
  static constexpr const char* kNoDataMessage = "DIBVIEW::Could not open data file";
  static constexpr const char* kNoTagMessage = "ERROR: DIBVIEW NUMDIBS tag not found";
  static constexpr const char* kNoPicturesMessage = "ERROR: DIBVIEW data file lists no pictures";

  DIBVIEW();
  ~DIBVIEW() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;

 private:
  using Handler = void (DIBVIEW::*)(const platform::Point&);
  using Step = void (DIBVIEW::*)();

  // ---- Loading (dibview_game.cpp) ----
  // Reads the list; false, after the program's message, when it has no
  // picture to show.
  bool ReadList();
  void DrawLoadingFrame();

  // ---- Frames (dibview_draw.cpp) ----
  // Both pages of the screen the program's dark grey, the bottom rows black.
  void ClearScreenToDarkGrey();
  // The only step: the picture, the buttons and the guide.
  void DrawScreen();

  // ---- Paging and leaving (dibview_pages.cpp) ----
  void PageHandler(const platform::Point& point);
  void NextPicture();
  void PreviousPicture();
  // Frees the shown picture and loads picture `number` (from 1).
  void ShowPicture(int number);
  // The screen cleared and shown, then the guide's exit message; once.
  void Leave();

  CGameObject m_Hand;
  // The hand is kept a half width from the right edge; its point is its
  // lower edge.
  int m_nHandHalfWidth = 0;
  int m_nHandHeight = 0;
  int m_bHandShown = 0;
  platform::Point m_Cursor{};
  CGameObject m_PreviousButton;
  CGameObject m_NextButton;
  CSoldierGuide m_Soldier;

  CDib m_Picture;
  int m_bChanged = 0;
  std::vector<std::string> m_Names;
  // The shown picture's number, from 1.
  int m_nShown = 0;
  int m_bLeft = 0;

  CFrameGate m_Gate;
  Step m_pStep = nullptr;
  Handler m_pButtonDownHandler = nullptr;
};
