// The Rored Azurado's rules: setting up a session (its cards, where they
// lie, the order of its letters), judging a card click, the brain item and
// the level after a finished session, and the frame's letters of whole
// sessions.
#include <cstdio>
#include <string>

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "words/curtain/curtain_game.h"

using namespace curtain;

// Turns a session number into a round of play and scores it. Setup takes over the level left by
// the last finished session, loads and places the cards, then draws the order in which the letters
// are asked for. A click is judged against the current letter, and the last right one closes the
// session and works out the next level. The session's wrong count links both ends: setup zeroes
// it, while wrong clicks here and idle waits on the play screen raise it.
bool CURTAINGAME::IsSessionFinished(int session) const {
  return session >= 0 && session < kSessions && m_bSessionFini[static_cast<size_t>(session)] != 0;
}

void CURTAINGAME::RevealSession(int session) {
  const Session& table = kSessionTable[static_cast<size_t>(session)];
  // Stops at count, since the eighth cell of a 7-letter session is kNoCell: its column -99 would
  // give x = 12 + 11 * -99 = -1077.
  for (int i = 0; i < table.count; ++i) {
    const platform::Point p = CellScreenPoint(table.cells[static_cast<size_t>(i)]);
    m_WordFrame.HideUnderlineMask(p.x, p.y);
  }
}

void CURTAINGAME::CoverSession(int session) {
  const Session& table = kSessionTable[static_cast<size_t>(session)];
  m_WordFrame.ShowUnderlineMask(std::span<const Cell>(table.cells).first(static_cast<size_t>(table.count)));
}

// m_nSession must already name the new session. The order of the steps matters: cards are loaded
// before they are placed, and placed before SelectLetters4Game, which asks the first letter's card
// where its letter is.
void CURTAINGAME::SetupNewGame() {
  m_nLevel = m_nNextLevel;
  m_nSessionWrong = m_nWrongInARow = m_nHintRequest = 0;
  m_bLevel3Hint = m_bReady = m_bFlicShown = m_bBubbleHint = 0;
  // Goes over all the cards, because those of the former session need not belong to the new one
  // and would keep m_bVisible set.
  for (CPictLetter& card : m_Cards) {
    card.HideUnderline();
    card.m_bVisible = 0;
  }
  m_LetterFly.Reset();
  LoadGameBitmaps();
  SetupPictures();
  SelectLetters4Game();
  m_bCardsSetUp = 1;
  if (!(m_bFirstSetup && m_nSession == 0)) LoadPlayMusic(m_nSession);
  m_bFirstSetup = 0;
  LogLine("CURTAINGAME::SetupNewGame - session ", m_nSession, " level ", m_nLevel);
}

void CURTAINGAME::LoadCard(int letter) {
  const size_t l = static_cast<size_t>(letter);
  if (m_bCardLoaded[l]) return;
  m_bCardLoaded[l] = 1;
  char strip[64];
  std::snprintf(strip, sizeof strip, kCardStripFormat, 'A' + letter);
  char word[64];
  std::snprintf(word, sizeof word, kWordPictureFormat, kLetterWords[l]);
  const std::span<CMySpriteMT> frames =
      std::span<CMySpriteMT>(m_CardFrames).subspan(l * CPictLetter::kFrames, CPictLetter::kFrames);
  LoadSpriteStripMT(strip, frames, 0, 0, 0);
  m_Cards[l].Initialize(frames, this);
  m_Cards[l].LoadPictures(word);
}

void CURTAINGAME::LoadGameBitmaps() {
  const Session& session = CurrentSession();
  for (int i = 0; i < session.count; ++i) LoadCard(session.letters[static_cast<size_t>(i)]);
}

void CURTAINGAME::SetupPictures() {
  const Session& session = CurrentSession();
  const auto& layout = kCardLayouts[static_cast<size_t>(CardLayout(session.count))];
  const std::vector<int> places = DrawOrder(session.count, m_Random, kDrawTries);
  for (int i = 0; i < session.count; ++i) {
    const int letter = session.letters[static_cast<size_t>(i)];
    // The drawn place must stay below the session's count: the eighth point of layout 0 is only
    // filler.
    const platform::Point& place = layout[static_cast<size_t>(places[static_cast<size_t>(i)])];
    Card(letter).Setup(m_nLevel, place.x, place.y);
    LogLine("CURTAINGAME::SetupPictures - ", static_cast<char>('A' + letter), " at ", place.x, " ", place.y);
  }
}

void CURTAINGAME::SelectLetters4Game() {
  const Session& session = CurrentSession();
  const std::vector<int> order = DrawOrder(session.count, m_Random, kDrawTries);
  // Without this a 7-letter session after an 8-letter one would keep an old letter in the last
  // place.
  m_nLetterOrder.fill(kNoEntry);
  for (int k = 0; k < session.count; ++k) {
    m_nLetterOrder[static_cast<size_t>(k)] = session.letters[static_cast<size_t>(order[static_cast<size_t>(k)])];
  }
  m_nSelLetterIndex = 0;
  m_nCurrentLetter = m_nLetterOrder[0];
  SetupFlyingLetter();
  std::string letters;
  for (int k = 0; k < session.count; ++k) letters += static_cast<char>('A' + m_nLetterOrder[static_cast<size_t>(k)]);
  LogLine("CURTAINGAME::SelectLetters4Game - order ", letters);
}

