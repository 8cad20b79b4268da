// The demonstration of a first visit: the bee shows the three columns on
// the first critter of the file, which it completes and earns, and then
// the random button.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/crit/crit_game.h"

namespace {

// The bee points this often at each column's button, and presses it this
// often; what each press says after the click.
constexpr int kDemoPoints[kCritStrips] = {2, 1, 1};
constexpr int kDemoPresses[kCritStrips] = {1, 3, 1};
constexpr int kDemoPressSound[kCritStrips] = {CRITGAME::kSilence10, CRITGAME::kSilence05, CRITGAME::kFirstAha};
// Where the bee waits beside a button it points at, and before the random
// button.
constexpr int kBesideButton = 70;
constexpr int kBeforeRandom = 140;
constexpr int kBesideRandom = 42;

}  // namespace

void CRITGAME::StartDemo() {
  LogLine("CRITGAME::StartDemo");
  CCritObject* first = &m_Critters[0];
  SetLargeCritterPictureToThisCritter(first);
  // Off the first critter: one step back for the head and the tail, three for the body.
  m_Index[0] = WrapCritIndex(m_Index[0] - 1, m_nCount);
  m_Index[1] = WrapCritIndex(m_Index[1] - 3, m_nCount);
  m_Index[2] = WrapCritIndex(m_Index[2] - 1, m_nCount);
  m_bHandShown = 0;
  m_nDemoColumn = 0;
  m_Steps.AfterVoice(&CRITGAME::DemoFlyToPicture);
}

void CRITGAME::DemoFlyToPicture() {
  CGameButton& head = m_StepButtons[0];
  const int alignedWidth = (head.GetWidth() + 3) & ~3;
  m_Bee.FlyTo(alignedWidth + 20, head.GetHeight() - 70);
  m_Steps.AfterFlight(m_Bee, &CRITGAME::DemoExplain);
}

void CRITGAME::DemoExplain() {
  PlaySoundQueue(2, kHowToClip, static_cast<int>(kSilence10));
  for (auto& button : m_StepButtons) button.StartBlinking();
  for (auto& button : m_Companions) button.StartBlinking();
  m_Steps.AfterVoice(&CRITGAME::DemoFlyToColumn);
}

void CRITGAME::DemoFlyToColumn() {
  for (auto& button : m_StepButtons) button.StopBlinking();
  for (auto& button : m_Companions) button.StopBlinking();
  m_nDemoPresses = kDemoPresses[m_nDemoColumn];
  m_Bee.FlyTo(kStepButtonX - kBesideButton, kStepButtonY[m_nDemoColumn]);
  m_Steps.AfterFlight(m_Bee, &CRITGAME::DemoPoint);
}

void CRITGAME::DemoPoint() {
  m_Bee.Point(kDemoPoints[m_nDemoColumn]);
  m_Steps.AfterPointing(m_Bee, &CRITGAME::DemoPress);
}

void CRITGAME::DemoPress() {
  StepColumn(static_cast<CritStrip>(m_nDemoColumn));
  m_StepButtons[static_cast<size_t>(m_nDemoColumn)].Press();
  PlaySoundQueue(2, static_cast<int>(kClickSound), kDemoPressSound[m_nDemoColumn]);
  LogLine("CRITGAME::DemoPress - column ", m_nDemoColumn, " at ", m_Index[static_cast<size_t>(m_nDemoColumn)]);
  if (--m_nDemoPresses > 0) {
    m_Steps.AfterVoice(&CRITGAME::DemoPoint);
    return;
  }
  ++m_nDemoColumn;
  m_Steps.AfterVoice(m_nDemoColumn < kCritStrips ? &CRITGAME::DemoFlyToColumn : &CRITGAME::DemoFinish);
}

void CRITGAME::DemoFinish() {
  m_Bee.FlyTo(kRandomX - kBeforeRandom, kRandomY);
  m_Steps.AfterFlight(m_Bee, &CRITGAME::DemoAwardFirst);
}

void CRITGAME::DemoAwardFirst() {
  CCritObject* first = &m_Critters[0];
  LogLine("CRITGAME::DemoAwardFirst - the strips match: ", StripsMatch() ? 1 : 0);
  m_pSelected = first;
  first->BlinkAlbumButton(true);
  first->SayNameAfterChange(kBingSound);
  StartAward();
}

void CRITGAME::DemoShowRandom() {
  m_Bee.SetFacing(CFlyingGuide::kFacingRight);
  PlaySoundQueue(1, kRandomHowToClip);
  m_RandomButton.StartBlinking();
  m_Bee.FlyTo(kRandomX - kBesideRandom, kRandomY);
  m_Steps.AfterCondition([this] { return gSoundQueueActive == 0 && m_Bee.IsAtTarget(); },
                         &CRITGAME::DemoPressRandom);
}

void CRITGAME::DemoPressRandom() {
  m_RandomButton.Press();
  m_Bee.Point(2);
  m_Steps.AfterPointing(m_Bee, &CRITGAME::DemoDone);
}

void CRITGAME::DemoDone() {
  m_RandomButton.StopBlinking();
  m_Index = {0, 0, 0};
  PlaySoundOn(sDirectSound, kClickSound);
  LogLine("CRITGAME::DemoDone");
  OpenPlayScreen();
}
