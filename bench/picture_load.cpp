// Loading 640x480 baseline JPG files into picture pixels: CDib (header scan,
// temporary buffer, this program's decoder, read-back bottom row first)
// against libjpeg-turbo reading the same files to RGB565 with the accurate
// integer IDCT into a bottom-first block of its own. Each iteration loads a
// set of three pictures. Prints the ratio of times, ours / libjpeg-turbo,
// with libjpeg-turbo upsampling chroma by replication (the same work as
// ours) and with its default smooth upsampling.
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/synthetic_photo.h"
#include "display/pictures/dib.h"
#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kWidth = benchsupport::kPhotoWidth;
constexpr int kHeight = benchsupport::kPhotoHeight;
constexpr int kQuality = 85;
constexpr int kScenes = 3;

void WriteJpeg(const std::string& path, const std::vector<uint8_t>& rgb, int samplingFactor) {
  testsupport::JpegSettings settings;
  settings.quality = kQuality;
  settings.h[0] = samplingFactor;
  settings.v[0] = samplingFactor;
  if (!testsupport::WriteJpegFile(path, rgb, kWidth, kHeight, settings)) std::abort();
}

// The picture folder: the files of both sets, written once, removed at exit.
class PictureFolder {
 public:
  PictureFolder() {
    path_ = std::filesystem::temp_directory_path() / ("picture_load_" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
    for (int scene = 0; scene < kScenes; ++scene) {
      const std::vector<uint8_t> rgb = benchsupport::SyntheticPhoto(scene);
      WriteJpeg(File("s420", scene), rgb, 2);
      WriteJpeg(File("s444", scene), rgb, 1);
    }
  }
  ~PictureFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Prefix() const { return path_.string() + "/"; }
  std::string Name(const char* set, int scene) const { return std::string(set) + "_" + std::to_string(scene) + ".jpg"; }
  std::string File(const char* set, int scene) const { return (path_ / Name(set, scene)).string(); }

 private:
  std::filesystem::path path_;
};

const PictureFolder& Folder() {
  static PictureFolder folder;
  return folder;
}

void StartDisplay() { static const scenes::SceneScreen screen; }

void Ours(benchmark::State& state, const char* set) {
  StartDisplay();
  SetPictureFolderPrefix(Folder().Prefix());
  std::vector<std::string> names;
  for (int scene = 0; scene < kScenes; ++scene) names.push_back(Folder().Name(set, scene));
  for (auto _ : state) {
    for (const std::string& name : names) {
      CDib dib(name.c_str());
      if (!dib.GetBits()) state.SkipWithError("load");
      benchmark::DoNotOptimize(dib.GetBits());
    }
  }
}

// libjpeg-turbo from the file to a bottom-first 16-bit block, as CDib ends.
void Libjpeg(benchmark::State& state, const char* set, bool smooth) {
  std::vector<std::string> files;
  for (int scene = 0; scene < kScenes; ++scene) files.push_back(Folder().File(set, scene));
  for (auto _ : state) {
    for (const std::string& path : files) {
      FILE* in = std::fopen(path.c_str(), "rb");
      if (!in) state.SkipWithError("open");
      jpeg_decompress_struct info;
      jpeg_error_mgr errors;
      info.err = jpeg_std_error(&errors);
      jpeg_create_decompress(&info);
      jpeg_stdio_src(&info, in);
      jpeg_read_header(&info, TRUE);
      info.out_color_space = JCS_RGB565;
      info.dct_method = JDCT_ISLOW;
      info.dither_mode = JDITHER_NONE;
      info.do_fancy_upsampling = smooth ? TRUE : FALSE;
      jpeg_start_decompress(&info);
      const size_t rowBytes = static_cast<size_t>(info.output_width) * 2;
      auto* pixels = static_cast<uint8_t*>(std::malloc(rowBytes * info.output_height));
      while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + (info.output_height - 1 - info.output_scanline) * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
      }
      jpeg_finish_decompress(&info);
      jpeg_destroy_decompress(&info);
      std::fclose(in);
      benchmark::DoNotOptimize(pixels);
      std::free(pixels);
    }
  }
}

BENCHMARK_CAPTURE(Ours, s420, "s420")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Libjpeg, s420_replicated, "s420", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Libjpeg, s420_smooth, "s420", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, s444, "s444")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Libjpeg, s444, "s444", false)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's real and CPU time per iteration (the medians when
// repeated). The ratio is printed for both: on a busy machine the CPU time
// of these single-threaded loads is the steadier figure.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      Times& t = times_[name];
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        t = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), true};
      } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !t.fromMedian) {
        t = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), false};
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const std::string& ours, const std::string& theirs) const {
    const auto a = times_.find(ours);
    const auto b = times_.find(theirs);
    if (a == times_.end() || b == times_.end() || b->second.real <= 0 || b->second.cpu <= 0) return;
    std::printf("ratio %-10s / %-24s = %.2f real, %.2f cpu\n", ours.c_str(), theirs.c_str(),
                a->second.real / b->second.real, a->second.cpu / b->second.cpu);
  }

 private:
  struct Times {
    double real = 0;
    double cpu = 0;
    bool fromMedian = false;
  };
  std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Folder();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nfile to picture pixels, ours / libjpeg-turbo (aim: at most 2.0)\n");
  reporter.PrintRatio("Ours/s420", "Libjpeg/s420_replicated");
  reporter.PrintRatio("Ours/s420", "Libjpeg/s420_smooth");
  reporter.PrintRatio("Ours/s444", "Libjpeg/s444");
  benchmark::Shutdown();
  return 0;
}
