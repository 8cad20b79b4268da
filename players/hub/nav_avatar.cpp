/*
 * Loads, steers and draws a figure that walks or flies over a scene. Steer turns a wish into a
 * speed, tests the ground under the feet, moves the figure, applies the limits and may ask for a
 * page scroll; ChooseFrames then picks the strip that suits the recent moves. The drawn size
 * depends on height, mode and frame, so code that changes one of these has to refresh it through
 * UpdatePerspective or TakeFrameSize. SetScene has to come before walking, because without walk
 * bytes no point counts as ground.
 */
#include "players/hub/nav_avatar.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "display/raster/raster.h"

namespace {

// `first` is both the frame number and the index in m_Frames where the strip's sprites begin, so
// the strips must not overlap and must end within kFrameCount.
struct Strip {
  int first;
  int count;
  const char* picture;
};

// The figure's pictures, each a strip of equal frames (or one frame).
constexpr Strip kStrips[] = {
    {CNavAvatar::kWalkRight, 11, "bitmap\\nav\\pwr.jpg"},
    {CNavAvatar::kWalkLeft, 11, "bitmap\\nav\\pwl.jpg"},
    {CNavAvatar::kWalkDown, 11, "bitmap\\nav\\pwd.jpg"},
    {CNavAvatar::kWalkUp, 11, "bitmap\\nav\\pwu.jpg"},
    {CNavAvatar::kWalkUpLeft, 11, "bitmap\\nav\\pwul.jpg"},
    {CNavAvatar::kWalkUpRight, 11, "bitmap\\nav\\pwur.jpg"},
    {CNavAvatar::kWalkDownLeft, 11, "bitmap\\nav\\pwdl.jpg"},
    {CNavAvatar::kWalkDownRight, 11, "bitmap\\nav\\pwdr.jpg"},
    {CNavAvatar::kPoseFrame, 1, "bitmap\\nav\\pose.jpg"},
    {CNavAvatar::kFly, 11, "bitmap\\nav\\pg2up.jpg"},
    {CNavAvatar::kFlyLeft, 11, "bitmap\\nav\\pg2upl.jpg"},
    {CNavAvatar::kFlyRight, 11, "bitmap\\nav\\pg2upr.jpg"},
    {CNavAvatar::kRideArrivalFrame, 1, "bitmap\\nav\\pip.jpg"},
    {CNavAvatar::kCabinArrivalFrame, 1, "bitmap\\nav\\pip2.jpg"},
};
constexpr const char* kShadowPicture = "bitmap\\nav\\shadow.jpg";

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

bool InRange(int frame, int first) { return frame >= first && frame < first + CNavAvatar::kStripFrames; }

}  // namespace

CNavAvatar::CNavAvatar() = default;

// A picture that fails only clears the result; the loop goes on, so the other strips are still set
// up.
int CNavAvatar::Load() {
  Init();
  int all = 1;
  for (const Strip& strip : kStrips) {
    CSprite* sprites = &m_Frames[static_cast<size_t>(strip.first)];
    // The figure stands in its pose until the child steers it.
    if (strip.first != kPoseFrame) {
      // The strip keeps a pointer into m_Frames and its first frame number, by which TakeFrameSize
      // and Draw ask for it later through Need.
      if (!m_StripsLater.PutOff(strip.count, strip.picture, sprites, strip.first)) all = 0;
      continue;
    }
    if (!LoadSpriteStrip(strip.count, strip.picture, sprites)) all = 0;
    if (sprites->GetWidth() == 0) all = 0;
  }
  // The shadow has no say in the result: DrawShadow simply returns when its sprite has no width.
  LoadSpriteStrip(2, kShadowPicture, m_Shadow.data());
  UseFrames();
  return all;
}

// The current frame is set before TakeFrameSize, which reads the natural size from that frame's
// sprite.
void CNavAvatar::UseFrames() {
  Setup(0, 0, 0, 0, kPoseFrame, kPoseFrame, std::span<CSprite>(m_Frames));
  SetFrameTimeLimit(1);
  m_nCurrentFrame = kPoseFrame;
  TakeFrameSize();
}

