// The block hunt's frames: the start screen, the turns with their timer,
// the hint, the removal of a pair, the end of a board with its sticker,
// and the drawing.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <strings.h>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/pyramid/pyramid_game.h"
#include "players/record/player_stat.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

namespace {

constexpr const char* kInvitationClip = "audio\\p36043.wav";
constexpr const char* kWaveClip = "audio\\p36045.wav";
constexpr const char* kBirdClip = "audio\\p36003.wav";
constexpr const char* kPopClip = "audio\\popsuck.wav";
constexpr const char* kDissolveClip = "audio\\disolve.wav";
constexpr const char* kDoinkClip = "audio\\doink.wav";
constexpr const char* kFullSheetClip = "audio\\p36042.wav";
// Compared with in ResolvePicks, not played: a face whose second clip is this one says only its
// first clip.
constexpr const char* kSilenceClip = "audio\\silence.wav";
constexpr const char* kDemoClips[] = {"audio\\p36004.wav", "audio\\p36005.wav", "audio\\p36006D.wav"};

// The sticker's voice: "audio\p36101.wav" for sticker 0 and so on.
std::string StickerVoice(int number) { return "audio\\p" + std::to_string(number + 36101) + ".wav"; }

const char* OneOf(const char* first, const char* second) { return (std::rand() & 1) != 0 ? second : first; }

}  // namespace

