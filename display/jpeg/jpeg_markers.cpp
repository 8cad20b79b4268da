/*
 * Parses marker segments into frame, table and scan records. The readers wrap the byte reader in a
 * SegmentReader, whose constructor consumes the length word, then pull fields through it and check
 * its lasting status. The frame, scan and restart readers write their result only on success,
 * while the table readers fill the caller's arrays table by table, so tables stored before a
 * failure stay. ReadScanHeader resolves component ids against a frame that was read earlier.
 */
#include "display/jpeg/jpeg_markers.h"

namespace jpeg {
namespace {

constexpr int kLengthBytes = 2;

// Reads one segment's fields, counting them against its length word. Once
// the data ends (or the length is below 2) the status says so and further
// reads give 0, so a parser reads its fields and checks the status once.
class SegmentReader {
 public:
  // The length word counts its own two bytes: a length of 17 leaves 15 bytes of fields.
  explicit SegmentReader(ByteReader& bytes) : bytes_(bytes) {
    int length = 0;
    if (!bytes_.NextWord(&length)) {
      status_ = Status::Ended();
    } else if (length < kLengthBytes) {
      status_ = Status::Invalid("segment length below 2");
    } else {
      remaining_ = length - kLengthBytes;
    }
  }

  // Does not stop at the segment's end: the count goes negative instead, and the parsers test
  // Remaining to notice it.
  int Byte() {
    uint8_t byte = 0;
    if (!status_.ok()) return 0;
    if (!bytes_.Next(&byte)) {
      status_ = Status::Ended();
      return 0;
    }
    --remaining_;
    return byte;
  }
  int Word() {
    // The high byte needs a statement of its own, because C++ does not fix the order in which the
    // two operands of | are evaluated.
    const int high = Byte();
    return high << 8 | Byte();
  }
  // Bytes of the segment not read yet; below 0 when fields ran past it.
  int Remaining() const { return remaining_; }
  const Status& status() const { return status_; }

  // Passes over what is left of the segment.
  Status Finish() {
    // A count of 0 or below skips nothing; a negative one is not reported here, so callers must
    // test for it first.
    if (status_.ok() && remaining_ > 0 && !bytes_.Skip(static_cast<size_t>(remaining_))) status_ = Status::Ended();
    return status_;
  }

