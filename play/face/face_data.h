// The face game's catalogue "data\face\english\face.dat": the layout of
// the screen (score box, faces, answer box, word picture, gallery), the
// limits of the adaptive rule, and the word sections:
//
//   #SCOREBOX  #SCOREBOXLEFTX 20 #SCOREBOXTOPY 20 #SCOREBOXWIDTH 90 #SCOREBOXHEIGHT 40
//   #ADAPTIVE  #NUMMISTAKESTOGODOWN 3 #NUMCORRECTTOGOUP 3
//   #FACES     #WIDTH 100 #HEIGHT 100 #LEFTMARGIN 20 #RIGHTMARGIN 20
//              #MALE 6 #FEMALE 6
//              #ANSWERBOXLEFTX .. #ANSWERBOXTOPY .. #ANSWERBOXWIDTH .. #ANSWERBOXHEIGHT ..
//              #ROWS 40 170 300
//              #PICTURELEFTX .. #PICTURETOPY .. #PICTURERIGHTX .. #PICTUREBOTTOMY ..
//   #GALLERY   #GALLERYNUMITEMSPERPAGE 5 #GALLERYLEFTX .. #GALLERYTOPY ..
//              #GALLERYRIGHTX .. #GALLERYBOTTOMY .. #GALLERYYSPACING ..
//   #ITEMS     #NUMSECTIONS 2
//   #SECTION1  #PICTURES 3 JAR CAT DOG   #CHOPPED 6 J AR C AT D OG ...
//
// Every reader takes the open file and bounds what it keeps; a section
// that cannot make a puzzle is refused with the reason.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr int kFaceMaxWords = 25;
inline constexpr int kFaceMaxPairs = 50;
inline constexpr int kFaceMaxSections = 100;
inline constexpr int kFaceWordLength = 9;
inline constexpr int kFacePartLength = 4;
inline constexpr int kFaceRows = 3;
// Sizes and places are kept within a screen's reach.
inline constexpr int kFaceMaxExtent = 640;
inline constexpr int kFaceMaxPictures = 999;
inline constexpr int kFaceMaxItemsPerPage = 50;

struct FaceBox {
  int left = 0, top = 0, width = 0, height = 0;
};

struct FaceLayout {
  bool hasScoreBox = false;
  FaceBox scoreBox;
  // The adaptive rule's limits (0 when missing: the level does not move).
  int mistakesToGoDown = 0;
  int correctToGoUp = 0;
  int faceWidth = 0, faceHeight = 0;
  int leftMargin = 0, rightMargin = 0;
  int males = 0, females = 0;
  FaceBox answerBox;
  std::array<int, kFaceRows> rows{};
  int pictureLeft = 0, pictureTop = 0, pictureRight = 0, pictureBottom = 0;
  int galleryItemsPerPage = 1;
  int galleryLeft = 0, galleryTop = 0, galleryRight = 0, galleryBottom = 0, gallerySpacing = 0;
  int numSections = 0;
};

// A start and an end of a word ("J" and "AR").
struct FacePair {
  std::string start;
  std::string end;
};

struct FaceSection {
  int number = 0;
  std::vector<std::string> words;  // the picture words, at most 25
  std::vector<FacePair> pairs;     // at most 50
};

// The layout and limits; what is missing stays as FaceLayout has it.
FaceLayout ReadFaceLayout(std::FILE* file);

// Reads "#SECTION<number>" into `section`. Empty when it can make puzzles;
// otherwise why not: missing, no picture word spelt by a pair, fewer than
// three different starts or ends.
std::string ReadFaceSection(std::FILE* file, int number, FaceSection* section);

// The pair whose start and end spell `word`; -1 when none does.
int FindSpellingPair(const FaceSection& section, const std::string& word);
