// The gold-cart game's life: its sounds, loading, start and release, and
// the record's "#GOLD" section read and written.
#include "play/gold/gold_game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "platform/files.h"
#include "platform/input.h"
#include "play/gold/gold_sounds.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/hand_cursor.h"

// Brings the gold-cart game up, sets it going and takes it down. Initialize reads the catalogue
// into m_Data and builds the carts, the pieces and the level manager from it in that order, since
// a piece is attached to its cart and the manager is handed both. Start then gives the mouse and
// the steps to the play. Release writes the level and the cart counts to the player's record
// before it lets go of the carts and pictures.
GOLDGAME::GOLDGAME() { m_Gate.m_nFrameInterval = kFrameInterval; }

GOLDGAME::~GOLDGAME() = default;

void GOLDGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kGoldSounds);
}

// Points into gpPlayerStat, so a write through it changes the record itself. It is null while
// there is no player record, and the callers test for that.
GoldSection* GOLDGAME::Record() const { return gpPlayerStat != nullptr ? &gpPlayerStat->m_Gold : nullptr; }

// Both failures, a file that does not open and one that ReadGoldData rejects, are logged and shown
// here, so Initialize just gives up on false.
bool GOLDGAME::LoadCatalogue() {
  const platform::UniqueFile file(platform::OpenFile(kGoldDataFile, "rt"));
  if (!file) {
    LogLine("GOLDGAME::Initialize - cannot open ", kGoldDataFile);
    ShowMessageBox(kGoldCartCannotOpen);
    return false;
  }
  const std::string error = ReadGoldData(file.get(), &m_Data);
  if (!error.empty()) {
    LogLine("GOLDGAME::Initialize - ", error);
    ShowMessageBox(error.c_str());
    return false;
  }
  return true;
}

int GOLDGAME::Initialize() {
  LogLine("=== GOLDGAME::Initialize()");
  // The catalogue first: one the game cannot play on stops it here, before
  // anything is loaded.
  if (!LoadCatalogue()) return 0;
  // Release writes the record only when this is set. A load stopped by the catalogue therefore
  // leaves the saved level and pieces alone instead of overwriting them with defaults.
  m_bLoaded = true;
  char music[32];
  std::snprintf(music, sizeof music, kMusicPattern, kMusicNumber);
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(music);
  HidePointer();
  m_Background.LoadFile(kBackgroundPicture);
  if (CreateSharedBackgroundBuffer()) {
    // Cleared first, so that a background picture without bits leaves a plain buffer and not old
    // contents.
    ClearVirtualBuffer(sBackgroundVB, 0);
    if (m_Background.GetBits() != nullptr) PasteFullScreenDib(sBackgroundVB, &m_Background);
  }
  m_Foreground.LoadSprite(kForegroundPicture, kNoTransColor);
  // Stands the picture on the bottom edge: on a screen 480 high, a picture 60 high goes to y 420.
  m_Foreground.SetPosition(0, sScreenHeight - m_Foreground.GetHeight());
  m_Hand.LoadSprite(kHandPicture, kNoTransColor);
  m_Soldier.Load(kSoldierX, CSoldierGuide::kNextGameMessage, 0);
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(kGameIdBack);
  m_Moth.Load(this, kMothX, kMothY, CFlyingGuide::kMoth);
  m_Moth.SetFacing(CFlyingGuide::kFacingRight);

  m_Train.SetMultipleSprites(kTrainPicture, kTrainFrames);
  m_Train.SetFrameRange(0, kTrainFrames - 1);
  m_Train.Place(kTrainX, kTrainY, kTrainStep, kTrainStep);
  m_Font.Load(kFontPicture, kFontKey, kFontKey, kFontKey, 1, 0, 0);
  m_Shadow.LoadSprite(kShadowPicture, kNoTransColor);
  for (int i = 0; i < kGoldCartCount; ++i) {
    // The carts are given the addresses of the shared font and shadow, so these belong to the game
    // and are released after the carts.
    m_Carts[static_cast<size_t>(i)].Setup(i, kCartSounds[i], m_Data.carts[static_cast<size_t>(i)], &m_Font, &m_Shadow);
  }
  PlaceCarts();
  m_Spiders.Load(kSpiderPicture);
  LoadPieces();
  const GoldSection* record = Record();
  // Without a record the play begins at level 1; a recorded level is bounded to the table by
  // Setup. The manager works on these same pieces and carts, not on copies, and sets the carts'
  // capacity.
  m_Levels.Setup(&m_Data, m_Pieces, m_Carts, record != nullptr ? record->level : 1);
  LogLine("--- END OF GOLDGAME::Initialize() level ", m_Levels.GetLevel(), " of ", m_Levels.GetNumLevels());
  return 1;
}

