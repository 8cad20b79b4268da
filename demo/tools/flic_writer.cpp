/*
 * Builds FLC animations in memory from the inside out: line encoders append packets, the chunk
 * functions wrap them, EncodeFrame puts chunks behind a frame header, and FlicWriter joins the
 * frames behind a file header. AddFrame also plays the reader's part, keeping the picture and
 * palette its frame leaves on screen, and the next delta or palette comparison starts from those.
 * Sizes and counts known only at the end are written as 0 and patched later. The first picture and
 * palette are kept for the ring frame. Finish changes no state, so more frames can follow it.
 */
#include "demo/tools/flic_writer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "media/flic/flic_format.h"

namespace demotools {

namespace {

constexpr int kPaletteEntries = 256;
constexpr int kMaxRepeat = 127;        // byte run: a positive count
constexpr int kMaxLiteral = 128;       // byte run: a negative count
constexpr int kMaxPairRepeat = 128;    // delta: a negative count of pairs
constexpr int kMaxPairLiteral = 127;   // delta: a positive count of pairs
constexpr int kMaxColumnSkip = 255;    // delta: the skip byte
// As a 16-bit word -16384 is 0xC000, the lowest value with both top bits set, which marks a line
// skip. One line more would give 0xBFFF, which reads as the last-pixel opcode.
constexpr int kMaxLineSkip = 16384;    // delta: the skip opcode's range
constexpr uint32_t kCreator = 0x324D4957;  // "WIM2"

// Low byte first, as FLIC files store their numbers, whatever the byte order of the machine.
void PutU16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, static_cast<uint16_t>(value));
  PutU16(out, static_cast<uint16_t>(value >> 16));
}
// Patches bytes that are already there; `out` does not grow, so at + 1 must be below its size.
void SetU16(std::vector<uint8_t>& out, size_t at, uint16_t value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}
void SetU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  SetU16(out, at, static_cast<uint16_t>(value));
  SetU16(out, at + 2, static_cast<uint16_t>(value >> 16));
}

// One palette packet: a skip, a count (0 for 256) and the entries.
void PutColors(std::vector<uint8_t>& out, const FlicPalette& palette, uint8_t skip, int first, int count,
               bool sixBit) {
  // The skip counts from the entry after the previous packet, not from entry 0; only in a chunk's
  // first packet are the two the same.
  out.push_back(skip);
  out.push_back(static_cast<uint8_t>(count == kPaletteEntries ? 0 : count));
  // Shifting by 2 turns 0..255 into 0..63, so 203 is stored as 50.
  const int shift = sixBit ? 2 : 0;
  for (int i = first; i < first + count; ++i) {
    out.push_back(static_cast<uint8_t>(palette[i].red >> shift));
    out.push_back(static_cast<uint8_t>(palette[i].green >> shift));
    out.push_back(static_cast<uint8_t>(palette[i].blue >> shift));
  }
}

// What a reader keeps of a palette stored at 64 levels.
FlicPalette SixBit(const FlicPalette& palette) {
  // Clears the two bits that PutColors shifts out: 203 becomes 200, which is 50 * 4. AddFrame
  // remembers this version, so later comparisons are made with the rounded colours.
  FlicPalette kept = palette;
  for (FlicColor& c : kept) {
    c.red &= 0xFC;
    c.green &= 0xFC;
    c.blue &= 0xFC;
  }
  return kept;
}

// Length of the run of equal bytes from `at`, at most `limit`.
int RunLength(const uint8_t* row, int at, int width, int limit) {
  // `at` must lie inside the row; the pixel there counts itself, so the result is at least 1.
  int run = 1;
  while (at + run < width && run < limit && row[at + run] == row[at]) ++run;
  return run;
}

