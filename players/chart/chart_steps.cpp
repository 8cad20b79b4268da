// The report's frames: the report screen scrolling under the cursor, the
// graph of one activity, and the wait while a page prints.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/debug_log.h"
#include "common/utilities.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "players/chart/chart_game.h"
#include "players/record/player_stat.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/page_screen.h"
#include "shell/game/screen_present.h"
#include "shell/print/printing_progress.h"

// Runs one frame when the gate says it is due and otherwise returns without drawing. The step
// draws the screen into the buffer, the debug text and then the hand go over it, and the buffer is
// presented last, so anything drawn after that call would miss this frame.
void CHARTGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  ServiceSoundQueue();
  UpdateHandCursor(m_Hand, m_Hand.GetWidth(), m_nHotSpotY, m_Mouse);
  m_Steps.Run();
  if (m_bDebugText) DrawDebugOverlay();
  DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void CHARTGAME::EnterReport() {
  LogLine("CHARTGAME::EnterReport");
  // The old button is switched off while m_nSelected still holds its index; the next line loses
  // it.
  if (OnGraph()) m_ActivityButtons[static_cast<size_t>(m_nSelected)].SetOn(false);
  m_nSelected = -1;
  m_PrintIcon.Reset();
  m_bInputEnabled = true;
  m_pClick = &CHARTGAME::ReportClick;
  m_Steps.SetDraw(&CHARTGAME::DrawReport);
  m_Steps.SetStep(&CHARTGAME::ReportStep);
}

// Opens a graph from the report or changes from one graph to another. Both callers are click
// handlers, which run only while input is on, so m_bInputEnabled needs no change here.
void CHARTGAME::EnterGraph(int game) {
  LogLine("CHARTGAME::EnterGraph - ", game);
  if (OnGraph()) m_ActivityButtons[static_cast<size_t>(m_nSelected)].SetOn(false);
  m_nSelected = game;
  m_ActivityButtons[static_cast<size_t>(game)].SetOn(true);
  m_nRunningMs = 0;
  m_PrintIcon.Reset();
  m_pClick = &CHARTGAME::GraphClick;
  m_Steps.SetDraw(&CHARTGAME::DrawGraph);
  m_Steps.SetStep(&CHARTGAME::GraphStep);
}

int CHARTGAME::ScrollLimit() const { return PageScrollLimit(m_Body.GetHeight(), m_Header.GetHeight()); }

void CHARTGAME::ReportStep() {
  m_PrintIcon.Advance(static_cast<int>(m_Gate.m_nElapsed));
  // Kept to tell the direction: only a scroll further down the body hides the arrow.
  const int before = m_nScroll;
  m_nScroll = ScrollPageByCursor(m_nScroll, m_Mouse, m_Body.GetHeight(), m_Header.GetHeight());
  // Once the child has found the scrolling, the arrow that shows it goes.
  if (m_nScroll > before) m_bShowArrow = false;
  DrawReport();
}

void CHARTGAME::GraphStep() {
  m_PrintIcon.Advance(static_cast<int>(m_Gate.m_nElapsed));
  DrawGraph();
}

// Keeps the screen alive after printing until the icon's pause ends. StartPrinting replaced the
// step but not the draw method, so Draw still shows the report or the graph, and the progress bar
// has to be put over it again each frame.
void CHARTGAME::PrintWaitStep() {
  m_nRunningMs += static_cast<int>(m_Gate.m_nElapsed);
  m_PrintIcon.Advance(static_cast<int>(m_Gate.m_nElapsed));
  m_Steps.Draw();
  ShowPrintingProgressBar(sVBHandle);
  if (m_PrintIcon.IsPausing()) return;
  LogLine("CHARTGAME::PrintWaitStep - the wait is over after ", m_nRunningMs, " ms");
  m_bInputEnabled = true;
  // Printing does not change m_nSelected, so it still tells which screen's handler and step to
  // restore.
  if (OnGraph()) {
    m_pClick = &CHARTGAME::GraphClick;
    m_Steps.SetStep(&CHARTGAME::GraphStep);
  } else {
    m_pClick = &CHARTGAME::ReportClick;
    m_Steps.SetStep(&CHARTGAME::ReportStep);
  }
}

void CHARTGAME::PlaceColumnButtons() {
  // The body's top on the screen: with a header 120 high and a scroll of 50 it is 70, and a button
  // at 300 on the body stands at 370.
  const int bodyTop = m_Header.GetHeight() - m_nScroll;
  for (int game = 0; game < kNumStatGames; ++game) {
    const ChartPoint& place = m_ColumnButtonPlaces[static_cast<size_t>(game)];
    // Buttons off the body (parked, or not shown) stay where they are put.
    const int y = place.x < 0 ? place.y : bodyTop + place.y;
    // The same position serves drawing and hit testing, which is why ReportClick calls this method
    // before it tests the buttons.
    m_ColumnButtons[static_cast<size_t>(game)].SetPosition(place.x, y);
  }
}

