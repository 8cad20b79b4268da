// Fixtures for the decoder's tests: synthetic pictures encoded with
// libjpeg-turbo, its decode to Y, Cb, Cr as the reference, a segment-level
// editor for building broken files, and a sink that collects what our
// decoder produces.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "display/jpeg/jpeg_decoder.h"
#include "tests/support/jpeg_files.h"

namespace jpegtest {

struct EncodeOptions {
  int width = 64;
  int height = 48;
  int components = 3;  // 1 = greyscale
  int h[3] = {2, 1, 1};
  int v[3] = {2, 1, 1};
  int quality = 85;
  int restartInterval = 0;  // in MCUs
  int restartRows = 0;      // in MCU rows
  bool optimize = false;
  bool progressive = false;
  uint32_t seed = 1;
};

// Gradients with noise and a few hard edges: RGB, or grey for one component.
std::vector<uint8_t> SyntheticPicture(int width, int height, int components, uint32_t seed);
std::vector<uint8_t> Encode(const EncodeOptions& options);

// libjpeg-turbo's decode with the accurate integer IDCT and upsampling by
// replication, to Y, Cb, Cr (or grey) samples, interleaved, top row first.
using Reference = testsupport::DecodedJpeg;
Reference DecodeReference(const std::vector<uint8_t>& jpeg);
// libjpeg-turbo's decode to RGB, for a plausibility check of our colours.
Reference DecodeReferenceRgb(const std::vector<uint8_t>& jpeg);

// A JPEG file cut into its marker segments (SOI and EOI left out). A scan
// segment carries its entropy-coded data as well.
struct Segment {
  uint8_t marker = 0;
  std::vector<uint8_t> payload;  // after the length word
  std::vector<uint8_t> entropy;  // SOS only
};
std::vector<Segment> SplitSegments(const std::vector<uint8_t>& jpeg);
std::vector<uint8_t> JoinSegments(const std::vector<Segment>& segments);
// Index of the first segment with this marker, -1 when none.
int FindSegment(const std::vector<Segment>& segments, uint8_t marker);

// Collects a decode: the picture, every row and the samples of every strip.
class CollectingSink : public jpeg::RowSink {
 public:
  void BeginPicture(const jpeg::PictureInfo& info) override;
  void StripSamples(const jpeg::StripSamples& strip) override;
  void PutRow(int row, const uint8_t* pixels, int width) override;

  int pictures = 0;
  jpeg::PictureInfo info;
  int bytesPerPixel = 2;
  std::vector<uint8_t> samples;            // width x height x components
  std::vector<std::vector<uint8_t>> rows;  // by picture row
  std::vector<int> rowOrder;
  bool outOfBounds = false;  // a row or strip outside the picture
};

struct DecodeRun {
  int result = -100;
  CollectingSink sink;
  std::string error;
};
// Hands out bytes in memory by copying them into the input buffer, one
// buffer's worth at a time, as file reads do.
class CopyingSource : public jpeg::Source {
 public:
  explicit CopyingSource(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  std::span<const uint8_t> Fill(std::span<uint8_t> buffer) override;

 private:
  const std::vector<uint8_t>& bytes_;
  size_t next_ = 0;
};

// Decodes from memory as the picture class does: the header record gives
// the strip size, which becomes the work area.
DecodeRun DecodeBytes(const std::vector<uint8_t>& jpeg, jpeg::OutputFormat format = jpeg::OutputFormat::kRgb565,
                      size_t inputBufferBytes = 0);
// The input buffer size > 0: bytes go through an input buffer of that size.

// True when FF 00 (a stuffed data byte FF) occurs in the entropy-coded data.
bool HasStuffedFF(const std::vector<uint8_t>& jpeg);

}  // namespace jpegtest
