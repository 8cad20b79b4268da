// The babies' walk and card placement, and the path files' reader on
// fixtures: what a scene's files must hold, and what is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "words/lettermatch/match_family.h"

namespace {

constexpr int kFrameWidth = 40, kFrameHeight = 30, kCardWidth = 16;

// A baby with a frame and a card of known widths on `path`, set up as the
// game sets it up, facing as the file says.
struct Baby {
  std::vector<CMySpriteMT> frames;
  CMySpriteMT card;
  CChildObject child;
  Baby(const std::vector<std::pair<int, int>>& path, int fileFacing) : frames(1) {
    const std::vector<uint16_t> pixels(static_cast<size_t>(kFrameWidth * kFrameHeight), 1);
    frames[0].m_Sprite.FSetSprite(kFrameWidth, kFrameHeight, pixels.data(), 0, 0, kFrameWidth, kFrameHeight, 0, 2);
    card.m_Sprite.FSetSprite(kCardWidth, 10, pixels.data(), 0, 0, kCardWidth, 10, 0, 2);
    child.Set(path[0].first, path[0].second, 0, 0, 0, 0, frames, nullptr, 640, 480);
    child.m_nPointCount = static_cast<int>(path.size());
    for (size_t p = 0; p < path.size(); ++p) {
      child.m_nPathX[p] = path[p].first;
      child.m_nPathY[p] = path[p].second;
    }
    child.m_bFileFacing = child.m_bFacing = fileFacing;
    child.m_nCardDX = 3;
    child.m_nCardDY = 25;
    child.m_Card.sprite = &card;
    child.StartMoveForward();
  }
  // Steps until the walk ends; the number of steps.
  int Walk() {
    int steps = 0;
    while (child.m_nDirection != 0 && steps < 1000) {
      child.Move();
      ++steps;
    }
    return steps;
  }
};

TEST(MatchBaby, WalkingOutEndsTurnedBackWithItsCardPlacedByTheFacing) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> path;
    int fileFacing;
    int endFacing;
    int steps;
  };
  const std::vector<Case> cases = {
      // Ending left of its first point: drawn mirrored, the card mirrored.
      {"out to the left", {{200, 100}, {180, 120}, {150, 140}}, 1, 0, 4},
      // Ending right of it: drawn as it is, the card at x + dx.
      {"out to the right", {{200, 100}, {230, 120}, {260, 140}}, 0, 1, 4},
      // One point: it stands there after one step and faces by the same rule.
      {"one point", {{200, 100}}, 0, 1, 2},
  };
  for (const Case& c : cases) {
    Baby baby(c.path, c.fileFacing);
    EXPECT_EQ(baby.Walk(), c.steps) << c.name;
    const CChildObject& child = baby.child;
    EXPECT_EQ(child.m_nX, c.path.back().first) << c.name;
    EXPECT_EQ(child.m_nY, c.path.back().second) << c.name;
    EXPECT_EQ(child.m_bFacing, c.endFacing) << c.name;
    const int cardX = c.endFacing == 0 ? child.m_nX + kFrameWidth - kCardWidth - 3 : child.m_nX + 3;
    EXPECT_EQ(child.m_Card.x, cardX) << c.name;
    EXPECT_EQ(child.m_Card.y, child.m_nY + 25) << c.name;
  }
}

TEST(MatchBaby, FacesTheWayItWalksAndKeepsItOnAVerticalStep) {
  Baby baby({{100, 0}, {110, 10}, {110, 20}, {90, 30}, {90, 40}}, 1);
  std::vector<int> facings;
  for (int i = 0; i < 5; ++i) {
    baby.child.Move();
    facings.push_back(baby.child.m_bFacing);
  }
  // The first step stays in place (keeps 1), right (0), straight (keeps), left (1), straight.
  EXPECT_EQ(facings, (std::vector<int>{1, 0, 0, 1, 1}));
}