void CNavAvatar::Release() {
  // The put-off strips were given pointers into m_Frames, so they are cleared before those sprites
  // are released.
  m_StripsLater.Clear();
  for (CSprite& frame : m_Frames) frame.Release();
  for (CSprite& shadow : m_Shadow) shadow.Release();
  CGameObject::Release();
}

// The two byte maps are kept as pointers, not copied, so the caller must keep them alive and
// unchanged in size while the avatar uses them.
void CNavAvatar::SetScene(const uint8_t* walk, const uint8_t* hotSpots, int sceneWidth, int sceneHeight,
                          int screenWidth, int screenHeight) {
  m_pWalk = walk;
  m_pHotSpots = hotSpots;
  m_nSceneWidth = sceneWidth;
  m_nSceneHeight = sceneHeight;
  m_nScreenWidth = screenWidth;
  m_nScreenHeight = screenHeight;
}

void CNavAvatar::PlaceAt(int x, int y, int scrollX, int scrollY) {
  m_nX = x;
  m_nY = y;
  m_nScrollX = scrollX;
  m_nScrollY = scrollY;
  // The scroll target equals the scroll position, so no page scroll is left over from the former
  // place.
  m_nScrollTarget = scrollX;
  // The reset comes before the size, since a leftover fly mode would make UpdatePerspective take
  // the natural size.
  ResetMotion();
  UpdatePerspective();
}

void CNavAvatar::ResetMotion() {
  m_bLeft = m_bRight = m_bUp = m_bDown = false;
  m_bWasLeft = m_bWasRight = m_bWasUp = m_bWasDown = false;
  m_nSpeedX = m_nSpeedY = 0;
  // A count of -1 marks an empty history; ChooseFrames then goes by the wish alone, and the old
  // entries in the move arrays are not read.
  m_nMoveCount = -1;
  m_nStuckCount = 0;
  m_nMode = kModeWalk;
  m_bMoved = false;
}

void CNavAvatar::TakeFrameSize() {
  // The strip of the current range has to be cut before its sprite is measured. Without a sprite
  // the natural size is 0, and a walking figure falls back to the minimum size.
  m_StripsLater.Need(m_nFirstFrame, m_nLastFrame);
  const CSprite* sprite = GetFrameSprite(m_nCurrentFrame);
  m_nNaturalWidth = sprite != nullptr ? sprite->GetWidth() : 0;
  m_nNaturalHeight = sprite != nullptr ? sprite->GetHeight() : 0;
  UpdatePerspective();
}

void CNavAvatar::ShowFrame(int frame) {
  SetFrame(frame);
  TakeFrameSize();
}

void CNavAvatar::ApplyPose(int direction, int fly) {
  static constexpr int kWalkFirst[] = {kWalkLeft,   kWalkRight,    kWalkUp,       kWalkDown,
                                       kWalkUpLeft, kWalkUpRight,  kWalkDownLeft, kWalkDownRight};
  // kWalkFirst follows the order of the Direction values, and a direction outside 0..7 is clamped,
  // so it can't index past the table.
  const int d = std::clamp(direction, 0, 7);
  int first = kWalkFirst[d];
  if (fly) {
    // Flying has strips for left and right only; the six other directions share kFly.
    first = d == kLeft ? kFlyLeft : (d == kRight ? kFlyRight : kFly);
    m_nStuckCount = kFlyStuckCount;
    m_nMode = kModeFly;
  } else {
    m_nMode = kModeWalk;
  }
  SetFrameRange(first, first + kStripFrames - 1);
  // Mode and frame are both set by now, as TakeFrameSize uses the one to choose the kind of
  // scaling and the other to find the sprite.
  m_nCurrentFrame = first;
  TakeFrameSize();
}

void CNavAvatar::RideArrival() {
  // The reset puts the mode back to walking, so that ShowFrame scales the figure for its new
  // height. The scroll position is left as it is.
  ResetMotion();
  m_nX = kRideArrivalX;
  m_nY = kRideArrivalY;
  ShowFrame(kRideArrivalFrame);
}

