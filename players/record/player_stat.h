// CPlayerStat: the record of the signed-in child. One lives in the main
// window for the whole run and every screen reaches it through gpPlayerStat.
// It holds the player's name and folders, the ids that hand control from one
// game to the next, the state each activity keeps between visits, the
// progress history behind the report and the graph, and the brain rewards.
// Load and Save read and write the player's WINLIST.DAT.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/files.h"
#include "players/record/activity_sections.h"
#include "players/record/game_catalogue.h"
#include "players/record/record_date.h"

// Game ids with a meaning of their own in the hand-over between games.
inline constexpr int kGameIdBack = 10026;    // back to the hub or the curriculum screen
inline constexpr int kGameIdNoGame = 10027;  // the reset value of the hand-over ids

inline constexpr int kNumSessions = 17;    // progress history per game, 0 the newest
inline constexpr int kNumBrainItems = 30;  // brain items per game at most
inline constexpr int kNumBrains = 3;
// The baseline is taken once a game's totals reach this many answers.
inline constexpr int kBaselineAnswers = 12;

inline constexpr const char* kRecordFileName = "WINLIST.DAT";
// Save writes here first and renames it over WINLIST.DAT.
inline constexpr const char* kRecordTempFileName = "WINLIST.TMP";
// A record file that did not read whole (empty, cut short, not a record) is
// kept here, beside the fresh record written in its place.
inline constexpr const char* kDamagedRecordFileName = "WINLIST.BAD";
inline constexpr const char* kPlayDataFolder = "PLAYDATA";
inline constexpr const char* kRecordFolderSuffix = ".REC";
inline constexpr const char* kBrainDataFile = "data\\brain\\english\\brain.dat";
inline constexpr const char* kDefaultCurriculumCategory = "#WHATEVER";

inline constexpr const char* kCannotSaveMessage =
    "Cannot save data: Please Install the game to a hard drive\n"
    "You may continue playing, but your data will not be saved.";
inline constexpr const char* kCannotCreateMessage = "Cannot save data file";
inline constexpr const char* kNoBrainDataMessage = "Stat error: Could not open brain data.";

// Brain item statuses.
enum : int { kItemNotEarned = 0, kItemNew = 1, kItemSeen = 2 };
// Brain reward statuses: none, earned, assigned (the composition game's
// picture it unlocked is finished), and earned and given to a picture of
// the composition game that is not finished yet.
enum : int { kRewardNone = 0, kRewardEarned = 1, kRewardAssigned = 2, kRewardEarnedAndAssigned = 3 };

using RecordStream = platform::UniqueFile;

// One game's progress: totals, the history of the last 17 sessions (0 the
// newest) and the baseline the report compares against.
struct GameProgress {
  int totalCorrect = 0;
  int totalIncorrect = 0;
  std::array<int, kNumSessions> correct{};
  std::array<int, kNumSessions> incorrect{};
  std::array<int, kNumSessions> day{};
  std::array<int, kNumSessions> month{};
  std::array<int, kNumSessions> year{};
  int startingCorrect = 0;
  int startingIncorrect = 0;
  int startingDay = 0;
  int startingMonth = 0;
  int startingYear = 0;
  bool operator==(const GameProgress&) const = default;
};

// One game's brain rewards. The item count comes from brain.dat and is not
// part of the record file.
struct GameBrain {
  std::array<int, kNumBrainItems> itemStatus{};
  int itemCount = 0;
  int rewardStatus = kRewardNone;
  int completelyFilled = 0;
  bool operator==(const GameBrain&) const = default;
};

// Where the hub left the child, written by the hub before every action and
// read at its Start. Not saved.
struct HubPlace {
  int avatarX = 0;  // -999: the hub was left for the sign-in screen
  int avatarY = 0;
  int hostX = 0;
  int hostY = 0;
  int scrollX = 0;
  int scrollY = 0;
  int poseDirection = 3;  // 0..7, see the hub's avatar
  int poseFly = 0;
  int shipArea = 0;  // areas opened by finished brains
  int townArea = 0;
  int mineArea = 0;
  int clickedSpot = 0;
  int mineNoteVideoSeen = 0;
  bool operator==(const HubPlace&) const = default;
};

class CPlayerStat {
 public:
  // Paths empty, saving allowed, brain counts read, defaults set.
  CPlayerStat();
  CPlayerStat(const CPlayerStat&) = delete;
  CPlayerStat& operator=(const CPlayerStat&) = delete;

