/*
 * Supplies the current day, taking a date fixed in the run options before it asks the system
 * clock.
 */
#include "players/record/record_date.h"

#include <ctime>

#include "platform/options.h"

RecordDate TodaysDate() {
  RecordDate date;
  if (const auto& fixed = platform::Options().date) {
    date.day = fixed->day;
    date.month = fixed->month;
    date.year = fixed->year;
    return date;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // A failed conversion gives 0/0/0.
  if (localtime_r(&now, &local) == nullptr) return date;
  date.day = local.tm_mday;
  // tm_mon counts from 0 and tm_year from 1900, so 8 and 124 become 9 and 2024.
  date.month = local.tm_mon + 1;
  date.year = local.tm_year + 1900;
  return date;
}
