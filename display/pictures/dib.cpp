// CDib's life, its loading by name and the copies between pictures. The
// file readers are in dib_bmp.cpp and dib_jpg.cpp.
#include "display/pictures/dib.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "display/pictures/picture_cache.h"
#include "display/pictures/picture_paths.h"
#include "common/message_box.h"
#include "common/utilities.h"

namespace {

// Keeps a picture's pixels in one of two ways: in a block the object owns and frees, or as a view
// into a picture held through a shared pointer. Loads and same-size creation empty the object
// first and then fill in pixels and sizes, so a null mBits marks a picture without pixels. The
// ending of the resolved path picks the file reader. Copying gives the destination a block of its
// own, while pasting writes into rows that already exist, stored bottom row first.
void CopyName(char (&to)[CDib::kNameSize], const char* from) {
  std::strncpy(to, from ? from : "", CDib::kNameSize - 1);
  to[CDib::kNameSize - 1] = '\0';
}

// The last three characters in capitals, empty for a shorter path.
std::string UpperExtension(const std::string& path) {
  if (path.size() < 3) return {};
  // Exactly three characters are taken, so a path ending in ".jpeg" yields "PEG" and matches no
  // reader.
  std::string ext = path.substr(path.size() - 3);
  for (char& c : ext) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return ext;
}

}  // namespace

CDib::CDib() = default;

CDib::CDib(const char* name) { LoadFile(name); }

CDib::~CDib() { FreeBits(); }

// The members already hold their empty defaults here, so the assignment has no pixels to release
// before it takes over the other's.
CDib::CDib(CDib&& other) noexcept { *this = std::move(other); }

CDib& CDib::operator=(CDib&& other) noexcept {
  if (this == &other) return *this;
  FreeBits();
  mPalette = std::exchange(other.mPalette, nullptr);
  mBits = std::exchange(other.mBits, nullptr);
  mColorCount = std::exchange(other.mColorCount, 0);
  mAlignedWidth = std::exchange(other.mAlignedWidth, 0);
  mWidth = std::exchange(other.mWidth, 0);
  mHeight = std::exchange(other.mHeight, 0);
  mBytesPerPixel = std::exchange(other.mBytesPerPixel, 1);
  // The name is copied, not cleared, so the emptied source still reports it.
  std::memcpy(mName, other.mName, sizeof mName);
  mBlock = std::exchange(other.mBlock, nullptr);
  mBlockSize = std::exchange(other.mBlockSize, 0);
  mShared = std::move(other.mShared);
  return *this;
}

// Sizes and name are left alone, because CreateSameSizedBitmap sets the sizes before
// AllocatePixels calls this. mBits and mPalette may point into the block or the shared picture, so
// they must be cleared with them.
void CDib::FreeBits() {
  FreeMemory(mBlock);
  mBlock = nullptr;
  mBlockSize = 0;
  mBits = nullptr;
  mPalette = nullptr;
  mShared.reset();
}

void CDib::ResetFields() {
  FreeBits();
  mColorCount = 0;
  mAlignedWidth = 0;
  mWidth = 0;
  mHeight = 0;
  mBytesPerPixel = 1;
}

size_t CDib::PixelBytes() const {
  if (mAlignedWidth <= 0 || mHeight <= 0 || mBytesPerPixel <= 0) return 0;
  return static_cast<size_t>(mAlignedWidth) * static_cast<size_t>(mHeight) * static_cast<size_t>(mBytesPerPixel);
}

// The old pixels are gone even when the new block cannot be had, while the sizes remain, so
// callers answer false with ResetFields.
bool CDib::AllocatePixels(size_t bytes, const char* label) {
  FreeBits();
  auto* block = static_cast<uint8_t*>(AllocMemory(bytes, label));
  if (!block) return false;
  mBlock = mBits = block;
  mBlockSize = bytes;
  return true;
}

int CDib::Reload(const char* name) {
  // The old picture is freed first, so reloading never leaks it.
  return LoadFile(name);
}

int CDib::LoadFile(const char* name) {
  ResetFields();
  CopyName(mName, name);
  const std::string path = PicturePath(name);
  const std::string ext = UpperExtension(path);
  if (ext == "BMP") return LoadBitmapFile(path.c_str());
  if (ext == "JPG") return LoadJPGFile(path.c_str());
  return 0;
}

int CDib::CheckFile(const char* name) {
  const std::string path = PicturePath(name);
  const std::string ext = UpperExtension(path);
  // The temporary picture frees the file block as soon as the result is known.
  if (ext == "BMP") return CDib().LoadBitmapFile(path.c_str());
  if (ext == "JPG") return CheckJPGFile(path.c_str());
  return 0;
}

