// pyramid.dat: the demo catalogue's boards read whole, and the boards the
// game refuses before laying them, each with a message that names what is
// wrong and where the game reads it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "play/pyramid/pyramid_data.h"

namespace {

// Reads pyramid boards from two sources: the demo's file on disk, and small catalogue texts that
// Catalogue builds in memory. ReadText runs the reader and then CheckPyramidBoard, and an empty
// string from both means the board can be laid. The refusal cases start from a text that would
// pass and spoil one thing through Catalogue's arguments or the With... helpers, so the message
// can be tied to that spot. The demo file is looked for under WIMBEL2_SOURCE_DIR, or three
// directories above this source when the variable is unset or empty.
std::filesystem::path DemoCatalogue() {
  const std::filesystem::path relative = "demo/data/pyramid/english/pyramid.dat";
  if (const char* source = std::getenv("WIMBEL2_SOURCE_DIR"); source != nullptr && *source != '\0') {
    return std::filesystem::path(source) / relative;
  }
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / relative;
}

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// The text is taken by value because fmemopen wants a writable buffer and keeps using it; as a
// parameter it outlives `file`. The board check runs only after a read without error, so it does
// not see a half-filled board.
std::string ReadText(std::string text, int level, PyramidBoardData* data) {
  File file(fmemopen(text.data(), text.size(), "r"), &std::fclose);
  std::string error = ReadPyramidData(file.get(), level, data);
  return error.empty() ? CheckPyramidBoard(*data) : error;
}

// A board of `tiles` tile lines (each "EAST .. BOTTOM .."), in one row.
std::string Catalogue(const std::vector<std::string>& tiles, const std::string& faces = "2 2",
                      const std::string& numTiles = "", const std::string& record = "") {
  std::string t = "#LEVELSMAINTAG #NUMLEVELS 1 #LEVEL1 #NUMLEVELALTERNATES 1 #LEVEL1ALTERNATE1\n";
  t += record.empty() ? "#TILESET SET #LAYOUTSET LAY #PERCENTMOVABLE 50 #MINMOVABLE 2 #TIMERMUSIC 1 audio\\t.wav\n"
                      : record;
  t += "#TILESETSMAINTAG #NUMTILESETS 1 SET\n";
  std::string names;
  int count = 0;
  // Splits the allowances at single spaces, one face for each: "2 2" gives f0.jpg and f1.jpg with
  // 2 apiece. At the last one `end` is npos and substr simply stops at the end of the text. An
  // empty string gives no face and a count of 0.
  for (size_t at = 0; at < faces.size();) {
    const size_t end = faces.find(' ', at);
    names += "f" + std::to_string(count++) + ".jpg " + faces.substr(at, end - at) + " a.wav audio\\silence.wav\n";
    at = end == std::string::npos ? faces.size() : end + 1;
  }
  t += "#NUMTILEBITMAPS " + std::to_string(count) + " #FILENAMES\n" + names;
  // Only this total can be overridden by numTiles; the layer and row counts below follow the real
  // tile lines, which is how a case makes the two disagree.
  t += "#LAYOUTSMAINTAG #NUMLAYOUTS 1 LAY #TILEXSPACING 66 #XOFFSET 20 #YOFFSET 100 #NUMTILES " +
       (numTiles.empty() ? std::to_string(tiles.size()) : numTiles) + " #NUMLAYERS 1\n";
  t += "#LAYER1 #NUMTILES " + std::to_string(tiles.size()) + " #NUMROWS 1 #ROW1 #NUMTILES " +
       std::to_string(tiles.size()) + " #X 5 #Y 7\n";
  // The tags count from 1, but the links inside the tile lines count from 0, so #TILE1 is tile 0
  // to a link.
  for (size_t i = 0; i < tiles.size(); ++i) t += "#TILE" + std::to_string(i + 1) + " " + tiles[i] + "\n";
  return t;
}

// Two tiles counted, the second one's record named wrongly.
std::string WithoutSecondTile() {
  std::string text = Catalogue({"EAST 0 BOTTOM 0", "EAST 0 BOTTOM 0"}, "2");
  // The first match is the tile record itself, since the earlier tags such as #TILESET go on with
  // a letter.
  text.replace(text.find("#TILE2"), 6, "#TILEX");
  return text;
}

// Each link list is a count followed by its targets: "EAST 1 2" is one link, to tile 2. The four
// tiles form a chain from 0 to 3.
const std::vector<std::string> kFour = {"EAST 1 1 BOTTOM 0", "EAST 1 2 BOTTOM 0", "EAST 1 3 BOTTOM 0",
                                        "EAST 0 BOTTOM 0"};

// The board of `Catalogue(kFour)` with one layout number stated otherwise.
std::string WithLayoutNumber(const std::string& tag, const std::string& value) {
  std::string text = Catalogue(kFour);
  // The space after the tag keeps "#X" from matching #XOFFSET, which comes earlier in the text.
  const size_t at = text.find(tag + " ");
  const size_t from = at + tag.size() + 1;
  text.replace(from, text.find_first_of(" \n", from) - from, value);
  return text;
}

TEST(PyramidData, TheDemoCatalogueGivesEveryLevelAndTheDemonstration) {
  const std::string path = DemoCatalogue().string();
  struct Case {
    int level;
    int readLevel;
    int tiles;
  };
  // Levels outside the range are held to it, 0 to 1 and 99 to 3, while -9 is kept as a board of
  // its own.
  const Case cases[] = {{-9, -9, 40}, {0, 1, 20}, {1, 1, 20}, {3, 3, 40}, {99, 3, 40}};
  for (const Case& c : cases) {
    File file(std::fopen(path.c_str(), "r"), &std::fclose);
    ASSERT_TRUE(file) << path;
    PyramidBoardData data;
    ASSERT_EQ(ReadPyramidData(file.get(), c.level, &data), "") << c.level;
    EXPECT_EQ(CheckPyramidBoard(data), "") << c.level;
    EXPECT_EQ(data.level, c.readLevel);
    EXPECT_EQ(data.numTiles, c.tiles);
    EXPECT_EQ(static_cast<int>(data.tiles.size()), c.tiles);
    EXPECT_GE(data.alternate, 1);
    EXPECT_LE(data.alternate, 2);
    EXPECT_EQ(data.faces.size(), 10u);
    EXPECT_EQ(data.numLevels, 3);
  }
  // Level 1 alternate 1 (the fruit on the small pyramid): its tiles' places
  // and links as the layout gives them.
  std::srand(1);
  // A read may give either alternate, so the file is read again until alternate 1 comes up; the
  // return after its checks is the only way to pass.
  for (int tries = 0; tries < 20; ++tries) {
    File file(std::fopen(path.c_str(), "r"), &std::fclose);
    PyramidBoardData data;
    ASSERT_EQ(ReadPyramidData(file.get(), 1, &data), "");
    if (data.alternate != 1) continue;
    EXPECT_EQ(data.tileSet, "FRUIT");
    EXPECT_EQ(data.numMovable, 8);
    EXPECT_EQ(data.minMovable, 4);
    ASSERT_EQ(data.timerMusic.size(), 2u);
    EXPECT_EQ(data.timerMusic[1], "audio\\timer2.wav");
    EXPECT_EQ(data.tiles[1].x, 20 + 66);
    EXPECT_EQ(data.tiles[8].y, 170 + 50);
    EXPECT_EQ(data.tiles[0].east, std::vector<int>{1});
    EXPECT_EQ(data.tiles[14].bottom, (std::vector<int>{0, 1, 7, 8}));
    EXPECT_EQ(data.faces[0].picture, "bitmap\\pyramid\\apple.jpg");
    EXPECT_EQ(data.faces[0].allowance, 4);
    EXPECT_EQ(data.faces[0].secondClip, "audio\\silence.wav");
    return;
  }
  FAIL() << "alternate 1 was never drawn";
}

TEST(PyramidData, BoardsThatCannotBeLaidAreRefusedWithTheirReason) {
  const std::string timer = "#TILESET SET #LAYOUTSET LAY #PERCENTMOVABLE 50 #MINMOVABLE 2 #TIMERMUSIC ";
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // Faces lose allowance two at a time, so "3 3 3" cannot get below 1 + 1 + 1 = 3 for 2 tiles, and
  // "3 2" stays odd for 4. The places in the messages are the full sums, which a 32-bit int could
  // not hold: #X 2147483647 + offset 20 = 2147483667. The last case puts #TILE4 at 1048374 + 5 + 3
  // * 66 = 1048577, one past the limit.
  const Case cases[] = {
      {"no layouts section", "#LEVELSMAINTAG #NUMLEVELS 1", "Tag not found: #LAYOUTMAINTAG"},
      {"no tiles", Catalogue({}, "2", "0"), "#NUMTILES 0"},
      {"81 tiles", Catalogue(kFour, "2 2", "81"), "#NUMTILES 81"},
      {"fewer tiles than #NUMTILES", Catalogue(kFour, "2 2 2", "6"), "but its layers hold 4 tiles"},
      {"more tiles than #NUMTILES", Catalogue(kFour, "2", "2"), "more tiles than its #NUMTILES 2"},
      {"five east links", Catalogue({"EAST 5 1 2 3 1 2 BOTTOM 0", "EAST 0 BOTTOM 0"}, "2"), "at most 4"},
      {"a link beyond the board", Catalogue({"EAST 1 7 BOTTOM 0", "EAST 0 BOTTOM 0"}, "2"), "links to tile 7"},
      {"a negative link", Catalogue({"EAST 0 BOTTOM 1 -1", "EAST 0 BOTTOM 0"}, "2"), "links to tile -1"},
      {"a tile on itself", Catalogue({"EAST 0 BOTTOM 1 0", "EAST 0 BOTTOM 0"}, "2"), "links to tile 0"},
      {"no face", Catalogue(kFour, ""), "#NUMTILEBITMAPS 0"},
      {"odd allowances", Catalogue(kFour, "3 2"), "cannot make 4 tiles"},
      {"too few allowed", Catalogue(kFour, "2"), "cannot make 4 tiles"},
      {"odd faces left over", Catalogue({"EAST 0 BOTTOM 0", "EAST 0 BOTTOM 0"}, "3 3 3"), "cannot make 2 tiles"},
      {"a face allowed 81 times", Catalogue(kFour, "81 1"), "allows 81 tiles"},
      {"timer music beyond the free ids", Catalogue(kFour, "2 2", "", timer + "476\n"), "#TIMERMUSIC 476"},
      {"timer music below 0", Catalogue(kFour, "2 2", "", timer + "-1\n"), "#TIMERMUSIC -1"},
      {"no alternates", "#LAYOUTSMAINTAG #NUMLAYOUTS 1 #TILESETSMAINTAG #NUMTILESETS 1 #LEVELSMAINTAG #NUMLEVELS 1 "
                        "#LEVEL1 #NUMLEVELALTERNATES 0", "#NUMLEVELALTERNATES 0"},
      {"a tile record missing", WithoutSecondTile(),        "CPyramidTile::LoadAndSet could not find item #TILE2"},
      {"a row at the largest x", WithLayoutNumber("#X", "2147483647"), "places #TILE1 of #LAYER1 #ROW1 at 2147483667,107"},
      {"a row at the smallest y", WithLayoutNumber("#Y", "-2147483648"), "#TILE1 of #LAYER1 #ROW1 at 25,-2147483548"},
      {"a huge spacing", WithLayoutNumber("#TILEXSPACING", "2147483647"), "places #TILE2 of #LAYER1 #ROW1 at 2147483672"},
      {"an offset a pixel too far", WithLayoutNumber("#XOFFSET", "1048374"), "#TILE4 of #LAYER1 #ROW1 at 1048577,107, off"},
  };
  for (const Case& c : cases) {
    PyramidBoardData data;
    const std::string error = ReadText(c.text, 1, &data);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    // Whatever the fault, and whether the reader or the check found it, the message must also
    // carry kPyramidUnit.
    EXPECT_NE(error.find(kPyramidUnit), std::string::npos) << c.what << ": " << error;
  }
  PyramidBoardData data;
  EXPECT_EQ(ReadText(Catalogue(kFour), 1, &data), "");
  // #XOFFSET 20, the row's #X 5 and two spacings of 66 make 157; the y is 100 + 7.
  EXPECT_EQ(data.tiles[2].x, 20 + 5 + 2 * 66);
  EXPECT_EQ(data.tiles[2].y, 107);
  // The farthest a tile may stand is still read.
  EXPECT_EQ(ReadText(WithLayoutNumber("#XOFFSET", "1048373"), 1, &data), "");
  EXPECT_EQ(data.tiles[3].x, 1048576);
}

}  // namespace
