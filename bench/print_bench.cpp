// Printing a progress report (a 640 x 837 16-bit page): gathering its
// palette, turning it into the 8-bit print bitmap, and drawing that into a
// PDF page. The conversion remembers the palette entry of each pixel value;
// the reference searches the palette for every pixel, as a plain reading of
// the rule does. Prints the ratio (ours / reference) at the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "display/raster/raster.h"
#include "platform/printer_pdf.h"
#include "shell/print/print_bitmap.h"
#include "shell/print/print_palette.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 837;

// A report-like page: white with bands of a few dozen colours, text-like
// noise in a handful of greys, and some black.
const std::vector<uint16_t>& Page() {
  static std::vector<uint16_t> pixels = [] {
    std::vector<uint16_t> p(static_cast<size_t>(kWidth) * kHeight, 0xFFFF);
    std::srand(7);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        uint16_t& pixel = p[static_cast<size_t>(y) * kWidth + x];
        if ((y / 40) % 3 == 1) pixel = rl_packrgb((x / 20) * 8, 120 + (y / 40), 200);
        if (std::rand() % 9 == 0) pixel = rl_packrgb(std::rand() % 4 * 60, std::rand() % 4 * 60, std::rand() % 4 * 60);
      }
    }
    return p;
  }();
  return pixels;
}

const PrintPalette& PagePalette() {
  static PrintPalette palette = [] {
    PrintPalette p;
    MakePaletteFromPicture(Page().data(), kWidth, kHeight, 0, 0, kWidth, kHeight, p);
    return p;
  }();
  return palette;
}

void BM_PaletteFromPicture(benchmark::State& state) {
  PrintPalette palette;
  for (auto _ : state) {
    MakePaletteFromPicture(Page().data(), kWidth, kHeight, 0, 0, kWidth, kHeight, palette);
    benchmark::DoNotOptimize(palette);
  }
}
BENCHMARK(BM_PaletteFromPicture)->Unit(benchmark::kMillisecond);

void BM_Convert(benchmark::State& state) {
  for (auto _ : state) {
    PrintBitmapBlock block =
        MakeAlignedBitmap16BitTo8Bit(kWidth, kHeight, Page().data(), 0, 0, PagePalette(), 0, 0, kWidth, kHeight);
    benchmark::DoNotOptimize(block.get());
  }
}
BENCHMARK(BM_Convert)->Unit(benchmark::kMillisecond);

// The reference: the palette searched afresh for every pixel.
void BM_ReferenceConvert(benchmark::State& state) {
  std::vector<uint8_t> bits(static_cast<size_t>(AlignedRowBytes(kWidth)) * kHeight, 255);
  for (auto _ : state) {
    for (int k = 0; k < kHeight; ++k) {
      const uint16_t* line = Page().data() + static_cast<size_t>(kHeight - 1 - k) * kWidth;
      uint8_t* target = bits.data() + static_cast<size_t>(kHeight - 1 - k) * AlignedRowBytes(kWidth);
      for (int x = 0; x < kWidth; ++x) {
        int r = 0, g = 0, b = 0;
        rl_unpackrgb(line[x], r, g, b);
        target[x] = NearestPaletteIndex(PagePalette(), r, g, b);
      }
    }
    benchmark::DoNotOptimize(bits.data());
  }
}
BENCHMARK(BM_ReferenceConvert)->Unit(benchmark::kMillisecond);

// The page at 300 dpi on A4, 4 dots a pixel, drawn and finished as a PDF.
void BM_PdfPage(benchmark::State& state) {
  PrintBitmapBlock block =
      MakeAlignedBitmap16BitTo8Bit(kWidth, kHeight, Page().data(), 0, 0, PagePalette(), 0, 0, kWidth, kHeight);
  const platform::PrintBitmap8 bitmap{kWidth, kHeight, AlignedRowBytes(kWidth), block.get(), &PagePalette()};
  size_t bytes = 0;
  for (auto _ : state) {
    platform::PrinterPdfDocument pdf(595.28, 841.89, "PROGRESS REPORT");
    pdf.DrawBitmap(38.4, 19.2, 614.4, 803.52, bitmap, 0, 0, kWidth, kHeight);
    pdf.EndPage();
    std::vector<uint8_t> document;
    pdf.Finish(document);
    bytes = document.size();
    benchmark::DoNotOptimize(document.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_Convert", "BM_ReferenceConvert", "Conversion (remembered entries) / palette search per pixel");
  });
}
