// Sprites set up from loaded pictures (CDib) and picture files.
#include <memory>
#include <new>

#include "display/pictures/dib.h"
#include "display/sprites/sprite.h"
#include "common/message_box.h"

namespace {

// A picture loaded from a file for one copy (its pixels shared with other
// loads of the file during this screen), or null after `message` when
// the picture object cannot be had.
std::unique_ptr<CDib> LoadPicture(const char* fileName, const char* message) {
  std::unique_ptr<CDib> picture(new (std::nothrow) CDib);
  if (!picture) {
    ShowMessageBox(message);
    return picture;
  }
  picture->LoadFileShared(fileName ? fileName : "");
  return picture;
}

}  // namespace

int CSprite::FSetSpriteFromDib(CDib* picture, int transColor) {
  if (!picture) return 0;
  return FSetSprite(picture->GetWidth(), picture->GetHeight(), picture->GetBits(), 0, 0, picture->GetAlignedWidth(),
                    picture->GetHeight(), transColor, picture->GetBytesPerPixel());
}

int CSprite::FSetSpriteFromRect(int w, int h, CDib* picture, int x, int y, int transColor) {
  if (!picture) return 0;
  return FSetSprite(w, h, picture->GetBits(), x, y, picture->GetAlignedWidth(), picture->GetHeight(), transColor,
                    picture->GetBytesPerPixel());
}

int CSprite::FSetSpriteFromFile(const char* fileName, int transColor) {
  std::unique_ptr<CDib> picture = LoadPicture(fileName, "CSprite::FSetSprite - OutOfMemory");
  return picture ? FSetSpriteFromDib(picture.get(), transColor) : 0;
}

int CKSprite::SetSprite(CDib* picture, int transColor, int nScale) {
  if (!picture) return 0;
  return SetSpriteData(picture->GetWidth(), picture->GetHeight(), picture->GetBits(), 0, 0,
                       picture->GetAlignedWidth(), picture->GetHeight(), 0, transColor, picture->GetBytesPerPixel(),
                       nScale);
}

int CKSprite::SetSpriteFromRect(int w, int h, CDib* picture, int x, int y, int transColor, int nScale) {
  if (!picture) return 0;
  return SetSpriteData(w, h, picture->GetBits(), x, y, picture->GetAlignedWidth(), picture->GetHeight(), 0,
                       transColor, picture->GetBytesPerPixel(), nScale);
}

int CKSprite::SetSpriteFromFile(const char* fileName, int transColor, int nScale) {
  std::unique_ptr<CDib> picture = LoadPicture(fileName, "CKSprite::SetSprite - OutOfMemory");
  return picture ? SetSprite(picture.get(), transColor, nScale) : 0;
}

int CutSpriteStrip(int count, const CDib& picture, CSprite* sprites) {
  if (count <= 0 || !sprites) return 1;
  // Equal frames; what the division leaves over on the right is dropped.
  const int width = picture.GetWidth() / count;
  for (int i = 0; i < count; ++i) {
    sprites[i].FSetSprite(width, picture.GetHeight(), picture.GetBits(), i * width, 0, picture.GetAlignedWidth(),
                          picture.GetHeight(), 0, picture.GetBytesPerPixel());
  }
  return 1;
}

int LoadSpriteStrip(int count, const char* fileName, CSprite* sprites) {
  if (count <= 0 || !sprites) return 1;
  CDib picture;
  picture.LoadFileShared(fileName ? fileName : "");
  return CutSpriteStrip(count, picture, sprites);
}
