// The baseline JPEG decoder: reads the markers, decodes the scan one MCU
// row (strip) at a time in a bounded work area, converts each finished
// strip to output pixels and hands the rows to a sink. The raster library
// wraps it (work area, input buffer, placement on the active buffer);
// tests and the fuzz target use it directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "display/jpeg/jpeg_color.h"
#include "display/jpeg/jpeg_huffman.h"
#include "display/jpeg/jpeg_input.h"
#include "display/jpeg/jpeg_markers.h"
#include "display/jpeg/jpeg_strip.h"
#include "display/jpeg/jpeg_tables.h"

namespace jpeg {

// Results of a decode; 0 to 4 are the raster library's own.
enum LoadResult : int {
  kLoadOk = 0,                // EOI reached after the picture's scan
  kLoadCannotOpen = 1,        // the file cannot be opened
  kLoadNotJpeg = 2,           // the data does not begin with FF D8
  kLoadMarkerExpected = 3,    // a byte other than FF where a marker was expected
  kLoadWorkAreaTooSmall = 4,  // one strip needs more bytes than the work area holds
  kLoadInvalidData = 5,       // a table, header or coded block breaks a rule, or a second scan
  kLoadDataEnded = 6,         // the data ends (or its scan stops) before the picture is complete
};

struct PictureInfo {
  int width = 0;
  int height = 0;
  int components = 0;
  int mcuWidth = 0;
  int mcuHeight = 0;
};

// Receives what a decode produces. Rows arrive top row first, each once,
// `width` pixels in the decode's output format, valid during the call;
// `row` counts from the picture's top row. The sink places them: the
// raster library puts row r at its origin row + r (the graphics cursor or
// 0) and must keep the rows and columns it writes inside its buffer, as
// the decoder itself does not clip.
class RowSink {
 public:
  virtual ~RowSink() = default;
  // The frame header has been read.
  virtual void BeginPicture(const PictureInfo&) {}
  // A finished strip, before colour conversion.
  virtual void StripSamples(const jpeg::StripSamples&) {}
  virtual void PutRow(int row, const uint8_t* pixels, int width) = 0;
};

class Decoder {
 public:
  static constexpr size_t kDefaultWorkAreaBytes = 10240;
  static constexpr size_t kDefaultInputBufferBytes = 4096;

  Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // The strip memory. Null or size 0 restores the decoder's own 10240
  // bytes. A strip that does not fit gives kLoadWorkAreaTooSmall.
  void SetWorkArea(uint8_t* data, size_t size);
  // The buffer file data is read through, one fill at a time. Null or size
  // 0 restores the decoder's own 4096 bytes. Any size of at least 1 works.
  void SetInputBuffer(uint8_t* data, size_t size);
  std::span<uint8_t> InputBuffer() const { return input_; }
  std::span<uint8_t> WorkArea() const { return work_; }

  // Decodes a file opened through the path resolver.
  int DecodeFile(const std::string& fileName, OutputFormat format, RowSink& sink);
  // Decodes JPEG data that already lies in the input buffer: the buffer is
  // the whole of the data, and its end is the end of the data.
  int DecodeInputBuffer(OutputFormat format, RowSink& sink);
  int Decode(Source& source, OutputFormat format, RowSink& sink);

  // Why the last decode failed, for the log; empty after success.
  const std::string& LastError() const { return error_; }

 private:
  int Fail(int result, const char* reason);
  int FailStatus(const Status& status);
  int StartScan(OutputFormat format, RowSink& sink);
  int DecodeScan(const ScanHeader& scan, OutputFormat format, RowSink& sink);
  void EmitStrip(const StripLayout& layout, int firstRow, OutputFormat format, RowSink& sink);

  std::vector<uint8_t> ownWork_;
  std::vector<uint8_t> ownInput_;
  std::span<uint8_t> work_;
  std::span<uint8_t> input_;

  ByteReader bytes_;
  BitReader bits_;
  std::array<QuantTable, kQuantTableCount> quant_{};
  std::array<HuffmanTable, kHuffmanTableCount> huffman_{};
  Frame frame_;
  bool haveFrame_ = false;
  bool scanDone_ = false;
  int restartInterval_ = 0;
  std::vector<uint8_t> row_;         // two output rows
  std::vector<uint8_t> chromaRows_;  // Cb and Cr of one row, when they are sampled differently
  std::string error_;
};

}  // namespace jpeg
