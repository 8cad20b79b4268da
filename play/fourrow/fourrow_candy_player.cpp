/*
 * Keeps the candy count of one side and makes the pictures follow it. The count changes at once,
 * while the jar animation trails behind: a target frame is derived from the count and the jar is
 * stepped towards it, one frame a call in play or all at once during setup. A candy's flight is
 * separate from the count: starting it sets a flag, stepping moves it, and drawing clears the flag
 * after arrival. Setup has to come first, because the table of target frames is empty until then.
 */
#include "play/fourrow/fourrow_candy_player.h"

#include <algorithm>
#include <span>

#include "play/fourrow/fourrow_board.h"

namespace {

struct KindLook {
  // Also the kind that is stored, so an unknown one becomes the first child: kind 2 matches no row
  // and is kept as 0.
  int kind;
  const char* picture;  // null: the butterfly
  const char* jar;
  int candyFrame;
};

constexpr KindLook kLooks[] = {
    {CCandyPlayer::kFirstChild, "bitmap\\fourrow\\wbl.jpg", "flic\\fourrow\\wbl.fls", 0},
    {CCandyPlayer::kSecondChild, "bitmap\\fourrow\\bird.jpg", "flic\\fourrow\\bird.fls", 2},
    {CCandyPlayer::kComputer, nullptr, "flic\\fourrow\\bfly.fls", 1},
};

const KindLook& LookOf(int kind) {
  for (const KindLook& look : kLooks) {
    if (look.kind == kind) return look;
  }
  return kLooks[0];
}

// The arrow and the player's candy stand left of its place.
constexpr int kMarkOffsetX = -44;
constexpr int kArrowOffsetY = 20;
constexpr int kCandyOffsetY = 80;

}  // namespace

CCandyPlayer::CCandyPlayer() = default;

CCandyPlayer::~CCandyPlayer() { ReleaseAll(); }

// Builds one table entry for each count from 0 to the capacity, both included: capacity 4 gives 0,
// 15, 30, 45, 60. A negative capacity becomes 0, which still leaves one entry to look up.
void CCandyPlayer::SetupRules(int kind, int capacity, int count) {
  m_nKind = LookOf(kind).kind;
  m_nCapacity = std::max(capacity, 0);
  m_JarFrames.assign(static_cast<std::size_t>(m_nCapacity) + 1, 0);
  for (int i = 0; i <= m_nCapacity; ++i) m_JarFrames[static_cast<std::size_t>(i)] = i * kFramesPerCandy;
  // A count from the record is kept within the jar.
  m_nJarCount = std::clamp(count, 0, m_nCapacity);
  m_bCandyFlying = false;
  m_pTargetTile = nullptr;
}

void CCandyPlayer::Setup(CObjectOwner* owner, CDirectSoundInterface* sound, int kind, int x, int y, int jarX,
                         int jarY, int capacity, int count) {
  // Must precede the candy setup below, since GetCandyFrame reads the kind stored here.
  SetupRules(kind, capacity, count);
  const KindLook& look = LookOf(kind);
  if (look.picture == nullptr) {
    Load(owner, kComputerLoadX, kComputerLoadY, kButterfly);
  } else {
    m_pOwner = owner;
    m_Picture.SetupFromFile(x, y, look.picture);
  }
  LoadSpriteStrip(kCandyPictureFrames, kCandyTilePicture, m_CandyTile.data());
  LoadSpriteStrip(kCandyPictureFrames, kCandyFrontPicture, m_CandyFront.data());
  m_Arrow.FSetSpriteFromFile(kArrowPicture, 0);
  m_Candy.Setup(0, 0, 0, 0, GetCandyFrame(), GetCandyFrame(), std::span<CSprite>(m_CandyTile));
  m_Candy.m_dSpeedX = m_Candy.m_dSpeedY = kCandySpeed;
  m_FrontCandy.Setup(0, 0, 0, 0, GetCandyFrame(), GetCandyFrame(), std::span<CSprite>(m_CandyFront));
  SetPlace(x, y);

  // An empty box at the jar's corner, so a flight has a target even when the script does not open.
  m_JarBox = {jarX, jarY, jarX, jarY};
  if (m_Jar.OpenScript(look.jar, sScreenWidth, sScreenHeight, sound)) {
    m_Jar.SetPosition(jarX, jarY);
    m_JarBox = {jarX, jarY, jarX + m_Jar.GetWidth(), jarY + m_Jar.GetHeight()};
  }
  // The jar shows its candies from the start.
  m_Jar.ReadNextFrame();
  CatchUpJar();
}