  // ---- Folders -------------------------------------------------------------
  // Program folder and record folder := the current folder; forgets the
  // previous player's folder.
  void SetStaticDirs();
  const char* GetProgramDir() const { return m_ProgramDir.c_str(); }
  const char* GetRecordDir() const { return m_RecordDir.c_str(); }
  const char* GetRecordFile() const { return m_RecordFile.c_str(); }
  const char* GetPlayerName() const { return m_PlayerName.c_str(); }
  // Signs `name` in: record folder := program folder\PLAYDATA\<name>.REC
  // (both folders created when missing), then SetRecordFile. A name that is
  // not a safe folder name (IsUsablePlayerName) is refused: the record is
  // left with no player, so nothing is loaded or saved, and the result is 0.
  int SetPlayer(const char* name);
  // Record file := folder\WINLIST.DAT; saving allowed again.
  void SetRecordFile(const char* folder);
  // 1 while nothing may be loaded or saved.
  int GetNoSaveFlag() const { return m_nNoSave; }

  // ---- Record file ---------------------------------------------------------
  // The record file opened in `mode`, creating a missing one (see the .cpp);
  // null when there is no player or it cannot be opened.
  RecordStream OpenRecord(const char* mode);
  // Resets the record and, when no record file exists, writes the whole
  // record of defaults (through a temporary file), so a record file is
  // never empty; an existing file is left as it is. 1, or 0 when the file
  // could not be had.
  int CreateNewRecord();
  // Reads WINLIST.DAT over the current values; a missing file resets the
  // record and creates one. A file that does not read whole (empty, cut
  // short, not a record) is kept as WINLIST.BAD and a fresh record, holding
  // what was read over the defaults, is written in its place; when the copy
  // cannot be made nothing is saved for this player. 0 when nothing could
  // be read.
  int Load();
  // Applies the baseline rule, then writes WINLIST.DAT whole through a
  // temporary file renamed over it, so the old file stays intact until the
  // new one is complete. A failure is reported once per game (see
  // RearmSaveFailureMessage) and changes nothing in memory or on disk.
  int Save();
  // Save for a change of screen: the record is written at once, and its
  // sync to the disk and rename finish while the next screen loads (the
  // next save, or anything that reads the record's folder, waits for them;
  // a failure there is reported by the next save, which writes it again).
  int SaveWhileGoingOn();
  // A save made once on the way out of the program (from a message box that
  // ends it). Refused while a save is running (the box may come from that
  // save) and after the first call.
  int SaveForExit();
  // The text of WINLIST.DAT for this record, written to an open stream (the
  // baseline rule is not applied here; Save does that).
  void WriteRecordFile(FILE* file) const;
  // Reads WINLIST.DAT text from an open stream over the current values:
  // sections are found by their tags in any order, the lines inside a
  // section are read by position, and a field whose line is missing or
  // does not match keeps its value. True when every section and line was
  // there as the writer writes it.
  bool ReadRecordFile(FILE* file);
  // Lets the next failed save show its message again; called at each game start.
  void RearmSaveFailureMessage() { m_bSaveFailureShown = false; }
  bool IsSaving() const { return m_bSaving; }

  // Every message the record shows goes through this function, the
  // program's message box unless a test answers in its place.
  using MessageFunction = int (*)(const char* text, int exitOnAbort, int showRetry);
  static MessageFunction sShowMessage;

  // ---- Hand-over between games ---------------------------------------------
  void SetNextGame(int id) { m_nNextGame = id; }
  int NextGameToPlay() const { return m_nNextGame; }
  void SetCurrentGame(int id) { m_nCurrentGame = id; }
  int GetCurrentGame() const { return m_nCurrentGame; }
  void SetPreviousGame(int id) { m_nPreviousGame = id; }
  int GetPreviousGame() const { return m_nPreviousGame; }
  void SetAfterBrainGame(int id) { m_nAfterBrainGame = id; }
  int GetAfterBrainGame() const { return m_nAfterBrainGame; }
  // The id the factory is creating (9046 for the run's first sign-in screen).
  void SetStartingGame(int id) { m_nStartingGame = id; }
  int GetStartingGame() const { return m_nStartingGame; }
  // The video the ride screen plays ("video\ship.bik", "video\train.bik").
  void SetRideVideo(const char* name) { m_RideVideo = name ? name : ""; }
  const char* GetRideVideo() const { return m_RideVideo.c_str(); }
  // The brain (1-3) the brain screen showed last.
  void SetBrainNumber(int brain) { m_nBrainNumber = brain; }
  int GetBrainNumber() const { return m_nBrainNumber; }

