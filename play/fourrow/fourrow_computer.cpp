// The computer player: the line scan of a tile, the choice of a tile by the
// difficulty flags with their exact tie-breaks, the difficulty levels and
// the level movement after a won game.
#include "play/fourrow/fourrow_computer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "common/debug_log.h"
#include "common/bad_file.h"
#include "common/tagged_text.h"
#include "platform/files.h"
#include "players/record/activity_sections.h"
#include "play/fourrow/fourrow_board.h"

namespace {

// The forward directions of the scan; with every tile as a start, each
// window of four in the four line directions is seen once.
constexpr std::array<CFourRowTile::Link, 4> kScanDirections = {CFourRowTile::kRight, CFourRowTile::kBelow,
                                                               CFourRowTile::kDownRight, CFourRowTile::kUpRight};

constexpr const char* kLevelTagFormat = "#DIFF%d";
constexpr const char* kLevelTagPrefix = "#DIFF";

// A word that opens a level's section ("#DIFF" and digits).
bool IsLevelTag(const char* word) {
  const std::size_t prefix = std::strlen(kLevelTagPrefix);
  if (std::strncmp(word, kLevelTagPrefix, prefix) != 0 || word[prefix] == '\0') return false;
  for (const char* p = word + prefix; *p != '\0'; ++p) {
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  }
  return true;
}

// A count of the header: 0 when missing; one that is missing or outside
// 1..kFourRowMaxCount is said.
int ReadCount(FILE* file, const char* tag, CBadFileNotice* notice) {
  const int count = ReadIntOnFile(file, tag, kSeekFromStart);
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) {
    notice->MissingTag(tag);
  } else if (count < 1 || count > kFourRowMaxCount) {
    notice->OutOfRange(tag, count, 1, kFourRowMaxCount);
  }
  return std::max(count, 0);
}

}  // namespace

// ---- The line scan and the choice ---------------------------------------------

void CFourRowTile::ScoreLines(const CCandyPlayer* side) {
  int best = std::min(m_nOwnNeed, kFourInARow);
  for (const Link direction : kScanDirections) {
    std::array<CFourRowTile*, kFourInARow> window{};
    int covered = 0;
    int need = kFourInARow;
    for (CFourRowTile* tile = this; tile != nullptr && covered < kFourInARow; tile = tile->m_pLinks[direction]) {
      if (tile->m_pOwner == side) {
        --need;
      } else if (tile->m_pOwner != nullptr) {
        break;
      }
      window[static_cast<std::size_t>(covered++)] = tile;
    }
    // A window cut by the edge or by the other side counts for nothing.
    if (covered < kFourInARow) continue;
    for (CFourRowTile* tile : window) {
      tile->m_nOwnNeed = std::min(tile->m_nOwnNeed, need);
      ++tile->m_nWindowCount;
    }
    best = std::min(best, need);
  }
  m_nOwnNeed = std::min(m_nOwnNeed, best);
}

void CFourRowBoard::ScoreBoard(const CCandyPlayer* mover, const CCandyPlayer* other, const char* word) {
  // 1-2: the other side's needs, kept in a grid.
  m_OpponentNeed.fill(0);
  ForEachTile([](CFourRowTile& tile) {
    tile.m_nWindowCount = 0;
    tile.m_nOwnNeed = kFourRowUnscanned;
  });
  ForEachTile([other](CFourRowTile& tile) { tile.ScoreLines(other); });
  ForEachTile([&](CFourRowTile& tile) {
    m_OpponentNeed[static_cast<std::size_t>(tile.m_nRow * kMaxColumns + tile.m_nColumn)] = tile.m_nOwnNeed;
  });
  // 3-4: the moving side's needs, the other side's kept as the copy.
  ForEachTile([](CFourRowTile& tile) {
    tile.m_nWindowCount = 0;
    tile.m_nOpponentNeed = tile.m_nOwnNeed;
    tile.m_nOwnNeed = kFourRowUnscanned;
  });
  ForEachTile([mover](CFourRowTile& tile) { tile.ScoreLines(mover); });
  // 5: the candidates are the free tiles the card fits.
  ForEachTile([&](CFourRowTile& tile) {
    if (!tile.AcceptsCard(word) || IsOccupied(tile.m_nRow, tile.m_nColumn)) {
      tile.m_nWindowCount = kFourRowNotAMove;
      tile.m_nOwnNeed = kFourRowNotAMove;
    }
  });
}