void CCandyPlayer::ReleaseAll() {
  m_Jar.Close();
  m_Picture.Release();
  for (CSprite& sprite : m_CandyTile) sprite.Release();
  for (CSprite& sprite : m_CandyFront) sprite.Release();
  m_Arrow.Release();
  ReleaseSprites();
}

// The arrow is not moved here; DrawPlayer works out its position from the stored place. For place
// (200, 100) the candy stands at (156, 180) and the arrow at (156, 120).
void CCandyPlayer::SetPlace(int x, int y) {
  m_nPlaceX = x;
  m_nPlaceY = y;
  m_Picture.SetPosition(x, y);
  m_FrontCandy.SetPosition(x + kMarkOffsetX, y + kCandyOffsetY);
}

int CCandyPlayer::GetCandyFrame() const { return LookOf(m_nKind).candyFrame; }

// ---- The jar -------------------------------------------------------------------

bool CCandyPlayer::AddCandy() {
  // Counts first and takes it back on overflow: a full jar of 4 goes to 5, returns to 4 and
  // reports false.
  ++m_nJarCount;
  if (m_nJarCount <= m_nCapacity) return true;
  m_nJarCount = m_nCapacity;
  return false;
}

// With 3 candies the table gives 45; if the animation's last frame is 40, the result is 40.
int CCandyPlayer::GetJarTargetFrame() const {
  const int frame = m_JarFrames[static_cast<std::size_t>(std::clamp(m_nJarCount, 0, m_nCapacity))];
  // The animation may be shorter than the capacity needs: its last frame
  // is as far as it goes.
  return m_Jar.IsOpen() ? std::min(frame, m_Jar.GetLastFrame()) : frame;
}

bool CCandyPlayer::IsJarCaughtUp() const {
  return m_Jar.IsDone() || m_Jar.GetCurrentFrame() >= GetJarTargetFrame();
}

// The count is cleared even when no animation is open.
void CCandyPlayer::EmptyJar() {
  m_nJarCount = 0;
  if (!m_Jar.IsOpen()) return;
  m_Jar.Rewind();
  m_Jar.ReadNextFrame();
}

// At one frame a call, a new candy takes up to 15 calls to show.
void CCandyPlayer::StepJar() {
  if (!IsJarCaughtUp()) m_Jar.ReadNextFrame();
}

void CCandyPlayer::CatchUpJar() {
  while (!IsJarCaughtUp()) m_Jar.ReadNextFrame();
}

// ---- The flying candy ------------------------------------------------------------

void CCandyPlayer::StartCandyFlight(const CFourRowTile& tile) {
  m_pTargetTile = &tile;
  m_Candy.SetPosition(tile.m_nX, tile.m_nY);
  m_Candy.SetTarget(m_JarBox.left, m_JarBox.top);
  m_bCandyFlying = true;
}

// Also true when no candy is flying, so a caller waiting for the landing is not held up.
bool CCandyPlayer::IsCandyLanded() const { return !m_bCandyFlying || m_Candy.IsAtTarget(); }

void CCandyPlayer::StepCandy() {
  if (!m_bCandyFlying) return;
  m_Candy.Step();
}

// ---- Drawing -----------------------------------------------------------------------

void CCandyPlayer::DrawPlayer(int vb, bool arrow, bool candy, bool jar) {
  // Drawn first, so the player, arrow and candies appear over the jar.
  if (jar && m_Jar.IsOpen() && m_Jar.GetCurrentFrame() >= 0) m_Jar.DrawClipped(vb);
  if (IsComputer()) {
    Animate();
  } else {
    m_Picture.Draw();
  }
  if (arrow && m_Arrow.GetWidth() > 0) m_Arrow.DrawDefault(m_nPlaceX + kMarkOffsetX, m_nPlaceY + kArrowOffsetY);
  if (candy) m_FrontCandy.Draw();
  if (m_bCandyFlying) {
    if (IsCandyLanded()) {
      // The flight ends here and not in StepCandy, so IsCandyFlying stays true until the next draw
      // after arrival.
      m_bCandyFlying = false;
    } else {
      m_Candy.Draw();
    }
  }
}

void CCandyPlayer::SetCandyBlinking(bool on) {
  if (on) {
    m_FrontCandy.StartBlinking();
  } else {
    m_FrontCandy.StopBlinking();
  }
}

bool CCandyPlayer::IsPlayerHitBy(const platform::Point& point) {
  if (IsComputer()) return IsHitBy(point) != 0;
  return m_Picture.IsHitBy(point) != 0;
}
