// CBeeMT against the owner's game clock: flights that arrive within their
// tolerance and land on the target, the flying sound, the frames each motion
// shows, and the talk phases (pause frames while a pause sound plays, talk
// frames while a clip plays) as the voice-clip queue runs.
#include "objects/anim/bee_mt.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/objects/object_fixture.h"

namespace {

constexpr uint32_t kFrameMs = 50;
constexpr int kPause1 = 10, kPause2 = 11, kFly = 12, kVoice1 = 20, kVoice2 = 21, kVoice3 = 22;

class BeeTest : public objecttest::ObjectSoundTest {
 protected:
  void SetUp() override {
    ObjectSoundTest::SetUp();
    WriteWaveMs("audio\\pause1.wav", 100);
    WriteWaveMs("audio\\pause2.wav", 100);
    WriteWaveMs("audio\\fly.wav", 200);
    WriteWaveMs("audio\\voice1.wav", 300);
    WriteWaveMs("audio\\voice2.wav", 300);
    WriteWaveMs("audio\\voice3.wav", 300);
    sound_.LoadSounds(kPause1, "audio\\pause1.wav", kPause2, "audio\\pause2.wav", kFly, "audio\\fly.wav", kVoice1,
                      "audio\\voice1.wav", kVoice2, "audio\\voice2.wav", kVoice3, "audio\\voice3.wav", -1);
    bee_.Set(300, 200, 0, 0, 0, 3, frames_, &owner_, 640, 480);
    bee_.SetSoundIndices(kPause1, kPause2, kFly, kVoice1, kVoice3);
  }
  std::pair<int, int> Range() const { return {bee_.m_nFirstFrame, bee_.m_nLastFrame}; }

  std::array<CMySpriteMT, CBeeMT::kFrameCount> frames_;
  CBeeMT bee_;
};

const std::pair<int, int> kHoverRange{0, 3};
const std::pair<int, int> kTalkRange{4, 41};

struct FlightCase {
  const char* what;
  int x, y, tx, ty;
  double velocity;  // pixels per second
  int tolerance;
  // (time in ms, x, y) seen after the move step at that time
  std::vector<std::array<int, 3>> path;
  uint32_t arrival;  // first frame time at which the bee is on the target
};

TEST_F(BeeTest, FlightsArriveWithinTheirToleranceAndLandOnTheTarget) {
  const FlightCase cases[] = {
      {"left 100 pixels, tolerance 5", 300, 200, 200, 200, 62.5, 5,
       {{0, 300, 200}, {800, 250, 200}, {1500, 207, 200}}, 1550},
      {"down and a little right, y leads", 100, 100, 130, 400, 250, 0,
       {{200, 105, 150}, {600, 115, 250}, {1150, 128, 387}}, 1200},
      {"up and left, x leads", 400, 300, 100, 200, 500, 2, {{100, 350, 284}, {200, 300, 267}, {400, 200, 234}}, 600},
      {"straight down", 50, 0, 50, 100, 1000, 0, {{50, 50, 50}}, 100},
      {"already there", 70, 80, 70, 80, 100, 0, {}, 0},
  };
  for (const FlightCase& c : cases) {
    owner_.clock = 1000;  // flights start at any clock
    bee_.SetXY(c.x, c.y);
    bee_.SetupFlying(c.tx, c.ty, c.velocity, c.tolerance);
    bee_.SetMoveAction(&CBeeMT::FlyToTarget);
    EXPECT_EQ(bee_.m_bReachedTarget, 0);
    size_t next = 0;
    uint32_t arrival = UINT32_MAX;
    for (uint32_t t = 0; t <= 2000 && arrival == UINT32_MAX; t += kFrameMs) {
      owner_.clock = 1000 + t;
      bee_.DoMoveAction();
      if (next < c.path.size() && c.path[next][0] == static_cast<int>(t)) {
        EXPECT_EQ(bee_.m_nX, c.path[next][1]) << c.what << " at " << t;
        EXPECT_EQ(bee_.m_nY, c.path[next][2]) << c.what << " at " << t;
        ++next;
      }
      if (bee_.m_bReachedTarget) arrival = t;
    }
    EXPECT_EQ(arrival, c.arrival) << c.what;
    EXPECT_EQ(bee_.m_nX, c.tx) << c.what;
    EXPECT_EQ(bee_.m_nY, c.ty) << c.what;
    EXPECT_TRUE(bee_.m_pMoveAction == &CBeeMT::EmptyFunction) << c.what;
  }
}

// A game clock that jumps far (a long pause, a reset clock) ends the flight
// on the target instead of sending the bee off the range of its position.
TEST_F(BeeTest, AClockJumpEndsTheFlightOnTheTarget) {
  const uint32_t jumps[] = {1u << 31, UINT32_MAX - 5};
  for (uint32_t jump : jumps) {
    owner_.clock = 10;
    bee_.SetXY(0, 0);
    bee_.SetupFlying(600, 30, 2000, 0);
    owner_.clock += jump;
    bee_.FlyToTarget();
    EXPECT_EQ(bee_.m_bReachedTarget, 1);
    EXPECT_EQ(bee_.m_nX, 600);
    EXPECT_EQ(bee_.m_nY, 30);
  }
}

TEST_F(BeeTest, WalkAroundStopsTheFlyingSoundAndSettlesToHover) {
  bee_.FlyLeft();
  bee_.SetupFlying(250, 200, 500, 0);
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{"12 AUDIO\\FLY.WAV"}));
  EXPECT_TRUE(sound_.IsSoundPlaying(kFly));
  bee_.SetMoveAction(&CBeeMT::WalkAround);
  for (int frame = 0; frame < 3; ++frame) {
    Pass(kFrameMs);
    bee_.DoMoveAction();
    // The flying sound loops for the whole flight.
    EXPECT_EQ(sound_.IsSoundPlaying(kFly), frame < 1) << frame;
  }
  EXPECT_EQ(bee_.m_nX, 250);
  EXPECT_EQ(bee_.m_nMotion, CBeeMT::kHover);
  EXPECT_EQ(Range(), kHoverRange);
  EXPECT_TRUE(bee_.m_pMoveAction == &CBeeMT::EmptyFunction);
}

