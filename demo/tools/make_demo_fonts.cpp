// Writes the demo set's bitmap fonts into a folder: "cognac10.fgf" (small,
// 96 glyphs), "royal15.fgf" (medium, 256 glyphs) and "regal18.fgf" (large,
// 256 glyphs), rendered from the Liberation fonts.
#include <cstdio>
#include <string>

#include "demo/tools/fgf_writer.h"

namespace {

struct DemoFont {
  const char* name;
  const char* face;
  int pixelSize;
  bool wide;
};

constexpr DemoFont kDemoFonts[] = {
    {"cognac10.fgf", "LiberationSans-Regular.ttf", 10, false},
    {"royal15.fgf", "LiberationSans-Bold.ttf", 15, true},
    {"regal18.fgf", "LiberationSerif-Bold.ttf", 18, true},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  for (const DemoFont& f : kDemoFonts) {
    const auto font = demotools::RenderFgf(demotools::LiberationFont(f.face), f.pixelSize, f.wide);
    if (!font || !demotools::WriteFgf(folder + "/" + f.name, *font)) {
      std::fprintf(stderr, "cannot make %s from %s\n", f.name, f.face);
      return 1;
    }
  }
  return 0;
}
