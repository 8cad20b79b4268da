// The composition game's drawing: the home screen, the scene screens'
// picture under its frame, the guides, and the counters of the debug keys.
// Each screen's draw routine makes itself the one the waits repeat.
#include <cstdio>

#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "painting/composit/composit_game.h"
#include "painting/composit/composit_sounds.h"
#include "platform/gdi.h"

void COMPOSITIONGAME::DrawHome() { DrawHomeScreen(false); }

void COMPOSITIONGAME::DrawHomeWithCheck() { DrawHomeScreen(true); }

void COMPOSITIONGAME::DrawHomeScreen(bool withCheck) {
  m_Steps.SetDraw(withCheck ? &COMPOSITIONGAME::DrawHomeWithCheck : &COMPOSITIONGAME::DrawHome);
  for (int slot = 0; slot < kPictures; ++slot) {
    m_HomeIcons[static_cast<size_t>(slot)].SetCurrentFrame(IconFrameOf(slot));
  }
  const bool movieButton = AnySceneFinished();
  if (movieButton) {
    if (IsGlobalSoundPlaying(compvoice::kMakeMovie)) {
      m_MovieButton.StartBlinking();
    } else {
      m_MovieButton.StopBlinking();
    }
  }
  // The guides move on before the picture is told: their steps run whether
  // it is drawn or not.
  m_Soldier.Step();
  if (!m_bBirdStill) m_Bird.Advance();
  DescribeHomeScreen(withCheck, movieButton);
  if (m_Frame.LeaveOut() || m_Frame.DrawChangedArea(sVBHandle)) return;
  PasteFullScreenDib(sVBHandle, &m_ScreenBackground);
  for (CGameObject& icon : m_HomeIcons) icon.Draw();
  // The brain's check picture stands in the screen's lower left corner.
  if (withCheck && m_Check.GetBits() != nullptr) {
    PasteDib(sVBHandle, &m_Check, 0, sScreenHeight - 2 - m_Check.GetHeight());
  }
  m_Frame.KeepBackground(sVBHandle);
  if (movieButton) m_MovieButton.DrawTo(sVBHandle);
  m_Soldier.Draw();
  if (m_bBirdStill) {
    m_BirdBack.Draw(m_Bird.m_nX, m_Bird.m_nY, sVBHandle);
  } else {
    m_Bird.Draw();
  }
}

void COMPOSITIONGAME::DescribeHomeScreen(bool withCheck, bool movieButton) {
  m_Frame.Begin();
  // The sparkle plays over the home, and the counters and a restored
  // screen are drawn after it.
  if (m_Steps.IsStep(&COMPOSITIONGAME::SparkleStep) || m_bShowCounters) m_Frame.AddMoving();
  m_Frame.Add(&m_ScreenBackground);
  m_Frame.Add(m_ScreenBackground.GetBits());
  for (const CGameObject& icon : m_HomeIcons) m_Frame.AddObjectLook(icon);
  const bool check = withCheck && m_Check.GetBits() != nullptr;
  m_Frame.Add(check ? m_Check.GetBits() : nullptr);
  if (movieButton) m_Frame.AddButton(m_MovieButton);
  m_Frame.AddAnimatedObject(m_Soldier);
  if (m_bBirdStill) {
    const auto drawBack = [](void* game, int vb) {
      auto& g = *static_cast<COMPOSITIONGAME*>(game);
      g.m_BirdBack.Draw(g.m_Bird.m_nX, g.m_Bird.m_nY, vb);
    };
    m_Frame.AddDrawnObject(this, drawBack, &m_BirdBack, m_BirdBack.mPixelsSerial,
                           {m_Bird.m_nX, m_Bird.m_nY, m_Bird.m_nX + m_BirdBack.mWidth, m_Bird.m_nY + m_BirdBack.mHeight});
  } else {
    // Its frame and place once it moved on; a frame of a walk or a talk
    // that has not changed is as still as any other.
    m_Frame.AddObject(m_Bird);
  }
  // ProcessGame draws the hand after the step.
  m_Frame.Add(m_bInputEnabled ? 1 : 0);
  if (m_bInputEnabled) m_Frame.AddObject(m_Hand);
}

void COMPOSITIONGAME::DrawSceneStart() {
  m_Steps.SetDraw(&COMPOSITIONGAME::DrawSceneStart);
  if (!m_Slider.IsAtTarget()) {
    PasteFullScreenDib(sVBHandle, &m_StartBackground);
    m_Slider.Draw();
    m_Scene.DrawScene(m_Slider.m_nY);
    m_TopBar.Draw();
  } else {
    DrawSceneScreen();
  }
  DrawGuides();
}

void COMPOSITIONGAME::DrawSceneScreen() {
  m_Scene.DrawScene();
  PasteDibTransparent(sVBHandle, &m_OverlayPicture, 0, 0);
}

void COMPOSITIONGAME::DrawGuides() {
  m_Soldier.Step();
  m_Soldier.Draw();
  if (m_bBirdStill) {
    m_BirdBack.Draw(m_Bird.m_nX, m_Bird.m_nY, sVBHandle);
  } else {
    m_Bird.Animate();
  }
}

void COMPOSITIONGAME::DrawCounters() {
  char text[128];
  std::snprintf(text, sizeof text, "correct=%d, incorrect=%d, noanswertime=%ul", static_cast<int>(m_nCorrect),
                static_cast<int>(m_nIncorrect), static_cast<unsigned>(StepTime()));
  WriteOnBackSurface(text, kCountersX, kCountersY, 16, platform::Rgb(255, 255, 255), 0, 400, sVBHandle,
                     platform::TA_LEFT, 1, 0);
}

void COMPOSITIONGAME::SetBirdTalk(const char* strip) {
  if (m_BirdTalk == strip) return;
  m_BirdTalk = strip;
  m_Bird.LoadTalkFrames(strip, kSecondTalk);
}
