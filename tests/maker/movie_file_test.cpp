// The movie file's bytes: the layout byte for byte against a file written
// by hand, the long path count, what a recording stores and what a load
// keeps, a round trip, and every kind of damaged file the reader refuses.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "movie/maker/movie_file.h"
#include "movie/maker/movie_sprite_array.h"
#include "tests/maker/movie_owner.h"

namespace {

using Bytes = std::vector<uint8_t>;
using makertest::kStage;

// A sprite of the movie as a load leaves it: no frames, its act and path
// set by hand.
CMovieSprite* AddSprite(CMovieSpriteArray& movie, makertest::MovieOwner& owner, int id, int frames, int x, int y,
                        int height, float sizeFactor, int advance) {
  CMovieSprite* sprite = movie.AddToArray(&owner, id, x, y, kStage, frames, height, sizeFactor, 0.4f, 0, advance, {});
  return sprite;
}

MoviePathPoint Point(int dt, int dx, int dy, int mirror, float sizeFactor) {
  MoviePathPoint point;
  point.dt = dt;
  point.dx = dx;
  point.dy = dy;
  point.bMirror = static_cast<uint8_t>(mirror);
  point.group = 0;
  point.sizeFactor = sizeFactor;
  return point;
}

// Effect 3, music 7: a prop (apple tree, id 37) without a path, and a
// frog (id 0) with a path of three points.
struct TwoSprites {
  makertest::MovieOwner owner;
  CMovieSpriteArray movie;
  TwoSprites() {
    AddSprite(movie, owner, 37, 1, 200, 150, 90, 1.25f, 0);
    CMovieSprite* frog = AddSprite(movie, owner, 0, 16, 300, 250, 64, 0.75f, 1);
    frog->m_ActInfo.m_bEnable = 1;
    frog->m_ActInfo.m_bAnim = 1;
    frog->m_ActInfo.m_nEndIndex = 2;
    frog->m_ActInfo.m_nTotalTime = 110;
    frog->m_PtArrayPath = {Point(0, 0, 0, 1, 1.0f), Point(55, 5, -2, 1, 1.0f), Point(55, -4, 0, 0, 1.5f)};
  }
  Bytes Write() const { return MovieFileBytes(3, 7, movie); }
};

// The 214 bytes of that movie, written out by hand.
const Bytes kTwoSpritesFile = {
    0x03, 0x00, 0x00, 0x00,  // visual effect 3
    0x07, 0x00, 0x00, 0x00,  // music 7
    0x02, 0x00, 0x00, 0x00,  // 2 records
    // The prop.
    0x00, 0x00, 0x00, 0x00,  // end frame 0
    0x00, 0x00, 0x00, 0x00,  // act: enable
    0x01, 0x00, 0x00, 0x00,  // act: visible
    0x00, 0x00, 0x00, 0x00,  // act: anim
    0x00, 0x00, 0x00, 0x00,  // act: group
    0x00, 0x00, 0x00, 0x00,  // act: start index
    0x00, 0x00, 0x00, 0x00,  // act: end index
    0xC8, 0x00, 0x00, 0x00,  // act: x 200
    0x96, 0x00, 0x00, 0x00,  // act: y 150
    0x00, 0x00, 0x00, 0x00,  // act: total time
    0x25, 0x00, 0x00, 0x00,  // id 37
    0xC8, 0x00, 0x00, 0x00,  // placed x 200
    0x96, 0x00, 0x00, 0x00,  // placed y 150
    0x5A, 0x00, 0x00, 0x00,  // height 90
    0x00, 0x00, 0xA0, 0x3F,  // size factor 1.25
    0x00, 0x00, 0x00, 0x00,  // advance flag
    // The frog.
    0x0F, 0x00, 0x00, 0x00,  // end frame 15
    0x01, 0x00, 0x00, 0x00,  // act: enable
    0x01, 0x00, 0x00, 0x00,  // act: visible
    0x01, 0x00, 0x00, 0x00,  // act: anim
    0x00, 0x00, 0x00, 0x00,  // act: group
    0x00, 0x00, 0x00, 0x00,  // act: start index
    0x02, 0x00, 0x00, 0x00,  // act: end index 2
    0x2C, 0x01, 0x00, 0x00,  // act: x 300
    0xFA, 0x00, 0x00, 0x00,  // act: y 250
    0x6E, 0x00, 0x00, 0x00,  // act: total time 110
    0x00, 0x00, 0x00, 0x00,  // id 0
    0x2C, 0x01, 0x00, 0x00,  // placed x 300
    0xFA, 0x00, 0x00, 0x00,  // placed y 250
    0x40, 0x00, 0x00, 0x00,  // height 64
    0x00, 0x00, 0x40, 0x3F,  // size factor 0.75
    0x01, 0x00, 0x00, 0x00,  // advance flag
    0x03, 0x00,              // 3 points
    0x01, 0x00, 0x00, 0x01,  // visible, start, stop, mirror
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // dt 0, dx 0, dy 0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F,                          // group 0, size 1.0
    0x01, 0x00, 0x00, 0x01,                                                  //
    0x37, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF,  // dt 55, dx 5, dy -2
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F,                          //
    0x01, 0x00, 0x00, 0x00,                                                  // not mirrored
    0x37, 0x00, 0x00, 0x00, 0xFC, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,  // dt 55, dx -4, dy 0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x3F,                          // size 1.5
};

// Where the values lie in that file.
constexpr size_t kProp = 12, kFrog = 76, kFrogPoints = kFrog + 66;
constexpr size_t kActX = 28, kActY = 32, kActEnd = 24, kId = 40, kPlacedX = 44, kPlacedY = 48, kHeight = 52,
                 kSizeFactor = 56;
constexpr size_t kPointBytes = 24, kPointDt = 4, kPointDx = 8, kPointDy = 12, kPointSize = 20;

void Put32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}
void PutInt(Bytes& bytes, size_t at, int32_t value) { Put32(bytes, at, static_cast<uint32_t>(value)); }
void PutFloat(Bytes& bytes, size_t at, float value) { Put32(bytes, at, std::bit_cast<uint32_t>(value)); }