void CNavAvatar::PerspectiveSize(int screenHeight, int y, int naturalWidth, int naturalHeight, int minWidth,
                                 int minHeight, int* width, int* height) {
  // The farther the feet are above the screen bottom, the smaller the
  // figure: 100 - (d + 20) x 0.2 percent.
  const int d = screenHeight - y - naturalHeight;
  // With a screen height of 480, y 200 and a natural height of 100, d is 180 and the scale 100 -
  // 200 x 0.2 = 60 percent. High up the scale can reach zero or less, and the minimum size then
  // takes over.
  const double scale = 100.0 - (d + 20) * 0.2;
  *width = std::max(static_cast<int>(naturalWidth * scale / 100.0), minWidth);
  *height = std::max(static_cast<int>(naturalHeight * scale / 100.0), minHeight);
}

void CNavAvatar::UpdatePerspective() {
  if (m_nMode == kModeFly) {
    m_nDrawnWidth = m_nNaturalWidth;
    m_nDrawnHeight = m_nNaturalHeight;
    return;
  }
  PerspectiveSize(m_nScreenHeight, m_nY, m_nNaturalWidth, m_nNaturalHeight, m_nMinWidth, m_nMinHeight,
                  &m_nDrawnWidth, &m_nDrawnHeight);
}

bool CNavAvatar::IsGround(int x, int y) const {
  // With no scene set, nothing is ground.
  if (m_pWalk == nullptr || m_nSceneWidth <= 0 || m_nSceneHeight <= 0) return false;
  // A point outside the picture takes the value of the nearest edge pixel. In a scene 480 high,
  // feet at y 495 are tested on row 479, which lets the figure walk a little below the picture.
  x = std::clamp(x, 0, m_nSceneWidth - 1);
  y = std::clamp(y, 0, m_nSceneHeight - 1);
  return m_pWalk[static_cast<size_t>(y) * m_nSceneWidth + x] > 0;
}

