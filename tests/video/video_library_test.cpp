// The video library on FFmpeg: frame counts, pacing on the virtual clock,
// clipped copies, moves, the sound track through the mixer, and files that
// are missing or broken.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/video.h"
#include "tests/support/temp_dir.h"
#include "tests/video/changing_track_clip.h"
#include "tests/video/video_clips.h"

namespace {

using demotools::VideoContainer;
using platform::HBINK;
using videotest::ClipSpec;
using videotest::FrameColour;
using videotest::Pack565;

// Plays small clips through the video library's calls and checks what comes back. A clip is
// written to a temporary folder, opened, decoded with BinkDoFrame, copied out as 16-bit pixels and
// stepped with BinkNextFrame, while BinkWait tells whether the current frame is due. Solid clips
// give each frame a colour, and a sound level, computed from its index, so one pixel or sample
// shows which frame the library is at. The clock, the sound system and the mixer's pacing are
// shared by the whole process, so the fixtures set them before each test and put them back after
// it.
struct CloseVideo {
  void operator()(platform::BINK* bink) const { platform::BinkClose(bink); }
};
using Video = std::unique_ptr<platform::BINK, CloseVideo>;

// A test holds its videos as locals of its body, so they are closed before TearDown changes the
// clock and the sound system under them.
class VideoLibraryTest : public testing::Test {
 protected:
  // Time stands still from here until a test calls AdvanceVirtualClock. With no sound system set,
  // a clip opens without a track even if its file has one.
  void SetUp() override {
    platform::ResetClockForTests(true);
    platform::BinkSetSoundSystem(nullptr);
  }
  void TearDown() override {
    platform::BinkSetSoundSystem(nullptr);
    platform::ResetClockForTests(false);
  }

  // The container comes from the spec and not from the name: the damage test writes both kinds
  // under the plain name "whole". Using a name again within a test replaces the earlier file.
  std::string Clip(const std::string& name, const ClipSpec& spec) {
    const auto path = dir_.Path() / name;
    videotest::WriteSolidClip(path, spec);
    return path.string();
  }

  // A fatal ASSERT cannot stand in a function that returns a value, so a failed open is only
  // recorded here and a null video is returned. Callers have to check it with ASSERT_NE before
  // they use it.
  Video Open(const std::string& path) {
    Video video(platform::BinkOpen(path.c_str(), 0));
    EXPECT_NE(video, nullptr) << platform::BinkGetError();
    return video;
  }

  // The pixel at (x, y) of a 5-6-5 copy of the current frame into a
  // width x height buffer filled with `background`.
  static std::vector<uint16_t> CopyOf(HBINK bink, int width, int height, int x, int y, uint16_t background = 0x1234) {
    std::vector<uint16_t> buffer(static_cast<size_t>(width) * height, background);
    // The pitch is in bytes, two for each pixel, so a 32-pixel row is 64. The copy must report
    // success even when x and y put the picture wholly outside the buffer.
    EXPECT_EQ(platform::BinkCopyToBuffer(bink, buffer.data(), width * 2, height, x, y, platform::kBinkSurface565), 0);
    return buffer;
  }

