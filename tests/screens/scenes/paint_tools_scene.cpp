// A scene with the paint tools that move: a drawing pad painted green over
// its clean white copy, the mop that sweeps across it, and four sliding
// panels, one from each edge. Every 55 ms frame it runs the objects' actions
// as a painting screen does: while the mop sweeps right the pad is wiped up
// to the mop's wipe edge, and once the mop is idle again the whole pad is
// restored and painted anew on the next start.
//
// Keys: "m" starts the mop, "o" opens every panel, "c" closes every panel,
// "r" resets every panel. Each frame writes one line to standard error:
//   frame N mop X RIGHT WIPE STATE | L x y state move | T ... | R ... | B ...
// Sounds come from "audio\" under the folder it runs in: the squeegee (1),
// the left panel's opening and closing (2, 3) and the right panel's (4, 5);
// the top panel has sound ids 0 and the bottom panel -1. The scene runs
// until its script ends.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "media/sound/direct_sound_interface.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/kslider.h"
#include "objects/paint/mop_eraser.h"
#include "platform/clock.h"
#include "platform/scene_runner.h"
#include "platform/screen_size.h"
#include "tests/objects/clock_owner.h"
#include "tests/support/scene_screen.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
constexpr uint32_t kFrameMs = 55;

constexpr int kSqueegee = 1;
constexpr int kLeftOpen = 2, kLeftClose = 3, kRightOpen = 4, kRightClose = 5;

constexpr int kPadY = 100, kPadHeight = 200;
constexpr int kMopWidth = 120, kMopHeight = 60, kMopStep = 20, kMopY = 170;
constexpr int kPanelWidth = 200, kPanelHeight = 100, kPanelStep = 30;

// A solid w x h picture with a dark rim, stored bottom row first.
std::vector<uint16_t> Block(int w, int h, int r, int g, int b) {
  std::vector<uint16_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool rim = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
      pixels[static_cast<size_t>(h - 1 - y) * w + x] = static_cast<uint16_t>(rim ? rl_packrgb(20, 20, 20) : rl_packrgb(r, g, b));
    }
  }
  return pixels;
}

void SetFrame(CMySpriteMT& frame, const std::vector<uint16_t>& pixels, int w, int h) {
  frame.m_Sprite.FSetSprite(w, h, pixels.data(), 0, 0, w, h, 0, 2);
}

// The clean pad: white with grey lines every 40 pixels.
std::vector<uint16_t> CleanPad() {
  std::vector<uint16_t> pixels(static_cast<size_t>(kScreenWidth) * kPadHeight);
  for (int y = 0; y < kPadHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool line = x % 40 == 0 || y % 40 == 0;
      pixels[static_cast<size_t>(kPadHeight - 1 - y) * kScreenWidth + x] =
          static_cast<uint16_t>(line ? rl_packrgb(90, 90, 90) : rl_packrgb(255, 255, 255));
    }
  }
  return pixels;
}

void PaintPad(CDrawBuffer16& pad) {
  const uint16_t green = static_cast<uint16_t>(rl_packrgb(40, 170, 60));
  std::fill(pad.WorkPixels(), pad.WorkPixels() + static_cast<size_t>(pad.m_nWidth) * pad.m_nHeight, green);
}

const char* kPanelNames[] = {"L", "T", "R", "B"};

}  // namespace

