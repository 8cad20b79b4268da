// Runs the face game's catalogue readers over any bytes as face.dat: the
// layout and every section the word list takes. Beyond not crashing, checks
// what must hold for every input: sizes within the screen's reach, bounded
// counts and word lengths, sections that can make puzzles, and a puzzle
// set up from each of them with one right face per column, different parts
// and pictures of the counts there are.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "play/face/face_data.h"
#include "play/face/face_puzzle.h"
#include "play/face/face_word_list.h"
#include "tests/fuzz/fuzz_bytes.h"

namespace {

using fuzzbytes::Check;
using fuzzbytes::OpenBytes;

void CheckColumn(const std::array<FacePuzzleFace, kFaceRows>& column) {
  std::set<std::string> parts;
  int rights = 0;
  for (const FacePuzzleFace& face : column) {
    parts.insert(face.part);
    rights += face.right ? 1 : 0;
  }
  Check(rights == 1 && parts.size() == kFaceRows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = OpenBytes(data, size);
  if (file == nullptr) return 0;
  const FaceLayout layout = ReadFaceLayout(file);
  for (int extent : {layout.faceWidth, layout.faceHeight, layout.leftMargin, layout.rightMargin, layout.pictureLeft,
                     layout.pictureBottom, layout.galleryTop, layout.gallerySpacing, layout.answerBox.width}) {
    Check(extent >= 0 && extent <= kFaceMaxExtent);
  }
  for (int row : layout.rows) Check(row >= 0 && row <= kFaceMaxExtent);
  Check(layout.galleryItemsPerPage >= 1 && layout.galleryItemsPerPage <= kFaceMaxItemsPerPage);
  Check(layout.numSections >= 0 && layout.numSections <= kFaceMaxSections);
  Check(layout.males >= 0 && layout.females >= 0);

  CFaceWordList list;
  const int sections = list.Load(file, layout.numSections);
  Check(sections + static_cast<int>(list.Refused().size()) == layout.numSections);
  unsigned state = static_cast<unsigned>(size);
  const RandomSource random = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7fff);
  };
  const int males = layout.males > 0 ? layout.males : 1;
  for (int i = 0; i < sections; ++i) {
    const FaceSection& section = list.Section();
    Check(section.words.size() <= static_cast<size_t>(kFaceMaxWords));
    Check(section.pairs.size() <= static_cast<size_t>(kFaceMaxPairs));
    for (const std::string& word : section.words) Check(!word.empty() && word.size() <= kFaceWordLength);
    for (const FacePair& pair : section.pairs) {
      Check(pair.start.size() <= kFacePartLength && pair.end.size() <= kFacePartLength);
    }
    const std::string word = list.NextWord(random);
    Check(!word.empty());
    FacePuzzle puzzle;
    Check(SetUpFacePuzzle(section, word, {(size & 1) != 0, males, layout.females}, random, &puzzle));
    CheckColumn(puzzle.faces[kFaceStartColumn]);
    CheckColumn(puzzle.faces[kFaceEndColumn]);
    for (const auto& column : puzzle.faces) {
      for (const FacePuzzleFace& face : column) {
        Check(face.picture >= 1 && face.picture <= (face.sex == 'm' ? males : layout.females));
      }
    }
    list.NextSection();
  }
  std::fclose(file);
  return 0;
}