// Loads each alternate's strip once and lets the pieces share it: a piece gets a span over the
// strip's frames and owns no picture. The strips must therefore outlive the pieces' use of them.
void GOLDGAME::LoadPieces() {
  const int alternates = m_Data.numAlternates;
  const int frames = m_Data.numFrames;
  m_PiecePictures.clear();
  for (int kind = 0; kind < kGoldCartCount; ++kind) {
    const GoldKind& data = m_Data.kinds[static_cast<size_t>(kind)];
    for (const std::string& picture : data.alternates) {
      auto strip = std::make_unique<CGameObject>();
      strip->SetMultipleSprites(picture.c_str(), frames);
      m_PiecePictures.push_back(std::move(strip));
    }
    m_DropPictures[static_cast<size_t>(kind)].SetMultipleSprites(data.drop.c_str(), CGoldPieceDrop::kFrames);
  }
  // Turns the time per drop frame into a number of draws: 500 ms at 50 ms a frame gives 10.
  const int dropDraws = static_cast<int>(kDropFrameTime / kFrameInterval);
  for (int i = 0; i < kPieceCount; ++i) {
    // Piece i is of kind i mod 3, showing one of its own kind's alternates.
    const int kind = i % kGoldCartCount;
    // The remainder needs at least one alternate; a count of zero would divide by zero.
    const int alternate = std::rand() % alternates;
    // The strips lie kind after kind: with 4 alternates, alternate 1 of kind 2 is at 2 * 4 + 1 =
    // 9.
    CGameObject& strip = *m_PiecePictures[static_cast<size_t>(kind * alternates + alternate)];
    CGameObject& drop = m_DropPictures[static_cast<size_t>(kind)];
    m_Pieces[static_cast<size_t>(i)].Attach(
        kind, &m_Carts[static_cast<size_t>(kind)], std::span<CSprite>(strip.m_pFrames, static_cast<size_t>(frames)),
        std::span<CSprite>(drop.m_pFrames, static_cast<size_t>(CGoldPieceDrop::kFrames)), dropDraws);
    m_Pieces[static_cast<size_t>(i)].SetFrameTimeLimit(2);
  }
}

void GOLDGAME::Start() {
  LogLine("=== GOLDGAME::Start()");
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_Gate.m_nStepClock = 0;
  // The mouse steers: its moves are read against the centre, to which the
  // cursor goes back after each.
  platform::SetRelativeSteering(true);
  platform::SetCursorPos(kCentreX, kCentreY);
  // Both points start at the centre, so the first move is measured from there: a cursor at x 350
  // steers the train by 30.
  m_Cursor = m_PreviousPoint = platform::Point{kCentreX, kCentreY};
  m_pMoveHandler = &GOLDGAME::SteerTrain;
  m_Steps.SetOnStepChange(&GOLDGAME::ZeroSecondClock);
  m_Steps.SetMainStep(&GOLDGAME::PlayStep);
  m_Steps.SetDraw(&GOLDGAME::AnimateScene);
  GoldSection* record = Record();
  if (record != nullptr && record->firstTimePlaying) {
    PlaySoundQueue(1, kFirstTimeVoice);
    // Cleared as soon as the voice is queued, so the next start with this record goes without it.
    record->firstTimePlaying = 0;
  }
  DrawScene();
  m_bClicksEnabled = 1;
  m_Steps.AfterVoice(&GOLDGAME::SetupPlay);
}

void GOLDGAME::Release() {
  LogLine("=== GOLDGAME::Release()");
  GoldSection* record = Record();
  // The counts are read here because the carts are released further down.
  if (m_bLoaded && record != nullptr) {
    record->level = m_Levels.GetLevel();
    for (int i = 0; i < kGoldCartCount; ++i) {
      record->piecesEarned[static_cast<size_t>(i)] = m_Carts[static_cast<size_t>(i)].GetCount();
    }
    LogLine("GOLDGAME::Release - level ", record->level, " carts ", record->piecesEarned[0], " ",
            record->piecesEarned[1], " ", record->piecesEarned[2]);
  }
  StopMusic();
  ClearSoundQueue();
  // The step and both point handlers now lead to empty functions, so a late step, click or move
  // does not run play code on released pictures.
  m_Steps.SetStep(&GOLDGAME::EmptyStep);
  m_pClickHandler = m_pMoveHandler = &GOLDGAME::NoPoint;
  platform::SetRelativeSteering(false);
  m_Soldier.StopBlinking();
  m_Soldier.Release();
  m_Spiders.Release();
  for (CGoldCartPiece& cart : m_Carts) cart.ReleaseCart();
  m_Train.Release();
  m_Moth.ReleaseSprites();
  m_Hand.Release();
  m_Shadow.Release();
  m_Font.Release();
  m_Foreground.Release();
  m_Background.FreeBits();
  // The pieces and their drop effects still refer to the shared frames, so they are reset before
  // the strips and drop pictures go.
  for (CGoldPiece& piece : m_Pieces) {
    piece.m_Drop.Init();
    piece.Init();
  }
  m_PiecePictures.clear();
  for (CGameObject& drop : m_DropPictures) drop.Release();
  ReleaseSharedBackgroundBuffer();
  RuzudGame::Release();
}

void GOLDGAME::RestoreGameScreen() {
  DrawScene();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}
