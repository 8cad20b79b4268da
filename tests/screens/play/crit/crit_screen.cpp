/*
 * Shared helpers for the critter collection's tests. They build catalogues cut from the demo's
 * own, set up each run's settings, and make script pieces that are joined with + into one visit.
 * After a run, others read the debug log for the strips' orderings or measure the name's ink in a
 * screenshot.
 */
#include "tests/screens/play/crit/crit_screen.h"

#include <cctype>
#include <sstream>

#include "tests/support/run_results.h"

namespace crittest {

const std::vector<std::string> kKeys = {"ZIPPO",  "MOOBLE",    "FLANDOO",   "GRUMPLIN", "SNORKADOO",  "BOPPLE",
                                        "TWINKADEE", "WOBBLEDOT", "KAZOOLA", "PUFFLE", "NIBBLEWUMP", "RUMBLEFUZ"};

// Three buttons to a row, 48 apart across and 55 down: critter 5 is column 2, row 1, so (615,
// 155).
Point AlbumButton(int critter) { return {497 + 48 * (critter % 3) + 22, 80 + 55 * (critter / 3) + 20}; }

std::string CritRun::CatalogueText(int count, int numCritters) {
  const std::string demo = DemoData(kCatalogue);
  std::ostringstream text;
  // The demo's layout and critters; only the count changes.
  std::istringstream lines(demo);
  int critter = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("#NUMCRITTERS", 0) == 0) {
      // A negative numCritters writes count itself, so the number agrees with the blocks kept; (3,
      // 4) promises four critters but keeps three.
      text << "#NUMCRITTERS " << (numCritters >= 0 ? numCritters : count) << "\n";
      continue;
    }
    if (line.rfind("#CRITTER", 0) == 0) ++critter;
    // Stops at the first block past count, dropping all that follows it.
    if (critter > count) break;
    text << line << "\n";
  }
  return text.str();
}

void CritRun::SetUp() {
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  // A fixed seed lets a test read the orderings in one run and click by them in the next.
  SetEnv("WIMBEL2_SEED", "7");
  StandIns({kGameIdHub, kGameIdCurriculum, kGameIdBrain, kGameIdRhymeBoard});
}

std::vector<std::vector<int>> CritRun::Orderings() const {
  std::vector<std::vector<int>> orders;
  for (const std::string& line : DebugLogLines()) {
    const size_t at = line.find("CRITGAME::Shuffle - orderings");
    if (at == std::string::npos) continue;
    // A later shuffle replaces an earlier one, so the last logged wins.
    orders.clear();
    // 29 is the length of the text searched for; "| 2 0 1 | 1 2 0" after it gives {2,0,1} and
    // {1,2,0}.
    std::istringstream words(line.substr(at + 29));
    for (std::string word; words >> word;) {
      if (word == "|") {
        orders.emplace_back();
      } else if (!orders.empty()) {
        orders.back().push_back(std::stoi(word));
      }
    }
  }
  return orders;
}

// Counts forward with wrap-around: in {2,0,1} from place 2, critter 0 is 2 steps away. A critter
// not in the order gives -1; a strip that was not logged throws.
int CritRun::StepsTo(int strip, int from, int critter) const {
  const std::vector<int> order = Orderings().at(static_cast<size_t>(strip));
  const int count = static_cast<int>(order.size());
  for (int steps = 0; steps < count; ++steps) {
    if (order[static_cast<size_t>((from + steps) % count)] == critter) return steps;
  }
  return -1;
}

int CritRun::Logged(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }

Script SignInAChild() { return signintest::kSkipIntroToList + Script().Key("s").Wait(300); }

Script IntoTheGame() {
  return Script()
      .Text(std::to_string(kGameIdCritters))
      .Key("enter")
      .Wait(2300)
      .Click(kStart.x, kStart.y)
      .Wait(1500)
      .Move(kAway.x, kAway.y);
}

Script Through(int id) { return Script().Text(std::to_string(id)).Key("enter").Wait(300); }

Script Press(int strip, int times) {
  Script script;
  for (int i = 0; i < times; ++i) {
    script.Click(kStepButton[strip].x, kStepButton[strip].y).Wait(400);
  }
  return script;
}

namespace {

Span InkSpan(const testsupport::PngImage& shot, bool red) {
  Span span;
  for (int x = kNameLeft; x < kNameLeft + kNameWidth; ++x) {
    for (int y = kNameTop; y < kNameTop + kNameHeight; ++y) {
      const testsupport::Rgb p = shot.At(x, y);
      const bool hit = red ? p.r > 170 && p.g < 90 && p.b < 90 : p.r < 60 && p.g < 60 && p.b < 60;
      if (!hit) continue;
      // Columns run left to right, so the first hit sets left and the last sets right. With no
      // ink, left stays negative, which callers test for.
      if (span.left < 0) span.left = x;
      span.right = x;
      break;
    }
  }
  return span;
}

}  // namespace

Span RedInk(const testsupport::PngImage& shot) { return InkSpan(shot, true); }
Span DarkInk(const testsupport::PngImage& shot) { return InkSpan(shot, false); }

}  // namespace crittest
