// A scene with the host bee: it flies from the right of the sky to a spot
// on the left with its flying sound looping, settles there and says a clip
// through the voice-clip queue, moving its mouth while the clip plays. Every
// 55 ms frame it runs as a screen runs its objects: the queue serviced, the
// bee's move and talk actions, its frames advanced, the scene drawn and
// blitted. The bee's game clock is the scene's own, advanced by the frame
// gate. The clips come from "audio\" under the folder it runs in; the scene
// ends half a second after the bee has stopped talking.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/screen_size.h"
#include "display/raster/raster.h"
#include "tests/objects/clock_owner.h"
#include "tests/support/scene_screen.h"
#include "display/sprites/sprite.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_queue.h"
#include "objects/anim/bee_mt.h"
#include "platform/clock.h"
#include "platform/scene_runner.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
constexpr uint32_t kFrameMs = 55;
constexpr int kBeeWidth = 60;
constexpr int kBeeHeight = 40;
constexpr int kStartX = 500, kStartY = 300;
constexpr int kTargetX = 150, kTargetY = 120;
constexpr double kFlightSpeed = 200;  // pixels per second
constexpr int kTolerance = 3;
constexpr int kFlyingSound = 0;
constexpr int kHelloClip = 1;
constexpr uint32_t kLingerMs = 500;

bool InEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  const double dx = static_cast<double>(x - cx) / rx, dy = static_cast<double>(y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// One 60 x 40 bee frame, rows top first: a striped yellow body, two wings
// (up on even frames), an eye on the side it faces (left, but for the
// right-flying and right-pointing frames); the talk frames have a red mouth,
// open wide on every other frame; the flying frames trail white speed
// lines; the pointing frames hold out a dark arm.
std::vector<uint16_t> BeeFrame(int frame) {
  const bool talk = frame >= CBeeMT::kTalkFirst && frame <= CBeeMT::kTalkLast;
  const bool flyLeft = frame >= CBeeMT::kFlyLeftFirst && frame <= CBeeMT::kFlyLeftLast;
  const bool flyRight = frame >= CBeeMT::kFlyRightFirst && frame <= CBeeMT::kFlyRightLast;
  const bool point = (frame >= CBeeMT::kPointLeftFirst && frame <= CBeeMT::kPointLeftLast) ||
                     frame >= CBeeMT::kPointRightFirst;
  const bool facesRight = frame >= CBeeMT::kFlyRightFirst;
  const int eyeX = facesRight ? 40 : 20;
  const int mouthLeft = facesRight ? 36 : 14;
  const int wingY = frame % 2 == 0 ? 8 : 13;
  std::vector<uint16_t> rows(static_cast<size_t>(kBeeWidth) * kBeeHeight, 0);
  for (int y = 0; y < kBeeHeight; ++y) {
    for (int x = 0; x < kBeeWidth; ++x) {
      int colour = -1;
      if (InEllipse(x, y, 22, wingY, 8, 6) || InEllipse(x, y, 38, wingY, 8, 6)) colour = rl_packrgb(225, 230, 245);
      if (InEllipse(x, y, 30, 24, 18, 13)) {
        colour = ((x - 12) / 6) % 2 == 1 ? rl_packrgb(30, 30, 30) : rl_packrgb(255, 215, 0);
      }
      if (InEllipse(x, y, eyeX, 20, 3, 3)) colour = rl_packrgb(30, 30, 30);
      if (talk && x >= mouthLeft && x <= mouthLeft + 10 && y >= 27 && y <= (frame % 2 == 0 ? 34 : 29)) colour = rl_packrgb(220, 0, 0);
      if ((flyLeft && x >= 50) || (flyRight && x <= 9)) {
        if (y == 18 || y == 24 || y == 30) colour = rl_packrgb(255, 255, 255);
      }
      if (point && y >= 22 && y <= 24 && (facesRight ? x >= 49 : x <= 10)) colour = rl_packrgb(10, 10, 10);
      if (colour >= 0) rows[static_cast<size_t>(y) * kBeeWidth + x] = static_cast<uint16_t>(colour);
    }
  }
  // Sprites hold their rows bottom first.
  std::vector<uint16_t> pixels(rows.size());
  for (int y = 0; y < kBeeHeight; ++y) {
    std::copy_n(&rows[static_cast<size_t>(y) * kBeeWidth], kBeeWidth,
                &pixels[static_cast<size_t>(kBeeHeight - 1 - y) * kBeeWidth]);
  }
  return pixels;
}

void DrawSky() {
  rl_setcurrentcolor(rl_packrgb(100, 160, 230));
  rl_fillrect(0, kScreenWidth - 1, 0, 399);
  rl_setcurrentcolor(rl_packrgb(60, 150, 70));
  rl_fillrect(0, kScreenWidth - 1, 400, kScreenHeight - 1);
  // The spot the bee flies to.
  rl_setcurrentcolor(rl_packrgb(250, 120, 180));
  rl_setposition(kTargetX + kBeeWidth / 2, kTargetY + kBeeHeight + 14);
  rl_fillellipse(24, 8);
}

}  // namespace

