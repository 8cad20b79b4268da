#include "tests/screens/play/sort/sort_screen.h"

#include <sstream>

namespace sorttest {

std::string CatalogueText(const std::vector<Item>& items, int numItems) {
  std::ostringstream text;
  text << "#NUMITEMS " << (numItems >= 0 ? numItems : static_cast<int>(items.size())) << "\n#STAGEWIDTH "
       << kStageWidth << "\n#STAGEHEIGHT " << kStageHeight << "\n#STAGELEFTX " << kStageLeft << "\n#STAGETOPY "
       << kStageTop << "\n";
  int number = 1;
  for (const Item& item : items) {
    text << "\n#ITEM" << number++ << "\nCOLS " << item.cols << "\n"
         << item.picture << "\n"
         << item.stage << "\n"
         << item.hint << "\n"
         << item.voices << "\n";
  }
  return text.str();
}

int StripX(int position, int cols) {
  const int width = kStageWidth / cols;
  return kStageLeft + width * position + width / 2;
}

void SortRun::SetUp() {
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_SEED", "7");
  StandIns({kGameIdHub, kGameIdCurriculum, kGameIdBrain});
}

Script SignInAChild() { return signintest::kSkipIntroToList + Script().Key("s").Wait(300); }

Script IntoTheMachine() { return Script().Text(std::to_string(kGameIdSortingMachine)).Key("enter").Wait(500); }

Script DragStrip(int from, int to, int cols) {
  // One swap a move at most, and none while the swap's bang sounds.
  constexpr int kStepWait = 400;
  Script script;
  script.Move(StripX(from, cols), kStripY).Wait(100).Down(StripX(from, cols), kStripY).Wait(100);
  const int step = to > from ? 1 : -1;
  for (int at = from; at != to; at += step) {
    // Past the neighbour's far edge half a strip: beyond the held strip's edge.
    script.Move(StripX(at + step, cols), kStripY).Wait(kStepWait);
  }
  return script.Up(StripX(to, cols), kStripY).Wait(200);
}

std::vector<int> ShuffledPositions(const std::vector<std::string>& debugLog) {
  std::vector<int> positions;
  for (const std::string& line : debugLog) {
    const size_t at = line.find(", positions ");
    if (at == std::string::npos || line.find("SORTGAME::LoadAndSet") == std::string::npos) continue;
    positions.clear();
    std::istringstream numbers(line.substr(at + 12));
    for (int p; numbers >> p;) positions.push_back(p);
  }
  return positions;
}

Script SortFrom(std::vector<int> positions) {
  const int cols = static_cast<int>(positions.size());
  Script script;
  for (int strip = 0; strip < cols; ++strip) {
    const int from = positions[static_cast<size_t>(strip)];
    if (from == strip) continue;
    script.Then(DragStrip(from, strip, cols));
    // The strips between move one place towards where it came from.
    for (int& p : positions) {
      if (from > strip && p >= strip && p < from) ++p;
    }
    positions[static_cast<size_t>(strip)] = strip;
  }
  return script;
}

}  // namespace sorttest
