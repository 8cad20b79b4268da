/*
 * Inspects a PDF through two command-line tools: one prints its properties as text, the other
 * renders the first page to an image file that is read back as RGB bytes.
 */
#include "tests/support/pdf_reader.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/private_cups.h"

namespace testsupport {

namespace {
constexpr std::chrono::seconds kToolTimeout{60};
}

std::optional<PdfInfo> ReadPdfInfo(const std::string& pdfPath) {
  std::string output;
  if (RunBounded({"/usr/bin/pdfinfo", pdfPath}, kToolTimeout, &output) != 0) return std::nullopt;
  PdfInfo info;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Pages:", 0) == 0) {
      info.pages = std::stoi(line.substr(6));
    } else if (line.rfind("Page size:", 0) == 0) {
      // A blank in the format matches any run of blanks, so the tool's column padding does not
      // matter.
      std::sscanf(line.c_str(), "Page size: %lf x %lf", &info.widthPoints, &info.heightPoints);
    } else if (line.rfind("Title:", 0) == 0) {
      const size_t start = line.find_first_not_of(' ', 6);
      info.title = start == std::string::npos ? "" : line.substr(start);
    }
  }
  return info;
}

RenderedPage::Colour RenderedPage::At(int x, int y) const {
  // No real colour has negative channels, so a point off the page cannot match an expected one.
  if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
  // On a page 100 wide, (2, 1) starts at byte 306.
  const size_t at = (static_cast<size_t>(y) * width + x) * 3;
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

std::optional<RenderedPage> RenderFirstPage(const std::string& pdfPath, int dpi) {
  const std::string base = pdfPath + ".page";
  // Smoothing is off so that edges keep pure colours instead of blends.
  if (RunBounded({"/usr/bin/pdftoppm", "-r", std::to_string(dpi), "-singlefile", "-aa", "no", "-aaVector", "no",
                  pdfPath, base},
                 kToolTimeout) != 0) {
    return std::nullopt;
  }
  std::ifstream in(base + ".ppm", std::ios::binary);
  std::string magic;
  RenderedPage page;
  int maxValue = 0;
  in >> magic >> page.width >> page.height >> maxValue;
  // Takes the single blank after the header. The pixels follow directly, and skipping more could
  // swallow bytes that look like blanks.
  in.get();
  if (magic != "P6" || maxValue != 255 || page.width <= 0 || page.height <= 0) return std::nullopt;
  page.rgb.resize(static_cast<size_t>(page.width) * page.height * 3);
  in.read(reinterpret_cast<char*>(page.rgb.data()), static_cast<std::streamsize>(page.rgb.size()));
  if (!in) return std::nullopt;
  return page;
}

}  // namespace testsupport
