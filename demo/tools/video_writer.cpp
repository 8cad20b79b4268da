/*
 * Encodes drawn pictures and optional 16-bit sound into an AVI or Matroska file with FFmpeg.
 * WriteVideo makes a Writer for a single call, which checks the spec, creates the streams, opens
 * the file, writes the header, alternates sound and pictures, flushes the encoders and writes the
 * trailer; libavformat needs that order. Each step returns an empty string on success or an error
 * text that ends the work at once, and the smart pointers then release what was made. Pictures and
 * sound both pass through Drain and share one packet. FillRect and MakeTone help callers to draw
 * frames and make samples.
 */
#include "demo/tools/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace demotools {
namespace {

// FFV1 in RGB with every frame a key frame: lossless, each frame stands
// alone, and the flat drawn pictures of the demo set take little room.
constexpr AVCodecID kPictureCodec = AV_CODEC_ID_FFV1;
// Four bytes a pixel; the order in which WritePicture stores them must match this format.
constexpr AVPixelFormat kPicturePixels = AV_PIX_FMT_BGR0;

// av_strerror writes a generic text even for a code it does not know, so the result is not the
// empty string that stands for success.
std::string ErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

// Freeing the context does not close its file, so the file is closed first. `pb` is still null
// when the work stopped before avio_open.
struct OutputCloser {
  void operator()(AVFormatContext* c) const {
    if (c->pb != nullptr) avio_closep(&c->pb);
    avformat_free_context(c);
  }
};
struct CodecFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;

// Good for one Write: soundWritten_ is not reset. The spec is held by reference and must outlive
// the writer.
class Writer {
 public:
  explicit Writer(const VideoSpec& spec) : spec_(spec) {}

  std::string Write(const std::string& path) {
    if (std::string e = Check(); !e.empty()) return e;
    AVFormatContext* raw = nullptr;
    const char* container = spec_.container == VideoContainer::kAvi ? "avi" : "matroska";
    // The container is named explicitly, so the path's extension does not choose it.
    int result = avformat_alloc_output_context2(&raw, nullptr, container, path.c_str());
    if (result < 0) return ErrorText(result);
    output_.reset(raw);
    if (std::string e = AddPictures(); !e.empty()) return e;
    if (!spec_.sound.empty()) {
      if (std::string e = AddSound(); !e.empty()) return e;
    }
    result = avio_open(&output_->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (result < 0) return path + ": " + ErrorText(result);
    result = avformat_write_header(output_.get(), nullptr);
    if (result < 0) return ErrorText(result);

    packet_.reset(av_packet_alloc());
    if (packet_ == nullptr) return "out of memory";
    RgbPicture picture(spec_.width, spec_.height);
    for (int i = 0; i < spec_.frameCount; ++i) {
      // The sound up to the end of this frame goes first, so a reader has
      // the sound of a frame by the time it reaches its picture.
      const int64_t soundEnd = static_cast<int64_t>(i + 1) * spec_.frameRateDiv * spec_.soundRate / spec_.frameRate;
      // Each end is computed from frame 0, not added up, so rounding does not build up. At 25
      // frames a second and 22050 Hz the ends are 882, 1764 and so on.
      if (std::string e = WriteSoundUntil(soundEnd); !e.empty()) return e;
      // One picture serves all frames; it is cleared so that drawFrame does not start from the
      // previous drawing.
      picture.Fill(0, 0, 0);
      spec_.drawFrame(i, picture);
      if (std::string e = WritePicture(picture, i); !e.empty()) return e;
    }
    // Sound that lasts longer than the pictures is still written: the end is cut to the number of
    // samples there are.
    if (std::string e = WriteSoundUntil(INT64_MAX); !e.empty()) return e;
    // The null frame tells the encoder that no more input comes, and packets it held back are
    // written now, before the trailer.
    if (std::string e = Drain(pictures_.get(), pictureStream_, nullptr); !e.empty()) return e;
    if (sounds_ != nullptr) {
      if (std::string e = Drain(sounds_.get(), soundStream_, nullptr); !e.empty()) return e;
    }
    result = av_write_trailer(output_.get());
    if (result < 0) return ErrorText(result);
    return {};
  }

 private:
  std::string Check() const {
    // FFV1 in RGB takes any size: odd ones too (the lotto's cards are 279 x 115).
    if (spec_.width <= 0 || spec_.height <= 0) return "the picture size must be positive";
    if (spec_.frameRate <= 0 || spec_.frameRateDiv <= 0) return "the frame rate must be positive";
    if (spec_.frameCount <= 0) return "a video needs frames";
    if (!spec_.drawFrame) return "no frames to draw";
    // Rate and channels matter only when there is sound. The channel test stands before the
    // remainder, so a channel count of 0 is refused before it could divide.
    if (!spec_.sound.empty() &&
        (spec_.soundRate <= 0 || (spec_.soundChannels != 1 && spec_.soundChannels != 2) ||
         spec_.sound.size() % spec_.soundChannels != 0)) {
      return "the sound must be mono or stereo samples at a positive rate";
    }
    return {};
  }

  // A stream of the output and the context of its encoder, to be set up
  // and then opened with OpenStream.
  std::string NewStream(AVCodecID id, const char* noEncoder, CodecPtr& context, AVStream*& stream) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (codec == nullptr) return noEncoder;
    // The stream belongs to output_ and is freed with it; only the encoder context gets an owner
    // of its own.
    stream = avformat_new_stream(output_.get(), nullptr);
    context.reset(avcodec_alloc_context3(codec));
    if (stream == nullptr || context == nullptr) return "out of memory";
    return {};
  }

