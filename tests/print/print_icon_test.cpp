// The print icon's two clicks: the first arms it (click sound, the voice
// queue and the screen's prompts stopped, "click again" said, blinking), the
// second prints and starts the pause in which no click is taken.
#include "shell/print/print_icon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/objects/object_fixture.h"
#include "tests/support/jpeg_files.h"

namespace {

constexpr int kIconX = 580;
constexpr int kIconY = 436;
constexpr int kFrameWidth = 12;
constexpr int kFrameHeight = 10;
// This is 5 pixels inside the frame's corner, at (585, 441). kBeside has the same y but x = 540,
// which is 40 left of the icon's edge, so a click there misses by its x alone.
const platform::Point kOnIcon{kIconX + 5, kIconY + 5};
const platform::Point kBeside{kIconX - 40, kIconY + 5};

class PrintIconTest : public objecttest::ObjectSoundTest {
 protected:
  void SetUp() override {
    ObjectSoundTest::SetUp();
    // Two seconds each is long enough that a sound found silent right after a click was stopped by
    // that click and did not just run out.
    for (const char* name : {"audio\\doticon.wav", "audio\\l31023.wav", "audio\\l31025.wav", "audio\\voice.wav"})
      WriteWaveMs(name, 2000);
    // The frames lie side by side in one strip, so the picture is kFrameWidth times the frame
    // count wide and one frame high.
    ASSERT_TRUE(testsupport::WriteFlatJpeg(pictures_.Path() / "bitmap/colpat/prticon.jpg",
                                           kFrameWidth * kPrintIconFrames, kFrameHeight, {200, 200, 40}));
    ASSERT_EQ(icon_.Load(kPrintIconPicture, kIconX, kIconY), 1);
  }
  void TearDown() override {
    // The icon was loaded after the base SetUp, so it is released before the base TearDown.
    icon_.Release();
    ObjectSoundTest::TearDown();
  }

  // Only the two times are set. The other settings keep the defaults of CPrintIcon::Settings.
  static CPrintIcon::Settings Timed(int blinkMs, int pauseMs) {
    CPrintIcon::Settings settings;
    settings.blinkMs = blinkMs;
    settings.pauseMs = pauseMs;
    return settings;
  }
  // The callback is the print job as the icon sees it, so prints_ rises only when HandleClick
  // really runs it.
  CPrintIcon::Click ClickAt(const platform::Point& point) {
    return icon_.HandleClick(point, [this] { ++prints_; });
  }
  bool Says(const char* name) const { return IsGlobalSoundPlaying(name); }

