// The shared step machine: how its waits go on, and a small game whose
// screens wait for a voice, a guide's flight and its pointing, run on the
// virtual clock with the mixer following it.
#include "shell/game/step_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "objects/guides/flying_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/clock.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "tests/display/raster_fixture.h"
#include "tests/media/sound_fixture.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"

namespace {

// A game whose steps say what they are; its waits go on when `ready` is set.
class FlagGame {
 public:
  using Steps = CStepMachine<FlagGame>;

  FlagGame() {
    steps.SetMainStep(&FlagGame::Main);
    steps.SetDraw(&FlagGame::Draw);
    steps.SetOnStepChange(&FlagGame::Changed);
  }
  void First() { log.push_back("first"); }
  void Second() { log.push_back("second"); }
  void Main() { log.push_back("main"); }
  void Once() { log.push_back("once"); }
  void Draw() { log.push_back("draw"); }
  void Changed() { log.push_back("changed"); }
  void WaitForReady(Steps::Step callOnce, Steps::Step next) {
    steps.AfterCondition([this] { return ready; }, callOnce, next);
  }
  // Runs `frames` frames and returns what they did.
  std::vector<std::string> Frames(int frames) {
    log.clear();
    for (int i = 0; i < frames; ++i) steps.Run();
    return log;
  }