int main() {
  scenes::SceneScreen display;
  if (!display.Ok()) return -1;
  const int screen = display.Buffer();
  CSprite::SetupStatics(screen);

  CDirectSoundInterface sound;
  if (!sound.Initialize(nullptr)) return 2;
  sound.LoadSounds(kSqueegee, "audio\\squeegee.wav", kLeftOpen, "audio\\drwrOpen.wav", kLeftClose,
                   "audio\\drwrClos.wav", kRightOpen, "audio\\open2.wav", kRightClose, "audio\\close2.wav", -1);
  objecttest::ClockOwner owner(&sound);

  const std::vector<uint16_t> clean = CleanPad();
  CDrawBuffer16 pad;
  pad.Copy(clean.data(), 0, kPadY, kScreenWidth, kPadHeight, CDrawBuffer16::kOpaque);
  PaintPad(pad);

  std::array<CMySpriteMT, 1> mopFrame;
  SetFrame(mopFrame[0], Block(kMopWidth, kMopHeight, 230, 200, 60), kMopWidth, kMopHeight);
  CMopEraser mop;
  mop.Set(-kMopWidth, kMopY, kMopStep, 0, 0, 0, mopFrame, &owner, kScreenWidth, kScreenHeight);
  mop.SetSoundIndex(kSqueegee);

  // The panels: from the left (open 5 from the edge), the top (7), the
  // right (12) and the bottom (13); each step of 30 passes its stop.
  std::array<std::array<CMySpriteMT, 1>, 4> panelFrames;
  const int colours[4][3] = {{200, 60, 60}, {60, 60, 200}, {200, 60, 200}, {60, 200, 200}};
  std::array<CKSlider, 4> panels;
  const int placeX[4] = {0, 220, 0, 220}, placeY[4] = {190, 0, 300, 0};
  const int open[4][2] = {{5, 0}, {0, 7}, {12, 0}, {0, 13}};
  const int sounds[4][2] = {{kLeftOpen, kLeftClose}, {0, 0}, {kRightOpen, kRightClose}, {-1, -1}};
  for (int i = 0; i < 4; ++i) {
    SetFrame(panelFrames[i][0], Block(kPanelWidth, kPanelHeight, colours[i][0], colours[i][1], colours[i][2]),
             kPanelWidth, kPanelHeight);
    panels[i].Set(placeX[i], placeY[i], kPanelStep, kPanelStep, 0, 0, panelFrames[i], &owner, kScreenWidth,
                  kScreenHeight);
    panels[i].Setup(i, open[i][0], open[i][1], sounds[i][0], sounds[i][1]);
    panels[i].m_bVisible = 1;
  }

  bool mopWasSweeping = false;
  int frameNumber = 0;
  uint32_t last = platform::timeGetTime() - kFrameMs;
  platform::SceneHandlers handlers;
  handlers.character = [&](uint8_t c) {
    switch (c) {
      case 'm':
        PaintPad(pad);
        mop.StartMoveRight();
        break;
      case 'o':
        for (CKSlider& p : panels) p.StartOpening();
        break;
      case 'c':
        for (CKSlider& p : panels) p.StartClosing();
        break;
      case 'r':
        for (CKSlider& p : panels) p.Reset();
        break;
      default: break;
    }
  };
  const int code = platform::RunScene(
      [&]() {
        const uint32_t now = platform::timeGetTime();
        if (now - last < kFrameMs) return true;
        owner.clock += now - last;
        last = now;
        ++frameNumber;

        mop.DoAction();
        if (mop.m_nState == CMopEraser::kSweepingRight) WipeDrawingUpTo(pad, mop.m_nWipeX);
        const bool sweeping = mop.m_nState != CMopEraser::kIdle;
        if (mopWasSweeping && !sweeping && mop.m_bReachedEnd) pad.ResetOrigBuffer();
        mopWasSweeping = sweeping;
        for (CKSlider& p : panels) p.DoAction();

        std::fprintf(stderr, "frame %d mop %d %d %d %d", frameNumber, mop.m_nX, mop.m_nRightX, mop.m_nWipeX,
                     mop.m_nState);
        for (int i = 0; i < 4; ++i) {
          std::fprintf(stderr, " | %s %d %d %d %d", kPanelNames[i], panels[i].m_nX, panels[i].m_nY, panels[i].m_nState,
                       panels[i].m_nMoveDirection);
        }
        std::fprintf(stderr, "\n");

        rl_setcurrentcolor(rl_packrgb(100, 160, 230));
        rl_fillrect(0, kScreenWidth - 1, 0, kScreenHeight - 1);
        pad.Draw(screen);
        mop.Draw(0);
        for (CKSlider& p : panels) p.Draw(0);
        rl_setactivebuffer(screen);
        rl_blittoscreen(0, kScreenWidth - 1, 0, kScreenHeight - 1, 0, kScreenHeight - 1);
        return true;
      },
      handlers);

  sound.CleanupDirectSound();
  mopFrame[0].Release();
  for (auto& frame : panelFrames) frame[0].Release();
  return code;
}
