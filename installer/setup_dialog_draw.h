// How the setup dialog looks, in the colours of the program's own dialogs:
// a cream face, the banner picture (a sky-blue band with the name and
// balloons) across the top, the big green Play button, the three blue
// buttons in their frame, the red Quit button, and the notice; disabled
// buttons greyed, the focused one ringed. And the program's icon.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/surface.h"
#include "installer/setup_dialog_resource.h"
#include "common/dialog_draw.h"

inline constexpr const char* kBannerText = "Wimbel2 Setup";
inline constexpr int kSetupIconSize = 32;

// What the dialog shows of its buttons: per control of kSetupControls.
struct SetupLook {
  std::array<bool, 9> enabled{};
  std::array<bool, 9> visible{};
  DialogLook buttons;  // focus, hover and pressed as indexes into SetupButtonIds
  std::string status;  // the status line's text, lines split by "\n"
};

// The push buttons, in the order the keyboard focus goes through them.
inline constexpr std::array<int, 5> kSetupButtonIds = {IDC_PLAY, IDC_INSTALL_GAME, IDC_USER_GUIDE,
                                                       IDC_INSTALL_READER, IDOK};

// A button's face: its control rectangle less the darker edge under it.
platform::Rect ButtonFace(const platform::Rect& control);

// Draws the whole dialog on `target` (the dialog's size).
void DrawSetupDialog(platform::Surface& target, const SetupLayout& layout, const SetupLook& look);

// The program's icon: a blue tile with a white "W" and a balloon, on
// transparent corners (pixel value 0).
std::unique_ptr<platform::Surface> MakeSetupIcon();
