// The user guide the build makes: an A4 PDF titled as its text says, whose
// pages hold every word of the text in order (nothing lost at a line or page
// break), and the tool's refusal of a text without its title.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/installer/script_runner.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/private_cups.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

fs::path BuildFolder() {
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  return build ? build : "build";
}

fs::path SourceFolder() {
  const char* source = std::getenv("WIMBEL2_SOURCE_DIR");
  return source ? source : ".";
}

// The words of the guide's text, without its markers.
std::vector<std::string> TextWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    if (word == "%" || word == "#" || word == "-") continue;
    words.push_back(word);
  }
  return words;
}

TEST(UserGuide, ThePdfHoldsTheWholeTextUnderItsTitle) {
  const fs::path pdf = BuildFolder() / "Manual" / "manual.pdf";
  const auto info = testsupport::ReadPdfInfo(pdf.string());
  ASSERT_TRUE(info) << pdf;
  EXPECT_EQ(info->title, "Wimbel2 User Guide");
  EXPECT_NEAR(info->widthPoints, 595, 1);
  EXPECT_NEAR(info->heightPoints, 842, 1);
  EXPECT_GE(info->pages, 2);

  std::string text;
  ASSERT_EQ(testsupport::RunBounded({"/usr/bin/pdftotext", pdf.string(), "-"}, std::chrono::seconds(60), &text), 0);
  const std::vector<std::string> printed = TextWords(text);
  const std::vector<std::string> written =
      TextWords(installertest::ReadFile(SourceFolder() / "installer" / "manual.txt"));
  ASSERT_FALSE(written.empty());
  size_t at = 0;
  for (const std::string& word : written) {
    while (at < printed.size() && printed[at] != word) ++at;
    ASSERT_LT(at, printed.size()) << "\"" << word << "\" is missing from the guide, or out of order";
    ++at;
  }
}

TEST(UserGuide, TheToolRefusesATextWithoutItsTitle) {
  testsupport::TempDir dir("manual");
  installertest::WriteFile(dir.Path() / "text.txt", "# A heading first\nwords\n");
  const fs::path pdf = dir.Path() / "out.pdf";
  const auto run = installertest::RunCommand(
      {(BuildFolder() / "bin" / "make-manual").string(), (dir.Path() / "text.txt").string(), pdf.string()}, dir.Path(),
      {});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("does not start with its title"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
