/*
 * Checks input scripts from their text to their effect. The parse tests compare the commands and
 * errors that ParseScript makes of a text. The run tests start a script on a clean runtime with a
 * virtual clock and then play the program: as a main loop that takes messages and notes their
 * times, or as an open dialog that asks TakeDialogAnswer. The runtime is shared by the whole
 * process, so a test that needs other options resets it with them before its script starts. A
 * script file named in the options is started by the first look at the messages instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/runtime_fixture.h"
#include "tests/support/png_image.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Msg;
using platform::ParseScript;
using platform::ScriptCommand;
using platform::ScriptOp;
using testsupport::DrainUntil;
using testsupport::Taken;

// The command a line must give. What a command does not use keeps a resting value: 0 for the
// numbers and the virtual key, -1 for the character, and an empty text. "key left" has a virtual
// key but no character, "key ?" the reverse.
struct ParseCase {
  const char* line;
  ScriptOp op;
  int x, y;
  uint32_t ms;
  int character;
  int virtualKey;
  const char* text;
};

TEST(ScriptParseTest, EveryCommandWithItsArguments) {
  // A letter keeps its case as a character, while its virtual key is the capital: "key a" gives
  // 'a' and 'A'. With ctrl the character is the letter's place in the alphabet, so ctrl-C gives 3.
  // Text is turned from UTF-8 into Latin-1, the bytes C3 A9 becoming E9. Key names and answers
  // ignore case, and a drive is cut down to its capital letter.
  const ParseCase cases[] = {
      {"wait 250", ScriptOp::kWait, 0, 0, 250, -1, 0, ""},
      {"move 10 20", ScriptOp::kMove, 10, 20, 0, -1, 0, ""},
      {"mrel -5 +7", ScriptOp::kMoveRelative, -5, 7, 0, -1, 0, ""},
      {"steer 40 -10 300", ScriptOp::kSteer, 40, -10, 300, -1, 0, ""},
      {"down 1 2", ScriptOp::kDown, 1, 2, 0, -1, 0, ""},
      {"up 3 4", ScriptOp::kUp, 3, 4, 0, -1, 0, ""},
      {"  click\t600 470  ", ScriptOp::kClick, 600, 470, 0, -1, 0, ""},
      {"rdown 5 6", ScriptOp::kRightDown, 5, 6, 0, -1, 0, ""},
      {"rup 7 8", ScriptOp::kRightUp, 7, 8, 0, -1, 0, ""},
      {"key a", ScriptOp::kKey, 0, 0, 0, 'a', 'A', ""},
      {"key Z", ScriptOp::kKey, 0, 0, 0, 'Z', 'Z', ""},
      {"key 7", ScriptOp::kKey, 0, 0, 0, '7', '7', ""},
      {"key ?", ScriptOp::kKey, 0, 0, 0, '?', 0, ""},
      {"key \xC3\xA9", ScriptOp::kKey, 0, 0, 0, 0xE9, 0, ""},  // é as Latin-1
      {"key esc", ScriptOp::kKey, 0, 0, 0, 27, platform::VK_ESCAPE, ""},
      {"key Enter", ScriptOp::kKey, 0, 0, 0, 13, platform::VK_RETURN, ""},
      {"key backspace", ScriptOp::kKey, 0, 0, 0, 8, platform::VK_BACK, ""},
      {"key space", ScriptOp::kKey, 0, 0, 0, ' ', platform::VK_SPACE, ""},
      {"key tab", ScriptOp::kKey, 0, 0, 0, 9, platform::VK_TAB, ""},
      {"key ctrl-C", ScriptOp::kKey, 0, 0, 0, 3, 'C', ""},
      {"key ctrl-a", ScriptOp::kKey, 0, 0, 0, 1, 'A', ""},
      {"key left", ScriptOp::kKey, 0, 0, 0, -1, platform::VK_LEFT, ""},
      {"keydown M", ScriptOp::kKeyDown, 0, 0, 0, 'M', 'M', ""},
      {"keyup m", ScriptOp::kKeyUp, 0, 0, 0, 'm', 'M', ""},
      {"keydown shift", ScriptOp::kKeyDown, 0, 0, 0, -1, platform::VK_SHIFT, ""},
      {"text Hello", ScriptOp::kText, 0, 0, 0, -1, 0, "Hello"},
      {"text two words", ScriptOp::kText, 0, 0, 0, -1, 0, "two words"},
      {"text caf\xC3\xA9", ScriptOp::kText, 0, 0, 0, -1, 0, "caf\xE9"},
      {"activate", ScriptOp::kActivate, 0, 0, 0, -1, 0, ""},
      {"deactivate", ScriptOp::kDeactivate, 0, 0, 0, -1, 0, ""},
      {"answer retry", ScriptOp::kAnswer, 0, 0, 0, -1, 0, "RETRY"},
      {"answer ESC", ScriptOp::kAnswer, 0, 0, 0, -1, 0, "ESC"},
      {"drive e:", ScriptOp::kDrive, 0, 0, 0, -1, 0, "E"},
      {"drive D:\\", ScriptOp::kDrive, 0, 0, 0, -1, 0, "D"},
      {"shot out/hub 1.png", ScriptOp::kShot, 0, 0, 0, -1, 0, "out/hub 1.png"},
      {"await === ARTGAME::Start()", ScriptOp::kAwait, 0, 0, 0, -1, 0, "=== ARTGAME::Start()"},
      {"quit", ScriptOp::kQuit, 0, 0, 0, -1, 0, ""},
  };
  for (const ParseCase& c : cases) {
    // The Windows line end shows that no carriage return is left on the last argument, such as a
    // text or a shot's file name.
    platform::Script s = ParseScript(std::string(c.line) + "\r\n");
    // errors[0] is read only when the assertion fails, that is, when there is an error to show.
    // Both assertions stop the test before commands[0] could be read from an empty list.
    ASSERT_TRUE(s.errors.empty()) << c.line << ": " << s.errors[0].message;
    ASSERT_EQ(s.commands.size(), 1u) << c.line;
    const ScriptCommand& cmd = s.commands[0];
    EXPECT_EQ(cmd.op, c.op) << c.line;
    EXPECT_EQ(cmd.x, c.x) << c.line;
    EXPECT_EQ(cmd.y, c.y) << c.line;
    EXPECT_EQ(cmd.ms, c.ms) << c.line;
    EXPECT_EQ(cmd.character, c.character) << c.line;
    EXPECT_EQ(cmd.virtualKey, c.virtualKey) << c.line;
    EXPECT_EQ(cmd.text, c.text) << c.line;
  }
}

// Refused are missing and surplus arguments, numbers with other characters in them or too large
// for 32 bits, and a character that Latin-1 lacks, such as the euro sign. Command words, unlike
// key names, must be in lower case: "Wait 10" is an error. "keydown ?" fails because that
// character has no virtual key to hold.
TEST(ScriptParseTest, BadLinesAreReportedByLineAndSkipped) {
  const char* bad[] = {
      "wait",           "wait -5",       "wait 10ms",      "wait 99999999999", "move 10",
      "move 10 20 30",  "click a b",     "steer 1 2",      "key",              "key shiftlock",
      "key ctrl-1",     "keydown ?",     "text",           "text \xE2\x82\xAC", "answer MAYBE",
      "answer",         "drive 5",       "drive EE",       "shot",             "quit now",
      "jump 1 2",       "Wait 10",       "activate 1",     "await",
  };
  std::string text = "# a comment\n\nclick 1 1\n";
  for (const char* line : bad) text += std::string(line) + "\n";
  text += "quit\n";
  platform::Script s = ParseScript(text);
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].op, ScriptOp::kClick);
  EXPECT_EQ(s.commands[0].line, 3);
  EXPECT_EQ(s.commands[1].op, ScriptOp::kQuit);
  ASSERT_EQ(s.errors.size(), std::size(bad));
  for (size_t i = 0; i < std::size(bad); ++i) {
    EXPECT_EQ(s.errors[i].line, static_cast<int>(i) + 4) << bad[i];
    EXPECT_NE(s.errors[i].message.find(bad[i]), std::string::npos) << s.errors[i].message;
  }
}

// The fixture resets the runtime before and after each test, so a script left unfinished by one
// test does not run on in the next.
class ScriptRunTest : public testsupport::RuntimeTest {
 protected:
  // Starts a script without a file. ParseScript skips bad lines, so a misspelt line in a test
  // shows up only as messages that do not come.
  void Start(const std::string& text) { platform::StartScript(ParseScript(text), "test"); }
};

// Commands run when the program clock reaches them: waits count the
// milliseconds of empty main-loop passes, and the end asks for a quit.
TEST_F(ScriptRunTest, InputArrivesAtItsScriptedTime) {
  // The waits add up: the click comes at 10, the key at 10 + 20 = 30, the end at 35. The click
  // gives no move, as the cursor is already at 100,100, but "rdown 1 2" is elsewhere and so posts
  // a move before the button.
  Start("move 100 100\nwait 10\nclick 100 100\nwait 20\nkey x\nrdown 1 2\nwait 5\n");
  std::vector<Taken> taken = DrainUntil(1000);
  struct Expected {
    uint32_t at;
    uint32_t message;
  };
  const Expected expected[] = {
      {0, platform::WM_MOUSEMOVE},   {10, platform::WM_LBUTTONDOWN}, {10, platform::WM_LBUTTONUP},
      {30, platform::WM_KEYDOWN},    {30, platform::WM_CHAR},        {30, platform::WM_KEYUP},
      {30, platform::WM_MOUSEMOVE},  {30, platform::WM_RBUTTONDOWN}, {35, platform::WM_QUIT},
  };
  ASSERT_EQ(taken.size(), std::size(expected));
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i].at, expected[i].at) << i;
    EXPECT_EQ(taken[i].msg.message, expected[i].message) << i;
  }
  // Entry 4 is the WM_CHAR of "key x", whose wParam is the character and not the virtual key.
  EXPECT_EQ(taken[4].msg.wParam, uintptr_t{'x'});
  EXPECT_FALSE(platform::ScriptRunning());
}

// An await holds the script, whatever the clock does, until the program
// writes a line with its text; a line written while earlier commands still
// wait counts, and each await needs a line of its own.
TEST_F(ScriptRunTest, AwaitHoldsTheScriptUntilTheProgramWritesItsLine) {
  Start("wait 5\nawait Ready\nclick 1 1\nawait Ready\nkey x\n");
  struct Line {
    uint32_t at;
    const char* text;
  };
  // The line at 3 comes during the first wait and satisfies the first await, so the click runs at
  // 5. The second await passes over "Steady" and is met at 40 by "Ready again", which shows that
  // the text may stand anywhere in the line. The last line is not written, as the quit at 40 ends
  // the loop.
  const Line lines[] = {{3, "=== Ready soon"}, {20, "Steady"}, {40, "Ready again"}, {45, "Ready once more"}};
  size_t written = 0;
  // Starts as 0 and not as nullopt, so the check at the end also fails if the loop never asked at
  // 30 ms.
  std::optional<uint32_t> dueWhileHeld = 0;
  std::vector<std::pair<uint32_t, uint32_t>> got;
  // DrainUntil calls back only for messages, while here lines must be written in passes without
  // one. The clock moves on by such empty passes.
  while (platform::timeGetTime() <= 100) {
    const uint32_t now = platform::timeGetTime();
    // Written before PeekMessage in the same pass, so the commands behind the await can still run
    // at this very millisecond.
    if (written < std::size(lines) && now >= lines[written].at) platform::NoteProgramLine(lines[written++].text);
    if (now == 30) dueWhileHeld = platform::MillisecondsUntilScriptDue();
    if (!platform::PeekMessage()) continue;
    platform::Msg msg;
    const bool more = platform::PumpMessage(&msg);
    got.push_back({platform::timeGetTime(), msg.message});
    if (!more) break;
  }
  const std::vector<std::pair<uint32_t, uint32_t>> expected = {
      {5, platform::WM_MOUSEMOVE}, {5, platform::WM_LBUTTONDOWN}, {5, platform::WM_LBUTTONUP},
      {40, platform::WM_KEYDOWN},  {40, platform::WM_CHAR},       {40, platform::WM_KEYUP},
      {40, platform::WM_QUIT},
  };
  EXPECT_EQ(got, expected);
  EXPECT_EQ(dueWhileHeld, std::nullopt) << "a held script has nothing due by the clock";
}

TEST_F(ScriptRunTest, TextKeysAndActivationPostWhatAKeyboardWould) {
  // "text" gives one WM_CHAR for each character and no key messages, while "key" gives down,
  // character and up. For ctrl-c the key messages carry 'C' and the character message 3. For
  // WM_ACTIVATEAPP the wParam is 1 or 0, the new state.
  Start("text ab\xC3\xA9\nkey ctrl-c\nkey esc\nactivate\ndeactivate\nquit\nclick 1 1\n");
  std::vector<Taken> taken = DrainUntil(100);
  std::vector<std::pair<uint32_t, uintptr_t>> got;
  for (const Taken& t : taken) got.push_back({t.msg.message, t.msg.wParam});
  const std::vector<std::pair<uint32_t, uintptr_t>> expected = {
      {platform::WM_CHAR, 'a'},         {platform::WM_CHAR, 'b'},         {platform::WM_CHAR, 0xE9},
      {platform::WM_KEYDOWN, 'C'},      {platform::WM_CHAR, 3},           {platform::WM_KEYUP, 'C'},
      {platform::WM_KEYDOWN, platform::VK_ESCAPE}, {platform::WM_CHAR, 27}, {platform::WM_KEYUP, platform::VK_ESCAPE},
      {platform::WM_ACTIVATEAPP, 1},    {platform::WM_ACTIVATEAPP, 0},    {platform::WM_QUIT, 0},
  };
  // `quit` ends the script: the click after it never comes, and no second
  // WM_QUIT follows.
  EXPECT_EQ(got, expected);
}

// Holding M while typing: the character's handler sees M down.
TEST_F(ScriptRunTest, KeyDownHoldsStateWhileCharactersArrive) {
  // "keydown M" holds the key but types nothing, so no 'M' is among the expected characters.
  Start("keydown M\ntext xy\nkeyup M\ntext z\n");
  std::vector<std::pair<uintptr_t, bool>> chars;
  // The key state is asked for while the message is being handled; after the loop M would be up
  // for all three characters. As in Windows, a negative state means that the key is down.
  DrainUntil(100, [&](const Msg& m) {
    if (m.message == platform::WM_CHAR) chars.push_back({m.wParam, platform::GetKeyState('M') < 0});
  });
  EXPECT_EQ(chars, (std::vector<std::pair<uintptr_t, bool>>{{'x', true}, {'y', true}, {'z', false}}));
}

// The hub steers by re-centring the cursor each frame and reading the
// offset: every tick of the steer puts the cursor back at the offset. When
// the steer is over the cursor is back at the centre, whether the program
// re-centred it or not, so no later frame reads the offset.
TEST_F(ScriptRunTest, SteerHoldsTheOffsetForItsTimeOnly) {
  for (const bool programRecentres : {true, false}) {
    SCOPED_TRACE(programRecentres);
    // SetUp runs once for the test and not for each round of this loop, so the second round needs
    // its own reset to begin at 0 ms with the cursor at the centre.
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    // From the centre 320,240 the offset 30,-20 gives 350,220, held for the ticks 0 to 4.
    Start("steer 30 -20 5\nmrel 7 0\n");
    std::vector<std::pair<uint32_t, platform::Point>> moves;
    DrainUntil(100, [&](const Msg& m) {
      if (m.message != platform::WM_MOUSEMOVE) return;
      const platform::Point p{platform::GetXLParam(m.lParam), platform::GetYLParam(m.lParam)};
      moves.push_back({platform::timeGetTime(), p});
      if (programRecentres) platform::SetCursorPos(320, 240);
    });
    // Five ticks of the steer, one move back to the centre and one for the mrel. The number is the
    // same in both rounds, so the program's SetCursorPos must add no message of its own.
    ASSERT_EQ(moves.size(), 7u);
    for (uint32_t t = 0; t < 5; ++t) {
      EXPECT_EQ(moves[t].first, t);
      EXPECT_EQ(moves[t].second.x, 350);
      EXPECT_EQ(moves[t].second.y, 220);
    }
    // At 5 ms the steer lets go; mrel moves from the centre.
    EXPECT_EQ(moves[5].first, 5u);
    EXPECT_EQ(moves[5].second.x, 320);
    EXPECT_EQ(moves[5].second.y, 240);
    EXPECT_EQ(moves[6].first, 5u);
    EXPECT_EQ(moves[6].second.x, 327);
    EXPECT_EQ(moves[6].second.y, 240);
  }
}

TEST_F(ScriptRunTest, AnswerReachedBeforeTheDialogIsKeptForIt) {
  // No dialog is open when "answer yes" is reached, so it is kept until one asks. The commands due
  // at 0 ms end at the wait, which leaves "answer NO" to the second dialog.
  Start("click 5 5\nanswer yes\nwait 100\nanswer NO\n");
  platform::RunDueScriptCommands();
  EXPECT_EQ(platform::TakeDialogAnswer(), "YES");
  // The next answer lies behind a wait: the open dialog lets it pass.
  EXPECT_EQ(platform::TakeDialogAnswer(), "NO");
  // The second dialog let the wait of 100 ms pass on the program clock by itself, without a main
  // loop. After that the script has no answer left.
  EXPECT_EQ(platform::timeGetTime(), 100u);
  EXPECT_EQ(platform::TakeDialogAnswer(), std::nullopt);
}

TEST_F(ScriptRunTest, DialogRunsWaitsAndShotsThenTakesTheAnswer) {
  testsupport::TempDir dir("dialog");
  auto options = testsupport::HeadlessOptions(true);
  // The start folder decides where box.png is written. It has to be in the options before the
  // reset, and the script must start after it, because the reset also clears the script.
  options.startFolder = dir.Path().string();
  testsupport::ResetRuntime(options);
  // 0xF800 has all five red bits of RGB565 set and no others, so the shot must read back as
  // 255,0,0. The picture is presented before the dialog, since a shot writes the frame last
  // presented.
  std::vector<uint16_t> frame(640 * 480, 0xF800);
  platform::PresentPixels({reinterpret_cast<uint8_t*>(frame.data()), 640, 480, 1280, platform::PixelFormat::Rgb565()});
  Start("click 1 1\nwait 50\nshot box.png\nwait 25\nanswer retry\nclick 2 2\n");
  platform::RunDueScriptCommands();  // the click; the dialog opens at 0 ms
  EXPECT_EQ(platform::TakeDialogAnswer(), "RETRY");
  // 50 ms before the shot and 25 ms after it, both spent inside the dialog.
  EXPECT_EQ(platform::timeGetTime(), 75u);
  auto shot = testsupport::ReadPng((dir.Path() / "box.png").string());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->At(0, 0), (testsupport::Rgb{255, 0, 0}));
  // What follows the answer is input for the program again.
  std::vector<Taken> taken = DrainUntil(200);
  ASSERT_GE(taken.size(), 4u);
  EXPECT_EQ(taken[0].msg.message, platform::WM_MOUSEMOVE);
}

TEST_F(ScriptRunTest, DialogWithoutScriptedAnswerTakesNothingFromTheScript) {
  // The dialog lets the wait pass, which brings the clock to 10, and stops at the click. The
  // "answer OK" behind the click is therefore out of its reach.
  Start("wait 10\nclick 1 1\nanswer OK\n");
  platform::RunDueScriptCommands();
  // The click is not an answer: the dialog gets none and the click stays.
  EXPECT_EQ(platform::TakeDialogAnswer(), std::nullopt);
  EXPECT_EQ(platform::timeGetTime(), 10u);
  std::vector<Taken> taken = DrainUntil(100);
  // Move, button down, button up and quit. The answer is passed in the main loop without giving a
  // message.
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[1].msg.message, platform::WM_LBUTTONDOWN);
  EXPECT_EQ(taken[3].msg.message, platform::WM_QUIT);
}

TEST_F(ScriptRunTest, DriveAnswersOnlyTheInsertCdDialog) {
  // The drive stays at the front until a dialog of the right kind asks: the plain question gets
  // nothing and does not use it up. The two questions of the kInsertCd kind then get the drive and
  // the answer in script order, and isDrive tells them apart.
  Start("drive e:\nanswer quit\n");
  platform::RunDueScriptCommands();
  // A message box leaves the drive for the dialog it belongs to.
  EXPECT_EQ(platform::TakeDialogAnswer(), std::nullopt);
  auto drive = platform::TakeDialogAnswer(platform::DialogKind::kInsertCd);
  ASSERT_TRUE(drive);
  EXPECT_TRUE(drive->isDrive);
  EXPECT_EQ(drive->value, "E");
  auto quit = platform::TakeDialogAnswer(platform::DialogKind::kInsertCd);
  ASSERT_TRUE(quit);
  EXPECT_FALSE(quit->isDrive);
  EXPECT_EQ(quit->value, "QUIT");
}

// Without a script the end of a script cannot ask for a quit either, so the loop runs its 50 ms
// through empty passes and returns no message.
TEST_F(ScriptRunTest, NoScriptMeansNoAnswerAndNoQuit) {
  EXPECT_EQ(platform::TakeDialogAnswer(), std::nullopt);
  EXPECT_EQ(platform::TakeDialogAnswer(platform::DialogKind::kInsertCd), std::nullopt);
  EXPECT_TRUE(DrainUntil(50).empty());
}

TEST_F(ScriptRunTest, ScriptFileFromTheOptionsStartsByItselfAndBadLinesAreSkipped) {
  testsupport::TempDir dir("scriptfile");
  auto options = testsupport::HeadlessOptions(true);
  options.scriptPath = dir.Write("run.txt", "wait 3\nbogus line\nkey a\n").string();
  // Nothing calls Start here: the reset only sets the path, and DrainUntil brings the file to be
  // read. That is why stderr is captured around the loop.
  testsupport::ResetRuntime(options);
  ::testing::internal::CaptureStderr();
  std::vector<Taken> taken = DrainUntil(100);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  EXPECT_NE(err.find("bogus line"), std::string::npos) << err;
  // Key down, character, key up and quit. The bad second line costs neither time nor the command
  // after it, so the key still comes at 3 ms.
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[1].at, 3u);
  EXPECT_EQ(taken[1].msg.message, platform::WM_CHAR);
  EXPECT_EQ(taken[3].msg.message, platform::WM_QUIT);
}

// The program writes lines before its first look at its messages, where
// the script file starts: the first await sees them, the second does not.
TEST_F(ScriptRunTest, TheFirstAwaitSeesLinesWrittenBeforeTheScriptFileStarts) {
  testsupport::TempDir dir("scriptfile");
  auto options = testsupport::HeadlessOptions(true);
  // The one line written before the loop lets "key a" through and is used up by that. "key b"
  // waits for another that never comes, so the loop ends by its time limit and not by a quit.
  options.scriptPath = dir.Write("run.txt", "await Started\nkey a\nawait Started\nkey b\n").string();
  testsupport::ResetRuntime(options);
  EXPECT_TRUE(platform::ScriptAwaitsLine()) << "lines are wanted before the script is read";
  platform::NoteProgramLine("=== Game::Started()");
  std::vector<uintptr_t> characters;
  DrainUntil(50, [&](const Msg& m) {
    if (m.message == platform::WM_CHAR) characters.push_back(m.wParam);
  });
  EXPECT_EQ(characters, std::vector<uintptr_t>{'a'}) << "the second await holds the script";
}

// A script file that cannot be read must not leave the run going without input: the only message
// is a quit at 0 ms, and the complaint on stderr names the path.
TEST_F(ScriptRunTest, UnreadableScriptEndsTheRunAtOnce) {
  auto options = testsupport::HeadlessOptions(true);
  options.scriptPath = "/nonexistent/folder/run.txt";
  testsupport::ResetRuntime(options);
  ::testing::internal::CaptureStderr();
  std::vector<Taken> taken = DrainUntil(100);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("/nonexistent/folder/run.txt"), std::string::npos) << err;
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].msg.message, platform::WM_QUIT);
  EXPECT_EQ(taken[0].at, 0u);
}

// Shots land beside where the run was started, not in the program folder
// the program changes to.
TEST_F(ScriptRunTest, ShotNamesResolveAgainstTheStartFolder) {
  testsupport::TempDir start("start");
  testsupport::TempDir elsewhere("elsewhere");
  auto options = testsupport::HeadlessOptions(true);
  options.startFolder = start.Path().string();
  testsupport::ResetRuntime(options);
  // The working folder belongs to the whole process, so it is kept here and put back below, before
  // the temporary folder it was changed to goes away.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere.Path());
  Start("shot shots/first.png\n");
  ::testing::internal::CaptureStderr();
  DrainUntil(10);
  ::testing::internal::GetCapturedStderr();
  std::filesystem::current_path(previous);
  // The folder "shots" was not there before, so writing the shot must create it. No frame was
  // presented in this test, and the file is expected all the same.
  EXPECT_TRUE(std::filesystem::exists(start.Path() / "shots" / "first.png"));
  EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "shots"));
}

}  // namespace
