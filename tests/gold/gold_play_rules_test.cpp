// The rules of play on pieces and carts without pictures: which piece is
// launched when, the level's limits, the catch and bounce tests, and a
// full cart that takes no more pieces.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "play/gold/gold_cart.h"
#include "play/gold/gold_data.h"
#include "play/gold/gold_level.h"
#include "play/gold/gold_piece.h"

namespace {

constexpr int kPieces = kGoldPiecesPerKind * kGoldCartCount;

class GoldRules : public testing::Test {
 protected:
  void SetUp() override {
    std::srand(3);
    data_.piecesToFillCart = 6;
    data_.levels = {Level(2, 3), Level(4, 0), Level(6, 5)};
    for (int i = 0; i < kPieces; ++i) {
      pieces_[static_cast<size_t>(i)].m_nKind = i % kGoldCartCount;
      pieces_[static_cast<size_t>(i)].m_pCart = &carts_[static_cast<size_t>(i % kGoldCartCount)];
    }
    levels_.Setup(&data_, pieces_, carts_, 1);
    levels_.SetRunning(true);
  }
  static GoldLevel Level(int onScreen, int delay) {
    GoldLevel level;
    level.allowedOnScreen = onScreen;
    level.delay = delay;
    level.minSpeed = 4;
    level.maxSpeed = 7;
    level.upAfter = 3;
    level.downAfter = 2;
    return level;
  }
  // Frames of launching until one launches; -1 when none within `most`.
  int FramesToLaunch(int most = 100) {
    for (int frame = 1; frame <= most; ++frame) {
      if (levels_.Launch() != nullptr) return frame;
    }
    return -1;
  }

  GoldData data_;
  std::array<CGoldPiece, kPieces> pieces_;
  std::array<CGoldCartPiece, kGoldCartCount> carts_;
  CGoldLevelManager levels_;
};

TEST_F(GoldRules, PiecesAreLaunchedAfterTheDelayUpToTheNumberAllowed) {
  // Nothing falls: the first goes at once.
  CGoldPiece* first = levels_.Launch();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsFalling());
  EXPECT_GE(first->m_nX, CGoldLevelManager::kLaunchMinX);
  EXPECT_LT(first->m_nX, CGoldLevelManager::kLaunchMaxX);
  EXPECT_EQ(first->m_nY, kGoldLaunchY);
  EXPECT_TRUE(first->m_nSpeed >= 4 && first->m_nSpeed < 7);
  // The next after more frames than the delay (3), then no more than two.
  EXPECT_EQ(FramesToLaunch(), 4);
  EXPECT_EQ(levels_.FallingCount(), 2);
  EXPECT_EQ(FramesToLaunch(), -1);
  // One lands: the next goes once the delay has passed again.
  first->MakeIdle();
  EXPECT_EQ(FramesToLaunch(), 1);
  // Nothing falling: no delay.
  for (CGoldPiece& piece : pieces_) piece.MakeIdle();
  EXPECT_NE(levels_.Launch(), nullptr);
  // Stopped, nothing.
  levels_.SetRunning(false);
  EXPECT_EQ(FramesToLaunch(), -1);
}

TEST_F(GoldRules, PiecesAreTriedFromTheLastEachByChanceAndAFullCartsKindNever) {
  // The first pieces are busy: the lowest idle one is piece 3.
  pieces_[0].Launch(200, 5);
  pieces_[1].m_bCaught = true;
  pieces_[2].m_bTaken = true;
  levels_.LevelUp();  // four on screen, no delay
  std::vector<int> launched(kPieces, 0);
  constexpr int kRounds = 1000;
  for (int round = 0; round < kRounds; ++round) {
    CGoldPiece* piece = levels_.Launch();
    ASSERT_NE(piece, nullptr);
    ++launched[static_cast<size_t>(piece - pieces_.data())];
    piece->MakeIdle();
  }
  EXPECT_EQ(launched[0] + launched[1] + launched[2], 0);
  // Tried from the last, each other piece taken 30 times in a hundred.
  EXPECT_NEAR(launched[kPieces - 1], kRounds * 30 / 100, kRounds / 20);
  EXPECT_NEAR(launched[kPieces - 2], kRounds * 21 / 100, kRounds / 20);
  // With no other idle piece the lowest one always goes.
  for (int i = 4; i < kPieces; ++i) pieces_[static_cast<size_t>(i)].m_bTaken = true;
  for (int round = 0; round < 10; ++round) {
    CGoldPiece* piece = levels_.Launch();
    ASSERT_EQ(piece, &pieces_[3]);
    piece->MakeIdle();
  }
  for (CGoldPiece& piece : pieces_) piece.m_bTaken = false;
  // The GOLD cart full: its kind no longer falls.
  for (CGoldPiece& piece : pieces_) piece.MakeIdle();
  for (int i = 0; i < 6; ++i) ASSERT_EQ(carts_[0].AddPiece(&pieces_[static_cast<size_t>(3 * i)]), 1);
  for (int round = 0; round < 100; ++round) {
    CGoldPiece* piece = levels_.Launch();
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->m_nKind, 0);
    piece->MakeIdle();
  }
  // A cart's need counts the pieces falling: five in, one falling is enough.
  carts_[1].SetCapacity(1);
  carts_[2].SetCapacity(2);
  EXPECT_TRUE(levels_.CartNeedsPieces(2));
  pieces_[2].Launch(100, 4);
  pieces_[5].Launch(100, 4);
  EXPECT_FALSE(levels_.CartNeedsPieces(2));
}

