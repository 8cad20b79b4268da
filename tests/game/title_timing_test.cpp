// The title cards' timing: when the hand comes on, where the cursor is put,
// and when the title's clip is said again.
#include <gtest/gtest.h>

#include "media/sound/sound_queue.h"
#include "platform/input.h"
#include "shell/game/title_timing.h"

namespace {

TEST(TitleTiming, TheHandComesOnAfterTheDelayAndTheClipComesBackEachRepeat) {
  platform::ResetInputForTests();
  ClearSoundQueue();
  const TitleTiming timing{2000, 20000, "audio\\title.wav", {320, 240}};
  CFrameGate gate;
  int handShown = 0;
  bool cursorPlaced = false;
  platform::SetCursorPos(10, 10);

  gate.m_nStepClock = 1999;
  gate.m_nGameClock = 19999;
  RunTitleTiming(gate, timing, handShown, cursorPlaced);
  EXPECT_EQ(handShown, 0);
  EXPECT_EQ(gSoundQueueActive, 0);

  gate.m_nStepClock = 2000;
  RunTitleTiming(gate, timing, handShown, cursorPlaced);
  EXPECT_EQ(handShown, 1);
  platform::Point at{};
  ASSERT_TRUE(platform::GetCursorPos(&at));
  EXPECT_EQ(at.x, 320);
  EXPECT_EQ(at.y, 240);

  // The hand shown again later (a second title) leaves the cursor where it is.
  handShown = 0;
  platform::SetCursorPos(50, 60);
  RunTitleTiming(gate, timing, handShown, cursorPlaced);
  ASSERT_TRUE(platform::GetCursorPos(&at));
  EXPECT_EQ(at.x, 50);

  gate.m_nGameClock = 20000;
  RunTitleTiming(gate, timing, handShown, cursorPlaced);
  EXPECT_EQ(gate.m_nGameClock, 0u);
  EXPECT_EQ(gSoundQueueActive, 1);
  EXPECT_STRCASEEQ(GetSoundQueueItemName(0), "audio\\title.wav");
  ClearSoundQueue();
}

}  // namespace
