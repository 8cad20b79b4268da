// The rules of the critter strips that hold whatever the screen: which
// strips a click matched, where each strip is hit, which characters of a
// critter's name each syllable lights, and how a column's index wraps.
#pragma once

#include <string>
#include <vector>

#include "play/crit/crit_catalogue.h"

enum class CritStrip { kHead = 0, kBody = 1, kTail = 2 };
inline constexpr int kCritStrips = 3;

// The critters (their catalogue indices) the three columns show, and which
// columns the click changed.
struct CritColumns {
  int head = 0;
  int body = 0;
  int tail = 0;
};
struct CritChanges {
  bool head = false;
  bool body = false;
  bool tail = false;
};

enum class CritMatch {
  kNone,  // no two strips of one critter, or a pair the click did not touch
  kFull,  // the three strips of one critter
  kNear,  // exactly two strips of one critter, one of whose columns changed
};
CritMatch ClassifyCritMatch(const CritColumns& shown, const CritChanges& changed);

// A strip's rectangle on the screen: left and top inside, right and bottom
// outside. `pictureWidth` is the loaded picture's width.
struct CritRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
CritRect CritStripRect(const CritLayout& layout, CritStrip strip, int pictureWidth);
// The strip's top row in the picture and its height.
int CritStripTop(const CritLayout& layout, CritStrip strip);
int CritStripHeight(const CritLayout& layout, CritStrip strip);

// The characters first..last of the name each syllable lights: its first
// occurrence; first = last = -1 for a syllable the name does not hold.
struct CritRange {
  int first = -1;
  int last = -1;
  bool Found() const { return first >= 0; }
};
std::vector<CritRange> CritSyllableRanges(const std::string& name, const std::vector<std::string>& syllables);

// `index` brought into 0..count-1 (a true modulo; 0 when count < 1).
int WrapCritIndex(int index, int count);
