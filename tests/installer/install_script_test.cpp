// The install script on small trees of its own: from a build folder and from
// an installed tree into the user's ~/.local (or a prefix of the test's, run
// as root), the key file the launcher reads, a second run over the first,
// its refusals; and its reader step, with fakes of the desktop's tools and
// of the package manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/registry.h"
#include "tests/installer/script_runner.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using installertest::ReadFile;
using installertest::WriteFile;

// Runs the built install script as a separate command on small trees in a temporary folder, then
// checks its exit code, its output and the files it leaves. SetUp builds the environment the
// script sees, MakeSource lays out something to install, and Run joins the two. The expected
// places depend on whether the tests run as root, so KeyFile and PREFIX follow that. The reader
// tests add fake programs that log their calls to one file, and compare that log as a whole.
constexpr const char* kKey = "SOFTWARE\\Brightloom\\Wimbel Tales\\1.00.000";

class InstallScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(installertest::BuiltInstallScript())) << installertest::BuiltInstallScript();
    tools_ = installertest::MakeToolFolder(Root() / "tools");
    // Home, configuration and data folders all point below Root(), so the user's own are not used.
    // In PATH the fakes come first and win over a tool of the same name.
    env_ = {{"HOME", Home().string()},
            {"PATH", (Root() / "fakes").string() + ":" + tools_.string()},
            {"XDG_CONFIG_HOME", (Root() / "config").string()},
            {"XDG_CONFIG_DIRS", (Root() / "etc-xdg").string()},
            {"XDG_DATA_HOME", (Home() / ".local/share").string()},
            {"XDG_DATA_DIRS", (Root() / "share-dirs").string()}};
    // Root installs for everyone; here into the test's own prefix.
    if (installertest::RunningAsRoot()) env_["PREFIX"] = (Home() / ".local").string();
  }

  fs::path Root() const { return dir_.Path(); }
  fs::path Home() const { return Root() / "home"; }
  fs::path Prefix() const { return Home() / ".local"; }
  // Where the key file goes: the user's configuration, or root's system folder.
  fs::path KeyFile() const {
    return Root() / (installertest::RunningAsRoot() ? "etc-xdg" : "config") / "wimbel2" / "registry.ini";
  }

  // The programs and data as a build folder holds them (`build`) or as an
  // installed tree does; the folder of the programs.
  fs::path MakeSource(bool build) {
    // In a build folder the data lies beside bin; in an installed tree it lies in share/wimbel2.
    // The programs are in bin either way, which is why one return serves both.
    const fs::path top = Root() / (build ? "build" : "cdrom");
    const fs::path data = build ? top : top / "share" / "wimbel2";
    if (build) WriteFile(top / "CMakeCache.txt", "# a build folder\n");
    WriteFile(top / "bin" / "Wimbel2", "#!/bin/sh\necho game\n", true);
    WriteFile(top / "bin" / "wimbel2-video.so", "video module\n", true);
    WriteFile(top / "bin" / "Installer", "launcher\n", true);
    // The real script is copied in beside the dummy programs so that it runs from the tree it has
    // to install. Without overwrite_existing, copy_file would fail on a tree that was already
    // made.
    fs::copy_file(installertest::BuiltInstallScript(), top / "bin" / "wimbel2-install",
                  fs::copy_options::overwrite_existing);
    WriteFile(data / "data" / "combine" / "PARAM.DAT", "#BLIT 0\n");
    WriteFile(data / "fonts" / "font.fgf", "font\n");
    WriteFile(data / "demo-media" / "bitmap" / "wimbel2.id", "id\n");
    WriteFile(data / "demo-media" / ".generated", "the generator's list\n");
    WriteFile(data / "Manual" / "manual.pdf", "%PDF-1.5\n");
    return top / "bin";
  }

  // env_ is read at the call, so a test changes what the script sees by editing env_ or the files
  // below Root() first.
  installertest::CommandRun Run(const fs::path& script, const std::vector<std::string>& args = {}) {
    std::vector<std::string> command = {script.string()};
    command.insert(command.end(), args.begin(), args.end());
    return installertest::RunCommand(command, Root(), env_);
  }

  // An optional without a value is unequal to every string, so a missing entry fails the
  // comparison instead of ending the test run.
  std::optional<std::string> InstalledPath() const {
    return platform::FindKeyFileValue(ReadFile(KeyFile()), kKey, "Path");
  }

  testsupport::TempDir dir_{"install-script"};
  fs::path tools_;
  std::map<std::string, std::string> env_;
};

