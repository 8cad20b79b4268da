// What the crossword's rule tests share: a layout from its rows, a board
// holding it (no pictures), and a text as an open file.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/files.h"
#include "words/crossword/cross_board.h"

namespace crosstest {

inline CrossLayout Layout(std::initializer_list<const char*> rows) {
  CrossLayout layout;
  for (const char* row : rows) layout.lines.emplace_back(row);
  layout.rows = static_cast<int>(layout.lines.size());
  layout.columns = layout.rows > 0 ? static_cast<int>(layout.lines.front().size()) : 0;
  return layout;
}

// A board of 36-pixel cells holding the layout.
inline std::unique_ptr<CCrossBoard> Board(std::initializer_list<const char*> rows) {
  auto board = std::make_unique<CCrossBoard>();
  board->SetTileSize(36, 36);
  board->SetLayoutCells(Layout(rows));
  return board;
}

// Uncovers the cells at the given places, as a move does.
inline void Uncover(CCrossBoard& board, std::initializer_list<std::pair<int, int>> cells) {
  for (const auto& [row, column] : cells) board.Cell(row, column).m_bUncovered = true;
}

// The text as a file open for reading.
inline platform::UniqueFile TextFile(const std::string& text) {
  std::FILE* file = std::tmpfile();
  if (file != nullptr) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
  }
  return platform::UniqueFile(file);
}

}  // namespace crosstest
