// The gold-cart game's spiders. Each hangs on a thread from the top of the
// screen: it drops to its depth, rests and bobs there, attacks a cart that
// holds pieces and carries the last one off, wakes when a piece is lost,
// and leaves upwards when the level has fewer spiders than are out.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "display/sprites/sprite.h"
#include "objects/sprite/game_object.h"
#include "play/gold/gold_data.h"

class CGoldCartPiece;
class CGoldPiece;

// What the spiders see of the game each frame.
struct GoldSpiderWorld {
  std::span<CGoldCartPiece> carts;
  // The train's x range: a spider over it climbs.
  int trainLeft = 0, trainRight = 0;
  bool allCartsFull = false;
  int level = 1;
  int maxSpiders = 0;
  int notMissPercent = 0;
  // A piece was taken from a cart.
  std::function<void(CGoldPiece*)> onTheft;
};

class CGoldSpider : public CGameObject {
 public:
  enum class State { kParked, kDropping, kHanging, kAttacking, kCarrying, kLeaving };

  static constexpr int kFrames = 4;
  // Parked above the screen; gone once its bottom is above the top.
  static constexpr int kParkedY = -100;
  // The lowest a spider hangs of itself; it climbs no higher than this
  // above its depth while bobbing.
  static constexpr int kDepthLimit = 300;
  static constexpr int kBobRange = 60;
  static constexpr int kTopLimit = 20;
  static constexpr int kCarryOffsetY = 20;

  void Park(int x);
  bool IsParked() const { return m_State == State::kParked; }
  bool IsAttacking() const { return m_State == State::kAttacking; }
  State GetState() const { return m_State; }
  // Drops from its x to `depth` at `speed`.
  void Drop(int depth, int speed);
  // A hanging spider at rest, higher than its depth limit.
  bool CanWake() const;
  // Sinks deeper at speed 5, blinking.
  void Wake();
  // Climbs to y kParkedY at `speed`, carrying nothing.
  void Leave(int speed);
  // One frame.
  void Step(GoldSpiderWorld& world);
  void DrawThread(int vb) const;
  void DrawSpider();

 private:
  bool MoveTowardsTarget();
  void Hang(GoldSpiderWorld& world);
  void StartAttack(GoldSpiderWorld& world);
  void Attack(GoldSpiderWorld& world);
  void Arrive(GoldSpiderWorld& world);

  State m_State = State::kParked;
  int m_nDepth = 0;
  int m_nSpeed = 1;
  bool m_bStill = true;
  // The attack: the cart aimed at, whether the spider follows it, where it
  // aims, and the frames left and in all.
  CGoldCartPiece* m_pTargetCart = nullptr;
  bool m_bFollows = false;
  int m_nAimX = 0, m_nAimY = 0;
  int m_nFramesLeft = 0;
  int m_nAttackFrames = 1;
  CGoldPiece* m_pCarried = nullptr;
};

class CGoldSpiders {
 public:
  static constexpr int kCount = kGoldMaxSpiders;

  int Load(const char* picture);
  void Release();
  // Every spider above the screen, spread over its width.
  void ParkAll();
  int ActiveCount() const;
  // One frame: a new spider drops while fewer are out than the level's
  // most, then each spider's step.
  void Step(GoldSpiderWorld& world);
  // A piece was lost at the bottom: a random spider at rest wakes.
  void WakeOne();
  // Random spiders leave until no more than `most` are out.
  void SendAwayExcess(int most);
  void Draw(int vb);
  std::span<CGoldSpider> Spiders() { return m_Spiders; }

 private:
  std::array<CGoldSpider, kCount> m_Spiders;
  // The strip every spider's frames come from.
  CGameObject m_Picture;
};
