#include "movie/maker/demo_file.h"

#include <cctype>
#include <cstdint>

namespace {

int SkipDemoSpace(FILE* file) {
  int c = std::fgetc(file);
  while (c != EOF && std::isspace(c)) c = std::fgetc(file);
  return c;
}

// A word of any length, as "%s" takes it; false at the end of the file.
bool SkipDemoWord(FILE* file) {
  int c = SkipDemoSpace(file);
  if (c == EOF) return false;
  while (c != EOF && !std::isspace(c)) c = std::fgetc(file);
  if (c != EOF) std::ungetc(c, file);
  return true;
}

// A number as "%d" takes it: white space, a sign, digits, stopping before
// the first character that is not a digit. False without digits, or for a
// number no int holds.
bool ReadDemoNumber(FILE* file, int* value) {
  int c = SkipDemoSpace(file);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::fgetc(file);
  }
  int64_t number = 0;
  int digits = 0;
  while (c != EOF && std::isdigit(c)) {
    number = number * 10 + (c - '0');
    if (number > int64_t{INT32_MAX} + 1) return false;
    ++digits;
    c = std::fgetc(file);
  }
  if (c != EOF) std::ungetc(c, file);
  if (digits == 0) return false;
  if (negative) number = -number;
  if (number < INT32_MIN || number > INT32_MAX) return false;
  *value = static_cast<int>(number);
  return true;
}

std::string ReadDemoRecord(FILE* file, int record, DemoWalkerPath* path) {
  const std::string which = "walker " + std::to_string(record) + ": ";
  if (!SkipDemoWord(file)) return which + "no record";
  if (!ReadDemoNumber(file, &path->orientation)) return which + "no orientation";
  if (!ReadDemoNumber(file, &path->count)) return which + "no point count";
  if (path->count < 0 || path->count > kDemoWalkerMaxPoints) {
    return which + "point count " + std::to_string(path->count) + " outside 0 to " +
           std::to_string(kDemoWalkerMaxPoints);
  }
  for (int i = 0; i < path->count; ++i) {
    int& x = path->x[static_cast<size_t>(i)];
    int& y = path->y[static_cast<size_t>(i)];
    if (!ReadDemoNumber(file, &x) || !ReadDemoNumber(file, &y)) return which + "point " + std::to_string(i) + " missing";
    if (x < kDemoPointMin || x > kDemoPointMax || y < kDemoPointMin || y > kDemoPointMax) {
      return which + "point " + std::to_string(i) + " off the page";
    }
  }
  return "";
}

}  // namespace

std::string ReadDemoWalkerPaths(FILE* file, DemoWalkerPaths* paths) {
  if (file == nullptr) return "no file";
  DemoWalkerPaths read;
  for (int record = 0; record < kDemoWalkerRecords; ++record) {
    const std::string error = ReadDemoRecord(file, record, &read[static_cast<size_t>(record)]);
    if (!error.empty()) return error;
  }
  *paths = read;
  return "";
}