  // Opens the encoder as set up and gives the stream its parameters.
  std::string OpenStream(AVCodecContext* c, AVStream* stream) {
    // Such containers keep the codec's header data once, in the stream's parameters, and not in
    // the packets. The encoder must know this before it is opened.
    if (output_->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(c, c->codec, nullptr);
    if (result < 0) return ErrorText(result);
    // Copied after opening, because the encoder may fill in its header data only then.
    result = avcodec_parameters_from_context(stream->codecpar, c);
    if (result < 0) return ErrorText(result);
    stream->time_base = c->time_base;
    return {};
  }

  std::string AddPictures() {
    AVStream* stream = nullptr;
    if (std::string e = NewStream(kPictureCodec, "no encoder for the pictures", pictures_, stream); !e.empty()) {
      return e;
    }
    AVCodecContext* c = pictures_.get();
    c->width = spec_.width;
    c->height = spec_.height;
    c->pix_fmt = kPicturePixels;
    // One tick is one frame, so a frame's index can serve as its time: at 30000 / 1001, frame 30
    // stands at 30 * 1001 / 30000 = 1.001 seconds.
    c->time_base = AVRational{spec_.frameRateDiv, spec_.frameRate};
    c->framerate = AVRational{spec_.frameRate, spec_.frameRateDiv};
    c->gop_size = 1;
    if (std::string e = OpenStream(c, stream); !e.empty()) return e;
    stream->avg_frame_rate = c->framerate;
    pictureStream_ = stream;
    frame_.reset(av_frame_alloc());
    if (frame_ == nullptr) return "out of memory";
    frame_->format = c->pix_fmt;
    frame_->width = c->width;
    frame_->height = c->height;
    // Format and size must be set before the buffer is asked for. FFmpeg chooses the row
    // alignment, so a row may be longer than 4 * width bytes and WritePicture steps by linesize.
    const int result = av_frame_get_buffer(frame_.get(), 0);
    return result < 0 ? ErrorText(result) : std::string();
  }

  std::string AddSound() {
    AVStream* stream = nullptr;
    if (std::string e = NewStream(AV_CODEC_ID_PCM_S16LE, "no encoder for the sound", sounds_, stream); !e.empty()) {
      return e;
    }
    AVCodecContext* c = sounds_.get();
    c->sample_rate = spec_.soundRate;
    c->sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&c->ch_layout, spec_.soundChannels);
    // One tick is one sample, so soundWritten_ can be used as a time directly.
    c->time_base = AVRational{1, spec_.soundRate};
    if (std::string e = OpenStream(c, stream); !e.empty()) return e;
    soundStream_ = stream;
    // Only the frame is made here; its buffer comes with each piece, whose length varies.
    soundFrame_.reset(av_frame_alloc());
    return soundFrame_ == nullptr ? "out of memory" : std::string();
  }

  std::string WritePicture(const RgbPicture& picture, int index) {
    // The encoder may still hold the last picture's buffer. In that case this call gives the frame
    // a buffer of its own, so that drawing over it cannot change what was already sent.
    int result = av_frame_make_writable(frame_.get());
    if (result < 0) return ErrorText(result);
    // Blue, green, red and an unused byte: RGB keeps the colours exactly.
    for (int y = 0; y < picture.height; ++y) {
      const uint8_t* in = picture.rgb.data() + static_cast<size_t>(y) * picture.width * 3;
      uint8_t* out = frame_->data[0] + static_cast<ptrdiff_t>(y) * frame_->linesize[0];
      for (int x = 0; x < picture.width; ++x) {
        out[4 * x] = in[3 * x + 2];
        out[4 * x + 1] = in[3 * x + 1];
        out[4 * x + 2] = in[3 * x];
        out[4 * x + 3] = 0;
      }
    }
    frame_->pts = index;
    return Drain(pictures_.get(), pictureStream_, frame_.get());
  }