 private:
  ByteReader& bytes_;
  int remaining_ = 0;
  Status status_;
};

}  // namespace

// Returns the first match, as a pointer into this frame that is valid only as long as the frame
// is. The second bound keeps the search inside the array for an unchecked count.
const FrameComponent* Frame::ComponentWithId(int id) const {
  for (int i = 0; i < componentCount && i < kMaxComponents; ++i) {
    if (components[i].id == id) return &components[i];
  }
  return nullptr;
}

int Frame::McuWidth() const {
  const FrameComponent* first = ComponentWithId(1);
  // With three components and h = 2 for component 1, an MCU is 16 samples wide.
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
  // Finding each id from 1 to the count exactly once also rules out foreign ids and duplicates,
  // since there are no more entries than ids.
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
  // Cannot be null here, because the id check above has passed.
  const FrameComponent* first = frame.ComponentWithId(1);
  for (int i = 0; i < frame.componentCount; ++i) {
    const FrameComponent& c = frame.components[i];
    if (c.h > first->h || c.v > first->v) return Status::Invalid("chroma sampled more finely than component 1");
    // The strip code repeats samples a whole number of times, H1 / H. Factors 2 and 1 give a
    // repeat of 2; 3 and 2 leave a remainder and are refused.
    if (first->h % c.h != 0 || first->v % c.v != 0) {
      return Status::Invalid("chroma sampling that does not divide component 1's");
    }
  }
  return Status::Ok();
}

Status ReadFrameHeader(ByteReader& bytes, Frame* frame) {
  SegmentReader in(bytes);
  Frame read;
  in.Byte();  // sample precision: 8 in a baseline frame, not used
  read.height = in.Word();
  read.width = in.Word();
  read.componentCount = in.Byte();
  // Tested before the count, so that data ending early is reported as such and not as a count of
  // 0.
  if (!in.status().ok()) return in.status();
  // CheckFrame tests this again, but the loop below already needs the bound to stay inside the
  // components array.
  if (read.componentCount != 1 && read.componentCount != kMaxComponents) {
    return Status::Invalid("component count other than 1 or 3");
  }
  for (int i = 0; i < read.componentCount; ++i) {
    FrameComponent& c = read.components[i];
    c.id = in.Byte();
    const int sampling = in.Byte();
    // The high four bits are the horizontal factor, the low four the vertical: 0x21 gives h = 2
    // and v = 1.
    c.h = sampling >> 4;
    c.v = sampling & 15;
    c.quantTable = in.Byte();
  }
  if (!in.status().ok()) return in.status();
  if (in.Remaining() < 0) return Status::Invalid("frame header longer than its segment");
  const Status status = CheckFrame(read);
  if (!status.ok()) return status;
  if (!in.Finish().ok()) return in.status();
  *frame = read;
  return Status::Ok();
}

Status ReadHuffmanTables(ByteReader& bytes, std::array<HuffmanTable, kHuffmanTableCount>* tables) {
  SegmentReader in(bytes);
  // A segment may hold several tables back to back; the loop ends when the count reaches exactly
  // 0, so no Finish is needed.
  while (in.status().ok() && in.Remaining() > 0) {
    // One table: class and id, 16 counts, then the symbols.
    if (in.Remaining() < 1 + kMaxCodeLength) return Status::Invalid("Huffman table cut short by its segment");
    const int classAndId = in.Byte();
    const int tableClass = classAndId >> 4;
    const int id = classAndId & 15;
    if (tableClass > 1 || id > 1) return Status::Invalid("Huffman table class or id above 1");
    uint8_t counts[kMaxCodeLength] = {};
    int total = 0;
    for (uint8_t& count : counts) {
      count = static_cast<uint8_t>(in.Byte());
      total += count;
    }
    // Sixteen counts of up to 255 could add up to 4080, so this must come before the symbols are
    // stored in their fixed array.
    if (total > kMaxSymbols) return Status::Invalid("Huffman table with more than 256 codes");
    if (total > in.Remaining()) return Status::Invalid("Huffman table cut short by its segment");
    uint8_t symbols[kMaxSymbols] = {};
    for (int i = 0; i < total; ++i) symbols[i] = static_cast<uint8_t>(in.Byte());
    if (!in.status().ok()) return in.status();
    // Class 1 with id 1 lands in slot 3. The status check above keeps a table padded with zeros
    // after an early end from being built.
    const Status status = BuildHuffmanTable(tableClass == 0, counts, symbols, &(*tables)[tableClass * 2 + id]);
    if (!status.ok()) return status;
  }
  return in.status();
}

Status ReadQuantTables(ByteReader& bytes, std::array<QuantTable, kQuantTableCount>* tables) {
  SegmentReader in(bytes);
  while (in.status().ok() && in.Remaining() > 0) {
    if (in.Remaining() < 1 + kBlockArea) return Status::Invalid("quantisation table cut short by its segment");
    const int precisionAndId = in.Byte();
    if ((precisionAndId >> 4) != 0) return Status::Invalid("16-bit quantisation table");
    const int id = precisionAndId & 15;
    if (id >= kQuantTableCount) return Status::Invalid("quantisation table id above 3");
    QuantTable& table = (*tables)[id];
    // The values come in zig-zag order.
    for (int k = 0; k < kBlockArea; ++k) {
      const uint16_t value = static_cast<uint16_t>(in.Byte());
      table.zigzag[k] = value;
      // The third value read, k = 2, goes to natural position 8, the start of the block's second
      // row.
      table.natural[kZigzagToNatural[k]] = value;
    }
    if (!in.status().ok()) return in.status();
    // Set only after all 64 values have arrived.
    table.defined = true;
  }
  return in.status();
}

Status ReadRestartInterval(ByteReader& bytes, int* interval) {
  SegmentReader in(bytes);
  // When the length word itself failed, this test is passed over, Word gives 0 and Finish returns
  // the earlier status.
  if (in.status().ok() && in.Remaining() < 2) return Status::Invalid("restart interval segment too short");
  const int value = in.Word();
  if (!in.Finish().ok()) return in.status();
  *interval = value;
  return Status::Ok();
}

Status ReadScanHeader(ByteReader& bytes, const Frame& frame, ScanHeader* scan) {
  SegmentReader in(bytes);
  ScanHeader read;
  read.componentCount = in.Byte();
  if (!in.status().ok()) return in.status();
  // Besides requiring full coverage, the match bounds the loop below, as long as the frame has
  // passed CheckFrame.
  if (read.componentCount != frame.componentCount) return Status::Invalid("scan that does not cover every component");
  bool used[kMaxComponents] = {};
  for (int i = 0; i < read.componentCount; ++i) {
    const int id = in.Byte();
    const int tables = in.Byte();
    if (!in.status().ok()) return in.status();
    // The scan refers to components by id; what is stored is the position in the frame header's
    // order.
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
  // Spectral selection and successive approximation: fixed for baseline,
  // passed over.
  if (in.Remaining() < 3) return Status::Invalid("scan header cut short by its segment");
  if (!in.Finish().ok()) return in.status();
  *scan = read;
  return Status::Ok();
}

Status SkipSegment(ByteReader& bytes) {
  SegmentReader in(bytes);
  return in.Finish();
}

}  // namespace jpeg
