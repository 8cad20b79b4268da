// AppStub: the program's application object. It makes sure one copy runs
// per user, detects a program folder that cannot be written, creates the
// main window, owns the main loop with its idle frames and pause picture,
// and holds the game factory that replaces the current game on request. It
// also owns the loading scene: a spinning clock that games draw while they
// load their pictures.
//
// Everything runs on the main thread. Games never call each other: they
// store the next game id in the player record and post a message, and the
// main loop turns that message into a call of SwitchGame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "display/pictures/dib.h"
#include "display/sprites/sprite.h"
#include "objects/sprite/game_object.h"
#include "platform/messages.h"
#include "shell/game/game_window.h"

inline constexpr const char* kPausePictureName = "bitmap\\common\\paused.jpg";
inline constexpr const char* kLauncherProgramName = "Installer";
inline constexpr const char* kReinstallText = "Could not find game.\nPlease reinstall.";
inline constexpr const char* kSwitchFailedText = "Error: could not initialize game";
inline constexpr const char* kClockSoundName = "audio\\clock.wav";
inline constexpr int kClockFrameCount = 10;
// The exit code when the window cannot be opened (no display).
inline constexpr int kExitNoWindow = 1;
// Longest sleep of a paused loop between looks at the clock.
inline constexpr int kLongestPausedWaitMs = 100;

class AppStub {
 public:
  AppStub();
  ~AppStub();
  AppStub(const AppStub&) = delete;
  AppStub& operator=(const AppStub&) = delete;

  // Start-up: one copy per user, the write probe, the main window. False
  // ends the program at once (with the exit code in `exitCode`).
  bool InitInstance(int* exitCode);
  // Game frame, first game, main loop; the exit code.
  int Run();
  // Destroys the main window (game ended, devices closed, record saved).
  int ExitInstance();

  // The game factory: ends the current game and starts the player record's
  // next one. 1 on success; 0 when it failed and a fallback screen (the hub,
  // else the sign-in screen) runs instead, or nothing could run and the
  // loop is asked to end.
  int SwitchGame();

  // The loading scene: `clock` -1 picks a random clock picture, 0 the
  // first; `buffer` is the raster buffer to draw into.
  void InitLoadingScene(int clock, int buffer);
  // Draws the next clock frame and presents the screen. Games call it
  // (through RuzudGame::sApp) between the steps of their Initialize.
  void DrawLoadingScene();
  void ReleaseLoadingScene();

  // ---- State the window and tests reach ------------------------------------
  int IsActive() const { return m_bActive; }
  void SetActive(int active) { m_bActive = active; }
  CGameWindow* GetMainWindow() const { return m_pMainWnd.get(); }
  // Creates the main window (InitInstance's last step). 1 or 0.
  int CreateMainWindow();
  // Handles one message as the main loop does; false when it ends the loop.
  bool DispatchLoopMessage(const platform::Msg& msg);
  // One pass of the loop without its messages: a game frame, or the pause
  // picture while paused. True when a frame was presented.
  bool RunIdlePass();
  // Whether the loop has been asked to end (nothing could run).
  bool EndRequested() const { return m_bEndRequested; }
  // Times the pause picture has been drawn (tests and the debug log).
  int PausePictureDraws() const { return m_nPausePictureDraws; }

 private:
  // Creates the game for `id` (brain ids become 9039; ride ids name their
  // video; 9038 sets the block-hunt flag), makes it current and
  // initialises it; on success records the ids and starts it. On failure
  // the game is released and "Error: could not initialize game" shown.
  bool StartGameById(int id);
  // Replaces 10026 as the next game by the curriculum screen or the hub.
  void ResolveBackId();
  void DrawPausePicture();
  // Real clock only: sleeps until the next pass has something to do (see
  // MillisecondsToNextPass), or a message comes; a game that does not say
  // when its next frame is due gets a pass every millisecond, or at once
  // after a pass that presented a frame.
  void WaitForNextPass(bool presented);
  // The earliest of: the current game's next frame, the open video's next
  // frame and the script's next command; while paused, only the script's
  // (and at most kLongestPausedWaitMs). -1 when the game does not say.
  int MillisecondsToNextPass() const;

  int m_bActive = 1;
  int m_bClockSoundStarted = 0;
  // The loading clock: an object on the frames cut from the clock picture.
  CGameObject m_ClockObject;
  std::array<CSprite, kClockFrameCount> m_ClockFrames;
  int m_nFrameCount = 0;
  int m_nSceneBuffer = -1;
  // The clock pictures decoded so far, by their place in the list.
  std::array<std::shared_ptr<const CDib>, kClockFrameCount> m_KeptClocks;
  std::string m_szPausePictureName;
  // Loaded on the first paused frame and kept until the loop ends.
  std::unique_ptr<CDib> m_pPausePicture;
  std::unique_ptr<CGameWindow> m_pMainWnd;
  bool m_bEndRequested = false;
  int m_nPausePictureDraws = 0;
  // When the last pass ended (real clock), and the most one pass may stand
  // for: the first pass, and one after the machine stood still, count once.
  uint32_t m_nLastPassTime = 0;
  static constexpr uint32_t kLongestPassCredit = 1000;
};
