// Four in a row's life: its sounds, loading, start, release and the ways out.
#include "play/fourrow/fourrow_game.h"

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"
#include "play/fourrow/fourrow_data.h"

// Carries the game from sound setup through loading and start to release. Initialize reads the
// board, the card words, the jar capacity and the pop-up count from one data file, then builds the
// pictures, card and players from them and from the saved record. Start sets the step machine
// going on what Initialize built, so it has to come after a load that returned 1. Release silences
// the voices and parks the steps before it frees what they use.
FOURROWGAME::FOURROWGAME() { m_Gate.m_nFrameInterval = kFrameInterval; }

FOURROWGAME::~FOURROWGAME() = default;

// The base class is told in either case; a null sound only skips this game's own table.
void FOURROWGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kFourRowSounds);
}

int FOURROWGAME::Initialize() {
  LogLine("=== FOURROWGAME::Initialize()");
  HidePointer();
  // The board first: a catalogue the game cannot play on stops it here,
  // before anything is loaded.
  const platform::UniqueFile data(platform::OpenFile(kFourRowDataFile, "rt"));
  if (!data) {
    LogLine("FOURROWGAME::Initialize - cannot open ", kFourRowDataFile);
    ShowMessageBox(kNoDataMessage, 0, 0);
    return 0;
  }
  if (!m_Board.Load(data.get())) {
    LogLine("FOURROWGAME::Initialize - the board cannot be played");
    ShowMessageBox(kBadBoardMessage, 0, 0);
    return 0;
  }
  std::vector<std::string> words = ReadFourRowCards(data.get());
  const int capacity = ReadFourRowMaxCandies(data.get());
  // Only the count is kept. StartPopup opens the data file again for the pop-up it needs, and a
  // count below 1 sends it straight to the mode choice.
  m_nPopupCount = ReadFourRowPopupCount(data.get());

  m_pBackground = std::make_unique<CDib>(kBackgroundPicture);
  // Without the shared buffer the paste is skipped and loading goes on.
  if (CreateSharedBackgroundBuffer()) {
    ClearVirtualBuffer(sBackgroundVB, 0);
    PasteFullScreenDib(sBackgroundVB, m_pBackground.get());
  }
  rl_setactivebuffer(sVBHandle);

  m_Hand.SetMultipleSprites(kHandPicture, kHandFrames);
  m_Hand.SetFrameRange(kHandPlain, kHandPlain);
  // The hot spot is the middle of the hand, so the sprites must be loaded before the size is
  // asked. A width of 41 gives 20.
  m_nHotSpotX = m_Hand.GetWidth() / 2;
  m_nHotSpotY = m_Hand.GetHeight() / 2;

  m_Soldier.Load(kSoldierX, static_cast<int>(kSwitchGameMessage), 0);
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(kGameIdBack);
  m_Font.Load(kFontPicture, kFontKey, kFontKey, kFontKey, 1, 0, 0);

  m_Board.LoadPictures();
  m_Board.Setup(sVBHandle, sScreenWidth, sScreenHeight);
  // The card takes the words over here, so nothing below may rely on `words`.
  m_Card.Setup(kCardX, kCardY, std::move(words), &m_Board, &m_Font, sVBHandle);
  m_Card.LoadPicture();
  SetupPlayers(capacity);
  m_bFirstTimeInMode = {1, 1};
  // The bubbles: one picture of two frames, "one player" and "two players".
  for (int i = 0; i < 2; ++i) {
    m_Bubbles[i].SetMultipleSprites(kBubblePicture, 2);
    // A range of one frame holds each bubble on its own picture: 0 for the first, 1 for the
    // second.
    m_Bubbles[i].SetFrameRange(i, i);
    m_Bubbles[i].SetCurrentFrame(i);
    m_Bubbles[i].SetPosition(i == 0 ? kOneBubbleX : kTwoBubbleX, kBubbleY);
  }
  m_Bird.SetMultipleSprites(kBirdPicture, kBirdFrames);
  m_Bird.SetFrameRange(0, kBirdFrames - 1);
  m_Bird.SetFrameTimeLimit(2);
  m_Bird.SetLoopCount(CGameObject::kEndlessLoops);
  // Centres the bird in the second bubble, so both need their sprites first. A bubble 120 wide and
  // a bird 80 wide give 338 + 20 = 358.
  m_Bird.SetPosition(kTwoBubbleX + (m_Bubbles[1].GetWidth() - m_Bird.GetWidth()) / 2,
                     kBubbleY + (m_Bubbles[1].GetHeight() - m_Bird.GetHeight()) / 2);

  // After a failed load this pointer is still null, which is why ChangeLevel and EndWithFourInARow
  // test it.
  m_pDifficulty = std::make_unique<CFourRowDifficulty>();
  if (gpPlayerStat != nullptr) m_pDifficulty->SetLevel(gpPlayerStat->m_FourRowGame.lastDifficulty);
  LogLine("--- END OF FOURROWGAME::Initialize() level ", m_pDifficulty->GetLevel());
  return 1;
}

