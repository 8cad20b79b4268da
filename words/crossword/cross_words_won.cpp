// The words a move completed: the bee takes its own pictures with the
// narrator's help; a child (or the second player) is asked to click the
// picture of each word in the strip. A taken picture sparkles over the
// side's stack and joins it.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "words/crossword/cross_game.h"

namespace {

constexpr int kWonPointCount = 3;
// The bee stops this far right of and below a picture it shows.
constexpr int kBesidePicture = 10;

}  // namespace

void CROSSGAME::AfterMove() {
  const int count = m_Board.GetCompletedCount();
  LogLine("CROSSGAME::AfterMove - words completed ", count);
  // Without a completed word the turn passes at once. Otherwise the turn change waits for
  // WordsDone, at the end of either side's chain of steps.
  if (count == 0) {
    TurnChange();
    return;
  }
  m_nWordIndex = 0;
  if (IsComputer(m_pMover)) {
    BeeAnnounceWord();
    return;
  }
  AskForPicture();
}

// ---- The bee's words ----

void CROSSGAME::BeeAnnounceWord() {
  const int count = m_Board.GetCompletedCount();
  const int slot = m_Board.SlotOfCompletedWord(m_nWordIndex);
  // A negative slot ends the whole round, not just this word, so the turn still passes on.
  if (slot < 0) {
    WordsDone();
    return;
  }
  // The steps that follow take no arguments, so the slot travels in this field until
  // BeePictureTaken uses it.
  m_nTakingSlot = slot;
  const std::string word = m_Board.WordClipOf(slot);
  if (count == 1) {
    PlaySoundQueue(2, crossclip::kBeeOneWord[std::rand() % 3], word);
  } else {
    PlaySoundQueue(2, m_nWordIndex == 0 ? crossclip::kBeeTwoWordsFirst : crossclip::kBeeTwoWordsSecond, word);
  }
  m_Steps.AfterVoice(&CROSSGAME::BeeFliesToPicture);
}

void CROSSGAME::BeeFliesToPicture() {
  m_Bee.FlyTo(m_nTakingSlot * CCrossBoard::kStripSlotWidth + kBesidePicture, CCrossBoard::kStripBottom + kBesidePicture);
  m_Steps.AfterFlight(m_Bee, &CROSSGAME::BeePointsAtPicture);
}

void CROSSGAME::BeePointsAtPicture() {
  m_Bee.Point(kWonPointCount);
  m_Board.Strip(m_nTakingSlot).picture.StartBlinking();
  m_Steps.AfterPointing(m_Bee, &CROSSGAME::BeeSaysWord);
}

void CROSSGAME::BeeSaysWord() {
  PlayClip(m_Board.WordClipOf(m_nTakingSlot).c_str());
  m_Steps.AfterVoice(&CROSSGAME::BeeSparkle);
}

void CROSSGAME::BeeSparkle() {
  StartSparkle(*m_pMover);
  PlayClip(crossclip::kPause);
  // Both must finish: the sparkle may outlast the clip or the clip the sparkle, and taking the
  // picture early would cut across the other.
  m_Steps.AfterCondition([this] { return IsSparkleDone() && gSoundQueueActive == 0; }, &CROSSGAME::BeePictureTaken);
}

void CROSSGAME::BeePictureTaken() {
  // Read before the picture is taken, so the test for another word and the choice of closing line
  // use the same number.
  const int count = m_Board.GetCompletedCount();
  m_pMover->AddPicture(m_nTakingSlot);
  m_Board.TakePicture(m_nTakingSlot);
  // With two words the index goes from 0 to 1 and the second is announced; at 2 the closing lines
  // follow.
  if (++m_nWordIndex < count) {
    BeeAnnounceWord();
    return;
  }
  SoundArgs closing;
  if (count == 1) closing.emplace_back(crossclip::kBeeOneWordAfter[std::rand() % 3]);
  // The bee's very first picture of the match has a line of its own.
  closing.emplace_back(m_pMover->PictureCount() == 1 ? crossclip::kBeeFirstPicture : crossclip::kBeeWordsDone);
  PlaySoundQueueList(static_cast<int>(closing.size()), closing);
  // The next step waits for the voice, not for this flight.
  m_Bee.FlyHome();
  m_Steps.AfterVoice(&CROSSGAME::WordsDone);
}

// Both sides end here. AskForPicture replaced the click and hover handlers and the idle step, so
// they are put back before the turn changes.
void CROSSGAME::WordsDone() {
  m_Board.ClearCompletedWords();
  m_pClickHandler = &CROSSGAME::PlayClick;
  m_pMoveHandler = &CROSSGAME::PlayHover;
  m_Steps.SetMainStep(&CROSSGAME::PlayIdleStep);
  m_Steps.SetStep(&CROSSGAME::PlayIdleStep);
  TurnChange();
}

