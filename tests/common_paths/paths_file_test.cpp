#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/paths/data_paths.h"
#include "common/paths/locate_data.h"
#include "tests/common_paths/data_roots.h"
#include "tests/common_paths/paths_fixture.h"

namespace pathstest {
namespace {

class PathsFileTest : public PathsTest {};

// Every root set to a mark that no read or write leaves behind.
const Roots kMarkedRoots = {"x", "x", "x", "x", "x", "x", "x"};

// Each value is the rest of its key's line: an empty value stays empty
// instead of taking the next key, CR line ends and blanks around a value
// are dropped, blanks inside a value are kept.
TEST_F(PathsFileTest, ValuesAreReadToTheEndOfTheirLine) {
  const std::string longRoot = "E:\\" + std::string(600, 'x');
  struct Case {
    const char* name;
    std::string text;
    Roots expected;  // bitmap, audio, video, FLIC, music, hub FLIC, opening FLIC
  };
  const std::vector<Case> cases = {
      {"as written",
       "#BITMAP_PATH E:\\\n#AUDIO_PATH D:\\\n#VIDEO_PATH .\\\n#FLIC_PATH F:\\a\\\n#MUSIC_PATH /m/\n"
       "#NAV_FLIC_PATH G:\\\n#OPENING_FLIC_PATH H:\\\n",
       {"E:\\", "D:\\", ".\\", "F:\\a\\", "/m/", "G:\\", "H:\\"}},
      {"CRLF",
       "#BITMAP_PATH E:\\\r\n#AUDIO_PATH D:\\\r\n#VIDEO_PATH \r\n#OPENING_FLIC_PATH H:\\\r\n",
       {"E:\\", "D:\\", "", "", "", "", "H:\\"}},
      {"empty values",
       "#BITMAP_PATH \n#AUDIO_PATH E:\\\n#VIDEO_PATH \n#FLIC_PATH \n",
       {"", "E:\\", "", "", "", "", ""}},
      {"empty value without a blank", "#BITMAP_PATH\n#AUDIO_PATH E:\\\n", {"", "E:\\", "", "", "", "", ""}},
      {"last key at the end of the file", "#AUDIO_PATH E:\\\n#OPENING_FLIC_PATH", {"", "E:\\", "", "", "", "", ""}},
      {"keys in another order",
       "#OPENING_FLIC_PATH H:\\\n#AUDIO_PATH D:\\\n#BITMAP_PATH E:\\\n",
       {"E:\\", "D:\\", "", "", "", "", "H:\\"}},
      {"blanks and tabs around, blanks inside",
       "#AUDIO_PATH \t /media/my cd/ \t\r\n",
       {"", "/media/my cd/", "", "", "", "", ""}},
      {"a Linux root gets its separator",
       "#AUDIO_PATH /media/cdrom\n#VIDEO_PATH /media/x\\\n",
       {"", "/media/cdrom/", "/media/x\\", "", "", "", ""}},
      {"an overlong value is refused, not cut",
       "#AUDIO_PATH " + longRoot + "\n#VIDEO_PATH E:\\\n",
       {"", "", "E:\\", "", "", "", ""}},
      {"a zero byte ends a value",
       std::string("#AUDIO_PATH /media/cd") + '\0' + "junk \n#VIDEO_PATH E:\\\n",
       {"", "/media/cd/", "E:\\", "", "", "", ""}},
      {"empty file", "", {"", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WritePaths(c.text);
    SetAllRoots(kMarkedRoots);
    EXPECT_TRUE(ReadPathsFile());
    EXPECT_EQ(AllRoots(), c.expected);
  }
}

// A root too long for its buffer is never cut (cut, it would name another
// folder, or end in a blank that the next read drops): it is refused, and
// its line is written back as the user wrote it, whatever the search found.
TEST_F(PathsFileTest, AnOverlongRootKeepsItsLine) {
  for (const std::string& root : {std::string(kPathBufferSize - 1, 'x') + " tail\\", "/media/" + std::string(600, 'y')}) {
    SCOPED_TRACE(root.substr(0, 10));
    WritePaths("#AUDIO_PATH " + root + "\n#VIDEO_PATH E:\\\n");
    ASSERT_TRUE(ReadPathsFile());
    EXPECT_EQ(std::string(GetAudioPath()), "");
    ASSERT_NE(GetDataRootReadFromPathsFile(DataRoot::kAudio), nullptr);
    EXPECT_EQ(std::string(GetDataRootReadFromPathsFile(DataRoot::kAudio)), root);
    SetAudioPath("D:\\");  // found elsewhere
    ASSERT_EQ(WritePathsFile(nullptr), 1);
    EXPECT_NE(PathsFileText().find("#AUDIO_PATH " + root + "\n#VIDEO_PATH E:\\\n"), std::string::npos);
  }
}

TEST_F(PathsFileTest, WithoutTheFileEveryRootIsTheCurrentFolder) {
  SetAllRoots(kMarkedRoots);
  EXPECT_FALSE(ReadPathsFile());
  EXPECT_EQ(AllRoots(), Roots({".\\", ".\\", ".\\", ".\\", ".\\", ".\\", ".\\"}));
}

TEST_F(PathsFileTest, WrittenRootsReadBackTheSame) {
  const std::vector<Roots> sets = {
      {"", "E:\\", "", ".\\", "/media/my cd/", "D:\\Brightloom\\Wimbel2\\", ""},
      {"", "", "", "", "", "", ""},
      {"E:\\" + std::string(kPathBufferSize - 4, 'y'), "F:\\", "G:\\", "H:\\", "I:\\", "J:\\", "K:\\"},
  };
  for (const Roots& roots : sets) {
    SCOPED_TRACE(roots[1]);
    SetAllRoots(roots);
    ASSERT_EQ(WritePathsFile(nullptr), 1);
    SetAllRoots(kMarkedRoots);
    ASSERT_TRUE(ReadPathsFile());
    EXPECT_EQ(AllRoots(), roots);
  }
  SetAllRoots({"B\\", "A\\", "V\\", "F\\", "M\\", "N\\", "O\\"});
  ASSERT_EQ(WritePathsFile(nullptr), 1);
  EXPECT_EQ(PathsFileText(),
            "#BITMAP_PATH B\\\n#AUDIO_PATH A\\\n#VIDEO_PATH V\\\n#FLIC_PATH F\\\n#MUSIC_PATH M\\\n#NAV_FLIC_PATH N\\\n"
            "#OPENING_FLIC_PATH O\\\n");
}

// A root that is the program folder is written (and kept) empty; the video
// root is left as it is.
TEST_F(PathsFileTest, RootsEqualToTheProgramFolderAreEmptied) {
  const std::string programDir = program_.string();
  SetAllRoots({programDir, programDir, programDir, programDir + "/", programDir, "E:\\", programDir});
  ASSERT_EQ(WritePathsFile(programDir.c_str()), 1);
  EXPECT_EQ(AllRoots(), Roots({"", "", programDir, programDir + "/", "", "E:\\", ""}));
  EXPECT_EQ(PathsFileText(), "#BITMAP_PATH \n#AUDIO_PATH \n#VIDEO_PATH " + programDir + "\n#FLIC_PATH " + programDir +
                                 "/\n#MUSIC_PATH \n#NAV_FLIC_PATH E:\\\n#OPENING_FLIC_PATH \n");
}

TEST_F(PathsFileTest, WriteFailureIsReported) {
  fs::create_directories(program_ / "PATHS.TXT");  // a folder where the file should go
  EXPECT_EQ(WritePathsFile(nullptr), 0);
}

TEST_F(PathsFileTest, SettersCopyBoundedValues) {
  const std::string longRoot(kPathBufferSize + 50, 'r');
  SetMusicPath(longRoot.c_str());
  EXPECT_EQ(std::string(GetMusicPath()), longRoot.substr(0, kPathBufferSize - 1));
  SetNavFlicPath(nullptr);
  EXPECT_EQ(std::string(GetNavFlicPath()), "");
  char buffer[] = "E:\\";
  SetOpeningFlicPath(buffer);
  buffer[0] = 'F';
  EXPECT_EQ(std::string(GetOpeningFlicPath()), "E:\\");
  EXPECT_STREQ(PathToString("abc"), "abc");
}

TEST_F(PathsFileTest, RootsThatNameADrive) {
  struct Case {
    const char* root;
    bool namesADrive;
  };
  for (const Case& c : std::vector<Case>{{"E:\\", true},
                                         {"e:", true},
                                         {"/media/cdrom/", true},
                                         {".\\", false},
                                         {"", false},
                                         {"media\\", false},
                                         {"..\\media\\", false},
                                         {"1:\\", false}}) {
    EXPECT_EQ(RootNamesADrive(c.root), c.namesADrive) << c.root;
  }
  EXPECT_TRUE(IsDemoMediaRoot(DemoMediaRoot()));
  EXPECT_TRUE(IsDemoMediaRoot((data_ / "demo-media").string()));
  EXPECT_TRUE(IsDemoMediaRoot((data_ / "x" / ".." / "demo-media").string() + "\\"));
  EXPECT_FALSE(IsDemoMediaRoot(data_.string() + "/"));
  EXPECT_FALSE(IsDemoMediaRoot(".\\"));
}

}  // namespace
}  // namespace pathstest
