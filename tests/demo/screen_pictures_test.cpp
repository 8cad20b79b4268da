// The pictures screens are built from: the text forms of their table lines,
// a backdrop's hole, the icons' shapes, the hand cursor's hot spot, the sign-in backdrop under
// the list and the buttons' labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "demo/generator/icon_pictures.h"
#include "demo/generator/media_maker.h"
#include "demo/set/demo_media_table.h"
#include "demo/set/media_text.h"
#include "demo/set/picture_read.h"
#include "demo/set/screen_picture_check.h"
#include "tests/demo/demo_set_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using demoset::LayoutItemKind;
using demoset::MediaFile;

std::optional<demoset::RgbPicture> SetPicture(const std::string& name) {
  const auto path = demoset::FindInSet(demotest::BuildFolder(), name);
  if (!path) return std::nullopt;
  return demoset::ReadRgbPicture(*path);
}

int Luminance(const demoset::RgbPicture& p, int x, int y) {
  const uint8_t* px = p.rgb.data() + (static_cast<size_t>(y) * p.width + x) * 3;
  return (px[0] * 299 + px[1] * 587 + px[2] * 114) / 1000;
}

bool Transparent(demogen::Colour c) { return demoset::PacksToTransparent(c.r, c.g, c.b); }

TEST(ScreenPictureText, BackdropLayouts) {
  struct Case {
    const char* text;
    const char* error;  // a part of the reason, or "" when the layout is read
  };
  const Case cases[] = {
      {"ground 10 20 30; hills 400; panel 10 10 100 100; note 0 0 640 480: Head|line; title 1 2 3 4: A|B;"
       "icon 5 5 24 22: pencil; hole 20 30 200 100",
       ""},
      {"", ""},
      {"  panel 0 0 640 480 ;; ", ""},
      {"note 10 10 100 50: Pencil: delete a player", ""},
      {"ground 90 60 40; hole 124 25 477 342", ""},
      {"hole 124 25 477 342: stage", "carries no text"},
      {"hole 600 25 41 10", "does not fit"},
      {"panel 10 10 100", "needs X Y W H"},
      {"panel 10 10 100 x", "is not a number"},
      {"panel 600 10 41 10", "does not fit"},
      {"panel -1 10 10 10", "does not fit"},
      {"panel 10 10 0 10", "does not fit"},
      {"panel 10 10 10 10: text", "carries no text"},
      {"note 10 10 100 50", "has no text"},
      {"note 10 10 100 50:   ", "has no text"},
      {"icon 10 10 24 22: spoon", "unknown icon shape"},
      {"ground 10 20", "ground needs"},
      {"ground 10 20 256", "ground needs"},
      {"hills 480", "hills needs"},
      {"banner 1 2 3 4", "unknown item"},
      {"hole 10 10 100 50: text", "carries no text"},
      {"hole 600 10 41 10", "does not fit"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto layout = demoset::ParseBackdropLayout(c.text, 640, 480, &error);
    if (*c.error == '\0') {
      EXPECT_TRUE(layout) << c.text << ": " << error;
    } else {
      EXPECT_FALSE(layout) << c.text;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
  }
  // The items keep their order and fields; a note's text keeps its colons.
  const auto layout = demoset::ParseBackdropLayout("ground 1 2 3; note 10 20 30 40: Pencil: delete|x", 640, 480, nullptr);
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->items.size(), 2u);
  EXPECT_EQ(layout->items[0].kind, LayoutItemKind::kGround);
  EXPECT_EQ(layout->items[0].blue, 3);
  EXPECT_EQ(layout->items[1].kind, LayoutItemKind::kNote);
  EXPECT_EQ(layout->items[1].h, 40);
  EXPECT_EQ(layout->items[1].text, "Pencil: delete|x");
}

TEST(ScreenPictureText, IconsAndVideoScripts) {
  const auto brush = demoset::ParseIconText("brush:New player");
  ASSERT_TRUE(brush);
  EXPECT_STREQ(brush->shape->name, "brush");
  EXPECT_EQ(brush->label, "New player");
  EXPECT_TRUE(demoset::ParseIconText("caret")->shape->opaque);
  EXPECT_FALSE(demoset::ParseIconText("spoon"));
  EXPECT_FALSE(demoset::ParseIconText(""));

  struct Case {
    const char* text;
    bool ok;
    size_t sounds;
  };
  const Case cases[] = {
      {"video\\hello.bik", true, 0},
      {"video\\signin.bik|audio\\welcome.wav 0", true, 1},
      {"video\\a.bik|audio\\a.wav 0|none 12", true, 2},
      {"", false, 0},
      {"two words.bik", false, 0},
      {"video\\a.bik|audio\\a.wav", false, 0},
      {"video\\a.bik|audio\\a.wav -1", false, 0},
      {"video\\a.bik|audio\\a.wav 1x", false, 0},
  };
  for (const Case& c : cases) {
    const auto script = demoset::ParseVideoScriptText(c.text);
    EXPECT_EQ(script.has_value(), c.ok) << c.text;
    if (script) {
      EXPECT_EQ(script->sounds.size(), c.sounds) << c.text;
    }
  }
}

TEST(ScreenPictureIcons, EveryShapeDrawsInsideTransparentBlackAtAnySize) {
  // Each shape at its sign-in size and at others: the transparent ones
  // leave their corners black, draw a fair part of the picture, and never
  // leave a pixel between black and their colours (a dark speck on screen).
  const struct {
    int width, height;
  } sizes[] = {{24, 22}, {30, 40}, {40, 40}, {214, 56}, {64, 64}};
  for (const demoset::IconShape& shape : demoset::kIconShapes) {
    for (const auto& size : sizes) {
      SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
      const demogen::Canvas icon = demogen::DrawIcon(shape, "Label", size.width, size.height);
      ASSERT_EQ(icon.Width(), size.width);
      ASSERT_EQ(icon.Height(), size.height);
      int drawn = 0, specks = 0;
      for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
          const demogen::Colour c = icon.At(x, y);
          if (Transparent(c)) continue;
          ++drawn;
          specks += std::max({c.r, c.g, c.b}) < 24;
        }
      }
      EXPECT_EQ(specks, 0);
      if (shape.opaque) {
        EXPECT_EQ(drawn, size.width * size.height);
        continue;
      }
      // Shapes keep their proportions: a fair part of the square they fit.
      const int side = std::min(size.width, size.height);
      EXPECT_GT(drawn, side * side / 10);
      const int r = size.width - 1, b = size.height - 1;
      EXPECT_TRUE(Transparent(icon.At(0, 0)) && Transparent(icon.At(r, 0)) && Transparent(icon.At(0, b)) &&
                  Transparent(icon.At(r, b)));
    }
  }
}

