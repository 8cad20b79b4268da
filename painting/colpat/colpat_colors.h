// colors.dat, the colouring book's list of pattern tiles
// ("data\colpat\<language folder>\colors.dat"), tagged text with one
// section a picture:
//
//   #PICTURE1
//   SLICESIZE 200 110      the tile: the picture's bottom-left W x H pixels
//   #PICTURE2
//   ...
//
// The slice is searched after the picture's tag (the first SLICESIZE that
// follows it, as the file is read on).
#pragma once

#include <cstdio>
#include <string>

// "%s" is the language folder.
inline constexpr const char* kColorsDataFormat = "data\\colpat\\%s\\colors.dat";
inline constexpr const char* kColorsCannotOpenMessage = "Can't open script";

struct ColorsSlice {
  int width = 0;
  int height = 0;
};

// The tag of picture `number`: "#PICTURE" and the number, a number outside
// 1 to 5 read as 1.
std::string ColorsPictureTag(int number);

// Reads the tile size of picture `number` of an open colors.dat for a
// picture of pictureWidth x pictureHeight. "" with `slice` filled when the
// file gives a tile that fits the picture (1 to its width, 1 to its
// height); else the message that says what is missing or wrong, and
// `slice` is left as it was.
std::string ReadColorsSlice(FILE* file, int number, int pictureWidth, int pictureHeight, ColorsSlice* slice);

// The name the file is opened by, under the language folder.
std::string ColorsDataName(const char* languageFolder);
