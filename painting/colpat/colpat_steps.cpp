// The colouring book's frames: the frame gate, the colouring screen, the
// squeegee's wipe, the wait after a print, and the drawing they share.
#include <algorithm>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "painting/colpat/colpat_game.h"
#include "shell/game/game_window.h"
#include "shell/game/screen_present.h"
#include "shell/print/printing_progress.h"

void COLPAT::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock += m_Gate.m_nElapsed;
  m_bFrameReady = 1;
  ServiceSoundQueue();
  // The frames slept through move the blinks on as they would have; only
  // the colouring screen tells whether its frame stands still.
  m_Frame.CountFramesLeftOut(m_Gate.m_nFramesLeftOut);
  m_Frame.StartFrame();
  m_Steps.Run();
  if (!m_Frame.LeftOut()) m_Frame.PresentScreen(sVBHandle);
  m_Gate.LeaveOutFramesAhead(ColouringFramesStillAhead());
}

uint32_t COLPAT::ColouringFramesStillAhead() const {
  if (!m_Steps.IsStep(&COLPAT::ColouringStep) || IsSoundQueueActive() || m_bButtonHeld || m_bPainted) return 0;
  // The countdowns and the soldier's walk run on every frame.
  if (m_nEraseCountdown > 0 || m_PrintIcon.IsArmed() || m_PrintIcon.IsPausing() || !m_Soldier.IsStandingStill()) {
    return 0;
  }
  return static_cast<uint32_t>(m_Frame.FramesStillAhead(static_cast<int>(m_Gate.MostFramesAhead())));
}

// ---- The colouring screen ----

void COLPAT::EnterColouring() {
  LogLine("COLPAT::EnterColouring");
  m_pButtonDownHandler = &COLPAT::PaintAt;
  m_pMoveHandler = &COLPAT::UpdateHand;
  m_bButtonHeld = 0;
  m_bPainted = 0;
  DisarmConfirmations();
  m_Gate.StartClock();
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kColouringMusic);
  m_Steps.SetDraw(&COLPAT::DrawColouringScreen);
  m_Steps.SetStep(&COLPAT::ColouringStep);
}

void COLPAT::ColouringStep() {
  PlaceHand();
  if (m_bButtonHeld) PaintAt(m_Cursor);
  DrawColouringScreen();
  if (m_bPainted) {
    StopSoundOn(sDirectSound, kFillSound);
    PlaySoundOn(sDirectSound, kFillSound);
    m_bPainted = 0;
  }
  RunCountdowns(static_cast<int>(m_Gate.m_nElapsed));
}

void COLPAT::RunCountdowns(int elapsed) {
  m_PrintIcon.Advance(elapsed);
  if (m_nEraseCountdown <= 0) return;
  m_nEraseCountdown -= elapsed;
  if (m_nEraseCountdown > 0) return;
  m_nEraseCountdown = 0;
  m_EraseButton.StopBlinking();
}

// ---- The wipe: the squeegee out to the right edge, leaving the clean
// picture behind it, and back ----

void COLPAT::StartWipe() {
  LogLine("COLPAT::StartWipe");
  HandlersOff();
  m_nWipeX = 0;
  m_nWipeStep = kWipeStep;
  PlaySoundOn(sDirectSound, kSqueegeeSound);
  m_Steps.SetDraw(&COLPAT::DrawWipeScreen);
  m_Steps.SetStep(&COLPAT::WipeStep);
}

void COLPAT::WipeStep() {
  DrawWipeScreen();
  m_nWipeX += m_nWipeStep;
  if (m_nWipeStep > 0 && m_nWipeX >= sScreenWidth) {
    m_Picture.CopySameSizedBitmap(m_CleanPicture);
    ++m_nPictureChanges;
    PlaySoundOn(sDirectSound, kSqueegeeSound);
    m_nWipeStep = -kWipeStep;
    return;
  }
  if (m_nWipeStep < 0 && m_nWipeX <= kWipeBackEnd) {
    LogLine("COLPAT::WipeStep - the picture is clean");
    EnterColouring();
  }
}

// ---- The wait after a print: the icon runs, nothing is clicked ----

