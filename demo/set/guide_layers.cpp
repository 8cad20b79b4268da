#include "demo/set/guide_layers.h"

#include "objects/guides/soldier_guide.h"
#include "platform/screen_size.h"

namespace demoset {
namespace {
// The guide layers' own helpers, apart from the other checks' (the set's
// files are compiled together in some builds).
namespace guidelayers {

// His frames stand on the screen's bottom: the height of the standing
// picture, as the program aligns him; 0 when the set lacks it.
int SoldierTop(bool alternateLook) {
  const MediaFile* stand =
      FindMediaFile(alternateLook ? CSoldierGuide::kAlternateStandPicture : CSoldierGuide::kStandPicture);
  return stand != nullptr ? platform::kScreenHeight - stand->height : 0;
}

}  // namespace guidelayers
}  // namespace

ScreenLayer StandingSoldier(int x, bool alternateLook) {
  const char* picture = alternateLook ? CSoldierGuide::kAlternateStandPicture : CSoldierGuide::kStandPicture;
  return {"the exit soldier", picture, 0, x, guidelayers::SoldierTop(alternateLook)};
}

std::vector<ScreenLayer> LeavingSoldier(int x) {
  const int top = guidelayers::SoldierTop(false);
  std::vector<ScreenLayer> layers;
  int frame = 0;
  const auto walking = [&](int at, int y) {
    ScreenLayer step{"the exit soldier walking off", CSoldierGuide::kWalkRightPicture, frame, at, y};
    step.leaves = true;
    layers.push_back(step);
    frame = (frame + 1) % CSoldierGuide::kWalkStripFrames;
  };
  // The hop: up a step a frame, then down again.
  for (int up = 1; up <= CSoldierGuide::kHopUpLast; ++up) walking(x, top - up * CSoldierGuide::kSpeedY);
  for (int at = x; at < CSoldierGuide::kRightEdge; at += CSoldierGuide::kSpeedX) walking(at, top);
  return layers;
}

}  // namespace demoset
