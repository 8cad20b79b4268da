// The letter matching's life: its sounds, loading, the visit's start, the
// player record's "#MATCHGAME" fields, the path files and the ways out.
#include "words/lettermatch/match_game.h"

#include <cstdlib>
#include <memory>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "objects/anim/word_bird.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"
#include "words/lettermatch/match_sounds.h"

using namespace lettermatch;

namespace {

constexpr unsigned kEscapeChar = 27;
constexpr int kTransparentBlack = 0;

void ShowLoadingClock() {
  if (RuzudGame::sApp != nullptr) RuzudGame::sApp->DrawLoadingScene();
}

// One path file read by `read`: empty, or the message that names it.
template <typename Reader>
std::string ReadPathFile(const char* name, Reader read, MatchPaths* paths) {
  // The unique_ptr closes the stream on every return below. When the open fails it holds null, and
  // fclose is then not called.
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(platform::OpenFile(name, "rt"), &std::fclose);
  if (!file) return std::string("Cannot open the path file ") + name;
  // The reader returns an empty string on success, else a phrase that is put after the file name
  // to make the whole message.
  const std::string error = read(file.get(), paths);
  if (!error.empty()) return std::string("The path file ") + name + " " + error;
  return {};
}

}  // namespace

// The game draws its random numbers through m_Random, which wraps std::rand, so a generator seeded
// before Start decides the card and voice draws.
MATCHGAME::MATCHGAME() : m_Random([] { return std::rand(); }) {
  sScreenWidth = 640;
  sScreenHeight = 480;
}

MATCHGAME::~MATCHGAME() = default;

void MATCHGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kMatchSounds);
  // The music of scene 0 is set here already, which is why SetupNewGame skips LoadPlayMusic when
  // the visit's first game is in scene 0.
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kSceneTable[0].music);
}

// The scene must lie in 0 to kScenes - 1, as it indexes the table unchecked. The mothers' file is
// opened only after the babies' file was read without error, so the message names the first file
// that failed. Use the paths only when the result is empty.
std::string MATCHGAME::ReadXYDataFile(int scene, MatchPaths* paths) const {
  const Scene& s = kSceneTable[static_cast<size_t>(scene)];
  std::string error = ReadPathFile(s.babyFile, ReadBabyPaths, paths);
  if (error.empty()) error = ReadPathFile(s.motherFile, ReadMotherPaths, paths);
  return error;
}

int MATCHGAME::Initialize() {
  LogLine("=== MATCHGAME::Initialize()");
  HidePointer();
  // Every scene's paths are checked before the game starts: a bad file
  // leaves the child in the hub with a message instead of ending the program.
  for (int scene = 0; scene < kScenes; ++scene) {
    // These paths are dropped after the check. SetupNewGame reads the files of its own scene
    // again.
    MatchPaths paths;
    const std::string error = ReadXYDataFile(scene, &paths);
    if (!error.empty()) {
      LogLine("MATCHGAME::Initialize - ", error);
      ShowMessageBox(error.c_str());
      return 0;
    }
  }
  m_Soldier.Load(0, ChooseExitMessage(), 0);
  // The hand's size is filled in here and needed later by ClipCursorToHand, so this must run
  // before Start.
  LoadHandCursor(m_Hand, kHandPicture, true, m_nHandWidth, m_nHandHeight);
  return 1;
}

void MATCHGAME::Start() {
  LogLine("=== MATCHGAME::Start()");
  // Clicks do nothing and only Esc works until StartShowPlayGameScreen installs the play handlers,
  // after the bird and the bubble are loaded.
  m_pButtonDown = &MATCHGAME::NoClick;
  m_pKeyDown = &MATCHGAME::MainKeyDownFunc;
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_nGameClock = 0;
  // The random generator was seeded for this game by the window.
  m_Hand.Show();
  platform::SetCursorPos(320, 380);
  m_bStarted = 1;
  EnterShowPlayGameScreen();
}

// The order matters: the start step reads the record into a position one scene and one case back,
// NextSession moves it forward to the game to play, and SetupNewGame copies that into the current
// game.
void MATCHGAME::EnterShowPlayGameScreen() {
  InitializeShowPlayGameScreen();
  StartShowPlayGameScreen();
  NextSession();
  SetupNewGame();
}

void MATCHGAME::InitializeShowPlayGameScreen() {
  LoadBirdBitmaps(m_Bird, m_BirdFrames, kPictureFolder, this, kBirdX, kBirdY,
                  BirdSounds{kSilence05, kSilence10, kBirdFlyingSound, kFirstVoiceClip, kLastVoiceClip});
  ShowLoadingClock();
  m_Bubble.SetSprite1(kBubblePicture, kBubbleX, kBubbleY, 0, 0, kTransparentBlack);
  ShowLoadingClock();
}

