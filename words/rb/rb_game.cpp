// The rhyming road's life: its sounds, loading (rhyme.dat checked as it is
// read), start and release with the progress, and the ways out.
#include "words/rb/rb_game.h"

#include <algorithm>
#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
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
#include "words/rb/rb_sounds.h"

namespace {

constexpr const char* kCardFaces[] = {"bitmap\\rb\\cheart.jpg", "bitmap\\rb\\cspade.jpg", "bitmap\\rb\\cmoon.jpg",
                                      "bitmap\\rb\\cstar.jpg", "bitmap\\rb\\cswitch.jpg"};
constexpr int kFontKey = 255;

}  // namespace

RBGAME::RBGAME() { m_Gate.m_nFrameInterval = kFrameInterval; }

RBGAME::~RBGAME() = default;

void RBGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  // The base class gets the interface first, even a null one; the sound table is loaded only when
  // there is an interface.
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kRBSounds);
}

int RBGAME::NextLevel(int level, int rightInRow, int wrongInRow) {
  // The level is brought into range first, so a stored value outside 1 to kMaxLevel does no harm
  // to the steps below.
  level = std::clamp(level, 1, kMaxLevel);
  // Three right in a row raise the level by one, so 2 becomes 3; at kMaxLevel it stays. A run of
  // three also rules out the drop below. With a shorter run a single wrong move lowers the level,
  // but not below 1.
  if (rightInRow >= 3 && level <= kMaxLevel - 1) return level + 1;
  if (rightInRow < 3 && wrongInRow >= 1 && level >= 2) return level - 1;
  return level;
}

// Half of the moves right is enough: 2 of 4 earns the item, 2 of 5 does not. No moves at all earn
// nothing.
bool RBGAME::EarnsBrainItem(int right, int wrong) { return right + wrong > 0 && right * 2 >= right + wrong; }

int RBGAME::PrizeGame(int square) { return square >= 38 ? kGameIdPicturePuzzle : kGameIdCritters; }

int RBGAME::CarToSlide(int current, const std::array<int, 2>& turnStart, const std::array<int, 2>& squares,
                       const std::array<bool, 2>& slid) {
  // The current car is looked at first, so it slides first if both could. A car that went from 3
  // to 5 slides to 20; since 20 starts a slide as well, its slid flag is what keeps it from going
  // straight back.
  for (const int car : {current, 1 - current}) {
    const std::size_t index = static_cast<std::size_t>(car);
    // A car left on a slide's end by an earlier turn stays there.
    if (squares[index] != turnStart[index] && !slid[index] && CRBBoard::IsSlide(squares[index])) return car;
  }
  return -1;
}

int RBGAME::CheckWinning(int current, const std::array<int, 2>& squares) {
  // The current car comes first, so it wins if both have reached the end.
  for (const int car : {current, 1 - current}) {
    if (squares[static_cast<std::size_t>(car)] >= CRBCar::kEndSquare) return car;
  }
  return -1;
}

void RBGAME::ReportOnce(const char* message, int pool, const std::string& word) {
  // The key is the message with the pool, so a second word of the same pool with the same fault is
  // neither logged nor shown.
  if (!m_Reported.insert({message, pool}).second) return;
  const std::string where = word.empty() ? m_RhymePath : m_RhymePath + ": \"" + word + "\"";
  LogLine("RBGAME - ", message, " (", where, ")");
  ShowMessageBoxWithTitle(message, where.c_str(), 0, 0);
}

RBGameSection& RBGAME::Record() {
  static RBGameSection none;
  return gpPlayerStat != nullptr ? gpPlayerStat->m_RBGame : none;
}

