// The resolver of program file names: case-insensitive components, the
// per-user folder laid over the installed data, drive letters from the mount
// table, and the names it could not find.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/media_files.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadThrough(const std::string& name) {
  FILE* f = OpenFile(name, "rb");
  if (f == nullptr) return "<none>";
  std::string text;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

// The result reports the open alone; the contents are checked by reading the file back, as
// UserFolderIsLaidOverTheData does. The mode goes straight to OpenFile, because "w", "a" and "r+"
// must treat a file of the data folder differently.
bool WriteThrough(const std::string& name, const char* mode, const std::string& text) {
  FILE* f = OpenFile(name, mode);
  if (f == nullptr) return false;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return true;
}

// Every file below a folder with its contents, to show a folder unchanged.
std::string Listing(const fs::path& root) {
  std::vector<std::string> lines;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Paths relative to the root keep the temporary folder's own name out of the listing.
    std::string line = fs::relative(entry.path(), root).string();
    // A folder adds its bare path and a file adds its contents too, so a new empty folder shows up
    // as well as a changed byte.
    if (entry.is_regular_file()) line += " = " + testsupport::ReadText(entry.path());
    lines.push_back(line);
  }
  // Directory iteration has no defined order. Without the sort, two listings of an untouched
  // folder could differ.
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The environment variable wins. Otherwise the path of this source is climbed twice, from
// tests/platform/files_test.cpp to tests, and "fixtures" is added to that.
fs::path FixtureFolder() {
  if (const char* source = std::getenv("WIMBEL2_SOURCE_DIR")) return fs::path(source) / "tests" / "fixtures";
  return fs::path(__FILE__).parent_path().parent_path() / "fixtures";
}

// Each test runs in a per-user folder of its own over a data folder of its
// own, and leaves the current folder, the data folder, the mount table and
// the misses as it found them.
class Resolver : public ::testing::Test {
 protected:
  // The per-user folder is simply the current folder, which is why the tests expect relative paths
  // for names found there and full paths for names found under data_.
  void SetUp() override {
    // Taken before the chdir below, since TearDown has to return here.
    saved_ = fs::current_path();
    // ASSERT rather than EXPECT: if the change failed, the tests would write into whatever folder
    // the run was started from.
    ASSERT_EQ(::chdir(user_.Path().c_str()), 0);
    SetInstalledDataFolder(data_.Path().string());
    // The list of misses is shared by the whole process, so entries left by earlier code would
    // spoil the tests that compare or count it.
    ClearResolverMisses();
  }
  // Runs before the members are destroyed, so the process has already left the folder of user_
  // when that TempDir goes.
  void TearDown() override {
    fs::current_path(saved_);
    SetInstalledDataFolder("");
    // Undoes SetMountTableForTests for the drive tests; for the other tests it changes nothing
    // they rely on.
    UseSystemMountTable();
    ClearResolverMisses();
  }
  testsupport::TempDir user_{"user"};
  testsupport::TempDir data_{"data"};
  fs::path saved_;
};

