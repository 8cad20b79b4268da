// CDib::LoadJPGFile: a JPEG decoded through the raster library into a
// temporary buffer of the picture's size, then read back as a memory image
// (bottom row first) in the buffer's 16-bit layout.
#include <string>

#include "display/pictures/dib.h"
#include "display/pictures/picture_report.h"
#include "display/raster/raster.h"
#include "common/utilities.h"

namespace {

constexpr int kJpgBytesPerPixel = 2;

// The raster library as the load found it, given back on every way out:
// the decoder's own work area, no temporary buffer, the active buffer.
class TemporaryBuffer {
 public:
  TemporaryBuffer() : previousActive_(rl_getactivebuffer()) {}
  ~TemporaryBuffer() {
    rl_setimagebuffer(nullptr, 0);
    FreeMemory(strip_);
    rl_deactivatebuffers();
    if (slot_ >= 0) rl_releasebuffer(slot_);
    if (previousActive_ >= 0) rl_setactivebuffer(previousActive_);
  }
  TemporaryBuffer(const TemporaryBuffer&) = delete;
  TemporaryBuffer& operator=(const TemporaryBuffer&) = delete;

  bool Create(int width, int height) {
    slot_ = rl_createbuffer(width, height);
    return slot_ >= 0 && rl_setactivebuffer(slot_) == 0;
  }
  bool SetWorkArea(int bytes) {
    strip_ = AllocMemory(static_cast<size_t>(bytes), "CDib:LoadJPGFile");
    if (!strip_) return false;
    rl_setimagebuffer(strip_, bytes);
    return true;
  }

 private:
  int previousActive_;
  int slot_ = -1;
  void* strip_ = nullptr;
};

}  // namespace

int CDib::LoadJPGFile(const char* path) {
  ResetFields();
  if (!path) path = "";
  uint8_t header[kJpegHeaderRecordBytes] = {};
  const int headerResult = rl_jpegreadheader(path, header);
  if (headerResult == -1) {
    ReportPictureFailure("CDib:LoadJPGFile - Oh no!!!  File not found:", path);
    return 0;
  }
  const int stripBytes = rl_jpegrowbytes(header);
  if (headerResult != 0 || stripBytes <= 0) {
    ReportPictureFailure("CDib:LoadJPGFile - The specified file is not a JPG file: ", path);
    return 0;
  }
  int width = 0;
  int height = 0;
  rl_jpeggetsize(header, width, height);

  TemporaryBuffer buffer;
  if (!buffer.Create(width, height)) {
    ReportPictureFailure("CDib:LoadJPGFile - Cannot make a buffer for the picture: ", path);
    return 0;
  }
  // The pixels are kept at 2 bytes each: a buffer of another depth (the
  // display not yet in 16-bit colour) gives nothing usable.
  const int imageBytes = rl_imagesize(width, height);
  if (imageBytes != width * height * kJpgBytesPerPixel) {
    ReportPictureFailure("CDib:LoadJPGFile - The display is not in 16-bit colour: ", path);
    return 0;
  }
  if (!buffer.SetWorkArea(stripBytes)) return 0;
  const int decodeResult = rl_loadjpeg(path, 0);
  if (decodeResult != 0) {
    const std::string text = "CDib:LoadJPGFile - The picture cannot be decoded (error " +
                             std::to_string(decodeResult) + "): ";
    ReportPictureFailure(text.c_str(), path);
    return 0;
  }

  if (!AllocatePixels(static_cast<size_t>(imageBytes), "CDib:LoadJPGFile")) return 0;
  rl_setposition(0, height - 1);
  rl_readblock(mBits, width, height);
  mWidth = width;
  mHeight = height;
  mAlignedWidth = width;
  mBytesPerPixel = kJpgBytesPerPixel;
  return 1;
}
