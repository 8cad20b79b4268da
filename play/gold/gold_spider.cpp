// The spiders: dropping, hanging, bobbing, attacking, stealing and leaving.
#include "play/gold/gold_spider.h"

#include <algorithm>
#include <cstdlib>

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/gold/gold_cart.h"
#include "play/gold/gold_piece.h"
#include "play/gold/gold_sounds.h"

namespace {

constexpr int kThreadGrey = 200;
constexpr int kZigzagStep = 6;
constexpr int kZigzagWidth = 8;
constexpr int kRestChance = 91;     // rand() % 100 at or above: a frame of rest
constexpr int kAttackChance = 10;   // rand() % 100 above: an attack
constexpr int kCarrySpeed = 6;
constexpr int kGiveUpSpeed = 16;
constexpr int kMissSpeed = 15;
constexpr int kWakeSpeed = 5;
constexpr int kWakeBlinkDraws = 20;
constexpr int kClimb = 4, kSink = 2;
constexpr int kCartTries = 10;
constexpr int kDropTries = 20;
constexpr int kSendAwayTries = 5000;

}  // namespace

// ---- One spider ----

void CGoldSpider::Park(int x) {
  // A stolen piece goes back to idle here, at the end of the climb, and that must happen before
  // the pointer to it is cleared.
  if (m_pCarried != nullptr) m_pCarried->MakeIdle();
  m_pCarried = nullptr;
  m_pTargetCart = nullptr;
  m_State = State::kParked;
  m_bStill = true;
  SetPosition(x, kParkedY);
  SetTarget(x, kParkedY);
  StopBlinking();
}

void CGoldSpider::Drop(int depth, int speed) {
  m_State = State::kDropping;
  // The depth outlives the drop: Hang bobs relative to it and lets the spider attack only once it
  // is that low.
  m_nDepth = depth;
  m_nSpeed = speed;
  m_bStill = false;
  SetTarget(m_nX, depth);
}

bool CGoldSpider::CanWake() const { return m_State == State::kHanging && m_bStill && m_nY < kDepthLimit; }

void CGoldSpider::Wake() {
  // The new depth is 20 to 44 pixels below the present one and at least 80. From y 100 that gives
  // 120 to 144. From y 290 it gives 310 or more, which is past the limit, so it is drawn again as
  // 300 to 349; once down there CanWake refuses the spider.
  int depth = std::rand() % 25 + m_nY + 20;
  depth = std::max(depth, 80);
  if (depth > kDepthLimit) depth = std::rand() % 50 + kDepthLimit;
  m_nDepth = depth;
  m_nSpeed = kWakeSpeed;
  // The state stays kHanging. Clearing m_bStill is what makes Hang move the spider down.
  m_bStill = false;
  SetTarget(m_nX, depth);
  StartBlinkingFor(kWakeBlinkDraws);
  PlaySoundQueue(3, kGoldSurpriseSound, kGoldSilence, kGoldSpiderWakeSound);
}

void CGoldSpider::Leave(int speed) {
  m_State = State::kLeaving;
  m_nSpeed = speed;
  m_bStill = false;
  SetTarget(m_nX, kParkedY);
}

// Moves y only and stops on the target without overshooting: from 78 at speed 5 towards 80 it
// lands on 80 and returns true.
bool CGoldSpider::MoveTowardsTarget() {
  if (m_nY < m_nTargetY) m_nY = std::min(m_nY + m_nSpeed, m_nTargetY);
  if (m_nY > m_nTargetY) m_nY = std::max(m_nY - m_nSpeed, m_nTargetY);
  return m_nY == m_nTargetY;
}

void CGoldSpider::Step(GoldSpiderWorld& world) {
  switch (m_State) {
    case State::kParked: return;
    case State::kDropping:
      Animate();
      if (MoveTowardsTarget()) {
        m_State = State::kHanging;
        m_bStill = true;
      }
      return;
    case State::kHanging: Hang(world); return;
    case State::kAttacking:
      Animate();
      Attack(world);
      return;
    case State::kCarrying:
    case State::kLeaving:
      Animate();
      MoveTowardsTarget();
      // The piece is placed after the move, so it hangs centred below the spider's new position
      // instead of trailing a frame behind.
      if (m_pCarried != nullptr) {
        m_pCarried->SetPosition(m_nX + (GetWidth() - m_pCarried->GetWidth()) / 2, m_nY + GetHeight() + kCarryOffsetY);
      }
      // The second test ends the climb of a picture 100 pixels high or more, whose bottom is still
      // not above the top at kParkedY. The spider parks at its present x, so its next drop comes
      // down where it left.
      if (m_nY + GetHeight() < 0 || m_nY <= kParkedY) Park(m_nX);
      return;
  }
}

