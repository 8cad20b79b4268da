// gold.dat read and checked: the demo's layout read whole, each count the
// game cannot play with refused with its message, level values brought
// inside what the game can play, and the fall speed when the table's
// highest speed is not above its lowest.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "play/gold/gold_data.h"

namespace {

// Each level value differs between the two levels, so a test that reads the wrong level's section
// gets a wrong number. It also lets a tag with its value name one place: "#MAXSPEED 5" is found
// only in level 2, as level 1 has 7. Keep this so when editing, because Replaced changes the first
// match only.
const std::string kCatalogue =
    "#NUMPIECESTOFILLCART 6\n#NUMLEVELS 2\n"
    "#CARTS\n"
    "GOLD g.jpg gf.jpg gt.jpg gl.jpg\nRUBY r.jpg rf.jpg rt.jpg rl.jpg\nDIAMOND d.jpg df.jpg dt.jpg dl.jpg\n"
    "#PIECES\n#NUMTYPES 3\n#NUMALTERNATES 2\n#NUMFRAMES 4\n#DEFS\n"
    "GOLDNUGGETS g1.jpg g2.jpg gd.jpg\nRUBY r1.jpg r2.jpg rd.jpg\nDIAMOND d1.jpg d2.jpg dd.jpg\n"
    "#LEVEL\n"
    "#LEVEL1\n#MINSPEED 4\n#MAXSPEED 7\n#DELAYBETWEENPIECES 30\n#NUMPIECESALLOWEDONSCREEN 2\n"
    "#NUMPIECESREQUIREDTOGOUPLEVEL 6\n#NUMPIECESREQUIREDTOGODOWNLEVEL 4\n#MAXNUMSPIDERS 1\n"
    "#PERCENTCHANCEOFSPIDERNOTMISS 20\n"
    "#LEVEL2\n#MINSPEED 5\n#MAXSPEED 5\n#DELAYBETWEENPIECES 25\n#NUMPIECESALLOWEDONSCREEN 3\n"
    "#NUMPIECESREQUIREDTOGOUPLEVEL 8\n#NUMPIECESREQUIREDTOGODOWNLEVEL 5\n#MAXNUMSPIDERS 2\n"
    "#PERCENTCHANCEOFSPIDERNOTMISS 30\n";

// Works on a copy, so kCatalogue stays whole for the next case. A missing `from` marks the test
// failed but does not stop it. The second check is still needed, because replace at npos would
// throw.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string Read(const std::string& text, GoldData* data) {
  // The stream reads straight from the string's memory, and mode "r" never writes to it, which is
  // why the const_cast holds. The size leaves out the terminating zero, so the file ends at the
  // last character. The file is closed after the result is made.
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(
      fmemopen(const_cast<char*>(text.data()), text.size(), "r"), &std::fclose);
  return ReadGoldData(file.get(), data);
}

TEST(GoldData, TheCataloguesPicturesCountsAndLevelsAreReadWhole) {
  GoldData data;
  ASSERT_EQ(Read(kCatalogue, &data), "");
  EXPECT_EQ(data.carts[1].cart, "r.jpg");
  EXPECT_EQ(data.carts[2].load, "dl.jpg");
  // Each kind's name (cut to nine characters), alternates and drop effect.
  EXPECT_EQ(data.kinds[0].name, "GOLDNUGGE");
  EXPECT_EQ(data.kinds[1].alternates, (std::vector<std::string>{"r1.jpg", "r2.jpg"}));
  EXPECT_EQ(data.kinds[2].drop, "dd.jpg");
  EXPECT_EQ(data.numFrames, 4);
  EXPECT_EQ(data.piecesToFillCart, 6);
  // Stops here on a wrong count, since the lines below index both levels.
  ASSERT_EQ(data.levels.size(), 2u);
  EXPECT_EQ(data.levels[0].delay, 30);
  EXPECT_EQ(data.levels[1].upAfter, 8);
  EXPECT_EQ(data.levels[1].spiderNotMissPercent, 30);
}

