// The face game's champions board (shown by its button, and the entry of a
// ranking score on the way out), the reward picture with its printing, and
// the way out.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "play/face/face_game.h"
#include "players/record/player_stat.h"
#include "shell/game/leave_game.h"
#include "shell/game/screen_present.h"
#include "shell/print/print_certificate.h"
#include "shell/print/printing_progress.h"

namespace {

constexpr const char* kBoardClip = "audio\\l41022.wav";
constexpr const char* kNewChampionClip = "audio\\l41023.wav";
constexpr const char* kAgainChampionClips[] = {"audio\\l41025.wav", "audio\\l41024.wav"};
constexpr const char* kRewardClip = "audio\\l41026.wav";
constexpr const char* kBoardSparkleScript = "flic\\face\\sparkc.fls";
constexpr const char* kNoPrinterSound = "audio\\l31023a.wav";
constexpr int kPrintLandscape = 2;
// Left white on the printed page: the soldier's corner and the print icon's.
constexpr int kSoldierCornerRight = 58, kSoldierCornerTop = 425;

}  // namespace

// ---- The champions board shown by its button ----

void FACEGAME::ShowChampions() {
  PlaySoundSlot(kClickSound);
  if (!IsBoardEmpty(m_Board)) PlaySoundQueue(1, kBoardClip);
  m_ChampionsButton.SetOn(true);
  // Input stays on, which StartPlay tests: when the board closes, the pointer is left where the
  // child has it and not moved back to the picture.
  m_bInputEnabled = true;
  m_pClickHandler = &FACEGAME::ClickChampions;
  m_pMoveHandler = &FACEGAME::NoPoint;
  m_Steps.SetDraw(&FACEGAME::DrawChampionsScreen);
  m_Steps.SetStep(&FACEGAME::ChampionsStep);
}

void FACEGAME::ChampionsStep() {
  DrawChampionsScreen();
  // The board goes away by itself when the step clock reaches kChampionsMaxShow, through
  // CloseChampions, so the button is switched off and play resumes that way too.
  if (m_Gate.m_nStepClock >= kChampionsMaxShow) CloseChampions();
}

void FACEGAME::CloseChampions() {
  StopAllGameSounds();
  StopAllGlobalSounds();
  ClearSoundQueue();
  PlaySoundSlot(kClickSound);
  m_ChampionsButton.SetOn(false);
  // StartPlay, not NewPuzzle: the puzzle under way comes back with the faces already found.
  StartPlay();
}

// ---- Leaving ----

void FACEGAME::Leave(bool bySoldier) {
  // Once m_bLeaving is set, further calls change nothing, so a second request cannot start the way
  // out again.
  if (m_bLeaving) return;
  m_bLeavingBySoldier = bySoldier;
  const int place = ChampionRank(m_Board, m_nScore);
  // A negative place means the score earns no line; m_bChampionsEntryDone keeps a score from being
  // entered twice.
  if (place >= 0 && !m_bChampionsEntryDone) {
    m_nChampionPlace = place;
    StartChampionsEntry();
    return;
  }
  m_bLeaving = true;
  AfterChampionsEntry();
}

void FACEGAME::StartChampionsEntry() {
  m_bChampionsEntryDone = true;
  m_bLeaving = true;
  m_bInputEnabled = false;
  m_pClickHandler = &FACEGAME::NoPoint;
  m_pMoveHandler = &FACEGAME::NoPoint;
  StopAllGlobalSounds();
  const std::string name = ChampionName(gpPlayerStat != nullptr ? gpPlayerStat->GetPlayerName() : "");
  // Asked before InsertChampion below: afterwards the name just entered would be found, and a
  // first-time champion would hear an again clip.
  const char* voice = IsPlayerOnBoard(m_Board, name) ? kAgainChampionClips[std::rand() % 2] : kNewChampionClip;
  LogLine("FACEGAME::StartChampionsEntry - ", name, " with ", m_nScore, " at place ", m_nChampionPlace + 1);
  InsertChampion(&m_Board, m_nChampionPlace, name, m_nScore);
  // A script that does not open costs only the sparkle; the entry, the voice and the way out go
  // on.
  m_bBoardSparkling = m_BoardSparkle.OpenScript(kBoardSparkleScript, 640, 480, sDirectSound) != 0;
  if (m_bBoardSparkling) {
    // Places count from 0: place 0 puts the sparkle at kBoardY + kBoardFirstLine, place 2 two line
    // heights lower.
    m_BoardSparkle.SetPosition(kBoardX, kBoardY + m_nChampionPlace * kBoardLineHeight + kBoardFirstLine);
    m_BoardSparkle.ReadNextFrame();
  }
  PlaySoundQueue(2, voice, kPauseSound);
  m_Steps.SetDraw(&FACEGAME::DrawChampionsScreen);
  m_Steps.AfterVoice(&FACEGAME::AfterChampionsEntry);
}