// Covers the row with repeat and literal packets whose lengths add up to exactly `width`. The
// pixels 5 5 5 5 1 2 3 become the packet count 2, then 4 5 for the repeat, then 253 (-3) 1 2 3 for
// the literal.
void EncodeByteRunLine(const uint8_t* row, int width, std::vector<uint8_t>& out) {
  const size_t countAt = out.size();
  out.push_back(0);
  int packets = 0;
  int x = 0;
  while (x < width) {
    const int run = RunLength(row, x, width, kMaxRepeat);
    // Two equal pixels stay in a literal, since a repeat packet takes two bytes as well. A run
    // that reaches the end of the row is taken at any length, as nothing follows that it could be
    // joined with.
    if (run >= 3 || run == width - x) {
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(row[x]);
      x += run;
    } else {
      // The literal grows until a run of three begins. The run at x is shorter than that here, so
      // n becomes at least 1 and the outer loop moves on.
      int n = 0;
      while (x + n < width && n < kMaxLiteral && RunLength(row, x + n, width, 3) < 3) ++n;
      out.push_back(static_cast<uint8_t>(-n));
      out.insert(out.end(), row + x, row + x + n);
      x += n;
    }
    ++packets;
  }
  // The count is obsolete (readers fill the line by its width) and is kept
  // only where it fits.
  out[countAt] = static_cast<uint8_t>(std::min(packets, 255));
}

// The packets of one delta line; false when nothing changed.
bool EncodeDeltaLine(const uint8_t* before, const uint8_t* after, int width, std::vector<uint8_t>& out,
                     int* packets, int* lastPixel) {
  auto pairAt = [&](int x) { return std::pair<uint8_t, uint8_t>(after[x], after[x + 1]); };
  auto changed = [&](int x) { return before[x] != after[x] || before[x + 1] != after[x + 1]; };
  // Packets carry pairs of pixels, so the odd last pixel of a row is left out here and travels in
  // *lastPixel, which is -1 when it did not change or the width is even.
  const int pairsEnd = width & ~1;
  *packets = 0;
  *lastPixel = (width & 1) && before[width - 1] != after[width - 1] ? after[width - 1] : -1;
  int column = 0;
  int x = 0;
  while (x < pairsEnd) {
    if (!changed(x)) {
      x += 2;
      continue;
    }
    // `column` is where the reader stands after the previous packet. The skip counts pixels, not
    // pairs.
    int skip = x - column;
    // A skip of 600 becomes two empty packets of 255 and leaves 90 for the packet with data.
    while (skip > kMaxColumnSkip) {  // an empty packet carries a long skip
      out.push_back(static_cast<uint8_t>(kMaxColumnSkip));
      out.push_back(0);
      ++*packets;
      skip -= kMaxColumnSkip;
    }
    // The repeat may run over pairs that did not change: they are written with the value they
    // already have, and one packet covers them all.
    int repeat = 1;
    while (x + 2 * repeat < pairsEnd && repeat < kMaxPairRepeat && pairAt(x + 2 * repeat) == pairAt(x)) ++repeat;
    out.push_back(static_cast<uint8_t>(skip));
    if (repeat >= 2) {
      out.push_back(static_cast<uint8_t>(-repeat));
      out.push_back(after[x]);
      out.push_back(after[x + 1]);
      x += 2 * repeat;
    } else {
      int n = 0;
      // Ends at an unchanged pair, at the limit, or before two equal pairs, which the next pass
      // stores as a repeat. The pair at x is known to have changed, so n reaches at least 1.
      while (x + 2 * n < pairsEnd && n < kMaxPairLiteral && changed(x + 2 * n)) {
        const int at = x + 2 * n;
        if (n > 0 && at + 2 < pairsEnd && pairAt(at) == pairAt(at + 2)) break;  // a repeat starts
        ++n;
      }
      out.push_back(static_cast<uint8_t>(n));
      out.insert(out.end(), after + x, after + x + 2 * n);
      x += 2 * n;
    }
    ++*packets;
    column = x;
  }
  // A line whose only change is its odd last pixel has no packets but must still be written.
  return *packets > 0 || *lastPixel >= 0;
}

}  // namespace

