// The sorting machine played: the first visit's introduction and the bee's
// demonstration; a child dragging strips under the crane and checking the
// picture, wrong and right; the reminder after ten idle seconds; the hint
// bubble during the instruction.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/screens/play/sort/sort_screen.h"
#include "tests/support/png_image.h"
#include "tests/support/screen_run.h"

namespace sorttest {
namespace {

using testsupport::InOrder;
using testsupport::SameSoundName;
using testsupport::SoundEvent;
using testsupport::SoundsInOrder;

// The sound slots the runs count.
constexpr int kSwapSound = 2, kWrongSound = 5, kRightSound = 6;

class SortPlay : public SortRun {
 protected:
  // The names of the sounds started, in order; id sounds as "#id".
  std::vector<std::string> SoundNames() const { return testsupport::SoundNames(Sounds()); }
  // Starts of the sound table's slot `id` (other screens' slots share ids).
  int CountSound(int id, const std::string& name) const {
    int count = 0;
    for (const SoundEvent& e : Sounds()) count += e.id == id && SameSoundName(e.name, name) ? 1 : 0;
    return count;
  }
};

TEST_F(SortPlay, TheFirstVisitShowsHowTheBeeSortsThePicture) {
  Overlay(kCatalogue, CatalogueText({Item{3, "bitmap\\sort\\item1.jpg", "NONE", "bitmap\\sort\\hint1.jpg 0",
                                          "VOICE 2 audio\\srt1a.wav audio\\srt1b.wav"},
                                     Item{}}));
  WriteRecord("ANN");
  Script watch = SignInAChild() + IntoTheMachine() + Script().Move(kAwayX, kAwayY);
  for (int i = 0; i < 60; ++i) watch.Wait(500).Shot("demo" + std::to_string(i) + ".png");
  const auto run = Run(watch + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const std::vector<std::string> names = SoundNames();
  EXPECT_TRUE(SoundsInOrder(names, {"audio\\l36039.wav", "audio\\l36039a.wav", "#0", "audio\\l36039b.wav", "#3",
                                    "audio\\l36039c.wav", "audio\\l36039d.wav", "#4", "#6", "#7",
                                    "audio\\l36039e.wav", "#8", "audio\\srt2a.wav", "audio\\srt2b.wav"}));
  // The bee carried the strips under the crane, and its press of the done
  // button solved the picture.
  int carried = 0;
  for (int i = 0; i < 60; ++i) {
    const auto shot = ReadShot("demo" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    carried += CranePixels(*shot, 0, kStageTop - kCraneHeight, 640, kCraneHeight) > 100 ? 1 : 0;
  }
  EXPECT_GT(carried, 0);
  EXPECT_TRUE(InOrder(DebugLogLines(), {"SORTGAME::LoadAndSet - item 1 of 2", "SORTGAME::Check - solved, 1",
                                        "SORTGAME::LoadAndSet - item 2 of 2"}));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "SORTGAME::Check - not yet"), 0);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_SortGame.currentItem, 2);
  EXPECT_EQ(record->m_SortGame.firstTime, 0);
}

// The barn of three strips with its lasting hint, then the sky.
const Item kBarn{3, "bitmap\\sort\\item1.jpg", "NONE", "bitmap\\sort\\hint1.jpg 0",
                 "VOICE 2 audio\\srt1a.wav audio\\srt1b.wav"};

TEST_F(SortPlay, AChildDragsTheStripsChecksWrongThenRightAndTheNextItemFollows) {
  // Flowers of three strips, no hint; then the sky.
  Overlay(kCatalogue, CatalogueText({Item{3, "bitmap\\sort\\item6.jpg", "NONE", "NONE 0",
                                          "VOICE 2 audio\\srt6a.wav audio\\srt6b.wav"},
                                     Item{}}));
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });
  // A first run shows how the strips were shuffled; the seed shuffles them
  // the same way in the second, which sorts them.
  const Script intoIt = SignInAChild() + IntoTheMachine() + Script().Wait(6000);
  const auto look = Run(intoIt);
  ASSERT_EQ(look.exitCode, 0) << look.standardError;
  const std::vector<int> positions = ShuffledPositions(DebugLogLines());
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_NE(positions, (std::vector<int>{0, 1, 2}));
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });

  // The done button too early; the first strip dragged with a shot of it
  // held under the crane; the rest sorted; done again.
  const int firstFrom = positions[0];
  std::vector<int> afterFirst = positions;
  for (int& p : afterFirst) {
    if (p < firstFrom) ++p;
  }
  afterFirst[0] = 0;
  int swaps = firstFrom;
  {
    std::vector<int> rest = afterFirst;
    for (int strip = 1; strip < 3; ++strip) {
      const int from = rest[static_cast<size_t>(strip)];
      swaps += from - strip;
      for (int& p : rest) {
        if (from > strip && p >= strip && p < from) ++p;
      }
      rest[static_cast<size_t>(strip)] = strip;
    }
  }
  Script play = intoIt + Script().Click(kDoneX, kDoneY).Wait(3000);
  if (firstFrom != 0) play.Then(DragStrip(firstFrom, 0, 3, "held.png"));
  play.Then(SortFrom(afterFirst)).Then(Script().Move(kAwayX, kAwayY).Wait(300).Shot("sorted.png"));
  play.Click(kDoneX, kDoneY).Wait(1000).Shot("finished.png").Wait(6000).Shot("next.png");
  const auto run = Run(play + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(ShuffledPositions(DebugLogLines()).size(), 2u);  // the next item's, in the same run

  // The wrong check, a bang for every swap, the right check, the next item.
  const std::vector<std::string> names = SoundNames();
  EXPECT_TRUE(SoundsInOrder(names, {"audio\\srt6a.wav", "audio\\srt6b.wav", "#4", "#5", "#0", "#2", "#3", "#4",
                                    "#6", "#7", "#8", "audio\\srt2a.wav", "audio\\srt2b.wav"}));
  EXPECT_EQ(CountSound(kSwapSound, "audio\\c_bang.wav"), swaps);
  EXPECT_EQ(CountSound(kWrongSound, "audio\\b3011.wav"), 1);
  EXPECT_EQ(CountSound(kRightSound, "audio\\bing.wav"), 1);

  // Held: under the crane, with the orange mark, and the crane nowhere else.
  if (firstFrom != 0) {
    const auto held = ReadShot("held.png");
    ASSERT_TRUE(held);
    EXPECT_GT(CraneAbove(*held, 0, 3), 100);
    EXPECT_EQ(CraneAbove(*held, 1, 3) + CraneAbove(*held, 2, 3), 0);
    EXPECT_GT(MarkPixels(*held, kStageLeft, kStageTop, 160, kStageHeight), 300);
    EXPECT_EQ(MarkPixels(*held, kStageLeft + 160, kStageTop, 320, kStageHeight), 0);
  }
  // Let go: no crane, no mark; the finished picture has neither either.
  for (const char* name : {"sorted.png", "finished.png"}) {
    SCOPED_TRACE(name);
    const auto shot = ReadShot(name);
    ASSERT_TRUE(shot);
    EXPECT_EQ(CranePixels(*shot, 0, kStageTop - kCraneHeight, 640, kCraneHeight), 0);
    EXPECT_EQ(MarkPixels(*shot, kStageLeft, kStageTop, kStageWidth, kStageHeight), 0);
  }
  // The next item is a different picture.
  const auto finished = ReadShot("finished.png"), next = ReadShot("next.png");
  ASSERT_TRUE(finished && next);
  EXPECT_GT(testsupport::DifferingPixels(*next, *finished, kStageLeft, kStageTop, kStageWidth, kStageHeight,
                                         kClearDifference),
            10000);

  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_SortGame.currentItem, 2);
  EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 1);
  EXPECT_EQ(record->GetTotalIncorrect(kStatsIndex), 1);
}

