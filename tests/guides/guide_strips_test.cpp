// The guides' strips that their first frames do not show: cut when a frame
// of theirs is first shown, into the same pixels a cut at the load gives;
// their files checked at the load, so a missing file or a bad header is
// told then; a file damaged past its header told when its strip is first
// needed, once, the guide carrying on without those frames.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "display/pictures/picture_report.h"
#include "display/sprites/sprite.h"
#include "media/sound/sound_queue.h"
#include "objects/guides/bird_guide.h"
#include "objects/guides/flying_guide.h"
#include "tests/guides/guide_fixture.h"

namespace guidestrips {
namespace {

constexpr int kHomeX = 530, kHomeY = 380, kAwayX = 40, kAwayY = 60, kBeeX = 200, kBeeY = 200;

constexpr const char* kRemote = "bitmap\\bird\\pdremot.jpg";
constexpr const char* kSecondTalk = "bitmap\\bird\\pdtalke.jpg";
constexpr const char* kTalkAway = "bitmap\\bird\\pdtalkb.jpg";
constexpr const char* kWave = "bitmap\\bird\\pdwaveb.jpg";
constexpr const char* kBeeTalkLeft = "bitmap\\bee\\d_tlkc.jpg";
constexpr const char* kBeeTalkRight = "bitmap\\bee\\d_tlkd.jpg";

enum class Damage { kMissing, kNotAJpeg, kCutInTheScan };

class GuideStripsTest : public guidetest::GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    PutAllStrips();
    WriteWaveMs("audio\\P1.wav", 200);
    WriteWaveMs("audio\\L1.wav", 200);
  }
  // The bird's strips of variant 0 and the bee's, every strip a height of
  // its own, so a strip cut into the wrong frames shows.
  void PutAllStrips() const {
    struct Strip {
      const char* name;
      int frames, width, height;
    };
    const Strip strips[] = {
        {kRemote, 11, 16, 21},       {"bitmap\\bird\\pdtalk.jpg", 40, 16, 22}, {kSecondTalk, 40, 16, 23},
        {kTalkAway, 40, 16, 24},     {kWave, 12, 16, 25},                       {"bitmap\\bee\\d_hvrc.jpg", 4, 20, 30},
        {kBeeTalkLeft, 38, 20, 31},  {"bitmap\\bee\\d_hvrd.jpg", 4, 20, 32},  {kBeeTalkRight, 38, 20, 33},
        {"bitmap\\bee\\d_pntc.jpg", 4, 20, 34},  {"bitmap\\bee\\d_pntd.jpg", 4, 20, 35},
        {"bitmap\\bee\\d_pnthc.jpg", 4, 20, 36}, {"bitmap\\bee\\d_pnthd.jpg", 4, 20, 37},
    };
    for (const Strip& strip : strips) PutStrip(strip.name, strip.frames, strip.width, strip.height);
  }
  void TearDown() override {
    ClearSoundQueue();
    GuideTest::TearDown();
  }

  std::filesystem::path FileOf(const std::string& name) const {
    std::string relative = name;
    for (char& c : relative) c = c == '\\' ? '/' : c;
    return pictures_.Path() / relative;
  }
  // The name as the program's messages show it.
  std::string Shown(const std::string& name) const { return FileOf(name).string(); }
  void Spoil(const std::string& name, Damage damage) const {
    const std::filesystem::path file = FileOf(name);
    std::vector<char> bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (damage == Damage::kMissing) {
      std::filesystem::remove(file);
      return;
    }
    if (damage == Damage::kNotAJpeg) bytes = {'B', 'M', 0, 0, 0};
    // The header stays whole; the scan loses its end.
    if (damage == Damage::kCutInTheScan) bytes.resize(bytes.size() - 60);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // What the program's message boxes wrote while `body` ran; every file
  // may be reported again.
  static std::string MessagesOf(const std::function<void()>& body) {
    ForgetReportedPictures();
    testing::internal::CaptureStderr();
    body();
    return testing::internal::GetCapturedStderr();
  }
  // Frames first..first+count-1 hold what a cut of the picture at once
  // gives, pixel for pixel.
  static testing::AssertionResult CutAsAtOnce(const CSprite* frames, int count, const char* picture) {
    const std::unique_ptr<CSprite[]> once(new CSprite[static_cast<size_t>(count)]);
    LoadSpriteStrip(count, picture, once.get());
    for (int i = 0; i < count; ++i) {
      const CSprite& a = frames[i];
      const CSprite& b = once[static_cast<size_t>(i)];
      if (b.GetWidth() <= 0) return testing::AssertionFailure() << picture << " did not load";
      if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight() || !a.mBitmap ||
          std::memcmp(a.mBitmap.get(), b.mBitmap.get(),
                      static_cast<size_t>(b.GetWidth()) * static_cast<size_t>(b.GetHeight()) * 2) != 0) {
        return testing::AssertionFailure() << "frame " << i << " of " << picture << " differs";
      }
    }
    return testing::AssertionSuccess();
  }
  static bool AllEmpty(const CSprite* frames, int count) {
    for (int i = 0; i < count; ++i) {
      if (frames[i].GetWidth() != 0 || frames[i].mBitmap) return false;
    }
    return true;
  }
  void Talk(const char* clip) { PlaySoundQueue(1, -1, clip); }
  // One frame of the owner: the queue's step, then the guide's.
  template <typename Guide>
  void Frame(Guide& guide) {
    ServiceSoundQueue();
    guide.Animate();
    Pass(20);
  }
  // Frames until the clip has played out, and one more.
  template <typename Guide>
  void PlayUntilQuiet(Guide& guide) {
    for (int i = 0; i < 40 && gSoundQueueActive; ++i) Frame(guide);
    Frame(guide);
  }
};

