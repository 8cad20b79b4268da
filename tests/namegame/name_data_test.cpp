// Reading name.dat: the world's part, a continent's section, and each check
// that keeps a continent the game cannot play from being played.
#include "words/namegame/name_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A small world: four names, three figures, two continents.
std::string World(const std::string& numNames = "4", const std::string& alternates = "3") {
  // The four names stay the same whatever numNames says, so a test can make the count disagree
  // with the list: with 3, CHRISTOPHER no longer counts. Likewise three figures are written
  // whatever alternates says.
  return "#WORLD #LEFT 240 #TOP 70\n"
         "#PORTRAIT #NUMNAMES " + numNames + " ANNA ALEXANDRA BEN CHRISTOPHER #LEFTX 40 #TOPY 70\n"
         "#TALKING #LEFTX 40 #TOPY 60 180 300 #NUMALTERNATES " + alternates + "\n"
         "#TALK1 bitmap\\name\\owl.jpg o #TALK2 bitmap\\name\\pig.jpg p #TALK3 bitmap\\name\\toad.jpg t\n"
         "#CONTINENTS #NUMCONTINENTS 2 #CONTINENT1 #ISLAND #CONTINENT2 #VALLEY\n";
}

std::string Island(const std::string& areas =
                       "1 a ALPS alps.jpg 0 0 a b c audio\\name\\alps.wav 0\n"
                       "2 b BAY bay.jpg 0 100 b c a audio\\name\\bay.wav 0\n",
                   const std::string& count = "2") {
  // An area record is the mask value, letter, name, picture, x, y, three shown letters, wave and a
  // closing 0. The count is passed apart from the records so that the two can disagree, as in a
  // count of 2 with one record.
  return "#ISLAND #NUMAREAS " + count + " #LASTLETTER b #AREAS\n" + areas +
         "#BITMAPS bitmap\\name\\map1.jpg bitmap\\name\\mask1.png #INTROVOICE audio\\name\\intro1.wav\n"
         "#MAPPICTURE bitmap\\name\\mappic1.jpg #MAP bitmap\\name\\mapobj1.jpg #MAPVOICE audio\\name\\mapv1.wav\n"
         "#MAPENDVOICE audio\\name\\mapend1.wav #MAPENDVOICE2 audio\\name\\mapendb1.wav\n";
}

// Here the area record follows #AREAS on the same line, while the island starts its records on a
// new one; both forms must read.
const std::string kValley =
    "#VALLEY #NUMAREAS 1 #LASTLETTER c #AREAS 7 c COAST coast.jpg 10 20 c a b audio\\name\\coast.wav 0\n"
    "#BITMAPS bitmap\\name\\map2.jpg bitmap\\name\\mask2.png #INTROVOICE audio\\name\\intro2.wav\n";

struct Stream {
  // fmemopen reads straight from the string's buffer, so the string must outlive the Stream and
  // stay unchanged. The const_cast holds because mode r writes nothing to that buffer.
  explicit Stream(const std::string& text) : file(fmemopen(const_cast<char*>(text.data()), text.size(), "r")) {}
  ~Stream() {
    if (file != nullptr) std::fclose(file);
  }
  FILE* file;
};

TEST(NameData, ReadsTheWorldAndBothContinents) {
  const std::string text = World() + Island() + kValley;
  Stream stream(text);
  // The world comes first because its list of continents gives ReadNameContinent the section tag
  // to look for: 1 stands for #ISLAND, 2 for #VALLEY. Both continents are then read through the
  // same stream, so each read must find its section from wherever the one before stopped.
  const NameWorldData world = ReadNameWorld(stream.file);
  EXPECT_EQ(world.problem, "");
  EXPECT_EQ(world.left, 240);
  EXPECT_EQ(world.top, 70);
  EXPECT_EQ(world.people, (std::vector<std::string>{"ANNA", "ALEXANDRA", "BEN", "CHRISTOPHER"}));
  EXPECT_EQ(world.portraitX, 40);
  EXPECT_EQ(world.figureY, (std::array<int, 3>{60, 180, 300}));
  ASSERT_EQ(world.talkers.size(), 3u);
  EXPECT_EQ(world.talkers[1].picture, "bitmap\\name\\pig.jpg");
  EXPECT_EQ(world.talkers[2].letter, 't');
  EXPECT_EQ(world.continents, (std::vector<std::string>{"#ISLAND", "#VALLEY"}));

  NameContinent island;
  std::string problem;
  ASSERT_TRUE(ReadNameContinent(stream.file, world, 1, island, problem)) << problem;
  ASSERT_EQ(island.areas.size(), 2u);
  // The second record reads right only if all 11 words of the first were consumed.
  EXPECT_EQ(island.areas[1].value, 2);
  EXPECT_EQ(island.areas[1].letter, 'b');
  EXPECT_EQ(island.areas[1].name, "BAY");
  EXPECT_EQ(island.areas[1].y, 100);
  EXPECT_EQ(island.areas[1].shownLetters, (std::array<char, 3>{'b', 'c', 'a'}));
  EXPECT_EQ(island.areas[1].wave, "audio\\name\\bay.wav");
  EXPECT_EQ(island.maskPicture, "bitmap\\name\\mask1.png");
  EXPECT_EQ(island.mapObject, "bitmap\\name\\mapobj1.jpg");
  EXPECT_EQ(island.mapStagePicture, "bitmap\\name\\mappic1.jpg");
  EXPECT_EQ(island.mapEndVoice2, "audio\\name\\mapendb1.wav");

  NameContinent valley;
  ASSERT_TRUE(ReadNameContinent(stream.file, world, 2, valley, problem)) << problem;
  ASSERT_EQ(valley.areas.size(), 1u);
  EXPECT_EQ(valley.areas[0].name, "COAST");
  EXPECT_EQ(valley.introVoice, "audio\\name\\intro2.wav");
  // The valley has no map stage pictures of its own: none are borrowed from the island.
  EXPECT_EQ(valley.mapVoice, "");
}

