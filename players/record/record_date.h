// Today's date as the player record stores it: day of month, month 1-12 and
// year with century.
#pragma once

struct RecordDate {
  int day = 0;
  int month = 0;
  int year = 0;

  bool operator==(const RecordDate&) const = default;
};

// The variable that fixes "today" for repeatable runs, as "YYYY-MM-DD".
inline constexpr const char* kDateVariable = "WIMBEL2_DATE";

// Reads "YYYY-MM-DD" (a real calendar date, years 1 to 9999). False, with
// `date` untouched, for anything else.
bool ParseRecordDate(const char* text, RecordDate* date);

// Today's local date, or the date fixed by WIMBEL2_DATE when it holds a valid
// one (an invalid value is logged and the clock used instead).
RecordDate TodaysDate();