TEST_F(InstallScriptTest, InstallsFromABuildFolderOrAnInstalledTreeAndWritesTheKeyFile) {
  for (const bool build : {true, false}) {
    SCOPED_TRACE(build ? "from a build folder" : "from an installed tree");
    // Both passes install to the same prefix. Without these two removals the second could pass on
    // files and a key left by the first.
    fs::remove_all(Prefix());
    fs::remove_all(KeyFile().parent_path());
    const auto run = Run(MakeSource(build) / "wimbel2-install");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* program : {"Wimbel2", "wimbel2-video.so", "Installer", "wimbel2-install"}) {
      const fs::path installed = Prefix() / "bin" / program;
      EXPECT_TRUE(fs::exists(installed)) << program;
      EXPECT_NE(fs::status(installed).permissions() & fs::perms::owner_exec, fs::perms::none) << program;
    }
    const fs::path share = Prefix() / "share" / "wimbel2";
    EXPECT_EQ(ReadFile(share / "data" / "combine" / "PARAM.DAT"), "#BLIT 0\n");
    EXPECT_TRUE(fs::exists(share / "fonts" / "font.fgf"));
    EXPECT_TRUE(fs::exists(share / "demo-media" / "bitmap" / "wimbel2.id"));
    // Left out although wimbel2.id from the same source folder is installed.
    EXPECT_FALSE(fs::exists(share / "demo-media" / ".generated"));
    EXPECT_TRUE(fs::exists(share / "Manual" / "manual.pdf"));
    // This file lies at the top of the build folder; finding it here would mean the folder had
    // been copied whole.
    EXPECT_FALSE(fs::exists(Prefix() / "CMakeCache.txt"));
    // The entry names the programs' folder, not the prefix. canonical resolves symbolic links, so
    // the expected text is the real path even if the temporary folder is reached through one.
    EXPECT_EQ(InstalledPath(), fs::canonical(Prefix() / "bin").string());
  }
}

TEST_F(InstallScriptTest, ASecondInstallationReplacesTheFilesAndKeepsTheRecords) {
  const fs::path source = MakeSource(true);
  ASSERT_EQ(Run(source / "wimbel2-install").exitCode, 0);
  const fs::path share = Prefix() / "share" / "wimbel2";
  // Written between the two runs, in a folder the source does not have. It survives only if the
  // second run copies into share/wimbel2 without emptying it.
  WriteFile(share / "PLAYDATA" / "ANN.REC" / "WINLIST.DAT", "ann's record\n");
  WriteFile(source / "Wimbel2", "#!/bin/sh\necho newer game\n", true);
  WriteFile(source.parent_path() / "data" / "combine" / "PARAM.DAT", "#BLIT 1\n");
  const auto again = Run(source / "wimbel2-install");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(ReadFile(Prefix() / "bin" / "Wimbel2"), "#!/bin/sh\necho newer game\n");
  EXPECT_EQ(ReadFile(share / "data" / "combine" / "PARAM.DAT"), "#BLIT 1\n");
  EXPECT_EQ(ReadFile(share / "PLAYDATA" / "ANN.REC" / "WINLIST.DAT"), "ann's record\n");
  // Run from the installed copy: nothing to copy, the key file written again.
  fs::remove(KeyFile());
  // Source and target are now the same folder. The key file was removed just before, so the path
  // checked below can only come from this run.
  const auto installed = Run(Prefix() / "bin" / "wimbel2-install");
  ASSERT_EQ(installed.exitCode, 0) << installed.output;
  EXPECT_NE(installed.output.find("already in"), std::string::npos) << installed.output;
  EXPECT_EQ(InstalledPath(), fs::canonical(Prefix() / "bin").string());
}

TEST_F(InstallScriptTest, RefusesWhatItCannotInstallAndSaysWhy) {
  const fs::path source = MakeSource(true);
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {"relative prefix", {{"PREFIX", "relative/place"}}, {}, "PREFIX must be an absolute folder"},
      {"unknown argument", {}, {"--uninstall"}, "unknown argument"},
  };
  for (const Case& c : cases) {
    // The environment is put back after each case; otherwise the relative PREFIX would still be
    // set for the unknown argument and could cause the refusal there.
    auto saved = env_;
    for (const auto& [name, value] : c.env) env_[name] = value;
    const auto run = Run(source / "wimbel2-install", c.args);
    env_ = saved;
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.name << ": " << run.output;
  }
  fs::remove(source / "Wimbel2");
  const auto noGame = Run(source / "wimbel2-install");
  EXPECT_EQ(noGame.exitCode, 1);
  EXPECT_NE(noGame.output.find("no Wimbel2 program"), std::string::npos) << noGame.output;
  // The refused runs above share this folder, so one look at the end covers them all.
  EXPECT_FALSE(fs::exists(KeyFile())) << "nothing installed, nothing claimed";
}