// Runs one frame, or does nothing while the next is not yet due. The hand position is read before
// the step, and the cursor is drawn after it so that it lies over the step's picture. The overlay
// and the cursor come before PresentScreenBuffer, or they would miss this frame.
void PYRAMIDGAME::ProcessGame() {
  if (!IsNextFrameDue()) return;
  m_nGameClock += m_Gate.m_nElapsed;
  ServiceSoundQueue();
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
  m_Steps.Run();
  if (m_bDeveloper) DrawDebugOverlay();
  if (m_bInputEnabled) DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// ---- The start screen: one player, two players, the demonstration ----

void PYRAMIDGAME::StartScreen() {
  // Also the way back when BeginGame can't load a board, when the demonstration ends and after a
  // board below 50 percent, so everything an earlier game set is put back here.
  LogLine("PYRAMIDGAME::StartScreen");
  ReleaseBoard();
  m_nPlayers = -1;
  m_nCurrentPlayer = -1;
  m_bDemo = 0;
  m_nChoice = -1;
  // Input stays off until StartScreenStep has seen kStartInputDelay pass; ProcessGame draws no
  // cursor until then.
  m_bInputEnabled = 0;
  m_bClicksEnabled = 1;
  m_Arrow.Hide();
  m_Bird.ShowAtHome();
  m_Wave.Animate();
  m_pClickHandler = &PYRAMIDGAME::ClickStart;
  m_Steps.SetDraw(&PYRAMIDGAME::DrawStartScreen);
  m_Steps.SetStep(&PYRAMIDGAME::StartScreenStep);
  // Counted from here, so the first repeat of the invitation comes a full kInvitationRepeat after
  // this one.
  m_Gate.m_nGameClock = 0;
  PlaySoundQueue(2, kInvitationClip, kWaveClip);
}

void PYRAMIDGAME::StartScreenStep() {
  if (!m_bInputEnabled && m_Gate.m_nStepClock >= kStartInputDelay) m_bInputEnabled = 1;
  if (m_Gate.m_nGameClock >= kInvitationRepeat) {
    m_Gate.m_nGameClock = 0;
    PlaySoundQueue(2, kInvitationClip, kWaveClip);
  }
  // The wave points at the choices except while the invitation is said;
  // the bird waves except while it says the second line.
  if (IsGlobalSoundPlaying(kInvitationClip)) {
    m_Wave.ResetFrameRange();
  } else if (m_Wave.m_nLastFrame == 0) {
    // Started only while its last frame is 0, so a wave that already has its frame range is left
    // to run and not begun again on every frame.
    m_Wave.Animate();
  }
  // The comparison with WaveStep keeps a bird that is already waving from being started over each
  // frame.
  if (!IsGlobalSoundPlaying(kWaveClip) && m_Bird.m_pStep != &CBirdGuide::WaveStep) m_Bird.StartWaving();
  DrawStartScreen();
}

void PYRAMIDGAME::BeginGame() {
  // Choice 1 is two players and choice 2 the demonstration; any other choice, the -1 of
  // StartScreen included, is one player. The demonstration is therefore a one-player game with
  // m_bDemo set.
  m_nPlayers = m_nChoice == 1 ? 2 : 1;
  m_bDemo = m_nChoice == 2 ? 1 : 0;
  LogLine("PYRAMIDGAME::BeginGame - players ", m_nPlayers, m_bDemo ? ", the demonstration" : "");
  m_Score = {0, 0};
  mPlayerMisses = {0, 0};
  m_nTimeoutRun = 0;
  for (CRollingNumber& score : m_Scores) {
    score.SetCurrent(0);
    score.SetTarget(0);
    score.StopBlinking();
  }
  for (CGameButton& card : m_Cards) card.StopBlinking();
  m_nNewSticker = -1;
  RenewStickersWhenFull();
  LoadStickerButtons();
  // Without a board there is nothing to play, so the start screen is set up again and the code
  // below doesn't run.
  if (!LoadBoard()) {
    StartScreen();
    return;
  }
  m_Steps.SetDraw(&PYRAMIDGAME::DrawBoard);
  // Beside the board the bird rests and talks; it waves only on the start screen.
  m_Bird.m_pStep = &CBirdGuide::EmptyStep;
  m_Bird.ShowAtAlternate();
  PyramidGameSection* section = Section();
  // Takes the place of a section that isn't there, so the code below can read and write without
  // asking each time. What is written to it is lost on return.
  PyramidGameSection none;
  if (section == nullptr) section = &none;
  m_nCurrentPlayer = 0;
  SoundArgs voices;
  if (m_bDemo) {
    for (const char* clip : kDemoClips) voices.push_back(SoundArg(clip));
  } else if (m_nPlayers == 2) {
    // The players take turns at beginning.
    const int last = section->last2PlayersGameFirstTurnPlayer;
    // Only a last value of 1 lets the first player begin: 1 gives 0, 0 gives 1, and -1 also gives
    // 1 but is announced with a clip of its own below.
    m_nCurrentPlayer = last == 1 ? 0 : 1;
    if (section->firstTimeEver2P) {
      for (const char* clip : {"audio\\p36020.wav", "audio\\p36021.wav", "audio\\p36022.wav", "audio\\p36022A.wav"}) {
        voices.push_back(SoundArg(clip));
      }
      section->firstTimeEver2P = 0;
      // The arrow stays only as long as the opening voices: StartTurn hides it.
      m_Arrow.Show();
    }
    voices.push_back(SoundArg(last == -1 ? "audio\\p36026.wav"
                                         : (m_nCurrentPlayer == 1 ? "audio\\p36024.wav" : "audio\\p36025.wav")));
    section->last2PlayersGameFirstTurnPlayer = m_nCurrentPlayer;
  } else {
    if (section->firstTimeEver1P) {
      voices.push_back(SoundArg("audio\\p36010.wav"));
      section->firstTimeEver1P = 0;
      m_Arrow.Show();
    }
    voices.push_back(SoundArg(kSilence05));
    voices.push_back(SoundArg("audio\\p36012.wav"));
  }
  section->firstTimeEver = 0;
  PlaySoundQueueList(static_cast<int>(voices.size()), voices);
  // The cursor may move during the opening voices, but clicks go to NoPoint until StartTurn hands
  // them to ClickPlay.
  m_pClickHandler = &PYRAMIDGAME::NoPoint;
  m_bInputEnabled = 1;
  m_Steps.AfterVoice(&PYRAMIDGAME::StartTurn);
}

// ---- A turn ----

void PYRAMIDGAME::StartTurn() {
  m_Arrow.Hide();
  // A timeout that passes the turn leaves a lone first pick highlighted. It is cleared here, so
  // the next player starts without it.
  for (CPyramidTile* pick : {m_pFirst, m_pSecond}) {
    if (pick != nullptr) pick->m_bHighlighted = 0;
  }
  m_pFirst = m_pSecond = nullptr;
  m_bHintPair = 0;
  for (int p = 0; p < 2; ++p) m_Cards[static_cast<size_t>(p)].SetOn(p == m_nCurrentPlayer);
  if (m_nTimerCount > 0) {
    // Each turn takes the next timer music and wraps at the end: with three of them, index 2 is
    // followed by 0. The demonstration moves the index too but plays nothing.
    m_nTimerIndex = (m_nTimerIndex + 1) % m_nTimerCount;
    if (!m_bDemo) PlaySoundOn(sDirectSound, kPyramidTimerSoundId + m_nTimerIndex);
  }
  m_bInputEnabled = 1;
  m_bClicksEnabled = 1;
  m_pClickHandler = &PYRAMIDGAME::ClickPlay;
  m_Steps.SetDraw(&PYRAMIDGAME::DrawBoard);
  m_Steps.SetStep(&PYRAMIDGAME::TurnStep);
  LogLine("PYRAMIDGAME::StartTurn - player ", m_nCurrentPlayer + 1, ", ", TilesLeft(), " tiles, timer ",
          m_nTimerCount > 0 ? m_nTimerIndex : -1);
  // The demonstration plays by itself: each move is the hint's.
  if (m_bDemo) StartHint();
}

// The turn's timer music, or none: no music listed, or a sound of no size.
static bool TimerRuns(CDirectSoundInterface* sound, int count, int index, uint32_t* size) {
  // The size is written only after these checks. A true result promises a size above 0, which
  // DrawTimerBar needs because it divides by it.
  if (sound == nullptr || count <= 0 || index < 0) return false;
  *size = sound->GetSoundSize(kPyramidTimerSoundId + index);
  return *size > 0;
}

// Watches the timer music while the child thinks. Without usable music, or in the demonstration,
// the turn has no time limit.
void PYRAMIDGAME::TurnStep() {
  DrawBoard();
  uint32_t size = 0;
  if (m_bDemo || !TimerRuns(sDirectSound, m_nTimerCount, m_nTimerIndex, &size)) return;
  const int id = kPyramidTimerSoundId + m_nTimerIndex;
  const uint32_t position = sDirectSound->GetPlayPosition(id);
  // Music that is reported as playing but still stands at position 0 after kStalledTimerTimeout
  // would hold the turn open for good, so it counts as run out.
  const bool stalled = position == 0 && m_Gate.m_nStepClock >= kStalledTimerTimeout;
  if (!sDirectSound->IsSoundPlaying(id) || stalled) TimeOut();
}

// Counts a miss and chooses what follows. With two players the first timeout in a row only passes
// the turn, through EndOfMove; the second in a row, whoever has it, leads to the hint. With one
// player the first timeout already does. A match in between sets the run back to 0.
void PYRAMIDGAME::TimeOut() {
  StopSoundOn(sDirectSound, kPyramidTimerSoundId + m_nTimerIndex);
  const int player = m_nCurrentPlayer < 0 ? 0 : m_nCurrentPlayer;
  ++mPlayerMisses[static_cast<size_t>(player)];
  ++m_nTimeoutRun;
  LogLine("PYRAMIDGAME::TimeOut - player ", player + 1, ", run ", m_nTimeoutRun);
  m_pClickHandler = &PYRAMIDGAME::NoPoint;
  m_bClicksEnabled = 0;
  if (player == 1 && m_nTimeoutRun == 1) {
    PlaySoundQueue(1, kSecondPlayerTimeout);
    m_Steps.AfterVoice(&PYRAMIDGAME::EndOfMove);
    return;
  }
  if (player == 0) {
    // Only the first player's answers are counted, here and in ResolvePicks; BoardOver makes the
    // percentage and the progress from these two counts.
    ++m_nIncorrect;
    if (m_nPlayers == 2 && m_nTimeoutRun == 1) {
      PlaySoundQueue(1, kFirstPlayerTimeout);
      m_Steps.AfterVoice(&PYRAMIDGAME::EndOfMove);
      return;
    }
  }
  m_nTimeoutRun = 0;
  // With nothing to hint at, EndOfMove deals the movable list again and ends the board if there is
  // still no pair.
  if (!HasTakeablePair(Tiles(), Rule())) {
    PlaySoundQueue(1, kNoPairSound);
    m_Steps.AfterVoice(&PYRAMIDGAME::EndOfMove);
    return;
  }
  PlaySoundQueue(1, kHintSound);
  m_Steps.AfterVoice(&PYRAMIDGAME::StartHint);
}

// ---- The hint: the takeable tiles blink, then a pair of them ----

void PYRAMIDGAME::StartHint() {
  // Reached from TimeOut and, in the demonstration, from each StartTurn. Clicks are shut off until
  // the pair is resolved, so the picks can't change under the hint.
  m_pClickHandler = &PYRAMIDGAME::NoPoint;
  m_bClicksEnabled = 0;
  for (CPyramidTile& tile : Tiles()) {
    if (tile.IsTakeable(Rule())) tile.StartBlinking();
  }
  m_nHintDraws = kHintDraws;
  PlaySoundQueue(1, kBirdClip);
  m_Steps.SetStep(&PYRAMIDGAME::HintListStep);
}

void PYRAMIDGAME::HintListStep() {
  DrawBoard();
  // The blinking lasts for kHintDraws frames and until the sound queue is empty, whichever takes
  // longer. The count is lowered on every frame, so it may run below 0 during a long clip.
  if (--m_nHintDraws > 0 || gSoundQueueActive != 0) return;
  for (CPyramidTile& tile : Tiles()) tile.StopBlinking();
  // The child's own first pick is kept when it has a partner. Otherwise it is dropped for the
  // first pair in board order.
  int first = TileIndex(m_pFirst);
  int second = first >= 0 ? FindTakeablePartner(Tiles(), first, Rule()) : -1;
  if (second < 0) {
    const PyramidPair pair = FindTakeablePair(Tiles(), Rule());
    // Done before m_pFirst is pointed at another tile below; afterwards the old pick could no
    // longer be reached to take its highlight off.
    if (m_pFirst != nullptr) m_pFirst->m_bHighlighted = 0;
    first = pair.first;
    second = pair.second;
  }
  if (first < 0 || second < 0) {
    m_pFirst = m_pSecond = nullptr;
    EndOfMove();
    return;
  }
  m_pFirst = &m_Tiles[static_cast<size_t>(first)];
  m_pSecond = &m_Tiles[static_cast<size_t>(second)];
  for (CPyramidTile* pick : {m_pFirst, m_pSecond}) {
    pick->m_bHighlighted = 1;
    pick->StartBlinking();
  }
  // Tells ResolvePicks that the child didn't find this pair.
  m_bHintPair = 1;
  m_nHintDraws = kHintDraws;
  PlaySoundQueue(1, kPopClip);
  m_Steps.SetStep(&PYRAMIDGAME::HintPairStep);
}

void PYRAMIDGAME::HintPairStep() {
  DrawBoard();
  if (--m_nHintDraws > 0 || gSoundQueueActive != 0) return;
  m_pFirst->StopBlinking();
  m_pSecond->StopBlinking();
  ResolvePicks();
}

// ---- Two picks: a match, or both dropped ----

void PYRAMIDGAME::ResolvePicks() {
  // With fewer than two picks there is nothing to compare, and the first pick stays as it is.
  if (m_pFirst == nullptr || m_pSecond == nullptr) return;
  if (m_pFirst->m_nFace != m_pSecond->m_nFace) {
    m_bHintPair = 0;
    LogLine("PYRAMIDGAME::ResolvePicks - faces ", m_pFirst->m_nFace, " and ", m_pSecond->m_nFace, " differ");
    m_pFirst->m_bHighlighted = m_pSecond->m_bHighlighted = 0;
    m_pFirst = m_pSecond = nullptr;
    // The timer music isn't stopped and no miss is counted, so a wrong pair costs the child only
    // time. After a mismatch the turn goes on with both picks dropped.
    if (!m_Steps.IsStep(&PYRAMIDGAME::TurnStep)) m_Steps.SetStep(&PYRAMIDGAME::TurnStep);
    m_pClickHandler = &PYRAMIDGAME::ClickPlay;
    m_bClicksEnabled = 1;
    return;
  }
  // The timer and anything still being said are cut off before the face's clips are queued, so the
  // clips aren't held up behind older sounds.
  if (m_nTimerIndex >= 0) StopSoundOn(sDirectSound, kPyramidTimerSoundId + m_nTimerIndex);
  StopAllGameSounds();
  StopAllGlobalSounds();
  ClearSoundQueue();
  const std::string& first = m_pFirst->m_FirstClip;
  const std::string& second = m_pFirst->m_SecondClip;
  if (strcasecmp(second.c_str(), kSilenceClip) == 0) {
    PlaySoundQueue(1, first.c_str());
  } else {
    PlaySoundQueue(2, first.c_str(), second.c_str());
  }
  const int player = m_nCurrentPlayer < 0 ? 0 : m_nCurrentPlayer;
  // A pair the hint took after a timeout scores nothing and is no correct
  // answer (the timeout was counted); the demonstration's pairs score.
  const bool childsPair = !m_bHintPair;
  m_bHintPair = 0;
  if (childsPair || m_bDemo) {
    ++m_Score[static_cast<size_t>(player)];
    m_Scores[static_cast<size_t>(player)].SetTarget(m_Score[static_cast<size_t>(player)]);
  }
  if (!m_bDemo && childsPair && player == 0) ++m_nCorrect;
  m_nTimeoutRun = 0;
  LogLine("PYRAMIDGAME::ResolvePicks - player ", player + 1, " matched tiles ", TileIndex(m_pFirst), " and ",
          TileIndex(m_pSecond), ", face ", m_pFirst->m_nFace);
  m_pClickHandler = &PYRAMIDGAME::NoPoint;
  m_bClicksEnabled = 0;
  // Both tiles stay on the board, highlighted, while the clips are heard; RemovePair takes them
  // off afterwards.
  m_Steps.AfterVoice(&PYRAMIDGAME::RemovePair);
}

void PYRAMIDGAME::RemovePair() {
  for (CPyramidTile* pick : {m_pFirst, m_pSecond}) {
    if (pick == nullptr) continue;
    // Clearing this flag is the whole removal. The neighbours keep their links to the tile, but
    // their tests ask whether a linked tile is present, so they come free by themselves.
    pick->m_bPresent = 0;
    pick->m_bHighlighted = 0;
  }
  m_pFirst = m_pSecond = nullptr;
  if (TilesLeft() == 0) {
    PlaySingleGlobalSound(kPopClip);
    PlaySingleGlobalSound(kDissolveClip);
  }
  EndOfMove();
}

// ---- The end of a move: the next turn, or the board is over ----

void PYRAMIDGAME::EndOfMove() {
  // Must come before the search for a pair: under the movable rule a tile is takeable only when it
  // is marked movable, and the old list may lack tiles the last move uncovered. Without randomize
  // the listed tiles still present stay, and only the gaps are filled.
  RebuildMovableList(m_MovableRule.randomize != 0);
  if (TilesLeft() > 0 && HasTakeablePair(Tiles(), Rule())) {
    if (m_nPlayers == 2) {
      m_nCurrentPlayer = 1 - m_nCurrentPlayer;
      PlaySoundQueue(1, kTurnPassesSound);
      m_pClickHandler = &PYRAMIDGAME::NoPoint;
      m_Steps.AfterVoice(&PYRAMIDGAME::StartTurn);
      return;
    }
    StartTurn();
    return;
  }
  // Reached with an empty board and also with tiles left but no pair among them; BoardOver tells
  // the two apart.
  BoardOver();
}

void PYRAMIDGAME::BoardOver() {
  m_pClickHandler = &PYRAMIDGAME::NoPoint;
  m_bClicksEnabled = 0;
  if (m_nTimerIndex >= 0) StopSoundOn(sDirectSound, kPyramidTimerSoundId + m_nTimerIndex);
  m_bBoardCleared = TilesLeft() == 0 ? 1 : 0;
  // Taken before the misses are set to 0 further down, because the closing voices still need it.
  // Two players' misses are added: 2 and 3 make 5, which picks the middle clip.
  const int misses = m_nPlayers == 2 ? mPlayerMisses[0] + mPlayerMisses[1] : mPlayerMisses[0];
  LogLine("PYRAMIDGAME::BoardOver - ", m_bBoardCleared ? "cleared" : "no pair left", ", misses ", mPlayerMisses[0],
          " and ", mPlayerMisses[1], ", correct ", m_nCorrect, ", incorrect ", m_nIncorrect);
  SoundArgs voices;
  if (m_bBoardCleared) {
    voices.push_back(SoundArg(m_nPlayers == 2 ? OneOf("audio\\p36027.wav", "audio\\p36027a.wav")
                                              : OneOf("audio\\p36013.wav", "audio\\p36013a.wav")));
    PyramidGameSection* section = Section();
    // The count of stickers earned so far serves as the index of the next slot, so it is read
    // before that slot is marked. With kNumStickers earned, no more are given.
    const int slot = EarnedStickers();
    if (m_nPlayers == 1 && !m_bDemo && section != nullptr && slot < kNumStickers) {
      StickerPair& sticker = section->stickers[static_cast<size_t>(slot)];
      sticker.second = 1;
      m_nNewSticker = sticker.number;
      if (m_Sparkle.OpenScript(kSparkleScript, sScreenWidth, sScreenHeight, sDirectSound) != 0) {
        m_Sparkle.SetPosition(kStickerX + kStickerStep * slot - 20, kStickerY - 30);
      }
      LogLine("PYRAMIDGAME::BoardOver - sticker ", m_nNewSticker, " earned in slot ", slot);
    }
  } else {
    voices.push_back(SoundArg(kNoPairSound));
  }
  if (!m_bDemo) {
    if (PyramidGameSection* section = Section()) {
      // Moves on after a board that ended without a pair too, not only after a cleared one.
      ++section->currentTileSet;
      ++section->currentLayout;
    }
    PyramidLevel played = RecordLevel();
    played.level = std::max(played.level, 1);
    // The first player's misses alone set the level, even with two players. From level 3, no
    // misses lead to level 4, two misses to the next alternate and five to level 2.
    SetRecordLevel(LevelAfterBoard(played, mPlayerMisses[0]));
    const int answers = m_nCorrect + m_nIncorrect;
    // Whole percent, rounded down: 2 correct and 1 incorrect give 66. Without any answer it is -1,
    // which AfterBoard treats like a result below 50.
    m_nBoardPercent = answers > 0 ? m_nCorrect * 100 / answers : -1;
    if (gpPlayerStat != nullptr && answers > 0) {
      gpPlayerStat->AddProgress(kStatsIndex, m_nCorrect, m_nIncorrect);
      if (m_nBoardPercent >= 50) gpPlayerStat->AwardBrainItem(kStatsIndex);
    }
    // Counted once: the next board and the leaving rule start again from 0.
    m_nCorrect = m_nIncorrect = 0;
    mPlayerMisses = {0, 0};
  }
  if (m_nPlayers == 2) {
    // Equal scores give -1: the tie has its own clip, and neither score nor card blinks.
    const int winner = m_Score[0] > m_Score[1] ? 0 : (m_Score[1] > m_Score[0] ? 1 : -1);
    voices.push_back(
        SoundArg(winner == 0 ? "audio\\p36028.wav" : (winner == 1 ? "audio\\p36030.wav" : "audio\\p36029.wav")));
    if (winner >= 0) {
      m_Scores[static_cast<size_t>(winner)].StartBlinking();
      m_Cards[static_cast<size_t>(winner)].StartBlinking();
    }
  }
  if (misses == 0) {
    // The constant is the first of three sounds in a row, and the random 0 to 2 picks one of them.
    voices.push_back(SoundArg((m_nPlayers == 2 ? kTwoPlayerPraise : kOnePlayerPraise) + std::rand() % 3));
  } else if (m_nPlayers == 2) {
    voices.push_back(SoundArg(misses < 4 ? "audio\\p36034.wav" : (misses < 8 ? "audio\\p36035.wav" : "audio\\p36036.wav")));
  } else {
    voices.push_back(SoundArg(misses < 4 ? "audio\\p36017.wav" : (misses < 8 ? "audio\\p36018.wav" : "audio\\p36019.wav")));
  }
  PlaySoundQueueList(static_cast<int>(voices.size()), voices);
  m_Steps.AfterVoice(nullptr, &PYRAMIDGAME::AfterBoardVoices);
}

void PYRAMIDGAME::AfterBoardVoices() {
  // Still -1 unless BoardOver has just given a sticker. The award then plays first and goes on to
  // AfterBoard itself.
  if (m_nNewSticker >= 0) {
    StartStickerAward();
    return;
  }
  AfterBoard();
}

void PYRAMIDGAME::AfterBoard() {
  // The demonstration leaves before the percentage is looked at, since BoardOver doesn't set one
  // for it.
  if (m_bDemo) {
    StartScreen();
    return;
  }
  if (gpPlayerStat != nullptr) gpPlayerStat->SetPreviousGame(kGameIdBlockHunt);
  // Half the answers correct is enough to leave by ExitFlow; anything less goes back to the start
  // screen.
  if (m_nBoardPercent >= 50) {
    ExitFlow();
    return;
  }
  StartScreen();
}

// ---- The sticker: said and shown in the middle, then on the sheet ----

void PYRAMIDGAME::StartStickerAward() {
  m_bStickerAward = 1;
  // Sticker numbers count from 0 and the picture files from 1, so sticker 0 shows 1.jpg.
  const std::string picture = "bitmap\\pyramid\\stickers\\" + std::to_string(m_nNewSticker + 1) + ".jpg";
  m_NewSticker.ReleaseSprites();
  m_NewSticker.LoadFromFile(0, 0, picture.c_str(), CGameButton::kNoTransparentColour);
  // Centred on a 640 by 480 screen: a picture 100 pixels wide starts at x 270.
  m_NewSticker.SetPosition(320 - m_NewSticker.GetWidth() / 2, 240 - m_NewSticker.GetHeight() / 2);
  const std::string voice = StickerVoice(m_nNewSticker);
  if (EarnedStickers() > 10) {
    PlaySoundQueue(4, voice.c_str(), kDoinkClip, kFullSheetClip, kBingSound);
  } else {
    PlaySoundQueue(3, voice.c_str(), kDoinkClip, kBingSound);
  }
  m_Steps.AfterVoice(nullptr, &PYRAMIDGAME::FinishStickerAward);
}

void PYRAMIDGAME::FinishStickerAward() {
  m_bStickerAward = 0;
  m_nNewSticker = -1;
  m_NewSticker.ReleaseSprites();
  // Loaded again so that the sheet takes in the slot BoardOver marked.
  LoadStickerButtons();
  AfterBoard();
}

// ---- Drawing ----

void PYRAMIDGAME::DrawStartScreen() {
  FillRectangleCoords(sVBHandle, 0, 0, 640, 479, kPanelRed, kPanelGreen, kPanelBlue);
  for (CGameObject& choice : m_Choices) choice.Draw();
  m_Bird.Animate();
  // The base class's Animate is named on purpose: a plain m_Wave.Animate() is the call StartScreen
  // uses to set the wave going, not the one that moves it a frame on.
  m_Wave.CGameObject::Animate();
  m_Wave.Draw();
  m_Soldier.Draw();
  m_Soldier.Step();
}

// Paints from back to front, so the order of the calls decides what covers what. Besides drawing,
// each call moves the sparkle, the scores, the bird and the soldier on, so it should run once a
// frame.
void PYRAMIDGAME::DrawBoard() {
  CopyBackgroundToMainBuffer();
  FillRectangleCoords(sVBHandle, 502, 177, 640, 480, kPanelRed, kPanelGreen, kPanelBlue);
  if (m_nPlayers == 2) FillRectangleCoords(sVBHandle, 0, 0, 639, 121, kPanelRed, kPanelGreen, kPanelBlue);
  if (m_Sparkle.IsOpen() && !m_Sparkle.IsDone()) {
    m_Sparkle.ReadNextFrame();
    m_Sparkle.DrawClipped(sVBHandle);
  }
  const int rule = Rule();
  // Shadow, highlight and picture are drawn tile by tile, so a later tile in the list covers an
  // earlier one together with its shadow.
  for (CPyramidTile& tile : Tiles()) {
    if (!tile.IsPresent()) continue;
    m_Shadow.SetPosition(tile.m_nX - 6, tile.m_nY + 6);
    m_Shadow.Draw();
    // A picked tile stands in its highlight, which frames it.
    if (tile.m_bHighlighted) {
      // Half the difference in size goes to each side: a highlight 10 pixels wider than the tile
      // starts 5 pixels to its left.
      m_Highlight.SetPosition(tile.m_nX - (m_Highlight.GetWidth() - tile.GetWidth()) / 2,
                              tile.m_nY - (m_Highlight.GetHeight() - tile.GetHeight()) / 2);
      m_Highlight.Draw();
    }
    bool dark = !tile.IsTakeable(rule);
    // With the cheat on, a takeable tile without a takeable partner is darkened as well, which
    // leaves only tiles that can be matched now in full colour.
    if (!dark && m_bCheat) dark = FindTakeablePartner(Tiles(), TileIndex(&tile), rule) < 0;
    if (dark) {
      tile.DrawDark();
    } else {
      tile.Draw();
    }
  }
  // The bar is seen only while the child can pick, not during the hint or the voices after a move.
  if (m_Steps.IsStep(&PYRAMIDGAME::TurnStep)) DrawTimerBar();
  const int players = m_nPlayers == 2 ? 2 : 1;
  for (int p = 0; p < players; ++p) {
    CRollingNumber& score = m_Scores[static_cast<size_t>(p)];
    score.Update();
    score.Draw();
  }
  m_Cards[0].DrawTo(sVBHandle);
  if (m_nPlayers == 2 && m_bSecondCard) m_Cards[1].DrawTo(sVBHandle);
  if (m_Arrow.IsVisible()) m_Arrow.Draw();
  if (m_nPlayers == 1 && !m_bDemo) {
    for (CGameButton& sticker : m_Stickers) sticker.DrawShowingDisabled();
  }
  if (m_bStickerAward) m_NewSticker.DrawTo(sVBHandle);
  if (m_bDeveloper) {
    for (CGameObject& button : m_DeveloperButtons) button.Draw();
  }
  m_Bird.Animate();
  m_Soldier.Draw();
  m_Soldier.Step();
}

void PYRAMIDGAME::DrawTimerBar() {
  uint32_t size = 0;
  if (m_bDemo || !TimerRuns(sDirectSound, m_nTimerCount, m_nTimerIndex, &size)) return;
  // Held to the size because both are unsigned: a position beyond it would make the subtraction
  // below wrap to a huge number.
  const uint32_t position = std::min(sDirectSound->GetPlayPosition(kPyramidTimerSoundId + m_nTimerIndex), size);
  // The share of the music still to come, multiplied in 64 bits so that a large size can't
  // overflow. With size 200000 and position 50000 it is 75, drawn 112 pixels long; a full bar is
  // 150.
  const int percent = static_cast<int>(100ull * (size - position) / size);
  FillRectangleCoords(sVBHandle, kTimerBarX, kTimerBarY, kTimerBarX + percent * 3 / 2, kTimerBarBottom, 200, 255, 0);
}

void PYRAMIDGAME::DrawDebugOverlay() {
  const PyramidLevel level = RecordLevel();
  char text[256];
  std::snprintf(text, sizeof text,
                "LASTLVLPLAYED=%d LSTLVLALTERNATEPLAYED=%d SCORE2TOPY=%d\nmPlayerMisses[0]=%d, USEPERCENT=%d, "
                "MOVABLENUMBER=%d NOLESSTHAN=%d\nSCORE %d %d RULE %d TIMER %d",
                level.level, level.alternate, kScore2Y, mPlayerMisses[0], m_MovableRule.usePercent,
                m_MovableRule.number, m_MovableRule.minimum, m_Score[0], m_Score[1], Rule(), m_nTimerIndex);
  DrawDebugText(sVBHandle, text);
}
