// SetupDialog: the launcher's one dialog. From it the user installs the game
// (the install script, run as a child and watched once a second until it
// has ended), plays the installed game (this program is replaced by it),
// reads the user guide, or sets up a PDF reader (the install script's reader
// step). The installed folder comes from the registry value the install
// script writes. A step that fails, and a guide that cannot be opened, are
// told in a message; a program folder the game cannot write shows in the
// status line, and Play then says why instead of starting a game that would
// hand straight back to this launcher.
//
// Its life: DoModal opens the window, calls OnInitDialog and runs the
// dialog's message loop, which turns clicks and keys on the buttons into the
// command handlers and runs the watch timer, until EndDialog or the window's
// close. Everything runs on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/surface.h"
#include "installer/setup_dialog_resource.h"
#include "installer/setup_messages.h"
#include "installer/setup_programs.h"
#include "common/dialog_draw.h"
#include "common/dialog_modal.h"

// The watch timer: its id and period.
inline constexpr int kWatchTimerId = 10;
inline constexpr uint32_t kWatchTimerMs = 1000;

// The exit code when the dialog's window cannot be opened (no display).
inline constexpr int kExitNoDialogWindow = 1;

class SetupDialog {
 public:
  SetupDialog();
  ~SetupDialog();
  SetupDialog(const SetupDialog&) = delete;
  SetupDialog& operator=(const SetupDialog&) = delete;

  // Shows the dialog and runs it until it closes. The exit code: the quit
  // message's when the window was closed or the script ended, 0 when the
  // dialog ended itself, kExitNoDialogWindow when it could not be shown.
  int DoModal();

  // ---- Message map -----------------------------------------------------------
  void OnInitDialog();
  void OnInstallReader();  // 1000
  void OnInstallGame();    // 1001
  void OnUserGuide();      // 1002
  void OnPlay();           // 1003
  void OnOK();             // 1, Quit
  void OnTimer(int timerId);

  bool IsControlEnabled(int id) const;
  bool IsControlVisible(int id) const;

 private:
  // Reads the installed folder and whether a PDF reader is there.
  void ReadRegistry();
  // Starts the install script for `step` and watches it; a start that
  // fails is reported and the dialog is idle again.
  void StartWatchedInstall(SetupStep step);
  // The buttons back after a watch, Play as the registry now says.
  void BackToIdle();
  // Opens the user guide with the desktop's PDF application.
  void OpenUserGuide();
  // Probes the game's program folder: while it cannot be written the status
  // line shows why.
  void CheckProgramFolder();

  void EnableControl(int id, bool enable);
  void ShowControl(int id, bool show);
  // The status line's text: set as the dialog works; shown only while the
  // game's program folder cannot be written (the control is hidden
  // otherwise).
  void SetStatusText(const std::string& text) {
    m_szStatus = text;
    m_bDirty = true;
  }
  void SetTimer(int timerId, uint32_t ms);
  void KillTimer(int timerId);
  void EndDialog(int result);

  // ---- The window ------------------------------------------------------------
  // The buttons as the dialog engine's form and layout, for its input.
  DialogForm ButtonForm() const;
  DialogLayout ButtonLayout() const;
  // Keeps the keyboard focus on an enabled button.
  void KeepFocusEnabled();
  // Draws the dialog and shows it.
  void Draw();
  // A message box over the dialog as it is now.
  int MessageBox(const std::string& text, SetupButtons buttons);
  // Runs a command of the buttons (a control id, or IDCANCEL for Esc).
  void OnCommand(int id);

  SetupLayout m_Layout;
  std::unique_ptr<platform::Surface> m_pScreen;
  DialogLook m_Look;
  bool m_bDirty = true;
  std::optional<int> m_nEndResult;

  std::array<bool, 9> m_bEnabled{};
  std::array<bool, 9> m_bVisible{};
  std::string m_szStatus;
  bool m_bInstalled = false;
  bool m_bInstalledAtStart = false;
  std::string m_szInstallFolder;
  bool m_bReaderPresent = false;
  // The watch: the install script's child, the step it runs, and whether it
  // has yet to be seen running.
  std::unique_ptr<platform::WatchedProcess> m_pWatchedProcess;
  SetupStep m_WatchedStep = SetupStep::kInstallGame;
  bool m_bWaitingForChild = false;
  // Why the game cannot write its program folder, while it cannot.
  std::optional<FolderProblem> m_FolderProblem;
  // The watch timer's next time (program clock), while it is set.
  std::optional<uint32_t> m_nTimerDue;
};
