// The champions board: its rules, and "facehs.dat" read (its damage said)
// and written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "play/face/face_champions.h"
#include "tests/face/face_text.h"
#include "tests/support/temp_dir.h"

namespace facetest {
namespace {

// Tests the champions' rules and the text file behind them: ranking and inserting a score, the
// form of a name, reading and saving. In the file each of the five entries takes a line, a name
// and a score, or the score alone when the name is blank. ReadChampions works on an open file and
// returns the fault as text, empty when there is none, while LoadChampions and SaveChampions take
// a path and return 1 or 0. Board fills entries from the front and leaves the rest blank with
// score 0; it must get at most five.
FaceChampionBoard Board(std::initializer_list<FaceChampion> entries) {
  FaceChampionBoard board{};
  std::size_t i = 0;
  for (const FaceChampion& entry : entries) board[i++] = entry;
  return board;
}

std::string ReadAll(const std::filesystem::path& path) {
  // Text mode, so on Windows the line ends come back as plain newlines; a file that cannot be
  // opened reads as an empty string.
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FaceChampions, RankAndInsert) {
  const FaceChampionBoard full =
      Board({{"ANN", 50}, {"BOB", 40}, {"CY", 30}, {"DEE", 20}, {"EVE", 10}});
  struct Case {
    const char* what;
    int score;
    int rank;
    FaceChampionBoard after;
  };
  // The rank is the number of entries with a score at least as high, so 30 gets rank 3, below the
  // equal CY; 10 would come sixth and gets -1.
  const Case cases[] = {
      {"equal to the fifth stays out", 10, -1, full},
      {"below the fifth stays out", 3, -1, full},
      {"above the fifth takes its place", 11, 4, Board({{"ANN", 50}, {"BOB", 40}, {"CY", 30}, {"DEE", 20}, {"ZOE", 11}})},
      {"equal to the third goes below it", 30, 3,
       Board({{"ANN", 50}, {"BOB", 40}, {"CY", 30}, {"ZOE", 30}, {"DEE", 20}})},
      {"a top score pushes the fifth off", 99, 0,
       Board({{"ZOE", 99}, {"ANN", 50}, {"BOB", 40}, {"CY", 30}, {"DEE", 20}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaceChampionBoard board = full;
    const int rank = ChampionRank(board, c.score);
    EXPECT_EQ(rank, c.rank);
    // A rank of -1 is no place on the board, so InsertChampion is called only from 0 up.
    if (rank >= 0) InsertChampion(&board, rank, "ZOE", c.score);
    EXPECT_EQ(board, c.after);
  }
  // An empty board takes any score above 0 first, and no score of 0.
  EXPECT_EQ(ChampionRank(FaceChampionBoard{}, 1), 0);
  EXPECT_EQ(ChampionRank(FaceChampionBoard{}, 0), -1);
}

TEST(FaceChampions, OnTheBoardAndEmpty) {
  const FaceChampionBoard board = Board({{"ANN_LEE", 5}, {"", 0}});
  EXPECT_TRUE(IsPlayerOnBoard(board, "ANN_LEE"));
  EXPECT_FALSE(IsPlayerOnBoard(board, "ANN"));
  EXPECT_FALSE(IsPlayerOnBoard(board, ""));
  EXPECT_FALSE(IsBoardEmpty(board));
  // Scores alone decide whether a board is empty: names with 0 or less do not fill it.
  EXPECT_TRUE(IsBoardEmpty(Board({{"ANN", 0}, {"BOB", -3}})));
  // A player's name as the board keeps it, and as it shows it.
  EXPECT_EQ(ChampionName("Ann Lee"), "Ann_Lee");
  // Blanks become underscores, since a blank parts name and score in the file, and the name is cut
  // to 14 characters: 12 letters, the underscore and one more.
  EXPECT_EQ(ChampionName("Maximilianus Augustus"), "Maximilianus_A");
  EXPECT_EQ(ShownChampionName("Ann_Lee"), "Ann Lee");
}

TEST(FaceChampions, FilesReadAsDecided) {
  struct Case {
    const char* what;
    const char* text;
    FaceChampionBoard board;
  };
  // A score alone keeps its line's place with a blank name, so 7 lands between ANN and BOB. Blank
  // lines are accepted after the fifth entry, not among the five.
  const Case cases[] = {
      {"five entries", "ANN 50\nBOB 40\nCY 30\nDEE 20\nEVE 10\n",
       Board({{"ANN", 50}, {"BOB", 40}, {"CY", 30}, {"DEE", 20}, {"EVE", 10}})},
      // One blank as a name, as an older writer left blank entries: the
      // lines after it keep their places.
      {"blank names written as a blank", "ANN 50\n  0\n  0\n  0\n  0\n", Board({{"ANN", 50}})},
      {"a score alone", "ANN 50\n7\nBOB 3\n0\n0\n", Board({{"ANN", 50}, {"", 7}, {"BOB", 3}})},
      {"a name longer than 14 is cut", "ABCDEFGHIJKLMNOPQRS 12\n0\n0\n0\n0\n", Board({{"ABCDEFGHIJKLMN", 12}})},
      {"windows line ends and blank lines after", "ANN 50\r\nBOB 40\r\n0\r\n0\r\n0\r\n\r\n\n",
       Board({{"ANN", 50}, {"BOB", 40}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // What the board held before is cleared first.
    FaceChampionBoard board = Board({{"OLD", 1}, {"OLD", 1}, {"OLD", 1}, {"OLD", 1}, {"OLD", 1}});
    const TextFile file = OpenText(c.text);
    EXPECT_EQ(ReadChampions(file.get(), &board), "");
    EXPECT_EQ(board, c.board);
  }
}

// A board that is not what the game writes is said, with its first fault.
TEST(FaceChampions, DamagedFilesAreSaid) {
  struct Case {
    const char* what;
    std::string text;
    const char* fault;
  };
  // A file that ends between entries is told by its count, one that ends inside an entry by the
  // line, counted from 1. Scores must not rise from line to line, and a sixth entry is a fault
  // although blank lines there are not.
  const Case cases[] = {
      {"an empty file", "", "holds 0 of its five entries"},
      {"cut short", "ANN 50\nBOB 40\n", "holds 2 of its five entries"},
      {"cut in an entry", "ANN 50\nBOB", "its line 2 is not a name and a score"},
      {"a score that is no number", "ANN lots\n0\n0\n0\n0\n", "its line 1 is not a name and a score"},
      {"three words", "ANN 5 5\n0\n0\n0\n0\n", "its line 1 is not a name and a score"},
      {"an empty line", "ANN 5\n\n0\n0\n0\n", "its line 2 is not a name and a score"},
      {"a score below 0", "ANN 5\nBOB -3\n0\n0\n0\n", "its line 2 has a score below 0"},
      {"a huge score", "ANN 99999999999999\n0\n0\n0\n0\n", "its line 1 has a score beyond any score"},
      {"a control character", "AN\x01N 5\n0\n0\n0\n0\n", "its line 1 holds a control character"},
      {"scores out of order", "ANN 5\nBOB 40\n0\n0\n0\n", "does not hold its scores best first"},
      {"lines beyond the fifth", "A 6\nB 5\nC 4\nD 3\nE 2\nF 1\n", "holds more than its five entries"},
      {"random bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "its line 1 is not a name and a score"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaceChampionBoard board;
    const TextFile file = OpenText(c.text);
    EXPECT_EQ(ReadChampions(file.get(), &board), c.fault);
  }
}

TEST(FaceChampions, ABoardWithBlankEntriesComesBackWhole) {
  const testsupport::TempDir dir("facehs");
  const std::string path = (dir.Path() / "facehs.dat").string();
  const FaceChampionBoard board = Board({{"ANN", 9}, {"", 5}, {"Ann_Lee", 4}, {"", 2}});
  ASSERT_EQ(SaveChampions(path, board), 1);
  // A blank entry is its score alone.
  EXPECT_EQ(ReadAll(path), "ANN 9\n5\nAnn_Lee 4\n2\n0\n");
  FaceChampionBoard back = Board({{"OLD", 1}});
  std::string fault = "before";
  EXPECT_EQ(LoadChampions(path, &back, &fault), 1);
  EXPECT_EQ(fault, "");
  EXPECT_EQ(back, board);
}

TEST(FaceChampions, AMissingFileIsAnEmptyBoard) {
  const testsupport::TempDir dir("facehs");
  FaceChampionBoard board = Board({{"OLD", 1}});
  std::string fault = "before";
  // No file is no fault: the result is 0, the fault text is emptied and the old entries are
  // cleared.
  EXPECT_EQ(LoadChampions((dir.Path() / "facehs.dat").string(), &board, &fault), 0);
  EXPECT_EQ(fault, "");
  EXPECT_EQ(board, FaceChampionBoard{});
}

TEST(FaceChampions, AWriteThatFailsLeavesTheOldBoard) {
  const testsupport::TempDir dir("facehs");
  const std::filesystem::path path = dir.Write("facehs.dat", "ANN 50\nBOB 40\n");
  // The temporary file cannot be made: a folder stands in its place.
  std::filesystem::create_directory(path.string() + ".tmp");
  // SaveChampions needs the path with .tmp added before it touches the real file, so a failure
  // there returns 0 and leaves the old text as it was.
  EXPECT_EQ(SaveChampions(path.string(), Board({{"ZOE", 99}})), 0);
  EXPECT_EQ(ReadAll(path), "ANN 50\nBOB 40\n");
}

}  // namespace
}  // namespace facetest