  testsupport::TempDir dir_{"video-library"};
};

// The rate is a fraction, rate / rateDiv frames a second: 25 / 2 is 12.5 frames a second, or 80 ms
// for each one.
struct CountCase {
  const char* what;
  VideoContainer container;
  int frames;
  int rate;
  int rateDiv;
};

TEST_F(VideoLibraryTest, FrameCountSizeAndRateAsTheFileHasThem) {
  const CountCase cases[] = {
      {"counted at open", VideoContainer::kMatroska, 7, 10, 1},
      {"counted, one frame", VideoContainer::kMatroska, 1, 15, 1},
      {"stated by the file", VideoContainer::kAvi, 7, 10, 1},
      {"fractional rate", VideoContainer::kMatroska, 5, 25, 2},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's description doubles as the file name, so the paths opened here also hold spaces
    // and commas.
    const std::string name = std::string(c.what) + (c.container == VideoContainer::kAvi ? ".avi" : ".bik");
    Video video = Open(Clip(name, {.frames = c.frames,
                                   .width = 40,
                                   .height = 30,
                                   .rate = c.rate,
                                   .rateDiv = c.rateDiv,
                                   .container = c.container}));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->Frames, static_cast<uint32_t>(c.frames));
    EXPECT_EQ(video->FrameNum, 1u);
    EXPECT_EQ(video->Width, 40u);
    EXPECT_EQ(video->Height, 30u);
    // Multiplying crosswise compares the two fractions without asking for the same terms. For
    // 25/2, a video that states 50/4 passes as well, since 50 * 2 equals 4 * 25.
    EXPECT_EQ(video->FrameRate * static_cast<uint32_t>(c.rateDiv), video->FrameRateDiv * static_cast<uint32_t>(c.rate));
    EXPECT_EQ(video->NumTracks, 0u);
  }
}

// FrameNum counts from 1 while FrameColour counts from 0, so frame number f + 1 has to show colour
// f. The ninth BinkNextFrame has nowhere to go and leaves the number at 9; decoding again then
// succeeds and still gives the last picture.
TEST_F(VideoLibraryTest, EveryFrameInOrderThenTheLastStays) {
  Video video = Open(Clip("nine.bik", {.frames = 9}));
  ASSERT_NE(video, nullptr);
  for (int f = 0; f < 9; ++f) {
    ASSERT_EQ(video->FrameNum, static_cast<uint32_t>(f + 1));
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0) << platform::BinkGetError();
    // Index 5 * 32 + 7 is the pixel in column 7 of row 5, so a wrong pitch would have a chance to
    // show, which pixel 0 alone could not reveal.
    EXPECT_EQ(CopyOf(video.get(), 32, 24, 0, 0)[5 * 32 + 7], Pack565(FrameColour(f))) << "frame " << f;
    platform::BinkNextFrame(video.get());
  }
  EXPECT_EQ(video->FrameNum, 9u);  // never past the count
  EXPECT_EQ(platform::BinkDoFrame(video.get()), 0);
  EXPECT_EQ(CopyOf(video.get(), 32, 24, 0, 0)[0], Pack565(FrameColour(8)));
}

TEST_F(VideoLibraryTest, LayoutOfTheCopyFollowsTheSurfaceType) {
  Video video = Open(Clip("layout.bik", {.frames = 2}));
  ASSERT_NE(video, nullptr);
  ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  std::vector<uint16_t> buffer(32 * 24);
  ASSERT_EQ(platform::BinkCopyToBuffer(video.get(), buffer.data(), 64, 24, 0, 0, platform::kBinkSurface555), 0);
  EXPECT_EQ(buffer[0], videotest::Pack555(FrameColour(0)));
  // -1 is what BinkDDSurfaceType returns for a surface the library cannot copy to, so passing that
  // result straight on must give the error value 1 here. A null buffer and a pitch of 0 are
  // refused in the same way.
  EXPECT_EQ(platform::BinkCopyToBuffer(video.get(), buffer.data(), 64, 24, 0, 0, -1), 1);
  EXPECT_EQ(platform::BinkCopyToBuffer(video.get(), nullptr, 64, 24, 0, 0, platform::kBinkSurface565), 1);
  EXPECT_EQ(platform::BinkCopyToBuffer(video.get(), buffer.data(), 0, 24, 0, 0, platform::kBinkSurface565), 1);
}

// The place is where the picture's top left corner lands in the buffer; it may be negative or
// beyond the far edge.
struct PlaceCase {
  const char* what;
  int x, y;
};

