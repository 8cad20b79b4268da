/*
 * Holds the setup dialog's control table and turns it into pixel rectangles. LayOutSetupDialog
 * scales the dialog and each table row by the font's base units, and the results keep the table's
 * order, so one index serves the table, the layout and the per-control enabled and visible flags.
 */
#include "installer/setup_dialog_resource.h"

#include <map>

// A row's position is its index in those arrays, so a new or moved row shifts them together and
// their size of 9 must follow.
const std::array<SetupControl, 9> kSetupControls = {{
    {IDC_PLAY, SetupControlKind::kPushButton, "Play Game", {20, 35, 181, 24}},
    {IDC_INSTALL_GAME, SetupControlKind::kPushButton, "Install Game", {20, 73, 181, 14}},
    {IDC_USER_GUIDE, SetupControlKind::kPushButton, "Read User Guide ", {20, 90, 181, 14}},
    {IDC_INSTALL_READER, SetupControlKind::kPushButton, "Install PDF Reader", {20, 107, 181, 14}},
    {IDOK, SetupControlKind::kDefaultPushButton, "Quit", {92, 132, 39, 14}},
    {IDC_STATUS, SetupControlKind::kStatus, "", {9, 25, 206, 23}},
    {0, SetupControlKind::kGroupBox, "", {12, 63, 195, 64}},
    {0, SetupControlKind::kBanner, "", {0, 0, 533, 17}},
    {0, SetupControlKind::kNotice,
     "Wimbel2: games about letters, words, colours and sounds for young children.\n"
     "Install the game once, then click Play Game. The User Guide tells grown-ups how each activity works.",
     {11, 153, 202, 44}},
}};

int SetupControlIndex(int id) {
  for (size_t i = 0; i < kSetupControls.size(); ++i) {
    // The group box, banner and notice share id 0, so 0 finds nothing here; OfKind reaches them
    // instead.
    if (id != 0 && kSetupControls[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<platform::Font> SetupDialogFont(bool bold) {
  static std::map<bool, std::shared_ptr<platform::Font>> fonts;
  auto& font = fonts[bold];
  // One font per weight is kept for later calls; a null result is tried again next time.
  if (!font) font = platform::CreateFont({kSetupFontHeight, bold ? platform::FW_BOLD : platform::FW_NORMAL});
  return font;
}

int AverageLetterWidth(const std::shared_ptr<platform::Font>& font) {
  uint16_t pixel = 0;
  // A one-pixel bitmap is enough, as the context only measures text.
  platform::Dc dc(reinterpret_cast<uint8_t*>(&pixel), 1, 1, 2, platform::PixelFormat::Rgb565());
  dc.SelectFont(font);
  const int letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx;
  // Halves the 52 letters' doubled average, rounding up: 338 pixels give 13, then 14 / 2 = 7.
  return (letters / 26 + 1) / 2;
}

platform::Rect MapDialogRect(const DialogUnits& units, const DialogBaseUnits& base) {
  // MulDiv: rounded to the nearest pixel.
  auto scale = [](int value, int unit, int parts) { return (value * unit + parts / 2) / parts; };
  const int left = scale(units.x, base.cx, 4);
  const int top = scale(units.y, base.cy, 8);
  // Width is scaled apart from the left edge, so equal widths stay equal in pixels: 181 units at
  // base 6 give 1088 / 4 = 272.
  return {left, top, left + scale(units.width, base.cx, 4), top + scale(units.height, base.cy, 8)};
}

platform::Rect SetupLayout::Of(int id) const {
  const int index = SetupControlIndex(id);
  return index < 0 ? platform::Rect{} : controls[static_cast<size_t>(index)];
}

platform::Rect SetupLayout::OfKind(SetupControlKind kind) const {
  for (size_t i = 0; i < kSetupControls.size(); ++i) {
    // The first match wins, so for kPushButton this is Play's rectangle.
    if (kSetupControls[i].kind == kind) return controls[i];
  }
  return {};
}

SetupLayout LayOutSetupDialog(const DialogBaseUnits& base) {
  SetupLayout layout;
  layout.base = base;
  const platform::Rect whole = MapDialogRect(kSetupDialogUnits, base);
  layout.width = whole.right - whole.left;
  layout.height = whole.bottom - whole.top;
  for (size_t i = 0; i < kSetupControls.size(); ++i) layout.controls[i] = MapDialogRect(kSetupControls[i].place, base);
  return layout;
}
