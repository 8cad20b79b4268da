// Reading composit.dat: the global tags and each scene's home icon, critic
// and objects; a fault said once, naming the file, and the scene it lies in
// left out (or every scene, when the places all of them need are at fault);
// a scene's tags taken from its own block only; names bounded; and a
// missing file.
#include "painting/composit/composit_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/bad_file.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File Text(const std::string& text) {
  FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  return File(file);
}

const std::string kGlobals =
    "#MSGCTDN 3 #NOANSWERTIMELIMIT 90 #LEFTX 114 #TOPY 40 #ICONLEFTX 18 #ICONTOPY 190 #POSTOLERANCE 10\n"
    "#SIZETOLERANCE 10 #DELTAPERCENTINCREMENT 10 #CRITICBADPOS 71 154 #CRITICGOODPOS 329 154\n";

std::string Scene(int n, const std::string& body) { return "#SCENE" + std::to_string(n) + "\n" + body + "\n"; }

std::string SceneBody(const std::string& home) {
  return "#HOME " + home +
         "\n"
         "#CRITIC #BAD bad.jpg #GOOD good.jpg #INTROVOICE intro.wav #NUMCLICKABLES 2\n"
         "  cb1.jpg 100 10 cg1.jpg 101 11 q1.wav a1.wav\n"
         "  cb2.jpg 20 70 cg2.jpg 21 71 q2.wav a2.wav\n"
         "#NUMOBJECTS 2\n"
         "  isun.jpg osun.jpg 240 30 60 200\n"
         "  ihouse.jpg ohouse.jpg 50 240 60 200\n"
         "#BGR s1a.jpg s1b.jpg s1c.jpg #FADE fade1.bik #MOVIE sta1.bik\n";
}

// A whole file: the globals and six scenes, scene n's icon at (n, 80).
std::string WholeFile() {
  std::string text = kGlobals + "#SCENES\n";
  for (int n = 1; n <= 6; ++n) text += Scene(n, SceneBody("h" + std::to_string(n) + ".jpg " + std::to_string(n) + " 80"));
  return text;
}

// What a read said: the message boxes shown (standard error's lines).
struct Read {
  CompositionData data;
  std::vector<std::string> boxes;
};

Read ReadThrough(const std::string& text, bool forget = true) {
  if (forget) ForgetBadFileNoticesForTests();
  const File file = Text(text);
  testing::internal::CaptureStderr();
  CBadFileNotice notice(kCompositionDataName);
  Read read;
  read.data = ReadCompositionData(file.get(), &notice);
  const std::string err = testing::internal::GetCapturedStderr();
  for (size_t at = err.find("message box: "); at != std::string::npos; at = err.find("message box: ", at + 1)) {
    read.boxes.push_back(err.substr(at, err.find('\n', at) - at));
  }
  return read;
}

