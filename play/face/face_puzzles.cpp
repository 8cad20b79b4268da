// The face game's puzzles: setting one up under the level's help, the
// clicks on the faces, and a word built (gallery, score, brain item).
#include <cstdlib>
#include <string>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/input.h"
#include "play/face/face_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/leave_game.h"

namespace {

constexpr const char* kFirstWord = "JAR";
constexpr const char* kWoodClip = "audio\\wood_pla.wav";
constexpr const char* kDeskBellClip = "audio\\deskbell.wav";
constexpr const char* kSlotPayClip = "audio\\slotpay.wav";
constexpr const char* kBrainItemClip = "audio\\l41018.wav";
constexpr const char* kPageFullClips[] = {"audio\\l41019.wav", "audio\\l41020.wav"};
constexpr const char* kGoOnClip = "audio\\l41010.wav";

int Random() { return std::rand(); }

}  // namespace

bool FACEGAME::PreparePuzzle() {
  // The rule runs before the rest because the level it leaves decides D for the setup below.
  const int before = ApplyFaceAdaptiveRule(m_Level, m_Counts, m_Layout.correctToGoUp, m_Layout.mistakesToGoDown);
  std::string word;
  // Kept for AfterWordBuilt, which gives no point for the first word; m_bFirstPuzzle itself is
  // cleared a few lines on.
  m_bPuzzleIsFirst = m_bFirstPuzzle;
  if (m_bFirstPuzzle) {
    m_bFirstPuzzle = false;
    word = m_Words.WordByName(kFirstWord);
  }
  // Also taken when the current section cannot give the first word: WordByName then returns an
  // empty string.
  if (word.empty()) word = m_Words.NextWord(Random);
  // Every section has a word: one turn through them finds one.
  for (int turn = 0; word.empty() && turn <= m_Words.SectionCount(); ++turn) {
    // From the last section the search wraps to the first. Selecting a section clears its used
    // marks, so with a single section its words start over.
    if (!m_Words.NextSection()) m_Words.FirstSection();
    word = m_Words.NextWord(Random);
  }
  const FacePuzzleRules rules{m_Level.m_bD != 0, m_Layout.males, m_Layout.females};
  // The empty test must stand first: with no section loaded the word is empty, and Section() would
  // index an empty list.
  if (word.empty() || !SetUpFacePuzzle(m_Words.Section(), word, rules, Random, &m_Puzzle)) {
    LogLine("FACEGAME::PreparePuzzle - no puzzle could be made");
    return false;
  }
  // The right face's row in each column, for the runs that play by the log.
  std::string rightRows;
  for (const auto& column : m_Puzzle.faces) {
    for (int row = 0; row < kFaceRows; ++row) {
      // The start column comes first, then the end column: right faces in rows 0 and 2 give "02".
      if (column[static_cast<std::size_t>(row)].right) rightRows += static_cast<char>('0' + row);
    }
  }
  LogLine("FACEGAME::PreparePuzzle - section ", m_Words.SectionNumber(), " word ", m_Puzzle.word, " level ",
          m_Level.m_nLevel, " rows ", rightRows);
  m_WordPicture.FreeBits();
  m_WordPicture.LoadFile(("bitmap\\face\\" + m_Puzzle.word + ".jpg").c_str());
  for (int column : {kFaceStartColumn, kFaceEndColumn}) {
    for (int row = 0; row < kFaceRows; ++row) {
      const FacePuzzleFace& setUp = m_Puzzle.faces[column][row];
      CFaceFace& face = Face(column, row);
      face.SetPart(setUp.part, setUp.right, setUp.active);
      face.SetPicture(setUp.sex, setUp.picture);
    }
  }
  if (m_Level.m_nLevel != before) {
    const char* voice = FaceLevelVoice(before, m_Level.m_nLevel);
    LogLine("FACEGAME::PreparePuzzle - level ", before, " to ", m_Level.m_nLevel);
    if (voice != nullptr) PlaySoundQueue(1, voice);
  }
  return true;
}

void FACEGAME::NewPuzzle() {
  // With input off, StartPlay will bring the pointer back to the picture.
  m_bInputEnabled = false;
  m_pMoveHandler = &FACEGAME::NoPoint;
  if (!PreparePuzzle()) return;
  // The level's voice, when one plays, first.
  m_Steps.SetDraw(&FACEGAME::DrawPlayScreen);
  m_Steps.AfterVoice(nullptr, &FACEGAME::SayWordThenPlay);
}

void FACEGAME::SayWordThenPlay() {
  if (m_Level.m_bA) SayWord();
  m_Steps.AfterVoice(&FACEGAME::StartPlay);
}

void FACEGAME::StartPlay() {
  // The pointer is set to the picture's middle when input was off, as after NewPuzzle: edges 200
  // and 440 give 320. Coming back from the champions board input is on, and the pointer stays.
  if (!m_bInputEnabled) {
    platform::SetCursorPos((m_Layout.pictureLeft + m_Layout.pictureRight) / 2,
                           (m_Layout.pictureTop + m_Layout.pictureBottom) / 2);
  }
  m_bInputEnabled = true;
  m_pClickHandler = &FACEGAME::ClickPlay;
  m_pMoveHandler = &FACEGAME::HoverPlay;
  m_Steps.SetDraw(&FACEGAME::DrawPlayScreen);
  m_Steps.SetStep(&FACEGAME::PlayStep);
}

void FACEGAME::PlayStep() { DrawPlayScreen(); }

