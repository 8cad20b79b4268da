// The table of entry points of the video decoder module: a shared library
// beside the program, linked to FFmpeg, that the video library opens at its
// first video. The program itself does not link FFmpeg, so a run that shows
// no video never loads FFmpeg's hundred-odd libraries.
//
// The module reads a video (a file or a block of memory), decodes its
// pictures into 16-bit pixels and its sound track into stereo 16-bit frames
// at the mixer's rate; the video library keeps the frame timing, the mixer
// stream and everything the program sees (platform/video.h). Plain C types
// only: the table is the whole contract between the two sides.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Raised whenever the table or the meaning of an entry changes: a module of
// another version is refused rather than called wrongly.
constexpr uint32_t kVideoCodecVersion = 1;
// The module's file name, looked for in the program's own folder, and the
// one function it exports, which returns its table.
inline constexpr const char* kVideoCodecFile = "wimbel2-video.so";
inline constexpr const char* kVideoCodecEntry = "wimbel2_video_codec";
// Room for the reason of a failure, the terminating zero included.
constexpr size_t kVideoCodecErrorSize = 256;

// An open video inside the module.
struct VideoDecoder;

// What an open found out about the video.
struct VideoFacts {
  uint32_t width = 0;
  uint32_t height = 0;
  // As the file states it, or counted at open.
  uint32_t frames = 0;
  // Frames per second as frameRate / frameRateDiv (a usable rate always).
  uint32_t frameRate = 0;
  uint32_t frameRateDiv = 1;
  // 1 when the sound track is decoded (one was asked for and is playable).
  int soundTrack = 0;
};

struct VideoCodec {
  uint32_t version;
  // Opens the file `path` (an absolute file name), or with a null path the
  // `size` bytes at `data`, which stay untouched until closed. `soundRate`
  // is the mixer's rate to decode the sound track at; 0 leaves it out. The
  // limits of platform/video.h apply. Null on failure, the reason in `error`.
  VideoDecoder* (*open)(const char* path, const void* data, size_t size, int soundRate, VideoFacts* facts,
                        char* error, size_t errorSize);
  void (*close)(VideoDecoder* decoder);
  // Decodes the next frame: 1 when decoded, 0 at the end of the frames or on
  // an error, with the reason in `error` ("" at a clean end). A failed
  // decode keeps the last good frame.
  int (*decodePicture)(VideoDecoder* decoder, char* error, size_t errorSize);
  // The last decoded frame as 16-bit pixels of the layout (kBinkSurface565
  // or kBinkSurface555), rows of *width pixels; null when there is none or
  // it cannot be converted. Valid until the next call on the decoder.
  const uint16_t* (*picture)(VideoDecoder* decoder, int surfaceType, int* width, int* height);
  // Back to the first frame: a seek, or the input opened again; the next
  // decodePicture gives frame 1. 1 when done, else 0 with the reason.
  int (*restart)(VideoDecoder* decoder, char* error, size_t errorSize);
  // Reads one packet ahead, decoding it when it is sound; 0 when nothing
  // more can be read now (the input ended, or enough pictures wait).
  int (*readAhead)(VideoDecoder* decoder);
  // The decoded sound waiting to be played: stereo frames at `*samples`.
  size_t (*pendingSound)(VideoDecoder* decoder, const int16_t** samples);
  // Drops the first `frames` of the pending sound (they were played).
  void (*consumeSound)(VideoDecoder* decoder, size_t frames);
  // Drops the pending sound and what the resampler holds, and leaves out
  // the next `skipFrames` frames decoded: the track restarts later on.
  void (*resetSound)(VideoDecoder* decoder, uint64_t skipFrames);
  // Stops decoding the sound track for good (it has nowhere to play).
  void (*dropSound)(VideoDecoder* decoder);
};

// The module's one exported function.
using VideoCodecEntry = const VideoCodec* (*)();

}  // namespace platform
