// The objects' byte archive: little-endian values with nothing between them,
// element counts in their short and long forms, and reads that never pass
// the end of the data.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "objects/anim/archive.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(Archive, StoresLittleEndianWithoutPadding) {
  Bytes bytes;
  {
    CArchive ar(bytes);
    ar << int32_t{0x01020304} << uint8_t{0xAB} << int16_t{-2} << 1.0f << int32_t{-1} << 0.5;
  }
  const Bytes expected = {0x04, 0x03, 0x02, 0x01, 0xAB, 0xFE, 0xFF, 0x00, 0x00, 0x80, 0x3F,
                          0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
  EXPECT_EQ(bytes, expected);
}

TEST(Archive, LoadsWhatItStored) {
  Bytes bytes;
  {
    CArchive ar(bytes);
    ar << int32_t{-123456} << uint32_t{4000000000u} << int16_t{-300} << uint16_t{65000} << uint8_t{7}
       << 3.25f << -2.5e10;
    ar.WriteCount(3);
    ar.Write("abc", 3);
    EXPECT_FALSE(ar.Failed());
  }
  CArchive ar{std::span<const uint8_t>(bytes)};
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  uint8_t u8 = 0;
  float f = 0;
  double d = 0;
  ar >> i32 >> u32 >> i16 >> u16 >> u8 >> f >> d;
  EXPECT_EQ(i32, -123456);
  EXPECT_EQ(u32, 4000000000u);
  EXPECT_EQ(i16, -300);
  EXPECT_EQ(u16, 65000);
  EXPECT_EQ(u8, 7);
  EXPECT_EQ(f, 3.25f);
  EXPECT_EQ(d, -2.5e10);
  EXPECT_EQ(ar.ReadCount(), 3u);
  char text[3] = {};
  EXPECT_EQ(ar.Read(text, 3), 3u);
  EXPECT_EQ(std::string(text, 3), "abc");
  EXPECT_FALSE(ar.Failed());
}

TEST(Archive, CountsTakeTheShortFormBelow0xFFFF) {
  struct CountCase {
    uint32_t count;
    Bytes bytes;
  };
  const CountCase cases[] = {
      {0, {0x00, 0x00}},
      {24, {0x18, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const CountCase& c : cases) {
    Bytes bytes;
    {
      CArchive ar(bytes);
      ar.WriteCount(c.count);
    }
    EXPECT_EQ(bytes, c.bytes) << c.count;
    CArchive ar{std::span<const uint8_t>(bytes)};
    EXPECT_EQ(ar.ReadCount(), c.count);
    EXPECT_FALSE(ar.Failed());
  }
}

// A file cut short: the value that is not whole reads as 0, and so does
// everything after it, with the archive marked failed.
TEST(Archive, ShortDataReadsAsZeroAndFails) {
  const Bytes bytes = {0x05, 0x00, 0x00, 0x00, 0x09, 0x09};
  CArchive ar{std::span<const uint8_t>(bytes)};
  int32_t first = -1, second = -1, third = -1;
  ar >> first;
  EXPECT_FALSE(ar.Failed());
  ar >> second >> third;
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 0);
  EXPECT_TRUE(ar.Failed());

  // A long count whose 32-bit part is missing.
  const Bytes cut = {0xFF, 0xFF, 0x01};
  CArchive counts{std::span<const uint8_t>(cut)};
  EXPECT_EQ(counts.ReadCount(), 0u);
  EXPECT_TRUE(counts.Failed());
}

// A count from the data is weighed against the bytes left before anything
// is sized by it, over memory and over a file, from where reading stands.
TEST(Archive, HoldsAtLeastWeighsTheBytesLeft) {
  const Bytes bytes = {1, 2, 3, 4, 5, 6};
  CArchive ar{std::span<const uint8_t>(bytes)};
  uint16_t first = 0;
  ar >> first;
  EXPECT_TRUE(ar.HoldsAtLeast(4));
  EXPECT_FALSE(ar.Failed());
  EXPECT_FALSE(ar.HoldsAtLeast(5));
  EXPECT_TRUE(ar.Failed());

  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  {
    CArchive onFile(file, CArchive::kLoad);
    onFile >> first;
    EXPECT_TRUE(onFile.HoldsAtLeast(4));
    uint32_t rest = 0;
    onFile >> rest;  // the position the question left
    EXPECT_EQ(rest, 0x06050403u);
    EXPECT_FALSE(onFile.Failed());
    EXPECT_FALSE(onFile.HoldsAtLeast(1));
    EXPECT_TRUE(onFile.Failed());
  }
  std::fclose(file);

  Bytes stored;
  CArchive storing(stored);
  EXPECT_TRUE(storing.HoldsAtLeast(1000));
}

TEST(Archive, WrongDirectionFails) {
  Bytes bytes;
  CArchive storing(bytes);
  int32_t value = 9;
  storing >> value;
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(storing.Failed());

  const Bytes data = {1, 2, 3, 4};
  CArchive loading{std::span<const uint8_t>(data)};
  loading << int32_t{1};
  EXPECT_TRUE(loading.Failed());
}

TEST(Archive, WorksOverAFile) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    CArchive ar(file, CArchive::kStore);
    ar << int32_t{42} << 2.0f;
    ar.WriteCount(100000);
  }
  std::rewind(file);
  {
    CArchive ar(file, CArchive::kLoad);
    int32_t value = 0;
    float f = 0;
    ar >> value >> f;
    EXPECT_EQ(value, 42);
    EXPECT_EQ(f, 2.0f);
    EXPECT_EQ(ar.ReadCount(), 100000u);
    EXPECT_FALSE(ar.Failed());
    ar >> value;
    EXPECT_TRUE(ar.Failed());
  }
  std::fclose(file);

  CArchive none(nullptr, CArchive::kLoad);
  EXPECT_TRUE(none.Failed());
}

}  // namespace
