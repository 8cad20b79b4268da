// The movie maker's runs: the way in as the composition game hands over
// (the sign-in and composition screens as stand-ins), the player's movie
// slots, and movie files written the way the program writes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace makertest {

using testsupport::Script;

inline constexpr const char* kPlayer = "Tester";
// The stage's window onto the scene, a point of the frame around it (the
// catalogue column, below its icons), and where the hand starts.
inline constexpr int kStageLeft = 124, kStageTop = 25, kStageRight = 601, kStageBottom = 367;
inline constexpr int kFrameX = 60, kFrameY = 375;
inline constexpr int kHandX = 320, kHandY = 380;

// A point of a movie path: time, step, facing, size.
struct PathPoint {
  int dt = 0, dx = 0, dy = 0;
  int mirror = 1;
  int group = 0;
  float size = 1.0f;
};

// One sprite record of a movie file, field by field.
struct SpriteRecord {
  int endFrame = 0;
  int enable = 0, visible = 1, anim = 0, group = 0, start = 0, end = 0, x = 0, y = 0, total = 0;
  int id = 0, placedX = 0, placedY = 0, heightOrig = 0;
  float sizeOrig = 1.0f;
  int advanceFrame = 0;
  std::vector<PathPoint> path;  // written only when anim is set
};

// The bytes of a movie file: effect, music, count, the records.
std::string MovieBytes(int visualFX, int music, const std::vector<SpriteRecord>& records);

// A frog (16 frames) walking a 3-point path from (200, 150) and an apple
// standing at (300, 250), as the program writes them after a load: the
// end frame and advance flag its catalogue gives, the path cut after its
// end index.
std::vector<SpriteRecord> FrogAndApple();

// The player's slot file ("movie00.dat") and voice track.
std::filesystem::path MovieFile(const std::filesystem::path& playData, int slot);

// From the sign-in stand-in, the record loaded, to the composition
// stand-in, which hands over to the movie maker; `wait` after it starts.
Script IntoTheMovieMaker(int wait = 1500);

// The runs: the sign-in screen a stand-in (the composition is one until it
// has a class), the debug keys on.
class MakerRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;
  // The player's record with scenes earned as `statuses` gives them, the
  // slot to film and the first-time flags.
  void WriteMakerRecord(int currentPicture, std::vector<int> statuses = {2, 1, 0, 0, 0, 0}, int firstTimePlayer = 0,
                        int firstTimeRec = 0);
  void WriteMovie(int slot, const std::string& bytes);
  std::string ReadMovie(int slot) const;
  // The movie maker's and the stand-ins' lines of the debug log.
  std::vector<std::string> MakerLines() const;
  std::string MakerLog() const;
};

}  // namespace makertest
