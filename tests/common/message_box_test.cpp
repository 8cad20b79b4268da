#include "common/message_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/messages.h"
#include "platform/present.h"
#include "platform/script.h"
#include "common/dialog_layout.h"
#include "common/dialog_modal.h"
#include "tests/platform/runtime_fixture.h"
#include "tests/support/media_files.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kText = "Could not open players.dat";

class MessageBoxTest : public testsupport::RuntimeTest {
 protected:
  void TearDown() override {
    SetMessageBoxExitHook({});
    SetDialogOpenedHookForTests({});
    SetDialogsWaitForInputForTests(false);
    testsupport::RuntimeTest::TearDown();
  }
  static void RunScript(const std::string& text) { platform::StartScript(platform::ParseScript(text), "test"); }
};

// What each scripted answer gives a box, with the buttons it shows. An
// answer that names no button of the box is reported and the box takes its
// default, as when nobody answers.
TEST_F(MessageBoxTest, ScriptedAnswersPressTheirButtons) {
  struct Case {
    const char* script;
    int showIgnore;
    int showRetry;
    int expected;
    bool reportsText;  // "message box: TEXT" on stderr (nobody answered)
    bool reportsMisfit;
  };
  const std::vector<Case> cases = {
      {"answer OK\n", 0, 0, IDOK, false, false},
      {"answer ok\n", 0, 0, IDOK, false, false},
      {"answer RETRY\n", 0, 1, IDRETRY, false, false},
      {"answer IGNORE\n", 1, 0, IDIGNORE, false, false},
      {"answer RETRY\n", 1, 1, IDRETRY, false, false},
      {"answer ESC\n", 0, 0, IDCANCEL, false, false},
      {"answer CANCEL\n", 0, 1, IDCANCEL, false, false},
      {"answer RETRY\n", 0, 0, IDOK, true, true},
      {"answer IGNORE\n", 0, 1, IDOK, true, true},
      {"answer YES\n", 1, 1, IDOK, true, true},
      {"wait 20\nanswer RETRY\n", 0, 1, IDRETRY, false, false},
      {"", 0, 1, IDOK, true, false},
      {"click 5 5\nanswer RETRY\n", 0, 1, IDOK, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    RunScript(c.script);
    testing::internal::CaptureStderr();
    CMessageDlg dialog(kText, c.showIgnore, c.showRetry);
    EXPECT_EQ(dialog.DoModal(), c.expected);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find(std::string("message box: ") + kText + "\n") != std::string::npos, c.reportsText) << err;
    EXPECT_EQ(err.find("fits no button") != std::string::npos, c.reportsMisfit) << err;
  }
}

TEST_F(MessageBoxTest, UnansweredBoxWritesItsTextAndAnswersOk) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessageBox("Buffer lost"), IDOK);
  EXPECT_EQ(ShowMessageBoxWithTitle("Bink Error, can't open", "video\\ride.bik"), IDOK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "message box: Buffer lost\nmessage box: Bink Error, can't open\nvideo\\ride.bik\n");
}

TEST_F(MessageBoxTest, EscInABoxThatAsksForItReturnsCancel) {
  RunScript("answer ESC\n");
  EXPECT_EQ(ShowMessageBox(kText, 1, 0), IDCANCEL);
}

TEST_F(MessageBoxTest, TextIsCutToTheMessageBufferAndSecondTextStartsALine) {
  EXPECT_EQ(CMessageDlg("Cannot get size", "boing.wav").GetText(), "Cannot get size\nboing.wav");
  const std::string longText(800, 'x');
  EXPECT_EQ(CMessageDlg(longText.c_str()).GetText().size(), kMessageTextSize - 1);
  EXPECT_EQ(CMessageDlg(std::string(498, 'a').c_str(), "bcd").GetText(), std::string(498, 'a') + "\n");
  EXPECT_EQ(CMessageDlg(nullptr).GetText(), "");
}

