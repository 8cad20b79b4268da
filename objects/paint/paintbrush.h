// CPaintbrush: the brush the child holds as the mouse cursor, a picture of
// a hand with a brush whose bristles take the colour last picked, shaded by
// a mask picture; and the test whether a colour is the brush's colour.
//
// The shading rule is shared with the colouring book's tinted hand: where a
// mask pixel counts, k = mask red x 100 / 256 and each component becomes
// k x colour / 100 (at most 255); elsewhere the picture keeps its pixel.
#pragma once

#include <cstdint>
#include <string>

#include "display/pictures/dib.h"

// One component shaded by a mask pixel's red: k = maskRed x 100 / 256, then
// k x component / 100, at most 255.
int ShadeComponent(int maskRed, int component);

// Which mask pixels shade the picture (the others keep its pixel).
using ShadeMaskTest = bool (*)(int maskRed, int maskGreen, int maskBlue);
// The brush's test: the mask's red is not 0.
bool MaskRedIsSet(int maskRed, int maskGreen, int maskBlue);

// Recolours `picture` in place with (red, green, blue) shaded by `mask`,
// pixel by pixel with both pictures' top-left corners together, where the
// test takes the mask pixel. Only where both 16-bit pictures have pixels.
void ShadePicture(CDib& picture, const CDib& mask, int red, int green, int blue, ShadeMaskTest test);

class CPaintbrush {
 public:
  CPaintbrush();
  ~CPaintbrush();
  CPaintbrush(const CPaintbrush&) = delete;
  CPaintbrush& operator=(const CPaintbrush&) = delete;

  // No pictures, components, size, offsets and tolerance 0, colour black.
  void Initialize();
  // Keeps the brush picture's name, loads the mask and the brush picture,
  // and takes the brush's size, the cursor offsets (0 and minus the height:
  // the picture stands above the point) and the tolerance. The two integers
  // are not used. A picture that does not load leaves its CDib empty.
  void Setup(const char* brushName, const char* maskName, int unused1, int unused2, int tolerance);
  // Takes the colour and recolours the brush picture with it.
  void SetColor(int red, int green, int blue);
  // True when every component of the colour lies within the tolerance of
  // the brush's; the answer goes to the debug log.
  bool CompareColor(int red, int green, int blue) const;
  // Colour black, and the brush picture loaded again from its name (the
  // recolouring undone). The mask stays.
  void Reset();
  // Frees both pictures; safe to call twice.
  void Release();

  std::string m_szBrushName;
  CDib m_MaskDib;
  CDib m_BrushDib;
  int m_nColor;
  int m_nRed, m_nGreen, m_nBlue;
  int m_nWidth, m_nHeight;
  int m_nCursorOffsetX, m_nCursorOffsetY;
  int m_nTolerance;
  // Grows whenever the brush picture is loaded, recoloured or freed: a
  // screen tells by it that the cursor it shows is still the brush's.
  uint64_t m_nPictureChanges = 0;
};
