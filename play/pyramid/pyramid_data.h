// pyramid.dat, the block hunt's catalogue ("data\pyramid\<language
// folder>\pyramid.dat"), a tagged text file:
//
//   #LEVELSMAINTAG #NUMLEVELS 3
//     #LEVEL1 #NUMLEVELALTERNATES 2
//     #LEVEL1ALTERNATE1                    a board
//       #TILESET FRUIT #LAYOUTSET SMALL
//       #PERCENTMOVABLE 0 #NUMMOVABLE 6 #MINMOVABLE 4
//       #TIMERMUSIC 2 mus\ptimer1.wav mus\ptimer2.wav
//   #DEMOMAINTAG                           the demonstration's board, as above
//   #TILESETSMAINTAG #NUMTILESETS 2
//     FRUIT #NUMTILEBITMAPS 10 #FILENAMES
//       bitmap\pyramid\apple.jpg 4 audio\apple.wav audio\silence.wav
//   #LAYOUTSMAINTAG #NUMLAYOUTS 2
//     SMALL #TILEXSPACING 62 #XOFFSET 30 #YOFFSET 140 #NUMTILES 20 #NUMLAYERS 2
//       #LAYER1 #NUMTILES 14 #NUMROWS 2
//         #ROW1 #NUMTILES 7 #X 0 #Y 0
//           #TILE1 EAST 1 1 BOTTOM 0        links: indices into the board
//
// A tile stands at (#XOFFSET + #X + (t - 1) x #TILEXSPACING, #YOFFSET + #Y)
// for the t-th tile of its row.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

inline constexpr int kMaxPyramidTiles = 80;
inline constexpr int kMaxPyramidFaces = 100;
// The first sound id of the timer music and the ids after it that are free.
inline constexpr int kPyramidTimerSoundId = 25;
inline constexpr int kMaxPyramidTimerMusic = 500 - kPyramidTimerSoundId;
// The level that stands for the demonstration's board.
inline constexpr int kPyramidDemoLevel = -9;

inline constexpr const char* kPyramidDataFormat = "data\\pyramid\\%s\\pyramid.dat";
inline constexpr const char* kPyramidCannotOpenMessage = "PYRAMIDGAME::Could not open data file";
// The unit the data errors name.
inline constexpr const char* kPyramidUnit = "PYRAMIDGameFlow";

struct PyramidFace {
  std::string picture;
  int allowance = 0;
  std::string firstClip;
  std::string secondClip;
};

struct PyramidTileRecord {
  int x = 0, y = 0;
  std::vector<int> east;
  std::vector<int> bottom;
};

struct PyramidBoardData {
  int numLayouts = 0, numTileSets = 0, numLevels = 0;
  // The level and alternate the board was read for (the demonstration's
  // board keeps the level it was asked with).
  int level = 1;
  int alternate = 1;
  std::string tileSet, layout;
  int percentMovable = 0, numMovable = 0, minMovable = 0;
  std::vector<std::string> timerMusic;
  std::vector<PyramidFace> faces;
  int xSpacing = 0, xOffset = 0, yOffset = 0, numTiles = 0, numLayers = 0;
  std::vector<PyramidTileRecord> tiles;
};

// Reads the board of `level` (kPyramidDemoLevel: the demonstration's),
// its alternate drawn with rand(). "" when the board can be laid, else the
// message that says why not, naming the unit and the line.
std::string ReadPyramidData(FILE* file, int level, PyramidBoardData* data);
// The checks before a board is laid: "#NUMTILES" 1 to 80 and the tiles the
// layers hold, links inside the board, at least one face, allowances 0 to
// 80 that lowering two at a time brings to "#NUMTILES". "" when it passes.
std::string CheckPyramidBoard(const PyramidBoardData& data);

std::string PyramidDataName(const char* languageFolder);
