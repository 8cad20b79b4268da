// What each chunk kind does to the frame and the palette, on frames whose
// chunk bytes are written out by hand here, so the rules are checked
// against the format itself and not against the writer's choices.
#include <gtest/gtest.h>

#include "media/flic/flic_decoder.h"
#include "media/flic/flic_format.h"
#include "tests/flic/flic_fixture.h"

namespace flictest {
namespace {

// The odd width leaves each delta line one pixel beyond its pairs, so the rule for a line's last
// pixel gets tested.
constexpr int kWidth = 5;
constexpr int kHeight = 2;
// Entry 9 is the grey nearest black: with entry 0 black it is the
// substitute for pixel value 0.
constexpr uint8_t kSub = 9;

// Entry 0's blue of 0 asks for the grey (0, 0, 0), and (1, 1, 1) comes closest. If another entry
// came closer, the kSub values in the expected frames would no longer hold.
FlicPalette TestPalette() {
  FlicPalette palette = RampPalette();
  palette[0] = {0, 0, 0};
  palette[kSub] = {1, 1, 1};
  return palette;
}

// Names all 256 entries, so nothing is cleared, and it stands first in a frame so that the
// substitute is kSub for the picture chunks after it.
FlicChunk Palette() { return demotools::EncodeColorRange(TestPalette(), 0, 256); }
FlicChunk Raw(uint16_t type, std::vector<uint8_t> data) { return {type, std::move(data)}; }
// COPY of the two rows.
FlicChunk CopyRows(std::vector<uint8_t> rows) { return Raw(flic::kChunkCopy, std::move(rows)); }

// One animation given as chunks per frame. An empty entries list means the palette is not checked
// for that case.
struct ChunkCase {
  const char* what;
  std::vector<std::vector<FlicChunk>> frames;
  std::vector<uint8_t> frame;  // the frame buffer after the last frame
  std::vector<std::pair<int, flic::PaletteColor>> entries;  // palette entries after it
};

// In a byte run a negative count copies literals and a positive one repeats a value: 0xFD, 3, 0, 4
// gives 3, kSub, 4 and 2, 0 gives 0, 0. The leading 3 does not match the two packets after it, so
// the line has to end at its width. In a delta the signs are the other way round and count pairs.
// The word 0x8000 carries the last pixel in its low byte, and 0xFFFF, which is -1, skips one line.
std::vector<ChunkCase> ChunkCases() {
  // Rows of different values show which line a delta touched: after a skipped line, skip 2 and one
  // pair (8, 8) turn the second row into 2, 2, 8, 8, 2. Palette skips count from the entry after
  // the last one written, so entry 3 and then a skip of 1 lead to entry 5.
  const std::vector<uint8_t> base = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
  return {
      {"byte run: literal zeros take the substitute, repeated zeros stay 0",
       {{Palette(), Raw(flic::kChunkByteRun, {3, 0xFD, 3, 0, 4, 2, 0,  // -3 literal, +2 repeat
                                              1, 5, 7})}},
       {3, kSub, 4, 0, 0, 7, 7, 7, 7, 7},
       {}},
      {"copy: every zero takes the substitute",
       {{Palette(), CopyRows({0, 1, 2, 0, 255, 9, 0, 0, 8, 8})}},
       {kSub, 1, 2, kSub, 255, kSub, kSub, kSub, 8, 8},
       {}},
      {"delta: literal and repeated pairs substituted, the last pixel of an odd line written as given",
       {{Palette(), CopyRows(base)},
        {Raw(flic::kChunkDeltaFlc, {2, 0,                       // two lines with packets
                                    2, 0, 1, 1, 0, 6, 0, 0xFF, 0, 5,  // skip 1: +1 (0,6); skip 0: -1 (0,5)
                                    0x00, 0x80, 1, 0, 0, 0xFE, 3, 4})}},  // last pixel 0; -2 (3,4)
       {1, kSub, 6, kSub, 5, 3, 4, 3, 4, 0},
       {}},
      {"delta: a skip opcode passes over lines",
       {{Palette(), CopyRows(base)},
        {Raw(flic::kChunkDeltaFlc, {1, 0, 0xFF, 0xFF,  // skip one line
                                    1, 0, 2, 1, 8, 8})}},
       {1, 1, 1, 1, 1, 2, 2, 8, 8, 2},
       {}},
      {"delta: lines after the counted ones are left alone",
       {{Palette(), CopyRows(base)}, {Raw(flic::kChunkDeltaFlc, {1, 0, 1, 0, 0, 1, 7, 7, 1, 0, 0, 1, 6, 6})}},
       {7, 7, 1, 1, 1, 2, 2, 2, 2, 2},
       {}},
      {"black: nothing is written",
       {{Palette(), CopyRows(base)}, {demotools::EncodeBlack()}},
       base,
       {}},
      {"a frame without chunks changes nothing",
       {{Palette(), CopyRows(base)}, {}},
       base,
       {}},
      {"kinds the player does not draw are stepped over by their size",
       {{Palette(), Raw(flic::kChunkDeltaFli, {0xFF, 0xFF, 0xFF}), Raw(flic::kChunkStamp, {1, 2, 3, 4}),
         CopyRows(base)}},
       base,
       {}},
      {"64 levels: components shifted up by two bits",
       {{Raw(flic::kChunkColor64, {1, 0, 2, 1, 63, 32, 1}), CopyRows(base)}},
       base,
       {{2, {252, 128, 4}}, {1, {0, 0, 0}}, {3, {0, 0, 0}}}},
      {"256 levels: packets skip entries, a count of 0 is 256",
       {{Raw(flic::kChunkColor256, {2, 0, 3, 1, 10, 20, 30, 1, 1, 40, 50, 60}), CopyRows(base)}},
       base,
       {{3, {10, 20, 30}}, {5, {40, 50, 60}}, {4, {0, 0, 0}}}},
      {"each palette chunk clears the entries it does not name",
       {{Palette(), CopyRows(base)}, {Raw(flic::kChunkColor256, {1, 0, 5, 1, 9, 8, 7})}},
       base,
       {{5, {9, 8, 7}}, {1, {0, 0, 0}}, {kSub, {0, 0, 0}}, {255, {0, 0, 0}}}},
  };
}

class ChunkKinds : public FlicTest {};

TEST_F(ChunkKinds, EachKindAsTheFormatSays) {
  for (const ChunkCase& c : ChunkCases()) {
    SCOPED_TRACE(c.what);
    FlicWriter writer(kWidth, kHeight);
    for (const auto& frame : c.frames) writer.AddRawFrame(frame);
    const std::string script = WriteAnimation("chunks", writer);
    CFlcPlay player;
    ASSERT_EQ(player.OpenScript(script.c_str(), 640, 480, &sound_), 1);
    // Deltas change the picture left by the frame before, so the frames are read in order and the
    // buffer is compared after the last one.
    for (size_t i = 0; i < c.frames.size(); ++i) ASSERT_EQ(player.ReadNextFrame(), 1) << "frame " << i;
    EXPECT_EQ(FrameOf(player), c.frame);
    for (const auto& [index, color] : c.entries) {
      EXPECT_EQ(player.GetPaletteEntry(index), color) << "entry " << index;
    }
  }
}

// The one frame has a copy chunk and no palette chunk, so the entries and the substitute are what
// the player starts with.
TEST_F(ChunkKinds, BeforeAnyPaletteEveryEntryHoldsThePresetGrey) {
  FlicWriter writer(kWidth, kHeight);
  writer.AddRawFrame({CopyRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
  CFlcPlay player;
  ASSERT_EQ(player.OpenScript(WriteAnimation("preset", writer).c_str(), 640, 480, &sound_), 1);
  ASSERT_EQ(player.ReadNextFrame(), 1);
  for (int i : {0, 1, 128, 255}) EXPECT_EQ(player.GetPaletteEntry(i), (flic::PaletteColor{125, 142, 120}));
  EXPECT_EQ(player.GetSubstituteIndex(), flic::kDefaultSubstituteIndex);
}

struct SubstituteCase {
  const char* what;
  std::vector<std::pair<int, flic::PaletteColor>> entries;  // on a palette of white
  int transparentIndex;
  int substitute;
};

// The target is a grey made of entry 0's blue three times: (200, 50, 10) asks for (10, 10, 10).
// Entries 4 and 6 both match it exactly, so 4 wins, and 6 takes over once 4 is transparent. An
// all-white palette matches everywhere, and the answer is 1 because entry 0 is left out.
TEST(SubstituteIndex, NearestGreyOfEntryZerosBlue) {
  const SubstituteCase cases[] = {
      {"the grey nearest black", {{0, {0, 0, 0}}, {9, {1, 1, 1}}, {20, {0, 0, 9}}}, -1, 9},
      {"only entry 0's blue makes the grey", {{0, {255, 255, 0}}, {30, {255, 255, 0}}, {31, {8, 8, 8}}}, -1, 31},
      {"the lowest index wins a tie", {{0, {200, 50, 10}}, {6, {10, 10, 10}}, {4, {10, 10, 10}}}, -1, 4},
      {"the transparent index is never chosen", {{0, {200, 50, 10}}, {6, {10, 10, 10}}, {4, {10, 10, 10}}}, 4, 6},
      {"entry 0 itself is never chosen", {{0, {255, 255, 255}}}, -1, 1},
  };
  for (const SubstituteCase& c : cases) {
    SCOPED_TRACE(c.what);
    flic::FrameState state;
    state.palette.fill({255, 255, 255});
    for (const auto& [index, color] : c.entries) state.palette[index] = color;
    state.transparentIndex = c.transparentIndex;
    EXPECT_EQ(flic::ChooseSubstituteIndex(state), c.substitute);
  }
}

struct TransparencyCase {
  const char* what;
  // No value means a script without the tag; then defaultIndex, passed to OpenScript, decides.
  std::optional<int> tag;
  int defaultIndex;
  std::vector<int> markers;  // entries of colour (2, 2, 2)
  int transparentIndex;      // after the palette
};

class Transparency : public FlicTest {};

// The tag's number is not used as an index: 17 ends up as 40, the first entry coloured (2, 2, 2),
// or as 0 when there is none. Just -1 is taken as it is.
TEST_F(Transparency, TagMakesTheIndexThatOfColorTwoTwoTwo) {
  const TransparencyCase cases[] = {
      {"tag: the first entry of (2, 2, 2)", 17, -1, {40, 41}, 40},
      {"tag: none of (2, 2, 2) gives 0", 17, -1, {}, 0},
      {"no tag and default -1: opaque", std::nullopt, -1, {40}, -1},
      {"no tag, a default: the colour rule applies", std::nullopt, 3, {77}, 77},
      {"tag of -1: opaque", -1, 5, {40}, -1},
  };
  for (const TransparencyCase& c : cases) {
    SCOPED_TRACE(c.what);
    FlicPalette palette = RampPalette();
    for (int m : c.markers) palette[m] = {2, 2, 2};
    FlicWriter writer(4, 2);
    writer.AddFrame(FlicPicture(8, 1), palette);
    FlicScript script;
    script.transparentIndex = c.tag;
    CFlcPlay player;
    ASSERT_EQ(player.OpenScript(WriteAnimation("transparent", writer, script).c_str(), 640, 480, &sound_,
                                c.defaultIndex),
              1);
    // The index depends on the palette's colours, so a frame with a palette has to be read before
    // it is asked for.
    ASSERT_EQ(player.ReadNextFrame(), 1);
    EXPECT_EQ(player.GetTransparentIndex(), c.transparentIndex);
  }
}

}  // namespace
}  // namespace flictest
