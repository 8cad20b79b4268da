// The colouring book's life: its sounds, loading, start, release and the
// restore slot.
#include "painting/colpat/colpat_game.h"

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "painting/colpat/colpat_lines.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/leave_game.h"

// Clips played through PlaySoundQueue may be given by these numbers or by path; the spoken prompts
// are not in this table and go by path.
const SoundTableEntry COLPAT::kSounds[] = {
    {kPaintPotSound, "audio\\paintbuc.wav"}, {kFillSound, "audio\\clickfil.wav"},
    {kSilence05, "audio\\silent05.wav"},     {kSilence10, "audio\\silent10.wav"},
    {kSliderSound, "audio\\slider.wav"},     {kNotNowSound, "audio\\p6004.wav"},
    {kSqueegeeSound, "audio\\squeegee.wav"},
};

COLPAT::COLPAT() = default;
COLPAT::~COLPAT() = default;

void COLPAT::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kSounds);
}

namespace {

// A picture, or a labelled stand-in of the given size when it cannot be
// loaded (its message has been shown), so the screen still shows where it
// belongs.
void LoadOrStandIn(CDib& picture, const char* name, int width, int height) {
  if (!picture.LoadFile(name)) picture.MakePlaceholder(width, height, 1, name);
}

}  // namespace

// The order matters: the mask gives the bar height, the height and edge go to the panels, and only
// then does LoadPicture run, because a panel works out its hidden place from both.
int COLPAT::Initialize() {
  LogLine("=== COLPAT::Initialize()");
  HidePointer();
  if (sApp != nullptr) sApp->DrawLoadingScene();
  m_Background.LoadFile(kBackgroundPicture);
  CreateSharedBackgroundBuffer();
  if (sBackgroundVB >= 0) {
    // Cleared first, so a missing background picture leaves an empty buffer and not whatever it
    // held before.
    ClearVirtualBuffer(sBackgroundVB, 0);
    if (m_Background.GetBits() != nullptr) PasteFullScreenDib(sBackgroundVB, &m_Background);
  }
  // The bar's height places the right panel and tells the picture from
  // the bar.
  m_BarMask.LoadFile(kBarMaskPicture);
  // Only a mask height from 1 to one less than the screen height is believed, which keeps BarTop()
  // inside the screen. With 600 rows, a mask 140 high puts the bar at row 460; a missing mask
  // gives the default 150 and row 450.
  m_nBarHeight = m_BarMask.GetHeight() >= 1 && m_BarMask.GetHeight() < sScreenHeight ? m_BarMask.GetHeight()
                                                                                     : kDefaultBarHeight;
  // Packed before LoadPicture, which turns the picture's lines into exactly this value; the tile's
  // colouring later gets the same value.
  m_nLineColour = rl_packrgb(kColPatLineLevel, kColPatLineLevel, kColPatLineLevel);
  m_TopPanel.SetEdge(CSlidePanel::Edge::kTop, m_nBarHeight);
  m_RightPanel.SetEdge(CSlidePanel::Edge::kRight, m_nBarHeight);
  LoadPicture();

  LoadOrStandIn(m_HandPicture, kHandPicture, CDib::kPlaceholderSide / 2, CDib::kPlaceholderSide / 2);
  m_HandMask.LoadFile(kHandMaskPicture);
  CDib pointing;
  LoadOrStandIn(pointing, kPointingHandPicture, CDib::kPlaceholderSide / 2, CDib::kPlaceholderSide / 2);
  m_PointingHand.SetSprite(&pointing, kNoTransColor, 0);
  m_TintedHand.SetSprite(&m_HandPicture, kNoTransColor, 0);
  // On a screen 800 wide the cursor's point may go no further right than 798.
  m_nCursorMaxX = sScreenWidth - kCursorRightMargin;
  m_bPointing = false;
  SetUpHand();

  // Back to the word maker when it sent the child; else the way in.
  const int before = gpPlayerStat != nullptr ? gpPlayerStat->GetCurrentGame() : 0;
  int exitMessage = 0;
  if (before == kGameIdWordMaker) {
    // Both halves are needed to get back: the record names the next game, and the exit message
    // asks for the switch.
    gpPlayerStat->SetNextGame(kGameIdWordMaker);
    exitMessage = static_cast<int>(kSwitchGameMessage);
  } else {
    exitMessage = ChooseExitMessage();
  }
  m_Soldier.Load(kSoldierX, exitMessage, 0);

  m_PrintIcon.Load(kPrintIconPicture, 0, 0);
  // Placed only after Load, since the icon's own size sets its corner: a 60 x 50 icon on an 800 x
  // 600 screen goes to 740, 548.
  m_PrintIcon.Place(sScreenWidth - m_PrintIcon.Object().GetWidth(),
                    sScreenHeight - m_PrintIcon.Object().GetHeight() - kPrintIconRise);
  CPrintIcon::Settings settings;
  settings.blinkMs = kConfirmMs;
  settings.pauseMs = kPrintWaitMs;
  settings.promptsToStop = {kWelcomeClip, kHowToClip, kEraseAgainClip};
  settings.clickSoundOnPrint = true;
  m_PrintIcon.Configure(settings);

  m_Squeegee.LoadFile(kSqueegeePicture);
  m_TopToggle.LoadFromFile(kTopToggleX, sScreenHeight - kToggleRise, kPanelButtonPicture, 0);
  m_RightToggle.LoadFromFile(sScreenWidth - kRightToggleInset, sScreenHeight - kToggleRise, kPanelButtonPicture, 0);
  m_PatternButton.LoadFromFile(sScreenWidth - kPatternInset, sScreenHeight - kLowButtonRise, kPatternButtonPicture, 0);
  m_EraseButton.LoadFromFile(kEraseX, sScreenHeight - kLowButtonRise, kEraseButtonPicture, 0);
  LogLine("COLPAT::Initialize - picture ", PictureNumber(), ", the game before ", before, ", exit message ",
          exitMessage);
  return 1;
}