  Steps steps{this};
  bool ready = false;
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST(StepMachine, AWaitDrawsEveryFrameAndGoesOnToItsNextStepOrToTheMainStep) {
  FlagGame game;
  game.steps.SetStep(&FlagGame::First);
  EXPECT_EQ(game.Frames(2), (Lines{"first", "first"}));

  // With a next step: that step, from the frame after the one that found
  // the condition true; the step before the wait stays the previous one.
  game.WaitForReady(&FlagGame::Once, &FlagGame::Second);
  EXPECT_TRUE(game.steps.IsWaiting());
  EXPECT_EQ(game.steps.GetStep(), nullptr);
  EXPECT_EQ(game.Frames(2), (Lines{"draw", "draw"}));
  game.ready = true;
  EXPECT_EQ(game.Frames(2), (Lines{"draw", "changed", "second"}));
  EXPECT_TRUE(game.steps.IsStep(&FlagGame::Second));
  EXPECT_EQ(game.steps.GetPreviousStep(), &FlagGame::First);

  // Without one: the main step, and the routine once in the same frame.
  game.ready = false;
  game.WaitForReady(&FlagGame::Once, nullptr);
  EXPECT_EQ(game.Frames(1), (Lines{"draw"}));
  game.ready = true;
  EXPECT_EQ(game.Frames(3), (Lines{"draw", "changed", "once", "main", "main"}));
  EXPECT_EQ(game.steps.GetPreviousStep(), &FlagGame::Second);

  // Neither: the main step alone.
  game.WaitForReady(nullptr, nullptr);
  EXPECT_EQ(game.Frames(2), (Lines{"draw", "changed", "main"}));
}

TEST(StepMachine, SettingAStepEndsAWaitAndAWaitInAWaitKeepsThePreviousStep) {
  FlagGame game;
  game.steps.SetStep(&FlagGame::First);
  game.WaitForReady(&FlagGame::Once, &FlagGame::Second);
  // A second wait replaces the first; the step before both stays previous.
  game.WaitForReady(nullptr, &FlagGame::Main);
  game.ready = true;
  EXPECT_EQ(game.Frames(2), (Lines{"draw", "changed", "main"}));
  EXPECT_EQ(game.steps.GetPreviousStep(), &FlagGame::First);

  // A step set while a wait runs (a click that leaves) ends the wait: it
  // never goes on, and the step runs at once.
  game.ready = false;
  game.WaitForReady(&FlagGame::Once, nullptr);
  game.log.clear();
  game.steps.SetStep(&FlagGame::Second);
  game.ready = true;
  EXPECT_EQ(game.Frames(2), (Lines{"second", "second"}));
  EXPECT_FALSE(game.steps.IsWaiting());
  EXPECT_EQ(game.steps.GetPreviousStep(), &FlagGame::Main);

  // No step and no drawing: a frame does nothing.
  CStepMachine<FlagGame> bare(&game);
  game.log.clear();
  bare.Run();
  bare.AfterCondition([] { return false; }, nullptr, nullptr);
  bare.Run();
  EXPECT_TRUE(game.log.empty());
}

// PlayThenStep comes back to the step that was current before it (before
// the first of waits in a row), or to the return step when there was none,
// and runs its routine there once the voice queue is silent.
TEST(StepMachine, PlayThenStepComesBackToTheStepBeforeItOrToTheReturnStep) {
  FlagGame game;
  struct Case {
    const char* name;
    FlagGame::Steps::Step before;  // null: no step was current
    bool waitFirst;                // a wait of the game's own runs when it is asked
    Lines frames;
  };
  const Case cases[] = {
      {"a step", &FlagGame::First, false, {"draw", "draw", "changed", "once", "first"}},
      {"a step, then a wait", &FlagGame::First, true, {"draw", "draw", "changed", "once", "first"}},
      {"no step", nullptr, false, {"draw", "draw", "changed", "once", "second"}},
  };
  for (const Case& c : cases) {
    FlagGame::Steps steps(&game);
    steps.SetDraw(&FlagGame::Draw);
    steps.SetOnStepChange(&FlagGame::Changed);
    steps.SetReturnStep(&FlagGame::Second);
    if (c.before != nullptr) steps.SetStep(c.before);
    if (c.waitFirst) steps.AfterCondition([] { return false; }, nullptr, &FlagGame::Main);
    gSoundQueueActive = 1;
    steps.PlayThenStep(&FlagGame::Once);
    game.log.clear();
    steps.Run();
    gSoundQueueActive = 0;
    steps.Run();
    steps.Run();
    EXPECT_EQ(game.log, c.frames) << c.name;
  }
  // With a next step, that step instead.
  FlagGame::Steps steps(&game);
  steps.SetStep(&FlagGame::First);
  steps.PlayThenStep(&FlagGame::Once, &FlagGame::Main);
  game.log.clear();
  steps.Run();
  steps.Run();
  EXPECT_EQ(game.log, (Lines{"main"}));
}

constexpr uint32_t kFrameMs = 50;
constexpr int kGuideX = 200, kGuideY = 200;

// A screen as the activities build them: say a clip, then the bee flies
// 120 right and 30 up, then points twice, then play; the flight starts
// after the voice, the pointing on arrival, and play after the pointing.
class VoiceAndGuideGame : public RuzudGame {
 public:
  VoiceAndGuideGame() {
    steps.SetMainStep(&VoiceAndGuideGame::PlayStep);
    steps.SetDraw(&VoiceAndGuideGame::Draw);
    steps.SetOnStepChange(&VoiceAndGuideGame::ZeroStepClock);
  }
  void Start() override {
    guide.Load(this, kGuideX, kGuideY, CFlyingGuide::kBee);
    gate.m_nFrameInterval = kFrameMs;
    gate.StartClock();
    steps.SetStep(&VoiceAndGuideGame::IntroStep);
  }
  void ProcessGame() override {
    if (!gate.IsNextFrameDue()) return;
    m_nGameClock = gate.m_nGameClock;
    ServiceSoundQueue();
    steps.Run();
    guide.Animate();
  }

  void IntroStep() {
    Note("intro");
    PlaySoundQueue(1, -1, "audio\\hello.wav");
    steps.AfterVoice(nullptr, &VoiceAndGuideGame::FlyStep);
  }
  void FlyStep() {
    Note("fly");
    guide.FlyTo(kGuideX + 120, kGuideY - 30);
    steps.AfterFlight(guide, nullptr, &VoiceAndGuideGame::PointStep);
  }
  void PointStep() {
    Note("point at " + std::to_string(guide.m_nX) + "," + std::to_string(guide.m_nY));
    guide.Point(2);
    steps.AfterPointing(guide, &VoiceAndGuideGame::Arrived);
  }
  void Arrived() { Note("arrived"); }
  void PlayStep() { ++playFrames; }
  void Draw() { ++draws; }
  void ZeroStepClock() { gate.m_nStepClock = 0; }

