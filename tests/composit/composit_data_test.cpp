// Reading composit.dat: the global tags, a scene's home icon, critic and
// objects; what is missing said in messages; counts and names bounded;
// and a missing file.
#include "painting/composit/composit_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File Text(const std::string& text) {
  FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  return File(file);
}

const std::string kGlobals =
    "#MSGCTDN 3 #NOANSWERTIMELIMIT 90 #LEFTX 114 #TOPY 40 #ICONLEFTX 18 #ICONTOPY 190 #POSTOLERANCE 10\n"
    "#SIZETOLERANCE 10 #DELTAPERCENTINCREMENT 10 #CRITICBADPOS 71 154 #CRITICGOODPOS 329 154\n";

std::string Scene(int n, const std::string& body) { return "#SCENE" + std::to_string(n) + "\n" + body + "\n"; }

const std::string kSceneOne =
    "#HOME h1.jpg 90 80\n"
    "#CRITIC #BAD bad.jpg #GOOD good.jpg #INTROVOICE intro.wav #NUMCLICKABLES 2\n"
    "  cb1.jpg 100 10 cg1.jpg 101 11 q1.wav a1.wav\n"
    "  cb2.jpg 20 70 cg2.jpg 21 71 q2.wav a2.wav\n"
    "#NUMOBJECTS 2\n"
    "  isun.jpg osun.jpg 240 30 60 200\n"
    "  ihouse.jpg ohouse.jpg 50 240 60 200\n"
    "#BGR s1a.jpg s1b.jpg s1c.jpg #FADE fade1.bik #MOVIE sta1.bik\n";

TEST(CompositData, AWholeFileReadsIntoItsParts) {
  const File file = Text(kGlobals + "#SCENES\n" + Scene(1, kSceneOne) + Scene(2, "#HOME h2.jpg 250 80"));
  const CompositionSettings s = ReadCompositionSettings(file.get());
  EXPECT_EQ(s.msgCountdown, 3);
  EXPECT_EQ(s.noAnswerTimeLimit, 90);
  EXPECT_EQ(s.leftX, 114);
  EXPECT_EQ(s.iconTopY, 190);
  EXPECT_EQ(s.deltaPercent, 10);
  EXPECT_EQ(s.criticGoodX, 329);
  EXPECT_EQ(s.criticGoodY, 154);

  CompositionMessages messages;
  const SceneHome two = ReadSceneHome(file.get(), 2, &messages);
  EXPECT_TRUE(two.found);
  EXPECT_EQ(two.strip, "h2.jpg");
  EXPECT_EQ(two.x, 250);

  const SceneCritic critic = ReadSceneCritic(file.get(), 1, &messages);
  EXPECT_TRUE(critic.found);
  EXPECT_EQ(critic.bad, "bad.jpg");
  EXPECT_EQ(critic.introVoice, "intro.wav");
  ASSERT_EQ(critic.clickables.size(), 2u);
  EXPECT_EQ(critic.clickables[1].goodPicture, "cg2.jpg");
  EXPECT_EQ(critic.clickables[1].goodY, 71);
  EXPECT_EQ(critic.clickables[1].answer, "a2.wav");

  const SceneObjects objects = ReadSceneObjects(file.get(), 1, &messages);
  ASSERT_EQ(objects.objects.size(), 2u);
  EXPECT_EQ(objects.objects[1].picture, "ohouse.jpg");
  EXPECT_EQ(objects.objects[1].targetY, 240);
  EXPECT_EQ(objects.objects[1].maxWidth, 200);
  EXPECT_EQ(objects.background, "s1a.jpg");
  EXPECT_EQ(objects.secondBackground, "s1b.jpg");
  EXPECT_EQ(objects.fade, "fade1.bik");
  EXPECT_EQ(objects.movie, "sta1.bik");
  EXPECT_TRUE(messages.empty());
}

