// The movie maker's first-time demonstration as a child meets it: shown by
// itself to a new player (who cannot click it away), asked for from the
// talking guide or with the debug key by a child who has seen it (and may
// click it away), and a demo file that is short, missing or damaged.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/screens/movie/maker/maker_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"

namespace makertest {
namespace {

using testsupport::InOrder;
using testsupport::PngImage;
using testsupport::Rgb;

constexpr const char* kDemoFile = "data/STMovie/demo.dat";
// The talking guide's middle.
constexpr int kGuideX = 570, kGuideY = 420;
// Into the maker takes this much of the script before the demo's clock.
constexpr int kScriptLead = 600;
// The cards of the demo's frog and butterfly (their strips' fill colours,
// one for the even frames and one for the odd): a card's dark border is 4
// pixels in from the walker's place.
using CardFills = std::array<Rgb, 2>;
constexpr CardFills kFrogCard{Rgb{231, 239, 206}, Rgb{198, 227, 173}};
constexpr CardFills kButterflyCard{Rgb{255, 251, 206}, Rgb{255, 247, 156}};
constexpr int kCardInset = 4;
// The hand points with its top-left corner; its glove is white just below
// and right of it. A walker is carried by its middle.
constexpr int kWalkerMiddleX = 32, kWalkerMiddleY = 28;

struct DemoPoint {
  int x, y;
};
using DemoPath = std::vector<DemoPoint>;

// The demo file's two paths: a label, an orientation, a count, the points.
std::array<DemoPath, 2> ReadDemoPaths(const std::string& text) {
  std::istringstream in(text);
  std::array<DemoPath, 2> paths;
  for (DemoPath& path : paths) {
    std::string label;
    int orientation = 0, count = 0;
    in >> label >> orientation >> count;
    for (int i = 0; i < count; ++i) {
      DemoPoint point{};
      in >> point.x >> point.y;
      path.push_back(point);
    }
  }
  return paths;
}

bool DemoColourNear(const Rgb& a, const Rgb& b) {
  return std::abs(a.r - b.r) <= 16 && std::abs(a.g - b.g) <= 16 && std::abs(a.b - b.b) <= 16;
}

bool DemoBorderDark(const Rgb& c) { return c.r < 130 && c.g < 130 && c.b < 130; }

// A walker's card with its top-left corner at (x, y): its dark left border
// (within a pixel) with the fill inside it, top, middle and bottom.
bool CardAt(const PngImage& shot, int x, int y, const CardFills& fills) {
  for (int dx = -1; dx <= 1; ++dx) {
    const int edge = x + kCardInset + dx;
    if (!DemoBorderDark(shot.At(edge, y + 30))) continue;
    for (const Rgb& fill : fills) {
      if (DemoColourNear(shot.At(edge + 2, y + 12), fill) && DemoColourNear(shot.At(edge + 2, y + 30), fill) &&
          DemoColourNear(shot.At(edge + 2, y + 46), fill)) {
        return true;
      }
    }
  }
  return false;
}

// The first point of `path` a card stands on, -1 when none does.
int CardOnPath(const PngImage& shot, const DemoPath& path, const CardFills& fill) {
  for (size_t i = 0; i < path.size(); ++i) {
    if (CardAt(shot, path[i].x, path[i].y, fill)) return static_cast<int>(i);
  }
  return -1;
}

// The hand's white glove just below and right of (x, y).
bool GloveAt(const PngImage& shot, int x, int y) {
  for (int dy = 2; dy <= 20; ++dy) {
    for (int dx = 2; dx <= 20; ++dx) {
      const Rgb c = shot.At(x + dx, y + dy);
      if (c.r >= 240 && c.g >= 240 && c.b >= 240) return true;
    }
  }
  return false;
}

class MakerDemo : public MakerRun {
 protected:
  int Count(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }
  long Start(int id, int n = 0) const { return testsupport::SoundIdStart(Sounds(), id, n); }
  // A shot at virtual time `at` (the demo's clock), after `from`.
  static Script ShotAt(long at, long from, const std::string& file) {
    return Script().Wait(static_cast<int>(at - from)).Shot(file);
  }
};

// The demo a new player is shown, the same on every run: the guide's
// lines in order between the hand's presses and releases, nothing the
// child clicks or types meanwhile; then the greeting (the buttons refuse
// presses while the guide speaks), the buttons blink, and the record says
// the demo has been seen.
TEST_F(MakerDemo, ANewPlayerIsShownHowAMovieIsMadeThenGreeted) {
  WriteMakerRecord(0, {1, 2, 0, 0, 0, 0}, 1);
  const std::array<DemoPath, 2> paths = ReadDemoPaths(DemoData(kDemoFile));
  ASSERT_GE(paths[0].size(), 41u);
  ASSERT_GE(paths[1].size(), 59u);
  // Clicks on the column, a button and the guide and Esc while it runs.
  const Script meddling = Script()
                              .Wait(9400)
                              .Click(kFrameX, kFrameY)
                              .Wait(10000)
                              .Click(kWandX, kButtonY)
                              .Key("esc")
                              .Wait(10000)
                              .Click(kGuideX, kGuideY);
  const Script learn = IntoTheMovieMaker(0) + meddling + Script().Wait(65000).Key("esc").Wait(1000);
  auto run = Run(learn);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto first = Sounds();
  // From the demo's first line to the greeting after it, every sound is
  // the demo's: the guide's lines, the hand's presses (148, on Play 145)
  // and releases (146).
  const long intro = Start(110);
  ASSERT_GE(intro, 0) << MakerLog();
  const std::vector<int> demo = {110, 111, 148, 112, 146, 113, 148, 114, 115, 146, 116, 117, 148, 118,
                                 146, 119, 148, 120, 121, 146, 122, 145, 146, 123, 124, 146, 100};
  std::vector<int> heard = testsupport::SoundIdsFrom(first, intro);
  ASSERT_GE(heard.size(), demo.size()) << MakerLog();
  EXPECT_EQ(std::vector<int>(heard.begin(), heard.begin() + static_cast<long>(demo.size())), demo) << MakerLog();
  EXPECT_EQ(Count("MouseButtonClicksMainScenario5"), 0) << MakerLog();
  // A new player is not offered the demo again by the greeting.
  EXPECT_EQ(testsupport::SoundIdStart(first, 159), -1);
  const long greeting = Start(100);

  // Again, with shots at the steps the sounds place: the frog dragged
  // from its icon, the frog walking its path, both walking, and the movie
  // played back.
  const long dragFrom = Start(148) + 500, dragTo = Start(112);
  const long atDrag = (dragFrom + dragTo) / 2;
  const long atFrogWalk = Start(115) + 700 + 1000;
  const long atBoth = Start(120) + 110;
  const long atMovie = Start(145) + 300 + 55 * 45;
  ASSERT_LT(atFrogWalk, Start(146, 1) - 300);
  ASSERT_LT(atMovie, Start(146, 4));
  WriteMakerRecord(0, {1, 2, 0, 0, 0, 0}, 1);
  const Script shots = ShotAt(atDrag, kScriptLead, "drag.png") + ShotAt(atFrogWalk, atDrag, "frog.png") +
                       ShotAt(atBoth, atFrogWalk, "both.png") + ShotAt(atMovie, atBoth, "movie.png");
  // Then a press on the Wand while the guide greets the child.
  const Script refused = Script().Wait(static_cast<int>(greeting + 600 - atMovie)).Click(kWandX, kButtonY);
  run = Run(IntoTheMovieMaker(0) + shots + refused + Script().Wait(8000).Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto second = Sounds();
  // The greeting refuses the press of a new player; the buttons blink,
  // counted on Play without scene buttons, and the demo has been seen.
  EXPECT_GT(testsupport::SoundIdStart(second, 147), greeting);
  EXPECT_EQ(Count("MouseButtonClicksMainScenario5"), 1) << MakerLog();
  EXPECT_EQ(Count("MTS5 scene buttons 0"), 1) << MakerLog();
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 the demo starts", "MTS5::ReadXYDataFile()", "MTS5 the demo ends",
                                     "MTS5 warning 4 said", "MouseButtonClicksMainScenario5", "MTS5 the buttons blink",
                                     "MTS5 the buttons have blinked"}))
      << MakerLog();
  EXPECT_EQ(Count("MTS5 visual effect"), 0) << MakerLog();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.firstTimePlayer, 0);
  // The same sounds at the same virtual times, up to the last shot.
  size_t compared = 0;
  for (; compared < first.size() && first[compared].time <= static_cast<unsigned>(atMovie); ++compared) {
    ASSERT_LT(compared, second.size());
    EXPECT_EQ(second[compared].time, first[compared].time) << "sound " << compared;
    EXPECT_EQ(second[compared].id, first[compared].id) << "sound " << compared;
  }
  EXPECT_GT(compared, demo.size() - 6);

  const auto drag = ReadShot("drag.png");
  const auto frog = ReadShot("frog.png");
  const auto both = ReadShot("both.png");
  const auto movie = ReadShot("movie.png");
  ASSERT_TRUE(drag && frog && both && movie);
  // Dragged: the frog's card on its way from the column to its first point,
  // carried by its middle under the hand.
  bool carried = false;
  for (int t = 0; t <= 100 && !carried; ++t) {
    const int x = -4 + (paths[0][0].x + 4) * t / 100;
    const int y = 29 + (paths[0][0].y - 29) * t / 100;
    for (int dy = -3; dy <= 3 && !carried; ++dy) {
      carried = CardAt(*drag, x, y + dy, kFrogCard) && GloveAt(*drag, x + kWalkerMiddleX, y + dy + kWalkerMiddleY);
    }
  }
  EXPECT_TRUE(carried);
  // Walking: on a point of its path past the first, the hand on it.
  const int step = CardOnPath(*frog, paths[0], kFrogCard);
  ASSERT_GT(step, 0);
  EXPECT_TRUE(GloveAt(*frog, paths[0][static_cast<size_t>(step)].x + kWalkerMiddleX,
                      paths[0][static_cast<size_t>(step)].y + kWalkerMiddleY));
  // Both: the frog past its 40th point, the butterfly set off with the hand.
  EXPECT_GT(CardOnPath(*both, paths[0], kFrogCard), 40);
  const int flutter = CardOnPath(*both, paths[1], kButterflyCard);
  ASSERT_GE(flutter, 0);
  EXPECT_TRUE(GloveAt(*both, paths[1][static_cast<size_t>(flutter)].x + kWalkerMiddleX,
                      paths[1][static_cast<size_t>(flutter)].y + kWalkerMiddleY));
  // The movie: both on their paths again, the hand on Play.
  EXPECT_GT(CardOnPath(*movie, paths[0], kFrogCard), 39);
  EXPECT_GE(CardOnPath(*movie, paths[1], kButterflyCard), 0);
  EXPECT_TRUE(GloveAt(*movie, kPlayX + 5, kButtonY - 15));
}

