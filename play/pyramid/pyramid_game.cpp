// The block hunt's life: its sounds, loading, start and release, and the
// record's fields it keeps.
#include "play/pyramid/pyramid_game.h"

#include <string>

#include "common/debug_log.h"
#include "display/pictures/picture_paths.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "platform/input.h"
#include "players/record/player_stat.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

// Ties each sound id to its clip; SetupDirectSound loads the whole table. The praise ids run in
// threes from kTwoPlayerPraise and kOnePlayerPraise, and the timer ids run from
// kPyramidTimerSoundId, 25 to 28, so new ids must not break into these runs.
const SoundTableEntry PYRAMIDGAME::kSounds[] = {
    {kClickSound, "audio\\click.wav"},
    {kNotTakeableSound, "audio\\p6004.wav"},
    {kTwoPlayerPraise, "audio\\p36031.wav"},
    {kTwoPlayerPraise + 1, "audio\\p36032.wav"},
    {kTwoPlayerPraise + 2, "audio\\p36033.wav"},
    {kOnePlayerPraise, "audio\\p36014.wav"},
    {kOnePlayerPraise + 1, "audio\\p36015.wav"},
    {kOnePlayerPraise + 2, "audio\\p36016.wav"},
    {kYeah7Sound, "audio\\pmyeah7.wav"},
    {kYeah8Sound, "audio\\pmyeah8.wav"},
    {kBingSound, "audio\\bing.wav"},
    {kSecondPlayerTimeout, "audio\\p36037.wav"},
    {kFirstPlayerTimeout, "audio\\p36038.wav"},
    {15, "audio\\p36039.wav"},
    {kHintSound, "audio\\p36039.wav"},
    {kNoPairSound, "audio\\p36040.wav"},
    {kSilence10, "audio\\silent10.wav"},
    {kSilence20, "audio\\silent20.wav"},
    {kSilence05, "audio\\silent05.wav"},
    {kTurnPassesSound, "audio\\p36041.wav"},
    {kPyramidTimerSoundId, "audio\\timer1.wav"},
    {kPyramidTimerSoundId + 1, "audio\\timer2.wav"},
    {kPyramidTimerSoundId + 2, "audio\\timer3.wav"},
    {kPyramidTimerSoundId + 3, "audio\\timer4.wav"},
};

namespace {

// The order matters: ClickDeveloperButtons takes button 0 as the next alternate, 1 as the next
// level and 2 as the cheat switch. kDeveloperX follows the same order.
constexpr const char* kDeveloperPictures[] = {"bitmap\\pyramid\\newbtn.jpg", "bitmap\\pyramid\\laybtn.jpg",
                                              "bitmap\\pyramid\\cheatbtn.jpg"};
constexpr int kDeveloperX[] = {10, 70, 400};
constexpr int kDeveloperY = 10;
constexpr const char* kChoicePictures[] = {"bitmap\\pyramid\\choice1.jpg", "bitmap\\pyramid\\choice2.jpg",
                                           "bitmap\\pyramid\\choice3.jpg"};
// Three panels and two gaps take 3 x 180 + 2 x 20 = 580 of the 640 pixels, so the row starts at x
// 30 and the choices stand at 30, 230 and 430.
constexpr int kChoiceWidth = 180, kChoiceHeight = 140, kChoiceGap = 20;

bool PictureExists(const char* name) { return platform::FileExists(PicturePath(name)); }

}  // namespace

PYRAMIDGAME::PYRAMIDGAME() = default;
PYRAMIDGAME::~PYRAMIDGAME() = default;

// The base class gets the pointer even when it is null; just the table load needs a real
// interface.
void PYRAMIDGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kSounds);
}

