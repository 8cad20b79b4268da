// The records and script pieces the composition game's runs share.
#include "tests/screens/painting/composit/composit_screen.h"

#include <cstdlib>

#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_results.h"

namespace composittest {

void CompositRun::SetUp() {
  // The movie maker's stand-in takes the hand-over and hands back.
  StandIns({kGameIdSignIn, kGameIdHub, kGameIdCurriculum, kGameIdMovieMaker});
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_SEED", "3");
  SetEnv("WIMBEL2_MAX_MS", "900000");
}

void CompositRun::WriteRewards(const std::vector<int>& rewards, const std::array<int, 6>& pictures,
                               const std::array<const char*, 6>& sources, bool demoSeen) {
  WriteRecord(kPlayer, [&](CPlayerStat& r) {
    for (size_t i = 0; i < rewards.size(); ++i) {
      const int game = kBrainGames[i];
      r.SetBrainRewardStatus(game, rewards[i]);
      if (rewards[i] != 0) {
        for (int item = 0; item < 6; ++item) r.SetItemStatus(game, item, kItemSeen);
      }
    }
    for (size_t s = 0; s < pictures.size(); ++s) {
      r.m_Composition.pictureStatus[s] = pictures[s];
      if (sources[s] != nullptr) r.m_Composition.pictureSource[s] = sources[s];
    }
    r.m_Composition.firstTimePlayerNonFreeMode = demoSeen ? 0 : 1;
  });
}

std::vector<std::string> CompositRun::GameLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : DebugLogLines()) {
    if (line.find("COMPOSITION") != std::string::npos || line.find("CCompositionScene") != std::string::npos ||
        line.find("TestGame") != std::string::npos || line.find("EARNED & ASSIGNED") != std::string::npos ||
        line.find("message box") != std::string::npos) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string CompositRun::GameLog() const {
  std::string text;
  for (const std::string& line : GameLines()) text += line + "\n";
  return text;
}

int CompositRun::Logged(const std::string& text) const {
  return testsupport::CountLinesHolding(DebugLogLines(), text);
}

Script IntoTheGame(bool curriculum) {
  Script script = Script().Wait(300).Key("l");
  if (curriculum) script.Key("c");
  return script
      .Text(std::to_string(kGameIdHub))
      .Key("enter")
      .Wait(300)
      .Text(std::to_string(kGameIdComposition))
      .Key("enter")
      .Wait(200);
}

Script Through(int id) { return Script().Text(std::to_string(id)).Key("enter").Wait(300); }

Script ClickAt(Point p, int waitMs) { return Script().Move(p.x, p.y).Wait(60).Click(p.x, p.y).Wait(waitMs); }

Script Drag(Point from, Point to, int steps) {
  Script script = Script().Move(from.x, from.y).Wait(60).Down(from.x, from.y).Wait(100);
  for (int i = 1; i <= steps; ++i) {
    const int x = from.x + (to.x - from.x) * i / steps;
    const int y = from.y + (to.y - from.y) * i / steps;
    script.Move(x, y).Wait(60);
  }
  return script.Wait(60).Up(to.x, to.y).Wait(200);
}

Script PlaySceneOne() {
  // The home takes clicks after the welcome and the status voice; the
  // placement begins after the curtain, the fade and the 8 s of p47010.
  Script s = IntoTheGame() + Script().Wait(14000) + ClickAt(HomeIcon(0), 300) + Script().Wait(15500);
  // The sun: carried in small and dropped in the wrong place; the comment
  // after 3 s; six grows make it too big, a shrink right; dragged home.
  s = s + Drag(kIcon, {314, 190}, 12) + Script().Wait(3600).Shot("wrong.png");
  for (int i = 0; i < 6; ++i) s = s + ClickAt(kGrow, 150);
  s = s + ClickAt(kShrink, 300) + Drag({314, 190}, {434, 94}) + Script().Wait(200).Shot("sun.png").Wait(2500);
  // The house: carried in and dropped, its bottom right corner pulled to
  // about its own width, then dragged home.
  s = s + Drag(kIcon, {300, 250}, 12) + Drag({340, 262}, {374, 262}, 10) + Script().Wait(300).Shot("corner.png");
  s = s + Drag({300, 250}, {244, 304}) + Script().Wait(200).Shot("placed.png").Wait(6500);
  // The critic: the good picture; a miss, then both details.
  s = s + ClickAt(kGoodChoice) + Script().Wait(5000) + ClickAt({100, 290}) + Script().Wait(2500) +
      ClickAt(kDetail[0]) + Script().Wait(5500).Shot("question.png") + ClickAt(kDetail[1]);
  // The story video, the still and the final screen's voices.
  return s + Script().Wait(17000).Shot("final.png");
}

int CountNear(const testsupport::PngImage& shot, int left, int top, int width, int height, int r, int g, int b) {
  int count = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const testsupport::Rgb p = shot.At(x, y);
      count += std::abs(p.r - r) <= 40 && std::abs(p.g - g) <= 40 && std::abs(p.b - b) <= 40;
    }
  }
  return count;
}

int CountDiffering(const testsupport::PngImage& a, const testsupport::PngImage& b, int left, int top, int width,
                   int height) {
  int count = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) count += !(a.At(x, y) == b.At(x, y));
  }
  return count;
}

}  // namespace composittest