// A child who has seen the demo asks for it with two clicks on the guide
// (the second while it waits for one): a click before its first line has
// been heard does nothing, one after ends it and the edit screen answers
// again. The debug key D shows it again; ended by a click, it greets the
// child once more, as a demo that ran by itself does.
TEST_F(MakerDemo, AChildWhoHasSeenItAsksTheGuideOrPressesDAndClicksItAway) {
  WriteMakerRecord(0, {2, 2, 0, 0, 0, 0});
  const Script askGuide = Script().Click(kGuideX, kGuideY).Wait(1000).Click(kGuideX, kGuideY);
  const Script tooEarly = Script().Wait(300).Click(kFrameX, kFrameY);
  // The first line comes 100 ms after an asked-for demo starts, a second
  // after one that was not (and after the Wand's remark); a click is taken
  // a second after it.
  auto skip = [](int wait) { return Script().Wait(wait).Click(kFrameX, kFrameY).Wait(1500); };
  const auto run = Run(IntoTheMovieMaker() + askGuide + tooEarly + skip(1300) +
                       Script().Click(kWandX, kButtonY).Wait(3500) + Script().Key("d") + tooEarly + skip(2300) +
                       Script().Wait(4000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 warning 4 said", "MTS5 the buttons have blinked", "MTS5 the demo starts (asked for)",
                                     "MTS5 MouseButtonClicksDemo", "MTS5 the demo ends", "MTS5 visual effect 1",
                                     "MTS5 the demo starts", "MTS5 MouseButtonClicksDemo", "MTS5 the demo ends",
                                     "MTS5 warning 4 said"}))
      << MakerLog();
  // The clicks before the first line went nowhere.
  EXPECT_EQ(Count("MTS5 MouseButtonClicksDemo"), 2) << MakerLog();
  EXPECT_EQ(Count("MTS5 warning 4 said"), 2) << MakerLog();
  const auto sounds = Sounds();
  // The guide's offer (after the greeting's), then its second click: the
  // demo's first line soon after; each demo ended before its second line.
  const long offer = Start(100, 1);
  ASSERT_GT(offer, 0);
  EXPECT_GE(Start(159, 1), offer);
  const long intro = Start(110);
  EXPECT_GT(intro, offer);
  EXPECT_LT(intro - Start(148, 1), 400);
  EXPECT_GE(Start(110, 1), 0);
  EXPECT_EQ(Start(111), -1);
  EXPECT_GT(Start(145), intro);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.firstTimePlayer, 0);
}

