// The setup dialog's texts and its message boxes: plain messages with OK,
// and the questions with OK and Cancel or Yes and No, shown through the
// program's own dialogs over the setup dialog (scripted runs answer them
// with `answer OK`, `answer CANCEL`, `answer YES`, `answer NO`).
#pragma once

#include <string>

#include "platform/child_process.h"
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

// The steps the install script runs for the dialog.
enum class SetupStep { kInstallGame, kInstallReader };

// A step that did not succeed: which one, why (the script's last line on
// standard error, or how it ended when it said nothing), and for the
// reader's set-up where the guide lies.
std::string StepFailedText(SetupStep step, const platform::ProcessEnd& end, const std::string& guide);
// Where the guide lies, when the dialog cannot open it: after No to the
// reader question, and when the desktop's opener is missing or fails.
std::string GuideElsewhereText(const std::string& guide);
std::string GuideOpenerMissingText(const std::string& guide);
std::string GuideOpenFailedText(const std::string& reason, const std::string& guide);

// The status line while the game cannot write its program folder (two
// lines: why, and the folder), and Play's message then.
std::string FolderStatusText(const std::string& folder, const std::string& reason);
std::string FolderPlayText(const std::string& folder, const std::string& reason);

enum class SetupButtons { kOk, kOkCancel, kYesNo };

// Shows `text` with the buttons and waits for the answer: IDOK, IDCANCEL,
// IDYES or IDNO. Esc gives IDCANCEL, or IDNO for a question without Cancel;
// a box nobody can answer takes its first button.
int SetupMessageBox(const std::string& text, SetupButtons buttons);