// ---- A child's words ----

void CROSSGAME::AskForPicture() {
  const int count = m_Board.GetCompletedCount();
  m_nWordsPending = count;
  PlayClip(count == 2 ? crossclip::kAskTwoPictures : crossclip::kAskPicture[std::rand() % 5]);
  m_bInputEnabled = 1;
  m_pClickHandler = &CROSSGAME::PictureClick;
  m_pMoveHandler = nullptr;
  m_Steps.SetMainStep(&CROSSGAME::PictureIdleStep);
  m_Steps.SetStep(&CROSSGAME::PictureIdleStep);
}

void CROSSGAME::PictureIdleStep() {
  DrawPlayScene();
  // Resetting the idle time after the clip spaces the reminders by kReminderEvery; none is given
  // while input is off.
  if (m_bInputEnabled && IdleFor(kReminderEvery)) {
    PlayClip(crossclip::kClickThePicture);
    m_nIdleTime = 0;
  }
}

void CROSSGAME::PictureClick(const platform::Point& point) {
  if (!m_bInputEnabled) return;
  // Tested before the strip's limit, so the bee answers wherever it is, and the click is not
  // counted as a mistake.
  if (m_Bee.IsHitBy(point)) {
    PlaySoundQueue(2, static_cast<int>(kCrossClickSound), crossclip::kClickThePicture);
    return;
  }
  if (point.y > CCrossBoard::kStripBottom) return;
  const int slot = m_Board.CompletedPictureAt(point);
  if (slot >= 0) {
    m_nTakingSlot = slot;
    m_Board.Strip(slot).picture.StartBlinking();
    PlayClip(m_Board.WordClipOf(slot).c_str());
    // Input stays off until the picture is taken, so a second click cannot change m_nTakingSlot on
    // the way.
    m_bInputEnabled = 0;
    m_Steps.AfterVoice(&CROSSGAME::PictureToStack);
    return;
  }
  // A click in the strip that meets no picture costs nothing.
  if (m_Board.PictureAt(point) < 0) return;
  LogLine("CROSSGAME::PictureClick - another picture");
  if (IsChild(m_pMover) && !m_bDemo) ++m_nIncorrect;
  // The first mistake gets a spoken line and leaves input on. Once the flag is set, a mistake
  // turns input off and sends the bee to show a picture.
  if (!m_bPictureMistakeDone) {
    m_bPictureMistakeDone = true;
    PlaySoundQueue(2, crossclip::kWhistle, crossclip::kWrongPicture);
    return;
  }
  m_bInputEnabled = 0;
  PlayClip(crossclip::kWhistle);
  m_Steps.AfterVoice(&CROSSGAME::WrongPictureBeeFlies);
}

void CROSSGAME::PictureToStack() {
  StartSparkle(*m_pMover);
  PlayClip(crossclip::kPause);
  m_Steps.AfterCondition([this] { return IsSparkleDone() && gSoundQueueActive == 0; }, &CROSSGAME::PictureTaken);
}

void CROSSGAME::PictureTaken() {
  const int slot = m_nTakingSlot;
  m_pMover->AddPicture(slot);
  if (IsChild(m_pMover)) {
    if (!m_bDemo) ++m_nCorrect;
    // The word is recorded in the demonstration as well, unlike the count of correct answers, and
    // is read before TakePicture changes the board.
    m_WonWords.push_back(m_Board.WordOfPicture(slot));
  }
  m_Board.TakePicture(slot);
  // Two words: the first picture leaves 1 pending and asks again, the second leaves 0 and ends the
  // round.
  if (--m_nWordsPending > 0) {
    PlayClip(crossclip::kAskSecondPicture);
    m_bInputEnabled = 1;
    return;
  }
  WordsDone();
}

void CROSSGAME::WrongPictureBeeFlies() {
  int slot = -1;
  // Stops at the first completed word that still gives a slot. If none does, WrongPictureDone runs
  // directly, so input comes back either way.
  for (int i = 0; i < m_Board.GetCompletedCount() && slot < 0; ++i) slot = m_Board.SlotOfCompletedWord(i);
  if (slot < 0) {
    WrongPictureDone();
    return;
  }
  BeePointsThenSays(slot * CCrossBoard::kStripSlotWidth + kBesidePicture, CCrossBoard::kStripBottom + kBesidePicture,
                    {crossclip::kWrongPictureShow1, crossclip::kWrongPictureShow2}, &CROSSGAME::WrongPictureDone);
}

void CROSSGAME::WrongPictureDone() {
  m_Bee.FlyHome();
  m_bInputEnabled = 1;
}