int CDib::LoadFileShared(const char* name) {
  ResetFields();
  std::shared_ptr<const CDib> shared = LoadSharedPicture(name);
  CopyName(mName, name);
  if (shared->mBits == nullptr) return 0;
  // A view of the kept picture's pixels: nothing of its own to free.
  mBits = const_cast<uint8_t*>(shared->mBits);
  mPalette = shared->mPalette;
  mColorCount = shared->mColorCount;
  mAlignedWidth = shared->mAlignedWidth;
  mWidth = shared->mWidth;
  mHeight = shared->mHeight;
  mBytesPerPixel = shared->mBytesPerPixel;
  // Holding this pointer keeps the borrowed pixels alive for as long as the view needs them.
  mShared = std::move(shared);
  return 1;
}

int CDib::CreateSameSizedBitmap(const CDib& other) {
  // Must come before ResetFields, which would otherwise wipe the source.
  if (this == &other) return 1;
  ResetFields();
  if (!other.mBits) return 0;
  mAlignedWidth = other.mAlignedWidth;
  mWidth = other.mWidth;
  mHeight = other.mHeight;
  mBytesPerPixel = other.mBytesPerPixel;
  const size_t bytes = PixelBytes();
  if (!AllocatePixels(bytes, "CDib::CreateSameSizedBitmap")) {
    ShowMessageBox(":Out of memory");
    ResetFields();
    return 0;
  }
  std::memcpy(mBits, other.mBits, bytes);
  return 1;
}

int CDib::CopySameSizedBitmap(const CDib& other) {
  if (mWidth != other.mWidth || mHeight != other.mHeight) {
    ShowMessageBox("Attempt to copy non identical sized Dibs");
    return 0;
  }
  if (this == &other) return 1;
  if (!other.mBits) return 0;
  const size_t bytes = static_cast<size_t>(other.mAlignedWidth) * static_cast<size_t>(other.mHeight) *
                       static_cast<size_t>(other.mBytesPerPixel);
  // A block of another size (a BMP's file block, or rows of another
  // length) is replaced, so the copy always fits.
  if (!mBits || mBlock != mBits || mBlockSize != bytes) {
    // A shared view has a null mBlock, so it also gets its own block here and the kept picture is
    // not written to.
    if (!AllocatePixels(bytes, "CDib::CopySameSizedBitmap")) {
      ResetFields();
      return 0;
    }
  }
  // The colour table is not carried over, so an 8-bit copy holds palette indices alone.
  mPalette = nullptr;
  mColorCount = 0;
  mAlignedWidth = other.mAlignedWidth;
  mBytesPerPixel = other.mBytesPerPixel;
  std::memcpy(mName, other.mName, sizeof mName);
  std::memcpy(mBits, other.mBits, bytes);
  return 1;
}

int CDib::PasteBitmap(const CDib& source, int x, int y, int transparent) {
  if (!mBits || !source.mBits || source.mBytesPerPixel != mBytesPerPixel) return 0;
  const int bpp = mBytesPerPixel;
  const size_t rowBytes = static_cast<size_t>(mAlignedWidth) * bpp;
  const size_t sourceRowBytes = static_cast<size_t>(source.mAlignedWidth) * bpp;
  // Source row r (from the top) lands on this picture's row height - y - r
  // counted from the bottom; columns x .. x + width - 1. Both are cut to
  // this picture.
  const int64_t firstCol = std::max<int64_t>(0, -int64_t{x});
  // With 100 columns here, a source 20 wide keeps its columns 0 to 9 at x = 90, and 5 to 19 at x =
  // -5.
  const int64_t lastCol = std::min<int64_t>(source.mWidth, int64_t{mWidth} - x) - 1;
  // No overlap counts as success; going on would wrap the unsigned count.
  if (firstCol > lastCol) return 1;
  const size_t count = static_cast<size_t>(lastCol - firstCol + 1);
  for (int r = 0; r < source.mHeight; ++r) {
    // In a picture 100 high, y = 1 puts the source's top row on stored row 99. The target falls as
    // r grows, so once it is negative no later row can land, while a row above the top may be
    // followed by visible ones.
    const int64_t target = int64_t{mHeight} - y - r;
    if (target < 0) break;
    if (target >= mHeight) continue;
    const uint8_t* from = source.mBits + static_cast<size_t>(source.mHeight - 1 - r) * sourceRowBytes +
                          static_cast<size_t>(firstCol) * bpp;
    uint8_t* to = mBits + static_cast<size_t>(target) * rowBytes + static_cast<size_t>(x + firstCol) * bpp;
    if (!transparent) {
      std::memcpy(to, from, count * bpp);
      continue;
    }
    for (size_t i = 0; i < count; ++i, from += bpp, to += bpp) {
      bool clear = true;
      for (int b = 0; b < bpp; ++b) clear = clear && from[b] == 0;
      if (!clear) std::memcpy(to, from, static_cast<size_t>(bpp));
    }
  }
  return 1;
}