int RBGAME::Initialize() {
  LogLine("=== RBGAME::Initialize()");
  HidePointer();
  m_pBackground = std::make_unique<CDib>(kBackgroundPicture);
  m_pScroll = std::make_unique<CDib>(kScrollPicture);
  CreateSharedBackgroundBuffer();
  if (sBackgroundVB >= 0 && m_pBackground) {
    PasteFullScreenDib(sBackgroundVB, m_pBackground.get());
    // Drawing returns to the screen buffer after the background has been pasted into its own.
    rl_setactivebuffer(sVBHandle);
  }
  m_Hand.SetMultipleSprites(kHandPicture, 1);
  // The hot spot is the middle of the hand picture, so the picture must be loaded before it is
  // measured.
  m_nHotX = m_Hand.GetWidth() / 2;
  m_nHotY = m_Hand.GetHeight() / 2;
  m_nPreviousGame = gpPlayerStat != nullptr ? gpPlayerStat->GetCurrentGame() : 0;
  m_Soldier.Load(kSoldierX, ChooseExitMessage(), 0);
  m_Font.Load("bitmap\\rb\\letter.jpg", kFontKey, kFontKey, kFontKey, 0, 0, 0);
  m_Font2.Load("bitmap\\rb\\letter2.jpg", kFontKey, kFontKey, kFontKey, 0, 0, 0);
  // Must come before LoadPictures, which places the tiles by the layout read here. On a fault the
  // start is given up with 0, and the objects below stay unloaded.
  if (!LoadRhymeFile()) return 0;
  m_Board.LoadPictures();
  m_CardAnim.SetMultipleSprites(kCardPicture, kCardFrames, kCardX, kCardY);
  m_CardAnim.SetFrameRange(0, 0);
  for (std::size_t face = 0; face < m_CardFaces.size(); ++face) {
    m_CardFaces[face].SetMultipleSprites(kCardFaces[face], 1, kCardX, kCardY);
  }
  m_Bee.Load(this, kBeeX, kBeeY, CFlyingGuide::kBee);
  m_Bee.SetFacing(CFlyingGuide::kFacingLeft);
  for (int bubble = 0; bubble < 2; ++bubble) {
    m_Bubbles[bubble].SetMultipleSprites(kBubblePicture, 1, kBubbleX, kBubbleY[bubble]);
  }
  m_Bird.Load(this, kBirdAwayX, kBirdAwayY, kBirdHomeX, kBirdHomeY, 0);
  m_Wave.Setup(0, kWaveX, kWaveY);
  m_Plus.LoadFromFile(kPlusX, kPlusY, "bitmap\\rb\\plus.jpg", 0);
  m_Minus.LoadFromFile(kMinusX, kMinusY, "bitmap\\rb\\minus.jpg", 0);
  m_Happy.LoadFromFile(kHappyX, kHappyY, "bitmap\\rb\\happyfac.jpg", 0);
  m_HappyTail.SetMultipleSprites("bitmap\\rb\\happytal.jpg", 6, kHappyX + 40, kHappyY + 30);
  m_HappyTail.SetFrameRange(0, 0);
  m_HappyTail.SetFrameTimeLimit(3);
  // A record without a played level holds less than 1, and the game then begins at level 1.
  m_nLevel = std::max(1, Record().lastLevelPlayed);
  LogLine("--- END OF RBGAME::Initialize() level ", m_nLevel);
  return 1;
}

bool RBGAME::LoadRhymeFile() {
  m_RhymePath = std::string("data\\rb\\") + GetLanguageFolder() + "\\rhyme.dat";
  const platform::UniqueFile file(platform::OpenFile(m_RhymePath, "rt"));
  const RBRhymeResult result = ReadRhymeFile(file.get());
  // Board and pool are filled only from a result without faults, so a bad file leaves both as they
  // were. The fault's text goes to the log and to a message box.
  if (!result.Ok()) {
    LogLine("RBGAME::LoadRhymeFile - ", m_RhymePath, ": ", result.fault);
    ShowMessageBoxWithTitle(m_RhymePath.c_str(), result.fault.c_str(), 0, 0);
    m_bRhymeFailed = true;
    return false;
  }
  m_Board.SetLayout(result.data);
  m_Pool.Load(result.data);
  return true;
}

