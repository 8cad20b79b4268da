/*
 * Turns the text a run leaves behind into lists and searches them. ReadSoundLog and
 * MessageBoxTexts do the parsing; the sound helpers then pick ids, times or names out of the
 * events. The three order checks share one method: a single forward pass that allows other entries
 * in between and never goes back.
 */
#include "tests/support/run_results.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "tests/support/media_files.h"

namespace testsupport {

namespace {

constexpr const char* kBoxPrefix = "message box: ";

}  // namespace

std::vector<SoundEvent> ReadSoundLog(const std::string& path) {
  std::vector<SoundEvent> events;
  std::ifstream in(path);
  // One event is refilled for each record and copied into the list. Reading stops at the first
  // record that is incomplete or does not parse, and a name ends at white space.
  SoundEvent event;
  while (in >> event.time >> event.id >> event.name) events.push_back(event);
  return events;
}

bool SameSoundName(const std::string& a, const std::string& b) {
  // Given both ends, std::equal also finds names of different lengths unequal. The characters are
  // taken as unsigned because tolower is undefined for negative values other than EOF.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::vector<std::string> MessageBoxTexts(const std::string& standardError) {
  std::vector<std::string> boxes;
  bool inBox = false;
  for (const std::string& line : SplitLines(standardError)) {
    if (line.rfind(kBoxPrefix, 0) == 0) {
      boxes.push_back(line.substr(std::string(kBoxPrefix).size()));
      inBox = true;
    } else if (inBox) {
      // back() needs a box to exist, which inBox ensures; lines before the first box are dropped.
      // "message box: A" followed by "B" gives "A\nB".
      boxes.back() += "\n" + line;
    }
  }
  return boxes;
}

std::string WordOf(const std::string& line, int n) {
  std::istringstream in(line);
  std::string word;
  for (int i = 0; i <= n; ++i) {
    if (!(in >> word)) return {};
  }
  return word;
}

int CountLinesHolding(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& want : expected) {
    while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
    if (at == lines.size()) return ::testing::AssertionFailure() << "not found in order: \"" << want << "\"";
    // Stepping past the match keeps one line from serving two expected texts.
    ++at;
  }
  return ::testing::AssertionSuccess();
}

std::vector<int> SoundIdsFrom(const std::vector<SoundEvent>& events, long from) {
  std::vector<int> ids;
  for (const SoundEvent& event : events) {
    // The time is unsigned; without the cast, a negative `from` could be converted to a huge value
    // and leave out everything.
    if (static_cast<long>(event.time) >= from && event.id >= 0) ids.push_back(event.id);
  }
  return ids;
}

long SoundIdStart(const std::vector<SoundEvent>& events, int id, int n) {
  for (const SoundEvent& event : events) {
    // n is counted down only on a matching id, as && skips the rest otherwise. With n = 1 the
    // first match lowers it to 0 and the second is returned.
    if (event.id == id && n-- == 0) return event.time;
  }
  return -1;
}

bool InOrderIds(const std::vector<int>& ids, const std::vector<int>& expected) {
  auto at = ids.begin();
  for (const int id : expected) {
    at = std::find(at, ids.end(), id);
    if (at == ids.end()) return false;
    // A repeated id therefore needs its own entry: 1, 2, 1 holds 1, 1 in order but not 2, 2.
    ++at;
  }
  return true;
}

std::vector<std::string> SoundNames(const std::vector<SoundEvent>& events) {
  std::vector<std::string> names;
  // An id of 7 becomes "#7", the form SoundsInOrder expects for sounds played by id.
  for (const SoundEvent& e : events) names.push_back(e.id >= 0 ? "#" + std::to_string(e.id) : e.name);
  return names;
}

::testing::AssertionResult SoundsInOrder(const std::vector<std::string>& names,
                                         const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& want : expected) {
    while (at < names.size() && !SameSoundName(names[at], want)) ++at;
    if (at == names.size()) {
      std::string all;
      for (const std::string& name : names) all += " " + name;
      return ::testing::AssertionFailure() << want << " not found in order in" << all;
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
