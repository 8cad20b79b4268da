// The paint tools scene run as a program under the virtual clock: the mop
// frame by frame, the pad wiped behind it and restored after it, the
// squeegee at its start and its turn; four panels opening and closing onto
// their exact stops, a close while opening turning back where the panel
// stands, sounds only for the panels that have them, and a reset that hides
// an open panel without a sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/media_files.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/run_results.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::Rgb;

// One frame line of the scene.
struct Pos {
  int x = 0, y = 0, state = 0, move = 0;
  bool operator==(const Pos&) const = default;
};
struct Frame {
  int number = 0;
  int mopX = 0, mopRight = 0, mopWipe = 0, mopState = 0;
  Pos panels[4];
};

std::vector<Frame> ReadFrames(const std::string& text) {
  std::vector<Frame> frames;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("frame ", 0) != 0) continue;
    Frame f;
    std::istringstream words(line);
    std::string word, bar, name;
    words >> word >> f.number >> word >> f.mopX >> f.mopRight >> f.mopWipe >> f.mopState;
    for (Pos& p : f.panels) words >> bar >> name >> p.x >> p.y >> p.state >> p.move;
    frames.push_back(f);
  }
  return frames;
}

bool IsGreen(const Rgb& c) { return c.r < 80 && c.g > 140 && c.b < 100; }
bool IsMop(const Rgb& c) { return c.r > 200 && c.g > 170 && c.b < 100; }

constexpr int kPanelWidth = 200, kPanelHeight = 100;
// Where each panel (left, top, right, bottom) stands open and hidden.
const Pos kOpen[4] = {{5, 190, 1, 0}, {220, 7, 1, 0}, {640 - 12 - kPanelWidth, 300, 1, 0}, {220, 480 - 13 - kPanelHeight, 1, 0}};
const Pos kHidden[4] = {{-kPanelWidth, 190, 0, 0}, {220, -kPanelHeight, 0, 0}, {640, 300, 0, 0}, {220, 480, 0, 0}};

class PaintToolsScene : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"audio/squeegee.wav", "audio/drwrOpen.wav", "audio/drwrClos.wav", "audio/open2.wav",
                             "audio/close2.wav"}) {
      testsupport::WriteSilenceWave(dir_, name, 900);
    }
  }
  void Run(const std::string& script) {
    log_ = (dir_.Path() / "sounds.log").string();
    const auto run = testsupport::RunProgram("scene-paint_tools", dir_.Path().string(), script, {{"WIMBEL2_SOUND_LOG", log_}});
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    frames_ = ReadFrames(run.standardError);
    sounds_ = testsupport::ReadLines(log_);
    ASSERT_FALSE(frames_.empty());
  }
  testsupport::PngImage Shot(const char* name) const {
    const auto shot = testsupport::ReadPng((dir_.Path() / name).string());
    EXPECT_TRUE(shot) << name;
    return shot ? *shot : testsupport::PngImage{};
  }
  // The frames from the first one whose panel `i` differs from the frame
  // before it, up to and including the one where it stops.
  std::vector<Pos> Moves(int panel, size_t& from) const {
    std::vector<Pos> moves;
    while (from + 1 < frames_.size() && frames_[from + 1].panels[panel] == frames_[from].panels[panel]) ++from;
    for (++from; from < frames_.size(); ++from) {
      moves.push_back(frames_[from].panels[panel]);
      if (frames_[from].panels[panel].state != 2) break;
    }
    return moves;
  }

  testsupport::TempDir dir_{"paint-tools"};
  std::string log_;
  std::vector<Frame> frames_;
  std::vector<std::string> sounds_;
};

TEST_F(PaintToolsScene, MopSweepsFrameByFrameWipingThePadBehindItAndRestoringItAfter) {
  Run("wait 200\nkey m\nwait 700\nshot sweep.png\nwait 2600\nshot after.png\nwait 100\n");

  // Each frame of the sweep: 20 pixels a frame from -120, the turn when the
  // right edge reaches 640, back from x 0, idle once the right edge is
  // below 1.
  struct Mop {
    int x, right, wipe, state;
  };
  std::vector<Mop> expected;
  for (int x = -100; x < 520; x += 20) expected.push_back({x, x + 120, x + 80, 1});
  expected.push_back({0, 120, 80, 1});
  for (int x = -20; x > -120; x -= 20) expected.push_back({x, x + 120, 80, 2});
  expected.push_back({-120, 0, 80, 0});
  size_t first = 0;
  while (first < frames_.size() && frames_[first].mopState == 0) ++first;
  ASSERT_LT(first, frames_.size());
  ASSERT_GE(frames_.size(), first + expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Frame& f = frames_[first + i];
    EXPECT_EQ((std::vector<int>{f.mopX, f.mopRight, f.mopWipe, f.mopState}),
              (std::vector<int>{expected[i].x, expected[i].right, expected[i].wipe, expected[i].state}))
        << "sweep frame " << i;
  }
  for (size_t i = first + expected.size(); i < frames_.size(); ++i) EXPECT_EQ(frames_[i].mopState, 0);

  // The squeegee at the start and again at the turn, 31 frames later.
  ASSERT_EQ(sounds_.size(), 2u);
  for (const std::string& line : sounds_) EXPECT_EQ(testsupport::WordOf(line, 1), "1") << line;
  const int start = std::stoi(testsupport::WordOf(sounds_[0], 0)), turn = std::stoi(testsupport::WordOf(sounds_[1], 0));
  EXPECT_GE(turn - start, 31 * 55);
  EXPECT_LE(turn - start, 32 * 55 + 10);

  // Mid-sweep the pad is clean left of the wipe edge, 40 pixels behind the
  // mop's right edge, and painted right of it.
  const testsupport::PngImage sweep = Shot("sweep.png");
  int mopLeft = -1;
  for (int x = 0; x < 640 && mopLeft < 0; ++x) {
    if (IsMop(sweep.At(x, 200))) mopLeft = x;
  }
  ASSERT_GT(mopLeft, 0) << "the mop is on the pad";
  int greenFrom = -1;
  for (int x = 0; x < 640 && greenFrom < 0; ++x) {
    if (IsGreen(sweep.At(x, 110))) greenFrom = x;
  }
  EXPECT_EQ(greenFrom, mopLeft - 3 + 120 - 40) << "the mop's rim is 3 pixels wide";
  EXPECT_FALSE(IsGreen(sweep.At(greenFrom - 1, 110)));
  EXPECT_TRUE(IsGreen(sweep.At(639, 290)));

  // Once the mop has gone the whole pad is clean again.
  const testsupport::PngImage after = Shot("after.png");
  for (int y = 100; y < 300; y += 7) {
    for (int x = 0; x < 640; x += 3) ASSERT_FALSE(IsGreen(after.At(x, y))) << x << "," << y;
  }
}

