// Huffman decoding of the entropy-coded data: the decoding tables built from
// a DHT segment, the bit reader over the scan's bytes, and the decoder of one
// 8x8 block of coefficients.
//
// Codes are decoded through a look-up of the next kLookBits bits instead of
// bit by bit; longer codes fall back to the canonical procedure with the
// largest code of each length. The result is the same symbol either way.
#pragma once

#include <array>
#include <cstdint>

#include "display/jpeg/jpeg_input.h"
#include "display/jpeg/jpeg_tables.h"

namespace jpeg {

inline constexpr int kLookBits = 9;
inline constexpr int kMaxCodeLength = 16;
inline constexpr int kMaxSymbols = 256;

// A whole AC coefficient decoded in one look-up: zero run, value and the
// bits its code and extra bits take together (0 = not decodable this way).
struct FastAc {
  int16_t value = 0;
  uint8_t run = 0;
  uint8_t bits = 0;
};

struct HuffmanTable {
  bool defined = false;
  int symbolCount = 0;
  std::array<uint8_t, kMaxSymbols> symbols{};
  // For each code length: the largest code (-1 when there is none) and the
  // offset that turns a code of that length into an index of `symbols`.
  std::array<int32_t, kMaxCodeLength + 1> maxCode{};
  std::array<int32_t, kMaxCodeLength + 1> symbolOffset{};
  // Codes of at most kLookBits bits: code length << 8 | symbol; 0 means the
  // code is longer.
  std::array<uint16_t, 1 << kLookBits> lookup{};
  // AC tables only.
  std::array<FastAc, 1 << kLookBits> fastAc{};
};

// Builds `table` from the 16 counts of codes of lengths 1..16 and the
// symbols. Refuses more than 256 symbols, codes that do not fit their
// length (which would make codes longer than 16 bits), and DC symbols above
// 15 (a difference of more than 15 bits).
Status BuildHuffmanTable(bool isDc, const uint8_t* counts, const uint8_t* symbols, HuffmanTable* table);

// Reads the scan's bits, most significant first, undoing FF 00 stuffing. A
// marker inside the data (or the end of the data) is not read past: it is
// kept as pending and zero bits are supplied instead, so that a restart can
// take an RSTn marker at the boundary and the marker loop can take any other.
class BitReader {
 public:
  static constexpr int kDataEnded = -1;

  void Start(ByteReader* bytes);

  // Decodes one block into `coef` (natural order, dequantised; the caller
  // clears it beforehand) and updates the DC predictor. `quantZigzag` holds
  // the quantisation values in zig-zag order. Sets *last to the zig-zag
  // position of the last coefficient coded (0 when no AC coefficient was).
  // False on data that breaks a rule.
  bool DecodeBlock(const HuffmanTable& dc, const HuffmanTable& ac, const uint16_t* quantZigzag, int16_t* predictor,
                   int32_t* coef, int* last, Status* status);

  // At the end of a restart interval: drops the rest of the current byte
  // and takes an RSTn marker that follows. True when it took one (the
  // caller then resets the DC predictors).
  bool Restart();

  // Some of the bits decoded so far were made up because a marker or the
  // end of the data came first.
  bool Overran() const { return count_ < fake_; }
  // A marker met inside the scan (0: none, kDataEnded: the data ended).
  int PendingMarker() const { return marker_; }
  void ClearPendingMarker() { marker_ = 0; }
  // Whole bytes of real data read ahead and not used.
  int UnusedBytes() const { return count_ > fake_ ? (count_ - fake_) / 8 : 0; }

 private:
  void Fill();
  void SlowByte();
  void Push(uint8_t byte) {
    bits_ |= static_cast<uint64_t>(byte) << (56 - count_);
    count_ += 8;
  }

  ByteReader* bytes_ = nullptr;
  uint64_t bits_ = 0;  // next bit in the top bit
  int count_ = 0;      // bits held
  int fake_ = 0;       // of those, zero bits made up at the end
  int marker_ = 0;
};

}  // namespace jpeg