FourRowMove CFourRowBoard::FindComputerMove(const CCandyPlayer* mover, const CCandyPlayer* other, const char* word,
                                            const CFourRowDifficulty& difficulty) {
  ScoreBoard(mover, other, word);
  const auto isCandidate = [](const CFourRowTile& tile) { return tile.m_nOwnNeed != kFourRowNotAMove; };
  const auto opponentOf = [&](const CFourRowTile& tile) {
    return m_OpponentNeed[static_cast<std::size_t>(tile.m_nRow * kMaxColumns + tile.m_nColumn)];
  };

  // 6: nothing chosen yet.
  CFourRowTile* choice = nullptr;
  int bestWindows = kFourRowNotAMove;
  int bestNeed = kFourRowUnscanned;
  int bestOpponentLine = 0;

  // 7: a random move, by repeated scans in which each candidate is taken
  // with a chance of one in the candidate count.
  bool randomMove = false;
  if (std::rand() % 100 < difficulty.RandomPercent()) {
    int candidates = 0;
    ForEachTile([&](CFourRowTile& tile) { candidates += isCandidate(tile) ? 1 : 0; });
    while (candidates > 0 && choice == nullptr) {
      for (int r = 0; r < m_nRows && choice == nullptr; ++r) {
        for (int c = 0; c < m_nColumns && choice == nullptr; ++c) {
          CFourRowTile* tile = Tile(r, c);
          if (!isCandidate(*tile) || std::rand() % candidates != 0) continue;
          choice = tile;
          bestNeed = tile->m_nOwnNeed;
          bestWindows = tile->m_nWindowCount;
        }
      }
    }
    randomMove = choice != nullptr;
  }

  // 8: a tile that completes a line, the last one in board order.
  if (difficulty.WinIfCanWin()) {
    ForEachTile([&](CFourRowTile& tile) {
      if (!isCandidate(tile) || tile.m_nOwnNeed != 1) return;
      choice = &tile;
      bestNeed = 1;
      bestWindows = tile.m_nWindowCount;
    });
  }

  // 9: the longest line: the smallest own need, then the longest line of
  // the other side through the tile, then the most windows (the later tile
  // on a full tie).
  if (difficulty.PickLongest() && !randomMove) {
    ForEachTile([&](CFourRowTile& tile) {
      if (!isCandidate(tile)) return;
      const int opponentLine = kFourInARow - opponentOf(tile);
      const bool better = tile.m_nOwnNeed < bestNeed ||
                          (tile.m_nOwnNeed == bestNeed &&
                           (opponentLine > bestOpponentLine ||
                            (opponentLine == bestOpponentLine && tile.m_nWindowCount >= bestWindows)));
      if (!better) return;
      choice = &tile;
      bestNeed = tile.m_nOwnNeed;
      bestOpponentLine = opponentLine;
      bestWindows = tile.m_nWindowCount;
    });
  }

  // 10: no win at hand: block a tile the other side needs, the last one.
  if (difficulty.BlockOpponent() && bestNeed > 1) {
    ForEachTile([&](CFourRowTile& tile) {
      if (isCandidate(tile) && opponentOf(tile) <= 1) choice = &tile;
    });
  }

  // 11: no step chose: said, and the first tile the card fits stands in so
  // that the turn can go on.
  if (choice != nullptr) return {choice, true};
  LogLine("CFourRowBoard::FindComputerMove - ", kNoChoiceMessage);
  sShowMessage(kNoChoiceMessage, 0, 0);
  return {FindTileForCard(word), false};
}

// ---- The difficulty ------------------------------------------------------------

FourRowDifficultyCounts ReadFourRowDifficultyCounts(FILE* file, const std::string& fileName) {
  FourRowDifficultyCounts counts;
  if (file == nullptr) return counts;
  CBadFileNotice notice(fileName);
  counts.levels = ReadCount(file, "#NUMDIFFICULTIES", &notice);
  counts.upAfterWins = ReadCount(file, "#UPAFTERWININGTHISMANYCONSECUTIVETIMES", &notice);
  counts.downAfterLosses = ReadCount(file, "#DOWNAFTERLOSINGTHISMANYCONSECUTIVETIMES", &notice);
  return counts;
}

