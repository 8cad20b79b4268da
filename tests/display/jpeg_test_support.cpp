/*
 * Makes synthetic pictures, encodes them and decodes them with the reference codec or with the
 * decoder under test, so that tests can compare the two. DecodeBytes scans the header for the size
 * of the work area, picks a source and lets the decoder drive a CollectingSink, which needs
 * BeginPicture before strips and rows. The segment functions take a file apart at its markers and
 * put it together again.
 */
#include "tests/display/jpeg_test_support.h"

#include <algorithm>
#include <cstring>

#include "display/jpeg/jpeg_header.h"

namespace jpegtest {
namespace {

// A linear congruential generator modulo 2^32, by the defined wrap of unsigned arithmetic. Its low
// bits repeat after short periods, so the lowest eight are dropped.
uint32_t NextRandom(uint32_t* state) {
  *state = *state * 1664525u + 1013904223u;
  return *state >> 8;
}

}  // namespace

std::vector<uint8_t> SyntheticPicture(int width, int height, int components, uint32_t seed) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * components);
  uint32_t state = seed;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int noise = static_cast<int>(NextRandom(&state) % 48) - 24;
      // A diagonal gradient, a horizontal one and a disc with hard edges.
      const int dx = x - width / 2;
      const int dy = y - height / 2;
      // The squared radius is a sixteenth of the squared diagonal: at 64x48, 6400 / 16 = 400, a
      // radius of 20.
      const bool inDisc = dx * dx + dy * dy < (width * width + height * height) / 16;
      // A picture one pixel wide or high would divide by 0 here, so the divisor becomes 1.
      int channel[3] = {(x * 255) / (width > 1 ? width - 1 : 1), (y * 255) / (height > 1 ? height - 1 : 1),
                        ((x + y) * 127) / (width + height) + (inDisc ? 128 : 0)};
      // Inverting every fifth 7x5 cell along a row adds edges that do not line up with the 8x8
      // blocks.
      if ((x / 7 + y / 5) % 5 == 0) channel[0] = 255 - channel[0];
      for (int c = 0; c < components; ++c) {
        int v = channel[c] + noise;
        v = v < 0 ? 0 : (v > 255 ? 255 : v);
        pixels[(static_cast<size_t>(y) * width + x) * components + c] = static_cast<uint8_t>(v);
      }
    }
  }
  return pixels;
}

std::vector<uint8_t> Encode(const EncodeOptions& options) {
  testsupport::JpegSettings settings;
  settings.components = options.components;
  settings.quality = options.quality;
  for (size_t c = 0; c < 3; ++c) {
    settings.h[c] = options.h[c];
    settings.v[c] = options.v[c];
  }
  settings.progressive = options.progressive;
  settings.optimize = options.optimize;
  settings.restartInterval = options.restartInterval;
  settings.restartRows = options.restartRows;
  return testsupport::EncodeJpeg(SyntheticPicture(options.width, options.height, options.components, options.seed),
                                 options.width, options.height, settings);
}

Reference DecodeReference(const std::vector<uint8_t>& jpeg) {
  return testsupport::DecodeJpeg(jpeg, testsupport::JpegOutput::kStored);
}
Reference DecodeReferenceRgb(const std::vector<uint8_t>& jpeg) {
  return testsupport::DecodeJpeg(jpeg, testsupport::JpegOutput::kRgb);
}

// Expects a well-formed file, with segment lengths of at least 2 that stay within it.
std::vector<Segment> SplitSegments(const std::vector<uint8_t>& jpeg) {
  std::vector<Segment> segments;
  size_t pos = 2;  // after SOI
  while (pos + 1 < jpeg.size()) {
    if (jpeg[pos] != 0xFF) break;
    const uint8_t marker = jpeg[pos + 1];
    pos += 2;
    if (marker == 0xD9) break;
    if (pos + 2 > jpeg.size()) break;
    // Big-endian and counting its own two bytes, so 00 06 means a payload of four.
    const size_t length = static_cast<size_t>(jpeg[pos] << 8 | jpeg[pos + 1]);
    Segment segment;
    segment.marker = marker;
    segment.payload.assign(jpeg.begin() + static_cast<ptrdiff_t>(pos + 2),
                           jpeg.begin() + static_cast<ptrdiff_t>(pos + length));
    pos += length;
    if (marker == 0xDA) {
      // Entropy-coded data runs to the first marker that is neither a
      // stuffed FF nor RSTn.
      while (pos < jpeg.size()) {
        if (jpeg[pos] == 0xFF && pos + 1 < jpeg.size() && jpeg[pos + 1] != 0x00 &&
            !(jpeg[pos + 1] >= 0xD0 && jpeg[pos + 1] <= 0xD7)) {
          // pos stays on the marker's FF, where the outer loop goes on.
          break;
        }
        // Stuffing and restart markers are kept, so that JoinSegments restores the same bytes and
        // HasStuffedFF can find FF 00.
        segment.entropy.push_back(jpeg[pos++]);
      }
    }
    segments.push_back(std::move(segment));
  }
  return segments;
}

