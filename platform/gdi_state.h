// What a device context remembers between calls, shared by the files that
// implement its text and its shapes.
#pragma once

#include <memory>
#include <optional>

#include "platform/gdi.h"
#include "platform/gdi_canvas.h"
#include "platform/gdi_fonts.h"

namespace platform {

namespace gdi_detail {

// Pixel memory of a context made on memory rather than on a surface.
struct MemoryPixels {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  PixelFormat format;
};

// The canvas of a context, taken afresh on every call: a surface's pixel
// memory changes place when it flips.
Canvas CanvasOf(Surface* surface, const MemoryPixels& memory);

// The font a context draws with: its selected one, or the default.
const Font& CurrentFont(const std::shared_ptr<Font>& selected);

}  // namespace gdi_detail

struct Dc::State {
  gdi_detail::MemoryPixels memory;

  std::shared_ptr<Font> font;  // null: the default font
  ColorRef textColor = Rgb(0, 0, 0);
  ColorRef bkColor = Rgb(255, 255, 255);
  int bkMode = OPAQUE;
  unsigned textAlign = TA_LEFT | TA_TOP;
  int penStyle = PS_SOLID;
  int penWidth = 1;
  ColorRef penColor = Rgb(0, 0, 0);
  bool brushSolid = true;
  ColorRef brushColor = Rgb(255, 255, 255);
  int currentX = 0;
  int currentY = 0;
  // DrawText's rectangle while it draws without DT_NOCLIP.
  std::optional<Rect> textClip;
};

}  // namespace platform