TEST_F(GuideStripsTest, TheBirdCutsAStripWhenAFrameOfItIsFirstShown) {
  struct Case {
    const char* label;
    const char* picture;
    int first, count;
    std::function<void(CBirdGuide&)> show;
  };
  const Case cases[] = {
      {"remote", kRemote, CBirdGuide::kRemoteFirst, 11, [](CBirdGuide& b) { b.PlayRemote(); }},
      {"wave", kWave, CBirdGuide::kWaveFirst, 12, [](CBirdGuide& b) { b.StartWaving(); }},
      {"rest away", kWave, CBirdGuide::kWaveFirst, 12, [](CBirdGuide& b) { b.ShowAtAlternate(); }},
      {"talk away", kTalkAway, CBirdGuide::kTalkAwayFirst, 40,
       [this](CBirdGuide& b) {
         b.ShowAtAlternate();
         Talk("audio\\P1.wav");
         Frame(b);
         Frame(b);
       }},
      // No step of the bird shows the second talk strip; an owner that sets
      // the range itself does.
      {"second talk", kSecondTalk, CBirdGuide::kTalkSecondFirst, 40,
       [](CBirdGuide& b) {
         b.SetFrameRange(CBirdGuide::kTalkSecondFirst, CBirdGuide::kTalkSecondLast);
         b.Animate();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CBirdGuide bird;
    std::string messages = MessagesOf([&] { ASSERT_EQ(bird.Load(&owner_, kAwayX, kAwayY, kHomeX, kHomeY, 0), 1); });
    EXPECT_EQ(messages, "");
    EXPECT_TRUE(CutAsAtOnce(&bird.m_Frames[CBirdGuide::kTalkHomeFirst], 40, "bitmap\\bird\\pdtalk.jpg"));
    // The frames at home, talking there included, need nothing more.
    Talk("audio\\P1.wav");
    for (int i = 0; i < 3; ++i) Frame(bird);
    ASSERT_TRUE(bird.IsTalking());
    PlayUntilQuiet(bird);
    EXPECT_TRUE(AllEmpty(&bird.m_Frames[static_cast<size_t>(c.first)], c.count));
    messages = MessagesOf([&] { c.show(bird); });
    EXPECT_EQ(messages, "");
    EXPECT_TRUE(CutAsAtOnce(&bird.m_Frames[static_cast<size_t>(c.first)], c.count, c.picture));
    EXPECT_TRUE(AllEmpty(&bird.m_Frames[CBirdGuide::kTalkSecondFirst], 40) || c.first == CBirdGuide::kTalkSecondFirst);
    PlayUntilQuiet(bird);
  }
}

TEST_F(GuideStripsTest, TheFlyingGuideCutsItsTalkStripsWhenItFirstTalksThatWay) {
  struct Case {
    const char* picture;
    int facing, first;
  };
  const Case cases[] = {
      {kBeeTalkLeft, CFlyingGuide::kFacingLeft, CFlyingGuide::kTalkLeft},
      {kBeeTalkRight, CFlyingGuide::kFacingRight, CFlyingGuide::kTalkRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    CFlyingGuide guide;
    ASSERT_EQ(guide.Load(&owner_, kBeeX, kBeeY, CFlyingGuide::kBee), 1);
    EXPECT_TRUE(CutAsAtOnce(&guide.m_Frames[CFlyingGuide::kHoverLeft], 4, "bitmap\\bee\\d_hvrc.jpg"));
    EXPECT_TRUE(CutAsAtOnce(&guide.m_Frames[CFlyingGuide::kPointRight], 4, "bitmap\\bee\\d_pntd.jpg"));
    EXPECT_TRUE(AllEmpty(&guide.m_Frames[CFlyingGuide::kTalkLeft], 38));
    EXPECT_TRUE(AllEmpty(&guide.m_Frames[CFlyingGuide::kTalkRight], 38));
    guide.SetFacing(c.facing);
    Frame(guide);
    EXPECT_TRUE(AllEmpty(&guide.m_Frames[static_cast<size_t>(c.first)], 38));
    Talk("audio\\L1.wav");
    Frame(guide);
    Frame(guide);
    EXPECT_EQ(guide.m_nFirstFrame, c.first);
    EXPECT_TRUE(CutAsAtOnce(&guide.m_Frames[static_cast<size_t>(c.first)], 38, c.picture));
    // A turn while talking shows the other talk strip at once: it is cut
    // before the guide is drawn or hit.
    const int other = c.first == CFlyingGuide::kTalkLeft ? CFlyingGuide::kTalkRight : CFlyingGuide::kTalkLeft;
    guide.SetFacing(guide.GetFacing() == CFlyingGuide::kFacingLeft ? CFlyingGuide::kFacingRight
                                                                  : CFlyingGuide::kFacingLeft);
    EXPECT_EQ(guide.m_nFirstFrame, other);
    EXPECT_TRUE(CutAsAtOnce(&guide.m_Frames[static_cast<size_t>(other)], 38,
                            other == CFlyingGuide::kTalkLeft ? kBeeTalkLeft : kBeeTalkRight));
    PlayUntilQuiet(guide);
  }
}

// A missing file or a bad header is told at the load, as a load at once
// told it; a file whose header is whole but whose scan is cut is told when
// its strip is first shown. Either way the message comes once, the frames
// stay empty, and the guide goes on animating without them.
TEST_F(GuideStripsTest, ADamagedStripIsToldOnceAndTheGuideCarriesOn) {
  struct Case {
    const char* picture;
    Damage damage;
    bool bird;
    int first, count;
    const char* messageAtLoad;  // before the path; null: none
    const char* messageAtUse;
  };
  constexpr const char* kNotFound = "CDib:LoadJPGFile - Oh no!!!  File not found:";
  constexpr const char* kNotJpeg = "CDib:LoadJPGFile - The specified file is not a JPG file: ";
  constexpr const char* kCut = "CDib:LoadJPGFile - The picture cannot be decoded (error 6): ";
  const Case cases[] = {
      {kWave, Damage::kMissing, true, CBirdGuide::kWaveFirst, 12, kNotFound, nullptr},
      {kWave, Damage::kNotAJpeg, true, CBirdGuide::kWaveFirst, 12, kNotJpeg, nullptr},
      {kWave, Damage::kCutInTheScan, true, CBirdGuide::kWaveFirst, 12, nullptr, kCut},
      {kTalkAway, Damage::kCutInTheScan, true, CBirdGuide::kTalkAwayFirst, 40, nullptr, kCut},
      {kRemote, Damage::kNotAJpeg, true, CBirdGuide::kRemoteFirst, 11, kNotJpeg, nullptr},
      {kSecondTalk, Damage::kMissing, true, CBirdGuide::kTalkSecondFirst, 40, kNotFound, nullptr},
      {kBeeTalkLeft, Damage::kMissing, false, CFlyingGuide::kTalkLeft, 38, kNotFound, nullptr},
      {kBeeTalkLeft, Damage::kCutInTheScan, false, CFlyingGuide::kTalkLeft, 38, nullptr, kCut},
      {kBeeTalkRight, Damage::kNotAJpeg, false, CFlyingGuide::kTalkRight, 38, kNotJpeg, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture << " " << static_cast<int>(c.damage));
    Spoil(c.picture, c.damage);
    const auto expected = [&](const char* text) {
      return text ? "message box: " + std::string(text) + Shown(c.picture) + "\n" : std::string();
    };
    CBirdGuide bird;
    CFlyingGuide bee;
    CSprite* frames = c.bird ? &bird.m_Frames[static_cast<size_t>(c.first)] : &bee.m_Frames[static_cast<size_t>(c.first)];
    EXPECT_EQ(MessagesOf([&] {
                if (c.bird)
                  EXPECT_EQ(bird.Load(&owner_, kAwayX, kAwayY, kHomeX, kHomeY, 0), 1);
                else
                  EXPECT_EQ(bee.Load(&owner_, kBeeX, kBeeY, CFlyingGuide::kBee), 1);
              }),
              expected(c.messageAtLoad));
    // Shown a while: the bird's range set by its owner, the bee talking
    // the strip's way.
    const auto show = [&] {
      if (c.bird) {
        for (int i = 0; i < 5; ++i) {
          bird.SetFrameRange(c.first, c.first + c.count - 1);
          Frame(bird);
        }
        return;
      }
      bee.SetFacing(c.first == CFlyingGuide::kTalkRight ? CFlyingGuide::kFacingRight : CFlyingGuide::kFacingLeft);
      Talk("audio\\L1.wav");
      PlayUntilQuiet(bee);
    };
    EXPECT_EQ(MessagesOf(show), expected(c.messageAtUse));
    EXPECT_TRUE(AllEmpty(frames, c.count));
    // Not tried again: nothing more is told even after the screen's
    // reports are forgotten.
    EXPECT_EQ(MessagesOf(show), "");
    // The guide's other strips are whole.
    if (c.bird)
      EXPECT_TRUE(CutAsAtOnce(&bird.m_Frames[CBirdGuide::kTalkHomeFirst], 40, "bitmap\\bird\\pdtalk.jpg"));
    else
      EXPECT_TRUE(CutAsAtOnce(&bee.m_Frames[CFlyingGuide::kHoverRight], 4, "bitmap\\bee\\d_hvrd.jpg"));
    PutAllStrips();
  }
}

}  // namespace
}  // namespace guidestrips
