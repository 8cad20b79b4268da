/*
 * Keeps an object's position, motion, frame range and blink over an array of sprites that it
 * either owns or only points at. Setup, SetFrames, SetMultipleSprites and LoadSprite choose the
 * array, Animate steps through the range, and the drawing and hit tests work on the current
 * sprite. Draw, DrawTo, DrawOpaque and DrawInScreen also advance the blink by one step, so its
 * speed follows the number of draws. The screen bounds are static, so a size given to one object
 * applies to all.
 */
#include "objects/sprite/game_object.h"

#include <cstdlib>
#include <new>

#include "display/pictures/dib.h"
#include "display/raster/raster.h"
#include "common/utilities.h"

int CGameObject::sScreenWidth = 640;
int CGameObject::sScreenHeight = 480;
int CGameObject::sScreenMaxX = 639;
int CGameObject::sScreenMaxY = 479;

void CGameObject::SetupStatics(int width, int height) {
  sScreenWidth = width;
  sScreenHeight = height;
  sScreenMaxX = width - 1;
  sScreenMaxY = height - 1;
}

CGameObject::CGameObject() {
  // Init does not touch the owned array, so these two are set here. A later Init only drops the
  // view of the frames; the owned ones stay until SetMultipleSprites or Release.
  m_pOwnedFrames = nullptr;
  m_nOwnedCount = 0;
  Init();
}

CGameObject::~CGameObject() { Release(); }

void CGameObject::Init() {
  m_bVisible = 1;
  m_nOrigX = m_nOrigY = 0;
  m_nX = m_nY = 0;
  m_nTargetX = m_nTargetY = 0;
  m_nFirstFrame = m_nLastFrame = m_nCurrentFrame = 0;
  m_nTickCounter = m_nTickLimit = 0;
  m_nDX = m_nDY = 0;
  m_pFrames = nullptr;
  m_nFrameCount = 0;
  m_bBlinking = 0;
  m_nBlinkTick = 0;
  // Only a count of 1 or more is counted down, so -1 means a blink without a limit.
  m_nBrightDraws = -1;
  m_nLoopsLeft = kEndlessLoops;
  m_nWidth = m_nHeight = 0;
  m_nPlaceholderWidth = m_nPlaceholderHeight = CDib::kPlaceholderSide;
  m_pAction = EmptyFunction;
}

void CGameObject::SetPlaceholderSize(int width, int height) {
  m_nPlaceholderWidth = width;
  m_nPlaceholderHeight = height;
}

int CGameObject::LoadPictureOrPlaceholder(CDib& picture, const char* fileName, int frames) const {
  // The 0 is only a report: the placeholder takes the picture's place, so callers cut and show it
  // in the same way.
  if (picture.LoadFileShared(fileName != nullptr ? fileName : "")) return 1;
  picture.MakePlaceholder(m_nPlaceholderWidth, m_nPlaceholderHeight, frames, fileName);
  return 0;
}

void CGameObject::ApplyScreenSize(int screenWidth, int screenHeight) {
  // Only sizes that were given replace the shared bounds.
  if (screenWidth > 0) {
    sScreenWidth = screenWidth;
    sScreenMaxX = screenWidth - 1;
  }
  if (screenHeight > 0) {
    sScreenHeight = screenHeight;
    sScreenMaxY = screenHeight - 1;
  }
}

void CGameObject::TakeSizeFromFirstFrame() {
  // The stored size is that of frame 0, while GetWidth and GetHeight follow the current sprite.
  const CSprite* first = GetFrameSprite(0);
  m_nWidth = first != nullptr ? first->mWidth : 0;
  m_nHeight = first != nullptr ? first->mHeight : 0;
}

