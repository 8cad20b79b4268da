// The talking bird: the talk strips of each variant, talking over "P" clips
// at home and away with the rest frame or wave run after, and the remote
// control played once.
#include "objects/guides/bird_guide.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "media/sound/sound_queue.h"
#include "tests/guides/guide_fixture.h"

namespace {

// Loads the bird from generated strips, steps it together with the sound queue, and reads its
// state from the frame range and the current frame. A step services the queue before the bird,
// because talking follows the clip the queue plays. The set-up writes the strips that do not
// depend on the variant; each test writes its variant's two talk strips before the load.
constexpr int kHomeX = 530, kHomeY = 380, kAwayX = 40, kAwayY = 60;

class BirdTest : public guidetest::GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    PutStrip("bitmap\\bird\\pdremot.jpg", 11, 16, 20);
    PutStrip("bitmap\\bird\\pdtalkb.jpg", 40, 16, 20);
    PutStrip("bitmap\\bird\\pdwaveb.jpg", 12, 16, 20);
    WriteWaveMs("audio\\P1.wav", 200);
    WriteWaveMs("audio\\q1.wav", 200);
  }
  std::pair<int, int> Range() const { return {bird_.m_nFirstFrame, bird_.m_nLastFrame}; }
  void Frame() {
    ServiceSoundQueue();
    bird_.Animate();
    Pass(20);
  }
  void PlayUntilQuiet() {
    // The limit of 40 keeps a clip that does not end from hanging the test. The frame after the
    // loop gives the bird a step with the queue quiet, in which it can go back to its rest range.
    for (int i = 0; i < 40 && gSoundQueueActive; ++i) Frame();
    Frame();
  }
  CBirdGuide bird_;
};

TEST_F(BirdTest, LoadsTheTalkStripsOfItsVariant) {
  struct Case {
    int variant;
    const char* first;
    const char* second;
  };
  // The height tells which file was cut: variant 4 expects 34 from the first strip and 35 from the
  // second, variant 16 expects 46 and 47.
  for (const Case& c : {Case{0, "pdtalk", "pdtalke"}, Case{4, "ppdtalk", "ppdtalke"}, Case{16, "pdtalk2", "pdtalke2"}}) {
    SCOPED_TRACE(c.variant);
    // Each variant's strips have heights of their own.
    PutStrip(std::string("bitmap\\bird\\") + c.first + ".jpg", 40, 16, 30 + c.variant);
    PutStrip(std::string("bitmap\\bird\\") + c.second + ".jpg", 40, 16, 31 + c.variant);
    CBirdGuide bird;
    EXPECT_EQ(bird.Load(&owner_, kAwayX, kAwayY, kHomeX, kHomeY, c.variant), 1);
    EXPECT_EQ(bird.m_Frames[CBirdGuide::kTalkHomeFirst].GetHeight(), 30 + c.variant);
    EXPECT_EQ(bird.m_nX, kHomeX);
    EXPECT_EQ(bird.m_nCurrentFrame, CBirdGuide::kRestHome);
    // The second strip is cut when a frame of it is first shown.
    bird.SetFrameRange(CBirdGuide::kTalkSecondFirst, CBirdGuide::kTalkSecondLast);
    // One step must cut the strip through to its last frame, which is the one checked below.
    bird.Animate();
    EXPECT_EQ(bird.m_Frames[CBirdGuide::kTalkSecondLast].GetHeight(), 31 + c.variant);
  }
}

TEST_F(BirdTest, TalksOverItsOwnClipsAtHomeAndAway) {
  PutStrip("bitmap\\bird\\pdtalk2.jpg", 40, 16, 20);
  PutStrip("bitmap\\bird\\pdtalke2.jpg", 40, 16, 20);
  ASSERT_EQ(bird_.Load(&owner_, kAwayX, kAwayY, kHomeX, kHomeY, 16), 1);
  struct Case {
    bool away;
    bool waving;
    const char* clip;
    int talkFirst;  // -1: does not talk
    std::pair<int, int> rest;
  };
  const Case cases[] = {
      {false, false, "audio\\P1.wav", CBirdGuide::kTalkHomeFirst, {CBirdGuide::kRestHome, CBirdGuide::kRestHome}},
      {false, false, "audio\\q1.wav", -1, {CBirdGuide::kRestHome, CBirdGuide::kRestHome}},
      {true, false, "audio\\P1.wav", CBirdGuide::kTalkAwayFirst, {CBirdGuide::kRestAway, CBirdGuide::kRestAway}},
      {true, true, "audio\\P1.wav", CBirdGuide::kTalkAwayFirst, {CBirdGuide::kWaveFirst, CBirdGuide::kWaveLast}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.away << c.waving << c.clip);
    // The same bird serves all cases, so each starts from home; otherwise the waving or the place
    // of the case before would carry over.
    bird_.ShowAtHome();
    if (c.away) bird_.ShowAtAlternate();
    if (c.waving) bird_.StartWaving();
    PlaySoundQueue(1, -1, c.clip);
    Frame();
    Frame();
    EXPECT_EQ(bird_.IsTalking() != 0, c.talkFirst >= 0);
    if (c.talkFirst >= 0) {
      EXPECT_EQ(Range(), std::make_pair(c.talkFirst, c.talkFirst + 39));
    }
    PlayUntilQuiet();
    EXPECT_FALSE(bird_.IsTalking());
    EXPECT_EQ(Range(), c.rest);
  }
}

TEST_F(BirdTest, PlaysTheRemoteOnceThenRests) {
  PutStrip("bitmap\\bird\\pdtalk.jpg", 40, 16, 20);
  PutStrip("bitmap\\bird\\pdtalke.jpg", 40, 16, 20);
  ASSERT_EQ(bird_.Load(&owner_, kAwayX, kAwayY, kHomeX, kHomeY, 0), 1);
  bird_.PlayRemote();
  int playing = 0;
  // The remote is asked about after each step, so the count is of steps that end with it still
  // playing: 9, though the strip has 11 slices. The 30 steps leave plenty after the end to show
  // that it does not start again.
  for (int i = 0; i < 30; ++i) {
    Frame();
    if (bird_.IsPlayingRemote()) ++playing;
  }
  EXPECT_EQ(playing, 9);
  EXPECT_EQ(bird_.m_nCurrentFrame, CBirdGuide::kRestHome);
  EXPECT_FALSE(bird_.IsPlayingRemote());
}

}  // namespace
