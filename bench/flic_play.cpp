// The cost per frame of playing a 640x480 animation as a screen does:
// ReadNextFrame, then Draw into the 640x480 screen buffer (the 8-bit frame
// converted through the palette and put opaque). Two animations from the
// project's writer: delta frames in which a 160x120 block moves over a still
// background, and byte-run frames that redraw the whole picture. The
// reference is FFmpeg's FLIC decoder on the same frames (decoding only, to
// its own 8-bit frame); the program prints our decoding and our decoding
// plus drawing against it.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/ratio_reporter.h"
#include "demo/tools/flic_writer.h"
#include "display/raster/raster.h"
#include "media/flic/flic_play.h"
#include "common/paths/data_paths.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFrames = 24;
constexpr int kBlock = 160;
constexpr int kBlockHeight = 120;

using demotools::FlicPalette;
using demotools::FlicPicture;
using demotools::FlicPictureChunk;

FlicPalette Palette() {
  FlicPalette palette;
  for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(i * 3), uint8_t(255 - i)};
  return palette;
}

// A background of horizontal bands with some texture, as painted scenery.
FlicPicture Background(int shift) {
  FlicPicture picture(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      picture[static_cast<size_t>(y) * kWidth + x] =
          static_cast<uint8_t>(16 + (y + shift) / 24 * 8 + ((x / 16 + y / 16) % 3 == 0 ? (x * 7 + y) % 5 : 0));
  return picture;
}

struct Animations {
  std::filesystem::path folder;

  Animations() {
    folder = std::filesystem::temp_directory_path() / ("flic-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    demotools::FlicWriter moving(kWidth, kHeight), redrawn(kWidth, kHeight);
    const FlicPicture still = Background(0);
    for (int f = 0; f < kFrames; ++f) {
      FlicPicture picture = still;
      const int bx = 20 + f * 18, by = 40 + f * 12;
      for (int y = 0; y < kBlockHeight; ++y)
        for (int x = 0; x < kBlock; ++x)
          picture[static_cast<size_t>(by + y) * kWidth + bx + x] = static_cast<uint8_t>(200 + (x / 10 + y / 10) % 4);
      moving.AddFrame(picture, Palette());
      redrawn.AddFrame(Background(f * 5), Palette(), FlicPictureChunk::kByteRun);
    }
    moving.WriteFile((folder / "moving.flc").string());
    redrawn.WriteFile((folder / "redrawn.flc").string());
    for (const char* name : {"moving", "redrawn"}) {
      demotools::FlicScript script;
      script.flicName = std::string(name) + ".flc";
      std::FILE* file = std::fopen((folder / (std::string(name) + ".fls")).string().c_str(), "w");
      std::fputs(demotools::MakeFlicScript(script).c_str(), file);
      std::fclose(file);
    }
    SetFlicPath((folder.string() + "/").c_str());
  }
  ~Animations() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

const Animations& TheAnimations() {
  static Animations animations;
  return animations;
}

// Plays the animation over and over: a rewind after the last frame, as a
// looping screen does.
void Play(benchmark::State& state, const char* script, bool draw) {
  TheAnimations();
  scenes::SceneScreen screen;
  CFlcPlay player;
  if (!player.OpenScript(script, kWidth, kHeight, nullptr)) {
    state.SkipWithError("cannot open the animation");
    return;
  }
  for (auto _ : state) {
    if (player.IsDone()) player.Rewind();
    player.ReadNextFrame();
    if (draw) player.Draw(screen.Buffer());
    benchmark::ClobberMemory();
  }
}

void BM_MovingDecode(benchmark::State& state) { Play(state, "moving.fls", false); }
void BM_MovingDecodeDraw(benchmark::State& state) { Play(state, "moving.fls", true); }
void BM_RedrawnDecode(benchmark::State& state) { Play(state, "redrawn.fls", false); }
void BM_RedrawnDecodeDraw(benchmark::State& state) { Play(state, "redrawn.fls", true); }
BENCHMARK(BM_MovingDecode);
BENCHMARK(BM_MovingDecodeDraw);
BENCHMARK(BM_RedrawnDecode);
BENCHMARK(BM_RedrawnDecodeDraw);

// FFmpeg decoding the frames (not the ring frame) of a file, over and over.
void Ffmpeg(benchmark::State& state, const char* name) {
  const std::string path = (TheAnimations().folder / name).string();
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0) {
    state.SkipWithError("FFmpeg cannot open the file");
    return;
  }
  std::vector<AVPacket*> packets;
  for (AVPacket* packet = av_packet_alloc(); av_read_frame(format, packet) >= 0; packet = av_packet_alloc()) {
    packets.push_back(packet);
  }
  if (packets.size() > kFrames) packets.resize(kFrames);
  const AVCodec* codec = avcodec_find_decoder(format->streams[0]->codecpar->codec_id);
  AVCodecContext* context = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(context, format->streams[0]->codecpar);
  avcodec_open2(context, codec, nullptr);
  AVFrame* frame = av_frame_alloc();
  size_t next = 0;
  for (auto _ : state) {
    avcodec_send_packet(context, packets[next]);
    avcodec_receive_frame(context, frame);
    av_frame_unref(frame);
    next = (next + 1) % packets.size();
  }
  av_frame_free(&frame);
  avcodec_free_context(&context);
  for (AVPacket*& packet : packets) av_packet_free(&packet);
  avformat_close_input(&format);
}

void BM_MovingFfmpeg(benchmark::State& state) { Ffmpeg(state, "moving.flc"); }
void BM_RedrawnFfmpeg(benchmark::State& state) { Ffmpeg(state, "redrawn.flc"); }
BENCHMARK(BM_MovingFfmpeg);
BENCHMARK(BM_RedrawnFfmpeg);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_MovingDecode", "BM_MovingFfmpeg", "moving block, decode / FFmpeg decode");
    r.PrintRatio("BM_MovingDecodeDraw", "BM_MovingFfmpeg", "moving block, decode and draw / FFmpeg decode");
    r.PrintRatio("BM_RedrawnDecode", "BM_RedrawnFfmpeg", "whole picture, decode / FFmpeg decode");
    r.PrintRatio("BM_RedrawnDecodeDraw", "BM_RedrawnFfmpeg", "whole picture, decode and draw / FFmpeg decode");
  });
}