// A 16x12 picture of 4x4 blocks into a 24x20 buffer: every copied pixel is
// the block colour of its place in the picture, every other pixel is
// untouched.
TEST_F(VideoLibraryTest, CopyLandsAtItsPlaceClippedNeverScaled) {
  const auto path = dir_.Path() / "blocks.bik";
  videotest::WriteBlockClip(path, 16, 12);
  Video video = Open(path.string());
  ASSERT_NE(video, nullptr);
  ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  constexpr int kWidth = 24;
  constexpr int kHeight = 20;
  constexpr uint16_t kBackground = 0x1234;
  // At (-5, -3) the picture's columns 5 to 15 and rows 3 to 11 remain, 11 x 9 pixels in the
  // buffer's corner. At (20, 17) only its first 4 columns and 3 rows fit. At x = -16 its last
  // column falls on -1, and at y = 20 its first row is one below the buffer, so both cases catch a
  // clip that is off by one.
  const PlaceCase cases[] = {
      {"inside", 3, 5},          {"top-left corner", 0, 0},  {"cut on the left and top", -5, -3},
      {"cut on the right and bottom", 20, 17}, {"wholly to the left", -16, 0}, {"wholly below", 0, 20},
      {"far outside", 100000, -100000},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto buffer = CopyOf(video.get(), kWidth, kHeight, c.x, c.y, kBackground);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Turns the buffer's pixel into a place in the picture. With c.x = -5, buffer column 0 is
        // picture column 5.
        const int px = x - c.x;
        const int py = y - c.y;
        const bool inside = px >= 0 && px < 16 && py >= 0 && py < 12;
        const uint16_t expected = inside ? Pack565(videotest::BlockColour(px, py)) : kBackground;
        // Stops at the first wrong pixel, since one misplaced copy could otherwise report up to
        // 480 of them.
        ASSERT_EQ(buffer[static_cast<size_t>(y) * kWidth + x], expected) << "at " << x << "," << y;
      }
    }
  }
}

TEST_F(VideoLibraryTest, NextFrameIsDueAtTheFileRateOnTheVirtualClock) {
  // 80 ms a frame.
  Video video = Open(Clip("paced.bik", {.frames = 10, .rate = 25, .rateDiv = 2}));
  ASSERT_NE(video, nullptr);
  // Time that passes between opening and the first frame must not count against the video, so the
  // clock moves well on before anything is shown.
  platform::AdvanceVirtualClock(1000);
  // The first frame is due at once; the timing starts with it.
  EXPECT_EQ(platform::BinkWait(video.get()), 0);
  ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  // The reference for all due times up to the pause: frame n is due at start + (n - 1) * 80.
  const uint32_t start = platform::timeGetTime();
  for (uint32_t n = 2; n <= 4; ++n) {
    platform::BinkNextFrame(video.get());
    // Moves to one millisecond before frame n is due. For n = 2 that is start + 79, and for n = 3
    // the clock goes from start + 80 to start + 159, again a step of 79.
    platform::AdvanceVirtualClock(start + (n - 1) * 80 - 1 - platform::timeGetTime());
    EXPECT_EQ(platform::BinkWait(video.get()), 1) << "frame " << n << " one ms early";
    platform::AdvanceVirtualClock(1);
    EXPECT_EQ(platform::BinkWait(video.get()), 0) << "frame " << n << " on time";
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  }

  // Behind by less than the lag limit: the frames follow at once until the
  // timing is met again, none dropped.
  platform::BinkNextFrame(video.get());  // frame 5, due at start + 320
  // The clock stands at start + 240 and goes to start + 520, which makes frame 5 late by 200 ms.
  // Frames 5, 6 and 7 were due at 320, 400 and 480 and follow at once; frame 8, due at 560, has to
  // wait again.
  platform::AdvanceVirtualClock(start + 320 + 200 - platform::timeGetTime());
  for (uint32_t n = 5; n <= 7; ++n) {
    EXPECT_EQ(platform::BinkWait(video.get()), 0) << "frame " << n;
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
    // A library that skipped frames to catch up would already be at a higher number here.
    EXPECT_EQ(video->FrameNum, n);
    platform::BinkNextFrame(video.get());
  }
  EXPECT_EQ(platform::BinkWait(video.get()), 1) << "frame 8 is due at start + 560";

  // Behind by more (the program was paused): the timing starts again at the
  // frame shown next.
  platform::AdvanceVirtualClock(5000);
  // Frame 8 is now 4960 ms late, beyond the lag limit. Without a new start the remaining frames
  // would all be overdue and rush by; instead frame 9 is due 80 ms after frame 8 is shown, which
  // the steps of 79 and 1 check.
  EXPECT_EQ(platform::BinkWait(video.get()), 0);
  ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  platform::BinkNextFrame(video.get());
  EXPECT_EQ(platform::BinkWait(video.get()), 1);
  platform::AdvanceVirtualClock(79);
  EXPECT_EQ(platform::BinkWait(video.get()), 1);
  platform::AdvanceVirtualClock(1);
  EXPECT_EQ(platform::BinkWait(video.get()), 0);
}

