// Reading colors.dat: the tile size of one picture.
#include "painting/colpat/colpat_colors.h"

#include "common/tagged_text.h"

namespace {

constexpr const char* kColorsPictureTag = "#PICTURE";
constexpr const char* kColorsSliceTag = "SLICESIZE";
constexpr int kColorsPictures = 5;

}  // namespace

std::string ColorsPictureTag(int number) {
  // Without this fallback, a number such as 6 would look for a section tag beyond the five known
  // ones.
  if (number < 1 || number > kColorsPictures) number = 1;
  return kColorsPictureTag + std::to_string(number);
}

std::string ColorsDataName(const char* languageFolder) {
  const std::string format = kColorsDataFormat;
  const size_t at = format.find("%s");
  // Cutting at the two characters of "%s" and resuming at at + 2 makes folder "xy" into
  // data\colpat\xy\colors.dat; a null folder puts nothing between the two backslashes.
  return format.substr(0, at) + (languageFolder ? languageFolder : "") + format.substr(at + 2);
}

std::string ReadColorsSlice(FILE* file, int number, int pictureWidth, int pictureHeight, ColorsSlice* slice) {
  const std::string tag = ColorsPictureTag(number);
  const std::string where = "colors.dat: " + tag;
  if (SeekStringOnFile(file, tag.c_str(), kSeekFromStart) < 0) return where + " not found";
  // Goes on from where the tag search left the file, so the two searches must keep this order.
  if (SeekStringOnFile(file, kColorsSliceTag, kSeekFromHere) < 0) return where + " has no SLICESIZE";
  int width = 0;
  int height = 0;
  if (!ReadNextInt(file, &width) || !ReadNextInt(file, &height)) return where + ": SLICESIZE needs two numbers";
  // Both limits are inclusive: for an 800 x 450 picture "200 110" and "800 450" pass, while "0
  // 110" or "200 451" return the message.
  if (width < 1 || width > pictureWidth || height < 1 || height > pictureHeight) {
    return where + ": SLICESIZE " + std::to_string(width) + " " + std::to_string(height) + " does not fit the " +
           std::to_string(pictureWidth) + " x " + std::to_string(pictureHeight) + " picture";
  }
  // A null `slice` turns the call into a mere check of the file.
  if (slice != nullptr) *slice = {width, height};
  return {};
}
