// BRAINGAME: the brain reward screen. The child's rewards are a picture of a
// brain in three versions; each activity of the game catalogue owns one
// section of one brain, made of numbered items whose values the brain's
// mask picture holds. An activity that earned items sends the child here
// (9039): the new items blink and are coloured in, a voice says how many are
// left, the first reward of an activity plays a reward video, a brain whose
// sections are all rewarded is finished (the hub then starts a ride), and a
// brain whose items are all earned offers a certificate to print. The hub
// opens the screen directly with 9048, 9049 and 9052 (brains 1, 2, 3).
//
// The screen is a small machine: the current step of `m_Steps` runs once per
// frame (a video, the blink, the browse screen, the certificate),
// `m_pClickHandler` takes the clicks and `m_pEscapeHandler` ends the current
// stage on Esc (none while nothing may be clicked or ended).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "display/sprites/letter.h"
#include "media/sound/sound_table.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "players/record/brain_sections.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "shell/game/still_frame.h"

enum BrainSound : int {
  kBrainMovingSound = 0,
  kBrainClickSound = 1,
};

inline constexpr SoundTableEntry kBrainSounds[] = {
    {kBrainMovingSound, "audio\\moving.wav"},
    {kBrainClickSound, "audio\\click.wav"},
};

class BRAINGAME : public RuzudGame {
 public:
  using Step = void (BRAINGAME::*)();
  using ClickHandler = void (BRAINGAME::*)(const platform::Point&);

  static constexpr uint32_t kFrameInterval = 50;

  // ---- Pictures: per brain (named with its number) and shared ----
  static constexpr const char* kLinePicture = "bitmap\\brain\\line%d.jpg";
  static constexpr const char* kMaskPicture = "bitmap\\brain\\mask%d.png";
  static constexpr const char* kColourPicture = "bitmap\\brain\\color%d.jpg";
  static constexpr const char* kCertificatePicture = "bitmap\\brain\\certif%d.jpg";
  static constexpr const char* kPrintCertificatePicture = "bitmap\\brain\\certif%dp.jpg";
  static constexpr const char* kHandPicture = "bitmap\\brain\\handown.jpg";
  static constexpr const char* kNotePicture = "bitmap\\brain\\note.jpg";
  static constexpr const char* kCharacterPicture = "bitmap\\brain\\charicon.jpg";
  static constexpr const char* kCertificateIconPicture = "bitmap\\brain\\certicon.jpg";
  static constexpr const char* kMousePicture = "bitmap\\brain\\mous.jpg";
  static constexpr const char* kPrinterPicture = "bitmap\\colpat\\prticon.jpg";
  static constexpr int kPrinterFrames = 5;
  static constexpr const char* kLetterPicture = "bitmap\\brain\\letter.jpg";
  // The letter font's marker colour: black, which the glyphs' top rows (the
  // marker line) then draw as transparent.
  static constexpr int kLetterKeyRed = 0, kLetterKeyGreen = 0, kLetterKeyBlue = 0;
  static constexpr const char* kBrainData = "data\\brain\\%s\\brain.dat";
  static constexpr const char* kNoDataMessage = "Could not open data file";

  // ---- Voices, all queued by name ----
  static constexpr const char* kOpeningClip = "audio\\p38041.wav";
  static constexpr const char* kOpeningSound = "audio\\shield.wav";
  static constexpr const char* kNewItemsClip = "audio\\p38001.wav";
  static constexpr const char* kSilence10 = "audio\\silent10.wav";
  static constexpr const char* kBingSound = "audio\\brbing.wav";
  static constexpr const char* kItemsLeftClip = "audio\\p38002.wav";
  static constexpr const char* kFirstRewardClip1 = "audio\\p38004.wav";
  static constexpr const char* kFirstRewardClip2 = "audio\\p38018.wav";
  static constexpr const char* kSectionFilledClip = "audio\\p38004a.wav";
  static constexpr const char* kAlreadyFilledClip = "audio\\p38016.wav";
  static constexpr const char* kCertificateEarnedClip = "audio\\p38014a.wav";
  static constexpr const char* kPlayMoreClip1 = "audio\\p38014.wav";
  static constexpr const char* kPlayMoreClip2 = "audio\\p38028.wav";
  static constexpr const char* kPlayMoreClip3 = "audio\\p48013.wav";
  static constexpr const char* kBrain3DoneClip = "audio\\p49005.wav";
  static constexpr const char* kPrintedClip = "audio\\l31023.wav";
  static constexpr const char* kTakeCertificateClip = "audio\\l31022.wav";
  static constexpr const char* kNoPrinterSound = "audio\\l31023a.wav";

  // ---- Videos ----
  static constexpr const char* kOpeningVideo = "video\\brain.bik";
  static constexpr const char* kLeavingVideo = "video\\brainout.bik";
  // The reward videos of brains 1 and 2 by the reward number, long and short.
  static constexpr const char* kRewardVideo1 = "video\\note%d.bik";
  static constexpr const char* kShortRewardVideo1 = "video\\note%ds.bik";
  static constexpr const char* kRewardVideo2 = "video\\map%d.bik";
  static constexpr const char* kShortRewardVideo2 = "video\\map%ds.bik";
  static constexpr uint32_t kVideoOpenFlags = 0x80000;

