// The video glue over the sound layer and the raster library's screen:
// opening by name or script, frame sounds in both copy modes, the copy to
// the screen, the end of a video, and every way a video can fail.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "display/raster/raster.h"
#include "media/sound/global_sounds.h"
#include "media/video/bink_video.h"
#include "platform/clock.h"
#include "platform/present.h"
#include "platform/surface.h"
#include "tests/media/sound_fixture.h"
#include "tests/video/video_clips.h"

namespace {

using videotest::ClipSpec;
using videotest::FrameColour;
using videotest::Pack565;

// Reads one 16-bit pixel. The pitch counts bytes while x counts pixels, hence the doubling of x
// alone. Nothing checks the range or the depth, so a caller must stay inside a surface of two
// bytes a pixel.
uint16_t PixelAt(const platform::Surface& surface, int x, int y) {
  uint16_t v;
  std::memcpy(&v, surface.Pixels() + static_cast<size_t>(y) * surface.Pitch() + static_cast<size_t>(x) * 2, 2);
  return v;
}

// Each test starts with a fresh 640 x 480 screen of 16 bits, a video root in the test's own folder
// and no video open. The glue keeps its state in globals (gBink, gBinkScriptSounds, the video
// path), so what SetUp sets has to be undone in TearDown or it would reach the next test.
class BinkGlueTest : public soundtest::SoundLayerTest {
 protected:
  // The order matters: the clock goes into its test mode before the sound layer starts, and the
  // primary surface can be fetched only once the display mode is set and the raster library is up.
  void SetUp() override {
    platform::ResetClockForTests(true);
    SoundLayerTest::SetUp();
    raster::SetEmulatedDisplay(raster::EmulatedDisplay{});
    rl_setdisplaymode(640, 480, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    primary_ = raster::PrimarySurface();
    ASSERT_NE(primary_, nullptr);
    // The root ends in a slash because the glue puts the file name straight after it, as the sound
    // log's line for voiced.bik shows.
    BinkSetVideoPath((dir_.Path() / "video").string().append("/").c_str());
    BinkInit(640, 480);
    // Forgets anything presented during the set-up, so a null LastPresentedFrame in a test means
    // that the test's own calls presented nothing.
    platform::ForgetPresentedFrameForTests();
  }

  // Takes things down in the reverse order: the video closes while the screen and the sound device
  // it was opened with still exist.
  void TearDown() override {
    BinkShutdown();
    BinkSetVideoPath(nullptr);
    rl_shutdowndirectdraw();
    SoundLayerTest::TearDown();
    platform::ResetClockForTests(false);
  }

  // A clip under the video root ("video/<name>").
  void Clip(const std::string& name, const ClipSpec& spec) { videotest::WriteSolidClip(dir_.Path() / "video" / name, spec); }
  void Script(const std::string& name, const std::string& text) { dir_.Write("video/" + name, text); }

  // Opens with the program's sound device, as the screens do.
  int Open(const std::string& name, int preload = 0) {
    return BinkOpenScript(name.c_str(), sound_.GetDirectSoundPtr(), 0x80000, preload);
  }

  // Frame sounds the sound log shows, without times and without the video
  // track's own line.
  std::vector<std::string> FrameSoundsLogged() const {
    // The log writes script sounds in capitals, so "AUDIO" picks out their lines. The cut after
    // the first space drops the leading field and leaves, for instance, "AUDIO\A.WAV".
    std::vector<std::string> sounds;
    for (const std::string& start : SoundLogStarts()) {
      if (start.find("AUDIO") != std::string::npos) sounds.push_back(start.substr(start.find(' ') + 1));
    }
    return sounds;
  }

  // Borrowed from the raster library, which ends it in rl_shutdowndirectdraw. Tests pass its
  // address, since BinkShowFrame takes a pointer to the surface pointer.
  platform::Surface* primary_ = nullptr;
};

// One name to open and what must follow: the return value, the message box, and the number of
// script lines left in gBinkScriptSounds.
struct OpenCase {
  const char* what;
  const char* name;
  int result;
  const char* message;  // a part of the box shown, or "" for none
  int sounds;
};

TEST_F(BinkGlueTest, OpeningByNameOrScriptAndEveryWayItFails) {
  Clip("clip.bik", {.frames = 3});
  // The wave file is never written, yet the script must open without a box: with preload 0 a sound
  // is not looked for at opening.
  Script("clip.bis", "#BINKFILENAME clip.bik\n#SOUNDEF\n#NUMSOUNDS 2\naudio\\a.wav 0\nnone 1\n");
  Script("novideo.bis", "#BINKFILENAME gone.bik\n#SOUNDEF\n#NUMSOUNDS 0\n");
  // 25 lines against a table that keeps 20. The surplus is reported in a box, but the video still
  // opens, so the result stays 1.
  std::string many = "#BINKFILENAME clip.bik\n#SOUNDEF\n#NUMSOUNDS 25\n";
  for (int i = 0; i < 25; ++i) many += "audio\\s" + std::to_string(i) + ".wav " + std::to_string(i) + "\n";
  Script("many.bis", many);
  // A video whose header states a picture far beyond the screen.
  Clip("huge.bik", {.frames = 3, .container = demotools::VideoContainer::kAvi});
  auto huge = videotest::ReadBytes(dir_.Path() / "video" / "huge.bik");
  // Only the stated size changes; the frames inside remain 32 x 24. The refusal therefore has to
  // come from the header at opening, not from decoding.
  videotest::SetAviPictureSize(huge, 4096, 4096);
  videotest::WriteBytes(dir_.Path() / "video" / "huge.bik", huge);

  const OpenCase cases[] = {
      {"a video by its name", "clip.bik", 1, "", 0},
      {"a script", "clip.bis", 1, "", 2},
      {"a script spelt in capitals", "CLIP.BIS", 1, "", 2},
      {"a missing script, silently", "missing.bis", 0, "", 0},
      {"a missing video", "missing.bik", 0, "Bink Error, can't open", 0},
      {"a script whose video is missing", "novideo.bis", 0, "Bink Error, can't open", 0},
      {"a script of 25 sounds", "many.bis", 1, "Too many sounds in bink script", 20},
      {"a video stating a picture of 4096 x 4096", "huge.bik", 0, "Bink Error, can't open", 0},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    // With a good video already open, the null gBink below proves that a failed opening also
    // closes the one before it.
    ASSERT_EQ(Open("clip.bik"), 1);  // a video open before
    // Made after the first opening, so it gathers just the boxes of the case itself.
    soundtest::MessageBoxes boxes;
    EXPECT_EQ(Open(c.name), c.result);
    EXPECT_EQ(gBinkScriptSounds.count, c.sounds);
    if (c.result == 0) {
      // The caller skips the video, and a screen waiting for its end goes on.
      EXPECT_EQ(gBink, nullptr);
      EXPECT_TRUE(BinkIsDone());
      EXPECT_EQ(BinkShowFrame(&primary_, 0, 0, 0), 0);
    } else {
      ASSERT_NE(gBink, nullptr);
      // Each case that succeeds leads to clip.bik, hence 3 frames whichever way it was named.
      // Frame numbers count from 1.
      EXPECT_EQ(gBink->Frames, 3u);
      EXPECT_EQ(BinkGetFrameNum(gBink), 1u);
    }
    boxes.ExpectOneHolding(c.message);
  }
}

// A long root (a deep folder of the data paths) still finds its videos.
TEST_F(BinkGlueTest, ALongVideoRootIsKeptWhole) {
  std::string deep = (dir_.Path() / "video").string();
  while (deep.size() < 400) deep += "/deeper";
  // Written directly because Clip would put it under the usual root. WriteSolidClip creates the
  // missing folders.
  videotest::WriteSolidClip(deep + "/clip.bik", {.frames = 2});
  BinkSetVideoPath((deep + "/").c_str());
  EXPECT_EQ(Open("clip.bik"), 1);
  EXPECT_STREQ(BinkGetVideoPath(), (deep + "/").c_str());
  BinkSetVideoPath(nullptr);
  EXPECT_STREQ(BinkGetVideoPath(), "");
}

// In surface mode a line numbered n plays on the call that shows frame n, counted from 0. Call 0
// plays a, call 1 meets "none", call 2 plays both b and c, and call 3 adds nothing. The line for d
// names frame 7 of a 4-frame clip and never plays.
TEST_F(BinkGlueTest, SurfaceModePlaysTheLinesOfTheFrameBeforeTheOneShown) {
  // d.wav exists too, so its absence from the log can only come from its frame number.
  for (const char* name : {"a", "b", "c", "d"}) WriteWaveMs(std::string("audio\\") + name + ".wav", 50);
  Clip("clip.bik", {.frames = 4});
  Script("clip.bis",
         "#BINKFILENAME clip.bik\n#SOUNDEF\n#NUMSOUNDS 5\n"
         "audio\\a.wav 0\nnone 1\naudio\\b.wav 2\naudio\\c.wav 2\naudio\\d.wav 7\n");
  ASSERT_EQ(Open("clip.bis"), 1);
  soundtest::MessageBoxes boxes;
  // The log grows and is never cleared, so each entry holds all sounds up to that call.
  const std::vector<std::vector<std::string>> expected = {
      {"A.WAV"}, {"A.WAV"}, {"A.WAV", "B.WAV", "C.WAV"}, {"A.WAV", "B.WAV", "C.WAV"}};
  for (int shown = 0; shown < 4; ++shown) {
    SCOPED_TRACE(shown);
    // The call that shows the last frame already returns 0, so four frames give 1, 1, 1, 0.
    EXPECT_EQ(BinkShowFrame(&primary_, kBinkCopyToSurface, 0, 0), shown < 3 ? 1 : 0);
    std::vector<std::string> names;
    for (const std::string& s : FrameSoundsLogged()) names.push_back(s.substr(s.find('\\') + 1));
    EXPECT_EQ(names, expected[shown]);
  }
  EXPECT_EQ(boxes.Count(), 0) << "\"none\" is never looked for: " << boxes.Text();
}

// In memory mode the line's number is matched with the frame number, counted from 1, after the
// move. The first call moves to 2 ("none"), the second to 3 (c plays), the third to 4, where the
// fourth stays. Numbers 0 and 1 are never moved to, so a and b stay silent.
TEST_F(BinkGlueTest, MemoryModePlaysTheLinesOfTheFrameItMovesTo) {
  for (const char* name : {"a", "b", "c"}) WriteWaveMs(std::string("audio\\") + name + ".wav", 50);
  Clip("clip.bik", {.frames = 4});
  Script("clip.bis", "#BINKFILENAME clip.bik\n#SOUNDEF\n#NUMSOUNDS 4\naudio\\a.wav 0\naudio\\b.wav 1\n"
                     "none 2\naudio\\c.wav 3\n");
  ASSERT_EQ(Open("clip.bis"), 1);
  soundtest::MessageBoxes boxes;
  std::vector<size_t> logged;
  for (int shown = 0; shown < 4; ++shown) {
    BinkShowFrame(&primary_, kBinkCopyToMemory, 6, 4);
    logged.push_back(FrameSoundsLogged().size());
    // The frame is in the memory image at its place; the screen is untouched.
    const uint16_t* image = BinkGetMemoryImage();
    ASSERT_NE(image, nullptr);
    // The image is indexed in pixels, 640 to a row as given to BinkInit. The pixel to the left
    // must still be 0, which pins the picture's left edge to x = 6.
    EXPECT_EQ(image[4 * 640 + 6], Pack565(FrameColour(shown)));
    EXPECT_EQ(image[4 * 640 + 5], 0);
  }
  // Lines for frames 0 and 1 never play; frame 3's plays as frame 3 is reached.
  EXPECT_EQ(logged, (std::vector<size_t>{0, 1, 1, 1}));
  EXPECT_EQ(FrameSoundsLogged(), std::vector<std::string>{"AUDIO\\C.WAV"});
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
  EXPECT_EQ(PixelAt(*primary_, 6, 4), 0);
}

TEST_F(BinkGlueTest, TheLastFrameIsCopiedAgainAndTheVideoStaysAtItsEnd) {
  Clip("clip.bik", {.frames = 3});
  ASSERT_EQ(Open("clip.bik"), 1);
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 100, 50), 1);
  EXPECT_FALSE(BinkIsDone());
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 100, 50), 1);
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 100, 50), 0);
  EXPECT_TRUE(BinkIsDone());
  EXPECT_EQ(BinkGetFrameNum(gBink), 3u);
  // Wipes the screen, so the colour found below can only come from a new copy of the last frame.
  std::memset(primary_->Pixels(), 0, static_cast<size_t>(primary_->Pitch()) * primary_->Height());
  // At the end a call neither wraps round nor moves on: it copies frame 3 again and returns 0.
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 100, 50), 0);
  EXPECT_EQ(PixelAt(*primary_, 100, 50), Pack565(FrameColour(2)));
  EXPECT_EQ(BinkGetFrameNum(gBink), 3u);

  EXPECT_EQ(BinkRewind(), 1);
  EXPECT_EQ(BinkGetFrameNum(gBink), 1u);
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 100, 50), 1);
  EXPECT_EQ(PixelAt(*primary_, 100, 50), Pack565(FrameColour(0)));

  EXPECT_EQ(BinkCloseVideo(), 1);
  // Closing with nothing open is harmless and says so with 0.
  EXPECT_EQ(BinkCloseVideo(), 0);
  EXPECT_TRUE(BinkIsAtEnd(nullptr));
  EXPECT_EQ(BinkGetFrameNum(nullptr), 0u);
}

