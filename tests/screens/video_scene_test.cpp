// The video scene run as a program on the virtual clock with a clip made
// here: its frames follow the clip's rate and end at its count, they show in
// the shots at their place, its sound track and frame sound start in the
// sound log, a click skips it and the R key plays it again from frame 1;
// without the video decoder module beside the program the scene goes on
// without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/wave_file.h"
#include "tests/support/media_files.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/video/video_clips.h"

namespace {

using testsupport::ReadPng;
using testsupport::Rgb;

constexpr int kVideoFrames = 12;
constexpr int kFrameMs = 100;  // the clip's 10 frames a second
// One pass of the scene's loop on the virtual clock.
constexpr int kPassMs = 1;
constexpr int kVideoX = 200;
constexpr int kVideoY = 150;
constexpr int kVideoWidth = 160;
constexpr int kVideoHeight = 120;
constexpr int kSoundRate = 22050;

// A colour as a shot shows it: packed into 5-6-5 and widened back by
// repeating the bits.
Rgb Shown(Rgb c) {
  const int r = c.r >> 3;
  const int g = c.g >> 2;
  const int b = c.b >> 3;
  return {static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
          static_cast<uint8_t>((b << 3) | (b >> 2))};
}

const Rgb kVideoBackground = Shown({0, 0, 128});

// The frame whose colour a shot's pixel has, -1 for none. The clip's
// colours are exact in 5-6-5, which the shot widens back.
int FrameOf(Rgb pixel) { return videotest::FrameOfPixel(videotest::Pack565({pixel.r, pixel.g, pixel.b}), kVideoFrames); }

// What the scene reported: "frame N at T" and the other events, in order.
struct Event {
  std::string what;
  int frame = 0;
  int time = 0;
};

std::vector<Event> Events(const std::string& standardError) {
  std::vector<Event> events;
  std::istringstream in(standardError);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    Event e;
    words >> e.what;
    std::string at;
    if (e.what == "frame") {
      words >> e.frame >> at >> e.time;
    } else if (e.what == "ended" || e.what == "skipped" || e.what == "rewound") {
      words >> at >> e.time;
    } else {
      continue;
    }
    events.push_back(e);
  }
  return events;
}

// Frames 1 to kVideoFrames from events[first] on, each on its time from `start`:
// never early, and late only by the pass in which the idle sleep crossed
// its time, never more.
void ExpectFramesOnTime(const std::vector<Event>& events, size_t first, int start) {
  ASSERT_GE(events.size(), first + kVideoFrames);
  for (int f = 0; f < kVideoFrames; ++f) {
    const Event& e = events[first + static_cast<size_t>(f)];
    EXPECT_EQ(e.what, "frame");
    EXPECT_EQ(e.frame, f + 1);
    EXPECT_GE(e.time - start, f * kFrameMs) << "frame " << f + 1;
    EXPECT_LE(e.time - start, f * kFrameMs + kPassMs) << "frame " << f + 1;
  }
}

class VideoSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    videotest::WriteSolidClip(dir_.Path() / "video/clip.bik", {.frames = kVideoFrames,
                                                               .width = kVideoWidth,
                                                               .height = kVideoHeight,
                                                               .rate = 1000 / kFrameMs,
                                                               .sound = true,
                                                               .soundRate = kSoundRate});
    dir_.Write("video/clip.bis", "#BINKFILENAME video\\clip.bik\n#SOUNDEF\n#NUMSOUNDS 2\naudio\\ding.wav 3\nnone 5\n");
    const std::vector<uint8_t> silence(kSoundRate / 20, 0x80);
    const auto wave = platform::EncodeWave(platform::WaveFormat::Pcm(kSoundRate, 1, 8), silence.data(), silence.size());
    dir_.Write("audio/ding.wav", std::string(wave.begin(), wave.end()));
  }

  testsupport::ProgramRun Run(const std::string& script, const testsupport::RunOptions& options = {}) {
    return testsupport::RunProgram("scene-video", dir_.Path().string(), script,
                                   {{"WIMBEL2_SOUND_LOG", SoundLog()}}, options);
  }
  std::string SoundLog() const { return (dir_.Path() / "sounds.log").string(); }
  std::string Shot(const std::string& name) const { return (dir_.Path() / name).string(); }

  testsupport::TempDir dir_{"video-scene"};
};