// Tells whether the column's right face has been found; it goes through the faces of one column,
// one per row.
bool FACEGAME::RowLocked(int column) const {
  for (const CFaceFace& face : m_Faces[column]) {
    if (face.m_bLocked) return true;
  }
  return false;
}

bool FACEGAME::BothColumnsLocked() const { return RowLocked(kFaceStartColumn) && RowLocked(kFaceEndColumn); }

CFaceFace* FACEGAME::FaceAt(const platform::Point& point) {
  for (auto& column : m_Faces) {
    for (CFaceFace& face : column) {
      if (face.HitTest(point)) return &face;
    }
  }
  return nullptr;
}

void FACEGAME::FaceClicked(CFaceFace& face) {
  // A column is settled by its right face; later clicks in it make no sound and count for nothing.
  if (RowLocked(face.m_nColumn)) return;
  face.SayPartAfterClick(kClickSound);
  if (face.m_bRight) {
    face.m_bChosen = true;
    face.m_bLocked = true;
    LogLine("FACEGAME::FaceClicked - right ", face.m_Part);
    if (BothColumnsLocked()) StartWordBuilt();
    return;
  }
  // The visit's count takes in wrong clicks forgiven by C, which m_Counts.wrong leaves out.
  ++m_nVisitWrong;
  LogLine("FACEGAME::FaceClicked - wrong ", face.m_Part);
  if (m_Level.m_bC) {
    AppendSoundQueue(1, kTryAgainSound);
    return;
  }
  AppendSoundQueue(1, kWrongSound);
  // Without C a wrong face counts toward moving down and ends the puzzle: NewPuzzle follows the
  // sounds.
  ++m_Counts.wrong;
  m_bInputEnabled = false;
  m_Steps.AfterVoice(&FACEGAME::NewPuzzle);
}

void FACEGAME::StartWordBuilt() {
  // Counted here, applied in the next PreparePuzzle: the level does not change while a puzzle is
  // on.
  ++m_Counts.correct;
  ++m_nVisitCorrect;
  m_bInputEnabled = false;
  m_pMoveHandler = &FACEGAME::NoPoint;
  const std::string praise = WordClip("2");
  AppendSoundQueue(3, kSilence10, praise.c_str(), kSilence10);
  m_Steps.AfterVoice(nullptr, &FACEGAME::WordToGallery);
}

void FACEGAME::WordToGallery() {
  LogLine("FACEGAME::WordToGallery - ", m_Puzzle.word);
  PlaySoundQueue(2, kWoodClip, kSilence20);
  m_Steps.AfterVoice(&FACEGAME::AfterWordBuilt);
}

void FACEGAME::AfterWordBuilt() {
  const bool added = m_Gallery.AddWord(m_Puzzle.word);
  // The point does not depend on `added`: a word the gallery did not take still scores.
  if (!m_bPuzzleIsFirst) ++m_nScore;
  if (added) PlaySingleGlobalSound(kDeskBellClip);
  PlaySoundQueue(2, kPauseSound, kSilence05);
  const int perPage = m_Layout.galleryItemsPerPage;
  // perPage must not be 0, or the remainder is undefined. `added` is needed as well: a word not
  // taken leaves the count on a full page, and the voice would come again.
  if (added && m_Gallery.WordCount() % perPage == 0) {
    AppendSoundQueue(3, kSilence01, kPageFullClips[std::rand() % 2], kSilence10);
  }
  // m_nRewardMark is the word count already rewarded. With 12 a page and a mark of 0, 11 words go
  // on to the next puzzle; the 12th earns an item and moves the mark to 12, so the next comes at
  // 24.
  if (m_Gallery.WordCount() - m_nRewardMark < perPage) {
    m_Steps.AfterVoice(&FACEGAME::NewPuzzle);
    return;
  }
  // A page of words earns a brain item: it waits for the child in the brain
  // screen, which the child passes on the way out.
  m_nRewardMark += perPage;
  // FinishLeaving reads this to go out through the brain screen.
  m_bBrainAwarded = true;
  if (gpPlayerStat != nullptr) {
    gpPlayerStat->AwardBrainItem(kStatsIndex);
    gpPlayerStat->SetNextGame(kGameIdBrain);
    gpPlayerStat->SetAfterBrainGame(BackGameId());
  }
  LogLine("FACEGAME::AfterWordBuilt - a brain item for ", m_Gallery.WordCount(), " words");
  AppendSoundQueue(2, kSlotPayClip, kBrainItemClip);
  m_Gallery.StartSparkle(sDirectSound);
  m_Steps.AfterVoice(&FACEGAME::AfterReward);
}

void FACEGAME::AfterReward() {
  PlaySoundQueue(2, kWoodClip, kSilence20);
  m_Steps.AfterVoice(&FACEGAME::NewPuzzle);
}

void FACEGAME::GoOnFromSaved() {
  // Level 1 stands when there is no player record; the section then stays the current one.
  m_Level.Init();
  if (gpPlayerStat != nullptr) {
    m_Level.SetLevel(gpPlayerStat->m_FaceGame.lastLevelPlayed);
    m_Words.LoadSection(gpPlayerStat->m_FaceGame.lastSectionPlayed);
  }
  // With both counts at 0 the rule in PreparePuzzle cannot move the saved level, so no level voice
  // takes the place of the clip queued below.
  m_Counts = FaceLevelCounts{};
  LogLine("FACEGAME::GoOnFromSaved - level ", m_Level.m_nLevel, " section ", m_Words.SectionNumber());
  PlaySoundQueue(1, kGoOnClip);
  NewPuzzle();
}
