// The setup dialog's start, registry reading, buttons and watch timer.
#include "installer/setup_dialog.h"

#include <cstdio>
#include <filesystem>

#include "platform/child_process.h"
#include "installer/setup_messages.h"
#include "installer/setup_programs.h"

SetupDialog::SetupDialog() {
  m_bEnabled.fill(true);
  m_bVisible.fill(true);
  // The status line is made hidden and stays so.
  m_bVisible[static_cast<size_t>(SetupControlIndex(IDC_STATUS))] = false;
}

SetupDialog::~SetupDialog() = default;

void SetupDialog::OnInitDialog() {
  m_bWaitingForChild = false;
  SetStatusText(kStatusSelect);
  CheckProgramFolder();
  ReadRegistry();
  m_bInstalledAtStart = m_bInstalled;
  if (!m_bInstalled) EnableControl(IDC_PLAY, false);
}

void SetupDialog::ReadRegistry() {
  const std::optional<std::string> folder = ReadInstallFolder();
  m_bInstalled = folder.has_value();
  m_szInstallFolder = folder.value_or("");
  m_bReaderPresent = IsPdfReaderPresent();
}

void SetupDialog::OnInstallReader() { StartWatchedInstall(SetupStep::kInstallReader); }

void SetupDialog::OnInstallGame() { StartWatchedInstall(SetupStep::kInstallGame); }

void SetupDialog::StartWatchedInstall(SetupStep step) {
  const bool reader = step == SetupStep::kInstallReader;
  SetStatusText(reader ? kStatusInstallingReader : kStatusInstallingGame);
  EnableControl(IDC_INSTALL_GAME, false);
  EnableControl(IDC_INSTALL_READER, false);
  EnableControl(IDC_USER_GUIDE, false);
  const std::string script = InstallScriptPath();
  std::vector<std::string> args;
  if (reader) args.push_back(kReaderStepArgument);
  std::string error;
  m_pWatchedProcess = platform::WatchedProcess::Start(script, args, &error);
  if (!m_pWatchedProcess) {
    // Nothing runs that could end the wait: say so, and be idle again.
    MessageBox("Could not start the installation program\n" + script + "\n" + error, SetupButtons::kOk);
    BackToIdle();
    return;
  }
  m_WatchedStep = step;
  m_bWaitingForChild = true;
  SetTimer(kWatchTimerId, kWatchTimerMs);
}

void SetupDialog::OnTimer(int timerId) {
  if (timerId != kWatchTimerId || !m_pWatchedProcess) return;
  const bool ended = m_pWatchedProcess->HasEnded();
  // First the child is seen running; from then on the watch waits for its
  // end. A child that has ended by the first look is over as well.
  if (m_bWaitingForChild) {
    m_bWaitingForChild = false;
    if (!ended) return;
  }
  if (!ended) return;
  const platform::ProcessEnd end = m_pWatchedProcess->End();
  m_pWatchedProcess.reset();
  BackToIdle();
  // The buttons are back under the message; what the step said last is
  // why it failed.
  if (!end.Succeeded()) MessageBox(StepFailedText(m_WatchedStep, end, GuidePath()), SetupButtons::kOk);
}

void SetupDialog::BackToIdle() {
  SetStatusText(kStatusClickAButton);
  CheckProgramFolder();
  EnableControl(IDC_INSTALL_GAME, true);
  EnableControl(IDC_INSTALL_READER, true);
  EnableControl(IDC_USER_GUIDE, true);
  EnableControl(IDOK, true);
  ReadRegistry();
  if (m_bInstalled) {
    ShowControl(IDC_PLAY, true);
    EnableControl(IDC_PLAY, true);
  } else {
    EnableControl(IDC_PLAY, false);
  }
  KillTimer(kWatchTimerId);
}

void SetupDialog::CheckProgramFolder() {
  m_FolderProblem = ProgramFolderProblem();
  if (m_FolderProblem) SetStatusText(FolderStatusText(m_FolderProblem->folder, m_FolderProblem->reason));
  ShowControl(IDC_STATUS, m_FolderProblem.has_value());
}

void SetupDialog::OnPlay() {
  if (!m_bInstalled) return;
  // A game that cannot write its folder would hand straight back to this
  // launcher: say why instead, and stay. The folder is looked at anew, so a
  // parent who has mended it plays at once.
  CheckProgramFolder();
  if (m_FolderProblem) {
    MessageBox(FolderPlayText(m_FolderProblem->folder, m_FolderProblem->reason), SetupButtons::kOk);
    return;
  }
  if (!m_bInstalledAtStart && MessageBox(kFirstTimeText, SetupButtons::kOkCancel) != IDOK) return;
  // Only the game runs in its folder: when it cannot be started, this
  // program is still in its own.
  const std::string reason = platform::ReplaceProcess(m_szInstallFolder, GamePath(m_szInstallFolder),
                                                      {kGameProgramName});
  std::fprintf(stderr, "Installer: cannot start %s: %s\n", GamePath(m_szInstallFolder).c_str(), reason.c_str());
  MessageBox(kGameNotFoundText, SetupButtons::kOk);
}

void SetupDialog::OnUserGuide() {
  if (m_bReaderPresent) {
    OpenUserGuide();
    return;
  }
  if (MessageBox(kReaderFirstText, SetupButtons::kYesNo) == IDYES) {
    OnInstallReader();
  } else {
    // No reader is set up: the guide can still be read another way.
    MessageBox(GuideElsewhereText(GuidePath()), SetupButtons::kOk);
  }
}

void SetupDialog::OpenUserGuide() {
  const std::string guide = GuidePath();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(guide, ec)) {
    MessageBox("Could not find the User Guide\n" + guide, SetupButtons::kOk);
    return;
  }
  if (!platform::IsProgramOnPath(kOpenProgram)) {
    MessageBox(GuideOpenerMissingText(guide), SetupButtons::kOk);
    return;
  }
  std::string error;
  if (!platform::StartDetachedProcess(kOpenProgram, {guide}, &error)) {
    MessageBox(GuideOpenFailedText(error, guide), SetupButtons::kOk);
  }
}

void SetupDialog::OnOK() {
  if (!m_bReaderPresent && MessageBox(kReaderOnQuitText, SetupButtons::kYesNo) == IDYES) {
    OnInstallReader();
    return;
  }
  EndDialog(IDOK);
}
