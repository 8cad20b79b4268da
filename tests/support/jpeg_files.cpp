/*
 * Encodes pixels to JPEG and decodes them again in memory through libjpeg, with thin helpers that
 * make pixels or touch files. EncodeJpeg and DecodeJpeg each own a state struct, install an error
 * trap in it and hand it to a Run function that makes the libjpeg calls. An error jumps back into
 * that Run function, which returns false, and the owner then destroys the libjpeg object on either
 * outcome. The file helpers go through these two, so a failure reaches callers as an empty result
 * or false, not as an exit.
 */
#include "tests/support/jpeg_files.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testsupport {
namespace {

// libjpeg's default error handler ends the process; this one jumps back to
// the call, which then cleans up and reports failure, and keeps the
// library's warnings off the test output.
struct ErrorTrap {
  // Must stay the first member: libjpeg hands back a pointer to this manager, and TrapError casts
  // it to the whole ErrorTrap.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// The jump runs no destructors on its way, so whatever needs cleaning up lives in the caller's
// state struct and not in the Run functions.
void TrapError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); }

void SilentMessage(j_common_ptr) {}

// Has to run before the create call, which can itself report an error through info->err. The two
// handlers are replaced after jpeg_std_error because that call fills in the whole manager.
void InstallTrap(ErrorTrap& trap, j_common_ptr info) {
  info->err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = TrapError;
  trap.manager.output_message = SilentMessage;
}

// The encoder's memory destination grows its own buffer, freed with free().
struct EncodeState {
  // Zeroed so that the destroy call finds no memory manager to release if creation failed.
  jpeg_compress_struct info{};
  ErrorTrap trap;
  unsigned char* out = nullptr;
  unsigned long size = 0;
};