TEST_F(VideoLibraryTest, GotoDecodesThatFrameAndRestartsItsTiming) {
  Video video = Open(Clip("goto.bik", {.frames = 8}));
  ASSERT_NE(video, nullptr);
  // Five frames shown and stepped leave the video at frame 6, so the first move goes backwards.
  for (int f = 0; f < 5; ++f) {
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
    platform::BinkNextFrame(video.get());
  }
  // Targets count from 1 and are held within the video: 0 becomes 1 and 99 becomes 8, the last
  // frame. The list goes back to the start, forward, and back from the end, since each move begins
  // where the one before it left off.
  const struct {
    uint32_t target;
    uint32_t expected;
  } moves[] = {{1, 1}, {4, 4}, {0, 1}, {99, 8}, {6, 6}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.target);
    platform::BinkGoto(video.get(), move.target, 0);
    EXPECT_EQ(video->FrameNum, move.expected);
    // The clock has not moved at all, so this is 0 only because a move makes its target frame due
    // at once.
    EXPECT_EQ(platform::BinkWait(video.get()), 0);
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0) << platform::BinkGetError();
    EXPECT_EQ(CopyOf(video.get(), 32, 24, 0, 0)[0], Pack565(FrameColour(static_cast<int>(move.expected) - 1)));
  }
}

TEST_F(VideoLibraryTest, AFileHeldInMemoryPlaysAsFromDisk) {
  // Declared before the video and so destroyed after it: the bytes stay valid until the video is
  // closed.
  const auto bytes = videotest::ReadBytes(Clip("memory.avi", {.frames = 4, .container = VideoContainer::kAvi}));
  Video video(platform::BinkOpenMemory(bytes.data(), bytes.size(), 0));
  ASSERT_NE(video, nullptr) << platform::BinkGetError();
  EXPECT_EQ(video->Frames, 4u);
  for (int f = 0; f < 4; ++f) {
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
    EXPECT_EQ(CopyOf(video.get(), 32, 24, 0, 0)[0], Pack565(FrameColour(f)));
    platform::BinkNextFrame(video.get());
  }
  // All four frames have been played, so this move has to go back within the memory block just as
  // it would in a file.
  platform::BinkGoto(video.get(), 2, 0);
  ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  EXPECT_EQ(CopyOf(video.get(), 32, 24, 0, 0)[0], Pack565(FrameColour(1)));

  // A null pointer with a size, and a valid pointer with no bytes, both give no video.
  EXPECT_EQ(platform::BinkOpenMemory(nullptr, 10, 0), nullptr);
  EXPECT_EQ(platform::BinkOpenMemory(bytes.data(), 0, 0), nullptr);
}

