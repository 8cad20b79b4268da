// Fuzz target of JPG pictures: the file loaded into a CDib (header scan,
// temporary buffer, decode, read-back), and the same bytes decoded from the
// input buffer at a cursor and clip taken from the data into a small
// buffer, where every row must be cut to the buffer and the clip.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/raster/raster.h"
#include "tests/fuzz/picture_fuzz_file.h"

namespace {

// Pictures above this many pixels are not loaded whole: a header costs the
// fuzzer nothing to write, but a buffer of its size costs time.
constexpr int64_t kMaxFuzzPixels = int64_t{1} << 20;
constexpr int kMaxFuzzWorkArea = 1 << 20;

int ByteAt(const uint8_t* data, size_t size, size_t i) { return i < size ? data[size - 1 - i] : 0; }

void LoadAsPicture(const std::string& path, const uint8_t* header) {
  int width = 0, height = 0;
  rl_jpeggetsize(header, width, height);
  if (int64_t{width} * height > kMaxFuzzPixels) return;
  CDib dib;
  if (dib.LoadJPGFile(path.c_str()) != 1) {
    if (dib.GetBits() != nullptr) std::abort();
    return;
  }
  if (dib.GetWidth() != width || dib.GetHeight() != height || dib.GetBytesPerPixel() != 2) std::abort();
  const size_t bytes = static_cast<size_t>(dib.GetAlignedWidth()) * dib.GetHeight() * 2;
  unsigned sum = 0;
  for (size_t i = 0; i < bytes; ++i) sum += dib.GetBits()[i];
  volatile unsigned keep = sum;
  (void)keep;
}

void DecodeClipped(const uint8_t* data, size_t size, const uint8_t* header) {
  if (size == 0) return;  // an empty input buffer means the library's own
  const int slot = rl_createbuffer(37, 23);
  if (slot < 0 || rl_setactivebuffer(slot) != 0) std::abort();
  // Cursor and clip from the data's last bytes, so they change with it.
  rl_setposition(ByteAt(data, size, 0) - 128, ByteAt(data, size, 1) - 128);
  const int minX = ByteAt(data, size, 2) % 40 - 2, minY = ByteAt(data, size, 3) % 26 - 2;
  rl_setcliprect(minX, minX + ByteAt(data, size, 4) % 40, minY, minY + ByteAt(data, size, 5) % 26);

  std::vector<uint8_t> work;
  const int strip = rl_jpegrowbytes(header);
  if (strip > 0 && strip <= kMaxFuzzWorkArea) {
    work.resize(static_cast<size_t>(strip));
    rl_setimagebuffer(work.data(), strip);
  }
  std::vector<uint8_t> input(data, data + size);
  rl_setworkbuffer(input.data(), static_cast<int>(input.size()));
  const int result = rl_loadjpeg(nullptr, kLoadJpegFromInputBuffer | kLoadJpegAtCursor);
  if (result < 0 || result > 6) std::abort();
  rl_setworkbuffer(nullptr, 0);
  rl_setimagebuffer(nullptr, 0);
  rl_deactivatebuffers();
  rl_releasebuffer(slot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  picturefuzz::StartDisplayOnce();
  const std::string path = picturefuzz::WriteInput(data, size, ".jpg");
  if (path.empty()) return 0;
  uint8_t header[kJpegHeaderRecordBytes] = {};
  rl_jpegreadheader(path.c_str(), header);
  LoadAsPicture(path, header);
  DecodeClipped(data, size, header);
  return 0;
}