  void Note(const std::string& what) { events.push_back(std::to_string(platform::timeGetTime()) + " " + what); }

  CStepMachine<VoiceAndGuideGame> steps{this};
  CFrameGate gate;
  CFlyingGuide guide;
  std::vector<std::string> events;
  int draws = 0;
  int playFrames = 0;
};

class VoiceAndGuideTest : public soundtest::SoundLayerTest {
 protected:
  void SetUp() override {
    platform::ResetClockForTests(true);
    SoundLayerTest::SetUp();
    rastertest::StartDisplay({});
    screen_ = rl_createbuffer(640, 480);
    rl_setactivebuffer(screen_);
    CSprite::SetupStatics(screen_);
    CGameObject::SetupStatics(640, 480);
    SetPictureFolderPrefix(pictures_.Path().string() + "/");
    // The bee's eight strips, 4 x 4 frames of one grey.
    const std::pair<const char*, int> strips[] = {{"d_hvrc", 4}, {"d_tlkc", 38}, {"d_hvrd", 4}, {"d_tlkd", 38},
                                                  {"d_pntc", 4}, {"d_pntd", 4},  {"d_pnthc", 4}, {"d_pnthd", 4}};
    for (const auto& [name, frames] : strips) {
      ASSERT_TRUE(testsupport::WriteFlatJpeg(pictures_.Path() / "bitmap" / "bee" / (std::string(name) + ".jpg"),
                                             4 * frames, 4, {120, 120, 120}));
    }
    CFlyingGuide::sBobCalls = 0;
  }
  void TearDown() override {
    ResetSpriteArray();
    SetPictureFolderPrefix("");
    rastertest::StopDisplay();
    SoundLayerTest::TearDown();
    platform::ResetClockForTests(false);
  }
  // The mixer follows the virtual clock, as in a scripted run.
  platform::AudioPacing Pacing() const override { return platform::AudioPacing::kVirtualClock; }
  // The main loop: one pass a millisecond, each giving the game its frame.
  void RunFor(uint32_t ms, VoiceAndGuideGame& game) {
    for (uint32_t i = 0; i < ms; ++i) {
      platform::AdvanceVirtualClock(1);
      game.ProcessGame();
    }
  }

  int screen_ = -1;
  testsupport::TempDir pictures_{"step-pictures"};
};

TEST_F(VoiceAndGuideTest, TheFlightFollowsTheVoiceThePointingTheFlightAndPlayThePointing) {
  WriteWaveMs("audio\\hello.wav", 120);
  VoiceAndGuideGame game;
  game.Start();
  RunFor(1500, game);

  // The first frame at once (at 1), then frames every 50 ms, each servicing
  // the queue before the step runs. The clip queued at 1 starts at the
  // service of 50 and ends at 170; the service of 200 finds the queue done,
  // the wait sees it silent, and the flight starts at 250. The bee moves 12
  // across and 3 up a frame and arrives at (320, 170) at the animation of
  // 700 (and bobs one pixel at 750); the wait of 750 sees it there and the
  // pointing starts at 800. Two runs of four frames are eight animations,
  // 800 to 1150; the guide hovers again at 1200, and play starts at 1250
  // with "arrived" said there once.
  EXPECT_EQ(game.events, (Lines{"1 intro", "250 fly", "800 point at 321,169", "1250 arrived"}));
  EXPECT_FALSE(game.guide.IsPointing());
  EXPECT_TRUE(game.steps.IsStep(&VoiceAndGuideGame::PlayStep));
  EXPECT_EQ(game.steps.GetPreviousStep(), &VoiceAndGuideGame::PointStep);
  EXPECT_EQ(game.playFrames, 5);  // 1300 to 1500
  // Every frame of the three waits drew the screen: 50 to 200, 300 to 750
  // and 850 to 1250.
  EXPECT_EQ(game.draws, 4 + 10 + 9);
  // The step clock counts from the last change of step, at 1250.
  EXPECT_EQ(game.gate.m_nStepClock, 250u);
}

}  // namespace
