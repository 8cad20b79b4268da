/*
 * Holds one picture in a function-local static that loading, drawing and releasing share. Drawing
 * loads it on demand, so after a release the next draw reads the file again.
 */
#include "shell/print/printing_progress.h"

#include <memory>

#include "display/pictures/dib.h"
#include "display/vb/vb.h"
#include "common/debug_log.h"
#include "common/utilities.h"

namespace {

std::unique_ptr<CDib>& Picture() {
  static std::unique_ptr<CDib> picture;
  return picture;
}

}  // namespace

void InitPrintingProgressBar() { Picture().reset(); }

int LoadPrintingProgressBar() {
  Picture().reset();
  auto picture = std::make_unique<CDib>();
  if (!picture->LoadFile(kPrintingPictureName) || !picture->GetBits()) {
    LogLine("LoadPrintingProgressBar(): cannot load ", kPrintingPictureName);
    return 0;
  }
  // Only a picture that loaded and has bits is stored; after a failure the holder stays empty and
  // the next show tries again.
  Picture() = std::move(picture);
  return 1;
}

void ShowPrintingProgressBar(int vb) {
  if (!Picture() && !LoadPrintingProgressBar()) return;
  CDib* picture = Picture().get();
  PasteDib(vb, picture, (gScreenWidth - picture->GetWidth()) / 2, (gScreenHeight - picture->GetHeight()) / 2);
}

void ReleasePrintingProgressBar() { Picture().reset(); }

// Ownership stays with the holder, so a later load, init or release invalidates this pointer.
CDib* GetPrintingProgressPicture() { return Picture().get(); }
