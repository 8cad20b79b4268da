// The record object: construction, folders, the reset to defaults and the
// block-hunt stickers.
#include "players/record/player_stat.h"

#include <cstdlib>

#include "platform/files.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "players/record/player_name.h"
#include "players/record/record_folders.h"

// The folders are still empty after this, so SetPlayer refuses any name until SetStaticDirs has
// run.
CPlayerStat::CPlayerStat() {
  // The reset below carries each itemCount over, so the counts read here survive it.
  ReadBrainData();
  ResetToDefaults();
}

void CPlayerStat::SetStaticDirs() {
  m_ProgramDir = platform::GetCurrentDirectory();
  m_RecordDir = m_ProgramDir;
  LogLine("CPlayerStat::SetStaticDirs - program folder ", m_ProgramDir);
}

// Changes the name and paths but not the progress in memory, which stays until a load or reset
// replaces it. Both refusals end in ForgetPlayer, so no earlier player's file stays selected.
int CPlayerStat::SetPlayer(const char* name) {
  LogLine("=== CPlayerStat::SetPlayer()");
  if (!IsUsablePlayerName(name)) {
    // A name that could leave PLAYDATA or reach another player's folder is
    // not turned into some other name: the record just has no player.
    LogLine("CPlayerStat::SetPlayer - refused player name ", name ? name : "(null)");
    ForgetPlayer();
    return 0;
  }
  if (m_ProgramDir.empty()) {
    // Without a program folder the name would hang off the root folder.
    LogLine("CPlayerStat::SetPlayer - no program folder yet");
    ForgetPlayer();
    return 0;
  }
  // With program folder C:\GAME and name KID1 this grows to C:\GAME\PLAYDATA\KID1.REC. PLAYDATA is
  // made first because the player's folder lies inside it.
  std::string folder = m_ProgramDir + "\\" + kPlayDataFolder + "\\";
  // An existing folder is fine; a failure shows up when the file is opened.
  CreateMissingFolder(folder);
  folder += name;
  folder += kRecordFolderSuffix;
  CreateMissingFolder(folder);
  m_RecordDir = folder;
  m_PlayerName = name;
  SetRecordFile(m_RecordDir.c_str());
  LogLine("--- END OF CPlayerStat::SetPlayer() ", m_RecordFile);
  return 1;
}

// The folder is kept apart from the file name because the names of the temporary file and the
// damaged copy are built from it, which puts them beside the record.
void CPlayerStat::SetRecordFile(const char* folder) {
  m_RecordFileFolder = folder ? folder : "";
  m_RecordFile = m_RecordFileFolder + "\\" + kRecordFileName;
  m_nNoSave = 0;
}

// The raised flag makes Load and Save return 0 without opening the record.
void CPlayerStat::ForgetPlayer() {
  m_PlayerName.clear();
  m_RecordDir = m_ProgramDir;
  m_RecordFile.clear();
  m_RecordFileFolder.clear();
  m_nNoSave = 1;
}

// The previous and starting game ids, the ride video and the brain number keep their values.
int CPlayerStat::ResetToDefaults() {
  LogLine("=== CPlayerStat::ResetToDefaults()");
  SetNextGame(kGameIdNoGame);
  SetCurrentGame(kGameIdNoGame);
  m_nAfterBrainGame = kGameIdNoGame;
  m_nCurriculumMode = 0;
  m_nHubLocation = -1;
  m_HubPlace = HubPlace{};

  for (GameProgress& progress : m_Progress) progress = GameProgress{};
  m_HalfSession.fill(0);
  for (GameBrain& brain : m_Brain) {
    const int itemCount = brain.itemCount;  // from brain.dat, not part of the record
    brain = GameBrain{};
    brain.itemCount = itemCount;
  }
  m_nNewItemFlag = 0;
  m_HasFinishedBrain.fill(0);
  m_HasEarnedCertificate.fill(0);
  m_nHasClickedFinalNote = 0;

  m_CurriculumCategory = kDefaultCurriculumCategory;
  m_nCurriculumScroll = 0;
  m_nCompositionScene = 0;
  m_nCompositionJustFinished = 0;

  constexpr int kTopFaceScore = 9000;
  // Entry 0 gets 9000, entry 1 gets 8999 and so on, so the table starts in descending order.
  for (int i = 0; i < kNumFaceHighScores; ++i) {
    m_FaceHighScores[static_cast<std::size_t>(i)] = FaceHighScore{};
    m_FaceHighScores[static_cast<std::size_t>(i)].score = kTopFaceScore - i;
  }

  m_FWGame = FWGameSection{};
  m_RBGame = RBGameSection{};
  m_CritGame = CritGameSection{};
  m_PicMatchGame = PicMatchGameSection{};
  m_SortGame = SortGameSection{};
  m_PyramidGame = PyramidGameSection{};
  // Must follow the new PyramidGameSection above, which would otherwise wipe the dealt numbers.
  ShuffleStickers();
  m_ArtGame = ArtGameSection{};
  m_CurtainGame = CurtainGameSection{};
  m_MatchGame = MatchGameSection{};
  m_FaceGame = FaceGameSection{};
  m_CrossGame = CrossGameSection{};
  m_FourRowGame = FourRowGameSection{};
  m_NameGame = NameGameSection{};
  m_Composition = CompositionSection{};
  m_Gold = GoldSection{};
  m_SeasonGame = SeasonGameSection{};
  m_LLottoGame = LLottoGameSection{};
  return 1;
}

// Draws again while an earlier sticker holds the number: with 7 already dealt, a rand() of 28
// gives 28 % 21 = 7 and is rejected. The loop can end only while kNumStickers is at most 21.
void CPlayerStat::ShuffleStickers() {
  constexpr int kStickerChoices = 21;
  for (int k = 0; k < kNumStickers; ++k) {
    int number = 0;
    bool dealt = true;
    while (dealt) {
      number = std::rand() % kStickerChoices;
      dealt = false;
      for (int j = 0; j < k; ++j) {
        if (m_PyramidGame.stickers[static_cast<std::size_t>(j)].number == number) dealt = true;
      }
    }
    m_PyramidGame.stickers[static_cast<std::size_t>(k)] = StickerPair{number, -1};
  }
}

CPlayerStat::MessageFunction CPlayerStat::sShowMessage = &ShowMessageBox;
