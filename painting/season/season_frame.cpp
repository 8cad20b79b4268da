// The four seasons' frame: the frame gate (an open video paces the steps at
// its own rate), the bird's and the soldier's steps, the drawing and the
// presentation.

#include "display/vb/vb.h"
#include "painting/season/season_game.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"
#include "shell/game/video_paced_frame.h"

using namespace season;

int SEASONGAME::MillisecondsToNextFrame() const { return VideoPacedMillisecondsToNextFrame(sGate); }

void SEASONGAME::ProcessGame() {
  RunVideoPacedFrame(sGate, m_nGameClock, sVBHandle, [this] { m_Screen.Run(); });
}

void SEASONGAME::RunCharacters() {
  m_Bird.DoMoveAction();
  m_Bird.DoTalkAction();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
}

void SEASONGAME::EndOpeningFrame() {
  RunCharacters();
  DrawOpeningScreen();
}

void SEASONGAME::DrawOpeningScreen() {
  if (m_bKidsLoaded) {
    m_PalaceBackground.DrawXY(0, 0, 1);
  } else {
    m_Background.DrawXY(0, 0, 1);
  }
  for (CButtonMT& kid : m_Kids) kid.Draw(0);
  for (CButtonMT& button : m_ColourButtons) button.Draw(0);
  for (CButtonMT& button : m_SeasonButtons) button.Draw(0);
  DrawCharactersAndCursor();
}

void SEASONGAME::EndPaintFrame() {
  RunCharacters();
  DrawPaintScreen();
}

void SEASONGAME::DrawPaintScreen() {
  m_Background.DrawXY(0, 0, 1);
  if (!m_DrawBuffer.IsEmpty()) m_DrawBuffer.Draw(sVBHandle);
  DrawAnimationFrame();
  if (m_bShowPalette) m_Palette.Draw(0);
  DrawCharactersAndCursor();
}

void SEASONGAME::DrawAnimationFrame() {
  if (m_bAnimationPlaying) {
    m_Animation.ReadNextFrame();
    m_Animation.Draw(sVBHandle);
    if (m_Animation.IsDone()) {
      m_Animation.Close();
      m_bAnimationPlaying = 0;
    }
  }
}

void SEASONGAME::DrawCharactersAndCursor() {
  m_Bird.Draw(0);
  m_ExitGuide.Draw();
  DrawCursor();
}

void SEASONGAME::DrawCursor() { DrawBrushOrHandCursor(m_bBrushCursor, m_Brush, m_Hand, m_Mouse, sVBHandle); }
