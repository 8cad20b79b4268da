// The ways an activity leaves: the exit guide's message by the way in, and
// the hand-over to the brain screen with its saved picture, its record
// fields and its message.
#include "shell/game/leave_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/raster/raster.h"
#include "media/sound/sound_queue.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/ruzud_game.h"
#include "tests/display/raster_fixture.h"
#include "tests/media/sound_fixture.h"
#include "tests/platform/runtime_fixture.h"

namespace {

constexpr uint16_t kGamePicture = 0x2222, kRestoredPicture = 0x3333, kOldPicture = 0x1111;

// A game whose screen-restore step paints its whole screen.
class PaintingGame : public RuzudGame {
 public:
  void RestoreGameScreen() override {
    ++restores;
    rastertest::FillSlot(sVBHandle, kRestoredPicture);
  }
  int restores = 0;
};

// A blit display with the statics on it, the player record in the middle
// of an activity, and the sound layer with a clip in the voice queue.
class LeaveGameTest : public soundtest::SoundLayerTest {
 protected:
  void SetUp() override {
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    SoundLayerTest::SetUp();
    rastertest::StartDisplay({});
    screen_ = rl_createbuffer(640, 480);
    rl_setactivebuffer(screen_);
    RuzudGame::SetupStatics(&sound_, nullptr, screen_, nullptr, &record_);
    ASSERT_GE(RuzudGame::sSaveVB, 0);
    record_.SetCurrentGame(kGameIdPicturePuzzle);
    record_.SetNextGame(kGameIdNoGame);
  }
  void TearDown() override {
    RuzudGame::ReleaseStatics();
    rastertest::StopDisplay();
    SoundLayerTest::TearDown();
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
  }
  static std::vector<uint32_t> Messages() {
    std::vector<uint32_t> ids;
    for (const platform::Msg& msg : testsupport::TakeQueuedMessages()) ids.push_back(msg.message);
    return ids;
  }