TEST(ScreenPictureIcons, TheHandPointsAtItsCentre) {
  // The program puts the cursor with the mouse at the picture's centre: the
  // tip of the finger is there, with nothing of the hand above it.
  const auto check = [](const demoset::RgbPicture& hand, const std::string& what) {
    SCOPED_TRACE(what);
    const int cx = hand.width / 2, cy = hand.height / 2;
    auto transparent = [&](int x, int y) {
      const uint8_t* px = hand.rgb.data() + (static_cast<size_t>(y) * hand.width + x) * 3;
      return demoset::PacksToTransparent(px[0], px[1], px[2]);
    };
    EXPECT_FALSE(transparent(cx, cy));
    int firstRow = -1;
    for (int y = 0; y < hand.height && firstRow < 0; ++y) {
      for (int x = 0; x < hand.width; ++x) {
        if (!transparent(x, y)) {
          firstRow = y;
          break;
        }
      }
    }
    EXPECT_GE(firstRow, cy - 1);
  };
  const auto built = SetPicture("bitmap\\signin\\hand.jpg");
  ASSERT_TRUE(built);
  check(*built, "the set's hand");
  for (const int size : {40, 64}) {
    const demogen::Canvas canvas = demogen::DrawIcon(*demoset::FindIconShape("hand"), "", size, size);
    demoset::RgbPicture drawn{size, size, canvas.Pixels(), "canvas"};
    check(drawn, "drawn at " + std::to_string(size));
  }
}

