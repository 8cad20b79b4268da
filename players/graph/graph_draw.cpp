// The graph's frames: the results of the selected activity, the button
// column, the soldier and the hand.
#include <algorithm>
#include <cstdio>

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "players/graph/graph_game.h"
#include "players/record/player_stat.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

namespace {

// The three lines of text, in a box of 500 x 300 at the top left.
constexpr int kTextX = 20;
constexpr int kAnsweredY = 5;
constexpr int kPercentageY = 20;
constexpr int kHeadingY = 35;
constexpr int kTextBoxWidth = 500;
constexpr int kTextBoxHeight = 300;
// A bar's percentage stands this far above it; its count below the base
// line, at two heights taking turns so neighbours do not run together.
constexpr int kPercentAboveBar = 20;
constexpr int kCountEvenY = 402;
constexpr int kCountOddY = 420;

}  // namespace

void GRAPHGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  ServiceSoundQueue();
  platform::GetCursorPos(&m_Mouse);
  DrawScreen();
  if (m_bDebugOverlay) DrawDebugOverlay();
  PlaceHandCursorOnScreen(m_Hand, m_Mouse, m_nHotSpotX, m_nHotSpotY);
  DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void GRAPHGAME::DrawScreen() {
  PasteFullScreenDib(sVBHandle, &m_Background);
  DrawResults(m_nSelected);
  for (int game = 0; game < kNumStatGames; ++game) {
    if (m_bButtonLoaded[static_cast<size_t>(game)]) m_Buttons[static_cast<size_t>(game)].DrawTo(sVBHandle);
  }
  m_Soldier.Draw();
  m_Soldier.Step();
}

void GRAPHGAME::DrawResults(int game) {
  const int correct = gpPlayerStat != nullptr ? gpPlayerStat->GetTotalCorrect(game) : 0;
  const int incorrect = gpPlayerStat != nullptr ? gpPlayerStat->GetTotalIncorrect(game) : 0;
  const int answers = correct + incorrect;
  // No answers (or totals no record could hold): the no-results picture.
  if ((correct <= 0 && incorrect <= 0) || answers <= 0 || correct < 0 || incorrect < 0) {
    PasteDib(sVBHandle, &m_NoResults, kNoResultsX, (sScreenHeight - m_NoResults.GetHeight()) / 2);
    return;
  }
  char text[96];
  std::snprintf(text, sizeof text, "YOU ANSWERED %d OUT OF %d ITEMS CORRECTLY", correct, answers);
  m_Font.DrawString(text, kTextX, kAnsweredY, kTextBoxWidth, kTextBoxHeight, 0, 0, sVBHandle);
  std::snprintf(text, sizeof text, "PERCENTAGE CORRECT IS %d%s",
                static_cast<int>(static_cast<long long>(correct) * 100 / answers), "%");
  m_Font.DrawString(text, kTextX, kPercentageY, kTextBoxWidth, kTextBoxHeight, 0, 0, sVBHandle);
  m_Font.DrawString("THE GRAPH BELOW SHOWS YOUR LAST 10 PERFORMANCES", kTextX, kHeadingY, kTextBoxWidth,
                    kTextBoxHeight, 0, 0, sVBHandle);
  // Oldest first: the tenth newest session at the left, the newest at the right.
  for (int slot = 0; slot < kBarsShown; ++slot) {
    DrawBar(game, kBarsShown - 1 - slot, kFirstBarX + kBarSpacing * slot);
  }
}

void GRAPHGAME::DrawBar(int game, int session, int x) {
  const CPlayerStat& record = *gpPlayerStat;
  const double percent = std::clamp(record.GetSessionPercent(game, session), 0.0, 100.0);
  const int height = static_cast<int>(percent * kFullBarHeight * 0.01);
  if (percent > 0) {
    FillRectangleCoords(sVBHandle, x, kBaseLineY - height, x + kBarWidth, kBaseLineY, 0, 255, 0);
  }
  const int correct = record.GetSessionCorrect(game, session);
  const int answers = correct + record.GetSessionIncorrect(game, session);
  if (answers <= 0) return;
  char text[48];
  std::snprintf(text, sizeof text, "%f%s", percent, "%");
  m_Font.DrawString(text, x, kBaseLineY - height - kPercentAboveBar, 0, 0, 0, 0, sVBHandle);
  std::snprintf(text, sizeof text, "%d%s%d", correct, "/", answers);
  const int labelY = session % 2 == 0 ? kCountEvenY : kCountOddY;
  m_Font.DrawString(text, x, labelY, 0, 0, 0, 0, sVBHandle);
  DrawLine(sVBHandle, x + kBarWidth / 2, kBaseLineY, x + kBarWidth / 2, labelY, 255, 0, 0);
}

void GRAPHGAME::DrawDebugOverlay() {
  char text[40];
  std::snprintf(text, sizeof text, "CURGAME=%d", m_nSelected);
  DrawDebugText(sVBHandle, text);
}