// Which scenes are on the board, "123456" for all.
std::string Usable(const CompositionData& data) {
  std::string scenes;
  for (int n = 1; n <= 6; ++n) {
    if (data.scenes[static_cast<size_t>(n - 1)].usable) scenes += std::to_string(n);
  }
  return scenes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(CompositData, AWholeFileReadsIntoItsPartsWithoutAWord) {
  const Read read = ReadThrough(WholeFile());
  EXPECT_TRUE(read.boxes.empty());
  EXPECT_EQ(Usable(read.data), "123456");
  const CompositionSettings& s = read.data.settings;
  EXPECT_TRUE(read.data.settingsUsable);
  EXPECT_EQ(s.msgCountdown, 3);
  EXPECT_EQ(s.noAnswerTimeLimit, 90);
  EXPECT_EQ(s.leftX, 114);
  EXPECT_EQ(s.iconTopY, 190);
  EXPECT_EQ(s.deltaPercent, 10);
  EXPECT_EQ(s.criticGoodX, 329);
  EXPECT_EQ(s.criticGoodY, 154);

  const SceneData& two = read.data.scenes[1];
  EXPECT_EQ(two.home.strip, "h2.jpg");
  EXPECT_EQ(two.home.x, 2);
  EXPECT_EQ(two.critic.bad, "bad.jpg");
  EXPECT_EQ(two.critic.introVoice, "intro.wav");
  ASSERT_EQ(two.critic.clickables.size(), 2u);
  EXPECT_EQ(two.critic.clickables[1].goodPicture, "cg2.jpg");
  EXPECT_EQ(two.critic.clickables[1].goodY, 71);
  EXPECT_EQ(two.critic.clickables[1].answer, "a2.wav");
  ASSERT_EQ(two.objects.objects.size(), 2u);
  EXPECT_EQ(two.objects.objects[1].picture, "ohouse.jpg");
  EXPECT_EQ(two.objects.objects[1].targetY, 240);
  EXPECT_EQ(two.objects.objects[1].maxWidth, 200);
  EXPECT_EQ(two.objects.background, "s1a.jpg");
  EXPECT_EQ(two.objects.secondBackground, "s1b.jpg");
  EXPECT_EQ(two.objects.fade, "fade1.bik");
  EXPECT_EQ(two.objects.movie, "sta1.bik");
}

TEST(CompositData, AFaultIsSaidOnceNamingTheFileAndItsSceneIsLeftOut) {
  const std::string whole = WholeFile();
  // Scene 2's block: its tags, found after its own "#SCENE2".
  const size_t two = whole.find("#SCENE2");
  const auto inTwo = [&](const std::string& from, const std::string& to) {
    return whole.substr(0, two) + Replaced(whole.substr(two), from, to);
  };
  struct Case {
    const char* name;
    std::string text;
    const char* fault;  // the message's fault
    const char* usable;
  };
  const Case cases[] = {
      {"empty", "", "the tag #LEFTX is missing", ""},
      {"cut in scene 2", whole.substr(0, two + 60), "the tag #SCENE2 #INTROVOICE is missing", "1"},
      {"random bytes", "\x01#\xff\x7fSCENE1 #9 \x80\x80 #SCENES", "the tag #LEFTX is missing", ""},
      // The next scene's tags are not taken for the one that lacks them.
      {"a scene without its #BGR", inTwo("#BGR", "#XX"), "the tag #SCENE2 #BGR is missing", "13456"},
      {"a scene missing", Replaced(whole, "#SCENE4", "#SCENEX"), "the tag #SCENE4 is missing", "12356"},
      {"an icon off the screen", inTwo("h2.jpg 2 80", "h2.jpg 99999 80"), "#SCENE2 #HOME x is 99999, outside 0 to 639",
       "13456"},
      {"no objects", inTwo("#NUMOBJECTS 2", "#NUMOBJECTS -7"), "#SCENE2 #NUMOBJECTS is -7, outside 1 to 20", "13456"},
      {"more objects than lines", inTwo("#NUMOBJECTS 2", "#NUMOBJECTS 3"),
       "#SCENE2 #NUMOBJECTS says 3, but the file holds 2", "13456"},
      {"an object off the picture", inTwo("240 30 60 200", "240 -7 60 200"),
       "#SCENE2 object 1 y is -7, outside 0 to 479", "13456"},
      {"widths the wrong way round", inTwo("240 30 60 200", "240 30 60 59"),
       "#SCENE2 object 1 largest width is 59, outside 60 to 640", "13456"},
      {"too many clickables", inTwo("#NUMCLICKABLES 2", "#NUMCLICKABLES 99999"),
       "#SCENE2 #NUMCLICKABLES is 99999, outside 0 to 10", "13456"},
      {"a clickable cut", inTwo("q2.wav a2.wav", ""), "#SCENE2 #NUMCLICKABLES says 2, but the file holds 1", "13456"},
      {"a picture named by zero bytes", inTwo("#BGR s1a.jpg", std::string("#BGR \0\0s1a.jpg", 14)),
       "#SCENE2 #BGR needs three pictures", "13456"},
      // The places and tolerances every scene needs: no scene without them.
      {"the picture off the screen", Replaced(whole, "#LEFTX 114", "#LEFTX 99999"),
       "#LEFTX is 99999, outside 0 to 639", ""},
      {"no step", Replaced(whole, "#DELTAPERCENTINCREMENT 10", "#DELTAPERCENTINCREMENT -7"),
       "#DELTAPERCENTINCREMENT is -7, outside 1 to 100", ""},
      {"a critic place missing its y", Replaced(whole, "#CRITICBADPOS 71 154", "#CRITICBADPOS 71"),
       "#CRITICBADPOS needs two numbers", ""},
      // Said, but the scenes are still built: the critic comments at every
      // wrong drop, or the fade is skipped.
      {"a wrong-drop count out of range", Replaced(whole, "#MSGCTDN 3", "#MSGCTDN 99999"),
       "#MSGCTDN is 99999, outside 0 to 99", "123456"},
      {"a scene without its fade", inTwo("#FADE fade1.bik", ""), "the tag #SCENE2 #FADE is missing", "123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadThrough(c.text);
    EXPECT_EQ(Usable(read.data), c.usable);
    ASSERT_EQ(read.boxes.size(), 1u);
    // The message's first line: the file and the fault.
    EXPECT_EQ(read.boxes[0],
              "message box: The data file composit.dat cannot be used as it stands: " + std::string(c.fault) + ".");
  }
  // What the game takes a count out of range for.
  EXPECT_EQ(ReadThrough(Replaced(whole, "#MSGCTDN 3", "#MSGCTDN 99999")).data.settings.msgCountdown, -1);
}

TEST(CompositData, ADamagedFileReadAgainSaysNothingMore) {
  const std::string damaged = Replaced(WholeFile(), "#SCENE4", "#SCENEX");
  EXPECT_EQ(ReadThrough(damaged).boxes.size(), 1u);
  const Read again = ReadThrough(damaged, false);
  EXPECT_TRUE(again.boxes.empty());
  EXPECT_EQ(Usable(again.data), "12356");
}

TEST(CompositData, NamesAreCutToTheirBuffers) {
  const std::string longName(2000, 'x');
  const Read read = ReadThrough(Replaced(WholeFile(), "h1.jpg", longName));
  EXPECT_TRUE(read.boxes.empty());
  EXPECT_EQ(read.data.scenes[0].home.strip.size(), kCompositionNameSize - 1);
  EXPECT_EQ(read.data.scenes[0].home.x, 1);
  EXPECT_TRUE(read.data.scenes[0].usable);
}

TEST(CompositData, AMissingFileIsSaidOnceNamingIt) {
  ForgetBadFileNoticesForTests();
  // Neither the current folder nor the installed data holds it.
  const testsupport::TempDir empty("composit-data");
  const std::filesystem::path before = std::filesystem::current_path();
  const std::string installed = platform::InstalledDataFolder();
  std::filesystem::current_path(empty.Path());
  platform::SetInstalledDataFolder(empty.Path().string());
  testing::internal::CaptureStderr();
  FILE* first = OpenCompositionData();
  FILE* second = OpenCompositionData();
  const std::string err = testing::internal::GetCapturedStderr();
  platform::SetInstalledDataFolder(installed);
  std::filesystem::current_path(before);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(err.find("message box: Can't open data file composit.dat"), err.rfind("message box:")) << err;
  EXPECT_NE(err.find("message box: Can't open data file composit.dat"), std::string::npos) << err;
}

}  // namespace
