// The critter collection's life: its sounds, loading (crit.dat and the
// shuffle of the three orderings), start and release.
#include "play/crit/crit_game.h"

#include <cstdlib>
#include <memory>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

// Pairs each slot number with its wave file. Slots 4 to 13 must stay contiguous: ClickPlay picks
// one as kFirstAha plus 0 to 9 and tests the whole range to see whether one is still playing.
const SoundTableEntry CRITGAME::kSounds[] = {
    {kClickSound, "audio\\click.wav"},     {kBingSound, "audio\\bing.wav"},       {kWiSound, "audio\\wi.wav"},
    {kBebeSound, "audio\\bebe.wav"},       {kFirstAha, "audio\\critaha.wav"},     {5, "audio\\critaha2.wav"},
    {6, "audio\\critaha3.wav"},            {7, "audio\\critaha4.wav"},            {8, "audio\\critaha5.wav"},
    {9, "audio\\critaha6.wav"},            {10, "audio\\critaha7.wav"},           {11, "audio\\critaha8.wav"},
    {12, "audio\\critaha9.wav"},           {kLastAha, "audio\\criaha10.wav"},     {kGiggleSound, "audio\\giggle.wav"},
    {kGiggleSound2, "audio\\giggle.wav"},  {kAlmostSound, "audio\\almost.wav"},   {kBangSound, "audio\\c_bang.wav"},
    {kSilence10, "audio\\silent10.wav"},   {kSilence05, "audio\\silent05.wav"},
};

namespace {

// Called between the slow parts of Initialize; does nothing when there is no application object.
void DrawLoading() {
  if (RuzudGame::sApp != nullptr) RuzudGame::sApp->DrawLoadingScene();
}

}  // namespace

CRITGAME::CRITGAME() = default;
CRITGAME::~CRITGAME() = default;

// The base class gets the interface even when it is null; only the loading of this game's table
// needs a real one.
void CRITGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kSounds);
}

// Returns 0 when the catalogue cannot be used, after ReadCatalogue has shown the reason, and 1
// otherwise. The order matters: the background buffer must exist before SetBackground can paste
// into it, and Shuffle needs the count that ReadCatalogue sets.
int CRITGAME::Initialize() {
  LogLine("=== CRITGAME::Initialize()");
  HidePointer();
  mNumCrittersEarnedOnThisSession = 0;
  mNumOfCorrectItems = 0;
  m_nIncorrect = 0;
  m_bDebugOverlay = 0;
  m_Bee.Load(this, kBeeX, kBeeY, CFlyingGuide::kBee);
  DrawLoading();
  CreateSharedBackgroundBuffer();
  SetBackground(kEntryPicture);
  m_Hand.LoadSprite(kHandPicture, kNoTransColor);
  m_nHandHeight = m_Hand.GetHeight();
  m_nHandHalfWidth = m_Hand.GetWidth() / 2;
  m_BlackFont.Load(kBlackFont, 214, 230, 245, 0, 0, 0);
  m_RedFont.Load(kRedFont, 214, 230, 245, 0, 0, 0);
  // The critters are handed the address of m_Shared in ReadCatalogue, so the fonts are loaded and
  // set here first.
  m_Shared.black = &m_BlackFont;
  m_Shared.red = &m_RedFont;
  for (int i = 0; i < kCritStrips; ++i) {
    m_StepButtons[static_cast<size_t>(i)].LoadFromFile(kStepButtonX, kStepButtonY[i], kStepButtonPicture,
                                                        CGameButton::kNoTransparentColour);
    m_Companions[static_cast<size_t>(i)].LoadFromFile(kStepButtonX, kCompanionY[i], kCompanionPicture,
                                                       CGameButton::kNoTransparentColour);
  }
  m_RandomButton.LoadFromFile(kRandomX, kRandomY, kRandomPicture, CGameButton::kNoTransparentColour);
  DrawLoading();
  // The game the child came from is still the record's current one.
  const int gameLeft = gpPlayerStat != nullptr ? gpPlayerStat->GetCurrentGame() : 0;
  // The way out is settled on arrival, from the game the child came from; PlainExit later posts
  // the soldier's exit message.
  m_Soldier.Load(kSoldierX, ChooseExitMessageAfter(gameLeft), 0);
  if (!ReadCatalogue()) return 0;
  Shuffle();
  DrawLoading();
  m_Border.LoadSprite(kBorderPicture, kNoTransColor);
  m_PrintIcon.Load(kPrintIconPicture, kPrintIconX, kPrintIconY);
  CPrintIcon::Settings print;
  print.blinkMs = 10000;
  print.pauseMs = 10000;
  print.stopGameSounds = true;
  // Both clips can be playing when a print starts: the prompt of an earlier print and the how-to
  // clip that a click on the bee plays.
  print.promptsToStop = {kPrintDoneClip, kHowToClip};
  m_PrintIcon.Configure(print);
  return 1;
}