void FACEGAME::AfterChampionsEntry() {
  m_BoardSparkle.Close();
  m_bBoardSparkling = false;
  if (gpPlayerStat != nullptr && gpPlayerStat->CountNewItems(kStatsIndex) > 0) {
    ShowReward();
    return;
  }
  FinishLeaving();
}

void FACEGAME::ShowReward() {
  // At least 1, since std::clamp needs an upper bound no lower than its lower one. With 5 items, 1
  // new and 2 seen, the picture is rew3.jpg; a sum of 6 would still give rew5.jpg.
  const int items = std::max(gpPlayerStat->GetItemCount(kStatsIndex), 1);
  const int n = std::clamp(gpPlayerStat->CountNewItems(kStatsIndex) + gpPlayerStat->CountSeenItems(kStatsIndex), 1,
                           items);
  char name[64];
  std::snprintf(name, sizeof name, "bitmap\\face\\rew%d.jpg", n);
  LogLine("FACEGAME::ShowReward - ", name);
  m_Reward.LoadFile(name);
  StopAllGameSounds();
  PlaySoundQueue(1, kRewardClip);
  m_bInputEnabled = true;
  m_pClickHandler = &FACEGAME::RewardClick;
  m_pMoveHandler = &FACEGAME::NoPoint;
  m_Steps.SetDraw(&FACEGAME::DrawRewardScreen);
  m_Steps.SetStep(&FACEGAME::RewardStep);
}

void FACEGAME::RewardStep() {
  m_PrintIcon.Advance(static_cast<int>(m_Gate.m_nElapsed));
  DrawRewardScreen();
}

void FACEGAME::RewardClick(const platform::Point& point) {
  // The print icon has first call on the click. A click that misses it leaves the game, unless the
  // icon is pausing.
  if (m_PrintIcon.HandleClick(point, [this] { PrintScreen(); }) != CPrintIcon::Click::kMissed) return;
  if (m_PrintIcon.IsPausing()) return;
  FinishLeaving();
}

void FACEGAME::PrintScreen() {
  LogLine("=== FACEGAME::PrintScreen");
  DrawRewardScreen();
  // Painted after the redraw and before the grab: earlier, the redraw would cover the white;
  // later, the copy would miss it.
  FillRectangleCoords(sVBHandle, 0, kSoldierCornerTop, kSoldierCornerRight, sScreenHeight, 255, 255, 255);
  FillRectangleCoords(sVBHandle, m_PrintIcon.Object().m_nX - kPrintIconMargin, m_PrintIcon.Object().m_nY,
                      sScreenWidth, sScreenHeight, 255, 255, 255);
  // A copy of the whole screen, 16 bits a pixel, taken before the progress bar is drawn into the
  // same buffer; the bar is therefore not printed.
  std::vector<uint16_t> screen(static_cast<std::size_t>(sScreenWidth) * sScreenHeight);
  GrabVirtualBufferRect(sVBHandle, screen.data(), 0, 0, 0, 0, 0, sScreenHeight, sScreenWidth, sScreenHeight);
  ShowPrintingProgressBar(sVBHandle);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  const int printed = PrintCertificate(kPrintTitle, screen.data(), sScreenWidth, sScreenHeight, kNoPrinterSound,
                                       sGameWindow, kPrintLandscape, -1, 0, 0, 0, kPaletteFromPicture, 0, 0);
  LogLine("FACEGAME::PrintScreen - printed ", printed);
  // Takes the white corners and the progress bar out of the buffer again.
  DrawRewardScreen();
}

void FACEGAME::FinishLeaving() {
  LogLine("FACEGAME::FinishLeaving - brain item ", m_bBrainAwarded ? 1 : 0);
  m_bInputEnabled = false;
  m_pClickHandler = &FACEGAME::NoPoint;
  m_pMoveHandler = &FACEGAME::NoPoint;
  // A brain item comes before the other ways out: the soldier's walk and the message below are
  // skipped.
  if (m_bBrainAwarded) {
    m_Steps.SetStep(&FACEGAME::LeftStep);
    LeaveThroughBrainScreen(*this, BackGameId());
    return;
  }
  // Tested while the step is still RewardStep; after SetStep(LeftStep) the answer would be lost.
  // From the reward picture the exit message is posted at once, without the walk.
  if (m_bLeavingBySoldier && !m_Steps.IsStep(&FACEGAME::RewardStep)) {
    // The soldier walks off and his message goes once he is gone.
    m_Steps.SetDraw(&FACEGAME::DrawPlayScreen);
    m_Steps.SetStep(&FACEGAME::LeftStep);
    m_Soldier.Toggle();
    return;
  }
  m_Steps.SetStep(&FACEGAME::LeftStep);
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}
