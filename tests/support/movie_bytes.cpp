/*
 * Builds a movie file in memory: a header of three integers, then each record's fields in a fixed
 * order, with numbers stored lowest byte first whatever the machine.
 */
#include "tests/support/movie_bytes.h"

#include <cstdint>
#include <cstring>

namespace testsupport {
namespace {

// The unsigned copy makes negative values shift as plain bits: 258 becomes 02 01 00 00, and -1
// four FF bytes.
void MovieInt(std::string& bytes, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((v >> shift) & 0xFF);
}

void MovieFloat(std::string& bytes, float value) {
  int32_t v = 0;
  std::memcpy(&v, &value, sizeof v);
  MovieInt(bytes, v);
}

}  // namespace

std::string MovieBytes(int visualFX, int music, const std::vector<SpriteRecord>& records) {
  std::string bytes;
  MovieInt(bytes, visualFX);
  MovieInt(bytes, music);
  MovieInt(bytes, static_cast<int32_t>(records.size()));
  for (const SpriteRecord& r : records) {
    for (const int value : {r.endFrame, r.enable, r.visible, r.anim, r.group, r.start, r.end, r.x, r.y, r.total, r.id,
                            r.placedX, r.placedY, r.heightOrig}) {
      MovieInt(bytes, value);
    }
    MovieFloat(bytes, r.sizeOrig);
    MovieInt(bytes, r.advanceFrame);
    // Without anim the record ends here, with not even a count of 0 after it.
    if (!r.anim) continue;
    // A count below 0xFFFF is 16 bits.
    bytes += static_cast<char>(r.path.size() & 0xFF);
    // High byte second: 300 points give 2C 01. The path must stay below 65535 points.
    bytes += static_cast<char>((r.path.size() >> 8) & 0xFF);
    for (const PathPoint& p : r.path) {
      bytes += static_cast<char>(1);  // visible
      bytes += static_cast<char>(0);  // start animation
      bytes += static_cast<char>(0);  // stop animation
      bytes += static_cast<char>(p.mirror);
      for (const int value : {p.dt, p.dx, p.dy, p.group}) MovieInt(bytes, value);
      MovieFloat(bytes, p.size);
    }
  }
  return bytes;
}

}  // namespace testsupport
