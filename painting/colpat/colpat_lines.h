// The colouring book's rules on colours: a picture's lines made one colour
// when it loads, and which pixels of the hand mask tint the hand.
#pragma once

#include <cstddef>
#include <cstdint>

// The line colour's components, RGB(16, 16, 16).
inline constexpr int kColPatLineLevel = 16;
// A pixel this near the line colour (the sum of the three differences
// below it) is taken for a line.
inline constexpr int kColPatLineNearness = 50;

// Every pixel that is not 0 (unpainted) and lies near the line colour
// becomes exactly `lineColour`, so that fills stop at every line however
// the picture was compressed.
void CleanUpLines(uint16_t* pixels, size_t count, uint16_t lineColour);

// The hand's tint takes a mask pixel whose red, green and blue are all at
// least 1.
bool HandMaskTakes(int maskRed, int maskGreen, int maskBlue);
