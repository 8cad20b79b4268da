// Writing videos for the demo media set and the tests: generated pictures
// and a sound track encoded with FFmpeg's libraries in a lossless
// intra-frame codec, so every frame stands alone, its colours come back as
// they were drawn, and the file holds exactly the frames asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace demotools {

// A picture of 8-bit red, green and blue, rows top to bottom.
struct RgbPicture {
  RgbPicture(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3) {}
  int width;
  int height;
  std::vector<uint8_t> rgb;

  // Fills the rectangle, cut to the picture.
  void FillRect(int x, int y, int w, int h, uint8_t red, uint8_t green, uint8_t blue);
  void Fill(uint8_t red, uint8_t green, uint8_t blue) { FillRect(0, 0, width, height, red, green, blue); }
};

// Matroska does not state the frame count (readers count the frames);
// AVI does.
enum class VideoContainer { kMatroska, kAvi };

struct VideoSpec {
  int width = 640;
  int height = 480;
  // Frames per second as frameRate / frameRateDiv.
  int frameRate = 15;
  int frameRateDiv = 1;
  int frameCount = 1;
  // Draws frame `index` (from 0) into a picture of the video's size.
  std::function<void(int index, RgbPicture& picture)> drawFrame;
  // The sound track: 16-bit samples, interleaved when stereo; none when empty.
  std::vector<int16_t> sound;
  int soundRate = 22050;
  int soundChannels = 1;
  VideoContainer container = VideoContainer::kMatroska;
};

// Writes the video to `path` (a real path). "" on success, else the reason.
std::string WriteVideo(const std::string& path, const VideoSpec& spec);

// A sine tone: `ms` milliseconds of mono samples at `rate`.
std::vector<int16_t> MakeTone(int rate, int ms, double hz, int amplitude);

}  // namespace demotools
