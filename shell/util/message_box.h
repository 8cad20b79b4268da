// The program's message box: every error the user sees goes through it.
#pragma once

// Buttons, with the values the callers compare against.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Shows `text` with OK and Quit, and Retry when `showRetry` is set. Quit ends
// the program with exit code 0; Esc (cancel) ends it with exit code 1 unless
// `exitOnAbort` is set, in which case abort does. Returns the button.
int ShowMessageBox(const char* text, int exitOnAbort = 0, int showRetry = 0);
// As ShowMessageBox, with the text made of `text`, a line break and `second`.
int ShowMessageBoxWithTitle(const char* text, const char* second, int exitOnAbort = 0, int showRetry = 0);