bool ReadFourRowLevel(FILE* file, int level, FourRowLevelFlags* flags, const std::string& fileName) {
  if (file == nullptr) return false;
  CBadFileNotice notice(fileName);
  char tag[32];
  std::snprintf(tag, sizeof tag, kLevelTagFormat, level);
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) {
    notice.MissingTag(tag);
    return false;
  }
  struct Key {
    const char* tag;
    int FourRowLevelFlags::*field;
  };
  static constexpr Key kKeys[] = {
      {"#COMPLETELY_RANDOM", &FourRowLevelFlags::completelyRandom},
      {"#ALWAYS_BLOCK_OPPONENT_IF_ONE_TILE_LEFT", &FourRowLevelFlags::blockOpponent},
      {"#IF_CAN_WIN_THEN_WIN", &FourRowLevelFlags::winIfCanWin},
      {"#PICK_POSITION_THAT_PRODUCE_LONGEST_SEQUENCE", &FourRowLevelFlags::pickLongest},
      {"#RANDOM_PERCENT_CHANCE", &FourRowLevelFlags::randomPercent},
  };
  // The section ends where the next level's begins.
  char word[kTaggedWordBufferSize];
  std::array<bool, std::size(kKeys)> found{};
  while (ReadNextWord(file, word, sizeof word) > 0 && !IsLevelTag(word)) {
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
      if (std::strcmp(word, kKeys[k].tag) == 0) found[k] = ReadNextInt(file, &(flags->*kKeys[k].field)) || found[k];
    }
  }
  // A key the section lacks keeps the value it had, and is said.
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    if (!found[k]) notice.MissingTag((std::string(tag) + " " + kKeys[k].tag).c_str());
  }
  if (flags->randomPercent < 0 || flags->randomPercent > 100) {
    notice.OutOfRange((std::string(tag) + " #RANDOM_PERCENT_CHANCE").c_str(), flags->randomPercent, 0, 100);
  }
  return true;
}

CFourRowDifficulty::CFourRowDifficulty(std::string fileName) : m_FileName(std::move(fileName)) {
  const platform::UniqueFile file(platform::OpenFile(m_FileName, "rt"));
  if (file) {
    const FourRowDifficultyCounts counts = ReadFourRowDifficultyCounts(file.get(), m_FileName);
    m_nLevelCount = counts.levels;
    m_nUpAfterWins = counts.upAfterWins;
    m_nDownAfterLosses = counts.downAfterLosses;
  } else {
    LogLine("CFourRowDifficulty - cannot open ", m_FileName);
  }
  SetLevel(1);
}

int CFourRowDifficulty::SetLevel(int level) {
  if (level > m_nLevelCount) {
    m_nLevel = m_nLevelCount;
    return 0;
  }
  if (level < 1) {
    m_nLevel = 1;
    return 0;
  }
  m_nLevel = level;
  const platform::UniqueFile file(platform::OpenFile(m_FileName, "rt"));
  if (file) ReadFourRowLevel(file.get(), level, &m_Flags, m_FileName);
  return 1;
}

const char* CFourRowDifficulty::GetLevelName() const {
  static constexpr const char* kNames[] = {"SILLY", "TOO EASY", "MEDIUM", "DIFFICULT"};
  if (m_nLevel < 1 || m_nLevel > static_cast<int>(std::size(kNames))) return "";
  return kNames[m_nLevel - 1];
}

void MoveFourRowLevel(FourRowGameSection& record, CFourRowDifficulty& difficulty, int mode, FourRowWinner winner) {
  if (winner == FourRowWinner::kNobody) return;
  if (mode == 1 && winner == FourRowWinner::kFirstChild) {
    ++record.numConsecutiveWins;
    record.numConsecutiveLoss = 0;
  } else if (mode == 1 && winner == FourRowWinner::kComputer) {
    record.numConsecutiveWins = 0;
    ++record.numConsecutiveLoss;
  }
  if (record.numConsecutiveWins >= difficulty.GetUpCount()) {
    difficulty.LevelUp();
    record.numConsecutiveWins = 0;
    record.numConsecutiveLoss = 0;
  } else if (record.numConsecutiveLoss >= difficulty.GetDownCount()) {
    difficulty.LevelDown();
    record.numConsecutiveWins = 0;
    record.numConsecutiveLoss = 0;
  }
  record.lastDifficulty = difficulty.GetLevel();
}
