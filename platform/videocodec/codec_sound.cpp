// A video's sound track: decoded as its packets are read and resampled with
// libswresample to the mixer's 16-bit stereo, waiting there until the video
// library moves it into its mixer stream.
#include <algorithm>

#include "platform/videocodec/codec.h"

namespace platform {
namespace {

// A rate and channel count a sound track can have: anything else can only
// come from a broken header, and played, a rate of a few hertz would turn
// each packet into minutes of sound at the mixer's rate.
bool UsableTrack(int rate, int channels) {
  return rate >= kMinTrackRate && rate <= kMaxTrackRate && channels <= kMaxTrackChannels;
}

// A resampler from sound of this layout, sample format and rate to the
// mixer's; it replaces the one before only when it could be made.
bool MakeResampler(VideoDecoder& p, const AVChannelLayout& layout, int format, int rate) {
  AVChannelLayout in{};
  if (layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&layout) == 0) {
    av_channel_layout_default(&in, std::max(layout.nb_channels, 1));
  } else if (av_channel_layout_copy(&in, &layout) < 0) {
    return false;
  }
  AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
  SwrContext* resampler = nullptr;
  int result = swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, p.mixerRate, &in,
                                   static_cast<AVSampleFormat>(format), rate, 0, nullptr);
  // A mono track sounds at its own level on both sides, as mono sounds of
  // the mixer do, not lowered as a centre channel would be.
  if (result >= 0 && in.nb_channels == 1) {
    const double monoToBothSides[2] = {1.0, 1.0};
    result = swr_set_matrix(resampler, monoToBothSides, 1);
  }
  const int channels = in.nb_channels;
  av_channel_layout_uninit(&in);
  if (result >= 0) result = swr_init(resampler);
  if (result < 0) {
    swr_free(&resampler);
    return false;
  }
  p.resampler.reset(resampler);
  p.resamplerChannels = channels;
  p.resamplerFormat = format;
  p.resamplerRate = rate;
  return true;
}

bool MakeResamplerForDecoder(VideoDecoder& p) {
  const AVCodecContext* decoder = p.sound.get();
  return MakeResampler(p, decoder->ch_layout, decoder->sample_fmt, decoder->sample_rate);
}

// Appends the frames of one decoded sound frame, after the ones still to drop.
void Resample(VideoDecoder& p, const AVFrame* frame) {
  // A track may change its channels, sample format or rate on the way (a
  // stream of stereo frames, then mono ones): the resampler reads the
  // frame as it was made for, so it is made again for the frame as it is.
  // A frame no track could have is a moment of silence.
  if (frame->ch_layout.nb_channels != p.resamplerChannels || frame->format != p.resamplerFormat ||
      frame->sample_rate != p.resamplerRate) {
    if (frame->ch_layout.nb_channels < 1 || frame->format < 0 ||
        !UsableTrack(frame->sample_rate, frame->ch_layout.nb_channels) ||
        !MakeResampler(p, frame->ch_layout, frame->format, frame->sample_rate)) {
      return;
    }
  }
  SwrContext* resampler = p.resampler.get();
  const int room = swr_get_out_samples(resampler, frame->nb_samples);
  if (room <= 0) return;
  const size_t before = p.pending.size();
  p.pending.resize(before + 2 * static_cast<size_t>(room));
  uint8_t* out = reinterpret_cast<uint8_t*>(p.pending.data() + before);
  const int got = swr_convert(resampler, &out, room, const_cast<const uint8_t**>(frame->extended_data),
                              frame->nb_samples);
  p.pending.resize(before + 2 * static_cast<size_t>(std::max(got, 0)));
  if (p.skipFrames > 0) {
    const size_t available = (p.pending.size() - before) / 2;
    const size_t drop = static_cast<size_t>(std::min<uint64_t>(p.skipFrames, available));
    p.pending.erase(p.pending.begin() + static_cast<std::ptrdiff_t>(before),
                    p.pending.begin() + static_cast<std::ptrdiff_t>(before + 2 * drop));
    p.skipFrames -= drop;
  }
}

}  // namespace

bool OpenSoundTrack(VideoDecoder& p, int rate) {
  if (rate <= 0) return false;
  const int index = av_find_best_stream(p.input.format, AVMEDIA_TYPE_AUDIO, -1, p.pictureStream, nullptr, 0);
  if (index < 0) return false;
  const AVCodecParameters* parameters = p.input.format->streams[index]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (codec == nullptr) return false;
  CodecPtr decoder(avcodec_alloc_context3(codec));
  if (decoder == nullptr || avcodec_parameters_to_context(decoder.get(), parameters) < 0) return false;
  decoder->thread_count = 1;
  decoder->max_samples = kMaxDecodedSamples;
  if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return false;
  // A track no sound track could be leaves the video silent.
  if (!UsableTrack(decoder->sample_rate, decoder->ch_layout.nb_channels)) return false;
  p.mixerRate = rate;
  FramePtr frame(av_frame_alloc());
  if (frame == nullptr) return false;
  p.sound = std::move(decoder);
  if (!MakeResamplerForDecoder(p)) {
    p.sound.reset();
    return false;
  }
  p.soundStream = index;
  p.soundFrame = std::move(frame);
  return true;
}

void DecodeSoundPacket(VideoDecoder& p, const AVPacket* packet) {
  if (p.sound == nullptr || p.soundDrained) return;
  if (packet == nullptr) p.soundDrained = true;
  // A sound packet that does not decode is a moment of silence: the
  // pictures decide whether the file is broken.
  if (avcodec_send_packet(p.sound.get(), packet) < 0) return;
  while (avcodec_receive_frame(p.sound.get(), p.soundFrame.get()) == 0) {
    if (p.soundFrame->nb_samples > 0) Resample(p, p.soundFrame.get());
    av_frame_unref(p.soundFrame.get());
  }
}

void ResetSoundTrack(VideoDecoder& p, uint64_t skipFrames) {
  p.pending.clear();
  p.pendingOffset = 0;
  p.skipFrames = 0;
  if (p.sound == nullptr) return;
  // A new resampler: the old one holds the tail of what was playing.
  MakeResamplerForDecoder(p);
  p.skipFrames = skipFrames;
}

void DropSoundTrack(VideoDecoder& p) {
  p.sound.reset();
  p.resampler.reset();
  p.soundFrame.reset();
  p.soundStream = -1;
  p.pending.clear();
  p.pendingOffset = 0;
}

}  // namespace platform
