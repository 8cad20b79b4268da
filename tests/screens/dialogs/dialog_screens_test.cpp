// Scripted scenes that open the program's dialogs over a game picture and
// check the shots the script takes of them. With WIMBEL2_SHOT_DIR set, the
// shots are kept in that folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/present.h"
#include "platform/scene_runner.h"
#include "common/paths/insert_cd_dialog.h"
#include "common/dialog_draw.h"
#include "common/dialog_layout.h"
#include "common/dialog_modal.h"
#include "common/message_box.h"
#include "tests/platform/runtime_fixture.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::PngImage;
using testsupport::Rgb;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kStripe = 16;
const platform::ColorRef kPink = platform::Rgb(248, 168, 200);
const platform::ColorRef kTeal = platform::Rgb(120, 200, 184);

uint16_t Pack565(platform::ColorRef c) {
  return static_cast<uint16_t>(((platform::GetRValue(c) >> 3) << 11) | ((platform::GetGValue(c) >> 2) << 5) |
                               (platform::GetBValue(c) >> 3));
}

// Within what 5-6-5 pixels keep of a colour.
bool Near(Rgb a, platform::ColorRef c, int tolerance = 8) {
  return std::abs(a.r - platform::GetRValue(c)) <= tolerance && std::abs(a.g - platform::GetGValue(c)) <= tolerance &&
         std::abs(a.b - platform::GetBValue(c)) <= tolerance;
}

platform::ColorRef StripeAt(int y) { return (y / kStripe) % 2 == 0 ? kPink : kTeal; }

// The colour a 5-6-5 pixel of `c` shows in a shot.
Rgb Shown(platform::ColorRef c) {
  const int r = platform::GetRValue(c) >> 3;
  const int g = platform::GetGValue(c) >> 2;
  const int b = platform::GetBValue(c) >> 3;
  return {static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
          static_cast<uint8_t>((b << 3) | (b >> 2))};
}

// The game's picture: pink and teal stripes, presented on the first frame;
// on a later frame the scene opens its dialog once.
struct DialogScene {
  std::vector<uint16_t> pixels = std::vector<uint16_t>(kWidth * kHeight);
  std::function<void()> openDialog;
  int frames = 0;

  DialogScene() {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = Pack565(StripeAt(y));
    }
  }
  bool Frame() {
    ++frames;
    if (frames == 1) {
      platform::PresentPixels(
          {reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 2, platform::PixelFormat::Rgb565()});
    } else if (frames == 5 && openDialog) {
      openDialog();
    }
    return true;
  }
};

class DialogScreensTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    testsupport::RuntimeTest::SetUp();
    SetDialogOpenedHookForTests([this](const DialogForm& form) { opened_.push_back(form); });
  }
  void TearDown() override {
    SetDialogOpenedHookForTests({});
    platform::UseSystemMountTable();
    testsupport::RuntimeTest::TearDown();
  }

  // Runs the scene under the script; shots land in the shot folder.
  void Run(DialogScene& scene, const std::string& script) {
    auto options = testsupport::HeadlessOptions(true);
    options.startFolder = ShotFolder().string();
    options.scriptPath = dir_.Write("script.txt", script).string();
    testsupport::ResetRuntime(options);
    EXPECT_EQ(platform::RunScene([&] { return scene.Frame(); }), 0);
  }
  std::filesystem::path ShotFolder() const {
    const char* keep = std::getenv("WIMBEL2_SHOT_DIR");
    return keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : dir_.Path();
  }
  PngImage Shot(const std::string& name) const {
    auto image = testsupport::ReadPng((ShotFolder() / name).string());
    EXPECT_TRUE(image.has_value()) << name;
    return image.value_or(PngImage{});
  }

  testsupport::TempDir dir_{"dialog-screens"};
  std::vector<DialogForm> opened_;  // every dialog shown, as it was shown
};

int CountNear(const PngImage& shot, const platform::Rect& r, platform::ColorRef c, int tolerance = 24) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += Near(shot.At(x, y), c, tolerance) ? 1 : 0;
  }
  return n;
}