void CGameObject::Setup(int x, int y, int dx, int dy, int first, int last, std::span<CSprite> frames,
                        int screenWidth, int screenHeight) {
  Place(x, y, dx, dy);
  m_nFirstFrame = first;
  m_nLastFrame = last;
  m_nCurrentFrame = first;
  // Only the address is kept, so the caller's array must outlive the object's use of it.
  m_pFrames = frames.data();
  m_nFrameCount = static_cast<int>(frames.size());
  ApplyScreenSize(screenWidth, screenHeight);
  TakeSizeFromFirstFrame();
}

int CGameObject::SetupFromFile(int x, int y, const char* fileName, int screenWidth, int screenHeight) {
  Place(x, y, 0, 0);
  const int loaded = SetMultipleSprites(fileName, 1);
  ApplyScreenSize(screenWidth, screenHeight);
  TakeSizeFromFirstFrame();
  return loaded;
}

int CGameObject::SetupWithSprite(int x, int y, const char* fileName, int screenWidth, int screenHeight) {
  return SetupFromFile(x, y, fileName, screenWidth, screenHeight);
}

int CGameObject::SetMultipleSprites(const char* fileName, int count) {
  // The old owned frames go first, whatever happens to the new ones.
  if (m_pOwnedFrames != nullptr) {
    for (int i = 0; i < m_nOwnedCount; ++i) m_pOwnedFrames[i].Release();
    // The view is cleared only when it shows the owned frames; an array given by a caller stays in
    // use.
    if (m_pFrames == m_pOwnedFrames.get()) {
      m_pFrames = nullptr;
      m_nFrameCount = 0;
    }
    m_pOwnedFrames.reset();
    m_nOwnedCount = 0;
  }
  // This test comes after the release, so a bad count still leaves the object without its old
  // owned frames.
  if (count < 1 || count > kMaxStripFrames) return 0;
  CSprite* frames = new (std::nothrow) CSprite[static_cast<size_t>(count)];
  if (frames == nullptr) {
    ShowMessageList(2, -1, "Cannot allocate memory.\n", -1, "CGameObject::SetMultipleSprites");
    return 0;
  }
  // Ownership is taken before the picture is loaded, so the array is freed with the object however
  // the rest goes.
  m_pOwnedFrames.reset(frames);
  m_nOwnedCount = count;
  CDib picture;
  const int loaded = LoadPictureOrPlaceholder(picture, fileName, count);
  CutSpriteStrip(count, picture, frames);
  SetFrames(0, count - 1, std::span<CSprite>(frames, static_cast<size_t>(count)));
  return loaded;
}

int CGameObject::SetMultipleSprites(const char* fileName, int count, int x, int y) {
  const int loaded = SetMultipleSprites(fileName, count);
  // Placing also sets the steps to 0 and makes (x, y) the original position.
  Place(x, y, 0, 0);
  return loaded;
}

void CGameObject::SetFrames(int first, int last, std::span<CSprite> frames) {
  // The current frame index is left as it was; SetFrame and SetFrameRange are what move it.
  m_nFirstFrame = first;
  m_nLastFrame = last;
  m_pFrames = frames.data();
  m_nFrameCount = static_cast<int>(frames.size());
  TakeSizeFromFirstFrame();
}

int CGameObject::LoadSprite(const char* fileName, int transparentColour) {
  m_nFirstFrame = m_nLastFrame = 0;
  // An array already in place is reused and its first sprite overwritten, even if it belongs to a
  // caller. Only without one does the object's single sprite become the frame.
  if (m_pFrames == nullptr || m_nFrameCount < 1) {
    m_pFrames = &m_Sprite;
    m_nFrameCount = 1;
  }
  CDib picture;
  const int loaded = LoadPictureOrPlaceholder(picture, fileName, 1);
  m_pFrames[0].FSetSpriteFromDib(&picture, transparentColour);
  // The size is that of the picture just loaded.
  TakeSizeFromFirstFrame();
  return loaded;
}

