// Loading the colour font from its glyph-strip picture.
#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "common/message_box.h"

int CLetter::Load(const char* pictureName, int red, int green, int blue, int digits, int punctuation,
                  int underline) {
  // The set asked for: each larger set needs the one before it.
  int count = kLetterSetLetters;
  mDigits = mPunctuation = mUnderline = 0;
  if (!digits) {
    if (punctuation) ShowMessageBox("Error: CLetter::Load included punctuation, but no digits");
    if (underline) ShowMessageBox("Error: CLetter::Load included underline, but no digits");
  } else if (!punctuation) {
    if (underline) ShowMessageBox("Error: CLetter::Load included underline, but no punctuation");
    count = kLetterSetDigits;
    mDigits = 1;
  } else {
    count = underline ? kLetterSetUnderline : kLetterSetPunctuation;
    mDigits = mPunctuation = 1;
    mUnderline = underline ? 1 : 0;
  }

  CDib picture;
  picture.LoadFileShared(pictureName ? pictureName : "");
  if (!picture.GetBits() || picture.GetBytesPerPixel() != 2) {
    // The picture's own load has shown why; the font stays without glyphs.
    Release();
    mGlyphHeight = 0;
    return 0;
  }
  CutGlyphs(reinterpret_cast<const uint16_t*>(picture.GetBits()), picture.GetWidth(), picture.GetAlignedWidth(),
            picture.GetHeight(), red, green, blue, count);
  return 1;
}
