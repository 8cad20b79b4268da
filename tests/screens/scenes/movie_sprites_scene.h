// What the movie sprites scene draws, shared by the scene and its test.
#pragma once

namespace moviescene {

inline constexpr int kFrameWidth = 60;
inline constexpr int kFrameHeight = 40;
inline constexpr int kHeadWidth = 10;
inline constexpr int kHeadHeight = 12;
inline constexpr int kBody[3] = {240, 140, 20};
inline constexpr int kHead[3] = {220, 0, 0};
inline constexpr int kBackground[3] = {90, 90, 90};
inline constexpr int kStageColour[3] = {0, 90, 40};

// Half off the stage's left edge, at depth (300 - 25) / 342 of the stage.
inline constexpr int kClippedX = 100, kClippedY = 300;
// At the stage's top, where the depth halves the size factor of 2.
inline constexpr int kSelectedX = 400, kSelectedY = 25;

}  // namespace moviescene