void CURTAINGAME::SetupFlyingLetter() {
  const platform::Point& from = Card(m_nCurrentLetter).GetLetterPoint();
  m_LetterFly.Setup(from.x, from.y, &m_FlyingLetters[static_cast<size_t>(m_nCurrentLetter)]);
}

void CURTAINGAME::SelectLevelDialog() {
  m_Bird.StopTalking();
  if (m_nLevel < 2) {
    BirdTalk(kFindLetterClip, kLetterClip + m_nCurrentLetter, kFindLetterEndClip);
  } else {
    BirdTalk(kFindLetterLevel3Clip, kLetterClip + m_nCurrentLetter);
  }
}

void CURTAINGAME::BlinkRemainingCards() {
  for (int k = m_nSelLetterIndex; k < SessionCount(); ++k) Card(m_nLetterOrder[static_cast<size_t>(k)]).StartBlinking();
}

// Covers the same range as BlinkRemainingCards, so it has to run before m_nSelLetterIndex moves
// on; otherwise one blinking card would be missed.
void CURTAINGAME::ResetRemainingCards() {
  for (int k = m_nSelLetterIndex; k < SessionCount(); ++k) Card(m_nLetterOrder[static_cast<size_t>(k)]).Reset(m_nLevel);
}

void CURTAINGAME::JudgeCardClick(const platform::Point& point) {
  const Session& session = CurrentSession();
  for (int i = 0; i < session.count; ++i) {
    const int letter = session.letters[static_cast<size_t>(i)];
    CPictLetter& card = Card(letter);
    if (!card.m_bVisible || !card.IsHitBy(point)) continue;
    if (letter != m_nCurrentLetter) {
      PlaySoundOn(sDirectSound, kWrongSound);
      ++m_nWrongInARow;
      ++m_nSessionWrong;
      ++m_nTotalWrong;
      LogLine("CURTAINGAME::JudgeCardClick - wrong ", static_cast<char>('A' + letter), ", ", m_nWrongInARow,
              " in a row");
      if (m_nWrongInARow < 2) {
        BirdTalk(kTryAgainClip);
      } else {
        // The hint is not given here: step 6 of the play screen finds the request and speaks. A
        // hint does not clear the count, so a third wrong click in a row asks for another.
        m_nHintRequest = 1;
      }
      NextStep(2003);
      return;
    }
    PlaySoundOn(sDirectSound, kRightSound);
    ++m_nTotalCorrect;
    m_nWrongInARow = m_nHintRequest = m_bBubbleHint = m_bReady = 0;
    // An index into the session's list, not a letter number: 'D' in session 0 is index 2, which
    // also finds its cell {6, 1}.
    m_nMatchedIndex = i;
    LogLine("CURTAINGAME::JudgeCardClick - right ", static_cast<char>('A' + letter));
    if (m_bLevel3Hint) {
      m_bLevel3Hint = 0;
      ResetRemainingCards();
    }
    BrainPower();
    m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingCorrectMatchScreen);
    return;
  }
}

void CURTAINGAME::BrainPower() {
  // m_nSelLetterIndex still points at the letter just matched: with 8 letters, index 6 returns (7
  // < 8) and index 7 goes on.
  if (m_nSelLetterIndex + 1 < SessionCount()) return;
  m_bSessionFini[static_cast<size_t>(m_nSession)] = 1;
  bool all = true;
  for (const int fini : m_bSessionFini) all = all && fini != 0;
  if (all) m_bFinishedAllPairs = 1;
  m_bBrainPower = 1;
  if (gpPlayerStat != nullptr) gpPlayerStat->AwardBrainItem(kStatsIndex);
  // m_bFinishedAllPairs has to be up to date by now: from level 2 with 1 wrong answer the result
  // is 2, but 0 once all sessions are finished.
  m_nNextLevel = ChangeGameLevel(m_nLevel, m_nSessionWrong, m_bFinishedAllPairs != 0);
  LogLine("CURTAINGAME::BrainPower - session ", m_nSession, " finished with ", m_nSessionWrong,
          " wrong; next level ", m_nNextLevel, m_bFinishedAllPairs ? ", all pairs finished" : "");
}

void CURTAINGAME::ResetForNextCompleteRhymeGame() {
  for (CButtonMouseOver& button : m_Buttons) {
    button.Reset();
    button.ButtonUp();
  }
  // Goes together with m_bFinishedAllPairs: with these marks left standing, the next finished
  // session would set that flag again at once.
  m_bSessionFini.fill(0);
  m_nWrongInARow = m_nSessionWrong = 0;
  m_nClickedSession = kNoSession;
  m_bFinishedAllPairs = 0;
}
