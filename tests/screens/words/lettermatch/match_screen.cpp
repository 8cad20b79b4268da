#include "tests/screens/words/lettermatch/match_screen.h"

#include <sstream>

namespace matchtest {

std::vector<Asked> AskedPairs(const std::vector<std::string>& log) {
  std::vector<Asked> asked;
  const std::string tag = "SelectLetter - pair ";
  for (const std::string& line : log) {
    const size_t at = line.find(tag);
    if (at == std::string::npos) continue;
    std::istringstream in(line.substr(at + tag.size()));
    Asked a;
    std::string word;
    // "pair P slot S sound N baby at X Y mother at X Y"
    in >> a.pair >> word >> a.slot >> word >> a.sound >> word >> word >> a.babyX >> a.babyY >> word >> word >>
        a.motherX >> a.motherY;
    if (in) asked.push_back(a);
  }
  return asked;
}

std::vector<Place> BabyPlaces(const std::vector<std::string>& log) {
  std::vector<Place> places;
  const std::string tag = "WalkOut - baby ";
  for (const std::string& line : log) {
    const size_t at = line.find(tag);
    if (at == std::string::npos) continue;
    std::istringstream in(line.substr(at + tag.size()));
    int baby = 0;
    std::string word;
    Place place;
    in >> baby >> word >> place.x >> place.y >> word >> place.facing;
    if (!in) continue;
    // A new walk out starts the list again.
    if (baby == 0) places.clear();
    places.push_back(place);
  }
  return places;
}

testsupport::Script MatchRun::AnswerRight(testsupport::Script script, int n, size_t known, const Prepare& prepare) {
  const auto questions = [&](const testsupport::Script& upTo) {
    WriteRecord(kPlayer, prepare);
    const auto run = Run(upTo + testsupport::Script().Quit());
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    return AskedPairs(DebugLogLines());
  };
  for (int k = 0; k < n; ++k) {
    std::vector<Asked> asked = questions(script);
    // Until a new question is asked the script waits longer.
    for (int more = 0; asked.size() <= known && more < 6; ++more) {
      script = script + testsupport::Script().Wait(4000);
      asked = questions(script);
    }
    if (asked.size() <= known) break;
    known = asked.size();
    // The question is logged as the bird starts to say it: its end is awaited.
    script = script + testsupport::Script().Wait(kQuestionMs) + ClickBaby(asked.back().babyX, asked.back().babyY) + testsupport::Script().Wait(kAfterRightMs);
  }
  WriteRecord(kPlayer, prepare);
  return script;
}

}  // namespace matchtest
