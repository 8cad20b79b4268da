// The records' runs play on the sign-in screen: its places and script
// pieces, with the hub as a stand-in that sends the child back.
#pragma once

#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace recordstest {

using signintest::kBackToTheList;
using signintest::kPencilX;
using signintest::kRowX;
using signintest::kSkipIntroToList;
using signintest::PencilY;
using signintest::RowY;
using testsupport::Script;

// ANN typed in with the brush.
inline const Script kTypeAnn =
    Script().Click(signintest::kBrushX, signintest::kBrushY).Wait(200).Text("ann").Key("enter");

// The player of `row` deleted with its pencil: the question must end
// before the second click counts.
inline Script DeleteWithPencil(int row) {
  return Script().Click(kPencilX, PencilY(row)).Wait(6000).Click(kPencilX, PencilY(row)).Wait(300);
}

// Every run may skip the opening video, and the hub is a stand-in.
class RecordRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
  }
};

}  // namespace recordstest
