// The setup dialog's texts and its message boxes: plain messages with OK,
// and the questions with OK and Cancel or Yes and No, shown through the
// program's own dialogs over the setup dialog (scripted runs answer them
// with `answer OK`, `answer CANCEL`, `answer YES`, `answer NO`).
#pragma once

#include <string>

#include "common/message_box.h"

inline constexpr const char* kStatusSelect = "Please select an item...";
inline constexpr const char* kStatusInstallingGame = "Installing... Please Wait...";
inline constexpr const char* kStatusInstallingReader = "Installing a PDF reader...Please Wait";
inline constexpr const char* kStatusClickAButton = "Please click a button.";

inline constexpr const char* kFirstTimeText =
    "Note for First Time Use:\n\nThe game has just been installed.\n\n* Click OK to play now.\n\n"
    "* Click CANCEL to go back to Setup.";
inline constexpr const char* kGameNotFoundText = "Could not find game.\nPlease reinstall.";
inline constexpr const char* kReaderFirstText =
    "Setup detected that no PDF reader is installed.\nWould you like to install one first?\n\n"
    "(A PDF reader is required to access the on-line User Guide)";
inline constexpr const char* kReaderOnQuitText =
    "Setup detected that no PDF reader is installed.\nWould you like to install one?\n\n"
    "(A PDF reader is required to access the on-line User Guide)";

enum class SetupButtons { kOk, kOkCancel, kYesNo };

// Shows `text` with the buttons and waits for the answer: IDOK, IDCANCEL,
// IDYES or IDNO. Esc gives IDCANCEL, or IDNO for a question without Cancel;
// a box nobody can answer takes its first button.
int SetupMessageBox(const std::string& text, SetupButtons buttons);