void MATCHGAME::StartShowPlayGameScreen() {
  HidePointer();
  m_pButtonDown = &MATCHGAME::MouseButtonClicksPlayGameScreen;
  m_pKeyDown = &MATCHGAME::KeyDownPlayGameFunc;
  ClipCursorToHand(m_nHandWidth, m_nHandHeight);
  platform::SetCursorPos(320, 240);
  m_bFirstGameOfVisit = 1;
  m_nTotalWrong = m_nTotalRight = 0;
  m_bBrainPower = 0;
  // Three wrong is neither 0, which raises the level, nor 4 or more, which lowers it. The first
  // NextSession of a visit therefore keeps the stored level.
  m_nGameWrong = 3;
  MatchGameSection record;
  if (gpPlayerStat != nullptr) record = gpPlayerStat->m_MatchGame;
  // A record with firstTime of 1 or more opens with kStatusOpening whatever status it holds.
  // Otherwise the stored status is used and the announcement is switched on.
  if (record.firstTime < 1) {
    m_bFirstVisit = 0;
    m_bAnnounce = 1;
    m_nStatus = record.status;
  } else {
    m_bFirstVisit = 1;
    m_nStatus = kStatusOpening;
    m_bAnnounce = 0;
  }
  // The stored position indexes the card tables: a value out of range counts as 0.
  m_nGame = CheckedIndex(record.game, kScenes) - 1;
  m_nLevel = CheckedIndex(record.level, kLevels);
  m_nCase = CheckedIndex(record.letterCase, kCases) - 1;
  LogLine("MATCHGAME::StartShowPlayGameScreen - first visit ", m_bFirstVisit, " status ", m_nStatus, " game ",
          record.game, " level ", record.level, " case ", record.letterCase);
}

// Writes the visit back to the player record. The position saved is the one in m_nGame, m_nLevel
// and m_nCase, which StartShowPlayGameScreen reads on the next visit.
void MATCHGAME::ExitPlayGameScreen() {
  LogLine("MATCHGAME::ExitPlayGameScreen - right ", m_nTotalRight, " wrong ", m_nTotalWrong);
  if (gpPlayerStat != nullptr) {
    // A visit without a single counted click adds no progress, though its position is still saved
    // below.
    if (m_nTotalRight != 0 || m_nTotalWrong != 0) gpPlayerStat->AddProgress(kStatsIndex, m_nTotalRight, m_nTotalWrong);
    MatchGameSection& record = gpPlayerStat->m_MatchGame;
    record.firstTime = m_bFirstVisit;
    record.status = m_nStatus;
    record.game = m_nGame;
    record.level = m_nLevel;
    record.letterCase = m_nCase;
  }
  CancelSoundQueue();
  StopSoundQueue();
  ClearSoundQueue();
  m_pKeyDown = &MATCHGAME::MainKeyDownFunc;
  // Lifts the limit set by ClipCursorToHand, so the pointer can move over the whole screen again.
  platform::ClipCursor(nullptr);
}

void MATCHGAME::Release() {
  LogLine("=== MATCHGAME::Release()");
  // The record is written only if Start ran, so a game that failed in Initialize cannot overwrite
  // it with default values. Clearing the flag afterwards keeps a second Release from adding the
  // same totals twice.
  if (m_bStarted) ExitPlayGameScreen();
  m_bStarted = 0;
  m_Bird.StopTalking();
  m_Bubble.Release();
  m_Flic.Close();
  for (auto* table : {&m_MotherCards, &m_BabyCards, &m_MotherYellow, &m_BabyYellow}) {
    for (CMySpriteMT& card : *table) card.Release();
  }
  for (CMySpriteMT& frame : m_BirdFrames) frame.Release();
  for (CMySpriteMT& frame : m_WalkFrames) frame.Release();
  for (CMySpriteMT& frame : m_MotherFrames) frame.Release();
  m_Background.Release();
  m_Hand.Release();
  ReleaseAllSprites();
  m_Soldier.Release();
  platform::ClipCursor(nullptr);
  StopMusic();
  RuzudGame::Release();
}

// A click on the soldier passes false and the Esc handlers pass true. The brain flag tells the
// shared way out whether an item was earned during this visit.
void MATCHGAME::LeaveGame(bool byEscape) { LeaveByBrainOrSoldier(m_Soldier, m_bBrainPower != 0, byEscape); }

void MATCHGAME::LeaveOnBadPaths(const std::string& message) {
  LogLine("MATCHGAME::LeaveOnBadPaths - ", message);
  ShowMessageBox(message.c_str());
  // SetupNewGame returns early after this call, so the empty step replaces the screen step and
  // nothing runs on figures that were not set up.
  m_Screen.SetMyTimer(&MATCHGAME::NoScreen);
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

// ---- Input: the slots pass the point or key to the current handler ----

void MATCHGAME::HandleButtonDown(uint32_t /*flags*/, int x, int y) {
  // The handler pointers are null until Start, so a click or key that arrives earlier is dropped.
  if (m_pButtonDown != nullptr) (this->*m_pButtonDown)(platform::Point{x, y});
}

void MATCHGAME::HandleButtonUp(uint32_t /*flags*/, int /*x*/, int /*y*/) {}

void MATCHGAME::HandleMouseMove(uint32_t /*flags*/, int /*x*/, int /*y*/) {}

void MATCHGAME::HandleKeyDown(unsigned int character) {
  if (m_pKeyDown != nullptr) (this->*m_pKeyDown)(character);
}

void MATCHGAME::MainKeyDownFunc(unsigned int character) {
  if (character == kEscapeChar) LeaveGame(true);
}
