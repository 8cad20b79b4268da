// The setup dialog laid out from its dialog units in the dialog font: the
// font's base units give the banner picture's own size, and the controls
// keep their order inside the dialog.
#include <gtest/gtest.h>

#include "installer/setup_dialog_draw.h"
#include "installer/setup_dialog_resource.h"

namespace {

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(SetupLayout, TheBaseUnitsGiveTheBannerItsPicturesSize) {
  // Liberation Sans has Arial's widths: its letters give the unit across.
  EXPECT_EQ(AverageLetterWidth(SetupDialogFont()), kSetupBaseUnits.cx);
  // The banner's 533 x 17 units are the 1200 x 38 pixels of its picture.
  const SetupLayout layout = LayOutSetupDialog(kSetupBaseUnits);
  const platform::Rect banner = layout.OfKind(SetupControlKind::kBanner);
  EXPECT_NEAR(banner.right - banner.left, kBannerWidth, 1);
  EXPECT_EQ(banner.bottom - banner.top, kBannerHeight);
  // A small dialog, well inside the smallest screen.
  EXPECT_EQ(layout.width, 504);
  EXPECT_EQ(layout.height, 450);
}

TEST(SetupLayout, TheControlsKeepTheirPlacesInsideTheDialog) {
  const SetupLayout layout = LayOutSetupDialog(kSetupBaseUnits);
  const platform::Rect dialog{0, 0, layout.width, layout.height};
  for (size_t i = 0; i < kSetupControls.size(); ++i) {
    if (kSetupControls[i].kind == SetupControlKind::kBanner) continue;  // cut off at the edge
    EXPECT_TRUE(Inside(layout.controls[i], dialog)) << kSetupControls[i].text;
  }
  for (size_t a = 0; a < kSetupButtonIds.size(); ++a) {
    for (size_t b = a + 1; b < kSetupButtonIds.size(); ++b) {
      EXPECT_FALSE(Overlap(layout.Of(kSetupButtonIds[a]), layout.Of(kSetupButtonIds[b])))
          << kSetupButtonIds[a] << " and " << kSetupButtonIds[b];
    }
  }
  const platform::Rect frame = layout.OfKind(SetupControlKind::kGroupBox);
  for (const int id : {IDC_INSTALL_GAME, IDC_USER_GUIDE, IDC_INSTALL_READER}) {
    EXPECT_TRUE(Inside(layout.Of(id), frame)) << id;
  }
  const platform::Rect banner = layout.OfKind(SetupControlKind::kBanner);
  EXPECT_LE(banner.bottom, layout.Of(IDC_PLAY).top);
  EXPECT_LE(layout.Of(IDC_PLAY).bottom, frame.top);
  EXPECT_LE(frame.bottom, layout.Of(IDOK).top);
  EXPECT_LE(layout.Of(IDOK).bottom, layout.OfKind(SetupControlKind::kNotice).top);
  EXPECT_EQ(layout.Of(0).right, 0) << "no control has id 0 for the code";
}

}  // namespace
