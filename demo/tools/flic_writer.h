// The project's FLC writer: makes the animations of the demo media set and
// the files the player's tests read. It writes every chunk kind the player
// decodes (256- and 64-level palettes, byte run, the word-oriented line
// delta, copy, black) and the ring frame that leads from the last picture
// back to the first; and ".fls" scripts that name an animation, its
// transparency, its frame sounds and its position.
//
// Pictures are width x height palette indexes, top row first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace demotools {

struct FlicColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const FlicColor&) const = default;
};
using FlicPalette = std::array<FlicColor, 256>;
using FlicPicture = std::vector<uint8_t>;

// One chunk: its type and its data (without the 6-byte chunk header).
struct FlicChunk {
  uint16_t type = 0;
  std::vector<uint8_t> data;
};

// Palette chunks. A range is one packet: entries first..first+count-1
// (count 1..256). Changes are one packet per run of entries that differ
// between `before` and `after`. 64-level chunks keep the top 6 bits of
// each component.
FlicChunk EncodeColorRange(const FlicPalette& palette, int first, int count, bool sixBit = false);
FlicChunk EncodeColorChanges(const FlicPalette& before, const FlicPalette& after, bool sixBit = false);
// Picture chunks.
FlicChunk EncodeByteRun(const FlicPicture& picture, int width, int height);
FlicChunk EncodeCopy(const FlicPicture& picture);
FlicChunk EncodeBlack();
// The lines that changed from `before` to `after`, as word packets; lines
// alike are skipped, and an odd width's last pixel goes by its own opcode.
FlicChunk EncodeDeltaFlc(const FlicPicture& before, const FlicPicture& after, int width, int height);

// How AddFrame stores a frame's picture: kAuto is a byte run for the first
// frame and a delta after it.
enum class FlicPictureChunk { kAuto, kByteRun, kDelta, kCopy, kBlack, kNone };
// How AddFrame stores a frame's palette: kAuto writes all 256 entries at
// 256 levels for the first frame and whenever the palette changes;
// kChanges only the entries that changed; kNone nothing.
enum class FlicPaletteChunk { kAuto, kColor256, kColor64, kChanges, kNone };

class FlicWriter {
 public:
  // `msPerFrame` goes into the header's speed field.
  FlicWriter(int width, int height, int msPerFrame = 70);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }

  // Adds a frame that shows `picture` in `palette`. False (and nothing
  // added) when the picture is not width x height.
  bool AddFrame(const FlicPicture& picture, const FlicPalette& palette,
                FlicPictureChunk pictureChunk = FlicPictureChunk::kAuto,
                FlicPaletteChunk paletteChunk = FlicPaletteChunk::kAuto);
  // Adds a frame of exactly these chunks; what the writer knows of the
  // picture and palette does not change.
  void AddRawFrame(const std::vector<FlicChunk>& chunks);

  // The whole file: header, frames, and the ring frame when asked.
  std::vector<uint8_t> Finish(bool ringFrame = true) const;
  // Finish written to a real path; false when it cannot be written.
  bool WriteFile(const std::string& path, bool ringFrame = true) const;

  // The picture and palette a reader holds after the frames added so far
  // (a black chunk empties the picture).
  const FlicPicture& CurrentPicture() const { return picture_; }
  const FlicPalette& CurrentPalette() const { return palette_; }

 private:
  int width_;
  int height_;
  int msPerFrame_;
  std::vector<std::vector<uint8_t>> frames_;  // each frame's bytes, header included
  FlicPicture picture_;
  FlicPalette palette_{};
  std::optional<FlicPicture> firstPicture_;
  FlicPalette firstPalette_{};
  bool paletteWritten_ = false;
};

// A frame of chunks as stored: the 16-byte frame header and the chunks.
std::vector<uint8_t> EncodeFrame(const std::vector<FlicChunk>& chunks);

// A ".fls" script.
struct FlicScriptSound {
  std::string name;  // a wave file, or "none"
  int frame = 0;
};
struct FlicScript {
  std::string flicName;
  std::optional<int> transparentIndex;
  std::vector<FlicScriptSound> sounds;
  std::optional<std::pair<int, int>> position;
};
std::string MakeFlicScript(const FlicScript& script);

}  // namespace demotools
