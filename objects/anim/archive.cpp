/*
 * Stores or loads plain values as a little-endian byte stream over a file or memory. The typed
 * operators turn their value into an unsigned integer of the same width, and the bytes then pass
 * through Write or Read, which pick the file or the memory and check the direction. Errors collect
 * in one flag that nothing here clears, so a caller may move a whole record and ask Failed() once
 * at the end.
 */
#include "objects/anim/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

CArchive::CArchive(FILE* file, Mode mode) : m_mode(mode), m_pFile(file) {
  if (file == nullptr) m_bFailed = true;
}

CArchive::CArchive(std::vector<uint8_t>& bytes) : m_mode(kStore), m_pStoreBytes(&bytes) {}

CArchive::CArchive(std::span<const uint8_t> bytes) : m_mode(kLoad), m_loadBytes(bytes) {}

// The file is flushed but not closed. To learn whether the last bytes went out, call Flush() and
// then Failed() while the archive still exists.
CArchive::~CArchive() { Flush(); }

void CArchive::Flush() {
  if (m_pFile != nullptr && IsStoring() && std::fflush(m_pFile) != 0) m_bFailed = true;
}

void CArchive::Write(const void* data, size_t size) {
  if (!IsStoring()) {
    m_bFailed = true;
    return;
  }
  if (size == 0) return;
  if (m_pStoreBytes != nullptr) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_pStoreBytes->insert(m_pStoreBytes->end(), bytes, bytes + size);
  } else if (m_pFile == nullptr || std::fwrite(data, 1, size, m_pFile) != size) {
    m_bFailed = true;
  }
}

size_t CArchive::Read(void* data, size_t size) {
  size_t got = 0;
  // A storing archive skips this block with nothing read, so the code below clears the buffer and
  // marks the failure.
  if (IsLoading()) {
    if (m_pFile != nullptr) {
      got = std::fread(data, 1, size, m_pFile);
    } else {
      // The position advances only by what was copied, so it never passes the end and this
      // subtraction cannot wrap.
      got = std::min(size, m_loadBytes.size() - m_nLoadPos);
      if (got > 0) std::memcpy(data, m_loadBytes.data() + m_nLoadPos, got);
      m_nLoadPos += got;
    }
  }
  if (got < size) {
    std::memset(static_cast<uint8_t*>(data) + got, 0, size - got);
    m_bFailed = true;
  }
  return got;
}

template <typename Unsigned>
void CArchive::PutLittleEndian(Unsigned value) {
  uint8_t bytes[sizeof(Unsigned)];
  // Shifting the value gives the same bytes on any machine: 0x12345678 goes out as 78 56 34 12.
  for (size_t i = 0; i < sizeof(Unsigned); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  Write(bytes, sizeof bytes);
}

template <typename Unsigned>
Unsigned CArchive::GetLittleEndian() {
  uint8_t bytes[sizeof(Unsigned)];
  // A value cut short gives 0, not the part that was there.
  if (Read(bytes, sizeof bytes) < sizeof bytes) return 0;
  Unsigned value = 0;
  // The inner cast widens the byte before the shift; a 64-bit value shifts by up to 56, too far
  // for a plain int.
  for (size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(static_cast<Unsigned>(bytes[i]) << (8 * i));
  return value;
}

CArchive& CArchive::operator<<(int32_t value) { return *this << static_cast<uint32_t>(value); }
CArchive& CArchive::operator<<(uint32_t value) {
  PutLittleEndian(value);
  return *this;
}
CArchive& CArchive::operator<<(int16_t value) { return *this << static_cast<uint16_t>(value); }
CArchive& CArchive::operator<<(uint16_t value) {
  PutLittleEndian(value);
  return *this;
}
CArchive& CArchive::operator<<(uint8_t value) {
  Write(&value, 1);
  return *this;
}
CArchive& CArchive::operator<<(float value) { return *this << std::bit_cast<uint32_t>(value); }
CArchive& CArchive::operator<<(double value) {
  PutLittleEndian(std::bit_cast<uint64_t>(value));
  return *this;
}

CArchive& CArchive::operator>>(int32_t& value) {
  value = static_cast<int32_t>(GetLittleEndian<uint32_t>());
  return *this;
}
CArchive& CArchive::operator>>(uint32_t& value) {
  value = GetLittleEndian<uint32_t>();
  return *this;
}
CArchive& CArchive::operator>>(int16_t& value) {
  value = static_cast<int16_t>(GetLittleEndian<uint16_t>());
  return *this;
}
CArchive& CArchive::operator>>(uint16_t& value) {
  value = GetLittleEndian<uint16_t>();
  return *this;
}
CArchive& CArchive::operator>>(uint8_t& value) {
  value = GetLittleEndian<uint8_t>();
  return *this;
}
CArchive& CArchive::operator>>(float& value) {
  value = std::bit_cast<float>(GetLittleEndian<uint32_t>());
  return *this;
}
CArchive& CArchive::operator>>(double& value) {
  value = std::bit_cast<double>(GetLittleEndian<uint64_t>());
  return *this;
}

void CArchive::WriteCount(uint32_t count) {
  // 0xFFFF is the mark of the long form, so a count of 65535 needs it too: 65534 takes two bytes,
  // 65535 takes six.
  if (count < 0xFFFF) {
    *this << static_cast<uint16_t>(count);
  } else {
    *this << static_cast<uint16_t>(0xFFFF) << count;
  }
}

uint32_t CArchive::ReadCount() {
  uint16_t small = 0;
  *this >> small;
  if (small != 0xFFFF) return small;
  uint32_t large = 0;
  *this >> large;
  return large;
}

bool CArchive::HoldsAtLeast(size_t size) {
  if (!IsLoading()) return true;
  size_t left = 0;
  if (m_pFile == nullptr) {
    left = m_loadBytes.size() - m_nLoadPos;
  } else {
    const long here = std::ftell(m_pFile);
    if (here < 0 || std::fseek(m_pFile, 0, SEEK_END) != 0) return true;
    const long end = std::ftell(m_pFile);
    // If the old position cannot be restored, later reads would start in the wrong place, so the
    // archive fails.
    if (std::fseek(m_pFile, here, SEEK_SET) != 0) {
      m_bFailed = true;
      return false;
    }
    left = end > here ? static_cast<size_t>(end - here) : 0;
  }
  if (left >= size) return true;
  m_bFailed = true;
  return false;
}
