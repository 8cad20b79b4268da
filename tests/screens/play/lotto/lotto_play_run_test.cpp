// The sound lotto's screens in whole runs: the opening and the
// demonstration, a set played to its end with wrong answers and lids, the
// reward screen and the way out through the brain screen, a resumed
// category, the sound asked again, the buttons, and a card whose video is
// missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/screens/play/lotto/lotto_screen.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/screen_run.h"

namespace lottotest {
namespace {

// The sound lotto's statistics index in the record.
constexpr int kLottoStatsIndex = 15;

using testsupport::Script;

class LottoPlayRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "3");
    // A whole set takes a few minutes of program clock.
    SetEnv("WIMBEL2_MAX_MS", "400000");
    StandIns({kGameIdHub, kGameIdBrain, kGameIdCurriculum});
  }
  // The sound log's file names in order, from `first` on.
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const auto& event : Sounds()) names.push_back(event.name);
    return names;
  }
};

TEST_F(LottoPlayRun, AFirstTimePlayerSeesTheOpeningAndTheWholeDemonstration) {
  WriteRecord(kPlayer);
  const auto run = Run(kIntoTheLotto + Script().Wait(1000).Shot("opening.png").Wait(45000).Shot("play.png").Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // The opening's flip of all six cards, the demonstration's lines in
  // order with the lamb asked, its video and its reward sound, then the
  // first set announced and its first sound played.
  std::vector<std::string> expected{"AUDIO\\MAGIC.WAV"};
  for (int i = 0; i < 6; ++i) expected.push_back("AUDIO\\FLIP.WAV");
  for (const char* name : {"AUDIO\\DF\\A46002.WAV", "AUDIO\\ANIMALS\\LAMB.WAV", "AUDIO\\DF\\A46003.WAV",
                           "AUDIO\\DF\\A46004.WAV", "video\\LLotto\\Animals\\lamb.bik", "AUDIO\\FLIP.WAV",
                           "AUDIO\\DF\\A46005.WAV", "AUDIO\\ANIMALS\\RLAMB.WAV", "AUDIO\\DF\\A46006.WAV",
                           "AUDIO\\DF\\A46024.WAV", "AUDIO\\DF\\A46007.WAV"}) {
    expected.push_back(name);
  }
  std::vector<std::string> names;
  for (const auto& event : Sounds()) {
    // Videos are logged by their full path.
    const size_t video = event.name.find("video\\");
    names.push_back(video == std::string::npos ? event.name : event.name.substr(video));
  }
  EXPECT_TRUE(testsupport::InOrder(names, expected));
  // The opening shows the cards face up over the board; the play screen's
  // cards are face down (their pattern side).
  const auto opening = ReadShot("opening.png");
  const auto play = ReadShot("play.png");
  ASSERT_TRUE(opening && play);
  // The first slot's label row: another card's picture, then its pattern.
  int differing = 0;
  for (int x = 60; x < 300; ++x) {
    const testsupport::Rgb a = opening->At(x, 90), b = play->At(x, 90);
    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
  }
  EXPECT_GT(differing, 20);
  // The Sound button shows whole beside the host at rest: each of its
  // pixels that is not its transparent black is on the screen as drawn.
  const testsupport::DecodedJpeg button = testsupport::ReadDemoJpeg("bitmap/LLotto/btnSound.jpg");
  ASSERT_TRUE(button.ok);
  int drawn = 0, hidden = 0;
  for (int y = 0; y < kSoundButtonHeight; ++y) {
    for (int x = 0; x < kSoundButtonWidth; ++x) {
      const uint8_t* b = &button.samples[(static_cast<size_t>(y) * button.width + x) * 3];
      if (b[0] + b[1] + b[2] < 40) continue;
      ++drawn;
      const testsupport::Rgb c = play->At(kSoundButtonLeft + x, kSoundButtonTop + y);
      if (std::abs(c.r - b[0]) + std::abs(c.g - b[1]) + std::abs(c.b - b[2]) > 60) ++hidden;
    }
  }
  EXPECT_GT(drawn, 1000);
  EXPECT_LT(hidden, 20);
}

TEST_F(LottoPlayRun, TheOpeningsFlipsShowNoBlackAroundTheTurningCards) {
  WriteRecord(kPlayer);
  // The six cards turn one after another from 2 s into the opening; a shot
  // every 60 ms catches each flip frame.
  Script script = kIntoTheLotto + Script().Wait(1800);
  for (int i = 0; i < 30; ++i) script.Wait(60).Shot("flip" + std::to_string(i) + ".png");
  const auto run = Run(script + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  int mostBlack = 0;
  for (int i = 0; i < 30; ++i) {
    const auto shot = ReadShot("flip" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    // The six card places (279 x 115 at x 39 and 323, y 32, 152 and 272).
    int black = 0;
    for (int slot = 0; slot < 6; ++slot) {
      const int left = slot % 2 == 0 ? 39 : 323, top = 32 + 120 * (slot / 2);
      for (int y = top; y < top + 115; ++y) {
        for (int x = left; x < left + 279; ++x) {
          const testsupport::Rgb c = shot->At(x, y);
          black += c.r + c.g + c.b < 40 ? 1 : 0;
        }
      }
    }
    mostBlack = std::max(mostBlack, black);
  }
  EXPECT_LT(mostBlack, 200);
}

// The Animals discs on the reward screen (36 x 36, their top-left corners).
constexpr int kDiscCorners[12][2] = {{189, 52}, {209, 68},  {219, 104}, {222, 151}, {207, 170}, {187, 184},
                                     {139, 183}, {104, 171}, {88, 152}, {88, 102},  {104, 65},  {143, 54}};

// The numbers a debug log line ends with ("... asked slots 3 1 0 5 2 4").
std::vector<int> NumbersAfter(const std::vector<std::string>& lines, const std::string& marker) {
  std::vector<int> numbers;
  for (const std::string& line : lines) {
    const size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    std::istringstream in(line.substr(at + marker.size()));
    int n = 0;
    while (in >> n) numbers.push_back(n);
  }
  return numbers;
}

class LottoSetRun : public LottoPlayRun {
 protected:
  void SetUp() override {
    LottoPlayRun::SetUp();
    WriteRecord(kPlayer, [](CPlayerStat& record) {
      record.m_LLottoGame.firstTime = 0;
      record.m_LLottoGame.category = 0;
    });
    std::filesystem::create_directories(ProgressFile(PlayData()).parent_path());
    std::ofstream(ProgressFile(PlayData()), std::ios::binary) << ProgressText(ClearedProgress());
  }
  // Into the lotto, through the opening and the first sound's asking.
  static Script UpToTheFirstClick() { return kIntoTheLotto + Script().Wait(26000); }
  static Script Click(int slot, int wait) { return Script().Click(SlotX(slot), SlotY(slot)).Wait(wait); }
};

TEST_F(LottoSetRun, ASetPlayedToItsEndWithWrongAnswersLidsAndTheRewardScreen) {
  // A first run finds the order the sounds are asked in and where the lids
  // go after two wrong answers; the same seed and clicks deal the same.
  const Script upToLids = UpToTheFirstClick();
  auto probe = Run(upToLids + Script().Quit());
  ASSERT_EQ(probe.exitCode, 0) << probe.standardError;
  const std::vector<int> asked = NumbersAfter(DebugLogLines(), "asked slots ");
  ASSERT_EQ(asked.size(), 6u);
  // One wrong answer, the right one; then two wrong in a row.
  // The first click's video is shot while it plays.
  const Script throughLids = upToLids + Click(asked[5], 500) + Script().Shot("video.png").Wait(5500) +
                             Click(asked[0], 17000) + Click(asked[5], 6000) + Click(asked[4], 9000);
  probe = Run(throughLids + Script().Shot("lids.png").Quit());
  ASSERT_EQ(probe.exitCode, 0) << probe.standardError;
  const std::vector<int> lids = NumbersAfter(DebugLogLines(), "a lid on slot ");
  ASSERT_EQ(lids.size(), 3u);
  // The lids leave two unmatched cards open, the right one among them.
  const auto lidShot = ReadShot("lids.png");
  ASSERT_TRUE(lidShot);
  EXPECT_EQ(std::count(lids.begin(), lids.end(), asked[1]), 0);
  // The three lids show one picture.
  const auto row = [&](int slot) {
    std::vector<int> values;
    for (int x = -100; x < 100; x += 4) {
      // Above the labels, clear of the hand.
      const testsupport::Rgb p = lidShot->At(SlotX(slot) + x, SlotY(slot) - 45);
      values.push_back(p.r + p.g + p.b);
    }
    return values;
  };
  const auto near = [](const std::vector<int>& a, const std::vector<int>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
      if (std::abs(a[i] - b[i]) > 90) return false;
    }
    return true;
  };
  EXPECT_TRUE(near(row(lids[0]), row(lids[1])));
  EXPECT_TRUE(near(row(lids[0]), row(lids[2])));
  // The video plays inside the clicked card's slot.
  const auto video = ReadShot("video.png");
  ASSERT_TRUE(video);
  // Along the label rows: the video's picture in the clicked slot, the
  // pattern in the slot below it.
  const int playing = asked[5];
  const int below = (playing + 2) % 6;
  int differing = 0;
  for (int x = -120; x < 120; ++x) {
    const testsupport::Rgb a = video->At(SlotX(playing) + x, SlotY(playing));
    const testsupport::Rgb b = video->At(SlotX(below) + x, SlotY(below));
    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
  }
  EXPECT_GT(differing, 20);

  Script rest = throughLids + Click(lids[0], 3000) + Click(asked[1], 17000);
  for (int i = 2; i < 6; ++i) rest = rest + Click(asked[static_cast<size_t>(i)], 17000);
  const auto run = Run(rest + Script().Wait(8000).Shot("reward.png").Key("esc").Wait(500).Text("b").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // Six discs lit one by one, each with its sound.
  EXPECT_EQ(CountStarts("AUDIO\\CLICKFIL.WAV"), 6);
  EXPECT_GE(CountStarts("AUDIO\\J46001.WAV"), 1) << "the lid's answer";
  EXPECT_GE(CountStarts("AUDIO\\DF\\A46034.WAV"), 1) << "the lids' line";
  // Through the brain screen (its stand-in) back to the hub's.
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"LLOTTOGAME::Release()", "TestGame 9039 record hub -1 after-brain 10026",
                                                     "TestGame 9045 Start"}));
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->CountNewItems(kLottoStatsIndex), 1);
  EXPECT_EQ(record->m_LLottoGame.firstTime, 0);
  // This visit's session (the probes left sessions of their own): six
  // right, three wrong answers and the lid.
  EXPECT_EQ(record->GetSessionCorrect(kLottoStatsIndex, 0), 6);
  EXPECT_EQ(record->GetSessionIncorrect(kLottoStatsIndex, 0), 4);
  // The saved game: the first set's discs shown, its reward shown, and the
  // category interrupted, to come back at its second set.
  std::ifstream in(ProgressFile(PlayData()), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<int> saved = ProgressValues(text.str());
  ASSERT_EQ(saved.size(), static_cast<size_t>(kProgressValues));
  EXPECT_EQ(saved[kCDShownAt], 1);
  EXPECT_EQ(saved[RewardAt(0, 0)], 2);
  EXPECT_EQ(saved[InterruptedAt(0)], 1);
  int discs = 0;
  for (int k = 0; k < 12; ++k) discs += saved[DiscAt(0, k)];
  EXPECT_EQ(discs, 6);
  // The reward screen shows the six discs of the set's cards, the others not.
  const auto reward = ReadShot("reward.png");
  ASSERT_TRUE(reward);
  for (int k = 0; k < 12; ++k) {
    // The disc's middle: the demo's discs are light on the dark reward
    // background.
    const testsupport::Rgb disc = reward->At(kDiscCorners[k][0] + 18, kDiscCorners[k][1] + 18);
    EXPECT_EQ(disc.r + disc.g + disc.b > 450, saved[DiscAt(0, k)] == 1) << "disc " << k;
  }
}