  std::string WriteSoundUntil(int64_t end) {
    // Write calls this without asking whether there is sound.
    if (sounds_ == nullptr) return {};
    // Counted per channel: 44100 stereo values are 22050 samples.
    const int64_t total = static_cast<int64_t>(spec_.sound.size()) / spec_.soundChannels;
    end = std::min(end, total);
    // At 22050 Hz a piece has at most 2206 samples. The + 1 keeps the count above 0 for rates
    // below 10, where the division gives 0 and the loop would not end.
    while (soundWritten_ < end) {
      // Pieces of at most a tenth of a second.
      const int count = static_cast<int>(std::min<int64_t>(end - soundWritten_, spec_.soundRate / 10 + 1));
      AVFrame* f = soundFrame_.get();
      // Drops the previous piece's buffer and resets the fields, so format, rate, length and
      // layout are set anew each time.
      av_frame_unref(f);
      f->format = AV_SAMPLE_FMT_S16;
      f->sample_rate = spec_.soundRate;
      f->nb_samples = count;
      int result = av_channel_layout_copy(&f->ch_layout, &sounds_->ch_layout);
      if (result >= 0) result = av_frame_get_buffer(f, 0);
      if (result < 0) return ErrorText(result);
      std::copy_n(spec_.sound.data() + soundWritten_ * spec_.soundChannels,
                  static_cast<size_t>(count) * spec_.soundChannels, reinterpret_cast<int16_t*>(f->data[0]));
      f->pts = soundWritten_;
      soundWritten_ += count;
      if (std::string e = Drain(sounds_.get(), soundStream_, f); !e.empty()) return e;
    }
    return {};
  }

  // Sends a frame (null: the end) and writes every packet that comes out.
  std::string Drain(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    int result = avcodec_send_frame(codec, frame);
    if (result < 0) return ErrorText(result);
    while ((result = avcodec_receive_packet(codec, packet_.get())) == 0) {
      // Writing the file's header may have changed the stream's time base, so times are converted
      // from the encoder's ticks for each packet.
      av_packet_rescale_ts(packet_.get(), codec->time_base, stream->time_base);
      packet_->stream_index = stream->index;
      // Takes over the packet's data and leaves the packet blank for the next round. It also
      // orders the packets of both streams by time.
      result = av_interleaved_write_frame(output_.get(), packet_.get());
      if (result < 0) return ErrorText(result);
    }
    // Wanting more input and having reached the end are the two normal ways out of the loop; other
    // codes are errors.
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? std::string() : ErrorText(result);
  }

  const VideoSpec& spec_;
  std::unique_ptr<AVFormatContext, OutputCloser> output_;
  CodecPtr pictures_;
  CodecPtr sounds_;
  // Both streams are borrowed from output_. soundStream_ stays null without sound.
  AVStream* pictureStream_ = nullptr;
  AVStream* soundStream_ = nullptr;
  FramePtr frame_;
  FramePtr soundFrame_;
  std::unique_ptr<AVPacket, PacketFree> packet_;
  // Samples per channel sent so far, which is also the time of the next piece.
  int64_t soundWritten_ = 0;
};

}  // namespace

// The rectangle is cut to the picture: x = -5 with w = 8 fills columns 0 to 2, and a width or
// height of 0 or less fills nothing.
void RgbPicture::FillRect(int x, int y, int w, int h, uint8_t red, uint8_t green, uint8_t blue) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + w, width);
  const int bottom = std::min(y + h, height);
  for (int row = top; row < bottom; ++row) {
    uint8_t* p = rgb.data() + (static_cast<size_t>(row) * width + left) * 3;
    for (int col = left; col < right; ++col) {
      *p++ = red;
      *p++ = green;
      *p++ = blue;
    }
  }
}

std::string WriteVideo(const std::string& path, const VideoSpec& spec) { return Writer(spec).Write(path); }

std::vector<int16_t> MakeTone(int rate, int ms, double hz, int amplitude) {
  // A rate or length of 0 or less gives no samples. The cast comes before the product because
  // 44100 * 60000 would already overflow an int.
  const size_t count = rate > 0 && ms > 0 ? static_cast<size_t>(rate) * ms / 1000 : 0;
  // Keeps the rounded sine within 16 bits, and a negative amplitude becomes silence.
  amplitude = std::clamp(amplitude, 0, 32767);
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / rate)));
  }
  return samples;
}

}  // namespace demotools