TEST_F(GoldRules, TheLevelChangesWithinTheTable) {
  EXPECT_EQ(levels_.GetLevel(), 1);
  // Two losses lower it, but not below 1.
  levels_.CountLoss();
  levels_.CountLoss();
  EXPECT_EQ(levels_.CheckLevelChange(), 0);
  EXPECT_EQ(levels_.GetLevel(), 1);
  EXPECT_EQ(levels_.GetLosses(), 0);
  // Three catches raise it, each time reloading the level's values.
  for (int level = 2; level <= 3; ++level) {
    for (int i = 0; i < 3; ++i) levels_.CountCatch();
    EXPECT_EQ(levels_.CheckLevelChange(), 1);
    EXPECT_EQ(levels_.GetLevel(), level);
    EXPECT_EQ(levels_.Values().allowedOnScreen, data_.levels[static_cast<size_t>(level - 1)].allowedOnScreen);
  }
  // Not above the last; the counts start again.
  levels_.CountLoss();
  for (int i = 0; i < 3; ++i) levels_.CountCatch();
  EXPECT_EQ(levels_.CheckLevelChange(), 0);
  EXPECT_EQ(levels_.GetLevel(), 3);
  EXPECT_EQ(levels_.GetCatches(), 0);
  EXPECT_EQ(levels_.GetLosses(), 0);
  levels_.CountLoss();
  levels_.CountLoss();
  EXPECT_EQ(levels_.CheckLevelChange(), -1);
  EXPECT_EQ(levels_.GetLevel(), 2);
  // A recorded level outside the table is brought inside it.
  for (const int recorded : {-4, 0, 1, 3, 4, 1000}) {
    levels_.Setup(&data_, pieces_, carts_, recorded);
    EXPECT_EQ(levels_.GetLevel(), recorded < 1 ? 1 : recorded > 3 ? 3 : recorded) << recorded;
  }
}

TEST(GoldPieceTests, ACatchNeedsTheOpeningAndABounceTheCartsTopFromAbove) {
  const GoldBox cart{100, 400, 170, 450};
  struct Case {
    GoldBox piece;
    bool caught, bounced;
  };
  const Case cases[] = {
      {{120, 370, 144, 394}, false, false},  // above the cart
      {{120, 377, 144, 401}, true, true},    // reaching the top inside the cart
      {{80, 380, 104, 404}, true, true},     // 20 out on the left: still the opening
      {{79, 380, 103, 404}, false, true},    // one more: only a hit
      {{166, 380, 190, 404}, true, true},    // 20 out on the right
      {{167, 380, 191, 404}, false, true},
      {{120, 420, 144, 444}, true, false},   // its middle below the top: no bounce
      {{20, 380, 44, 404}, false, false},    // beside the cart
      {{120, 450, 144, 474}, false, false},  // below the cart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece.left);
    SCOPED_TRACE(c.piece.top);
    EXPECT_EQ(IsOverOpening(c.piece, cart), c.caught);
    EXPECT_EQ(HitsCartFromAbove(c.piece, cart), c.bounced);
  }
}

TEST(GoldPieceTests, AFullCartTakesNoMorePiecesAndAThiefTakesTheLast) {
  std::array<CGoldPiece, 4> pieces;
  CGoldCartPiece cart;
  cart.SetCapacity(3);
  for (int i = 0; i < 3; ++i) {
    pieces[static_cast<size_t>(i)].Launch(100, 4);
    EXPECT_EQ(cart.AddPiece(&pieces[static_cast<size_t>(i)]), 1);
    EXPECT_TRUE(pieces[static_cast<size_t>(i)].m_bCaught);
    EXPECT_FALSE(pieces[static_cast<size_t>(i)].IsFalling());
  }
  EXPECT_TRUE(cart.IsFull());
  pieces[3].Launch(100, 4);
  EXPECT_EQ(cart.AddPiece(&pieces[3]), 0);
  EXPECT_EQ(cart.GetCount(), 3);
  EXPECT_TRUE(pieces[3].IsFalling());
  EXPECT_EQ(cart.TakeLastPiece(), &pieces[2]);
  EXPECT_FALSE(pieces[2].m_bCaught);
  EXPECT_EQ(cart.GetCount(), 2);
  // A smaller capacity lets the pieces beyond it go.
  cart.SetCapacity(1);
  EXPECT_EQ(cart.GetCount(), 1);
  EXPECT_TRUE(pieces[1].IsIdle());
  cart.Empty();
  EXPECT_EQ(cart.TakeLastPiece(), nullptr);
  EXPECT_TRUE(pieces[0].IsIdle());
}

}  // namespace
