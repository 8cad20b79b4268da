// The board: the next rhyming square, the slides, the symbols, the words'
// clips, and the level and the prize of the game's end.
#include <gtest/gtest.h>

#include "tests/rb/rb_fixture.h"
#include "words/rb/rb_board.h"
#include "words/rb/rb_game.h"

namespace {

class RBBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RBRhymeData data = rbfixture::Pools(4, 11, {"at", "oat", "ed", "un"});
    data.pools[0][0] = "cat";
    data.pools[0][1] = "hat";
    data.pools[1][0] = "boat";
    pool_.Load(data);
    // Square 0 "cat", 1 "boat", 2 "hat", then words of pools 2 and 3 only.
    std::array<RBCard, kRBSquares> words{};
    for (int square = 0; square < kRBSquares; ++square) words[square] = RBCard{2 + square % 2, 2, -1};
    words[0] = {0, 0, -1};
    words[1] = {1, 0, -1};
    words[2] = {0, 1, -1};
    board_.SetWords(words);
  }
  CWordPool pool_;
  CRBBoard board_;
};

TEST_F(RBBoardTest, TheNextRhymingSquareLiesAheadOfTheCarAndRhymesByItsEnding) {
  struct Case {
    const char* what;
    RBCard card;
    int car;
    int expected;
  };
  const Case cases[] = {
      {"before the road square 0 counts", {0, 5, -1}, -1, 0},
      {"the car's own square never counts", {0, 5, -1}, 0, 2},
      {"boat holds 'at' but does not rhyme with cat", {0, 5, -1}, 1, 2},
      {"the car on the last rhyme: none ahead", {0, 5, -1}, 2, -1},
      {"oat finds boat", {1, 5, -1}, -1, 1},
      {"pool 2 words every second square", {2, 7, -1}, 3, 4},
      {"a special card rhymes with nothing", {-1, -1, 2}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(board_.NextRhymingSquare(pool_, c.card, c.car), c.expected);
  }
}

TEST_F(RBBoardTest, SlidesSymbolsAndClips) {
  for (const CRBBoard::Slide& slide : CRBBoard::kSlides) {
    EXPECT_TRUE(CRBBoard::IsSlide(slide.from));
    // Every target is itself a slide start, leading back.
    EXPECT_TRUE(CRBBoard::IsSlide(slide.to));
    EXPECT_EQ(board_.GetTargetSlideSquare(slide.to), slide.from);
    EXPECT_FALSE(CRBBoard::CutAnimation(slide.from).empty());
    EXPECT_EQ(CRBBoard::CutAnimation(slide.from), CRBBoard::CutAnimation(slide.to));
  }
  EXPECT_EQ(board_.GetTargetSlideSquare(14), 7);
  EXPECT_EQ(board_.GetTargetSlideSquare(7), 14);
  EXPECT_FALSE(CRBBoard::IsSlide(6));
  EXPECT_EQ(CRBBoard::GetSymbolSquare("|"), 16);
  EXPECT_EQ(CRBBoard::GetSymbolSquare("$"), 27);
  EXPECT_EQ(CRBBoard::GetSymbolSquare("@"), 24);
  EXPECT_EQ(CRBBoard::GetSymbolSquare("*"), 31);
  EXPECT_EQ(CRBBoard::GetSymbolSquare("~"), 0);
  EXPECT_EQ(CRBBoard::SymbolAt(31), 0);
  EXPECT_EQ(CRBBoard::SymbolAt(16), 3);
  EXPECT_EQ(CRBBoard::SymbolAt(15), -1);
  // A square without a symbol: lighting does nothing.
  board_.LightSymbol(15, true);
  for (int symbol = 0; symbol < 4; ++symbol) EXPECT_FALSE(board_.IsSymbolLit(symbol));
  board_.LightSymbol(24, true);
  EXPECT_TRUE(board_.IsSymbolLit(1));
  // Square 0 is an ordinary square; only -1 has no word.
  EXPECT_EQ(board_.WordClipName(pool_, 0, 'l', false), "audio\\rb\\lcat.wav");
  EXPECT_EQ(board_.WordClipName(pool_, 1, 'p', true), "audio\\rb\\pboat2.wav");
  EXPECT_EQ(board_.WordClipName(pool_, -1, 'l', false), "");
}

TEST(RBGameRules, TheLevelStaysWithinOneToFourAndTheBrainItemNeedsHalf) {
  struct Level {
    int level, right, wrong, next;
  };
  for (const Level c : {Level{1, 3, 0, 2}, Level{3, 5, 0, 4}, Level{4, 9, 0, 4}, Level{2, 0, 1, 1}, Level{1, 0, 4, 1},
                        Level{3, 2, 0, 3}, Level{0, 0, 0, 1}, Level{7, 0, 0, 4}}) {
    EXPECT_EQ(RBGAME::NextLevel(c.level, c.right, c.wrong), c.next) << c.level << " " << c.right << " " << c.wrong;
  }
  EXPECT_FALSE(RBGAME::EarnsBrainItem(0, 0));
  EXPECT_TRUE(RBGAME::EarnsBrainItem(1, 1));
  EXPECT_FALSE(RBGAME::EarnsBrainItem(1, 2));
  EXPECT_EQ(RBGAME::PrizeGame(36), 9028);
  EXPECT_EQ(RBGAME::PrizeGame(37), 9028);
  EXPECT_EQ(RBGAME::PrizeGame(38), 9034);
  EXPECT_EQ(RBGAME::PrizeGame(39), 9034);
}

// Which car a turn's slide test sends down: one that reached a slide start
// in this turn, the current car first; a car left on a slide's end by an
// earlier turn (a climb from 5 ends on 20, itself the start of the way
// back) stays, whatever kind of turn moves the other.
TEST(RBGameRules, OnlyACarThatReachedASlideStartThisTurnSlides) {
  struct Case {
    const char* what;
    int current;
    std::array<int, 2> start, now;
    std::array<bool, 2> slid;
    int slides;
  };
  const Case cases[] = {
      {"the current car drove onto 14", 1, {3, 9}, {3, 14}, {false, false}, 1},
      {"the other car stands on 20 since it climbed", 0, {8, 20}, {12, 20}, {false, false}, -1},
      {"a special card moves only the current car", 0, {4, 20}, {16, 20}, {false, false}, -1},
      {"a switch card moves both: the current one first", 0, {14, 7}, {7, 14}, {false, false}, 0},
      {"the other car switched onto 22", 0, {22, 3}, {3, 22}, {false, false}, 1},
      {"once slid, the car rests on the slide's end", 1, {2, 5}, {2, 20}, {false, true}, -1},
      {"the other one's slide after the first", 0, {22, 14}, {33, 22}, {true, false}, 1},
      {"moved and back again is not a move", 1, {0, 20}, {0, 20}, {false, false}, -1},
      {"an ordinary square", 1, {0, 6}, {0, 8}, {false, false}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RBGAME::CarToSlide(c.current, c.start, c.now, c.slid), c.slides);
  }
}

TEST(RBGameRules, TheWinnerStandsAtTheEndOfTheRoad) {
  struct Case {
    int current;
    std::array<int, 2> squares;
    int winner;
  };
  for (const Case& c : {Case{0, {36, 10}, 0}, Case{0, {10, 39}, 1}, Case{1, {37, 38}, 1}, Case{0, {37, 38}, 0},
                        Case{1, {35, 35}, -1}}) {
    EXPECT_EQ(RBGAME::CheckWinning(c.current, c.squares), c.winner) << c.squares[0] << " " << c.squares[1];
  }
}

}  // namespace