// Opens the language's catalogue, reads it and sets up the critters. Either failure shows a
// message box and returns 0; the file is closed on every path by its owner.
int CRITGAME::ReadCatalogue() {
  const std::string name = CritCatalogueName(GetLanguageFolder());
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(platform::OpenFile(name, "r"), &std::fclose);
  if (!file) {
    LogLine("CRITGAME::ReadCatalogue - cannot open ", name);
    ShowMessageBox(kCritCannotOpenMessage);
    return 0;
  }
  // Read into a local first, so a failed read leaves the layout, the count and the critters as
  // they were.
  CritCatalogue catalogue;
  const std::string error = ReadCritCatalogue(file.get(), &catalogue);
  if (!error.empty()) {
    LogLine("CRITGAME::ReadCatalogue - ", error);
    ShowMessageBox(error.c_str());
    return 0;
  }
  // Copied before the loop, because each critter is loaded with a pointer to m_Shared.
  m_Shared.layout = catalogue.layout;
  m_nCount = catalogue.count;
  for (int i = 0; i < m_nCount; ++i) {
    CCritObject& critter = m_Critters[static_cast<size_t>(i)];
    critter.LoadAndSet(&m_Shared, catalogue.critters[static_cast<size_t>(i)], i, sVBHandle);
    // All three orderings start in file order. They point into m_Critters, a fixed array, so the
    // pointers hold for as long as the game object does.
    for (auto& order : m_Order) order[static_cast<size_t>(i)] = &critter;
  }
  LogLine("CRITGAME::ReadCatalogue - ", m_nCount, " critters");
  return 1;
}

// Mixes the orderings by swaps alone, so each still holds every critter exactly once and any whole
// critter can be made from the three columns. The count must be at least 1 for the remainders
// below, which the catalogue's check of 1 to 30 ensures.
void CRITGAME::Shuffle() {
  // Each pass swaps two entries of each ordering, head, body then tail.
  for (int pass = 0; pass < 2000; ++pass) {
    for (auto& order : m_Order) {
      // Both are in 0 to m_nCount - 1, so the unused null entries past the count are never swapped
      // in. Drawing the same number twice changes nothing.
      const int a = std::rand() % m_nCount;
      const int b = std::rand() % m_nCount;
      std::swap(order[static_cast<size_t>(a)], order[static_cast<size_t>(b)]);
    }
  }
  // With three critters the log might read " | 2 0 1 | 0 1 2 | 1 2 0", one group a column.
  std::string text;
  for (const auto& order : m_Order) {
    text += " |";
    for (int i = 0; i < m_nCount; ++i) text += " " + std::to_string(order[static_cast<size_t>(i)]->Index());
  }
  LogLine("CRITGAME::Shuffle - orderings", text);
}

