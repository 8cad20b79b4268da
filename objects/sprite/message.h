// CMessage: writes one line of text on the screen. In flip mode the text is
// drawn with GDI on the back surface in the given face, height, colour and
// weight; in blit mode it goes through the bitmap-font writer of the
// virtual-buffer layer, which has fonts of its own sizes.
#pragma once

#include "platform/gdi.h"

class CMessage {
 public:
  // 1 when the text was drawn; when the back surface gives no device
  // context, the answer of the message box that says so; in blit mode the
  // writer's result (the text width, or -1).
  int DisplayMessage(const char* text, int x, int y, const char* fontFace, int height, platform::ColorRef colour,
                     int weight, unsigned alignment);
};
