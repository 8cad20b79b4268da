/*
 * Works out matches, strip rectangles, syllable ranges and wrapped indices from the arguments
 * alone, keeping no state. CritStripRect builds on CritStripTop and CritStripHeight, which the
 * drawing code also uses, so a strip is hit on the rows where it is drawn.
 */
#include "play/crit/crit_rules.h"

CritMatch ClassifyCritMatch(const CritColumns& shown, const CritChanges& changed) {
  // Tested first, so three equal columns are a full match whatever the click changed.
  if (shown.head == shown.body && shown.body == shown.tail) return CritMatch::kFull;
  // A pair counts only when the click moved one of its two columns.
  const bool headBody = shown.head == shown.body && (changed.head || changed.body);
  // Shown 4, 7, 7 with only the head changed gives kNone; had the tail changed, it would be kNear.
  const bool bodyTail = shown.body == shown.tail && (changed.body || changed.tail);
  const bool headTail = shown.head == shown.tail && (changed.head || changed.tail);
  return headBody || bodyTail || headTail ? CritMatch::kNear : CritMatch::kNone;
}

int CritStripTop(const CritLayout& layout, CritStrip strip) {
  switch (strip) {
    case CritStrip::kHead: return layout.headTopY;
    case CritStrip::kBody: return layout.bodyTopY;
    case CritStrip::kTail: return layout.tailTopY;
  }
  return 0;
}

int CritStripHeight(const CritLayout& layout, CritStrip strip) {
  switch (strip) {
    case CritStrip::kHead: return layout.headHeight;
    case CritStrip::kBody: return layout.bodyHeight;
    case CritStrip::kTail: return layout.tailHeight;
  }
  return 0;
}

CritRect CritStripRect(const CritLayout& layout, CritStrip strip, int pictureWidth) {
  const int top = layout.topY + CritStripTop(layout, strip);
  return {layout.leftX, top, layout.leftX + pictureWidth, top + CritStripHeight(layout, strip)};
}

std::vector<CritRange> CritSyllableRanges(const std::string& name, const std::vector<std::string>& syllables) {
  std::vector<CritRange> ranges;
  for (const std::string& syllable : syllables) {
    // An empty string would be found at 0 and give the range 0 to -1, so it is treated as not
    // found.
    const std::size_t at = syllable.empty() ? std::string::npos : name.find(syllable);
    if (at == std::string::npos) {
      ranges.push_back({});
      continue;
    }
    // The last index is inclusive: "le" in "mole" is found at 2 and gives 2 to 3.
    ranges.push_back({static_cast<int>(at), static_cast<int>(at + syllable.size()) - 1});
  }
  return ranges;
}

int WrapCritIndex(int index, int count) {
  if (count < 1) return 0;
  const int r = index % count;
  // The remainder takes the sign of index: -1 with count 5 leaves -1, which becomes 4.
  return r < 0 ? r + count : r;
}
