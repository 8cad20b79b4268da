// Printing the report (two portrait pages: the print pictures, then the
// screen's) and the graph (one landscape page of the screen).
#include <vector>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "players/chart/chart_game.h"
#include "shell/game/screen_present.h"
#include "shell/print/print_certificate.h"
#include "shell/print/printing_progress.h"

namespace {

// A page of 16-bit pixels, bottom row first.
using Page = std::vector<uint16_t>;

void FillWhite(Page& page) {
  page.assign(page.size(), static_cast<uint16_t>(rl_packrgb(255, 255, 255)));
}

// The header at the top of the page and the body under it; pixels near
// black are not copied, so the page shows through them.
void CopyPair(Page& page, int width, int height, CDib& header, CDib& body) {
  int top = 0;
  for (CDib* picture : {&header, &body}) {
    if (picture->GetBits() == nullptr || picture->GetBytesPerPixel() != 2) continue;
    CopyImageRectTransparent(page.data(), reinterpret_cast<const uint16_t*>(picture->GetBits()), 0, top, width,
                             height, 0, 0, 0, picture->GetWidth(), picture->GetHeight(), picture->GetWidth(),
                             picture->GetHeight(), 0);
    top += picture->GetHeight();
  }
}

// The print leaves pure black pixels unprinted (black is paper there); the
// graph's black letters become the darkest grey above it, so they print.
void KeepBlackInk(Page& page) {
  const uint16_t ink = static_cast<uint16_t>(rl_packrgb(8, 8, 8));
  for (uint16_t& pixel : page) {
    if (pixel == 0) pixel = ink;
  }
}

}  // namespace

void CHARTGAME::StartPrinting() {
  m_nRunningMs = 0;
  m_pClick = nullptr;
  m_bInputEnabled = false;
  if (OnGraph()) {
    PrintGraph();
  } else {
    PrintChart();
  }
  m_Steps.SetStep(&CHARTGAME::PrintWaitStep);
}

void CHARTGAME::PrintChart() {
  LogLine("=== CHARTGAME::PrintChart");
  Page page(static_cast<size_t>(kPageWidth) * kPageHeight);
  FillWhite(page);
  CopyPair(page, kPageWidth, kPageHeight, m_PrintHeader, m_PrintBody);
  m_Steps.Draw();
  ShowPrintingProgressBar(sVBHandle);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  int printed = PrintCertificate(kChartTitle, page.data(), kPageWidth, kPageHeight, kNoPrinterSound, sGameWindow,
                                 kPrintPortrait, 0, 0, kPageWidth, kPageHeight, kPaletteFromPicture, kPageInsetX,
                                 kPageInsetY);
  FillWhite(page);
  CopyPair(page, kPageWidth, kPageHeight, m_Header, m_Body);
  printed += PrintCertificate(kChartTitle, page.data(), kPageWidth, kPageHeight, kNoPrinterSound, sGameWindow,
                              kPrintPortrait, 0, 0, kPageWidth, kPageHeight, kPaletteFromPicture, kPageInsetX,
                              kPageInsetY);
  LogLine("CHARTGAME::PrintChart - pages printed ", printed);
}

void CHARTGAME::PrintGraph() {
  LogLine("=== CHARTGAME::PrintGraph");
  // A page a parent keeps: the whole graph in its own colours, with the
  // name lines and every label, without the buttons, icon and soldier.
  DrawGraphPage();
  Page page(static_cast<size_t>(sScreenWidth) * sScreenHeight);
  GrabVirtualBufferRect(sVBHandle, page.data(), 0, 0, 0, 0, 0, sScreenHeight, sScreenWidth, sScreenHeight);
  KeepBlackInk(page);
  m_Steps.Draw();
  ShowPrintingProgressBar(sVBHandle);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  const int printed = PrintCertificate(kGraphTitle, page.data(), sScreenWidth, sScreenHeight, kNoPrinterSound,
                                       sGameWindow, kGraphOrientation, 0, 0, sScreenWidth, sScreenHeight,
                                       kPaletteFromPicture, 0, 0);
  LogLine("CHARTGAME::PrintGraph - pages printed ", printed);
}
