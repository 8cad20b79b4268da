/*
 * Decides which tiles may be taken, which pairs remain, how the level moves and how many tiles
 * each face gets. The functions work on what the caller passes in and keep no state, but two of
 * them draw from rand(). For a deal, AllowancesCanReach has to pass before LowerAllowances runs.
 */
#include "play/pyramid/pyramid_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

int CountUncovered(std::span<const CPyramidTile> tiles) {
  int count = 0;
  for (const CPyramidTile& tile : tiles) count += tile.IsUncovered() ? 1 : 0;
  return count;
}

// With 30 percent of 25 uncovered tiles, 750 / 100 gives 7; a minimum of 9 would raise it to 9.
// The result never exceeds the uncovered tiles, even when the minimum does.
int WantedMovableCount(const PyramidMovableRule& rule, int uncovered) {
  int wanted = rule.usePercent ? static_cast<int>(static_cast<int64_t>(rule.number) * uncovered / 100) : rule.number;
  wanted = std::max(wanted, rule.minimum);
  return std::clamp(wanted, 0, uncovered);
}

void BuildMovableList(std::span<CPyramidTile> tiles, const PyramidMovableRule& rule, bool anew,
                      std::vector<CPyramidTile*>* list) {
  // Tiles that are still uncovered keep their mark unless the list is built anew, so the choice
  // stays steady between moves.
  for (CPyramidTile* tile : *list) {
    if (anew || !tile->IsUncovered()) tile->m_bMovable = 0;
  }
  std::erase_if(*list, [](const CPyramidTile* tile) { return !tile->m_bMovable; });
  const int wanted = WantedMovableCount(rule, CountUncovered(tiles));
  int candidates = 0;
  for (const CPyramidTile& tile : tiles) candidates += tile.IsUncovered() && !tile.m_bMovable ? 1 : 0;
  const int count = static_cast<int>(tiles.size());
  // Draws at random until enough are marked; counting candidates down ends the loop when none is
  // left.
  while (static_cast<int>(list->size()) < wanted && candidates > 0) {
    CPyramidTile& tile = tiles[static_cast<size_t>(std::rand() % count)];
    if (!tile.IsUncovered() || tile.m_bMovable) continue;
    tile.m_bMovable = 1;
    list->push_back(&tile);
    --candidates;
  }
}

// The given tile need not be takeable itself; just its partner is tested.
int FindTakeablePartner(std::span<const CPyramidTile> tiles, int tile, int rule) {
  const int count = static_cast<int>(tiles.size());
  if (tile < 0 || tile >= count) return -1;
  const int face = tiles[static_cast<size_t>(tile)].m_nFace;
  for (int other = 0; other < count; ++other) {
    if (other == tile) continue;
    const CPyramidTile& candidate = tiles[static_cast<size_t>(other)];
    if (candidate.m_nFace == face && candidate.IsTakeable(rule)) return other;
  }
  return -1;
}

PyramidPair FindTakeablePair(std::span<const CPyramidTile> tiles, int rule) {
  const int count = static_cast<int>(tiles.size());
  for (int first = 0; first < count; ++first) {
    if (!tiles[static_cast<size_t>(first)].IsTakeable(rule)) continue;
    const int second = FindTakeablePartner(tiles, first, rule);
    if (second >= 0) return {first, second};
  }
  return {};
}

// From level 3 alternate 2, 0 misses give 4/1, 2 misses give 3/3 and 5 misses give 2/1. Level 1
// cannot sink, so its alternate moves on.
PyramidLevel LevelAfterBoard(PyramidLevel now, int misses) {
  if (misses == 0) return {now.level + 1, 1};
  if (misses <= 3) return {now.level, now.alternate + 1};
  if (now.level - 1 < 1) return {1, now.alternate + 1};
  return {now.level - 1, 1};
}

PyramidLevel LevelOnLeaving(PyramidLevel now, int misses) {
  if (misses <= 3) return now;
  return LevelAfterBoard(now, misses);
}

bool AllowancesCanReach(std::span<const int> allowances, int tiles) {
  int64_t sum = 0;
  int64_t least = 0;
  for (const int allowance : allowances) {
    if (allowance < 0) return false;
    sum += allowance;
    least += allowance % 2;
  }
  // Lowering by two keeps parity and leaves one on each odd allowance. For 4, 3, 1 and 6 tiles:
  // the sum 8 is 2 too many, and the least is 2, so it can be reached.
  return sum >= tiles && (sum - tiles) % 2 == 0 && least <= tiles;
}

void LowerAllowances(std::span<int> allowances, int tiles) {
  int64_t sum = 0;
  for (const int allowance : allowances) sum += allowance;
  const int faces = static_cast<int>(allowances.size());
  while (sum > tiles && faces > 0) {
    int& allowance = allowances[static_cast<size_t>(std::rand() % faces)];
    // Taking two from 0 or 1 would go negative. Sums that AllowancesCanReach refuses, such as 1, 1
    // for 0 tiles, would never end this loop.
    if (allowance <= 1) continue;
    allowance -= 2;
    sum -= 2;
  }
}
