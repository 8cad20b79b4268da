// The application object's start-up, main loop and end.
#include "shell/game/app_stub.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "display/raster/raster.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/single_instance.h"
#include "platform/wave_in.h"
#include "platform/window.h"
#include "shell/game/game_factory.h"
#include "shell/game/game_ids.h"
#include "shell/game/screen_present.h"
#include "shell/game/wave_in_client.h"
#include "shell/game/write_probe.h"
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

// Frames presented so far: the loop runs the next pass at once after a
// frame and waits for the next millisecond after a pass that drew nothing.
unsigned long gPresentedFrames = 0;
raster::FramePresenter gNextPresenter = nullptr;

void CountingPresenter(const platform::Surface& frame) {
  ++gPresentedFrames;
  if (gNextPresenter != nullptr) gNextPresenter(frame);
}

// Counts presents while it lives.
class PresentCounter {
 public:
  PresentCounter() { gNextPresenter = raster::SetFramePresenter(&CountingPresenter); }
  ~PresentCounter() {
    raster::SetFramePresenter(gNextPresenter);
    gNextPresenter = nullptr;
  }
  PresentCounter(const PresentCounter&) = delete;
  PresentCounter& operator=(const PresentCounter&) = delete;
};

}  // namespace

AppStub::AppStub() = default;

AppStub::~AppStub() {
  SetMessageBoxExitHook({});
  ReleaseLoadingScene();
  if (RuzudGame::sApp == this) RuzudGame::sApp = nullptr;
}

bool AppStub::InitInstance(int* exitCode) {
  if (exitCode != nullptr) *exitCode = 0;
  // One copy per user. The lock is taken before the debug log opens, so a
  // second start never empties the log of the running program.
  const std::string folder = platform::GetCurrentDirectory();
  switch (platform::AcquireInstanceLock(folder)) {
    case platform::InstanceLock::kHeldByAnother:
      std::fprintf(stderr, "Wimbel2 is already running; it was asked to come to the front.\n");
      return false;
    case platform::InstanceLock::kUnavailable:
      std::fprintf(stderr, "Wimbel2: cannot lock %s; a second copy would not be noticed.\n", folder.c_str());
      break;
    case platform::InstanceLock::kAcquired:
      break;
  }
  InitOutLog();
  LogLine("=== AppStub::InitInstance() in ", folder);
  // The message box's Quit and Esc end the program from inside it: the
  // running game keeps what it holds, and the player record is saved on
  // the way out.
  SetMessageBoxExitHook([this] {
    if (!m_pMainWnd) return;
    if (RuzudGame* game = m_pMainWnd->GetGame()) game->SaveBeforeExit();
    m_pMainWnd->GetPlayerStat().SaveForExit();
  });

  if (!CanWriteCurrentFolder()) {
    StartLauncherInPlaceOfProgram();
    // Only OK goes on; the box's Quit and Esc end the program themselves.
    if (ShowMessageBox(kReinstallText) != IDOK) {
      platform::ReleaseInstanceLock();
      return false;
    }
  }
  if (!CreateMainWindow()) {
    // The window says why on standard error (no display, for one). The
    // program cannot do what it was started for: that is no success.
    LogLine("AppStub::InitInstance - the window cannot be created");
    if (exitCode != nullptr) *exitCode = kExitNoWindow;
    platform::ReleaseInstanceLock();
    return false;
  }
  LogLine("--- END OF AppStub::InitInstance()");
  return true;
}

int AppStub::CreateMainWindow() {
  m_pMainWnd = std::make_unique<CGameWindow>(this);
  if (!m_pMainWnd->Create(kWindowTitle)) {
    m_pMainWnd.reset();
    return 0;
  }
  return 1;
}

int AppStub::Run() {
  LogLine("=== AppStub::Run()");
  if (!m_pMainWnd) return 0;
  CGameWindow& window = *m_pMainWnd;
  if (!window.InitializeGameFrame()) return 0;
  m_szPausePictureName = kPausePictureName;

  // The first screen: the sign-in screen, under the id of the program's start.
  window.SetGame(CreateGameObject(kGameIdSignIn));
  window.SetCurrentGameId(kGameIdFirstSignIn);
  window.GetPlayerStat().SetStartingGame(kGameIdFirstSignIn);
  if (!window.InitGame()) {
    LogLine("AppStub::Run - the first game cannot start; the program ends");
    ExitInstance();
    m_pMainWnd.reset();
    return 0;
  }
  window.StartGame();

  PresentCounter presents;
  int exitCode = 0;
  for (;;) {
    bool presented = false;
    if (!m_bActive) {
      platform::WaitMessage();
    } else {
      presented = RunIdlePass();
    }
    if (m_bEndRequested) break;
    if (!platform::PeekMessage()) {
      if (m_bActive) WaitForNextPass(presented);
      continue;
    }
    bool leave = false;
    do {
      platform::Msg msg;
      if (!platform::PumpMessage(&msg)) {
        exitCode = platform::QuitExitCode();
        leave = true;
        break;
      }
      if (!DispatchLoopMessage(msg)) {
        leave = true;
        break;
      }
    } while (platform::PeekMessage());
    if (leave || m_bEndRequested) break;
  }

  LogLine("AppStub::Run - leaving the main loop");
  m_pPausePicture.reset();
  ExitInstance();
  m_pMainWnd.reset();
  // The quit message's code (the script's end, or a dialog's), else 0.
  return exitCode;
}