TEST_F(BeeTest, MotionsShowTheirFrames) {
  struct Case {
    void (CBeeMT::*motion)();
    int talking;
    int expectedMotion;
    std::pair<int, int> orig;
    std::pair<int, int> shown;
  };
  const Case cases[] = {
      {&CBeeMT::Hover, 0, CBeeMT::kHover, {0, 3}, {0, 3}},
      {&CBeeMT::Hover, 1, CBeeMT::kHover, {0, 3}, {4, 41}},
      {&CBeeMT::FlyLeft, 0, CBeeMT::kFlyLeft, {42, 45}, {42, 45}},
      {&CBeeMT::FlyLeft, 1, CBeeMT::kFlyLeft, {42, 45}, {20, 20}},
      {&CBeeMT::FlyLeftPoint, 0, CBeeMT::kFlyLeftPoint, {46, 49}, {46, 49}},
      {&CBeeMT::FlyLeftPoint, 1, CBeeMT::kFlyLeftPoint, {46, 49}, {46, 49}},
      {&CBeeMT::FlyRight, 0, CBeeMT::kFlyRight, {50, 53}, {50, 53}},
      {&CBeeMT::FlyRight, 1, CBeeMT::kFlyRight, {50, 53}, {20, 20}},
      {&CBeeMT::FlyRightPoint, 1, CBeeMT::kFlyRightPoint, {54, 57}, {54, 57}},
  };
  for (const Case& c : cases) {
    CBeeMT bee;
    bee.Set(0, 0, 0, 0, 20, 20, frames_, &owner_, 640, 480);
    bee.m_bTalking = c.talking;
    (bee.*c.motion)();
    EXPECT_EQ(bee.m_nMotion, c.expectedMotion);
    EXPECT_EQ(std::make_pair(bee.m_nOrigFirstFrame, bee.m_nOrigLastFrame), c.orig) << c.expectedMotion;
    EXPECT_EQ(std::make_pair(bee.m_nFirstFrame, bee.m_nLastFrame), c.shown)
        << c.expectedMotion << " talking " << c.talking;
  }
  // Hovering again while hovering lets the wings go on beating.
  bee_.Hover();
  bee_.m_bVisible = bee_.m_bAnimating = 1;
  bee_.AdvanceFrame();
  bee_.AdvanceFrame();
  bee_.Hover();
  EXPECT_EQ(bee_.m_nCurrentFrame, 2);
}

// One talk frame by frame as a screen runs it: the queue serviced, the talk
// action run, time passing. Returns the ranges shown, one a frame.
class BeeTalkTest : public BeeTest {
 protected:
  struct Frame {
    std::pair<int, int> range;
    bool pausePlays;
    bool voicePlays;
  };
  std::vector<Frame> RunTalk(int frames) {
    std::vector<Frame> run;
    for (int frame = 0; frame < frames; ++frame) {
      ServiceSoundQueue();
      bee_.DoTalkAction();
      run.push_back({Range(), sound_.IsSoundPlaying(kPause1) || sound_.IsSoundPlaying(kPause2),
                     IsAnySoundInRangePlaying(&sound_, kVoice1, kVoice3)});
      Pass(kFrameMs);
    }
    return run;
  }
  // The ranges in the order they were shown, each once per stretch.
  static std::vector<std::pair<int, int>> Phases(const std::vector<Frame>& run) {
    std::vector<std::pair<int, int>> phases;
    for (const Frame& f : run)
      if (phases.empty() || phases.back() != f.range) phases.push_back(f.range);
    return phases;
  }
};

