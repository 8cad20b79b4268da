// Where the hub's pieces are in the demo set, and the script pieces its runs
// share. The runs come in through the sign-in screen's stand-in, which
// signs "Tester" in; the location code typed there ("2h") is where the hub
// starts.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace hubtest {

inline constexpr const char* kPlayer = "Tester";
inline constexpr const char* kNavData = "data\\nav\\english\\nav.dat";
// The print icon of the chest screen.
inline constexpr int kPrintIconX = 600, kPrintIconY = 455;

// Into the hub from the sign-in stand-in, with the record the test wrote,
// at location `code` (none: -1, as after a sign-in).
inline testsupport::Script IntoHub(int code = -1) {
  testsupport::Script script;
  script.Wait(300).Key("l");
  if (code >= 0) script.Text(std::to_string(code)).Key("h");
  script.Text(std::to_string(kGameIdHub)).Key("enter").Wait(200);
  return script;
}

// From the hall's start, right of the door onto the art corner's spot (251).
inline const testsupport::Script kToArtCorner = testsupport::Script().Steer(20, 0, 300).Wait(100);

// The hub's runs: the sign-in screen a stand-in, the player's record there.
class HubRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn});
    WriteRecord(kPlayer);
  }
  // The hub's lines of the debug log, with the stand-ins' and the start of
  // every real screen it hands over to.
  std::vector<std::string> HubLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : DebugLogLines()) {
      if (line.find("NAVGAME") != std::string::npos || line.find("TestGame") != std::string::npos ||
          (line.rfind("=== ", 0) == 0 && line.find("::Start()") != std::string::npos)) {
        lines.push_back(line);
      }
    }
    return lines;
  }
  std::string HubLog() const {
    std::string text;
    for (const std::string& line : HubLines()) text += line + "\n";
    return text;
  }
};

}  // namespace hubtest
