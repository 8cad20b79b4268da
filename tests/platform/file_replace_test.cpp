// Replacing a file whole or not at all: what a finished write leaves, and
// that every failed or interrupted one leaves the old file as it was.
#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/files.h"
#include "tests/support/child_process.h"
#include "tests/support/media_files.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testsupport::InChild;

// A writer that puts `text` into the file.
std::function<bool(std::FILE*)> Writes(const std::string& text) {
  return [text](std::FILE* file) { return std::fwrite(text.data(), 1, text.size(), file) == text.size(); };
}

// The per-user folder is the current folder, over an installed data folder.
class ReplaceFileTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    fs::current_path(user_.Path());
    SetInstalledDataFolder(data_.Path().string());
  }
  void TearDown() override {
    fs::current_path(saved_);
    SetInstalledDataFolder("");
  }
  std::string UserFile(const std::string& relative) const { return testsupport::ReadText(user_.Path() / relative); }

  testsupport::TempDir user_{"replace-user"};
  testsupport::TempDir data_{"replace-data"};
  fs::path saved_;
};

TEST_F(ReplaceFileTest, TheNewFileReplacesTheOldOneAndNoTemporaryStays) {
  user_.Write("PLAYDATA/ANN.REC/WINLIST.DAT", "old record");
  // Names resolve as the program spells them, whatever the case on disk.
  ASSERT_TRUE(ReplaceFile("playdata\\Ann.rec\\winlist.dat", Writes("new record")));
  EXPECT_EQ(UserFile("PLAYDATA/ANN.REC/WINLIST.DAT"), "new record");
  EXPECT_FALSE(fs::exists(user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT.tmp"));
  EXPECT_EQ(std::distance(fs::directory_iterator(user_.Path() / "PLAYDATA/ANN.REC"), fs::directory_iterator()), 1);

  // A new file, a temporary of the caller's name, and a writer that reads
  // back what it wrote (as the list edits do).
  ASSERT_TRUE(ReplaceFile("counter.dat", [](std::FILE* file) {
    std::fputs("12345", file);
    std::rewind(file);
    char back[8] = {};
    if (std::fread(back, 1, 5, file) != 5) return false;
    std::fseek(file, 0, SEEK_SET);
    return std::fputs(std::string(back).substr(0, 2).c_str(), file) >= 0;
  }, "COUNTER.TMP"));
  EXPECT_EQ(UserFile("counter.dat"), "12345");
  EXPECT_FALSE(fs::exists(user_.Path() / "COUNTER.TMP"));

  // A file that only the installed data holds is replaced on the user side.
  data_.Write("data/list.dat", "installed");
  ASSERT_TRUE(ReplaceFile("DATA\\LIST.DAT", Writes("mine")));
  EXPECT_EQ(UserFile("data/list.dat"), "mine");
  EXPECT_EQ(testsupport::ReadText(data_.Path() / "data/list.dat"), "installed");
}

// A file saved again with the bytes it holds is left as it is (the same
// file, not a new one renamed over it); other bytes replace it.
TEST_F(ReplaceFileTest, AnUnchangedFileIsNotWrittenAgain) {
  user_.Write("PLAYDATA/ANN.REC/WINLIST.DAT", "record");
  const fs::path path = user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT";
  auto inode = [&path] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto before = inode();
  // A temporary file a killed save left behind goes all the same.
  user_.Write("PLAYDATA/ANN.REC/WINLIST.DAT.tmp", "rec");
  ASSERT_TRUE(ReplaceFileWhenChanged("playdata\\ann.rec\\winlist.dat", Writes("record")));
  EXPECT_EQ(inode(), before);
  EXPECT_FALSE(fs::exists(user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT.tmp"));
  struct Case {
    const char* what;
    std::string text;
  };
  for (const Case& c : {Case{"longer", "record!"}, Case{"shorter", "rec"}, Case{"same length", "RECORD"},
                        Case{"empty", ""}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ReplaceFileWhenChanged("playdata\\ann.rec\\winlist.dat", Writes(c.text)));
    EXPECT_EQ(UserFile("PLAYDATA/ANN.REC/WINLIST.DAT"), c.text);
  }
  // A new file is written; a writer that gives up changes nothing.
  ASSERT_TRUE(ReplaceFileWhenChanged("new.dat", Writes(std::string(10000, 'n'))));
  EXPECT_EQ(UserFile("new.dat"), std::string(10000, 'n'));
  EXPECT_FALSE(ReplaceFileWhenChanged("new.dat", [](std::FILE* file) {
    std::fputs("half", file);
    return false;
  }));
  EXPECT_EQ(UserFile("new.dat"), std::string(10000, 'n'));
  EXPECT_FALSE(fs::exists(user_.Path() / "new.dat.tmp"));
}

TEST_F(ReplaceFileTest, AFailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
  struct Case {
    const char* what;
    std::string name;
    std::function<bool(std::FILE*)> write;
  };
  const Case cases[] = {
      {"the writer gives up half way", "record.dat",
       [](std::FILE* file) {
         std::fputs("half", file);
         return false;
       }},
      {"a folder stands where the file goes", "folder", Writes("text")},
      {"the folder does not exist", "nowhere\\record.dat", Writes("text")},
  };
  user_.Write("record.dat", "old");
  fs::create_directories(user_.Path() / "folder");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ReplaceFile(c.name, c.write));
    EXPECT_EQ(UserFile("record.dat"), "old");
    EXPECT_TRUE(fs::is_directory(user_.Path() / "folder"));
    EXPECT_FALSE(fs::exists(user_.Path() / (c.name + ".tmp")));
  }
}

TEST_F(ReplaceFileTest, AShortWriteOnAFullDiskKeepsTheOldFile) {
  user_.Write("record.dat", "old");
  // The child may write only 1000 bytes of any file, as on a full disk: the
  // error shows in the flush or the close, after the writer thought it done.
  const int result = InChild([] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    if (ReplaceFile("record.dat", [](std::FILE* file) {
          std::fputs(std::string(5000, 'n').c_str(), file);
          return true;
        })) {
      return 10;
    }
    return fs::exists("record.dat.tmp") ? 11 : 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(UserFile("record.dat"), "old");
}

TEST_F(ReplaceFileTest, AWriteKilledInTheMiddleKeepsTheOldFile) {
  user_.Write("record.dat", "old");
  const int result = InChild([] {
    ReplaceFile("record.dat", [](std::FILE* file) {
      std::fputs("half of the new", file);
      std::fflush(file);
      raise(SIGKILL);
      return true;
    });
    return 0;
  });
  EXPECT_EQ(result, -SIGKILL);
  EXPECT_EQ(UserFile("record.dat"), "old");
  // The killed write left its temporary file; the next replace overwrites it.
  EXPECT_EQ(UserFile("record.dat.tmp"), "half of the new");
  ASSERT_TRUE(ReplaceFile("record.dat", Writes("new")));
  EXPECT_EQ(UserFile("record.dat"), "new");
  EXPECT_FALSE(fs::exists(user_.Path() / "record.dat.tmp"));
}

// A replace whose last steps run on their own: whatever looks into the
// file's folder through the file layer right after it finds the new file
// and no temporary one; the next replace and FinishPendingReplace wait for
// it; an unchanged file is not written again.
TEST_F(ReplaceFileTest, ABackgroundReplaceIsWholeForWhateverLooksAtItsFolder) {
  user_.Write("PLAYDATA/ANN.REC/WINLIST.DAT", "old record");
  user_.Write("PLAYDATA/ANN.REC/NOTES.TXT", "notes");
  struct Look {
    const char* what;
    std::function<std::string()> look;
  };
  const Look looks[] = {
      {"an open for reading",
       [] {
         std::FILE* file = OpenFile("playdata\\ann.rec\\winlist.dat", "rb");
         char text[32] = {};
         const size_t got = file != nullptr ? std::fread(text, 1, sizeof text, file) : 0;
         if (file != nullptr) std::fclose(file);
         return std::string(text, got);
       }},
      {"a listing",
       [] {
         std::string names;
         for (const std::string& name : ListFolder("playdata\\ann.rec")) names += name + ";";
         for (char& c : names) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         return names.find(".tmp") == std::string::npos ? std::string("no temporary") : names;
       }},
      {"a file's existence", [] { return std::string(FileExists("PLAYDATA\\ANN.REC\\WINLIST.DAT") ? "there" : "gone"); }},
  };
  const std::string expected[] = {"new record 0", "no temporary", "there"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(looks[i].what);
    const std::string text = "new record " + std::to_string(i);
    ASSERT_TRUE(ReplaceFileWhenChangedInBackground("playdata\\ann.rec\\winlist.dat", Writes(text)));
    EXPECT_EQ(looks[i].look(), i == 0 ? text : expected[i]);
    EXPECT_TRUE(FinishPendingReplace());
    EXPECT_EQ(UserFile("PLAYDATA/ANN.REC/WINLIST.DAT"), text);
    EXPECT_FALSE(fs::exists(user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT.tmp"));
  }
  // Two in a row: the second waits for the first.
  ASSERT_TRUE(ReplaceFileWhenChangedInBackground("playdata\\ann.rec\\winlist.dat", Writes("first")));
  ASSERT_TRUE(ReplaceFileWhenChangedInBackground("playdata\\ann.rec\\winlist.dat", Writes("second")));
  EXPECT_TRUE(FinishPendingReplace());
  EXPECT_EQ(UserFile("PLAYDATA/ANN.REC/WINLIST.DAT"), "second");
  // The same bytes again: the file stays the one it was.
  struct stat before {};
  ASSERT_EQ(::stat((user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT").c_str(), &before), 0);
  ASSERT_TRUE(ReplaceFileWhenChangedInBackground("playdata\\ann.rec\\winlist.dat", Writes("second")));
  EXPECT_TRUE(FinishPendingReplace());
  struct stat after {};
  ASSERT_EQ(::stat((user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(UserFile("PLAYDATA/ANN.REC/NOTES.TXT"), "notes");
}

// A rename that fails on the replace's own thread (a folder stands where
// the file should be) leaves what was there, removes the temporary file
// and is told by FinishPendingReplace; a writer that gives up is told at
// once. A folder around the pending file is moved only once it is done.
TEST_F(ReplaceFileTest, ABackgroundReplaceThatFailsIsToldWhenItIsFinished) {
  fs::create_directories(user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT");
  ASSERT_TRUE(ReplaceFileWhenChangedInBackground("playdata\\ann.rec\\winlist.dat", Writes("record")));
  EXPECT_FALSE(FinishPendingReplace());
  EXPECT_TRUE(fs::is_directory(user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT"));
  EXPECT_FALSE(fs::exists(user_.Path() / "PLAYDATA/ANN.REC/WINLIST.DAT.tmp"));
  EXPECT_TRUE(FinishPendingReplace());

  EXPECT_FALSE(ReplaceFileWhenChangedInBackground("new.dat", [](std::FILE* file) {
    std::fputs("half", file);
    return false;
  }));
  EXPECT_FALSE(fs::exists(user_.Path() / "new.dat"));

  user_.Write("PLAYDATA/BEN.REC/WINLIST.DAT", "old");
  ASSERT_TRUE(ReplaceFileWhenChangedInBackground("playdata\\ben.rec\\winlist.dat", Writes("new")));
  ASSERT_TRUE(RenameFile("playdata\\ben.rec", "playdata\\ben.old"));
  EXPECT_EQ(UserFile("PLAYDATA/ben.old/WINLIST.DAT"), "new");
  EXPECT_FALSE(fs::exists(user_.Path() / "PLAYDATA/ben.old/WINLIST.DAT.tmp"));
  EXPECT_TRUE(FinishPendingReplace());
}

}  // namespace
}  // namespace platform
