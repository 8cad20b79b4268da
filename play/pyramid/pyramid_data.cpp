// Reading pyramid.dat: the counts, the board of a level, its tile set and
// its layout with every tile's links.
#include "play/pyramid/pyramid_data.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/tagged_text.h"
#include "play/pyramid/pyramid_rules.h"

namespace {

// Reads a tagged text file into a PyramidBoardData and reports failure as a message, with an empty
// string meaning success. ReadPyramidData finds the record of the demonstration or of a level's
// random alternate, and that record names the tile set and the layout which are then looked up in
// their own sections. The helpers share the file position and mostly search forward from it, so
// the order of the reads has to match the order of the tags in the file. CheckPyramidBoard
// afterwards tests what can only be judged once the whole board is known, such as the links
// between tiles.
constexpr const char* kLayoutsTag = "#LAYOUTSMAINTAG";
constexpr const char* kTileSetsTag = "#TILESETSMAINTAG";
constexpr const char* kLevelsTag = "#LEVELSMAINTAG";
constexpr const char* kDemoTag = "#DEMOMAINTAG";
constexpr int kWordSize = 520;
// How far from the screen's corner a tile may be placed: well past any
// screen, and far from where sums of positions and sizes overflow.
constexpr int64_t kPyramidFarthestTile = 1 << 20;

std::string Located(const std::string& message, int line) {
  return message + "\n" + kPyramidUnit + ", line " + std::to_string(line);
}

// A macro, because __LINE__ has to be the line that reports the error; inside Located it would be
// the same for every message.
#define PYRAMID_ERROR(message) Located((message), __LINE__)

// Returns an empty string when no word could be read, which callers use as their sign that a list
// ended early.
std::string ReadWord(FILE* file) {
  std::array<char, kWordSize> word{};
  if (ReadNextWord(file, word.data(), word.size()) == 0) return {};
  return word.data();
}

// The number after `tag`, searched from here; false when the tag or the number is missing.
bool ReadTaggedInt(FILE* file, const char* tag, int* value) {
  if (SeekStringOnFile(file, tag, kSeekFromHere) < 0) return false;
  return ReadNextInt(file, value);
}

// Searches from the start of the file within the parent section, so the result does not depend on
// what was read before.
bool ReadTaggedIntIn(FILE* file, const char* tag, const char* parent, int* value) {
  if (SeekStringOnFileInParent(file, tag, parent, kSeekFromStart) < 0) return false;
  return ReadNextInt(file, value);
}

// "COUNT i i ..." after `tag`: at most four links, each read as it stands.
std::string ReadLinks(FILE* file, const char* tag, std::vector<int>* links) {
  int count = 0;
  if (!ReadTaggedInt(file, tag, &count)) return PYRAMID_ERROR("ERROR: could not find item " + std::string(tag));
  // The count is tested before the loop, so a damaged one cannot make it read on through the file.
  if (count < 0 || count > 4) {
    return PYRAMID_ERROR("ERROR: a tile has " + std::to_string(count) + " " + tag + " links; at most 4");
  }
  for (int i = 0; i < count; ++i) {
    int index = -1;
    if (!ReadNextInt(file, &index)) return PYRAMID_ERROR("ERROR: a tile's " + std::string(tag) + " links end early");
    // The index is not tested here, because it may name a tile that has not been read yet;
    // CheckPyramidBoard does it when the number of tiles is known.
    links->push_back(index);
  }
  return {};
}

// Expects the file to stand at the board's record, where ReadPyramidData has left it, and takes
// the tags in a fixed order. The two names it stores are what ReadTileSet and ReadLayout search
// for.
std::string ReadBoardRecord(FILE* file, PyramidBoardData* data) {
  PyramidBoardData& d = *data;
  if (SeekStringOnFile(file, "#TILESET", kSeekFromHere) < 0) return PYRAMID_ERROR("Tag not found: #TILESET");
  d.tileSet = ReadWord(file);
  if (SeekStringOnFile(file, "#LAYOUTSET", kSeekFromHere) < 0) return PYRAMID_ERROR("Tag not found: #LAYOUTSET");
  d.layout = ReadWord(file);
  if (!ReadTaggedInt(file, "#PERCENTMOVABLE", &d.percentMovable)) {
    return PYRAMID_ERROR("Tag not found: #PERCENTMOVABLE");
  }
  // #NUMMOVABLE is required only when the percentage is zero or less; otherwise it is not looked
  // for and numMovable keeps its initial value.
  if (d.percentMovable <= 0 && !ReadTaggedInt(file, "#NUMMOVABLE", &d.numMovable)) {
    return PYRAMID_ERROR("Tag not found: #NUMMOVABLE");
  }
  if (!ReadTaggedInt(file, "#MINMOVABLE", &d.minMovable)) return PYRAMID_ERROR("Tag not found: #MINMOVABLE");
  int music = 0;
  if (!ReadTaggedInt(file, "#TIMERMUSIC", &music)) return PYRAMID_ERROR("Tag not found: #TIMERMUSIC");
  if (music < 0 || music > kMaxPyramidTimerMusic) {
    return PYRAMID_ERROR("ERROR: #TIMERMUSIC " + std::to_string(music) + " is not 0 to " +
                         std::to_string(kMaxPyramidTimerMusic));
  }
  for (int i = 0; i < music; ++i) {
    std::string name = ReadWord(file);
    if (name.empty()) return PYRAMID_ERROR("ERROR: #TIMERMUSIC lists fewer files than it counts");
    d.timerMusic.push_back(std::move(name));
  }
  return {};
}

// Looks the set up by name from the start of the file, since the board's record stands in another
// section. Each face is a row of picture, allowance and two clips.
std::string ReadTileSet(FILE* file, PyramidBoardData* data) {
  if (SeekStringOnFileInParent(file, data->tileSet.c_str(), kTileSetsTag, kSeekFromStart) < 0) {
    return PYRAMID_ERROR("Tag not found: " + data->tileSet);
  }
  int faces = 0;
  if (!ReadTaggedInt(file, "#NUMTILEBITMAPS", &faces)) return PYRAMID_ERROR("Tag not found: #NUMTILEBITMAPS");
  if (faces < 1 || faces > kMaxPyramidFaces) {
    return PYRAMID_ERROR("ERROR: #NUMTILEBITMAPS " + std::to_string(faces) + " is not 1 to " +
                         std::to_string(kMaxPyramidFaces));
  }
  if (SeekStringOnFile(file, "#FILENAMES", kSeekFromHere) < 0) return PYRAMID_ERROR("Tag not found: #FILENAMES");
  for (int i = 0; i < faces; ++i) {
    PyramidFace face;
    face.picture = ReadWord(file);
    // A failed number is only remembered here, and the row is judged after its last word, so one
    // message covers both faults and can name the picture.
    const bool counted = ReadNextInt(file, &face.allowance);
    face.firstClip = ReadWord(file);
    face.secondClip = ReadWord(file);
    if (!counted || face.secondClip.empty()) return PYRAMID_ERROR("ERROR:  could not find item " + face.picture);
    data->faces.push_back(std::move(face));
  }
  return {};
}

// Walks layers, rows and tiles by tags numbered from 1. A tile's index is its place in this walk
// across all layers, and that is the number which the links of other tiles refer to.
std::string ReadLayout(FILE* file, PyramidBoardData* data) {
  PyramidBoardData& d = *data;
  if (SeekStringOnFileInParent(file, d.layout.c_str(), kLayoutsTag, kSeekFromStart) < 0) {
    return PYRAMID_ERROR("Tag not found: " + d.layout);
  }
  const std::pair<const char*, int*> header[] = {{"#TILEXSPACING", &d.xSpacing}, {"#XOFFSET", &d.xOffset},
                                                 {"#YOFFSET", &d.yOffset},       {"#NUMTILES", &d.numTiles},
                                                 {"#NUMLAYERS", &d.numLayers}};
  for (const auto& [tag, value] : header) {
    if (!ReadTaggedInt(file, tag, value)) return PYRAMID_ERROR(std::string("Tag not found: ") + tag);
  }
  if (d.numTiles < 1 || d.numTiles > kMaxPyramidTiles) {
    return PYRAMID_ERROR("ERROR: layout " + d.layout + " has #NUMTILES " + std::to_string(d.numTiles) +
                         "; a board holds 1 to " + std::to_string(kMaxPyramidTiles));
  }
  for (int layer = 1; layer <= d.numLayers; ++layer) {
    const std::string layerTag = "#LAYER" + std::to_string(layer);
    if (SeekStringOnFile(file, layerTag.c_str(), kSeekFromHere) < 0) return PYRAMID_ERROR("Tag not found: " + layerTag);
    int layerTiles = 0, rows = 0;
    if (!ReadTaggedInt(file, "#NUMTILES", &layerTiles) || !ReadTaggedInt(file, "#NUMROWS", &rows)) {
      return PYRAMID_ERROR("ERROR: tag not found under " + layerTag);
    }
    for (int row = 1; row <= rows; ++row) {
      const std::string rowTag = "#ROW" + std::to_string(row);
      if (SeekStringOnFile(file, rowTag.c_str(), kSeekFromHere) < 0) return PYRAMID_ERROR("Tag not found: " + rowTag);
      int rowTiles = 0, x = 0, y = 0;
      if (!ReadTaggedInt(file, "#NUMTILES", &rowTiles) || !ReadTaggedInt(file, "#X", &x) ||
          !ReadTaggedInt(file, "#Y", &y)) {
        return PYRAMID_ERROR("ERROR: tag not found under " + layerTag + " " + rowTag);
      }
      for (int t = 1; t <= rowTiles; ++t) {
        // Tested before each tile is read, so a row count that is too large cannot grow the list
        // past #NUMTILES. Too few tiles are left for CheckPyramidBoard to report.
        if (static_cast<int>(d.tiles.size()) >= d.numTiles) {
          return PYRAMID_ERROR("ERROR: layout " + d.layout + " holds more tiles than its #NUMTILES " +
                               std::to_string(d.numTiles));
        }
        const std::string tileTag = "#TILE" + std::to_string(t);
        if (SeekStringOnFile(file, tileTag.c_str(), kSeekFromHere) < 0) {
          return PYRAMID_ERROR("ERROR: CPyramidTile::LoadAndSet could not find item " + tileTag);
        }
        // Summed wide: every term comes from the file, and a damaged one
        // must not overflow. A tile placed far off any screen is refused.
        const int64_t tileX = int64_t{d.xOffset} + x + int64_t{t - 1} * d.xSpacing;
        const int64_t tileY = int64_t{d.yOffset} + y;
        // The limit is 1048576 either way, so the casts to int below cannot lose anything.
        if (std::max(std::abs(tileX), std::abs(tileY)) > kPyramidFarthestTile) {
          return PYRAMID_ERROR("ERROR: layout " + d.layout + " places " + tileTag + " of " + layerTag + " " + rowTag +
                               " at " + std::to_string(tileX) + "," + std::to_string(tileY) + ", off the screen");
        }
        PyramidTileRecord tile;
        tile.x = static_cast<int>(tileX);
        tile.y = static_cast<int>(tileY);
        std::string bad = ReadLinks(file, "EAST", &tile.east);
        if (bad.empty()) bad = ReadLinks(file, "BOTTOM", &tile.bottom);
        // Passed on unchanged, because ReadLinks has already added its own line to the message.
        if (!bad.empty()) return bad;
        d.tiles.push_back(std::move(tile));
      }
    }
  }
  return {};
}

}  // namespace

