// Drawing the critter collection's screens: the title, the play screen
// (strips, album, name, sparkle, buttons and guides) and the album page.
#include <cstdio>

#include "display/vb/vb.h"
#include "play/crit/crit_game.h"
#include "players/record/player_stat.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/game_ids.h"

void CRITGAME::DrawTitle() {
  CopyBackgroundToMainBuffer();
  m_Soldier.Draw();
  m_Soldier.Step();
}

void CRITGAME::DrawPlay() {
  CopyBackgroundToMainBuffer();
  const CritStrip strips[] = {CritStrip::kHead, CritStrip::kBody, CritStrip::kTail};
  for (const CritStrip strip : strips) {
    CCritObject* critter = Shown(strip);
    critter->EnsurePicture([this] { FreeHiddenPictures(); });
    critter->DrawStrip(strip);
  }
  // The border goes under the selected critter's button, which covers all
  // of it but its rim.
  if (m_pSelected != nullptr) {
    m_Border.Place(m_pSelected->AlbumX() - 5, m_pSelected->AlbumY() - 5, 0, 0);
    m_Border.DrawTo(sVBHandle);
  }
  for (int i = 0; i < m_nCount; ++i) {
    CCritObject& critter = m_Critters[static_cast<size_t>(i)];
    if (critter.IsEarned()) critter.DrawAlbumButton();
  }
  if (StripsMatch()) {
    Shown(CritStrip::kHead)->DrawText();
  } else {
    m_Shared.nameRect = {};
  }
  DrawSparkle();
  for (auto& button : m_StepButtons) button.DrawTo(sVBHandle);
  // The companions show only while the demonstration makes them blink.
  for (auto& button : m_Companions) {
    if (button.m_bBlinking) button.DrawTo(sVBHandle);
  }
  m_RandomButton.DrawTo(sVBHandle);
  m_PrintIcon.Draw(sVBHandle);
  m_Soldier.Draw();
  m_Soldier.Step();
  m_Bee.Animate();
}

void CRITGAME::DrawSparkle() {
  if (!m_bSparkling) return;
  // The sparkle plays over and over until the award is over.
  if (m_Sparkle.IsDone() || !m_Sparkle.ReadNextFrame()) {
    m_Sparkle.Rewind();
    if (!m_Sparkle.ReadNextFrame()) return;
  }
  m_Sparkle.Draw(sVBHandle);
}

void CRITGAME::DrawAlbum() {
  CopyBackgroundToMainBuffer();
  m_PrintIcon.Draw(sVBHandle);
  m_Soldier.Draw();
  m_Soldier.Step();
}

void CRITGAME::DrawDebugOverlay() {
  char text[160];
  const int rhymeBoardNext = gpPlayerStat != nullptr && gpPlayerStat->NextGameToPlay() == kGameIdRhymeBoard;
  std::snprintf(text, sizeof text,
                "mNumOfCorrectItems=%d, mNumCrittersEarnedOnThisSession=%d, (NextGameToPlay()==WM_START_RBGAME)=%d",
                mNumOfCorrectItems, mNumCrittersEarnedOnThisSession, rhymeBoardNext);
  DrawDebugText(sVBHandle, text);
}
