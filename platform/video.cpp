// The video library's calls: open, frame timing, decode, copy, move, close.
#include "platform/video.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "platform/video_internal.h"

namespace platform {
namespace {

// Frame rates outside these bounds can only come from a broken header; such
// a file plays at kDefaultFramesPerSecond.
constexpr uint32_t kMinFramesPerSecond = 1;
constexpr uint32_t kMaxFramesPerSecond = 1000;
constexpr uint32_t kDefaultFramesPerSecond = 15;
constexpr uint32_t kVideoMsPerSecond = 1000;

AudioDevice* gSoundSystem = nullptr;
std::string gLastError;

void QuietLibraryLog() {
  // FFmpeg's own messages would go to standard error on every odd file; the
  // program reports its failures itself.
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

bool Usable(HBINK bink) { return bink != nullptr && bink->playback != nullptr; }

// Milliseconds from the anchor frame to `frames` frames later.
uint32_t FramesToMs(const BINK& bink, uint32_t frames) {
  return static_cast<uint32_t>(static_cast<uint64_t>(frames) * bink.FrameRateDiv * kVideoMsPerSecond / bink.FrameRate);
}

void SetRate(BINK& bink, AVRational rate) {
  int num = 0;
  int den = 0;
  if (rate.num > 0 && rate.den > 0) av_reduce(&num, &den, rate.num, rate.den, INT32_MAX);
  const double fps = den > 0 ? static_cast<double>(num) / den : 0.0;
  if (fps < kMinFramesPerSecond || fps > kMaxFramesPerSecond) {
    num = kDefaultFramesPerSecond;
    den = 1;
  }
  bink.FrameRate = static_cast<uint32_t>(num);
  bink.FrameRateDiv = static_cast<uint32_t>(den);
}

// Frames of a file that does not state its count: its picture packets.
// "" or the reason it could not count them.
std::string CountPictures(VideoPlayback& p, uint32_t* count) {
  *count = 0;
  AVPacket* packet = p.packet.get();
  while (av_read_frame(p.input.format, packet) >= 0) {
    if (packet->stream_index == p.pictureStream && *count < UINT32_MAX) ++*count;
    av_packet_unref(packet);
    if (p.input.OverBudget()) return kTooLongToOpen;
  }
  return RestartInput(p);
}

// Finds the picture stream and its decoder, the size, rate and count.
std::string OpenPictures(BINK& bink, VideoPlayback& p) {
  AVFormatContext* format = p.input.format;
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0) return "the file holds no video";
  const AVStream* stream = format->streams[index];
  const AVCodecParameters* parameters = stream->codecpar;
  if (parameters->width <= 0 || parameters->height <= 0) return "the video has no picture size";
  if (std::string tooLarge = TooLargeAPicture(parameters->width, parameters->height); !tooLarge.empty()) {
    return tooLarge;
  }
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (codec == nullptr) return "no decoder for the video's format";
  CodecPtr decoder(avcodec_alloc_context3(codec));
  if (decoder == nullptr) return "out of memory";
  int result = avcodec_parameters_to_context(decoder.get(), parameters);
  // One thread: frames come out as they go in, and a run decodes the same
  // way every time.
  decoder->thread_count = 1;
  // A picture the stream announces later (a size change inside the data)
  // is held to the same bound.
  decoder->max_pixels = kMaxDecodedPixels;
  if (result >= 0) result = avcodec_open2(decoder.get(), codec, nullptr);
  if (result < 0) return AvErrorText(result);
  p.picture = std::move(decoder);
  p.pictureStream = index;
  bink.Width = static_cast<uint32_t>(parameters->width);
  bink.Height = static_cast<uint32_t>(parameters->height);
  SetRate(bink, stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate);

  // Every frame takes at least a byte of the file: a larger count is not
  // the file's, and its frames are counted instead.
  const int64_t size = p.input.Size();
  if (stream->nb_frames > 0 && stream->nb_frames <= UINT32_MAX && (size == 0 || stream->nb_frames <= size)) {
    bink.Frames = static_cast<uint32_t>(stream->nb_frames);
  } else {
    const std::string error = CountPictures(p, &bink.Frames);
    if (!error.empty()) return error;
  }
  if (bink.Frames == 0) return "the video has no frames";
  return {};
}

HBINK OpenFrom(std::unique_ptr<VideoPlayback> p, const std::string& name) {
  QuietLibraryLog();
  auto bink = std::make_unique<BINK>();
  p->name = name;
  p->packet.reset(av_packet_alloc());
  p->current.reset(av_frame_alloc());
  p->incoming.reset(av_frame_alloc());
  std::string error;
  if (p->packet == nullptr || p->current == nullptr || p->incoming == nullptr) {
    error = "out of memory";
  } else {
    p->input.StartBudget();
    error = p->input.Open();
    if (error.empty()) error = OpenPictures(*bink, *p);
    p->input.EndBudget();
  }
  if (!error.empty()) {
    gLastError = name + ": " + error;
    return nullptr;
  }
  if (OpenSoundTrack(*p, gSoundSystem)) bink->NumTracks = 1;
  bink->FrameNum = 1;
  bink->playback = std::move(p);
  gLastError.clear();
  return bink.release();
}

// The file failed at the current frame: the video is over.
int Fail(BINK& bink, const std::string& why) {
  VideoPlayback& p = *bink.playback;
  gLastError = p.name + ": frame " + std::to_string(bink.FrameNum) + " of " + std::to_string(bink.Frames) +
               " could not be read (" + why + ")";
  p.failed = true;
  bink.FrameNum = bink.Frames;
  if (p.stream != nullptr) p.stream->Stop();
  return 1;
}

}  // namespace

BINK::BINK() = default;
BINK::~BINK() = default;

void BinkSetSoundSystem(AudioDevice* device) { gSoundSystem = device; }

HBINK BinkOpen(const char* name, uint32_t /*flags*/) {
  const std::string given = name != nullptr ? name : "";
  auto p = std::make_unique<VideoPlayback>();
  p->input.path = ResolvePath(given);
  if (p->input.path.empty()) {
    gLastError = given + ": no such drive";
    return nullptr;
  }
  return OpenFrom(std::move(p), given);
}

HBINK BinkOpenMemory(const void* data, size_t size, uint32_t /*flags*/) {
  if (data == nullptr || size == 0) {
    gLastError = "video in memory: no data";
    return nullptr;
  }
  auto p = std::make_unique<VideoPlayback>();
  p->input.memory.data = static_cast<const uint8_t*>(data);
  p->input.memory.size = size;
  return OpenFrom(std::move(p), "video in memory");
}

const char* BinkGetError() { return gLastError.c_str(); }

int BinkWait(HBINK bink) {
  if (!Usable(bink) || bink->playback->failed) return 0;
  VideoPlayback& p = *bink->playback;
  // Between frames the sound track is kept fed.
  if (p.trackStarted) FeedSoundTrack(p);
  if (!p.anchored || bink->FrameNum < p.anchorFrame) return 0;
  const uint32_t due = p.anchorMs + FramesToMs(*bink, bink->FrameNum - p.anchorFrame);
  return static_cast<int32_t>(timeGetTime() - due) < 0 ? 1 : 0;
}

int BinkMillisecondsToNextFrame(HBINK bink) {
  if (!Usable(bink) || bink->playback->failed) return -1;
  const VideoPlayback& p = *bink->playback;
  if (!p.anchored || bink->FrameNum < p.anchorFrame) return 0;
  const uint32_t due = p.anchorMs + FramesToMs(*bink, bink->FrameNum - p.anchorFrame);
  const auto left = static_cast<int32_t>(due - timeGetTime());
  return left > 0 ? left : 0;
}

int BinkDoFrame(HBINK bink) {
  if (!Usable(bink)) return 1;
  VideoPlayback& p = *bink->playback;
  if (p.failed) return 1;
  if (p.haveFrame && p.decoded == bink->FrameNum) return 0;
  const uint32_t now = timeGetTime();
  // A frame behind the decoder's place comes from the start again.
  if (p.decoded > bink->FrameNum) {
    const std::string error = RestartInput(p);
    if (!error.empty()) return Fail(*bink, error);
  }
  while (p.decoded < bink->FrameNum) {
    std::string error;
    if (!DecodeNextPicture(p, &error)) {
      return Fail(*bink, error.empty() ? "the file ends before it" : error);
    }
  }
  const bool late = p.anchored && bink->FrameNum >= p.anchorFrame &&
                    static_cast<int32_t>(now - (p.anchorMs + FramesToMs(*bink, bink->FrameNum - p.anchorFrame))) >
                        static_cast<int32_t>(kVideoMaxLagMs);
  if (!p.anchored || late || bink->FrameNum < p.anchorFrame) {
    p.anchored = true;
    p.anchorMs = now;
    p.anchorFrame = bink->FrameNum;
  }
  FeedSoundTrack(p);
  if (p.stream != nullptr && !p.trackStarted) {
    p.stream->Play();
    p.trackStarted = true;
  }
  return 0;
}

int BinkCopyToBuffer(HBINK bink, void* dest, int destPitch, int destHeight, int x, int y, int surfaceType) {
  if (!Usable(bink) || dest == nullptr || destPitch < 2 || destHeight <= 0) return 1;
  if (surfaceType != kBinkSurface565 && surfaceType != kBinkSurface555) return 1;
  VideoPlayback& p = *bink->playback;
  if (!ConvertPicture(p, surfaceType)) return 1;
  const int64_t destWidth = destPitch / 2;
  const int64_t sourceX = std::max<int64_t>(0, -static_cast<int64_t>(x));
  const int64_t sourceY = std::max<int64_t>(0, -static_cast<int64_t>(y));
  const int64_t targetX = std::max<int64_t>(0, x);
  const int64_t targetY = std::max<int64_t>(0, y);
  const int64_t columns = std::min<int64_t>(p.pixelsWidth - sourceX, destWidth - targetX);
  const int64_t rows = std::min<int64_t>(p.pixelsHeight - sourceY, destHeight - targetY);
  if (columns <= 0 || rows <= 0) return 0;
  auto* target = static_cast<uint8_t*>(dest);
  for (int64_t row = 0; row < rows; ++row) {
    const uint16_t* from = p.pixels.data() + (sourceY + row) * p.pixelsWidth + sourceX;
    std::memcpy(target + (targetY + row) * destPitch + targetX * 2, from, static_cast<size_t>(columns) * 2);
  }
  return 0;
}

void BinkNextFrame(HBINK bink) {
  if (Usable(bink) && bink->FrameNum < bink->Frames) ++bink->FrameNum;
}

void BinkGoto(HBINK bink, uint32_t frame, int /*flags*/) {
  if (!Usable(bink)) return;
  VideoPlayback& p = *bink->playback;
  // A file that failed stays over.
  if (p.failed) return;
  frame = std::clamp<uint32_t>(frame, 1, bink->Frames);
  p.anchored = false;
  // The file is read again from its start and the track with it, dropping
  // the sound before the frame, so pictures and sound start together.
  ResetSoundTrack(p, frame, bink->FrameRate, bink->FrameRateDiv);
  bink->FrameNum = frame;
  const std::string error = RestartInput(p);
  if (!error.empty()) Fail(*bink, error);
}

void BinkClose(HBINK bink) { delete bink; }

int BinkDDSurfaceType(const Surface* surface) {
  if (surface == nullptr) return -1;
  const PixelFormat& format = surface->Format();
  if (format.bitsPerPixel != 16) return -1;
  if (format.redMask == 0xF800 && format.greenMask == 0x07E0 && format.blueMask == 0x001F) return kBinkSurface565;
  if (format.redMask == 0x7C00 && format.greenMask == 0x03E0 && format.blueMask == 0x001F) return kBinkSurface555;
  return -1;
}

int64_t SleepMeasuredUs(uint32_t ms) {
  if (IsVirtualClock()) {
    SleepMs(ms);
    return static_cast<int64_t>(ms) * 1000;
  }
  const auto start = std::chrono::steady_clock::now();
  SleepMs(ms);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace platform
