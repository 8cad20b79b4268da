// The player's frames against FFmpeg's FLIC decoder on animations from the
// project's writer, which use every chunk kind but black (whose frames the
// player leaves as they were, on purpose). They agree except
// where the player differs on purpose: pixel value 0 of literal pixels
// becomes the substitute index, each palette chunk clears the entries it
// does not name, and 64-level components are only shifted up.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include "tests/flic/flic_fixture.h"

namespace flictest {
namespace {

struct DecodedFrame {
  std::vector<uint8_t> pixels;
  std::array<uint32_t, 256> palette{};  // 0xAARRGGBB
};

// Frames whose lines are exactly as long as the picture is wide. FFmpeg's
// FLIC decoder puts a delta line's last pixel at the end of the line's
// stride, which is only the picture's last column when the two agree.
int GetTightBuffer(AVCodecContext* /*context*/, AVFrame* frame, int /*flags*/) {
  frame->buf[0] = av_buffer_allocz(static_cast<size_t>(frame->width) * frame->height + AV_INPUT_BUFFER_PADDING_SIZE);
  frame->buf[1] = av_buffer_allocz(256 * 4);
  if (!frame->buf[0] || !frame->buf[1]) return AVERROR(ENOMEM);
  frame->data[0] = frame->buf[0]->data;
  frame->linesize[0] = frame->width;
  frame->data[1] = frame->buf[1]->data;
  frame->linesize[1] = 4;
  return 0;
}

// Every frame FFmpeg decodes from the file.
std::vector<DecodedFrame> DecodeWithFfmpeg(const std::string& path) {
  std::vector<DecodedFrame> frames;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0) return frames;
  const AVCodecParameters* parameters = format->streams[0]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  AVCodecContext* context = avcodec_alloc_context3(codec);
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  if (codec && avcodec_parameters_to_context(context, parameters) >= 0) context->get_buffer2 = GetTightBuffer;
  if (codec && avcodec_open2(context, codec, nullptr) >= 0) {
    auto take = [&]() {
      while (avcodec_receive_frame(context, frame) == 0) {
        DecodedFrame decoded;
        for (int y = 0; y < frame->height; ++y) {
          const uint8_t* row = frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0];
          decoded.pixels.insert(decoded.pixels.end(), row, row + frame->width);
        }
        std::memcpy(decoded.palette.data(), frame->data[1], sizeof decoded.palette);
        frames.push_back(std::move(decoded));
      }
    };
    while (av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == 0 && avcodec_send_packet(context, packet) >= 0) take();
      av_packet_unref(packet);
    }
    avcodec_send_packet(context, nullptr);
    take();
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&context);
  avformat_close_input(&format);
  return frames;
}

// One frame of a test animation and what its palette chunk names.
struct PlannedFrame {
  FlicPicture picture;
  FlicPalette palette;
  FlicPictureChunk pictureChunk;
  FlicPaletteChunk paletteChunk;
  std::vector<int> named;  // entries named by its palette chunk (empty: none)
};

// Palettes keep entry 0 black and entry 9 the nearest grey, so the
// substitute stays 9 all through; the rest is random.
constexpr uint8_t kFfmpegSub = 9;
FlicPalette RandomPalette(std::mt19937& random) {
  FlicPalette palette;
  for (FlicColor& c : palette) {
    c = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
    if (c.red + c.green + c.blue < 60) c.red = 200;
  }
  palette[0] = {0, 0, 0};
  palette[kFfmpegSub] = {1, 1, 1};
  return palette;
}

// Paints rectangles of one colour, of noise, and of zeros into a picture.
void Scribble(FlicPicture& picture, int width, int height, int rectangles, std::mt19937& random) {
  for (int i = 0; i < rectangles; ++i) {
    const int x0 = static_cast<int>(random() % width), y0 = static_cast<int>(random() % height);
    const int x1 = std::min(width, x0 + 1 + static_cast<int>(random() % 40));
    const int y1 = std::min(height, y0 + 1 + static_cast<int>(random() % 12));
    const int kind = static_cast<int>(random() % 3);
    const uint8_t solid = kind == 2 ? 0 : static_cast<uint8_t>(random());
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        picture[static_cast<size_t>(y) * width + x] =
            kind == 1 ? static_cast<uint8_t>(random() % 7 == 0 ? 0 : random()) : solid;
  }
}

