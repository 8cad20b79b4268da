#include "display/jpeg/jpeg_decoder.h"

#include <algorithm>

#include "display/jpeg/jpeg_idct.h"

namespace jpeg {

Decoder::Decoder() : ownWork_(kDefaultWorkAreaBytes), ownInput_(kDefaultInputBufferBytes) {
  work_ = ownWork_;
  input_ = ownInput_;
}

void Decoder::SetWorkArea(uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) {
    work_ = ownWork_;
  } else {
    work_ = std::span<uint8_t>(data, size);
  }
}

void Decoder::SetInputBuffer(uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) {
    input_ = ownInput_;
  } else {
    input_ = std::span<uint8_t>(data, size);
  }
}

int Decoder::Fail(int result, const char* reason) {
  error_ = reason;
  return result;
}

int Decoder::FailStatus(const Status& status) {
  return Fail(status.code == Status::kEnded ? kLoadDataEnded : kLoadInvalidData, status.reason);
}

int Decoder::DecodeFile(const std::string& fileName, OutputFormat format, RowSink& sink) {
  FileSource file(fileName);
  if (!file.IsOpen()) return Fail(kLoadCannotOpen, "the file cannot be opened");
  return Decode(file, format, sink);
}

int Decoder::DecodeInputBuffer(OutputFormat format, RowSink& sink) {
  MemorySource memory(input_);
  return Decode(memory, format, sink);
}

int Decoder::Decode(Source& source, OutputFormat format, RowSink& sink) {
  // Every decode starts from nothing: tables of an earlier file never
  // stand in for missing ones.
  error_.clear();
  for (QuantTable& q : quant_) q.defined = false;
  for (HuffmanTable& h : huffman_) h.defined = false;
  haveFrame_ = false;
  scanDone_ = false;
  restartInterval_ = 0;
  bytes_.Start(&source, input_);

  uint8_t first = 0;
  uint8_t second = 0;
  if (!bytes_.Next(&first) || !bytes_.Next(&second) || first != 0xFF || second != kMarkerSoi) {
    return Fail(kLoadNotJpeg, "the data does not begin with FF D8");
  }

  int pending = 0;  // a marker the scan stopped at
  for (;;) {
    int code = 0;
    if (pending != 0) {
      code = pending;
      pending = 0;
    } else {
      uint8_t byte = 0;
      if (!bytes_.Next(&byte)) return Fail(kLoadDataEnded, "the data ends before EOI");
      if (byte != 0xFF) return Fail(kLoadMarkerExpected, "a byte other than FF where a marker was expected");
      // Fill bytes FF may stand before a marker's code.
      do {
        if (!bytes_.Next(&byte)) return Fail(kLoadDataEnded, "the data ends before EOI");
      } while (byte == 0xFF);
      code = byte;
    }

    Status status;
    switch (code) {
      case kMarkerSof0:
        if (haveFrame_) return Fail(kLoadInvalidData, "a second frame header");
        status = ReadFrameHeader(bytes_, &frame_);
        if (!status.ok()) return FailStatus(status);
        haveFrame_ = true;
        sink.BeginPicture(
            PictureInfo{frame_.width, frame_.height, frame_.componentCount, frame_.McuWidth(), frame_.McuHeight()});
        break;
      case kMarkerDht:
        status = ReadHuffmanTables(bytes_, &huffman_);
        if (!status.ok()) return FailStatus(status);
        break;
      case kMarkerDqt:
        status = ReadQuantTables(bytes_, &quant_);
        if (!status.ok()) return FailStatus(status);
        break;
      case kMarkerDri:
        status = ReadRestartInterval(bytes_, &restartInterval_);
        if (!status.ok()) return FailStatus(status);
        break;
      case kMarkerSos: {
        // The one scan covers every component and every row: a second one
        // (a component's later pass, or non-interleaved scans) would send
        // rows already sent. Such files are not decoded.
        if (scanDone_) return Fail(kLoadInvalidData, "a second scan");
        const int result = StartScan(format, sink);
        if (result != kLoadOk) return result;
        if (bits_.PendingMarker() == BitReader::kDataEnded) return Fail(kLoadDataEnded, "the data ends before EOI");
        if (bits_.UnusedBytes() > 0) {
          return Fail(kLoadMarkerExpected, "a byte other than FF where a marker was expected");
        }
        pending = bits_.PendingMarker();
        scanDone_ = true;
        break;
      }
      case kMarkerEoi:
        // Success means a picture: an EOI before any scan drew nothing.
        if (!scanDone_) return Fail(kLoadDataEnded, "EOI before the picture's scan");
        return kLoadOk;
      default:
        if (IsRestartMarker(code)) break;  // outside a scan: nothing to do
        // APPn, COM, the other frame types and the rest: passed over, so
        // progressive and other non-baseline frames are never decoded.
        status = SkipSegment(bytes_);
        if (!status.ok()) return FailStatus(status);
        break;
    }
  }
}

