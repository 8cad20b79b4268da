// An open video inside the decoder module, shared by the module's files:
// the input (a file or a block of memory), the picture decoder and its
// conversion to 16-bit pixels, and the sound track's decoder and resampler
// with the sound decoded ahead. Internal to the module.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/video.h"
#include "platform/video_codec.h"

namespace platform {

// Picture packets read ahead while the sound is fed; a file whose sound
// lies further behind its pictures plays its sound late rather than hold
// more of the file in memory.
constexpr size_t kMaxQueuedPictures = 64;

struct AVFrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct AVPacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct AVCodecContextFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrFree {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
struct SwsFree {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using FramePtr = std::unique_ptr<AVFrame, AVFrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, AVPacketFree>;
using CodecPtr = std::unique_ptr<AVCodecContext, AVCodecContextFree>;

// A whole file in memory, read through a custom I/O context.
struct MemoryInput {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t position = 0;
};

// The demuxer over a file or a memory block; reopened from scratch when a
// seek back to the start fails.
struct VideoInput {
  VideoInput() = default;
  ~VideoInput() { Close(); }
  VideoInput(const VideoInput&) = delete;
  VideoInput& operator=(const VideoInput&) = delete;

  // Opens the source and reads its stream information; "" or the reason.
  std::string Open();
  void Close();

  // The processor time of an open: from StartBudget until EndBudget, the
  // demuxer is stopped (and OverBudget is true) once kVideoOpenBudgetMs of
  // this thread's processor time are spent.
  void StartBudget();
  void EndBudget() { budgetEndNs = 0; }
  bool OverBudget() const;

  // The size of the file in bytes (0 when unknown).
  int64_t Size() const;

  std::string path;  // the resolved file; empty for memory
  MemoryInput memory;
  AVFormatContext* format = nullptr;
  AVIOContext* io = nullptr;  // memory input only
  int64_t budgetEndNs = 0;  // on the thread's processor clock; 0: none
};

struct VideoDecoder {
  VideoInput input;
  int pictureStream = -1;
  int soundStream = -1;
  CodecPtr picture;
  CodecPtr sound;
  PacketPtr packet;

  // Reading: picture packets waiting for the decoder, and the input's end.
  std::deque<PacketPtr> pictures;
  bool inputEnded = false;
  std::string inputError;  // why reading stopped early, "" at a clean end
  bool pictureDrained = false;  // the decoder was told the input ended
  bool soundDrained = false;

  // Decoding: frames decoded since the start of the file, the last one.
  uint32_t decoded = 0;
  FramePtr current;
  FramePtr incoming;
  bool haveFrame = false;

  // The current frame as 8-bit RGB, then as 16-bit pixels for one layout,
  // width x height; made for the frame `decoded` counted when they were
  // made (0: none).
  std::unique_ptr<SwsContext, SwsFree> scaler;
  std::vector<uint8_t> rgb;
  int rgbWidth = 0;
  int rgbHeight = 0;
  uint32_t rgbFrame = 0;
  std::vector<uint16_t> pixels;
  int pixelsWidth = 0;
  int pixelsHeight = 0;
  int pixelsType = -1;
  uint32_t pixelsFrame = 0;

  // The sound track: stereo frames at the mixer's rate waiting to be
  // played, and mixer frames still to drop after a move to a later frame.
  std::unique_ptr<SwrContext, SwrFree> resampler;
  // The sound the resampler reads: channels, sample format, rate.
  int resamplerChannels = 0;
  int resamplerFormat = -1;
  int resamplerRate = 0;
  FramePtr soundFrame;
  int mixerRate = 0;
  std::vector<int16_t> pending;
  size_t pendingOffset = 0;  // in samples
  uint64_t skipFrames = 0;
};

// The sound tracks played: rates and channel counts that sound tracks have.
constexpr int kMinTrackRate = 4000;
constexpr int kMaxTrackRate = 192000;
constexpr int kMaxTrackChannels = 8;
// What the decoders may allocate: pictures no larger than a video may be,
// and sound frames of at most kMaxTrackFrameSeconds at the highest rate.
constexpr int kMaxTrackFrameSeconds = 2;
constexpr int64_t kMaxDecodedPixels = static_cast<int64_t>(kMaxVideoWidth) * kMaxVideoHeight;
constexpr int64_t kMaxDecodedSamples = static_cast<int64_t>(kMaxTrackRate) * kMaxTrackFrameSeconds;

// The reason given for a file whose open ran out of its processor time.
inline constexpr const char* kTooLongToOpen = "the video takes too long to open";

// "" for a picture size a video may have, else the reason it is refused
// (larger than kMaxVideoWidth x kMaxVideoHeight).
std::string TooLargeAPicture(int width, int height);

// Reading (codec_input.cpp). Reads one packet: picture packets join the
// queue, sound packets are decoded into the track. False at the input's end.
bool ReadPacket(VideoDecoder& p);
// Back to the first packet: a seek, or the input opened again. Clears the
// picture queue and the decoders. "" or the reason.
std::string RestartInput(VideoDecoder& p);
// The error text of an FFmpeg result.
std::string AvErrorText(int error);

// Pictures (codec_picture.cpp). Decodes the next frame into `current`;
// false at the end of the frames or on an error (then `error` says why).
bool DecodeNextPicture(VideoDecoder& p, std::string* error);
// Converts the current frame to 16-bit pixels of the layout, when not done
// already. False when it cannot be converted.
bool ConvertPicture(VideoDecoder& p, int surfaceType);

// Sound (codec_sound.cpp). Opens the track, decoded at `rate`; false
// leaves the video silent.
bool OpenSoundTrack(VideoDecoder& p, int rate);
// Decodes one sound packet (null: the input ended) into the pending sound.
void DecodeSoundPacket(VideoDecoder& p, const AVPacket* packet);
// Drops the pending sound and starts a new resampler, leaving out the
// next `skipFrames` frames decoded.
void ResetSoundTrack(VideoDecoder& p, uint64_t skipFrames);
// Stops decoding the sound track.
void DropSoundTrack(VideoDecoder& p);

}  // namespace platform
