#include "common/paths/find_paths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "common/paths/locate_data.h"
#include "common/message_box.h"
#include "tests/common_paths/paths_fixture.h"

namespace pathstest {
namespace {

class FindPathsTest : public PathsTest {};

// Where each root settles: the stored root first, then beside the program
// (the user folder or the installed data under it), then the drives in
// letter order (the product folder before the drive's root), then the demo
// set.
TEST_F(FindPathsTest, EachRootSettlesWhereTheSearchFindsItFirst) {
  struct Case {
    const char* name;
    std::function<std::string(FindPathsTest&)> setUp;  // returns the mount table
    std::string expected;                              // the six searched roots; "DEMO" for the demo set
  };
  const std::vector<Case> cases = {
      {"beside the program",
       [](FindPathsTest& t) {
         PutMedia(t.program_);
         return std::string();
       },
       ".\\"},
      {"in the installed data",
       [](FindPathsTest& t) {
         PutMedia(t.data_);
         return std::string();
       },
       ".\\"},
      {"at a CD's root",
       [](FindPathsTest& t) {
         PutMedia(t.Disc("cd"));
         return t.Mount("/dev/sda1", "disk", "ext4") + t.Mount("/dev/sr0", "cd", "iso9660");
       },
       "E:\\"},
      {"in a CD's product folder",
       [](FindPathsTest& t) {
         PutMedia(t.Disc("cd") / "Brightloom" / "Wimbel2");
         PutMedia(t.Disc("cd"));
         return t.Mount("/dev/sda1", "disk", "ext4") + t.Mount("/dev/sr0", "cd", "udf");
       },
       "E:\\Brightloom\\Wimbel2\\"},
      {"on a disc spelt in capitals",
       [](FindPathsTest& t) {
         PutMedia(t.Disc("cd") / "BRIGHTLOOM" / "WIMBEL2", true);
         return t.Mount("/dev/sr0", "cd", "iso9660");
       },
       "D:\\Brightloom\\Wimbel2\\"},
      {"on a fixed disk before a CD",
       [](FindPathsTest& t) {
         PutMedia(t.Disc("disk"));
         PutMedia(t.Disc("cd"));
         return t.Mount("/dev/sda1", "disk", "ext4") + t.Mount("/dev/sr0", "cd", "iso9660");
       },
       "D:\\"},
      {"the stored drive before the program folder",
       [](FindPathsTest& t) {
         PutMedia(t.program_);
         PutMedia(t.Disc("cd"));
         t.WritePaths(PathsText("E:\\", ""));
         return t.Mount("/dev/sda1", "disk", "ext4") + t.Mount("/dev/sr0", "cd", "iso9660");
       },
       "E:\\"},
      {"a stored Linux folder, without its final separator",
       [](FindPathsTest& t) {
         PutMedia(t.Disc("my media"));
         t.WritePaths(PathsText(t.Disc("my media").string(), ""));
         return std::string();
       },
       "LINUX"},
      {"a stale stored drive falls back to the program folder",
       [](FindPathsTest& t) {
         PutMedia(t.program_);
         t.WritePaths(PathsText("F:\\", ""));
         return std::string();
       },
       ".\\"},
      {"the demo set when nothing else has the media",
       [](FindPathsTest& t) {
         PutMedia(t.DemoMedia());
         return t.Mount("/dev/sr0", "cd", "iso9660");
       },
       "DEMO"},
      {"a CD before the demo set",
       [](FindPathsTest& t) {
         PutMedia(t.DemoMedia());
         PutMedia(t.Disc("cd"));
         return t.Mount("/dev/sr0", "cd", "iso9660");
       },
       "D:\\"},
      {"a mount that is no drive is not searched",
       [](FindPathsTest& t) {
         PutMedia(t.Disc("ram"));
         PutMedia(t.DemoMedia());
         return t.Mount("tmpfs", "ram", "tmpfs");
       },
       "DEMO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    platform::SetMountTableForTests(c.setUp(*this));
    ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
    std::string expected = c.expected;
    if (expected == "DEMO") expected = DemoMediaRoot();
    if (expected == "LINUX") expected = Disc("my media").string() + "/";
    EXPECT_EQ(SearchedRoots(), expected);
  }
}

TEST_F(FindPathsTest, WritesTheRootsItSettledOnAndReadsThemBack) {
  PutMedia(program_);
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  EXPECT_EQ(PathsFileText(), PathsText(".\\", ".\\"));

  // The media move to a CD's product folder: found there and written; the
  // opening FLIC root, never searched, stays.
  for (const char* folder : kSearchedFolders) fs::remove_all(program_ / folder);
  PutMedia(Disc("cd") / "Brightloom" / "Wimbel2");
  platform::SetMountTableForTests(Mount("/dev/sda1", "disk", "ext4") + Mount("/dev/sr0", "cd", "iso9660"));
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  EXPECT_EQ(SearchedRoots(), "E:\\Brightloom\\Wimbel2\\");
  EXPECT_EQ(PathsFileText(), PathsText("E:\\Brightloom\\Wimbel2\\", ".\\"));

  // Read back at the next start: the stored roots win over media beside the
  // program.
  PutMedia(program_);
  SetAudioPath("junk");
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  EXPECT_EQ(SearchedRoots(), "E:\\Brightloom\\Wimbel2\\");
  EXPECT_EQ(PathsFileText(), PathsText("E:\\Brightloom\\Wimbel2\\", ".\\"));
}

// The demo set is used but never written, so original media found at a
// later start win over it.
TEST_F(FindPathsTest, DemoSetIsFoundLastAndNotWritten) {
  PutMedia(DemoMedia());
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  EXPECT_EQ(SearchedRoots(), DemoMediaRoot());
  EXPECT_EQ(PathsFileText(), PathsText(".\\", ".\\"));

  PutMedia(Disc("cd"));
  platform::SetMountTableForTests(Mount("/dev/sr0", "cd", "iso9660"));
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  EXPECT_EQ(SearchedRoots(), "D:\\");

  // A demo root written by hand is not kept either.
  platform::SetMountTableForTests("");
  WritePaths(PathsText(DemoMediaRoot(), DemoMediaRoot()));
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  EXPECT_EQ(SearchedRoots(), DemoMediaRoot());
  EXPECT_EQ(PathsFileText(), PathsText(".\\", ".\\"));
}

// A folder PATHS.TXT names that is missing on this start: the demo set
// stands in, the folder keeps its lines (a CD found elsewhere does not),
// and standard error names it once with the media it held. Back again, it
// is used.
TEST_F(FindPathsTest, AMissingFolderKeepsItsLinesAndIsUsedWhenBack) {
  PutMedia(DemoMedia());
  const std::string usb = (Disc("usb") / "").string();
  const std::string text = "#BITMAP_PATH " + usb + "\n#AUDIO_PATH " + usb + "\n#VIDEO_PATH .\\\n#FLIC_PATH " +
                           usb + "\n#MUSIC_PATH \n#NAV_FLIC_PATH E:\\\n#OPENING_FLIC_PATH " + usb + "\n";
  WritePaths(text);
  testing::internal::CaptureStderr();
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(SearchedRoots(), DemoMediaRoot());
  EXPECT_EQ(said, "Wimbel2: the media folder " + usb +
                      " named in PATHS.TXT was not found (bitmap, audio, flic); the demo media set is used this "
                      "time, and PATHS.TXT keeps the folder\n"
                      "Wimbel2: the media folder E:\\ named in PATHS.TXT was not found (flicnav); the demo media set "
                      "is used this time, and PATHS.TXT keeps the folder\n");
  // The roots that named no folder of their own are written as before; the
  // CD's drive, out this time, is kept as well.
  EXPECT_EQ(PathsFileText(), "#BITMAP_PATH " + usb + "\n#AUDIO_PATH " + usb + "\n#VIDEO_PATH .\\\n#FLIC_PATH " +
                                 usb + "\n#MUSIC_PATH .\\\n#NAV_FLIC_PATH E:\\\n#OPENING_FLIC_PATH " + usb + "\n");

  PutMedia(Disc("usb"));
  testing::internal::CaptureStderr();
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr().find(usb), std::string::npos);
  EXPECT_EQ(GetBitmapPath(), usb);
  EXPECT_EQ(GetAudioPath(), usb);
  EXPECT_EQ(GetFlicPath(), usb);
}

// The sound layer and the video glue hear of every change of their roots.
TEST_F(FindPathsTest, ListenerHearsTheRootsSettledOn) {
  PutMedia(Disc("cd"));
  platform::SetMountTableForTests(Mount("/dev/sr0", "cd", "iso9660"));
  std::vector<std::pair<DataRoot, std::string>> heard;
  SetDataRootListener([&](DataRoot root, const char* path) { heard.emplace_back(root, path); });
  ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
  auto last = [&](DataRoot root) {
    std::string value = "(none)";
    for (const auto& [r, v] : heard) {
      if (r == root) value = v;
    }
    return value;
  };
  EXPECT_EQ(last(DataRoot::kAudio), "D:\\");
  EXPECT_EQ(last(DataRoot::kVideo), "D:\\");
  EXPECT_EQ(last(DataRoot::kOpeningFlic), ".\\");
}

// Retry with a drive chosen: the drive letter of every root that has one is
// replaced (the opening FLIC root too, which is never searched); roots
// without one stay. The disc is put in while the dialog is open.
TEST_F(FindPathsTest, RetryPutsTheChosenDriveInTheRoots) {
  struct Case {
    std::string opening;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"F:\\opening\\", "E:\\opening\\"}, {"f:\\", "E:\\"}, {".\\opening\\", ".\\opening\\"}, {"", ""},
      {"/opt/opening/", "/opt/opening/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening);
    Restart();
    // With the drive letter left alone, the search would find the disk's
    // product folder first.
    PutMedia(Disc("disk") / "Brightloom" / "Wimbel2");
    PutMedia(Disc("cd"));
    const std::string mounts = Mount("/dev/sda1", "disk", "ext4") + Mount("/dev/sr0", "cd", "iso9660");
    WritePaths(PathsText("F:\\", c.opening));
    int opened = 0;
    int cursorWhileOpen = -100;
    SetDialogOpenedHookForTests([&](const DialogForm& form) {
      ++opened;
      EXPECT_EQ(form.kind, platform::DialogKind::kInsertCd);
      cursorWhileOpen = platform::CursorDisplayCount();
      platform::SetMountTableForTests(mounts);
    });
    StartScript("drive E\n");
    platform::ShowCursor(false);
    ASSERT_EQ(FindDataPaths(program_.string().c_str()), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_GE(cursorWhileOpen, 0);
    EXPECT_LT(platform::CursorDisplayCount(), 0);
    EXPECT_EQ(SearchedRoots(), "E:\\");
    EXPECT_EQ(std::string(GetOpeningFlicPath()), c.expected);
    EXPECT_EQ(PathsFileText(), PathsText("E:\\", c.expected));
  }
}

// How the search gives up, each in a child process: without a drive to ask
// for, the first message and exit code 0; after Quit in the insert-CD dialog
// (or a dialog that cannot be shown, or nobody to answer it), the second
// message and exit code 1. PATHS.TXT is left as it was.
TEST_F(FindPathsTest, GivingUpEndsTheProgram) {
  struct Case {
    const char* name;
    std::string pathsFile;  // empty: none
    std::string script;
    bool dialogFails;
    int exitCode;
    std::string stderrPattern;
  };
  const std::string noData = "message box: Could not find data files.\nMake sure you've installed";
  const std::string reinstall = "message box: Could not find data files.\nPlease reinstall the game";
  const std::string asked = "opened insert-CD dialog";
  const std::string boxed = "opened message box\n";
  const std::vector<Case> cases = {
      {"nothing anywhere", "", "", false, 0, "^" + boxed + noData},
      {"a root by hand without a drive", PathsText("media\\", ""), "", false, 0, "^" + boxed + noData},
      {"an empty audio root", PathsText("", ""), "", false, 0, "^" + boxed + noData},
      {"a missing drive, nobody answers", PathsText("F:\\", ""), "", false, 1,
       "^" + asked + "\ninsert-CD dialog: Please insert the CD into the following drive... \\(none\\)\n" + boxed +
           reinstall},
      {"a missing Linux folder", PathsText("/nowhere/wimbel/", ""), "", false, 1, "^" + asked + ".*" + reinstall},
      {"Quit", PathsText("F:\\", ""), "answer QUIT\n", false, 1, "^" + asked + "\n" + boxed + reinstall},
      {"Esc", PathsText("F:\\", ""), "answer ESC\n", false, 1, "^" + asked + "\n" + boxed + reinstall},
      {"Retry finding nothing asks again", PathsText("F:\\", ""), "drive E\nanswer QUIT\n", false, 1,
       "^" + asked + "\n" + asked + "\n" + boxed + reinstall},
      {"the dialog cannot be shown", PathsText("F:\\", ""), "", true, 1,
       "^insert-CD dialog: could not be shown: .*Please reinstall the game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    if (!c.pathsFile.empty()) WritePaths(c.pathsFile);
    SetDialogOpenedHookForTests([](const DialogForm& form) { std::fprintf(stderr, "opened %s\n", form.name.c_str()); });
    SetDialogsFailToOpenForTests(c.dialogFails);
    if (!c.script.empty()) StartScript(c.script);
    EXPECT_EXIT(FindDataPaths(program_.string().c_str()), testing::ExitedWithCode(c.exitCode), c.stderrPattern);
    EXPECT_EQ(HasPathsFile(), !c.pathsFile.empty());
    if (!c.pathsFile.empty()) {
      EXPECT_EQ(PathsFileText(), c.pathsFile);
    }
  }
}

}  // namespace
}  // namespace pathstest
