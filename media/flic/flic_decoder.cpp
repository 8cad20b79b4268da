#include "media/flic/flic_decoder.h"

#include <cstring>

#include "media/flic/flic_format.h"

namespace flic {

namespace {

// Reads a chunk's data front to back; every read is checked against its end.
class ChunkBytes {
 public:
  ChunkBytes(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}

  size_t Left() const { return static_cast<size_t>(end_ - at_); }
  bool Byte(uint8_t* value) {
    if (at_ == end_) return false;
    *value = *at_++;
    return true;
  }
  bool Word(uint16_t* value) {
    if (Left() < 2) return false;
    *value = ReadU16(at_);
    at_ += 2;
    return true;
  }
  // `count` bytes in place, or null when fewer are left.
  const uint8_t* Take(size_t count) {
    if (Left() < count) return nullptr;
    const uint8_t* taken = at_;
    at_ += count;
    return taken;
  }

 private:
  const uint8_t* at_;
  const uint8_t* end_;
};

// Copies literal pixels, putting the substitute index where the animation
// has pixel value 0.
inline void CopySubstituted(uint8_t* to, const uint8_t* from, size_t count, uint8_t substitute) {
  for (size_t i = 0; i < count; ++i) {
    const uint8_t value = from[i];
    to[i] = value != 0 ? value : substitute;
  }
}

inline uint8_t Substituted(uint8_t value, uint8_t substitute) { return value != 0 ? value : substitute; }

// COLOR_256 (shift 0) and COLOR_64 (shift 2): packets of a skip, a count
// (0 means 256) and that many red, green, blue triples. The palette is
// cleared first, so entries a chunk does not name are black.
bool DecodeColor(ChunkBytes& in, int shift, FrameState& state) {
  state.palette.fill(PaletteColor{});
  uint16_t packets = 0;
  if (!in.Word(&packets)) return false;
  int index = 0;
  for (int packet = 0; packet < packets; ++packet) {
    uint8_t skip = 0, count = 0;
    if (!in.Byte(&skip) || !in.Byte(&count)) return false;
    index += skip;
    const int entries = count == 0 ? kPaletteSize : count;
    if (index + entries > kPaletteSize) return false;
    const uint8_t* rgb = in.Take(static_cast<size_t>(entries) * 3);
    if (rgb == nullptr) return false;
    for (int i = 0; i < entries; ++i, rgb += 3) {
      PaletteColor& entry = state.palette[index + i];
      entry.red = static_cast<uint8_t>(rgb[0] << shift);
      entry.green = static_cast<uint8_t>(rgb[1] << shift);
      entry.blue = static_cast<uint8_t>(rgb[2] << shift);
    }
    index += entries;
  }
  if (state.transparentIndex != -1) {
    const PaletteColor marker{kTransparentComponent, kTransparentComponent, kTransparentComponent};
    state.transparentIndex = 0;
    for (int i = 0; i < kPaletteSize; ++i) {
      if (state.palette[i] == marker) {
        state.transparentIndex = i;
        break;
      }
    }
  }
  state.substituteIndex = ChooseSubstituteIndex(state);
  return true;
}

// BYTE_RUN, line by line: an obsolete packet count byte, then signed counts
// until the line is full: a negative count is followed by that many literal
// pixels, any other by one pixel repeated count times. Repeated pixels keep
// value 0; only literal ones are substituted.
bool DecodeByteRun(ChunkBytes& in, const FramePicture& picture, uint8_t substitute) {
  const int width = picture.width;
  for (int y = 0; y < picture.height; ++y) {
    uint8_t* row = picture.pixels + static_cast<size_t>(y) * width;
    uint8_t ignored = 0;
    if (!in.Byte(&ignored)) return false;
    int x = 0;
    while (x < width) {
      uint8_t countByte = 0;
      if (!in.Byte(&countByte)) return false;
      const int count = static_cast<int8_t>(countByte);
      if (count < 0) {
        if (-count > width - x) return false;
        const uint8_t* literal = in.Take(static_cast<size_t>(-count));
        if (literal == nullptr) return false;
        CopySubstituted(row + x, literal, static_cast<size_t>(-count), substitute);
        x -= count;
      } else {
        uint8_t value = 0;
        if (!in.Byte(&value)) return false;
        if (count > width - x) return false;
        std::memset(row + x, value, static_cast<size_t>(count));
        x += count;
      }
    }
  }
  return true;
}

// COPY: the whole picture, line after line.
bool DecodeCopy(ChunkBytes& in, const FramePicture& picture, uint8_t substitute) {
  const size_t bytes = static_cast<size_t>(picture.width) * picture.height;
  const uint8_t* pixels = in.Take(bytes);
  if (pixels == nullptr) return false;
  CopySubstituted(picture.pixels, pixels, bytes, substitute);
  return true;
}

// DELTA_FLC: a count of the lines that carry packets, then per line opcode
// words (skip lines, or set the line's last pixel) and a packet count;
// each packet skips columns and writes pixel pairs, literal or repeated.
bool DecodeDeltaFlc(ChunkBytes& in, const FramePicture& picture, uint8_t substitute) {
  const int width = picture.width;
  uint16_t packetLines = 0;
  if (!in.Word(&packetLines)) return false;
  int linesToSkip = 0;
  for (int y = 0; y < picture.height; ++y) {
    if (linesToSkip > 0) {
      --linesToSkip;
      continue;
    }
    if (packetLines == 0) break;
    uint16_t word = 0;
    if (!in.Word(&word)) return false;
    if ((word & kDeltaOpcodeMask) == kDeltaSkipLines) {
      // This line and the next ones, minus the word in all.
      linesToSkip = -static_cast<int16_t>(word) - 1;
      continue;
    }
    int lastPixel = -1;
    if ((word & kDeltaOpcodeMask) == kDeltaLastPixel) {
      lastPixel = word & 0xFF;
      if (!in.Word(&word)) return false;
    }
    uint8_t* row = picture.pixels + static_cast<size_t>(y) * width;
    int column = 0;
    for (int packet = 0; packet < word; ++packet) {
      uint8_t skip = 0, countByte = 0;
      if (!in.Byte(&skip) || !in.Byte(&countByte)) return false;
      column += skip;
      if (column > width) return false;
      const int count = static_cast<int8_t>(countByte);
      if (count > 0) {
        const int bytes = 2 * count;
        if (bytes > width - column) return false;
        const uint8_t* literal = in.Take(static_cast<size_t>(bytes));
        if (literal == nullptr) return false;
        CopySubstituted(row + column, literal, static_cast<size_t>(bytes), substitute);
        column += bytes;
      } else if (count < 0) {
        const uint8_t* pair = in.Take(2);
        if (pair == nullptr) return false;
        if (-2 * count > width - column) return false;
        const uint8_t first = Substituted(pair[0], substitute);
        const uint8_t second = Substituted(pair[1], substitute);
        for (int i = 0; i < -count; ++i) {
          row[column++] = first;
          row[column++] = second;
        }
      }
    }
    // The last pixel of an odd-width line, which pairs cannot reach; it is
    // written as given, value 0 included.
    if (lastPixel >= 0) row[width - 1] = static_cast<uint8_t>(lastPixel);
    --packetLines;
  }
  return true;
}

}  // namespace

int ChooseSubstituteIndex(const FrameState& state) {
  const int reference = state.palette[0].blue;
  int best = 999999;
  int chosen = kDefaultSubstituteIndex;
  for (int i = 1; i < kPaletteSize; ++i) {
    if (i == state.transparentIndex) continue;
    const PaletteColor& c = state.palette[i];
    const int dr = c.red - reference, dg = c.green - reference, db = c.blue - reference;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < best) {
      best = distance;
      chosen = i;
    }
  }
  return chosen;
}