TEST_F(BinkGlueTest, ACopyToTheScreenShowsAtOnceACopyElsewhereWaits) {
  Clip("clip.bik", {.frames = 2, .width = 40, .height = 30});
  ASSERT_EQ(Open("clip.bik"), 1);
  // Same size and format as the screen, so the only difference under test is that it is not the
  // primary surface.
  platform::Surface back(640, 480, platform::PixelFormat::Rgb565());
  platform::Surface* backPtr = &back;
  ASSERT_EQ(BinkShowFrame(&backPtr, 0, 300, 200), 1);
  EXPECT_EQ(PixelAt(back, 300, 200), Pack565(FrameColour(0)));
  EXPECT_EQ(platform::LastPresentedFrame().pixels, nullptr);

  ASSERT_EQ(BinkShowFrame(&primary_, 0, 300, 200), 0);
  const platform::FrameView shown = platform::LastPresentedFrame();
  ASSERT_NE(shown.pixels, nullptr);
  uint16_t inside;
  uint16_t outside;
  // A 40 x 30 picture at (300, 200) covers columns 300 to 339 and rows 200 to 229. The first pixel
  // read is its last corner, the second lies one step outside on both axes.
  std::memcpy(&inside, shown.pixels + 229 * shown.pitch + 339 * 2, 2);
  std::memcpy(&outside, shown.pixels + 230 * shown.pitch + 340 * 2, 2);
  EXPECT_EQ(inside, Pack565(FrameColour(1)));
  EXPECT_EQ(outside, 0);
}

