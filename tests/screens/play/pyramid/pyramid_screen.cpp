/*
 * Builds the text of a small pyramid catalogue from a FixtureBoard and the scripts that play on
 * it. A test overlays BoardText's result on the catalogue and runs the game. DealtFaces then reads
 * from the debug log which face each tile got, and ClearBoard turns those faces into clicks. The
 * faces are matched to tiles by position, so the board's tiles must be listed row by row, the
 * order in which BoardText writes them.
 */
#include "tests/screens/play/pyramid/pyramid_screen.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace pyramidtest {

namespace {

constexpr const char* kFaces[] = {"apple", "pear", "plum", "lemon", "grape", "cherry", "banana", "melon", "orange",
                                  "peach"};

}  // namespace

// Leaves the links empty so that BoardText fills them in. Pairs(4) gives (0,0), (0,1), (1,0),
// (1,1); an odd count leaves the last row with a single tile.
std::vector<FixtureTile> Pairs(int count) {
  std::vector<FixtureTile> tiles;
  for (int i = 0; i < count; ++i) tiles.push_back({i / 2, i % 2, ""});
  return tiles;
}

std::string BoardText(const FixtureBoard& board) {
  std::ostringstream t;
  std::ostringstream record;
  record << "#TILESET FIXTURE\n#LAYOUTSET ROWS\n#PERCENTMOVABLE " << board.percentMovable << "\n#NUMMOVABLE "
         << board.numMovable << "\n#MINMOVABLE " << board.minMovable << "\n#TIMERMUSIC " << board.timerMusic << "\n";
  t << "#LEVELSMAINTAG\n#NUMLEVELS " << board.levels << "\n";
  for (int level = 1; level <= board.levels; ++level) {
    t << "#LEVEL" << level << "\n#NUMLEVELALTERNATES 1\n#LEVEL" << level << "ALTERNATE1\n" << record.str();
  }
  t << "#DEMOMAINTAG\n" << record.str();
  t << "#TILESETSMAINTAG\n#NUMTILESETS 1\nFIXTURE\n#NUMTILEBITMAPS " << board.allowances.size() << "\n#FILENAMES\n";
  for (size_t f = 0; f < board.allowances.size(); ++f) {
    // The 10 is the length of kFaces: an eleventh allowance starts again at "apple".
    const char* name = kFaces[f % 10];
    t << "bitmap\\pyramid\\" << name << ".jpg " << board.allowances[f] << " audio\\pyramid\\" << name
      << ".wav audio\\silence.wav\n";
  }
  int rows = 0;
  for (const FixtureTile& tile : board.tiles) rows = std::max(rows, tile.row + 1);
  const int count = static_cast<int>(board.tiles.size());
  // numTiles replaces only this total; the layer and row counts below still come from the real
  // tiles.
  t << "#LAYOUTSMAINTAG\n#NUMLAYOUTS 1\nROWS\n#TILEXSPACING " << kTilePitch << "\n#XOFFSET " << kRowX
    << "\n#YOFFSET " << kRowY << "\n#NUMTILES " << (board.numTiles >= 0 ? board.numTiles : count)
    << "\n#NUMLAYERS 1\n#LAYER1\n#NUMTILES " << count << "\n#NUMROWS " << rows << "\n";
  // Runs on across rows, counting tiles from 0, so index + 1 names the right-hand neighbour. For
  // Pairs(4), tiles 0 and 2 link east to 1 and 3, which get "EAST 0".
  int index = 0;
  for (int row = 0; row < rows; ++row) {
    std::vector<const FixtureTile*> inRow;
    for (const FixtureTile& tile : board.tiles) {
      if (tile.row == row) inRow.push_back(&tile);
    }
    // The step of 50 has to agree with TileY, or clicks miss the lower rows.
    t << "#ROW" << row + 1 << "\n#NUMTILES " << inRow.size() << "\n#X 0\n#Y " << row * 50 << "\n";
    for (size_t k = 0; k < inRow.size(); ++k, ++index) {
      std::string links = inRow[k]->links;
      if (links.empty()) {
        links = k + 1 < inRow.size() ? "EAST 1 " + std::to_string(index + 1) + " BOTTOM 0" : "EAST 0 BOTTOM 0";
      }
      t << "#TILE" << k + 1 << " " << links << "\n";
    }
  }
  return t.str();
}

void PyramidRun::SetUp() {
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_SEED", "7");
  StandIns({kGameIdHub, kGameIdCurriculum});
}

std::vector<int> PyramidRun::DealtFaces() const {
  std::vector<int> faces;
  for (const std::string& line : DebugLogLines()) {
    const size_t at = line.find("PYRAMIDGAME::DealFaces - faces");
    if (at == std::string::npos) continue;
    // Each later deal replaces the earlier one, so the last is returned.
    faces.clear();
    // 30 is the length of the text searched for above; change both together.
    std::istringstream numbers(line.substr(at + 30));
    for (int face; numbers >> face;) faces.push_back(face);
  }
  return faces;
}

Script IntoTheBlockHunt() {
  return signintest::kSkipIntroToList + Script()
                                            .Key("s")
                                            .Wait(300)
                                            .Text(std::to_string(kGameIdBlockHunt))
                                            .Key("enter")
                                            .Wait(kStartDelay + 300);
}

Script Choose(int x, int wait) { return Script().Click(x, kChoiceY).Wait(wait); }

// Faces 0 1 1 0 give clicks on tiles 0 and 3, then 1 and 2. A face without a partner is not
// clicked. `faces` must not be longer than board.tiles, which it indexes.
Script ClearBoard(const FixtureBoard& board, const std::vector<int>& faces, int wait) {
  Script script;
  const auto click = [&](size_t i) {
    const FixtureTile& tile = board.tiles[i];
    script.Click(TileX(tile.column), TileY(tile.row));
  };
  std::vector<bool> taken(faces.size(), false);
  for (size_t i = 0; i < faces.size(); ++i) {
    if (taken[i]) continue;
    for (size_t j = i + 1; j < faces.size(); ++j) {
      if (taken[j] || faces[j] != faces[i]) continue;
      taken[i] = taken[j] = true;
      click(i);
      script.Wait(200);
      click(j);
      script.Wait(wait);
      break;
    }
  }
  return script;
}

}  // namespace pyramidtest
