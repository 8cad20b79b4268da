// The program's videos: one open video at a time (gBink), opened by its
// name or through a video script that adds sounds at given frames, its
// frames copied into a surface or into a 16-bit memory image.
//
// A screen plays a video from its frame step:
//
//   if (BinkWait(gBink)) { BinkIdleSleep(500); ServiceSoundQueue(); return; }
//   if (!BinkShowFrame(&surface, 0, x, y)) { /* the video has ended */ }
//
// Every failure leaves the video finished for the screens that wait on it:
// a missing script gives 0 silently; a missing or unreadable video is
// reported and gives 0; a video whose data turns out broken is reported
// once and ends (BinkIsAtEnd becomes true).
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/video/video_script.h"
#include "platform/video.h"

namespace platform {
class AudioDevice;
class Surface;
}  // namespace platform

using HBINK = platform::HBINK;
// Screens ask the open video directly whether its next frame is due, and
// the main loop how long it may sleep before it is.
using platform::BinkMillisecondsToNextFrame;
using platform::BinkWait;

// The open video, null when none.
extern HBINK gBink;
// The sounds of the script the open video came from.
extern BinkScriptSounds gBinkScriptSounds;

// Copy modes: into a surface, or into the memory image of BinkInit.
enum : int { kBinkCopyToSurface = 0, kBinkCopyToMemory = 1 };

// The folder in front of every video and script name, kept whole (null
// empties it). The shell passes it on from the data paths.
void BinkSetVideoPath(const char* folder);
const char* BinkGetVideoPath();

// No open video, copy mode 0 and a memory image of width x height 16-bit
// pixels (top row first, width x 2 bytes a row). 1.
int BinkInit(int width, int height);
// Keeps the target of BinkUpdate: the surface, the copy mode and the place.
// The callers may pass the target's size, which changes nothing: copies
// are cut to the surface itself. Closes any open video. 1, or 0 with a
// message for a surface whose pixels a frame cannot be copied in.
int BinkInitSurface(platform::Surface* surface, int copyMode, int x, int y, int width = 0, int height = 0);

// Opens a video (closing the one before): a name ending in "s" or "S" is a
// script read from the video root, whose sounds it keeps (and loads now
// when `preload` is set); any other name is the video itself. `sound` is
// the device its sound track plays through (null: silent). 1 or 0.
int BinkOpenScript(const char* name, platform::AudioDevice* sound, uint32_t flags, int preload);
// Opens a whole video file held in memory (`size` bytes, which must stay
// until it is closed); no script sounds. 1, or 0 with a message.
int BinkOpenFromMemory(const void* data, size_t size, platform::AudioDevice* sound);

// Shows the current frame and moves on. Surface mode first plays the
// script sounds of the frame before the current one, then copies into
// *surface at x, y; memory mode copies into the memory image and then plays
// the sounds of the frame it moved to. A copy to the primary surface shows
// on the screen at once. 1 while frames remain; 0 after copying the last
// frame (which stays current: a further call copies it again), and with no
// video or no surface.
int BinkShowFrame(platform::Surface** surface, int copyMode, int x, int y);
// The same into the target of BinkInitSurface, without script sounds.
int BinkUpdate();
// Decodes the current frame, copies it into the surface (a surface that
// cannot be locked is restored and tried a few times, then the frame is
// left out) and moves on; 0 when the frame copied was the last.
int BinkCopyFrameToSurface(HBINK bink, platform::Surface* surface, int surfaceType, int x, int y);
int BinkCopyFrameToPrimary();
// Into the memory image at the place of BinkInitSurface; the Buffer form
// then plays the script sounds of the frame it moved to.
int BinkCopyFrameToMemory();
int BinkCopyFrameToBuffer();

// The memory image of BinkInit: its pixels (null when none), pitch in bytes
// and rows.
const uint16_t* BinkGetMemoryImage();
int BinkGetMemoryPitch();
int BinkGetMemoryHeight();

// True with no video or at its last frame.
bool BinkIsDone();
bool BinkIsAtEnd(HBINK bink);
// The current frame, 0 with no video.
uint32_t BinkGetFrameNum(HBINK bink);
// Back to frame 1: its timing and sound track start again. 1.
int BinkRewind();
// 1, or 0 when no video was open.
int BinkCloseVideo();
// Closes the video and frees the memory image. 1.
int BinkShutdown();

// Waits between frames: the microseconds add up, and once more than a
// millisecond is owed the program sleeps the whole milliseconds, carrying
// what the sleep overshot into the next wait.
void BinkIdleSleep(uint32_t microseconds);
