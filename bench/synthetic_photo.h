// The photo-like 640x480 pictures of the picture benchmarks: smooth shading
// of several low frequencies, a shaded ball and a striped box with hard
// edges, fine texture and a little sensor noise, as the activities' scenes
// have. Each scene number moves the shapes and the shading, so a set of
// scenes is not the same picture over again.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace benchsupport {

inline constexpr int kPhotoWidth = 640;
inline constexpr int kPhotoHeight = 480;

// RGB, rows top first, 3 bytes a pixel.
inline std::vector<uint8_t> SyntheticPhoto(int scene = 0) {
  std::vector<uint8_t> rgb(static_cast<size_t>(kPhotoWidth) * kPhotoHeight * 3);
  uint32_t state = 12345u + 977u * static_cast<uint32_t>(scene);
  const double phase = scene;
  const double ballX = 400 - 130 * scene;
  const double ballY = 260 - 60 * scene;
  const int boxLeft = 60 + 150 * scene;
  for (int y = 0; y < kPhotoHeight; ++y) {
    for (int x = 0; x < kPhotoWidth; ++x) {
      state = state * 1664525u + 1013904223u;
      const double noise = static_cast<double>(state >> 24) / 32.0 - 4.0;
      const double fx = x / static_cast<double>(kPhotoWidth);
      const double fy = y / static_cast<double>(kPhotoHeight);
      const double sky = 150 + 60 * std::sin(fx * 3.1 + fy * 1.7 + phase) + 30 * std::cos(fy * 5.3 + phase);
      const double texture = 12 * std::sin(x * 0.21 + std::sin(y * 0.05) * 3) * std::cos(y * 0.17);
      double r = sky + texture;
      double g = sky * 0.9 + 20 * std::sin(fx * 7.0) + texture;
      double b = 255 - sky * 0.6 + 25 * std::cos(fx * 4.0 + fy * 6.0);
      const double dx = x - ballX;
      const double dy = y - ballY;
      if (dx * dx + dy * dy < 110 * 110) {  // a ball
        const double shade = 1.0 - std::sqrt(dx * dx + dy * dy) / 140.0;
        r = 220 * shade + 20;
        g = 60 * shade + 10;
        b = 40 * shade + 10;
      }
      if (x > boxLeft && x < boxLeft + 160 && y > 300 && y < 460) {  // a box with stripes
        r = 90 + ((x / 9) % 2) * 60;
        g = 140 + texture;
        b = 70;
      }
      const double channels[3] = {r + noise, g + noise, b + noise};
      for (int c = 0; c < 3; ++c) {
        const long v = std::lround(channels[c]);
        rgb[(static_cast<size_t>(y) * kPhotoWidth + x) * 3 + c] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
      }
    }
  }
  return rgb;
}

}  // namespace benchsupport