TEST_F(BinkGlueTest, NoSurfaceOrOneOfAnotherDepthCopiesNothing) {
  Clip("clip.bik", {.frames = 2});
  ASSERT_EQ(Open("clip.bik"), 1);
  soundtest::MessageBoxes boxes;
  platform::Surface* none = nullptr;
  EXPECT_EQ(BinkShowFrame(nullptr, 0, 0, 0), 0);
  EXPECT_EQ(BinkShowFrame(&none, 0, 0, 0), 0);
  platform::Surface deep(64, 64, platform::PixelFormat::Rgb888(32));
  platform::Surface* deepPtr = &deep;
  EXPECT_EQ(BinkShowFrame(&deepPtr, 0, 0, 0), 0);
  // A refused surface does not use up a frame, unlike a surface that stays lost, where the video
  // moves on.
  EXPECT_EQ(BinkGetFrameNum(gBink), 1u);
  EXPECT_EQ(BinkInitSurface(&deep, 0, 0, 0), 0);
  // The four refused calls raise two boxes between them.
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_NE(boxes.Text().find("Unsupported primary surface format."), std::string::npos);
}

TEST_F(BinkGlueTest, UpdateCopiesToTheTargetOfInitSurface) {
  Clip("clip.bik", {.frames = 3});
  // The target is set before the video opens, because setting one closes any open video.
  // BinkUpdate takes no arguments and relies on it.
  ASSERT_EQ(BinkInitSurface(primary_, kBinkCopyToMemory, 5, 7), 1);
  ASSERT_EQ(Open("clip.bik"), 1);
  EXPECT_EQ(BinkUpdate(), 1);
  EXPECT_EQ(BinkGetMemoryImage()[7 * 640 + 5], Pack565(FrameColour(0)));
  // The pitch is in bytes: 640 pixels of 2 bytes.
  EXPECT_EQ(BinkGetMemoryPitch(), 1280);
  EXPECT_EQ(BinkGetMemoryHeight(), 480);

  // A new target closes the video that was open.
  ASSERT_EQ(BinkInitSurface(primary_, kBinkCopyToSurface, 10, 20), 1);
  EXPECT_EQ(gBink, nullptr);
  ASSERT_EQ(Open("clip.bik"), 1);
  EXPECT_EQ(BinkUpdate(), 1);
  EXPECT_EQ(PixelAt(*primary_, 10, 20), Pack565(FrameColour(0)));
  // Still blank, so the picture starts exactly at x = 10.
  EXPECT_EQ(PixelAt(*primary_, 9, 20), 0);
  EXPECT_NE(platform::LastPresentedFrame().pixels, nullptr);
}

