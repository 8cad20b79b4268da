// Sprites and letters from loaded pictures and picture files.
#include "display/pictures/dib.h"
#include "display/pictures/picture_paths.h"
#include "display/sprites/letter.h"
#include "tests/sprites/sprite_fixture.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"

namespace spritetest {
namespace {

using testsupport::Rgb8;

// Writes small JPEG files to a temporary folder, loads them as sprites, frame strips and fonts,
// and checks sizes, pixels and messages. Files are written under Path(name) but loaded by bare
// name, which works because SetUp makes the temporary folder the picture prefix. That prefix
// outlives the fixture, so TearDown empties it for the tests that follow.
class PictureSpriteTest : public SpriteTest {
 protected:
  void SetUp() override {
    SpriteTest::SetUp();
    SetPictureFolderPrefix(dir_.Path().string() + "/");
  }
  void TearDown() override {
    SetPictureFolderPrefix("");
    SpriteTest::TearDown();
  }
  std::string Path(const std::string& name) const { return (dir_.Path() / name).string(); }
  testsupport::TempDir dir_{"spritepictures"};
};

// Columns in bands of colour: column x has red 40 * (x / 11) (to 240), so
// frames cut from it can be told apart after the JPEG's rounding.
Rgb8 BandColour(int x) { return {static_cast<uint8_t>(std::min(240, 40 * (x / 11))), 100, 200}; }

TEST_F(PictureSpriteTest, StripCutIntoEqualFrames) {
  std::vector<Rgb8> pixels(100 * 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 100; ++x) pixels[y * 100 + x] = BandColour(x);
  ASSERT_TRUE(testsupport::WriteJpegFile(Path("strip.jpg"), testsupport::RgbBytes(pixels), 100, 8, testsupport::FullQualityJpeg()));
  // Loaded on its own as the reference: the JPEG's rounding is then the same on both sides and
  // pixels can be compared exactly.
  const CDib picture("strip.jpg");
  ASSERT_EQ(picture.GetWidth(), 100);
  const auto* source = reinterpret_cast<const uint16_t*>(picture.GetBits());

  CSprite frames[3];
  EXPECT_EQ(LoadSpriteStrip(3, "strip.jpg", frames), 1);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].GetWidth(), 33);
    EXPECT_EQ(frames[i].GetHeight(), 8);
    EXPECT_EQ(frames[i].mTransColor, 0);
    // Each frame holds its own columns of the picture, and the 100th column
    // belongs to none.
    for (int line = 1; line <= 8; ++line)
      for (int x = 0; x < 33; ++x) ASSERT_EQ(frames[i].GetBit(x, line), source[(8 - line) * 100 + 33 * i + x]);
  }
  EXPECT_EQ(GMaxSpritesInArray, 2);

  CSprite none[2];
  testing::internal::CaptureStderr();
  // The result is 1 even though the file is missing; the null bitmap and the message are what show
  // the failure.
  EXPECT_EQ(LoadSpriteStrip(2, "none.jpg", none), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(none[0].mBitmap, nullptr);
}

TEST_F(PictureSpriteTest, SpritesFromPicturesAndFiles) {
  ASSERT_TRUE(testsupport::WriteFlatJpeg(Path("flat.jpg"), 30, 20, {200, 40, 40}));
  CDib picture("flat.jpg");
  auto* bits = reinterpret_cast<uint16_t*>(picture.GetBits());
  // Each pixel is overwritten with its own index, row * 30 + column, so a copied pixel names the
  // place it came from. The index ends at 599, well below the 0x8000 bit, which also keeps every
  // value from being 0.
  for (int i = 0; i < 30 * 20; ++i) bits[i] = static_cast<uint16_t>(0x8000 | i);

  CSprite whole, part, fromFile;
  EXPECT_EQ(whole.FSetSpriteFromDib(&picture, 5), 1);
  EXPECT_EQ(whole.GetWidth(), 30);
  EXPECT_EQ(whole.mBytesPerPixel, 2);
  EXPECT_EQ(whole.GetBit(0, 20), 0x8000);
  EXPECT_EQ(part.FSetSpriteFromRect(4, 3, &picture, 10, 2, 0), 1);
  EXPECT_EQ(part.GetBit(0, 3), 0x8000 | (2 * 30 + 10));
  EXPECT_EQ(fromFile.FSetSpriteFromFile("flat.jpg", -99), 1);
  EXPECT_EQ(fromFile.GetWidth(), 30);
  EXPECT_EQ(fromFile.GetTransColor(), static_cast<uint16_t>(-99));

  CKSprite scaled, cut, loaded;
  EXPECT_EQ(scaled.SetSprite(&picture, 0, 50), 1);
  // The 50 is a percentage: 30 x 20 becomes 15 x 10.
  EXPECT_EQ(scaled.mScaledWidth, 15);
  EXPECT_EQ(scaled.mScaledHeight, 10);
  EXPECT_EQ(cut.SetSpriteFromRect(4, 3, &picture, 10, 2, 0, 0), 1);
  EXPECT_EQ(cut.GetBit(0, 3), 0x8000 | (2 * 30 + 10));
  EXPECT_EQ(loaded.SetSpriteFromFile("flat.jpg", 0, 0), 1);
  EXPECT_EQ(loaded.GetHeight(), 20);

  testing::internal::CaptureStderr();
  CKSprite missing;
  EXPECT_EQ(missing.SetSpriteFromFile("none.jpg", 0, 100), 0);
  CSprite missingToo;
  EXPECT_EQ(missingToo.FSetSpriteFromFile("none.jpg", 0), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "") << "the picture's own message";
  EXPECT_EQ(missing.mBitmap, nullptr);
  // Nothing is checked after this: drawing a sprite without a bitmap just has to return.
  missing.Draw(0, 0, buffer_);
}

