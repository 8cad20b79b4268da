#include "play/face/face_puzzle.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr int kSwaps = 100;
// A distractor's draw tries this often before it takes the first free part.
constexpr int kDrawTries = 50;

int Draw(const RandomSource& random, int n) {
  int r = random() % n;
  return r < 0 ? r + n : r;
}

// One column: `right` (the word's part) first in the row order, then two
// other parts of `parts` (the start or the end of every pair), each once.
bool FillColumn(const std::vector<std::string>& parts, const std::string& right, bool shuffle,
                const RandomSource& random, std::array<FacePuzzleFace, kFaceRows>& column) {
  std::array<int, kFaceRows> order{1, 0, 2};
  if (shuffle) {
    order = {0, 1, 2};
    for (int swap = 0; swap < kSwaps; ++swap) std::swap(order[Draw(random, 3)], order[Draw(random, 3)]);
  }
  // A pair's part is taken once per column: a part taken marks every pair
  // that has it.
  const std::size_t n = parts.size();
  const std::unique_ptr<bool[]> used(new bool[n]());
  const std::span<bool> flags(used.get(), n);
  auto take = [&](const std::string& part) {
    for (std::size_t i = 0; i < n; ++i) {
      if (parts[i] == part) flags[i] = true;
    }
  };
  take(right);
  column[order[0]] = FacePuzzleFace{right, true, true};
  for (int k = 1; k < kFaceRows; ++k) {
    const int pick = DrawFreeItem(flags, random, kDrawTries);
    if (pick < 0) return false;
    const std::string part = parts[static_cast<std::size_t>(pick)];
    take(part);
    column[order[k]] = FacePuzzleFace{part, false, true};
  }
  return true;
}

}  // namespace

bool SetUpFacePuzzle(const FaceSection& section, const std::string& word, const FacePuzzleRules& rules,
                     const RandomSource& random, FacePuzzle* puzzle) {
  const int pair = FindSpellingPair(section, word);
  if (pair < 0 || (rules.males <= 0 && rules.females <= 0)) return false;
  std::vector<std::string> starts, ends;
  for (const FacePair& p : section.pairs) {
    starts.push_back(p.start);
    ends.push_back(p.end);
  }
  FacePuzzle next;
  next.word = word;
  const bool coin = random() % 2 == 0;
  const bool loneStart = rules.loneMiddleFace && coin;
  const bool loneEnd = rules.loneMiddleFace && !coin;
  const FacePair& spelling = section.pairs[static_cast<std::size_t>(pair)];
  if (!FillColumn(starts, spelling.start, !loneStart, random, next.faces[kFaceStartColumn])) return false;
  if (!FillColumn(ends, spelling.end, !loneEnd, random, next.faces[kFaceEndColumn])) return false;
  for (int column : {kFaceStartColumn, kFaceEndColumn}) {
    const bool lone = column == kFaceStartColumn ? loneStart : loneEnd;
    if (!lone) continue;
    next.faces[column][0].active = false;
    next.faces[column][2].active = false;
  }
  // Pictures: none twice while a sex has one left.
  std::vector<bool> shownMale(static_cast<std::size_t>(std::max(rules.males, 0)) + 1, false);
  std::vector<bool> shownFemale(static_cast<std::size_t>(std::max(rules.females, 0)) + 1, false);
  int maleLeft = std::max(rules.males, 0), femaleLeft = std::max(rules.females, 0);
  for (auto& column : next.faces) {
    for (FacePuzzleFace& face : column) {
      bool male = rules.females <= 0 || (rules.males > 0 && random() % 2 == 0);
      if (male && maleLeft == 0 && femaleLeft > 0) male = false;
      if (!male && femaleLeft == 0 && maleLeft > 0) male = true;
      const int count = male ? rules.males : rules.females;
      std::vector<bool>& shown = male ? shownMale : shownFemale;
      int& left = male ? maleLeft : femaleLeft;
      int picture = Draw(random, count) + 1;
      if (left > 0) {
        // Drawn again while shown; after a few tries the first not shown.
        for (int t = 0; t < kDrawTries && shown[static_cast<std::size_t>(picture)]; ++t) {
          picture = Draw(random, count) + 1;
        }
        for (int p = 1; shown[static_cast<std::size_t>(picture)] && p <= count; ++p) picture = p;
        shown[static_cast<std::size_t>(picture)] = true;
        --left;
      }
      face.sex = male ? 'm' : 'f';
      face.picture = picture;
    }
  }
  *puzzle = std::move(next);
  return true;
}
