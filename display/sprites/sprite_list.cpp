// The program-wide list of sprites that have been set up.
#include <algorithm>

#include "display/sprites/sprite.h"
#include "common/message_box.h"

CSprite* GSpriteArray[kMaxSprites] = {};
int GMaxSpritesInArray = -1;
int GSpriteVB = -1;

void ResetSpriteArray() { GMaxSpritesInArray = -1; }

int AddSpriteToArray(CSprite* sprite) {
  if (GMaxSpritesInArray + 1 >= kMaxSprites) {
    ShowMessageBox("ERROR: Too many sprites");
    return 0;
  }
  GSpriteArray[++GMaxSpritesInArray] = sprite;
  return 1;
}

int RemoveSpriteFromArray(CSprite* sprite) {
  // The count first: on an empty list GMaxSpritesInArray is -1, and
  // GSpriteArray + GMaxSpritesInArray would point before the array.
  const int count = GMaxSpritesInArray + 1;
  CSprite** end = GSpriteArray + count;
  CSprite** found = std::find(GSpriteArray, end, sprite);
  if (found == end) return 0;
  std::copy(found + 1, end, found);
  --GMaxSpritesInArray;
  return 1;
}

int ReleaseAllSprites() {
  while (GMaxSpritesInArray >= 0) {
    CSprite* last = GSpriteArray[GMaxSpritesInArray];
    const int before = GMaxSpritesInArray;
    last->Release();  // takes itself off the list
    if (GMaxSpritesInArray == before) --GMaxSpritesInArray;
  }
  return 1;
}
