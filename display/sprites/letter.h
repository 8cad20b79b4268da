// The program's colour font: glyphs cut out of a picture (a glyph strip) in
// which a marker line in a key colour shows where each glyph begins and how
// wide it is. Glyphs are 16-bit images drawn with pixel value 0 transparent.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kLetterGlyphs = 70;

// Glyph set sizes: letters and space; with digits; with punctuation; with
// the underline.
inline constexpr int kLetterSetLetters = 53;
inline constexpr int kLetterSetDigits = 63;
inline constexpr int kLetterSetPunctuation = 69;
inline constexpr int kLetterSetUnderline = 70;

// Where one glyph lies on the marker line.
struct GlyphSpan {
  int left = 0;
  int width = 0;
};

// Reads up to `count` glyphs off a marker line of `width` 16-bit pixels.
// From the start, each glyph is a run of key-coloured pixels ended by one
// that is not (A pixels with it), one pixel more, then the glyph's own run
// ended by one that is not (B pixels with it): the glyph starts after the
// first run and the pixel after it and is B - 1 wide; the next glyph starts
// A + B + 2 pixels on. A pixel is key-coloured when the differences of its
// three channels from the key's add up to less than 75. The scan stops at
// the line's end (a glyph run that reaches it ends there).
std::vector<GlyphSpan> FindGlyphSpans(const uint16_t* markerLine, int width, int red, int green, int blue, int count);

class CLetter {
 public:
  CLetter();
  ~CLetter();
  CLetter(const CLetter&) = delete;
  CLetter& operator=(const CLetter&) = delete;

  void Clear();
  void Release();
  // Cuts the glyphs out of the picture: 53 glyphs, 63 with digits, 69 with
  // punctuation too, 70 with the underline as well (asking for punctuation
  // or the underline without what they need shows a message and loads the
  // smaller set). 1, or 0 when the picture cannot be loaded as 16-bit
  // pixels (no glyphs then).
  int Load(const char* pictureName, int red, int green, int blue, int digits, int punctuation, int underline);
  // The cutting itself, on a 16-bit picture (rows bottom first, rowLength
  // pixels apart): the marker line is the second row from the top, the
  // glyphs take every row but the top and bottom ones. Returns the glyphs
  // found.
  int CutGlyphs(const uint16_t* pixels, int width, int rowLength, int height, int red, int green, int blue,
                int count);

  // 'A'-'Z' 0-25, ' ' 26, 'a'-'z' 27-52, '1'-'9' 53-61, '0' 62, then
  // "%/.,:'_" 63-69; -1 for anything else.
  static int GetCharIndex(char c);
  int GetCharWidth(char c) const;
  int GetStringWidth(const char* text) const;
  // The rectangle DrawString would fill: right = left + width, bottom = top
  // + glyph height.
  void GetStringRect(const char* text, int x, int y, int boxWidth, int boxHeight, int horizontal, int vertical,
                     int& left, int& right, int& top, int& bottom) const;

  // Alignment in the box at (x, y): horizontal 1 centred, 2 right, else
  // from x; vertical 1 centred, 3 at the bottom, else from y.
  void DrawString(const char* text, int x, int y, int boxWidth, int boxHeight, int horizontal, int vertical, int vb);
  // Only the characters first..last of the text, where the whole text would
  // stand; unclipped (cut to the buffer).
  void DrawStringRange(const char* text, int first, int last, int x, int y, int boxWidth, int boxHeight,
                       int horizontal, int vertical, int vb);
  // Each glyph lightened towards white by the fade level; every 8th call of
  // any CLetter raises this font's level by one.
  void DrawStringFading(const char* text, int x, int y, int boxWidth, int boxHeight, int horizontal, int vertical,
                        int vb);
  // Into a 16-bit memory image (rows bottom first; aligned rows are
  // (width + 3) & ~3 long), y counting rows from the top from 1. A glyph
  // that would pass the right edge stops the drawing with a message; rows
  // outside the image are left out. With `transparent` pixel 0 is skipped.
  // 1, or 0 when stopped.
  int DrawToBitmap(const char* text, uint16_t* pixels, int x, int y, int imageWidth, int imageHeight, int horizontal,
                   int vertical, int aligned, int transparent);
  // As DrawToBitmap (pixel 0 transparent), with the character at index
  // `picked` of the text reddened; nothing, after a message, when the text
  // does not fit the image.
  int DrawToBitmapMultiColor(const char* text, uint16_t* pixels, int x, int y, int imageWidth, int imageHeight,
                             int horizontal, int vertical, int aligned, int picked);

  int mWidths[kLetterGlyphs] = {};
  int mGlyphHeight = 0;
  std::vector<uint16_t> mGlyphs[kLetterGlyphs];  // mGlyphHeight rows of the glyph's width, bottom first
  int mSpare = 0;
  int mMarker = 0;
  int mFadeLevel = 0;
  int mDigits = 0;
  int mPunctuation = 0;
  int mUnderline = 0;

 private:
  // The x and y where a text of `width` starts in the box.
  void Place(int width, int x, int y, int boxWidth, int boxHeight, int horizontal, int vertical, int& left,
             int& top) const;
  int DrawIntoImage(const char* text, uint16_t* pixels, int x, int y, int imageWidth, int imageHeight, int horizontal,
                    int vertical, int aligned, bool transparent, int picked);
};