std::string Read(const Bytes& bytes, MovieFileContents* contents) {
  // On the heap at its exact size, so a read past the end is caught.
  auto copy = std::make_unique<uint8_t[]>(bytes.size());
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  return ReadMovieFileBytes(std::span<const uint8_t>(copy.get(), bytes.size()), contents);
}

TEST(MovieFile, TwoSpritesMakeTheFileByteForByte) {
  TwoSprites two;
  const Bytes bytes = two.Write();
  ASSERT_EQ(kTwoSpritesFile.size(), 214u);
  EXPECT_EQ(bytes, kTwoSpritesFile);

  MovieFileContents read;
  ASSERT_EQ(Read(kTwoSpritesFile, &read), "");
  EXPECT_EQ(read.visualFX, 3);
  EXPECT_EQ(read.musicBG, 7);
  ASSERT_EQ(read.records.size(), 2u);
  const CMovieSprite& prop = *read.records[0];
  EXPECT_EQ(prop.m_nID, 37);
  EXPECT_EQ(prop.m_nOrigLastFrame, 0);
  EXPECT_EQ(prop.m_ActInfo.m_bAnim, 0);
  EXPECT_EQ(prop.PathSize(), 0);
  const CMovieSprite& frog = *read.records[1];
  EXPECT_EQ(frog.m_nOrigLastFrame, 15);
  EXPECT_EQ(frog.m_nPlacedX, 300);
  EXPECT_EQ(frog.m_nScaledHeightOrig, 64);
  EXPECT_EQ(frog.m_fSizeFactorOrig, 0.75f);
  EXPECT_EQ(frog.m_nAdvFrame, 1);
  EXPECT_EQ(frog.m_ActInfo.m_nTotalTime, 110);
  ASSERT_EQ(frog.PathSize(), 3);
  EXPECT_EQ(frog.PathPoint(1)->dy, -2);
  EXPECT_EQ(frog.PathPoint(2)->bMirror, 0);
  EXPECT_EQ(frog.PathPoint(2)->sizeFactor, 1.5f);
}