// Retry and Ignore appear only when asked for; OK stays the default.
TEST_F(MessageBoxTest, ButtonsShownAsAsked) {
  auto labels = [](const CMessageDlg& d) {
    std::string all;
    const DialogForm form = d.Form();
    for (const DialogButton& b : form.buttons) all += b.label + " ";
    all += "default " + form.buttons[form.defaultButton].label;
    return all;
  };
  EXPECT_EQ(labels(CMessageDlg("m")), "OK Quit default OK");
  EXPECT_EQ(labels(CMessageDlg("m", 0, 1)), "Retry OK Quit default OK");
  EXPECT_EQ(labels(CMessageDlg("m", 1, 0)), "OK Quit Ignore default OK");
  EXPECT_EQ(labels(CMessageDlg("m", 1, 1)), "Retry OK Quit Ignore default OK");
}

// The cursor is shown while the box is open and hidden afterwards, however
// deep it was hidden before.
TEST_F(MessageBoxTest, CursorShownWhileOpen) {
  for (int i = 0; i < 3; ++i) platform::ShowCursor(false);
  int countWhileOpen = -100;
  SetDialogOpenedHookForTests([&](const DialogForm&) { countWhileOpen = platform::CursorDisplayCount(); });
  RunScript("answer OK\n");
  ShowMessageBox(kText);
  EXPECT_GE(countWhileOpen, 0);
  EXPECT_LT(platform::CursorDisplayCount(), 0);
}

// A frame the game presented, a 16-bit picture of one colour.
struct GamePicture {
  std::vector<uint16_t> pixels = std::vector<uint16_t>(640 * 480, 0x07E0);
  void Present() {
    platform::PresentPixels(
        {reinterpret_cast<uint8_t*>(pixels.data()), 640, 480, 1280, platform::PixelFormat::Rgb565()});
  }
};

std::vector<uint16_t> LastFrame() {
  const platform::FrameView f = platform::LastPresentedFrame();
  std::vector<uint16_t> out;
  if (f.pixels == nullptr) return out;
  for (int y = 0; y < f.height; ++y) {
    const auto* row = reinterpret_cast<const uint16_t*>(f.pixels + static_cast<size_t>(y) * f.pitch);
    out.insert(out.end(), row, row + f.width);
  }
  return out;
}

// The box is drawn over a copy of the picture on screen; the game's own
// pixels stay as they were, and the picture comes back when it closes.
TEST_F(MessageBoxTest, DrawsOverTheShownPictureAndPutsItBack) {
  GamePicture game;
  game.Present();
  const std::vector<uint16_t> before = game.pixels;
  std::vector<uint16_t> whileOpen;
  SetDialogOpenedHookForTests([&](const DialogForm&) { whileOpen = LastFrame(); });
  RunScript("answer OK\n");
  EXPECT_EQ(ShowMessageBox(kText), IDOK);
  ASSERT_EQ(whileOpen.size(), before.size());
  EXPECT_NE(whileOpen, before);
  EXPECT_EQ(whileOpen[0], before[0]);  // the corner still shows the game
  EXPECT_EQ(LastFrame(), before);
  EXPECT_EQ(game.pixels, before);
}