TEST_F(BinkGlueTest, ASurfaceThatWillNotLockSkipsTheFrameInsteadOfHanging) {
  Clip("clip.bik", {.frames = 3});
  ASSERT_EQ(Open("clip.bik"), 1);
  // Restored after two failures: the frame is copied.
  primary_->SimulateLost(2);
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 0, 0), 1);
  EXPECT_EQ(PixelAt(*primary_, 0, 0), Pack565(FrameColour(0)));
  // Not restored in time: the frame is left out and the video goes on.
  primary_->SimulateLost(100);
  // Returns 1 although nothing was drawn: the return value tells whether the video goes on, not
  // whether the copy worked.
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 0, 0), 1);
  EXPECT_EQ(BinkGetFrameNum(gBink), 3u);
  while (primary_->IsLost()) primary_->Restore();
  // The screen still has the colour of frame 0, which proves that the second frame was never
  // copied.
  EXPECT_EQ(PixelAt(*primary_, 0, 0), Pack565(FrameColour(0)));
}

TEST_F(BinkGlueTest, ABrokenVideoIsReportedOnceAndEnds) {
  // Noise makes the frames take up real room in the file, so cutting it in half loses pictures
  // while the headers at the front survive and the opening succeeds.
  Clip("whole.avi", {.frames = 10, .noisy = true, .container = demotools::VideoContainer::kAvi});
  auto bytes = videotest::ReadBytes(dir_.Path() / "video/whole.avi");
  bytes.resize(bytes.size() / 2);
  videotest::WriteBytes(dir_.Path() / "video/broken.bik", bytes);
  ASSERT_EQ(Open("broken.bik"), 1);
  soundtest::MessageBoxes boxes;
  int shown = 0;
  while (BinkShowFrame(&primary_, 0, 0, 0) != 0) ASSERT_LT(++shown, 10);
  // A whole clip of 10 frames would return 1 nine times, so fewer means that the video ended
  // early.
  EXPECT_LT(shown, 9);
  EXPECT_TRUE(BinkIsDone());
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 0, 0), 0);
  // Rewinding does not revive a broken video, and the calls after it must not raise a second box.
  BinkRewind();
  EXPECT_TRUE(BinkIsDone());
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 0, 0), 0);
  EXPECT_EQ(boxes.Count(), 1) << boxes.Text();
  EXPECT_NE(boxes.Text().find("Bink Error, can't play"), std::string::npos) << boxes.Text();
  EXPECT_NE(boxes.Text().find("broken.bik"), std::string::npos) << boxes.Text();
}