// A count of 0xFFFF or more takes the long form: 0xFFFF, then 32 bits.
TEST(MovieFile, LongPathsCountInThirtyTwoBits) {
  struct Case {
    int points;
    Bytes count;
  };
  const Case cases[] = {{65534, {0xFE, 0xFF}}, {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}}};
  for (const Case& c : cases) {
    makertest::MovieOwner owner;
    CMovieSpriteArray movie;
    CMovieSprite* sprite = AddSprite(movie, owner, 5, 16, 200, 200, 50, 1.0f, 1);
    sprite->m_ActInfo.m_bAnim = 1;
    sprite->m_ActInfo.m_nEndIndex = c.points - 1;
    sprite->m_PtArrayPath.assign(static_cast<size_t>(c.points), Point(1, 0, 0, 1, 1.0f));
    const Bytes bytes = MovieFileBytes(0, 0, movie);
    ASSERT_EQ(bytes.size(), 12 + 64 + c.count.size() + kPointBytes * static_cast<size_t>(c.points));
    EXPECT_EQ(Bytes(bytes.begin() + 76, bytes.begin() + 76 + static_cast<long>(c.count.size())), c.count);
    MovieFileContents read;
    ASSERT_EQ(Read(bytes, &read), "") << c.points;
    EXPECT_EQ(read.records[0]->PathSize(), c.points);
  }
}

// A recording works on an array of ten points and stores them all; a load
// keeps the points that are played, 0 to the end index.
TEST(MovieFile, ARecordedPathIsStoredWithItsArrayAndLoadedToItsEnd) {
  makertest::MovieOwner owner;
  CMovieSpriteArray movie;
  CMovieSprite* frog = AddSprite(movie, owner, 0, 16, 300, 250, 64, 1.0f, 1);
  owner.objects.clock = 500;
  frog->PrepareDataPathFile(500, 0);
  for (int step = 0; step < 3; ++step) {
    frog->AddPointsInPath(300 + 6 * step, 250, 0);
    owner.objects.clock += 55;
  }
  frog->FinishedAddPointsInPath();
  const Bytes stored = MovieFileBytes(0, 0, movie);
  ASSERT_EQ(stored.size(), 12 + 64 + 2 + 10 * kPointBytes);
  EXPECT_EQ(stored[76], 10);
  EXPECT_EQ(stored[77], 0);

  MovieFileContents read;
  ASSERT_EQ(Read(stored, &read), "");
  ASSERT_EQ(read.records[0]->PathSize(), 3);
  EXPECT_EQ(read.records[0]->PathPoint(2)->dx, 6);

  // Saved again, the loaded movie writes the three points.
  CMovieSpriteArray reloaded;
  reloaded.AddToArray(&owner, 0, 300, 250, kStage, 16, 64, 1.0f, 0.4f, 0, 1, {});
  reloaded.GetAt(0)->m_ActInfo = read.records[0]->m_ActInfo;
  reloaded.GetAt(0)->m_PtArrayPath = read.records[0]->m_PtArrayPath;
  EXPECT_EQ(MovieFileBytes(0, 0, reloaded).size(), 12 + 64 + 2 + 3 * kPointBytes);

  // Points after the end index are neither checked nor kept.
  Bytes odd = stored;
  PutFloat(odd, 78 + 7 * kPointBytes + kPointSize, std::numeric_limits<float>::quiet_NaN());
  PutInt(odd, 78 + 8 * kPointBytes + kPointDt, -5);
  ASSERT_EQ(Read(odd, &read), "");
  EXPECT_EQ(read.records[0]->PathSize(), 3);
}

