/*
 * Runs the insert-CD dialog against made-up mount tables and scripted answers, then compares the
 * drives it lists, its selection, its return value and the drive it gives back. The fixture
 * supplies the folders, the mount table and the hooks, and a table of cases drives one loop. A
 * second test looks at the form's texts and buttons without running the dialog.
 */
#include "common/paths/insert_cd_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialog_modal.h"
#include "common/message_box.h"
#include "tests/common_paths/paths_fixture.h"

namespace pathstest {
namespace {

class InsertCdDialogTest : public PathsTest {};

// The list holds the CD drives only; the proposed drive is selected when it
// is one, else the first; the drive given back is the one the list shows
// (or, with an empty list, the one proposed), or the one the script picks.
TEST_F(InsertCdDialogTest, ListsTheCdDrivesAndGivesTheChosenOne) {
  struct Case {
    const char* name;
    std::vector<std::string> mounts;  // device, folder, type, ...
    char proposed;
    std::string script;
    std::vector<std::string> listed;
    // Index into the listed drives, -1 when the list is empty. Proposing 'e' with D: and E: listed
    // gives 1, so the letter's case does not matter.
    int selected;
    int answer;
    char drive;
  };
  // Letters follow the order of the mount table, and a disk uses one up too: with sda1 as ext4
  // first, it takes D: and the CD in sr0 becomes E:.
  const std::vector<Case> cases = {
      {"proposed drive listed",
       {"/dev/sr0", "cd0", "iso9660", "/dev/sr1", "cd1", "udf"},
       'e',
       "answer RETRY\n",
       {"D:", "E:"},
       1,
       IDOK,
       'E'},
      {"proposed drive not a CD",
       {"/dev/sda1", "disk", "ext4", "/dev/sr0", "cd", "iso9660"},
       'D',
       "answer OK\n",
       {"E:"},
       0,
       IDOK,
       'E'},
      {"no CD drive", {"/dev/sda1", "disk", "ext4"}, 'f', "answer RETRY\n", {}, -1, IDOK, 'F'},
      {"a Linux root proposes no letter", {"/dev/sr0", "cd", "iso9660"}, '/', "answer RETRY\n", {"D:"}, 0, IDOK, 'D'},
      {"the script picks a drive",
       {"/dev/sr0", "cd0", "iso9660", "/dev/sr1", "cd1", "iso9660"},
       'D',
       "drive E\n",
       {"D:", "E:"},
       0,
       IDOK,
       'E'},
      {"the script picks an unlisted drive", {"/dev/sr0", "cd", "iso9660"}, 'D', "drive Q\n", {"D:"}, 0, IDOK, 'Q'},
      {"Quit", {"/dev/sr0", "cd", "iso9660"}, 'D', "answer QUIT\n", {"D:"}, 0, IDCANCEL, 'D'},
      {"Esc is Quit", {"/dev/sr0", "cd", "iso9660"}, 'D', "answer ESC\n", {"D:"}, 0, IDCANCEL, 'D'},
      {"nobody answers: Quit", {"/dev/sr0", "cd", "iso9660"}, 'D', "", {"D:"}, 0, IDCANCEL, 'D'},
      {"an answer that fits no button: Quit",
       {"/dev/sr0", "cd", "iso9660"},
       'D',
       "answer IGNORE\n",
       {"D:"},
       0,
       IDCANCEL,
       'D'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the mount table and the hook are set, since it empties the one and clears
    // the other. It also drops the previous case's hook, which refers to a vector that is gone by
    // now.
    Restart();
    std::string table;
    for (size_t i = 0; i + 2 < c.mounts.size(); i += 3) table += Mount(c.mounts[i], c.mounts[i + 1], c.mounts[i + 2]);
    platform::SetMountTableForTests(table);
    std::vector<DialogForm> shown;
    SetDialogOpenedHookForTests([&](const DialogForm& form) { shown.push_back(form); });
    // An empty script is not started at all, which is how the case where nobody answers is made.
    if (!c.script.empty()) StartScript(c.script);
    CInsertCDDlg dialog(c.proposed);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dialog.DoModal(), c.answer);
    // Ends the capture and drops the text; the next case could not start its own capture while
    // this one was open.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(dialog.Drives(), c.listed);
    EXPECT_EQ(dialog.GetDrive(), c.drive);
    // Stops the test here if the dialog did not open exactly once, because the next lines index
    // the first form.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].choices, c.listed);
    EXPECT_EQ(shown[0].choice, c.selected);
  }
}

TEST_F(InsertCdDialogTest, ShowsTheProgramsTexts) {
  CInsertCDDlg dialog('E');
  const DialogForm form = dialog.Form();
  ASSERT_EQ(form.textsBefore.size(), 1u);
  ASSERT_EQ(form.textsAfter.size(), 2u);
  EXPECT_EQ(form.textsBefore[0].text, "Please insert the CD into the following drive...");
  EXPECT_EQ(form.textsAfter[0].text, "If the drive specified is incorrect, please specify the correct drive.");
  EXPECT_EQ(form.textsAfter[1].text, "(Please wait until the CD stop spinning before clicking the Retry button.)");
  ASSERT_EQ(form.buttons.size(), 2u);
  EXPECT_EQ(form.buttons[0].label, "Retry");
  EXPECT_EQ(form.buttons[1].label, "Quit");
  // Index into the buttons, so 0 is Retry.
  EXPECT_EQ(form.defaultButton, 0);
}

}  // namespace
}  // namespace pathstest