TEST_F(VideoLibraryTest, FilesThatCannotOpenSayWhy) {
  const auto text = dir_.Write("video/notes.bik", "#BINKFILENAME this is a script, not a video\n");
  const auto empty = dir_.Write("video/empty.bik", "");
  std::vector<char> noise(3000);
  // The formula makes the same bytes on every run, beginning 13, 151, 38, so a failure can be
  // repeated.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  const auto random = dir_.Path() / "video/noise.bik";
  videotest::WriteBytes(random, noise);
  const std::string names[] = {(dir_.Path() / "video/missing.bik").string(), text.string(), empty.string(),
                               random.string()};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(platform::BinkOpen(name.c_str(), 0), nullptr);
    // The reason has to hold the path as it was passed in, so that a message shown to the user
    // tells which file failed.
    EXPECT_NE(std::string(platform::BinkGetError()).find(name), std::string::npos) << platform::BinkGetError();
  }
}

// The three numbers are fractions of the file's size, and the junk is placed after the cut, by the
// size that is left. A from of 1.0 starts at the end and so writes no junk.
struct DamageCase {
  const char* what;
  VideoContainer container;
  // Keeps the bytes [0, keep) and overwrites [from, from + length) with junk.
  double keep;
  double from;
  double length;
};

// Broken data never hangs or crashes: the video either does not open, or it
// plays to its count, a failure ending it early with the reason.
TEST_F(VideoLibraryTest, DamagedFilesEndAtTheirCountWithTheReason) {
  const DamageCase cases[] = {
      {"cut in half, count stated", VideoContainer::kAvi, 0.5, 1.0, 0.0},
      {"cut in half, count counted", VideoContainer::kMatroska, 0.5, 1.0, 0.0},
      {"junk in the middle, count stated", VideoContainer::kAvi, 1.0, 0.4, 0.2},
      {"junk in the middle, count counted", VideoContainer::kMatroska, 1.0, 0.4, 0.2},
      {"only the header", VideoContainer::kMatroska, 0.02, 1.0, 0.0},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = videotest::ReadBytes(
        Clip("whole", {.frames = 12, .width = 64, .height = 48, .noisy = true, .container = c.container}));
    bytes.resize(static_cast<size_t>(bytes.size() * c.keep));
    const size_t from = static_cast<size_t>(bytes.size() * c.from);
    // Held to the end of the bytes. For 10000 bytes with from 0.4 and length 0.2, the junk covers
    // the bytes from 4000 up to 6000.
    const size_t to = std::min(bytes.size(), from + static_cast<size_t>(bytes.size() * c.length));
    for (size_t i = from; i < to; ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    const auto path = dir_.Path() / "damaged.bik";
    videotest::WriteBytes(path, bytes);

    Video video(platform::BinkOpen(path.string().c_str(), 0));
    // Refusing a damaged file is a good outcome too, as long as a reason is given; which cases
    // open is left to the library.
    if (video == nullptr) {
      EXPECT_NE(std::string(platform::BinkGetError()), "");
      continue;
    }
    bool failed = false;
    std::vector<uint16_t> buffer(64 * 48);
    // The bound ends the loop even if FrameNum never moved. A sound run of 12 frames leaves by the
    // break at the last frame, before the bound is reached.
    for (uint32_t step = 0; step <= video->Frames; ++step) {
      if (platform::BinkDoFrame(video.get()) != 0) {
        failed = true;
        EXPECT_NE(std::string(platform::BinkGetError()).find("could not be read"), std::string::npos)
            << platform::BinkGetError();
        break;
      }
      platform::BinkCopyToBuffer(video.get(), buffer.data(), 128, 48, 0, 0, platform::kBinkSurface565);
      if (video->FrameNum == video->Frames) break;
      platform::BinkNextFrame(video.get());
    }
    // Holds on both ways out of the loop. A decode that fails has to move FrameNum to the count
    // itself, so that a caller waiting for the last frame also stops.
    EXPECT_EQ(video->FrameNum, video->Frames);
    if (failed) {
      // Over for good: a move back does not bring it back.
      platform::BinkGoto(video.get(), 1, 0);
      EXPECT_EQ(video->FrameNum, video->Frames);
      EXPECT_EQ(platform::BinkDoFrame(video.get()), 1);
    }
  }
}

// The answer is the layout value that BinkCopyToBuffer takes. Surfaces of 8, 24 and 32 bits, and a
// null surface, give -1, which that call refuses.
TEST_F(VideoLibraryTest, SurfaceTypesOfTheSixteenBitLayoutsOnly) {
  const struct {
    platform::PixelFormat format;
    int type;
  } cases[] = {
      {platform::PixelFormat::Rgb565(), platform::kBinkSurface565},
      {platform::PixelFormat::Rgb555(), platform::kBinkSurface555},
      {platform::PixelFormat::Indexed8(), -1},
      {platform::PixelFormat::Rgb888(24), -1},
      {platform::PixelFormat::Rgb888(32), -1},
  };
  for (const auto& c : cases) {
    platform::Surface surface(8, 8, c.format);
    EXPECT_EQ(platform::BinkDDSurfaceType(&surface), c.type) << c.format.bitsPerPixel;
  }
  EXPECT_EQ(platform::BinkDDSurfaceType(nullptr), -1);
}

// The sound track on a mixer that only moves when the test mixes.
class VideoSoundTest : public VideoLibraryTest {
 protected:
  // The base class clears the sound system, so it has to run before the device is handed over.
  // Manual pacing is chosen before the device is opened.
  void SetUp() override {
    VideoLibraryTest::SetUp();
    platform::SetAudioPacingForTests(platform::AudioPacing::kManual);
    device_ = platform::AudioDevice::Open();
    platform::BinkSetSoundSystem(device_.get());
  }
  void TearDown() override {
    // The library is given a bare pointer to the device, so it is taken away before the device is
    // destroyed.
    platform::BinkSetSoundSystem(nullptr);
    device_.reset();
    platform::SetAudioPacingForTests(std::nullopt);
    VideoLibraryTest::TearDown();
  }

  // The left channel of the next `ms` milliseconds of the mix.
  std::vector<int16_t> Mix(int ms) {
    // Multiplies before dividing, because ms / 1000 in whole numbers would be 0 for each length
    // used here.
    const size_t frames = static_cast<size_t>(platform::kMixerRate) * ms / 1000;
    std::vector<int16_t> out(frames * 2);
    device_->GetMixer().Mix(out.data(), frames);
    std::vector<int16_t> left(frames);
    // The mix holds left and right samples in turn, so the left ones are at the even places.
    for (size_t i = 0; i < frames; ++i) left[i] = out[2 * i];
    return left;
  }

  // The fixture owns the device; the library only borrows it through BinkSetSoundSystem.
  std::unique_ptr<platform::AudioDevice> device_;
};

TEST_F(VideoSoundTest, TheTrackStartsWithTheFirstFrameAndFollowsTheFrames) {
  Video video = Open(Clip("sound.bik", {.frames = 8, .sound = true}));
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->NumTracks, 1u);
  EXPECT_EQ(device_->GetMixer().PlayingCount(), 0u);  // nothing before the first frame

  ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  EXPECT_EQ(device_->GetMixer().PlayingCount(), 1u);
  // The middle of each 100 ms stretch holds its frame's level (the
  // resampler smooths the steps between them).
  for (int f = 0; f < 3; ++f) {
    // Only the first frame is ever decoded in this test, yet the level moves on to that of the
    // second and third: once started, the track runs by the mixer and not by the frames shown. The
    // sample in the middle is 50 ms from either step in level.
    const auto left = Mix(100);
    EXPECT_NEAR(left[left.size() / 2], videotest::FrameLevel(f), 20) << "frame " << f;
    platform::BinkWait(video.get());  // keeps the track fed between frames
  }
}

