// A clip whose sound track changes its channels on the way: the pictures of
// a solid clip with an MPEG audio layer II track made by hand, whose header
// says stereo and whose frames turn mono after the first pictures, as a
// stream may. The track's frames are silent (no bits allocated).
#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "tests/video/video_clips.h"

namespace videotest {

// One layer II frame: 128 kbit/s at 44100 Hz, 1152 samples in 417 bytes.
inline std::vector<uint8_t> SilentLayer2Frame(bool mono) {
  std::vector<uint8_t> frame(417, 0);
  frame[0] = 0xFF;
  frame[1] = 0xFD;  // MPEG-1, layer II, no check sum
  frame[2] = 0x80;  // 128 kbit/s, 44100 Hz, no padding
  frame[3] = mono ? 0xC0 : 0x00;
  return frame;
}

// Writes to `path` (Matroska) the pictures of a solid clip of `frames`
// frames at 10 a second, each followed by the track's frames of its time:
// stereo for the first `stereoPictures` pictures, mono after.
inline void WriteClipWithChangingTrack(const std::filesystem::path& path, int frames, int stereoPictures) {
  const std::filesystem::path pictures = path.string() + ".pictures";
  WriteSolidClip(pictures, {.frames = frames});
  struct InputClose {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
  };
  struct OutputFree {
    void operator()(AVFormatContext* c) const {
      if (c->pb != nullptr) avio_closep(&c->pb);
      avformat_free_context(c);
    }
  };
  struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
  };
  AVFormatContext* rawIn = nullptr;
  ASSERT_GE(avformat_open_input(&rawIn, pictures.c_str(), nullptr, nullptr), 0);
  std::unique_ptr<AVFormatContext, InputClose> in(rawIn);
  ASSERT_GE(avformat_find_stream_info(in.get(), nullptr), 0);
  const AVStream* source = in->streams[0];

  AVFormatContext* rawOut = nullptr;
  ASSERT_GE(avformat_alloc_output_context2(&rawOut, nullptr, "matroska", path.c_str()), 0);
  std::unique_ptr<AVFormatContext, OutputFree> out(rawOut);
  AVStream* picture = avformat_new_stream(out.get(), nullptr);
  AVStream* sound = avformat_new_stream(out.get(), nullptr);
  ASSERT_TRUE(picture != nullptr && sound != nullptr);
  ASSERT_GE(avcodec_parameters_copy(picture->codecpar, source->codecpar), 0);
  picture->codecpar->codec_tag = 0;
  picture->time_base = source->time_base;
  sound->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
  sound->codecpar->codec_id = AV_CODEC_ID_MP2;
  sound->codecpar->sample_rate = 44100;
  sound->codecpar->frame_size = 1152;
  sound->codecpar->bit_rate = 128000;
  av_channel_layout_default(&sound->codecpar->ch_layout, 2);
  sound->time_base = {1, 44100};
  ASSERT_GE(avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_GE(avformat_write_header(out.get(), nullptr), 0);

  std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
  int shown = 0;
  int64_t soundAt = 0;  // in samples
  while (av_read_frame(in.get(), packet.get()) >= 0) {
    packet->stream_index = picture->index;
    av_packet_rescale_ts(packet.get(), source->time_base, picture->time_base);
    ASSERT_GE(av_interleaved_write_frame(out.get(), packet.get()), 0);
    ++shown;
    // The sound up to the end of this picture's tenth of a second.
    while (soundAt < static_cast<int64_t>(shown) * 44100 / 10) {
      const std::vector<uint8_t> bytes = SilentLayer2Frame(shown > stereoPictures);
      std::unique_ptr<AVPacket, PacketFree> frame(av_packet_alloc());
      ASSERT_GE(av_new_packet(frame.get(), static_cast<int>(bytes.size())), 0);
      std::memcpy(frame->data, bytes.data(), bytes.size());
      frame->stream_index = sound->index;
      frame->pts = frame->dts = av_rescale_q(soundAt, {1, 44100}, sound->time_base);
      frame->duration = av_rescale_q(1152, {1, 44100}, sound->time_base);
      ASSERT_GE(av_interleaved_write_frame(out.get(), frame.get()), 0);
      soundAt += 1152;
    }
  }
  ASSERT_EQ(shown, frames);
  ASSERT_GE(av_write_trailer(out.get()), 0);
  std::filesystem::remove(pictures);
}

}  // namespace videotest
