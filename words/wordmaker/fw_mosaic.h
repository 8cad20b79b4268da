// The buckets screen's mosaic: a picture put onto a buffer a few pixels at
// a time, coarse first. Each call adds every factor-th pixel of every
// factor-th row (counted from the top), so that as the factor falls to 1
// the picture fills in; at 1 the whole picture is put.
#pragma once

#include <cstdint>

// `pixels`: 16-bit, rows bottom first, `rowLength` pixels apart; the
// picture's top-left goes to (0, 0) of buffer `vb`.
void PutPictureMosaic(int vb, const uint16_t* pixels, int width, int height, int rowLength, int factor);
