// The dynamic check of scripted runs: a run fails when the program's
// resolver looked for a file it could not find, except the optional probes
// and the misses a test expects. Shown on the demo set, installed with a
// program into a prefix of its own, whole and with a file removed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo/set/demo_media_table.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

fs::path BuildFolder() {
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  return build ? build : "build";
}

// The open-files program installed with a copy of the build's set, laid out
// as `cmake --install` lays it out: <prefix>/bin and <prefix>/share/wimbel2.
class InstalledSet : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(prefix_.Path() / "bin");
    fs::copy_file(BuildFolder() / "bin" / "scene-open_files", Program());
    fs::create_directories(Data());
    for (const char* part : {"data", "fonts", "demo-media"}) {
      fs::copy(BuildFolder() / part, Data() / part, fs::copy_options::recursive);
    }
    fs::create_directories(work_.Path());
  }

  fs::path Program() const { return prefix_.Path() / "bin" / "scene-open_files"; }
  fs::path Data() const { return prefix_.Path() / "share" / "wimbel2"; }
  // How the program's loaders spell a media file: the media root the data
  // search settled on, then the name.
  std::string MediaName(const std::string& name) const { return (Data() / "demo-media").string() + "/" + name; }
  // Every file of the set as the program names it.
  std::vector<std::string> SetNames() const {
    std::vector<std::string> names;
    for (const demoset::MediaFile& f : demoset::DemoMediaFiles()) {
      names.push_back(demoset::IsUnderMediaRoot(f.name) ? MediaName(f.name) : f.name);
    }
    for (const char* data : {"data\\combine\\PARAM.DAT", "data\\brain\\english\\brain.dat", "data\\todelete.dat",
                             "data\\cur\\english\\curc.dat"}) {
      names.push_back(data);
    }
    return names;
  }

  testsupport::ProgramRun Open(const std::vector<std::string>& names, const testsupport::RunOptions& options = {}) {
    const fs::path list = work_.Path() / "open.txt";
    std::ofstream out(list);
    for (const std::string& name : names) out << name << "\n";
    out.close();
    return testsupport::RunProgram(Program().string(), work_.Path().string(), "",
                                   {{"WIMBEL2_OPEN_LIST", list.string()}}, options);
  }

  testsupport::TempDir prefix_{"installed-set"};
  testsupport::TempDir work_{"installed-run"};
};

TEST_F(InstalledSet, EveryFileOfTheSetIsFound) {
  const auto run = Open(SetNames());
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(run.resolverMisses.empty());
}

TEST_F(InstalledSet, AFileRemovedFromTheSetFailsTheRun) {
  struct Case {
    const char* removed;  // below the data folder
    std::string name;     // as the program names it
  };
  const Case cases[] = {
      {"demo-media/bitmap/common/clk_ba.jpg", MediaName("bitmap\\common\\clk_ba.jpg")},
      {"demo-media/audio/clock.wav", MediaName("audio\\clock.wav")},
      {"fonts/regal18.fgf", "fonts\\regal18.fgf"},
      {"data/brain/english/brain.dat", "data\\brain\\english\\brain.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    const fs::path file = Data() / c.removed;
    const fs::path aside = work_.Path() / "aside";
    fs::rename(file, aside);
    testsupport::ProgramRun run;
    EXPECT_NONFATAL_FAILURE(run = Open(SetNames()), "could not find: " + c.name);
    EXPECT_EQ(run.resolverMisses, std::vector<std::string>{c.name});
    fs::rename(aside, file);
  }
}

TEST_F(InstalledSet, OptionalProbesAndExpectedMissesPass) {
  auto run = Open({"PATHS.TXT", "PLAYDATA\\counter.dat", "nowhere\\audio\\wimbel2.id", "bitmap\\absent.jpg"},
                  {.checkResolverMisses = true, .expectedMisses = {"BITMAP\\ABSENT.JPG"}});
  EXPECT_EQ(run.resolverMisses.size(), 4u);
  for (const char* probe : {"PATHS.TXT", "PLAYDATA\\counter.dat", "nowhere\\audio\\wimbel2.id"}) {
    EXPECT_TRUE(testsupport::IsOptionalProbe(probe)) << probe;
  }
  EXPECT_FALSE(testsupport::IsOptionalProbe("bitmap\\common\\paused.jpg"));
  EXPECT_FALSE(testsupport::IsOptionalProbe("data\\PATHS.TXT.bak"));
}

TEST_F(InstalledSet, TheCheckCanBeTurnedOff) {
  const auto run = Open({"bitmap\\absent.jpg"}, {.checkResolverMisses = false, .expectedMisses = {}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.resolverMisses.empty());
  EXPECT_FALSE(fs::exists(work_.Path() / "resolver-misses.txt"));
}

}  // namespace