TEST(ScreenPictureBackdrops, AHoleIsTransparentBlackRightUpToItsEdge) {
  // A frame laid over a scene: the hole shows what lies under it, and the
  // picture around it covers, with no transparent pixel there.
  const MediaFile file{"bitmap\\test\\frame.jpg", demoset::MediaKind::kBackdrop, 200, 150, 0,
                       "ground 200 120 60; hole 23 17 121 90; note 150 20 45 60: Frame"};
  testsupport::TempDir dir{"hole"};
  std::string error;
  const std::vector<uint8_t> bytes = demogen::MakeMediaFile(file, dir.Path().string(), &error);
  ASSERT_FALSE(bytes.empty()) << error;
  const auto path = dir.Write("frame.jpg", std::string(bytes.begin(), bytes.end()));
  const auto picture = demoset::ReadRgbPicture(path);
  ASSERT_TRUE(picture);
  int holeOpaque = 0, frameTransparent = 0;
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      const uint8_t* px = picture->rgb.data() + (static_cast<size_t>(y) * picture->width + x) * 3;
      const bool transparent = demoset::PacksToTransparent(px[0], px[1], px[2]);
      const bool inHole = x >= 23 && x < 23 + 121 && y >= 17 && y < 17 + 90;
      holeOpaque += inHole && !transparent;
      frameTransparent += !inHole && transparent;
    }
  }
  EXPECT_EQ(holeOpaque, 0);
  EXPECT_EQ(frameTransparent, 0);
  std::vector<std::string> problems;
  demoset::CheckScreenPicture(file, *picture, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(ScreenPictureIcons, TheHandUpLeftPointsAtItsTopLeftCorner) {
  // The movie maker draws its hand with the picture's top-left at the
  // cursor: the finger's tip is the hand's highest point, a few pixels from
  // that corner, and the hand lies below and right of it.
  const auto built = SetPicture("bitmap\\STMovie\\hand.jpg");
  ASSERT_TRUE(built);
  auto transparent = [&](int x, int y) {
    const uint8_t* px = built->rgb.data() + (static_cast<size_t>(y) * built->width + x) * 3;
    return demoset::PacksToTransparent(px[0], px[1], px[2]);
  };
  int tipX = -1, tipY = -1;
  for (int y = 0; y < built->height && tipY < 0; ++y) {
    for (int x = 0; x < built->width; ++x) {
      if (!transparent(x, y)) {
        tipX = x;
        tipY = y;
        break;
      }
    }
  }
  EXPECT_LE(tipX, 7);
  EXPECT_LE(tipY, 4);
  EXPECT_FALSE(transparent(built->width / 2, built->height * 2 / 5));
}

TEST(ScreenPictureSignIn, TheListRowsLieOnPlainLightPaper) {
  // The program writes the names in dark grey (26, 26, 26) in rows x 265 to
  // 445, y 153 to 415, with the pencils from x 237: under all of it the
  // backdrop is one light colour, so every name reads the same.
  const auto backdrop = SetPicture("bitmap\\signin\\signin.jpg");
  ASSERT_TRUE(backdrop);
  ASSERT_EQ(backdrop->width, 640);
  ASSERT_EQ(backdrop->height, 480);
  const int paper = Luminance(*backdrop, 355, 280);
  EXPECT_GT(paper, 220);
  int off = 0;
  for (int y = 153; y < 416; ++y) {
    for (int x = 237; x < 446; ++x) off += std::abs(Luminance(*backdrop, x, y) - paper) > 8;
  }
  EXPECT_EQ(off, 0);
}

TEST(ScreenPictureButtons, EveryImageShowsTheLabel) {
  // A button's four images each carry the label: dark writing across the
  // middle of the plate (the disabled one in grey, still darker than it).
  for (const MediaFile& file : demoset::DemoMediaFiles()) {
    if (file.kind != demoset::MediaKind::kButton) continue;
    const auto picture = SetPicture(file.name);
    ASSERT_TRUE(picture) << file.name;
    const int w = picture->width / demoset::kButtonImages, cy = picture->height / 2;
    for (int image = 0; image < demoset::kButtonImages; ++image) {
      const int plate = Luminance(*picture, image * w + 6, cy);
      int writing = 0;
      for (int x = image * w + w / 4; x < (image + 1) * w - w / 4; ++x) {
        for (int y = cy - 4; y <= cy + 4; ++y) writing += Luminance(*picture, x, y) < plate - 50;
      }
      EXPECT_GT(writing, 40) << file.name << " image " << image;
    }
  }
}

}  // namespace