  // ---- Layout ----
  static constexpr int kSoldierX = 0;
  static constexpr int kButtonY = 418;
  // The character button (the progress report) stands right of x 540, so
  // the hand that opens the report is not in its scroll-down band.
  static constexpr int kNoteX = 396, kCertificateX = 476, kCharacterX = 556;
  // Where the certificate button waits until it is earned.
  static constexpr int kOffScreenX = -400;
  static constexpr int kPrinterX = 572, kPrinterY = 400;
  // The name on the certificate: its top row, counted from 1.
  static constexpr int kNameRow = 160;
  static constexpr const char* kNameIndent = "          ";
  static constexpr const char* kCertificateTitle = "Certificate";
  // Certificates print across the page (any orientation but portrait).
  static constexpr int kCertificateOrientation = 2;
  // After a certificate is sent to the printer the screen takes no click
  // for this long, as the other print screens pause after theirs.
  static constexpr int kCertificatePrintPause = 10000;

  // ---- The blink ----
  // Phase 1 (all new items together) starts its counter here and ends at
  // kBlinkAllEnd; each item of phase 2 blinks until kBlinkOneEnd.
  static constexpr int kBlinkAllStart = -10;
  static constexpr int kBlinkAllEnd = 6;
  static constexpr int kBlinkOneEnd = 4;

  // Where a finished brain sends the hub: the ship, the train, the mine.
  static constexpr int kHubCodeAfterBrain[] = {12, 28, 27};

  BRAINGAME();
  ~BRAINGAME() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;
  void RestoreGameScreen() override;

  // Colours the items whose mask values are first..last (last -1: first
  // alone) for good.
  void FillRange(int first, int last);
  // The section under a screen point, -1 for none.
  int GetSectionUnderPoint(const platform::Point& point) const;

  // What the debug overlay and the tests read.
  int GetBrainNumber() const { return m_nBrain; }
  const std::vector<BrainSection>& GetSections() const { return m_Sections; }

 private:
  // ---- Steps ----
  void EmptyStep() {}
  void VideoStep();
  void BlinkAllStep();
  void BlinkOneStep();
  void BrowseStep();
  void CertificateStep();

  // ---- Stages ----
  // Opens a video and plays it in the video step, then runs `after`; a
  // video that cannot be opened counts as ended.
  void PlayVideo(const char* name, Step after);
  void EndVideo();
  void AfterOpeningVideo();
  void StartBlink();
  void EndBlink();
  // After the blink: the items are seen, the voices say what is left.
  void AwardItems();
  void PlayShortRewardVideo();
  void PlayLongRewardVideo();
  void PlayRewardVideo(bool shortForm);
  void AfterRewardVideo();
  void EnterBrowse();
  void OpenCertificate();
  void PrintCertificatePage();
  void FinishShownBrain();
  void FinishBrain(int brain);
  void StartLeaving();
  void LeaveByAfterBrainId();

  // ---- Clicks ----
  void BrowseClick(const platform::Point& point);
  void CertificateClick(const platform::Point& point);
  void SayAboutSection(int section);

  // ---- Drawing ----
  void DrawBrainScreen();
  // The brain screen's pieces placed for this frame (the icon shown, the
  // mouse hint, the hand), described, and drawn as placed.
  void ArrangeBrainScreen();
  void DescribeBrainScreen();
  void DrawArrangedBrainScreen();
  void DrawCertificateScreen();
  void DrawDebugOverlay();
  void Present();
  void UpdateHand();

  // ---- Helpers ----
  // A file name whose pattern holds the brain's or the reward's number.
  static std::string NumberedName(const char* pattern, int number);
  void LoadBrainPictures();
  void LoadSections();
  void ColourSeenItems();
  // Appends to the voices that still sound, or starts a new queue.
  void QueueVoices(std::initializer_list<const char*> clips);
  void StopVoices();
  const char* PlayMoreClip() const;
  // The first value of the awarded section's items still to blink.
  int FirstBlinkValue() const;
  // Writes the player's name onto a certificate picture.
  void WriteName(CDib& certificate);

  int m_nBrain = 1;
  std::vector<BrainSection> m_Sections;
  std::array<CGameObject, kMaxBrainSections> m_Icons;
  // The activity that earned something (a stats index, -1 for none), its
  // section, its items to blink and its items already coloured.
  int m_nAwardedGame = -1;
  int m_nAwardedSection = -1;
  int m_nToBlink = 0;
  int m_nFilled = 0;
  int m_nHoveredSection = -1;
  int m_bFromReport = 0;

  CDib m_Line;
  CDib8 m_Mask;
  CDib m_Colour;
  CDib m_Certificate;
  CLetter m_Letter;
  CGameObject m_Hand;
  int m_nHotSpotX = 0;
  int m_nHotSpotY = 0;
  CGameObject m_NoteButton;
  CGameObject m_CharacterButton;
  CGameObject m_CertificateButton;
  CGameObject m_MouseHint;
  CGameObject m_Printer;
  CSoldierGuide m_Soldier;

  CStepMachine<BRAINGAME> m_Steps{this};
  Step m_pAfterVideo = nullptr;
  Step m_pEscapeHandler = nullptr;
  ClickHandler m_pClickHandler = nullptr;
  int m_nBlinkCounter = 0;
  int m_nBlinkItem = 0;
  // What is left of the pause after a certificate print.
  int m_nPrintPauseLeft = 0;
  int m_bDebugOverlay = 0;

  CFrameGate m_Gate;
  platform::Point m_Mouse{};
  // The section whose icon the brain screen shows (-1: none), and whether
  // the mouse hint shows beside it.
  int m_nShownSection = -1;
  bool m_bShowsMouseHint = false;
  CStillFrame m_Frame;
};
