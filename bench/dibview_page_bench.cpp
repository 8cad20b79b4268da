// The picture viewer's page change: the shown picture freed, the next one
// loaded from its file (a 640 x 480 baseline JPG, or a 256-colour BMP) and
// pasted full screen into the screen buffer, as a click on a button does
// before the next frame. Prints each against the viewer's 50 ms frame:
// a page change within one frame leaves no frame out.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/synthetic_photo.h"
#include "demo/generator/canvas.h"
#include "demo/generator/picture_files.h"
#include "display/pictures/dib.h"
#include "display/pictures/picture_paths.h"
#include "display/vb/vb.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr double kFrameSeconds = 0.050;

// The two pages, written once, removed at exit.
class PageFolder {
 public:
  PageFolder() {
    path_ = std::filesystem::temp_directory_path() / ("dibview_page_" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
    const std::vector<uint8_t> rgb = benchsupport::SyntheticPhoto(1);
    testsupport::JpegSettings settings;
    settings.quality = 85;
    if (!testsupport::WriteJpegFile((path_ / "page.jpg").string(), rgb, benchsupport::kPhotoWidth,
                                    benchsupport::kPhotoHeight, settings)) {
      std::abort();
    }
    demogen::Canvas canvas(benchsupport::kPhotoWidth, benchsupport::kPhotoHeight);
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        const size_t at = (static_cast<size_t>(y) * canvas.Width() + x) * 3;
        canvas.Set(x, y, {rgb[at], rgb[at + 1], rgb[at + 2]});
      }
    }
    const std::vector<uint8_t> bmp = demogen::EncodeBmp8(canvas, demogen::GeneralPalette());
    std::ofstream(path_ / "page.bmp", std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()),
                                                             static_cast<std::streamsize>(bmp.size()));
  }
  ~PageFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Prefix() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

const PageFolder& Folder() {
  static PageFolder folder;
  return folder;
}

const scenes::SceneScreen& Screen() {
  static const scenes::SceneScreen screen;
  return screen;
}

void PageChange(benchmark::State& state, const char* name) {
  const int screen = Screen().Buffer();
  SetPictureFolderPrefix(Folder().Prefix());
  CDib picture;
  for (auto _ : state) {
    picture.FreeBits();
    if (!picture.LoadFile(name)) state.SkipWithError("load");
    PasteFullScreenDib(screen, &picture);
  }
}

// The paste alone, as every frame of the viewer does it.
void Paste(benchmark::State& state, const char* name) {
  const int screen = Screen().Buffer();
  SetPictureFolderPrefix(Folder().Prefix());
  CDib picture(name);
  if (!picture.GetBits()) state.SkipWithError("load");
  for (auto _ : state) PasteFullScreenDib(screen, &picture);
}

BENCHMARK_CAPTURE(PageChange, jpg, "page.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageChange, bmp, "page.bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paste, jpg, "page.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paste, bmp, "page.bmp")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Folder();
  if (!Screen().Ok()) return 1;
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\npage change / the viewer's 50 ms frame (aim: below 1)\n");
  for (const char* name : {"PageChange/jpg", "PageChange/bmp", "Paste/jpg", "Paste/bmp"}) {
    std::printf("%-16s %.4f\n", name, reporter.Seconds(name) / kFrameSeconds);
  }
  benchmark::Shutdown();
  return 0;
}
