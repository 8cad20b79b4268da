// The sorting machine played: the first visit's introduction and the bee's
// demonstration; a child dragging strips under the crane and checking the
// picture, wrong and right; the reminder after ten idle seconds; the hint
// bubble during the instruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/sort/sort_screen.h"
#include "tests/support/png_image.h"
#include "tests/support/screen_run.h"

namespace sorttest {
namespace {

using testsupport::InOrder;
using testsupport::SameSoundName;
using testsupport::SoundEvent;

class SortPlay : public SortRun {
 protected:
  // The names of the sounds started, in order; id sounds as "#id".
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const SoundEvent& e : Sounds()) names.push_back(e.id >= 0 ? "#" + std::to_string(e.id) : e.name);
    return names;
  }
  int CountId(int id) const {
    int count = 0;
    for (const SoundEvent& e : Sounds()) count += e.id == id ? 1 : 0;
    return count;
  }
};

// Whether `names` holds `expected` in order, names compared without regard to case.
::testing::AssertionResult SoundsInOrder(const std::vector<std::string>& names,
                                         const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& want : expected) {
    while (at < names.size() && !SameSoundName(names[at], want)) ++at;
    if (at == names.size()) return ::testing::AssertionFailure() << want << " not found in order";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(SortPlay, TheFirstVisitShowsHowTheBeeSortsThePicture) {
  Overlay(kCatalogue, CatalogueText({Item{3, "bitmap\\sort\\item1.jpg", "NONE", "bitmap\\sort\\hint1.jpg 0",
                                          "VOICE 2 audio\\srt1a.wav audio\\srt1b.wav"},
                                     Item{}}));
  WriteRecord("ANN");
  Script watch = SignInAChild() + IntoTheMachine() + Script().Move(kAwayX, kAwayY);
  for (int i = 0; i < 60; ++i) watch.Wait(500).Shot("demo" + std::to_string(i) + ".png");
  const auto run = Run(watch + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const std::vector<std::string> names = SoundNames();
  EXPECT_TRUE(SoundsInOrder(names, {"audio\\l36039.wav", "audio\\l36039a.wav", "#0", "audio\\l36039b.wav", "#3",
                                    "audio\\l36039c.wav", "audio\\l36039d.wav", "#4", "#6", "#7",
                                    "audio\\l36039e.wav", "#8", "audio\\srt2a.wav", "audio\\srt2b.wav"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_SortGame.currentItem, 2);
  EXPECT_EQ(record->m_SortGame.firstTime, 0);
}

}  // namespace
}  // namespace sorttest
