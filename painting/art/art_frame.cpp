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
  // Nothing runs before a frame is due, neither the screen's step nor the sound queue, so this can
  // be called as often as the caller likes.
  if (!sGate.IsNextFrameDue()) return;
  // The clock grows by the time that really passed, so pauses keep their length when frames come
  // late.
  m_nGameClock += sGate.m_nElapsed;
  LogLine("ARTGAME::ProcessGame - clock ", m_nGameClock);
  // Only the play and comparison screens tell whether their frame stands
  // still. The hovering bird changes its picture every frame, so no frame
  // ahead is left out.
  m_Frame.StartFrame();
  // Runs the current screen's function, which takes its step and draws. Whether the frame may be
  // left out is known only after this.
  m_Screen.Run();
  if (gSoundQueueActive) ServiceSoundQueue();
  if (!m_Frame.LeftOut()) m_Frame.PresentScreen(sVBHandle);
}

void ARTGAME::RunIconActions() {
  for (CButtonMT& icon : m_Icons) icon.DoAction();
}

// The bird moves and talks before its frame advances. The screen's step has run already, so a test
// of m_nCurrentFrame there sees the value from the frame before.
void ARTGAME::RunCharacters() {
  m_Bird.DoMoveAction();
  m_Bird.DoTalkAction();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
}

