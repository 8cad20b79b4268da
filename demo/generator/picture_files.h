// The bytes of the picture files the program reads: baseline JPG (through
// libjpeg-turbo's encoder), 8-bit palette PNG (through libpng) and 256-colour
// BMP, all from a Canvas.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "demo/generator/canvas.h"

namespace demogen {

using Palette = std::array<Colour, 256>;

// A general palette: the 6x6x6 colour cube, then greys from black to white.
const Palette& GeneralPalette();
// Each pixel as the index of the nearest palette colour, rows top first.
std::vector<uint8_t> ToPaletteIndices(const Canvas& canvas, const Palette& palette);

// Baseline (sequential, Huffman) JPEG, as the program's decoder reads it:
// 4:2:0 chroma, or every colour sample kept (`fullChroma`) where sharp
// edges meet black that must stay black. Empty on failure.
std::vector<uint8_t> EncodeJpeg(const Canvas& canvas, int quality = 92, bool fullChroma = false);
// PNG of colour type 3 (palette), 8 bits a pixel, each pixel the nearest
// colour of the palette. Empty on failure.
std::vector<uint8_t> EncodePalettePng(const Canvas& canvas, const Palette& palette);
// The same of palette indices given as they are (`width` x `height`, rows
// top first). Empty on failure.
std::vector<uint8_t> EncodeIndexedPng(const std::vector<uint8_t>& indices, int width, int height,
                                      const Palette& palette);
// Windows BMP: 14-byte file header, 40-byte information header, 256 colour
// entries (blue, green, red, 0), 8-bit rows bottom first, padded to 4 bytes.
std::vector<uint8_t> EncodeBmp8(const Canvas& canvas, const Palette& palette);

}  // namespace demogen