// Files are written in mixed spellings and asked for in others. The expected path has the spelling
// on disk, with backslashes turned into slashes, doubled separators joined and a trailing one
// dropped, while "." and ".." stay in place.
TEST_F(Resolver, MatchesEveryComponentWithoutCase) {
  user_.Write("Bitmap/Common/Paused.JPG", "paused");
  user_.Write("data/Combine/PARAM.DAT", "param");
  // Three names that differ by case alone, so this test needs a case-sensitive file system. In
  // byte order capitals come before small letters: NAME.txt, Name.txt, name.TXT. That is why
  // "nAmE.tXt", which matches none exactly, gets NAME.txt.
  user_.Write("twins/Name.txt", "Name");
  user_.Write("twins/NAME.txt", "NAME");
  user_.Write("twins/name.TXT", "name");
  // C3 AB is the UTF-8 form of the letter that Windows-1252 writes as the single byte EB, or CB as
  // a capital. The names below use each of these forms.
  user_.Write("players/Zo\xC3\xAB.REC/WINLIST.DAT", "zoe");
  // The name is what the program would ask for; the path is relative to the user folder, spelled
  // as on disk.
  struct Case {
    std::string name;
    std::string path;
  } cases[] = {
      {"bitmap\\common\\paused.jpg", "Bitmap/Common/Paused.JPG"},
      {"BITMAP\\COMMON\\PAUSED.JPG", "Bitmap/Common/Paused.JPG"},
      {"Bitmap/Common/Paused.JPG", "Bitmap/Common/Paused.JPG"},
      {"bitmap\\\\common/paused.jpg", "Bitmap/Common/Paused.JPG"},
      {".\\bitmap\\common\\paused.jpg", "./Bitmap/Common/Paused.JPG"},
      {"bitmap\\common\\..\\COMMON\\paused.jpg", "Bitmap/Common/../Common/Paused.JPG"},
      {"data\\combine\\param.dat", "data/Combine/PARAM.DAT"},
      {"DATA\\COMBINE\\", "data/Combine"},
      // The exact spelling wins; without one, the first in byte order.
      {"twins\\Name.txt", "twins/Name.txt"},
      {"twins\\name.TXT", "twins/name.TXT"},
      {"twins\\nAmE.tXt", "twins/NAME.txt"},
      // Windows-1252 names find their UTF-8 spelling, in either case.
      {"players\\Zo\xEB.rec\\winlist.dat", "players/Zo\xC3\xAB.REC/WINLIST.DAT"},
      {"PLAYERS\\ZO\xCB.REC\\WINLIST.DAT", "players/Zo\xC3\xAB.REC/WINLIST.DAT"},
      {"players\\zo\xC3\xAB.rec\\winlist.dat", "players/Zo\xC3\xAB.REC/WINLIST.DAT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolvePath(c.name), c.path) << c.name;
    EXPECT_TRUE(FileExists(c.name)) << c.name;
  }
  // No file is spelled NAME.TXT exactly, so opening follows the same byte-order rule as
  // ResolvePath and reads NAME.txt.
  EXPECT_EQ(ReadThrough("TWINS\\NAME.TXT"), "NAME");
  // A folder exists but does not open as a file.
  EXPECT_TRUE(FileExists("bitmap\\COMMON"));
  // The name is found but the open is refused, and the next check shows that this does not count
  // as a miss.
  EXPECT_EQ(OpenFile("bitmap\\COMMON", "rb"), nullptr);
  EXPECT_TRUE(ResolverMisses().empty());
}

TEST_F(Resolver, AbsoluteLinuxPathsMatchWithoutCaseToo) {
  user_.Write("Deep/Folder/File.Txt", "deep");
  // An absolute path outside the drive-letter scheme. The components above the test's own files
  // are resolved as well and must come back unchanged.
  const std::string root = user_.Path().string();
  EXPECT_EQ(ResolvePath(root + "/deep/folder/file.txt"), root + "/Deep/Folder/File.Txt");
  // Backslashes after a Linux prefix separate components just as slashes do.
  EXPECT_EQ(ResolvePath(root + "\\DEEP\\FOLDER\\FILE.TXT"), root + "/Deep/Folder/File.Txt");
}

// The two sides spell their folders differently, "data/combine" and "DATA/Combine", so the overlay
// has to match across them without case.
TEST_F(Resolver, UserFolderIsLaidOverTheData) {
  user_.Write("data/combine/param.dat", "user param");
  data_.Write("DATA/Combine/PARAM.DAT", "installed param");
  data_.Write("DATA/Combine/only.dat", "installed only");
  data_.Write("Bitmap/Common/Paused.jpg", "installed picture");
  // Taken before the first access, so the comparison after the writes covers reads, copies and new
  // files alike.
  const std::string dataBefore = Listing(data_.Path());

  struct Read {
    std::string name;
    std::string contents;
  } reads[] = {
      {"data\\combine\\param.dat", "user param"},  // the user's copy wins
      {"Data\\Combine\\Only.dat", "installed only"},  // falls through
      {"bitmap\\common\\paused.jpg", "installed picture"},
      {"bitmap\\common\\missing.jpg", "<none>"},
  };
  for (const auto& r : reads) EXPECT_EQ(ReadThrough(r.name), r.contents) << r.name;
  // A name that falls through comes back as a full path into the data folder, not as one relative
  // to the user folder.
  EXPECT_EQ(ResolvePath("bitmap\\common\\paused.jpg"), (data_.Path() / "Bitmap/Common/Paused.jpg").string());

  // Each case writes the single letter X, so the contents show what the mode did: "a" gives
  // "installed onlyX" and "r+" gives "Xnstalled picture". Both need the installed file copied to
  // the user side before the write.
  struct Write {
    std::string name;
    const char* mode;
    std::string userFile;  // where it lands, below the user folder
    std::string contents;  // what that file then holds
  } writes[] = {
      {"data\\combine\\new.dat", "w", "data/combine/new.dat", "X"},
      {"DATA\\COMBINE\\NewName.DAT", "wb", "data/combine/NewName.DAT", "X"},
      // Folders only in the data folder are made in the user folder.
      {"bitmap\\common\\drawn.jpg", "w", "Bitmap/Common/drawn.jpg", "X"},
      // A file only in the data folder: replaced, or copied before it grows.
      {"data\\combine\\only.dat", "a", "data/combine/only.dat", "installed onlyX"},
      {"bitmap\\common\\paused.jpg", "r+", "Bitmap/Common/Paused.jpg", "Xnstalled picture"},
  };
  // The cases run in order on one user folder, and a folder or copy made by one is there for the
  // next.
  for (const auto& w : writes) {
    ASSERT_TRUE(WriteThrough(w.name, w.mode, "X")) << w.name;
    // Read by exact spelling, past the resolver. A new file keeps the name as given, such as
    // NewName.DAT, while folders and files known from either side keep the spelling they have
    // there, such as Bitmap/Common/Paused.jpg.
    EXPECT_EQ(testsupport::ReadText(user_.Path() / w.userFile), w.contents) << w.name;
    // The same name asked again must now find the user's copy ahead of the installed one.
    EXPECT_EQ(ReadThrough(w.name), w.contents) << w.name;
  }
  EXPECT_EQ(Listing(data_.Path()), dataBefore);  // the data folder is never written

  // A missing last component keeps its spelling under the resolved folder;
  // missing folders keep theirs too.
  EXPECT_EQ(ResolveWritePath("DATA\\COMBINE\\Fresh.Dat"), "data/combine/Fresh.Dat");
  // Neither side has these folders, so there is no spelling on disk to take over and only the
  // separators change.
  EXPECT_EQ(ResolveWritePath("NewFolder\\Sub\\file.txt"), "NewFolder/Sub/file.txt");
  // Working out a write path makes no folders; it is opening for writing that makes those known
  // from the data folder.
  EXPECT_FALSE(fs::exists(user_.Path() / "NewFolder"));
}

// One script of steps rather than separate cases: later steps depend on what earlier ones made,
// renamed or deleted, so their order matters.
TEST_F(Resolver, FolderOperationsChangeOnlyTheUserSide) {
  data_.Write("PlayData/installed.rec/WINLIST.DAT", "installed");
  const std::string dataBefore = Listing(data_.Path());
  struct Step {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. They work through
    // the current folder that SetUp chose.
    bool (*run)();
    bool result;
  } steps[] = {
      {"make a folder", [] { return CreateDirectory("MyFolder"); }, true},
      {"make it again", [] { return CreateDirectory("myfolder"); }, false},
      {"make one below a missing folder", [] { return CreateDirectory("nowhere\\child"); }, false},
      {"make one below a data folder", [] { return CreateDirectory("playdata\\Zo\xEB.rec"); }, true},
      {"write a temporary record", [] { return WriteThrough("PLAYDATA\\ZO\xCB.REC\\winlist.tmp", "w", "new"); }, true},
      {"write the old record", [] { return WriteThrough("playdata\\zo\xEB.rec\\WINLIST.DAT", "w", "old"); }, true},
      {"rename over the old record", [] { return RenameFile("playdata\\zo\xEB.rec\\WINLIST.TMP", "PlayData\\Zo\xEB.rec\\winlist.dat"); }, true},
      {"rename what is not there", [] { return RenameFile("playdata\\none.tmp", "playdata\\none.dat"); }, false},
      {"delete a data-only file", [] { return DeleteFile("playdata\\installed.rec\\winlist.dat"); }, false},
      {"remove a folder with a file", [] { return RemoveDirectory("PLAYDATA\\ZO\xCB.REC"); }, false},
      {"delete the record", [] { return DeleteFile("PLAYDATA\\ZO\xCB.REC\\WINLIST.DAT"); }, true},
      {"delete it again", [] { return DeleteFile("PLAYDATA\\ZO\xCB.REC\\WINLIST.DAT"); }, false},
      {"delete a folder as a file", [] { return DeleteFile("MyFolder"); }, false},
      {"remove the emptied folder", [] { return RemoveDirectory("PLAYDATA\\ZO\xCB.REC"); }, true},
      {"change into a folder by another case", [] { return SetCurrentDirectory("MYFOLDER"); }, true},
      {"change into nothing", [] { return SetCurrentDirectory("nothing"); }, false},
  };
  // The steps go on after a failure, so one wrong result can bring others after it; look at the
  // first one reported.
  for (const auto& s : steps) EXPECT_EQ(s.run(), s.result) << s.what;
  // The script has changed into MyFolder, so the comparison starts from the full path of user_.
  // Using canonical removes symbolic links in the temporary path that could make equal folders
  // look different.
  EXPECT_EQ(fs::path(GetCurrentDirectory()), fs::canonical(user_.Path() / "MyFolder"));
  // The refused delete and the folder made below "playdata" both touched names known from the data
  // side, which must still be as it was.
  EXPECT_EQ(Listing(data_.Path()), dataBefore);
}

// The way a record is saved: write it under a temporary name, then rename it over the old one. An
// existing target must be replaced, not refused.
TEST_F(Resolver, RenamedRecordReplacesTheOldOne) {
  ASSERT_TRUE(WriteThrough("record.dat", "w", "old"));
  ASSERT_TRUE(WriteThrough("record.tmp", "w", "new"));
  EXPECT_TRUE(RenameFile("RECORD.TMP", "Record.Dat"));
  // The target was given as "Record.Dat" but matched the existing file, so the new contents are
  // found under the old spelling.
  EXPECT_EQ(testsupport::ReadText(user_.Path() / "record.dat"), "new");
  EXPECT_FALSE(fs::exists(user_.Path() / "record.tmp"));
}

// A player's folder leaves in one step: renamed aside whole, found again
// by its new name whatever the case, and listed by the names on disk.
TEST_F(Resolver, FoldersAreRenamedWholeAndListed) {
  ASSERT_TRUE(CreateDirectory("PlayData"));
  ASSERT_TRUE(CreateDirectory("playdata\\ANN.REC"));
  ASSERT_TRUE(WriteThrough("playdata\\ann.rec\\WINLIST.DAT", "w", "record"));
  // Gives the data side a player of its own, which the folder calls below must leave out.
  data_.Write("PlayData/installed.rec/WINLIST.DAT", "installed");
  EXPECT_TRUE(RenameFile("PLAYDATA\\ann.rec", "PlayData\\ANN.DEL"));
  EXPECT_TRUE(IsFolderName("playdata\\ann.del"));
  EXPECT_FALSE(IsFolderName("playdata\\ann.rec"));
  EXPECT_FALSE(IsFolderName("playdata\\ann.del\\winlist.dat"));
  EXPECT_FALSE(IsFolderName("playdata\\installed.rec"));  // only the data side has it
  EXPECT_EQ(testsupport::ReadText(user_.Path() / "PlayData" / "ANN.DEL" / "WINLIST.DAT"), "record");
  // Listing covers the user side alone: installed.rec is absent although the data folder has it
  // under the same parent.
  EXPECT_EQ(ListFolder("PLAYDATA"), std::vector<std::string>{"ANN.DEL"});
  EXPECT_EQ(ListFolder("PLAYDATA\\ANN.DEL"), std::vector<std::string>{"WINLIST.DAT"});
  // A missing folder lists as empty, so ListFolder alone cannot tell the two apart; IsFolderName
  // can.
  EXPECT_TRUE(ListFolder("nothing").empty());
  // The folder is found without case here too, and a name that is not there reports failure.
  EXPECT_TRUE(SyncFolder("playdata"));
  EXPECT_FALSE(SyncFolder("nothing"));
}

// Follows a miss to its two destinations: the list in memory, and a log file when the environment
// names one.
TEST_F(Resolver, MissesAreRecordedAndLogged) {
  user_.Write("Bitmap/here.jpg", "here");
  // A separate folder keeps the log out of the tree in which names are looked up.
  testsupport::TempDir logs("logs");
  const std::string logFile = (logs.Path() / "misses.txt").string();
  ASSERT_EQ(::setenv("WIMBEL2_RESOLVER_LOG", logFile.c_str(), 1), 0);
  struct Case {
    std::string name;
    // What ResolvePath returns although the name was not found. A drive that does not exist leaves
    // nothing to build on, so it gives an empty path.
    std::string bestEffort;
  } cases[] = {
      {"bitmap\\Missing.JPG", "Bitmap/Missing.JPG"},  // the part that exists, then the rest as given
      {"Nothing\\At\\All.wav", "Nothing/At/All.wav"},
      {"Q:\\audio\\a.wav", ""},  // no such drive
  };
  for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.name), c.bestEffort) << c.name;
  // Opening for reading records a miss just as ResolvePath does.
  EXPECT_EQ(OpenFile("audio\\gone.wav", "rb"), nullptr);
  EXPECT_FALSE(FileExists("probe\\only.txt"));  // probes are not misses
  // A name found under another case adds nothing to the list.
  EXPECT_EQ(ResolvePath("bitmap\\HERE.jpg"), "Bitmap/here.jpg");
  ::unsetenv("WIMBEL2_RESOLVER_LOG");
  // With the variable gone, this miss must reach the list but not the log, so the setting has to
  // take effect during the run.
  ResolvePath("after\\the\\log.txt");

  // Misses are kept in order and exactly as the program spelled them, backslashes included, not as
  // best-effort paths.
  const std::vector<std::string> expected = {"bitmap\\Missing.JPG", "Nothing\\At\\All.wav", "Q:\\audio\\a.wav",
                                             "audio\\gone.wav", "after\\the\\log.txt"};
  EXPECT_EQ(ResolverMisses(), expected);
  // One name to a line, without the miss that came after the variable was unset.
  EXPECT_EQ(testsupport::ReadText(logFile), "bitmap\\Missing.JPG\nNothing\\At\\All.wav\nQ:\\audio\\a.wav\naudio\\gone.wav\n");
  ClearResolverMisses();
  EXPECT_TRUE(ResolverMisses().empty());
}

