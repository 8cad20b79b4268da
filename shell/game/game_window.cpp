// The main window's one-time set-up of the game frame and its shutdown.
#include "shell/game/game_window.h"

#include <cstdio>
#include <cstdlib>

#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "media/sound/audio_dir.h"
#include "media/sound/global_sounds.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "shell/game/app_stub.h"
#include "shell/game/screen_present.h"
#include "common/paths/data_paths.h"
#include "shell/print/printing_progress.h"
#include "common/paths/find_paths.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"

namespace {

// The raster library's work area: one 640 x 480 16-bit picture.
constexpr std::size_t kWorkBufferBytes = 640 * 480 * 2;

bool PagePitchesDiffer() { return GetCurrentFrontSurfacePitch() != GetCurrentBackSurfacePitch(); }

CGameWindow::PitchCheck gPitchCheck = nullptr;

// Ends the program at once with `code` (the display cannot be used): the
// log and the C streams are flushed; no static destructor runs while the
// sound thread may still use what it would destroy.
[[noreturn]] void EndProgramNow(int code) {
  LogLine("Program ends with exit code ", code);
  CloseOutLog();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace

CGameWindow::CGameWindow(AppStub* app) : m_pApp(app) {}

CGameWindow::~CGameWindow() {
  if (!m_bDestroyed) DestroyWindow();
}

void CGameWindow::SetPitchCheckForTests(PitchCheck check) { gPitchCheck = check; }

int CGameWindow::Create(const char* title) {
  LogLine("=== CGameWindow::Create() ", title ? title : "");
  // The platform window always carries the program's title.
  m_bWindowOpen = platform::OpenWindow();
  return m_bWindowOpen ? 1 : 0;
}

int CGameWindow::InitializeGameFrame() {
  LogLine("=== CGameWindow::InitializeGameFrame()");
  SetupVB();
  m_pDDObject = rl_getddobject(0);
  SetGlobalDDObject(m_pDDObject);
  m_PlayerStat.ReadBrainData();
  m_PlayerStat.SetStaticDirs();
  FindPaths();
  SetupDirectSound();
  CSprite::SetupStatics(m_nScreenVB);
  CGameObject::SetupStatics(m_nWidth, m_nHeight);
  RuzudGame::SetupStatics(&m_DirectSound, m_pApp, m_nScreenVB, this, &m_PlayerStat);
  ReadParamFile(kParamFileName);

  // Both pages dark grey, the bottom rows black on the one shown.
  ClearToDarkGrey(m_nScreenVB);
  BlackOutBottomRows(m_nScreenVB);
  PresentScreenBuffer(m_nScreenVB);
  ClearToDarkGrey(m_nScreenVB);

  BinkInit(m_nWidth, m_nHeight);
  SetGlobalScreenDim(m_nWidth, m_nHeight);
  InitPrintingProgressBar();
  LogLine("--- END OF CGameWindow::InitializeGameFrame()");
  return 1;
}

int CGameWindow::SetupVB() {
  LogLine("=== CGameWindow::SetupVB()");
  // #BLIT is read before anything else: it decides how the display is made.
  int blit = ReadParamSettingsFile(kParamFileName).blitMode != 0 ? 1 : 0;
  for (;;) {
    g_bBlitMode = blit;
    LogLine("Blit mode ", blit);
    rl_setdisplaymode(m_nWidth, m_nHeight, 16, blit ? 0 : 1);
    // A Linux window has no device context of its own; the palette calls
    // stay for their 8-bit buffers.
    rl_setdc(nullptr);
    rl_setgdipalette(rl_getsystempalette());
    rl_initdirectdraw();
    rl_setdibformat(16);
    if (blit && rl_getddresult() == 0) {
      if (m_nScreenVB >= 0) rl_releasebuffer(m_nScreenVB);
      m_nScreenVB = rl_createbuffer(m_nWidth, m_nHeight);
    } else if (!blit) {
      m_nScreenVB = 0;
    }
    // No display, or no memory for the screen buffer: nothing can be shown.
    if (rl_getddresult() != 0 || m_nScreenVB < 0) {
      LogLine("CGameWindow::SetupVB - no 16-bit display: ", rl_getddresult());
      ShowMessageBox(kNoVideoModeText);
      EndProgramNow(kExitNoVideoMode);
    }
    SetScreenVB(m_nScreenVB);
    rl_setactivebuffer(m_nScreenVB);
    rl_realizebufferpalette();
    const bool pitchesDiffer = gPitchCheck != nullptr ? gPitchCheck() : PagePitchesDiffer();
    if (blit || !pitchesDiffer) break;
    // Pages of unequal pitch cannot be drawn alike: blit instead.
    LogLine("CGameWindow::SetupVB - page pitches differ; blit mode");
    rl_deactivatebuffers();
    rl_releasebuffer(m_nScreenVB);
    rl_shutdowndirectdraw();
    m_nScreenVB = -1;
    blit = 1;
  }

  ClearToDarkGrey(m_nScreenVB);
  BlackOutBottomRows(m_nScreenVB);
  PresentScreenBuffer(m_nScreenVB);
  rl_setcliprect(0, m_nWidth - 1, 0, m_nHeight - 1);

  m_pWorkBuffer.reset(AllocMemory(kWorkBufferBytes, "Image Buffer"));
  if (m_pWorkBuffer) rl_setworkbuffer(m_pWorkBuffer.get(), static_cast<int>(kWorkBufferBytes));
  LogLine("--- END OF CGameWindow::SetupVB() screen buffer ", m_nScreenVB);
  return 1;
}

int CGameWindow::SetupDirectSound() {
  LogLine("=== CGameWindow::SetupDirectSound()");
  m_DirectSound.Initialize(this);
  SetGlobalDirectSound(m_DirectSound.GetDirectSoundPtr());
  InitSoundQueue(&m_DirectSound);
  InitGlobalSoundBuffer();
  InitMusicBuffer();
  return 1;
}

int CGameWindow::ResetDirectSound() {
  LogLine("=== CGameWindow::ResetDirectSound()");
  // Opening a device over one still open would only ask the user to close
  // it: the old one goes first.
  if (m_DirectSound.IsInitialized()) m_DirectSound.CleanupDirectSound();
  m_DirectSound.Initialize(this);
  InitGlobalSoundBuffer();
  if (m_pGame) m_pGame->SetupDirectSound(&m_DirectSound);
  return 1;
}

int CGameWindow::FindPaths() {
  // The sound layer, the pictures and the video glue sit apart from the
  // data paths: they hear of their roots through the listener.
  SetDataRootListener([](DataRoot root, const char* path) {
    const std::string value = path != nullptr ? path : "";
    if (root == DataRoot::kAudio) GAudioDir = value;
    // Sounds in the music folder are read where that folder was found.
    if (root == DataRoot::kMusic) SetSoundFolderRoot(DataRootFolder(root), value);
    if (root == DataRoot::kBitmap) SetPictureFolderPrefix(value);
    if (root == DataRoot::kVideo) BinkSetVideoPath(value.c_str());
  });
  const int screen = m_nScreenVB;
  const int found = FindDataPaths(m_PlayerStat.GetProgramDir(), [screen] {
    ClearToDarkGrey(screen);
    BlackOutBottomRows(screen);
    PresentScreenBuffer(screen);
    ClearToDarkGrey(screen);
  });
  LogLine("CGameWindow::FindPaths - audio root ", GetAudioPath(), ", bitmap root ", GetBitmapPath());
  return found;
}

int CGameWindow::ReadParamFile(const char* fileName) {
  // Logs the settings and closes the log unless #USEDEBUGFILE asks for it.
  LoadParamSettings(fileName);
  const ParamSettings& settings = GetParamSettings();
  RuzudGame::sDebugKeys = settings.debugKeys;
  RuzudGame::sPauseKeys = settings.pauseKeys;
  m_PlayerStat.m_nPartNumber = settings.partNumber;
  OpenPackedBitmapFiles(settings.useCompressedBitmapFile);
  return 1;
}

void CGameWindow::DestroyWindow() {
  if (m_bDestroyed) return;
  m_bDestroyed = true;
  LogLine("=== CGameWindow::OnDestroy()");
  EndGame();
  BinkShutdown();
  m_DirectSound.CleanupDirectSound();
  m_PlayerStat.Save();
  RuzudGame::ReleaseStatics();
  if (m_nScreenVB >= 0) {
    rl_deactivatebuffers();
    if (g_bBlitMode) rl_releasebuffer(m_nScreenVB);
    m_nScreenVB = -1;
  }
  rl_shutdowndirectdraw();
  rl_showcursor(1);
  // The library reads pictures through the work buffer no more.
  rl_setworkbuffer(nullptr, 0);
  m_pWorkBuffer.reset();
  if (m_bWindowOpen) platform::CloseWindow();
  m_bWindowOpen = false;
  ClosePackedBitmapFiles();
  LogLine("--- END OF CGameWindow::OnDestroy()");
  CloseOutLog();
}
