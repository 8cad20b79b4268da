// A started raster library (as the main window sets it up) and a picture
// folder of the test's own, which the picture classes' prefix points at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/pictures/picture_paths.h"
#include "display/pictures/picture_report.h"
#include "tests/display/raster_fixture.h"
#include "tests/pictures/picture_files.h"
#include "tests/support/temp_dir.h"

namespace picturetest {

inline uint16_t Pack565(int r, int g, int b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}
inline uint16_t Pack555(int r, int g, int b) {
  return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
}

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rastertest::StartDisplay(Display());
    SetPictureFolderPrefix(dir_.Path().string() + "/");
  }
  void TearDown() override {
    rastertest::StopDisplay();
    ClosePackedBitmapFiles();
    GUseCompressedBitmapFile = 0;
    SetPictureFolderPrefix("");
  }
  virtual rastertest::DisplaySetup Display() const { return {}; }

  // Writes a file below the picture folder; returns its full path.
  std::string Put(const std::string& relative, const Bytes& bytes) const {
    const auto path = dir_.Path() / relative;
    WriteBytes(path, bytes);
    return path.string();
  }
  std::string Full(const std::string& relative) const { return (dir_.Path() / relative).string(); }

  testsupport::TempDir dir_{"pictures"};
};

// Runs `body` as a screen of its own (every file may be reported again) and
// gives what it wrote to standard error (the message boxes).
template <typename Body>
std::string MessagesOf(Body body) {
  ForgetReportedPictures();
  testing::internal::CaptureStderr();
  body();
  return testing::internal::GetCapturedStderr();
}

}  // namespace picturetest
