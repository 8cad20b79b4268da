// The word maker's life: its sounds, loading, start and release, and the
// reading of its catalogues.
#include "words/wordmaker/fw_game.h"

#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_queue.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"
#include "words/wordmaker/fw_sounds.h"

namespace {

// Brings the word maker up, picks how a visit opens and takes it down again. Initialize loads the
// pictures, the settings and one game's words into m_Row, and only notes a failure in
// m_bWordsFailed; Start acts on it, because the clocks and the steps begin there. From then on
// m_Steps and m_pClick decide what a frame and a click do, so both are set to do nothing on the
// way out. A return takes its stored game and level from Record at loading, a fresh entry only
// when StartGame runs.
constexpr const char* kSettingsName = "\\param.dat";
constexpr const char* kWordsName = "\\words.dat";
constexpr const char* kNoSettingsMessage = "Count not open";
constexpr const char* kNoWordsMessage = "CFWRow::Could not open data file";
constexpr int kMouseFrames = 3;

// The parts are joined with nothing between them, so a name has to bring its own leading
// backslash, as kSettingsName and kWordsName do.
std::string DataFile(const char* name) { return std::string(FWGAME::kDataFolder) + GetLanguageFolder() + name; }

}  // namespace

FWGAME::FWGAME() { m_Gate.m_nFrameInterval = kFrameInterval; }

FWGAME::~FWGAME() = default;

void FWGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kFWSounds);
}

int FWGAME::Initialize() {
  LogLine("=== FWGAME::Initialize()");
  HidePointer();
  m_pBackground = std::make_unique<CDib>(kBackgroundPicture);
  // The handle is negative while there is no buffer, so a second call keeps the one it has;
  // Release sets it back to -1.
  if (sBackgroundVB < 0) sBackgroundVB = rl_createbuffer(sScreenWidth, sScreenHeight);
  rl_setactivebuffer(sVBHandle);

  m_Hand.SetMultipleSprites(kHandPicture, 1);
  m_nHotSpotX = m_Hand.GetWidth() / 2;
  m_nHotSpotY = m_Hand.GetHeight() / 2;
  m_Soldier.Load(kSoldierX, ChooseExitMessage(), 0);
  // The record still names the game that hands over while this one loads.
  const int previous = gpPlayerStat != nullptr ? gpPlayerStat->GetCurrentGame() : kGameIdNoGame;
  // Coming from the colouring book or the brain screen gives 0; a null gpPlayerStat counts as no
  // game and gives 1.
  m_bFreshEntry = previous == kGameIdColouringBook || previous == kGameIdBrain ? 0 : 1;
  m_Font.Load(kFontPicture, kFontKey, kFontKey, kFontKey, 0, 0, 0);
  m_SecondFont.Load(kSecondFontPicture, kFontKey, kFontKey, kFontKey, 0, 0, 0);

  const std::string settingsFile = DataFile(kSettingsName);
  const platform::UniqueFile settings(platform::OpenFile(settingsFile, "rt"));
  if (!settings) ShowMessageBoxWithTitle(kNoSettingsMessage, settingsFile.c_str(), 0, 0);
  m_Row.Initialize(ReadFWSettings(settings.get(), settingsFile));
  DrawGrid();

  m_Left.Load(CFWBubble::kLeft, &m_Font);
  m_Right.Load(CFWBubble::kRight, &m_SecondFont);
  m_Cap.SetMultipleSprites(kCapPicture, 1);
  m_Bucket.SetMultipleSprites(kBucketPicture, 1);
  m_MouseIndicator.SetMultipleSprites(kMousePicture, kMouseFrames);
  m_MouseIndicator.SetFrameRange(kMouseNeutral, kMouseNeutral);
  m_MouseIndicator.SetCurrentFrame(kMouseNeutral);
  m_MouseIndicator.SetPosition(kMouseX, kMouseY);

  // A fresh entry shows the first game until a game starts; a return goes
  // on with the stored game and level.
  int game = 1;
  if (!m_bFreshEntry) {
    const int stored = Record().lastGamePlayed;
    // A stored 0, or a number above kFWGames, falls back to game 1, so words and picture are not
    // looked up for a game outside the set.
    game = stored >= 1 && stored <= kFWGames ? stored : 1;
  }
  m_bWordsFailed = !LoadGameWords(game);
  m_Row.SetLevel(m_bFreshEntry ? 0 : Record().lastLevelPlayed);

  m_Crane.SetMultipleSprites(kCranePicture, 1);
  m_LipsLeft.SetMultipleSprites(kLipsLeftPicture, 1, kLipsLeftX, kLipsY);
  m_LipsRight.SetMultipleSprites(kLipsRightPicture, 1, kLipsRightX, kLipsY);
  m_Guide.Load(this, kGuideHomeX, kGuideHomeY, CFlyingGuide::kBee);
  LogLine("--- END OF FWGAME::Initialize() game ", m_Row.Game(), " level ", m_Row.Level(), " fresh ", m_bFreshEntry);
  return 1;
}

