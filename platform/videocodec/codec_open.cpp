// The decoder module's table of entry points, and the open of a video: the
// input, the picture stream and its decoder, the size, rate and frame
// count, and the sound track.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/videocodec/codec.h"

namespace platform {
namespace {

// Frame rates outside these bounds can only come from a broken header; such
// a file plays at kDefaultFramesPerSecond.
constexpr uint32_t kMinFramesPerSecond = 1;
constexpr uint32_t kMaxFramesPerSecond = 1000;
constexpr uint32_t kDefaultFramesPerSecond = 15;

void QuietLibraryLog() {
  // FFmpeg's own messages would go to standard error on every odd file; the
  // program reports its failures itself.
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

void SetError(const std::string& reason, char* error, size_t errorSize) {
  if (error == nullptr || errorSize == 0) return;
  const size_t length = std::min(reason.size(), errorSize - 1);
  std::memcpy(error, reason.data(), length);
  error[length] = '\0';
}

void SetRate(VideoFacts& facts, AVRational rate) {
  int num = 0;
  int den = 0;
  if (rate.num > 0 && rate.den > 0) av_reduce(&num, &den, rate.num, rate.den, INT32_MAX);
  const double fps = den > 0 ? static_cast<double>(num) / den : 0.0;
  if (fps < kMinFramesPerSecond || fps > kMaxFramesPerSecond) {
    num = kDefaultFramesPerSecond;
    den = 1;
  }
  facts.frameRate = static_cast<uint32_t>(num);
  facts.frameRateDiv = static_cast<uint32_t>(den);
}

// Frames of a file that does not state its count: its picture packets.
// "" or the reason it could not count them.
std::string CountPictures(VideoDecoder& p, uint32_t* count) {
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
std::string OpenPictures(VideoFacts& facts, VideoDecoder& p) {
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
  facts.width = static_cast<uint32_t>(parameters->width);
  facts.height = static_cast<uint32_t>(parameters->height);
  SetRate(facts, stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate);

  // Every frame takes at least a byte of the file: a larger count is not
  // the file's, and its frames are counted instead.
  const int64_t size = p.input.Size();
  if (stream->nb_frames > 0 && stream->nb_frames <= UINT32_MAX && (size == 0 || stream->nb_frames <= size)) {
    facts.frames = static_cast<uint32_t>(stream->nb_frames);
  } else {
    const std::string error = CountPictures(p, &facts.frames);
    if (!error.empty()) return error;
  }
  if (facts.frames == 0) return "the video has no frames";
  return {};
}

VideoDecoder* Open(const char* path, const void* data, size_t size, int soundRate, VideoFacts* facts, char* error,
                   size_t errorSize) {
  QuietLibraryLog();
  SetError("", error, errorSize);
  *facts = VideoFacts{};
  auto p = std::make_unique<VideoDecoder>();
  if (path != nullptr) {
    p->input.path = path;
  } else {
    p->input.memory.data = static_cast<const uint8_t*>(data);
    p->input.memory.size = size;
  }
  p->packet.reset(av_packet_alloc());
  p->current.reset(av_frame_alloc());
  p->incoming.reset(av_frame_alloc());
  std::string reason;
  if (p->packet == nullptr || p->current == nullptr || p->incoming == nullptr) {
    reason = "out of memory";
  } else if (p->input.path.empty() && (p->input.memory.data == nullptr || p->input.memory.size == 0)) {
    reason = "no data";
  } else {
    p->input.StartBudget();
    reason = p->input.Open();
    if (reason.empty()) reason = OpenPictures(*facts, *p);
    p->input.EndBudget();
  }
  if (!reason.empty()) {
    SetError(reason, error, errorSize);
    return nullptr;
  }
  facts->soundTrack = OpenSoundTrack(*p, soundRate) ? 1 : 0;
  return p.release();
}

void Close(VideoDecoder* decoder) { delete decoder; }

int DecodePicture(VideoDecoder* decoder, char* error, size_t errorSize) {
  std::string reason;
  const bool decoded = DecodeNextPicture(*decoder, &reason);
  SetError(reason, error, errorSize);
  return decoded ? 1 : 0;
}

const uint16_t* Picture(VideoDecoder* decoder, int surfaceType, int* width, int* height) {
  if (!ConvertPicture(*decoder, surfaceType)) return nullptr;
  *width = decoder->pixelsWidth;
  *height = decoder->pixelsHeight;
  return decoder->pixels.data();
}

int Restart(VideoDecoder* decoder, char* error, size_t errorSize) {
  const std::string reason = RestartInput(*decoder);
  SetError(reason, error, errorSize);
  return reason.empty() ? 1 : 0;
}

int ReadAhead(VideoDecoder* decoder) {
  if (decoder->inputEnded || decoder->pictures.size() >= kMaxQueuedPictures) return 0;
  return ReadPacket(*decoder) ? 1 : 0;
}

size_t PendingSound(VideoDecoder* decoder, const int16_t** samples) {
  *samples = decoder->pending.data() + decoder->pendingOffset;
  return (decoder->pending.size() - decoder->pendingOffset) / 2;
}

void ConsumeSound(VideoDecoder* decoder, size_t frames) {
  decoder->pendingOffset = std::min(decoder->pending.size(), decoder->pendingOffset + 2 * frames);
  if (decoder->pendingOffset == decoder->pending.size()) {
    decoder->pending.clear();
    decoder->pendingOffset = 0;
  }
}

void ResetSound(VideoDecoder* decoder, uint64_t skipFrames) { ResetSoundTrack(*decoder, skipFrames); }

void DropSound(VideoDecoder* decoder) { DropSoundTrack(*decoder); }

constexpr VideoCodec kCodec = {
    kVideoCodecVersion, &Open, &Close, &DecodePicture, &Picture, &Restart, &ReadAhead, &PendingSound,
    &ConsumeSound,      &ResetSound, &DropSound,
};

}  // namespace
}  // namespace platform

// The one symbol the module exports (the others stay hidden).
extern "C" __attribute__((visibility("default"))) const platform::VideoCodec* wimbel2_video_codec() {
  return &platform::kCodec;
}
