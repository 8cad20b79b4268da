// The setup dialog as its resource describes it: the controls with their ids,
// texts and places in dialog units, the dialog font, and the mapping of
// dialog units to pixels through the font's base units, as Windows lays a
// dialog out.
#pragma once

#include <array>
#include <memory>

#include "platform/gdi.h"
#include "platform/surface.h"
#include "common/message_box.h"

// Control ids. The Quit button is the dialog's OK button (IDOK, 1).
enum : int {
  IDC_INSTALL_READER = 1000,
  IDC_INSTALL_GAME = 1001,
  IDC_USER_GUIDE = 1002,
  IDC_PLAY = 1003,
  IDC_STATUS = 1004,
};

inline constexpr const char* kSetupDialogTitle = "Wimbel Setup";

// A rectangle in dialog units.
struct DialogUnits {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

enum class SetupControlKind {
  kPushButton,
  kDefaultPushButton,
  kStatus,    // read-only, centred, several lines, made hidden
  kGroupBox,  // around the three lower buttons
  kBanner,    // the banner picture
  kNotice,    // the static text at the bottom
};

struct SetupControl {
  int id = 0;  // 0 for the controls no code reaches
  SetupControlKind kind = SetupControlKind::kPushButton;
  const char* text = "";
  DialogUnits place;
};

// The dialog's size, and its controls in the resource's order (the order of
// the keyboard focus).
inline constexpr DialogUnits kSetupDialogUnits{0, 0, 224, 200};
extern const std::array<SetupControl, 9> kSetupControls;

// The index of a control in kSetupControls by its id; -1 for none.
int SetupControlIndex(int id);

// The banner picture's size in pixels.
inline constexpr int kBannerWidth = 1200;
inline constexpr int kBannerHeight = 38;

// The dialog font: Arial (Liberation Sans) at 12 points, 16 pixels high.
inline constexpr int kSetupFontHeight = -16;
std::shared_ptr<platform::Font> SetupDialogFont(bool bold = false);

// The base units of a dialog font: the average width of its letters and its
// cell height, in pixels. A dialog unit is a quarter of the first across and
// an eighth of the second down.
struct DialogBaseUnits {
  int cx = 0;
  int cy = 0;
};
// The dialog font's, as Windows gives them for Arial at 12 points: 9 pixels
// across (the letters' average width, which Liberation Sans shares) and 18
// down (Windows' cell height; the cells of our fonts are taller, holding
// every accented capital). In them the banner's 533 x 17 units are its
// picture's 1200 x 38 pixels.
inline constexpr DialogBaseUnits kSetupBaseUnits{9, 18};
// The average width of a font's letters by Windows' rule (the 52 letters'
// width over 26, halved and rounded): a font's base unit across.
int AverageLetterWidth(const std::shared_ptr<platform::Font>& font);
platform::Rect MapDialogRect(const DialogUnits& units, const DialogBaseUnits& base);

// The dialog's controls placed in pixels: the whole dialog, and each
// control's rectangle in the order of kSetupControls.
struct SetupLayout {
  DialogBaseUnits base;
  int width = 0;
  int height = 0;
  std::array<platform::Rect, 9> controls{};
  // The rectangle of a control by id (the first with that id); an empty one
  // for an unknown id.
  platform::Rect Of(int id) const;
  // The rectangle of the first control of a kind.
  platform::Rect OfKind(SetupControlKind kind) const;
};
SetupLayout LayOutSetupDialog(const DialogBaseUnits& base);