int main() {
  scenes::SceneScreen display;
  if (!display.Ok()) return -1;
  const int screen = display.Buffer();
  CSprite::SetupStatics(screen);

  CDirectSoundInterface sound;
  if (!sound.Initialize(nullptr)) return 2;
  InitSoundQueue(&sound);
  sound.LoadSounds(kFlyingSound, "audio\\buzz.wav", kHelloClip, "audio\\hello.wav", -1);
  // The scene's game clock, as a screen keeps one.
  objecttest::ClockOwner owner(&sound);

  std::array<CMySpriteMT, CBeeMT::kFrameCount> frames;
  for (int i = 0; i < CBeeMT::kFrameCount; ++i) {
    const std::vector<uint16_t> pixels = BeeFrame(i);
    frames[static_cast<size_t>(i)].m_Sprite.FSetSprite(kBeeWidth, kBeeHeight, pixels.data(), 0, 0, kBeeWidth,
                                                       kBeeHeight, 0, 2);
  }
  CBeeMT bee;
  bee.Set(kStartX, kStartY, 0, 0, CBeeMT::kHoverFirst, CBeeMT::kHoverLast, frames, &owner, kScreenWidth,
          kScreenHeight);
  bee.SetSoundIndices(-1, -1, kFlyingSound, kHelloClip, kHelloClip);
  bee.m_bVisible = 1;
  bee.m_bAnimating = 1;
  bee.SetFrameTimeLimit(1);

  enum Step { kTakeOff, kFlying, kTalking, kLinger };
  Step step = kTakeOff;
  uint32_t doneAt = 0;
  uint32_t last = platform::timeGetTime() - kFrameMs;
  const int code = platform::RunScene([&]() {
    const uint32_t now = platform::timeGetTime();
    if (now - last < kFrameMs) return true;
    owner.clock += now - last;
    last = now;
    ServiceSoundQueue();
    switch (step) {
      case kTakeOff:
        bee.FlyLeft();
        bee.SetupFlying(kTargetX, kTargetY, kFlightSpeed, kTolerance);
        bee.SetMoveAction(&CBeeMT::FlyToTarget);
        step = kFlying;
        break;
      case kFlying:
        if (bee.m_bReachedTarget) {
          bee.StopFlySound();
          bee.Hover();
          bee.Talk(2, 1, kHelloClip);
          step = kTalking;
        }
        break;
      case kTalking:
        if (bee.m_pTalkAction == &CBeeMT::EmptyFunction) {
          doneAt = owner.clock;
          step = kLinger;
        }
        break;
      case kLinger:
        if (owner.clock - doneAt >= kLingerMs) return false;
        break;
    }
    bee.DoMoveAction();
    bee.DoTalkAction();
    bee.AdvanceFrame();
    DrawSky();
    bee.Draw(0);
    rl_blittoscreen(0, kScreenWidth - 1, 0, kScreenHeight - 1, 0, kScreenHeight - 1);
    return true;
  });

  ClearSoundQueue();
  sound.CleanupDirectSound();
  for (CMySpriteMT& frame : frames) frame.Release();
  return code;
}
