// The level manager: launching and level changes.
#include "play/gold/gold_level.h"

#include <algorithm>
#include <cstdlib>

#include "common/debug_log.h"
#include "play/gold/gold_cart.h"
#include "play/gold/gold_piece.h"

// Chooses which piece falls next and moves the level by the catches and losses counted. Setup
// binds the manager to the game's own table, pieces and carts and leaves it stopped, so Launch
// gives nothing until it is set running. Launch then works from the current level's copied values,
// and CheckLevelChange replaces them when a count is reached.
void CGoldLevelManager::Setup(const GoldData* data, std::span<CGoldPiece> pieces, std::span<CGoldCartPiece> carts,
                              int level) {
  m_pData = data;
  m_Pieces = pieces;
  m_Carts = carts;
  m_nLevel = std::clamp(level, 1, GetNumLevels());
  m_nFramesSinceLaunch = 0;
  m_nCatches = m_nLosses = 0;
  m_bRunning = false;
  LoadLevel();
}

// Gives 1 without a table, which keeps the bounds in Setup's clamp in order.
int CGoldLevelManager::GetNumLevels() const {
  if (m_pData == nullptr || m_pData->levels.empty()) return 1;
  return static_cast<int>(m_pData->levels.size());
}

void CGoldLevelManager::LoadLevel() {
  if (m_pData == nullptr || m_pData->levels.empty()) return;
  m_Values = m_pData->levels[static_cast<size_t>(m_nLevel - 1)];
  for (CGoldCartPiece& cart : m_Carts) cart.SetCapacity(m_pData->piecesToFillCart);
  LogLine("CGoldLevelManager::LoadLevel - level ", m_nLevel, " speed ", m_Values.minSpeed, "..", m_Values.maxSpeed,
          " delay ", m_Values.delay, " on screen ", m_Values.allowedOnScreen, " spiders ", m_Values.maxSpiders);
}

// The counts are zeroed even at the last level, so there the catches start again from nothing
// though false is returned.
bool CGoldLevelManager::LevelUp() {
  m_nCatches = 0;
  m_nLosses = 0;
  if (m_nLevel + 1 > GetNumLevels()) return false;
  ++m_nLevel;
  LoadLevel();
  m_bRunning = true;
  return true;
}

// The catches are kept, so those made before the drop still count towards the next rise.
bool CGoldLevelManager::LevelDown() {
  m_nLosses = 0;
  if (m_nLevel - 1 < 1) return false;
  --m_nLevel;
  LoadLevel();
  m_bRunning = true;
  return true;
}

int CGoldLevelManager::FallingCount() const {
  int count = 0;
  for (const CGoldPiece& piece : m_Pieces) count += piece.IsFalling() ? 1 : 0;
  return count;
}

int CGoldLevelManager::FallingCount(int kind) const {
  int count = 0;
  for (const CGoldPiece& piece : m_Pieces) count += piece.IsFalling() && piece.m_nKind == kind ? 1 : 0;
  return count;
}

// Falling pieces count as if already caught: a cart for 10 that holds 8 with 2 in the air needs no
// more.
bool CGoldLevelManager::CartNeedsPieces(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(m_Carts.size())) return false;
  const CGoldCartPiece& cart = m_Carts[static_cast<size_t>(kind)];
  return cart.GetCount() + FallingCount(kind) < cart.GetCapacity();
}

CGoldPiece* CGoldLevelManager::Launch() {
  if (!m_bRunning) return nullptr;
  ++m_nFramesSinceLaunch;
  const int falling = FallingCount();
  if (falling >= m_Values.allowedOnScreen) return nullptr;
  // The delay holds only while something is falling; an empty screen gets a piece at once. With a
  // delay of 20, the 21st frame is the first that may launch.
  if (m_nFramesSinceLaunch <= m_Values.delay && falling > 0) return nullptr;
  m_nFramesSinceLaunch = 0;
  // The lowest-numbered idle piece whose cart needs it is taken when no
  // other was; any other only by chance.
  int lowest = -1;
  for (int i = 0; i < static_cast<int>(m_Pieces.size()); ++i) {
    const CGoldPiece& piece = m_Pieces[static_cast<size_t>(i)];
    if (piece.IsIdle() && CartNeedsPieces(piece.m_nKind)) {
      lowest = i;
      break;
    }
  }
  if (lowest < 0) return nullptr;
  int chosen = lowest;
  // Goes from the highest number down, each candidate having 30 chances in 100. With three
  // candidates they are taken in 30, 21 and 14.7 of 100 launches, and the lowest piece gets the
  // remaining 34.3.
  for (int i = static_cast<int>(m_Pieces.size()) - 1; i > lowest; --i) {
    const CGoldPiece& piece = m_Pieces[static_cast<size_t>(i)];
    if (!piece.IsIdle() || !CartNeedsPieces(piece.m_nKind)) continue;
    if (std::rand() % 100 < kOtherPieceChance) {
      chosen = i;
      break;
    }
  }
  CGoldPiece& piece = m_Pieces[static_cast<size_t>(chosen)];
  // Gives x from 100 to 549; the upper bound itself is not reached.
  const int x = std::rand() % (kLaunchMaxX - kLaunchMinX) + kLaunchMinX;
  piece.Launch(x, GoldFallSpeed(m_Values, std::rand()));
  return &piece;
}

// Catches are tested first, so when both counts are reached in one frame the level rises and the
// losses are forgotten. At either end of the table the result is 0.
int CGoldLevelManager::CheckLevelChange() {
  if (m_nCatches >= m_Values.upAfter) {
    m_nCatches = 0;
    return LevelUp() ? 1 : 0;
  }
  if (m_nLosses >= m_Values.downAfter) return LevelDown() ? -1 : 0;
  return 0;
}
