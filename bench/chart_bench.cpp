// The progress report: the time to build it as the screen opens, and its
// cost while the child scrolls it.
//
// Building: on the build's demo set (brain 1's layout file and pictures, a
// record with answers in every activity), the layout read, the numbers
// worked out, the name written into both headers and the dots and numbers
// drawn into both bodies, on fresh copies of the bodies each time. The
// reference is the copy of the two bodies alone, the least a build costs;
// loading the report's six pictures is timed beside it.
//
// Scrolling: the mixed test program on the demo set, headless on the real
// clock, signed in by its stand-in, brain 1 opened and its character
// clicked; the cursor then takes turns in the lower and the upper band
// (1.5 s each, 180 pixels of scroll) and the process's processor time is
// taken over 10 s, as a fraction of one core; the same report with the
// cursor at rest is the reference.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"
#include "display/pictures/dib.h"
#include "display/pictures/picture_paths.h"
#include "display/sprites/letter.h"
#include "players/chart/chart_file.h"
#include "players/chart/chart_pictures.h"
#include "players/chart/chart_report.h"
#include "tests/display/raster_fixture.h"
#include "tests/screens/players/brain/brain_screen.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kSettle = std::chrono::seconds(5);
constexpr auto kMeasured = std::chrono::seconds(10);
constexpr const char* kPictures[] = {"bitmap\\chart\\header.jpg", "bitmap\\chart\\body.jpg",
                                     "bitmap\\chart\\headerp.jpg", "bitmap\\chart\\bodyp.jpg",
                                     "bitmap\\chart\\dot.jpg",    "bitmap\\chart\\hollow.jpg"};

double gScrolling = -1;
double gResting = -1;

struct Report {
  CDib header, body, printHeader, printBody, dot, hollow;
  CLetter reportFont, nameFont;
  std::string layoutText;
  ChartTotalsTable totals{};
  bool ok = false;
};

Report& LoadedReport() {
  static Report* report = [] {
    rastertest::StartDisplay({});
    const fs::path build = benchsupport::BinFolder().parent_path();
    SetPictureFolderPrefix((build / "demo-media").string() + "/");
    auto* r = new Report;
    std::ifstream in(build / "data" / "chart" / "english" / "chart.dat");
    std::ostringstream text;
    text << in.rdbuf();
    r->layoutText = text.str();
    for (int game = 0; game < kNumStatGames; ++game) r->totals[static_cast<size_t>(game)] = {7 + game, 3};
    r->ok = r->header.LoadFile(kPictures[0]) && r->body.LoadFile(kPictures[1]) &&
            r->printHeader.LoadFile(kPictures[2]) && r->printBody.LoadFile(kPictures[3]) &&
            r->dot.LoadFile(kPictures[4]) && r->hollow.LoadFile(kPictures[5]) &&
            r->reportFont.Load("bitmap\\chart\\letter.jpg", 0, 0, 0, 1, 1, 0) &&
            r->nameFont.Load("bitmap\\graph\\letter.jpg", 255, 255, 255, 1, 1, 0) && !r->layoutText.empty();
    return r;
  }();
  return *report;
}

// Fresh copies of the four pictures the report is drawn into.
struct Copies {
  CDib header, body, printHeader, printBody;
  explicit Copies(const Report& r) {
    header.CreateSameSizedBitmap(r.header);
    body.CreateSameSizedBitmap(r.body);
    printHeader.CreateSameSizedBitmap(r.printHeader);
    printBody.CreateSameSizedBitmap(r.printBody);
  }
};

// Runs `step` once an iteration on the loaded report.
template <class Step>
void RunOnReport(benchmark::State& state, Step step) {
  Report& report = LoadedReport();
  if (!report.ok) {
    state.SkipWithError("the demo set's report pictures or layout are not built");
    return;
  }
  for (auto _ : state) {
    step(report);
    benchmark::ClobberMemory();
  }
}

void BM_BuildTheReport(benchmark::State& state) {
  RunOnReport(state, [](Report& r) {
    Copies copies(r);
    FILE* file = fmemopen(r.layoutText.data(), r.layoutText.size(), "r");
    const ChartLayout layout = ReadChartLayout(file);
    std::fclose(file);
    const ChartReport report = BuildChartReport(layout, r.totals);
    for (CDib* h : {&copies.header, &copies.printHeader}) WriteChartName(*h, layout, "ANN_LEE", r.nameFont);
    for (CDib* b : {&copies.body, &copies.printBody}) {
      DrawChartReport(*b, layout, report, r.dot, r.hollow, r.reportFont);
    }
    benchmark::DoNotOptimize(copies.body.GetBits());
  });
}
BENCHMARK(BM_BuildTheReport)->Unit(benchmark::kMicrosecond);

// The reference: the four pictures copied and nothing drawn.
void BM_CopyThePictures(benchmark::State& state) {
  RunOnReport(state, [](Report& r) {
    Copies copies(r);
    benchmark::DoNotOptimize(copies.body.GetBits());
  });
}
BENCHMARK(BM_CopyThePictures)->Unit(benchmark::kMicrosecond);

void BM_LoadTheReportPictures(benchmark::State& state) {
  RunOnReport(state, [](Report&) {
    for (const char* name : kPictures) {
      CDib picture;
      picture.LoadFile(name);
      benchmark::DoNotOptimize(picture.GetBits());
    }
  });
}
BENCHMARK(BM_LoadTheReportPictures)->Unit(benchmark::kMillisecond);

// Brain 1 from the sign-in stand-in, its opening video, the character.
std::string OpenTheReport() {
  return "wait 300\ntext 9048\nkey enter\nwait 2600\nclick " + std::to_string(braintest::kCharacterButton.x) + " " +
         std::to_string(braintest::kCharacterButton.y) + "\nwait 300\n";
}

void BM_ScrollingTheReportForTenSeconds(benchmark::State& state) {
  std::string script = OpenTheReport();
  for (int turn = 0; turn < 30; ++turn) script += "move 320 450\nwait 1500\nmove 320 50\nwait 1500\n";
  gScrolling = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("CHARTGAME"),
                                                    script, kSettle, kMeasured, {}, "9047");
}
BENCHMARK(BM_ScrollingTheReportForTenSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_RestingReportForTenSeconds(benchmark::State& state) {
  const std::string script = OpenTheReport() + "move 320 250\nwait 600000\n";
  gResting = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("CHARTGAME"),
                                                  script, kSettle, kMeasured, {}, "9047");
}
BENCHMARK(BM_RestingReportForTenSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_BuildTheReport", "BM_CopyThePictures", "building the report / copying its pictures");
    const double build = r.Seconds("BM_BuildTheReport"), load = r.Seconds("BM_LoadTheReportPictures");
    if (build > 0) std::printf("building the report: %.3f ms (its six pictures load in %.3f ms)\n", build * 1e3,
                               load * 1e3);
    if (gScrolling >= 0) std::printf("scrolling the report for 10 s: %.4f of one core\n", gScrolling);
    if (gResting > 0 && gScrolling >= 0) {
      std::printf("the report at rest: %.4f of one core; scrolling / at rest = %.2f\n", gResting,
                  gScrolling / gResting);
    }
  });
}
