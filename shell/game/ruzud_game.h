// RuzudGame: the base class of every activity and screen. The shell drives a
// game only through its ten virtual operations (set up its sounds, input,
// release, one frame, initialise, start, restore its screen), and the games
// share, as statics, everything program-wide: the sound interface, the main
// window, the application, the screen buffer, the player record, the pause
// and hot-key switches, the escape delay and a save buffer that carries the
// last picture of one game into the next.
//
// A game's life: construction (defaults only, nothing loaded) ->
// SetupDirectSound -> Initialize -> Start -> ProcessGame once per main-loop
// pass, input handlers as messages arrive -> Release -> destruction. Release
// frees everything the game holds; the destructor runs as well, so members
// with destructors of their own are safe either way.
#pragma once

#include <cstdint>
#include <functional>

#include "objects/sprite/object_owner.h"

class AppStub;
class CDirectSoundInterface;
class CGameWindow;
class CPlayerStat;

// The player record of the main window, for every game.
extern CPlayerStat* gpPlayerStat;
// A 640x480 buffer that games create in Initialize, share, and release in
// Release; -1 while there is none.
extern int sBackgroundVB;

// The escape delay after an accepted Esc, and how much each main-loop pass
// takes off it: 5000 / 15 makes about 334 passes, a third of a second when
// the loop passes once a millisecond.
inline constexpr int kEscapeDelay = 5000;
inline constexpr int kEscapeDelayStep = 15;

// The game is also the owner its objects ask for the game clock and the
// sound interface.
class RuzudGame : public CObjectOwner {
 public:
  RuzudGame() = default;
  virtual ~RuzudGame() = default;
  RuzudGame(const RuzudGame&) = delete;
  RuzudGame& operator=(const RuzudGame&) = delete;

  // ---- The ten operations, in their order ----------------------------------
  // Stores the interface in sDirectSound; games register their sound list.
  virtual void SetupDirectSound(CDirectSoundInterface* sound);
  // Left or right button (not told apart), with the MK_ flags and position.
  virtual void HandleButtonDown(uint32_t flags, int x, int y);
  virtual void HandleButtonUp(uint32_t flags, int x, int y);
  // A typed character that passed the main window's filters (space while
  // the pause keys act, Esc inside the escape delay).
  virtual void HandleKeyDown(unsigned int character);
  virtual void HandleMouseMove(uint32_t flags, int x, int y);
  // Makes the screen buffer active again. Games free what they hold.
  virtual void Release();
  // One frame, gated by the game's own clock; draws into sVBHandle and presents.
  virtual void ProcessGame();
  // Loads the game; 1 on success. The base fails: every game overrides it.
  virtual int Initialize();
  // The first screen.
  virtual void Start();
  // Called by the games themselves (never by the shell) to draw their
  // screen again, e.g. through sRestoreCallback.
  virtual void RestoreGameScreen();

  // The program is about to end from one of its own dialogs (Quit, Esc,
  // an exit code a screen gives up with): the game keeps what it would
  // have saved on its way out. Nothing in the base; the shell then saves
  // the player record.
  virtual void SaveBeforeExit() {}

  // Milliseconds until ProcessGame has its next frame to draw (its frame
  // gate's next frame), so the main loop sleeps until then instead of
  // passing once a millisecond; -1 when the game does not say.
  virtual int MillisecondsToNextFrame() const { return -1; }

  // ---- What the game's objects ask of it -------------------------------------
  // The game clock, which the game's frame gate advances (m_nGameClock).
  uint32_t GetGameClock() const override { return m_nGameClock; }
  CDirectSoundInterface* GetDirectSound() const override { return sDirectSound; }

  // ---- Shared set-up ------------------------------------------------------
  // Stores the five, creates the 640x480 save buffer (clip 0..639 x
  // 0..479, the active buffer kept), clears the pause state and sets the
  // screen size. Called once by the main window's frame set-up.
  static void SetupStatics(CDirectSoundInterface* sound, AppStub* app, int screenVB, CGameWindow* window,
                           CPlayerStat* playerStat);
  // Releases the save buffer and forgets the pointers (main window's end).
  static void ReleaseStatics();
  // The window re-creates the sound device and re-runs the current game's
  // SetupDirectSound. The sound argument is not used.
  static void ResetDirectSound(CDirectSoundInterface* sound, CGameWindow* window);

  // ---- Pause and keys -----------------------------------------------------
  static int IsPaused() { return sPaused; }
  // Stores the state; switching it on also marks the pause as changed.
  static void SetPaused(int on);
  // Inverts the state and marks it changed; returns the new state.
  static int TogglePause();
  static int PauseKeysEnabled() { return sPauseKeys; }
  static int HotKeysEnabled() { return sHotKeysDisabled == 0 ? 1 : 0; }
  static void DisableHotKeys(int on) { sHotKeysDisabled = on; }

  // ---- Escape delay -------------------------------------------------------
  static void ResetEscapeDelay() { sEscapeDelay = kEscapeDelay; }
  static int GetEscapeDelay() { return sEscapeDelay; }
  static int EscapeDelayExpired() { return sEscapeDelay < 1 ? 1 : 0; }
  // One main-loop pass: the delay falls by kEscapeDelayStep, not below 0.
  // A loop that slept stands for as many passes as milliseconds went by.
  static void LowerEscapeDelay(int passes = 1);

  // ---- Window -------------------------------------------------------------
  static CGameWindow* GetGameWindow() { return sGameWindow; }
  // Non-null while there is a main window (the handle the sound and video
  // code were given on Windows).
  static void* GetGameWindowHandle();

  // ---- The picture carried from one game to the next ----------------------
  // Copies rows 0..height-2 of the screen buffer into the save buffer,
  // except while the record's current game is the progress report or a
  // brain screen (9043, 9039, 9049, 9052) or its next game is the progress
  // report: those keep their own pictures.
  static void SaveScreen();
  // Puts the saved picture back on the screen and presents it, except while
  // the current game is 9039 or 9043; afterwards both pages hold it.
  static void RestoreScreen();

  // ---- Statics --------------------------------------------------------------
  static CDirectSoundInterface* sDirectSound;
  static AppStub* sApp;
  static int sVBHandle;
  static CGameWindow* sGameWindow;
  static int sSaveVB;
  static int sScreenWidth;
  static int sScreenHeight;
  static int sPaused;
  static int sPauseChanged;
  static int sPauseKeys;
  static int sDebugKeys;
  static int sHotKeysDisabled;
  static int sEscapeDelay;
  // The game's current drawing function; its restore step calls it.
  static std::function<void()> sRestoreCallback;

 protected:
  // Milliseconds of game time, advanced by the game's own frame gate.
  uint32_t m_nGameClock = 0;
};
