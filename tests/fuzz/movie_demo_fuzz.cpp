// Runs the demo file reader over any bytes. A refused file leaves the paths
// as they were; an accepted one holds two walkers of 0 to 150 points on the
// page, and walkers given them step forwards and backwards along them
// without leaving them, standing still at either end.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "movie/maker/demo_file.h"
#include "movie/maker/demo_walker.h"
#include "tests/fuzz/fuzz_bytes.h"

namespace {

using fuzzbytes::Check;

void Walk(const DemoWalkerPath& path) {
  CChildObjSTM walker;
  walker.SetPath(path);
  walker.SetXY(0, 0);
  walker.StartMoveForward();
  for (int step = 0; step <= path.count + 2; ++step) {
    walker.MoveNoFlip();
    Check(walker.m_nCurrentIndex >= -1 && walker.m_nCurrentIndex <= path.count);
    Check(walker.m_nX >= kDemoPointMin && walker.m_nX <= kDemoPointMax);
  }
  Check(walker.m_nDirection == CChildObjSTM::kStanding);
  walker.m_nDirection = CChildObjSTM::kBackward;
  for (int step = 0; step <= path.count + 2; ++step) {
    walker.MoveNoFlip();
    Check(walker.m_nCurrentIndex >= -1 && walker.m_nCurrentIndex <= path.count);
  }
  Check(walker.m_nDirection == CChildObjSTM::kStanding);
  Check(walker.m_bFacing == walker.m_bInitialFacing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = fuzzbytes::OpenBytes(data, size);
  if (file == nullptr) return 0;
  DemoWalkerPaths paths;
  paths[0].count = -7;
  const std::string error = ReadDemoWalkerPaths(file, &paths);
  std::fclose(file);
  if (!error.empty()) {
    Check(paths[0].count == -7);
    return 0;
  }
  for (const DemoWalkerPath& path : paths) {
    Check(path.count >= 0 && path.count <= kDemoWalkerMaxPoints);
    for (int i = 0; i < path.count; ++i) {
      Check(path.x[static_cast<size_t>(i)] >= kDemoPointMin && path.x[static_cast<size_t>(i)] <= kDemoPointMax);
      Check(path.y[static_cast<size_t>(i)] >= kDemoPointMin && path.y[static_cast<size_t>(i)] <= kDemoPointMax);
    }
    Walk(path);
  }
  return 0;
}
