// The movie slots in the player's folder: a movie loads and is saved on the
// way out with the record's fields; a damaged file is told over its scene,
// kept aside with its voice track, and the slot opens empty; a save that
// fails, or is stopped at any of its system calls, keeps the movie saved
// before.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "tests/screens/movie/maker/maker_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/run_program.h"
#include "tests/support/run_results.h"

namespace makertest {
namespace {

namespace fs = std::filesystem;
using testsupport::InOrder;
using testsupport::MessageBoxTexts;

constexpr const char* kDamagedText = "This movie could not be read";
constexpr const char* kCannotSaveText = "The movie could not be saved";

int CountHolding(const std::vector<std::string>& texts, const std::string& text) {
  return testsupport::CountLinesHolding(texts, text);
}

class MakerSlots : public MakerRun {
 protected:
  // Into the movie maker, whose first frame brings a message: answered,
  // then the greeting and the blinking are waited out.
  static Script ToldOnEntry() { return IntoTheMovieMaker(500) + Script().Answer("OK").Wait(kGreetingOverMs); }
  // A frog placed, its path recorded, and Play.
  static Script MakeAndPlayAMovie() {
    return DragFrogTo(300, 250) + DragAlong(300, 250, 700) + Script().Click(kPlayX, kButtonY).Wait(3000);
  }
  // Slot 0's movie cut to half beside a voice track of its own.
  struct HalfMovie {
    std::string movie, voice;
  };
  HalfMovie WriteHalfMovieWithVoice() {
    HalfMovie half{MovieBytes(0, 0, FrogAndApple()), testsupport::SilenceWaveBytes(2000)};
    half.movie.resize(half.movie.size() / 2);
    WriteMovie(0, half.movie);
    testsupport::WriteText(VoiceFile(PlayData(), 0).string(), half.voice);
    return half;
  }
};

TEST_F(MakerSlots, AMovieAsTheProgramWritesItLoadsAndIsWrittenBackByteForByte) {
  const std::string movie = MovieBytes(5, 3, FrogAndApple());
  WriteMovie(3, movie);
  WriteMakerRecord(3, {2, 2, 2, 2, 0, 0}, 2, 7);
  // The first-time flag shows the demo, which Esc does not end: the end of
  // the run closes the program, and the movie maker saves on its way out.
  const auto run = Run(IntoTheMovieMaker(1500) + Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"=== MTSCENARIO5GAME::Start()", "MTS5::LoadMovieData() 2 sprites, effect 5 music 3",
                                     "MTS5 the demo starts", "=== MTS5::SaveMovieData()"}))
      << MakerLog();
  EXPECT_EQ(ReadMovie(3), movie);
  // The record's three fields are written back: the flags as 0 or 1.
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.currentPicture, 3);
  EXPECT_EQ(record->m_Composition.firstTimePlayer, 1);
  EXPECT_EQ(record->m_Composition.firstTimeRec, 1);
}

// A damaged movie is told in a message naming its file, kept aside as
// "movie00.dat.bad" and its slot opens empty; a missing one is a new movie.
TEST_F(MakerSlots, ADamagedMovieIsToldKeptAsideAndItsSlotOpensEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
    bool told;
  };
  std::string cut = MovieBytes(0, 0, FrogAndApple());
  cut.resize(cut.size() - 30);
  std::vector<SpriteRecord> unknown = FrogAndApple();
  unknown[1].id = 59;
  std::string negative = MovieBytes(0, 0, {});
  negative[8] = '\xF9', negative[9] = negative[10] = negative[11] = '\xFF';
  const Case cases[] = {
      {"no file: a new movie, nothing told", "", false},
      {"cut short in its second record", cut, true},
      {"a catalogue id past the last", MovieBytes(0, 0, unknown), true},
      {"a visual effect past the last", MovieBytes(8, 0, {}), true},
      {"a record count of -7", negative, true},
  };
  const fs::path kept = MovieFile(PlayData(), 0).string() + ".bad";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(MovieFile(PlayData(), 0));
    fs::remove(kept);
    if (!c.bytes.empty()) WriteMovie(0, c.bytes);
    WriteMakerRecord(0);
    const auto run = Run(IntoTheMovieMaker(1500) + Script().Key("esc").Wait(1000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto texts = MessageBoxTexts(run.standardError);
    EXPECT_EQ(CountHolding(texts, kDamagedText), c.told ? 1 : 0) << run.standardError;
    EXPECT_EQ(texts.size(), c.told ? 1u : 0u) << run.standardError;
    // The slot held an empty movie: effect 0, no music, no sprites.
    EXPECT_EQ(ReadMovie(0), MovieBytes(0, 0, {}));
    if (!c.told) {
      EXPECT_FALSE(fs::exists(kept));
      continue;
    }
    EXPECT_EQ(testsupport::ReadText(kept.string()), c.bytes);
    // The message names the file where it lay, and where it is kept.
    const std::string& text = texts[0];
    EXPECT_NE(text.find(MovieFile(PlayData(), 0).string()), std::string::npos) << text;
    EXPECT_NE(text.find("movie00.dat.bad"), std::string::npos) << text;
  }
}