// Changes m_Row and m_pPicture only after the words were read without an error, so on false both
// keep what they held before. For game 3 the picture is bitmap\fw\pic3.jpg.
bool FWGAME::LoadGameWords(int game) {
  const std::string wordsFile = DataFile(kWordsName);
  const platform::UniqueFile words(platform::OpenFile(wordsFile, "rt"));
  if (!words) {
    LogLine("FWGAME::LoadGameWords - cannot open ", wordsFile);
    ShowMessageBoxWithTitle(kNoWordsMessage, wordsFile.c_str(), 0, 0);
    return false;
  }
  const FWWordsResult result = ReadFWGameWords(words.get(), game);
  if (result.error != FWWordsResult::kNone) {
    const std::string text = DescribeFWWordsError(result, game, wordsFile);
    LogLine("FWGAME::LoadGameWords - ", text);
    ShowMessageBox(text.c_str(), 0, 0);
    return false;
  }
  m_Row.SetGame(game, result.words);
  const std::string picture = "bitmap\\fw\\pic" + std::to_string(game) + ".jpg";
  m_pPicture = std::make_unique<CDib>(picture.c_str());
  LogLine("FWGAME::LoadGameWords - game ", game);
  return true;
}

// Chooses among three openings when the words are there: a return says its line and goes on into
// the game, a player who has seen the introduction may click the guide for it, and anyone else is
// given it. The game clock is zeroed here because WaitForGameStep counts its ten seconds from it.
void FWGAME::Start() {
  LogLine("=== FWGAME::Start()");
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kMusic);
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  RestartGameTime();
  platform::SetRelativeSteering(true);
  platform::SetCursorPos(sScreenWidth / 2, sScreenHeight / 2);
  m_Steps.SetOnStepChange(&FWGAME::ZeroStepClock);
  m_Steps.SetMainStep(&FWGAME::EmptyStep);
  m_Left.Park();
  m_Right.Park();
  if (m_bWordsFailed) {
    LeaveOnBadWords();
    return;
  }
  if (!m_bFreshEntry) {
    PlaySoundQueue(1, "audio\\l31024.wav");
    m_Steps.AfterVoice(nullptr, &FWGAME::StartGame);
    return;
  }
  if (Record().hasSeenDemo != 0) {
    PlaySoundQueue(1, "audio\\l31027.wav");
    m_pClick = &FWGAME::GuideClick;
    m_Steps.SetStep(&FWGAME::WaitForGameStep);
    return;
  }
  StartIntroduction();
}

void FWGAME::LeaveOnBadWords() {
  LogLine("FWGAME - the words cannot be played; leaving");
  m_Steps.SetStep(&FWGAME::EmptyStep);
  m_pClick = &FWGAME::NoClick;
  m_bItemInPlay = false;
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

FWGameSection& FWGAME::Record() {
  // Without a player the calls share this one section: reads and writes stay valid and last as
  // long as the program, but reach no player's record.
  static FWGameSection none;
  return gpPlayerStat != nullptr ? gpPlayerStat->m_FWGame : none;
}

void FWGAME::StoreGameAndLevel() {
  // Until a game starts, a fresh entry has game 1 at level 0 in m_Row; storing that would
  // overwrite the player's progress.
  if (!m_bStarted) return;
  Record().lastGamePlayed = m_Row.Game();
  Record().lastLevelPlayed = m_Row.Level();
}

void FWGAME::Release() {
  LogLine("=== FWGAME::Release()");
  CancelSoundQueue();
  ClearSoundQueue();
  m_Steps.SetStep(&FWGAME::EmptyStep);
  m_pClick = &FWGAME::NoClick;
  platform::SetRelativeSteering(false);
  m_Left.Release();
  m_Right.Release();
  for (CGameObject* object : {&m_Hand, &m_Crane, &m_Cap, &m_Bucket, &m_MouseIndicator, &m_LipsLeft, &m_LipsRight}) {
    object->Release();
  }
  m_Guide.ReleaseSprites();
  m_Soldier.Release();
  m_Font.Release();
  m_SecondFont.Release();
  if (sBackgroundVB >= 0) {
    // The buffer must not be the active one when it is released, so sVBHandle takes over first.
    if (rl_getactivebuffer() == sBackgroundVB) rl_setactivebuffer(sVBHandle);
    rl_releasebuffer(sBackgroundVB);
    sBackgroundVB = -1;
  }
  m_pBackground.reset();
  m_pPicture.reset();
  m_pBuckets.reset();
  RuzudGame::Release();
}
