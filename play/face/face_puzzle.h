// Setting up one face puzzle: which part each of the six faces says, which
// face is the right one in each column, which faces take clicks, and the
// picture each face shows. Pure: the numbers come from `random`.
#pragma once

#include <array>
#include <string>

#include "play/face/face_data.h"
#include "shell/game/random_draw.h"

struct FacePuzzleFace {
  std::string part;
  bool right = false;
  bool active = true;
  char sex = 'm';
  int picture = 1;
};

enum FaceColumn : int { kFaceStartColumn = 0, kFaceEndColumn = 1 };

struct FacePuzzle {
  std::string word;
  // [column][row]
  std::array<std::array<FacePuzzleFace, kFaceRows>, 2> faces;
};

// The help flag D of the level, and the face pictures there are of each sex.
struct FacePuzzleRules {
  bool loneMiddleFace = false;
  int males = 0;
  int females = 0;
};

// Sets up `word` (spelt by a pair of `section`) into `puzzle`. In each
// column the right face takes the word's part and the other two parts of
// the section no other face of that column says; the rows are shuffled by
// 100 random swaps. With `loneMiddleFace`, a coin picks a column whose
// right face stands alone in the middle row (its other faces inactive).
// Each face's sex is drawn, and a picture of that sex not yet shown in this
// puzzle: the other sex's when its own are all shown, a shown one when both
// are; a sex without pictures is never drawn. False (the puzzle untouched)
// when the word has no pair, the section too few different parts, or
// neither sex a picture.
bool SetUpFacePuzzle(const FaceSection& section, const std::string& word, const FacePuzzleRules& rules,
                     const RandomSource& random, FacePuzzle* puzzle);