void CHARTGAME::DrawReport() {
  ClearToDarkGrey(sVBHandle);
  // The body scrolls under the header.
  PasteDib(sVBHandle, &m_Body, 0, m_Header.GetHeight() - m_nScroll);
  PlaceColumnButtons();
  for (CGameObject& button : m_ColumnButtons) {
    if (button.m_nX >= 0) button.DrawTo(sVBHandle);
  }
  // Pasted after the body and its buttons, so whatever has scrolled up is covered, and before the
  // arrow, icon and soldier, which stay on top.
  PasteDib(sVBHandle, &m_Header, 0, 0);
  if (m_bShowArrow) m_Arrow.DrawTo(sVBHandle);
  m_PrintIcon.Draw(sVBHandle);
  m_Soldier.Draw();
  m_Soldier.Step();
}

void CHARTGAME::DrawGraph() {
  DrawGraphPage();
  for (CGameButton& button : m_ActivityButtons) button.DrawTo(sVBHandle);
  m_PrintIcon.Draw(sVBHandle);
  m_Soldier.Draw();
  m_Soldier.Step();
}

// Needs a selected activity, because m_nSelected is used below as an index. PrintGraph calls this
// by itself and copies the buffer before the full screen is drawn again.
void CHARTGAME::DrawGraphPage() {
  PasteFullScreenDib(sVBHandle, &m_GraphBackground);
  std::string name = gpPlayerStat != nullptr ? gpPlayerStat->GetPlayerName() : "";
  UnderscoresToSpaces(name.data());
  const std::string nameLine = "NAME: " + name;
  m_NameFont.DrawString(nameLine.c_str(), 0, kNameY, sScreenWidth, kTextBoxHeight, 1, 0, sVBHandle);
  std::string activity = GetStatGameName(m_nSelected);
  UnderscoresToSpaces(activity.data());
  m_NameFont.DrawString(activity.c_str(), 0, kActivityNameY, sScreenWidth, kTextBoxHeight, 1, 0, sVBHandle);
  DrawBars(m_nSelected);
}

void CHARTGAME::DrawBars(int game) {
  const CPlayerStat* record = gpPlayerStat;
  const long long answers =
      record != nullptr ? static_cast<long long>(record->GetTotalCorrect(game)) + record->GetTotalIncorrect(game) : 0;
  // The null test comes first so that the record is not read without one. Past this block the
  // record exists and has at least one answer for the activity.
  if (record == nullptr || (record->GetTotalCorrect(game) == 0 && record->GetTotalIncorrect(game) == 0) ||
      answers <= 0) {
    PasteDib(sVBHandle, &m_NoData, (sScreenWidth - m_NoData.GetWidth()) / 2, kNoDataY);
    return;
  }
  // Oldest first: session 14 at the left, the newest (0) at the right.
  for (int slot = 0; slot < kBarsShown; ++slot) {
    // Slot 0 shows session 14 at x 50, and slot 14 shows session 0 at x 50 + 40 * 14 = 610.
    const int session = kBarsShown - 1 - slot;
    const int x = kFirstBarX + kBarSpacing * slot;
    const double percent = std::clamp(record->GetSessionPercent(game, session), 0.0, 100.0);
    // The fraction is cut off: 75 percent gives 225 rows, so the bar's top is at 392 - 225 = 167.
    const int height = static_cast<int>(percent * kFullBarHeight / 100);
    if (percent > 0) {
      FillRectangleCoords(sVBHandle, x, kBaseLineY - height, x + kBarWidth, kBaseLineY, 0, 205, 0);
      // The brighter green starts one pixel further right and down, which leaves the darker green
      // as an edge at the left and top.
      FillRectangleCoords(sVBHandle, x + 1, kBaseLineY - height + 1, x + kBarWidth, kBaseLineY, 0, 255, 0);
    }
    const long long sessionAnswers = static_cast<long long>(record->GetSessionCorrect(game, session)) +
                                     record->GetSessionIncorrect(game, session);
    // A session without answers gets no label, while one with only wrong answers has no bar but
    // still shows "0.0%" and its date just over the base line.
    if (sessionAnswers <= 0) continue;
    // With a font 14 high, a bar of 225 gets its percentage at 392 - 225 - 14 = 153 and its date
    // at 139.
    const int line = std::max(kBarLabelLine, m_ReportFont.mGlyphHeight);
    char text[48];
    std::snprintf(text, sizeof text, "%3.1f%s", percent, "%");
    DrawBarLabel(text, x, kBaseLineY - height - line);
    std::snprintf(text, sizeof text, "%s %d", GetMonthName(record->GetSessionMonth(game, session)),
                  record->GetSessionDay(game, session));
    DrawBarLabel(text, x, kBaseLineY - height - 2 * line);
  }
}

// On a screen 640 wide, a label 48 wide meant for x 610 starts at 592. The outer limit of 0 keeps
// the start of a label wider than the screen in view.
void CHARTGAME::DrawBarLabel(const char* text, int x, int y) {
  // A label starts over its bar; the newest bar's, near the right edge, is
  // moved left so it is not cut.
  const int left = std::max(0, std::min(x, sScreenWidth - m_ReportFont.GetStringWidth(text)));
  m_ReportFont.DrawString(text, left, y, 0, 0, 0, 0, sVBHandle);
}

void CHARTGAME::DrawDebugOverlay() {
  char text[40];
  // Shows -1 on the report, where no activity is selected.
  std::snprintf(text, sizeof text, "CURGAME=%d", m_nSelected);
  DrawDebugText(sVBHandle, text);
}
