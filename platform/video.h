// The video library the program plays its videos with, on FFmpeg: the
// original's Bink files and any other file FFmpeg reads. One handle per open
// video gives its size, frame count and current frame; the program asks
// whether the next frame is due, decodes it, copies it into a 16-bit buffer
// at a position (clipped, never scaled) and moves on. The sound track, when
// the file has one and a sound device was named, plays through the mixer
// in step with the frames.
//
// FFmpeg is reached through the video decoder module (video_codec.h),
// opened at the first open of a video: where it is missing or unusable,
// every open fails with the reason, and the program runs on without videos.
//
// Timing follows the program's clock (timeGetTime): with the virtual clock a
// video plays at its rate in virtual time, and its sound track, mixed as
// that clock moves, stays with it. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/screen_size.h"

namespace platform {

class AudioDevice;
class Surface;
struct VideoPlayback;

// Layouts a frame can be copied in (BinkDDSurfaceType); -1 is none.
constexpr int kBinkSurface565 = 1;  // red bits 11-15, green 5-10, blue 0-4
constexpr int kBinkSurface555 = 2;  // red bits 10-14, green 5-9, blue 0-4

// The largest picture a video may have: twice the screen's width and
// height. Videos are shown unscaled on the 640x480 screen, so a larger one
// can only come from a broken or hostile file, and decoding it would cost
// far more time and memory than any video of the program; it is refused at
// open.
constexpr uint32_t kMaxVideoWidth = 2 * kScreenWidth;
constexpr uint32_t kMaxVideoHeight = 2 * kScreenHeight;
// The processor time an open may spend (reading the header, probing the
// streams, counting the frames of a file that does not state them) before
// the file is refused as one that cannot be played. Processor time, not
// time on the clock: a slow disk or a CD drive spinning up does not use it.
constexpr uint32_t kVideoOpenBudgetMs = 1000;

// An open video. The program reads the numbers; the rest is the library's.
struct BINK {
  BINK();
  ~BINK();
  BINK(const BINK&) = delete;
  BINK& operator=(const BINK&) = delete;

  uint32_t Width = 0;
  uint32_t Height = 0;
  // The frame count: as the file states it, or counted at open when the
  // file does not say.
  uint32_t Frames = 0;
  // The current frame, counted from 1: the one the next BinkDoFrame decodes.
  uint32_t FrameNum = 0;
  // Frames per second as FrameRate / FrameRateDiv.
  uint32_t FrameRate = 0;
  uint32_t FrameRateDiv = 1;
  // 1 when the sound track plays through a sound device, else 0.
  uint32_t NumTracks = 0;

  std::unique_ptr<VideoPlayback> playback;
};
using HBINK = BINK*;

// The sound device the sound track of videos opened from now on plays
// through; null: they play silently. A video holds only its own stream of
// the device's mixer, so a device released before the video leaves the
// track silent, never dangling.
void BinkSetSoundSystem(AudioDevice* device);

// Opens the video file `name`, a program file name ("video\\ride.bik")
// resolved as every file is. `flags` are accepted for the callers' sake and
// change nothing. Null on failure, with the reason in BinkGetError. A file
// without video frames, with a picture larger than kMaxVideoWidth x
// kMaxVideoHeight, or that takes more than kVideoOpenBudgetMs to open, is
// refused. A frame count larger than the file's size in bytes is not
// believed: the frames are counted instead.
HBINK BinkOpen(const char* name, uint32_t flags);
// The same for a whole file held in memory (`size` bytes). The memory must
// stay untouched until the video is closed.
HBINK BinkOpenMemory(const void* data, size_t size, uint32_t flags);
// The reason of the last failure of an open or a decode ("" when none).
const char* BinkGetError();
// Whether the last open failed because the video decoder module is missing
// or unusable (said once on standard error when it was looked for): no
// video can open in this run, and the callers skip each one without a word.
bool BinkLastOpenLackedDecoder();

// 1 while the current frame is not due yet, 0 when it may be shown. The
// first frame after an open or a BinkGoto is always due; from there frame
// n is due (n - first) frame times later. A caller that fell behind gets
// every frame in turn with no wait, so none is dropped; one that fell
// behind by more than kVideoMaxLagMs (the program was paused) has the
// timing start again from the frame it shows next.
int BinkWait(HBINK bink);
constexpr uint32_t kVideoMaxLagMs = 500;
// Milliseconds of program clock until BinkWait will let the current frame be
// shown (0: now), so a loop can sleep until then; -1 without a usable video.
int BinkMillisecondsToNextFrame(HBINK bink);

// Decodes the current frame (the first call after an open or a BinkGoto
// also starts the sound track there). 0 when the frame is ready; 1 when the
// file failed (broken data, or it ends before its last frame): the reason
// is in BinkGetError, FrameNum jumps to Frames so the video is over, and
// the last good frame, if any, stays the one copied. Decoding the frame
// that is already decoded does nothing.
int BinkDoFrame(HBINK bink);

// Copies the decoded frame into 16-bit pixels at `dest` (rows top to bottom,
// `destPitch` bytes apart, destPitch / 2 pixels wide, `destHeight` rows)
// with its top-left pixel at (x, y), clipped to the buffer and never scaled,
// in the layout `surfaceType`. 0 when copied (or wholly outside), 1 when
// there is nothing to copy or the arguments are unusable.
int BinkCopyToBuffer(HBINK bink, void* dest, int destPitch, int destHeight, int x, int y, int surfaceType);

// Moves to the next frame (not past Frames).
void BinkNextFrame(HBINK bink);
// Moves to `frame` (clamped to 1..Frames): the next BinkDoFrame decodes it,
// its timing starts again there, and the sound track restarts at its time.
// `flags` change nothing.
void BinkGoto(HBINK bink, uint32_t frame, int flags);
// Closes the video and stops its sound; null is ignored.
void BinkClose(HBINK bink);

// The copy layout for a surface: kBinkSurface565 or kBinkSurface555 for
// 16-bit surfaces, -1 for any other or none.
int BinkDDSurfaceType(const Surface* surface);

// Sleeps `ms` milliseconds on the program's clock (a move of the virtual
// clock) and returns the microseconds that passed on it, for the pacing
// between frames to carry what a sleep overshot into the next one.
int64_t SleepMeasuredUs(uint32_t ms);

}  // namespace platform