FlicChunk EncodeColorRange(const FlicPalette& palette, int first, int count, bool sixBit) {
  FlicChunk chunk{sixBit ? flic::kChunkColor64 : flic::kChunkColor256, {}};
  first = std::clamp(first, 0, kPaletteEntries - 1);
  // `first` has to be clamped before this, as it sets the limit: first 250 with count 20 leaves 6
  // entries.
  count = std::clamp(count, 1, kPaletteEntries - first);
  PutU16(chunk.data, 1);
  PutColors(chunk.data, palette, static_cast<uint8_t>(first), first, count, sixBit);
  return chunk;
}

FlicChunk EncodeColorChanges(const FlicPalette& before, const FlicPalette& after, bool sixBit) {
  FlicChunk chunk{sixBit ? flic::kChunkColor64 : flic::kChunkColor256, {}};
  // Holds the place of the packet count, which is known only after the loop. Equal palettes give a
  // chunk with a count of 0.
  PutU16(chunk.data, 0);
  int packets = 0;
  int next = 0;  // the entry after the last packet
  for (int i = 0; i < kPaletteEntries;) {
    if (before[i] == after[i]) {
      ++i;
      continue;
    }
    int end = i;
    while (end < kPaletteEntries && !(before[end] == after[end])) ++end;
    // The skip fits its byte: the first packet starts at 255 at most, later
    // ones one entry past the last.
    PutColors(chunk.data, after, static_cast<uint8_t>(i - next), i, end - i, sixBit);
    ++packets;
    next = end;
    i = end;
  }
  SetU16(chunk.data, 0, static_cast<uint16_t>(packets));
  return chunk;
}

FlicChunk EncodeByteRun(const FlicPicture& picture, int width, int height) {
  FlicChunk chunk{flic::kChunkByteRun, {}};
  for (int y = 0; y < height; ++y) {
    EncodeByteRunLine(picture.data() + static_cast<size_t>(y) * width, width, chunk.data);
  }
  return chunk;
}

FlicChunk EncodeCopy(const FlicPicture& picture) { return {flic::kChunkCopy, picture}; }

FlicChunk EncodeBlack() { return {flic::kChunkBlack, {}}; }

// Both pictures must hold width * height bytes; the sizes are not checked here. The chunk starts
// with the number of changed lines, and skipped lines are not part of it.
FlicChunk EncodeDeltaFlc(const FlicPicture& before, const FlicPicture& after, int width, int height) {
  FlicChunk chunk{flic::kChunkDeltaFlc, {}};
  PutU16(chunk.data, 0);
  int lines = 0;
  int skipped = 0;
  // A line's packets are gathered aside because its opcodes, the packet count among them, stand
  // before them in the chunk.
  std::vector<uint8_t> packets;
  for (int y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(y) * width;
    int count = 0, lastPixel = -1;
    packets.clear();
    if (!EncodeDeltaLine(before.data() + row, after.data() + row, width, packets, &count, &lastPixel)) {
      ++skipped;
      continue;
    }
    // Skips are written only once a changed line follows, so unchanged lines at the bottom leave
    // no bytes. A gap of 40000 lines takes the three words -16384, -16384 and -7232.
    while (skipped > 0) {
      const int skip = std::min(skipped, kMaxLineSkip);
      PutU16(chunk.data, static_cast<uint16_t>(-skip));
      skipped -= skip;
    }
    // This opcode must come before the packet count, because the count ends the line's opcodes and
    // the reader takes what follows as packets.
    if (lastPixel >= 0) PutU16(chunk.data, static_cast<uint16_t>(flic::kDeltaLastPixel | lastPixel));
    PutU16(chunk.data, static_cast<uint16_t>(count));
    chunk.data.insert(chunk.data.end(), packets.begin(), packets.end());
    ++lines;
  }
  SetU16(chunk.data, 0, static_cast<uint16_t>(lines));
  return chunk;
}