TEST(NameData, AContinentThatCannotBePlayedSaysWhy) {
  struct Case {
    const char* what;
    std::string text;
    int continent;
    std::string problem;
  };
  // One good record, reused with counts of 0, 11 and 2. The first two fail on the count itself,
  // before missing records are noticed; the 2 passes that check and fails on the second record,
  // where #BITMAPS stands.
  const std::string area = "1 a ALPS alps.jpg 0 0 a b c audio\\name\\alps.wav 0\n";
  const Case cases[] = {
      {"no section", World() + kValley, 1, "the continent #ISLAND has no section"},
      {"no areas tag", World() + "#ISLAND #NUMAREAS 1 #LASTLETTER a\n" + kValley, 1, "the continent #ISLAND has no #AREAS"},
      {"no names", World("0") + Island(), 1, "#NUMNAMES is not 1 to 52"},
      {"too many names", World("53") + Island(), 1, "#NUMNAMES is not 1 to 52"},
      {"two figures", World("4", "2") + Island(), 1, "fewer than three #TALK figures"},
      {"no areas", World() + Island(area, "0"), 1, "the continent #ISLAND has a #NUMAREAS that is not 1 to 10"},
      {"eleven areas", World() + Island(area, "11"), 1, "the continent #ISLAND has a #NUMAREAS that is not 1 to 10"},
      {"records missing", World() + Island(area, "2"), 1, "the continent #ISLAND has an area line 2 that cannot be read"},
      {"value 0", World() + Island("0 a ALPS alps.jpg 0 0 a b c audio\\name\\alps.wav 0\n", "1"), 1,
       "the continent #ISLAND has an area mask value outside 1 to 255"},
      {"value 256", World() + Island("256 a ALPS alps.jpg 0 0 a b c audio\\name\\alps.wav 0\n", "1"), 1,
       "the continent #ISLAND has an area mask value outside 1 to 255"},
      {"letter without a name", World() + Island("1 z ZOO zoo.jpg 0 0 z b c audio\\name\\zoo.wav 0\n", "1"), 1,
       "the continent #ISLAND has no name for the letter z"},
      // Only the first #NUMNAMES names count: CHRISTOPHER is the fourth.
      {"name past the count", World("3") + Island("1 c CAPE cape.jpg 0 0 c b a audio\\name\\cape.wav 0\n", "1"), 1,
       "the continent #ISLAND has no name for the letter c"},
      {"continent past the list", World() + Island(), 3, "continent 3 is not listed under #CONTINENTS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stream stream(c.text);
    // A world is handed back even when its part is bad. The continent read then refuses and gives
    // the reason, so its one result also covers a bad #NUMNAMES or too few figures.
    const NameWorldData world = ReadNameWorld(stream.file);
    NameContinent continent;
    std::string problem;
    EXPECT_FALSE(ReadNameContinent(stream.file, world, c.continent, continent, problem));
    EXPECT_EQ(problem, c.problem);
  }
}

TEST(NameData, WordsAreCutToTheirFields) {
  const std::string longName(30, 'A');
  const std::string longArea(30, 'B');
  const std::string longWave(600, 'w');
  // The second name is 31 letters B, so that the area's letter b has a name to go with it. The
  // section has no #LASTLETTER and no picture tags, and it still reads.
  const std::string text = "#PORTRAIT #NUMNAMES 2 " + longName + " " + "B" + longArea +
                           "\n#TALKING #NUMALTERNATES 3 #TALK1 x.jpg o #TALK2 y.jpg p #TALK3 z.jpg t\n"
                           "#CONTINENTS #NUMCONTINENTS 1 #CONTINENT1 #ONE\n#ONE #NUMAREAS 1 #AREAS 9 b " +
                           longArea + " b.jpg 1 2 b a c " + longWave + " 0\n";
  Stream stream(text);
  const NameWorldData world = ReadNameWorld(stream.file);
  ASSERT_EQ(world.people.size(), 2u);
  // A person's name of 30 letters is cut to 14; below, an area name is cut to 19 and a wave path
  // of 600 to 519.
  EXPECT_EQ(world.people[0], std::string(14, 'A'));
  NameContinent continent;
  std::string problem;
  ASSERT_TRUE(ReadNameContinent(stream.file, world, 1, continent, problem)) << problem;
  EXPECT_EQ(continent.areas[0].name, std::string(19, 'B'));
  EXPECT_EQ(continent.areas[0].wave, std::string(519, 'w'));
  // x is 1 only if the rest of the long area name was skipped too: the 11 letters left over would
  // otherwise be taken for the picture and push the later words on by one.
  EXPECT_EQ(continent.areas[0].x, 1);
}

TEST(NameData, TheContinentIndexOutsideTheListPlaysTheFirst) {
  // With two continents, 1 and 2 play as asked. An index outside falls back to 1 and is not
  // clamped to the nearer end: 3 gives 1, not 2.
  const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 1}, {9, 1}};
  for (const auto& [index, played] : cases) EXPECT_EQ(NameContinentToPlay(index, 2), played) << index;
}

}  // namespace
