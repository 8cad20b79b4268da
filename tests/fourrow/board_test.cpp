// The board's catalogue and layout, lines of four, the card draw and the
// jars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "play/fourrow/fourrow_card.h"
#include "play/fourrow/fourrow_data.h"
#include "tests/fourrow/fourrow_fixture.h"

namespace fourrowtest {
namespace {

// A stream over the text, closed by the caller.
FILE* Open(const std::string& text) {
  // A temporary stream deletes itself when closed. It is rewound because writing leaves the
  // position at the end, where a reader would find nothing.
  FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  return file;
}

// Builds catalogue text from a few fields. The defaults give a playable 4 x 4 board, so a test
// changes only the field it is about.
struct Catalogue {
  int rows = 4;
  int columns = 4;
  // Goes into #NUMTILES and sets how many tile lines are written, independently of rows and
  // columns, so the table can be too short or too long for the board.
  int lines = 16;
  std::string cards = "#CARDS #NUMATTRIBS 2 #ATTRIBS red Blue";
  std::string extra;

  std::string Text() const {
    std::string text = "#TILEWIDTH 30 #TILEHEIGHT 20\n#BOARD #NUMROWS " + std::to_string(rows) + " #NUMCOLS " +
                       std::to_string(columns) + " #LEFT 5 #TOP 7 #SPACING 2 #NUMTILES " + std::to_string(lines) +
                       "\n#TILES\n";
    for (int i = 0; i < lines; ++i) {
      // Line numbers start at 1 while words and pictures count from 0: i = 3 gives "4 red w3 thing
      // bitmap\t3.jpg", the entry checked as tiles[3].
      text += std::to_string(i + 1) + " red w" + std::to_string(i) + " thing bitmap\\t" + std::to_string(i) + ".jpg\n";
    }
    return text + cards + "\n" + extra;
  }
};

FourRowBoardData ReadBoard(const std::string& text) {
  FILE* file = Open(text);
  FourRowBoardData data = ReadFourRowBoard(file);
  std::fclose(file);
  return data;
}

// Runs the readers one after another on a single open stream, in the order in which their sections
// stand in the text.
TEST(FourRowCatalogue, ReadsTheBoardTheCardsTheJarAndThePopups) {
  Catalogue catalogue;
  catalogue.extra = "#CANDY #MAXCANDIES 8\n#NUMPOPUPS 2 #POPUP1 3 4 #POPUP2 5";
  FILE* file = Open(catalogue.Text());
  const FourRowBoardData board = ReadFourRowBoard(file);
  EXPECT_EQ(board.tileWidth, 30);
  EXPECT_EQ(board.tileHeight, 20);
  EXPECT_EQ(board.rows, 4);
  EXPECT_EQ(board.columns, 4);
  EXPECT_EQ(board.left, 5);
  EXPECT_EQ(board.top, 7);
  EXPECT_EQ(board.spacing, 2);
  ASSERT_EQ(board.tiles.size(), 16u);
  // Tile words are upper-cased, card words kept as written.
  EXPECT_EQ(board.tiles[3].attributes[0], "RED");
  // The second word differs on each line, so it proves that entry 3 came from its own line, which
  // "RED" alone could not.
  EXPECT_EQ(board.tiles[3].attributes[1], "W3");
  EXPECT_EQ(board.tiles[3].picture, "bitmap\\t3.jpg");
  EXPECT_TRUE(IsPlayableBoard(board));
  EXPECT_EQ(ReadFourRowCards(file), (std::vector<std::string>{"red", "Blue"}));
  EXPECT_EQ(ReadFourRowMaxCandies(file), 8);
  EXPECT_EQ(ReadFourRowPopupCount(file), 2);
  // Start values that the catalogue does not contain, so a pair left unwritten would be noticed.
  int a = -1, b = -1;
  EXPECT_TRUE(ReadFourRowPopup(file, 1, &a, &b));
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
  // A pair cut short, or a section missing, leaves both as they were.
  EXPECT_FALSE(ReadFourRowPopup(file, 2, &a, &b));
  // Section 2 holds the single number 5 and section 3 does not exist. A still being 3 afterwards
  // shows that a half-read pair is not stored.
  EXPECT_FALSE(ReadFourRowPopup(file, 3, &a, &b));
  EXPECT_EQ(a, 3);
  std::fclose(file);
}

// A board is playable from 4 rows and 4 columns up, provided the table has a line for each tile
// after the reader has cut it to 36 lines.
TEST(FourRowCatalogue, RefusesBoardsItCannotPlay) {
  struct Case {
    const char* what;
    Catalogue catalogue;
    bool playable;
  };
  Catalogue small;
  small.rows = 3;
  Catalogue narrow;
  narrow.columns = 3;
  Catalogue shortTable;
  shortTable.lines = 15;
  Catalogue largest;
  largest.rows = 6;
  largest.columns = 6;
  // 6 x 6 needs 36 tiles. The four surplus lines are dropped on reading and the board remains
  // playable.
  largest.lines = 40;
  Catalogue tooLarge;
  tooLarge.rows = 6;
  tooLarge.columns = 7;
  // The text does supply all 42 lines, but 36 are kept, so 6 x 7 is refused for lack of lines and
  // not because of its shape.
  tooLarge.lines = 42;
  const Case cases[] = {
      {"4 x 4 with 16 lines", Catalogue{}, true},
      {"3 rows", small, false},
      {"3 columns", narrow, false},
      {"a tile without a line", shortTable, false},
      {"6 x 6 of 36 kept lines", largest, true},
      {"42 tiles: more than the 36 lines kept", tooLarge, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FourRowBoardData board = ReadBoard(c.catalogue.Text());
    EXPECT_LE(board.tiles.size(), 36u);
    EXPECT_EQ(IsPlayableBoard(board), c.playable);
  }
  // An empty catalogue: every size missing.
  const FourRowBoardData empty = ReadBoard("");
  // A missing number reads as -1, which tells it apart from a size of 0 given in the file.
  EXPECT_EQ(empty.rows, -1);
  EXPECT_TRUE(empty.tiles.empty());
  EXPECT_FALSE(IsPlayableBoard(empty));
  // Wild sizes stay within the screen's reach.
  const FourRowBoardData wild = ReadBoard(
      "#TILEWIDTH 99999999 #TILEHEIGHT 5 #BOARD #NUMROWS 4 #NUMCOLS 4 #LEFT -2147483647 #TOP 1 #SPACING 99999");
  // Sizes are limited to 640 and the left edge to -640, so that later sums of positions and steps
  // can't overflow: 99999999 becomes 640.
  EXPECT_EQ(wild.tileWidth, 640);
  EXPECT_EQ(wild.left, -640);
  EXPECT_EQ(wild.spacing, 640);
}

TEST(FourRowBoard, LaysOutARandomPermutationWithEdgeLinks) {
  Catalogue catalogue;
  catalogue.rows = 4;
  catalogue.columns = 5;
  // Four lines more than the 20 tiles need, so a shuffle over the whole table would show up as a
  // picture number of 20 or above.
  catalogue.lines = 24;
  FILE* file = Open(catalogue.Text());
  CFourRowBoard board;
  ASSERT_TRUE(board.Load(file));
  std::fclose(file);
  // Setup runs twice on the same board, so the second round also shows that a new layout replaces
  // the old one completely.
  for (unsigned seed : {1u, 2u}) {
    std::srand(seed);
    board.Setup(-1, 640, 480);
    std::vector<int> pictures;
    board.ForEachTile([&](CFourRowTile& tile) { pictures.push_back(tile.m_nPicture); });
    std::vector<int> sorted = pictures;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i) expected[static_cast<size_t>(i)] = i;
    // Only the first rows x columns lines of the table, each once.
    EXPECT_EQ(sorted, expected);
    // Sorting hides the order, so this separate check makes sure that the pictures were really
    // shuffled.
    EXPECT_NE(pictures, expected);
  }
  // Positions: (spacing + size) a step from the board's corner.
  EXPECT_EQ(board.Tile(2, 3)->m_nX, 5 + 3 * 32);
  // One step down is the tile height of 20 plus the spacing of 2, so row 2 lies at 7 + 44 = 51.
  // Across, a step is 30 + 2, which puts column 3 at 101.
  EXPECT_EQ(board.Tile(2, 3)->m_nY, 7 + 2 * 22);
  EXPECT_EQ(board.CountFree(), 20);
  // Links: none past the edges, the neighbours inside.
  const CFourRowTile* corner = board.Tile(0, 0);
  EXPECT_EQ(corner->m_pLinks[CFourRowTile::kLeft], nullptr);
  EXPECT_EQ(corner->m_pLinks[CFourRowTile::kAbove], nullptr);
  // A diagonal needs both its row and its column to exist. Column 1 is there, but no row lies
  // above, so the link is null.
  EXPECT_EQ(corner->m_pLinks[CFourRowTile::kUpRight], nullptr);
  EXPECT_EQ(corner->m_pLinks[CFourRowTile::kDownLeft], nullptr);
  EXPECT_EQ(corner->m_pLinks[CFourRowTile::kDownRight], board.Tile(1, 1));
  const CFourRowTile* inner = board.Tile(2, 2);
  // Checks all eight directions from a tile with neighbours on every side, so two swapped
  // directions would be caught.
  const std::pair<CFourRowTile::Link, CFourRowTile*> links[] = {
      {CFourRowTile::kRight, board.Tile(2, 3)},    {CFourRowTile::kBelow, board.Tile(3, 2)},
      {CFourRowTile::kUpLeft, board.Tile(1, 1)},   {CFourRowTile::kUpRight, board.Tile(1, 3)},
      {CFourRowTile::kLeft, board.Tile(2, 1)},     {CFourRowTile::kAbove, board.Tile(1, 2)},
      {CFourRowTile::kDownLeft, board.Tile(3, 1)}, {CFourRowTile::kDownRight, board.Tile(3, 3)},
  };
  for (const auto& [link, tile] : links) EXPECT_EQ(inner->m_pLinks[link], tile) << link;
  const CFourRowTile* bottomRight = board.Tile(3, 4);
  EXPECT_EQ(bottomRight->m_pLinks[CFourRowTile::kRight], nullptr);
  EXPECT_EQ(bottomRight->m_pLinks[CFourRowTile::kBelow], nullptr);
}

TEST(FourRowBoard, FindsFourInARowAndLightsTheFirstFour) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<Cell> lit;  // empty: no line
  };
  // In the first case five tiles match but only columns 0 to 3 may be lit. In the last, the c in
  // column 2 splits rows 0 and 1, so neither side has four together.
  const Case cases[] = {
      {"a line of five across", {"kkkkk,", ",,,,,,", ",,,,,,", ",,,,,,"}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {"down", {",c,,", ",c,,", ",c,,", ",c,,"}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {"down-right", {"k,,,,", ",k,,,", ",,k,,", ",,,k,"}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"down-left", {",,,,c", ",,,c,", ",,c,,", ",c,,,"}, {{0, 4}, {1, 3}, {2, 2}, {3, 1}}},
      {"three only", {"kkk,", ",,,,", ",,,,", ",,,,"}, {}},
      {"broken by the other side", {"kkck", "kkck", ",,,,", "c,,,"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board b(c.rows);
    EXPECT_EQ(b.board.FindFourInARow(), !c.lit.empty());
    std::vector<Cell> lit;
    b.board.ForEachTile([&](CFourRowTile& tile) {
      if (tile.m_bHighlighted) lit.push_back(CellOf(&tile));
    });
    // Both lists are sorted by row and then column, so the test does not depend on the order in
    // which ForEachTile visits the tiles.
    std::sort(lit.begin(), lit.end(), [](const Cell& a, const Cell& b) {
      return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    std::vector<Cell> expected = c.lit;
    std::sort(expected.begin(), expected.end(), [](const Cell& a, const Cell& b) {
      return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    EXPECT_EQ(lit, expected);
    // The count must agree with the lighting: 4 for a line, also where five tiles match, and 0
    // without one.
    EXPECT_EQ(b.board.CollectWinningTiles(), static_cast<int>(c.lit.size()));
  }
}

TEST(FourRowCard, DrawsOnlyWordsThatFitAndNeverLoops) {
  // Every free tile is "A": a card of another word is skipped.
  Board b({"....", "....", "....", "...."});
  CFourRowCard card;
  // Gives the card a new word list and draws once. The words are moved into Setup, so each call
  // starts from its own list.
  const auto draw = [&](std::vector<std::string> words) {
    card.Setup(0, 0, std::move(words), &b.board, nullptr, -1);
    return card.DrawNext(0);
  };
  using Result = CFourRowCard::DrawResult;

  // "Z" is on no free tile, so this one call must pass over it and go on to "A".
  EXPECT_EQ(draw({"Z", "A"}), Result::kShown);
  EXPECT_STREQ(card.CurrentWord(), "A");
  EXPECT_FALSE(card.IsFaceDown());
  // At the end of the list it is reset and shuffled.
  std::srand(5);
  // "A" was the last word, so this draw has to start the list again. Whichever order the shuffle
  // gives, "Z" is skipped and "A" comes up.
  EXPECT_EQ(card.DrawNext(0), Result::kShown);
  EXPECT_STREQ(card.CurrentWord(), "A");
  // Card words are compared with the tiles' words whatever their case.
  EXPECT_EQ(draw({"a"}), Result::kShown);
  EXPECT_EQ(card.DrawNext(0), Result::kShown);
  // No word fits: the draw ends, as when the board is full.
  EXPECT_EQ(draw({"B", "C", "b"}), Result::kNoFit);
  EXPECT_TRUE(card.IsFaceDown());
  // An empty list must end like one in which no word fits, instead of searching for ever.
  EXPECT_EQ(draw({}), Result::kNoFit);
  Board full({"kkck", "ckkc", "kcck", "cckk"});
  card.Setup(0, 0, {"A"}, &full.board, nullptr, -1);
  // "A" is a usable word, but no tile is free. The result differs from kNoFit, so the caller can
  // tell a full board from an unsuitable list.
  EXPECT_EQ(card.DrawNext(0), Result::kBoardFull);
  // The clip of the word: its first letters.
  card.Setup(0, 0, {"Triangle"}, &b.board, nullptr, -1);
  card.MoveWordToFront("TRIANGLE");
  card.DrawNext(0);
  // The name is the prefix followed by the first letters of the word, here 7 of "Triangle". The
  // spelling is the one given to Setup, not the capitals used to move the word forward.
  EXPECT_EQ(card.WordClip("x", 7), "audio\\fourrow\\xTriangl.wav");
  EXPECT_EQ(card.WordClip("xa", 6), "audio\\fourrow\\xaTriang.wav");
}

TEST(FourRowCard, ShufflesTwoWordsOrMoreAndPutsAWordFirst) {
  Board b({"....", "....", "....", "...."});
  CFourRowCard card;
  // Lists of no word and of one word are included because a shuffle that picks a partner to swap
  // with must cope when there is none.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{}, std::vector<std::string>{"one"}, std::vector<std::string>{"one", "two"}}) {
    card.Setup(0, 0, words, &b.board, nullptr, -1);
    card.Shuffle();
    std::vector<std::string> shuffled = card.GetWords();
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<std::string> sorted = words;
    std::sort(sorted.begin(), sorted.end());
    // The order is random, so only the content is compared: no word may be lost or doubled.
    EXPECT_EQ(shuffled, sorted);
  }
  card.Setup(0, 0, {"Blue", "Red", "Star"}, &b.board, nullptr, -1);
  EXPECT_TRUE(card.MoveWordToFront("RED"));
  EXPECT_EQ(card.GetWords().front(), "Red");
  // An index of -1 means that no word has been drawn yet, so the next draw begins with the word
  // just put in front.
  EXPECT_EQ(card.GetIndex(), -1);
  EXPECT_FALSE(card.MoveWordToFront("GREEN"));
}

TEST(FourRowJar, NeverHoldsMoreThanItsCapacity) {
  CCandyPlayer player;
  // A count from the record beyond the jar is cut to it.
  player.SetupRules(CCandyPlayer::kFirstChild, 8, 20);
  EXPECT_EQ(player.GetJarCount(), 8);
  EXPECT_TRUE(player.IsJarFull());
  // A full jar refuses the candy and reports it, and the count below shows that the refusal
  // changes nothing.
  EXPECT_FALSE(player.AddCandy());
  EXPECT_EQ(player.GetJarCount(), 8);
  // The target frame follows from the count kept, 8, and not from the 20 in the record, so the
  // jar's animation can't run beyond a full jar.
  EXPECT_EQ(player.GetJarTargetFrame(), 8 * CCandyPlayer::kFramesPerCandy);
  player.EmptyJar();
  EXPECT_EQ(player.GetJarCount(), 0);
  EXPECT_FALSE(player.IsJarFull());

  player.SetupRules(CCandyPlayer::kComputer, 8, 6);
  // Starting from 6 of 8, two candies fit and the third is refused, which tests the limit when it
  // is reached by adding and not by setup.
  EXPECT_TRUE(player.AddCandy());
  EXPECT_TRUE(player.AddCandy());
  EXPECT_FALSE(player.AddCandy());
  EXPECT_EQ(player.GetJarCount(), 8);

  player.SetupRules(CCandyPlayer::kSecondChild, 4, -3);
  // A negative count is raised to 0, so the allowed range is closed at both ends.
  EXPECT_EQ(player.GetJarCount(), 0);
  player.SetupRules(CCandyPlayer::kSecondChild, 0, 2);
  // With a capacity of 0 the stored count of 2 is cut to nothing, and the jar accepts no candy at
  // all.
  EXPECT_EQ(player.GetJarCount(), 0);
  EXPECT_FALSE(player.AddCandy());
  EXPECT_EQ(player.GetCandyFrame(), 2);
}

}  // namespace
}  // namespace fourrowtest