std::vector<uint8_t> JoinSegments(const std::vector<Segment>& segments) {
  std::vector<uint8_t> out = {0xFF, 0xD8};
  for (const Segment& s : segments) {
    // Worked out anew, so a payload may have been edited to another size, up to the 65533 bytes a
    // 16-bit length can state.
    const size_t length = s.payload.size() + 2;
    out.insert(out.end(), {0xFF, s.marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
    out.insert(out.end(), s.payload.begin(), s.payload.end());
    out.insert(out.end(), s.entropy.begin(), s.entropy.end());
  }
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}

// Gives the first of several segments with the same marker, or -1 when there is none.
int FindSegment(const std::vector<Segment>& segments, uint8_t marker) {
  for (size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].marker == marker) return static_cast<int>(i);
  }
  return -1;
}

// The checks in StripSamples and PutRow rely on the info stored here. pictures, rowOrder and
// outOfBounds carry over from one picture to the next, so use a fresh sink per decode.
void CollectingSink::BeginPicture(const jpeg::PictureInfo& picture) {
  ++pictures;
  info = picture;
  samples.assign(static_cast<size_t>(picture.width) * picture.height * picture.components, 0);
  rows.assign(static_cast<size_t>(picture.height), {});
}

void CollectingSink::StripSamples(const jpeg::StripSamples& strip) {
  if (strip.width != info.width || strip.components != info.components || strip.firstRow < 0 || strip.rows < 1 ||
      strip.firstRow + strip.rows > info.height) {
    // The strip is dropped before a sample is stored, so a wrong position shows as a test failure
    // and not as a stray write.
    outOfBounds = true;
    return;
  }
  for (int r = 0; r < strip.rows; ++r) {
    for (int x = 0; x < strip.width; ++x) {
      for (int c = 0; c < strip.components; ++c) {
        // Interleaved like the reference's samples, so the two vectors can be compared directly.
        samples[(static_cast<size_t>(strip.firstRow + r) * info.width + x) * info.components + c] = strip.At(c, x, r);
      }
    }
  }
}

void CollectingSink::PutRow(int row, const uint8_t* pixels, int width) {
  if (row < 0 || row >= info.height || width != info.width) {
    outOfBounds = true;
    return;
  }
  rows[static_cast<size_t>(row)].assign(pixels, pixels + static_cast<size_t>(width) * bytesPerPixel);
  // Repeats are kept, so a row drawn twice shows up in the order.
  rowOrder.push_back(row);
}

std::span<const uint8_t> CopyingSource::Fill(std::span<uint8_t> buffer) {
  const size_t count = std::min(buffer.size(), bytes_.size() - next_);
  if (count == 0) return {};
  std::memcpy(buffer.data(), bytes_.data() + next_, count);
  next_ += count;
  return buffer.first(count);
}

DecodeRun DecodeBytes(const std::vector<uint8_t>& jpegData, jpeg::OutputFormat format, size_t inputBufferBytes) {
  DecodeRun run;
  run.sink.bytesPerPixel = jpeg::BytesPerPixel(format);
  uint8_t record[jpeg::kHeaderRecordBytes] = {};
  jpeg::MemorySource headerSource(jpegData);
  std::vector<uint8_t> work;
  jpeg::Decoder decoder;
  // When the scan refuses the file, Decode still runs, without a work area, because the tests
  // check its result on such input too.
  if (jpeg::ReadHeaderRecord(headerSource, record) == jpeg::kHeaderOk) {
    work.resize(static_cast<size_t>(jpeg::StripBytesFromHeaderRecord(record)));
    decoder.SetWorkArea(work.data(), work.size());
  }
  if (inputBufferBytes > 0) {
    std::vector<uint8_t> input(inputBufferBytes);
    // The decoder gets a bare pointer into input, so Decode has to run before this block ends.
    decoder.SetInputBuffer(input.data(), input.size());
    CopyingSource source(jpegData);
    run.result = decoder.Decode(source, format, run.sink);
  } else {
    jpeg::MemorySource source(jpegData);
    run.result = decoder.Decode(source, format, run.sink);
  }
  run.error = decoder.LastError();
  return run;
}

bool HasStuffedFF(const std::vector<uint8_t>& jpegData) {
  // Looks in entropy-coded data alone, as FF 00 in a header payload is no stuffing.
  for (const Segment& s : SplitSegments(jpegData)) {
    for (size_t i = 0; i + 1 < s.entropy.size(); ++i) {
      if (s.entropy[i] == 0xFF && s.entropy[i + 1] == 0x00) return true;
    }
  }
  return false;
}

}  // namespace jpegtest
