// The marker segments the decoder reads: frame header (SOF0), Huffman
// tables (DHT), quantisation tables (DQT), restart interval (DRI) and scan
// header (SOS). Each reader starts after the two marker bytes, reads the
// segment's length and what it holds, checks it, and leaves the reader at
// the segment's end.
#pragma once

#include <array>

#include "display/jpeg/jpeg_huffman.h"
#include "display/jpeg/jpeg_input.h"
#include "display/jpeg/jpeg_tables.h"

namespace jpeg {

struct FrameComponent {
  int id = 0;  // 1 = Y, 2 = Cb, 3 = Cr
  int h = 1;   // sampling factors
  int v = 1;
  int quantTable = 0;
};

struct Frame {
  int width = 0;
  int height = 0;
  int componentCount = 0;
  // In the order of the frame header.
  std::array<FrameComponent, kMaxComponents> components{};

  // The component with the given id, null when the frame has none.
  const FrameComponent* ComponentWithId(int id) const;
  // Component 1's sampling factors set the MCU of a colour picture; a
  // greyscale scan codes one block per MCU whatever its factors say.
  int McuWidth() const;
  int McuHeight() const;
};

struct ScanComponent {
  int frameIndex = 0;  // index into Frame::components
  int dcTable = 0;     // 0 or 1
  int acTable = 0;     // 0 or 1
};

struct ScanHeader {
  int componentCount = 0;
  std::array<ScanComponent, kMaxComponents> components{};  // in coding order
};

// The rules a frame must keep to be decoded: a size of 1..8192 each way,
// one component with id 1 or three with ids 1, 2, 3, sampling factors 1..4,
// those of components 2 and 3 dividing component 1's, quantisation table
// ids 0..3.
Status CheckFrame(const Frame& frame);

Status ReadFrameHeader(ByteReader& bytes, Frame* frame);
Status ReadHuffmanTables(ByteReader& bytes, std::array<HuffmanTable, kHuffmanTableCount>* tables);
Status ReadQuantTables(ByteReader& bytes, std::array<QuantTable, kQuantTableCount>* tables);
Status ReadRestartInterval(ByteReader& bytes, int* interval);
// The scan must name every component of the frame once, with table ids 0
// or 1; whether those tables are defined is the caller's check.
Status ReadScanHeader(ByteReader& bytes, const Frame& frame, ScanHeader* scan);
// Any other segment: its length, and past its contents.
Status SkipSegment(ByteReader& bytes);

}  // namespace jpeg