namespace {

// Which picture a described frame shows.
constexpr int kPlayGameScreenPicture = 1;
// The number goes into the description, so a frame of the comparison screen cannot pass for an
// unchanged frame of the play screen.
constexpr int kCompareScreenPicture = 2;

// An animation's frame: read first when it advances, then put into the
// screen (without its frame's sound when `sound` is false).
template <class Animation>
void DrawArtAnimation(Animation& animation, int vb, bool sound = true) {
  if (!animation.m_bShow) return;
  // The steps only set flags; the animation moves here, by one frame per drawing. A hidden
  // animation returns above and stands still even with m_bAdvance set.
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
  // On the details screen the bird speaks the frames' sounds itself, in TimerForDetailShapeScreen,
  // so drawing them with sound would play them twice.
  DrawArtAnimation(m_Detail, sVBHandle, m_nScreenNumber != kDetailsScreen);
  DrawArtAnimation(m_NightFade, sVBHandle);
  // The reward always runs on.
  if (m_Reward.m_bShow) {
    m_Reward.player.ReadNextFrame();
    m_Reward.player.Draw(sVBHandle);
  }
}

// DescribePlayGameScreen makes the same choice by mode. The two have to change together, or the
// description would no longer match what is drawn.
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

void ARTGAME::DescribePictureIfShown(const CMySpriteMT& picture) {
  // The visibility is added even for a hidden picture, so one that appears or disappears changes
  // the description.
  m_Frame.Add(picture.m_bVisible);
  if (picture.m_bVisible) m_Frame.AddFrameLook(picture, picture.m_nX, picture.m_nY);
}

// Lists what DrawPlayGameScreen is about to draw, so m_Frame can tell whether anything changed.
// Whatever is added to the drawing has to be added here too, or a change in it could go unnoticed
// and the old picture stay.
void ARTGAME::DescribePlayGameScreen() {
  m_Frame.Begin();
  // The printing screen writes over this picture every frame.
  if (m_Screen.IsScreen(&ARTGAME::TimerForPrintingScreen)) m_Frame.AddMoving();
  m_Frame.Add(kPlayGameScreenPicture);
  m_Frame.AddFrameLook(m_PlayBackground, 0, 0);
  m_Frame.Add(m_bShowDrawingPad);
  if (m_bShowDrawingPad) m_Frame.AddDrawingLook(m_DrawBuffer);
  m_Frame.AddAnimationLook(m_PaintbrushButton);
  m_Frame.Add(m_nPaletteMode);
  switch (m_nPaletteMode) {
    case kDayPalette:
      DescribePictureIfShown(m_DayPalette);
      break;
    case kNightPalette:
      DescribePictureIfShown(m_NightPalette);
      break;
    default:
      DescribePictureIfShown(m_FreePaletteSprite);
      break;
  }
  for (const CButtonMT& icon : m_Icons) m_Frame.AddAnimationLook(icon);
  m_Frame.AddAnimationLook(m_EraseButton);
  m_Frame.AddAnimationLook(m_PrintButton);
  m_Frame.AddAnimationLook(m_MopButton);
  if (m_nPaletteMode != kFreePalette) DescribePictureIfShown(CurrentTeacher());
  // The animations: one that advances reads a frame as it draws; the
  // reward always runs on.
  for (const CArtAnimation<CFlcPlayExtra>* animation : {&m_FadeIn, &m_Shape, &m_Detail, &m_NightFade}) {
    m_Frame.Add(animation->m_bShow);
    if (!animation->m_bShow) continue;
    // An advancing animation must count as moving: its frames are read in the drawing, so a frame
    // left out would also hold the animation, and steps that wait for its end would wait on.
    if (animation->m_bAdvance) m_Frame.AddMoving();
    m_Frame.AddFlicLook(animation->player);
  }
  m_Frame.Add(m_Reward.m_bShow);
  if (m_Reward.m_bShow) m_Frame.AddMoving();
  DescribeCharactersAndCursor();
}

void ARTGAME::DescribeCharactersAndCursor() {
  m_Frame.AddAnimation(m_Bird, 0);
  m_Frame.AddAnimatedObject(m_ExitGuide);
  DescribeBrushOrHandCursor(m_Frame, m_bBrushCursor, m_Brush, m_Hand, m_Mouse);
}

void ARTGAME::DrawPlayGameScreen() {
  DescribePlayGameScreen();
  // Three outcomes: the frame is left out, only the changed area is drawn, or everything below is
  // drawn anew.
  if (m_Frame.LeaveOut() || m_Frame.DrawChangedArea(sVBHandle)) return;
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
  // The background is kept before the bird, the guide and the cursor are drawn. Kept later, it
  // would contain them and they would leave copies behind as they move.
  m_Frame.KeepBackground(sVBHandle);
  DrawCharactersAndCursor();
}

void ARTGAME::DrawCharactersAndCursor() {
  m_Bird.Draw(0);
  m_ExitGuide.Draw();
  DrawCursor();
}

// Draws everything on each call, with no description and so no frame left out. The blinking
// overlays follow the palette and the example they lie on, and the pad is drawn whatever
// m_bShowDrawingPad says.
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

// Also drawn in full each time. DrawAnimations is not called, so no animation reads a frame while
// this screen shows. The mop comes after the drawing and the buttons to lie over them.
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

void ARTGAME::DescribeCompareDayNiteScreen() {
  m_Frame.Begin();
  m_Frame.Add(kCompareScreenPicture);
  m_Frame.AddFrameLook(m_CompareBackground, 0, 0);
  // Day comes first, then night. The drawing function takes its places from the same
  // CompareExampleRect, so description and screen agree.
  for (const bool night : {false, true}) {
    const platform::Rect place = CompareExampleRect(night);
    m_Frame.AddFrameLook(night ? m_NightTeacher : m_DayTeacher, place.left, place.top);
  }
  m_Frame.AddAnimationLook(m_PaintbrushButton);
  for (const CButtonMT& icon : m_Icons) m_Frame.AddAnimationLook(icon);
  DescribeCharactersAndCursor();
}

void ARTGAME::DrawCompareDayNiteScreen() {
  DescribeCompareDayNiteScreen();
  if (m_Frame.LeaveOut() || m_Frame.DrawChangedArea(sVBHandle)) return;
  m_CompareBackground.DrawXY(0, 0, 1);
  for (const bool night : {false, true}) {
    const platform::Rect place = CompareExampleRect(night);
    (night ? m_NightTeacher : m_DayTeacher).DrawXY(place.left, place.top, 0);
  }
  m_PaintbrushButton.Draw(0);
  for (CButtonMT& icon : m_Icons) icon.Draw(0);
  m_Frame.KeepBackground(sVBHandle);
  DrawCharactersAndCursor();
}

// Takes the same brush, hand and mouse state as DescribeCharactersAndCursor, so the cursor
// described is the one drawn.
void ARTGAME::DrawCursor() { DrawBrushOrHandCursor(m_bBrushCursor, m_Brush, m_Hand, m_Mouse, sVBHandle); }