// ---------------------------------------------------------------------------
// Drives

TEST_F(Resolver, DriveLettersFromTheMountTable) {
  // Letters go out in table order, with C: for the root. The table mixes in lines that must get
  // none: kernel and memory file systems, a mount on a single file, a snap, a blank line, garbage,
  // and a device that already has a letter.
  testsupport::TempDir mounts("mounts");
  const fs::path disk = mounts.Path() / "disk";
  const fs::path disc = mounts.Path() / "My Disc";
  const fs::path image = mounts.Path() / "image";
  const fs::path other = mounts.Path() / "other";
  for (const auto& p : {disk, disc, image, other}) fs::create_directories(p);
  // A regular file as a mount point, as containers have for their hosts file; it cannot serve as a
  // drive.
  const fs::path hostsFile = mounts.Write("hosts", "127.0.0.1 localhost\n");
  std::string discEscaped = disc.string();
  // Mount tables write a space as the octal escape \040, because spaces separate the fields. The 7
  // is the length of "My Disc".
  discEscaped.replace(discEscaped.find("My Disc"), 7, "My\\040Disc");
  const std::string table =
      "overlay / overlay rw,relatime,lowerdir=/a,upperdir=/b 0 0\n"
      "proc /proc proc rw 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "tmpfs " + other.string() + " tmpfs rw 0 0\n"
      "/dev/vda " + hostsFile.string() + " ext4 rw 0 0\n"
      "/dev/sda1 " + disk.string() + " ext4 rw 0 0\n"
      "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
      "\n"
      "garbage\n"
      "/dev/sr0 " + discEscaped + " iso9660 ro 0 0\n"
      "/dev/sda1 " + other.string() + " ext4 rw 0 0\n"
      "/dev/loop7 " + image.string() + " udf ro 0 0\n";
  SetMountTableForTests(table);
  const std::vector<Drive> drives = GetDrives();
  // ASSERT, since the loop below indexes expected[] by the position in drives and more than four
  // would run past its end.
  ASSERT_EQ(drives.size(), 4u);
  struct Expected {
    char letter;
    std::string mountPoint;
    DriveType type;
  } expected[] = {
      {'C', "/", DRIVE_FIXED},
      {'D', disk.string(), DRIVE_FIXED},
      {'E', disc.string(), DRIVE_CDROM},
      {'F', image.string(), DRIVE_CDROM},
  };
  for (size_t i = 0; i < drives.size(); ++i) {
    EXPECT_EQ(drives[i].letter, expected[i].letter) << i;
    EXPECT_EQ(drives[i].mountPoint, expected[i].mountPoint) << i;
    EXPECT_EQ(drives[i].type, expected[i].type) << i;
  }
  // A root is a letter in either case and a colon, with or without one separator. A longer path,
  // an empty string, a digit or a letter without a drive reports no root.
  struct Type {
    std::string root;
    DriveType type;
  } types[] = {
      {"C:\\", DRIVE_FIXED}, {"d:\\", DRIVE_FIXED}, {"E:\\", DRIVE_CDROM}, {"e:/", DRIVE_CDROM},
      {"F:", DRIVE_CDROM},   {"G:\\", DRIVE_NO_ROOT_DIR}, {"A:\\", DRIVE_NO_ROOT_DIR},
      {"E:\\audio", DRIVE_NO_ROOT_DIR}, {"", DRIVE_NO_ROOT_DIR}, {"5:\\", DRIVE_NO_ROOT_DIR},
  };
  for (const auto& t : types) EXPECT_EQ(GetDriveType(t.root), t.type) << t.root;
  // The overload for a bare letter follows the same rules.
  EXPECT_EQ(GetDriveType('e'), DRIVE_CDROM);
  EXPECT_EQ(GetDriveType('Z'), DRIVE_NO_ROOT_DIR);

  // The replaced table is read afresh: a disc taken out loses its letter.
  SetMountTableForTests("/dev/vda / ext4 rw 0 0\n");
  EXPECT_EQ(GetDriveType('E'), DRIVE_NO_ROOT_DIR);
  // Only the root is left in the new table; nothing of the earlier drives remains.
  EXPECT_EQ(GetDrives().size(), 1u);
  SetMountTableForTests("");
  EXPECT_EQ(GetDriveType('C'), DRIVE_FIXED);  // the root is always there
}