std::vector<PlannedFrame> Plan(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<int> all(256);
  for (int i = 0; i < 256; ++i) all[i] = i;
  FlicPicture picture(static_cast<size_t>(width) * height, 0);
  FlicPalette palette = RandomPalette(random);
  std::vector<PlannedFrame> plan;
  auto add = [&](FlicPictureChunk pictureChunk, FlicPaletteChunk paletteChunk, std::vector<int> named, int scribbles) {
    Scribble(picture, width, height, scribbles, random);
    plan.push_back({picture, palette, pictureChunk, paletteChunk, std::move(named)});
  };
  add(FlicPictureChunk::kByteRun, FlicPaletteChunk::kColor256, all, 60);
  add(FlicPictureChunk::kDelta, FlicPaletteChunk::kNone, {}, 8);
  add(FlicPictureChunk::kDelta, FlicPaletteChunk::kNone, {}, 0);  // nothing changes
  // FFmpeg reads a copy chunk's lines padded to four bytes; the format and
  // the player take width bytes a line, so copy frames are compared where
  // the two are the same.
  add(width % 4 == 0 ? FlicPictureChunk::kCopy : FlicPictureChunk::kByteRun, FlicPaletteChunk::kNone, {}, 20);
  palette = RandomPalette(random);
  add(FlicPictureChunk::kDelta, FlicPaletteChunk::kColor64, all, 3);
  // A few entries change; the chunk names only those (of the palette as
  // kept at 64 levels).
  for (FlicColor& c : palette) c = {uint8_t(c.red & 0xFC), uint8_t(c.green & 0xFC), uint8_t(c.blue & 0xFC)};
  std::vector<int> changed = {3, 4, 5, 77, 200, 255};
  for (int i : changed) palette[i] = {static_cast<uint8_t>(i), 10, 250};
  add(FlicPictureChunk::kDelta, FlicPaletteChunk::kChanges, changed, 30);
  add(FlicPictureChunk::kByteRun, FlicPaletteChunk::kNone, {}, 10);
  add(FlicPictureChunk::kDelta, FlicPaletteChunk::kNone, {}, 1);
  return plan;
}

struct Animation {
  const char* what;
  int width, height;
  unsigned seed;
};

class AgainstFfmpeg : public FlicTest {};

TEST_F(AgainstFfmpeg, FramesAndPalettesAgreeWhereThePlayerDoesNotDifferOnPurpose) {
  const Animation animations[] = {
      {"odd width", 33, 21, 1},
      {"wide lines, long skips", 612, 40, 2},
      {"the screen's size", 640, 480, 3},
      {"one column", 1, 30, 4},
  };
  for (const Animation& a : animations) {
    SCOPED_TRACE(a.what);
    const auto plan = Plan(a.width, a.height, a.seed);
    FlicWriter writer(a.width, a.height);
    for (const PlannedFrame& f : plan) {
      ASSERT_TRUE(writer.AddFrame(f.picture, f.palette, f.pictureChunk, f.paletteChunk));
    }
    const std::string script = WriteAnimation("compare", writer);
    const auto theirs = DecodeWithFfmpeg(flicRoot_ + "compare.flc");
    // The ring frame after the last leads back to the first picture and palette.
    ASSERT_EQ(theirs.size(), plan.size() + 1);
    EXPECT_TRUE(theirs.back().pixels == plan.front().picture);
    for (int i = 0; i < 256; ++i) {
      const FlicColor& c = plan.front().palette[i];
      EXPECT_EQ(theirs.back().palette[i] & 0xFFFFFF, uint32_t(c.red << 16 | c.green << 8 | c.blue)) << "entry " << i;
    }

    CFlcPlay player;
    ASSERT_EQ(player.OpenScript(script.c_str(), 640, 480, &sound_), 1);
    std::vector<bool> named(256, false);
    int shift = 0;                      // of the last palette chunk
    std::vector<int> substitutes{kFfmpegSub};  // every substitute index so far
    for (size_t n = 0; n < plan.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "frame " << n);
      ASSERT_EQ(player.ReadNextFrame(), 1);
      // A palette chunk that names only some entries leaves the others
      // black, and the first of them is then the grey nearest entry 0.
      const int substitute = player.GetSubstituteIndex();
      ASSERT_EQ(substitute, plan[n].named.empty() || plan[n].named.size() == 256 ? substitutes.back() : 1);
      substitutes.push_back(substitute);
      const std::vector<uint8_t> ours = FrameOf(player);
      ASSERT_EQ(ours.size(), theirs[n].pixels.size());
      int differences = 0;
      for (size_t i = 0; i < ours.size() && differences < 5; ++i) {
        const uint8_t t = theirs[n].pixels[i];
        const bool agree = t == 0 ? ours[i] == 0 || std::count(substitutes.begin(), substitutes.end(), ours[i]) > 0
                                  : ours[i] == t;
        if (!agree) {
          ADD_FAILURE() << "pixel " << i % a.width << "," << i / a.width << ": ours " << int(ours[i]) << ", FFmpeg "
                        << int(t);
          ++differences;
        }
      }
      // The picture is also what was written (FFmpeg and the writer agree).
      EXPECT_TRUE(theirs[n].pixels == plan[n].picture);

      const PlannedFrame& f = plan[n];
      if (!f.named.empty()) {
        std::fill(named.begin(), named.end(), false);
        shift = f.paletteChunk == FlicPaletteChunk::kColor64 ? 2 : 0;
      }
      for (int i : f.named) named[i] = true;
      for (int i = 0; i < 256; ++i) {
        const flic::PaletteColor& c = player.GetPaletteEntry(i);
        if (!named[i]) {
          EXPECT_EQ(c, (flic::PaletteColor{0, 0, 0})) << "entry " << i << " is cleared";
          continue;
        }
        const uint32_t t = theirs[n].palette[i];
        const uint8_t mask = static_cast<uint8_t>(0xFF << shift);
        EXPECT_EQ(c.red, (t >> 16) & mask) << "entry " << i;
        EXPECT_EQ(c.green, (t >> 8) & mask) << "entry " << i;
        EXPECT_EQ(c.blue, t & mask) << "entry " << i;
      }
    }
    EXPECT_TRUE(player.IsDone());
  }
}

}  // namespace
}  // namespace flictest
