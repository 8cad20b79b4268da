// The four seasons' frame: the frame gate (an open video paces the steps at
// its own rate), the bird's and the soldier's steps, the drawing and the
// presentation.

#include "display/vb/vb.h"
#include "painting/season/season_game.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/still_frame.h"
#include "shell/game/screen_present.h"
#include "shell/game/video_paced_frame.h"

using namespace season;

// sGate is static, so this waiting time and ProcessGame below work from the same gate.
int SEASONGAME::MillisecondsToNextFrame() const { return VideoPacedMillisecondsToNextFrame(sGate); }

void SEASONGAME::ProcessGame() {
  // The hovering bird changes its picture every frame, so no frame ahead
  // is left out.
  RunVideoPacedFrame(sGate, m_nGameClock, sVBHandle, [this] { m_Screen.Run(); }, &m_Frame);
}

// Every screen's frame in this game's drawing code passes through here before it draws, so the
// picture shows the bird and the soldier after this frame's step.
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

void SEASONGAME::DescribeCharactersAndCursor() {
  m_Frame.AddAnimation(m_Bird, 0);
  m_Frame.AddAnimatedObject(m_ExitGuide);
  DescribeBrushOrHandCursor(m_Frame, m_bBrushCursor, m_Brush, m_Hand, m_Mouse);
}

// The description has to name whatever DrawOpeningScreen draws, under the same conditions: it
// decides whether the screen is drawn again, so a change left out of it could stay unseen.
void SEASONGAME::DescribeOpeningScreen() {
  m_Frame.Begin();
  m_Frame.Add(kOpeningPicture);
  m_Frame.AddFrameLook(m_bKidsLoaded ? m_PalaceBackground : m_Background, 0, 0);
  for (const CButtonMT& kid : m_Kids) m_Frame.AddAnimationLook(kid);
  for (const CButtonMT& button : m_ColourButtons) m_Frame.AddAnimationLook(button);
  for (const CButtonMT& button : m_SeasonButtons) m_Frame.AddAnimationLook(button);
  DescribeCharactersAndCursor();
}

void SEASONGAME::DrawOpeningScreen() {
  DescribeOpeningScreen();
  // Either call answering true ends the frame here; the full drawing below runs only when both
  // answer false.
  if (m_Frame.LeaveOut() || m_Frame.DrawChangedArea(sVBHandle)) return;
  if (m_bKidsLoaded) {
    m_PalaceBackground.DrawXY(0, 0, 1);
  } else {
    m_Background.DrawXY(0, 0, 1);
  }
  for (CButtonMT& kid : m_Kids) kid.Draw(0);
  for (CButtonMT& button : m_ColourButtons) button.Draw(0);
  for (CButtonMT& button : m_SeasonButtons) button.Draw(0);
  // Called after the still parts and before the bird, the soldier and the cursor, so the
  // background it keeps is without them.
  m_Frame.KeepBackground(sVBHandle);
  DrawCharactersAndCursor();
}

void SEASONGAME::EndPaintFrame() {
  RunCharacters();
  DrawPaintScreen();
}

void SEASONGAME::DescribePaintScreen() {
  m_Frame.Begin();
  m_Frame.Add(kPaintPicture);
  m_Frame.AddFrameLook(m_Background, 0, 0);
  // The 0 or 1 tells an empty drawing from a present one, even though an empty one adds no look of
  // its own.
  m_Frame.Add(m_DrawBuffer.IsEmpty() ? 0 : 1);
  if (!m_DrawBuffer.IsEmpty()) m_Frame.AddDrawingLook(m_DrawBuffer);
  // A playing animation reads its next frame as it draws.
  if (m_bAnimationPlaying) m_Frame.AddMoving();
  m_Frame.Add(m_bShowPalette);
  if (m_bShowPalette) m_Frame.AddFrameLook(m_Palette, m_Palette.m_nX, m_Palette.m_nY);
  DescribeCharactersAndCursor();
}

// The layers go from back to front: background, drawing, animation, palette, then the characters
// and the cursor.
void SEASONGAME::DrawPaintScreen() {
  DescribePaintScreen();
  if (m_Frame.LeaveOut() || m_Frame.DrawChangedArea(sVBHandle)) return;
  m_Background.DrawXY(0, 0, 1);
  if (!m_DrawBuffer.IsEmpty()) m_DrawBuffer.Draw(sVBHandle);
  DrawAnimationFrame();
  if (m_bShowPalette) m_Palette.Draw(0);
  m_Frame.KeepBackground(sVBHandle);
  DrawCharactersAndCursor();
}

// The end is tested after drawing, so the last frame is still shown before the animation closes.
// Clearing the flag also stops DescribePaintScreen from marking the next frame as moving.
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

// The cursor comes last so that it lies over the bird and the soldier.
void SEASONGAME::DrawCharactersAndCursor() {
  m_Bird.Draw(0);
  m_ExitGuide.Draw();
  DrawCursor();
}

void SEASONGAME::DrawCursor() { DrawBrushOrHandCursor(m_bBrushCursor, m_Brush, m_Hand, m_Mouse, sVBHandle); }