CNavAvatar::Scroll CNavAvatar::Steer(int dx, int dy, bool canScroll) {
  m_bMoved = false;
  m_bLeft = dx < 0;
  m_bRight = dx >= 1;
  m_bUp = dy < 0;
  m_bDown = dy >= 1;

  // The speed grows while the direction on its axis is kept.
  const auto speed = [](int current, bool negative, bool positive, bool wasNegative, bool wasPositive) {
    if (!negative && !positive) return 0;
    const int sign = negative ? -1 : 1;
    const bool kept = negative ? wasNegative : wasPositive;
    // A held direction gives 5, 8, 11 and so on; turning from 11 to the other side starts at -5,
    // and no wish on an axis stops it at once.
    return kept && Sign(current) == sign ? current + sign * kSpeedStep : sign * kStartSpeed;
  };
  m_nSpeedX = speed(m_nSpeedX, m_bLeft, m_bRight, m_bWasLeft, m_bWasRight);
  m_nSpeedY = speed(m_nSpeedY, m_bUp, m_bDown, m_bWasUp, m_bWasDown);
  // The flags are remembered before the stuck case below can clear them, so a blocked figure still
  // counts as keeping its direction.
  m_bWasLeft = m_bLeft;
  m_bWasRight = m_bRight;
  m_bWasUp = m_bUp;
  m_bWasDown = m_bDown;

  if (m_nSpeedX != 0 || m_nSpeedY != 0) {
    // The tested point is where the middle of the drawn feet would be after the move, not where it
    // is now. While the figure is blocked the speed keeps growing, so the point lies farther ahead
    // each frame.
    const int footX = m_nX + m_nDrawnWidth / 2 + m_nSpeedX;
    const int footY = m_nY + m_nSpeedY + m_nDrawnHeight;
    int moveX = 0, moveY = 0;
    bool move = false;
    if (m_nMode == kModeFly || IsGround(footX, footY)) {
      moveX = m_nSpeedX;
      moveY = m_nSpeedY;
      // Straight below, lower left and lower right are tried. Whichever is ground, the move is the
      // same: the wished one plus 5 pixels down, without a sideways shift.
      move = true;
    } else if (IsGround(footX, footY + kFallbackDrop) || IsGround(footX - kFallbackDrop, footY + kFallbackDrop) ||
               IsGround(footX + kFallbackDrop, footY + kFallbackDrop)) {
      moveX = m_nSpeedX;
      moveY = m_nSpeedY + kFallbackDrop;
      move = true;
    }
    if (move) {
      m_nX += moveX;
      m_nY += moveY;
      // A flying figure stays in fly mode; a walking or stuck one is free again after one move.
      if (m_nMode != kModeFly) {
        m_nMode = kModeWalk;
        m_nStuckCount = 0;
      }
      m_bMoved = true;
      // The move is stored with its drop: a wish of 5 up that needed the fallback counts as 0, so
      // it votes neither up nor down in ChooseFrames.
      RememberMove(moveX, moveY);
    } else {
      m_nMode = kModeStuck;
      if (++m_nStuckCount >= kStuckClearsAt) m_bLeft = m_bRight = m_bUp = m_bDown = false;
    }
  }

  // Limits: a quarter of the figure may leave on the left, its top stays on
  // the picture, and its feet go at most 19 pixels below the scene.
  UpdatePerspective();
  // The limits need the drawn size at the new height, and clamping may change the height again,
  // hence an UpdatePerspective on either side of them.
  m_nX = std::max(m_nX, -m_nDrawnWidth / 4);
  m_nY = std::max(m_nY, m_nDrawnHeight - m_nNaturalHeight);
  m_nY = std::min(m_nY, m_nSceneHeight + kFeetBelowScene - m_nNaturalHeight);
  UpdatePerspective();

  Scroll scroll = Scroll::kNone;
  const int half = m_nDrawnWidth / 2;
  // The right page is asked for once the figure's middle passes the window's edge. From scroll 0
  // on a 640-pixel screen the target is 640, and the figure is held with its middle at 639 until
  // the scroll runs.
  if (m_nX + half > m_nScrollX + m_nScreenWidth) {
    if (canScroll && m_nScrollX + m_nScreenWidth < m_nSceneWidth) {
      scroll = Scroll::kRight;
      m_nScrollTarget = m_nScrollX + m_nScreenWidth;
    }
    m_nX = std::min(m_nX, m_nScrollX + m_nScreenWidth - half - 1);
  } else if (m_nX < m_nScrollX - half && m_nScrollX >= 1) {
    // FacesLeft looks at the frame from before this call's ChooseFrames. A figure that can't
    // scroll is put back with its middle one pixel inside the window.
    if (canScroll && FacesLeft()) {
      scroll = Scroll::kLeft;
      m_nScrollTarget = std::max(m_nScrollX - m_nScreenWidth, 0);
    } else {
      m_nX = m_nScrollX - half + 1;
    }
  }
  ChooseFrames();
  return scroll;
}

void CNavAvatar::RememberMove(int dx, int dy) {
  // The newest move first; up to ten are kept.
  for (int i = kMoveHistory - 1; i > 0; --i) {
    m_MovesX[static_cast<size_t>(i)] = m_MovesX[static_cast<size_t>(i - 1)];
    m_MovesY[static_cast<size_t>(i)] = m_MovesY[static_cast<size_t>(i - 1)];
  }
  m_MovesX[0] = dx;
  m_MovesY[0] = dy;
  m_nMoveCount = std::min(m_nMoveCount < 0 ? 1 : m_nMoveCount + 1, kMoveHistory);
}

int CNavAvatar::WalkRangeFor(bool left, bool right, bool up, bool down, int currentFirst) {
  // The diagonals come first, because a single-axis test would match them too.
  if (up && left) return kWalkUpLeft;
  if (up && right) return kWalkUpRight;
  if (down && left) return kWalkDownLeft;
  if (down && right) return kWalkDownRight;
  if (up) return kWalkUp;
  if (down) return kWalkDown;
  if (left) return kWalkLeft;
  if (right) return kWalkRight;
  return currentFirst;
}