TEST_F(VideoSoundTest, GotoRestartsTheTrackAtTheFramesTime) {
  Video video = Open(Clip("restart.bik", {.frames = 8, .sound = true}));
  ASSERT_NE(video, nullptr);
  ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  // Plays into the third frame's stretch, so the track is under way when the first move comes.
  Mix(250);
  const struct {
    uint32_t frame;
  } moves[] = {{1}, {6}, {3}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.frame);
    platform::BinkGoto(video.get(), move.frame, 0);
    EXPECT_EQ(device_->GetMixer().PlayingCount(), 0u);  // silent until the frame shows
    // Nothing of the old place may be left over in the mix, even though a track was playing just
    // before the move.
    EXPECT_EQ(Mix(20)[10], 0);
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
    const auto left = Mix(60);
    // Frame 6 begins at 500 ms, so its level is FrameLevel(5). The middle of the 60 ms mixed lies
    // 30 ms into the frame, clear of the steps at both of its ends.
    EXPECT_NEAR(left[left.size() / 2], videotest::FrameLevel(static_cast<int>(move.frame) - 1), 20);
  }
}

TEST_F(VideoSoundTest, ClosingStopsTheTrackAndADeviceGoneFirstLeavesItSilent) {
  const std::string path = Clip("close.bik", {.frames = 4, .sound = true});
  {
    Video video = Open(path);
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
    EXPECT_EQ(device_->GetMixer().PlayingCount(), 1u);
  }
  // The block above ended with the video still playing, so closing it is what must take the track
  // out of the mixer.
  EXPECT_EQ(device_->GetMixer().PlayingCount(), 0u);

  Video video = Open(path);
  ASSERT_NE(video, nullptr);
  // The video was opened with the device in place and outlives it. Its frames and its waits must
  // go on working with no mixer to feed.
  platform::BinkSetSoundSystem(nullptr);
  device_.reset();
  for (int f = 0; f < 4; ++f) {
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
    platform::BinkWait(video.get());
    platform::BinkNextFrame(video.get());
  }
}