void CGameObject::Release() {
  m_Sprite.Release();
  // The view is dropped only when it points at storage released here, so no pointer to freed
  // frames remains. Arrays of callers are not released, and a second call finds nothing owned.
  if (m_pFrames == &m_Sprite) {
    m_pFrames = nullptr;
    m_nFrameCount = 0;
  }
  if (m_pOwnedFrames != nullptr) {
    for (int i = 0; i < m_nOwnedCount; ++i) m_pOwnedFrames[i].Release();
    if (m_pFrames == m_pOwnedFrames.get()) {
      m_pFrames = nullptr;
      m_nFrameCount = 0;
    }
    m_pOwnedFrames.reset();
  }
  m_nOwnedCount = 0;
}

// ---- Position and motion ----

void CGameObject::Place(int x, int y, int dx, int dy) {
  // Both the current and the original position are set here; SetPosition later changes only the
  // current one.
  m_nX = m_nOrigX = x;
  m_nY = m_nOrigY = y;
  m_nDX = dx;
  m_nDY = dy;
}

// Shared by every object and every record that begins with one.
int CGameObject::SetPosition(int x, int y) {
  m_nX = x;
  m_nY = y;
  return x;
}

// The absolute value makes the direction depend on the method alone: a step of 3 or -3 moves up by
// 3.
void CGameObject::MoveUp() { m_nY -= std::abs(m_nDY); }

void CGameObject::MoveDown() { m_nY += std::abs(m_nDY); }

namespace {

// One axis of MoveToTarget.
int StepTowards(int position, int target, int step) {
  const int stride = std::abs(step);
  // Landing on the target when it is within one stride prevents overshooting. From 10 to 17 with
  // step -5 the positions are 15, then 17.
  if (std::abs(target - position) <= stride) return target;
  return target > position ? position + stride : position - stride;
}

}  // namespace

void CGameObject::MoveToTarget() {
  // The axes move independently, so the one with fewer steps to go arrives first and the path can
  // bend.
  m_nX = StepTowards(m_nX, m_nTargetX, m_nDX);
  m_nY = StepTowards(m_nY, m_nTargetY, m_nDY);
}

// ---- Frames and animation ----

void CGameObject::SetFrame(int frame) { m_nFirstFrame = m_nLastFrame = m_nCurrentFrame = frame; }

int CGameObject::SetFrameRange(int first, int last) {
  const int old = m_nCurrentFrame;
  m_nFirstFrame = first;
  m_nLastFrame = last;
  // A frame already inside the new range is kept so that the animation does not jump: for 4..7,
  // frame 5 stays and frame 9 becomes 4.
  if (m_nCurrentFrame < first || m_nCurrentFrame > last) m_nCurrentFrame = first;
  return old;
}

void CGameObject::HoldLastFrame() { m_nFirstFrame = m_nCurrentFrame = m_nLastFrame; }

CSprite* CGameObject::GetFrameSprite(int frame) const {
  // Callers get null for a missing array or an index outside it, and must test for it.
  if (m_pFrames == nullptr || frame < 0 || frame >= m_nFrameCount) return nullptr;
  return &m_pFrames[frame];
}

void CGameObject::Animate() {
  // With no loops left the object rests on the first frame of its range, not the last.
  if (m_nLoopsLeft == 0) {
    m_nCurrentFrame = m_nFirstFrame;
    return;
  }
  // A limit of 3 changes the frame on every third call; 0 and 1 both change it on every call.
  if (++m_nTickCounter < m_nTickLimit) return;
  m_nTickCounter = 0;
  if (++m_nCurrentFrame > m_nLastFrame) {
    m_nCurrentFrame = m_nFirstFrame;
    // A loop counts as done when the frame wraps. With one loop left and range 0..3, the step past
    // 3 shows frame 0 and the count reaches 0.
    if (m_nLoopsLeft != kEndlessLoops) --m_nLoopsLeft;
  }
}