bool AppStub::RunIdlePass() {
  const unsigned long before = gPresentedFrames;
  if (!RuzudGame::IsPaused()) {
    if (m_pMainWnd) m_pMainWnd->OnIdle();
  } else {
    DrawPausePicture();
  }
  return gPresentedFrames != before;
}

void AppStub::WaitForNextPass(bool presented) {
  // With the virtual clock the look for a message has already moved the
  // clock by one millisecond: every pass is one, and runs stay repeatable.
  if (platform::IsVirtualClock()) return;
  const int due = MillisecondsToNextPass();
  if (due < 0) {
    if (!presented) platform::WaitMessageFor(1);
  } else if (due > 0) {
    platform::WaitMessageFor(static_cast<uint32_t>(due));
  }
  // The escape delay falls by a step a pass, and the loop that never slept
  // passed once a millisecond: the time a pass really took, asleep or
  // slowed by a busy machine, stands for the passes it left out.
  const uint32_t now = platform::timeGetTime();
  const uint32_t took = now - m_nLastPassTime;
  m_nLastPassTime = now;
  if (took > 1 && took <= kLongestPassCredit) RuzudGame::LowerEscapeDelay(static_cast<int>(took - 1));
}

int AppStub::MillisecondsToNextPass() const {
  int due = kLongestPausedWaitMs;
  if (!RuzudGame::IsPaused()) {
    const RuzudGame* game = m_pMainWnd ? m_pMainWnd->GetGame() : nullptr;
    // A game that shows a video answers for the video's frames itself: one
    // that shows them only on its own frames (the sign-in screen) must not
    // be woken for a frame the video has due, or the loop would spin until
    // the game's frame.
    due = game != nullptr ? game->MillisecondsToNextFrame() : -1;
    if (due < 0) return -1;
  }
  if (const std::optional<uint32_t> script = platform::MillisecondsUntilScriptDue()) {
    due = static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(due), *script));
  }
  return due;
}

bool AppStub::DispatchLoopMessage(const platform::Msg& msg) {
  CGameWindow* window = m_pMainWnd.get();
  if (window == nullptr) return msg.message != kLeaveLoopMessage;
  const auto flags = static_cast<uint32_t>(msg.wParam);
  const int x = platform::GetXLParam(msg.lParam);
  const int y = platform::GetYLParam(msg.lParam);
  switch (msg.message) {
    case platform::WM_CHAR:
      window->OnChar(static_cast<unsigned>(msg.wParam));
      break;
    case platform::WM_LBUTTONDOWN:
    case platform::WM_RBUTTONDOWN:
      window->OnButtonDown(flags, x, y);
      break;
    case platform::WM_LBUTTONUP:
    case platform::WM_RBUTTONUP:
      window->OnButtonUp(flags, x, y);
      break;
    case platform::WM_MOUSEMOVE:
      window->OnMouseMove(flags, x, y);
      break;
    case platform::WM_ACTIVATEAPP:
      window->OnActivateApp(msg.wParam != 0 ? 1 : 0);
      break;
    case kSwitchGameMessage:
      ResolveBackId();
      SwitchGame();
      break;
    case kBackMessage:
      window->GetPlayerStat().SetNextGame(kGameIdBack);
      ResolveBackId();
      SwitchGame();
      break;
    case USERMSG_WAVEINADDBUFFER_PROC:
      // Only the recording game takes capture buffers. Any other buffer
      // goes back to the capture layer and nothing else happens.
      if (auto* recorder = dynamic_cast<CWaveInClient*>(window->GetGame())) {
        recorder->ProcessWaveInBuffer(msg.lParam);
      } else {
        LogLine("AppStub::Run - capture buffer with no recording game");
        platform::waveInReturnBuffer(msg.lParam);
      }
      break;
    case USERMSG_WAVEINDEVICERELEASED:
      // Sound always comes back: the recording game restores its own; for
      // any other game the device and its sound list are made again.
      if (auto* recorder = dynamic_cast<CWaveInClient*>(window->GetGame())) {
        recorder->RestoreAllDirectSoundObjects();
      } else {
        window->ResetDirectSound();
      }
      break;
    case platform::WM_APP_BRINGTOFRONT:
      LogLine("AppStub::Run - a second start asks for the window");
      platform::RaiseWindow();
      break;
    case kLeaveLoopMessage:
      return false;
    default:
      break;
  }
  return !m_bEndRequested;
}

int AppStub::ExitInstance() {
  LogLine("=== AppStub::ExitInstance()");
  if (m_pMainWnd) m_pMainWnd->DestroyWindow();
  platform::ReleaseInstanceLock();
  return 0;
}
