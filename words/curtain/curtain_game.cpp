// The Rored Azurado's life: its sounds, loading, start and release, the
// player record's "#CURTAINGAME" fields and the ways out.
#include "words/curtain/curtain_game.h"

#include <cstdlib>

#include "common/debug_log.h"
#include "display/sprites/sprite.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "objects/anim/word_bird.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

using namespace curtain;

namespace {

constexpr unsigned kEscapeChar = 27;
// Pictures are loaded with colour 0 as their transparent colour.
constexpr int kTransparentBlack = 0;

void ShowLoadingClock() {
  if (RuzudGame::sApp != nullptr) RuzudGame::sApp->DrawLoadingScene();
}

}  // namespace

// Raised before each use, so -1 makes the first line said variant 0. Being static, it runs on from
// one game object to the next instead of starting over.
int CURTAINGAME::sMatchLineCounter = -1;

CURTAINGAME::CURTAINGAME() : m_Random([] { return std::rand(); }) {
  sScreenWidth = 640;
  sScreenHeight = 480;
}

CURTAINGAME::~CURTAINGAME() = default;

// The sound table needs an interface, but the music goes through the window, so a null sound still
// selects the first session's music.
void CURTAINGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kCurtainSounds);
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kSessionMusic[0]);
}

// Has to run before Start: the hand's width and height passed to LoadHandCursor here are what
// StartShowPlayGameScreen uses to clip and place the cursor.
int CURTAINGAME::Initialize() {
  LogLine("=== CURTAINGAME::Initialize()");
  HidePointer();
  m_Soldier.Load(kSoldierX, ChooseExitMessage(), 0);
  LoadHandCursor(m_Hand, kHandPicture, true, m_nHandWidth, m_nHandHeight);
  return 1;
}

// Puts inert mouse handlers and an Esc-only key handler in place first, so input during the
// loading below can do no more than leave; StartShowPlayGameScreen then installs the real ones.
void CURTAINGAME::Start() {
  LogLine("=== CURTAINGAME::Start()");
  m_pButtonDown = &CURTAINGAME::NoClick;
  m_pButtonUp = &CURTAINGAME::NoClick;
  m_pMouseMove = &CURTAINGAME::NoClick;
  m_pKeyDown = &CURTAINGAME::MainKeyDownFunc;
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_nGameClock = 0;
  // The random generator was seeded for this game by the window (the time
  // of day, or the runs' fixed seed).
  m_Hand.Show();
  platform::SetCursorPos(kHandStartX, kHandStartY);
  // Set before the loading, so a Release from here on goes through ExitPlayGameScreen and writes
  // the record.
  m_bStarted = 1;
  EnterShowPlayGameScreen();
}

void CURTAINGAME::EnterShowPlayGameScreen() {
  LoadBitmapsOnce();
  StartShowPlayGameScreen();
}

void CURTAINGAME::LoadBitmapsOnce() {
  if (m_bBitmapsLoaded) return;
  m_bBitmapsLoaded = 1;
  m_Background.SetSprite1(kBackgroundPicture, 0, 0, 0, 0, kTransparentBlack);
  m_WordFrame.SetSprite1(kWordFramePicture, kWordFrameX, kWordFrameY, 0, 0, kTransparentBlack);
  ShowLoadingClock();
  LoadSpriteStripMT(kFlyingLettersPicture, m_FlyingLetters, 0, 0, kTransparentBlack);
  m_Bubble.SetSprite1(kBubblePicture, kBubbleX, kBubbleY, 0, 0, kTransparentBlack);
  LoadSpriteStripMT(kUpperHintsPicture, m_UpperHints, kBubbleX + kUpperHintX, kBubbleY + kHintY, kTransparentBlack);
  LoadSpriteStripMT(kLowerHintsPicture, m_LowerHints, kBubbleX + kLowerHintX, kBubbleY + kHintY, kTransparentBlack);
  m_FlicFrame.SetSprite1(kFlicFramePicture, kFlicFrameX, kFlicFrameY, 0, 0, kTransparentBlack);
  ShowLoadingClock();
  for (int b = 0; b < kSessions; ++b) {
    // All buttons share one array of frames, three to a button: button 2 takes the slice from
    // index 6 to 8.
    const std::span<CMySpriteMT> frames = std::span<CMySpriteMT>(m_ButtonFrames)
                                              .subspan(static_cast<size_t>(b * kSessionButtonFrames), kSessionButtonFrames);
    LoadSpriteStripMT(kSessionButtonPictures[static_cast<size_t>(b)], frames, 0, 0, kTransparentBlack);
    CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
    button.Set(kSessionButtonX[static_cast<size_t>(b)], kSessionButtonY, 0, 0, 0, 0, frames, this, 640, 480);
    button.Init();
    button.ButtonUp();
    button.SetSoundFX(kButtonSound);
    button.m_bVisible = 1;
  }
  ShowLoadingClock();
  LoadBirdBitmaps(m_Bird, m_BirdFrames, kPictureFolder, this, kBirdX, kBirdY,
                  BirdSounds{kSilence05, kSilence10, kBirdFlyingSound, kFirstVoiceClip, kLastVoiceClip});
  ShowLoadingClock();
}

