// The composition game's data file "data\composit\english\composit.dat":
// where the scene picture, the object icons and the critic's pictures stand,
// the tolerances of the placement, and one block per scene.
//
//   #MSGCTDN 3  #NOANSWERTIMELIMIT 60  #LEFTX 114 #TOPY 40
//   #ICONLEFTX 22 #ICONTOPY 150  #POSTOLERANCE 10 #SIZETOLERANCE 6
//   #DELTAPERCENTINCREMENT 10  #CRITICBADPOS 71 154  #CRITICGOODPOS 329 154
//   #SCENES
//   #SCENE1
//     #HOME bitmap\composit\home1.jpg 110 90
//     #CRITIC #BAD ...bad1.jpg #GOOD ...good1.jpg #INTROVOICE audio\p47040.wav
//       #NUMCLICKABLES 2
//       ...badsun.jpg 20 10 ...goodsun.jpg 20 10 audio\p47041.wav audio\p47042.wav
//     #NUMOBJECTS 3
//       ...isun.jpg ...osun.jpg 300 20 40 120      (icon, object, target x y, smallest and largest width)
//     #BGR ...scene1.jpg ...scene1b.jpg ...scene1c.jpg
//     #FADE video\fade1.bik  #MOVIE video\movie1.bik
//
// The whole file is read once, when the game loads, and checked: the global
// tags looked for from the start of the file, each scene's tags only inside
// its own block (from its "#SCENE<n>" to the next scene's tag), every name
// cut to 519 characters and every number kept within what the screen can
// show. A fault (a tag missing, a count the file does not hold or a number
// out of its range) is told through CBadFileNotice: one message for the
// whole run, naming composit.dat and the first fault, the rest in the debug
// log. A scene whose block has a fault is left out of the board (its fade
// or movie name missing only loses that video); a fault of the places and
// tolerances every scene needs leaves every scene out.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

class CBadFileNotice;

inline constexpr const char* kCompositionDataFile = "data\\composit\\english\\composit.dat";
// How messages name the file.
inline constexpr const char* kCompositionDataName = "composit.dat";
inline constexpr const char* kCompositionNoFileMessage = "Can't open data file composit.dat";

inline constexpr int kCompositionScenes = 6;
inline constexpr int kMaxSceneObjects = 20;
inline constexpr int kMaxCriticClickables = 10;
// Names are read into buffers of this size, the terminating zero included.
inline constexpr size_t kCompositionNameSize = 520;

// A message of the scene's pictures (an object left out), as the program's
// message list shows it: its parts, each on a line of its own.
using CompositionMessage = std::vector<std::string>;
using CompositionMessages = std::vector<CompositionMessage>;

// The global tags, -1 each when missing.
struct CompositionSettings {
  int msgCountdown = -1;       // #MSGCTDN: wrong drops before the critic comments
  int noAnswerTimeLimit = -1;  // #NOANSWERTIMELIMIT, seconds
  int leftX = -1, topY = -1;   // the scene picture's top left
  int iconLeftX = -1, iconTopY = -1;
  int posTolerance = -1;
  int sizeTolerance = -1;
  int deltaPercent = -1;  // #DELTAPERCENTINCREMENT
  int criticBadX = -1, criticBadY = -1;
  int criticGoodX = -1, criticGoodY = -1;
};

// A scene's home icon, a strip of four frames.
struct SceneHome {
  bool found = false;
  std::string strip;
  int x = 0, y = 0;
};

// One clickable of the critic: the bad and the good version of a detail,
// each placed from its picture's position, and the question and answer.
struct CriticClickable {
  std::string badPicture;
  int badX = 0, badY = 0;
  std::string goodPicture;
  int goodX = 0, goodY = 0;
  std::string question;
  std::string answer;
};

struct SceneCritic {
  bool found = false;  // the critic was read whole
  std::string bad;
  std::string good;
  std::string introVoice;
  std::vector<CriticClickable> clickables;
};

// One object line: its icon and picture, where it belongs (from the scene
// picture's top left) and its smallest and largest width.
struct SceneObjectLine {
  std::string icon;
  std::string picture;
  int targetX = 0, targetY = 0;
  int minWidth = 0, maxWidth = 0;
};

struct SceneObjects {
  bool found = false;  // the objects and the backgrounds were read whole
  std::vector<SceneObjectLine> objects;
  std::string background;
  std::string secondBackground;  // shown after the fade
  std::string thirdPicture;      // read, not used
  std::string fade;              // #FADE
  std::string movie;             // #MOVIE
};

// One scene's block as read; `usable` when nothing it needs was at fault.
struct SceneData {
  bool usable = false;
  SceneHome home;
  SceneCritic critic;
  SceneObjects objects;
};

struct CompositionData {
  CompositionSettings settings;
  // The places and tolerances every scene needs were there and in range.
  bool settingsUsable = false;
  std::array<SceneData, kCompositionScenes> scenes;
};

// The data file opened for reading; null, after the message naming it
// (once per run), when it cannot be opened.
FILE* OpenCompositionData();
// Reads and checks the whole file, telling `notice` of every fault.
CompositionData ReadCompositionData(FILE* file, CBadFileNotice* notice);

// The parts, for ReadCompositionData and the tests. The global tags
// (`usable` set when the places and tolerances are all there and in range;
// #MSGCTDN and #NOANSWERTIMELIMIT out of range read as missing).
CompositionSettings ReadCompositionSettings(FILE* file, CBadFileNotice* notice, bool* usable);
// Scene `scene`'s (1 to 6) home icon, its critic, its objects and pictures.
SceneHome ReadSceneHome(FILE* file, int scene, CBadFileNotice* notice);
SceneCritic ReadSceneCritic(FILE* file, int scene, CBadFileNotice* notice);
SceneObjects ReadSceneObjects(FILE* file, int scene, CBadFileNotice* notice);
