/*
 * Writes catalogue text, builds the mouse and key scripts that play the sorting machine, and
 * measures its screenshots by colour. To sort a shuffled picture, ShuffledPositions reads the
 * strips' places from a debug log, SortFrom plans the drags from them, and DragStrip turns each
 * into mouse moves at the centres StripX gives. A script is fixed before its run starts, so
 * positions taken from an earlier run fit only if the shuffle repeats; SetUp's constant seed
 * serves that.
 */
#include "tests/screens/play/sort/sort_screen.h"

#include <algorithm>
#include <sstream>

#include "tests/support/png_image.h"

namespace sorttest {

std::string CatalogueText(const std::vector<Item>& items, int numItems) {
  std::ostringstream text;
  // Zero is written as given, so the count can disagree with the items that follow.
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
  // Whole pixels only: 4 columns give 120 each, so position 2 is centred at 70 + 240 + 60 = 370.
  // `cols` must not be 0.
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

Script DragStrip(int from, int to, int cols, const std::string& shot) {
  // One swap a move at most, and none while the swap's bang sounds.
  constexpr int kStepWait = 400;
  Script script;
  script.Move(StripX(from, cols), kStripY).Wait(100).Down(StripX(from, cols), kStripY).Wait(100);
  const int step = to > from ? 1 : -1;
  for (int at = from; at != to; at += step) {
    // Past the neighbour's far edge half a strip: beyond the held strip's edge.
    script.Move(StripX(at + step, cols), kStripY).Wait(kStepWait);
  }
  if (!shot.empty()) script.Shot(shot);
  return script.Up(StripX(to, cols), kStripY).Wait(200);
}

std::vector<int> ShuffledPositions(const std::vector<std::string>& debugLog) {
  std::vector<int> positions;
  for (const std::string& line : debugLog) {
    const size_t at = line.find(", positions ");
    if (at == std::string::npos || line.find("SORTGAME::LoadAndSet") == std::string::npos) continue;
    // A later shuffle replaces an earlier one, so the last matching line wins.
    positions.clear();
    // 12 is the length of ", positions "; reading stops at the first thing that is not a number.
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
    // Lower strips are already home, so in a full set of positions `from` is never left of
    // `strip`.
    if (from == strip) continue;
    script.Then(DragStrip(from, strip, cols));
    // The strips between move one place towards where it came from.
    for (int& p : positions) {
      // From {2, 0, 1}, strip 0 moves from 2 to 0 and the others become 1 and 2, so one drag is
      // enough.
      if (from > strip && p >= strip && p < from) ++p;
    }
    positions[static_cast<size_t>(strip)] = strip;
  }
  return script;
}

}  // namespace sorttest

namespace sorttest {

namespace {

template <class Test>
int CountPixels(const testsupport::PngImage& shot, int left, int top, int width, int height, Test test) {
  int count = 0;
  // Clipped to the 640 x 480 screen; a rectangle wholly outside counts 0.
  for (int y = std::max(top, 0); y < std::min(top + height, 480); ++y)
    for (int x = std::max(left, 0); x < std::min(left + width, 640); ++x) count += test(shot.At(x, y), x, y) ? 1 : 0;
  return count;
}

}  // namespace

int CranePixels(const testsupport::PngImage& shot, int left, int top, int width, int height) {
  return CountPixels(shot, left, top, width, height, [](const testsupport::Rgb& p, int, int) {
    return p.g > p.r + 50 && p.g > p.b + 50;
  });
}

int MarkPixels(const testsupport::PngImage& shot, int left, int top, int width, int height) {
  return CountPixels(shot, left, top, width, height, [](const testsupport::Rgb& p, int, int) {
    return p.r > 220 && p.g > 70 && p.g < 130 && p.b < 40;
  });
}

int CraneAbove(const testsupport::PngImage& shot, int position, int cols) {
  // Starts 3 pixels left of the strip's edge: position 1 of 4 gives 70 + 120 - 3 = 187.
  const int left = kStageLeft + kStageWidth / cols * position - 3;
  return CranePixels(shot, left, kStageTop - kCraneHeight, kCraneWidth, kCraneHeight);
}

}  // namespace sorttest
