// The critter collection's frames: the frame gate, the title, the play
// screen, the award of a critter and what follows it, and the album.
#include <cstdio>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/input.h"
#include "play/crit/crit_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"
#include "shell/game/title_timing.h"

// Runs the collection one frame at a time and moves between title, play screen, award and album by
// swapping the current step, the draw function and the click handler. ProcessGame does nothing
// until a frame is due; it then services the sounds, moves the hand and runs the step, and draws
// the overlay and the hand afterwards so that they lie on top of the scene before it is presented.
// An award passes from StartAward to AfterSparkle and AfterAward, which goes back to play, opens
// the album or leaves the game.
void CRITGAME::ProcessGame() {
  if (!IsNextFrameDue()) return;
  m_nGameClock += m_Gate.m_nElapsed;
  ServiceSoundQueue();
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
  m_Steps.Run();
  if (m_bDebugOverlay) DrawDebugOverlay();
  if (m_bHandShown) DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// ---- The title ----

void CRITGAME::TitleStep() {
  DrawTitle();
  RunTitleTiming(m_Gate, {kTitleInputDelay, kTitleRepeat, kTitleClip, {kCentreX, kCentreY}}, m_bHandShown,
                 m_bCursorPlaced);
}

// ---- The play screen ----

void CRITGAME::OpenPlayScreen() {
  // These are positions in each column's own order, not catalogue indices.
  m_Index = {0, 0, 0};
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kMusic);
  m_pClickHandler = &CRITGAME::ClickPlay;
  m_Bee.FlyHome();
  SetBackground(kPlayPicture);
  m_Steps.SetDraw(&CRITGAME::DrawPlay);
  if (m_bFirstVisit) {
    m_bFirstVisit = 0;
    PlaySoundQueue(2, kOpeningClip, kSilenceClip);
  }
  CCritObject& first = m_Critters[0];
  if (gpPlayerStat != nullptr && !first.IsEarned() && gpPlayerStat->m_CritGame.hasSeenDemo == 0) {
    // Marked as seen before the demonstration starts, so breaking it off halfway does not bring it
    // back at the next opening.
    gpPlayerStat->m_CritGame.hasSeenDemo = 1;
    StartDemo();
    return;
  }
  m_Steps.SetStep(&CRITGAME::PlayStep);
}

void CRITGAME::EnableClicks() {
  m_bHandShown = 1;
  m_bClicksAccepted = 1;
}

void CRITGAME::PlayStep() {
  // Repeated on every frame, so a stage that turned the hand and the clicks off has them restored
  // simply by returning to this step.
  EnableClicks();
  DrawPlay();
  m_PrintIcon.Advance(static_cast<int>(m_Gate.m_nElapsed));
}

// ---- A critter earned ----

void CRITGAME::StartAward() {
  // Only the head column is read; the body and tail are not compared here.
  CCritObject* critter = Shown(CritStrip::kHead);
  m_pSelected = critter;
  ++mNumCrittersEarnedOnThisSession;
  ++mNumOfCorrectItems;
  critter->SetEarned(true);
  LogLine("CRITGAME::StartAward - critter ", critter->Index(), " ", critter->DisplayName(), ", ",
          mNumCrittersEarnedOnThisSession, " this time");
  // A sparkle that cannot be opened is only left out: the sound and the move to AfterSparkle
  // follow all the same.
  m_bSparkling = m_Sparkle.OpenScript(kSparkleScript, sScreenWidth, sScreenHeight, sDirectSound) != 0;
  if (m_bSparkling) m_Sparkle.SetPosition(critter->AlbumX(), critter->AlbumY());
  PlaySoundOn(sDirectSound, kWiSound);
  m_Steps.AfterVoice(&CRITGAME::AfterSparkle);
}

void CRITGAME::AfterSparkle() {
  if (m_pSelected != nullptr) m_pSelected->BlinkAlbumButton(false);
  m_bSparkling = false;
  m_Sparkle.Close();
  PlaySoundOn(sDirectSound, kBangSound);
  // The demonstration's critter: the bee goes on to the random button.
  if (m_pSelected == &m_Critters[0] && !m_bHandShown) {
    // The hidden hand tells the demonstration from an ordinary award of the first critter, because
    // PlayStep shows the hand.
    DemoShowRandom();
    return;
  }
  AfterAward();
}

void CRITGAME::AfterAward() {
  // Without a player record this is false, so the session count alone never sends the child out of
  // the game.
  const bool rhymeBoardNext = gpPlayerStat != nullptr && gpPlayerStat->NextGameToPlay() == kGameIdRhymeBoard;
  if (mNumCrittersEarnedOnThisSession >= kCrittersForZaduvudIzev && rhymeBoardNext) {
    // A full album is shown even when the rhyme board is next; otherwise the game leaves through
    // ExitFlow.
    if (AllEarned()) {
      PlaySoundQueue(1, kFullAlbumClip);
      m_Steps.AfterVoice(&CRITGAME::OpenAlbum);
    } else {
      PlaySoundQueue(1, kGoBackClip);
      m_Steps.AfterVoice(&CRITGAME::ExitFlow);
    }
    return;
  }
  if (AllEarned()) {
    PlaySoundQueue(1, kFullAlbumClip);
    m_Steps.AfterVoice(&CRITGAME::OpenAlbum);
    return;
  }
  m_Steps.SetStep(&CRITGAME::PlayStep);
}

// ---- The album ----

void CRITGAME::OpenAlbum() {
  LogLine("CRITGAME::OpenAlbum");
  SetBackground(kAlbumPicture);
  m_PrintIcon.Reset();
  // Placed from the icon's own width, 5 pixels in from the right edge: an icon 40 wide on a 640
  // screen goes to x 595.
  m_PrintIcon.Place(sScreenWidth - m_PrintIcon.Object().GetWidth() - 5, kPrintIconY);
  m_pClickHandler = &CRITGAME::ClickAlbum;
  m_Steps.SetDraw(&CRITGAME::DrawAlbum);
  m_Steps.SetMainStep(&CRITGAME::AlbumStep);
  m_Steps.SetStep(&CRITGAME::AlbumStep);
}

void CRITGAME::AlbumStep() {
  EnableClicks();
  DrawAlbum();
  m_PrintIcon.Advance(static_cast<int>(m_Gate.m_nElapsed));
}

// The game has handed over; its last screen stays until the switch.
void CRITGAME::LeftStep() { m_Steps.Draw(); }
