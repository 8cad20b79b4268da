/*
 * Checks how the text of a parameter file becomes settings, in two layers. A table feeds whole
 * file texts to ReadParamSettingsFile, which returns a ParamSettings value and reports through a
 * flag whether the file opened. The fixture tests go through LoadParamSettings, whose results are
 * program-wide: they are read back with GetParamSettings and GetLanguageFolder, and the load may
 * close the debug log. The log therefore has to be open before a load for its state afterwards to
 * mean anything.
 */
#include "common/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "common/debug_log.h"
#include "tests/support/temp_dir.h"

// GoogleTest finds this by argument-dependent lookup, so it must stay outside the unnamed
// namespace. The folder is cut to 40 characters to keep a failure readable if a read returns
// thousands of them.
void PrintTo(const ParamSettings& s, std::ostream* os) {
  *os << "{blit " << s.blitMode << ", debugKeys " << s.debugKeys << ", pauseKeys " << s.pauseKeys
      << ", useDebugFile " << s.useDebugFile << ", language \"" << s.languageFolder.substr(0, 40)
      << "\", bitmaps " << s.useCompressedBitmapFile << ", audio " << s.useCompressedAudioFile << ", part "
      << s.partNumber << "}";
}

namespace {

using testsupport::TempDir;

// Starts from the defaults and applies one change, so a case names just the field that differs.
// The lambda passed in cannot capture, because it converts to a plain function pointer.
ParamSettings With(void (*change)(ParamSettings&)) {
  ParamSettings s;
  change(s);
  return s;
}

struct SettingsCase {
  const char* name;
  std::string text;
  ParamSettings expected;
};

// Bytes of every value except "#" and white space, so no tag can form.
std::string BinaryJunk() {
  std::string junk;
  unsigned state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245u + 12345u;
    // Bits 16 to 23 are used because the low bits of such a generator repeat after short cycles.
    char c = static_cast<char>(state >> 16);
    if (c == '#') c = '\0';
    junk += c;
  }
  return junk;
}

TEST(ParamSettings, ReadsKeysAndKeepsDefaults) {
  const std::string longWord(100000, 'w');
  // A key without a readable number keeps its default and does not disturb the keys after it. In
  // the last case #PAUSEKEYS is glued to the long word and ignored, while #DEBUGKEYS stands alone
  // and is read.
  const std::vector<SettingsCase> cases = {
      {"empty file", "", ParamSettings{}},
      {"only #USEDEBUGFILE 1", "#USEDEBUGFILE 1\n", With([](ParamSettings& s) { s.useDebugFile = 1; })},
      {"every key, reverse order, CRLF",
       "#PARTNUMBER 2\r\n#USECOMPRESSEDAUDIOFILE 1\r\n#USECOMPRESSEDBITMAPFILE 1\r\n#LANGUAGEFOLDER french\r\n"
       "#USEDEBUGFILE 1\r\n#PAUSEKEYS 0\r\n#DEBUGKEYS 1\r\n#BLIT 1\r\n",
       ParamSettings{1, 1, 0, 1, "french", 1, 1, 2}},
      {"#PAUSEKEYS 0", "#PAUSEKEYS 0\n", With([](ParamSettings& s) { s.pauseKeys = 0; })},
      {"near misses",
       "#BLITX 1\n#BLIT_MODE 1\n#blit 1\nX#BLIT 1\n#PAUSEKEYSX 0\n#PARTNUMBER2 2\n#LANGUAGE french\n",
       ParamSettings{}},
      {"near miss before the key", "#BLITX 1\n#BLIT 0\n#DEBUGKEYSS 1\n#DEBUGKEYS 1\n",
       With([](ParamSettings& s) { s.debugKeys = 1; })},
      {"first occurrence counts", "#PARTNUMBER 2\n#PARTNUMBER 1\n", With([](ParamSettings& s) { s.partNumber = 2; })},
      {"keys with no readable number", "#DEBUGKEYS x\n#PAUSEKEYS\n#BLIT -\n#PARTNUMBER", ParamSettings{}},
      {"number cut by the end of the file", "#USEDEBUGFILE 0\n#PARTNUMBER 1",
       With([](ParamSettings& s) { s.partNumber = 1; })},
      {"key at the very end", "#LANGUAGEFOLDER", ParamSettings{}},
      {"language folder with a zero byte", "#LANGUAGEFOLDER " + std::string(2, '\0') + "fr #BLIT 1",
       With([](ParamSettings& s) { s.blitMode = 1; })},
      {"language folder too long", "#LANGUAGEFOLDER " + std::string(5000, 'f') + "\n#PAUSEKEYS 0\n",
       With([](ParamSettings& s) { s.pauseKeys = 0; })},
      {"binary junk", BinaryJunk(), ParamSettings{}},
      {"100 KB single word", longWord, ParamSettings{}},
      {"100 KB word ending with a key", longWord + "#PAUSEKEYS 0 #DEBUGKEYS 1",
       With([](ParamSettings& s) { s.debugKeys = 1; })},
  };
  TempDir dir("settings");
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir.Write("PARAM.DAT", c.text);
    // Starts false, so the check below proves that the call set it.
    bool opened = false;
    EXPECT_EQ(ReadParamSettingsFile(file.c_str(), &opened), c.expected);
    EXPECT_TRUE(opened);
  }
}

