// Runs the block hunt's pyramid.dat reader and its board checks over any
// bytes, for the demonstration and levels below, inside and beyond the
// catalogue. Beyond not crashing: a board that passes the checks can be
// laid as the game lays it: 1 to 80 tiles, every link another tile of the
// board and at most four of a kind, a face at least, and allowances that
// lowering two at a time brings to the tile count (which the lowering then
// does, without end in sight never).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "play/pyramid/pyramid_data.h"
#include "play/pyramid/pyramid_rules.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void ReadBoard(std::vector<char>& bytes, int level) {
  FILE* file = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
  if (file == nullptr) return;
  PyramidBoardData data;
  std::string error = ReadPyramidData(file, level, &data);
  std::fclose(file);
  if (error.empty()) error = CheckPyramidBoard(data);
  if (!error.empty()) {
    Check(error.find(kPyramidUnit) != std::string::npos);
    return;
  }
  const int count = static_cast<int>(data.tiles.size());
  Check(count >= 1 && count <= kMaxPyramidTiles && count == data.numTiles);
  for (int t = 0; t < count; ++t) {
    for (const std::vector<int>* links : {&data.tiles[t].east, &data.tiles[t].bottom}) {
      Check(links->size() <= 4);
      for (const int link : *links) Check(link >= 0 && link < count && link != t);
    }
  }
  Check(!data.faces.empty() && data.faces.size() <= static_cast<size_t>(kMaxPyramidFaces));
  Check(data.timerMusic.size() <= static_cast<size_t>(kMaxPyramidTimerMusic));
  if (level != kPyramidDemoLevel) Check(data.level >= 1 && data.level <= data.numLevels);
  std::vector<int> allowances;
  for (const PyramidFace& face : data.faces) allowances.push_back(face.allowance);
  LowerAllowances(allowances, count);
  Check(std::accumulate(allowances.begin(), allowances.end(), 0) == count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::srand(1);
  std::vector<char> bytes(data, data + size);
  for (const int level : {kPyramidDemoLevel, 0, 1, 2, 1000}) ReadBoard(bytes, level);
  return 0;
}