  // ---- Progress --------------------------------------------------------------
  // One finished session of game `index`; see the .cpp. 0 for an index
  // outside 0-16, else 1.
  int AddProgress(int index, int correct, int incorrect);
  // One count each, recorded into its own row. The pair AddIncorrect then
  // AddCorrect (or the other way round) records one session: the date rows
  // move once for the pair, in step with the count rows.
  int AddCorrect(int index, int n);
  int AddIncorrect(int index, int n);
  int GetTotalCorrect(int index) const;
  int GetTotalIncorrect(int index) const;
  int GetTotalCorrectByName(const char* key) const { return GetTotalCorrect(GetStatGameIndex(key)); }
  int GetTotalIncorrectByName(const char* key) const { return GetTotalIncorrect(GetStatGameIndex(key)); }
  // Session values; 0 for an index or session out of range.
  int GetSessionCorrect(int index, int session) const;
  int GetSessionIncorrect(int index, int session) const;
  int GetSessionDay(int index, int session) const;
  int GetSessionMonth(int index, int session) const;
  int GetSessionYear(int index, int session) const;
  // correct x 100 / (correct + incorrect); 0.0 without answers.
  double GetSessionPercent(int index, int session) const;
  int GetStartingCorrect(int index) const;
  int GetStartingIncorrect(int index) const;
  RecordDate GetStartingDate(int index) const;
  // Sets the baseline of every game whose totals reached 12 answers and that
  // has none yet (the first step of Save).
  void ApplyBaselineRule();
  // The whole progress row of a game (index 0-16).
  const GameProgress& GetProgress(int index) const { return m_Progress.at(static_cast<std::size_t>(index)); }

  // ---- Brain rewards ---------------------------------------------------------
  // Reads the item counts from data\brain\english\brain.dat.
  void ReadBrainData();
  // The same from an open brain.dat; keys outside the catalogue are skipped.
  void ReadBrainData(FILE* file);
  // Marks the first unearned item new; 1 when an item was newly earned.
  int AwardBrainItem(int index);
  int CountNewItems(int index) const;
  int CountSeenItems(int index) const;
  int GetItemCount(int index) const;
  void SetItemCount(int index, int count);
  int GetItemStatus(int index, int item) const;
  void SetItemStatus(int index, int item, int status);
  // The lowest stats index with a new item among its 30, or -1.
  int GetFirstGameWithNewItem() const;
  int MarkGameItemsSeen(int index);
  int MarkAllItemsSeen();
  void SetBrainRewardEarned(int index) { SetBrainRewardStatus(index, kRewardEarned); }
  void SetBrainRewardAssigned(int index) { SetBrainRewardStatus(index, kRewardAssigned); }
  void SetBrainRewardStatus(int index, int status);
  int GetBrainRewardStatus(int index) const;
  int IsBrainCompletelyFilled(int index) const;
  void SetBrainCompletelyFilled(int index);
  // 1 after an award made an item new.
  int GetNewItemFlag() const { return m_nNewItemFlag; }
  // Per-brain flags; `brain` is 0-2 (brain 1 to 3), others read 0 and are ignored.
  int HasFinishedBrain(int brain) const;
  void SetHasFinishedBrain(int brain, int value = 1);
  int HasEarnedCertificate(int brain) const;
  void SetHasEarnedCertificate(int brain, int value = 1);
  int HasClickedFinalNote() const { return m_nHasClickedFinalNote; }
  void SetHasClickedFinalNote(int value = 1) { m_nHasClickedFinalNote = value; }
  const GameBrain& GetBrain(int index) const { return m_Brain.at(static_cast<std::size_t>(index)); }

  // ---- Defaults --------------------------------------------------------------
  // Every stored field to its default (see the .cpp); folders, name, the
  // no-save flag and the brain item counts stay. Result 1.
  int ResetToDefaults();
  // Deals 11 distinct block-hunt sticker numbers 0-20 with rand().
  void ShuffleStickers();