TEST_F(BinkGlueTest, AVideoFromMemoryPlaysWithoutScriptSounds) {
  Clip("clip.bik", {.frames = 2});
  const auto bytes = videotest::ReadBytes(dir_.Path() / "video/clip.bik");
  // A stale count, planted to show that opening from memory clears the script's sounds.
  gBinkScriptSounds.count = 3;
  ASSERT_EQ(BinkOpenFromMemory(bytes.data(), bytes.size(), sound_.GetDirectSoundPtr()), 1);
  EXPECT_EQ(gBinkScriptSounds.count, 0);
  EXPECT_EQ(BinkShowFrame(&primary_, 0, 0, 0), 1);
  EXPECT_EQ(PixelAt(*primary_, 0, 0), Pack565(FrameColour(0)));

  soundtest::MessageBoxes boxes;
  // Bytes that are no video: the opening fails, and the clip that was playing is closed as well.
  const std::vector<char> junk(500, 'j');
  EXPECT_EQ(BinkOpenFromMemory(junk.data(), junk.size(), nullptr), 0);
  EXPECT_EQ(gBink, nullptr);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Text().find("Bink Error"), std::string::npos);
}

TEST_F(BinkGlueTest, TheSoundTrackIsLoggedWhenItStartsAndAgainAfterARewind) {
  Clip("voiced.bik", {.frames = 3, .sound = true});
  Clip("mute.bik", {.frames = 2});
  const std::string voiced = "-1 " + std::string(BinkGetVideoPath()) + "voiced.bik";

  ASSERT_EQ(Open("voiced.bik"), 1);
  EXPECT_EQ(gBink->NumTracks, 1u);
  // Opening alone logs nothing; the line comes once frames are shown, and once per run rather than
  // per frame.
  EXPECT_TRUE(SoundLogStarts().empty());
  BinkShowFrame(&primary_, 0, 0, 0);
  BinkShowFrame(&primary_, 0, 0, 0);
  EXPECT_EQ(SoundLogStarts(), std::vector<std::string>{voiced});
  EXPECT_EQ(sound_.GetDirectSoundPtr()->GetMixer().PlayingCount(), 1u);
  BinkRewind();
  BinkShowFrame(&primary_, 0, 0, 0);
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{voiced, voiced}));

  ASSERT_EQ(Open("mute.bik"), 1);
  EXPECT_EQ(sound_.GetDirectSoundPtr()->GetMixer().PlayingCount(), 0u);  // the first one's track stopped
  BinkShowFrame(&primary_, 0, 0, 0);
  // Still the two lines of voiced.bik, as a clip without a track adds none.
  EXPECT_EQ(SoundLogStarts().size(), 2u);
}

