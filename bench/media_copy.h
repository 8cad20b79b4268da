// The program's media with one video made longer, for the "processor time
// over 10 s" benchmarks of screens that play a video.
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

}  // namespace benchsupport