int CGameObject::GetWidth() const {
  const CSprite* sprite = CurrentSprite();
  // Width 0 without a sprite makes IsHitBy fail for every point, since nothing lies strictly
  // between x and x.
  return sprite != nullptr ? sprite->mWidth : 0;
}

int CGameObject::GetHeight() const {
  const CSprite* sprite = CurrentSprite();
  return sprite != nullptr ? sprite->mHeight : 0;
}

// ---- Blinking ----

void CGameObject::StartBlinking() {
  // A blink in progress keeps its phase and its limit, so calling this on every frame does not
  // restart it.
  if (m_bBlinking) return;
  m_bBlinking = 1;
  m_nBlinkTick = 0;
  m_nBrightDraws = -1;
}

void CGameObject::StartBlinkingFor(int brightDraws) {
  if (m_bBlinking) return;
  m_bBlinking = 1;
  m_nBlinkTick = 0;
  // The limit counts single bright draws, not whole blink cycles.
  m_nBrightDraws = brightDraws;
}

void CGameObject::StopBlinking() {
  m_bBlinking = 0;
  m_nBlinkTick = 0;
}

namespace {

// The blink's tick after `tick`, and whether a draw at that tick is bright.
int NextBlinkTick(int tick) { return tick + 1 >= CGameObject::kBlinkTickWrap ? 0 : tick + 1; }
bool IsBrightBlinkTick(int tick) { return tick % CGameObject::kBlinkCycle < CGameObject::kBrightBlinkDraws; }

// The blink's state and its one step per draw.
struct BlinkState {
  int blinking;
  int tick;
  int brightDraws;

  // This looks at the same tick that Step would test, but changes nothing.
  bool NextDrawIsBright() const { return blinking && IsBrightBlinkTick(NextBlinkTick(tick)); }
  // One draw; whether it is a brightened one. A limited blink stops after
  // its last bright draw.
  bool Step() {
    if (!blinking) return false;
    // The tick moves before it is tested, so the first draw after a start is judged at the tick
    // after 0.
    tick = NextBlinkTick(tick);
    if (!IsBrightBlinkTick(tick)) return false;
    // With 2 bright draws left, the first leaves 1 and the second ends the blink, yet it still
    // returns true and is drawn bright.
    if (brightDraws >= 1 && --brightDraws == 0) {
      blinking = 0;
      tick = 0;
    }
    return true;
  }
};

}  // namespace

bool CGameObject::BlinkStep() {
  // The step runs on a copy that is written back, so real draws and the look-ahead of
  // DrawsBrightAs share one rule.
  BlinkState state{m_bBlinking, m_nBlinkTick, m_nBrightDraws};
  const bool bright = state.Step();
  m_bBlinking = state.blinking;
  m_nBlinkTick = state.tick;
  m_nBrightDraws = state.brightDraws;
  return bright;
}

bool CGameObject::NextDrawIsBright() const {
  return BlinkState{m_bBlinking, m_nBlinkTick, m_nBrightDraws}.NextDrawIsBright();
}

int CGameObject::DrawsBrightAs(bool bright, int limit) const {
  // The copy is never written back, so looking ahead does not disturb the blink. The limit ends
  // the loop when nothing changes: an object that is not blinking returns the full limit for false
  // and 0 for true.
  BlinkState state{m_bBlinking, m_nBlinkTick, m_nBrightDraws};
  int draws = 0;
  while (draws < limit && state.Step() == bright) ++draws;
  return draws;
}

// ---- Drawing ----

void CGameObject::Draw() {
  CSprite* sprite = CurrentSprite();
  // The visibility test comes before the blink step, so a hidden object's blink stands still.
  if (sprite == nullptr || !m_bVisible) return;
  if (BlinkStep()) {
    sprite->DrawBrightDefault(m_nX, m_nY);
  } else {
    sprite->DrawDefault(m_nX, m_nY);
  }
}