// A demo file with shorter paths than the table waits for still ends; one
// that does not open (a folder in its place) is said in a message, and the
// program ends with exit code 1 after saving the movie and the record.
TEST_F(MakerDemo, AShortDemoFileEndsAndAMissingOneIsToldAndEndsTheProgram) {
  std::string shortPaths = "Frog 0 10\n";
  for (int i = 0; i < 10; ++i) shortPaths += std::to_string(150 + 10 * i) + " 230\n";
  shortPaths += "Butterfly 1 20\n";
  for (int i = 0; i < 20; ++i) shortPaths += std::to_string(450 - 10 * i) + " 100\n";
  const std::filesystem::path file = ProgramFolder() / "data" / "STMovie" / "demo.dat";
  const std::string movie = MovieBytes(0, 0, FrogAndApple());
  WriteMovie(0, movie);
  WriteMakerRecord(0, {2, 1, 0, 0, 0, 0}, 1);
  Overlay(kDemoFile, shortPaths);
  auto run = Run(IntoTheMovieMaker(0) + Script().Wait(90000).Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 demo walker 0: 10 points", "MTS5 demo walker 1: 20 points",
                                     "MTS5 the demo ends", "MTS5 warning 4 said"}))
      << MakerLog();
  EXPECT_GE(Start(124), 0);

  WriteMovie(0, movie);
  WriteMakerRecord(0, {2, 1, 0, 0, 0, 0}, 1);
  std::filesystem::remove_all(file);
  std::filesystem::create_directories(file);
  run = Run(IntoTheMovieMaker(0) + Script().Wait(90000).Key("esc").Wait(1000));
  EXPECT_EQ(run.exitCode, 1) << run.standardError;
  constexpr const char* kMessage = "***** Error ReadXYDataFile() fopen(child) FAILED *****";
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find(kMessage), std::string::npos) << boxes[0];
  EXPECT_TRUE(InOrder(DebugLogLines(), {kMessage, "=== MTS5::SaveMovieData()", "The program ends with exit code 1"}))
      << MakerLog();
  EXPECT_EQ(ReadMovie(0), movie);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.firstTimePlayer, 1);
  EXPECT_EQ(record->m_Composition.pictureStatus[0], 2);
}