// What every dialog shows: the banner band, the game picture around the box
// with the box's shadow on it, and the buttons in their colours with their
// white labels, the default one ringed.
void ExpectDialogFrame(const PngImage& shot, const DialogForm& form, const DialogLayout& layout) {
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);
  const platform::Rect& box = layout.box;
  const int bandX = box.left + (box.right - box.left) / 4;
  EXPECT_TRUE(Near(shot.At(bandX, layout.banner.top + 12), kDialogBannerColour));
  EXPECT_TRUE(Near(shot.At(box.right - bandX + box.left, layout.banner.top + 12), kDialogBannerColour));
  // The banner's name, in white.
  EXPECT_GT(CountNear(shot, layout.banner, kDialogLabelColour), 100);

  // The game around the box, and its shadow: darker, still the picture.
  for (auto [x, y] : {std::pair{0, 0},
                      {kWidth - 1, kHeight - 1},
                      {box.left - 3, box.top + 40},
                      {box.right + 20, box.top},
                      {box.left + 40, box.top - 3},
                      {box.left + 40, box.bottom + 20}}) {
    SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
    EXPECT_TRUE(Near(shot.At(x, y), StripeAt(y)));
  }
  const int sx = box.right + 3;
  const int sy = box.top + 40;
  const Rgb shadow = shot.At(sx, sy);
  const platform::ColorRef under = StripeAt(sy);
  EXPECT_LT(shadow.r + shadow.g + shadow.b,
            platform::GetRValue(under) + platform::GetGValue(under) + platform::GetBValue(under) - 60);
  EXPECT_GT(shadow.r + shadow.g + shadow.b, 60);

  ASSERT_EQ(layout.buttons.size(), form.buttons.size());
  for (size_t i = 0; i < form.buttons.size(); ++i) {
    SCOPED_TRACE(form.buttons[i].label);
    const platform::Rect& r = layout.buttons[i];
    EXPECT_TRUE(Near(shot.At(r.left + 8, (r.top + r.bottom) / 2), DialogButtonColour(form.buttons[i].role)));
    EXPECT_GT(CountNear(shot, r, kDialogLabelColour), 20);
    // Only the default button is ringed.
    const bool ringed = Near(shot.At(r.left - 4, (r.top + r.bottom) / 2), kDialogBorderColour, 12);
    EXPECT_EQ(ringed, static_cast<int>(i) == form.defaultButton);
  }
}

TEST_F(DialogScreensTest, MessageBoxOverTheGame) {
  constexpr const char* kText =
      "Could not initialize sound device - No driver or no sound card is found.\nConsult your sound card manual "
      "if necessary.";
  DialogScene scene;
  int answer = 0;
  scene.openDialog = [&] { answer = ShowMessageBox(kText, 0, 1); };
  Run(scene, "wait 40\nshot box.png\nanswer RETRY\nwait 20\nshot after.png\n");
  EXPECT_EQ(answer, IDRETRY);

  ASSERT_EQ(opened_.size(), 1u);
  const DialogForm& form = opened_[0];
  const DialogLayout layout = LayoutDialog(form, kWidth, kHeight);
  const PngImage box = Shot("box.png");
  ExpectDialogFrame(box, form, layout);
  // The message: dark ink on the card inside its place.
  ASSERT_EQ(layout.texts.size(), 1u);
  EXPECT_GT(CountNear(box, layout.texts[0].rect, kDialogInkColour), 400);
  EXPECT_GT(CountNear(box, layout.texts[0].rect, kDialogCardColour, 8), 2000);

  // Closed, the game's picture is back whole.
  const PngImage after = Shot("after.png");
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) wrong += after.At(x, y) == Shown(StripeAt(y)) ? 0 : 1;
  }
  EXPECT_EQ(wrong, 0);
}

