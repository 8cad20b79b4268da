// The ends of the word maker's questions and games: the level's change, the
// game's progress and brain item, the picture shown whole, and the buckets
// screen before the colouring book.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "words/wordmaker/fw_game.h"
#include "words/wordmaker/fw_sounds.h"

namespace {

// The buckets screen's mosaic starts with blocks of this many pixels.
constexpr int kMosaicStart = 16;

}  // namespace

// Closes a question: the result is read before m_Row.EndQuestion changes the level, then praised,
// or answered with another clip below the lower threshold; between the two thresholds nothing is
// said. The last question leads to EndGame, the others to StartQuestion after the voice.
void FWGAME::EndQuestion() {
  const int correct = m_Row.Correct();
  const int before = m_Row.Level();
  const int question = m_Row.Question() + 1;
  const FWSettings& settings = m_Row.Settings();
  if (m_Row.EndQuestion()) m_bWentDown = true;
  LogLine("FWGAME::EndQuestion - question ", question, " correct ", correct, " level ", before, " -> ",
          m_Row.Level());
  if (correct >= settings.nextLevelThreshold) {
    PlaySoundQueue(2, kFWPraiseFirst + std::rand() % (kFWPraiseLast - kFWPraiseFirst + 1), "audio\\L31016.wav");
  } else if (correct < settings.notPreviousThreshold) {
    PlaySoundQueue(1, "audio\\L31017.wav");
  }
  StoreGameAndLevel();
  if (m_Row.Question() >= kFWQuestions) {
    EndGame();
    return;
  }
  m_Steps.AfterVoice(nullptr, &FWGAME::StartQuestion);
}

void FWGAME::EndGame() {
  // Kept before AdvanceGame, because the player's record needs the number of the game just
  // finished.
  const int game = m_Row.Game();
  LogLine("FWGAME::EndGame - game ", game, " correct ", m_nCorrect, " wrong ", m_nWrong);
  m_Row.AdvanceGame();
  StoreGameAndLevel();
  if (gpPlayerStat != nullptr) {
    // The colouring book colours this game's picture.
    gpPlayerStat->m_nWordMakerGameNumber = game;
    // A game without a single answer adds no progress.
    if (m_nCorrect + m_nWrong > 0) gpPlayerStat->AddProgress(kCatalogueIndex, m_nCorrect, m_nWrong);
    if (FWEarnsBrainItem(m_nCorrect, m_nWrong)) gpPlayerStat->AwardBrainItem(kBrainIndex);
    gpPlayerStat->SetNextGame(kGameIdColouringBook);
  }
  m_nCorrect = m_nWrong = 0;
  // Appended, so the jingle follows what EndQuestion has queued.
  AppendSoundQueue(2, kFWJingle, kFWSilence10);
  m_nLift = 0;
  m_Steps.SetStep(&FWGAME::RevealStep);
}

// Lifts the picture one pixel a frame until the lowest stack's rows reach its full height; a stack
// of four blocks starts at 120. The lift goes on growing while sounds play, and DrawColumns caps
// it.
void FWGAME::RevealStep() {
  bool whole = true;
  ++m_nLift;
  for (int column = 0; column < kFWColumns; ++column) {
    if (CFWBubble::kBlockHeight * m_Row.Blocks(column) + m_nLift < kPictureHeight) whole = false;
  }
  if (whole && gSoundQueueActive == 0) OpenBucketsScreen();
}

void FWGAME::OpenBucketsScreen() {
  LogLine("FWGAME::OpenBucketsScreen");
  m_pBuckets = std::make_unique<CDib>(kBucketsPicture);
  m_bBucketsScreen = true;
  m_nMosaic = kMosaicStart;
  PlaySoundQueue(2, std::rand() % 2 ? "audio\\gasp1.wav" : "audio\\gasp2.wav", "audio\\l31021.wav");
  // BucketsStep measures its waiting time from here.
  RestartGameTime();
  m_Steps.SetStep(&FWGAME::BucketsStep);
}

void FWGAME::BucketsStep() {
  // Goes from 16 down to 1 in 15 frames, ahead of the return below so that the picture sharpens
  // during the wait.
  if (m_nMosaic > 1) --m_nMosaic;
  if (m_Gate.m_nGameClock < kEndScreenTime || gSoundQueueActive != 0) return;
  m_nMosaic = 1;
  // The frame's own drawing comes after the step, so the sharp picture is drawn now for SaveScreen
  // to keep.
  RestoreGameScreen();
  SaveScreen();
  LogLine("FWGAME - on to ", gpPlayerStat != nullptr ? gpPlayerStat->NextGameToPlay() : 0);
  platform::PostMessage(kSwitchGameMessage);
  // Keeps the next frames from posting the switch again.
  m_Steps.SetStep(&FWGAME::EmptyStep);
}
