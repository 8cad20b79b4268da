// The brain screen's life: its sounds, the choice of the brain and its
// loading, the start and the release.
#include "players/brain/brain_game.h"

#include <algorithm>
#include <cstdio>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "common/utilities.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/video/bink_video.h"
#include "platform/files.h"
#include "players/brain/brain_choice.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"

// Puts the number into the pattern's %d; a result longer than 63 characters is cut off.
std::string BRAINGAME::NumberedName(const char* pattern, int number) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

BRAINGAME::BRAINGAME() = default;
BRAINGAME::~BRAINGAME() = default;

void BRAINGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound == nullptr) return;
  sound->LoadSoundTable(kBrainSounds);
}

// Returns 0 without a player record, before anything is loaded. The order matters: the brain
// number names the pictures and selects the sections, and both must be there before the seen items
// can be coloured.
int BRAINGAME::Initialize() {
  LogLine("=== BRAINGAME::Initialize()");
  if (gpPlayerStat == nullptr) return 0;
  CPlayerStat& record = *gpPlayerStat;
  m_nAwardedGame = record.GetFirstGameWithNewItem();
  // During Initialize the record's current game is still the one before.
  m_bFromReport = record.GetCurrentGame() == kGameIdProgressReport;
  m_nBrain = ChooseBrain(record.GetCurrentGame(), record.GetStartingGame(), record.GetBrainNumber(), m_nAwardedGame);
  LogLine("BRAINGAME::Initialize - brain ", m_nBrain, " awarded game ", m_nAwardedGame);

  LoadBrainPictures();
  LoadSections();

  m_nAwardedSection = FindSectionOfGame(m_Sections, m_nAwardedGame);
  m_nToBlink = 0;
  m_nFilled = 0;
  if (m_nAwardedSection >= 0) {
    const BrainSection& section = m_Sections[static_cast<size_t>(m_nAwardedSection)];
    // Both counts are cut to the section's size, so the blink cannot run past its last item. With
    // 10 items, 8 seen and 5 new, 8 count as filled and 2 blink.
    m_nFilled = std::min(record.CountSeenItems(m_nAwardedGame), section.ItemCount());
    m_nToBlink = std::min(record.CountNewItems(m_nAwardedGame), section.ItemCount() - m_nFilled);
  } else if (m_nAwardedGame >= 0) {
    // The starting id outranks the award in ChooseBrain, so the brain shown may be another than
    // the awarded activity's, for instance brain 1 while game 4 belongs to brain 2.
    LogLine("BRAINGAME::Initialize - no section of game ", m_nAwardedGame, " in brain ", m_nBrain, "; nothing blinks");
  }
  // Only seen items are coloured here; the new ones keep their line drawing for the blink.
  ColourSeenItems();

  m_Hand.SetupFromFile(0, 0, kHandPicture);
  m_nHotSpotX = m_Hand.GetWidth() / 2;
  m_nHotSpotY = m_Hand.GetHeight() / 2;
  m_NoteButton.SetupFromFile(kNoteX, kButtonY, kNotePicture);
  if (m_nBrain == 3) m_NoteButton.Hide();
  m_CharacterButton.SetupFromFile(kCharacterX, kButtonY, kCharacterPicture);
  m_CertificateButton.SetupFromFile(kCertificateX, kButtonY, kCertificateIconPicture);
  // Brains count from 1, the record's certificates from 0.
  if (!record.HasEarnedCertificate(m_nBrain - 1)) m_CertificateButton.SetX(kOffScreenX);
  m_MouseHint.SetupFromFile(0, 0, kMousePicture);
  m_MouseHint.Hide();
  m_Printer.SetMultipleSprites(kPrinterPicture, kPrinterFrames, kPrinterX, kPrinterY);
  m_Printer.SetFrameRange(0, kPrinterFrames - 1);
  m_Printer.SetLoopCount(CGameObject::kEndlessLoops);
  m_Printer.SetFrameTimeLimit(3);
  m_Soldier.Load(kSoldierX, CSoldierGuide::kBackMessage, 0);
  m_Letter.Load(kLetterPicture, kLetterKeyRed, kLetterKeyGreen, kLetterKeyBlue, 1, 1, 1);
  return 1;
}

void BRAINGAME::LoadBrainPictures() {
  m_Line.LoadFile(NumberedName(kLinePicture, m_nBrain).c_str());
  m_Mask.LoadFromDataPath(NumberedName(kMaskPicture, m_nBrain).c_str());
  m_Colour.LoadFile(NumberedName(kColourPicture, m_nBrain).c_str());
}

void BRAINGAME::LoadSections() {
  char name[260];
  std::snprintf(name, sizeof name, kBrainData, GetLanguageFolder());
  platform::UniqueFile file(platform::OpenFile(name, "rt"));
  // Without the data file the screen still opens, with no sections: the loops over them do nothing
  // and no icon is set up.
  if (!file) {
    ShowMessageBox(kNoDataMessage);
    m_Sections.clear();
    return;
  }
  m_Sections = ReadBrainSections(file.get(), m_nBrain);
  for (size_t s = 0; s < m_Sections.size(); ++s) {
    const BrainSection& section = m_Sections[s];
    // Icon s belongs to section s; the drawing uses one index for both.
    m_Icons[s].SetupFromFile(section.iconX, section.iconY, section.icon.c_str());
  }
}

void BRAINGAME::ColourSeenItems() {
  for (const BrainSection& section : m_Sections) {
    const int seen = std::min(gpPlayerStat->CountSeenItems(section.statIndex), section.ItemCount());
    // Seen items fill the section from its first value: first 20 with 3 seen colours 20 to 22.
    // Zero must be skipped, because a first of 0 would then give a last of -1, which means the
    // first item alone.
    if (seen > 0) FillRange(section.first, section.first + seen - 1);
  }
}

void BRAINGAME::Start() {
  LogLine("=== BRAINGAME::Start()");
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_Steps.SetDraw(&BRAINGAME::DrawBrainScreen);
  // Coming back from the progress report skips the opening voice and video and goes straight to
  // browsing.
  if (m_bFromReport) {
    EnterBrowse();
    DrawBrainScreen();
    Present();
    return;
  }
  PlaySoundQueue(1, kOpeningClip);
  // The brain is presented once before the video is opened, so the screen already shows it by
  // then.
  DrawBrainScreen();
  Present();
  PlayVideo(kOpeningVideo, &BRAINGAME::AfterOpeningVideo);
  // The sound accompanies the video, so it is left out when none is open.
  if (gBink != nullptr) PlaySingleGlobalSound(kOpeningSound);
}

void BRAINGAME::Release() {
  LogLine("=== BRAINGAME::Release()");
  if (gBink != nullptr) BinkCloseVideo();
  m_Line.FreeBits();
  m_Mask.Free();
  m_Colour.FreeBits();
  m_Certificate.FreeBits();
  m_Letter.Release();
  for (CGameObject& icon : m_Icons) icon.Release();
  m_Hand.Release();
  m_NoteButton.Release();
  m_CharacterButton.Release();
  m_CertificateButton.Release();
  m_MouseHint.Release();
  m_Printer.Release();
  m_Soldier.Release();
  // The pictures are gone from here on. An empty step and null handlers keep a late frame or click
  // from using them; UpdateHand, for one, returns at once without a click handler.
  m_Steps.SetStep(&BRAINGAME::EmptyStep);
  m_pAfterVideo = nullptr;
  m_pEscapeHandler = nullptr;
  m_pClickHandler = nullptr;
  RuzudGame::Release();
}
