// GRAPHGAME (9042): the signed-in child's results in one activity, as three
// lines of text and a bar for each of the ten newest sessions, with a
// column of activity buttons on the right to switch between activities.
// The exit soldier and Esc lead back (10026).
#pragma once

#include <array>
#include <cstdint>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "players/record/game_catalogue.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"

class GRAPHGAME : public RuzudGame {
 public:
  static constexpr const char* kBackgroundPicture = "bitmap\\graph\\bgr.jpg";
  static constexpr const char* kNoResultsPicture = "bitmap\\graph\\na.jpg";
  static constexpr const char* kFontPicture = "bitmap\\graph\\letter.jpg";
  static constexpr const char* kHandPicture = "bitmap\\crit\\handown.jpg";
  // The screen's one sound.
  enum Sound : int { kClickSound = 0 };
  static constexpr const char* kMusic = "mus\\dot2.wav";
  static constexpr int kSoldierX = 0;
  static constexpr uint32_t kFrameInterval = 50;
  // The button column.
  static constexpr int kColumnX = 477;
  static constexpr int kColumnTopY = 80;
  static constexpr int kColumnGap = 10;
  // The no-results picture's left edge.
  static constexpr int kNoResultsX = 80;
  // The graph: bars on the base line at y 400, 300 pixels for 100 %, one
  // for each of the ten newest sessions from x 50 (the oldest) to x 410
  // (the newest), 40 apart.
  static constexpr int kBaseLineY = 400;
  static constexpr int kFullBarHeight = 300;
  static constexpr int kBarWidth = 20;
  static constexpr int kFirstBarX = 50;
  static constexpr int kBarSpacing = 40;
  static constexpr int kBarsShown = 10;

  GRAPHGAME();
  ~GRAPHGAME() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;

 private:
  // ---- Drawing (graph_draw.cpp) ----
  void DrawScreen();
  // The three lines of text and the bars of stats index `game`.
  void DrawResults(int game);
  void DrawBar(int game, int session, int x);
  void DrawDebugOverlay();

  // ---- Input (graph_input.cpp) ----
  void SelectGame(int game);
  void ToggleMusic();

  CDib m_Background;
  CDib m_NoResults;
  CLetter m_Font;
  CGameObject m_Hand;
  int m_nHotSpotX = 0;
  int m_nHotSpotY = 0;
  CSoldierGuide m_Soldier;
  // One button per stats index; the indices without a picture stay unloaded.
  std::array<CGameButton, kNumStatGames> m_Buttons;
  std::array<bool, kNumStatGames> m_bButtonLoaded{};
  int m_nSelected = 0;
  int m_bDebugOverlay = 0;
  CFrameGate m_Gate;
  platform::Point m_Mouse{};
};
