// crossgl.dat, a child's crossword gallery: the words the child has won,
// one a line, oldest first, in the player's record folder. Every match
// adds the words won in it. Each word names its pictures, so only words
// that can be picture names are read: at most 19 capital letters 'A'..'Z'.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

inline constexpr const char* kCrossGalleryFile = "crossgl.dat";
// Written first and renamed over the gallery (listed in data\todelete.dat).
inline constexpr const char* kCrossGalleryTempFile = "crossgl.tmp";
// The gallery shows this many pictures at a time, ten to a row.
inline constexpr int kCrossGalleryPage = 100;
inline constexpr int kCrossGalleryColumns = 10;
inline constexpr int kCrossGalleryWordSize = 20;

// A page of the gallery: the words from `offset` on, and how many words the
// file holds in all.
struct CrossGalleryPage {
  int total = 0;
  std::vector<std::string> words;
};

// Whether a word of the file is taken: 1..19 characters 'A'..'Z'.
bool IsCrossGalleryWord(const char* word);
// Counts the words of an open gallery and keeps the page from `offset`
// (at most 100); words that are not taken are skipped as if absent.
CrossGalleryPage ReadCrossGalleryPage(FILE* file, int offset);
// The gallery of the player's folder `recordDir`; an unreadable or missing
// file is an empty gallery.
CrossGalleryPage LoadCrossGalleryPage(const std::string& recordDir, int offset);
// Adds the words at the end of the gallery, one a line, through a new file
// renamed over the old one. A gallery that exists but cannot be read is
// left as it is (false), so nothing it holds is lost.
bool AppendCrossGallery(const std::string& recordDir, const std::vector<std::string>& words);

// Where the page starts when the gallery opens: the last rows show,
// (count / 10 - 9) x 10, not below 0.
int CrossGalleryStartOffset(int count);
// The arrows: up while a row lies above the page, down while the page does
// not reach the end.
bool CrossGalleryCanScrollUp(int offset);
bool CrossGalleryCanScrollDown(int offset, int count);
