#include "shell/game/print_drawing.h"

#include <algorithm>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "objects/paint/draw_buffer16.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_present.h"
#include "shell/print/print_certificate.h"
#include "shell/print/printing_progress.h"

namespace {

// The orientation and the margin in inches the drawings print with.
constexpr int kDrawingOrientation = 2;
constexpr float kDrawingMargin = 1.0F;

}  // namespace

int PrintDrawing(const CDrawBuffer16& drawing, const char* title, const char* voice) {
  LogLine("=== PrintDrawing: ", title != nullptr ? title : "");
  const int saved = rl_getactivebuffer();
  rl_setactivebuffer(RuzudGame::sVBHandle);
  ShowPrintingProgressBar(RuzudGame::sVBHandle);
  BlackOutBottomRows(RuzudGame::sVBHandle);
  PresentScreenBuffer(RuzudGame::sVBHandle);

  // The area is given on the screen; the drawing's pixels start at its own
  // top-left corner. A part of the area left of or above the drawing is
  // cut off here (a negative left would print the whole drawing).
  const platform::Rect& area = drawing.m_PrintArea;
  const int left = std::max(area.left - drawing.m_nX, 0);
  const int top = std::max(area.top - drawing.m_nY, 0);
  const int width = std::max(area.right - drawing.m_nX - left, 0);
  const int height = std::max(area.bottom - drawing.m_nY - top, 0);
  const int printed = Print16BitKM(title, drawing.WorkPixels(), drawing.m_nWidth, drawing.m_nHeight, voice,
                                   RuzudGame::sGameWindow, kDrawingOrientation, left, top, width, height,
                                   kPaletteFromPicture, 0, 0, kDrawingMargin);
  if (saved >= 0) {
    rl_setactivebuffer(saved);
  } else {
    rl_deactivatebuffers();
  }
  LogLine("PrintDrawing - pages printed ", printed);
  return printed;
}
