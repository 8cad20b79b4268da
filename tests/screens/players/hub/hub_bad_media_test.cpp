// A walk strip of the avatar that is damaged: a bad header is said as the
// hub starts; a picture whose header is whole but whose data is cut is said
// when the avatar first walks that way. Either way it is said once, and the
// child walks on and leaves by Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/screens/players/hub/hub_screen.h"

namespace hubtest {
namespace {

using testsupport::Script;

constexpr const char* kWalkRight = "bitmap\\nav\\pwr.jpg";

class HubBadMedia : public HubRun {};

TEST_F(HubBadMedia, ADamagedWalkStripIsSaidOnceAndTheChildWalksOn) {
  const std::string whole = DemoMedia(kWalkRight);
  ASSERT_GT(whole.size(), 1000u);
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
    bool saidAtStart;
  };
  const Case cases[] = {
      {"not a picture", "not a picture", "CDib:LoadJPGFile - The specified file is not a JPG file: ", true},
      {"cut in its data", whole.substr(0, whole.size() - 200),
       "CDib:LoadJPGFile - The picture cannot be decoded (error 6): ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseMediaDamaging(kWalkRight, c.bytes);
    std::string shown = MediaName(kWalkRight);
    std::replace(shown.begin(), shown.end(), '\\', '/');
    const std::vector<std::string> once{c.message + shown};
    // Standing in the hall: the strip is not shown yet.
    const auto standing = Run(IntoHub() + Script().Move(1, 1).Wait(1500).Key("esc").Wait(800));
    ASSERT_EQ(standing.exitCode, 0) << standing.standardError;
    EXPECT_EQ(testsupport::MessageBoxTexts(standing.standardError),
              c.saidAtStart ? once : std::vector<std::string>{});
    // Walking right, away and back, and right again.
    const auto walking = Run(IntoHub() + Script()
                                             .Move(1, 1)
                                             .Wait(1500)
                                             .Steer(20, 0, 600)
                                             .Steer(-20, 0, 600)
                                             .Steer(20, 0, 600)
                                             .Wait(200)
                                             .Key("esc")
                                             .Wait(800));
    ASSERT_EQ(walking.exitCode, 0) << walking.standardError;
    EXPECT_EQ(testsupport::MessageBoxTexts(walking.standardError), once);
    EXPECT_NE(HubLog().find("TestGame 9047 Start"), std::string::npos) << HubLog();
  }
}

}  // namespace
}  // namespace hubtest