// Cut to half beside its voice track, a movie is told, kept aside with its
// voice, and the new movie the child makes in its slot plays without that
// voice; the damaged bytes are still there when the program has ended.
TEST_F(MakerSlots, ADamagedMoviesVoiceIsKeptAsideAndDoesNotPlayWithTheNewMovie) {
  const HalfMovie half = WriteHalfMovieWithVoice();
  WriteMakerRecord(0);
  const auto run = Run(ToldOnEntry() + MakeAndPlayAMovie() + Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_EQ(CountHolding(MessageBoxLines(), kDamagedText), 1) << MakerLog();
  EXPECT_NE(DebugLog().find("its voice track as movie00.wav.bad"), std::string::npos) << MakerLog();
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 play started", "=== MTS5::SaveMovieData()"})) << MakerLog();
  for (const std::string& name : SoundNames()) {
    EXPECT_EQ(name.find("movie00"), std::string::npos) << name;
    EXPECT_EQ(name.find("MOVIE00"), std::string::npos) << name;
  }
  EXPECT_TRUE(testsupport::ReadText(MovieFile(PlayData(), 0).string() + ".bad") == half.movie);
  EXPECT_TRUE(testsupport::ReadText(VoiceFile(PlayData(), 0).string() + ".bad") == half.voice);
  EXPECT_FALSE(fs::exists(VoiceFile(PlayData(), 0)));
  // The new movie, the frog, is in the slot.
  EXPECT_GT(ReadMovie(0).size(), MovieBytes(0, 0, {}).size());
}

// A damaged movie that cannot be kept aside (a folder holds its kept
// name) stays as it is: told, with its voice neither played nor thrown
// away, and nothing saved over it.
TEST_F(MakerSlots, ADamagedMovieThatCannotBeKeptAsideIsNeverWrittenOver) {
  const HalfMovie half = WriteHalfMovieWithVoice();
  fs::create_directories(MovieFile(PlayData(), 0).string() + ".bad/x");
  WriteMakerRecord(0);
  const auto run = Run(ToldOnEntry() + MakeAndPlayAMovie() +
                       Script().Click(kTrashX, kButtonY).Wait(300).Click(kTrashX, kButtonY).Wait(300) +
                       Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_EQ(CountHolding(MessageBoxLines(), kDamagedText), 1) << MakerLog();
  EXPECT_NE(DebugLog().find("stays as it is"), std::string::npos) << MakerLog();
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 play started", "MTS5 movie thrown away", "not saved"})) << MakerLog();
  EXPECT_TRUE(ReadMovie(0) == half.movie);
  EXPECT_TRUE(testsupport::ReadText(VoiceFile(PlayData(), 0).string()) == half.voice);
  for (const std::string& name : SoundNames()) EXPECT_EQ(name.find("movie00"), std::string::npos) << name;
}

// The message of a damaged movie comes over the scene it was for: a click on
// the second scene, whose movie is damaged, shows that scene under it.
TEST_F(MakerSlots, TheDamagedMoviesMessageComesOverTheSceneClicked) {
  WriteMovie(0, MovieBytes(0, 0, FrogAndApple()));
  std::string cut = MovieBytes(0, 0, FrogAndApple());
  cut.resize(40);
  WriteMovie(1, cut);
  WriteMakerRecord(0, {2, 2, 0, 0, 0, 0});
  const auto run = Run(IntoTheMovieMaker() + Script().Shot("first.png").Click(SceneX(1), kSceneY).Wait(200).Shot(
                                                 "told.png").Answer("OK").Wait(500).Shot("second.png") +
                       Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountHolding(MessageBoxLines(), kDamagedText), 1) << MakerLog();
  const auto first = ReadShot("first.png");
  const auto told = ReadShot("told.png");
  const auto second = ReadShot("second.png");
  ASSERT_TRUE(first && told && second);
  // Above the box, in the stage: the second scene.
  int differ = 0, same = 0;
  for (int x = kStageLeft; x < kStageRight; x += 4) {
    const int y = kStageTop + 10;
    differ += first->At(x, y) == second->At(x, y) ? 0 : 1;
    same += told->At(x, y) == second->At(x, y) ? 1 : 0;
  }
  ASSERT_GT(differ, 20) << "the two scenes look alike here";
  EXPECT_EQ(same, (kStageRight - kStageLeft + 3) / 4);
}

TEST_F(MakerSlots, QuitInADialogSavesTheMovieAndTheRecordsFieldsFirst) {
  // The damaged file's message is answered Quit: the program ends from the
  // dialog, the slot's (empty) movie and the record's fields saved first.
  std::string cut = MovieBytes(0, 0, FrogAndApple());
  cut.resize(20);
  WriteMovie(2, cut);
  WriteMakerRecord(2, {2, 2, 2, 0, 0, 0}, 5, 0);
  const auto run = Run(Script().Wait(300).Key("l").Text("9058").Key("enter").Wait(300).Answer("QUIT").Text("9059").Key(
      "enter").Wait(3000));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 the program ends from a dialog", "=== MTS5::SaveMovieData()"})) << MakerLog();
  EXPECT_EQ(ReadMovie(2), MovieBytes(0, 0, {}));
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.firstTimePlayer, 1);
  EXPECT_EQ(record->m_Composition.currentPicture, 2);
}

// A movie whose path holds two points past its end index: written back
// without them, so the old file and the new one differ.
std::string OldMovie() {
  std::vector<SpriteRecord> records = FrogAndApple();
  records[0].path.push_back({50, 1, 1, 1, 0, 0.75f});
  records[0].path.push_back({50, 1, 1, 1, 0, 0.75f});
  return MovieBytes(1, 2, records);
}

TEST_F(MakerSlots, ASaveThatCannotWriteKeepsTheOldMovieAndSaysSoOnce) {
  WriteMovie(0, OldMovie());
  WriteMakerRecord(0);
  // A folder where the save's temporary file goes.
  fs::create_directories(MovieFile(PlayData(), 0).string() + ".tmp");
  const auto run = Run(IntoTheMovieMaker(1500) + Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountHolding(MessageBoxTexts(run.standardError), kCannotSaveText), 1) << run.standardError;
  EXPECT_EQ(ReadMovie(0), OldMovie());
  // The way out went on: the composition's stand-in started.
  EXPECT_TRUE(InOrder(MakerLines(), {"cannot write", "TestGame 9058 Start"})) << MakerLog();
}

TEST_F(MakerSlots, StoppedAtAnyCallOfItsSaveTheSlotHoldsTheOldMovieOrTheNewOneWhole) {
  WriteMovie(0, OldMovie());
  WriteMakerRecord(0);
  const std::string newMovie = [] {
    std::vector<SpriteRecord> records = FrogAndApple();
    return MovieBytes(1, 2, records);
  }();
  const Script scenario = IntoTheMovieMaker(1500) + Script().Key("esc").Wait(1000);
  const fs::path start = Folder() / "start";
  fs::copy(PlayData(), start, fs::copy_options::recursive);

  auto killedRun = [&](long n) {
    UseProgram(testsupport::BinFolder() + "/kill-at-syscall");
    SetEnv("KILL_AT_SYSCALL_PROGRAM", testsupport::BinFolder() + "/" + testsupport::kMixedProgram);
    SetEnv("KILL_AT_SYSCALL_UNDER", std::string(kPlayer) + ".REC");
    SetEnv("KILL_AT_SYSCALL_N", std::to_string(n));
    SetEnv("KILL_AT_SYSCALL_REPORT", (Folder() / "kill.txt").string());
    const auto run = Run(scenario);
    UseProgram(testsupport::kMixedProgram);
    for (const char* name : {"KILL_AT_SYSCALL_PROGRAM", "KILL_AT_SYSCALL_UNDER", "KILL_AT_SYSCALL_N",
                             "KILL_AT_SYSCALL_REPORT"}) {
      SetEnv(name, "");
    }
    std::vector<std::string> calls = testsupport::ReadLines((Folder() / "kill.txt").string());
    if (!calls.empty()) calls.erase(calls.begin());
    return std::make_pair(run, calls);
  };
  const auto [whole, calls] = killedRun(0);
  ASSERT_EQ(whole.exitCode, 0) << whole.standardError;
  ASSERT_EQ(ReadMovie(0), newMovie);
  int stopped = 0;
  for (size_t n = 1; n <= calls.size(); ++n) {
    // The calls of the movie's save; the record's come after it.
    if (calls[n - 1].find("movie00") == std::string::npos) continue;
    ++stopped;
    SCOPED_TRACE("killed at " + calls[n - 1]);
    fs::remove_all(PlayData());
    fs::copy(start, PlayData(), fs::copy_options::recursive);
    killedRun(static_cast<long>(n));
    const std::string after = ReadMovie(0);
    EXPECT_TRUE(after == OldMovie() || after == newMovie) << after.size() << " bytes";
    // Started again, the movie maker opens the slot without a word.
    const auto again = Run(IntoTheMovieMaker(1500) + Script().Key("esc").Wait(1000));
    EXPECT_EQ(again.exitCode, 0) << again.standardError;
    EXPECT_TRUE(MessageBoxTexts(again.standardError).empty()) << again.standardError;
    EXPECT_EQ(ReadMovie(0), newMovie);
    if (HasFailure()) break;
  }
  EXPECT_GE(stopped, 2);
}

}  // namespace
}  // namespace makertest