void CGoldSpider::Hang(GoldSpiderWorld& world) {
  // Nine rolls in a hundred (91 to 99) hold the last frame and skip the whole step, even in the
  // middle of a move.
  if (std::rand() % 100 >= kRestChance) {
    SetCurrentFrame(m_nLastFrame);
    return;
  }
  Animate();
  if (!m_bStill) {
    if (MoveTowardsTarget()) m_bStill = true;
    return;
  }
  // Full carts stop new attacks and bobbing, while a move already begun is finished above.
  if (world.allCartsFull) return;
  // The roll passes for 11 to 99. A spider that has bobbed up over the train must sink back to its
  // depth before it can attack. If StartAttack finds no cart, the spider stays hanging and may try
  // again in a later frame.
  if (std::rand() % 100 > kAttackChance && m_nY >= m_nDepth) {
    StartAttack(world);
    return;
  }
  // Bobbing: up over the train, down elsewhere.
  const int middle = m_nX + GetWidth() / 2;
  // With a depth of 150 the highest bob is y 90; with a depth of 80 it is kTopLimit, 20.
  const int upper = std::max(m_nDepth - kBobRange, kTopLimit);
  const int target = middle >= world.trainLeft && middle < world.trainRight ? std::max(m_nY - kClimb, upper)
                                                                             : std::min(m_nY + kSink, m_nDepth);
  if (target == m_nY) return;
  SetTarget(m_nX, target);
  // At speed 1 a climb of 4 pixels takes four moving frames, and CanWake is false until it ends.
  m_nSpeed = 1;
  m_bStill = false;
}

void CGoldSpider::StartAttack(GoldSpiderWorld& world) {
  // An empty span must return here, because its size is the divisor of the random pick below.
  if (world.carts.empty()) return;
  CGoldCartPiece* cart = nullptr;
  // The tries are random, so all ten can miss even when some cart holds pieces; the state is then
  // left unchanged.
  for (int tries = 0; tries < kCartTries && cart == nullptr; ++tries) {
    CGoldCartPiece& candidate = world.carts[static_cast<size_t>(std::rand()) % world.carts.size()];
    if (candidate.HoldsPieces()) cart = &candidate;
  }
  if (cart == nullptr) return;
  m_State = State::kAttacking;
  m_pTargetCart = cart;
  // An attack lasts 16 to 23 frames.
  m_nAttackFrames = m_nFramesLeft = (std::rand() & 7) + 16;
  m_nAimX = cart->m_nX + cart->GetWidth() / 2;
  m_nAimY = cart->m_nY;
  // A spider that doesn't follow flies to where the cart was at this moment, so it misses if the
  // train moves far enough away.
  m_bFollows = std::rand() % 100 <= world.notMissPercent;
  PlaySoundQueue(3, kGoldWhoaSound, kGoldSilence, kGoldChaseSound);
}

void CGoldSpider::Attack(GoldSpiderWorld& world) {
  if (m_bFollows && m_pTargetCart != nullptr) {
    m_nAimX = m_pTargetCart->m_nX + m_pTargetCart->GetWidth() / 2;
    m_nAimY = m_pTargetCart->m_nY;
  }
  // The spider's middle goes to the aim, its bottom to the cart's top.
  const int dx = m_nAimX - (m_nX + GetWidth() / 2);
  const int dy = m_nAimY - (m_nY + GetHeight());
  // The distance left is shared out anew each frame: 100 pixels over 16 frames moves 6, then 94
  // over 15 moves 6 again. The last frame divides by 1 and covers the whole rest, so rounding
  // leaves no gap. Arrive always changes the state, so the divisor never reaches 0.
  m_nX += dx / m_nFramesLeft;
  m_nY += dy / m_nFramesLeft;
  if (--m_nFramesLeft <= 0) Arrive(world);
}

void CGoldSpider::Arrive(GoldSpiderWorld& world) {
  CGoldCartPiece* cart = m_pTargetCart;
  m_pTargetCart = nullptr;
  const int middle = m_nX + GetWidth() / 2;
  const bool onCart = cart != nullptr && middle >= cart->m_nX && middle < cart->m_nX + cart->GetWidth();
  // The carts are tested again because the target may have been emptied, or all carts filled,
  // since the attack began.
  if (onCart && cart->HoldsPieces() && !world.allCartsFull) {
    CGoldPiece* piece = cart->TakeLastPiece();
    if (piece != nullptr) {
      // The mark keeps the piece from counting as idle until Park frees it, and makes the scene
      // leave its drawing to DrawSpider.
      piece->m_bTaken = true;
      m_pCarried = piece;
      if (world.onTheft) world.onTheft(piece);
    }
    PlaySoundQueue(2, kGoldCatchSound, kGoldRetreatSound);
    m_State = State::kCarrying;
    m_nSpeed = kCarrySpeed;
    m_bStill = false;
    SetTarget(m_nX, kParkedY);
    return;
  }
  PlaySoundSlot(kGoldEscapeSound);
  Leave(onCart ? kGiveUpSpeed : kMissSpeed);
}

