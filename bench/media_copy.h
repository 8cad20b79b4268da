// What the "processor time over 10 s" benchmarks of a screen share: the
// program's media with one video made longer, the idle sign-in list they
// are measured against, and the run of the benchmarks with the ratios to it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/program_cpu.h"
#include "demo/tools/video_writer.h"
#include "tests/support/screen_run.h"

namespace benchsupport {

// `dir` is the run's folder (its home is dir/home); `video` the video's
// path under the media copy ("video/ship.bik"). False when the copy or the
// video could not be written.
inline bool CopyDemoMediaWithVideo(const std::filesystem::path& dir, const std::string& video,
                                   const demotools::VideoSpec& spec) {
  namespace fs = std::filesystem;
  const fs::path media = dir / "media";
  std::error_code ec;
  fs::copy(BinFolder().parent_path() / "demo-media", media,
           fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
  if (ec) return false;
  // A hard link shares the demo's file: the new video replaces the link.
  fs::remove(media / video, ec);
  if (!demotools::WriteVideo((media / video).string(), spec).empty()) return false;
  testsupport::WritePathsFile(dir / "home" / "wimbel2", media);
  return true;
}

// The reference of the "processor time over 10 s" benchmarks: the sign-in
// list of the real program, idle.
inline double MeasureIdleSignInList(benchmark::State& state, std::chrono::milliseconds measured) {
  return MeasureScriptedProgram(state, "Wimbel2", "wait 600\nkey esc\nwait 600000\n", std::chrono::seconds(6),
                                measured, {}, "");
}

// Runs the program's benchmarks, then prints the idle list's figure and,
// for each measured screen (its label and where its figure is kept), its
// figure and its ratio to the idle list. 1 for arguments it does not know.
inline int RunCpuBenchmarks(int argc, char** argv, const double& idle,
                            const std::vector<std::pair<const char*, const double*>>& screens) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("idle sign-in list: %.4f of one core\n", idle);
  for (const auto& [label, figure] : screens) {
    std::printf("%s: %.4f of one core; / the idle list = %.1f\n", label, *figure, idle > 0 ? *figure / idle : 0.0);
  }
  return 0;
}

}  // namespace benchsupport