TEST_F(SortPlay, TenIdleSecondsBringTheReminderWithTheDoneButtonBlinking) {
  Overlay(kCatalogue, CatalogueText({Item{}}));
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });
  const Script intoIt = SignInAChild() + IntoTheMachine() + Script().Move(kAwayX, kAwayY);
  // A first run tells when the reminder starts; the second takes shots of
  // the done button from then on, one a frame.
  const auto look = Run(intoIt + Script().Wait(16000));
  ASSERT_EQ(look.exitCode, 0) << look.standardError;
  const long reminder = FirstStart("audio\\l36039Z.wav");
  const long play = FirstStart("audio\\srt2a.wav");
  ASSERT_GT(reminder, 0);
  // Ten seconds after the play began with the instruction, on the first
  // frame after.
  EXPECT_GE(reminder, play + 10000);
  EXPECT_LE(reminder, play + 10100);
  EXPECT_EQ(CountStarts("audio\\l36039Z.wav"), 1);

  const long before = intoIt.Milliseconds();
  Script watch = intoIt + Script().Wait(static_cast<int>(reminder - before - 500)).Shot("plain.png").Wait(400);
  for (int i = 0; i < 20; ++i) watch.Wait(50).Shot("blink" + std::to_string(i) + ".png");
  const auto run = Run(watch);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto plain = ReadShot("plain.png");
  ASSERT_TRUE(plain);
  int bright = 0;
  std::string pattern;
  for (int i = 0; i < 20; ++i) {
    const auto shot = ReadShot("blink" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    const bool lit =
        testsupport::DifferingPixels(*shot, *plain, kDoneX - 32, kDoneY - 20, 64, 40, kClearDifference) > 200;
    bright += lit ? 1 : 0;
    pattern += lit ? '#' : '.';
  }
  // Five bright draws, then the button as before.
  EXPECT_EQ(bright, 5) << pattern;
}

