// Printing: the picture itself from the colouring screen ("Wimbel"), the
// screen above the bar from the pattern show ("Pattern").
#include <vector>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "painting/colpat/colpat_game.h"
#include "shell/game/screen_present.h"
#include "shell/print/print_certificate.h"
#include "shell/print/printing_progress.h"

namespace {

// Printed on its side, as the other pictures of the program are.
constexpr int kColPatPrintOrientation = 2;

}  // namespace

void COLPAT::Print() {
  HandlersOff();
  m_nEraseCountdown = 0;
  m_EraseButton.StopBlinking();
  const bool pattern = !m_Steps.IsStep(&COLPAT::ColouringStep);
  // Drawn whole into the screen buffer, which the print reads and draws over.
  m_Frame.Forget();
  m_Steps.Draw();
  // The pattern as the child sees it, read before the printing picture
  // covers it.
  std::vector<uint16_t> screen;
  const int top = BarTop();
  if (pattern) {
    screen.assign(static_cast<size_t>(sScreenWidth) * static_cast<size_t>(top), 0);
    GrabVirtualBufferRect(sVBHandle, screen.data(), 0, 0, 0, 0, 0, top, sScreenWidth, top);
  }
  ShowPrintingProgressBar(sVBHandle);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  int printed = 0;
  if (pattern) {
    printed = PrintCertificate(kPatternTitle, screen.data(), sScreenWidth, top, kNoPrinterClip, sGameWindow,
                               kColPatPrintOrientation, -1, 0, 0, 0, kPaletteFromPicture, 0, 0);
  } else if (m_Picture.GetBits() != nullptr && m_Picture.GetBytesPerPixel() == 2) {
    printed = PrintCertificate(kPictureTitle, m_Picture.GetBits(), m_Picture.GetAlignedWidth(), m_Picture.GetHeight(),
                               kNoPrinterClip, sGameWindow, kColPatPrintOrientation, -1, 0, 0, 0,
                               kPaletteFromPicture, 0, 0);
  }
  LogLine("COLPAT::Print - ", pattern ? kPatternTitle : kPictureTitle, ", pages printed ", printed);
}