TEST(MovieFile, ARoundTripKeepsEverything) {
  makertest::MovieOwner owner;
  CMovieSpriteArray movie;
  for (int id = 58; id >= 50; --id) {
    CMovieSprite* sprite = AddSprite(movie, owner, id, id % 4 + 1, id * 3, id * 2, id + 1, 0.5f + id / 100.0f, id % 2);
    if (id % 3 == 0) continue;
    sprite->m_ActInfo.m_bAnim = 1;
    sprite->m_ActInfo.m_bVisible = id % 2;
    sprite->m_ActInfo.m_nGroup = id;
    sprite->m_ActInfo.m_nEndIndex = id % 7;
    for (int p = 0; p <= id % 7; ++p) {
      MoviePathPoint point = Point(p * 10, p - 3, 3 - p, p % 2, 1.0f + p / 8.0f);
      point.bVisible = static_cast<uint8_t>(p % 3 != 0);
      point.bStartAnim = static_cast<uint8_t>(p == 1);
      point.bStopAnim = static_cast<uint8_t>(p == 2);
      point.group = -p;
      sprite->m_PtArrayPath.push_back(point);
    }
  }
  const Bytes bytes = MovieFileBytes(7, 10, movie);
  MovieFileContents read;
  ASSERT_EQ(Read(bytes, &read), "");
  EXPECT_EQ(read.visualFX, 7);
  EXPECT_EQ(read.musicBG, 10);
  ASSERT_EQ(static_cast<int>(read.records.size()), movie.GetSize());
  for (int i = 0; i < movie.GetSize(); ++i) {
    const CMovieSprite& in = *movie.GetAt(i);
    const CMovieSprite& out = *read.records[static_cast<size_t>(i)];
    EXPECT_EQ(out.m_nID, in.m_nID);
    EXPECT_EQ(out.m_nOrigLastFrame, in.m_nOrigLastFrame);
    EXPECT_EQ(out.m_fSizeFactorOrig, in.m_fSizeFactorOrig);
    EXPECT_EQ(out.m_ActInfo.m_bVisible, in.m_ActInfo.m_bVisible);
    EXPECT_EQ(out.m_ActInfo.m_nGroup, in.m_ActInfo.m_nGroup);
    ASSERT_EQ(out.PathSize(), in.PathSize());
    for (int p = 0; p < in.PathSize(); ++p) {
      EXPECT_EQ(std::memcmp(out.PathPoint(p), in.PathPoint(p), sizeof(MoviePathPoint)), 0) << i << " " << p;
    }
  }
}

TEST(MovieFile, NoSpritesIsAnEmptyMovieAndTrailingBytesAreIgnored) {
  Bytes bytes(kTwoSpritesFile.begin(), kTwoSpritesFile.begin() + 12);
  PutInt(bytes, 8, 0);
  MovieFileContents empty;
  EXPECT_EQ(Read(bytes, &empty), "");
  EXPECT_TRUE(empty.records.empty());
  EXPECT_EQ(empty.visualFX, 3);
  Bytes longer = kTwoSpritesFile;
  longer.insert(longer.end(), {1, 2, 3});
  MovieFileContents read;
  EXPECT_EQ(Read(longer, &read), "");
  EXPECT_EQ(read.records.size(), 2u);
}

