// The program's message box: every error the user sees goes through it. It
// is drawn in the game window over the picture (see dialog_modal.h for how
// it is answered in scripted and headless runs), shows the message under the
// "Wimbel2" banner with OK and Quit, and Retry and Ignore when asked.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct DialogForm;

// Buttons, with the values the callers compare against.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
// The Quit button: it never returns, it ends the program.
inline constexpr int IDC_QUIT = 1040;

// A message holds at most 499 characters; longer texts are cut.
inline constexpr std::size_t kMessageTextSize = 500;

// The dialog itself. OK ends it with IDOK, Retry with IDRETRY, Ignore with
// IDIGNORE, Esc or closing the window with IDCANCEL; Quit ends the program
// with exit code 0 from inside it.
class CMessageDlg {
 public:
  CMessageDlg(const char* text, int showIgnore = 0, int showRetry = 0);
  // The message is `text`, a line break and `second`.
  CMessageDlg(const char* text, const char* second, int showIgnore = 0, int showRetry = 0);

  int DoModal();
  const std::string& GetText() const { return text_; }
  // The dialog as drawn: banner, message and buttons Retry, OK, Quit and
  // Ignore (Retry and Ignore only when asked for), OK the default.
  DialogForm Form() const;

 private:
  std::string text_;
  bool showIgnore_;
  bool showRetry_;
};

// Connects what runs before a dialog ends the program (Quit, or Esc in a box
// that ends the program on it): the shell saves the player record there.
// It runs once; see dialog_exit.h.
void SetMessageBoxExitHook(std::function<void()> hook);

// Shows `text` with OK and Quit, and Retry when `showRetry` is set, with the
// cursor shown while it is open. Quit ends the program with exit code 0;
// Esc (cancel) ends it with exit code 1 unless `exitOnAbort` is set, in which
// case abort does. Returns the button.
int ShowMessageBox(const char* text, int exitOnAbort = 0, int showRetry = 0);
// As ShowMessageBox, with the text made of `text`, a line break and `second`.
int ShowMessageBoxWithTitle(const char* text, const char* second, int exitOnAbort = 0, int showRetry = 0);