// The reader step with fakes: xdg-mime answers from a file and records its
// other calls; the package manager (through pkexec unless root) puts a
// reader's desktop file in place.
class ReaderStepTest : public InstallScriptTest {
 protected:
  void SetUp() override {
    // The base goes first: it sets the PATH through which the script finds the fakes written
    // below.
    InstallScriptTest::SetUp();
    script_ = MakeSource(true) / "wimbel2-install";
    // One log for all the fakes keeps the order of calls across programs.
    const std::string calls = (Root() / "calls").string();
    // A query prints the file "default", or nothing when there is none, and succeeds either way;
    // that stands for a desktop without a default reader. Queries are not logged, so an empty log
    // means that nothing was changed.
    WriteFile(Root() / "fakes" / "xdg-mime",
              "#!/bin/sh\nif [ \"$1\" = query ]; then cat \"" + (Root() / "default").string() +
                  "\" 2>/dev/null; exit 0; fi\necho \"xdg-mime $*\" >> \"" + calls + "\"\n",
              true);
    // The PDF type comes second in the list, after image/png, so the script has to look through
    // the whole MimeType entry. The file lands in share-dirs, which XDG_DATA_DIRS names.
    WriteFile(Root() / "fakes" / "apt-get",
              "#!/bin/sh\necho \"apt-get $*\" >> \"" + calls + "\"\nprintf '[Desktop Entry]\\nMimeType=image/png;application/pdf;\\n' > \"" +
                  (Root() / "share-dirs/applications/org.example.Viewer.desktop").string() + "\"\n",
              true);
    // Logs itself, then runs the command it was given, so one installation by a user leaves two
    // lines: pkexec's and apt-get's.
    WriteFile(Root() / "fakes" / "pkexec", "#!/bin/sh\necho \"pkexec $*\" >> \"" + calls + "\"\nexec \"$@\"\n", true);
    // Needed before the fake apt-get runs, as a shell redirect does not create folders.
    fs::create_directories(Root() / "share-dirs" / "applications");
    // A decoy: application/pdfx begins with application/pdf, so a match on the beginning alone
    // would take the editor for a reader.
    WriteFile(Root() / "share-dirs" / "applications" / "org.example.Editor.desktop",
              "[Desktop Entry]\nMimeType=text/plain;application/pdfx;\n");
  }
  // When no fake has logged anything the file does not exist; the tests that expect no calls rely
  // on ReadFile giving an empty string then.
  std::string Calls() const { return ReadFile(Root() / "calls"); }

  fs::path script_;
};

TEST_F(ReaderStepTest, ADefaultReaderIsLeftAlone) {
  // No desktop file of that name is put in place: the answer of xdg-mime is enough.
  WriteFile(Root() / "default", "org.example.Viewer.desktop\n");
  const auto run = Run(script_, {"--pdf-reader"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Calls(), "");
}

TEST_F(ReaderStepTest, AnInstalledReaderBecomesTheDefault) {
  // Here the type stands alone without a closing semicolon, unlike the list the fake apt-get
  // writes; both forms have to be recognised.
  WriteFile(Root() / "share-dirs" / "applications" / "org.example.Viewer.desktop",
            "[Desktop Entry]\nMimeType=application/pdf\n");
  const auto run = Run(script_, {"--pdf-reader"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The whole log is this one line, so neither pkexec nor apt-get was called.
  EXPECT_EQ(Calls(), "xdg-mime default org.example.Viewer.desktop application/pdf\n");
}

TEST_F(ReaderStepTest, WithoutAnyReaderOneIsInstalledAndMadeTheDefault) {
  const auto run = Run(script_, {"--pdf-reader"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The apt-get line is expected for everyone, since the fake pkexec goes on to run it; a user's
  // log has the pkexec line before it.
  const std::string install = installertest::RunningAsRoot() ? "" : "pkexec apt-get install -y evince\n";
  EXPECT_EQ(Calls(), install + "apt-get install -y evince\n" +
                         "xdg-mime default org.example.Viewer.desktop application/pdf\n");
}

TEST_F(ReaderStepTest, AUserWithoutAWayToRootIsToldWhatToRun) {
  if (installertest::RunningAsRoot()) GTEST_SKIP() << "root installs the reader itself";
  // apt-get stays on the PATH, so what is missing is the way to root and not the package manager.
  fs::remove(Root() / "fakes" / "pkexec");
  const auto run = Run(script_, {"--pdf-reader"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("apt-get install evince as root"), std::string::npos) << run.output;
  // An empty log shows that apt-get was not tried without root's rights.
  EXPECT_EQ(Calls(), "");
}

}  // namespace