// The order of calls matters. jpeg_set_defaults needs the input colour space and overwrites the
// other parameters, so quality, sampling and restarts come after it, and all of them before
// jpeg_start_compress.
bool RunEncoder(EncodeState& state, std::span<const uint8_t> pixels, int width, int height,
                const JpegSettings& settings) {
  jpeg_compress_struct& info = state.info;
  // Returns 0 when the trap is set and 1 when TrapError jumps here, so it must come before the
  // first libjpeg call.
  if (setjmp(state.trap.jump)) return false;
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &state.out, &state.size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = settings.components;
  info.in_color_space = settings.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, settings.quality, TRUE);
  info.dct_method = JDCT_ISLOW;
  info.optimize_coding = settings.optimize ? TRUE : FALSE;
  info.restart_interval = static_cast<unsigned int>(settings.restartInterval);
  // When this is above 0, libjpeg works out the restart interval from it and the value set just
  // before no longer counts.
  info.restart_in_rows = settings.restartRows;
  for (int c = 0; c < info.num_components && c < 3; ++c) {
    info.comp_info[c].h_samp_factor = settings.h[static_cast<size_t>(c)];
    info.comp_info[c].v_samp_factor = settings.v[static_cast<size_t>(c)];
  }
  if (settings.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  // Rows are packed without padding: 5 RGB pixels take 15 bytes.
  const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(settings.components);
  while (info.next_scanline < info.image_height) {
    // libjpeg only reads the rows it is handed.
    JSAMPROW row = const_cast<uint8_t*>(pixels.data()) + info.next_scanline * stride;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

struct DecodeState {
  jpeg_decompress_struct info{};
  ErrorTrap trap;
};

// Output options are set between reading the header, which fills in defaults, and starting the
// decode, which fixes the output size. After an error the picture may be half filled; DecodeJpeg
// clears it.
bool RunDecoder(DecodeState& state, std::span<const uint8_t> jpeg, JpegOutput output, DecodedJpeg& picture) {
  jpeg_decompress_struct& info = state.info;
  if (setjmp(state.trap.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  info.dct_method = JDCT_ISLOW;
  info.do_fancy_upsampling = FALSE;
  if (output == JpegOutput::kRgb) {
    info.out_color_space = JCS_RGB;
  } else if (info.num_components == 3) {
    // Asking for YCbCr keeps the stored samples unconverted, where the default for such a file
    // would be RGB. A grey file needs no change.
    info.out_color_space = JCS_YCbCr;
  }
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.components = info.output_components;
  const size_t stride = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.components);
  picture.samples.resize(stride * static_cast<size_t>(picture.height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.samples.data() + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

JpegSettings FullQualityJpeg() {
  JpegSettings settings;
  settings.quality = 100;
  settings.h = {1, 1, 1};
  settings.v = {1, 1, 1};
  return settings;
}

std::vector<uint8_t> EncodeJpeg(std::span<const uint8_t> pixels, int width, int height,
                                const JpegSettings& settings) {
  if (width <= 0 || height <= 0 || (settings.components != 1 && settings.components != 3)) return {};
  // Dividing avoids the overflow that multiplying the sizes could cause. A 10 x 2 RGB picture
  // needs 60 bytes: with 59, 59 / 3 / 10 is 1, less than 2, and it is refused.
  if (pixels.size() / static_cast<size_t>(settings.components) / static_cast<size_t>(width) <
      static_cast<size_t>(height)) {
    return {};
  }
  EncodeState state;
  InstallTrap(state.trap, reinterpret_cast<j_common_ptr>(&state.info));
  const bool ok = RunEncoder(state, pixels, width, height, settings);
  std::vector<uint8_t> file;
  if (ok) file.assign(state.out, state.out + state.size);
  jpeg_destroy_compress(&state.info);
  std::free(state.out);
  return file;
}

bool WriteJpegFile(const std::filesystem::path& path, std::span<const uint8_t> pixels, int width, int height,
                   const JpegSettings& settings) {
  const std::vector<uint8_t> file = EncodeJpeg(pixels, width, height, settings);
  if (file.empty()) return false;
  std::error_code error;
  // The error code only keeps this from throwing. If the folder is missing afterwards, the stream
  // fails to open and the function returns false.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Closed before the check, since the last buffered bytes are written here and that write can
  // fail too.
  out.close();
  return !out.fail();
}

bool WriteFlatJpeg(const std::filesystem::path& path, int width, int height, Rgb8 colour) {
  return WriteJpegFile(path, DrawRgb(width, height, [colour](int, int) { return colour; }), width, height,
                       FullQualityJpeg());
}

std::vector<uint8_t> DrawRgb(int width, int height, const std::function<Rgb8(int x, int y)>& colour) {
  // Neither side may be negative: the cast would turn it into a huge size.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  uint8_t* p = pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb8 c = colour(x, y);
      *p++ = c.r;
      *p++ = c.g;
      *p++ = c.b;
    }
  }
  return pixels;
}

std::vector<uint8_t> RgbBytes(std::span<const Rgb8> pixels) {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels.size() * 3);
  for (const Rgb8& c : pixels) bytes.insert(bytes.end(), {c.r, c.g, c.b});
  return bytes;
}

DecodedJpeg DecodeJpeg(std::span<const uint8_t> jpeg, JpegOutput output) {
  DecodeState state;
  InstallTrap(state.trap, reinterpret_cast<j_common_ptr>(&state.info));
  DecodedJpeg picture;
  picture.ok = RunDecoder(state, jpeg, output, picture);
  jpeg_destroy_decompress(&state.info);
  if (!picture.ok) picture = DecodedJpeg{};
  return picture;
}

DecodedJpeg ReadDemoJpeg(const std::string& relative) {
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  // A missing file leaves no bytes, which libjpeg rejects as empty input, so the result is simply
  // not ok. Without the variable the path starts at the current folder.
  std::ifstream in(std::string(build ? build : ".") + "/demo-media/" + relative, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeJpeg(bytes, JpegOutput::kRgb);
}

}  // namespace testsupport
