// CDib::LoadJPGFile: a JPEG file read once into memory, its header checked,
// then decoded by the raster library straight into the picture's pixels
// (bottom row first) in the layout its 16-bit buffers have.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/pictures/picture_report.h"
#include "display/raster/raster.h"
#include "platform/file_bytes.h"

namespace {

constexpr int kJpgBytesPerPixel = 2;
// Far more than any picture the program shows; a larger file is not read.
constexpr size_t kLargestJpgFile = size_t{256} << 20;
// The decoder's answer to data that ends before the picture is complete.
constexpr int kJpgDataEnded = 6;
// The file's bytes are needed only while it decodes: one block per thread
// is kept between loads, up to this size, so a screen that loads many
// pictures reads each into memory already touched.
constexpr size_t kLargestKeptFileBlock = size_t{4} << 20;

std::vector<uint8_t>& JpgFileBlock() {
  thread_local std::vector<uint8_t> block;
  return block;
}

// Empties the block after a load, and frees it when a large file grew it.
struct JpgFileBlockDone {
  void operator()(std::vector<uint8_t>* block) const {
    block->clear();
    if (block->capacity() > kLargestKeptFileBlock) block->shrink_to_fit();
  }
};

}  // namespace

int CDib::LoadJPGFile(const char* path) {
  ResetFields();
  if (!path) path = "";
  std::vector<uint8_t>& bytes = JpgFileBlock();
  const std::unique_ptr<std::vector<uint8_t>, JpgFileBlockDone> done(&bytes);
  const platform::FileBytesResult read = platform::ReadFileBytes(path, kLargestJpgFile, &bytes);
  if (read == platform::FileBytesResult::kNotFound) {
    ReportPictureFailure("CDib:LoadJPGFile - Oh no!!!  File not found:", path);
    return 0;
  }
  uint8_t header[kJpegHeaderRecordBytes] = {};
  const int headerResult = read == platform::FileBytesResult::kTooLarge
                               ? -2
                               : rl_jpegreadheaderbytes(bytes.data(), bytes.size(), header);
  const int stripBytes = rl_jpegrowbytes(header);
  if (headerResult != 0 || stripBytes <= 0) {
    ReportPictureFailure("CDib:LoadJPGFile - The specified file is not a JPG file: ", path);
    return 0;
  }
  int width = 0;
  int height = 0;
  rl_jpeggetsize(header, width, height);
  if (width <= 0 || height <= 0) {
    ReportPictureFailure("CDib:LoadJPGFile - Cannot make a buffer for the picture: ", path);
    return 0;
  }
  const size_t imageBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * kJpgBytesPerPixel;
  if (!AllocatePixels(imageBytes, "CDib:LoadJPGFile")) return 0;
  // A read that failed part of the way is data that ends too soon.
  const int decodeResult = read == platform::FileBytesResult::kRead
                               ? rl_jpegdecodeimage(bytes.data(), bytes.size(), mBits, width, height, stripBytes)
                               : kJpgDataEnded;
  if (decodeResult == kJpegImageNot16Bit) {
    FreeBits();
    ReportPictureFailure("CDib:LoadJPGFile - The display is not in 16-bit colour: ", path);
    return 0;
  }
  if (decodeResult != 0) {
    FreeBits();
    const std::string text = "CDib:LoadJPGFile - The picture cannot be decoded (error " +
                             std::to_string(decodeResult) + "): ";
    ReportPictureFailure(text.c_str(), path);
    return 0;
  }
  mWidth = width;
  mHeight = height;
  mAlignedWidth = width;
  mBytesPerPixel = kJpgBytesPerPixel;
  return 1;
}