TEST_F(BeeTalkTest, TalkFramesWhileClipsPlayAndPauseFramesInThePauses) {
  bee_.Hover();
  bee_.Talk(2, 3, kVoice1, kPause1, kVoice2);
  EXPECT_EQ(bee_.m_bTalking, 1);
  EXPECT_EQ(bee_.m_nFrameTimeLimit, 2);
  EXPECT_EQ(gSoundQueueActive, 1);
  EXPECT_EQ(GetSoundQueueLast(), 2);
  const auto run = RunTalk(20);
  // From the second frame on (the first only starts the talk), the frames
  // follow the sounds.
  for (size_t i = 1; i < run.size(); ++i) {
    if (run[i].pausePlays) {
      EXPECT_EQ(run[i].range, kHoverRange) << "frame " << i;
    } else if (run[i].voicePlays) {
      EXPECT_EQ(run[i].range, kTalkRange) << "frame " << i;
    }
  }
  EXPECT_EQ(Phases(run), (std::vector<std::pair<int, int>>{kHoverRange, kTalkRange, kHoverRange, kTalkRange,
                                                           kHoverRange}));
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{"20 AUDIO\\VOICE1.WAV", "10 AUDIO\\PAUSE1.WAV",
                                                        "21 AUDIO\\VOICE2.WAV"}));
  // Over: silent, hovering, no pacing, no talk action.
  EXPECT_EQ(bee_.m_bTalking, 0);
  EXPECT_EQ(bee_.m_nFrameTimeLimit, 0);
  EXPECT_TRUE(bee_.m_pTalkAction == &CBeeMT::EmptyFunction);

  // The next talk moves the mouth again.
  bee_.Talk(1, 1, kVoice3);
  EXPECT_EQ(Phases(RunTalk(10)), (std::vector<std::pair<int, int>>{kHoverRange, kTalkRange, kHoverRange}));
}

TEST_F(BeeTalkTest, APauseSoundAlreadyPlayingHoldsTheRestingFrames) {
  bee_.Hover();
  PlaySoundOn(&sound_, kPause2);
  bee_.Talk(1, 1, kVoice1);
  const auto run = RunTalk(10);
  // The pause sound takes 100 ms: two frames of rest, then the talk.
  EXPECT_EQ(run[1].range, kHoverRange);
  EXPECT_TRUE(run[1].pausePlays);
  EXPECT_EQ(run[2].range, kTalkRange);
  EXPECT_FALSE(run[2].pausePlays);
}

TEST_F(BeeTalkTest, TalkTakesAtMostThirtyClips) {
  std::vector<int> ids(35, kVoice1);
  bee_.TalkList(1, 35, ids);
  EXPECT_EQ(GetSoundQueueLast(), kMaxQueuedClips - 1);
  bee_.StopTalking();
  // A count beyond the ids given says the ids there are.
  bee_.Talk(1, 10, kVoice1, kVoice2);
  EXPECT_EQ(GetSoundQueueLast(), 1);
  bee_.StopTalking();
  bee_.Talk(1, -3, kVoice1);
  EXPECT_EQ(GetSoundQueueLast(), -1);
  RunTalk(3);
  EXPECT_EQ(bee_.m_bTalking, 0);
}

TEST_F(BeeTalkTest, StopTalkingCancelsTheQueue) {
  bee_.FlyLeft();
  bee_.Talk(1, 2, kVoice1, kVoice2);
  RunTalk(3);
  EXPECT_EQ(Range(), kTalkRange);
  EXPECT_TRUE(bee_.IsTalking(kVoice1));
  EXPECT_FALSE(bee_.IsTalking(kVoice2));
  bee_.StopTalking();
  EXPECT_EQ(gSoundQueueActive, 0);
  EXPECT_FALSE(bee_.IsTalking(kVoice1));
  EXPECT_EQ(bee_.m_bTalking, 0);
  EXPECT_EQ(Range(), (std::pair<int, int>{42, 45}));
  EXPECT_TRUE(bee_.m_pTalkAction == &CBeeMT::EmptyFunction);
  RunTalk(10);
  EXPECT_EQ(SoundLogStarts().size(), 1u);
  // Not talking: nothing to stop.
  PlaySoundQueue(1, kVoice3);
  bee_.StopTalking();
  EXPECT_EQ(gSoundQueueActive, 1);
}

TEST_F(BeeTest, ResetGoesHomeAndHovers) {
  bee_.SetXY(10, 10);
  bee_.FlyRightPoint();
  bee_.Talk(3, 1, kVoice1);
  bee_.Reset();
  EXPECT_EQ(bee_.m_nX, 300);
  EXPECT_EQ(bee_.m_nY, 200);
  EXPECT_EQ(bee_.m_bTalking, 0);
  EXPECT_TRUE(bee_.m_pTalkAction == &CBeeMT::EmptyFunction);
  bee_.DoMoveAction();
  EXPECT_EQ(bee_.m_nMotion, CBeeMT::kHover);
  EXPECT_EQ(Range(), kHoverRange);

  bee_.SetXY(5, 5);
  bee_.Talk(1, 1, kVoice2);
  bee_.ResetOrigHover();
  EXPECT_EQ(bee_.m_nX, 300);
  EXPECT_EQ(gSoundQueueActive, 0);
  EXPECT_EQ(Range(), kHoverRange);
}

}  // namespace
