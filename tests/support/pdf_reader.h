// Reading a printed PDF back with poppler's tools: its page count, size
// and title (pdfinfo), and its page as pixels (pdftoppm).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct PdfInfo {
  int pages = 0;
  double widthPoints = 0;
  double heightPoints = 0;
  std::string title;
};
std::optional<PdfInfo> ReadPdfInfo(const std::string& pdfPath);

struct RenderedPage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top first, 3 bytes a pixel
  struct Colour {
    int red, green, blue;
  };
  Colour At(int x, int y) const;
};
// The first page rendered at `dpi`, without smoothing.
std::optional<RenderedPage> RenderFirstPage(const std::string& pdfPath, int dpi);

}  // namespace testsupport