// Loads the pictures that outlive a single board and puts each object in its place. The order
// counts where one picture's size places another, and where the sticker sheet is renewed before
// its buttons are made. Release undoes this work.
int PYRAMIDGAME::Initialize() {
  LogLine("=== PYRAMIDGAME::Initialize()");
  HidePointer();
  m_Background.LoadFile(kBackgroundPicture);
  CreateSharedBackgroundBuffer();
  // The paste needs both a buffer handle and decoded picture bits; when either is missing the
  // shared buffer is left as it was created.
  if (sBackgroundVB >= 0 && m_Background.GetBits() != nullptr) PasteFullScreenDib(sBackgroundVB, &m_Background);
  m_Hand.LoadSprite(kHandPicture, kNoTransColor);
  m_nHandHeight = m_Hand.GetHeight();
  // Size values of the hand are kept once here, after the sprite is loaded, since they come from
  // the picture.
  m_nHandHalfWidth = m_Hand.GetWidth() / 2;
  m_Soldier.Load(0, ChooseExitMessage(), 0);
  for (int i = 0; i < 3; ++i) {
    m_DeveloperButtons[static_cast<size_t>(i)].SetupFromFile(kDeveloperX[i], kDeveloperY, kDeveloperPictures[i]);
  }
  for (CGameObject& bubble : m_Bubbles) {
    bubble.SetupFromFile(0, 0, kBubblePicture);
    bubble.Hide();
  }
  // Loaded at 0, 0 first because its width is needed to centre it on x 320. A stack 200 wide lands
  // at x 220, and the bird's start screen place is then 315 - 200 = 115.
  m_Stack.SetupFromFile(0, 0, kStackPicture);
  m_Stack.SetPosition(320 - m_Stack.GetWidth() / 2, kBirdY + 90);
  const int birdX = 315 - m_Stack.GetWidth();
  m_Bird.Load(this, kBirdBoardX, kBirdBoardY, birdX, kBirdY, 0);
  m_Wave.Setup(0, kWaveX, kWaveY);
  m_Arrow.SetupFromFile(kArrowX, kArrowY, kArrowPicture);
  m_Arrow.Hide();
  m_Cards[0].LoadFromFile(kCardX, kCard1Y, kLeadCardPicture, CGameButton::kNoTransparentColour);
  // The second player's card is drawn only when the media have it.
  m_bSecondCard = PictureExists(kSecondCardPicture);
  // Without the picture m_Cards[1] stays unloaded, so m_bSecondCard has to be tested before the
  // card is drawn.
  if (m_bSecondCard) m_Cards[1].LoadFromFile(kCardX, kCard2Y, kSecondCardPicture, CGameButton::kNoTransparentColour);
  m_Scores[0].Setup(0, kScoreX, kScore1Y, kDigitsPicture, 2, sVBHandle);
  m_Scores[1].Setup(0, kScoreX, kScore2Y, kDigitsPicture, 2, sVBHandle);
  // The three choices side by side above the bird; a missing picture is a
  // labelled panel hit by its rectangle.
  const int left = (640 - 3 * kChoiceWidth - 2 * kChoiceGap) / 2;
  for (int i = 0; i < 3; ++i) {
    CGameObject& choice = m_Choices[static_cast<size_t>(i)];
    choice.SetPlaceholderSize(kChoiceWidth, kChoiceHeight);
    // The result is kept because ClickStart tests a loaded picture by its opaque area and a
    // placeholder by its rectangle. The placeholder size is set before the load so that it is
    // known if the load fails.
    m_ChoiceLoaded[static_cast<size_t>(i)] =
        choice.SetupFromFile(left + i * (kChoiceWidth + kChoiceGap), kChoiceY, kChoicePictures[i]) != 0;
  }
  m_Highlight.SetupFromFile(0, 0, kHighlightPicture);
  m_Shadow.SetupFromFile(0, 0, kShadowPicture);
  // A full sheet is replaced first; in the other order the buttons would still show the old
  // stickers.
  RenewStickersWhenFull();
  LoadStickerButtons();
  m_bDeveloper = 0;
  m_nCorrect = m_nIncorrect = 0;
  return 1;
}

// The frame gate and the step machine are made ready before StartScreen, so the first screen
// already finds a running clock, the step change hook and the main step in place.
void PYRAMIDGAME::Start() {
  LogLine("=== PYRAMIDGAME::Start()");
  platform::SetCursorPos(320, 240);
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  // Zeroes the gate's step clock on a step change, so that time in a step is counted from its own
  // beginning.
  m_Steps.SetOnStepChange(&PYRAMIDGAME::ZeroStepClock);
  m_Steps.SetMainStep(&PYRAMIDGAME::TurnStep);
  StartScreen();
}