TEST_F(PaintToolsScene, PanelsOpenAndCloseOntoTheirStopsTurnBackAndResetSilently) {
  Run("wait 100\nkey o\nwait 800\nshot open.png\nkey c\nwait 800\nshot closed.png\n"
      "key o\nwait 120\nkey c\nwait 800\nkey o\nwait 800\nkey r\nwait 200\nshot reset.png\n");

  // Every panel passes its stop with a step of 30 and stands exactly on it.
  size_t at[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(std::string("panel ") + "LTRB"[i]);
    const std::vector<Pos> opening = Moves(i, at[i]);
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(opening.back(), kOpen[i]);
    const Pos& before = opening[opening.size() - 2];
    EXPECT_EQ(before.state, 2);
    const int moved = std::abs(before.x - kHidden[i].x) + std::abs(before.y - kHidden[i].y);
    EXPECT_EQ(moved % 30, 0);
    const int left = std::abs(kOpen[i].x - before.x) + std::abs(kOpen[i].y - before.y);
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 30) << "the last step would pass the stop";

    const std::vector<Pos> closing = Moves(i, at[i]);
    ASSERT_FALSE(closing.empty());
    EXPECT_EQ(closing.back(), kHidden[i]);

    // Sent to close after two steps of opening: it turns back from there.
    const std::vector<Pos> reopening = Moves(i, at[i]);
    ASSERT_GE(reopening.size(), 3u);
    auto out = [&](const Pos& p) { return std::abs(p.x - kHidden[i].x) + std::abs(p.y - kHidden[i].y); };
    size_t turn = 0;
    for (size_t k = 1; k < reopening.size(); ++k) {
      if (out(reopening[k]) > out(reopening[turn])) turn = k;
    }
    ASSERT_LT(turn + 1, reopening.size());
    EXPECT_GE(out(reopening[turn]), 60);
    EXPECT_LT(out(reopening[turn]), out(kOpen[i]));
    EXPECT_EQ(out(reopening[turn + 1]), out(reopening[turn]) - 30) << "one step back from where it stood";
    EXPECT_EQ(reopening.back(), kHidden[i]);

    // Open, then reset: hidden at once.
    const std::vector<Pos> last = Moves(i, at[i]);
    EXPECT_EQ(last.back(), kOpen[i]);
    const std::vector<Pos> reset = Moves(i, at[i]);
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0], kHidden[i]);
  }

  // Sounds: the left panel's (2, 3) and the right panel's (4, 5) for each
  // of the three openings and two closings; none for ids 0 and -1, none
  // for the reset.
  std::vector<std::string> ids;
  for (const std::string& line : sounds_) ids.push_back(testsupport::WordOf(line, 1));
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"2", "2", "2", "3", "3", "4", "4", "4", "5", "5"}));

  // The shots: each panel in its place while open, none after the reset.
  const testsupport::PngImage open = Shot("open.png");
  const testsupport::PngImage reset = Shot("reset.png");
  const Rgb colours[4] = {{200, 60, 60}, {60, 60, 200}, {200, 60, 200}, {60, 200, 200}};
  for (int i = 0; i < 4; ++i) {
    const Rgb c = open.At(kOpen[i].x + kPanelWidth / 2, kOpen[i].y + kPanelHeight / 2);
    EXPECT_NEAR(c.r, colours[i].r, 8) << i;
    EXPECT_NEAR(c.g, colours[i].g, 8) << i;
    EXPECT_NEAR(c.b, colours[i].b, 8) << i;
    const Rgb after = reset.At(kOpen[i].x + kPanelWidth / 2, kOpen[i].y + kPanelHeight / 2);
    EXPECT_GT(std::abs(after.r - colours[i].r) + std::abs(after.g - colours[i].g) + std::abs(after.b - colours[i].b), 60)
        << i;
  }
}

}  // namespace
