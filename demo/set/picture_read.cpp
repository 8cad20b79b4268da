/*
 * Decodes JPEG, PNG and BMP bytes into rows of RGB, top row first, and names the stored form.
 * ReadRgbPicture loads the file and DecodeRgbPicture picks the decoder by the leading bytes, not
 * by the file's name. The decoders fill a picture that is handed out only when they succeed, so a
 * half-filled one is dropped. libjpeg and libpng report errors by a jump back into their decoder,
 * which frees the library's structs and returns false. 8-bit palette PNGs and 8-bit BMPs also keep
 * their raw indices.
 */
#include "demo/set/picture_read.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <fstream>
#include <iterator>

namespace demoset {
namespace {

// The file header and the info header; with these bytes present, the fixed offsets DecodeBmp reads
// (up to byte 33) exist.
constexpr size_t kBmpHeaders = 14 + 40;
// Pictures of the set are at most a few screens; a larger size is a damaged file.
constexpr int kMaxSide = 16384;

// Lowest byte first, as BMP stores its numbers. Nothing is checked here, so the caller makes sure
// that four bytes follow `at`. The top byte is made unsigned before its shift, which could
// otherwise reach the sign bit of an int.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// The manager has to stay the first member: libjpeg only knows a pointer to it, and OnJpegError
// casts that pointer back to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};
// libjpeg expects this handler not to return, and its default one ends the process.
void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void OnJpegMessage(j_common_ptr) {}

bool DecodeJpeg(const std::vector<uint8_t>& bytes, RgbPicture& out) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.output_message = OnJpegMessage;
  // Set before the first library call that can fail. `info` starts zeroed, so destroying it is
  // fine even when its creation was what failed.
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Has to stand between reading the header and starting the decoder. It makes grey files come out
  // with three bytes a pixel too, which the row size below counts on.
  info.out_color_space = JCS_RGB;
  out.form = jpeg_has_multiple_scans(&info) || info.progressive_mode ? "jpg-progressive" : "jpg-baseline";
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgb.data() + static_cast<size_t>(info.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

struct PngInput {
  const std::vector<uint8_t>* bytes;
  size_t at;
};
void OnPngRead(png_structp png, png_bytep data, png_size_t length) {
  auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
  // png_error does not return but jumps to the setjmp in DecodePng, so the copy never runs past
  // the end.
  if (in->at + length > in->bytes->size()) png_error(png, "short file");
  std::copy(in->bytes->begin() + static_cast<std::ptrdiff_t>(in->at),
            in->bytes->begin() + static_cast<std::ptrdiff_t>(in->at + length), data);
  in->at += length;
}

bool DecodePng(const std::vector<uint8_t>& bytes, RgbPicture& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  PngInput input{&bytes, 0};
  // One exit for a failed creation and for every later error. With no handlers of its own given
  // above, libpng jumps here through png_jmpbuf.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_set_read_fn(png, &input, OnPngRead);
  png_read_info(png, info);
  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  // Palettes of fewer bits take the general path below and get colours but no indices.
  const bool palette8 = colourType == PNG_COLOR_TYPE_PALETTE && depth == 8;
  out.form = palette8 ? "png-palette8" : "png-other";
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  // Tested before any buffer is sized from the header; the error leaves through the same clean-up
  // as libpng's own.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) png_error(png, "size");
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgb.resize(static_cast<size_t>(width) * height * 3);
  if (palette8) {
    // The indices as stored, and their colours from the palette.
    png_colorp entries = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &entries, &count);
    out.indices.resize(static_cast<size_t>(width) * height);
    // png_read_image wants the pointers of all rows at once, as an interlaced file visits each row
    // several times.
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.indices.data() + static_cast<size_t>(y) * width;
    png_read_image(png, rows.data());
    for (size_t i = 0; i < out.indices.size(); ++i) {
      const int index = out.indices[i];
      // The index itself is kept; only its colour stays at the zeros from the resize.
      if (index >= count) continue;  // black
      out.rgb[i * 3] = entries[index].red;
      out.rgb[i * 3 + 1] = entries[index].green;
      out.rgb[i * 3 + 2] = entries[index].blue;
    }
    // The palette entries belong to libpng's structs, so these go only after the colours are
    // copied.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
  }
  // Together these bring every other PNG to three 8-bit components a pixel, the width * 3 of the
  // rows below: palettes and low depths are widened, 16 bits cut to 8, alpha dropped and grey
  // tripled. They must be set before png_read_update_info.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  std::vector<png_bytep> rows(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.rgb.data() + static_cast<size_t>(y) * width * 3;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// 8-bit BMP with a colour table; other depths are only named.
bool DecodeBmp(const std::vector<uint8_t>& bytes, RgbPicture& out) {
  if (bytes.size() < kBmpHeaders) return false;
  const uint32_t offset = Get32(bytes, 10);
  const int32_t width = static_cast<int32_t>(Get32(bytes, 18));
  const int32_t rawHeight = static_cast<int32_t>(Get32(bytes, 22));
  const uint16_t bits = Get16(bytes, 28);
  const uint32_t compression = Get32(bytes, 30);
  const uint32_t headerSize = Get32(bytes, 14);
  // A negative height is valid and means rows stored top first. The lower limit also keeps the
  // negation below from overflowing.
  if (width <= 0 || rawHeight == 0 || width > kMaxSide || rawHeight > kMaxSide || rawHeight < -kMaxSide) return false;
  const int height = rawHeight < 0 ? -rawHeight : rawHeight;
  out.width = width;
  out.height = height;
  if (bits != 8 || compression != 0) {
    // Succeeds with the size and form set but with rgb and indices left empty.
    out.form = "bmp-other";
    return true;
  }
  out.form = "bmp8";
  const size_t table = 14 + headerSize;
  // Rows are padded to a multiple of four bytes: a width of 5 gives 8, and a width of 8 stays 8.
  const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
  // A full table of 256 entries is required, so any index byte finds its colour.
  if (table + 256 * 4 > bytes.size() || offset + stride * height > bytes.size()) return false;
  out.rgb.resize(static_cast<size_t>(width) * height * 3);
  out.indices.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // With a positive height the file holds the bottom row first: for 100 rows, y 0 is read from
    // row 99.
    const size_t fileRow = rawHeight > 0 ? static_cast<size_t>(height - 1 - y) : static_cast<size_t>(y);
    for (int x = 0; x < width; ++x) {
      const uint8_t index = bytes[offset + fileRow * stride + x];
      out.indices[static_cast<size_t>(y) * width + x] = index;
      uint8_t* px = out.rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      // The table stores blue, green, red and a spare byte, so the order is turned round here.
      px[0] = bytes[table + index * 4 + 2];
      px[1] = bytes[table + index * 4 + 1];
      px[2] = bytes[table + index * 4];
    }
  }
  return true;
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  // Read in one piece where the size is known: the set's 160 MB are read
  // byte by byte otherwise.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // A file that cannot be opened and an empty one both give no bytes.
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size > 0) {
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    // The peek makes sure that nothing follows the size told at opening; a file that has grown
    // since is read again below.
    if (in.read(reinterpret_cast<char*>(bytes.data()), size) && in.peek() == std::ifstream::traits_type::eof()) {
      return bytes;
    }
  }
  // A file whose size cannot be told in advance, or that changed while read.
  in.clear();
  in.seekg(0);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file that cannot be read arrives as no bytes, matches no signature and so gives none.
std::optional<RgbPicture> ReadRgbPicture(const std::filesystem::path& path) { return DecodeRgbPicture(ReadFileBytes(path)); }

std::optional<RgbPicture> DecodeRgbPicture(const std::vector<uint8_t>& bytes) {
  RgbPicture picture;
  bool ok = false;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
    ok = DecodeJpeg(bytes, picture);
  } else if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) {
    ok = DecodePng(bytes, picture);
  } else if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    ok = DecodeBmp(bytes, picture);
  }
  if (!ok) return std::nullopt;
  return picture;
}

}  // namespace demoset
