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
  PasteFullScreenDib(sVBHandle, &m_ScreenBackground);
  for (int slot = 0; slot < kPictures; ++slot) {
    CGameObject& icon = m_HomeIcons[static_cast<size_t>(slot)];
    icon.SetCurrentFrame(IconFrameOf(slot));
    icon.Draw();
  }
  // The brain's check picture stands in the screen's lower left corner.
  if (withCheck && m_Check.GetBits() != nullptr) {
    PasteDib(sVBHandle, &m_Check, 0, sScreenHeight - 2 - m_Check.GetHeight());
  }
  if (AnySceneFinished()) {
    if (IsGlobalSoundPlaying(compvoice::kMakeMovie)) {
      m_MovieButton.StartBlinking();
    } else {
      m_MovieButton.StopBlinking();
    }
    m_MovieButton.DrawTo(sVBHandle);
  }
  DrawGuides();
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
