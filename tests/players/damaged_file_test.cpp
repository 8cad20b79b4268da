// A damaged file of a child's kept aside before anything is written in its
// place: moved or copied to its kept name (an older kept copy gives way),
// and never touched when it cannot be kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "players/record/damaged_file.h"
#include "tests/players/record_test_support.h"

namespace {

using recordtest::ReadBytes;
using recordtest::RecordTest;
using recordtest::WriteBytes;

TEST_F(RecordTest, ADamagedFileIsMovedOrCopiedToItsKeptName) {
  const std::filesystem::path folder = RecordFolder("ANN");
  struct Case {
    KeepDamaged how;
    bool stays;
  };
  for (const Case c : {Case{KeepDamaged::kMove, false}, Case{KeepDamaged::kCopy, true}}) {
    SCOPED_TRACE(c.stays ? "copied" : "moved");
    WriteBytes(folder / "movie00.dat", "damaged bytes");
    // A copy kept at an earlier damage gives way to the newer one.
    WriteBytes(folder / "movie00.dat.bad", "older");
    const KeptDamagedFile kept = KeepDamagedFile("PLAYDATA\\ann.rec\\MOVIE00.DAT", DamagedFileName("PLAYDATA\\ann.rec\\MOVIE00.DAT"),
                                                 c.how, "Test", "is cut short");
    EXPECT_TRUE(kept.kept);
    // The name as the disk spells it, for the parent.
    EXPECT_EQ(kept.onDisk, (folder / "movie00.dat").string());
    EXPECT_EQ(std::filesystem::exists(folder / "movie00.dat"), c.stays);
    EXPECT_EQ(ReadBytes(folder / "movie00.dat.bad"), "damaged bytes");
  }
}

TEST_F(RecordTest, ADamagedFileThatCannotBeKeptStaysAsItIs) {
  const std::filesystem::path folder = RecordFolder("ANN");
  for (const KeepDamaged how : {KeepDamaged::kMove, KeepDamaged::kCopy}) {
    WriteBytes(folder / "spring.col", "12\n3");
    // A folder holding a file where the kept copy would go.
    std::filesystem::create_directories(folder / "spring.col.bad" / "x");
    const KeptDamagedFile kept =
        KeepDamagedFile("PLAYDATA\\ANN.REC\\spring.col", "PLAYDATA\\ANN.REC\\spring.col.bad", how, "Test", "is cut short");
    EXPECT_FALSE(kept.kept);
    EXPECT_EQ(ReadBytes(folder / "spring.col"), "12\n3");
  }
  // A file that is not there has nothing to keep.
  EXPECT_TRUE(KeepDamagedFile("PLAYDATA\\ANN.REC\\summer.col", "PLAYDATA\\ANN.REC\\summer.col.bad", KeepDamaged::kMove,
                              "Test", "is cut short")
                  .kept);
  EXPECT_FALSE(std::filesystem::exists(folder / "summer.col.bad"));
}

}  // namespace