// The root and 30 disks compete for the 24 letters from C: to Z:. The root and the first 23 disks
// use them up, and the last seven get none.
TEST_F(Resolver, LettersStopAtZ) {
  testsupport::TempDir mounts("many");
  std::string table = "/dev/vda / ext4 rw 0 0\n";
  for (int i = 0; i < 30; ++i) {
    const fs::path p = mounts.Path() / ("d" + std::to_string(i));
    fs::create_directories(p);
    // The letter repeats after 26 disks but the number does not, giving sda0 and later sda26. The
    // names must differ, as a device listed twice gets one drive.
    table += "/dev/sd" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i) + " " + p.string() +
             " ext4 rw 0 0\n";
  }
  SetMountTableForTests(table);
  const std::vector<Drive> drives = GetDrives();
  ASSERT_EQ(drives.size(), 24u);  // C: to Z:
  EXPECT_EQ(drives.back().letter, 'Z');
}

// Here the letters from the mount table meet the resolver: a drive name becomes the mount point
// plus a path matched without case.
TEST_F(Resolver, DriveNamesResolveOnTheMountedDisc) {
  testsupport::TempDir spaced("spaced");
  const fs::path disc = spaced.Path() / "Wimbel Disc";
  fs::create_directories(disc / "Mus");
  std::ofstream(disc / "Mus" / "Theme.WAV") << "theme";
  std::string discEscaped = disc.string();
  // The same \040 escape as above, 11 being the length of "Wimbel Disc"; the resolved path must
  // have the plain space again.
  discEscaped.replace(discEscaped.find("Wimbel Disc"), 11, "Wimbel\\040Disc");
  const fs::path cd = FixtureFolder() / "cd";
  // Stops early with the path shown when the fixtures are not found; otherwise the failures would
  // look like resolver errors.
  ASSERT_TRUE(fs::is_directory(cd)) << cd;
  SetMountTableForTests("/dev/nvme0n1p2 / ext4 rw 0 0\n"
                        "/dev/sr0 " + cd.string() + " iso9660 ro 0 0\n"
                        "/dev/sdb1 " + discEscaped + " vfat rw 0 0\n");
  // D: is the fixture disc, E: the disc with a space, and F: does not exist. "D:bitmap" without a
  // separator is taken from the root of the drive.
  struct Case {
    std::string name;
    std::string path;  // empty: not found
  } cases[] = {
      {"D:\\Brightloom\\Wimbel2\\audio\\wimbel2.id", (cd / "Brightloom/Wimbel2/Audio/wimbel2.id").string()},
      {"d:\\BRIGHTLOOM\\WIMBEL2\\AUDIO\\WIMBEL2.ID", (cd / "Brightloom/Wimbel2/Audio/wimbel2.id").string()},
      {"D:bitmap\\wimbel2.id", (cd / "BITMAP/wimbel2.id").string()},
      {"D:\\bitmap\\common\\paused.jpg", (cd / "BITMAP/Common/Paused.JPG").string()},
      {"D:\\", cd.string()},
      {"e:\\mus\\theme.wav", (disc / "Mus/Theme.WAV").string()},
      {"D:\\video\\wimbel2.id", ""},
      {"F:\\audio\\wimbel2.id", ""},
  };
  for (const auto& c : cases) {
    // Cleared for each name, so the counts below belong to this name alone.
    ClearResolverMisses();
    const std::string path = ResolvePath(c.name);
    // For a name that is not found, the best-effort path is not compared; the recorded miss and
    // the failed probe are what count.
    if (c.path.empty()) {
      EXPECT_EQ(ResolverMisses().size(), 1u) << c.name;
      EXPECT_FALSE(FileExists(c.name)) << c.name;
    } else {
      EXPECT_EQ(path, c.path) << c.name;
      EXPECT_TRUE(ResolverMisses().empty()) << c.name;
    }
  }
  EXPECT_EQ(ReadThrough("D:\\BITMAP\\COMMON\\PAUSED.JPG"), "paused picture stand-in\n");
  // Drive names never fall through to the data folder.
  data_.Write("video/wimbel2.id", "data");
  // The data folder now has video/wimbel2.id, the very path asked for on D:, and the answer must
  // still be no.
  EXPECT_FALSE(FileExists("D:\\video\\wimbel2.id"));
  // A write to a drive with no drive fails rather than landing anywhere.
  EXPECT_EQ(OpenFile("F:\\new.txt", "w"), nullptr);
  EXPECT_EQ(ResolveWritePath("F:\\new.txt"), "");
}