// The program's settings and the debug log, as the main window leaves them.
class LoadParamSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    InitOutLog((dir_.Path() / "OutLog.dat").string());
    // With no open log, a test that expects it closed would pass without proving anything.
    ASSERT_TRUE(IsOutLogOpen());
  }
  // Runs before dir_ is destroyed, so the log is closed while its folder still exists.
  void TearDown() override { CloseOutLog(); }

  TempDir dir_{"param"};
};

TEST_F(LoadParamSettingsTest, MissingFileGivesDefaultsAndClosesTheLog) {
  // A language folder from an earlier read must not survive a missing file.
  const std::filesystem::path french = dir_.Write("french.dat", "#LANGUAGEFOLDER french\n#USEDEBUGFILE 1\n");
  EXPECT_EQ(LoadParamSettings(french.c_str()), 1);
  EXPECT_STREQ(GetLanguageFolder(), "french");

  const std::string missing = (dir_.Path() / "no" / "PARAM.DAT").string();
  // Starts true, so the call has to clear it.
  bool opened = true;
  EXPECT_EQ(ReadParamSettingsFile(missing.c_str(), &opened), ParamSettings{});
  EXPECT_FALSE(opened);
  // A missing file gives 1 just as a present one does, so this result does not tell them apart.
  EXPECT_EQ(LoadParamSettings(missing.c_str()), 1);
  EXPECT_EQ(GetParamSettings(), ParamSettings{});
  EXPECT_STREQ(GetLanguageFolder(), "english");
  EXPECT_EQ(GetParamSettings().partNumber, 0);
  EXPECT_FALSE(IsOutLogOpen());
}

TEST_F(LoadParamSettingsTest, DebugFileKeyDecidesWhetherTheLogStaysOpen) {
  struct LogCase {
    const char* name;
    std::string text;
    bool logOpen;
  };
  const std::vector<LogCase> cases = {
      {"#USEDEBUGFILE 1", "#USEDEBUGFILE 1\n", true},
      {"#USEDEBUGFILE 2", "#USEDEBUGFILE 2\n", true},
      {"#USEDEBUGFILE 0", "#USEDEBUGFILE 0\n", false},
      {"key missing", "#PAUSEKEYS 1\n", false},
      {"no number", "#USEDEBUGFILE on\n", false},
  };
  for (const LogCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have closed the log: "#USEDEBUGFILE 0" does, and the case after it needs
    // the log open again.
    if (!IsOutLogOpen()) InitOutLog((dir_.Path() / "OutLog.dat").string());
    const std::filesystem::path file = dir_.Write("PARAM.DAT", c.text);
    LoadParamSettings(file.c_str());
    EXPECT_EQ(IsOutLogOpen(), c.logOpen);
  }
}

TEST_F(LoadParamSettingsTest, ReadsTheProgramsOwnFileName) {
  dir_.Write("data/combine/PARAM.DAT", "#LANGUAGEFOLDER spanish\n#PARTNUMBER 1\n#USEDEBUGFILE 1\n");
  const std::string before = platform::GetCurrentDirectory();
  ASSERT_TRUE(platform::SetCurrentDirectory(dir_.Path().string()));
  LoadParamSettings();
  // The working directory belongs to the whole process, so it is put back before the checks and
  // before the temporary folder goes away.
  platform::SetCurrentDirectory(before);
  EXPECT_STREQ(GetLanguageFolder(), "spanish");
  EXPECT_EQ(GetParamSettings().partNumber, 1);
  EXPECT_TRUE(IsOutLogOpen());
}

}  // namespace