void COLPAT::PrintWaitStep() {
  m_bFrameReady = 0;
  m_PrintIcon.Advance(static_cast<int>(m_Gate.m_nElapsed));
  m_Steps.Draw();
  ShowPrintingProgressBar(sVBHandle);
  if (m_PrintIcon.IsPausing()) return;
  LogLine("COLPAT::PrintWaitStep - the wait is over");
  m_bFrameReady = 1;
  // The screen printed from goes on: the colouring screen starts again, the
  // pattern show keeps its tile.
  if (m_Steps.GetPreviousStep() == &COLPAT::PatternStep) {
    m_Steps.SetStep(&COLPAT::PatternStep);
  } else {
    EnterColouring();
  }
}

void COLPAT::LeftStep() { m_Steps.Draw(); }

// ---- Drawing ----

void COLPAT::PlaceHand() {
  platform::GetCursorPos(&m_Cursor);
  m_Cursor.x = std::min(m_Cursor.x, m_nCursorMaxX);
  m_Cursor.y = std::max(m_Cursor.y, kCursorTop);
  m_Hand.SetPosition(m_Cursor.x, m_Cursor.y - m_Hand.GetHeight());
}

void COLPAT::DrawObjects() {
  m_PrintIcon.Draw(sVBHandle);
  m_TopPanel.Slide(sVBHandle);
  m_RightPanel.Slide(sVBHandle);
  m_TopToggle.DrawTo(sVBHandle);
  m_RightToggle.DrawTo(sVBHandle);
  m_PatternButton.DrawTo(sVBHandle);
  m_EraseButton.DrawTo(sVBHandle);
  m_Soldier.DrawTo(sVBHandle);
  m_Soldier.Step();
  PlaceHand();
  m_Hand.DrawTo(sVBHandle);
}

void COLPAT::DescribeColouringScreen() {
  m_Frame.Begin();
  // The print wait draws the printing picture over this one every frame.
  if (m_Steps.IsStep(&COLPAT::PrintWaitStep)) m_Frame.AddMoving();
  // The background buffer is drawn once, when the game starts.
  m_Frame.Add(sBackgroundVB);
  m_Frame.Add(&m_Picture);
  m_Frame.Add(m_nPictureChanges);
  m_Frame.Add(BarTop());
  // The objects as DrawObjects draws them: those that step as they draw
  // (a panel on its way, the soldier walking) move.
  m_Frame.AddAnimatedObject(m_PrintIcon.Object());
  for (CSlidePanel* panel : {&m_TopPanel, &m_RightPanel}) {
    if (!panel->IsAtTarget()) m_Frame.AddMoving();
    m_Frame.AddAnimatedObject(*panel);
  }
  for (CGameButton* button : {&m_TopToggle, &m_RightToggle, &m_PatternButton, &m_EraseButton}) {
    m_Frame.AddButton(*button);
  }
  if (!m_Soldier.IsStandingStill()) m_Frame.AddMoving();
  m_Frame.AddAnimatedObject(m_Soldier);
  PlaceHand();
  m_Frame.AddObject(m_Hand);
}

void COLPAT::DrawColouringScreen() {
  DescribeColouringScreen();
  if (m_Frame.LeaveOut() || m_Frame.DrawChangedArea(sVBHandle)) {
    // What DrawObjects does besides drawing (nothing while he stands).
    m_Soldier.Step();
    return;
  }
  CopyBackgroundToMainBuffer();
  DrawDibTransparentInRect(sVBHandle, &m_Picture, 0, 0, 0, 0, sScreenWidth, BarTop());
  m_Frame.KeepBackground(sVBHandle);
  DrawObjects();
}

void COLPAT::DrawWipeScreen() {
  CopyBackgroundToMainBuffer();
  // The clean picture left of the squeegee, the painted one right of it.
  const int edge = std::clamp(m_nWipeX, 0, sScreenWidth);
  DrawDibPartTransparent(sVBHandle, &m_CleanPicture, 0, 0, 0, 0, edge, BarTop());
  DrawDibPartTransparent(sVBHandle, &m_Picture, edge, 0, edge, 0, sScreenWidth - edge, BarTop());
  DrawDibTransparent(sVBHandle, &m_Squeegee, m_nWipeX - m_Squeegee.GetWidth() / 2, 0);
  DrawObjects();
}
