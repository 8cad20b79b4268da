// Fuzz target of the objects' byte archive and the animated object's
// loading: whatever the bytes, reads stay inside them and read 0 once they
// run out, what was read stores and reloads to the same values, and an
// animated object that loads its last frame from them only ever uses the
// frames it has.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "objects/anim/animation_mt.h"
#include "objects/anim/archive.h"

namespace {

// One value of each kind the files hold, read or stored by kind number.
struct Value {
  int kind = 0;
  uint64_t bits = 0;
};

Value ReadKind(CArchive& ar, int kind) {
  Value v{kind, 0};
  switch (kind) {
    case 0: {
      int32_t x = 0;
      ar >> x;
      v.bits = static_cast<uint32_t>(x);
      break;
    }
    case 1: {
      uint16_t x = 0;
      ar >> x;
      v.bits = x;
      break;
    }
    case 2: {
      uint8_t x = 0;
      ar >> x;
      v.bits = x;
      break;
    }
    case 3: {
      float x = 0;
      ar >> x;
      uint32_t b = 0;
      std::memcpy(&b, &x, 4);
      v.bits = b;
      break;
    }
    case 4: {
      double x = 0;
      ar >> x;
      std::memcpy(&v.bits, &x, 8);
      break;
    }
    default:
      v.bits = ar.ReadCount();
      break;
  }
  return v;
}

void StoreKind(CArchive& ar, const Value& v) {
  switch (v.kind) {
    case 0:
      ar << static_cast<int32_t>(static_cast<uint32_t>(v.bits));
      break;
    case 1:
      ar << static_cast<uint16_t>(v.bits);
      break;
    case 2:
      ar << static_cast<uint8_t>(v.bits);
      break;
    case 3: {
      float x = 0;
      const uint32_t b = static_cast<uint32_t>(v.bits);
      std::memcpy(&x, &b, 4);
      ar << x;
      break;
    }
    case 4: {
      double x = 0;
      std::memcpy(&x, &v.bits, 8);
      ar << x;
      break;
    }
    default:
      ar.WriteCount(static_cast<uint32_t>(v.bits));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte chooses which kinds are read, in which order.
  const uint8_t plan = data[0];
  const std::span<const uint8_t> bytes(data + 1, size - 1);

  CArchive in(bytes);
  std::vector<Value> values;
  for (int step = 0; step < 64; ++step) {
    const int kind = ((plan >> (step % 8)) + step) % 6;
    const Value v = ReadKind(in, kind);
    if (in.Failed()) {
      if (v.bits != 0) __builtin_trap();
      break;
    }
    values.push_back(v);
  }
  // Past the end everything reads 0.
  if (in.Failed() && ReadKind(in, 0).bits != 0) __builtin_trap();

  std::vector<uint8_t> stored;
  {
    CArchive out(stored);
    for (const Value& v : values) StoreKind(out, v);
    if (out.Failed()) __builtin_trap();
  }
  CArchive again{std::span<const uint8_t>(stored)};
  for (const Value& v : values) {
    if (ReadKind(again, v.kind).bits != v.bits) __builtin_trap();
  }
  if (again.Failed()) __builtin_trap();

  // An animated object with four frames and a last frame from the bytes.
  std::array<CMySpriteMT, 4> frames;
  CAnimationMT object;
  object.Set(0, 0, 0, 0, 0, 3, frames, nullptr, 640, 480);
  object.m_bVisible = object.m_bAnimating = 1;
  CArchive load(bytes);
  object.Serialize(load);
  for (int i = 0; i < 16; ++i) {
    object.AdvanceFrame();
    const CMySpriteMT* frame = object.GetCurrentFrameSprite();
    if (frame != nullptr && (frame < frames.data() || frame >= frames.data() + frames.size())) __builtin_trap();
    object.IsHitBy({1, 1});
    object.IsOpaqueAreaHitBy({1, 1});
  }
  return 0;
}
