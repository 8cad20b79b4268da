/*
 * Builds the 10-byte header record and answers size questions from it. A record is filled by
 * walking the markers of a source up to SOF0, then packing that frame's size and sampling factors.
 * The size and strip calculations need only the record, and each checks its tag word first, so
 * they must run after a successful header read.
 */
#include "display/jpeg/jpeg_header.h"

#include <array>
#include <cstring>

#include "display/jpeg/jpeg_markers.h"
#include "display/jpeg/jpeg_tables.h"

namespace jpeg {
namespace {

constexpr int kRecordWidth = 2;
constexpr int kRecordHeight = 4;
constexpr int kRecordCount = 6;
constexpr int kRecordSampling = 7;

// Copies through memcpy because the record is a plain byte pointer with no alignment promise.
uint16_t ReadRecordWord(const uint8_t* record, int offset) {
  uint16_t word = 0;
  std::memcpy(&word, record + offset, sizeof word);
  return word;
}

void WriteRecordWord(uint8_t* record, int offset, uint16_t word) { std::memcpy(record + offset, &word, sizeof word); }

void FillRecord(const Frame& frame, uint8_t* record) {
  WriteRecordWord(record, 0, kHeaderRecordTag);
  WriteRecordWord(record, kRecordWidth, static_cast<uint16_t>(frame.width));
  WriteRecordWord(record, kRecordHeight, static_cast<uint16_t>(frame.height));
  record[kRecordCount] = static_cast<uint8_t>(frame.componentCount);
  for (int i = 0; i < kMaxComponents; ++i) record[kRecordSampling + i] = 0;
  for (int i = 0; i < frame.componentCount; ++i) {
    const FrameComponent& c = frame.components[i];
    // The component's id, not its position in the frame, picks the byte: ids 1 to 3 land in bytes
    // 7 to 9. Factors 2 and 1 are stored as 0x21.
    record[kRecordSampling + c.id - 1] = static_cast<uint8_t>(c.h << 4 | c.v);
  }
}

bool IsFilled(const uint8_t* record) { return ReadRecordWord(record, 0) == kHeaderRecordTag; }

}  // namespace

int ReadHeaderRecord(Source& source, uint8_t* record) {
  std::array<uint8_t, 512> buffer{};
  ByteReader bytes;
  bytes.Start(&source, buffer);
  uint8_t first = 0;
  uint8_t second = 0;
  if (!bytes.Next(&first) || !bytes.Next(&second) || first != 0xFF || second != kMarkerSoi) return kHeaderNotJpeg;
  for (;;) {
    // Two bytes of marker; the frame header ends the scan, RSTn, SOI and
    // EOI have no length, anything else is passed over by its length.
    if (!bytes.Next(&first) || !bytes.Next(&second)) return kHeaderNotJpeg;
    if (first == 0xFF && second == kMarkerSof0) {
      Frame frame;
      // Parsing into a local frame means a refused header returns before the record is touched.
      if (!ReadFrameHeader(bytes, &frame).ok()) return kHeaderNotJpeg;
      FillRecord(frame, record);
      return kHeaderOk;
    }
    if (second >= kMarkerRst0 && second <= kMarkerEoi) continue;
    if (!SkipSegment(bytes).ok()) return kHeaderNotJpeg;
  }
}

int ReadHeaderRecordFromFile(const std::string& fileName, uint8_t* record) {
  FileSource file(fileName);
  if (!file.IsOpen()) return kHeaderCannotOpen;
  return ReadHeaderRecord(file, record);
}

void GetSizeFromHeaderRecord(const uint8_t* record, int* width, int* height) {
  if (!IsFilled(record)) {
    *width = -1;
    *height = -1;
    return;
  }
  *width = ReadRecordWord(record, kRecordWidth);
  *height = ReadRecordWord(record, kRecordHeight);
}

int StripBytesFromHeaderRecord(const uint8_t* record) {
  if (!IsFilled(record)) return 0;
  const int h1 = record[kRecordSampling] >> 4;
  const int v1 = record[kRecordSampling] & 15;
  // A zero horizontal factor would make the rounding below divide by zero.
  if (h1 == 0 || v1 == 0) return 0;
  const int mcuWidth = kBlockSide * h1;
  const int width = ReadRecordWord(record, kRecordWidth);
  // Rounds up to whole MCUs: width 100 with H1 = 2 gives (100 + 15) / 16 = 7 MCUs, so 112.
  const int stripWidth = (width + mcuWidth - 1) / mcuWidth * mcuWidth;
  // With V1 = 2 that is 112 x 3 x 16 = 5376 bytes; the 3 applies even to a one-component picture.
  return stripWidth * 3 * kBlockSide * v1;
}

}  // namespace jpeg