// A width other than 0 sets both width and height, so a case that changes one of them has to give
// the other as well.
struct HeaderCase {
  const char* what;
  int soundRate;  // of the clip as written
  // What the header is made to state; 0 leaves it.
  uint32_t width;
  uint32_t height;
  uint32_t frames;
  uint32_t statedSoundRate;
  bool damaged;  // junk in the frames too
  const char* refusal;  // a part of the reason, or null when it opens
  uint32_t tracks;
};

// A header may state a picture, a frame count or a sound rate no video of
// the program has; what it costs to open or play the file stays bounded: a
// picture beyond twice the screen is refused before a frame is decoded, a
// count the file cannot hold is counted, and an absurd sound rate (each
// packet would become minutes of sound) leaves the video silent.
TEST_F(VideoSoundTest, HeadersStatingMoreThanAVideoCanBeAreBounded) {
  // The limit is 1280 x 960: 1281 and 961 are each one too many while the other side stays small.
  // Sound rates are tried on both sides of 4000 Hz; the clip at 4000 is written at that rate,
  // while those at 1 and 3999 only state it. The count of two billion has to come out as the 12
  // frames the file holds.
  const HeaderCase cases[] = {
      {"a picture of 4096 x 4096 stated, frames damaged", 22050, 4096, 4096, 0, 0, true, "too large (4096x4096)", 0},
      {"a picture one pixel wider than twice the screen", 22050, 1281, 24, 0, 0, false, "too large (1281x24)", 0},
      {"a picture one pixel taller than twice the screen", 22050, 32, 961, 0, 0, false, "too large (32x961)", 0},
      {"two billion frames stated", 22050, 0, 0, 2000000000, 0, false, nullptr, 1},
      {"a sound track of 1 Hz", 22050, 0, 0, 0, 1, false, nullptr, 0},
      {"a sound track of 3999 Hz", 22050, 0, 0, 0, 3999, false, nullptr, 0},
      {"a sound track of 4000 Hz, the lowest played", 4000, 0, 0, 0, 0, false, nullptr, 1},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = videotest::ReadBytes(Clip("whole.avi", {.frames = 12,
                                                           .sound = true,
                                                           .soundRate = c.soundRate,
                                                           .noisy = true,
                                                           .container = VideoContainer::kAvi}));
    if (c.width != 0) videotest::SetAviPictureSize(bytes, c.width, c.height);
    if (c.frames != 0) videotest::SetAviFrameCount(bytes, c.frames);
    if (c.statedSoundRate != 0) videotest::SetAviSoundRate(bytes, c.statedSoundRate);
    if (c.damaged) {
      // Changes one byte in every 97 between 60 and 70 percent of the file. In 97000 bytes that
      // makes 100 bytes, from 58200 up to 67900.
      for (size_t i = bytes.size() * 6 / 10; i < bytes.size() * 7 / 10; i += 97) bytes[i] = static_cast<char>(i);
    }
    const auto path = dir_.Path() / "header.bik";
    videotest::WriteBytes(path, bytes);

    Video video(platform::BinkOpen(path.string().c_str(), 0));
    if (c.refusal != nullptr) {
      EXPECT_EQ(video.get(), nullptr);
      EXPECT_NE(std::string(platform::BinkGetError()).find(c.refusal), std::string::npos) << platform::BinkGetError();
      continue;
    }
    ASSERT_NE(video, nullptr) << platform::BinkGetError();
    EXPECT_EQ(video->Frames, 12u);
    // 0 for a rate that is too low: the video still opens and plays all its frames, only without
    // sound.
    EXPECT_EQ(video->NumTracks, c.tracks);
    for (uint32_t frame = 1; frame <= 12; ++frame) {
      ASSERT_EQ(platform::BinkDoFrame(video.get()), 0) << frame;
      // Takes 100 ms of sound for each frame, so the track is really decoded and used up instead
      // of only being opened.
      Mix(100);
      platform::BinkWait(video.get());
      platform::BinkNextFrame(video.get());
    }
    EXPECT_EQ(video->FrameNum, 12u);
  }
}

