// CGameWindow: the one full-screen window of the program. It owns the
// display set-up (presentation by flip or blit, the screen buffer, the work
// buffer), the sound interface, the player record and the current game, and
// routes the window's input to the current game. AppStub creates it, asks it
// once to set up the game frame, and goes through InitGame, StartGame,
// OnIdle and EndGame for every game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "media/sound/direct_sound_interface.h"
#include "players/record/player_stat.h"
#include "shell/game/ruzud_game.h"
#include "common/utilities.h"

class AppStub;

// The seed of every game's rand: the clock, or WIMBEL2_SEED for runs that
// must repeat. The window seeds rand with it before each game; a game that
// seeds again in its Start uses it too.
unsigned GameSeed();

inline constexpr const char* kWindowTitle = "Wimbel2";
inline constexpr const char* kNoVideoModeText =
    "Could not establish 16-bit video mode.\nYour video card and monitor must support 16-bit mode\nin order "
    "for this software to run.";
inline constexpr const char* kInitGameFailedText = "Failed to initialize game";
// Exit code when the display cannot give 16-bit colour.
inline constexpr int kExitNoVideoMode = -1;

class CGameWindow {
 public:
  explicit CGameWindow(AppStub* app);
  ~CGameWindow();
  CGameWindow(const CGameWindow&) = delete;
  CGameWindow& operator=(const CGameWindow&) = delete;

  // Opens the program window titled `title` (none when headless). 1 or 0.
  int Create(const char* title);

  // ---- One-time set-up ------------------------------------------------------
  // The whole game frame, in its fixed order: display and buffers, player
  // record folders, data paths, sound, statics, settings, first clear and
  // present, video and printing set-up. 1; a display without 16-bit colour
  // ends the program inside.
  int InitializeGameFrame();
  // Display mode and buffers, falling back from flip to blit when the
  // pages' pitches differ. 1.
  int SetupVB();
  // Sound device, voice-clip queue, sound cache and music. 1.
  int SetupDirectSound();
  // Re-creates the sound device (releasing one that is still open), empties
  // the sound cache and re-runs the current game's SetupDirectSound. 1.
  int ResetDirectSound();
  // Finds the media roots through PATHS.TXT and the id files. 1.
  int FindPaths();
  // Reads the settings file into the program and the game statics. 1.
  int ReadParamFile(const char* fileName);

  // ---- Each game -----------------------------------------------------------
  // Sets the music on, reseeds rand, changes to the program folder, sets
  // the game's sounds up, resets pause, hot keys and escape delay, starts
  // the loading scene and initialises the game. 1, or 0 after "Failed to
  // initialize game" (also when there is no game).
  int InitGame();
  // The game's Start. 1.
  int StartGame();
  // Ends the current game: loading scene, sprites, voice queue, sound
  // cache, printing bar, music and sounds released, the game released and
  // freed, the player record saved.
  void EndGame();
  // One main-loop pass: the escape delay falls, the game runs one frame.
  void OnIdle();

  // ---- Music ----------------------------------------------------------------
  // Flips the music on or off (pausing or resuming it). 1.
  int ToggleMusic();
  // The current game's music: played at once while music is on, else
  // loaded to start when it is switched on. 1.
  int SetGameMusic(const char* name);
  int IsMusicOn() const { return m_nMusicOn; }

  // ---- Input from the main loop ---------------------------------------------
  void OnChar(unsigned int character);
  void OnButtonDown(uint32_t flags, int x, int y);
  void OnButtonUp(uint32_t flags, int x, int y);
  void OnMouseMove(uint32_t flags, int x, int y);
  // The program became active (1) or inactive (0).
  void OnActivateApp(int active);

  // Ends the current game and shuts sound, display and log down, in order.
  void DestroyWindow();

  // ---- What the shell and the games reach ------------------------------------
  RuzudGame* GetGame() const { return m_pGame.get(); }
  void SetGame(std::unique_ptr<RuzudGame> game) { m_pGame = std::move(game); }
  // Releases and frees the current game without the rest of EndGame (a
  // game that failed to initialise).
  void DiscardGame();
  int GetCurrentGameId() const { return m_nCurrentGameId; }
  void SetCurrentGameId(int id) { m_nCurrentGameId = id; }
  CPlayerStat& GetPlayerStat() { return m_PlayerStat; }
  CDirectSoundInterface& GetSoundInterface() { return m_DirectSound; }
  int GetScreenBuffer() const { return m_nScreenVB; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  bool IsDestroyed() const { return m_bDestroyed; }

  // Tests: whether the front and back pages' pitches differ (the flip-mode
  // check of SetupVB); null restores the real check.
  using PitchCheck = bool (*)();
  static void SetPitchCheckForTests(PitchCheck check);

 private:
  // Whether a video is open: space then neither pauses nor reaches the game.
  bool IsVideoOpen() const;

  AppStub* m_pApp;
  bool m_bWindowOpen = false;
  int m_nScreenVB = -1;
  std::unique_ptr<RuzudGame> m_pGame;
  CDirectSoundInterface m_DirectSound;
  void* m_pDDObject = nullptr;
  MemoryBlock m_pWorkBuffer;
  int m_nMusicOn = 1;
  std::string m_szMusicName;
  CPlayerStat m_PlayerStat;
  int m_nCurrentGameId = 0;
  int m_nWidth = 640;
  int m_nHeight = 480;
  bool m_bDestroyed = false;
};
