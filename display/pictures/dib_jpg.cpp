// CDib::LoadJPGFile: a JPEG file read once into memory, its header checked,
// then decoded by the raster library straight into the picture's pixels
// (bottom row first) in the layout its 16-bit buffers have; and
// CDib::CheckJPGFile, the same read and header check without the decode.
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

// The file read into the thread's block and its header checked, as a load
// and a check both begin: the picture's size and the decoder's strip bytes,
// or false after the program's message.
struct JpgHeader {
  platform::FileBytesResult read = platform::FileBytesResult::kNotFound;
  int width = 0;
  int height = 0;
  int stripBytes = 0;
};

bool ReadJpgHeader(const char* path, std::vector<uint8_t>& bytes, JpgHeader* out) {
  out->read = platform::ReadFileBytes(path, kLargestJpgFile, &bytes);
  if (out->read == platform::FileBytesResult::kNotFound) {
    ReportPictureFailure("CDib:LoadJPGFile - Oh no!!!  File not found:", path);
    return false;
  }
  uint8_t header[kJpegHeaderRecordBytes] = {};
  const int headerResult = out->read == platform::FileBytesResult::kTooLarge
                               ? -2
                               : rl_jpegreadheaderbytes(bytes.data(), bytes.size(), header);
  out->stripBytes = rl_jpegrowbytes(header);
  if (headerResult != 0 || out->stripBytes <= 0) {
    ReportPictureFailure("CDib:LoadJPGFile - The specified file is not a JPG file: ", path);
    return false;
  }
  rl_jpeggetsize(header, out->width, out->height);
  if (out->width <= 0 || out->height <= 0) {
    ReportPictureFailure("CDib:LoadJPGFile - Cannot make a buffer for the picture: ", path);
    return false;
  }
  return true;
}

void ReportNot16Bit(const char* path) {
  ReportPictureFailure("CDib:LoadJPGFile - The display is not in 16-bit colour: ", path);
}

}  // namespace

int CDib::CheckJPGFile(const char* path) {
  if (!path) path = "";
  std::vector<uint8_t>& bytes = JpgFileBlock();
  const std::unique_ptr<std::vector<uint8_t>, JpgFileBlockDone> done(&bytes);
  JpgHeader header;
  if (!ReadJpgHeader(path, bytes, &header)) return 0;
  if (rl_jpegimagelayout() == kJpegImageNot16Bit) {
    ReportNot16Bit(path);
    return 0;
  }
  return 1;
}

int CDib::LoadJPGFile(const char* path) {
  ResetFields();
  if (!path) path = "";
  std::vector<uint8_t>& bytes = JpgFileBlock();
  const std::unique_ptr<std::vector<uint8_t>, JpgFileBlockDone> done(&bytes);
  JpgHeader header;
  if (!ReadJpgHeader(path, bytes, &header)) return 0;
  const int width = header.width;
  const int height = header.height;
  const size_t imageBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * kJpgBytesPerPixel;
  if (!AllocatePixels(imageBytes, "CDib:LoadJPGFile")) return 0;
  // A read that failed part of the way is data that ends too soon.
  const int decodeResult = header.read == platform::FileBytesResult::kRead
                               ? rl_jpegdecodeimage(bytes.data(), bytes.size(), mBits, width, height, header.stripBytes)
                               : kJpgDataEnded;
  if (decodeResult == kJpegImageNot16Bit) {
    FreeBits();
    ReportNot16Bit(path);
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