int CNavAvatar::FlyRangeFor(bool left, bool right, bool up, bool down, int currentFirst) {
  if (left) return kFlyLeft;
  if (right) return kFlyRight;
  if (up || down) return kFly;
  return currentFirst;
}

void CNavAvatar::ChooseFrames() {
  bool left = m_bLeft, right = m_bRight, up = m_bUp, down = m_bDown;
  // The last seven moves smooth the figure's direction: on each axis the
  // direction most of them took wins (a tie keeps the wish).
  if (m_nMoveCount > 0) {
    const int n = std::min(m_nMoveCount, kFramesRefinedBy);
    int lefts = 0, rights = 0, ups = 0, downs = 0;
    for (int i = 0; i < n; ++i) {
      lefts += m_MovesX[static_cast<size_t>(i)] < 0;
      rights += m_MovesX[static_cast<size_t>(i)] > 0;
      ups += m_MovesY[static_cast<size_t>(i)] < 0;
      downs += m_MovesY[static_cast<size_t>(i)] > 0;
    }
    // The vote only corrects an axis that has a wish: with 4 of the last 7 moves to the left and 1
    // to the right, a new wish to the right still shows the left strip for now.
    if (left || right) {
      if (lefts > rights) left = true, right = false;
      if (rights > lefts) right = true, left = false;
    }
    if (up || down) {
      if (ups > downs) up = true, down = false;
      if (downs > ups) down = true, up = false;
    }
  }
  // A walking figure that did not move keeps its strip, so pushing against an obstacle does not
  // turn it.
  if (!m_bMoved && m_nMode != kModeFly) return;
  const int first = m_nMode == kModeFly ? FlyRangeFor(left, right, up, down, m_nFirstFrame)
                                        : WalkRangeFor(left, right, up, down, m_nFirstFrame);
  if (first != m_nFirstFrame || m_nLastFrame != first + kStripFrames - 1) {
    // The step keeps its place in the strip.
    const int inStrip = std::max(m_nCurrentFrame, 0) % kStripFrames;
    SetFrameRange(first, first + kStripFrames - 1);
    // In the left walk, frame 14 is step 3 (14 % 11); turning up gives 33 + 3 = 36, so the legs
    // don't jump back to the start.
    m_nCurrentFrame = first + inStrip;
    TakeFrameSize();
  }
}

// The fly strips are not among these ranges, so with a fly frame showing, Steer holds the figure
// at the left edge instead of asking for a scroll.
bool CNavAvatar::FacesLeft() const {
  return InRange(m_nCurrentFrame, kWalkLeft) || InRange(m_nCurrentFrame, kWalkUpLeft) ||
         InRange(m_nCurrentFrame, kWalkDownLeft);
}

bool CNavAvatar::FacesRight() const {
  return InRange(m_nCurrentFrame, kWalkRight) || InRange(m_nCurrentFrame, kWalkUpRight) ||
         InRange(m_nCurrentFrame, kWalkDownRight);
}

bool CNavAvatar::WalkTowards(int tx, int ty) {
  // The last step is shortened to land on the target, but arrival comes earlier: from 12 pixels
  // away the distances are 7, then 2, which is below 6. The frames are left to the caller.
  const int dx = std::clamp(tx - m_nX, -kWalkStep, kWalkStep);
  const int dy = std::clamp(ty - m_nY, -kWalkStep, kWalkStep);
  m_nX += dx;
  m_nY += dy;
  UpdatePerspective();
  m_bMoved = dx != 0 || dy != 0;
  return std::abs(tx - m_nX) < kArrivedWithin && std::abs(ty - m_nY) < kArrivedWithin;
}