// Mouse and keyboard, with the dialog's own message loop: the input is
// queued before the box opens, as a person's would be while it is drawn.
TEST_F(MessageBoxTest, MouseAndKeyboardAnswerTheBox) {
  const CMessageDlg retryBox(kText, 0, 1);  // Retry OK Quit
  const DialogLayout layout = LayoutDialog(retryBox.Form(), kDialogScreenWidth, kDialogScreenHeight);
  auto centre = [&](int button) {
    const platform::Rect& r = layout.buttons[button];
    return platform::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  using Input = std::function<void()>;
  auto key = [](int vk) {
    return Input([vk] {
      platform::InjectKey(vk, true);
      platform::InjectKey(vk, false);
    });
  };
  auto down = [](platform::Point p) {
    return Input([p] { platform::InjectButton(platform::MouseButton::kLeft, true, p.x, p.y); });
  };
  auto up = [](platform::Point p) {
    return Input([p] { platform::InjectButton(platform::MouseButton::kLeft, false, p.x, p.y); });
  };
  auto move = [](platform::Point p) { return Input([p] { platform::InjectMouseMove(p.x, p.y); }); };
  struct Case {
    const char* name;
    std::vector<Input> input;
    int expected;
  };
  const platform::Point outside{5, 5};
  const std::vector<Case> cases = {
      {"Enter presses the default", {key(platform::VK_RETURN)}, IDOK},
      {"space presses the focus", {key(platform::VK_SPACE)}, IDOK},
      {"left arrow then Enter", {key(platform::VK_LEFT), key(platform::VK_RETURN)}, IDRETRY},
      {"Tab round to Retry", {key(platform::VK_TAB), key(platform::VK_TAB), key(platform::VK_RETURN)}, IDRETRY},
      {"Esc cancels", {key(platform::VK_ESCAPE)}, IDCANCEL},
      {"click on Retry", {down(centre(0)), up(centre(0))}, IDRETRY},
      {"click on OK", {move(centre(1)), down(centre(1)), up(centre(1))}, IDOK},
      {"press moved off the button does nothing", {down(centre(0)), up(outside), key(platform::VK_RETURN)}, IDRETRY},
      {"click outside the box does nothing", {down(outside), up(outside), key(platform::VK_ESCAPE)}, IDCANCEL},
      {"typed characters do nothing", {Input([] { platform::InjectChar('q'); }), key(platform::VK_RETURN)}, IDOK},
  };
  SetDialogsWaitForInputForTests(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    for (const Input& i : c.input) i();
    EXPECT_EQ(CMessageDlg(kText, 0, 1).DoModal(), c.expected);
  }
}

// Messages for the game that arrive while the box is open wait for it to
// close; a request to quit closes it as cancelled and is passed on.
TEST_F(MessageBoxTest, OtherMessagesWaitAndQuitIsPassedOn) {
  SetDialogsWaitForInputForTests(true);
  constexpr uint32_t kSwitchGame = 9024;
  platform::PostMessage(kSwitchGame, 7, 8);
  platform::InjectKey(platform::VK_RETURN, true);
  EXPECT_EQ(CMessageDlg(kText).DoModal(), IDOK);
  platform::Msg msg;
  ASSERT_TRUE(platform::PeekMessage(&msg));
  EXPECT_EQ(msg.message, kSwitchGame);
  EXPECT_EQ(msg.wParam, 7u);

  testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
  platform::PostQuitMessage(3);
  EXPECT_EQ(CMessageDlg(kText).DoModal(), IDCANCEL);
  EXPECT_FALSE(platform::PumpMessage(&msg));
  EXPECT_EQ(platform::QuitExitCode(), 3);
}

// Quit ends the program with 0, Esc and Cancel with 1 (in a box that does not
// ask for them back); the player record hook runs once before. Each case
// runs in a child process.
TEST_F(MessageBoxTest, QuitAndEscEndTheProgramAfterTheExitHook) {
  struct Case {
    const char* script;
    int exitOnAbort;
    int exitCode;
  };
  const std::vector<Case> cases = {
      {"answer QUIT\n", 0, 0},
      {"answer QUIT\n", 1, 0},
      {"answer ESC\n", 0, 1},
      {"answer CANCEL\n", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    testsupport::TempDir dir("exit-hook");
    const std::filesystem::path record = dir.Path() / "saved.txt";
    SetMessageBoxExitHook([record] { std::ofstream(record, std::ios::app) << "saved\n"; });
    RunScript(c.script);
    EXPECT_EXIT(ShowMessageBox(kText, c.exitOnAbort, 0), testing::ExitedWithCode(c.exitCode), "");
    EXPECT_EQ(testsupport::ReadText(record), "saved\n");
  }
}

// The hook may show a box of its own (a save that fails) that ends the
// program: the hook does not run a second time.
TEST_F(MessageBoxTest, ExitFromInsideTheHookDoesNotRunItAgain) {
  testsupport::TempDir dir("exit-hook");
  const std::filesystem::path record = dir.Path() / "saved.txt";
  SetMessageBoxExitHook([record] {
    std::ofstream(record, std::ios::app) << "saved\n";
    ShowMessageBox("Cannot save the record");
  });
  RunScript("answer ESC\nanswer QUIT\n");
  EXPECT_EXIT(ShowMessageBox(kText), testing::ExitedWithCode(0), "");
  EXPECT_EQ(testsupport::ReadText(record), "saved\n");
}

}  // namespace
