// The picture puzzle's costs. One frame of its largest board, as its
// blinking screens draw it: the background copied in, 36 tiles of a 360 x 360 picture cut
// out and put in their cells, the selected piece's outline, the picture
// scaled into a 150 x 150 preview, and the blinking outlines of the board,
// the preview, the selected piece and its tile in the preview. Blit mode:
// the outlines are the raster library's lines (in flip mode they are GDI
// rectangles on the back surface). The reference is the background copy
// alone, one full screen; the program prints the frame's time and its
// ratio to that copy.
//
// And the processor time of the puzzle in play: the mixed test program on
// the build's demo set, headless on the real clock, a child signed in and
// the puzzle opened from the hub's stand-in on a 6 x 6 board, measured over
// 10 s of the play screen (the instructions over, nobody clicking), as a
// fraction of one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "play/picmatch/picmatch_board.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kPictureSize = 360;
constexpr int kSide = 6;

struct Scene {
  scenes::SceneScreen display;
  int screen = display.Buffer();
  std::vector<uint16_t> picture;
  CPicMatchBoard board;

  Scene() {
    g_bBlitMode = 1;
    CSprite::SetupStatics(screen);
    RuzudGame::sVBHandle = screen;
    RuzudGame::sScreenWidth = 640;
    RuzudGame::sScreenHeight = 480;
    CreateSharedBackgroundBuffer();
    picture.resize(size_t{kPictureSize} * kPictureSize);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint16_t>(0x0841 + (i * 2654435761u >> 20));
    PicMatchCatalogue catalogue;
    catalogue.layout = {kPictureSize, kPictureSize, 70, 70, 460, 70, 150, 150};
    catalogue.puzzle.rows = kSide;
    catalogue.puzzle.cols = kSide;
    board.Cut(catalogue, screen);
    board.GetPicture().FSetSprite(kPictureSize, kPictureSize, picture.data(), 0, 0, kPictureSize, kPictureSize,
                                  kNoTransColor, 2);
    board.ScrambleAll();
    board.m_pSelected = &board.GetPiece(14);
  }
  ~Scene() {
    board.Release();
    ReleaseSharedBackgroundBuffer();
    RuzudGame::sVBHandle = -1;
  }
};

void BM_PicMatchBoardFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    CopyBackgroundToMainBuffer();
    scene.board.DrawPieces();
    scene.board.DrawSelectedOutline();
    scene.board.DrawPreview();
    scene.board.DrawBoardAndPreviewBlinking();
    scene.board.DrawSelectedBlinking();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PicMatchBoardFrame);

void BM_BackgroundCopy(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    CopyBackgroundToMainBuffer();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BackgroundCopy);

namespace fs = std::filesystem;

double gPlayCpu = -1;

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A program folder under `home`: the player list of one child, and a
// catalogue of one 6 x 6 puzzle on the demo's picture.
bool PrepareProgramFolder(const fs::path& home) {
  const fs::path folder = home / "wimbel2";
  // The list file: each name between a blank and "#", then "!".
  WriteText(folder / "PLAYDATA" / "players.dat", " ANN#!");
  WriteText(folder / "data" / "picmatch" / "english" / "picmatch.dat",
            "#NUMPUZZLES 1\n#PUZZLEWIDTH 360 #PUZZLEHEIGHT 360 #PUZZLELEFTX 70 #PUZZLETOPY 70\n"
            "#PREVIEWLEFTX 460 #PREVIEWTOPY 70 #PREVIEWWIDTH 150 #PREVIEWHEIGHT 150\n"
            "#PUZZLE1 ROWS 6 COLS 6\n"
            "audio\\pm09r1.wav audio\\pm09r2.wav audio\\pm09r3.wav audio\\pm09r4.wav audio\\pm09r5.wav "
            "audio\\pm09r6.wav\nbitmap\\picmatch\\pm09.jpg - flic\\pmwin9.fls\n");
  return true;
}

// The sign-in list, the child's name clicked, the puzzle from the hub's
// stand-in, its title clicked; the first-time instructions then run before
// the play.
constexpr auto kSettle = std::chrono::seconds(18);
constexpr auto kMeasured = std::chrono::seconds(10);

void BM_PicMatchPlayCpu(benchmark::State& state) {
  gPlayCpu = benchsupport::MeasureScriptedProgram(
      state, "Wimbel2-testgames", benchsupport::ClassStart("PICMATCHGAME"),
      "wait 600\nkey esc\nwait 2000\nclick 355 165\nwait 300\ntext 9034\nkey enter\n"
      "wait 2300\nclick 335 200\nmove 600 460\nwait 600000\n",
      kSettle, kMeasured, [](const fs::path& dir) { return PrepareProgramFolder(dir / "home"); }, "9045");
}
BENCHMARK(BM_PicMatchPlayCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_PicMatchBoardFrame", "BM_BackgroundCopy",
                 "a 36-piece board frame with preview and outlines / one full-screen copy");
    if (gPlayCpu >= 0) std::printf("the puzzle in play, 10 s: %.4f of one core\n", gPlayCpu);
  });
}
