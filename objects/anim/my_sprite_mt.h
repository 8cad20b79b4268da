// CMySpriteMT: one frame of an animated object: a sprite loaded from a
// picture file at a scale, with its own position, a mirror flag and its own
// blinking (every sixth group of three draws hidden).
#pragma once

#include <span>
#include <string>

#include "display/sprites/sprite.h"
#include "platform/input.h"
#include "platform/surface.h"

class CMySpriteMT {
 public:
  static constexpr int kBlinkCycle = 6;
  static constexpr int kHiddenBlinkDraws = 3;
  // The blink tick wraps here, a multiple of the cycle.
  static constexpr int kBlinkTickWrap = 9000;

  CMySpriteMT();
  virtual ~CMySpriteMT() = default;
  CMySpriteMT(const CMySpriteMT&) = delete;
  CMySpriteMT& operator=(const CMySpriteMT&) = delete;

  // Places the frame at (x, y) and, unless this file (compared without
  // case) is already loaded, loads the picture into the sprite at `scale`
  // percent. 1 when the frame holds the picture afterwards.
  int SetSprite1(const char* fileName, int x, int y, int scale, int id, int transparentColour);
  // The pixel of the scaled copy at column x, row y counted from the
  // bottom, the column mirrored when the frame is; 0 outside the copy.
  int GetBitScaled(int x, int y) const;
  // Strictly inside the frame at its own position.
  int IsHitBy(const platform::Point& point) const;
  // Inside, and the pixel under the point is not the transparent colour.
  int IsOpaqueAreaHitBy(const platform::Point& point) const;
  // A new scaled copy of w x h (nothing when the copy already has that size).
  void ScaleBmp(int width, int height);
  void StartBlinking();
  void StopBlinking() { m_bBlinking = 0; }

  // At its own position / at (x, y): every pixel copied when `opaque` is
  // set, else pixel 0 transparent; while blinking, three of every six draws
  // show nothing.
  void Draw(int opaque);
  void DrawXY(int x, int y, int opaque);
  // The scaled copy (the full frame when there is none) / the full frame at
  // (x, y) into the default buffer, seen only inside `clip` (right and
  // bottom excluded), mirrored or not.
  void DrawInClippedRect(const platform::Rect& clip, int x, int y, int mirror);
  void DrawFullInClippedRect(const platform::Rect& clip, int x, int y, int mirror);
  // The full frame at (x, y), mirrored or not, no blinking.
  void DrawFull(int x, int y, int mirror);
  void ResetFlags();
  // Forgets the file and frees the sprite's pixels.
  virtual void Release();

  CKSprite m_Sprite;
  std::string m_szFileName;
  int m_bVisible;
  int m_bBlinking;
  int m_bMirrored;
  int m_bSpareFlag1;
  int m_bSpareFlag2;
  int m_nX, m_nY;
  int m_nOrigX, m_nOrigY;
  int m_nID;
  int m_nBlinkTick;
  int m_nBlinkCount;

 private:
  // Puts pixels of w x h with their top-left at (x, y) into the default
  // buffer, clipped to `clip` when given.
  void Put(const void* pixels, int width, int height, int x, int y, int mirror, const platform::Rect* clip);
};

// Cuts the picture `fileName` into frames.size() equal columns, one frame
// each, every frame at (x, y) with `transparentColour` (button, flip and
// disc strips, a bird's strips). A frame whose picture cannot be had is
// left empty. 1 when the picture loaded.
int LoadSpriteStripMT(const char* fileName, std::span<CMySpriteMT> frames, int x, int y, int transparentColour);
