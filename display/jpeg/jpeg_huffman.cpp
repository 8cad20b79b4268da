#include "display/jpeg/jpeg_huffman.h"

#include <cstring>

namespace jpeg {

Status BuildHuffmanTable(bool isDc, const uint8_t* counts, const uint8_t* symbols, HuffmanTable* table) {
  int total = 0;
  for (int i = 0; i < kMaxCodeLength; ++i) total += counts[i];
  if (total > kMaxSymbols) return Status::Invalid("Huffman table with more than 256 codes");
  if (isDc) {
    for (int i = 0; i < total; ++i) {
      if (symbols[i] > 15) return Status::Invalid("DC Huffman symbol above 15");
    }
  }

  HuffmanTable& t = *table;
  t.defined = false;
  t.symbolCount = total;
  t.symbols.fill(0);
  std::memcpy(t.symbols.data(), symbols, static_cast<size_t>(total));
  t.lookup.fill(0);
  t.fastAc.fill(FastAc{});
  t.maxCode.fill(-1);
  t.symbolOffset.fill(0);

  // Canonical codes: each length continues from the previous one's next
  // code, doubled. A code that no longer fits its length is an overflow.
  int32_t code = 0;
  int index = 0;
  for (int length = 1; length <= kMaxCodeLength; ++length) {
    const int count = counts[length - 1];
    if (count > 0) {
      if (code + count > (int32_t{1} << length)) return Status::Invalid("Huffman codes overflow their length");
      t.symbolOffset[length] = index - code;
      for (int i = 0; i < count; ++i, ++index, ++code) {
        if (length <= kLookBits) {
          const int shift = kLookBits - length;
          const uint16_t entry = static_cast<uint16_t>(length << 8 | t.symbols[index]);
          for (int fill = code << shift; fill < (code + 1) << shift; ++fill) t.lookup[fill] = entry;
        }
      }
      t.maxCode[length] = code - 1;
    }
    code <<= 1;
  }

  if (!isDc) {
    // Whole coefficients whose code and extra bits fit in the look-up.
    for (int look = 0; look < (1 << kLookBits); ++look) {
      const uint16_t entry = t.lookup[look];
      if (entry == 0) continue;
      const int length = entry >> 8;
      const int symbol = entry & 0xFF;
      const int run = symbol >> 4;
      const int size = symbol & 15;
      if (size == 0 || length + size > kLookBits) continue;
      int value = (look >> (kLookBits - length - size)) & ((1 << size) - 1);
      if (value < (1 << (size - 1))) value -= (1 << size) - 1;
      t.fastAc[look] =
          FastAc{static_cast<int16_t>(value), static_cast<uint8_t>(run), static_cast<uint8_t>(length + size)};
    }
  }
  t.defined = true;
  return Status::Ok();
}

void BitReader::Start(ByteReader* bytes) {
  bytes_ = bytes;
  bits_ = 0;
  count_ = 0;
  fake_ = 0;
  marker_ = 0;
}

namespace {
// True when one of the eight bytes of `word` is FF.
inline bool HasFFByte(uint64_t word) {
  const uint64_t inverted = ~word;
  return ((inverted - 0x0101010101010101ULL) & ~inverted & 0x8080808080808080ULL) != 0;
}
}  // namespace

// Tops the bit buffer up to at least 57 bits.
void BitReader::Fill() {
  while (count_ <= 56) {
    if (marker_ != 0) {
      // Past a marker or the end: zero bits (the low bits are already 0).
      const int add = (64 - count_) & ~7;
      count_ += add;
      fake_ += add;
      return;
    }
    if (bytes_->Available() >= 8) {
      const uint8_t* p = bytes_->Cursor();
      uint64_t word = 0;
      for (int i = 0; i < 8; ++i) word = word << 8 | p[i];
      if (!HasFFByte(word)) {
        const int whole = (64 - count_) >> 3;
        bits_ |= (word >> (64 - 8 * whole)) << (64 - count_ - 8 * whole);
        count_ += 8 * whole;
        bytes_->Advance(static_cast<size_t>(whole));
        return;
      }
    }
    SlowByte();
  }
}

// One byte the careful way: FF 00 is a data byte FF, FF followed by fill
// bytes FF and a code is a marker, which stops the reading.
void BitReader::SlowByte() {
  uint8_t byte = 0;
  if (!bytes_->Next(&byte)) {
    marker_ = kDataEnded;
    return;
  }
  if (byte != 0xFF) {
    Push(byte);
    return;
  }
  uint8_t code = 0;
  do {
    if (!bytes_->Next(&code)) {
      marker_ = kDataEnded;
      return;
    }
  } while (code == 0xFF);
  if (code == 0x00) {
    Push(0xFF);
    return;
  }
  marker_ = code;
}

bool BitReader::Restart() {
  // Drop what is left of the current byte; whole bytes read ahead stay.
  const int real = count_ - fake_;
  if (real < 0) return false;
  const int partial = real & 7;
  bits_ <<= partial;
  count_ -= partial;
  if (count_ - fake_ == 0 && marker_ == 0) {
    // The marker has not been reached yet: read up to it.
    SlowByte();
  }
  if (count_ - fake_ == 0 && IsRestartMarker(marker_)) {
    bits_ = 0;
    count_ = 0;
    fake_ = 0;
    marker_ = 0;
    return true;
  }
  return false;
}

bool BitReader::DecodeBlock(const HuffmanTable& dc, const HuffmanTable& ac, const uint16_t* quantZigzag,
                            int16_t* predictor, int32_t* coef, int* last, Status* status) {
  // The bit buffer lives in locals here so that the compiler keeps it in
  // registers across the coefficient stores.
  uint64_t bits = bits_;
  int count = count_;
  auto refill = [&] {
    bits_ = bits;
    count_ = count;
    Fill();
    bits = bits_;
    count = count_;
  };
  auto consume = [&](int n) {
    bits <<= n;
    count -= n;
  };
  // One symbol; -1 for bits that match no code.
  auto decode = [&](const HuffmanTable& table) -> int {
    const uint16_t entry = table.lookup[bits >> (64 - kLookBits)];
    if (entry != 0) {
      consume(entry >> 8);
      return entry & 0xFF;
    }
    const int32_t code16 = static_cast<int32_t>(bits >> (64 - kMaxCodeLength));
    for (int length = kLookBits + 1; length <= kMaxCodeLength; ++length) {
      const int32_t code = code16 >> (kMaxCodeLength - length);
      if (code <= table.maxCode[length]) {
        consume(length);
        return table.symbols[static_cast<size_t>(code + table.symbolOffset[length])];
      }
    }
    return -1;
  };
  // `size` extra bits as a signed value (T.81 F.2.2.1: a leading 0 bit
  // means a negative value).
  auto receive = [&](int size) -> int {
    int value = static_cast<int>(bits >> (64 - size));
    consume(size);
    if (value < (1 << (size - 1))) value -= (1 << size) - 1;
    return value;
  };
  auto fail = [&](const char* why) {
    bits_ = bits;
    count_ = count;
    *status = Status::Invalid(why);
    return false;
  };

  // At most 16 bits of code and 15 extra bits per coefficient.
  if (count < 32) refill();
  const int dcSize = decode(dc);
  if (dcSize < 0) return fail("bad Huffman code");
  const int diff = dcSize == 0 ? 0 : receive(dcSize);
  // The predictor is a 16-bit value, as a stored coefficient is.
  *predictor = static_cast<int16_t>(*predictor + diff);
  coef[0] = *predictor * quantZigzag[0];

  int lastCoded = 0;
  for (int k = 1; k < kBlockArea;) {
    if (count < 32) refill();
    const FastAc fast = ac.fastAc[bits >> (64 - kLookBits)];
    if (fast.bits != 0) {
      k += fast.run;
      if (k >= kBlockArea) return fail("AC run past the end of the block");
      consume(fast.bits);
      coef[kZigzagToNatural[k]] = fast.value * quantZigzag[k];
      lastCoded = k;
      ++k;
      continue;
    }
    const int symbol = decode(ac);
    if (symbol < 0) return fail("bad Huffman code");
    const int run = symbol >> 4;
    const int size = symbol & 15;
    if (size == 0) {
      if (run != 15) break;  // end of block
      if (k + 15 >= kBlockArea) return fail("AC run past the end of the block");
      k += 16;
      continue;
    }
    k += run;
    if (k >= kBlockArea) return fail("AC run past the end of the block");
    coef[kZigzagToNatural[k]] = receive(size) * quantZigzag[k];
    lastCoded = k;
    ++k;
  }
  bits_ = bits;
  count_ = count;
  *last = lastCoded;
  return true;
}

}  // namespace jpeg
