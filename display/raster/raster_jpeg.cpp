// JPEG pictures: the header record functions, the decoder's two memory
// areas and the decode into the active buffer. The decoder core (display/
// jpeg) delivers rows top first; placing them on the buffer, and keeping
// every write inside it, is done here.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "display/jpeg/jpeg_color.h"
#include "display/jpeg/jpeg_decoder.h"
#include "display/jpeg/jpeg_header.h"
#include "display/jpeg/jpeg_input.h"
#include "display/raster/raster_state.h"

using namespace raster;

namespace {

static_assert(kJpegHeaderRecordBytes == jpeg::kHeaderRecordBytes);

// One decoder for the library, as the decoder's tables are library-wide
// state: one decode runs at a time.
jpeg::Decoder& LibraryDecoder() {
  static jpeg::Decoder decoder;
  return decoder;
}

// Puts picture row r on buffer row originY + r from column originX on,
// cut to `area` (the clip rectangle within the buffer).
class BufferRowSink : public jpeg::RowSink {
 public:
  BufferRowSink(const LockFrame& frame, int originX, int originY, const ClipRect& area, int bytesPerPixel)
      : frame_(frame), originX_(originX), originY_(originY), area_(area), bytesPerPixel_(bytesPerPixel) {}

  void PutRow(int row, const uint8_t* pixels, int width) override {
    const int64_t y = int64_t{originY_} + row;
    if (y < area_.minY || y > area_.maxY || width <= 0) return;
    const int64_t first = std::max<int64_t>(originX_, area_.minX);
    const int64_t last = std::min<int64_t>(int64_t{originX_} + width - 1, area_.maxX);
    if (first > last) return;
    const size_t skip = static_cast<size_t>(first - originX_) * bytesPerPixel_;
    const size_t bytes = static_cast<size_t>(last - first + 1) * bytesPerPixel_;
    std::memcpy(frame_.At(static_cast<int>(first), static_cast<int>(y)), pixels + skip, bytes);
  }

 private:
  const LockFrame& frame_;
  int originX_;
  int originY_;
  ClipRect area_;
  int bytesPerPixel_;
};

// Puts picture row r on row height - 1 - r of a memory image (the bottom
// row first), `width` pixels a row.
class MemoryImageSink : public jpeg::RowSink {
 public:
  MemoryImageSink(uint8_t* image, int width, int height, int bytesPerPixel)
      : image_(image), width_(width), height_(height), bytesPerPixel_(bytesPerPixel) {}

  void PutRow(int row, const uint8_t* pixels, int width) override {
    if (row < 0 || row >= height_ || width <= 0) return;
    const size_t rowBytes = static_cast<size_t>(width_) * bytesPerPixel_;
    const size_t bytes = static_cast<size_t>(std::min(width, width_)) * bytesPerPixel_;
    std::memcpy(image_ + static_cast<size_t>(height_ - 1 - row) * rowBytes, pixels, bytes);
  }

 private:
  uint8_t* image_;
  int width_;
  int height_;
  int bytesPerPixel_;
};

}  // namespace

int rl_jpegreadheader(const char* fileName, void* header) {
  if (!fileName || !header) return jpeg::kHeaderCannotOpen;
  return jpeg::ReadHeaderRecordFromFile(fileName, static_cast<uint8_t*>(header));
}

int rl_jpegreadheaderbytes(const uint8_t* data, size_t size, void* header) {
  if (!header) return jpeg::kHeaderNotJpeg;
  jpeg::MemorySource source(std::span<const uint8_t>(data, data != nullptr ? size : 0));
  return jpeg::ReadHeaderRecord(source, static_cast<uint8_t*>(header));
}

int rl_jpeggetsize(const void* header, int& width, int& height) {
  if (!header) {
    width = height = -1;
    return 0;
  }
  jpeg::GetSizeFromHeaderRecord(static_cast<const uint8_t*>(header), &width, &height);
  return 0;
}

int rl_jpegrowbytes(const void* header) {
  if (!header) return 0;
  return jpeg::StripBytesFromHeaderRecord(static_cast<const uint8_t*>(header));
}

int rl_setimagebuffer(void* buffer, int size) {
  JpegAreas& areas = State().jpeg;
  if (!buffer || size <= 0) {
    areas.ResetWork();
  } else {
    areas.work = static_cast<uint8_t*>(buffer);
    areas.workSize = static_cast<size_t>(size);
  }
  return 0;
}

int rl_setworkbuffer(void* buffer, int size) {
  JpegAreas& areas = State().jpeg;
  if (!buffer || size <= 0) {
    areas.ResetInput();
  } else {
    areas.input = static_cast<uint8_t*>(buffer);
    areas.inputSize = static_cast<size_t>(size);
  }
  return 0;
}

int rl_loadjpeg(const char* fileName, int flags) {
  RasterState& s = State();
  if (!s.surface || s.pixelClass == kClass8) return 0;
  jpeg::OutputFormat format;
  if (!jpeg::OutputFormatFor(s.bitsPerPixel, s.layout, &format)) return 0;
  LockFrame frame;
  if (!frame) return 0;

  const bool atCursor = (flags & kLoadJpegAtCursor) != 0;
  BufferRowSink sink(frame, atCursor ? s.cursorX : 0, atCursor ? s.cursorY : 0, EffectiveClip(),
                     jpeg::BytesPerPixel(format));
  // The decoder holds the caller's areas only for this decode: callers free
  // their work area once the picture is in.
  struct AreasForOneDecode {
    jpeg::Decoder& decoder;
    AreasForOneDecode(jpeg::Decoder& d, const JpegAreas& areas) : decoder(d) {
      decoder.SetWorkArea(areas.work, areas.workSize);
      decoder.SetInputBuffer(areas.input, areas.inputSize);
    }
    ~AreasForOneDecode() {
      decoder.SetWorkArea(nullptr, 0);
      decoder.SetInputBuffer(nullptr, 0);
    }
  } areas(LibraryDecoder(), s.jpeg);
  if (flags & kLoadJpegFromInputBuffer) return areas.decoder.DecodeInputBuffer(format, sink);
  if (!fileName) return jpeg::kLoadCannotOpen;
  return areas.decoder.DecodeFile(fileName, format, sink);
}

int rl_jpegimagelayout() {
  const RasterState& s = State();
  jpeg::OutputFormat format;
  if (PixelClassOf(s.bufferBitsPerPixel) != kClass16 || !jpeg::OutputFormatFor(16, s.layout, &format)) {
    return kJpegImageNot16Bit;
  }
  return static_cast<int>(format);
}

int rl_jpegdecodeimage(const uint8_t* data, size_t size, uint8_t* image, int width, int height, int workBytes) {
  RasterState& s = State();
  // The layout a buffer made now would have: JPG pictures are kept 16-bit.
  jpeg::OutputFormat format;
  if (PixelClassOf(s.bufferBitsPerPixel) != kClass16 || !jpeg::OutputFormatFor(16, s.layout, &format)) {
    return kJpegImageNot16Bit;
  }
  if (!image || width <= 0 || height <= 0 || workBytes <= 0) return jpeg::kLoadWorkAreaTooSmall;
  std::vector<uint8_t> work(static_cast<size_t>(workBytes));
  MemoryImageSink sink(image, width, height, jpeg::BytesPerPixel(format));
  jpeg::Decoder& decoder = LibraryDecoder();
  decoder.SetWorkArea(work.data(), work.size());
  jpeg::MemorySource source(std::span<const uint8_t>(data, data != nullptr ? size : 0));
  const int result = decoder.Decode(source, format, sink);
  decoder.SetWorkArea(nullptr, 0);
  return result;
}
