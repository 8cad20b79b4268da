// The setup dialog's window and message loop: the window of the dialog's
// size, its drawing, the buttons' input through the dialog engine's rules,
// the control states, the watch timer and the dialog's end.
#include <algorithm>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/present.h"
#include "platform/window.h"
#include "installer/setup_dialog.h"
#include "installer/setup_dialog_draw.h"
#include "common/dialog_input.h"

namespace {

size_t IndexOf(int id) { return static_cast<size_t>(std::max(0, SetupControlIndex(id))); }

}  // namespace

int SetupDialog::DoModal() {
  m_Layout = LayOutSetupDialog(kSetupBaseUnits);
  m_pScreen = platform::Surface::Create(m_Layout.width, m_Layout.height, platform::PixelFormat::Rgb565());
  const std::unique_ptr<platform::Surface> icon = MakeSetupIcon();
  if (!m_pScreen || !icon) return kExitNoDialogWindow;
  const platform::FrameView iconView{icon->Pixels(), icon->Width(), icon->Height(), icon->Pitch(), icon->Format()};
  if (!platform::OpenSizedWindow(kSetupDialogTitle, m_Layout.width, m_Layout.height, &iconView)) {
    return kExitNoDialogWindow;
  }
  OnInitDialog();
  // The focus starts on the first button that takes it.
  m_Look.focus = -1;
  KeepFocusEnabled();

  int exitCode = 0;
  while (!m_nEndResult) {
    if (m_bDirty) Draw();
    if (m_nTimerDue && platform::timeGetTime() >= *m_nTimerDue) {
      m_nTimerDue = platform::timeGetTime() + kWatchTimerMs;
      OnTimer(kWatchTimerId);
      m_bDirty = true;
      continue;
    }
    if (!platform::PeekMessage()) {
      // With the virtual clock the look has moved the clock on by one
      // millisecond; on the real clock the loop sleeps until the timer is
      // due or a message comes.
      if (!m_nTimerDue) {
        platform::WaitMessage();
      } else if (!platform::IsVirtualClock()) {
        const uint32_t now = platform::timeGetTime();
        platform::WaitMessageFor(*m_nTimerDue > now ? *m_nTimerDue - now : 0);
      }
      continue;
    }
    platform::Msg msg;
    if (!platform::PumpMessage(&msg)) {
      exitCode = platform::QuitExitCode();
      break;
    }
    const DialogInputResult input = HandleDialogInput(ButtonForm(), ButtonLayout(), m_Look, msg);
    if (input.redraw) m_bDirty = true;
    if (input.closeId) {
      OnCommand(*input.closeId);
      KeepFocusEnabled();
      m_bDirty = true;
    }
  }
  platform::CloseWindow();
  return exitCode;
}

void SetupDialog::OnCommand(int id) {
  switch (id) {
    case IDC_INSTALL_READER:
      OnInstallReader();
      break;
    case IDC_INSTALL_GAME:
      OnInstallGame();
      break;
    case IDC_USER_GUIDE:
      OnUserGuide();
      break;
    case IDC_PLAY:
      OnPlay();
      break;
    case IDOK:
      OnOK();
      break;
    case IDCANCEL:
      // Esc: the dialog ends without a question, as its window's close does.
      EndDialog(IDCANCEL);
      break;
    default:
      break;
  }
}

DialogForm SetupDialog::ButtonForm() const {
  DialogForm form;
  for (const int id : kSetupButtonIds) {
    DialogButton button;
    button.id = id;
    button.label = kSetupControls[IndexOf(id)].text;
    button.enabled = IsControlEnabled(id) && IsControlVisible(id);
    form.buttons.push_back(button);
  }
  form.cancelId = IDCANCEL;
  return form;
}

DialogLayout SetupDialog::ButtonLayout() const {
  DialogLayout layout;
  for (const int id : kSetupButtonIds) layout.buttons.push_back(m_Layout.Of(id));
  return layout;
}

void SetupDialog::KeepFocusEnabled() {
  const DialogForm form = ButtonForm();
  const int count = static_cast<int>(form.buttons.size());
  if (m_Look.focus >= 0 && m_Look.focus < count && form.buttons[static_cast<size_t>(m_Look.focus)].enabled) return;
  m_Look.focus = DialogMoveFocus(form, m_Look.focus, 1);
}

void SetupDialog::Draw() {
  SetupLook look;
  look.enabled = m_bEnabled;
  look.visible = m_bVisible;
  look.buttons = m_Look;
  look.status = m_szStatus;
  DrawSetupDialog(*m_pScreen, m_Layout, look);
  platform::PresentFrame(*m_pScreen);
  m_bDirty = false;
}

int SetupDialog::MessageBox(const std::string& text, SetupButtons buttons) {
  // The box goes over the dialog as it is now (a button just disabled).
  m_Look.hover = m_Look.pressed = -1;
  if (m_pScreen) Draw();
  const int answer = SetupMessageBox(text, buttons);
  m_bDirty = true;
  return answer;
}

bool SetupDialog::IsControlEnabled(int id) const {
  const int index = SetupControlIndex(id);
  return index >= 0 && m_bEnabled[static_cast<size_t>(index)];
}

bool SetupDialog::IsControlVisible(int id) const {
  const int index = SetupControlIndex(id);
  return index >= 0 && m_bVisible[static_cast<size_t>(index)];
}

void SetupDialog::EnableControl(int id, bool enable) {
  if (const int index = SetupControlIndex(id); index >= 0) m_bEnabled[static_cast<size_t>(index)] = enable;
  m_bDirty = true;
}

void SetupDialog::ShowControl(int id, bool show) {
  if (const int index = SetupControlIndex(id); index >= 0) m_bVisible[static_cast<size_t>(index)] = show;
  m_bDirty = true;
}

void SetupDialog::SetTimer(int timerId, uint32_t ms) {
  if (timerId == kWatchTimerId) m_nTimerDue = platform::timeGetTime() + ms;
}

void SetupDialog::KillTimer(int timerId) {
  if (timerId == kWatchTimerId) m_nTimerDue.reset();
}

void SetupDialog::EndDialog(int result) { m_nEndResult = result; }