int CNavAvatar::HotSpotValue() const {
  if (m_pHotSpots == nullptr) return 0;
  const int top = m_nY + m_nNaturalHeight - m_nDrawnHeight;
  const int bottom = m_nY + m_nNaturalHeight;
  // Only the middle half of the drawn width counts: at x 100 and width 40, columns 110 to 129 are
  // searched.
  const int left = m_nX + m_nDrawnWidth / 4;
  const int right = left + m_nDrawnWidth / 2;
  // The search begins at row and column 1 at the earliest and ends at the scene's last ones, so a
  // figure partly outside the scene reads no byte beyond the map.
  for (int row = std::max(top, 1); row < bottom && row <= m_nSceneHeight - 1; ++row) {
    for (int column = std::max(left, 1); column < right && column <= m_nSceneWidth - 1; ++column) {
      const int value = m_pHotSpots[static_cast<size_t>(row) * m_nSceneWidth + column];
      if (value > 1) return value;
    }
  }
  return 0;
}

void CNavAvatar::Draw(int vb) {
  DrawShadow(vb);
  // The hub may have set the frames itself.
  m_StripsLater.Need(m_nFirstFrame, m_nLastFrame);
  CSprite* sprite = GetFrameSprite(m_nCurrentFrame);
  if (sprite == nullptr || sprite->GetWidth() <= 0 || !m_bVisible) return;
  sprite->DrawScaledTo(m_nX - m_nScrollX, m_nY - m_nScrollY, m_nDrawnWidth, m_nDrawnHeight);
}

void CNavAvatar::DrawShadow(int vb) {
  const CSprite& shadow = m_Shadow[m_nMode == kModeFly ? 1 : 0];
  const int shadowWidth = shadow.GetWidth(), shadowHeight = shadow.GetHeight();
  if (shadowWidth <= 0 || shadowHeight <= 0 || m_nDrawnWidth <= 0 || !m_bVisible) return;
  // The shadow follows the drawn width, centred under the feet.
  const int width = m_nDrawnWidth;
  // The shadow keeps its proportions: a 40 x 10 picture under a figure 20 wide becomes 20 x 5, and
  // never less than one line.
  const int height = std::max(1, shadowHeight * width / shadowWidth);
  const int feet = m_nY - m_nScrollY + m_nDrawnHeight;
  int left = m_nX - m_nScrollX, top = feet - height / 2;
  int right = std::min(left + width, m_nScreenWidth), bottom = std::min(top + height, m_nScreenHeight);
  // Only the part on the screen is read and written back; `left` and `top` stay unclipped, as the
  // mask is looked up from them.
  const int clipLeft = std::max(left, 0), clipTop = std::max(top, 0);
  if (clipLeft >= right || clipTop >= bottom) return;
  const int w = right - clipLeft, h = bottom - clipTop;

  const int saved = rl_getactivebuffer();
  // The block holds 16-bit pixels, so a buffer whose pixels are not two bytes is left alone. Each
  // way out from here restores the former active buffer.
  if (rl_setactivebuffer(vb) < 0 || rl_imagesize(1, 1) != 2) {
    rl_setactivebuffer(saved);
    return;
  }
  // Read the area (bottom row first), darken what lies under the shadow's
  // own pixels, and put it back.
  std::vector<uint16_t> block(static_cast<size_t>(w) * h);
  rl_setposition(clipLeft, bottom - 1);
  rl_readblock(block.data(), w, h);
  for (int row = 0; row < h; ++row) {
    const int screenY = bottom - 1 - row;
    const int maskLine = (screenY - top) * shadowHeight / height + 1;
    for (int column = 0; column < w; ++column) {
      const int maskX = (clipLeft + column - left) * shadowWidth / width;
      if (shadow.GetBit(maskX, maskLine) == 0) continue;
      uint16_t& pixel = block[static_cast<size_t>(row) * w + column];
      if (pixel == 0) continue;
      int r = 0, g = 0, b = 0;
      rl_unpackrgb(pixel, r, g, b);
      // Each channel falls to three quarters, 200 to 150 for example. Drawing the shadow twice
      // over the same pixels darkens them twice.
      pixel = static_cast<uint16_t>(rl_packrgb(r * kShadowPercent / 100, g * kShadowPercent / 100,
                                               b * kShadowPercent / 100));
    }
  }
  rl_putimageopaque(block.data(), w, h);
  rl_setactivebuffer(saved);
}
