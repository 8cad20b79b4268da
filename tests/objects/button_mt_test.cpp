// The animated buttons on the owner's clock: CButtonMT blinks or animates
// once its sound has ended and stops after its time; both buttons' press
// animations hold the pressed image for their time; CButtonMouseOver's
// states and its press sound.
#include "objects/anim/button_mt.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "objects/anim/button_mouse_over.h"
#include "tests/objects/object_fixture.h"

namespace {

// Sound ids: a started sound is logged as its id and upper-cased path, so a click reads "7
// AUDIO\CLICK.WAV".
constexpr int kClick = 7, kSay = 8;

// All four frames are the same solid blue, so the tests tell images apart by m_nCurrentFrame and
// not by pixels.
class ButtonTest : public objecttest::ObjectSoundTest {
 protected:
  void SetUp() override {
    ObjectSoundTest::SetUp();
    for (auto& frame : frames_) objecttest::MakeSolidSprite(frame.m_Sprite, 40, 20, objecttest::Pack(0, 0, 250));
    WriteWaveMs("audio\\click.wav", 30);
    WriteWaveMs("audio\\say.wav", 200);
    // Pairs of id and path; the -1 ends the list.
    sound_.LoadSounds(kClick, "audio\\click.wav", kSay, "audio\\say.wav", -1);
  }
  std::array<CMySpriteMT, 4> frames_;
};

TEST_F(ButtonTest, BlinksOnceItsSoundHasEndedAndStopsAfterItsTime) {
  CButtonMT button;
  button.Set(0, 0, 0, 0, 0, 1, frames_, &owner_, 640, 480);
  button.m_bVisible = 1;
  button.Setup(CButtonMT::kModeWaitForSound, 300, kSay);
  // Has to come before the first check: the mode waits for this sound to fall silent, so the sound
  // must already be playing when frame 0 looks.
  button.PlaySound();
  std::vector<int> blinking;
  for (int frame = 0; frame < 12; ++frame) {
    button.CheckBlinkingMode();
    blinking.push_back(button.m_bBlinking);
    Pass(50);
  }
  // The sound lasts 200 ms (frames 0-3); blinking starts on frame 4 and
  // stops 300 ms later, on frame 10.
  EXPECT_EQ(blinking, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}));
  // The mode drops to none when the time is up, so later checks do not start the blink again, and
  // the button is left visible.
  EXPECT_EQ(button.m_nMode, CButtonMT::kModeNone);
  EXPECT_EQ(button.m_bVisible, 1);
  EXPECT_EQ(button.m_nSoundIndex, kSay);
}

