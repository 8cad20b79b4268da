// The video library's calls: open, frame timing, decode, copy, move, close.
// The decoding is the decoder module's (platform/video_codec.h), opened at
// the first video; the frame timing and the sound track's mixer stream are
// kept here.
#include "platform/video.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/surface.h"
#include "platform/video_codec_load.h"

namespace platform {

// An open video: the module's decoder, the frames it decoded, the sound
// track's stream and the frame timing.
struct VideoPlayback {
  VideoPlayback(const VideoCodec* c, VideoDecoder* d) : codec(c), decoder(d) {}
  ~VideoPlayback() { codec->close(decoder); }
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  const VideoCodec* codec;
  VideoDecoder* decoder;
  std::string name;  // as the program named it, for messages

  // Frames decoded since the start of the file; whether one is there to copy.
  uint32_t decoded = 0;
  bool haveFrame = false;
  bool failed = false;

  // The sound track's stream, fed from the decoder a little ahead of the
  // play cursor.
  std::unique_ptr<StreamBuffer> stream;
  int mixerRate = kMixerRate;
  bool trackStarted = false;

  // Timing: the clock time at which frame `anchorFrame` was shown.
  bool anchored = false;
  uint32_t anchorMs = 0;
  uint32_t anchorFrame = 1;
};

namespace {

constexpr uint32_t kVideoMsPerSecond = 1000;
// Sound decoded ahead of the play cursor, and the room of the stream: enough
// to ride over the gaps between frames and a slow frame or two.
constexpr int kSoundLeadMs = 500;
constexpr int kSoundStreamMs = 1000;

AudioDevice* gSoundSystem = nullptr;
std::string gLastError;
// The last open failed for want of the decoder module.
bool gLackedDecoder = false;

bool Usable(HBINK bink) { return bink != nullptr && bink->playback != nullptr; }

int64_t MsToFrames(int rate, int64_t ms) { return static_cast<int64_t>(rate) * ms / 1000; }

// Milliseconds from the anchor frame to `frames` frames later.
uint32_t FramesToMs(const BINK& bink, uint32_t frames) {
  return static_cast<uint32_t>(static_cast<uint64_t>(frames) * bink.FrameRateDiv * kVideoMsPerSecond / bink.FrameRate);
}

// Moves the decoded sound into the stream as far as it has room.
void MovePendingToStream(VideoPlayback& p) {
  const int16_t* samples = nullptr;
  const size_t pending = p.codec->pendingSound(p.decoder, &samples);
  if (pending == 0) return;
  p.codec->consumeSound(p.decoder, p.stream->Write(samples, pending));
}

// Keeps the stream fed: reads ahead until it holds the lead (or the input
// ends, or enough pictures wait to be decoded).
void FeedSoundTrack(VideoPlayback& p) {
  if (p.stream == nullptr) return;
  const size_t lead = static_cast<size_t>(MsToFrames(p.mixerRate, kSoundLeadMs));
  MovePendingToStream(p);
  const int16_t* samples = nullptr;
  while (p.stream->Queued() + p.codec->pendingSound(p.decoder, &samples) < lead) {
    const bool more = p.codec->readAhead(p.decoder) != 0;
    MovePendingToStream(p);
    if (!more) break;
  }
}

// Stops the track and drops what it holds, to restart at `frame`.
void ResetSoundTrack(VideoPlayback& p, uint32_t frame, uint32_t frameRate, uint32_t frameRateDiv) {
  p.trackStarted = false;
  uint64_t skipFrames = 0;
  if (p.stream != nullptr) {
    p.stream->Stop();
    p.stream->Flush();
    if (frame > 1 && frameRate > 0) {
      skipFrames = static_cast<uint64_t>(frame - 1) * frameRateDiv * static_cast<uint64_t>(p.mixerRate) / frameRate;
    }
  }
  p.codec->resetSound(p.decoder, skipFrames);
}

// Back to the first frame of the file; "" or the reason it failed.
std::string RestartInput(VideoPlayback& p) {
  p.decoded = 0;
  char error[kVideoCodecErrorSize] = "";
  return p.codec->restart(p.decoder, error, sizeof error) != 0 ? std::string() : std::string(error);
}

// The file `path` (resolved), or with an empty path the `size` bytes at `data`.
HBINK OpenFrom(const std::string& path, const void* data, size_t size, const std::string& name) {
  std::string failure;
  const VideoCodec* codec = LoadVideoCodec(&failure);
  gLackedDecoder = codec == nullptr;
  if (codec == nullptr) {
    gLastError = name + ": " + failure;
    return nullptr;
  }
  const int rate = gSoundSystem != nullptr ? gSoundSystem->GetMixer().Rate() : 0;
  VideoFacts facts;
  char error[kVideoCodecErrorSize] = "";
  VideoDecoder* decoder =
      codec->open(path.empty() ? nullptr : path.c_str(), data, size, rate, &facts, error, sizeof error);
  if (decoder == nullptr) {
    gLastError = name + ": " + error;
    return nullptr;
  }
  auto p = std::make_unique<VideoPlayback>(codec, decoder);
  p->name = name;
  auto bink = std::make_unique<BINK>();
  bink->Width = facts.width;
  bink->Height = facts.height;
  bink->Frames = facts.frames;
  bink->FrameRate = facts.frameRate;
  bink->FrameRateDiv = facts.frameRateDiv;
  if (facts.soundTrack != 0) {
    p->mixerRate = rate;
    p->stream = gSoundSystem->GetMixer().CreateStreamBuffer(static_cast<size_t>(MsToFrames(rate, kSoundStreamMs)));
    // A track with nowhere to play is not decoded either.
    if (p->stream == nullptr) codec->dropSound(decoder);
  }
  if (p->stream != nullptr) bink->NumTracks = 1;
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
  gLackedDecoder = false;
  const std::string given = name != nullptr ? name : "";
  const std::string path = ResolvePath(given);
  if (path.empty()) {
    gLastError = given + ": no such drive";
    return nullptr;
  }
  return OpenFrom(path, nullptr, 0, given);
}

HBINK BinkOpenMemory(const void* data, size_t size, uint32_t /*flags*/) {
  gLackedDecoder = false;
  if (data == nullptr || size == 0) {
    gLastError = "video in memory: no data";
    return nullptr;
  }
  return OpenFrom({}, data, size, "video in memory");
}

const char* BinkGetError() { return gLastError.c_str(); }

bool BinkLastOpenLackedDecoder() { return gLackedDecoder; }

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
    char error[kVideoCodecErrorSize] = "";
    if (p.codec->decodePicture(p.decoder, error, sizeof error) == 0) {
      return Fail(*bink, error[0] == '\0' ? "the file ends before it" : error);
    }
    ++p.decoded;
    p.haveFrame = true;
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
  if (!p.haveFrame) return 1;
  int width = 0;
  int height = 0;
  const uint16_t* pixels = p.codec->picture(p.decoder, surfaceType, &width, &height);
  if (pixels == nullptr) return 1;
  const int64_t destWidth = destPitch / 2;
  const int64_t sourceX = std::max<int64_t>(0, -static_cast<int64_t>(x));
  const int64_t sourceY = std::max<int64_t>(0, -static_cast<int64_t>(y));
  const int64_t targetX = std::max<int64_t>(0, x);
  const int64_t targetY = std::max<int64_t>(0, y);
  const int64_t columns = std::min<int64_t>(width - sourceX, destWidth - targetX);
  const int64_t rows = std::min<int64_t>(height - sourceY, destHeight - targetY);
  if (columns <= 0 || rows <= 0) return 0;
  auto* target = static_cast<uint8_t*>(dest);
  for (int64_t row = 0; row < rows; ++row) {
    const uint16_t* from = pixels + (sourceY + row) * width + sourceX;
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
