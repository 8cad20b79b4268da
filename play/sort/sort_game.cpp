// The sorting machine's life: its sounds, loading, start and release, and
// the item read from the catalogue.
#include "play/sort/sort_game.h"

#include <cstdio>
#include <memory>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "platform/files.h"
#include "platform/input.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

// Carries a visit from loading to release. Initialize loads the pictures and zeroes the counters;
// Start pastes the play picture, loads an item and goes on to BeginPlay or, on a first visit, to
// the demonstration. Start and LoadAndPlay both rely on LoadAndSet, which reads the catalogue,
// fills the strips and shuffles them; when it fails they call Leave and do not begin play. The
// item number lives in the player record, and Release adds the visit's counts there.
const SoundTableEntry SORTGAME::kSounds[] = {
    {kGrabSound, "audio\\clap1.wav"},  {kSilence10, "audio\\silent10.wav"}, {kSwapSound, "audio\\c_bang.wav"},
    {kDropSound, "audio\\brding.wav"}, {kCheckSound, "audio\\click.wav"},   {kWrongSound, "audio\\b3011.wav"},
    {kRightSound, "audio\\bing.wav"},  {kPraiseSound, "audio\\cyeagood.wav"}, {kSilence01, "audio\\silent01.wav"},
};

namespace {

void ShowLoadingClock() {
  if (RuzudGame::sApp != nullptr) RuzudGame::sApp->DrawLoadingScene();
}

}  // namespace

SORTGAME::SORTGAME() = default;
SORTGAME::~SORTGAME() = default;

void SORTGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kSounds);
}

int SORTGAME::Initialize() {
  LogLine("=== SORTGAME::Initialize()");
  HidePointer();
  // m_nSolved and m_nFailed reach the player record in Release; m_nPicturesThisVisit decides which
  // way Leave goes out and how many brain items ExitFlow awards.
  m_nSolved = 0;
  m_nFailed = 0;
  m_nPicturesThisVisit = 0;
  m_Background.LoadFile(kEntryPicture);
  CreateSharedBackgroundBuffer();
  ShowLoadingClock();
  m_Hand.LoadSprite(kHandPicture, kNoTransColor);
  m_nHandHeight = m_Hand.GetHeight();
  m_nHandHalfWidth = m_Hand.GetWidth() / 2;
  ShowLoadingClock();
  m_Soldier.Load(kSoldierX, ChooseExitMessage(), 0);
  ShowLoadingClock();
  m_Bee.Load(this, kBeeX, kBeeY, CFlyingGuide::kBee);
  m_Bee.SetFacing(CFlyingGuide::kFacingLeft);
  m_Bee.SetArrivalFacing(CFlyingGuide::kFacingLeft);
  ShowLoadingClock();
  m_DoneButton.LoadFromFile(kDoneX, kDoneY, kDonePicture, CGameButton::kNoTransparentColour);
  m_Crane.LoadSprite(kCranePicture, kNoTransColor);
  m_Crane.SetPosition(kDoneX, kDoneY);
  ShowLoadingClock();
  return 1;
}

void SORTGAME::Start() {
  LogLine("=== SORTGAME::Start()");
  m_bMouseEnabled = 1;
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_bInputEnabled = 1;
  platform::SetCursorPos(kCentreX, kCentreY);
  m_Cursor = platform::Point{kCentreX, kCentreY};
  m_PreviousCursor = m_Cursor;
  if (sBackgroundVB >= 0 && m_Background.GetBits() != nullptr) PasteFullScreenDib(sBackgroundVB, &m_Background);
  m_Steps.SetMainStep(&SORTGAME::PlayStep);
  m_Steps.SetDraw(&SORTGAME::DrawCurrent);
  // The new game.
  PlayMusic(kMusic);
  m_Background.LoadFile(kPlayPicture);
  if (sBackgroundVB >= 0) {
    // Cleared first, so a play picture without pixels leaves an empty buffer and not the entry
    // picture pasted above.
    ClearVirtualBuffer(sBackgroundVB, 0);
    if (m_Background.GetBits() != nullptr) PasteFullScreenDib(sBackgroundVB, &m_Background);
  }
  if (!LoadAndSet()) {
    Leave();
    return;
  }
  DrawStage();
  HandlersOff();
  if (gpPlayerStat == nullptr || gpPlayerStat->m_SortGame.firstTime == 0) {
    BeginPlay();
    return;
  }
  PlaySoundQueue(2, kIntroClip, kSilence10);
  // Cleared before the demonstration has played, so a child who leaves halfway does not get it
  // again on the next visit.
  gpPlayerStat->m_SortGame.firstTime = 0;
  m_bInputEnabled = 0;
  m_Steps.AfterVoice(nullptr, &SORTGAME::StartDemonstration);
}

