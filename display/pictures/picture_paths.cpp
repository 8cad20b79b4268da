/*
 * Turns picture names into paths from a shared prefix and the packed-bitmap flag, and owns the two
 * packed file handles, which are closed and nulled together so that closing twice does no harm.
 */
#include "display/pictures/picture_paths.h"

#include "platform/files.h"

namespace {

std::string& Prefix() {
  static std::string prefix;
  return prefix;
}

void CloseHandle(FILE*& file) {
  if (file) std::fclose(file);
  file = nullptr;
}

}  // namespace

int GUseCompressedBitmapFile = 0;
FILE* gPackedBitmapFile = nullptr;
FILE* gPackedBitmapListFile = nullptr;

void SetPictureFolderPrefix(const std::string& prefix) { Prefix() = prefix; }

const std::string& GetPictureFolderPrefix() { return Prefix(); }

std::string PicturePath(const char* name) {
  const std::string tail = name ? name : "";
  if (GUseCompressedBitmapFile) return tail;
  return Prefix() + tail;
}

void OpenPackedBitmapFiles(int flag) {
  ClosePackedBitmapFiles();
  gPackedBitmapFile = platform::OpenFile("bit.pk", "rb");
  gPackedBitmapListFile = platform::OpenFile("bit.pkl", "rt");
  GUseCompressedBitmapFile = flag;
  // A later call with flag 0 does not bring the prefix back; it has to be set again.
  if (flag) Prefix().clear();
}

void ClosePackedBitmapFiles() {
  CloseHandle(gPackedBitmapFile);
  CloseHandle(gPackedBitmapListFile);
}
