// Cost of text and shapes on a 640x480 16-bit surface. Text is compared with
// rendering the same string through SDL_ttf into a fresh image, the way
// text is often drawn (counter "x_ttf_render"); fonts with the cost of a
// font made for a new height.
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
const std::string kText = "Could not find data files.";

struct Screen {
  // Two bytes per pixel, so a row is 1280 bytes and the buffer 614,400. It must stay declared
  // before dc: members are initialised in that order, and dc is given its address.
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kWidth * 2 * kHeight);
  platform::Dc dc{pixels.data(), kWidth, kHeight, kWidth * 2, platform::PixelFormat::Rgb565()};
};

// Returns the total for all iterations, not the time of one. Opening and closing the font stay
// outside the clock, so only rendering counts.
double TtfRenderSeconds(int64_t iterations) {
  TTF_Font* font = TTF_OpenFont((platform::FontFolder() + "/LiberationSans-Regular.ttf").c_str(), 18);
  const auto start = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < iterations; ++i) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, kText.c_str(), SDL_Color{255, 255, 255, 255});
    benchmark::DoNotOptimize(s);
    // Freed inside the timed loop: each render pays for its own image, and memory doesn't grow
    // with the iteration count.
    SDL_FreeSurface(s);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  TTF_CloseFont(font);
  return seconds;
}

void BM_TextOut(benchmark::State& state) {
  Screen screen;
  screen.dc.SelectFont(platform::CreateFont({20, platform::FW_NORMAL, false, false, "Arial"}));
  screen.dc.SetBkMode(platform::TRANSPARENT);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) screen.dc.TextOut(100, 200, kText);
  const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Both totals cover the same number of calls, so their quotient is the ratio per call: 2 ms
  // against 10 ms gives 0.2, and below 1 means TextOut is the quicker.
  state.counters["x_ttf_render"] = ours / TtfRenderSeconds(state.iterations());
}

void BM_DrawTextWordBreak(benchmark::State& state) {
  Screen screen;
  screen.dc.SelectFont(platform::CreateFont({16, platform::FW_NORMAL, false, false, "MS Sans Serif"}));
  const std::string message =
      "Could not find data files.\nMake sure you've installed the game properly; and\nthe CD is inserted "
      "correctly.\nYou can also re-install the game if necessary.";
  for (auto _ : state) screen.dc.DrawText(message, 20, 45, 350, 135, platform::DT_WORDBREAK);
}

void BM_CreateFontCached(benchmark::State& state) {
  // Made once before the loop, so the timed calls ask for a font that already exists. Both
  // descriptions must stay identical.
  platform::CreateFont({24, platform::FW_BOLD, false, false, "Arial"});
  for (auto _ : state) benchmark::DoNotOptimize(platform::CreateFont({24, platform::FW_BOLD, false, false, "Arial"}));
}

// The reset has to be repeated in each pass, or later passes would find the first one's font; its
// own cost is part of the result.
void BM_CreateFontNewHeight(benchmark::State& state) {
  for (auto _ : state) {
    platform::SetFontFolder("");  // forgets the faces and sizes found so far
    benchmark::DoNotOptimize(platform::CreateFont({24, platform::FW_BOLD, false, false, "Arial"}));
  }
}

void BM_RoundRect(benchmark::State& state) {
  Screen screen;
  screen.dc.SetPen(platform::PS_SOLID, 2, platform::Rgb(255, 0, 0));
  for (auto _ : state) screen.dc.RoundRect(100, 100, 400, 300, 10, 10);
}

void BM_LineAcrossTheScreen(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    // Both ends lie off the surface: the line enters at the left edge near y = 4 and leaves at the
    // right near y = 454. The start is set again each pass because a GDI LineTo moves the current
    // position to its end.
    screen.dc.MoveTo(-1000, -700);
    screen.dc.LineTo(1700, 1200);
  }
}

void BM_FillScreen(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) screen.dc.FillSolidRect(0, 0, kWidth, kHeight, platform::Rgb(16, 16, 16));
}

BENCHMARK(BM_TextOut);
BENCHMARK(BM_DrawTextWordBreak);
BENCHMARK(BM_CreateFontCached);
BENCHMARK(BM_CreateFontNewHeight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundRect);
BENCHMARK(BM_LineAcrossTheScreen);
BENCHMARK(BM_FillScreen);

}  // namespace

BENCHMARK_MAIN();
