// The header record: what a caller learns about a JPEG file before it
// decodes it (its size, its components and their sampling), in a 10-byte
// record laid out as the raster library's callers expect it:
//   bytes 0-1  the word 0xFFD8 (the record is filled)
//   bytes 2-3  width, bytes 4-5 height (16-bit words in machine order)
//   byte 6     component count
//   bytes 7-9  sampling byte (horizontal factor << 4 | vertical) of
//              components 1, 2, 3; 0 for components the picture lacks
#pragma once

#include <cstdint>
#include <string>

#include "display/jpeg/jpeg_input.h"

namespace jpeg {

inline constexpr int kHeaderRecordBytes = 10;
inline constexpr uint16_t kHeaderRecordTag = 0xFFD8;

// Results of the header scan.
inline constexpr int kHeaderOk = 0;
inline constexpr int kHeaderCannotOpen = -1;
// No FF D8 at the start, a short read, no SOF0 before the end, or a frame
// this decoder refuses (see CheckFrame).
inline constexpr int kHeaderNotJpeg = -2;

// Scans the markers up to the frame header SOF0 and fills `record` (at
// least kHeaderRecordBytes); the record is left alone on failure.
int ReadHeaderRecord(Source& source, uint8_t* record);
int ReadHeaderRecordFromFile(const std::string& fileName, uint8_t* record);

// Width and height from a filled record; both -1 when it is not filled.
void GetSizeFromHeaderRecord(const uint8_t* record, int* width, int* height);

// Bytes of one MCU-row strip of the record's picture, the work area a
// decode needs: (width rounded up to 8 x H1) x 3 x 8 x V1, with H1, V1 the
// sampling factors of component 1. 0 when the record is not filled or has
// no factors for component 1.
int StripBytesFromHeaderRecord(const uint8_t* record);

}  // namespace jpeg
