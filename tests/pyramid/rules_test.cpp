// The block hunt's rules on small boards: which tiles may be taken under
// each rule, the movable list, the pairs left, the level after a board and
// on leaving, and the faces' allowances.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "play/pyramid/pyramid_rules.h"

namespace {

constexpr int kClassic = CPyramidTile::kClassicRule;
constexpr int kMovable = CPyramidTile::kMovableRule;

// Tiles 0-2 a row (0 west of 1, 1 west of 2), tile 3 lying on tile 0, tile
// 4 alone; faces as given.
struct Board {
  std::array<CPyramidTile, 5> tiles;
  explicit Board(std::array<int, 5> faces = {0, 0, 1, 1, 2}) {
    for (int i = 0; i < 5; ++i) {
      tiles[i].Reset(i * 70, 0);
      tiles[i].m_nFace = faces[i];
    }
    tiles[0].AddEastLink(&tiles[1]);
    tiles[1].AddEastLink(&tiles[2]);
    tiles[3].AddBottomLink(&tiles[0]);
  }
  std::span<CPyramidTile> Span() { return tiles; }
};

TEST(PyramidTiles, TakeableAndUncoveredUnderBothRules) {
  struct Case {
    const char* what;
    std::function<void(Board&)> change;
    int rule;
    int tile;
    bool takeable;
    bool uncovered;
  };
  const auto gone = [](std::initializer_list<int> tiles) {
    return [list = std::vector<int>(tiles)](Board& b) {
      for (int t : list) b.tiles[t].m_bPresent = 0;
    };
  };
  const auto movable = [](std::initializer_list<int> tiles) {
    return [list = std::vector<int>(tiles)](Board& b) {
      for (int t : list) b.tiles[t].m_bMovable = 1;
    };
  };
  const Case cases[] = {
      {"a tile under another", {}, kClassic, 0, false, false},
      {"the tile on it", {}, kClassic, 3, true, true},
      {"both sides taken", {}, kClassic, 1, false, true},
      {"east side only", {}, kClassic, 2, true, true},
      {"west side gone", gone({0, 3}), kClassic, 1, true, true},
      {"the tile on it gone", gone({3}), kClassic, 0, true, true},
      {"gone", gone({4}), kClassic, 4, false, false},
      {"movable rule: not in the list", {}, kMovable, 4, false, true},
      {"movable rule: listed, both sides taken", movable({1}), kMovable, 1, true, true},
      {"movable rule: listed but covered", movable({0}), kMovable, 0, false, false},
  };
  for (const Case& c : cases) {
    Board board;
    if (c.change) c.change(board);
    const CPyramidTile& tile = board.tiles[c.tile];
    EXPECT_EQ(tile.IsTakeable(c.rule), c.takeable) << c.what;
    EXPECT_EQ(tile.IsUncovered(), c.uncovered) << c.what;
  }
}

TEST(PyramidTiles, LinksAreMutualAddedOnceAndAtMostFour) {
  std::array<CPyramidTile, 7> tiles;
  for (CPyramidTile& tile : tiles) tile.Reset(0, 0);
  tiles[0].AddEastLink(&tiles[1]);
  tiles[0].AddEastLink(&tiles[1]);
  EXPECT_EQ(tiles[0].m_nEast, 1);
  EXPECT_EQ(tiles[1].m_nWest, 1);
  for (int i = 1; i < 7; ++i) tiles[0].AddBottomLink(&tiles[i]);
  EXPECT_EQ(tiles[0].m_nBottom, CPyramidTile::kMaxLinks);
  EXPECT_EQ(tiles[1].m_nTop, 1);
  EXPECT_EQ(tiles[0].BottomLink(3), &tiles[4]);
}

TEST(PyramidTiles, OnlyTheTopFaceIsHit) {
  CPyramidTile tile;
  tile.Reset(100, 50);
  CGameObject face;
  face.SetPlaceholderSize(75, 55);
  face.SetupFromFile(0, 0, "no such picture.jpg");
  tile.SetFace(0, face.GetFrameSprite(0), "a", "b");
  // The face is the top right 65 x 45 of a 75 x 55 picture.
  EXPECT_TRUE(tile.IsFaceHitBy(150, 70));
  EXPECT_FALSE(tile.IsFaceHitBy(105, 70)) << "left of the face: its side";
  EXPECT_FALSE(tile.IsFaceHitBy(150, 100)) << "below the face";
  EXPECT_FALSE(tile.IsFaceHitBy(110, 70)) << "the face's edge is not inside";
  EXPECT_TRUE(tile.IsFaceHitBy(111, 51));
}

TEST(PyramidMovable, TheWantedLength) {
  struct Case {
    PyramidMovableRule rule;
    int uncovered;
    int wanted;
  };
  const Case cases[] = {
      {{0, 5, 0, 1}, 8, 5},   {{0, 5, 0, 1}, 3, 3},    // a number, held to the uncovered
      {{1, 50, 0, 1}, 7, 3},  {{1, 100, 0, 1}, 7, 7},  // a percent, rounded down
      {{1, 10, 4, 1}, 7, 4},  {{0, 2, 6, 1}, 5, 5},    // raised to the minimum, held to the uncovered
      {{0, -3, 0, 1}, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WantedMovableCount(c.rule, c.uncovered), c.wanted)
        << c.rule.usePercent << " " << c.rule.number << " min " << c.rule.minimum << " of " << c.uncovered;
  }
}

TEST(PyramidMovable, TheListIsToppedUpOrDealtAnew) {
  std::srand(3);
  std::array<CPyramidTile, 8> tiles;
  for (CPyramidTile& tile : tiles) tile.Reset(0, 0);
  tiles[7].AddBottomLink(&tiles[6]);  // tile 6 is covered
  const PyramidMovableRule rule{0, 3, 0, 0};
  std::vector<CPyramidTile*> list;
  const auto check = [&](const char* when) {
    ASSERT_EQ(list.size(), 3u) << when;
    int marked = 0;
    for (const CPyramidTile& tile : tiles) marked += tile.m_bMovable;
    EXPECT_EQ(marked, 3) << when;
    for (const CPyramidTile* tile : list) {
      EXPECT_TRUE(tile->IsUncovered()) << when;
      EXPECT_TRUE(tile->m_bMovable) << when;
    }
  };
  BuildMovableList(tiles, rule, false, &list);
  check("dealt");
  CPyramidTile* kept = list[1];
  CPyramidTile* taken = list[0];
  taken->m_bPresent = 0;
  BuildMovableList(tiles, rule, false, &list);
  check("topped up");
  EXPECT_NE(std::find(list.begin(), list.end(), kept), list.end()) << "the listed tiles stay";
  EXPECT_EQ(std::find(list.begin(), list.end(), taken), list.end());
  EXPECT_FALSE(taken->m_bMovable);
  // Dealt anew every move, all tiles may change; still 3.
  BuildMovableList(tiles, rule, true, &list);
  check("anew");
  // Fewer uncovered tiles than wanted: all of them, and no endless search.
  for (int i = 0; i < 5; ++i) tiles[i].m_bPresent = 0;
  BuildMovableList(tiles, rule, true, &list);
  EXPECT_EQ(list.size(), 2u);  // tiles 5 and 7; 6 lies under 7
}

TEST(PyramidPairs, TheClassicRuleLooksAtTakeableTilesNotTheMovableList) {
  // Faces: 0 0 1 | 1 on tile 0 | 2. Classic: 0 is covered, 1 has both sides
  // taken: the takeable tiles 2, 3 and 4 are faces 1, 1, 2: a pair (2, 3).
  Board board({0, 0, 1, 1, 2});
  const PyramidPair pair = FindTakeablePair(board.Span(), kClassic);
  EXPECT_EQ(pair.first, 2);
  EXPECT_EQ(pair.second, 3);
  // No tile is in the movable list: under the movable rule there is none.
  EXPECT_FALSE(HasTakeablePair(board.Span(), kMovable));
  // Classic with the pair gone and 0 still covered by nothing: 0 and 1 are
  // faces 0 and 0, but 1 has a present west neighbour and east neighbour.
  board.tiles[2].m_bPresent = board.tiles[3].m_bPresent = 0;
  EXPECT_EQ(FindTakeablePair(board.Span(), kClassic).first, 0) << "tile 1's east side is open now";
  board.tiles[1].m_bMovable = 1;
  board.tiles[4].m_bMovable = 1;
  EXPECT_FALSE(HasTakeablePair(board.Span(), kMovable)) << "listed tiles 1 and 4 differ";
  board.tiles[0].m_bMovable = 1;
  EXPECT_TRUE(HasTakeablePair(board.Span(), kMovable));
  EXPECT_EQ(FindTakeablePartner(board.Span(), 4, kClassic), -1);
}

TEST(PyramidLevels, AfterABoardAndOnLeaving) {
  struct Case {
    PyramidLevel now;
    int misses;
    PyramidLevel board;
    PyramidLevel leaving;
  };
  const Case cases[] = {
      {{3, 2}, 0, {4, 1}, {3, 2}}, {{3, 2}, 1, {3, 3}, {3, 2}}, {{3, 2}, 3, {3, 3}, {3, 2}},
      {{3, 2}, 4, {2, 1}, {2, 1}}, {{1, 2}, 4, {1, 3}, {1, 3}}, {{1, 1}, 9, {1, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    const PyramidLevel board = LevelAfterBoard(c.now, c.misses);
    const PyramidLevel leaving = LevelOnLeaving(c.now, c.misses);
    EXPECT_EQ(board.level, c.board.level) << c.now.level << "/" << c.now.alternate << " misses " << c.misses;
    EXPECT_EQ(board.alternate, c.board.alternate) << c.now.level << "/" << c.now.alternate << " misses " << c.misses;
    EXPECT_EQ(leaving.level, c.leaving.level) << c.misses;
    EXPECT_EQ(leaving.alternate, c.leaving.alternate) << c.misses;
  }
}

TEST(PyramidAllowances, LoweringTwoAtATimeReachesTheTilesOrCannot) {
  struct Case {
    std::vector<int> allowances;
    int tiles;
    bool reachable;
  };
  const Case cases[] = {
      {{4, 4, 4}, 12, true},  {{4, 4, 4}, 4, true},   {{4, 4, 4}, 2, true},  {{3, 3}, 2, true},
      {{3, 3, 3}, 2, false},  {{4, 4}, 5, false},     {{2}, 4, false},       {{-2, 6}, 4, false},
      {{1, 1}, 2, true},      {{0, 0}, 0, true},      {{80, 80}, 80, true},
  };
  for (const Case& c : cases) {
    std::string name;
    for (int a : c.allowances) name += std::to_string(a) + " ";
    name += "to " + std::to_string(c.tiles);
    ASSERT_EQ(AllowancesCanReach(c.allowances, c.tiles), c.reachable) << name;
    if (!c.reachable) continue;
    std::srand(5);
    std::vector<int> lowered = c.allowances;
    LowerAllowances(lowered, c.tiles);
    EXPECT_EQ(std::accumulate(lowered.begin(), lowered.end(), 0), c.tiles) << name;
    for (size_t i = 0; i < lowered.size(); ++i) {
      EXPECT_GE(lowered[i], 0) << name;
      EXPECT_EQ((c.allowances[i] - lowered[i]) % 2, 0) << name << ": faces come in pairs";
    }
  }
}

}  // namespace
