/*
 * Writes the small set of pictures, sounds and text files that a scripted shell run reads. The
 * pictures come from column painters: a function maps x to a colour, and the JPEG writer repeats
 * it down every row. The clock strip takes its colours from the same function that tests can call
 * to learn what a frame should look like, so the two can't drift apart. The paths file is written
 * last and ties the program folder to the media folder.
 */
#include "tests/screens/shell_media_tree.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/wave_file.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace shelltest {
namespace {

Colour PauseColumn(int) { return kPauseColour; }
// Integer division turns a column into its frame: x 0 to 63 gives frame 0, and x 130 gives frame
// 2.
Colour ClockColumn(int x) { return ClockFrameColour(x / kClockFrameSize); }

}  // namespace

Colour ClockFrameColour(int frame) {
  // Bright, far apart, none near black (0 is transparent in sprites).
  static const Colour kFrames[10] = {
      {255, 255, 255}, {255, 0, 0},   {0, 255, 0},   {0, 0, 255},     {255, 255, 0},
      {0, 255, 255},   {255, 0, 255}, {255, 128, 0}, {128, 128, 255}, {128, 255, 128},
  };
  // The remainder of a negative number is negative in C++, so 10 is added and the remainder taken
  // again: -3 gives 7, and 12 gives 2.
  return kFrames[((frame % 10) + 10) % 10];
}

bool WriteJpeg(const std::filesystem::path& path, int width, int height, Colour (*paint)(int x)) {
  testsupport::JpegSettings settings;
  settings.quality = 95;
  const std::vector<uint8_t> pixels = testsupport::DrawRgb(width, height, [paint](int x, int) {
    const Colour c = paint(x);
    return testsupport::Rgb8{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)};
  });
  return testsupport::WriteJpegFile(path, pixels, width, height, settings);
}

bool WriteSilentWave(const std::filesystem::path& path, int ms) {
  std::filesystem::create_directories(path.parent_path());
  // Unsigned 8-bit samples rest at 0x80, so zeros would not be the silent midpoint. Multiplying
  // before dividing keeps short lengths exact: 300 ms gives 6615 samples.
  const std::vector<uint8_t> samples(static_cast<size_t>(22050) * ms / 1000, 0x80);
  const std::vector<uint8_t> bytes =
      platform::EncodeWave(platform::WaveFormat::Pcm(22050, 1, 8), samples.data(), samples.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

void WriteMediaTree(const std::filesystem::path& media, const std::filesystem::path& programFolder) {
  for (const char* folder : {"bitmap", "audio", "video", "flic", "mus", "flicnav"}) {
    testsupport::WriteText(media / folder / "wimbel2.id", "Wimbel2\n");
  }
  for (const char* clock : {"clk_be", "clk_bl", "clk_ca", "clk_cr", "clk_fr", "clk_oc", "clk_pe", "clk_sn",
                            "clk_tu", "clk_ba"}) {
    // Ten frames side by side make a strip of 640 x 64, and every clock gets the same one.
    WriteJpeg(media / "bitmap" / "common" / (std::string(clock) + ".jpg"), kClockFrameSize * 10, kClockFrameSize,
              &ClockColumn);
  }
  WriteJpeg(media / "bitmap" / "common" / "paused.jpg", kPauseWidth, kPauseHeight, &PauseColumn);
  WriteSilentWave(media / "audio" / "clock.wav", 300);
  WriteSilentWave(media / "audio" / "beep.wav", 100);

  testsupport::WriteText(programFolder / "data" / "combine" / "PARAM.DAT", "#USEDEBUGFILE 1\n");
  // The brain rewards' catalogue, read at start-up (no games in it).
  testsupport::WriteText(programFolder / "data" / "brain" / "english" / "brain.dat",
            "#BRAIN1\n#NUMGAMES 0\n#SECTIONS\n#BRAIN2\n#NUMGAMES 0\n#SECTIONS\n#BRAIN3\n#NUMGAMES 0\n#SECTIONS\n");
  testsupport::WritePathsFile(programFolder, media);
}

}  // namespace shelltest