int Decoder::StartScan(OutputFormat format, RowSink& sink) {
  if (!haveFrame_) return Fail(kLoadInvalidData, "a scan before the frame header");
  ScanHeader scan;
  const Status status = ReadScanHeader(bytes_, frame_, &scan);
  if (!status.ok()) return FailStatus(status);
  for (int i = 0; i < scan.componentCount; ++i) {
    const ScanComponent& sc = scan.components[i];
    if (!huffman_[sc.dcTable].defined || !huffman_[2 + sc.acTable].defined) {
      return Fail(kLoadInvalidData, "a scan before its Huffman tables");
    }
    if (!quant_[frame_.components[sc.frameIndex].quantTable].defined) {
      return Fail(kLoadInvalidData, "a scan before its quantisation tables");
    }
  }
  if (StripLayout::BytesNeeded(frame_) > work_.size()) {
    return Fail(kLoadWorkAreaTooSmall, "one strip needs more bytes than the work area holds");
  }
  return DecodeScan(scan, format, sink);
}

int Decoder::DecodeScan(const ScanHeader& scan, OutputFormat format, RowSink& sink) {
  StripLayout layout(frame_, work_);
  const bool grey = frame_.componentCount == 1;
  const int mcusAcross = layout.McusAcross();
  const int mcusDown = (frame_.height + layout.McuHeight() - 1) / layout.McuHeight();

  // What each coded component needs, in coding order.
  struct Coded {
    int id;
    int h;
    int v;
    const HuffmanTable* dc;
    const HuffmanTable* ac;
    const uint16_t* quant;
  };
  Coded coded[kMaxComponents];
  for (int i = 0; i < scan.componentCount; ++i) {
    const ScanComponent& sc = scan.components[i];
    const FrameComponent& fc = frame_.components[sc.frameIndex];
    coded[i] = Coded{fc.id,
                     grey ? 1 : fc.h,
                     grey ? 1 : fc.v,
                     &huffman_[sc.dcTable],
                     &huffman_[2 + sc.acTable],
                     quant_[fc.quantTable].zigzag.data()};
  }

  // Two output rows: rows that share their chroma are converted together.
  row_.assign(2 * static_cast<size_t>(frame_.width) * static_cast<size_t>(BytesPerPixel(format)), 0);
  chromaRows_.assign(static_cast<size_t>(frame_.width) * 2, 0);
  bits_.Start(&bytes_);
  int16_t predictors[kMaxComponents] = {};
  int restartsLeft = restartInterval_;
  alignas(16) int32_t coef[kBlockArea] = {};
  Status status;

  for (int mcuY = 0; mcuY < mcusDown; ++mcuY) {
    for (int mcuX = 0; mcuX < mcusAcross; ++mcuX) {
      for (int i = 0; i < scan.componentCount; ++i) {
        const Coded& c = coded[i];
        for (int v = 0; v < c.v; ++v) {
          for (int h = 0; h < c.h; ++h) {
            int last = 0;
            if (!bits_.DecodeBlock(*c.dc, *c.ac, c.quant, &predictors[i], coef, &last, &status)) {
              // Made-up bits past the end of the data are no coded block.
              if (bits_.Overran()) return Fail(kLoadDataEnded, "the scan's data ends before its last MCU");
              return FailStatus(status);
            }
            layout.StoreBlock(c.id, mcuX * c.h + h, v, coef, last);
          }
        }
      }
      if (restartInterval_ != 0 && --restartsLeft == 0) {
        restartsLeft = restartInterval_;
        if (bits_.Restart()) std::fill(predictors, predictors + kMaxComponents, int16_t{0});
      }
    }
    EmitStrip(layout, mcuY * layout.McuHeight(), format, sink);
    // Bits made up past a marker or the end of the data went into this
    // strip: the picture cannot be completed.
    if (bits_.Overran()) return Fail(kLoadDataEnded, "the scan's data ends before its last MCU");
  }
  return kLoadOk;
}

void Decoder::EmitStrip(const StripLayout& layout, int firstRow, OutputFormat format, RowSink& sink) {
  const int rows = std::min(layout.McuHeight(), frame_.height - firstRow);
  const jpeg::StripSamples samples = layout.Samples(firstRow, rows, frame_.width);
  sink.StripSamples(samples);
  const int width = frame_.width;
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(BytesPerPixel(format));
  uint8_t* const out[2] = {row_.data(), row_.data() + rowBytes};
  for (int r = 0; r < rows; ++r) {
    if (samples.components == 1) {
      ConvertRow(format, samples.Row(0, r), nullptr, nullptr, 1, out[0], width);
    } else if (samples.columnRepeat[1] == samples.columnRepeat[2]) {
      // Two rows that read the same chroma rows are converted together.
      const bool pair =
          r + 1 < rows && samples.Row(1, r) == samples.Row(1, r + 1) && samples.Row(2, r) == samples.Row(2, r + 1);
      const uint8_t* const y[2] = {samples.Row(0, r), pair ? samples.Row(0, r + 1) : nullptr};
      ConvertRows(format, y, pair ? 2 : 1, samples.Row(1, r), samples.Row(2, r), samples.columnRepeat[1], out, width);
      if (pair) {
        sink.PutRow(firstRow + r, out[0], width);
        ++r;
        sink.PutRow(firstRow + r, out[1], width);
        continue;
      }
    } else {
      // Cb and Cr sampled differently across: one sample a pixel for both.
      for (int x = 0; x < width; ++x) {
        chromaRows_[static_cast<size_t>(x)] = samples.At(1, x, r);
        chromaRows_[static_cast<size_t>(width + x)] = samples.At(2, x, r);
      }
      ConvertRow(format, samples.Row(0, r), chromaRows_.data(), chromaRows_.data() + width, 1, out[0], width);
    }
    sink.PutRow(firstRow + r, out[0], width);
  }
}

}  // namespace jpeg
