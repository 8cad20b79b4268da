// The names the static check gathers from the program's code: quoted media
// and data names, not comments, not computed names, and bare media names
// that the code puts behind a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "demo/set/demo_set_check.h"
#include "tests/demo/demo_set_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

std::set<std::string> NamesIn(const std::string& code) {
  testsupport::TempDir tree("code-names");
  tree.Write("shell/game/sample.cpp", code);
  std::set<std::string> names;
  for (const auto& found : demoset::FindCodeNames(tree.Path())) names.insert(found.name);
  return names;
}

TEST(DemoCodeNames, LiteralsThatNameFilesOfTheSet) {
  struct Case {
    const char* code;
    const char* name;  // expected, or "" for none
  };
  const Case cases[] = {
      {R"(const char* k = "bitmap\\common\\paused.jpg";)", "bitmap\\common\\paused.jpg"},
      {R"(Play("AUDIO\\Clock.WAV");)", "AUDIO\\Clock.WAV"},
      {R"(Open("fonts\\CRYSTL14.FGF");)", "fonts\\CRYSTL14.FGF"},
      {R"(Read("data\\combine\\PARAM.DAT");)", "data\\combine\\PARAM.DAT"},
      {R"(Read("data\\cur\\%s\\curc.dat", language);)", "data\\cur\\english\\curc.dat"},
      {R"(const char* clocks[] = {"clk_be.jpg"};)", "clk_be.jpg"},
      {R"(Ride("video\\ship.bik");)", "video\\ship.bik"},
      {R"(char q = '"'; Play("audio\\after_quote.wav");)", "audio\\after_quote.wav"},
      {R"(auto raw = R"x(mus\theme.wav)x";)", "mus\\theme.wav"},
      // Not files of the set.
      {R"(// Play("audio\\in_a_comment.wav");)", ""},
      {R"(/* "bitmap\\in_a_block.jpg" */ int x;)", ""},
      {R"(Load("bitmap\\brain\\line%d.jpg", brain);)", ""},
      {R"(Open("OutLog.dat");)", ""},
      {R"(Open("PATHS.TXT");)", ""},
      {R"(Show("Could not find data files.\nPlease reinstall.");)", ""},
      {R"(Root("bitmap\\common\\");)", ""},
      {R"(Open("PLAYDATA\\players.dat");)", ""},
  };
  for (const Case& c : cases) {
    const auto names = NamesIn(c.code);
    if (*c.name == '\0') {
      EXPECT_TRUE(names.empty()) << c.code << " gave " << (names.empty() ? "" : *names.begin());
    } else {
      EXPECT_EQ(names, std::set<std::string>{c.name}) << c.code;
    }
  }
}

TEST(DemoCodeNames, WhereTellsTheFileAndLine) {
  testsupport::TempDir tree("code-where");
  tree.Write("media/sound/x.h", "// one\n\nPlay(\"audio\\\\x.wav\");\n");
  const auto found = demoset::FindCodeNames(tree.Path());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].where, "media/sound/x.h:3");
}

TEST(DemoCodeNames, ANameOfTheCodeMissingFromTheSetFailsTheCheck) {
  testsupport::TempDir tree("code-missing");
  tree.Write("shell/game/clock.cpp", "const char* kNames[] = {\"clk_be.jpg\", \"clk_zz.jpg\"};\n"
                                     "const char* kSound = \"audio\\\\nowhere.wav\";\n");
  // A set of the one picture the code names that is there: the names are
  // looked up whatever else the set holds or lacks (the table's other files
  // are reported missing here, and left alone below).
  testsupport::TempDir set("code-set");
  const auto clock = demoset::FindInSet(demotest::BuildFolder(), "bitmap\\common\\clk_be.jpg");
  ASSERT_TRUE(clock);
  std::filesystem::create_directories(set.Path() / "demo-media/bitmap/common");
  std::filesystem::copy_file(*clock, set.Path() / "demo-media/bitmap/common/clk_be.jpg");
  const auto problems = demoset::CheckDemoSet(set.Path(), {tree.Path(), {}, {}});
  const auto has = [&](const std::string& line) {
    return std::find(problems.begin(), problems.end(), line) != problems.end();
  };
  EXPECT_TRUE(has("clk_zz.jpg: named at shell/game/clock.cpp:1, missing")) << demotest::Lines(problems);
  EXPECT_TRUE(has("audio\\nowhere.wav: named at shell/game/clock.cpp:2, missing")) << demotest::Lines(problems);
  EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                          [](const std::string& p) { return p.find("clk_be.jpg") != std::string::npos; }),
            0);
  // A name excused as not yet in the set is not reported.
  const auto excused = demoset::CheckDemoSet(set.Path(), {tree.Path(), {"audio\\nowhere.wav"}, {}});
  EXPECT_EQ(std::find(excused.begin(), excused.end(), "audio\\nowhere.wav: named at shell/game/clock.cpp:2, missing"),
            excused.end());
}

TEST(DemoCodeNames, TheProgramsOwnNamesAreFound) {
  // The check sees the names the program reads at start-up; were the search
  // to find nothing, the check would pass on an empty set.
  std::set<std::string> names;
  for (const auto& found : demoset::FindCodeNames(demotest::SourceFolder())) names.insert(found.name);
  for (const char* name : {"data\\combine\\PARAM.DAT", "data\\brain\\english\\brain.dat", "fonts\\cognac10.fgf",
                           "fonts\\royal15.fgf", "fonts\\regal18.fgf"}) {
    EXPECT_TRUE(names.count(name)) << name;
  }
}

}  // namespace
