/*
 * Builds what the gold-cart tests run on and reads back what they left. A test lays a catalogue
 * over the demo's, writes the player's record, then plays a script that starts with IntoTheGame.
 * Afterwards the debug log, the sound log and the shots are searched for the outcome. The
 * catalogue and the record must be in place before the run that is to use them.
 */
#include "tests/screens/play/gold/gold_screen.h"

#include <sstream>


namespace goldtest {

std::string GoldRun::CatalogueText(int capacity, const std::vector<Level>& levels, int numLevels, bool wideGoldCart) {
  std::string text = DemoData(kCatalogue);
  if (wideGoldCart) {
    const std::string cart = "bitmap\\gold\\cartg.jpg";
    text.replace(text.find(cart), cart.size(), "bitmap\\name\\alps.jpg");
  }
  // The demo's pictures, with the counts and levels of the test.
  const size_t levelsAt = text.find("#LEVEL\n");
  // Cutting before "#LEVEL\n" drops the demo's own levels; the line break in the search text keeps
  // it from matching "#LEVEL1".
  std::string head = text.substr(0, levelsAt);
  const size_t fill = head.find("#NUMPIECESTOFILLCART");
  const size_t fillEnd = head.find('\n', fill);
  head.replace(fill, fillEnd - fill, "#NUMPIECESTOFILLCART " + std::to_string(capacity));
  // Searched only after the capacity is replaced, since that edit can shift every later offset.
  // Each replacement stops before the line break, which stays.
  const size_t count = head.find("#NUMLEVELS");
  const size_t countEnd = head.find('\n', count);
  head.replace(count, countEnd - count,
               "#NUMLEVELS " + std::to_string(numLevels >= 0 ? numLevels : static_cast<int>(levels.size())));
  std::ostringstream out;
  out << head << "#LEVEL\n";
  int number = 1;
  for (const Level& l : levels) {
    out << "#LEVEL" << number++ << "\n#MINSPEED " << l.minSpeed << "\n#MAXSPEED " << l.maxSpeed
        << "\n#DELAYBETWEENPIECES " << l.delay << "\n#NUMPIECESALLOWEDONSCREEN " << l.onScreen
        << "\n#NUMPIECESREQUIREDTOGOUPLEVEL " << l.up << "\n#NUMPIECESREQUIREDTOGODOWNLEVEL " << l.down
        << "\n#MAXNUMSPIDERS " << l.spiders << "\n#PERCENTCHANCEOFSPIDERNOTMISS " << l.notMiss << "\n";
  }
  return out.str();
}

void GoldRun::SetUp() {
  StandIns({kGameIdSignIn, kGameIdHub});
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_SEED", "7");
}

std::vector<std::string> GoldRun::GoldLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : DebugLogLines()) {
    if (line.find("GOLDGAME") != std::string::npos || line.find("CGoldLevelManager") != std::string::npos ||
        line.find("TestGame") != std::string::npos) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string GoldRun::GoldLog() const {
  std::string text;
  // Filters the whole log afresh on each call, so it shows the log as it stands then.
  for (const std::string& line : GoldLines()) text += line + "\n";
  return text;
}

std::string GoldRun::FirstLineHolding(const std::string& text) const {
  for (const std::string& line : GoldLines()) {
    if (line.find(text) != std::string::npos) return line;
  }
  return "";
}

void GoldRun::WriteGoldRecord(int level, std::array<int, 3> pieces, std::array<int, 3> chests) {
  WriteRecord(kPlayer, [&](CPlayerStat& record) {
    record.m_Gold.level = level;
    record.m_Gold.firstTimePlaying = 0;
    for (size_t i = 0; i < 3; ++i) {
      record.m_Gold.piecesEarned[i] = pieces[i];
      record.m_Gold.chestEarned[i] = chests[i];
    }
  });
}

// The move is relative, so x is right only while the train is still at kTrainX: kWideTrainX gives
// -50 - 200 = -250. The wait outlasts one 50 ms frame.
Script SteerTrainTo(int x) { return Script().MoveRelative(x - kTrainX, 0).Wait(kFrame + 10); }

int RightmostCartEdge(const testsupport::PngImage& shot) {
  // The cards of the demo carts are light; the mine behind them is dark.
  constexpr int kRow = kTrainY + kCartDY + 8;
  constexpr int kLight = 540;
  // Scanning from the right makes the first light pixel the edge; a train at 200 with three carts
  // gives 200 + 65 + 210 - 1 - 6 = 468.
  for (int x = shot.width - 1; x >= 0; --x) {
    const testsupport::Rgb c = shot.At(x, kRow);
    if (c.r + c.g + c.b > kLight) return x;
  }
  return -1;
}

int GoldRun::CountIdStarts(int id) const {
  int count = 0;
  for (const testsupport::SoundEvent& e : Sounds()) count += e.id == id ? 1 : 0;
  return count;
}

Script IntoTheGame(int wait) {
  return Script().Wait(300).Key("l").Text(std::to_string(kGameIdGoldCart)).Key("enter").Wait(wait);
}

}  // namespace goldtest