TEST_F(ButtonTest, AnimatesOnceItsSoundHasEndedAndStopsAfterItsTime) {
  CButtonMT button;
  button.Set(0, 0, 0, 0, 0, 1, frames_, &owner_, 640, 480);
  button.m_bVisible = 1;
  button.Setup(CButtonMT::kModeWaitForSound, 100, kSay);
  button.PlaySound();
  std::vector<int> animating;
  for (int frame = 0; frame < 8; ++frame) {
    button.CheckAnimateMode();
    animating.push_back(button.m_bAnimating);
    Pass(50);
  }
  // Same timing as the blink with 100 ms: silence is seen at 200 ms (frame 4), and the stop comes
  // at 300 ms (frame 6).
  EXPECT_EQ(animating, (std::vector<int>{0, 0, 0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(button.m_nCurrentFrame, 0);
}

TEST_F(ButtonTest, PressShowsTheNextFrameForItsTime) {
  CButtonMT button;
  button.Set(0, 0, 0, 0, 2, 3, frames_, &owner_, 640, 480);
  button.Setup(CButtonMT::kModeNone, 120);
  // A clock far from zero shows that the 120 ms count from the press; the range 2..3 likewise
  // shows that the pressed image is relative to the first frame.
  owner_.clock = 5000;
  button.StartDownUpAnim();
  std::vector<int> shown;
  for (int frame = 0; frame < 6; ++frame) {
    button.DoAction();
    shown.push_back(button.m_nCurrentFrame);
    owner_.clock += 50;
  }
  // Pressed at 5000 until 5120: the frame after the first, then the first.
  EXPECT_EQ(shown, (std::vector<int>{3, 3, 3, 2, 2, 2}));
  // Once the time has run out the action is the empty one, so further DoAction calls change
  // nothing.
  EXPECT_TRUE(button.m_pAction == &CAnimationMT::EmptyFunction);
}

TEST_F(ButtonTest, HitsAreCountedAndResetClearsThem) {
  CButtonMT button;
  button.Set(100, 100, 0, 0, 0, 1, frames_, &owner_, 640, 480);
  EXPECT_EQ(button.IsHitBy({120, 110}), 1);
  // The left edge itself is outside, while (139, 119), the last pixel of the 40 x 20 image, is
  // inside. The miss adds nothing, hence a count of 2.
  EXPECT_EQ(button.IsHitBy({100, 110}), 0);
  EXPECT_EQ(button.IsHitBy({139, 119}), 1);
  EXPECT_EQ(button.m_nHitCount, 2);
  EXPECT_EQ(button.m_bHit, 1);
  button.StartAnimating();
  button.Reset();
  EXPECT_EQ(button.m_nHitCount, 0);
  EXPECT_EQ(button.m_bHit, 0);
  EXPECT_EQ(button.m_bAnimating, 0);
}

TEST_F(ButtonTest, MouseOverStatesShowTheirImages) {
  CButtonMouseOver button;
  button.Set(0, 0, 0, 0, 0, 0, frames_, &owner_, 640, 480);
  button.SetSoundFX(kClick);
  struct Case {
    void (*act)(CButtonMouseOver&);
    int state;
  };
  const Case cases[] = {
      {[](CButtonMouseOver& b) { b.ButtonOver(); }, CButtonMouseOver::kStateOver},
      {[](CButtonMouseOver& b) { b.ButtonDown(0); }, CButtonMouseOver::kStateDown},
      {[](CButtonMouseOver& b) { b.ButtonUp(); }, CButtonMouseOver::kStateUp},
  };
  for (const Case& c : cases) {
    c.act(button);
    EXPECT_EQ(button.m_nState, c.state);
    // The state doubles as the frame index, and the range shrinks to that one frame, so animating
    // could not leave the state's image.
    EXPECT_EQ(button.m_nCurrentFrame, c.state);
    EXPECT_EQ(button.m_nFirstFrame, c.state);
    EXPECT_EQ(button.m_nLastFrame, c.state);
  }
  // Only a press with its flag set sounds.
  EXPECT_TRUE(SoundLogStarts().empty());
  button.ButtonDown(1);
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{"7 AUDIO\\CLICK.WAV"}));
  // An id of -1 takes the press sound away, so the flagged press below leaves the log at one
  // entry.
  button.SetSoundFX(-1);
  button.ButtonDown(1);
  EXPECT_EQ(SoundLogStarts().size(), 1u);
}

TEST_F(ButtonTest, MouseOverPressHoldsDownThenComesUp) {
  CButtonMouseOver button;
  button.Set(0, 0, 0, 0, 0, 0, frames_, &owner_, 640, 480);
  button.SetSoundFX(kClick);
  owner_.clock = 100;
  button.StartButtonDownUpAnim(150);
  std::vector<int> states;
  for (int frame = 0; frame < 6; ++frame) {
    button.DoAction();
    states.push_back(button.m_nState);
    owner_.clock += 50;
  }
  // Pressed at 100 for 150 ms: down (2) at 100, 150 and 200, and up (0) at 250, the exact end of
  // the time. The click is logged once, not on each held frame.
  EXPECT_EQ(states, (std::vector<int>{2, 2, 2, 0, 0, 0}));
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{"7 AUDIO\\CLICK.WAV"}));

  // Hits count; a reset brings it back up with no hits.
  button.m_bVisible = 1;
  EXPECT_EQ(button.IsHitBy({20, 10}), 1);
  EXPECT_EQ(button.IsOpaqueAreaHitBy({20, 10}), 1);
  EXPECT_EQ(button.IsHitBy({0, 10}), 0);
  // Both kinds of hit test count, so the same point asked twice gives 2; the miss on the left edge
  // adds none.
  EXPECT_EQ(button.m_nHitCount, 2);
  button.ButtonDown(0);
  button.StartBlinking();
  button.Reset();
  EXPECT_EQ(button.m_nHitCount, 0);
  EXPECT_EQ(button.m_bHit, 0);
  EXPECT_EQ(button.m_bBlinking, 0);
  EXPECT_EQ(button.m_nState, CButtonMouseOver::kStateUp);

  // Drawn with transparency whatever it is asked.
  Clear();
  button.Draw(1);
  // Nothing sets m_bVisible again after the reset, so this also shows that the button can still be
  // drawn then, whereas CAnimationMT's Reset clears the flag.
  EXPECT_NE(At(5, 5), 0);
}

}  // namespace
