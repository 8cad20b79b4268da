// The movie slots in the player's folder: a movie loads and is saved on the
// way out with the record's fields; a damaged file is told and the slot
// opens empty; a save that fails, or is stopped at any of its system calls,
// keeps the movie saved before.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "tests/screens/movie/maker/maker_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/run_program.h"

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

class MakerSlots : public MakerRun {};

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

TEST_F(MakerSlots, ADamagedMovieIsToldAndItsSlotOpensEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
    bool told;
  };
  std::string cut = MovieBytes(0, 0, FrogAndApple());
  cut.resize(cut.size() - 30);
  std::vector<SpriteRecord> unknown = FrogAndApple();
  unknown[1].id = 59;
  const Case cases[] = {
      {"no file: a new movie, nothing told", "", false},
      {"cut short in its second record", cut, true},
      {"a catalogue id past the last", MovieBytes(0, 0, unknown), true},
      {"a visual effect past the last", MovieBytes(8, 0, {}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(MovieFile(PlayData(), 0));
    if (!c.bytes.empty()) WriteMovie(0, c.bytes);
    WriteMakerRecord(0);
    const auto run = Run(IntoTheMovieMaker(1500) + Script().Key("esc").Wait(1000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto texts = MessageBoxTexts(run.standardError);
    EXPECT_EQ(CountHolding(texts, kDamagedText), c.told ? 1 : 0) << run.standardError;
    EXPECT_EQ(texts.size(), c.told ? 1u : 0u) << run.standardError;
    // The slot held an empty movie: effect 0, no music, no sprites.
    EXPECT_EQ(ReadMovie(0), MovieBytes(0, 0, {}));
  }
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