bool DecodeFrameChunks(const uint8_t* data, size_t size, int chunkCount, const FramePicture& picture,
                       FrameState& state) {
  if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0) return false;
  size_t at = 0;
  for (int chunk = 0; chunk < chunkCount; ++chunk) {
    if (size - at < kChunkHeaderSize) return false;
    const uint32_t chunkSize = ReadU32(data + at);
    const uint16_t type = ReadU16(data + at + 4);
    if (chunkSize < kChunkHeaderSize || chunkSize > size - at) return false;
    ChunkBytes in(data + at + kChunkHeaderSize, chunkSize - kChunkHeaderSize);
    const uint8_t substitute = static_cast<uint8_t>(state.substituteIndex);
    bool ok = true;
    switch (type) {
      case kChunkColor256: ok = DecodeColor(in, 0, state); break;
      case kChunkColor64: ok = DecodeColor(in, 2, state); break;
      case kChunkByteRun: ok = DecodeByteRun(in, picture, substitute); break;
      case kChunkCopy: ok = DecodeCopy(in, picture, substitute); break;
      case kChunkDeltaFlc: ok = DecodeDeltaFlc(in, picture, substitute); break;
      case kChunkBlack: break;  // nothing is written
      default: break;           // other kinds are stepped over by their size
    }
    if (!ok) return false;
    at += chunkSize;
  }
  return true;
}

}  // namespace flic
