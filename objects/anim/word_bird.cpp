/*
 * Sets up a bird on its strips and sends it on flights between its home and a thing to point at.
 * BirdPointFor turns the thing's rectangle into a target for FlyWordBirdTo, and FlyWordBirdHome
 * returns to the origin kept in the bird. WordBirdArrived can be polled during a flight and
 * consumes the arrival flag.
 */
#include "objects/anim/word_bird.h"

#include <array>
#include <string>

#include "platform/screen_size.h"

namespace {

// The word birds fly at 200 and land within 5 pixels of their target.
constexpr double kWordBirdVelocity = 200;
constexpr int kWordBirdTolerance = 5;

}  // namespace

int LoadBirdBitmaps(CBeeMT& bird, std::span<CMySpriteMT, CBeeMT::kFrameCount> frames, const char* folder,
                    CObjectOwner* owner, int x, int y, const BirdSounds& sounds) {
  constexpr size_t kStrips = std::size(kWordBirdStrips);
  // The strips hold only pointers into these strings, so the names must outlive the load below.
  std::array<std::string, kStrips> names;
  std::array<BeeStrip, kStrips> strips{};
  for (size_t i = 0; i < kStrips; ++i) {
    names[i] = std::string(folder != nullptr ? folder : "") + kWordBirdStrips[i].file;
    strips[i] = BeeStrip{names[i].c_str(), kWordBirdStrips[i].frames};
  }
  // Black (the value 0) around the bird is transparent, as in every strip.
  const int loaded = LoadBirdBitmaps(frames, strips, 0);
  bird.Set(x, y, 1, 1, CBeeMT::kHoverFirst, CBeeMT::kHoverLast, frames, owner, platform::kScreenWidth,
           platform::kScreenHeight);
  bird.SetSoundIndices(sounds.pause1, sounds.pause2, sounds.flying, sounds.voiceFirst, sounds.voiceLast);
  bird.SetMoveAction(&CBeeMT::EmptyFunction);
  bird.SetTalkAction(&CBeeMT::EmptyFunction);
  bird.m_bVisible = 1;
  bird.m_bAnimating = 1;
  return loaded;
}

platform::Point BirdPointingOffset(const CBeeMT& bird) {
  // Without frames the offset is zero, so a target is then meant for the bird's top-left corner.
  if (bird.m_pFrames.empty()) return {0, 0};
  const CSprite& hover = bird.m_pFrames[CBeeMT::kHoverFirst].m_Sprite;
  return {hover.mWidth / 2, hover.mHeight / 2};
}

platform::Point BirdPointFor(const CBeeMT& bird, int x, int y, int width, int height) {
  const platform::Point offset = BirdPointingOffset(bird);
  // A thing at (100, 50) of 60 x 40 with an 80 x 60 hover frame gives (100 + 30 - 40 + 20, 50 + 20
  // - 30 + 10) = (110, 50).
  return {x + width / 2 - offset.x + 20, y + height / 2 - offset.y + 10};
}

void FlyWordBirdTo(CBeeMT& bird, platform::Point target) {
  bird.FlyRight();
  bird.SetupFlying(target.x, target.y, kWordBirdVelocity, kWordBirdTolerance);
  bird.SetMoveAction(&CBeeMT::FlyToTarget);
}

void FlyWordBirdHome(CBeeMT& bird) {
  bird.FlyLeft();
  bird.SetupFlying(bird.m_nOrigX, bird.m_nOrigY, kWordBirdVelocity, kWordBirdTolerance);
  bird.SetMoveAction(&CBeeMT::WalkAround);
}

bool WordBirdArrived(CBeeMT& bird) {
  if (!bird.m_bReachedTarget) return false;
  bird.m_bReachedTarget = 0;
  return true;
}
