// The sound stage's screen: the scene with the stage's picture over it, the
// buttons, the host, the movie on the stage, the progress bar in its frame,
// the waiting clock, the exit guide and the hand.
#include "display/vb/vb.h"
#include "movie/maker/maker_game.h"

void MTSCENARIO5GAME::DrawMovieRecordScreen() {
  m_StageCover.ClearUncovered(sVBHandle, m_Background, m_StageBackdrop);
  m_Background.Draw(1);
  m_StageBackdrop.DrawXY(0, 0, 0);
  if (m_bStageLoaded) {
    if (m_Recording.m_bMixerReady) {
      for (CButtonMouseOver& level : m_LevelButtons) level.Draw();
    }
    m_Buttons[kRecord1].Draw();
    m_Buttons[kRecord2].Draw();
    m_MusicButton.Draw(0);
    if (m_bMusicHover && !m_bRecordPressed) m_MusicFrames[0].DrawXY(m_MusicButton.m_nX, m_MusicButton.m_nY, 0);
    m_Buttons[kPlay].Draw();
    m_Bird.Draw(0);
    for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) m_MovieSpObjArray.GetAt(i)->DrawForAnimation(kStageRect);
    DrawProgressBar();
    m_ProgressFrame.Draw(0);
    if (m_bClockAnimating) m_WaitClock.Draw(0);
  }
  m_ExitGuide.Draw();
  UpdateCursor();
}

void MTSCENARIO5GAME::DrawProgressBar() {
  const bool recording = m_Recording.m_bRecording != 0;
  if (m_bRecordPressed) {
    // No take is measured before the recorder knows its longest length.
    const uint32_t longest = m_Recording.m_dwMaxRecordLen;
    m_nProgressTop = longest > 0
                         ? kProgressBottom - static_cast<int>(static_cast<uint64_t>(m_Recording.m_dwTotalBytesWrittenToFile) *
                                                              kProgressHeight / longest)
                         : kProgressBottom;
    m_dProgressTime = m_Recording.m_dRecordingTime;
  } else if (m_bPlayPressed || m_nStatus == kStatusEntering) {
    m_nProgressTop = kProgressBottom;
  }
  if (m_nProgressTop >= kProgressBottom) return;
  FillRectangleCoords(sVBHandle, kProgressLeft, m_nProgressTop, kProgressRight + 1, kProgressBottom + 1,
                      recording ? 36 : 255, recording ? 255 : 0, recording ? 36 : 0);
}
