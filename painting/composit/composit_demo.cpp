// The demonstration a first-time player sees: an arrow carries the first
// icon into the picture, grows the object with the grow button, shrinks it
// back with the shrink button and moves it to its place, while the bird
// says what it does. The hand follows the arrow's tip.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "painting/composit/composit_game.h"
#include "painting/composit/composit_sounds.h"
#include "players/record/player_stat.h"

namespace {

// The arrow stands this far right of the icon's left edge, above it.
constexpr int kArrowOverIcon = 20;

platform::Point CentreOf(const CGameObject& object) {
  return {object.m_nX + object.GetWidth() / 2, object.m_nY + object.GetHeight() / 2};
}

}  // namespace

platform::Point COMPOSITIONGAME::ArrowTip() const {
  return {m_Arrow.m_nX + m_Arrow.GetWidth() / 2, m_Arrow.m_nY + m_Arrow.GetHeight()};
}

void COMPOSITIONGAME::ArrowTo(const platform::Point& tip, Step arrived) {
  m_Arrow.SetTarget(tip.x - m_Arrow.GetWidth() / 2.0, tip.y - static_cast<double>(m_Arrow.GetHeight()));
  m_pArrowArrived = arrived;
  SetGameStep(&COMPOSITIONGAME::ArrowStep);
}

void COMPOSITIONGAME::ArrowStep() {
  m_Arrow.Step();
  const platform::Point tip = ArrowTip();
  MoveHandTo(tip.x, tip.y);
  DrawDemo();
  if (!m_Arrow.IsAtTarget()) return;
  const Step arrived = m_pArrowArrived;
  m_pArrowArrived = nullptr;
  if (arrived != nullptr) (this->*arrived)();
}

void COMPOSITIONGAME::StartDemo() {
  LogLine("COMPOSITIONGAME::StartDemo()");
  m_bInputEnabled = false;
  StopVoices();
  StopAllGameSounds();
  SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  const CGameObject& icon = m_Scene.CurrentIcon();
  m_Arrow.SetPosition(static_cast<double>(icon.m_nX + kArrowOverIcon), static_cast<double>(icon.m_nY - m_Arrow.GetHeight()));
  m_Arrow.SetTarget(m_Arrow.m_dX, m_Arrow.m_dY);
  m_Arrow.Show();
  m_Scene.StartBlinkingIcon();
  Say({compvoice::kDemoIcon});
  ShowScreen(&COMPOSITIONGAME::DrawDemo);
  PlayThenStep(&COMPOSITIONGAME::DemoToIcon);
}

void COMPOSITIONGAME::DemoToIcon() { ArrowTo(CentreOf(m_Scene.CurrentIcon()), &COMPOSITIONGAME::DemoCarry); }

void COMPOSITIONGAME::DemoCarry() {
  m_Scene.StopBlinkingIcon();
  PlaySoundOn(sDirectSound, kCompClickSound);
  m_Scene.PickIcon();
  const platform::Point centre{m_Scene.GetLeft() + m_Scene.GetBackgroundWidth() / 2,
                               m_Scene.GetTop() + m_Scene.GetBackgroundHeight() / 2};
  ArrowTo(centre, &COMPOSITIONGAME::DemoDropped);
}

void COMPOSITIONGAME::DemoDropped() {
  m_Scene.TurnIconIntoObject();
  m_Scene.DropObject();
  Say({compvoice::kDemoDrop});
  ShowScreen(&COMPOSITIONGAME::DrawDemo);
  PlayThenStep(&COMPOSITIONGAME::DemoToGrow);
}

void COMPOSITIONGAME::DemoToGrow() {
  m_GrowButton.StartBlinking();
  ArrowTo(CentreOf(m_GrowButton), &COMPOSITIONGAME::DemoGrowing);
}

void COMPOSITIONGAME::PressDemoButton(int sound, Step pressing) {
  // The arrow has just arrived: the button is pressed, and its step runs
  // from now on.
  if (m_Steps.IsStep(&COMPOSITIONGAME::ArrowStep)) {
    PlaySoundOn(sDirectSound, kCompClickSound);
    PlaySoundOn(sDirectSound, sound);
    SetGameStep(pressing);
  }
  DrawDemo();
}

void COMPOSITIONGAME::DemoGrowing() {
  PressDemoButton(kCompGrowSound, &COMPOSITIONGAME::DemoGrowing);
  // One step a frame as far as it goes.
  if (m_Scene.Grow()) return;
  m_GrowButton.StopBlinking();
  DemoShrinkVoice();
}

void COMPOSITIONGAME::DemoShrinkVoice() {
  Say({compvoice::kDemoShrink});
  m_ShrinkButton.StartBlinking();
  ShowScreen(&COMPOSITIONGAME::DrawDemo);
  PlayThenStep(&COMPOSITIONGAME::DemoToShrink);
}

void COMPOSITIONGAME::DemoToShrink() { ArrowTo(CentreOf(m_ShrinkButton), &COMPOSITIONGAME::DemoShrinking); }

void COMPOSITIONGAME::DemoShrinking() {
  PressDemoButton(kCompShrinkSound, &COMPOSITIONGAME::DemoShrinking);
  // One step a frame until the size is right; a step that makes it too
  // small (or none that can be made) ends on its natural size.
  const bool stepped = m_Scene.Shrink();
  if (m_Scene.IsTooSmall() || !stepped) {
    m_Scene.SnapToNaturalSize();
  } else if (m_Scene.IsTooBig()) {
    return;
  }
  m_ShrinkButton.StopBlinking();
  DemoMoveVoice();
}

void COMPOSITIONGAME::DemoMoveVoice() {
  Say({compvoice::kDemoMove});
  m_Scene.SnapToNaturalSize();
  ShowScreen(&COMPOSITIONGAME::DrawDemo);
  PlayThenStep(&COMPOSITIONGAME::DemoToObject);
}

void COMPOSITIONGAME::DemoToObject() { ArrowTo(m_Scene.CurrentCentre(), &COMPOSITIONGAME::DemoCarryObject); }

void COMPOSITIONGAME::DemoCarryObject() {
  PlaySoundOn(sDirectSound, kCompClickSound);
  m_Scene.GrabObject();
  ArrowTo(m_Scene.TargetCentre(), &COMPOSITIONGAME::DemoEnd);
}

void COMPOSITIONGAME::DemoEnd() {
  LogLine("COMPOSITIONGAME::DemoEnd()");
  // The drawing of this frame has carried the object to its place.
  m_Scene.DropObject();
  m_Arrow.Hide();
  m_bDemoDone = true;
  Record().firstTimePlayerNonFreeMode = 0;
  // The shown placement counts as one; its praise is cut short.
  PlaceAndCount();
  StopVoices();
  PlaySoundOn(sDirectSound, kCompClickSound);
  Say({compvoice::kDemoDone});
  m_bInputEnabled = true;
  m_Scene.PrepareCurrentObject();
  EnterPlacement();
  m_nIdleTime = kIdleDemoDone;
}

void COMPOSITIONGAME::DrawDemo() {
  m_Steps.SetDraw(&COMPOSITIONGAME::DrawDemo);
  DrawSceneScreen();
  if (m_Scene.HandlesShown()) {
    m_Scene.DrawObjectWithHandles();
  } else {
    m_Scene.DrawIcon();
  }
  m_GrowButton.DrawTo(sVBHandle);
  m_ShrinkButton.DrawTo(sVBHandle);
  if (m_Arrow.IsVisible()) m_Arrow.Draw();
  DrawGuides();
}
