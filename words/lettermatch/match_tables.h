// The letter matching's tables: the five scenes with their pictures, path
// files, voices and sounds, the items of every level and case (the sound
// that names each card), and the bird's scene-dependent lines.
#pragma once

#include <array>

namespace lettermatch {

inline constexpr int kScenes = 5;
inline constexpr int kLevels = 4;
inline constexpr int kCases = 5;
inline constexpr int kPairs = 7;
inline constexpr int kCardsPerTable = kLevels * kCases * kPairs;

struct Scene {
  const char* background;
  const char* walkStrip;
  const char* mothersStrip;
  const char* motherFile;
  const char* babyFile;
  int firstMotherVoice;
  int walkSound;
  int groupSound;
  int arrivalSound;
  const char* music;
  // The group FLIC of this scene's babies, shown at the end of the scene before.
  const char* groupFlic;
  int questionClip, reminderClip, wrongMotherClip, endClip;
};

inline constexpr std::array<Scene, kScenes> kSceneTable = {{
    {"bitmap\\match\\bgSheep.jpg", "bitmap\\match\\lambwalk.jpg", "bitmap\\match\\Sheepmom.jpg",
     "data\\match\\sheep.dat", "data\\match\\lamb.dat", 370, 450, 455, 463, "mus\\ce1.wav",
     "flic\\match\\lambs.fls", 18, 20, 21, 46},
    {"bitmap\\match\\bgApple.jpg", "bitmap\\match\\aplewalk.jpg", "bitmap\\match\\treeMom.jpg",
     "data\\match\\tree.dat", "data\\match\\apple.dat", 377, 451, 456, 470, "mus\\ce2.wav",
     "flic\\match\\apples.fls", 29, 28, 30, 47},
    {"bitmap\\match\\bgChick.jpg", "bitmap\\match\\chicwalk.jpg", "bitmap\\match\\chicmom.jpg",
     "data\\match\\hen.dat", "data\\match\\chic.dat", 384, 452, 457, 473, "mus\\ce3.wav",
     "flic\\match\\chicks.fls", 40, 41, 42, 48},
    {"bitmap\\match\\bgFrog.jpg", "bitmap\\match\\tadpwalk.jpg", "bitmap\\match\\frogmom.jpg",
     "data\\match\\frog.dat", "data\\match\\tadpole.dat", 391, 453, 458, 471, "mus\\ce4.wav",
     "flic\\match\\tadpoles.fls", 43, 44, 45, 49},
    {"bitmap\\match\\bgDino.jpg", "bitmap\\match\\dinoWalk.jpg", "bitmap\\match\\dinoMom.jpg",
     "data\\match\\dino.dat", "data\\match\\dinobab.dat", 398, 454, 459, 472, "mus\\ce5.wav",
     "flic\\match\\dinos.fls", 18, 20, 21, 60},
}};

// The sound that names card `slot` of (level, case).
inline constexpr std::array<std::array<std::array<int, kPairs>, kCases>, kLevels> kItemSounds = {{
    {{{165, 164, 175, 153, 150, 166, 156},
      {168, 171, 160, 151, 163, 154, 159},
      {152, 174, 172, 167, 158, 161, 162},
      {173, 170, 152, 157, 155, 169, 150},
      {165, 159, 160, 167, 166, 161, 153}}},
    {{{200, 201, 202, 203, 204, 205, 206},
      {210, 211, 212, 213, 214, 215, 216},
      {220, 221, 222, 223, 224, 225, 226},
      {230, 231, 232, 233, 211, 234, 235},
      {240, 241, 242, 243, 244, 245, 246}}},
    {{{250, 251, 252, 253, 254, 255, 256},
      {260, 261, 262, 263, 264, 265, 266},
      {261, 254, 270, 262, 271, 256, 264},
      {272, 273, 274, 270, 265, 275, 260},
      {250, 255, 280, 281, 263, 271, 264}}},
    {{{300, 301, 302, 303, 304, 305, 306},
      {310, 311, 312, 313, 303, 314, 315},
      {320, 302, 314, 321, 304, 301, 300},
      {315, 304, 322, 323, 312, 320, 311},
      {303, 323, 321, 306, 324, 313, 300}}},
}};
// At level 3 the short form of an item is its long form's sound + 40.
inline constexpr int kShortFormOffset = 40;

// A card strip's name parts: level prefix and kind ("%s%s%02d.jpg").
inline constexpr std::array<const char*, kLevels> kLevelPrefix = {"game", "word", "abrv", "cont"};
inline constexpr const char* kBabyCardKind = "lc";
inline constexpr const char* kMotherCardKind = "uc";
inline constexpr const char* kBabyYellowKind = "LY";
inline constexpr const char* kMotherYellowKind = "UY";

// Where a game stands: scene, level and case.
struct Position {
  int scene = 0;
  int level = 0;
  int letterCase = 0;
  bool announce = false;
  bool operator==(const Position&) const = default;
};

// The position after a game with `gameWrong` wrong clicks: none raises the
// level (at the top level the case goes on) and restarts the cases, four or
// more lower it; the case and the scene move on, both wrapping. With
// `keep` (the debug keys' choice) the position stays.
Position NextSession(Position position, int gameWrong, bool keep);

// Whether a game earns the brain item: at least half its answers right.
bool EarnsBrainItem(int right, int wrong);

// A value of the record that indexes the tables: outside 0..limit-1 it counts as 0.
inline int CheckedIndex(int value, int limit) { return value >= 0 && value < limit ? value : 0; }

}  // namespace lettermatch
