/*
 * Draws a picture through the caller's function and saves it as JPEG; a failed write marks the
 * test failed but lets it run on.
 */
#include "tests/objects/object_pictures.h"

#include <gtest/gtest.h>

#include "tests/support/jpeg_files.h"

namespace objecttest {

void WriteJpeg(const testsupport::TempDir& dir, const std::string& name, int width, int height,
               const PictureFunction& rgb) {
  std::string relative = name;
  // Only Windows takes a backslash as a folder separator; elsewhere it would become part of the
  // file name.
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  EXPECT_TRUE(testsupport::WriteJpegFile(dir.Path() / relative, testsupport::DrawRgb(width, height, rgb), width,
                                         height, testsupport::FullQualityJpeg()))
      << name;
}

}  // namespace objecttest