  CPlayerStat record_;
  int screen_ = -1;
};

TEST_F(LeaveGameTest, TheExitMessageAndBackFollowTheWayIn) {
  // Came from the curriculum screen: 9024 to it; from the hub: back (10026),
  // the next game left alone.
  record_.m_nCurriculumMode = 1;
  EXPECT_EQ(BackGameId(), kGameIdCurriculum);
  EXPECT_EQ(ChooseExitMessage(), static_cast<int>(kSwitchGameMessage));
  EXPECT_EQ(record_.NextGameToPlay(), kGameIdCurriculum);

  record_.m_nCurriculumMode = 0;
  record_.SetNextGame(kGameIdNoGame);
  EXPECT_EQ(BackGameId(), kGameIdBack);
  EXPECT_EQ(ChooseExitMessage(), static_cast<int>(kBackMessage));
  EXPECT_EQ(record_.NextGameToPlay(), kGameIdNoGame);
  EXPECT_TRUE(Messages().empty());  // choosing posts nothing
}

TEST_F(LeaveGameTest, ZaduvudIzevsPrizesLeadBackToItWhenTheChildCameFromIt) {
  // The game left, the curriculum flag: where back leads, and the exit
  // message with the next game it sets.
  struct Case {
    int gameLeft;
    int curriculum;
    int back;
    int message;
    int next;
  };
  const int kSwitch = static_cast<int>(kSwitchGameMessage), kBack = static_cast<int>(kBackMessage);
  const Case cases[] = {
      {kGameIdRhymeBoard, 0, kGameIdRhymeBoard, kSwitch, kGameIdRhymeBoard},
      {kGameIdBrain, 0, kGameIdRhymeBoard, kSwitch, kGameIdRhymeBoard},
      // Zaduvud Izev wins over the curriculum flag.
      {kGameIdRhymeBoard, 1, kGameIdRhymeBoard, kSwitch, kGameIdRhymeBoard},
      {kGameIdCurriculum, 1, kGameIdCurriculum, kSwitch, kGameIdCurriculum},
      {kGameIdHub, 0, kGameIdBack, kBack, kGameIdNoGame},
      // The other brain ids are not the brain screen Zaduvud Izev hands over through.
      {kGameIdBrain2, 0, kGameIdBack, kBack, kGameIdNoGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gameLeft << " curriculum " << c.curriculum);
    record_.m_nCurriculumMode = c.curriculum;
    record_.SetNextGame(kGameIdNoGame);
    EXPECT_EQ(CameFromRhymeBoard(c.gameLeft), c.back == kGameIdRhymeBoard ? 1 : 0);
    EXPECT_EQ(BackGameIdAfter(c.gameLeft), c.back);
    EXPECT_EQ(ChooseExitMessageAfter(c.gameLeft), c.message);
    EXPECT_EQ(record_.NextGameToPlay(), c.next);
  }
  EXPECT_TRUE(Messages().empty());  // choosing posts nothing
}

TEST_F(LeaveGameTest, TheHandOverSavesTheScreenSetsTheIdsAndPostsTheSwitch) {
  struct Case {
    int curriculum;
    int afterBrain;
  };
  for (const Case c : {Case{1, kGameIdCurriculum}, Case{0, kGameIdBack}}) {
    SCOPED_TRACE(c.curriculum);
    record_.m_nCurriculumMode = c.curriculum;
    rastertest::FillSlot(RuzudGame::sSaveVB, kOldPicture);
    rastertest::FillSlot(screen_, kGamePicture);
    HandOverToBrainScreen(BackGameId());
    EXPECT_EQ(record_.GetAfterBrainGame(), c.afterBrain);
    EXPECT_EQ(record_.NextGameToPlay(), kGameIdBrain);
    EXPECT_EQ(Messages(), std::vector<uint32_t>{kSwitchGameMessage});
    // The picture the brain screen starts over is the game's last one.
    EXPECT_EQ(rastertest::Pixel16(RuzudGame::sSaveVB, 320, 240), kGamePicture);
    EXPECT_EQ(rastertest::Pixel16(RuzudGame::sSaveVB, 639, 478), kGamePicture);
  }
  // An activity of its own return id (the block hunt comes back to itself).
  HandOverToBrainScreen(kGameIdBlockHunt);
  EXPECT_EQ(record_.GetAfterBrainGame(), kGameIdBlockHunt);
  EXPECT_EQ(Messages(), std::vector<uint32_t>{kSwitchGameMessage});
}

TEST_F(LeaveGameTest, TheExitFlowRedrawsTheScreenAndSilencesTheGameFirst) {
  WriteWaveMs("audio\\long.wav", 2000);
  WriteWaveMs("audio\\next.wav", 2000);
  sound_.LoadSounds(0, "audio\\long.wav", 1, "audio\\next.wav", -1);
  PlaySoundQueue(2, 0, 1);
  ServiceSoundQueue();
  ASSERT_TRUE(sound_.IsSoundPlaying(0));
  ASSERT_EQ(gSoundQueueActive, 1);

  rastertest::FillSlot(screen_, kGamePicture);
  PaintingGame game;
  LeaveThroughBrainScreen(game, kGameIdBack);
  EXPECT_EQ(game.restores, 1);
  EXPECT_EQ(rastertest::Pixel16(RuzudGame::sSaveVB, 10, 10), kRestoredPicture);
  EXPECT_FALSE(sound_.IsSoundPlaying(0));
  EXPECT_EQ(gSoundQueueActive, 0);
  // The queue is empty: nothing follows the stopped clip.
  Advance(100);
  ServiceSoundQueue();
  EXPECT_FALSE(sound_.IsSoundPlaying(1));
  EXPECT_EQ(record_.GetAfterBrainGame(), kGameIdBack);
  EXPECT_EQ(record_.NextGameToPlay(), kGameIdBrain);
  EXPECT_EQ(Messages(), std::vector<uint32_t>{kSwitchGameMessage});
}

}  // namespace