void COLPAT::Start() {
  LogLine("=== COLPAT::Start()");
  HidePointer();
  HandlersOff();
  // Leave() and HandleButtonDown() do nothing while this is set, so a new start has to clear it.
  m_bLeft = false;
  TintHand(kNoColourRed, kNoColourGreen, kNoColourBlue);
  m_Gate.m_nFrameInterval = kFrameInterval;
  EnterColouring();
  // The queue plays in this order, with the silence as a gap between the two prompts; the first
  // argument is the number of clips.
  PlaySoundQueue(3, kWelcomeClip, kSilence05, kHowToClip);
  // The example comes in at once, without its sound.
  m_TopPanel.Toggle();
  // Set by hand to match the opened panel, as ToggleTopPanel() would also play the panel sound.
  m_TopToggle.SetOn(true);
}

void COLPAT::Release() {
  LogLine("=== COLPAT::Release()");
  StopMusic();
  m_Soldier.StopBlinking();
  m_Soldier.Release();
  m_Background.FreeBits();
  m_BarMask.FreeBits();
  m_Squeegee.FreeBits();
  m_Picture.FreeBits();
  // Freeing the pixels counts as a change of the picture too.
  ++m_nPictureChanges;
  m_CleanPicture.FreeBits();
  m_HandPicture.FreeBits();
  m_HandMask.FreeBits();
  m_Tile.Free();
  m_Hand.Release();
  m_TintedHand.Release();
  m_PointingHand.Release();
  m_PrintIcon.Release();
  m_TopToggle.ReleaseSprites();
  m_RightToggle.ReleaseSprites();
  m_PatternButton.ReleaseSprites();
  m_EraseButton.ReleaseSprites();
  m_TopPanel.Release();
  m_RightPanel.Release();
  // From here on neither a click, a move nor a frame step reaches code that would use the pictures
  // and sprites just freed.
  HandlersOff();
  m_Steps.SetStep(&COLPAT::EmptyStep);
  RuzudGame::Release();
  ReleaseSharedBackgroundBuffer();
  // Every visit is one right answer and one brain item.
  if (gpPlayerStat != nullptr) {
    gpPlayerStat->AddIncorrect(kStatsIndex, 0);
    gpPlayerStat->AddCorrect(kStatsIndex, 1);
    gpPlayerStat->AwardBrainItem(kStatsIndex);
  }
}

void COLPAT::RestoreGameScreen() {
  // HandleButtonDown() drops clicks while this is 0.
  m_bFrameReady = 0;
  // Drawn whole: the screen shows something else.
  m_Frame.Forget();
  // Draws through the draw method of the current screen, such as the one EnterPatternShow() sets,
  // so the restore needs no case for each screen. Forget() has to come before it.
  m_Steps.Draw();
  FlipKeepingBackSurface(sVBHandle, sSaveVB);
}