TEST(GoldData, CountsTheGameCannotPlayWithAreRefusedByName) {
  struct Case {
    std::string from, to, message;
  };
  // Messages are matched as prefixes, so "outside 3.." leaves the upper limit open. A count whose
  // tag is absent is reported as -1, and 2000000000 still fits a 32-bit int, so it tests the range
  // and not number overflow.
  const Case cases[] = {
      {"#NUMPIECESTOFILLCART 6", "#NUMPIECESTOFILLCART 0", "gold.dat: #NUMPIECESTOFILLCART 0 is outside 1..20"},
      {"#NUMPIECESTOFILLCART 6", "#NUMPIECESTOFILLCART 21", "gold.dat: #NUMPIECESTOFILLCART 21 is outside 1..20"},
      {"#NUMPIECESTOFILLCART 6", "", "gold.dat: #NUMPIECESTOFILLCART -1 is outside 1..20"},
      {"#NUMTYPES 3", "#NUMTYPES 2", "gold.dat: #NUMTYPES 2 is outside 3.."},
      {"#NUMALTERNATES 2", "#NUMALTERNATES 0", "gold.dat: #NUMALTERNATES 0 is outside 1..20"},
      {"#NUMALTERNATES 2", "#NUMALTERNATES 2000000000", "gold.dat: #NUMALTERNATES 2000000000 is outside 1..20"},
      {"#NUMFRAMES 4", "#NUMFRAMES 0", "gold.dat: #NUMFRAMES 0 is outside 1..100"},
      {"#NUMLEVELS 2", "#NUMLEVELS 0", "gold.dat: #NUMLEVELS 0 is outside 1.."},
      {"#NUMLEVELS 2", "#NUMLEVELS 3", "Can't find the following tag\n#LEVEL3"},
      {"#MAXSPEED 5\n", "", "Can't find the following tag\n#MAXSPEED (#LEVEL2)"},
      {"#CARTS", "#CART", "CGoldCartPiece::can't find cart data\nGOLD"},
      {"#PIECES", "#PIECE", "CGoldPiece::can't find piece data #PIECES tag"},
      {"#DEFS", "#DEF", "CGoldPiece::can't find piece data #DEFS tag"},
      // The kinds end before the third kind's drop effect.
      {" dd.jpg", "", "CGoldPiece::can't find piece data #DEFS tag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    GoldData data;
    std::string text = Replaced(kCatalogue, c.from, c.to);
    // Ends the text right after "d2.jpg", so no later word can be taken for the missing drop
    // effect. The newline after "#LEVEL" keeps the search from matching "#LEVEL1".
    if (c.from == " dd.jpg") text = text.substr(0, text.find("\n#LEVEL\n"));
    // rfind from position 0 can match only at the start, so 0 means the message begins with the
    // expected text.
    EXPECT_EQ(Read(text, &data).rfind(c.message, 0), 0u) << Read(text, &data);
  }
  GoldData data;
  EXPECT_EQ(ReadGoldData(nullptr, &data), kGoldPieceCannotOpen);
}

TEST(GoldData, LevelValuesAreBroughtInsideWhatTheGameCanPlay) {
  std::string text = Replaced(kCatalogue, "#MAXNUMSPIDERS 1", "#MAXNUMSPIDERS 40");
  text = Replaced(text, "#MAXNUMSPIDERS 2", "#MAXNUMSPIDERS -3");
  text = Replaced(text, "#MINSPEED 4", "#MINSPEED 0");
  text = Replaced(text, "#NUMPIECESREQUIREDTOGOUPLEVEL 6", "#NUMPIECESREQUIREDTOGOUPLEVEL 0");
  text = Replaced(text, "#PERCENTCHANCEOFSPIDERNOTMISS 30", "#PERCENTCHANCEOFSPIDERNOTMISS 250");
  GoldData data;
  // Unlike the counts above, a level value out of range does not refuse the file: 40 spiders
  // become the maximum, -3 become 0, and 250 percent becomes 100.
  ASSERT_EQ(Read(text, &data), "");
  EXPECT_EQ(data.levels[0].maxSpiders, kGoldMaxSpiders);
  EXPECT_EQ(data.levels[1].maxSpiders, 0);
  EXPECT_EQ(data.levels[0].minSpeed, 1);
  EXPECT_EQ(data.levels[0].upAfter, 1);
  EXPECT_EQ(data.levels[1].spiderNotMissPercent, 100);
}

TEST(GoldData, APieceFallsAtTheLowestSpeedWhenTheHighestIsNotAboveIt) {
  struct Case {
    int min, max, random, speed;
  };
  // The expected speeds fit min + random % (max - min): for 4..7, random 2 gives 6 and random 3
  // wraps to 4, so 7 itself is not reached. With 5..5 the span is zero and with 6..2 negative, so
  // the lowest speed is expected whatever the random number.
  const Case cases[] = {{4, 7, 0, 4}, {4, 7, 2, 6}, {4, 7, 3, 4}, {5, 5, 12345, 5}, {6, 2, 7, 6}};
  for (const Case& c : cases) {
    GoldLevel level;
    level.minSpeed = c.min;
    level.maxSpeed = c.max;
    EXPECT_EQ(GoldFallSpeed(level, c.random), c.speed) << c.min << ".." << c.max << " " << c.random;
  }
}

}  // namespace
