// The program's media for a benchmark run: a copy of the build's demo set
// (hard links) with one video made anew, longer than the demo's, named in
// the program folder's PATHS.TXT so the run finds it first.
#pragma once

#include <filesystem>
#include <string>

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

}  // namespace benchsupport
