// Printing the play screen (its left part, the critter and its name) and
// the album page: what must not print is filled with the page colour, the
// picture grabbed, and the page sent while the printing picture shows.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "play/crit/crit_game.h"
#include "shell/game/screen_present.h"
#include "shell/print/print_certificate.h"
#include "shell/print/printing_progress.h"

namespace {

struct Fill {
  int left, top, right, bottom;
};

// Fills the areas, grabs the left `width` x height of the screen, shows the
// printing picture over the screen drawn again, and prints.
int PrintScreenPart(const char* title, int width, int height, const std::vector<Fill>& fills, int red, int green,
                    int blue, int orientation, const std::function<void()>& redraw) {
  for (const Fill& f : fills) FillRectangleCoords(RuzudGame::sVBHandle, f.left, f.top, f.right, f.bottom, red, green, blue);
  std::vector<uint16_t> picture(static_cast<size_t>(width) * height);
  GrabVirtualBufferRect(RuzudGame::sVBHandle, picture.data(), 0, 0, 0, 0, 0, height, width, height);
  redraw();
  ShowPrintingProgressBar(RuzudGame::sVBHandle);
  BlackOutBottomRows(RuzudGame::sVBHandle);
  PresentScreenBuffer(RuzudGame::sVBHandle);
  const int printed = PrintCertificate(title, picture.data(), width, height, CRITGAME::kPrintDoneClip,
                                       RuzudGame::sGameWindow, orientation, 0, 0, width, height,
                                       kPaletteFromPicture, 0, 0);
  redraw();
  BlackOutBottomRows(RuzudGame::sVBHandle);
  PresentScreenBuffer(RuzudGame::sVBHandle);
  return printed;
}

}  // namespace

void CRITGAME::PrintPlay() {
  LogLine("=== CRITGAME::PrintPlay");
  // The soldier's corner and the bee's home are left out.
  const int printed = PrintScreenPart(kPlayPrintTitle, kPlayPrintWidth, sScreenHeight,
                                      {{0, 425, 59, 480}, {0, 0, 72, 76}}, 208, 231, 240, kPrintPortrait,
                                      [this] { DrawPlay(); });
  LogLine("CRITGAME::PrintPlay - pages printed ", printed);
}

void CRITGAME::PrintAlbum() {
  LogLine("=== CRITGAME::PrintAlbum");
  // The soldier's corner and the print icon's row are left out.
  const int iconLeft = m_PrintIcon.Object().m_nX - 5;
  const int printed = PrintScreenPart(kAlbumPrintTitle, sScreenWidth, sScreenHeight,
                                      {{0, 425, 59, 480}, {iconLeft, 425, 640, 480}}, 255, 255, 255, 2,
                                      [this] { DrawAlbum(); });
  LogLine("CRITGAME::PrintAlbum - pages printed ", printed);
}