// A glyph strip as a JPEG: green marks (two before each glyph) on white,
// glyphs of grey on white below the marker line.
std::vector<int> WriteStrip(const std::string& path, int glyphs, int height) {
  std::string line;
  std::vector<int> widths;
  for (int g = 0; g < glyphs; ++g) {
    // Widths go 3, 4, 5, 6 and round again, so a glyph cut one place too early or late shows a
    // wrong width.
    const int w = 3 + g % 4;
    widths.push_back(w);
    // Two white columns follow each run, one to end it and one that the scan steps over. Glyph 0
    // becomes kk..kkk.., its own columns starting at 4.
    line += "kk..";
    line += std::string(w, 'k') + "..";
  }
  const int width = static_cast<int>(line.size());
  std::vector<Rgb8> pixels(static_cast<size_t>(width) * height, {255, 255, 255});
  for (int x = 0; x < width; ++x) {
    if (line[x] == 'k') pixels[1 * width + x] = {0, 255, 0};  // second row from the top
    for (int y = 2; y < height - 1; ++y)
      if (line[x] == 'k' && (x + y) % 2) pixels[y * width + x] = {60, 60, 60};
  }
  EXPECT_TRUE(testsupport::WriteJpegFile(path, testsupport::RgbBytes(pixels), width, height, testsupport::FullQualityJpeg()));
  return widths;
}

TEST_F(PictureSpriteTest, LetterLoadsItsSetFromAStrip) {
  // The strip carries the largest set in the table, so the smaller sets have to stop by their own
  // count and not because the marks run out.
  const std::vector<int> widths = WriteStrip(Path("letters.jpg"), kLetterSetUnderline, 9);
  struct Case {
    const char* name;
    int digits, punctuation, underline;
    int glyphs;
    std::string messages;
  };
  // Each set builds on the one before. An option whose predecessor is missing is dropped with a
  // message, and Load still returns 1.
  const Case cases[] = {
      {"letters", 0, 0, 0, kLetterSetLetters, ""},
      {"punctuation without digits", 0, 1, 0, kLetterSetLetters,
       "message box: Error: CLetter::Load included punctuation, but no digits\n"},
      {"underline without digits", 0, 0, 1, kLetterSetLetters,
       "message box: Error: CLetter::Load included underline, but no digits\n"},
      {"digits", 1, 0, 0, kLetterSetDigits, ""},
      {"underline without punctuation", 1, 0, 1, kLetterSetDigits,
       "message box: Error: CLetter::Load included underline, but no punctuation\n"},
      {"punctuation", 1, 1, 0, kLetterSetPunctuation, ""},
      {"everything", 1, 1, 1, kLetterSetUnderline, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLetter font;
    testing::internal::CaptureStderr();
    EXPECT_EQ(font.Load("letters.jpg", 0, 255, 0, c.digits, c.punctuation, c.underline), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.messages);
    // The strip's 9 rows less the top and bottom ones.
    EXPECT_EQ(font.mGlyphHeight, 7);
    for (int g = 0; g < kLetterGlyphs; ++g) {
      ASSERT_EQ(font.mWidths[g], g < c.glyphs ? widths[g] : 0) << "glyph " << g;
    }
  }
}

TEST_F(PictureSpriteTest, LetterWithoutItsPictureSaysSo) {
  CLetter font;
  testing::internal::CaptureStderr();
  EXPECT_EQ(font.Load("nothing.jpg", 0, 255, 0, 1, 1, 1), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(font.GetStringWidth("Hello"), 0);
  // A failed load leaves a font that can still be called: its text has no width and draws nothing.
  font.DrawString("Hello", 0, 0, 100, 20, 1, 1, buffer_);
  EXPECT_TRUE(rastertest::Painted(buffer_).empty());
}

}  // namespace
}  // namespace spritetest