// The second child and the computer share one place and one jar position, since only one of them
// faces the first child. Their candy counts stay separate in the record.
void FOURROWGAME::SetupPlayers(int capacity) {
  FourRowGameSection& record = Record();
  m_Players[kFirstChildPlayer].Setup(this, sDirectSound, CCandyPlayer::kFirstChild, kFirstChildX, kFirstChildY,
                                     kFirstJarX, kFirstJarY, capacity, record.numCandiesEarnedByWimbel);
  m_Players[kSecondChildPlayer].Setup(this, sDirectSound, CCandyPlayer::kSecondChild, kOtherPlayerX, kOtherPlayerY,
                                      kOtherJarX, kOtherJarY, capacity, record.numCandiesEarnedByPlayer2);
  m_Players[kComputerPlayer].Setup(this, sDirectSound, CCandyPlayer::kComputer, kOtherPlayerX, kOtherPlayerY,
                                   kOtherJarX, kOtherJarY, capacity, record.numCandiesEarnedByComputer);
  // The record keeps what the jars can hold.
  record.numCandiesEarnedByWimbel = m_Players[kFirstChildPlayer].GetJarCount();
  record.numCandiesEarnedByPlayer2 = m_Players[kSecondChildPlayer].GetJarCount();
  record.numCandiesEarnedByComputer = m_Players[kComputerPlayer].GetJarCount();
  // The pair before a mode is chosen matches mode 1: the first child against the computer.
  m_pCurrentPlayer = &m_Players[kFirstChildPlayer];
  m_pOtherPlayer = &m_Players[kComputerPlayer];
}

void FOURROWGAME::Start() {
  LogLine("=== FOURROWGAME::Start()");
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kMusic);
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_bInputEnabled = 1;
  platform::SetCursorPos(sScreenWidth / 2, sScreenHeight / 2);
  // Read back after the move, so m_Mouse starts from the pointer's real position.
  platform::GetCursorPos(&m_Mouse);
  m_Steps.SetOnStepChange(&FOURROWGAME::ZeroStepClock);
  m_Steps.SetDraw(&FOURROWGAME::DrawScreen);
  m_Steps.SetMainStep(&FOURROWGAME::ChildMoveStep);
  OpenStartScreen();
  if (Record().hasSeenDemo == 0) StartDemonstration();
}

// Without a player record callers still get a valid section, one shared by the whole run, and what
// they write there reaches no player's record. The choice is made at each call, so don't hold the
// reference across a change of gpPlayerStat.
FourRowGameSection& FOURROWGAME::Record() {
  static FourRowGameSection none;
  return gpPlayerStat != nullptr ? gpPlayerStat->m_FourRowGame : none;
}

void FOURROWGAME::Release() {
  LogLine("=== FOURROWGAME::Release()");
  CancelSoundQueue();
  ClearSoundQueue();
  // Replaces a wait that may still be pending, such as one for a candy in flight, so no step goes
  // on with the objects released below.
  m_Steps.SetStep(&FOURROWGAME::EmptyStep);
  m_pMouseDown = m_pMouseMove = nullptr;
  m_Card.ReleaseSprites();
  m_Card.Release();
  m_Board.Release();
  for (CCandyPlayer& player : m_Players) player.ReleaseAll();
  for (CGameObject& bubble : m_Bubbles) bubble.Release();
  m_Bird.Release();
  m_Popup.Close();
  m_Soldier.Release();
  m_Hand.Release();
  m_Font.Release();
  ReleaseSharedBackgroundBuffer();
  m_pBackground.reset();
  // Counts left by an unfinished game. PassProgress zeroes them at a game's end, so nothing is
  // passed twice.
  if (m_nPlacedCorrectly + m_nChosenWrongly >= 1 && gpPlayerStat != nullptr) {
    gpPlayerStat->AddProgress(kCatalogueIndex, m_nPlacedCorrectly, m_nChosenWrongly);
  }
  m_nPlacedCorrectly = m_nChosenWrongly = 0;
  RuzudGame::Release();
}

