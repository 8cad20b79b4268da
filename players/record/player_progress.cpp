// Progress: the history of sessions per game, the totals and the baseline.
#include "players/record/player_stat.h"

#include <climits>

namespace {

// Moves a history row one place older (entry 16 is dropped) and returns
// entry 0 for the caller to fill.
int& ShiftRow(std::array<int, kNumSessions>& row) {
  for (int s = kNumSessions - 1; s > 0; --s) row[static_cast<std::size_t>(s)] = row[static_cast<std::size_t>(s - 1)];
  return row[0];
}

// Totals and stored counts are kept as read from the file, so sums are taken
// in 64 bits and totals stop at the ends of int instead of overflowing.
long long Sum(int a, int b) { return static_cast<long long>(a) + b; }
int SaturatingAdd(int a, int b) {
  const long long sum = Sum(a, b);
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

bool IsSession(int session) { return session >= 0 && session < kNumSessions; }

// The half-session marks of AddIncorrect and AddCorrect.
constexpr int kNoHalfSession = 0;
constexpr int kIncorrectMovedFirst = 1;
constexpr int kCorrectMovedFirst = 2;

}  // namespace

void CPlayerStat::ShiftDates(GameProgress& progress, const RecordDate& today) {
  ShiftRow(progress.day) = today.day;
  ShiftRow(progress.month) = today.month;
  ShiftRow(progress.year) = today.year;
}

int CPlayerStat::AddProgress(int index, int correct, int incorrect) {
  if (!IsStatGameIndex(index)) return 0;
  // A session without a single answer is not a session.
  if (Sum(correct, incorrect) <= 0) return 1;
  GameProgress& progress = m_Progress[static_cast<std::size_t>(index)];
  ShiftRow(progress.correct) = correct;
  ShiftRow(progress.incorrect) = incorrect;
  progress.totalCorrect = SaturatingAdd(progress.totalCorrect, correct);
  progress.totalIncorrect = SaturatingAdd(progress.totalIncorrect, incorrect);
  ShiftDates(progress, TodaysDate());
  m_HalfSession[static_cast<std::size_t>(index)] = kNoHalfSession;
  return 1;
}

// AddCorrect and AddIncorrect each move their own count row. The dates move
// with the first call of a pair only, so that one session recorded as
// AddIncorrect (g, a) then AddCorrect (g, b) has its date in the same entry
// as its counts; the second call just dates entry 0 again.
int CPlayerStat::AddCorrect(int index, int n) { return AddHalfSession(index, n, true); }

int CPlayerStat::AddIncorrect(int index, int n) { return AddHalfSession(index, n, false); }

int CPlayerStat::AddHalfSession(int index, int n, bool correct) {
  if (!IsStatGameIndex(index)) return 0;
  GameProgress& progress = m_Progress[static_cast<std::size_t>(index)];
  ShiftRow(correct ? progress.correct : progress.incorrect) = n;
  int& total = correct ? progress.totalCorrect : progress.totalIncorrect;
  total = SaturatingAdd(total, n);
  const int thisHalf = correct ? kCorrectMovedFirst : kIncorrectMovedFirst;
  const int otherHalf = correct ? kIncorrectMovedFirst : kCorrectMovedFirst;
  int& half = m_HalfSession[static_cast<std::size_t>(index)];
  const RecordDate today = TodaysDate();
  if (half == otherHalf) {
    progress.day[0] = today.day;
    progress.month[0] = today.month;
    progress.year[0] = today.year;
    half = kNoHalfSession;
  } else {
    ShiftDates(progress, today);
    half = thisHalf;
  }
  return 1;
}

void CPlayerStat::ApplyBaselineRule() {
  RecordDate today;
  bool haveToday = false;
  for (GameProgress& progress : m_Progress) {
    if (Sum(progress.startingCorrect, progress.startingIncorrect) != 0) continue;
    if (Sum(progress.totalCorrect, progress.totalIncorrect) < kBaselineAnswers) continue;
    if (!haveToday) {
      today = TodaysDate();
      haveToday = true;
    }
    progress.startingCorrect = progress.totalCorrect;
    progress.startingIncorrect = progress.totalIncorrect;
    progress.startingDay = today.day;
    progress.startingMonth = today.month;
    progress.startingYear = today.year;
  }
}

int CPlayerStat::GetTotalCorrect(int index) const {
  return IsStatGameIndex(index) ? m_Progress[static_cast<std::size_t>(index)].totalCorrect : 0;
}

int CPlayerStat::GetTotalIncorrect(int index) const {
  return IsStatGameIndex(index) ? m_Progress[static_cast<std::size_t>(index)].totalIncorrect : 0;
}

int CPlayerStat::GetSessionCorrect(int index, int session) const {
  if (!IsStatGameIndex(index) || !IsSession(session)) return 0;
  return m_Progress[static_cast<std::size_t>(index)].correct[static_cast<std::size_t>(session)];
}

int CPlayerStat::GetSessionIncorrect(int index, int session) const {
  if (!IsStatGameIndex(index) || !IsSession(session)) return 0;
  return m_Progress[static_cast<std::size_t>(index)].incorrect[static_cast<std::size_t>(session)];
}

int CPlayerStat::GetSessionDay(int index, int session) const {
  if (!IsStatGameIndex(index) || !IsSession(session)) return 0;
  return m_Progress[static_cast<std::size_t>(index)].day[static_cast<std::size_t>(session)];
}

int CPlayerStat::GetSessionMonth(int index, int session) const {
  if (!IsStatGameIndex(index) || !IsSession(session)) return 0;
  return m_Progress[static_cast<std::size_t>(index)].month[static_cast<std::size_t>(session)];
}

int CPlayerStat::GetSessionYear(int index, int session) const {
  if (!IsStatGameIndex(index) || !IsSession(session)) return 0;
  return m_Progress[static_cast<std::size_t>(index)].year[static_cast<std::size_t>(session)];
}

double CPlayerStat::GetSessionPercent(int index, int session) const {
  // In doubles: stored counts are kept as read, so their sum may pass int.
  const double correct = GetSessionCorrect(index, session);
  const double sum = correct + GetSessionIncorrect(index, session);
  if (!(sum > 0.0)) return 0.0;
  return correct * 100.0 / sum;
}

int CPlayerStat::GetStartingCorrect(int index) const {
  return IsStatGameIndex(index) ? m_Progress[static_cast<std::size_t>(index)].startingCorrect : 0;
}

int CPlayerStat::GetStartingIncorrect(int index) const {
  return IsStatGameIndex(index) ? m_Progress[static_cast<std::size_t>(index)].startingIncorrect : 0;
}

RecordDate CPlayerStat::GetStartingDate(int index) const {
  if (!IsStatGameIndex(index)) return RecordDate{};
  const GameProgress& progress = m_Progress[static_cast<std::size_t>(index)];
  return RecordDate{progress.startingDay, progress.startingMonth, progress.startingYear};
}