// A demo file that opens but cannot be read as two walkers' paths is said
// once, naming the file and its fault; the movie maker goes on without the
// demo (greeting the child, who may play and asks the guide for the demo
// in vain) and the child's first-time flag stays set, so a whole file
// shows the demo at a later visit.
TEST_F(MakerDemo, ADamagedDemoFileIsToldOnceAndTheMovieMakerGoesOnWithoutIt) {
  const std::string whole = DemoData(kDemoFile);
  std::string random;
  for (int i = 0; i < 200; ++i) random += static_cast<char>((i * 73 + 11) % 256);
  struct Case {
    const char* what;
    std::string bytes;
    const char* fault;
  };
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2), "walker 1"},
      {"10 bytes", whole.substr(0, 10), "walker 0"},
      {"random bytes", random, "walker 0"},
      {"empty", "", "walker 0: no record"},
      {"a count of 99999", "Frog 0 99999\n1 2\n", "point count 99999 outside 0 to 150"},
      {"a count of -7", "Frog 0 -7\nButterfly 1 0\n", "point count -7 outside 0 to 150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteMakerRecord(0, {2, 1, 0, 0, 0, 0}, 1);
    Overlay(kDemoFile, c.bytes);
    // The message answered; once the greeting and the blinking are over,
    // two clicks on the guide ask for the demo.
    const Script askGuide = Script().Click(kGuideX, kGuideY).Wait(1000).Click(kGuideX, kGuideY).Wait(2000);
    const auto run = Run(IntoTheMovieMaker(0) + Script().Answer("OK").Wait(kGreetingOverMs + 3000) + askGuide +
                         Script().Key("esc").Wait(1000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u) << MakerLog();
    EXPECT_NE(boxes[0].find("data\\STMovie\\demo.dat"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(c.fault), std::string::npos) << boxes[0];
    EXPECT_TRUE(InOrder(MakerLines(), {"MTS5 the demo starts", "MTS5 the demo is not shown", "MTS5 warning 4 said",
                                       "MTS5 the buttons have blinked", "MTS5 the demo starts (asked for)",
                                       "MTS5 the demo is not shown", "TestGame 9058 Start"}))
        << MakerLog();
    EXPECT_EQ(Count("MTS5 the demo ends"), 0) << MakerLog();
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_Composition.firstTimePlayer, 1);
  }
}

}  // namespace
}  // namespace makertest
