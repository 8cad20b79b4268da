// The sprite record: a block of pixels cut out of a loaded picture, with
// brightened and scaled copies built on demand, drawn into a raster buffer
// with its top-left corner at (x, y). Every sprite that has been set up is
// entered in one program-wide list, so the shell can release all sprites of
// a game when the game ends.
#pragma once

#include <cstdint>

#include "common/utilities.h"

class CDib;

// Transparent colour of a sprite that has none. The draws themselves always
// treat pixel value 0 as transparent; the colour is for hit tests.
inline constexpr int kNoTransColor = -99;

class CSprite {
 public:
  CSprite();
  ~CSprite();
  // Listed sprites are known by their address: they stay where they are.
  CSprite(const CSprite&) = delete;
  CSprite& operator=(const CSprite&) = delete;

  // Empty record: no pixels, scale 100, no transparent colour, 1 byte a
  // pixel. Frees whatever the record held.
  void Reset();
  // Frees the pixels and the copies and takes the sprite off the list.
  void Release();
  void FreeBuffers();
  // The buffer the default draws and the scaler use; empties the list.
  static void SetupStatics(int buffer);

  // Copies w x h pixels whose bottom-left pixel is (x, y) of a picture of
  // `rowLength` pixels a row and `sourceHeight` rows (bottom row first, y
  // counted from the bottom). Pixels the rectangle takes from outside the
  // picture, or from no picture, are 0. 1, or 0 when the block cannot be
  // had (the sprite is then empty).
  int FSetSprite(int w, int h, const void* source, int x, int y, int rowLength, int sourceHeight, int transColor,
                 int bytesPerPixel);
  // The whole picture.
  int FSetSpriteFromDib(CDib* picture, int transColor);
  // The w x h rectangle at (x, y) of the picture (y from the bottom).
  int FSetSpriteFromRect(int w, int h, CDib* picture, int x, int y, int transColor);
  // A picture file, loaded for the copy and freed.
  int FSetSpriteFromFile(const char* fileName, int transColor);

  // The pixel at column x of line y, lines counted from 1 (top) to height
  // (bottom); 0 for a point outside the sprite.
  int GetBit(int x, int y) const;
  uint16_t GetTransColor() const { return static_cast<uint16_t>(mTransColor); }
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }

  // Draws with the top-left at (x, y) into `buffer` and gives the active
  // buffer back. Sprites are put only on buffers of their own depth.
  void Draw(int x, int y, int buffer);          // clipped, 0 transparent
  void DrawOpaque(int x, int y, int buffer);    // every pixel
  void DrawDefault(int x, int y);               // Draw into the default buffer
  void DrawBright(int x, int y, int buffer);    // brightened by kBrightDelta
  void DrawBrightDefault(int x, int y);
  void DrawBrightBy(int x, int y, int buffer, int delta);
  void DrawBrightByOpaque(int x, int y, int buffer, int delta);
  void DrawDarkDefault(int x, int y);           // brightened by kDarkDelta
  // Unclipped, and only when the whole sprite lies in 0..maxX, 0..maxY.
  void DrawInRect(int x, int y, int buffer, int maxX, int maxY);
  // The copy scaled to w x h, into the default buffer.
  void DrawScaledTo(int x, int y, int w, int h);

  // Builds the brightened copy for `delta` unless it exists for it.
  void Prebrighten(int delta);
  // Builds the scaled copy at `percent` of the size.
  void DrawScaled(int percent);
  // Builds the scaled copy at w x h unless it has that size.
  void ScaleToSize(int w, int h);

  static constexpr int kBrightDelta = 80;
  static constexpr int kDarkDelta = -60;
  // Brightened channels stay in kDimmest..255, so no pixel becomes 0
  // (transparent).
  static constexpr int kDimmest = 30;

  int mWidth = 0;
  int mHeight = 0;
  MemoryBlock mBitmap;  // mWidth x mHeight pixels, rows bottom first
  MemoryBlock mBrightBitmap;
  int mBrightDelta = 0;
  MemoryBlock mScaledBitmap;
  int mScalePercent = 100;
  int mScaledWidth = 0;
  int mScaledHeight = 0;
  int mTransColor = kNoTransColor;
  int mRegistered = 0;
  int mBytesPerPixel = 1;
  // Which set-up the pixels come from: a number no earlier set-up of any
  // sprite had, 0 without pixels. A picture set up anew in the same record
  // (its pixels perhaps at the same address) is told apart by it.
  uint64_t mPixelsSerial = 0;

 protected:
  // The copy of FSetSprite; `keepCopies` leaves the brightness delta and
  // the scaled size alone, as CKSprite's set-up does.
  int CopyPixels(int w, int h, const void* source, int x, int y, int rowLength, int sourceHeight, int transColor,
                 int bytesPerPixel, bool keepCopies);
  // Builds the scaled copy at the given size.
  void BuildScaled(int w, int h);
};

// The same record with a second set of set-up operations: rows aligned to
// 4 pixels on request and a scaled copy built at once.
class CKSprite : public CSprite {
 public:
  // As FSetSprite, the row length being the source width, rounded up to a
  // multiple of 4 when alignW is set; nScale > 0 builds the scaled copy.
  int SetSpriteData(int w, int h, const void* source, int x, int y, int sourceWidth, int sourceHeight, int alignW,
                    int transColor, int bytesPerPixel, int nScale);
  int SetSprite(CDib* picture, int transColor, int nScale);
  int SetSpriteFromRect(int w, int h, CDib* picture, int x, int y, int transColor, int nScale);
  int SetSpriteFromFile(const char* fileName, int transColor, int nScale);
  // Frame `index` of a strip of `count` equal frames side by side.
  int SetSpriteFrame(int count, const void* source, int index, int sourceWidth, int sourceHeight, int alignW,
                     int transColor, int bytesPerPixel, int nScale);
};

// ---- The program-wide sprite list ------------------------------------------

inline constexpr int kMaxSprites = 1000;
extern CSprite* GSpriteArray[kMaxSprites];
// Index of the last entry, -1 when the list is empty.
extern int GMaxSpritesInArray;
// The default buffer of the sprites.
extern int GSpriteVB;

void ResetSpriteArray();
// 1, or 0 after "ERROR: Too many sprites" when the list is full.
int AddSpriteToArray(CSprite* sprite);
// 1, or 0 when the sprite is not listed.
int RemoveSpriteFromArray(CSprite* sprite);
// Releases every listed sprite, the last first; the list ends empty. 1.
int ReleaseAllSprites();

// Cuts a picture into `count` frames of picture width / count pixels, full
// height, transparent colour 0, into sprites[0..count-1]. 1.
int LoadSpriteStrip(int count, const char* fileName, CSprite* sprites);
// The same from a loaded picture.
int CutSpriteStrip(int count, const CDib& picture, CSprite* sprites);
