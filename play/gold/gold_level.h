// The gold-cart game's level manager: which piece is launched when, how
// fast it falls, and the level going up after enough catches and down
// after enough losses, within the catalogue's level table.
#pragma once

#include <array>
#include <span>

#include "play/gold/gold_data.h"

class CGoldPiece;
class CGoldCartPiece;

class CGoldLevelManager {
 public:
  // Each kind is launched from this x range.
  static constexpr int kLaunchMinX = 100, kLaunchMaxX = 550;
  // A piece other than the lowest-numbered idle one is taken only with
  // this chance in a hundred.
  static constexpr int kOtherPieceChance = 30;

  // The table, the game's pieces and carts; the level the record kept,
  // bounded to the table.
  void Setup(const GoldData* data, std::span<CGoldPiece> pieces, std::span<CGoldCartPiece> carts, int level);

  int GetLevel() const { return m_nLevel; }
  int GetNumLevels() const;
  const GoldLevel& Values() const { return m_Values; }
  // The level's values from the table; the carts' capacity.
  void LoadLevel();
  // Up (catches and losses zeroed) or down (losses zeroed): the level's
  // values reloaded unless the level would leave the table, where it stays.
  // True when the level changed.
  bool LevelUp();
  bool LevelDown();

  bool IsRunning() const { return m_bRunning; }
  void SetRunning(bool running) { m_bRunning = running; }

  // One frame of launching: the piece launched, or null.
  CGoldPiece* Launch();
  // After launching: the level goes up or down when its count is reached.
  // +1, -1 or 0 for the change made.
  int CheckLevelChange();

  void CountCatch() { ++m_nCatches; }
  void CountLoss() { ++m_nLosses; }
  // A spider took a caught piece back.
  void UncountCatch() { --m_nCatches; }
  int GetCatches() const { return m_nCatches; }
  int GetLosses() const { return m_nLosses; }

  int FallingCount() const;
  int FallingCount(int kind) const;
  // The cart of `kind` takes more pieces than it holds and has falling.
  bool CartNeedsPieces(int kind) const;
  int GetFramesSinceLaunch() const { return m_nFramesSinceLaunch; }

 private:
  const GoldData* m_pData = nullptr;
  std::span<CGoldPiece> m_Pieces;
  std::span<CGoldCartPiece> m_Carts;
  GoldLevel m_Values;
  int m_nLevel = 1;
  bool m_bRunning = false;
  int m_nFramesSinceLaunch = 0;
  int m_nCatches = 0;
  int m_nLosses = 0;
};