  CPrintIcon icon_;
  int prints_ = 0;
};

TEST_F(PrintIconTest, FirstClickArmsWithItsSoundsSecondPrintsThenPauses) {
  // With 10 seconds each, the 3 second wait before the second click stays inside the blink time,
  // and the pause can be checked on both sides of its end.
  CPrintIcon::Settings settings = Timed(10000, 10000);
  settings.promptsToStop = {"audio\\l31025.wav"};
  icon_.Configure(settings);
  PlaySingleGlobalSound("audio\\l31025.wav");
  PlaySoundQueue(1, "audio\\voice.wav");
  ServiceSoundQueue();
  // The voice must be heard before the click, or its silence afterwards would prove nothing.
  ASSERT_TRUE(Says("audio\\voice.wav"));

  // A miss must not arm the icon, or the next click on it would print at once.
  EXPECT_EQ(ClickAt(kBeside), CPrintIcon::Click::kMissed);
  EXPECT_FALSE(icon_.IsArmed());

  EXPECT_EQ(ClickAt(kOnIcon), CPrintIcon::Click::kArmed);
  EXPECT_EQ(prints_, 0) << "one click never prints";
  EXPECT_TRUE(icon_.IsArmed());
  EXPECT_TRUE(icon_.Object().m_bBlinking);
  EXPECT_EQ(icon_.Object().m_nCurrentFrame, 0);
  EXPECT_FALSE(Says("audio\\voice.wav")) << "the voice queue stops";
  EXPECT_FALSE(gSoundQueueActive);
  EXPECT_FALSE(Says("audio\\l31025.wav")) << "the screen's prompt stops";
  EXPECT_TRUE(Says("audio\\l31023.wav"));
  // The log is read from its end because the setup's own sounds come first. The click sound must
  // start before the prompt, and the size check keeps the index size() - 2 in range.
  const std::vector<std::string> starts = SoundLogStarts();
  ASSERT_GE(starts.size(), 2u);
  EXPECT_EQ(starts[starts.size() - 2], "-1 AUDIO\\DOTICON.WAV");
  EXPECT_EQ(starts.back(), "-1 AUDIO\\L31023.WAV");

  Pass(3000);
  // The icon's blink and pause times run only on what Advance is given: 3000 of 10000 ms leaves it
  // armed.
  icon_.Advance(3000);
  EXPECT_EQ(ClickAt(kOnIcon), CPrintIcon::Click::kPrinted);
  EXPECT_EQ(prints_, 1);
  EXPECT_FALSE(Says("audio\\l31023.wav")) << "the prompt stops when the page goes";
  EXPECT_FALSE(icon_.Object().m_bBlinking);
  EXPECT_TRUE(icon_.IsPausing());
  EXPECT_EQ(icon_.Object().m_nLastFrame, kPrintIconFrames - 1) << "the icon runs while it prints";

  // No click is taken in the pause, on the icon or beside it.
  icon_.Advance(9990);
  // With 10 ms of the pause left, a click beside the icon gives kBusy and not kMissed, so the
  // pause is tested before the position.
  EXPECT_EQ(ClickAt(kOnIcon), CPrintIcon::Click::kBusy);
  EXPECT_EQ(ClickAt(kBeside), CPrintIcon::Click::kBusy);
  EXPECT_EQ(prints_, 1);
  // 9990 + 10 = 10000, so the pause is over as soon as pauseMs is reached, not one step later.
  icon_.Advance(10);
  EXPECT_FALSE(icon_.IsPausing());
  EXPECT_EQ(icon_.Object().m_nLastFrame, 0) << "at rest again";

  // After the pause the next click is a first click again.
  EXPECT_EQ(ClickAt(kOnIcon), CPrintIcon::Click::kArmed);
  EXPECT_EQ(prints_, 1);
}

// The blink time ends the wait for the second click; with none it waits on.
TEST_F(PrintIconTest, BlinkTimeDecidesWhetherALateSecondClickPrints) {
  struct Case {
    int blinkMs;
    int waitMs;
    CPrintIcon::Click second;
  };
  // One millisecond short of the blink time the second click still prints. At exactly 10000 ms the
  // icon is no longer armed, so that click counts as a first one. A blink time of 0 sets no limit,
  // even after ten minutes.
  for (const Case& c : {Case{10000, 9999, CPrintIcon::Click::kPrinted}, Case{10000, 10000, CPrintIcon::Click::kArmed},
                        Case{0, 600000, CPrintIcon::Click::kPrinted}}) {
    SCOPED_TRACE(testing::Message() << "blink " << c.blinkMs << " wait " << c.waitMs);
    // The cases share one icon. The second case leaves it armed, so without the reset the third
    // case's first click would print.
    icon_.Reset();
    prints_ = 0;
    icon_.Configure(Timed(c.blinkMs, 0));
    ASSERT_EQ(ClickAt(kOnIcon), CPrintIcon::Click::kArmed);
    // Time goes in steps of 50 ms, and the last step is cut to what remains: 9999 is 199 steps of
    // 50 and one of 49.
    for (int waited = 0; waited < c.waitMs; waited += 50) icon_.Advance(std::min(50, c.waitMs - waited));
    // Blinking and being armed must end together, whichever way the case goes.
    EXPECT_EQ(icon_.Object().m_bBlinking != 0, icon_.IsArmed());
    EXPECT_EQ(ClickAt(kOnIcon), c.second);
    EXPECT_EQ(prints_, c.second == CPrintIcon::Click::kPrinted ? 1 : 0);
  }
}

// The hub's icon runs frames 0..3 at rest; arming holds frame 0, the print
// runs every frame, and the rest range comes back after the pause or a reset.
TEST_F(PrintIconTest, RestFramesComeBackAfterPauseAndReset) {
  icon_.SetRestFrames(0, 3);
  icon_.Configure(Timed(0, 10000));
  // Draw steps the frames here, with no Advance needed. Twelve draws make one full loop back to
  // frame 0, and three more lead to frame 1.
  for (int i = 0; i < 3 * 4; ++i) icon_.Draw(screen_);
  EXPECT_EQ(icon_.Object().m_nCurrentFrame, 0) << "four frames of three ticks loop";
  icon_.Draw(screen_);
  icon_.Draw(screen_);
  icon_.Draw(screen_);
  EXPECT_EQ(icon_.Object().m_nCurrentFrame, 1);

  ClickAt(kOnIcon);
  // Arming narrows the range to frame 0. Reset must then bring back the 3 given to SetRestFrames,
  // not the 0 of an icon without rest frames.
  EXPECT_EQ(icon_.Object().m_nLastFrame, 0);
  icon_.Reset();
  EXPECT_FALSE(icon_.IsArmed());
  EXPECT_FALSE(icon_.Object().m_bBlinking);
  EXPECT_EQ(icon_.Object().m_nLastFrame, 3);

  // The first click arms, the second prints, and the full pause of 10000 ms then ends in one
  // Advance.
  ClickAt(kOnIcon);
  ClickAt(kOnIcon);
  icon_.Advance(10000);
  EXPECT_EQ(icon_.Object().m_nFirstFrame, 0);
  EXPECT_EQ(icon_.Object().m_nLastFrame, 3);
}

TEST_F(PrintIconTest, StopGameSoundsAndClickSoundOnPrintAreTheScreensChoice) {
  ASSERT_EQ(sound_.LoadSounds(0, "audio\\voice.wav", -1), 1);
  CPrintIcon::Settings settings;
  settings.stopGameSounds = true;
  settings.clickSoundOnPrint = true;
  icon_.Configure(settings);
  PlaySoundSlot(0);
  ASSERT_TRUE(IsSoundSlotPlaying(0));
  ClickAt(kOnIcon);
  EXPECT_FALSE(IsSoundSlotPlaying(0));
  // Counting the starts just before the second click shows that printing adds exactly one sound,
  // the click sound.
  const size_t before = SoundLogStarts().size();
  ClickAt(kOnIcon);
  const std::vector<std::string> starts = SoundLogStarts();
  ASSERT_EQ(starts.size(), before + 1);
  EXPECT_EQ(starts.back(), "-1 AUDIO\\DOTICON.WAV");
}

TEST_F(PrintIconTest, AMissingPictureIsReportedOnceAndItsPlaceholderStillPrints) {
  // The boxes are in place before Load so that its message is caught. The check at the end covers
  // the clicks, Draw and Release too, none of which may report the picture again.
  soundtest::MessageBoxes boxes;
  CPrintIcon missing;
  EXPECT_EQ(missing.Load("bitmap\\colpat\\nothing.jpg", kIconX, kIconY), 0);
  EXPECT_EQ(missing.HandleClick(kOnIcon, [this] { ++prints_; }), CPrintIcon::Click::kArmed);
  EXPECT_EQ(missing.HandleClick(kOnIcon, [this] { ++prints_; }), CPrintIcon::Click::kPrinted);
  EXPECT_EQ(prints_, 1);
  missing.Draw(screen_);
  missing.Release();
  boxes.ExpectOneHolding("nothing.jpg");
}

}  // namespace
