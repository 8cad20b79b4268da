// Whether the processor runs AVX2 code (the decoder's inverse DCT and colour
// conversion, the raster library's transparent rows), asked once.
#pragma once

namespace jpeg {

#if defined(__x86_64__) || defined(__i386__)
inline bool ProcessorHasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}
#else
inline bool ProcessorHasAvx2() { return false; }
#endif

}  // namespace jpeg
