// Free painting in the program, reached from the palace of a player who
// finished spring: the saved colours back on the pad, painting, the eraser,
// both panels (print and mop wait for the left one), printing, the mop,
// and the colours saved by
// the return button and by the soldier.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/screens/painting/season/season_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/private_cups.h"

namespace seasontest {
namespace {

using testsupport::Script;
namespace ds = demoset::season;

// Where free painting's buttons are clicked.
constexpr int kToolX = season::kToolColumnX + season::kToolButtonWidth / 2;
constexpr int kLeftPanelButtonY = season::kLeftSliderButtonY + season::kToolButtonHeight / 2;
constexpr int kPrintY = season::kPrintButtonY + season::kToolButtonHeight / 2;
constexpr int kMopY = season::kMopButtonY + season::kToolButtonHeight / 2;
constexpr int kReadY = season::kReadButtonY + season::kToolButtonHeight / 2;
constexpr int kEraseX = season::kEraseButtonX + season::kToolButtonWidth / 2;
constexpr int kEraseY = season::kEraseButtonY + season::kToolButtonHeight / 2;
constexpr int kReturnX = season::kReturnButtonX + season::kToolButtonWidth / 2;
constexpr int kReturnY = season::kReturnButtonY + season::kToolButtonHeight / 2;
constexpr int kRightPanelButtonX = season::kRightSliderButtonX + season::kToolButtonWidth / 2;
constexpr int kRightPanelButtonY = season::kRightSliderButtonY + season::kToolButtonHeight / 2;

// The saved colour of every spring area: a red.
constexpr int kSavedRed = (200 >> 3) << 11 | (30 >> 2) << 5 | (30 >> 3);

bool IsRed(const testsupport::PngImage& shot, int x, int y) {
  const auto p = shot.At(x, y);
  return p.r > 170 && p.g < 70 && p.b < 70;
}
bool IsWhite(const testsupport::PngImage& shot, int x, int y) {
  const auto p = shot.At(x, y);
  return p.r > 240 && p.g > 240 && p.b > 240;
}

class SeasonFreeRun : public SeasonRun {
 protected:
  // A player who finished spring, with `colours` as "spring.col" (none
  // when empty).
  void WriteSpringPlayer(const std::string& colours) {
    WritePlayer([](SeasonGameSection& s) {
      s.levelFini = {3, 0, 0, 0};
      s.comboMp = 1000;
      s.firstTime = 0;
    });
    if (colours.empty()) return;
    std::filesystem::create_directories(RecordFolder());
    std::ofstream(RecordFolder() / "spring.col") << colours;
  }
  std::filesystem::path RecordFolder() const { return PlayData() / (std::string(kPlayer) + ".REC"); }
  std::vector<int> SavedColours() const {
    std::vector<int> numbers;
    std::ifstream in(RecordFolder() / "spring.col");
    for (std::string line; std::getline(in, line);) numbers.push_back(std::stoi(line));
    return numbers;
  }
};

std::string AllSpringAreas(int colour) {
  std::string text;
  // Spring has 95 free-painting areas.
  for (int i = 0; i < 95; ++i) text += std::to_string(colour) + "\n";
  return text;
}

TEST_F(SeasonFreeRun, FromThePalaceSpringsSavedColoursComeBackAndTheToolsWork) {
  const bool printing = testsupport::CupsdInstalled() && UsePrinter();
  SetEnv("WIMBEL2_MAX_MS", "600000");
  WriteSpringPlayer(AllSpringAreas(kSavedRed));
  const demoset::PaintArea& first = ds::kFreeCells[0];
  const demoset::PaintArea& painted = ds::kFreeCells[12];
  const auto& pot = ds::kSpringPots[3];
  const auto potAt = demoset::PointInside(pot.shape);
  ASSERT_TRUE(potAt);
  Script script = kIntoTheSeasons + Script().Wait(16000).Shot("palace.png").Click(kSpringPaintX, kSpringPaintY).Wait(
                                        3000);
  script.Shot("free_saved.png");
  // A pot, then a cell painted with it; the eraser whitens the first cell.
  script.Click(potAt->first, potAt->second).Wait(400).Click(painted.seedX, painted.seedY).Wait(400);
  script.Click(kEraseX, kEraseY).Wait(300).Click(first.seedX, first.seedY).Wait(400).Shot("painted.png");
  // The left panel open: print and mop refuse (read is not offered from
  // the palace); the right one opens and closes the left.
  script.Click(kToolX, kLeftPanelButtonY).Wait(1000).Shot("left_panel.png");
  script.Click(kToolX, kPrintY).Wait(300).Click(kToolX, kMopY).Wait(300);
  script.Click(kRightPanelButtonX, kRightPanelButtonY).Wait(1000).Shot("right_panel.png");
  script.Click(kRightPanelButtonX, kRightPanelButtonY).Wait(1000);
  // Print, twice; then the mop, twice, shot mid-sweep and after.
  script.Click(kToolX, kPrintY).Wait(800).Click(kToolX, kPrintY).Wait(6000);
  script.Click(kToolX, kMopY).Wait(800).Click(kToolX, kMopY).Wait(700).Shot("mop.png").Wait(6000).Shot("mopped.png");
  script.Click(kReturnX, kReturnY).Wait(3000).Shot("palace_again.png").Key("esc").Wait(1000);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const auto lines = SeasonLines();
  std::string log;
  for (const std::string& line : lines) log += line + "\n";
  EXPECT_TRUE(testsupport::InOrder(
      lines, {"SEASONGAME::LoadPalacePicture - bitmap\\Season\\P1000.jpg", "<<< clicked <SEASON PAINTING> 0",
              "SEASONGAME::LoadUserColors - ", "<<< clicked <ERASER> >>>", "<<< clicked <PANEL BUTTON> 0 opens",
              "<<< left panel not closed >>>", "<<< left panel not closed >>>",
              "<<< clicked <PANEL BUTTON> 1 opens", "<<< clicked <PANEL BUTTON> 1 closes",
              "=== SEASONGAME::PrintDrawing()",
              "SEASONGAME - mop reached the right side", "SEASONGAME - mop back", "<<< clicked <RETURN> >>>",
              "SEASONGAME::SaveUserColors", "SEASONGAME::TimerPalaceScreen"}))
      << log;
  // The drawers' sounds, the read-out and the poem's prompts, the mop.
  EXPECT_GE(CountStarts("AUDIO\\DRWROPEN.WAV"), 2);
  EXPECT_GE(CountStarts("AUDIO\\DRWRCLOS.WAV"), 2);
  EXPECT_GE(CountStarts("AUDIO\\SQUEEGEE.WAV"), 1);
  EXPECT_GE(CountStarts("AUDIO\\TURTSUC.WAV"), 1);

  const auto saved = ReadShot("free_saved.png");
  ASSERT_TRUE(saved);
  EXPECT_TRUE(IsRed(*saved, first.seedX, first.seedY));
  EXPECT_TRUE(IsRed(*saved, painted.seedX, painted.seedY));
  const auto shot = ReadShot("painted.png");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(IsWhite(*shot, first.seedX, first.seedY));
  const auto p = shot->At(painted.seedX, painted.seedY);
  EXPECT_NEAR(p.r, pot.colour.red, 12);
  EXPECT_NEAR(p.g, pot.colour.green, 12);
  // The mop wipes behind it from the left: mid-sweep the left cells are
  // clean and the right ones still red; then the whole pad is clean.
  const auto mop = ReadShot("mop.png");
  ASSERT_TRUE(mop);
  EXPECT_TRUE(IsRed(*mop, ds::kFreeCells[4].seedX, ds::kFreeCells[4].seedY));
  const auto mopped = ReadShot("mopped.png");
  ASSERT_TRUE(mopped);
  for (const demoset::PaintArea& cell : ds::kFreeCells) {
    EXPECT_TRUE(IsWhite(*mopped, cell.seedX, cell.seedY));
  }
  // The return button saved the clean pad.
  const std::vector<int> colours = SavedColours();
  ASSERT_EQ(colours.size(), 95u);
  EXPECT_NE(colours[0], kSavedRed);

  if (!printing) GTEST_SKIP() << "cupsd is not installed (the cups package): the page is not checked";
  const std::string pdf = PrintedPdf("season.pdf");
  ASSERT_FALSE(pdf.empty());
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->title, "Season Game Drawing");
  const auto page = testsupport::RenderFirstPage(pdf, 30);
  ASSERT_TRUE(page);
  // The painted cells' red spans the pad's grid: the page shows the pad's
  // 519 x 349 area, so the red's box keeps the grid's proportions.
  int left = page->width, right = -1, top = page->height, bottom = -1;
  for (int y = 0; y < page->height; ++y) {
    for (int x = 0; x < page->width; ++x) {
      const uint8_t* px = &page->rgb[(static_cast<size_t>(y) * page->width + x) * 3];
      if (px[0] > 170 && px[1] < 70 && px[2] < 70) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GT(right, left);
  ASSERT_GT(bottom, top);
  // The red cells run from x 95 to 587 and y 21 to 277 of the screen; of
  // the pad's 519 x 349 the page keeps the same share.
  const double width = right - left + 1, height = bottom - top + 1;
  EXPECT_NEAR(width / height, (587.0 - 95) / (277.0 - 21), 0.08);
}

TEST_F(SeasonFreeRun, WithoutTheColourFileFreePaintingOpensUnpaintedAndTheSoldierSavesIt) {
  SetEnv("WIMBEL2_MAX_MS", "600000");
  WriteSpringPlayer("");
  ExpectMiss(ProgramFolder().string() + "\\PLAYDATA\\" + kPlayer + ".REC\\spring.col");
  const demoset::PaintArea& cell = ds::kFreeCells[7];
  const auto potAt = demoset::PointInside(ds::kSpringPots[0].shape);
  ASSERT_TRUE(potAt);
  const auto run = Run(kIntoTheSeasons + Script()
                                             .Wait(16000)
                                             .Click(kSpringPaintX, kSpringPaintY)
                                             .Wait(3000)
                                             .Shot("unpainted.png")
                                             .Click(potAt->first, potAt->second)
                                             .Wait(400)
                                             .Click(cell.seedX, cell.seedY)
                                             .Wait(400)
                                             .Click(kSoldierX, kSoldierY)
                                             .Wait(8000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  std::string log;
  for (const std::string& line : SeasonLines()) log += line + "\n";
  EXPECT_TRUE(testsupport::InOrder(SeasonLines(), {"SEASONGAME::LoadUserColors - no saved colours",
                                                   "SEASONGAME::SaveUserColors", "TestGame 9045 Start"}))
      << log;
  const auto shot = ReadShot("unpainted.png");
  ASSERT_TRUE(shot);
  for (const demoset::PaintArea& area : ds::kFreeCells) {
    EXPECT_TRUE(IsWhite(*shot, area.seedX, area.seedY));
  }
  const std::vector<int> colours = SavedColours();
  ASSERT_EQ(colours.size(), 95u);
  // Area 7 of the second picture (the file's 23rd number) has its seed in
  // cell 7.
  const auto& pot = ds::kSpringPots[0].colour;
  // (as the display packs it, 5-6-5; the palette picture's pot is near
  // the table's colour).
  const int saved = colours[22];
  EXPECT_NEAR((saved >> 11) << 3, pot.red, 10);
  EXPECT_NEAR(((saved >> 5) & 63) << 2, pot.green, 10);
  EXPECT_NEAR((saved & 31) << 3, pot.blue, 10);
}

// A colour file that does not read whole (cut short, not numbers, a number
// no pixel has) is told once, naming the file where it lay, and kept aside
// as "spring.col.bad"; the colours it held are painted, the rest of the
// record is untouched, and leaving saves a whole file in its place. One
// that cannot be kept aside stays as it is, and nothing is saved over it.
TEST_F(SeasonFreeRun, ADamagedColourFileIsToldOnceAndKeptAside) {
  SetEnv("WIMBEL2_MAX_MS", "600000");
  const std::string whole = AllSpringAreas(kSavedRed);
  std::string outOfRange = whole;
  outOfRange.replace(0, outOfRange.find('\n'), "70000");
  std::string random;
  for (int i = 0; i < 300; ++i) random += static_cast<char>((i * 151 + 7) % 256);
  struct Case {
    const char* what;
    std::string bytes;
    int held;  // the colours it held, -1 for some of the 95
    bool keptAside;
  };
  // Each colour is a line of six bytes.
  const Case cases[] = {
      {"cut short", whole.substr(0, 48 * 6), 48, true},
      {"random bytes", random, -1, true},
      {"a number out of range", outOfRange, 94, true},
      {"cannot be kept aside", whole.substr(0, 20 * 6), 20, false},
  };
  const std::string summer = AllSpringAreas(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(RecordFolder());
    WriteSpringPlayer(c.bytes);
    std::ofstream(RecordFolder() / "summer.col") << summer;
    if (!c.keptAside) std::filesystem::create_directories(RecordFolder() / "spring.col.bad" / "x");
    const auto run = Run(kIntoTheSeasons + Script()
                                               .Wait(16000)
                                               .Click(kSpringPaintX, kSpringPaintY)
                                               .Wait(300)
                                               .Answer("OK")
                                               .Wait(3000)
                                               .Shot("told.png")
                                               .Key("esc")
                                               .Wait(1000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u) << DebugLog();
    EXPECT_NE(boxes[0].find("could not read this player's colours"), std::string::npos) << boxes[0];
    const std::string onDisk = (RecordFolder() / "spring.col").string();
    EXPECT_NE(DebugLog().find("\n" + onDisk + "\n"), std::string::npos) << DebugLog();
    // The colours it held are painted.
    if (c.held >= 0) {
      EXPECT_NE(DebugLog().find(" " + std::to_string(c.held) + " of 95 colours"), std::string::npos) << DebugLog();
    }
    const auto shot = ReadShot("told.png");
    ASSERT_TRUE(shot);
    int red = 0;
    for (const demoset::PaintArea& cell : ds::kFreeCells) red += IsRed(*shot, cell.seedX, cell.seedY) ? 1 : 0;
    EXPECT_EQ(red > 0, c.held > 0);
    // The rest of the record is whole.
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{3, 0, 0, 0}));
    EXPECT_EQ(record->m_SeasonGame.comboMp, 1000);
    EXPECT_EQ(testsupport::ReadText((RecordFolder() / "summer.col").string()), summer);
    if (!c.keptAside) {
      EXPECT_NE(DebugLog().find("stays as it is"), std::string::npos);
      EXPECT_EQ(testsupport::ReadText((RecordFolder() / "spring.col").string()), c.bytes);
      continue;
    }
    EXPECT_TRUE(testsupport::ReadText((RecordFolder() / "spring.col.bad").string()) == c.bytes);
    EXPECT_NE(DebugLog().find("It is kept beside it as spring.col.bad"), std::string::npos);
    EXPECT_EQ(SavedColours().size(), 95u);
  }
}

}  // namespace
}  // namespace seasontest
