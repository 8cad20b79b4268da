// The picture puzzle's frames: the frame gate, the steps of its screens
// and their drawing.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/input.h"
#include "play/picmatch/picmatch_game.h"
#include "players/record/player_stat.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"
#include "shell/game/screen_present.h"
#include "shell/game/title_timing.h"

void PICMATCHGAME::ProcessGame() {
  if (!IsNextFrameDue()) return;
  // The objects' clock runs on; the gate's second clock starts again with
  // each step.
  m_nGameClock += m_Gate.m_nElapsed;
  ServiceSoundQueue();
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
  m_Steps.Run();
  if (m_bDebugOverlay) DrawDebugOverlay();
  if (m_bInputEnabled) DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// ---- The title ----

void PICMATCHGAME::TitleStep() {
  DrawTitle();
  RunTitleTiming(m_Gate, {kTitleInputDelay, kTitleRepeat, kTitleClip, {kCentreX, kCentreY}}, m_bInputEnabled,
                 m_bCursorPlaced);
}

void PICMATCHGAME::OpenBoard() {
  m_bClicksEnabled = 1;
  SetBackground(kBoardPicture);
  m_bInputEnabled = 1;
  m_pClickHandler = &PICMATCHGAME::ClickPlay;
  m_nFinished = 0;
  LoadCurrentPuzzle();
  if (gpPlayerStat != nullptr && gpPlayerStat->m_PicMatchGame.firstTime) {
    gpPlayerStat->m_PicMatchGame.firstTime = 0;
    StartInstructions();
  } else {
    StartScramble();
  }
}

// ---- The instructions: the board scrambled at once, then what it is,
// with the board and the preview blinking, then the cells outlined ----

void PICMATCHGAME::StartInstructions() {
  m_bInputEnabled = 0;
  m_Board.m_pSelected = nullptr;
  m_Board.ScrambleAll();
  LogLine("PICMATCHGAME::StartInstructions - tiles", m_Board.DescribeTiles());
  m_nInstruction = 0;
  InstructionsStep();
}

void PICMATCHGAME::InstructionsStep() {
  // Each part says its clip over its screen; the next follows the clip.
  struct Part {
    Step draw;
    const char* clip;
  };
  static constexpr Part kParts[] = {{&PICMATCHGAME::DrawBoardScreen, kInstructionsClipA},
                                    {&PICMATCHGAME::DrawBlinkingBoardScreen, kChimesClip},
                                    {&PICMATCHGAME::DrawBoardScreen, kInstructionsClipB},
                                    {&PICMATCHGAME::DrawGridScreen, kChimesClip}};
  if (m_nInstruction >= static_cast<int>(std::size(kParts))) {
    // The last line is said over the play: the first click may come meanwhile.
    PlaySoundQueue(1, kInstructionsClipC);
    StartPlay();
    PlayStep();
    return;
  }
  const Part& part = kParts[m_nInstruction++];
  m_Steps.SetDraw(part.draw);
  m_Steps.Draw();
  PlaySoundQueue(1, part.clip);
  m_Steps.AfterVoice(nullptr, &PICMATCHGAME::InstructionsStep);
}

// ---- The scramble: one piece a frame, each to the click of a sound ----

void PICMATCHGAME::StartScramble() {
  m_Steps.SetDraw(&PICMATCHGAME::DrawBoardScreen);
  m_Steps.SetStep(&PICMATCHGAME::ScrambleStep);
  ScrambleStep();
}

void PICMATCHGAME::ScrambleStep() {
  if (m_nScramblePosition >= m_Board.GetPieceCount()) {
    LogLine("PICMATCHGAME::ScrambleStep - tiles", m_Board.DescribeTiles());
    StartPlay();
    PlayStep();
    return;
  }
  CPicMatchPiece& piece = m_Board.GetPiece(m_nScramblePosition);
  m_Board.m_pSelected = &piece;
  DrawBoardScreen();
  if (IsAnySoundPlayingAtAll()) return;
  PlaySoundQueue(1, kScrambleClip);
  piece.Scramble();
  ++m_nScramblePosition;
}

// ---- Play ----

void PICMATCHGAME::StartPlay() {
  m_pClickHandler = &PICMATCHGAME::ClickPlay;
  m_pMoveHandler = &PICMATCHGAME::HoverPlay;
  m_bInputEnabled = 1;
  m_Gate.m_nStepClock = 0;
  m_Board.m_pSelected = m_Board.PieceAt(m_Cursor);
  m_Steps.SetDraw(&PICMATCHGAME::DrawBoardScreen);
  m_Steps.SetStep(&PICMATCHGAME::PlayStep);
}

void PICMATCHGAME::PlayStep() { DrawBoardScreen(); }

// A piece came right: a praise while its outline blinks, then play on, or
// the puzzle is solved.
void PICMATCHGAME::StartPieceFixed() {
  HandlersOff();
  PlaySoundOn(sDirectSound, kEnterDotSound);
  PlaySoundQueue(1, kFirstPraise + (std::rand() & 7));
  m_Steps.SetDraw(&PICMATCHGAME::DrawFixedPieceScreen);
  DrawFixedPieceScreen();
  m_Steps.AfterVoice(&PICMATCHGAME::AfterPieceFixed);
}

void PICMATCHGAME::AfterPieceFixed() {
  if (m_Board.AllCorrect()) {
    ++m_nSolved;
    StartSolved();
    return;
  }
  StartPlay();
}

// ---- Solved: the rows read aloud, the completion animation, the next
// puzzle or the way back ----

void PICMATCHGAME::StartSolved() {
  HandlersOff();
  StopSingleGlobalSound(kInstructionsClipC);
  ++m_nFinished;
  AdvancePuzzle();
  m_Board.m_pSelected = nullptr;
  m_Board.StartReadingRows(kEnterDotSound);
  m_Steps.SetDraw(&PICMATCHGAME::DrawRowsScreen);
  m_Steps.SetStep(&PICMATCHGAME::ReadRowsStep);
}

void PICMATCHGAME::ReadRowsStep() {
  DrawRowsScreen();
  if (m_Board.IsReadingRows()) return;
  PlaySoundQueue(1, kCompletionClip);
  m_Steps.SetDraw(&PICMATCHGAME::DrawCompletionScreen);
  m_Steps.SetStep(&PICMATCHGAME::CompletionStep);
}

void PICMATCHGAME::CompletionStep() {
  DrawCompletionScreen();
  if (gSoundQueueActive != 0 || IsAnyGlobalSoundPlaying() || !m_Board.IsCompletionDone()) return;
  const bool goBack = CameFromRhymeBoard(GameLeft()) && m_nFinished >= kPuzzlesForZaduvudIzev;
  PlaySoundQueue(1, goBack ? kGoBackClip : kNextPuzzleClip);
  m_Steps.AfterVoice(nullptr, &PICMATCHGAME::AfterCompletion);
}

void PICMATCHGAME::AfterCompletion() {
  if (CameFromRhymeBoard(GameLeft()) && m_nFinished >= kPuzzlesForZaduvudIzev) {
    ExitFlow();
    return;
  }
  LoadCurrentPuzzle();
  StartScramble();
}

// The game has handed over; its last screen stays until the switch.
void PICMATCHGAME::LeftStep() { m_Steps.Draw(); }

// ---- Drawing ----

void PICMATCHGAME::DrawGuides() {
  m_Soldier.Draw();
  m_Soldier.Step();
  m_Bee.Animate();
}

void PICMATCHGAME::DrawTitle() {
  CopyBackgroundToMainBuffer();
  m_Soldier.Draw();
  m_Soldier.Step();
}

void PICMATCHGAME::DrawBoardScreen() {
  CopyBackgroundToMainBuffer();
  m_Board.DrawPieces();
  m_Board.DrawSelectedOutline();
  m_Board.DrawPreview();
  DrawGuides();
}

void PICMATCHGAME::DrawBlinkingBoardScreen() {
  DrawBoardScreen();
  m_Board.DrawBoardAndPreviewBlinking();
}

void PICMATCHGAME::DrawGridScreen() {
  DrawBoardScreen();
  m_Board.DrawGrid();
}

void PICMATCHGAME::DrawFixedPieceScreen() {
  DrawBoardScreen();
  m_Board.DrawSelectedBlinking();
}

void PICMATCHGAME::DrawRowsScreen() {
  DrawBoardScreen();
  m_Board.DrawPointer();
}

void PICMATCHGAME::DrawCompletionScreen() {
  CopyBackgroundToMainBuffer();
  m_Board.DrawPreview();
  m_Board.DrawCompletion();
  DrawGuides();
}

void PICMATCHGAME::DrawDebugOverlay() {
  char text[96];
  std::snprintf(text, sizeof text, "CURRENTPUZZLE=%d NUMPUZZLESCOMPLETEDTHISTIME=%d", CurrentPuzzle(), m_nFinished);
  DrawDebugText(sVBHandle, text);
}
