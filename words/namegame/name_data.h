// The name game's data file "data\name\english\name.dat": the world's
// origin, the people's names and where a portrait stands, the talking
// figures of the letter stage, and one section per continent with its areas.
//
//   #WORLD      #LEFT 40 #TOP 70
//   #PORTRAIT   #NUMNAMES 8  ANNA BEN ...  #LEFTX 470 #TOPY 90
//   #TALKING    #LEFTX 60 #TOPY 40 160 280  #NUMALTERNATES 3
//               #TALK1 bitmap\name\owl.jpg o  #TALK2 ...
//   #CONTINENTS #NUMCONTINENTS 2  #CONTINENT1 #ISLAND  #CONTINENT2 #VALLEY
//   #ISLAND     #NUMAREAS 3 #LASTLETTER c
//               #AREAS 1 a ALPS alps.jpg 0 0 a b c audio\name\alps.wav 0  ...
//               #BITMAPS bitmap\name\map1.jpg bitmap\name\mask1.png
//               #INTROVOICE ... #MAPPICTURE ... #MAP ... #MAPVOICE ...
//               #MAPENDVOICE ... #MAPENDVOICE2 ...
//
// Every value is checked as it is read: counts within their ranges, words
// cut to their fields, an area's mask value within 1..255, and a name for
// every area's letter. A part that fails says why in a text for the
// program's message box, and the game does not play it.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kNameDataFile = "data\\name\\english\\name.dat";

inline constexpr int kNameMaxPeople = 52;
inline constexpr int kNameMaxAreas = 10;
inline constexpr int kNameFigures = 3;
// Field sizes, the terminating zero included.
inline constexpr int kNamePersonSize = 15;
inline constexpr int kNameAreaNameSize = 20;
inline constexpr int kNameWaveSize = 520;
// Picture and section names.
inline constexpr int kNameWordSize = 260;

// One talking figure of "#TALKING": its picture and its own letter.
struct NameTalker {
  std::string picture;
  char letter = ' ';
};

// What the file holds outside the continents.
struct NameWorldData {
  int left = 0;
  int top = 0;
  // The first #NUMNAMES names.
  std::vector<std::string> people;
  int portraitX = 0;
  int portraitY = 0;
  int figureX = 0;
  std::array<int, kNameFigures> figureY{};
  std::vector<NameTalker> talkers;
  // The continents' section names, in order.
  std::vector<std::string> continents;
  // Empty when the part is fit to play; otherwise why it is not.
  std::string problem;
};

// One area record of a continent.
struct NameArea {
  int value = 0;  // its pixels' value in the mask
  char letter = ' ';
  std::string name;
  std::string picture;  // under "bitmap\name\"
  int x = 0, y = 0;     // from the world's origin
  std::array<char, kNameFigures> shownLetters{};
  std::string wave;
};

struct NameContinent {
  std::string section;
  char lastLetter = ' ';
  std::vector<NameArea> areas;
  std::string mapPicture;
  std::string maskPicture;
  std::string introVoice;
  std::string mapStagePicture;
  std::string mapObject;
  std::string mapVoice;
  std::string mapEndVoice;
  std::string mapEndVoice2;
};

// Reads "#WORLD", "#PORTRAIT", "#TALKING" and "#CONTINENTS". The problem
// is set when #NUMNAMES lies outside 1..52, #NUMALTERNATES is below 3 (three
// different figures are drawn), or there is no continent.
NameWorldData ReadNameWorld(FILE* file);

// The continent to play for the record's index: 1 for an index below 1 or
// above `count`.
int NameContinentToPlay(int index, int count);

// Reads continent `number` (1-based, within the world's list) into `out`.
// False, with `problem` set to the message's text, when the section is
// missing, has no #AREAS tag, #NUMAREAS lies outside 1..10, a record cannot
// be read or has a mask value outside 1..255, or no name begins with an
// area's letter.
bool ReadNameContinent(FILE* file, const NameWorldData& world, int number, NameContinent& out, std::string& problem);

// Whether a name begins with the letter (either case).
bool NameBeginsWith(const std::string& name, char letter);
