// The registry's key files: what a value is read as from a file's text, and
// which file wins when the user's configuration and the system's both hold
// one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kKey = "SOFTWARE\\Brightloom\\Wimbel Tales\\1.00.000";

// An expected nullopt means the value is not there at all; an empty string means it is there with
// nothing after the equals sign.
struct ValueCase {
  const char* name;
  std::string text;
  std::optional<std::string> expected;
};

// The odd cases fix the rules of the format: a value before any section belongs to no key, a
// section may be opened again further down and is still searched, the first matching value wins,
// and a damaged line is skipped without spoiling the lines after it.
TEST(KeyFileValue, ReadsTheValueOfItsKeyOnly) {
  const std::string section = "[SOFTWARE\\Brightloom\\Wimbel Tales\\1.00.000]\n";
  // The NUL case gives std::string its length of 10, since a bare literal would end at the NUL;
  // the whole line must be dropped, so "/c" is found. A carriage return is accepted before a line
  // feed, but in the middle of a line it leaves no value to read.
  const std::vector<ValueCase> cases = {
      {"plain", section + "Path=/home/ann/.local/bin\n", "/home/ann/.local/bin"},
      {"no file", "", std::nullopt},
      {"empty value", section + "Path=\n", ""},
      {"blanks around", section + "  Path  =   /opt/w b/bin  \n", "/opt/w b/bin"},
      {"quoted keeps its blanks", section + "Path=\" /x/ \"\n", " /x/ "},
      {"names ignore case", "[software\\BRIGHTLOOM\\wimbel tales\\1.00.000]\npath=/a\n", "/a"},
      {"windows line ends", "; made on Windows\r\n" + std::string("[SOFTWARE\\Brightloom\\Wimbel Tales\\1.00.000]\r\n") +
                                "Path=/a/b\r\n",
       "/a/b"},
      {"last line without end", section + "Path=/a", "/a"},
      {"other key", "[SOFTWARE\\Brightloom\\Wimbel Tales\\2.00.000]\nPath=/other\n", std::nullopt},
      {"value before any key", "Path=/nowhere\n" + section, std::nullopt},
      {"other value", section + "Paths=/a\nInstallPath=/b\n", std::nullopt},
      {"key after the one asked", section + "[Other]\nPath=/other\n", std::nullopt},
      {"key opened twice", section + "Name=x\n[Other]\nPath=/other\n" + section + "Path=/second\n", "/second"},
      {"first value wins", section + "Path=/first\nPath=/second\n", "/first"},
      {"comments", section + "; Path=/commented\n# Path=/also\nPath=/real\n", "/real"},
      {"junk around", "\x01\x02garbage\n[broken\n" + section + "no equals sign\n=/nameless\nPath=/ok\n", "/ok"},
      {"NUL in the line", section + std::string("Path=/a\0b\n", 10) + "Path=/c\n", "/c"},
      {"lone carriage return", section + "Path=/a\rPath=/b\n", std::nullopt},
      {"equals in the value", section + "Path=/a=b\n", "/a=b"},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(platform::FindKeyFileValue(c.text, kKey, "Path"), c.expected) << c.name;
  }
}

// The variables of one test, put back afterwards.
class RegistryFilesTest : public ::testing::Test {
 protected:
  // The old values are copied before the first setenv, which would overwrite them. All three
  // variables then point into the temporary folder, so files of the machine's own user are not
  // read.
  void SetUp() override {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("HOME", (dir_.Path() / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_.Path() / "user").c_str(), 1);
    // The relative entry in the middle must be skipped: only "site" and "vendor" count, in that
    // order.
    setenv("XDG_CONFIG_DIRS", ((dir_.Path() / "site").string() + ":relative:" + (dir_.Path() / "vendor").string()).c_str(),
           1);
  }
  // A variable that was not set before is removed again, not set to an empty text, so later tests
  // in the process find the environment as it was.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  // Gives the file of one configuration folder its own Path, so the value read back tells which
  // file answered.
  void WriteKeyFile(const std::string& folder, const std::string& path) {
    dir_.Write(folder + "/wimbel2/registry.ini", std::string("[") + kKey + "]\nPath=" + path + "\n");
  }

  testsupport::TempDir dir_{"registry"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Files are added from the lowest rank up, vendor, then site, then user. Each new one must win
// while the earlier ones still lie there, which also shows that an answer is not kept from one
// read to the next.
TEST_F(RegistryFilesTest, TheUsersFileWinsThenTheSystemFoldersInTurn) {
  const std::string base = dir_.Path().string();
  EXPECT_EQ(platform::KeyFilePaths(),
            (std::vector<std::string>{base + "/user/wimbel2/registry.ini", base + "/site/wimbel2/registry.ini",
                                      base + "/vendor/wimbel2/registry.ini"}));
  EXPECT_EQ(platform::ReadRegistryString(kKey, "Path"), std::nullopt) << "no file at all";
  WriteKeyFile("vendor", "/from/vendor");
  EXPECT_EQ(platform::ReadRegistryString(kKey, "Path"), "/from/vendor");
  WriteKeyFile("site", "/from/site");
  EXPECT_EQ(platform::ReadRegistryString(kKey, "Path"), "/from/site");
  WriteKeyFile("user", "/from/user");
  EXPECT_EQ(platform::ReadRegistryString(kKey, "Path"), "/from/user");
  // A user's file without the value does not hide the system's.
  dir_.Write("user/wimbel2/registry.ini", "[Other]\nPath=/x\n");
  EXPECT_EQ(platform::ReadRegistryString(kKey, "Path"), "/from/site");
}

// HOME still points into the temporary folder, so the default for the user's file lies there too.
// Only the paths are compared and nothing is read, because what /etc/xdg holds depends on the
// machine.
TEST_F(RegistryFilesTest, WithoutVariablesTheHomeConfigurationAndEtcXdgAreRead) {
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_CONFIG_DIRS");
  EXPECT_EQ(platform::KeyFilePaths(),
            (std::vector<std::string>{(dir_.Path() / "home/.config/wimbel2/registry.ini").string(),
                                      "/etc/xdg/wimbel2/registry.ini"}));
  // A relative XDG_CONFIG_HOME is not valid and is ignored.
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(platform::KeyFilePaths().front(), (dir_.Path() / "home/.config/wimbel2/registry.ini").string());
}

}  // namespace