std::string PyramidDataName(const char* languageFolder) {
  const std::string format = kPyramidDataFormat;
  const size_t at = format.find("%s");
  // The two characters of %s are replaced by the folder, and a null folder counts as an empty one.
  // The format has to contain %s for the positions to be right.
  return format.substr(0, at) + (languageFolder ? languageFolder : "") + format.substr(at + 2);
}

std::string ReadPyramidData(FILE* file, int level, PyramidBoardData* data) {
  PyramidBoardData& d = *data;
  // Starts from an empty record, so no faces or tiles of an earlier read remain. After an error
  // the data may be partly filled and should not be laid.
  d = PyramidBoardData{};
  if (!ReadTaggedIntIn(file, "#NUMLAYOUTS", kLayoutsTag, &d.numLayouts)) {
    return PYRAMID_ERROR("Tag not found: #LAYOUTMAINTAG");
  }
  if (!ReadTaggedIntIn(file, "#NUMTILESETS", kTileSetsTag, &d.numTileSets)) {
    return PYRAMID_ERROR("Tag not found: #TILESETSMAINTAG");
  }
  if (!ReadTaggedIntIn(file, "#NUMLEVELS", kLevelsTag, &d.numLevels)) {
    return PYRAMID_ERROR("Tag not found: #LEVELSMAINTAG");
  }
  if (level == kPyramidDemoLevel) {
    d.level = level;
    if (SeekStringOnFile(file, kDemoTag, kSeekFromStart) < 0) return PYRAMID_ERROR("Tag not found: #DEMOMAINTAG");
  } else {
    if (d.numLevels < 1) return PYRAMID_ERROR("ERROR: #NUMLEVELS " + std::to_string(d.numLevels) + " names no level");
    // With 12 levels, 0 becomes 1, 15 becomes 12 and 7 stays 7.
    d.level = level < 1 ? 1 : (level > d.numLevels ? d.numLevels : level);
    const std::string levelTag = "#LEVEL" + std::to_string(d.level);
    int alternates = 0;
    if (SeekStringOnFileInParent(file, levelTag.c_str(), kLevelsTag, kSeekFromStart) < 0 ||
        !ReadTaggedInt(file, "#NUMLEVELALTERNATES", &alternates)) {
      return PYRAMID_ERROR("ERROR: PYRAMIDGAMEGAME tag not found: " + levelTag);
    }
    // Has to come before the draw, since a remainder by zero is undefined.
    if (alternates < 1) {
      return PYRAMID_ERROR("ERROR: " + levelTag + " has #NUMLEVELALTERNATES " + std::to_string(alternates));
    }
    // With 3 alternates the remainder is 0 to 2, so the result is 1 to 3; level 4 with alternate 2
    // then gives the tag #LEVEL4ALTERNATE2.
    d.alternate = std::rand() % alternates + 1;
    const std::string boardTag = levelTag + "ALTERNATE" + std::to_string(d.alternate);
    if (SeekStringOnFileInParent(file, boardTag.c_str(), kLevelsTag, kSeekFromStart) < 0) {
      return PYRAMID_ERROR("Tag not found: " + boardTag);
    }
  }
  std::string bad = ReadBoardRecord(file, data);
  // Each part is read only if the one before left no error, since the tile set and the layout are
  // found by names from the board's record.
  if (bad.empty()) bad = ReadTileSet(file, data);
  if (bad.empty()) bad = ReadLayout(file, data);
  return bad;
}