TEST(CompositData, WhatIsMissingIsSaidAndReadingGoesOn) {
  struct Case {
    const char* name;
    std::string text;
    int scene;
    std::vector<std::string> firstParts;  // the first part of each message, in order
  };
  const Case cases[] = {
      {"no file of scenes", "", 1, {"ERROR: Tag ", "ERROR: Tag ", "ERROR: Tag "}},
      {"no critic", kGlobals + "#SCENES\n" + Scene(1, "#HOME h.jpg 1 2 #NUMOBJECTS 0 #BGR a b c #FADE f #MOVIE m"), 1,
       {"ERROR: Tag "}},
      {"critic without its parts", "#SCENES\n" + Scene(1, "#HOME h.jpg 1 2 #CRITIC #NUMOBJECTS 0"), 1,
       {"Can't find bad critic picture", "Can't find good critic picture", "Can't find critic intro voice",
        "Can't find num clickables", "ERROR: Tag ", "ERROR: Tag ", "ERROR: Tag "}},
  };
  for (const Case& c : cases) {
    const File file = Text(c.text);
    CompositionMessages messages;
    ReadSceneHome(file.get(), c.scene, &messages);
    ReadSceneCritic(file.get(), c.scene, &messages);
    ReadSceneObjects(file.get(), c.scene, &messages);
    // Without the scene's tag each reader says only that.
    std::vector<std::string> firsts;
    for (const CompositionMessage& m : messages) firsts.push_back(m.front());
    EXPECT_EQ(firsts, c.firstParts) << c.name;
  }
  // The tags named: a missing scene, then a critic's missing tag.
  CompositionMessages messages;
  ReadSceneHome(Text("#SCENES #SCENE2 #HOME h 1 2").get(), 1, &messages);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (CompositionMessage{"ERROR: Tag ", "#SCENE1", "not found."}));
  messages.clear();
  ReadSceneObjects(Text("#SCENES #SCENE1 #NUMOBJECTS 0 #BGR a b c #MOVIE m").get(), 1, &messages);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (CompositionMessage{"ERROR: Tag ", "#FADE", "not found."}));
}

TEST(CompositData, CountsAndNamesAreBounded) {
  std::string objects = "#NUMOBJECTS 25\n";
  for (int i = 0; i < 25; ++i) objects += "i.jpg o" + std::to_string(i) + ".jpg 1 2 3 4\n";
  std::string clickables = "#CRITIC #BAD b #GOOD g #INTROVOICE v #NUMCLICKABLES 12\n";
  for (int i = 0; i < 12; ++i) clickables += "b.jpg 1 2 g.jpg 3 4 q.wav a" + std::to_string(i) + ".wav\n";
  const std::string longName(2000, 'x');
  const File file = Text("#SCENES " + Scene(1, "#HOME " + longName + " 1 2 " + clickables + objects +
                                                  "#BGR a b c #FADE f #MOVIE m"));
  CompositionMessages messages;
  const SceneHome home = ReadSceneHome(file.get(), 1, &messages);
  EXPECT_EQ(home.strip.size(), kCompositionNameSize - 1);
  EXPECT_EQ(home.x, 1);
  const SceneCritic critic = ReadSceneCritic(file.get(), 1, &messages);
  EXPECT_EQ(critic.clickables.size(), static_cast<size_t>(kMaxCriticClickables));
  EXPECT_EQ(critic.clickables.back().answer, "a9.wav");
  const SceneObjects read = ReadSceneObjects(file.get(), 1, &messages);
  EXPECT_EQ(read.objects.size(), static_cast<size_t>(kMaxSceneObjects));
  EXPECT_EQ(read.objects.back().picture, "o19.jpg");
  // The cuts are said; the rest of the block is still read.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0][0], "Scene 1 lists 12 clickables:");
  EXPECT_EQ(messages[1][0], "Scene 1 lists 25 objects:");
  EXPECT_EQ(read.background, "a");

  // A negative count reads none; a list shorter than its count is said.
  messages.clear();
  const File negative = Text("#SCENES #SCENE1 #NUMOBJECTS -4 x.jpg y.jpg 1 2 3 4 #BGR a b c #FADE f #MOVIE m");
  EXPECT_TRUE(ReadSceneObjects(negative.get(), 1, &messages).objects.empty());
  EXPECT_TRUE(messages.empty());
  const File shortList = Text("#SCENES #SCENE1 #NUMOBJECTS 3 x.jpg y.jpg 1 2 3 4 x.jpg y.jpg 1 two");
  EXPECT_EQ(ReadSceneObjects(shortList.get(), 1, &messages).objects.size(), 1u);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0][0], "Scene 1: only 1 of 3 objects could be read.");
}

TEST(CompositData, AMissingFileIsSaid) {
  // Neither the current folder nor the installed data holds it.
  const testsupport::TempDir empty("composit-data");
  const std::filesystem::path before = std::filesystem::current_path();
  const std::string installed = platform::InstalledDataFolder();
  std::filesystem::current_path(empty.Path());
  platform::SetInstalledDataFolder(empty.Path().string());
  CompositionMessages messages;
  FILE* file = OpenCompositionData(&messages);
  platform::SetInstalledDataFolder(installed);
  std::filesystem::current_path(before);
  EXPECT_EQ(file, nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (CompositionMessage{"Can't open data file"}));
}

}  // namespace