// How often the debug log says `part`.
int CountLines(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

TEST_F(LottoSetRun, ThirtySecondsWithoutAClickAskTheSoundAgainWithoutTheAnnouncement) {
  const auto run = Run(UpToTheFirstClick() + Script().Wait(38000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = DebugLogLines();
  EXPECT_EQ(CountLines(lines, "the host plays sound"), 2);
  // One announcement line (A46024 to A46026) only, before the first time.
  int announcements = 0;
  for (const auto& event : Sounds()) {
    for (const char* line : {"AUDIO\\DF\\A46024.WAV", "AUDIO\\DF\\A46025.WAV", "AUDIO\\DF\\A46026.WAV"}) {
      if (event.name == line) ++announcements;
    }
  }
  EXPECT_EQ(announcements, 1);
}

// The reward screen's four titles: each in the middle of its ring of discs,
// clear of the soldier and the host in the corners.
struct RewardTitle {
  const char* name;
  int x, y, w, h;
};
constexpr RewardTitle kRewardTitles[] = {
    {"Animals", 128, 121, 90, 30}, {"Machines", 431, 123, 90, 30}, {"People", 130, 343, 90, 30}, {"Music", 431, 342, 90, 30}};

TEST_F(LottoSetRun, TheBirdTheCDButtonAndACategoryButtonTwice) {
  // The CD button is there (a set was earned before), and the People
  // category was left in its second set.
  std::vector<int> saved = ClearedProgress();
  saved[kCDShownAt] = 1;
  saved[RewardAt(2, 0)] = 2;
  for (int k = 0; k < 12; ++k) saved[OrderAt(2, k)] = 11 - k;
  saved[InterruptedAt(2)] = 1;
  for (int k = 6; k < 12; ++k) saved[DiscAt(2, 11 - k)] = 0;
  for (int k = 0; k < 6; ++k) saved[DiscAt(2, 11 - k)] = 1;
  std::ofstream(ProgressFile(PlayData()), std::ios::binary) << ProgressText(saved);
  const auto run = Run(UpToTheFirstClick() + Script()
                                                 // The bird: the sound again.
                                                 .Click(kBirdX, kBirdY)
                                                 .Wait(12000)
                                                 .Shot("cdup.png")
                                                 // The CD button: its line, then the reward screen.
                                                 .Click(kCDButtonX, kCDButtonY)
                                                 .Wait(1500)
                                                 .Click(kCDButtonX, kCDButtonY)
                                                 .Wait(6000)
                                                 .Shot("cd.png")
                                                 // Back to the play by the exit guide.
                                                 .Click(kExitGuideX, kExitGuideY)
                                                 .Wait(12000)
                                                 .Shot("cdback.png")
                                                 // People, twice: its line, then back to its second set.
                                                 .Click(CategoryButtonX(2), kCategoryButtonY)
                                                 .Wait(1500)
                                                 .Click(CategoryButtonX(2), kCategoryButtonY)
                                                 .Wait(12000)
                                                 .Key("esc")
                                                 .Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const auto lines = DebugLogLines();
  EXPECT_TRUE(testsupport::InOrder(lines, {"the host plays sound", "the host plays sound",
                                          "SetupNextCardMatch - category 2 set 1", "the host plays sound"}));
  std::vector<std::string> names;
  for (const auto& event : Sounds()) names.push_back(event.name);
  EXPECT_TRUE(testsupport::InOrder(names, {"AUDIO\\CLICK.WAV", "AUDIO\\DF\\A46033.WAV", "AUDIO\\MAGIC.WAV",
                                          "AUDIO\\DF\\A46027.WAV", "AUDIO\\DF\\A46023.WAV",
                                          "AUDIO\\DF\\A46021.WAV"}));
  // The reward screen shows People's six earned discs.
  const auto cd = ReadShot("cd.png");
  ASSERT_TRUE(cd);
  const testsupport::Rgb earned = cd->At(144 + 18, 274 + 18);  // People's disc 11, earned
  const testsupport::Rgb other = cd->At(193 + 18, 275 + 18);   // People's disc 0, not yet
  EXPECT_GT(earned.r + earned.g + earned.b, 450);
  EXPECT_LT(other.r + other.g + other.b, 450);
  // Each category's title shows whole, uncovered by the soldier, the host
  // or a disc; an earned disc is round, the backdrop showing at its corners.
  const testsupport::DecodedJpeg backdrop = testsupport::ReadDemoJpeg("bitmap/LLotto/bkgdCD.jpg");
  ASSERT_TRUE(backdrop.ok);
  const auto backdropAt = [&backdrop](int x, int y) {
    const size_t i = (static_cast<size_t>(y) * backdrop.width + x) * 3;
    return testsupport::Rgb{backdrop.samples[i], backdrop.samples[i + 1], backdrop.samples[i + 2]};
  };
  const auto near = [](const testsupport::Rgb& a, const testsupport::Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 60;
  };
  for (const auto& title : kRewardTitles) {
    SCOPED_TRACE(title.name);
    int covered = 0, letters = 0;
    for (int y = title.y; y < title.y + title.h; ++y) {
      for (int x = title.x; x < title.x + title.w; ++x) {
        covered += near(cd->At(x, y), backdropAt(x, y)) ? 0 : 1;
        const testsupport::Rgb b = backdropAt(x, y);
        letters += b.r > 220 && b.g > 220 && b.b > 220 ? 1 : 0;
      }
    }
    EXPECT_GT(letters, 40);
    EXPECT_LT(covered, 20);
  }
  EXPECT_TRUE(near(cd->At(144 + 6, 274 + 6), backdropAt(144 + 6, 274 + 6)));
  EXPECT_FALSE(near(cd->At(144 + 18, 274 + 18), backdropAt(144 + 18, 274 + 18)));
  // Earned discs side by side stand apart: half-way between the middles
  // of two neighbours (the closest 25 pixels apart) the backdrop shows.
  constexpr int kPeopleEarned[6][2] = {{144, 405}, {107, 393}, {91, 374}, {92, 324}, {107, 287}, {144, 274}};
  for (int k = 0; k + 1 < 6; ++k) {
    const int x = (kPeopleEarned[k][0] + kPeopleEarned[k + 1][0]) / 2 + 18;
    const int y = (kPeopleEarned[k][1] + kPeopleEarned[k + 1][1]) / 2 + 18;
    EXPECT_TRUE(near(cd->At(x, y), backdropAt(x, y))) << "between People's discs " << 6 + k << " and " << 7 + k;
  }
  // Back in the play the CD button is up again, as before it was pressed.
  const auto up = ReadShot("cdup.png");
  const auto back = ReadShot("cdback.png");
  ASSERT_TRUE(up && back);
  int differing = 0;
  for (int y = kCDButtonY - 22; y < kCDButtonY + 22; ++y) {
    for (int x = kCDButtonX - 24; x < kCDButtonX + 24; ++x) {
      const testsupport::Rgb a = up->At(x, y), b = back->At(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
    }
  }
  EXPECT_LT(differing, 20);
}

TEST_F(LottoPlayRun, ACardWhoseVideoIsMissingIsJudgedAllTheSame) {
  WriteRecord(kPlayer);
  UseMediaWithout("video\\LLotto\\Animals\\lamb.bik");
  // The message is answered when it comes (an open box would let the
  // script's waits pass inside it).
  const auto run = Run(kIntoTheLotto + Script().Answer("OK").Wait(45000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The video glue's message, then the demonstration goes on: the card
  // flips and its line and reward sound follow.
  EXPECT_EQ(CountLines(DebugLogLines(), "message box: "), 1);
  std::vector<std::string> names;
  for (const auto& event : Sounds()) names.push_back(event.name);
  EXPECT_TRUE(testsupport::InOrder(names, {"AUDIO\\DF\\A46004.WAV", "AUDIO\\FLIP.WAV", "AUDIO\\DF\\A46005.WAV",
                                          "AUDIO\\ANIMALS\\RLAMB.WAV", "AUDIO\\DF\\A46006.WAV"}));
}

}  // namespace
}  // namespace lottotest