// A stream may change its channels on the way; the frames after the change
// are resampled as they are, not read as the first ones were.
TEST_F(VideoSoundTest, ATrackThatTurnsMonoOnTheWayPlaysOn) {
  const auto path = dir_.Path() / "turns.bik";
  videotest::WriteClipWithChangingTrack(path, 8, 2);
  Video video = Open(path.string());
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->NumTracks, 1u);
  for (uint32_t frame = 1; frame <= 8; ++frame) {
    ASSERT_EQ(platform::BinkDoFrame(video.get()), 0) << frame;
    // Checked at each frame, so a track that is dropped at the change of channels fails at that
    // point and not only at the end.
    EXPECT_EQ(device_->GetMixer().PlayingCount(), 1u) << frame;
    Mix(100);
    platform::BinkWait(video.get());
    platform::BinkNextFrame(video.get());
  }
  EXPECT_EQ(video->FrameNum, 8u);
}

TEST_F(VideoSoundTest, WithoutADeviceTheVideoIsSilent) {
  // Only the library loses the device. The fixture still owns it, so its mixer can be asked below
  // whether anything was started.
  platform::BinkSetSoundSystem(nullptr);
  Video video = Open(Clip("silent.bik", {.frames = 3, .sound = true}));
  ASSERT_NE(video, nullptr);
  // The file has a track, but the count tells what will be played, and without a device that is
  // nothing.
  EXPECT_EQ(video->NumTracks, 0u);
  ASSERT_EQ(platform::BinkDoFrame(video.get()), 0);
  EXPECT_EQ(device_->GetMixer().PlayingCount(), 0u);
}

}  // namespace