TEST_F(SortPlay, TheHintBubbleComesWithTheSecondVoiceAndStaysOrGoesAfter120Frames) {
  struct Case {
    const char* name;
    std::string hint;
    bool lasts;
  };
  const Case cases[] = {{"lasting", "bitmap\\sort\\hint1.jpg 0", true},
                        {"120 frames", "bitmap\\sort\\hint4.jpg 1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay(kCatalogue, CatalogueText({Item{3, "bitmap\\sort\\item1.jpg", "NONE", c.hint,
                                            "VOICE 2 audio\\srt1a.wav audio\\srt1b.wav"}}));
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });
    // One shot each 250 ms from the start of the machine.
    const Script intoIt = SignInAChild() + IntoTheMachine() + Script().Move(kAwayX, kAwayY);
    Script watch = intoIt;
    constexpr int kStep = 250, kShots = 60;
    for (int i = 0; i < kShots; ++i) watch.Wait(kStep).Shot("s" + std::to_string(i) + ".png");
    const auto run = Run(watch);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const long second = FirstStart("audio\\srt1b.wav");
    ASSERT_GT(second, 0);
    const auto first = ReadShot("s0.png");
    ASSERT_TRUE(first);
    const long start = intoIt.Milliseconds();
    for (int i = 0; i < kShots; ++i) {
      const long at = start + kStep * (i + 1);
      // Clear of the moments the bubble comes and goes.
      if (std::abs(at - second) < 300 || std::abs(at - (second + 6000)) < 400) continue;
      const auto shot = ReadShot("s" + std::to_string(i) + ".png");
      ASSERT_TRUE(shot);
      const bool shown = testsupport::DifferingPixels(*shot, *first, 50, 5, 150, 80, kClearDifference) > 2000;
      const bool expected = at > second && (c.lasts || at < second + 6000);
      EXPECT_EQ(shown, expected) << "at " << at << ", the second voice at " << second;
    }
  }
}

}  // namespace
}  // namespace sorttest
