// The small media tree of the shell's scripted runs, written by the tests:
// the clock strips, the pause picture, the clock and beep sounds, the id
// files of the media folders, and the program folder's PARAM.DAT, brain
// catalogue and PATHS.TXT pointing at them.
#pragma once

#include <filesystem>
#include <string>

namespace shelltest {

// Colours of the pictures, to find them again in shots.
struct Colour {
  int r, g, b;
};
inline constexpr Colour kPauseColour = {250, 130, 20};
inline constexpr int kPauseWidth = 200;
inline constexpr int kPauseHeight = 100;
// Clock frames: kClockFrameSize square each, frame i filled with ClockFrameColour(i).
inline constexpr int kClockFrameSize = 64;
Colour ClockFrameColour(int frame);

// Writes a baseline JPEG of `width` x `height` whose column x has the colour
// paint(x). False when it cannot be written.
bool WriteJpeg(const std::filesystem::path& path, int width, int height, Colour (*paint)(int x));
// Writes a silent 8-bit mono wave of `ms` milliseconds.
bool WriteSilentWave(const std::filesystem::path& path, int ms);

// Writes the media tree under `media` and the program folder's files under
// `programFolder` (PARAM.DAT keeps the debug log open).
void WriteMediaTree(const std::filesystem::path& media, const std::filesystem::path& programFolder);

}  // namespace shelltest