// A message naming a long file: the box grows to the picture's width and the
// name breaks after its separators, so every line is shown whole: the ink
// of each line spans the whole width of its text (a line cut at its ends
// would show less) inside the line's place.
TEST_F(DialogScreensTest, ALongPathIsShownWhole) {
  std::string path = "/home/parent/.local/share/wimbel2/PLAYDATA";
  while (path.size() < 188) path += "/Records" + std::to_string(path.size());
  path += "/WINLIST.DAT";
  ASSERT_GE(path.size(), 200u);
  const std::string text = "Cannot save data file\n" + path;
  DialogScene scene;
  scene.openDialog = [&] { ShowMessageBox(text.c_str()); };
  Run(scene, "wait 40\nshot long.png\nanswer OK\n");

  ASSERT_EQ(opened_.size(), 1u);
  const DialogLayout layout = LayoutDialog(opened_[0], kWidth, kHeight);
  const PngImage shot = Shot("long.png");
  ExpectDialogFrame(shot, opened_[0], layout);
  ASSERT_EQ(layout.texts.size(), 1u);
  const DialogTextPlace& place = layout.texts[0];
  uint16_t pixel = 0;
  platform::Dc measure(reinterpret_cast<uint8_t*>(&pixel), 1, 1, 2, platform::PixelFormat::Rgb565());
  measure.SelectFont(DialogFont(place.fontHeight, false));
  std::vector<std::string> lines;
  for (size_t start = 0; start <= place.text.size();) {
    const size_t end = std::min(place.text.find('\n', start), place.text.size());
    lines.push_back(place.text.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_GE(lines.size(), 4u);
  std::string shown;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    shown += lines[i];
    const int top = place.rect.top + static_cast<int>(i) * place.lineHeight;
    int left = kWidth, right = -1;
    for (int y = top; y < top + place.lineHeight; ++y) {
      for (int x = layout.box.left; x < layout.box.right; ++x) {
        if (!Near(shot.At(x, y), kDialogInkColour, 60)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_GE(left, place.rect.left);
    EXPECT_LT(right, place.rect.right);
    EXPECT_GE(right - left + 1, measure.GetTextExtent(lines[i]).cx - 6);
  }
  EXPECT_EQ(shown, "Cannot save data file" + path);
}

TEST_F(DialogScreensTest, InsertCdDialogOverTheGame) {
  const std::filesystem::path cd1 = dir_.Path() / "cd1";
  const std::filesystem::path cd2 = dir_.Path() / "cd2";
  std::filesystem::create_directories(cd1);
  std::filesystem::create_directories(cd2);
  platform::SetMountTableForTests("/dev/sr0 " + cd1.string() + " iso9660 ro 0 0\n/dev/sr1 " + cd2.string() +
                                  " udf ro 0 0\n");
  DialogScene scene;
  int answer = 0;
  char drive = 0;
  scene.openDialog = [&] {
    CInsertCDDlg dialog('e');
    answer = dialog.DoModal();
    drive = dialog.GetDrive();
  };
  Run(scene, "wait 40\nshot cd.png\ndrive D\n");
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(drive, 'D');

  // C: is the root; the two discs are D: and E:, and E: was proposed.
  ASSERT_EQ(opened_.size(), 1u);
  const DialogForm& form = opened_[0];
  EXPECT_EQ(form.choices, (std::vector<std::string>{"D:", "E:"}));
  EXPECT_EQ(form.choice, 1);
  const DialogLayout layout = LayoutDialog(form, kWidth, kHeight);
  const PngImage shot = Shot("cd.png");
  ExpectDialogFrame(shot, form, layout);
  // The drives: E: selected (filled), D: not (white), both with their letters.
  ASSERT_EQ(layout.choices.size(), 2u);
  const platform::Rect& d = layout.choices[0];
  const platform::Rect& e = layout.choices[1];
  EXPECT_TRUE(Near(shot.At(e.left + 8, (e.top + e.bottom) / 2), kDialogChoiceColour));
  EXPECT_TRUE(Near(shot.At(d.left + 8, (d.top + d.bottom) / 2), platform::Rgb(255, 255, 255)));
  EXPECT_GT(CountNear(shot, e, kDialogLabelColour), 20);
  EXPECT_GT(CountNear(shot, d, kDialogChoiceColour), 150);
  // Three texts: two in ink, the last, smaller one in grey.
  ASSERT_EQ(layout.texts.size(), 3u);
  EXPECT_GT(CountNear(shot, layout.texts[0].rect, kDialogInkColour), 200);
  EXPECT_GT(CountNear(shot, layout.texts[1].rect, kDialogInkColour), 200);
  EXPECT_GT(CountNear(shot, layout.texts[2].rect, kDialogNoteColour), 100);
  EXPECT_EQ(CountNear(shot, layout.texts[2].rect, kDialogInkColour, 12), 0);
}

}  // namespace