TEST(MatchBaby, WalkingBackEndsOnItsFirstPointWithTheFileFacingAndTheCardLeftInPlace) {
  Baby baby({{200, 100}, {230, 120}, {260, 140}}, 0);
  baby.Walk();
  baby.child.StartMoveBackward();
  int cardXBeforeLastStep = 0;
  int steps = 0;
  while (baby.child.m_nDirection != 0 && steps < 100) {
    cardXBeforeLastStep = baby.child.m_Card.x;
    baby.child.Move();
    ++steps;
  }
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(baby.child.m_nX, 200);
  EXPECT_EQ(baby.child.m_nY, 100);
  EXPECT_EQ(baby.child.m_bFacing, 0);
  // Walking back (leftwards) it faced 1; the card stayed where the last step put it.
  EXPECT_EQ(baby.child.m_Card.x, cardXBeforeLastStep);
  EXPECT_EQ(baby.child.m_Card.x, 200 + 3);
}

// ---- The path files ----

std::string ReadBabies(const std::string& text, MatchPaths* paths) {
  std::string bytes = text;
  FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
  const std::string error = ReadBabyPaths(file, paths);
  std::fclose(file);
  return error;
}

std::string ReadMothers(const std::string& text, MatchPaths* paths) {
  std::string bytes = text;
  FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
  const std::string error = ReadMotherPaths(file, paths);
  std::fclose(file);
  return error;
}

std::string BabyRecord(const std::string& name, int facing, int count) {
  std::string record = name + " " + std::to_string(facing) + " " + std::to_string(count);
  for (int p = 0; p < count; ++p) record += " " + std::to_string(10 + p) + " " + std::to_string(20 + p);
  return record + "\n";
}

std::string SevenBabies(int lastCount) {
  std::string text = "4 50\n";
  for (int b = 0; b < 6; ++b) text += BabyRecord("Baby" + std::to_string(b), b % 2 * 5, 3);
  return text + BabyRecord("Last", 1, lastCount);
}

TEST(MatchPathFile, ABabiesFileOfSevenPathsReadsWholly) {
  MatchPaths paths;
  ASSERT_EQ(ReadBabies(SevenBabies(100), &paths), "");
  EXPECT_EQ(paths.babyDX, 4);
  EXPECT_EQ(paths.babyDY, 50);
  EXPECT_EQ(paths.babies[0].name, "Baby0");
  // A nonzero facing reads as 1.
  EXPECT_EQ(paths.babies[1].facing, 1);
  EXPECT_EQ(paths.babies[2].facing, 0);
  EXPECT_EQ(paths.babies[6].count, 100);
  EXPECT_EQ(paths.babies[6].x[99], 109);
  EXPECT_EQ(paths.babies[6].y[99], 119);
}

TEST(MatchPathFile, BrokenBabiesFilesAreRefusedWithWhatIsWrong) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  std::string sixOnly = "4 50\n";
  for (int b = 0; b < 6; ++b) sixOnly += BabyRecord("B", 1, 2);
  std::string pointMissing = SevenBabies(3);
  pointMissing.erase(pointMissing.rfind(' '));
  const std::vector<Case> cases = {
      {"101 points", SevenBabies(101), "point count outside 1..100"},
      {"no points", SevenBabies(0), "point count outside 1..100"},
      {"a negative count", SevenBabies(-1), "point count outside 1..100"},
      {"six babies", sixOnly, "fewer than seven babies"},
      {"a point missing", pointMissing, "point missing"},
      {"empty", "", "no card offset"},
      {"a count that is no number", "4 50\nBo 1 many 3 4\n", "without its facing or point count"},
      // A name longer than the reader takes: the rest is read as the facing.
      {"a long name", "4 50\n" + std::string(200, 'x') + " 1 1 5 5\n", "without its facing or point count"},
  };
  for (const Case& c : cases) {
    MatchPaths paths;
    const std::string error = ReadBabies(c.text, &paths);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
}

TEST(MatchPathFile, AMothersFileNeedsSevenPlaces) {
  MatchPaths paths;
  ASSERT_EQ(ReadMothers("10 58\n0 96 110\n1 170 110\n0 1 2\n3 3 4\n0 5 6\n1 7 8\n0 540 110\n", &paths), "");
  EXPECT_EQ(paths.motherDY, 58);
  EXPECT_EQ(paths.mothers[1].x, 170);
  EXPECT_EQ(paths.mothers[3].facing, 1);
  EXPECT_EQ(paths.mothers[6].x, 540);
  EXPECT_NE(ReadMothers("10 58\n0 96 110\n1 170\n", &paths).find("fewer than seven mothers"), std::string::npos);
}

}  // namespace