// Resets the visit's counts, reads the record and picks the first screen from it. It loads no
// pictures itself, so the debug key P can call it again to begin a new visit with those already
// there.
void CURTAINGAME::StartShowPlayGameScreen() {
  HidePointer();
  ClipCursorToHand(m_nHandWidth, m_nHandHeight);
  // Replaces the position Start gave: a hand 60 high would put the cursor at y 480 - 60 - 50 =
  // 370.
  platform::SetCursorPos(kHandStartX, 480 - m_nHandHeight - kHandAboveBottom);

  m_pButtonDown = &CURTAINGAME::MouseButtonClicksPlayGameScreen;
  m_pButtonUp = &CURTAINGAME::NoClick;
  m_pMouseMove = &CURTAINGAME::MouseMovePlayGameScreen;
  m_pKeyDown = &CURTAINGAME::KeyDownPlayGameFunc;
  m_bFirstSetup = 1;
  m_LetterFly.Initialize(this, kLetterFlyingSound);
  m_WordFrame.Initialize();
  m_bBrainPower = 0;
  m_nTotalCorrect = m_nTotalWrong = 0;
  m_bReady = 0;
  m_nClickedSession = kNoSession;

  // Must come before the loop and the choice of screen, which go by m_bSessionFini, m_bFirstTime
  // and m_bFinishedAllPairs as read here.
  ReadRecord();
  for (int s = 0; s < kSessions; ++s) {
    CButtonMouseOver& button = m_Buttons[static_cast<size_t>(s)];
    button.Init();
    if (m_bSessionFini[static_cast<size_t>(s)]) {
      button.ButtonDown(0);
      RevealSession(s);
    } else {
      button.ButtonUp();
    }
  }

  if (m_bFirstTime) {
    m_bResume = 0;
    m_nGameState = kStateOpening;
    m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingOpeningScreen);
  } else {
    // Lets the first click on a session button start that session at once, though the recorded
    // session may be unfinished; ClickSessionButton clears it then.
    m_bResume = 1;
    if (m_bFinishedAllPairs) {
      m_nGameState = kStateAllDone;
      // Clicks wait until the finish screen's last step sets this again.
      m_bReady = 0;
      m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingFiniScreen);
    } else {
      m_nGameState = kStateChoosing;
      m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingSelectSessionScreen);
    }
  }
  LogLine("CURTAINGAME::StartShowPlayGameScreen - state ", m_nGameState, " level ", m_nLevel, " session ", m_nSession);
}

// Without a player record the members keep what they held, which in a new object means the opening
// screen at level 0. Flags count as set only above 0, so a negative value reads as cleared.
void CURTAINGAME::ReadRecord() {
  if (gpPlayerStat == nullptr) return;
  const CurtainGameSection& record = gpPlayerStat->m_CurtainGame;
  m_bFirstTime = record.firstTime > 0;
  m_bPlayMatchVO = record.playMatchVo > 0;
  // The record keeps what it read; here the level and session index the
  // cards' looks and the tables, so a value out of range counts as 0.
  m_nLevel = CheckedLevel(record.level);
  m_nSession = CheckedSession(record.session);
  if (m_nLevel != record.level || m_nSession != record.session) {
    LogLine("CURTAINGAME::ReadRecord - LEVEL ", record.level, " SESSION ", record.session, " out of range: 0 taken");
  }
  m_bDemo12Played = record.demo12Played > 0;
  m_bDemo3Played = record.demo3Played > 0;
  m_bFinishedAllPairs = record.finiAllPairs > 0;
  for (int s = 0; s < kSessions; ++s) {
    m_bSessionFini[static_cast<size_t>(s)] = record.sessionFini[static_cast<size_t>(s)] > 0;
  }
  m_nNextLevel = m_nLevel;
}

