// Reading a video's packets: the demuxer over a file or a memory block, the
// picture packets queued for the decoder and the sound packets decoded as
// they come, and the way back to the first packet.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/videocodec/codec.h"

namespace platform {
namespace {

constexpr int kMemoryIoBufferBytes = 32 * 1024;
// What the stream probe may read and decode: the program's videos show
// their streams in their first frames, far inside these.
constexpr int64_t kProbeBytes = 2 * 1024 * 1024;
constexpr int64_t kAnalyseMicroseconds = 2 * AV_TIME_BASE;
constexpr unsigned kMaxStreams = 16;

int64_t ThreadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// FFmpeg asks between reads and between probed packets whether to stop.
int StopWhenOverBudget(void* opaque) { return static_cast<const VideoInput*>(opaque)->OverBudget() ? 1 : 0; }

// The options of the decoders the stream probe opens, one set per stream:
// the same limits as the program's own decoders.
class ProbeOptions {
 public:
  explicit ProbeOptions(unsigned streams) : options_(streams, nullptr) {
    for (AVDictionary*& set : options_) {
      av_dict_set_int(&set, "max_pixels", kMaxDecodedPixels, 0);
      av_dict_set_int(&set, "max_samples", kMaxDecodedSamples, 0);
    }
  }
  ~ProbeOptions() {
    for (AVDictionary*& set : options_) av_dict_free(&set);
  }
  ProbeOptions(const ProbeOptions&) = delete;
  ProbeOptions& operator=(const ProbeOptions&) = delete;

  AVDictionary** get() { return options_.empty() ? nullptr : options_.data(); }

 private:
  std::vector<AVDictionary*> options_;
};

int ReadMemory(void* opaque, uint8_t* buffer, int size) {
  auto* in = static_cast<MemoryInput*>(opaque);
  if (in->position >= in->size) return AVERROR_EOF;
  const size_t n = std::min(static_cast<size_t>(std::max(size, 0)), in->size - in->position);
  std::memcpy(buffer, in->data + in->position, n);
  in->position += n;
  return static_cast<int>(n);
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
  auto* in = static_cast<MemoryInput*>(opaque);
  const int64_t size = static_cast<int64_t>(in->size);
  whence &= ~AVSEEK_FORCE;
  if (whence == AVSEEK_SIZE) return size;
  int64_t base;
  switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<int64_t>(in->position); break;
    case SEEK_END: base = size; break;
    default: return AVERROR(EINVAL);
  }
  if (offset > size || offset < -size) return AVERROR(EINVAL);
  const int64_t target = base + offset;
  if (target < 0 || target > size) return AVERROR(EINVAL);
  in->position = static_cast<size_t>(target);
  return target;
}

}  // namespace

std::string AvErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

std::string TooLargeAPicture(int width, int height) {
  if (static_cast<int64_t>(width) <= kMaxVideoWidth && static_cast<int64_t>(height) <= kMaxVideoHeight) return {};
  return "the video's picture is too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
}

void VideoInput::StartBudget() { budgetEndNs = ThreadCpuNs() + static_cast<int64_t>(kVideoOpenBudgetMs) * 1000000; }

bool VideoInput::OverBudget() const { return budgetEndNs != 0 && ThreadCpuNs() > budgetEndNs; }

int64_t VideoInput::Size() const {
  if (path.empty()) return static_cast<int64_t>(memory.size);
  const int64_t size = format != nullptr && format->pb != nullptr ? avio_size(format->pb) : -1;
  return size > 0 ? size : 0;
}

std::string VideoInput::Open() {
  Close();
  format = avformat_alloc_context();
  if (format == nullptr) return "out of memory";
  format->probesize = kProbeBytes;
  format->max_analyze_duration = kAnalyseMicroseconds;
  format->max_streams = static_cast<int>(kMaxStreams);
  format->interrupt_callback.callback = &StopWhenOverBudget;
  format->interrupt_callback.opaque = this;
  if (path.empty()) {
    memory.position = 0;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kMemoryIoBufferBytes));
    if (buffer != nullptr) {
      io = avio_alloc_context(buffer, kMemoryIoBufferBytes, 0, &memory, &ReadMemory, nullptr, &SeekMemory);
    }
    if (io == nullptr) {
      av_free(buffer);
      avformat_free_context(format);
      format = nullptr;
      return "out of memory";
    }
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
  }
  // Only plain files: a name from a data file must never reach the
  // network or another protocol, and neither may a playlist inside one.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const std::string url = path.empty() ? std::string() : "file:" + path;
  int result = avformat_open_input(&format, path.empty() ? nullptr : url.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (result < 0) {
    // avformat_open_input frees the context on failure.
    format = nullptr;
    Close();
    return OverBudget() ? kTooLongToOpen : AvErrorText(result);
  }
  // A picture larger than any the program shows is refused before its
  // frames are probed: decoding them is what costs the time and memory.
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVStream* stream = format->streams[i];
    const bool coverPicture = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || coverPicture) continue;
    const std::string tooLarge = TooLargeAPicture(stream->codecpar->width, stream->codecpar->height);
    if (!tooLarge.empty()) {
      Close();
      return tooLarge;
    }
  }
  ProbeOptions probe(format->nb_streams);
  result = avformat_find_stream_info(format, probe.get());
  if (result < 0 || OverBudget()) {
    Close();
    return OverBudget() ? kTooLongToOpen : AvErrorText(result);
  }
  return {};
}

void VideoInput::Close() {
  if (format != nullptr) avformat_close_input(&format);
  format = nullptr;
  if (io != nullptr) {
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
}

bool ReadPacket(VideoDecoder& p) {
  if (p.inputEnded || p.input.format == nullptr) return false;
  AVPacket* packet = p.packet.get();
  const int result = av_read_frame(p.input.format, packet);
  if (result < 0) {
    p.inputEnded = true;
    if (result != AVERROR_EOF) p.inputError = AvErrorText(result);
    if (p.sound != nullptr) DecodeSoundPacket(p, nullptr);
    return false;
  }
  if (packet->stream_index == p.pictureStream) {
    PacketPtr queued(av_packet_alloc());
    if (queued != nullptr) {
      av_packet_move_ref(queued.get(), packet);
      p.pictures.push_back(std::move(queued));
    }
  } else if (packet->stream_index == p.soundStream && p.sound != nullptr) {
    DecodeSoundPacket(p, packet);
  }
  av_packet_unref(packet);
  return true;
}

std::string RestartInput(VideoDecoder& p) {
  p.pictures.clear();
  p.inputEnded = false;
  p.inputError.clear();
  p.pictureDrained = false;
  p.soundDrained = false;
  p.decoded = 0;
  p.pixelsFrame = 0;
  p.rgbFrame = 0;
  if (p.input.format == nullptr) return "the file is closed";
  const AVStream* stream = p.input.format->streams[p.pictureStream];
  const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  if (av_seek_frame(p.input.format, p.pictureStream, start, AVSEEK_FLAG_BACKWARD) < 0) {
    // Some inputs cannot seek: read them again from the top. The same
    // bytes give the same streams, so the decoders still fit.
    const std::string error = p.input.Open();
    if (!error.empty()) return error;
    const int streams = static_cast<int>(p.input.format->nb_streams);
    if (p.pictureStream >= streams || p.soundStream >= streams) return "the file changed while it played";
  }
  if (p.picture != nullptr) avcodec_flush_buffers(p.picture.get());
  if (p.sound != nullptr) avcodec_flush_buffers(p.sound.get());
  return {};
}

}  // namespace platform
