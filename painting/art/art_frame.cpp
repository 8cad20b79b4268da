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
void DrawArtAnimation(Animation& animation, int vb, bool sound = true) {
  if (!animation.m_bShow) return;
  if (animation.m_bAdvance) animation.player.ReadNextFrame();
  if (sound) {
    animation.player.Draw(vb);
  } else {
    animation.player.CopyToVirtualBufferNoSound(vb);
  }
}

void DrawArtPictureIfShown(CMySpriteMT& picture) {
  if (picture.m_bVisible) picture.Draw(0);
}

}  // namespace

void ARTGAME::DrawAnimations() {
  DrawArtAnimation(m_FadeIn, sVBHandle);
  DrawArtAnimation(m_Shape, sVBHandle);
  DrawArtAnimation(m_Detail, sVBHandle, m_nScreenNumber != kDetailsScreen);
  DrawArtAnimation(m_NightFade, sVBHandle);
  // The reward always runs on.
  if (m_Reward.m_bShow) {
    m_Reward.player.ReadNextFrame();
    m_Reward.player.Draw(sVBHandle);
  }
}

void ARTGAME::DrawCurrentPalette() {
  switch (m_nPaletteMode) {
    case kDayPalette:
      DrawArtPictureIfShown(m_DayPalette);
      break;
    case kNightPalette:
      DrawArtPictureIfShown(m_NightPalette);
      break;
    default:
      DrawArtPictureIfShown(m_FreePaletteSprite);
      break;
  }
}

void ARTGAME::DrawPlayGameScreen() {
  m_PlayBackground.DrawXY(0, 0, 1);
  if (m_bShowDrawingPad) m_DrawBuffer.Draw(sVBHandle);
  m_PaintbrushButton.Draw(0);
  DrawCurrentPalette();
  for (CButtonMT& icon : m_Icons) icon.Draw(0);
  m_EraseButton.Draw(0);
  m_PrintButton.Draw(0);
  m_MopButton.Draw(0);
  if (m_nPaletteMode != kFreePalette) DrawArtPictureIfShown(CurrentTeacher());
  DrawAnimations();
  DrawCharactersAndCursor();
}

void ARTGAME::DrawCharactersAndCursor() {
  m_Bird.Draw(0);
  m_ExitGuide.Draw();
  DrawCursor();
}

void ARTGAME::DrawDemoScreen() {
  m_PlayBackground.DrawXY(0, 0, 1);
  m_PaintbrushButton.Draw(0);
  m_DemoPalette.Draw(0);
  m_DemoPaletteBlink.Draw(0);
  for (CButtonMT& icon : m_Icons) icon.Draw(0);
  m_DrawBuffer.Draw(sVBHandle);
  m_MopButton.Draw(0);
  m_DemoTeacher.Draw(0);
  m_DemoTeacherBlink.Draw(0);
  DrawCharactersAndCursor();
}

void ARTGAME::DrawEraserMopScreen() {
  m_PlayBackground.DrawXY(0, 0, 1);
  m_DrawBuffer.Draw(sVBHandle);
  m_PaintbrushButton.Draw(0);
  DrawCurrentPalette();
  for (CButtonMT& icon : m_Icons) icon.Draw(0);
  m_EraseButton.Draw(0);
  m_PrintButton.Draw(0);
  m_MopButton.Draw(0);
  m_Mop.Draw(0);
  if (m_nPaletteMode != kFreePalette) DrawArtPictureIfShown(CurrentTeacher());
  DrawCharactersAndCursor();
}

void ARTGAME::DrawCompareDayNiteScreen() {
  m_CompareBackground.DrawXY(0, 0, 1);
  for (const bool night : {false, true}) {
    const platform::Rect place = CompareExampleRect(night);
    (night ? m_NightTeacher : m_DayTeacher).DrawXY(place.left, place.top, 0);
  }
  m_PaintbrushButton.Draw(0);
  for (CButtonMT& icon : m_Icons) icon.Draw(0);
  DrawCharactersAndCursor();
}

void ARTGAME::DrawCursor() { DrawBrushOrHandCursor(m_bBrushCursor, m_Brush, m_Hand, m_Mouse, sVBHandle); }
