// A scene file that is missing or wrong gives its message and no crash: the
// soldier and Esc still lead out.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/hub/hub_screen.h"

namespace hubtest {
namespace {

using testsupport::Script;

class HubBadData : public HubRun {};

// The hub's message box is open at its start: the next input command
// closes it unanswered (and the waits before pass inside it). Then a look at
// the screen, and Esc.
const Script kLookAndLeave = Script().Move(1, 1).Wait(1500).Shot("screen.png").Key("esc").Wait(800);

TEST_F(HubBadData, WithoutNavDatTheChildIsTakenBackToSignIn) {
  SetSetting(testsupport::kSettingsFile, "#LANGUAGEFOLDER", "nowhere");
  ExpectMiss("data\\nav\\nowhere\\nav.dat");
  const auto run = Run(IntoHub() + kLookAndLeave);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].find("Could not open data file: nav.dat"), std::string::npos) << boxes[0];
  // With no scene to walk in, the child is back on the sign-in screen.
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"back to the sign-in screen", "TestGame 9047 Start"})) << HubLog();
}

TEST_F(HubBadData, AWrongSceneFileGivesItsMessage) {
  const std::string demo = DemoData(kNavData);
  ASSERT_FALSE(demo.empty());
  struct Case {
    const char* what;
    std::string from, to;
    const char* message;
  };
  const Case cases[] = {
      {"a walk picture of another size", "bitmap\\nav\\hall.jpg bitmap\\nav\\hallhs.png bitmap\\nav\\hallw.png",
       "bitmap\\nav\\hall.jpg bitmap\\nav\\hallhs.png bitmap\\nav\\cabinw.png", "do not have one size"},
      {"eleven spots", "#NUMSPOTS 7", "#NUMSPOTS 11", "#NUMSPOTS is 11, outside 0 to 10"},
      {"minus one spots", "#NUMSPOTS 7", "#NUMSPOTS -1", "#NUMSPOTS is -1, outside 0 to 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = demo;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    Overlay(kNavData, text);
    const auto run = Run(IntoHub() + kLookAndLeave);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto boxes = testsupport::MessageBoxTexts(run.standardError);
    ASSERT_EQ(boxes.size(), 1u) << run.standardError;
    EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
    EXPECT_TRUE(testsupport::InOrder(HubLines(), {"back to the sign-in screen", "TestGame 9047 Start"})) << HubLog();
  }
}

// A scene file of garbage: said once, naming the file, and with no scene to
// walk in the child is taken back to the sign-in screen without a key.
TEST_F(HubBadData, AGarbageSceneFileIsSaidOnceAndLeadsBack) {
  std::string garbage(600, '\0');
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 73 + 11) % 256);
  Overlay(kNavData, garbage);
  const auto run = Run(IntoHub() + Script().Move(1, 1).Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find("The data file nav.dat cannot be used as it stands"), std::string::npos) << boxes[0];
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"back to the sign-in screen", "TestGame 9047 Start"})) << HubLog();
  EXPECT_EQ(HubLog().find("the avatar is stuck"), std::string::npos) << HubLog();
}

}  // namespace
}  // namespace hubtest