void CGoldSpider::DrawThread(int vb) const {
  if (m_State == State::kParked || m_nY + GetHeight() / 2 <= 0) return;
  const int x = m_nX + GetWidth() / 2;
  const int bottom = m_nY + GetHeight() / 2;
  if (m_State != State::kAttacking) {
    DrawLine(vb, x, 0, x, bottom, kThreadGrey, kThreadGrey, kThreadGrey);
    return;
  }
  // A zigzag that narrows as the attack goes on.
  const int width = kZigzagWidth * m_nFramesLeft / std::max(m_nAttackFrames, 1);
  int lastX = x, lastY = 0;
  for (int y = kZigzagStep, side = 1; y < bottom; y += kZigzagStep, side = -side) {
    const int nextX = x + side * width;
    DrawLine(vb, lastX, lastY, nextX, y, kThreadGrey, kThreadGrey, kThreadGrey);
    lastX = nextX;
    lastY = y;
  }
  DrawLine(vb, lastX, lastY, x, bottom, kThreadGrey, kThreadGrey, kThreadGrey);
}

void CGoldSpider::DrawSpider() {
  if (m_State == State::kParked) return;
  Draw();
  if (m_pCarried != nullptr) m_pCarried->Draw();
}

// ---- All spiders ----

int CGoldSpiders::Load(const char* picture) {
  const int loaded = m_Picture.SetMultipleSprites(picture, CGoldSpider::kFrames);
  const std::span<CSprite> frames(m_Picture.m_pFrames, static_cast<size_t>(CGoldSpider::kFrames));
  for (CGoldSpider& spider : m_Spiders) {
    spider.SetFrames(0, CGoldSpider::kFrames - 1, frames);
    spider.SetLoopCount(CGameObject::kEndlessLoops);
    spider.SetFrameTimeLimit(2);
  }
  return loaded;
}

void CGoldSpiders::Release() {
  // The spiders are reset before the strip is released, since their frames come from it.
  for (CGoldSpider& spider : m_Spiders) spider.Init();
  m_Picture.Release();
}

void CGoldSpiders::ParkAll() {
  const int apart = (CGameObject::sScreenWidth - 150) / kCount;
  for (int i = 0; i < kCount; ++i) m_Spiders[static_cast<size_t>(i)].Park(80 + i * apart + std::rand() % 25);
}

int CGoldSpiders::ActiveCount() const {
  int count = 0;
  for (const CGoldSpider& spider : m_Spiders) count += spider.IsParked() ? 0 : 1;
  return count;
}

void CGoldSpiders::Step(GoldSpiderWorld& world) {
  // At most one spider drops a frame, and none if the random tries hit only spiders that are out.
  // Those still leaving count as out here, so they are replaced only after they have parked.
  if (ActiveCount() < world.maxSpiders) {
    const int depth = world.level > 10 ? std::rand() % 50 + 150 : std::rand() % 30 + 80;
    for (int tries = 0; tries < kDropTries; ++tries) {
      CGoldSpider& spider = m_Spiders[static_cast<size_t>(std::rand() % kCount)];
      if (!spider.IsParked()) continue;
      spider.Drop(depth, std::rand() % 5 + 1);
      PlaySoundSlot(kGoldSpiderDropSound);
      break;
    }
  }
  for (CGoldSpider& spider : m_Spiders) spider.Step(world);
}

void CGoldSpiders::WakeOne() {
  for (int tries = 0; tries < kDropTries; ++tries) {
    CGoldSpider& spider = m_Spiders[static_cast<size_t>(std::rand() % kCount)];
    if (!spider.CanWake()) continue;
    spider.Wake();
    return;
  }
}

void CGoldSpiders::SendAwayExcess(int most) {
  // Spiders already on their way up no longer count.
  auto staying = [this] {
    int count = 0;
    for (const CGoldSpider& spider : m_Spiders) {
      const CGoldSpider::State state = spider.GetState();
      count += state != CGoldSpider::State::kParked && state != CGoldSpider::State::kLeaving &&
                       state != CGoldSpider::State::kCarrying
                   ? 1
                   : 0;
    }
    return count;
  };
  // The limit on tries ends the loop even if `most` can't be reached, for example when it is
  // negative.
  for (int tries = 0; tries < kSendAwayTries && staying() > most; ++tries) {
    CGoldSpider& spider = m_Spiders[static_cast<size_t>(std::rand() % kCount)];
    const CGoldSpider::State state = spider.GetState();
    if (state == CGoldSpider::State::kParked || state == CGoldSpider::State::kLeaving ||
        state == CGoldSpider::State::kCarrying) {
      continue;
    }
    spider.Leave(std::rand() % 15 + 10);
    PlaySoundSlot(kGoldSpiderDropSound);
  }
}

void CGoldSpiders::Draw(int vb) {
  // All threads are drawn before the spiders, so no thread crosses a spider's picture.
  for (const CGoldSpider& spider : m_Spiders) spider.DrawThread(vb);
  for (CGoldSpider& spider : m_Spiders) spider.DrawSpider();
}
