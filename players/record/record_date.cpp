#include "players/record/record_date.h"

#include <cstdlib>
#include <ctime>

#include "common/debug_log.h"

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits.
bool ReadDigits(const char*& text, int digits, int* value) {
  int result = 0;
  for (int i = 0; i < digits; ++i) {
    if (*text < '0' || *text > '9') return false;
    result = result * 10 + (*text - '0');
    ++text;
  }
  *value = result;
  return true;
}

}  // namespace

bool ParseRecordDate(const char* text, RecordDate* date) {
  if (text == nullptr || date == nullptr) return false;
  RecordDate parsed;
  if (!ReadDigits(text, 4, &parsed.year) || *text++ != '-') return false;
  if (!ReadDigits(text, 2, &parsed.month) || *text++ != '-') return false;
  if (!ReadDigits(text, 2, &parsed.day) || *text != '\0') return false;
  if (parsed.year < 1 || parsed.month < 1 || parsed.month > 12) return false;
  if (parsed.day < 1 || parsed.day > DaysInMonth(parsed.month, parsed.year)) return false;
  *date = parsed;
  return true;
}

RecordDate TodaysDate() {
  RecordDate date;
  if (const char* fixed = std::getenv(kDateVariable); fixed != nullptr && *fixed != '\0') {
    if (ParseRecordDate(fixed, &date)) return date;
    LogLine("TodaysDate - ", kDateVariable, " is not a date YYYY-MM-DD: ", fixed);
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return date;
  date.day = local.tm_mday;
  date.month = local.tm_mon + 1;
  date.year = local.tm_year + 1900;
  return date;
}