  // ---- What the activities keep (one section of WINLIST.DAT each) ---------
  FWGameSection m_FWGame;
  RBGameSection m_RBGame;
  CritGameSection m_CritGame;
  PicMatchGameSection m_PicMatchGame;
  SortGameSection m_SortGame;
  PyramidGameSection m_PyramidGame;
  ArtGameSection m_ArtGame;
  CurtainGameSection m_CurtainGame;
  MatchGameSection m_MatchGame;
  FaceGameSection m_FaceGame;
  CrossGameSection m_CrossGame;
  FourRowGameSection m_FourRowGame;
  NameGameSection m_NameGame;
  CompositionSection m_Composition;
  GoldSection m_Gold;
  SeasonGameSection m_SeasonGame;
  LLottoGameSection m_LLottoGame;
  // The face game's high-score table; kept in its own file by the face game.
  std::array<FaceHighScore, kNumFaceHighScores> m_FaceHighScores{};

  // ---- Run-time fields (not saved) --------------------------------------------
  // From #PARTNUMBER of PARAM.DAT; chooses the curriculum catalogue.
  int m_nPartNumber = 0;
  // Set by the factory whenever it creates the block hunt.
  int m_nBlockHuntFlag = 0;
  // The word maker's last game (1 to 5): the colouring book's picture.
  int m_nWordMakerGameNumber = 1;
  // The hub's scene code (-1 after the reset); the hub keeps its address.
  int m_nHubLocation = -1;
  HubPlace m_HubPlace;
  // 1 while the curriculum screen leads the way: back (10026) goes there.
  int m_nCurriculumMode = 0;
  std::string m_CurriculumCategory = kDefaultCurriculumCategory;
  int m_nCurriculumScroll = 0;
  // The composition game's working scene and its just-finished flag.
  int m_nCompositionScene = 0;
  int m_nCompositionJustFinished = 0;

 private:
  // Walks the lines of WINLIST.DAT in writer order, handing each line's
  // format and fields to the writer or the reader.
  template <class Record, class Visitor>
  static void VisitRecordFile(Record& record, Visitor& visitor);

  // Shifts the three date rows of `progress` one place older and puts
  // today's date in entry 0.
  static void ShiftDates(GameProgress& progress, const RecordDate& today);
  // The body of AddCorrect (`correct`) and AddIncorrect: moves that count
  // row and its total, and the dates unless the other half of the pair
  // already moved them.
  int AddHalfSession(int index, int n, bool correct);
  // Writes the record to the temporary file and renames it over the record
  // file; false on any failure, with the temporary file removed.
  // With `inBackground`, the sync and rename finish on their own thread.
  bool WriteRecordAtomically(bool inBackground = false);
  int SaveRecord(bool inBackground);
  // Copies the record file, which did not read whole, to WINLIST.BAD and
  // writes the record in its place (see Load).
  void KeepDamagedRecord();
  void ReportSaveFailure();
  void ForgetPlayer();

  std::string m_ProgramDir;
  std::string m_RecordDir;
  std::string m_RecordFile;
  std::string m_RecordFileFolder;  // the folder of m_RecordFile, for the temporary file
  std::string m_PlayerName;
  int m_nNoSave = 0;

  int m_nNextGame = kGameIdNoGame;
  int m_nCurrentGame = kGameIdNoGame;
  int m_nPreviousGame = kGameIdNoGame;
  int m_nAfterBrainGame = kGameIdNoGame;
  int m_nStartingGame = 0;
  std::string m_RideVideo;
  int m_nBrainNumber = 1;

  std::array<GameProgress, kNumStatGames> m_Progress{};
  // Which count row of a game an unpaired AddCorrect or AddIncorrect moved
  // last: 0 none, 1 incorrect, 2 correct. The other call of the pair then
  // completes that session without moving the dates again.
  std::array<int, kNumStatGames> m_HalfSession{};

  std::array<GameBrain, kNumStatGames> m_Brain{};
  int m_nNewItemFlag = 0;
  std::array<int, kNumBrains> m_HasFinishedBrain{};
  std::array<int, kNumBrains> m_HasEarnedCertificate{};
  int m_nHasClickedFinalNote = 0;

  bool m_bSaving = false;
  bool m_bExitSaveDone = false;
  bool m_bSaveFailureShown = false;
};
