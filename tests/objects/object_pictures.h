// Picture files for the object tests: small JPEG pictures drawn by a
// function, written below a test folder under the program's names.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"

namespace objecttest {

using testsupport::Rgb8;
// The colour of pixel (column, row from the top).
using PictureFunction = std::function<Rgb8(int, int)>;

// Writes `name` ("bitmap\\rb\\x.jpg", backslashes as folders) below `dir`:
// a best-quality JPEG without colour subsampling, so flat areas come back
// as drawn, up to the 16-bit layout.
void WriteJpeg(const testsupport::TempDir& dir, const std::string& name, int width, int height,
               const PictureFunction& rgb);

}  // namespace objecttest
