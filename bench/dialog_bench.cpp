// Costs of the program's own dialogs and of the data search at start-up.
//   MessageBoxRedraw: laying out and drawing a message box over a 640x480
//     picture, as the dialog does on every hover or focus change; the
//     counter "x_copy" compares it with copying the picture once (the least
//     a redraw does), "frame_share" with a 60 Hz frame.
//   FindDataPaths: the whole start-up search with the media on a CD in its
//     product folder (the stored roots stale, so every drive is searched).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/surface.h"
#include "common/paths/data_paths.h"
#include "common/paths/find_paths.h"
#include "common/dialog_draw.h"
#include "common/dialog_layout.h"
#include "common/message_box.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60;

double SecondsPerCopy(const platform::Surface& from, platform::Surface& to) {
  constexpr int kRounds = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    std::memcpy(to.Pixels(), from.Pixels(), static_cast<size_t>(from.Pitch()) * from.Height());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void MessageBoxRedraw(benchmark::State& state) {
  platform::Surface picture(640, 480, platform::PixelFormat::Rgb565());
  platform::Surface canvas(640, 480, platform::PixelFormat::Rgb565());
  std::memset(picture.Pixels(), 0x5A, static_cast<size_t>(picture.Pitch()) * picture.Height());
  const CMessageDlg dialog(
      "Could not initialize sound device - No driver or no sound card is found.\nConsult your sound card manual "
      "if necessary.",
      0, 1);
  const DialogForm form = dialog.Form();
  DialogLook look;
  look.focus = 1;
  for (auto _ : state) {
    const DialogLayout layout = LayoutDialog(form, 640, 480);
    std::memcpy(canvas.Pixels(), picture.Pixels(), static_cast<size_t>(picture.Pitch()) * picture.Height());
    DrawDialog(canvas, form, layout, look);
    look.hover = look.hover < 0 ? 0 : -1;
    benchmark::DoNotOptimize(canvas.Pixels());
  }
  const double copy = SecondsPerCopy(picture, canvas);
  // Time per iteration divided by the reference time.
  state.counters["x_copy"] =
      benchmark::Counter(copy, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["frame_share"] =
      benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(MessageBoxRedraw)->Unit(benchmark::kMicrosecond);

// A program folder, a data folder and a CD with the media in its product
// folder, below the system's temporary folder.
struct MediaTree {
  fs::path root = fs::temp_directory_path() / ("wimbel2-paths-bench-" + std::to_string(::getpid()));
  MediaTree() {
    fs::create_directories(root / "program");
    fs::create_directories(root / "data");
    for (const char* folder : {"bitmap", "audio", "video", "flic", "mus", "flicnav"}) {
      fs::create_directories(root / "cd" / "Brightloom" / "Wimbel2" / folder);
      std::ofstream(root / "cd" / "Brightloom" / "Wimbel2" / folder / "wimbel2.id") << "id\n";
    }
    fs::create_directories(root / "disk");
    platform::SetCurrentDirectory((root / "program").string());
    platform::SetInstalledDataFolder((root / "data").string());
    platform::SetMountTableForTests("/dev/sda1 " + (root / "disk").string() + " ext4 rw 0 0\n/dev/sr0 " +
                                    (root / "cd").string() + " iso9660 ro 0 0\n");
  }
  ~MediaTree() {
    platform::UseSystemMountTable();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void FindDataPathsOnCd(benchmark::State& state) {
  MediaTree tree;
  const std::string stale =
      "#BITMAP_PATH F:\\\n#AUDIO_PATH F:\\\n#VIDEO_PATH F:\\\n#FLIC_PATH F:\\\n#MUSIC_PATH F:\\\n"
      "#NAV_FLIC_PATH F:\\\n#OPENING_FLIC_PATH F:\\\n";
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(tree.root / "program" / "PATHS.TXT") << stale;
    state.ResumeTiming();
    benchmark::DoNotOptimize(FindDataPaths((tree.root / "program").string().c_str()));
  }
  state.SetLabel(GetAudioPath());
}
BENCHMARK(FindDataPathsOnCd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
