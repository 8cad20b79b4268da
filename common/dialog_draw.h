// How the program's dialogs look: a cream card with round corners and a soft
// shadow, a sky-blue banner with "Wimbel2" and a scalloped edge, dark text,
// and big round buttons coloured by what they do (green to go on, red to
// quit, orange to try again, lavender to ignore).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/surface.h"
#include "common/dialog_layout.h"
#include "common/dialog_modal.h"

inline constexpr const char* kDialogBannerText = "Wimbel2";

inline constexpr platform::ColorRef kDialogBannerColour = platform::Rgb(56, 142, 232);
inline constexpr platform::ColorRef kDialogCardColour = platform::Rgb(255, 250, 236);
inline constexpr platform::ColorRef kDialogBorderColour = platform::Rgb(34, 70, 140);
inline constexpr platform::ColorRef kDialogInkColour = platform::Rgb(38, 42, 72);
inline constexpr platform::ColorRef kDialogNoteColour = platform::Rgb(110, 110, 130);
inline constexpr platform::ColorRef kDialogLabelColour = platform::Rgb(255, 255, 255);
inline constexpr platform::ColorRef kDialogChoiceColour = platform::Rgb(56, 142, 232);
inline constexpr platform::ColorRef kDialogDisabledColour = platform::Rgb(214, 214, 220);
inline constexpr platform::ColorRef kDialogDisabledLabelColour = platform::Rgb(146, 146, 158);

// The face colour of a button at rest.
platform::ColorRef DialogButtonColour(DialogButtonRole role);

// What the person is doing with the dialog: the button with the keyboard
// focus, the one under the mouse, the one held down; -1 for none.
// The fields' values and the number field that takes the typing (-1 none).
struct DialogLook {
  int focus = -1;
  int hover = -1;
  int pressed = -1;
  int choice = -1;
  std::vector<int> values;
  int field = -1;
};

// How one button shows what the person is doing with it.
struct DialogButtonState {
  bool focus = false;
  bool hover = false;
  bool pressed = false;  // held down, with the pointer over it
  bool enabled = true;   // greyed when not
};
inline constexpr int kDialogButtonDepth = 4;  // the darker edge under a button
inline constexpr int kDialogFocusRingGap = 4;

// Draws one round button: its face in `face` (lighter under the pointer,
// darker and sunk while pressed, grey when disabled) over `r`, the darker
// edge kDialogButtonDepth below it, the label in white in `font`, and the
// focus ring `focusGap` pixels around face and edge.
void DrawDialogButton(platform::Dc& dc, const platform::Rect& r, const std::string& label, platform::ColorRef face,
                      const DialogButtonState& state, const std::shared_ptr<platform::Font>& font,
                      int focusGap = kDialogFocusRingGap);

// Draws the dialog on `target` (a 16-bit surface holding the picture it
// goes over).
void DrawDialog(platform::Surface& target, const DialogForm& form, const DialogLayout& layout, const DialogLook& look);
