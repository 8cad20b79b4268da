/*
 * Hands out shared decoded pictures from one static list, matched by path, file stamp and 16-bit
 * layout. A request searches the list first; a miss loads the file, and a picture that is kept
 * adds its pixel bytes to a running total before unheld ones are dropped from the old end. The
 * start of a screen clears the load notes and the unheld pictures.
 */
#include "display/pictures/picture_cache.h"

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "platform/files.h"

namespace {

struct KeptPicture {
  std::string path;
  platform::FileStamp stamp;
  int layout = 0;
  std::shared_ptr<const CDib> picture;
  size_t bytes = 0;
};

// Pixels kept for pictures nobody holds past this are dropped, the oldest
// first: a screen that shows many large pictures does not keep them all.
constexpr size_t kMostKeptPictureBytes = size_t{48} << 20;

struct PictureKeep {
  // The most recently loaded first.
  std::list<KeptPicture> pictures;
  // The sum of `bytes` over `pictures`; every insert and erase adjusts it.
  size_t bytes = 0;
  // The files loaded once since the screen started (their pixels not kept).
  std::vector<KeptPicture> loadedOnce;
};

// Whether the file was loaded once before in this screen; notes it if not.
bool LoadedBefore(PictureKeep& keep, const std::string& path, const platform::FileStamp& stamp, int layout) {
  for (const KeptPicture& once : keep.loadedOnce) {
    if (once.path == path && once.stamp == stamp && once.layout == layout) return true;
  }
  keep.loadedOnce.push_back(KeptPicture{path, stamp, layout, nullptr, 0});
  return false;
}

PictureKeep& Keep() {
  static PictureKeep keep;
  return keep;
}

size_t PixelBytesOf(const CDib& picture) {
  return static_cast<size_t>(picture.GetAlignedWidth()) * static_cast<size_t>(picture.GetHeight()) *
         static_cast<size_t>(picture.GetBytesPerPixel());
}

// A use count of 1 means only the list holds the picture. Held ones are passed over, so the total
// can stay above the limit. At 1024 x 768 and 2 bytes a pixel, 32 pictures fill it exactly and a
// 33rd starts the dropping.
void DropOldestUnheld(PictureKeep& keep) {
  auto it = keep.pictures.end();
  while (keep.bytes > kMostKeptPictureBytes && it != keep.pictures.begin()) {
    --it;
    if (it->picture.use_count() == 1) {
      keep.bytes -= it->bytes;
      it = keep.pictures.erase(it);
    }
  }
}

}  // namespace

std::shared_ptr<const CDib> LoadSharedPicture(const char* name, bool keepAtOnce) {
  if (name == nullptr) name = "";
  PictureKeep& keep = Keep();
  const std::string path = PicturePath(name);
  const std::optional<platform::FileStamp> stamp = platform::FileStampOf(path);
  const int layout = rl_jpegimagelayout();
  for (auto it = keep.pictures.begin(); it != keep.pictures.end(); ++it) {
    if (it->path != path) continue;
    if (stamp && it->stamp == *stamp && it->layout == layout) {
      // A hit moves to the front too, so it is dropped later.
      keep.pictures.splice(keep.pictures.begin(), keep.pictures, it);
      return keep.pictures.front().picture;
    }
    keep.bytes -= it->bytes;
    keep.pictures.erase(it);
    break;
  }
  auto picture = std::make_shared<CDib>();
  // Without a stamp a changed file could not be noticed, so nothing is kept.
  const bool keepIt = stamp && (keepAtOnce || LoadedBefore(keep, path, *stamp, layout));
  if (!picture->LoadFile(name) || picture->GetBits() == nullptr || !keepIt) return picture;
  const size_t bytes = PixelBytesOf(*picture);
  keep.pictures.push_front(KeptPicture{path, *stamp, layout, picture, bytes});
  keep.bytes += bytes;
  // `picture` still shares the new entry here, so its count is at least 2 and it stays.
  DropOldestUnheld(keep);
  return picture;
}

void ForgetSharedPictures() {
  PictureKeep& keep = Keep();
  keep.loadedOnce.clear();
  for (auto it = keep.pictures.begin(); it != keep.pictures.end();) {
    if (it->picture.use_count() == 1) {
      keep.bytes -= it->bytes;
      it = keep.pictures.erase(it);
    } else {
      ++it;
    }
  }
}
