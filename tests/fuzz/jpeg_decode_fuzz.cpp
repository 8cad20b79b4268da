// Fuzz target of the JPEG decoder: the header scan, then a decode of the
// same bytes with the work area the header asks for, as the picture class
// does. Any row or strip outside the picture aborts.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "display/jpeg/jpeg_decoder.h"
#include "display/jpeg/jpeg_header.h"

namespace {

// Work areas above this are not worth a fuzzer's time; the decoder then
// uses its own and reports that the strip does not fit.
constexpr int kMaxFuzzWorkArea = 1 << 20;

class CheckingSink : public jpeg::RowSink {
 public:
  explicit CheckingSink(int bytesPerPixel) : bytesPerPixel_(bytesPerPixel) {}

  void BeginPicture(const jpeg::PictureInfo& info) override {
    if (info.width < 1 || info.width > 8192 || info.height < 1 || info.height > 8192) std::abort();
    info_ = info;
    nextRow_ = 0;
  }
  void StripSamples(const jpeg::StripSamples& strip) override {
    if (strip.firstRow != nextRow_ || strip.rows < 1 || strip.firstRow + strip.rows > info_.height) std::abort();
    // Read every sample the strip offers.
    for (int c = 0; c < strip.components; ++c) {
      for (int r = 0; r < strip.rows; ++r) {
        for (int x = 0; x < strip.width; ++x) sum_ += strip.At(c, x, r);
      }
    }
  }
  void PutRow(int row, const uint8_t* pixels, int width) override {
    if (row != nextRow_ || row >= info_.height || width != info_.width) std::abort();
    for (int i = 0; i < width * bytesPerPixel_; ++i) sum_ += pixels[i];
    ++nextRow_;
  }
  unsigned Sum() const { return sum_; }

 private:
  int bytesPerPixel_;
  jpeg::PictureInfo info_;
  int nextRow_ = 0;
  unsigned sum_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);

  uint8_t record[jpeg::kHeaderRecordBytes] = {};
  jpeg::MemorySource headerSource(bytes);
  std::vector<uint8_t> work;
  jpeg::Decoder decoder;
  if (jpeg::ReadHeaderRecord(headerSource, record) == jpeg::kHeaderOk) {
    int width = 0;
    int height = 0;
    jpeg::GetSizeFromHeaderRecord(record, &width, &height);
    if (width < 1 || width > 8192 || height < 1 || height > 8192) std::abort();
    const int strip = jpeg::StripBytesFromHeaderRecord(record);
    if (strip > 0 && strip <= kMaxFuzzWorkArea) {
      work.resize(static_cast<size_t>(strip));
      decoder.SetWorkArea(work.data(), work.size());
    }
  }

  // The output layout follows the data's length, so every one is fuzzed.
  static constexpr jpeg::OutputFormat kFormats[] = {jpeg::OutputFormat::kRgb565, jpeg::OutputFormat::kRgb555,
                                                    jpeg::OutputFormat::kBgr24, jpeg::OutputFormat::kBgr32};
  const jpeg::OutputFormat format = kFormats[size % 4];
  CheckingSink sink(jpeg::BytesPerPixel(format));
  jpeg::MemorySource source(bytes);
  const int result = decoder.Decode(source, format, sink);
  if (result < jpeg::kLoadOk || result > jpeg::kLoadDataEnded) std::abort();
  volatile unsigned keep = sink.Sum();
  (void)keep;
  return 0;
}
