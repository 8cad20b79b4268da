#include "display/jpeg/jpeg_markers.h"

namespace jpeg {
namespace {

constexpr int kLengthBytes = 2;

// The segment's length word, less its own two bytes.
Status ReadLength(ByteReader& bytes, int* remaining) {
  int length = 0;
  if (!bytes.NextWord(&length)) return Status::Ended();
  if (length < kLengthBytes) return Status::Invalid("segment length below 2");
  *remaining = length - kLengthBytes;
  return Status::Ok();
}

Status ReadByte(ByteReader& bytes, int* remaining, int* value) {
  uint8_t byte = 0;
  if (!bytes.Next(&byte)) return Status::Ended();
  --*remaining;
  *value = byte;
  return Status::Ok();
}

Status SkipRest(ByteReader& bytes, int remaining) {
  if (remaining > 0 && !bytes.Skip(static_cast<size_t>(remaining))) return Status::Ended();
  return Status::Ok();
}

}  // namespace

const FrameComponent* Frame::ComponentWithId(int id) const {
  for (int i = 0; i < componentCount && i < kMaxComponents; ++i) {
    if (components[i].id == id) return &components[i];
  }
  return nullptr;
}

int Frame::McuWidth() const {
  const FrameComponent* first = ComponentWithId(1);
  return componentCount == 1 || first == nullptr ? kBlockSide : kBlockSide * first->h;
}

int Frame::McuHeight() const {
  const FrameComponent* first = ComponentWithId(1);
  return componentCount == 1 || first == nullptr ? kBlockSide : kBlockSide * first->v;
}

Status CheckFrame(const Frame& frame) {
  if (frame.width < 1 || frame.width > kMaxDimension || frame.height < 1 || frame.height > kMaxDimension) {
    return Status::Invalid("picture size outside 1..8192");
  }
  if (frame.componentCount != 1 && frame.componentCount != kMaxComponents) {
    return Status::Invalid("component count other than 1 or 3");
  }
  for (int id = 1; id <= frame.componentCount; ++id) {
    int seen = 0;
    for (int i = 0; i < frame.componentCount; ++i) seen += frame.components[i].id == id ? 1 : 0;
    if (seen != 1) return Status::Invalid("component ids other than 1 to the component count");
  }
  for (int i = 0; i < frame.componentCount; ++i) {
    const FrameComponent& c = frame.components[i];
    if (c.h < 1 || c.h > kMaxSamplingFactor || c.v < 1 || c.v > kMaxSamplingFactor) {
      return Status::Invalid("sampling factor outside 1..4");
    }
    if (c.quantTable < 0 || c.quantTable >= kQuantTableCount) return Status::Invalid("quantisation table id above 3");
  }
  const FrameComponent* first = frame.ComponentWithId(1);
  for (int i = 0; i < frame.componentCount; ++i) {
    const FrameComponent& c = frame.components[i];
    if (c.h > first->h || c.v > first->v) return Status::Invalid("chroma sampled more finely than component 1");
    if (first->h % c.h != 0 || first->v % c.v != 0) {
      return Status::Invalid("chroma sampling that does not divide component 1's");
    }
  }
  return Status::Ok();
}

Status ReadFrameHeader(ByteReader& bytes, Frame* frame) {
  int remaining = 0;
  Status status = ReadLength(bytes, &remaining);
  if (!status.ok()) return status;
  int precision = 0;
  int count = 0;
  uint8_t size[4] = {};
  if (!(status = ReadByte(bytes, &remaining, &precision)).ok()) return status;
  for (uint8_t& b : size) {
    int value = 0;
    if (!(status = ReadByte(bytes, &remaining, &value)).ok()) return status;
    b = static_cast<uint8_t>(value);
  }
  if (!(status = ReadByte(bytes, &remaining, &count)).ok()) return status;
  Frame read;
  read.height = size[0] << 8 | size[1];
  read.width = size[2] << 8 | size[3];
  read.componentCount = count;
  if (count != 1 && count != kMaxComponents) return Status::Invalid("component count other than 1 or 3");
  for (int i = 0; i < count; ++i) {
    int id = 0;
    int sampling = 0;
    int table = 0;
    if (!(status = ReadByte(bytes, &remaining, &id)).ok() || !(status = ReadByte(bytes, &remaining, &sampling)).ok() ||
        !(status = ReadByte(bytes, &remaining, &table)).ok()) {
      return status;
    }
    read.components[i] = FrameComponent{id, sampling >> 4, sampling & 15, table};
  }
  if (remaining < 0) return Status::Invalid("frame header longer than its segment");
  if (!(status = CheckFrame(read)).ok()) return status;
  if (!(status = SkipRest(bytes, remaining)).ok()) return status;
  *frame = read;
  return Status::Ok();
}

Status ReadHuffmanTables(ByteReader& bytes, std::array<HuffmanTable, kHuffmanTableCount>* tables) {
  int remaining = 0;
  Status status = ReadLength(bytes, &remaining);
  if (!status.ok()) return status;
  while (remaining > 0) {
    // One table: class and id, 16 counts, then the symbols.
    if (remaining < 1 + kMaxCodeLength) return Status::Invalid("Huffman table cut short by its segment");
    int classAndId = 0;
    if (!(status = ReadByte(bytes, &remaining, &classAndId)).ok()) return status;
    const int tableClass = classAndId >> 4;
    const int id = classAndId & 15;
    if (tableClass > 1 || id > 1) return Status::Invalid("Huffman table class or id above 1");
    uint8_t counts[kMaxCodeLength] = {};
    int total = 0;
    for (uint8_t& c : counts) {
      int value = 0;
      if (!(status = ReadByte(bytes, &remaining, &value)).ok()) return status;
      c = static_cast<uint8_t>(value);
      total += value;
    }
    if (total > kMaxSymbols) return Status::Invalid("Huffman table with more than 256 codes");
    if (total > remaining) return Status::Invalid("Huffman table cut short by its segment");
    uint8_t symbols[kMaxSymbols] = {};
    for (int i = 0; i < total; ++i) {
      int value = 0;
      if (!(status = ReadByte(bytes, &remaining, &value)).ok()) return status;
      symbols[i] = static_cast<uint8_t>(value);
    }
    status = BuildHuffmanTable(tableClass == 0, counts, symbols, &(*tables)[tableClass * 2 + id]);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

Status ReadQuantTables(ByteReader& bytes, std::array<QuantTable, kQuantTableCount>* tables) {
  int remaining = 0;
  Status status = ReadLength(bytes, &remaining);
  if (!status.ok()) return status;
  while (remaining > 0) {
    if (remaining < 1 + kBlockArea) return Status::Invalid("quantisation table cut short by its segment");
    int precisionAndId = 0;
    if (!(status = ReadByte(bytes, &remaining, &precisionAndId)).ok()) return status;
    if ((precisionAndId >> 4) != 0) return Status::Invalid("16-bit quantisation table");
    const int id = precisionAndId & 15;
    if (id >= kQuantTableCount) return Status::Invalid("quantisation table id above 3");
    QuantTable& table = (*tables)[id];
    for (int k = 0; k < kBlockArea; ++k) {
      int value = 0;
      if (!(status = ReadByte(bytes, &remaining, &value)).ok()) return status;
      table.zigzag[k] = static_cast<uint16_t>(value);
      table.natural[kZigzagToNatural[k]] = static_cast<uint16_t>(value);
    }
    table.defined = true;
  }
  return Status::Ok();
}

Status ReadRestartInterval(ByteReader& bytes, int* interval) {
  int remaining = 0;
  Status status = ReadLength(bytes, &remaining);
  if (!status.ok()) return status;
  if (remaining < 2) return Status::Invalid("restart interval segment too short");
  int value = 0;
  if (!bytes.NextWord(&value)) return Status::Ended();
  *interval = value;
  return SkipRest(bytes, remaining - 2);
}

Status ReadScanHeader(ByteReader& bytes, const Frame& frame, ScanHeader* scan) {
  int remaining = 0;
  Status status = ReadLength(bytes, &remaining);
  if (!status.ok()) return status;
  int count = 0;
  if (!(status = ReadByte(bytes, &remaining, &count)).ok()) return status;
  if (count != frame.componentCount) return Status::Invalid("scan that does not cover every component");
  ScanHeader read;
  read.componentCount = count;
  bool used[kMaxComponents] = {};
  for (int i = 0; i < count; ++i) {
    int id = 0;
    int tables = 0;
    if (!(status = ReadByte(bytes, &remaining, &id)).ok() || !(status = ReadByte(bytes, &remaining, &tables)).ok()) {
      return status;
    }
    int index = -1;
    for (int f = 0; f < frame.componentCount; ++f) {
      if (frame.components[f].id == id) index = f;
    }
    if (index < 0) return Status::Invalid("scan component not in the frame");
    if (used[index]) return Status::Invalid("scan names a component twice");
    used[index] = true;
    const int dc = tables >> 4;
    const int ac = tables & 15;
    if (dc > 1 || ac > 1) return Status::Invalid("scan Huffman table id above 1");
    read.components[i] = ScanComponent{index, dc, ac};
  }
  // Spectral selection and successive approximation: fixed for baseline.
  if (remaining < 3) return Status::Invalid("scan header cut short by its segment");
  if (!(status = SkipRest(bytes, remaining)).ok()) return status;
  *scan = read;
  return Status::Ok();
}

Status SkipSegment(ByteReader& bytes) {
  int remaining = 0;
  Status status = ReadLength(bytes, &remaining);
  if (!status.ok()) return status;
  return SkipRest(bytes, remaining);
}

}  // namespace jpeg