TEST_F(BinkGlueTest, PreloadLoadsTheScriptSoundsButNone) {
  WriteWaveMs("audio\\a.wav", 50);
  Clip("clip.bik", {.frames = 2});
  Script("clip.bis", "#BINKFILENAME clip.bik\n#SOUNDEF\n#NUMSOUNDS 2\nnone 0\naudio\\a.wav 1\n");
  soundtest::MessageBoxes boxes;
  ASSERT_EQ(Open("clip.bis", 1), 1);
  // Found before any frame is shown, so the loading was done by the opening itself.
  EXPECT_GE(FindGlobalSound("audio\\a.wav"), 0);
  EXPECT_EQ(FindGlobalSound("none"), -1);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
}

TEST_F(BinkGlueTest, IdleSleepSleepsWholeMillisecondsOfWhatIsOwed) {
  const uint32_t start = platform::timeGetTime();
  // Each call owes half a millisecond, and the rest is carried over: 200 x 500 makes 100 ms.
  // Rounding each call down would sleep 0 ms, rounding up 200.
  for (int i = 0; i < 200; ++i) BinkIdleSleep(500);
  EXPECT_NEAR(static_cast<double>(platform::timeGetTime() - start), 100.0, 1.0);
  // Below a millisecond owed nothing sleeps.
  const uint32_t before = platform::timeGetTime();
  BinkIdleSleep(1);
  BinkIdleSleep(1);
  // Allows 1 ms, in case a remainder carried over from the loop is completed here.
  EXPECT_LE(platform::timeGetTime() - before, 1u);
}

TEST_F(BinkGlueTest, ShutdownClosesTheVideoAndFreesTheImage) {
  Clip("clip.bik", {.frames = 2});
  ASSERT_EQ(Open("clip.bik"), 1);
  EXPECT_EQ(BinkShutdown(), 1);
  EXPECT_EQ(gBink, nullptr);
  EXPECT_EQ(BinkGetMemoryImage(), nullptr);
  // Memory mode with no image: the frames still move on.
  ASSERT_EQ(Open("clip.bik"), 1);
  // Opening works again after a shutdown without another BinkInit, but the image is gone, so this
  // call copies nothing. TearDown then calls BinkShutdown a second time, which must close this
  // video too.
  EXPECT_EQ(BinkShowFrame(&primary_, kBinkCopyToMemory, 0, 0), 1);
  EXPECT_EQ(BinkGetFrameNum(gBink), 2u);
}

}  // namespace