// Puts up the title and leaves the rest to the step machine: TitleStep runs from here on, and a
// click goes to ClickTitle, which opens the play screen.
void CRITGAME::Start() {
  LogLine("=== CRITGAME::Start()");
  m_bClicksAccepted = 1;
  platform::SetCursorPos(kCentreX, kCentreY);
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_Gate.m_nStepClock = 0;
  // HandleButtonDown ignores clicks while this is 0, so the title takes none until the hand is
  // shown.
  m_bHandShown = 0;
  m_Steps.SetOnStepChange(&CRITGAME::ZeroSecondClock);
  m_Steps.SetMainStep(&CRITGAME::PlayStep);
  m_Steps.SetDraw(&CRITGAME::DrawTitle);
  DrawTitle();
  PlaySoundQueue(1, kTitleClip);
  m_Steps.SetStep(&CRITGAME::TitleStep);
  m_pClickHandler = &CRITGAME::ClickTitle;
  m_bFirstVisit = 1;
}

// Frees what Initialize loaded, then writes the visit's result to the player record.
void CRITGAME::Release() {
  LogLine("=== CRITGAME::Release()");
  StopMusic();
  m_Soldier.StopBlinking();
  m_Soldier.Release();
  m_Background.FreeBits();
  m_Bee.ReleaseSprites();
  m_Hand.Release();
  for (auto& button : m_StepButtons) button.ReleaseSprites();
  for (auto& button : m_Companions) button.ReleaseSprites();
  m_RandomButton.ReleaseSprites();
  m_Sparkle.Close();
  m_BlackFont.Release();
  m_RedFont.Release();
  for (CCritObject& critter : m_Critters) critter.ReleaseAll();
  m_Border.Release();
  m_PrintIcon.Release();
  // From here a late click or step lands in an empty method instead of one that uses released
  // pictures.
  m_pClickHandler = &CRITGAME::NoPoint;
  m_Steps.SetStep(&CRITGAME::EmptyStep);
  RuzudGame::Release();
  ReleaseSharedBackgroundBuffer();
  // A visit in which nothing was counted adds no progress entry.
  if (gpPlayerStat != nullptr && mNumOfCorrectItems + m_nIncorrect >= 1) {
    gpPlayerStat->AddProgress(kStatsIndex, mNumOfCorrectItems, m_nIncorrect);
  }
}

// Redraws with the step machine's current draw method, so whichever screen was up comes back.
// Clearing the hand flag also holds clicks off until the hand is shown again.
void CRITGAME::RestoreGameScreen() {
  m_bHandShown = 0;
  m_Steps.Draw();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}

void CRITGAME::SetBackground(const char* picture) {
  // A picture that does not load leaves the last one in place.
  if (!m_Background.LoadFile(picture)) return;
  // A negative handle means there is no shared buffer; the picture is then loaded but not pasted.
  if (sBackgroundVB < 0) return;
  PasteFullScreenDib(sBackgroundVB, &m_Background);
}

// Asks for the previous game where Initialize asked for the current one: by the time this is used,
// on the way out, this game has become the current one. 0 without a player record.
int CRITGAME::GameLeft() const { return gpPlayerStat != nullptr ? gpPlayerStat->GetPreviousGame() : 0; }

int CRITGAME::CountEarned() const {
  int earned = 0;
  // Stops at m_nCount, since the array has room for 30 critters whatever the file holds.
  for (int i = 0; i < m_nCount; ++i) earned += m_Critters[static_cast<size_t>(i)].IsEarned() ? 1 : 0;
  return earned;
}

// The first test keeps an empty collection, 0 of 0, from passing as a full one.
bool CRITGAME::AllEarned() const { return m_nCount > 0 && CountEarned() == m_nCount; }

// Clears the earned flags in the player record, so without a record there is nothing to do.
void CRITGAME::ClearAlbum() {
  if (gpPlayerStat == nullptr) return;
  LogLine("CRITGAME::ClearAlbum - the album starts again");
  gpPlayerStat->m_CritGame.critEarned.fill(0);
}
