// The host bird of the word activities (the Rored Azurado, the letter
// matching): a CBeeMT whose 58 frames come from six strips that each
// activity keeps in its own picture folder under the same names, cut into
// equal frames left to right: hover "d_Hvr01d.jpg" (4 frames, 0-3), talk
// "d_Tlk01d.jpg" (38, 4-41), fly left "d_pth01c.jpg" (4, 42-45), point left
// "d_pnt01c.jpg" (4, 46-49), fly right "d_pth01d.jpg" (4, 50-53) and point
// right "d_pnt01d.jpg" (4, 54-57).
#pragma once

#include <span>

#include "objects/anim/bee_mt.h"
#include "platform/input.h"

class CObjectOwner;

// The bird's sounds: two pause sounds (the mouth rests while they play),
// its looping flying sound, and the first and last of its voice clips.
struct BirdSounds {
  int pause1;
  int pause2;
  int flying;
  int voiceFirst;
  int voiceLast;
};

inline constexpr BeeStrip kWordBirdStrips[] = {
    {"d_Hvr01d.jpg", 4}, {"d_Tlk01d.jpg", 38}, {"d_pth01c.jpg", 4},
    {"d_pnt01c.jpg", 4}, {"d_pth01d.jpg", 4},  {"d_pnt01d.jpg", 4},
};

// LoadBirdBitmaps: cuts the six strips of `folder` ("bitmap\\curtain\\",
// ending in a backslash) into `frames`, then sets the bird up on them for
// `owner`: at (x, y) and back there by ResetOrigXY, step 1, 1, hovering on
// frames 0-3, visible and animating, both actions empty, with `sounds`. A
// strip that cannot be had leaves its frames empty (not drawn, never hit).
// The number of frames loaded.
int LoadBirdBitmaps(CBeeMT& bird, std::span<CMySpriteMT, CBeeMT::kFrameCount> frames, const char* folder,
                    CObjectOwner* owner, int x, int y, const BirdSounds& sounds);

// Where the bird's pointing finger is measured from inside its frame: the
// middle of its first hover frame (half its width and height). A bird that
// points at a thing flies to the thing's point less this offset.
platform::Point BirdPointingOffset(const CBeeMT& bird);

// Where the bird flies to point at the middle of a thing at (x, y), `width`
// by `height`: that middle less the pointing offset, 20 pixels right and 10
// down, so that the finger lands on the thing.
platform::Point BirdPointFor(const CBeeMT& bird, int x, int y, int width, int height);
// Faces right and flies to `target` at the word birds' speed.
void FlyWordBirdTo(CBeeMT& bird, platform::Point target);
// Faces left and flies back to where it was set up, walking about there.
void FlyWordBirdHome(CBeeMT& bird);
// True once for each arrival at the flight's target (the arrival is taken).
bool WordBirdArrived(CBeeMT& bird);
