// The game factory and the main loop's messages: switching by id, the ids
// the player record keeps, the fallback when a game cannot run, and the
// recorder's messages.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include <cstdlib>

#include "media/video/bink_video.h"
#include "platform/options.h"
#include "shell/game/game_ids.h"
#include "tests/video/video_clips.h"

namespace gametest {
namespace {

// Drives the shell through its loop messages and compares what the probe games logged with the ids
// held by the window and the player record. A test fills the emptied factory table, puts an
// outgoing game in place with StartProbe, then sends a message, mostly through SwitchTo.
// StartProbe calls neither Initialize nor Start, so those entries in the log come from the
// factory. It does discard the game before it, which logs that game's release, so tests that reuse
// the shell clear calls_ before the step they measure.
class FactoryTest : public ShellTest {
 protected:
  // Asks for `next` as a game would: stored in the record, then 9024.
  void SwitchTo(int next) {
    record().SetNextGame(next);
    // A false result is accepted only when the end was requested, so the helper also serves
    // switches after which no game is left.
    EXPECT_TRUE(app_.DispatchLoopMessage({kSwitchGameMessage, 0, 0}) || app_.EndRequested());
  }
};

TEST_F(FactoryTest, SwitchEndsTheOldGameThenInitialisesAndStartsTheNewOne) {
  Register(kGameIdCrossword);
  StartProbe(kGameIdHub);
  SwitchTo(kGameIdCrossword);
  // The lists are compared whole, so an extra or misplaced call fails too. The hub (9045) must be
  // gone before the crossword (9051) is given sound, and sound comes before Initialize so that a
  // game can use it there.
  const CallLog expected = {"9045 Release", "9045 destroyed", "9051 SetupDirectSound", "9051 Initialize",
                            "9051 Start"};
  EXPECT_EQ(calls_, expected);
  EXPECT_EQ(window().GetCurrentGameId(), kGameIdCrossword);
  EXPECT_EQ(record().GetCurrentGame(), kGameIdCrossword);
  EXPECT_EQ(record().GetPreviousGame(), kGameIdHub);
  // A display count below zero means the cursor is hidden.
  EXPECT_LT(platform::CursorDisplayCount(), 0);
}

TEST_F(FactoryTest, IdsBecomeTheGamesTheTableNames) {
  struct Case {
    int next;
    int curriculumMode;
    int windowId;
    int recordId;
  };
  // The window and the record can hold different ids: after a switch to kGameIdBrain1 the window
  // keeps kGameIdBrain1 while the record stores kGameIdBrain.
  const Case cases[] = {
      {kGameIdCrossword, 0, kGameIdCrossword, kGameIdCrossword},
      {kGameIdBack, 0, kGameIdHub, kGameIdHub},
      {kGameIdBack, 1, kGameIdCurriculum, kGameIdCurriculum},
      {kGameIdBrain1, 0, kGameIdBrain1, kGameIdBrain},
      {kGameIdBrain2, 0, kGameIdBrain2, kGameIdBrain},
      {kGameIdBrain3, 0, kGameIdBrain3, kGameIdBrain},
      {kGameIdBrain, 0, kGameIdBrain, kGameIdBrain},
  };
  // Neither kGameIdBack nor the three numbered brain ids get a class here, so their rows pass only
  // if the factory maps them to a registered one.
  for (int id : {kGameIdCrossword, kGameIdHub, kGameIdCurriculum, kGameIdBrain, kGameIdSignIn}) Register(id);
  for (const Case& c : cases) {
    StartProbe(kGameIdSignIn);
    // Set on each row because the record lives on from row to row.
    record().m_nCurriculumMode = c.curriculumMode;
    SwitchTo(c.next);
    EXPECT_EQ(window().GetCurrentGameId(), c.windowId) << c.next;
    EXPECT_EQ(record().GetCurrentGame(), c.recordId) << c.next;
    EXPECT_EQ(record().GetPreviousGame(), kGameIdSignIn) << c.next;
    EXPECT_NE(window().GetGame(), nullptr);
  }
}

TEST_F(FactoryTest, BackPostedDirectlyGoesWhereTheCurriculumFlagSays) {
  Register(kGameIdHub);
  Register(kGameIdCurriculum);
  for (int mode : {0, 1}) {
    StartProbe(kGameIdCrossword);
    record().m_nCurriculumMode = mode;
    record().SetNextGame(kGameIdCrossword);  // whatever was stored, back wins
    // Sent without SwitchTo, since this message must choose its target without the stored id.
    app_.DispatchLoopMessage({kBackMessage, 0, 0});
    EXPECT_EQ(record().GetCurrentGame(), mode ? kGameIdCurriculum : kGameIdHub);
    EXPECT_EQ(record().GetPreviousGame(), kGameIdCrossword);
  }
}

TEST_F(FactoryTest, RidesNameTheirVideoAndTheBlockHuntIsFlaggedEvenWhenItCannotRun) {
  Register(kGameIdShipRide);
  Register(kGameIdTrainRide);
  Register(kGameIdHub);
  StartProbe(kGameIdHub);
  SwitchTo(kGameIdShipRide);
  EXPECT_STREQ(record().GetRideVideo(), "video\\ship.bik");
  SwitchTo(kGameIdTrainRide);
  EXPECT_STREQ(record().GetRideVideo(), "video\\train.bik");
  // Cleared first, so the 1 found below can only have been set by this switch, although the game
  // itself never ran.
  record().m_nBlockHuntFlag = 0;
  SwitchTo(kGameIdBlockHunt);  // no class: the hub runs instead
  EXPECT_EQ(record().m_nBlockHuntFlag, 1);
  EXPECT_EQ(record().GetCurrentGame(), kGameIdHub);
}

// The ways a game cannot run, each leaving the hub (or the sign-in screen)
// running with the ids recorded as for any switch.
TEST_F(FactoryTest, AGameThatCannotRunFallsBackToTheHubThenTheSignInScreen) {
  struct Case {
    const char* what;
    int next;
    bool hubRuns;
    int expected;  // 0: nothing runs and the loop ends
  };
  const Case cases[] = {
      {"unknown id", 9032, true, kGameIdHub},
      {"class not built", kGameIdFaceGame, true, kGameIdHub},
      {"Initialize fails", kGameIdCrossword, true, kGameIdHub},
      {"no memory", kGameIdNameGame, true, kGameIdHub},
      {"the hub itself fails", kGameIdHub, false, kGameIdSignIn},
      {"hub missing too", 9032, false, kGameIdSignIn},
  };
  for (const Case& c : cases) {
    // Registrations would otherwise carry over from the row before, such as a working hub into a
    // row that needs a failing one.
    ClearGameClasses();
    Register(kGameIdCrossword, 0);
    // The factory must catch this exception and treat it like any other failed start.
    RegisterGameClass(kGameIdNameGame, []() -> std::unique_ptr<RuzudGame> { throw std::bad_alloc(); });
    if (c.hubRuns) {
      Register(kGameIdHub);
    } else {
      // A result of 0 makes the hub's Initialize fail, which pushes the fallback on to the sign-in
      // screen.
      Register(kGameIdHub, 0);
    }
    Register(kGameIdSignIn);
    StartProbe(kGameIdGraph);
    // Without this, a "9045 Start" left by an earlier row would satisfy the Called check of this
    // one.
    calls_.clear();
    MessageBoxes boxes;
    SwitchTo(c.next);
    EXPECT_NE(boxes.Text().find("Error: could not initialize game"), std::string::npos) << c.what;
    EXPECT_EQ(record().GetCurrentGame(), c.expected) << c.what;
    EXPECT_EQ(record().GetPreviousGame(), kGameIdGraph) << c.what;
    EXPECT_EQ(window().GetCurrentGameId(), c.expected) << c.what;
    ASSERT_NE(window().GetGame(), nullptr) << c.what;
    EXPECT_TRUE(Called(std::to_string(c.expected) + " Start")) << c.what;
    EXPECT_FALSE(app_.EndRequested()) << c.what;
  }
  // The game that failed was released and freed before the fallback started.
  ClearGameClasses();
  Register(kGameIdCrossword, 0);
  Register(kGameIdHub);
  StartProbe(kGameIdGraph);
  calls_.clear();
  { MessageBoxes boxes; SwitchTo(kGameIdCrossword); }
  // The crossword (9051) is released although its Initialize failed, and it never gets a Start.
  // Only then is the hub (9045) set up.
  const CallLog expected = {"9042 Release", "9042 destroyed", "9051 SetupDirectSound", "9051 Initialize",
                            "9051 Release", "9051 destroyed", "9045 SetupDirectSound", "9045 Initialize",
                            "9045 Start"};
  EXPECT_EQ(calls_, expected);
}

TEST_F(FactoryTest, WhenNothingCanRunTheLoopEndsWithTheRecordSaved) {
  ASSERT_EQ(record().SetPlayer("Ada"), 1);
  StartProbe(kGameIdGraph);
  record().SetNextGame(9032);
  MessageBoxes boxes;
  // Dispatched directly because SwitchTo would hide the false result that tells the loop to stop.
  // No class is registered, so each fallback fails in turn.
  EXPECT_FALSE(app_.DispatchLoopMessage({kSwitchGameMessage, 0, 0}));
  EXPECT_TRUE(app_.EndRequested());
  EXPECT_EQ(window().GetGame(), nullptr);
  EXPECT_EQ(boxes.Count(), 3) << boxes.Text();  // the game, the hub, the sign-in screen
  EXPECT_TRUE(platform::FileExists(record().GetRecordFile())) << record().GetRecordFile();
}

TEST_F(FactoryTest, CaptureBuffersReachOnlyARecordingGame) {
  StartProbe(kGameIdComposition);
  // A plain probe is no CWaveInClient: the message is consumed and the loop goes on, but the game
  // hears nothing.
  EXPECT_TRUE(app_.DispatchLoopMessage({USERMSG_WAVEINADDBUFFER_PROC, 0, 1234}));
  EXPECT_TRUE(calls_.empty());

  // Placed by hand because StartProbe makes only plain probes; the window's id then has to be set
  // separately.
  window().SetGame(std::make_unique<RecordingProbeGame>("9059", &calls_));
  window().SetCurrentGameId(kGameIdMovieMaker);
  calls_.clear();
  EXPECT_TRUE(app_.DispatchLoopMessage({USERMSG_WAVEINADDBUFFER_PROC, 0, 1234}));
  EXPECT_TRUE(app_.DispatchLoopMessage({USERMSG_WAVEINDEVICERELEASED, 0, 0}));
  // The buffer value travels in the message's last field, and a recording game restores its own
  // sound instead of getting SetupDirectSound.
  const CallLog expected = {"9059 buffer 1234", "9059 restore sound"};
  EXPECT_EQ(calls_, expected);
  EXPECT_EQ(window().GetCurrentGameId(), kGameIdMovieMaker);
}

TEST_F(FactoryTest, DeviceReleasedBringsSoundBackForAnyGame) {
  CDirectSoundInterface& sound = window().GetSoundInterface();
  window().SetupDirectSound();
  ProbeGame* game = StartProbe(kGameIdComposition);
  ASSERT_TRUE(sound.IsInitialized());
  // The recorder let the device go.
  sound.CleanupDirectSound();
  ASSERT_FALSE(sound.IsInitialized());
  EXPECT_TRUE(app_.DispatchLoopMessage({USERMSG_WAVEINDEVICERELEASED, 0, 0}));
  EXPECT_TRUE(sound.IsInitialized());
  // The running game is only handed the sound again; it is not initialised or started a second
  // time.
  EXPECT_EQ(calls_, CallLog{"9058 SetupDirectSound"});
  EXPECT_EQ(window().GetGame(), game);

  // With the device still open it is made again without asking anyone.
  MessageBoxes boxes;
  EXPECT_TRUE(app_.DispatchLoopMessage({USERMSG_WAVEINDEVICERELEASED, 0, 0}));
  EXPECT_TRUE(sound.IsInitialized());
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
}

TEST_F(FactoryTest, ANewGameGetsSoundBackWhenTheDeviceWasLeftReleased) {
  Register(kGameIdHub);
  window().SetupDirectSound();
  StartProbe(kGameIdMovieMaker);
  window().GetSoundInterface().CleanupDirectSound();
  // No device-released message is sent, so the switch alone has to reopen the device.
  SwitchTo(kGameIdHub);
  EXPECT_TRUE(window().GetSoundInterface().IsInitialized());
}

TEST_F(FactoryTest, EndingAGameReleasesItClosesItsVideoAndSavesTheRecord) {
  ASSERT_EQ(record().SetPlayer("Ada"), 1);
  videotest::WriteSolidClip(folder_.Path() / "video" / "clip.mkv", {});
  BinkSetVideoPath((folder_.Path().string() + "/").c_str());
  ASSERT_EQ(BinkOpenScript("video\\clip.mkv", nullptr, 0, 0), 1);
  StartProbe(kGameIdRhymeBoard);
  calls_.clear();
  window().EndGame();
  // The test opened this clip itself, not the probe, so a null gBink shows that ending the game
  // closes a video left open.
  EXPECT_EQ(gBink, nullptr);
  EXPECT_EQ(window().GetGame(), nullptr);
  EXPECT_EQ(calls_, (CallLog{"9026 Release", "9026 destroyed"}));
  EXPECT_TRUE(platform::FileExists(record().GetRecordFile()));
  // The video path is global and would otherwise point later tests at this test's folder.
  BinkSetVideoPath(nullptr);
}

TEST_F(FactoryTest, EachGameStartsWithMusicOnNoPauseHotKeysOnAFreshEscapeDelayAndTheRunsSeed) {
  platform::RunOptions options = platform::Options();
  options.seed = 7;
  platform::SetOptionsForTests(options);
  // The loading clock takes the first number of the seeded sequence.
  std::srand(7);
  std::rand();
  // With seed 7 giving a, b and so on, the clock uses a during the switch, so the next number
  // drawn afterwards must be b.
  const int afterClock = std::rand();

  Register(kGameIdCrossword);
  StartProbe(kGameIdHub);
  // From here each setting is moved away from the value expected after the switch, and seed 99
  // takes the generator off the run's sequence, so leftovers cannot pass for a reset.
  window().ToggleMusic();
  RuzudGame::sPaused = 1;
  RuzudGame::sHotKeysDisabled = 1;
  RuzudGame::sEscapeDelay = 0;
  std::srand(99);
  SwitchTo(kGameIdCrossword);
  EXPECT_EQ(window().IsMusicOn(), 1);
  EXPECT_EQ(RuzudGame::IsPaused(), 0);
  EXPECT_EQ(RuzudGame::HotKeysEnabled(), 1);
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 5000);
  EXPECT_EQ(std::rand(), afterClock);
  // The options are shared by the whole process, so the seed set above must not reach later tests.
  platform::ReloadOptionsFromEnvironment();
}

TEST_F(FactoryTest, LeaveMessageEndsTheLoop) {
  EXPECT_FALSE(app_.DispatchLoopMessage({kLeaveLoopMessage, 0, 0}));
}

}  // namespace
}  // namespace gametest
