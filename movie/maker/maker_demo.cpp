// The movie maker's first-time demonstration: a hand picks a frog and a
// butterfly from the column, drags them onto the stage, walks them along
// the paths of the demo file and plays the movie they make. Its starts, its
// file, its screen, the hand's moves and its end; the step table is
// maker_demo_steps.cpp.
#include <cstdio>
#include <string>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/dialog_exit.h"
#include "common/message_box.h"
#include "display/vb/vb.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/demo_file.h"
#include "movie/maker/maker_game.h"
#include "platform/files.h"
#include "platform/input.h"

namespace {

constexpr int kDemoOpenFailedExit = 1;
// The hand's flight: pixels a second, and how near counts as there.
constexpr double kDemoHandSpeed = 300;
constexpr int kDemoHandTolerance = 5;
// A press moves the hand down and left, a release up and right.
constexpr int kDemoPressDX = -15, kDemoPressDY = 15;
constexpr int kDemoReleaseDX = 20, kDemoReleaseDY = -30;

[[noreturn]] void EndProgramForDemoFile(const std::string& text) {
  LogLine(text);
  ShowMessageBox(text.c_str());
  ExitProgramFromDialog(kDemoOpenFailedExit);
}

}  // namespace

bool MTSCENARIO5GAME::StartDemo() {
  LogLine("MTS5 the demo starts", m_bDemoOffered ? " (asked for)" : "");
  if (!ReadXYDataFile()) {
    // Without its paths there is no demo; a child who has not seen it yet
    // is shown it once the file is whole again.
    LogLine("MTS5 the demo is not shown");
    if (m_bFirstTimePlaying) m_bDemoStillOwed = 1;
    return false;
  }
  m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingDemoScreen);
  return true;
}

bool MTSCENARIO5GAME::ReadXYDataFile() {
  LogLine("MTS5::ReadXYDataFile() ", kDemoFile);
  FILE* file = platform::OpenFile(kDemoFile, "rt");
  if (file == nullptr) EndProgramForDemoFile("***** Error ReadXYDataFile() fopen(child) FAILED *****");
  DemoWalkerPaths paths;
  const std::string error = ReadDemoWalkerPaths(file, &paths);
  const bool closed = std::fclose(file) == 0;
  if (!closed) EndProgramForDemoFile("***** Error ReadXYDataFile() fclose(child) FAILED *****");
  if (!error.empty()) {
    LogLine("***** Error ReadXYDataFile() ", kDemoFile, " cannot be read: ", error, " *****");
    TellWhenShown(kDemoFile, BadFileMessage(kDemoFile, error));
    return false;
  }
  for (int i = 0; i < kDemoWalkerRecords; ++i) {
    m_DemoWalkers[static_cast<size_t>(i)].SetPath(paths[static_cast<size_t>(i)]);
    LogLine("MTS5 demo walker ", i, ": ", paths[static_cast<size_t>(i)].count, " points");
  }
  return true;
}

void MTSCENARIO5GAME::DrawDemoScreen() {
  DrawEditScreenFrame();
  if (m_bScreenLoaded) {
    // While Play is down the walkers are the movie: they show on the stage
    // only. Otherwise they are being shown how to place and drag.
    const bool playing = m_Buttons[kPlay].m_nState != CButtonMouseOver::kStateUp;
    for (CChildObjSTM& walker : m_DemoWalkers) {
      if (!playing) {
        walker.DrawWalker();
        continue;
      }
      if (!walker.m_bVisible) continue;
      if (CMySpriteMT* frame = walker.GetCurrentFrameSprite()) {
        frame->DrawFullInClippedRect(kStageRect, walker.m_nX, walker.m_nY,
                                     walker.m_bFacing == CChildObjSTM::kFacingRight);
      }
    }
    for (int k = 0; k < m_nSceneButtons; ++k) m_SceneButtons[static_cast<size_t>(k)].Draw();
  }
  m_ExitGuide.Draw();
  if (m_DemoHand.m_bVisible) m_DemoHand.Draw(0);
  UpdateCursor();
}

void MTSCENARIO5GAME::MouseButtonClicksDemo(const platform::Point& point) {
  LogLine("MTS5 MouseButtonClicksDemo ", point.x, ",", point.y);
  PlaySoundOn(sDirectSound, kClickSound);
  // One click is enough: the end's own steps follow.
  m_pButtonDown = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_Screen.SetMyTimerGameStep(kDemoStepSkip);
}

void MTSCENARIO5GAME::DemoHandFlyTo(int x, int y) {
  m_DemoHand.SetupFlying(x, y, kDemoHandSpeed, kDemoHandTolerance);
  m_DemoHand.SetMoveAction(&CBeeMT::FlyToTarget);
}

void MTSCENARIO5GAME::DemoHandClick() {
  PlaySoundOn(sDirectSound, kGuideClickSound);
  m_DemoHand.SetXY(m_DemoHand.m_nX + kDemoPressDX, m_DemoHand.m_nY + kDemoPressDY);
}

void MTSCENARIO5GAME::DemoHandRelease() {
  PlaySoundOn(sDirectSound, kStopSound);
  m_DemoHand.SetXY(m_DemoHand.m_nX + kDemoReleaseDX, m_DemoHand.m_nY + kDemoReleaseDY);
}