// Writes the visit into the player record, then silences the queue and unhooks the input. Release
// calls it while m_bStarted is set, before the pictures go.
void CURTAINGAME::ExitPlayGameScreen() {
  LogLine("CURTAINGAME::ExitPlayGameScreen - correct ", m_nTotalCorrect, " wrong ", m_nTotalWrong, " state ",
          m_nGameState);
  if (gpPlayerStat != nullptr) {
    if (m_nTotalCorrect + m_nTotalWrong > 0) gpPlayerStat->AddProgress(kStatsIndex, m_nTotalCorrect, m_nTotalWrong);
    CurtainGameSection& record = gpPlayerStat->m_CurtainGame;
    if (m_nGameState == kStateOpening || m_nGameState == kStateAllDone) {
      // The next visit starts with the opening again, at the first level
      // and session.
      record.firstTime = 1;
      m_nLevel = m_nNextLevel = m_nSession = 0;
    } else {
      // Leaving from play or from choosing a session lets the next visit take up where this one
      // stopped.
      record.firstTime = 0;
    }
    record.playMatchVo = m_bPlayMatchVO ? 1 : 0;
    // The next level is stored, not the current one, so a move to another level that has not taken
    // effect yet is kept.
    record.level = m_nNextLevel;
    record.session = m_nSession;
    record.demo12Played = m_bDemo12Played ? 1 : 0;
    record.demo3Played = m_bDemo3Played ? 1 : 0;
    record.finiAllPairs = m_bFinishedAllPairs ? 1 : 0;
    for (int s = 0; s < kSessions; ++s) {
      record.sessionFini[static_cast<size_t>(s)] = m_bSessionFini[static_cast<size_t>(s)] ? 1 : 0;
    }
  }
  CancelSoundQueue();
  StopSoundQueue();
  ClearSoundQueue();
  // From here no click, move or key reaches the game, even if the window still passes some on.
  m_pButtonDown = m_pButtonUp = m_pMouseMove = &CURTAINGAME::NoClick;
  m_pKeyDown = &CURTAINGAME::NoKey;
  platform::ClipCursor(nullptr);
}

// The record is written first, while the game state is whole, and clearing m_bStarted keeps a
// second Release from adding the same totals again. The base class is released last, after what
// this class holds.
void CURTAINGAME::Release() {
  LogLine("=== CURTAINGAME::Release()");
  if (m_bStarted) ExitPlayGameScreen();
  m_bStarted = 0;
  m_Bird.StopTalking();
  m_Flic.Close();
  m_WordFrame.Release();
  for (CPictLetter& card : m_Cards) card.Release();
  for (CMySpriteMT& frame : m_CardFrames) frame.Release();
  for (CMySpriteMT& frame : m_BirdFrames) frame.Release();
  for (CMySpriteMT& frame : m_ButtonFrames) frame.Release();
  for (CMySpriteMT& letter : m_FlyingLetters) letter.Release();
  for (CMySpriteMT& hint : m_UpperHints) hint.Release();
  for (CMySpriteMT& hint : m_LowerHints) hint.Release();
  m_Background.Release();
  m_Bubble.Release();
  m_FlicFrame.Release();
  m_Hand.Release();
  m_Soldier.Release();
  ReleaseAllSprites();
  StopMusic();
  platform::ClipCursor(nullptr);
  RuzudGame::Release();
}

// NoKey stays only until the next click: MouseButtonClicksPlayGameScreen finds the soldier away,
// calls him back and restores KeyDownPlayGameFunc. With Esc, or with m_bBrainPower set, the key
// handler is left alone.
void CURTAINGAME::LeaveGame(bool byEscape) {
  LeaveByBrainOrSoldier(m_Soldier, m_bBrainPower != 0, byEscape);
  // While the soldier walks off, keys wait; a click brings him back.
  if (!m_bBrainPower && !byEscape) m_pKeyDown = &CURTAINGAME::NoKey;
}

void CURTAINGAME::LoadPlayMusic(int session) {
  if (sGameWindow == nullptr || session < 0 || session >= kSessions) return;
  sGameWindow->SetGameMusic(kSessionMusic[static_cast<size_t>(session)]);
}

// ---- Input: the slots pass the point or key to the current handler ----

void CURTAINGAME::HandleButtonDown(uint32_t flags, int x, int y) {
  // The flags are there for the handler to read only while it runs; the handler pointer is null
  // until Start.
  m_nKeyState = flags;
  if (m_pButtonDown != nullptr) (this->*m_pButtonDown)(platform::Point{x, y});
  m_nKeyState = 0;
}

void CURTAINGAME::HandleButtonUp(uint32_t flags, int x, int y) {
  m_nKeyState = flags;
  if (m_pButtonUp != nullptr) (this->*m_pButtonUp)(platform::Point{x, y});
  m_nKeyState = 0;
}

void CURTAINGAME::HandleMouseMove(uint32_t flags, int x, int y) {
  m_nKeyState = flags;
  if (m_pMouseMove != nullptr) (this->*m_pMouseMove)(platform::Point{x, y});
  m_nKeyState = 0;
}

void CURTAINGAME::HandleKeyDown(unsigned int character) {
  if (m_pKeyDown != nullptr) (this->*m_pKeyDown)(character);
}

// Answers only Esc, and only until KeyDownPlayGameFunc, which adds the debug keys, replaces it.
void CURTAINGAME::MainKeyDownFunc(unsigned int character) {
  if (character == kEscapeChar) LeaveGame(true);
}
