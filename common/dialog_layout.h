// Where everything in a drawn dialog goes: the box centred in the picture, the
// banner across its top, the texts wrapped to the box's width, the choices
// and buttons in centred rows. A word wider than the box (a long file name)
// widens it up to the picture, and is broken after its path separators when
// it is wider still, so no line is ever clipped at its ends. A text too long
// for the picture is set in a smaller font, and cut at the bottom when even
// the smallest does not hold it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/surface.h"
#include "common/dialog_modal.h"

inline constexpr int kDialogBannerHeight = 54;
inline constexpr int kDialogPadding = 22;
inline constexpr int kDialogMargin = 12;  // least room between box and picture edge
inline constexpr int kDialogTextGap = 10;
inline constexpr int kDialogCornerSize = 28;
inline constexpr int kDialogButtonHeight = 42;
inline constexpr int kDialogButtonMinWidth = 104;
inline constexpr int kDialogButtonGap = 18;
inline constexpr int kDialogChoiceHeight = 38;
inline constexpr int kDialogChoiceWidth = 72;
inline constexpr int kDialogChoiceGap = 12;
inline constexpr int kDialogMessageFontHeight = 22;
inline constexpr int kDialogSmallestFontHeight = 13;
inline constexpr int kDialogNoteFontHeight = 16;
inline constexpr int kDialogButtonFontHeight = 21;
inline constexpr int kDialogBannerFontHeight = 32;

struct DialogTextPlace {
  platform::Rect rect;
  int fontHeight = 0;
  int lineHeight = 0;
  DialogTextStyle style = DialogTextStyle::kMessage;
  // The form's text broken into lines ("\n") that each fit the rectangle.
  std::string text;
};

inline constexpr int kDialogFieldHeight = 32;
inline constexpr int kDialogNumberWidth = 76;
inline constexpr int kDialogCheckSize = 24;
inline constexpr int kDialogFieldGap = 10;

// A field's row: its texts and its entry (the number's box or the tick box).
struct DialogFieldPlace {
  platform::Rect before;
  platform::Rect entry;
  platform::Rect after;
};

struct DialogLayout {
  platform::Rect box;
  platform::Rect banner;  // the top of the box
  std::vector<DialogTextPlace> texts;
  platform::Rect choiceRow;             // the row's area (also when empty)
  std::vector<platform::Rect> choices;  // one per choice
  std::vector<platform::Rect> buttons;  // one per button
  std::vector<DialogFieldPlace> fields;  // one per field
};

// The fonts of the dialogs: Arial (Liberation Sans) at a cell height.
std::shared_ptr<platform::Font> DialogFont(int height, bool bold);

// Lays the dialog out in a picture of the given size.
DialogLayout LayoutDialog(const DialogForm& form, int pictureWidth, int pictureHeight);

// The button or choice under a point; -1 for none.
int DialogButtonAt(const DialogLayout& layout, int x, int y);
int DialogChoiceAt(const DialogLayout& layout, int x, int y);
// The field whose entry is under a point; -1 for none.
int DialogFieldAt(const DialogLayout& layout, int x, int y);

inline bool RectContains(const platform::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
