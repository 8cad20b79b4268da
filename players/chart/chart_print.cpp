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
  // The graph as the child sees it, without the hand.
  m_Steps.Draw();
  Page screen(static_cast<size_t>(sScreenWidth) * sScreenHeight);
  GrabVirtualBufferRect(sVBHandle, screen.data(), 0, 0, 0, 0, 0, sScreenHeight, sScreenWidth, sScreenHeight);
  ShowPrintingProgressBar(sVBHandle);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  const int printed = PrintCertificate(kGraphTitle, screen.data(), sScreenWidth, sScreenHeight, kNoPrinterSound,
                                       sGameWindow, 2, 0, kGraphPrintTop, sScreenWidth, kGraphPrintHeight,
                                       kPaletteFromFile, 0, 0);
  LogLine("CHARTGAME::PrintGraph - pages printed ", printed);
}
