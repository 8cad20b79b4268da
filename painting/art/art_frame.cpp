// The art corner's frame: the frame gate, what every screen function ends
// with (the icons', the bird's and the exit guide's steps), the play
// screen's drawing and the cursor, and the presentation.
#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "painting/art/art_game.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

using namespace art;

int ARTGAME::MillisecondsToNextFrame() const { return static_cast<int>(sGate.MillisecondsUntilDue()); }

void ARTGAME::ProcessGame() {
  if (!sGate.IsNextFrameDue()) return;
  m_nGameClock += sGate.m_nElapsed;
  LogLine("ARTGAME::ProcessGame - clock ", m_nGameClock);
  m_Screen.Run();
  if (gSoundQueueActive) ServiceSoundQueue();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void ARTGAME::TimerForEmptyScreen() {
  // Until the screens come: the picture's drawing on the pad.
  if (m_Screen.m_nGameStep == 0) {
    OpenDetailAnimation();
    while (m_Detail.player.ReadNextFrame()) {
    }
    TakeDetailDrawing();
    m_Screen.SetMyTimerGameStep(1);
  }
  RunIconActions();
  RunCharacters();
  DrawPlayGameScreen();
}

void ARTGAME::RunIconActions() {
  for (CButtonMT& icon : m_Icons) icon.DoAction();
}

void ARTGAME::RunCharacters() {
  m_Bird.DoMoveAction();
  m_Bird.DoTalkAction();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
}

namespace {

// An animation's frame: read first when it advances, then put into the
// screen (without its frame's sound when `sound` is false).
template <class Animation>
void DrawAnimation(Animation& animation, int vb, bool sound = true) {
  if (!animation.m_bShow) return;
  if (animation.m_bAdvance) animation.player.ReadNextFrame();
  if (sound) {
    animation.player.Draw(vb);
  } else {
    animation.player.CopyToVirtualBufferNoSound(vb);
  }
}

void DrawIfShown(CMySpriteMT& picture) {
  if (picture.m_bVisible) picture.Draw(0);
}

}  // namespace

void ARTGAME::DrawAnimations() {
  DrawAnimation(m_FadeIn, sVBHandle);
  DrawAnimation(m_Shape, sVBHandle);
  DrawAnimation(m_Detail, sVBHandle, m_nScreenNumber != kDetailsScreen);
  DrawAnimation(m_NightFade, sVBHandle);
  // The reward always runs on.
  if (m_Reward.m_bShow) {
    m_Reward.player.ReadNextFrame();
    m_Reward.player.Draw(sVBHandle);
  }
}

void ARTGAME::DrawPlayGameScreen() {
  m_PlayBackground.DrawXY(0, 0, 1);
  if (m_bShowDrawingPad) m_DrawBuffer.Draw(sVBHandle);
  m_PaintbrushButton.Draw(0);
  switch (m_nPaletteMode) {
    case kDayPalette:
      DrawIfShown(m_DayPalette);
      break;
    case kNightPalette:
      DrawIfShown(m_NightPalette);
      break;
    default:
      DrawIfShown(m_FreePaletteSprite);
      break;
  }
  for (CButtonMT& icon : m_Icons) icon.Draw(0);
  m_EraseButton.Draw(0);
  m_PrintButton.Draw(0);
  m_MopButton.Draw(0);
  if (m_nPaletteMode != kFreePalette) DrawIfShown(CurrentTeacher());
  DrawAnimations();
  m_Bird.Draw(0);
  m_ExitGuide.Draw();
  DrawCursor();
}

void ARTGAME::DrawCursor() {
  if (!m_bBrushCursor) {
    DrawHandCursor(m_Hand, m_Mouse);
    return;
  }
  platform::GetCursorPos(&m_Mouse);
  DrawDibTransparent(sVBHandle, &m_Brush.m_BrushDib, m_Mouse.x + m_Brush.m_nCursorOffsetX,
                     m_Mouse.y + m_Brush.m_nCursorOffsetY);
}
