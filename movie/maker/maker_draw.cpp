// The movie maker's screen: the scene, the stage frame over it, the column
// and the buttons, the sprites clipped to where they may show, the scene
// buttons, the exit guide, and the hand cursor drawn last.
#include <cstring>

#include "display/vb/vb.h"
#include "movie/maker/maker_game.h"
#include "shell/game/hand_cursor.h"

void MTSCENARIO5GAME::DrawEditScreenFrame() {
  m_EditCover.ClearUncovered(sVBHandle, m_Background, m_StageFrame);
  m_Background.Draw(1);
  m_StageFrame.DrawXY(0, 0, 0);
  if (!m_bScreenLoaded) return;
  m_Heading.SetCurrentFrame(m_nCategory);
  m_Heading.Draw(0);
  m_ArrowLeft.Draw(0);
  m_ArrowRight.Draw(0);
  for (int b : {kWand, kEnlarge, kShrink, kErase, kPlay, kRecord1, kRecord2, kTrash}) {
    m_Buttons[static_cast<size_t>(b)].Draw();
  }
  m_Bird.Draw(0);
  m_PathClock.Draw(0);
  for (int i = 0; i < m_nNumObjects[static_cast<size_t>(m_nCategory)]; ++i) Entry(m_nCategory, i).m_Icon.Draw(0);
}

void MTSCENARIO5GAME::DescribeMovieEditScreen() {
  m_Frame.Begin();
  m_Frame.AddFrameLook(m_Background, m_Background.m_nX, m_Background.m_nY);
  m_Frame.AddFrameLook(m_StageFrame, 0, 0);
  m_Frame.Add(m_bScreenLoaded ? 1 : 0);
  if (m_bScreenLoaded) {
    m_Heading.SetCurrentFrame(m_nCategory);
    m_Frame.AddAnimationLook(m_Heading);
    m_Frame.AddAnimationLook(m_ArrowLeft);
    m_Frame.AddAnimationLook(m_ArrowRight);
    for (const CButtonMouseOver& button : m_Buttons) m_Frame.AddAnimationLook(button);
    m_Frame.AddAnimationLook(m_Bird);
    m_Frame.AddAnimationLook(m_PathClock);
    const int icons = m_nNumObjects[static_cast<size_t>(m_nCategory)];
    m_Frame.Add(m_nCategory);
    m_Frame.Add(icons);
    for (int i = 0; i < icons; ++i) {
      const CMySpriteMT& icon = Entry(m_nCategory, i).m_Icon;
      m_Frame.AddFrameLook(icon, icon.m_nX, icon.m_nY);
    }
    // The sprites as DrawForAnimation sizes and clips them, and their
    // selection outlines.
    m_Frame.Add(m_bPlaying ? 1 : 0);
    m_Frame.Add(m_MovieSpObjArray.GetSize());
    for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) {
      const CMovieSprite& sprite = *m_MovieSpObjArray.GetAt(i);
      if (sprite.m_bAnimating) m_Frame.AddMoving();
      m_Frame.Add(&sprite);
      m_Frame.AddAnimationLook(sprite);
      int size = 0;
      static_assert(sizeof size == sizeof sprite.m_fSizeFactor);
      std::memcpy(&size, &sprite.m_fSizeFactor, sizeof size);
      m_Frame.Add(size);
      m_Frame.Add(sprite.m_bShowMirrorImage);
      m_Frame.Add(sprite.m_bSelected);
    }
    m_Frame.Add(m_nSceneButtons);
    for (int k = 0; k < m_nSceneButtons; ++k) m_Frame.AddAnimationLook(m_SceneButtons[static_cast<size_t>(k)]);
  }
  m_Frame.AddAnimatedObject(m_ExitGuide);
  MoveHandCursorToMouse(m_Hand, m_ptCursor);
  m_Frame.Add(m_bCursorShown);
  if (m_bCursorShown) m_Frame.AddObject(m_Hand);
}

void MTSCENARIO5GAME::DrawMovieEditScreen() {
  DescribeMovieEditScreen();
  if (m_Frame.LeaveOut()) return;
  DrawEditScreenFrame();
  if (m_bScreenLoaded) {
    // While a movie plays the sprites show only on the stage; while one is
    // dragged or recorded, anywhere above the button bar.
    const platform::Rect& clip = m_bPlaying ? kStageRect : kMovieAreaRect;
    for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) {
      CMovieSprite* sprite = m_MovieSpObjArray.GetAt(i);
      sprite->DrawForAnimation(clip);
      if (sprite->m_bSelected && sprite->m_bVisible) sprite->DrawSelectedRectangle();
    }
    for (int k = 0; k < m_nSceneButtons; ++k) m_SceneButtons[static_cast<size_t>(k)].Draw();
  }
  m_ExitGuide.Draw();
  UpdateCursor();
}

void MTSCENARIO5GAME::UpdateCursor() {
  MoveHandCursorToMouse(m_Hand, m_ptCursor);
  if (m_bCursorShown) m_Hand.Draw();
}