// ---------------------------------------------------------------------------
// Folders

TEST(ProgramFolders, UserFolderFollowsXdgDataHome) {
  // The folder is the absolute XDG_DATA_HOME plus "wimbel2", or .local/share/wimbel2 below HOME
  // when the variable is unset, empty or relative.
  testsupport::TempDir xdg("xdg");
  testsupport::TempDir home("home");
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // Copied at once because a pointer from getenv may not outlive a later setenv. After this the
  // pointer serves just to tell whether the variable was set.
  const std::string keptXdg = savedXdg ? savedXdg : "";
  const char* savedHome = std::getenv("HOME");
  const std::string keptHome = savedHome ? savedHome : "";
  struct Case {
    const char* xdg;  // null: unset
    std::string folder;
  } cases[] = {
      {xdg.Path().c_str(), (xdg.Path() / "wimbel2").string()},
      {nullptr, (home.Path() / ".local/share/wimbel2").string()},
      {"relative/ignored", (home.Path() / ".local/share/wimbel2").string()},
      {"", (home.Path() / ".local/share/wimbel2").string()},
  };
  ::setenv("HOME", home.Path().c_str(), 1);
  for (const auto& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(UserProgramFolder(), c.folder) << (c.xdg ? c.xdg : "(unset)");
    // Asking for the folder also makes it, including missing parents such as .local/share.
    EXPECT_TRUE(fs::is_directory(c.folder));
  }
  // Never emptied: what is there stays.
  std::ofstream(xdg.Path() / "wimbel2" / "keep.dat") << "kept";
  ::setenv("XDG_DATA_HOME", xdg.Path().c_str(), 1);
  // A second call on a folder with a file in it, whose contents are checked next.
  UserProgramFolder();
  EXPECT_EQ(testsupport::ReadText(xdg.Path() / "wimbel2" / "keep.dat"), "kept");
  // A variable that was unset is unset again rather than left empty, so later tests see the
  // environment they started with.
  if (savedXdg) {
    ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  if (savedHome) {
    ::setenv("HOME", keptHome.c_str(), 1);
  } else {
    ::unsetenv("HOME");
  }
}

// The write probe leaves nothing behind, replaces a probe left over, and
// names why a folder cannot be written.
TEST(ProgramFolders, TheWriteProbeSaysWhyAFolderCannotBeWritten) {
  testsupport::TempDir dir("probe");
  const fs::path leftOver = dir.Path() / "left-over";
  fs::create_directories(leftOver);
  std::ofstream(leftOver / kWriteProbeFileName) << "from an earlier start";
  std::ofstream(dir.Path() / "a-file") << "not a folder";
  // An empty text means writable. The others are the system's own messages for a missing folder
  // and for a path that leads through a file.
  const std::pair<fs::path, std::string> cases[] = {
      {dir.Path(), ""},
      {leftOver, ""},
      {dir.Path() / "missing", "No such file or directory"},
      {dir.Path() / "a-file", "Not a directory"},
  };
  for (const auto& [folder, failure] : cases) {
    EXPECT_EQ(FolderWriteFailure(folder.string()), failure) << folder;
    // For the left-over folder this shows that the old probe is gone too, not merely that a new
    // one was removed.
    EXPECT_FALSE(fs::exists(folder / kWriteProbeFileName)) << folder;
  }
}

TEST(ProgramFolders, DataFolderIsTheBuildFolderWhenRunFromIt) {
  // The build folder is known from the environment alone, so without the variable there is nothing
  // to compare with and the test is skipped.
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  if (build == nullptr) GTEST_SKIP() << "run outside CTest";
  SetInstalledDataFolder("");
  EXPECT_EQ(fs::canonical(InstalledDataFolder()), fs::canonical(build));
  // A folder set by hand is returned as given, with no check that it exists.
  SetInstalledDataFolder("/somewhere/else");
  EXPECT_EQ(InstalledDataFolder(), "/somewhere/else");
  SetInstalledDataFolder("");
  // Clearing the override brings back the folder found by itself, which SetUp and TearDown of the
  // other tests rely on.
  EXPECT_EQ(fs::canonical(InstalledDataFolder()), fs::canonical(build));
}

}  // namespace
}  // namespace platform
