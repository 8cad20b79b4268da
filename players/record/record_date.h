// Today's date as the player record stores it: day of month, month 1-12 and
// year with century.
#pragma once

struct RecordDate {
  int day = 0;
  int month = 0;
  int year = 0;

  bool operator==(const RecordDate&) const = default;
};

// Today's local date, or the date the run options fix for repeatable runs
// (WIMBEL2_DATE=YYYY-MM-DD).
RecordDate TodaysDate();
