// A video's pictures: decoding the next frame from the queued packets, and
// converting it with libswscale to 8-bit RGB and packing that into 16-bit
// pixels, at its own size.
#include "platform/videocodec/codec.h"

namespace platform {

bool DecodeNextPicture(VideoDecoder& p, std::string* error) {
  AVCodecContext* decoder = p.picture.get();
  while (true) {
    // Into a frame of its own: a failed decode keeps the last good frame.
    int result = avcodec_receive_frame(decoder, p.incoming.get());
    if (result == 0) {
      av_frame_unref(p.current.get());
      av_frame_move_ref(p.current.get(), p.incoming.get());
      p.haveFrame = true;
      ++p.decoded;
      return true;
    }
    if (result == AVERROR_EOF) {
      if (!p.inputError.empty()) *error = p.inputError;
      return false;
    }
    if (result != AVERROR(EAGAIN)) {
      *error = AvErrorText(result);
      return false;
    }
    if (!p.pictures.empty()) {
      result = avcodec_send_packet(decoder, p.pictures.front().get());
      p.pictures.pop_front();
      if (result < 0 && result != AVERROR(EAGAIN)) {
        *error = AvErrorText(result);
        return false;
      }
      continue;
    }
    if (p.inputEnded) {
      if (p.pictureDrained) {
        if (!p.inputError.empty()) *error = p.inputError;
        return false;
      }
      // Ask for the frames the decoder still holds.
      avcodec_send_packet(decoder, nullptr);
      p.pictureDrained = true;
      continue;
    }
    ReadPacket(p);
  }
}

namespace {

// 16-bit pixels from 8-bit channels, truncated as every picture of the
// program is packed.
void Pack(const uint8_t* rgb, size_t count, int surfaceType, uint16_t* out) {
  if (surfaceType == kBinkSurface555) {
    for (size_t i = 0; i < count; ++i, rgb += 3) {
      out[i] = static_cast<uint16_t>(((rgb[0] >> 3) << 10) | ((rgb[1] >> 3) << 5) | (rgb[2] >> 3));
    }
  } else {
    for (size_t i = 0; i < count; ++i, rgb += 3) {
      out[i] = static_cast<uint16_t>(((rgb[0] >> 3) << 11) | ((rgb[1] >> 2) << 5) | (rgb[2] >> 3));
    }
  }
}

// The current frame as 8-bit RGB. libswscale's own 16-bit outputs dither,
// and from planar RGB they pass through YUV, so a colour drawn into a video
// would come back changed; its 24-bit output is exact for RGB frames.
bool ConvertToRgb(VideoDecoder& p) {
  if (p.rgbFrame == p.decoded) return true;
  const AVFrame* frame = p.current.get();
  const int width = frame->width;
  const int height = frame->height;
  if (width <= 0 || height <= 0 || width > static_cast<int>(kMaxVideoWidth) ||
      height > static_cast<int>(kMaxVideoHeight)) {
    return false;
  }
  // Same size in and out: the scaler only converts the pixels.
  SwsContext* scaler = sws_getCachedContext(p.scaler.release(), width, height,
                                            static_cast<AVPixelFormat>(frame->format), width, height,
                                            AV_PIX_FMT_RGB24, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr,
                                            nullptr);
  p.scaler.reset(scaler);
  if (scaler == nullptr) return false;
  // The frame's own colour matrix and range where it states them.
  int* inverseTable = nullptr;
  int sourceRange = 0;
  int* table = nullptr;
  int targetRange = 0;
  int brightness = 0;
  int contrast = 0;
  int saturation = 0;
  if (sws_getColorspaceDetails(scaler, &inverseTable, &sourceRange, &table, &targetRange, &brightness, &contrast,
                               &saturation) >= 0) {
    const int colorspace = frame->colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : frame->colorspace;
    sourceRange = frame->color_range == AVCOL_RANGE_JPEG ? 1 : sourceRange;
    sws_setColorspaceDetails(scaler, sws_getCoefficients(colorspace), sourceRange, table, targetRange, brightness,
                             contrast, saturation);
  }
  p.rgb.resize(static_cast<size_t>(width) * height * 3);
  uint8_t* planes[4] = {p.rgb.data(), nullptr, nullptr, nullptr};
  int strides[4] = {width * 3, 0, 0, 0};
  if (sws_scale(scaler, frame->data, frame->linesize, 0, height, planes, strides) != height) return false;
  p.rgbWidth = width;
  p.rgbHeight = height;
  p.rgbFrame = p.decoded;
  return true;
}

}  // namespace

bool ConvertPicture(VideoDecoder& p, int surfaceType) {
  if (!p.haveFrame) return false;
  if (p.pixelsFrame == p.decoded && p.pixelsType == surfaceType) return true;
  if (!ConvertToRgb(p)) return false;
  p.pixels.resize(static_cast<size_t>(p.rgbWidth) * p.rgbHeight);
  Pack(p.rgb.data(), p.pixels.size(), surfaceType, p.pixels.data());
  p.pixelsWidth = p.rgbWidth;
  p.pixelsHeight = p.rgbHeight;
  p.pixelsType = surfaceType;
  p.pixelsFrame = p.decoded;
  return true;
}

}  // namespace platform
