// The critter collection on a damaged catalogue or with a picture missing:
// a catalogue it cannot be played from gives its message and the program
// falls back to the hub; a critter picture that cannot be had is reported
// once and its strips stay empty while the game goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/crit/crit_screen.h"
#include "tests/support/run_results.h"

namespace crittest {
namespace {

using testsupport::InOrder;
using testsupport::MessageBoxTexts;

// A message box waits through the script's waits; a move closes it.
const Script kCloseABox = Script().Move(600, 20).Wait(300);

class CritBadData : public CritRun {
 protected:
  void SetUp() override {
    CritRun::SetUp();
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_CritGame.hasSeenDemo = 1; });
  }
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(CritBadData, ACatalogueItCannotBePlayedFromGivesItsMessageAndTheHub) {
  struct Case {
    const char* name;
    std::string catalogue;
    std::string message;
  };
  const std::string three = CatalogueText(3);
  const Case cases[] = {
      {"no critters", CatalogueText(3, 0), "ERROR: CRITGAME NUMCRITTERS must be 1 to 30"},
      {"a negative count", Replace(three, "#NUMCRITTERS 3", "#NUMCRITTERS -5"), "ERROR: CRITGAME NUMCRITTERS must be 1 to 30"},
      {"more than 30", CatalogueText(3, 31), "ERROR: CRITGAME NUMCRITTERS must be 1 to 30"},
      {"no count", Replace(three, "#NUMCRITTERS 3", ""), "ERROR: CRITGAME NUMCRITTERS tag not found"},
      {"a critter's tag missing", CatalogueText(3, 4), "ERROR: CRITGAME:CRITTER 4  tag not found"},
      {"a critter cut short", three.substr(0, three.rfind("ALBUM")), "ERROR: CCritObject::LoadAndSet could not find item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay(kCatalogue, c.catalogue);
    const auto run = Run(SignInAChild() + Script().Text(std::to_string(kGameIdCritters)).Key("enter").Wait(500) +
                         kCloseABox + kCloseABox + kCloseABox);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(MessageBoxTexts(run.standardError),
              (std::vector<std::string>{c.message, "Failed to initialize game", "Error: could not initialize game"}));
    EXPECT_EQ(Logged("falling back to 9045"), 1);
    EXPECT_EQ(Logged("=== CRITGAME::Start()"), 0);
  }
}

TEST_F(CritBadData, AMissingPictureIsReportedOnceAndItsStripsStayEmpty) {
  // Two critters, the first one's picture not in the media.
  Overlay(kCatalogue, CatalogueText(2));
  UseMediaWithout("bitmap\\crit\\zippo.jpg");
  Script play = SignInAChild() + Script().Text(std::to_string(kGameIdCritters)).Key("enter").Wait(500) + kCloseABox +
                Script().Wait(2300).Click(kStart.x, kStart.y).Wait(3000).Move(kAway.x, kAway.y).Wait(200);
  play.Shot("first.png");
  // Each column stepped once: it then shows the other critter.
  for (const int strip : {0, 1, 2}) play.Click(kStepButton[strip].x, kStepButton[strip].y).Wait(4000);
  play.Move(kAway.x, kAway.y).Wait(200).Shot("stepped.png").Key("esc").Wait(500);
  const auto run = Run(play);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The picture's message once, whatever the frames drawn since.
  const std::vector<std::string> boxes = MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find("zippo.jpg"), std::string::npos) << boxes[0];
  EXPECT_EQ(Logged("CCritObject::EnsurePicture - freeing"), 0);

  // A strip of the first critter is empty, one of the second shows its card.
  const std::vector<std::vector<int>> orders = Orderings();
  ASSERT_EQ(orders.size(), 3u);
  auto inked = [](const testsupport::PngImage& shot, int strip) {
    int dark = 0;
    for (int y = kStripTop + strip * kStripHeight + 5; y < kStripTop + (strip + 1) * kStripHeight - 5; ++y) {
      for (int x = kStripLeft + 5; x < kStripLeft + kStripWidth - 5; ++x) {
        const testsupport::Rgb p = shot.At(x, y);
        dark += p.r + p.g + p.b < 200 ? 1 : 0;
      }
    }
    return dark > 50;
  };
  const auto first = ReadShot("first.png"), stepped = ReadShot("stepped.png");
  ASSERT_TRUE(first && stepped);
  for (const int strip : {0, 1, 2}) {
    SCOPED_TRACE(strip);
    const bool firstShowsGone = orders[static_cast<size_t>(strip)][0] == 0;
    EXPECT_EQ(inked(*first, strip), !firstShowsGone);
    EXPECT_EQ(inked(*stepped, strip), firstShowsGone);
  }
}

// One critter: its three strips always match and its name is drawn on
// every frame. A syllable the name does not hold is drawn empty and named
// once, with the catalogue and the critter, however many frames follow.
TEST_F(CritBadData, ASyllableMissingFromTheNameIsNamedOnce) {
  struct Case {
    const char* syllables;
    int messages;
  };
  const Case cases[] = {{"3 ZIPPO ZAP PO", 1}, {"3 ZIPPO ZAP PA", 1}, {"3 ZIPPO ZIP PO", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.syllables);
    Overlay(kCatalogue, Replace(CatalogueText(1), "3 ZIPPO ZIP PO", c.syllables));
    const auto run = Run(SignInAChild() + Script().Text(std::to_string(kGameIdCritters)).Key("enter").Wait(500) +
                         Script().Wait(2300).Click(kStart.x, kStart.y).Wait(3000) + kCloseABox +
                         Script().Wait(3000).Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> boxes = MessageBoxTexts(run.standardError);
    ASSERT_EQ(static_cast<int>(boxes.size()), c.messages) << run.standardError;
    for (const std::string& box : boxes) {
      EXPECT_EQ(box.find("CCritObject::DrawText() syllable not found is string"), 0u) << box;
      EXPECT_NE(box.find("data\\crit\\english\\crit.dat: ZIPPO \"ZAP\""), std::string::npos) << box;
    }
  }
}

}  // namespace
}  // namespace crittest