std::vector<uint8_t> EncodeFrame(const std::vector<FlicChunk>& chunks) {
  std::vector<uint8_t> frame;
  // The size is unknown until the chunks are in; the last SetU32 fills it in, with the header
  // counted.
  PutU32(frame, 0);
  PutU16(frame, flic::kFrameType);
  PutU16(frame, static_cast<uint16_t>(chunks.size()));
  // Pads the header with zeros to its full size, so that the first chunk starts where readers look
  // for it.
  frame.resize(flic::kFrameHeaderSize, 0);
  for (const FlicChunk& chunk : chunks) {
    // Sizes are exact, odd ones too: some readers take a copy chunk only
    // when it holds exactly the picture.
    PutU32(frame, static_cast<uint32_t>(flic::kChunkHeaderSize + chunk.data.size()));
    PutU16(frame, chunk.type);
    frame.insert(frame.end(), chunk.data.begin(), chunk.data.end());
  }
  SetU32(frame, 0, static_cast<uint32_t>(frame.size()));
  return frame;
}

FlicWriter::FlicWriter(int width, int height, int msPerFrame)
    : width_(width), height_(height), msPerFrame_(msPerFrame), picture_(static_cast<size_t>(width) * height, 0) {}

bool FlicWriter::AddFrame(const FlicPicture& picture, const FlicPalette& palette, FlicPictureChunk pictureChunk,
                          FlicPaletteChunk paletteChunk) {
  // Checked before any state changes, so a refused picture leaves the writer as it was. The
  // encoders below depend on this size.
  if (picture.size() != static_cast<size_t>(width_) * height_) return false;
  std::vector<FlicChunk> chunks;
  // `kept` and `shown` gather what a reader holds after this frame, which may differ from what was
  // passed in.
  FlicPalette kept = palette;
  switch (paletteChunk) {
    case FlicPaletteChunk::kAuto:
      // palette_ starts out all black, so without paletteWritten_ an all-black first palette would
      // look unchanged and never be written.
      if (!paletteWritten_ || !(palette == palette_)) chunks.push_back(EncodeColorRange(palette, 0, kPaletteEntries));
      break;
    case FlicPaletteChunk::kColor256: chunks.push_back(EncodeColorRange(palette, 0, kPaletteEntries)); break;
    case FlicPaletteChunk::kColor64:
      chunks.push_back(EncodeColorRange(palette, 0, kPaletteEntries, true));
      kept = SixBit(palette);
      break;
    case FlicPaletteChunk::kChanges: chunks.push_back(EncodeColorChanges(palette_, palette)); break;
    case FlicPaletteChunk::kNone: kept = palette_; break;
  }
  // Must be read before a picture chunk joins the list, while any chunk in it is still a palette
  // chunk.
  const bool wrotePalette = !chunks.empty();
  if (pictureChunk == FlicPictureChunk::kAuto) {
    // Raw frames count as frames here. A delta after one is made against picture_, which
    // AddRawFrame does not touch.
    pictureChunk = frames_.empty() ? FlicPictureChunk::kByteRun : FlicPictureChunk::kDelta;
  }
  FlicPicture shown = picture;
  switch (pictureChunk) {
    case FlicPictureChunk::kByteRun: chunks.push_back(EncodeByteRun(picture, width_, height_)); break;
    case FlicPictureChunk::kDelta: chunks.push_back(EncodeDeltaFlc(picture_, picture, width_, height_)); break;
    case FlicPictureChunk::kCopy: chunks.push_back(EncodeCopy(picture)); break;
    case FlicPictureChunk::kBlack:
      chunks.push_back(EncodeBlack());
      std::fill(shown.begin(), shown.end(), 0);
      break;
    case FlicPictureChunk::kNone:
    // The frame gets no picture chunk and the previous picture stays. kAuto was replaced above and
    // stands here only to complete the switch.
    case FlicPictureChunk::kAuto: shown = picture_; break;
  }
  frames_.push_back(EncodeFrame(chunks));
  picture_ = std::move(shown);
  if (wrotePalette) paletteWritten_ = true;
  palette_ = kept;
  // Runs for the first AddFrame only, and keeps the picture and palette as shown, after blacking
  // or rounding, because the ring frame has to lead back to exactly that.
  if (!firstPicture_) {
    firstPicture_ = picture_;
    firstPalette_ = palette_;
  }
  return true;
}