void CGameObject::DrawTo(int vb) {
  CSprite* sprite = CurrentSprite();
  if (sprite == nullptr || !m_bVisible) return;
  if (BlinkStep()) {
    sprite->DrawBright(m_nX, m_nY, vb);
  } else {
    sprite->Draw(m_nX, m_nY, vb);
  }
}

void CGameObject::DrawOpaque() {
  CSprite* sprite = CurrentSprite();
  if (sprite == nullptr || !m_bVisible) return;
  if (BlinkStep()) {
    sprite->DrawBrightByOpaque(m_nX, m_nY, GSpriteVB, kOpaqueBlinkBrightDelta);
  } else {
    sprite->DrawOpaque(m_nX, m_nY, GSpriteVB);
  }
}

void CGameObject::DrawBrightOpaque() {
  CSprite* sprite = CurrentSprite();
  if (sprite == nullptr || !m_bVisible) return;
  // No blink step is taken here, so these draws neither advance the blink nor use up its limit.
  sprite->DrawBrightByOpaque(m_nX, m_nY, GSpriteVB, kBrightOpaqueDelta);
}

void CGameObject::DrawDark() {
  CSprite* sprite = CurrentSprite();
  if (sprite == nullptr || !m_bVisible) return;
  sprite->DrawDarkDefault(m_nX, m_nY);
}

void CGameObject::DrawInScreen(int vb) {
  CSprite* sprite = CurrentSprite();
  if (sprite == nullptr || !m_bVisible) return;
  if (BlinkStep()) {
    sprite->DrawBright(m_nX, m_nY, vb);
    return;
  }
  sprite->DrawInRect(m_nX, m_nY, vb, sScreenWidth, sScreenHeight);
}

void CGameObject::DrawScaledTo(int width, int height) {
  CSprite* sprite = CurrentSprite();
  if (sprite == nullptr) return;
  sprite->DrawScaledTo(m_nX, m_nY, width, height);
}

// ---- Hit tests ----

int CGameObject::IsHitBy(int x, int y) const {
  // The bounds are strict on all sides: at x 100 with width 50, columns 101 to 149 hit, and 100
  // and 150 do not.
  return m_nX < x && x < m_nX + GetWidth() && m_nY < y && y < m_nY + GetHeight();
}

int CGameObject::IsScaledHitBy(const platform::Point& point) const {
  const CSprite* sprite = CurrentSprite();
  if (sprite == nullptr) return 0;
  return m_nX < point.x && point.x < m_nX + sprite->mScaledWidth && m_nY < point.y &&
         point.y < m_nY + sprite->mScaledHeight;
}

int CGameObject::IsOpaqueAreaHitBy(const platform::Point& point) const {
  // A hit implies a width above 0 and therefore a current sprite, which is why it is used below
  // without a null test.
  if (!IsHitBy(point)) return 0;
  int red = 0, green = 0, blue = 0;
  rl_unpackrgb(CurrentSprite()->GetBit(point.x - m_nX, point.y - m_nY), red, green, blue);
  // One channel above the minimum is enough, so a pure strong blue counts as opaque.
  return red > kOpaqueChannelMin || green > kOpaqueChannelMin || blue > kOpaqueChannelMin;
}

int CGameObject::IsSolidPixelHitBy(const platform::Point& point) const {
  if (!IsHitBy(point)) return 0;
  // Any pixel value other than 0 counts here, including dark ones that IsOpaqueAreaHitBy turns
  // down.
  return CurrentSprite()->GetBit(point.x - m_nX, point.y - m_nY) != 0;
}

int CGameObject::Intersects(const CGameObject& other) const {
  // Touching edges count as meeting: an object at x 0 with width 10 meets one at x 10 if they also
  // meet vertically.
  return m_nX <= other.m_nX + other.GetWidth() && other.m_nX <= m_nX + GetWidth() &&
         m_nY <= other.m_nY + other.GetHeight() && other.m_nY <= m_nY + GetHeight();
}