// Stops the music and the blinking before the pictures go, then frees what Initialize loaded and
// the board laid since. The shared background buffer goes last, after the base class has released
// its part.
void PYRAMIDGAME::Release() {
  LogLine("=== PYRAMIDGAME::Release()");
  StopMusic();
  m_Soldier.StopBlinking();
  m_Background.FreeBits();
  m_Soldier.Release();
  m_Bird.ReleaseSprites();
  m_Wave.Release();
  for (CRollingNumber& score : m_Scores) score.Release();
  for (CGameButton& card : m_Cards) card.ReleaseSprites();
  for (CGameButton& sticker : m_Stickers) sticker.ReleaseSprites();
  for (CGameObject* object : {&m_Hand, &m_Stack, &m_Arrow, &m_Highlight, &m_Shadow}) {
    object->Release();
  }
  for (CGameObject& bubble : m_Bubbles) bubble.Release();
  // One loop can serve both members because they have the same type, an array of three
  // CGameObject; a group of another size needs its own loop.
  for (auto* group : {&m_Choices, &m_DeveloperButtons}) {
    for (CGameObject& object : *group) object.Release();
  }
  m_NewSticker.ReleaseSprites();
  m_Sparkle.Close();
  ReleaseBoard();
  // From here a click handler or step that still runs is an empty method and cannot touch the
  // released board.
  m_pClickHandler = &PYRAMIDGAME::NoPoint;
  m_Steps.SetStep(&PYRAMIDGAME::EmptyStep);
  RuzudGame::Release();
  ReleaseSharedBackgroundBuffer();
}

void PYRAMIDGAME::RestoreGameScreen() {
  m_Steps.Draw();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}

// Points into the current player's record, which the game does not own. It is null when no player
// is loaded, so callers test it, and it should be fetched anew instead of being kept.
PyramidGameSection* PYRAMIDGAME::Section() const {
  return gpPlayerStat != nullptr ? &gpPlayerStat->m_PyramidGame : nullptr;
}

PyramidLevel PYRAMIDGAME::RecordLevel() const {
  const PyramidGameSection* section = Section();
  // Without a record the default PyramidLevel stands in.
  if (section == nullptr) return {};
  return {section->lastLevelPlayed, section->lastLevelAlternatePlayed};
}

// The level is kept in the record and not in a field of the game, so a change here reaches the
// screen once the board is loaded again, as Reload does. Without a record the change is dropped.
void PYRAMIDGAME::SetRecordLevel(PyramidLevel level) {
  PyramidGameSection* section = Section();
  if (section == nullptr) return;
  section->lastLevelPlayed = level.level;
  section->lastLevelAlternatePlayed = level.alternate;
}

// Read from the record at each call, so a switched flag counts from the next test of a tile.
// Without a player the classic rule holds.
int PYRAMIDGAME::Rule() const {
  return gpPlayerStat != nullptr && gpPlayerStat->m_nBlockHuntFlag != 0 ? CPyramidTile::kMovableRule
                                                                         : CPyramidTile::kClassicRule;
}

// ---- Stickers ----

int PYRAMIDGAME::EarnedStickers() const {
  const PyramidGameSection* section = Section();
  if (section == nullptr) return 0;
  int earned = 0;
  // A value of exactly 1 marks a sticker as earned; LoadStickerButtons enables its buttons by the
  // same test.
  for (const StickerPair& sticker : section->stickers) earned += sticker.second == 1 ? 1 : 0;
  return earned;
}

void PYRAMIDGAME::RenewStickersWhenFull() {
  if (gpPlayerStat == nullptr || EarnedStickers() < kNumStickers) return;
  LogLine("PYRAMIDGAME::RenewStickersWhenFull - a new sheet");
  gpPlayerStat->ShuffleStickers();
}

// Can be called again at any time to bring the row in line with the record, since each button
// drops its old sprites before loading.
void PYRAMIDGAME::LoadStickerButtons() {
  const PyramidGameSection* section = Section();
  for (int k = 0; k < kNumStickers; ++k) {
    CGameButton& button = m_Stickers[static_cast<size_t>(k)];
    button.ReleaseSprites();
    const StickerPair sticker = section != nullptr ? section->stickers[static_cast<size_t>(k)] : StickerPair{};
    // Sticker numbers count from 0 and the files from 1: number 0 is 1.jpg. The place k sets just
    // the position, so k = 2 stands at x 70 + 2 x 45 = 160.
    const std::string name = "bitmap\\pyramid\\stickers\\" + std::to_string(sticker.number + 1) + ".jpg";
    button.LoadFromFile(kStickerX + kStickerStep * k, kStickerY, name.c_str(), CGameButton::kNoTransparentColour);
    if (sticker.second == 1) {
      button.Enable();
    } else {
      button.Disable();
    }
  }
}