TEST(MovieFile, DamagedFilesAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  const Case cases[] = {
      {"more records than bytes", [](Bytes& b) { PutInt(b, 8, 3); }},
      {"a count no file holds", [](Bytes& b) { PutInt(b, 8, std::numeric_limits<int32_t>::max()); }},
      // No file the program writes counts below 0.
      {"a count of -1", [](Bytes& b) { PutInt(b, 8, -1); }},
      {"the lowest count", [](Bytes& b) { PutInt(b, 8, std::numeric_limits<int32_t>::min()); }},
      {"visual effect 8", [](Bytes& b) { PutInt(b, 0, 8); }},
      {"visual effect -1", [](Bytes& b) { PutInt(b, 0, -1); }},
      {"music 11", [](Bytes& b) { PutInt(b, 4, 11); }},
      {"music -1", [](Bytes& b) { PutInt(b, 4, -1); }},
      {"catalogue id 59", [](Bytes& b) { PutInt(b, kProp + kId, 59); }},
      {"catalogue id -1", [](Bytes& b) { PutInt(b, kFrog + kId, -1); }},
      {"height 0", [](Bytes& b) { PutInt(b, kProp + kHeight, 0); }},
      {"height 2001", [](Bytes& b) { PutInt(b, kFrog + kHeight, 2001); }},
      {"size factor not a number", [=](Bytes& b) { PutFloat(b, kProp + kSizeFactor, nan); }},
      {"size factor infinite", [=](Bytes& b) { PutFloat(b, kProp + kSizeFactor, inf); }},
      {"size factor 0.005", [](Bytes& b) { PutFloat(b, kFrog + kSizeFactor, 0.005f); }},
      {"size factor 10.5", [](Bytes& b) { PutFloat(b, kFrog + kSizeFactor, 10.5f); }},
      {"placed x 32768", [](Bytes& b) { PutInt(b, kProp + kPlacedX, 32768); }},
      {"placed y -32769", [](Bytes& b) { PutInt(b, kFrog + kPlacedY, -32769); }},
      {"start x 40000", [](Bytes& b) { PutInt(b, kProp + kActX, 40000); }},
      {"start y -40000", [](Bytes& b) { PutInt(b, kFrog + kActY, -40000); }},
      {"end index -1", [](Bytes& b) { PutInt(b, kFrog + kActEnd, -1); }},
      {"end index at the count", [](Bytes& b) { PutInt(b, kFrog + kActEnd, 3); }},
      {"a path without points", [](Bytes& b) { b[kFrog + 64] = 0; }},
      {"a point's size not a number", [=](Bytes& b) { PutFloat(b, kFrogPoints + kPointBytes + kPointSize, nan); }},
      {"a point's size 0", [](Bytes& b) { PutFloat(b, kFrogPoints + kPointSize, 0.0f); }},
      {"a point back in time", [](Bytes& b) { PutInt(b, kFrogPoints + 2 * kPointBytes + kPointDt, -1); }},
      {"a step off the page", [](Bytes& b) { PutInt(b, kFrogPoints + kPointDx, 32768); }},
      {"steps adding up off the page",
       [](Bytes& b) {
         PutInt(b, kFrogPoints + kPointBytes + kPointDy, -20000);
         PutInt(b, kFrogPoints + 2 * kPointBytes + kPointDy, -20000);
       }},
      {"a point count no file holds", [](Bytes& b) { b[kFrog + 64] = 0xFF, b[kFrog + 65] = 0xFF; }},
  };
  for (const Case& c : cases) {
    Bytes bytes = kTwoSpritesFile;
    c.damage(bytes);
    MovieFileContents read;
    EXPECT_NE(Read(bytes, &read), "") << c.what;
    EXPECT_TRUE(read.records.empty()) << c.what;
  }

  // The bounds themselves are accepted.
  Bytes edges = kTwoSpritesFile;
  PutInt(edges, 0, 7);
  PutInt(edges, 4, 10);
  PutInt(edges, kProp + kId, 58);
  PutInt(edges, kProp + kHeight, 2000);
  PutFloat(edges, kProp + kSizeFactor, 10.0f);
  PutFloat(edges, kFrog + kSizeFactor, 0.01f);
  PutInt(edges, kProp + kPlacedX, -32768);
  PutInt(edges, kFrog + kActX, 32767);
  PutInt(edges, kFrogPoints + kPointDx, 32767);
  PutInt(edges, kFrogPoints + kPointBytes + kPointDx, -5);
  MovieFileContents read;
  EXPECT_EQ(Read(edges, &read), "");
}

TEST(MovieFile, AFileCutAnywhereIsRefused) {
  for (size_t size = 0; size < kTwoSpritesFile.size(); ++size) {
    const Bytes cut(kTwoSpritesFile.begin(), kTwoSpritesFile.begin() + static_cast<long>(size));
    MovieFileContents read;
    EXPECT_NE(Read(cut, &read), "") << size;
  }
}

}  // namespace