void FlicWriter::AddRawFrame(const std::vector<FlicChunk>& chunks) { frames_.push_back(EncodeFrame(chunks)); }

std::vector<uint8_t> FlicWriter::Finish(bool ringFrame) const {
  std::vector<uint8_t> file(flic::kHeaderSize, 0);
  SetU16(file, flic::kHeaderMagicAt, flic::kFlcMagic);
  // The ring frame is not part of this count, as is usual in FLC files.
  SetU16(file, flic::kHeaderFramesAt, static_cast<uint16_t>(frames_.size()));
  SetU16(file, flic::kHeaderWidthAt, static_cast<uint16_t>(width_));
  SetU16(file, flic::kHeaderHeightAt, static_cast<uint16_t>(height_));
  SetU16(file, flic::kHeaderDepthAt, flic::kFlcDepth);
  SetU16(file, flic::kHeaderFlagsAt, flic::kFlcFlags);
  SetU32(file, flic::kHeaderSpeedAt, static_cast<uint32_t>(msPerFrame_));
  SetU32(file, 26, kCreator);  // creator
  SetU32(file, 34, kCreator);  // updater
  SetU16(file, flic::kHeaderAspectXAt, 1);
  SetU16(file, flic::kHeaderAspectYAt, 1);
  SetU32(file, flic::kHeaderFrame1At, static_cast<uint32_t>(flic::kHeaderSize));
  for (size_t i = 0; i < frames_.size(); ++i) {
    // The file's size just before the second frame is appended is that frame's offset.
    if (i == 1) SetU32(file, flic::kHeaderFrame2At, static_cast<uint32_t>(file.size()));
    file.insert(file.end(), frames_[i].begin(), frames_[i].end());
  }
  if (ringFrame) {
    // From the last picture back to the first, so a looping reader goes on
    // without reading the first frame again.
    std::vector<FlicChunk> chunks;
    // With raw frames alone there is no known first picture, and the ring frame is a frame header
    // without chunks.
    if (firstPicture_) {
      if (!(firstPalette_ == palette_)) chunks.push_back(EncodeColorRange(firstPalette_, 0, kPaletteEntries));
      chunks.push_back(EncodeDeltaFlc(picture_, *firstPicture_, width_, height_));
    }
    const std::vector<uint8_t> ring = EncodeFrame(chunks);
    file.insert(file.end(), ring.begin(), ring.end());
  }
  // Set last, since the total includes the ring frame.
  SetU32(file, flic::kHeaderFileSizeAt, static_cast<uint32_t>(file.size()));
  return file;
}

bool FlicWriter::WriteFile(const std::string& path, bool ringFrame) const {
  const std::vector<uint8_t> bytes = Finish(ringFrame);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string MakeFlicScript(const FlicScript& script) {
  std::ostringstream out;
  out << "#FLICFILENAME " << script.flicName << "\n";
  if (script.transparentIndex) out << "#TRANSPARENT_COLOR_INDEX " << *script.transparentIndex << "\n";
  // The count is written even when it is 0 and tells how many name and frame lines follow; the
  // optional lines are left out when unset.
  out << "#SOUNDEF\n#NUMSOUNDS " << script.sounds.size() << "\n";
  for (const FlicScriptSound& sound : script.sounds) out << sound.name << " " << sound.frame << "\n";
  if (script.position) out << "#POSITION " << script.position->first << " " << script.position->second << "\n";
  return out.str();
}

}  // namespace demotools
