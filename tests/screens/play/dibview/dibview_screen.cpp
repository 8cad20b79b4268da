/*
 * Judges screenshots by sampling colours at chosen points. What a picture should look like comes
 * from the demo generator, which draws it in memory, so no reference image is stored. ShownPicture
 * and ShowsClock compare a shot with those drawings through Near, while ShowsStandIn and
 * ShowsDarkGrey compare it with one plain colour.
 */
#include "tests/screens/play/dibview/dibview_screen.h"

#include <cstdlib>
#include <sstream>

#include "demo/generator/canvas.h"
#include "demo/generator/media_maker.h"
#include "demo/set/demo_media_table.h"
#include "tests/screens/games/test_games.h"

namespace dibviewtest {
namespace {

// Points away from the buttons, the guide, the rested hand and the clock
// in the middle: the pictures' frames and corners, and their inside.
constexpr int kLooks[][2] = {{8, 8},     {320, 12},  {630, 10}, {12, 240}, {628, 240},
                             {150, 120}, {480, 360}, {160, 380}, {320, 100}};
// JPG and 16-bit rounding, and the BMP's general palette.
constexpr int kTolerance = 40;

// Drawn once, at the first call, and kept in the order of kDemoPictures. Each name has to be in
// the media table: a skipped one would move those after it down an index.
const demogen::Canvas& Drawn(size_t picture) {
  static const std::vector<demogen::Canvas> drawn = [] {
    std::vector<demogen::Canvas> pictures;
    for (const std::string& name : kDemoPictures) {
      for (const demoset::MediaFile& file : demoset::DemoMediaFiles()) {
        if (name == file.name) pictures.push_back(demogen::DrawPicture(file));
      }
    }
    return pictures;
  }();
  return drawn.at(picture);
}

bool Near(const testsupport::Rgb& a, int r, int g, int b) {
  return std::abs(a.r - r) <= kTolerance && std::abs(a.g - g) <= kTolerance && std::abs(a.b - b) <= kTolerance;
}

}  // namespace

std::string PictureList(const std::vector<std::string>& names, int count) {
  std::ostringstream out;
  // The count may contradict the names on purpose: 4 with three names writes "#NUMDIBS 4" above
  // three lines.
  out << "#NUMDIBS " << (count < 0 ? static_cast<int>(names.size()) : count) << "\n";
  for (const std::string& name : names) out << name << "\n";
  return out.str();
}

int ShownPicture(const testsupport::PngImage& shot) {
  for (size_t picture = 0; picture < kDemoPictures.size(); ++picture) {
    bool all = true;
    for (const auto& look : kLooks) {
      const demogen::Colour c = Drawn(picture).At(look[0], look[1]);
      all = all && Near(shot.At(look[0], look[1]), c.r, c.g, c.b);
    }
    // One point off rules a picture out, so a page half covered gives 0.
    if (all) return static_cast<int>(picture) + 1;
  }
  return 0;
}

bool ShowsStandIn(const testsupport::PngImage& shot, int id) {
  const TestGameColour c = TestGameColourOf(id);
  const testsupport::Rgb p = shot.At(320, 240);
  // Dropping a channel's low three bits shifts it by at most 7, hence the limit of 8.
  return std::abs(p.r - c.red) < 8 && std::abs(p.g - c.green) < 8 && std::abs(p.b - c.blue) < 8;
}

bool ShowsClock(const testsupport::PngImage& shot, int picture) {
  // A grid over the clock's face; the picture's lettering there is
  // covered by the clock.
  int covered = 0, looked = 0;
  for (int y = 220; y <= 260; y += 5) {
    for (int x = 300; x <= 340; x += 5) {
      const demogen::Colour c = Drawn(static_cast<size_t>(picture - 1)).At(x, y);
      covered += Near(shot.At(x, y), c.r, c.g, c.b) ? 0 : 1;
      ++looked;
    }
  }
  // The grid has 9 x 9 = 81 points, so at least 41 must differ from the picture.
  return covered * 2 > looked;
}

bool ShowsDarkGrey(const testsupport::PngImage& shot) {
  for (const auto& look : kLooks) {
    const testsupport::Rgb p = shot.At(look[0], look[1]);
    // Each channel may lie between 12 and 20.
    if (std::abs(p.r - 16) > 4 || std::abs(p.g - 16) > 4 || std::abs(p.b - 16) > 4) return false;
  }
  return true;
}

}  // namespace dibviewtest