void MTSCENARIO5GAME::DemoHandOnWalker(int walker) {
  const CChildObjSTM& child = m_DemoWalkers[static_cast<size_t>(walker)];
  m_DemoHand.SetXY(child.m_nX + m_nDemoOffsetX, child.m_nY + m_nDemoOffsetY);
}

void MTSCENARIO5GAME::DemoStartDragging(int walker) {
  CChildObjSTM& child = m_DemoWalkers[static_cast<size_t>(walker)];
  const CMySpriteMT* first = child.m_pFrames.empty() ? nullptr : &child.m_pFrames[0];
  m_nDemoOffsetX = first != nullptr ? first->m_Sprite.mWidth / 2 : 0;
  m_nDemoOffsetY = first != nullptr ? first->m_Sprite.mHeight / 2 : 0;
  m_nDemoDragged = walker;
  child.m_bVisible = 1;
  // The hand carries the walker to its first point.
  const int count = child.m_nNumPoints;
  const int x = count > 0 ? child.m_nPtX[0] : child.m_nX;
  const int y = count > 0 ? child.m_nPtY[0] : child.m_nY;
  DemoHandFlyTo(x + m_nDemoOffsetX, y + m_nDemoOffsetY);
}

void MTSCENARIO5GAME::DemoWalkerToStart(int walker) {
  CChildObjSTM& child = m_DemoWalkers[static_cast<size_t>(walker)];
  if (child.m_nNumPoints > 0) child.SetXY(child.m_nPtX[0], child.m_nPtY[0]);
  child.m_bFacing = child.m_bInitialFacing;
}

void MTSCENARIO5GAME::DemoWalkerStartWalking(int walker) {
  CChildObjSTM& child = m_DemoWalkers[static_cast<size_t>(walker)];
  child.StartMoveForward();
  child.m_bAnimating = 1;
}

bool MTSCENARIO5GAME::DemoWalkerStep(int walker) {
  CChildObjSTM& child = m_DemoWalkers[static_cast<size_t>(walker)];
  child.MoveNoFlip();
  if (child.m_nDirection != CChildObjSTM::kStanding) return false;
  if (child.m_bAnimating) {
    child.StopAnim();
    child.SetCurrentFrame(0);
  }
  return true;
}

bool MTSCENARIO5GAME::DemoWalkerPast(int walker, int index) const {
  const CChildObjSTM& child = m_DemoWalkers[static_cast<size_t>(walker)];
  return child.m_nCurrentIndex > index || child.m_nDirection == CChildObjSTM::kStanding;
}

void MTSCENARIO5GAME::StopDemoObjects() {
  LogLine("MTS5 the demo's objects stop");
  m_pButtonDown = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_Bird.StopTalking();
  m_Buttons[kPlay].ButtonUp();
  m_nDemoDragged = -1;
  m_DemoHand.SetMoveAction(&CBeeMT::EmptyFunction);
  for (CChildObjSTM& walker : m_DemoWalkers) {
    walker.Reset();
    walker.StopAnim();
    walker.StopBlinking();
    walker.SetCurrentFrame(0);
  }
}

void MTSCENARIO5GAME::EndDemo() {
  LogLine("MTS5 the demo ends");
  m_nCategory = m_nCategoryBeforeDemo;
  LoadCritterBitmaps();
  GetNewBackground(0);
  PlaySoundOn(sDirectSound, kStopSound);
  m_DemoHand.m_bVisible = 0;
  for (CChildObjSTM& walker : m_DemoWalkers) walker.m_bVisible = 0;
  m_bCursorShown = 1;
  platform::SetCursorPos((kMovieAreaRect.left + kMovieAreaRect.right) / 2, kMovieAreaRect.bottom - 100);
  InstallIdleHandlers();
  m_pKeyDown = &MTSCENARIO5GAME::KeyDownScenario5MovieEditFunc;
  m_bAllButtonsDisabled = 0;
  SetupHelpButtonDialog();
  if (!m_bDemoOffered) {
    StartWarningDialog(kWarningGreeting, 1);
    return;
  }
  UnClickButtons(99);
  ResetUserPrompt();
  m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
  m_Screen.SetMyTimerGameStep(kEditStepIdle);
}

void MTSCENARIO5GAME::DemoFrameTail() {
  m_DemoHand.DoMoveAction();
  if (m_nDemoDragged >= 0) {
    m_DemoWalkers[static_cast<size_t>(m_nDemoDragged)].SetXY(m_DemoHand.m_nX - m_nDemoOffsetX,
                                                             m_DemoHand.m_nY - m_nDemoOffsetY);
  }
  for (CButtonMouseOver& button : m_Buttons) button.DoAction();
  m_ArrowLeft.DoAction();
  m_ArrowRight.DoAction();
  for (CChildObjSTM& walker : m_DemoWalkers) walker.AdvanceFrame();
  m_PathClock.AdvanceFrame();
  m_Bird.IsTalking();
  m_Bird.AdvanceFrame();
  DrawDemoScreen();
}