TEST_F(VideoSceneTest, FramesFollowTheRateEndAtTheCountAndShowAtTheirPlace) {
  const auto run = Run("wait 450\nshot early.png\nwait 2000\nshot last.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<Event> events = Events(run.standardError);
  ASSERT_EQ(events.size(), static_cast<size_t>(kVideoFrames + 1)) << run.standardError;
  const int start = events[0].time;
  ExpectFramesOnTime(events, 0, start);
  EXPECT_EQ(events[kVideoFrames].what, "ended");
  EXPECT_EQ(events[kVideoFrames].time, events[kVideoFrames - 1].time);
  EXPECT_EQ(run.standardError.find("message box"), std::string::npos) << run.standardError;

  const auto early = ReadPng(Shot("early.png"));
  const auto last = ReadPng(Shot("last.png"));
  ASSERT_TRUE(early && last);
  // Early on a frame from the middle; at the end the last frame stays.
  const int earlyFrame = FrameOf(early->At(kVideoX, kVideoY));
  EXPECT_GT(earlyFrame, 0);
  EXPECT_LT(earlyFrame, kVideoFrames - 1);
  EXPECT_EQ(FrameOf(last->At(kVideoX, kVideoY)), kVideoFrames - 1);
  for (const auto& shot : {*early, *last}) {
    const Rgb inside = shot.At(kVideoX, kVideoY);
    // Every corner of the picture is the frame; just outside it, the background.
    EXPECT_EQ(shot.At(kVideoX + kVideoWidth - 1, kVideoY), inside);
    EXPECT_EQ(shot.At(kVideoX, kVideoY + kVideoHeight - 1), inside);
    EXPECT_EQ(shot.At(kVideoX + kVideoWidth - 1, kVideoY + kVideoHeight - 1), inside);
    EXPECT_EQ(shot.At(kVideoX - 1, kVideoY), kVideoBackground);
    EXPECT_EQ(shot.At(kVideoX, kVideoY - 1), kVideoBackground);
    EXPECT_EQ(shot.At(kVideoX + kVideoWidth, kVideoY + kVideoHeight - 1), kVideoBackground);
    EXPECT_EQ(shot.At(kVideoX + kVideoWidth - 1, kVideoY + kVideoHeight), kVideoBackground);
  }

  // The track starts with the first frame, the frame-3 line with the frame
  // after it; "none" plays nothing.
  const std::vector<std::string> sounds = testsupport::ReadLines(SoundLog());
  ASSERT_EQ(sounds.size(), 2u) << run.standardError;
  EXPECT_EQ(sounds[0], std::to_string(start) + " -1 .\\video\\clip.bik");
  EXPECT_EQ(sounds[1], std::to_string(events[3].time) + " -1 AUDIO\\DING.WAV");
}

TEST_F(VideoSceneTest, AClickSkipsTheVideoAndItsPictureStays) {
  const auto run = Run("wait 350\nclick 300 200\nwait 400\nshot after.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<Event> events = Events(run.standardError);
  ASSERT_GE(events.size(), 3u) << run.standardError;
  const Event& skip = events.back();
  EXPECT_EQ(skip.what, "skipped");
  const Event& lastFrame = events[events.size() - 2];
  EXPECT_EQ(lastFrame.what, "frame");
  EXPECT_LT(lastFrame.frame, kVideoFrames);
  EXPECT_LE(skip.time - lastFrame.time, kFrameMs + kPassMs);
  const auto after = ReadPng(Shot("after.png"));
  ASSERT_TRUE(after);
  EXPECT_EQ(FrameOf(after->At(kVideoX + 5, kVideoY + 5)), lastFrame.frame - 1);
}

TEST_F(VideoSceneTest, RewindingPlaysItAgainFromTheFirstFrameWithItsSound) {
  const auto run = Run("wait 450\nkey r\nwait 2000\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<Event> events = Events(run.standardError);
  size_t rewind = 0;
  while (rewind < events.size() && events[rewind].what != "rewound") ++rewind;
  ASSERT_LT(rewind, events.size()) << run.standardError;
  ASSERT_GT(rewind, 1u);
  ASSERT_EQ(events.size(), rewind + 1 + kVideoFrames + 1) << run.standardError;
  const int restart = events[rewind + 1].time;
  EXPECT_LE(restart - events[rewind].time, kPassMs);
  ExpectFramesOnTime(events, rewind + 1, restart);
  EXPECT_EQ(events.back().what, "ended");

  // The track starts twice: with the first frame, and again with it after
  // the rewind.
  std::vector<std::string> trackStarts;
  for (const std::string& line : testsupport::ReadLines(SoundLog())) {
    if (line.find("video\\clip.bik") != std::string::npos) trackStarts.push_back(line.substr(0, line.find(' ')));
  }
  EXPECT_EQ(trackStarts, (std::vector<std::string>{std::to_string(events[0].time), std::to_string(restart)}));
}

TEST_F(VideoSceneTest, AMissingVideoIsReportedAndTheSceneGoesOn) {
  std::filesystem::remove(dir_.Path() / "video/clip.bik");
  const auto run = Run("wait 300\n", {.checkResolverMisses = true, .expectedMisses = {".\\video\\clip.bik"}});
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(run.standardError.find("message box: Bink Error, can't open\n.\\video\\clip.bik"), std::string::npos)
      << run.standardError;
  EXPECT_NE(run.standardError.find("no video"), std::string::npos);
  EXPECT_TRUE(Events(run.standardError).empty());
}

TEST_F(VideoSceneTest, WithoutTheDecoderModuleTheVideoIsSkippedSaidOnceWithoutABox) {
  // The scene's program in a folder of its own, with no module beside it.
  const std::filesystem::path bin = dir_.Path() / "bin";
  std::filesystem::create_directories(bin);
  const std::filesystem::path program = bin / "scene-video";
  std::error_code linked;
  std::filesystem::create_hard_link(testsupport::BinFolder() + "/scene-video", program, linked);
  if (linked) std::filesystem::copy_file(testsupport::BinFolder() + "/scene-video", program);
  const auto run = testsupport::RunProgram(program.string(), dir_.Path().string(), "wait 300\n",
                                           {{"WIMBEL2_SOUND_LOG", SoundLog()}});
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string said = "video: cannot load " + (std::filesystem::canonical(bin) / "wimbel2-video.so").string();
  const size_t first = run.standardError.find(said);
  EXPECT_NE(first, std::string::npos) << run.standardError;
  EXPECT_EQ(run.standardError.find(said, first + 1), std::string::npos) << run.standardError;
  EXPECT_EQ(run.standardError.find("message box:"), std::string::npos) << run.standardError;
  EXPECT_NE(run.standardError.find("no video"), std::string::npos);
  EXPECT_TRUE(Events(run.standardError).empty());
}

}  // namespace
