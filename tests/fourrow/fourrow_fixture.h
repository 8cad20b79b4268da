// Small boards for the four-in-a-row rules, drawn as text. One character a
// tile:
//   .  a free tile that the card "A" fits
//   ,  a free tile that it does not fit (its word is "B")
//   c  a candy of the computer, k  a candy of the child
// and a diff.dat of one level with the flags a case needs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/fourrow/fourrow_board.h"
#include "play/fourrow/fourrow_candy_player.h"
#include "play/fourrow/fourrow_computer.h"
#include "tests/support/temp_dir.h"

namespace fourrowtest {

inline constexpr const char* kCardWord = "A";

// The tile table: line 0 has the card's word, line 1 another one; the
// others are lines of their own words for layouts ("W2", "W3", ...).
inline FourRowBoardData TileTable(int lines = 2) {
  FourRowBoardData data;
  data.tileWidth = data.tileHeight = 10;
  data.spacing = 0;
  data.left = data.top = 0;
  for (int i = 0; i < lines; ++i) {
    FourRowTileLine line;
    line.attributes = {i == 0 ? "A" : i == 1 ? "B" : "W" + std::to_string(i), "SHAPE", "THING"};
    line.picture = "none.jpg";
    data.tiles.push_back(line);
  }
  return data;
}

class Board {
 public:
  // `rows`, each the same length.
  explicit Board(const std::vector<std::string>& rows) {
    computer.SetupRules(CCandyPlayer::kComputer, 8, 0);
    child.SetupRules(CCandyPlayer::kFirstChild, 8, 0);
    FourRowBoardData data = TileTable();
    data.rows = static_cast<int>(rows.size());
    data.columns = static_cast<int>(rows.at(0).size());
    std::vector<int> pictures;
    for (const std::string& row : rows) {
      for (const char cell : row) pictures.push_back(cell == ',' ? 1 : 0);
    }
    EXPECT_TRUE(board.SetupFixed(data, pictures));
    for (int r = 0; r < data.rows; ++r) {
      for (int c = 0; c < data.columns; ++c) {
        const char cell = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (cell == 'c') board.PlaceCandy(*board.Tile(r, c), &computer);
        if (cell == 'k') board.PlaceCandy(*board.Tile(r, c), &child);
      }
    }
  }

  CFourRowBoard board;
  CCandyPlayer computer;
  CCandyPlayer child;
};

// Where a move went: row and column, or (-1, -1).
struct Cell {
  int row = -1;
  int column = -1;
  bool operator==(const Cell&) const = default;
};
inline Cell CellOf(const CFourRowTile* tile) {
  return tile == nullptr ? Cell{} : Cell{tile->m_nRow, tile->m_nColumn};
}
inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << "(" << cell.row << ", " << cell.column << ")";
}

// A diff.dat with the counts and one line of keys per level.
inline std::string DiffText(const std::vector<FourRowLevelFlags>& levels, int up = 2, int down = 2) {
  std::string text = "#NUMDIFFICULTIES " + std::to_string(levels.size()) + "\n" +
                     "#UPAFTERWININGTHISMANYCONSECUTIVETIMES " + std::to_string(up) + "\n" +
                     "#DOWNAFTERLOSINGTHISMANYCONSECUTIVETIMES " + std::to_string(down) + "\n";
  for (size_t i = 0; i < levels.size(); ++i) {
    const FourRowLevelFlags& f = levels[i];
    text += "#DIFF" + std::to_string(i + 1) + "\n  #COMPLETELY_RANDOM " + std::to_string(f.completelyRandom) +
            "\n  #ALWAYS_BLOCK_OPPONENT_IF_ONE_TILE_LEFT " + std::to_string(f.blockOpponent) +
            "\n  #IF_CAN_WIN_THEN_WIN " + std::to_string(f.winIfCanWin) +
            "\n  #PICK_POSITION_THAT_PRODUCE_LONGEST_SEQUENCE " + std::to_string(f.pickLongest) +
            "\n  #RANDOM_PERCENT_CHANCE " + std::to_string(f.randomPercent) + "\n";
  }
  return text;
}

// A difficulty read from a file of its own.
class Difficulty {
 public:
  explicit Difficulty(const std::string& text) : path_(dir_.Write("diff.dat", text)), difficulty(path_.string()) {}
  const std::filesystem::path& Path() const { return path_; }

 private:
  testsupport::TempDir dir_{"fourrow"};
  std::filesystem::path path_;

 public:
  CFourRowDifficulty difficulty;
};

}  // namespace fourrowtest
