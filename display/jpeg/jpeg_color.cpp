#include "display/jpeg/jpeg_color.h"

namespace jpeg {
namespace {

// Sums of a sample and a chroma term lie in -226..480; this table clamps
// them to 0..255 from an index offset by kClampBias.
constexpr int kClampBias = 256;
constexpr std::array<uint8_t, 1024> MakeClampTable() {
  std::array<uint8_t, 1024> table{};
  for (int i = 0; i < 1024; ++i) {
    const int v = i - kClampBias;
    table[i] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
  }
  return table;
}
constexpr std::array<uint8_t, 1024> kClamp = MakeClampTable();

struct Pack565 {
  static constexpr int kBytes = 2;
  static void Put(uint8_t* out, int r, int g, int b) {
    const unsigned pixel =
        (static_cast<unsigned>(r) & 0xF8) << 8 | (static_cast<unsigned>(g) >> 2) << 5 | static_cast<unsigned>(b) >> 3;
    out[0] = static_cast<uint8_t>(pixel);
    out[1] = static_cast<uint8_t>(pixel >> 8);
  }
};
struct Pack555 {
  static constexpr int kBytes = 2;
  static void Put(uint8_t* out, int r, int g, int b) {
    const unsigned pixel =
        (static_cast<unsigned>(r) & 0xF8) << 7 | (static_cast<unsigned>(g) >> 3) << 5 | static_cast<unsigned>(b) >> 3;
    out[0] = static_cast<uint8_t>(pixel);
    out[1] = static_cast<uint8_t>(pixel >> 8);
  }
};
struct PackBgr24 {
  static constexpr int kBytes = 3;
  static void Put(uint8_t* out, int r, int g, int b) {
    out[0] = static_cast<uint8_t>(b);
    out[1] = static_cast<uint8_t>(g);
    out[2] = static_cast<uint8_t>(r);
  }
};
struct PackBgr32 {
  static constexpr int kBytes = 4;
  static void Put(uint8_t* out, int r, int g, int b) {
    out[0] = static_cast<uint8_t>(b);
    out[1] = static_cast<uint8_t>(g);
    out[2] = static_cast<uint8_t>(r);
    out[3] = 0;
  }
};

template <typename Pack>
void ConvertColour(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out, int width) {
  const uint8_t* clamp = kClamp.data() + kClampBias;
  for (int x = 0; x < width; ++x, out += Pack::kBytes) {
    const int luma = y[x];
    const int blue = cb[x];
    const int red = cr[x];
    Pack::Put(out, clamp[luma + kCrToRed[red]], clamp[luma - kCbToGreen[blue] - kCrToGreen[red]],
              clamp[luma + kCbToBlue[blue]]);
  }
}

template <typename Pack>
void ConvertGrey(const uint8_t* y, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, out += Pack::kBytes) Pack::Put(out, y[x], y[x], y[x]);
}

template <typename Pack>
void Convert(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out, int width) {
  if (cb == nullptr || cr == nullptr) {
    ConvertGrey<Pack>(y, out, width);
  } else {
    ConvertColour<Pack>(y, cb, cr, out, width);
  }
}

}  // namespace

int BytesPerPixel(OutputFormat format) {
  switch (format) {
    case OutputFormat::kRgb565:
    case OutputFormat::kRgb555:
      return 2;
    case OutputFormat::kBgr24:
      return 3;
    case OutputFormat::kBgr32:
      return 4;
  }
  return 2;
}

bool OutputFormatFor(int bitsPerPixel, uint32_t layoutWord, OutputFormat* format) {
  switch (bitsPerPixel) {
    case 16:
      *format = layoutWord == kLayoutWord555 ? OutputFormat::kRgb555 : OutputFormat::kRgb565;
      return true;
    case 24:
      *format = OutputFormat::kBgr24;
      return true;
    case 32:
      *format = OutputFormat::kBgr32;
      return true;
    default:
      return false;
  }
}

void ConvertRow(OutputFormat format, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out, int width) {
  switch (format) {
    case OutputFormat::kRgb565:
      Convert<Pack565>(y, cb, cr, out, width);
      break;
    case OutputFormat::kRgb555:
      Convert<Pack555>(y, cb, cr, out, width);
      break;
    case OutputFormat::kBgr24:
      Convert<PackBgr24>(y, cb, cr, out, width);
      break;
    case OutputFormat::kBgr32:
      Convert<PackBgr32>(y, cb, cr, out, width);
      break;
  }
}

}  // namespace jpeg