void RBGAME::LoadCars() {
  // One player: the computer's car 1 and the child's car 2; two players:
  // cars 3 and 2.
  const char* first = m_nPlayers == 1 ? "bitmap\\rb\\car1.jpg" : "bitmap\\rb\\car3.jpg";
  // The cars may already hold pictures from an earlier choice of players, so both are released
  // before they are set up again.
  m_Cars[0].Release();
  m_Cars[1].Release();
  LogLine("RBGAME::LoadCars - players ", m_nPlayers, " first car ", first);
  // Each car is given a pointer to the board as its road, from which it can ask its places.
  m_Cars[0].SetupOnRoad(this, &m_Board, 0, first);
  m_Cars[1].SetupOnRoad(this, &m_Board, 1, "bitmap\\rb\\car2.jpg");
}

void RBGAME::Start() {
  LogLine("=== RBGAME::Start()");
  m_Bee.StopPointing();
  HidePointer();
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kMusic);
  m_Gate.StartClock();
  m_nRight = m_nWrong = m_nRightInRow = m_nWrongInRow = 0;
  // The old list is dropped before the choice screen opens, so none of its steps run on into the
  // new game.
  m_Seq.Reset();
  m_nPlayers = 1;
  OpenChoiceScreen();
  platform::SetCursorPos(sScreenWidth / 2, sScreenHeight / 2);
}

void RBGAME::LeaveAfterGame() {
  // A winner of -1, meaning none, is taken as car 0, which keeps the index valid. The prize
  // depends on how far that car came.
  const int square = m_Cars[static_cast<std::size_t>(std::max(0, m_nWinner))].Square();
  const int prize = PrizeGame(square);
  LogLine("RBGAME::LeaveAfterGame - winner ", m_nWinner + 1, " on square ", square, " prize ", prize, " right ",
          m_nRight, " wrong ", m_nWrong);
  // The brain screen gets the prize and sees to the leaving; the steps below are for leaving
  // without an item.
  if (EarnsBrainItem(m_nRight, m_nWrong)) {
    LeaveThroughBrainScreen(*this, prize);
    return;
  }
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(prize);
  // The scene is drawn anew before it is saved, so the hand is not in the saved picture. The
  // sounds stop before the switch is posted.
  RestoreGameScreen();
  SaveScreen();
  if (sDirectSound != nullptr) sDirectSound->StopAllSounds();
  CancelSoundQueue();
  ClearSoundQueue();
  platform::PostMessage(kSwitchGameMessage);
}

void RBGAME::LeaveByGuide() {
  // The message is only posted, so frames may still run before it is handled; clicks are switched
  // off first so that none acts in between.
  m_pClick = &RBGAME::NoClick;
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

void RBGAME::Release() {
  LogLine("=== RBGAME::Release()");
  // Voice and sequence stop before the pictures go, so no action is left running on released
  // objects.
  CancelSoundQueue();
  ClearSoundQueue();
  m_Seq.Reset();
  m_Flic.Close();
  m_Board.ReleasePictures();
  // The casts bring objects of different classes to their common base, so that one list can hold
  // them all.
  for (CGameObject* object : {static_cast<CGameObject*>(&m_Hand), static_cast<CGameObject*>(&m_CardAnim),
                              static_cast<CGameObject*>(&m_HappyTail), static_cast<CGameObject*>(&m_Cars[0]),
                              static_cast<CGameObject*>(&m_Cars[1]), static_cast<CGameObject*>(&m_Bubbles[0]),
                              static_cast<CGameObject*>(&m_Bubbles[1])}) {
    object->Release();
  }
  for (CGameObject& face : m_CardFaces) face.Release();
  m_Plus.ReleaseSprites();
  m_Minus.ReleaseSprites();
  m_Happy.ReleaseSprites();
  m_Bee.ReleaseSprites();
  m_Bird.ReleaseSprites();
  m_Wave.Release();
  m_Soldier.Release();
  m_Font.Release();
  m_Font2.Release();
  ReleaseSharedBackgroundBuffer();
  m_pBackground.reset();
  m_pScroll.reset();
  // Only the moves of the second car count.
  if (gpPlayerStat != nullptr && m_nRight + m_nWrong > 0) {
    gpPlayerStat->AddProgress(kCatalogueIndex, m_nRight, m_nWrong);
    // Cleared after being added, so a second Release does not count the same moves twice.
    m_nRight = m_nWrong = 0;
  }
  RuzudGame::Release();
}
