// The movie maker's runs: the way in as the composition game hands over
// (the sign-in and composition screens as stand-ins), the player's movie
// slots, and movie files written the way the program writes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/movie_bytes.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace makertest {

using testsupport::Script;

inline constexpr const char* kPlayer = "Tester";
// The stage's window onto the scene, a point of the frame around it (the
// catalogue column, below its icons), and where the hand starts.
inline constexpr int kStageLeft = 124, kStageTop = 25, kStageRight = 601, kStageBottom = 367;
inline constexpr int kFrameX = 95, kFrameY = 370;
inline constexpr int kHandX = 362, kHandY = 196;
// The buttons' centres.
inline constexpr int kButtonY = 414;
inline constexpr int kWandX = 150, kEnlargeX = 217, kShrinkX = 265, kPlayX = 334, kSoundStageX = 395, kEraseX = 465,
                     kTrashX = 512;
inline constexpr int kSceneY = 461;
inline int SceneX(int k) { return 177 + 53 * k; }
// The time from the hand-over to the edit screen's greeting and the
// blinking after it both over.
inline constexpr int kGreetingOverMs = 7000;

using testsupport::MovieBytes;
using testsupport::PathPoint;
using testsupport::SpriteRecord;

// The frog's icon in the column.
inline constexpr int kFrogIconX = 28, kFrogIconY = 57;

// Drags the frog's icon to (x, y) and lets go.
Script DragFrogTo(int x, int y);
// Presses at (x, y), moves by steps of (20, 5) four times and lets go; with
// `hold` the press is held first without a move (past 500 ms a critter
// held records its path).
Script DragAlong(int x, int y, int hold = 0);

// A frog (16 frames) walking a 3-point path from (200, 150) and an apple
// standing at (300, 250), as the program writes them after a load: the
// end frame and advance flag its catalogue gives, the path cut after its
// end index.
std::vector<SpriteRecord> FrogAndApple();

// The player's slot file ("movie00.dat") and voice track ("movie00.wav").
std::filesystem::path MovieFile(const std::filesystem::path& playData, int slot);
std::filesystem::path VoiceFile(const std::filesystem::path& playData, int slot);

// From the sign-in stand-in, the record loaded, to the composition
// stand-in, which hands over to the movie maker; `wait` after it starts
// (by default until its greeting is over).
Script IntoTheMovieMaker(int wait = kGreetingOverMs);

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