void SORTGAME::Release() {
  LogLine("=== SORTGAME::Release()");
  StopMusic();
  m_Soldier.Release();
  m_DoneButton.ReleaseSprites();
  m_DoneButton.Release();
  m_Background.FreeBits();
  m_Hand.Release();
  HandlersOff();
  // The step is emptied before the strips are released, so a step run after this point does not
  // work on them.
  m_Steps.SetStep(&SORTGAME::EmptyStep);
  RuzudGame::Release();
  ReleaseSharedBackgroundBuffer();
  for (CSortPiece& piece : m_Pieces) piece.ReleasePiece();
  m_Bee.ReleaseSprites();
  m_Crane.Release();
  if (gpPlayerStat != nullptr && m_nSolved + m_nFailed >= 1) {
    gpPlayerStat->AddProgress(kStatsIndex, m_nSolved, m_nFailed);
  }
}

void SORTGAME::RestoreGameScreen() {
  m_bInputEnabled = 0;
  DrawCurrent();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}

int SORTGAME::CurrentItem() const { return gpPlayerStat != nullptr ? gpPlayerStat->m_SortGame.currentItem : 1; }

// Without a player record the number is dropped and CurrentItem keeps answering 1, so the same
// item is loaded again.
void SORTGAME::SetCurrentItem(int item) {
  if (gpPlayerStat != nullptr) gpPlayerStat->m_SortGame.currentItem = item;
}

// The index is the piece, the value the place where it stands. Entries from m_nCols on belong to
// pieces the item does not use, so callers pass m_nCols along.
SortPositions SORTGAME::Positions() const {
  SortPositions positions{};
  for (size_t i = 0; i < positions.size(); ++i) positions[i] = m_Pieces[i].GetPosition();
  return positions;
}

void SORTGAME::SetPositions(const SortPositions& positions) {
  for (size_t i = 0; i < positions.size(); ++i) m_Pieces[i].SetStripPosition(positions[i]);
}

int SORTGAME::LoadAndSet() {
  m_nIdle = 0;
  m_nHeld = -1;
  const std::string name = SortCatalogueName(GetLanguageFolder());
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(platform::OpenFile(name, "r"), &std::fclose);
  if (!file) {
    LogLine("SORTGAME::LoadAndSet - cannot open ", name);
    ShowMessageBox(kSortCannotOpenMessage);
    return 0;
  }
  // Must come before the strips load: it resets sLoaded, which makes the first strip read the new
  // item's images.
  CSortPiece::ClearShared();
  int current = CurrentItem();
  SortCatalogue catalogue;
  const std::string error = ReadSortCatalogue(file.get(), &current, &catalogue, name);
  // Written back before the error check, so a number the reader has corrected is kept even when
  // the item cannot be played.
  SetCurrentItem(current);
  m_nNumItems = catalogue.numItems;
  if (!error.empty()) {
    LogLine("SORTGAME::LoadAndSet - ", error);
    // A fault of the file said already (a stage number missing, a count the
    // file does not hold) is what stops the item: one message is enough.
    CBadFileNotice(name).Refusal(error);
    // With no columns, Grab finds no strip to pick up and the bee gives no instruction.
    m_nCols = 0;
    return 0;
  }
  m_nCols = catalogue.item.cols;
  for (int i = 0; i < m_nCols; ++i) {
    m_Pieces[static_cast<size_t>(i)].LoadAndSet(sVBHandle, catalogue, i);
    ShowLoadingClock();
  }
  SortPositions positions = Positions();
  ShuffleSortPositions(positions, m_nCols);
  // Loading left each strip in its own column; this moves them to the shuffled places and
  // recomputes x. With a stage 480 wide at left 60 and 3 columns, positions 2 0 1 give x 380, 60
  // and 220.
  SetPositions(positions);
  std::string order;
  for (int i = 0; i < m_nCols; ++i) order += " " + std::to_string(positions[static_cast<size_t>(i)]);
  LogLine("SORTGAME::LoadAndSet - item ", current, " of ", m_nNumItems, ", positions", order);
  return 1;
}

void SORTGAME::LoadAndPlay() {
  if (!LoadAndSet()) {
    Leave();
    return;
  }
  BeginPlay();
}