// Tests the board as a whole and returns the first fault found, or an empty string. LoadBoard
// calls it before it lays any tile.
std::string CheckPyramidBoard(const PyramidBoardData& d) {
  const std::string name = "ERROR: pyramid.dat layout " + d.layout;
  const int count = static_cast<int>(d.tiles.size());
  if (d.numTiles < 1 || d.numTiles > kMaxPyramidTiles || count != d.numTiles) {
    return PYRAMID_ERROR(name + ": #NUMTILES " + std::to_string(d.numTiles) + " but its layers hold " +
                         std::to_string(count) + " tiles");
  }
  for (int t = 0; t < count; ++t) {
    const PyramidTileRecord& tile = d.tiles[static_cast<size_t>(t)];
    if (tile.east.size() > 4 || tile.bottom.size() > 4) return PYRAMID_ERROR(name + ": a tile has more than 4 links");
    for (const std::vector<int>* links : {&tile.east, &tile.bottom}) {
      for (const int link : *links) {
        // On a board of 10 tiles a link must be 0 to 9 and may not name the tile that holds it.
        if (link < 0 || link >= count || link == t) {
          return PYRAMID_ERROR(name + ": tile " + std::to_string(t) + " links to tile " + std::to_string(link) +
                               ", not another tile of the board");
        }
      }
    }
  }
  if (d.faces.empty()) return PYRAMID_ERROR("ERROR: pyramid.dat tile set " + d.tileSet + " has no face");
  std::vector<int> allowances;
  for (const PyramidFace& face : d.faces) {
    // Only the upper end is tested here; a face with an allowance of zero or less gets through
    // this loop.
    if (face.allowance > kMaxPyramidTiles) {
      return PYRAMID_ERROR("ERROR: pyramid.dat tile set " + d.tileSet + ": " + face.picture + " allows " +
                           std::to_string(face.allowance) + " tiles");
    }
    allowances.push_back(face.allowance);
  }
  // DealFaces keeps drawing until it meets a face with allowance left, so it would never return if
  // the allowances ran out before the tiles did.
  if (!AllowancesCanReach(allowances, d.numTiles)) {
    return PYRAMID_ERROR("ERROR: pyramid.dat tile set " + d.tileSet + ": its faces' allowances cannot make " +
                         std::to_string(d.numTiles) + " tiles in pairs");
  }
  return {};
}
