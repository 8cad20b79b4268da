// The brain screen's catalogue and what the player record says of it. The
// brain screen shows the sections; the composition game reads brain 3's to
// give its rewards to pictures.
//
// brain.dat holds one block per brain: "#BRAIN<b>", "#NUMGAMES" and a count,
// "#SECTIONS", then that many records of two lines each:
//
//   RHYME_BUILDER 1 6 40 60 bitmap\brain\i_rbuild.jpg
//   audio\b_rbuild.wav audio\b_rbuildl.wav audio\b_rbuildf.wav
//
// an activity's key, the first and last of its item values (the values its
// parts hold in the brain's mask picture), where its icon stands and the
// icon's picture; then three voices: its name (kept, not played here), what
// it says while items are left, and what it says once all are filled.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class CBadFileNotice;
class CPlayerStat;

// How messages name the file.
inline constexpr const char* kBrainDataName = "brain.dat";
// A block lists at most this many activities: more is a damaged count.
inline constexpr int kMaxBrainGames = 32;

// A brain shows at most this many sections; further records are skipped.
inline constexpr int kMaxBrainSections = 7;
// Item values are mask bytes, and an activity has at most 30 items.
inline constexpr int kMaxItemValue = 255;
inline constexpr int kMaxSectionItems = 30;

struct BrainSection {
  std::string key;
  int statIndex = -1;  // the key's stats index in the game catalogue
  int first = 0;
  int last = 0;
  int iconX = 0;
  int iconY = 0;
  std::string icon;
  std::string nameClip;
  std::string itemsLeftClip;
  std::string filledClip;

  int ItemCount() const { return last - first + 1; }
  bool Holds(int value) const { return value >= first && value <= last; }
};

// Finds brain `brain`'s block ("#BRAIN<b>", its "#NUMGAMES" count and
// "#SECTIONS") and leaves the file just after "#SECTIONS". Returns the count
// (kept within 0 to kMaxBrainGames), or -1 when a tag is missing; `notice`
// is told of either.
int FindBrainBlock(FILE* file, int brain, CBadFileNotice* notice);

// Reads brain `brain`'s sections (1-3) from an open brain.dat, each record
// checked before it is kept: a record whose two lines do not scan, whose
// key is not in the game catalogue, or whose values are not 1 to 30 values
// within 0 to 255 is skipped; sections past the seventh are skipped; a word
// that opens a tag ("#BRAIN2") ends the block. Each skip is logged. An
// empty list when the block is missing.
// A block missing or holding fewer records than its count is reported once
// through CBadFileNotice.
std::vector<BrainSection> ReadBrainSections(FILE* file, int brain);

// The section of `sections` for stats index `game`; -1 when none is.
int FindSectionOfGame(const std::vector<BrainSection>& sections, int game);
// The section whose values hold the mask value; -1 for none.
int FindSectionOfValue(const std::vector<BrainSection>& sections, int value);

// ---- What the record says of a brain's sections ----------------------------
// A brain without sections is never complete, filled or rewarded: every
// test below is false for an empty list.

// Items of the section the child has earned (new or seen), at most its count.
int EarnedItems(const CPlayerStat& record, const BrainSection& section);
// Items still to earn.
int ItemsLeft(const CPlayerStat& record, const BrainSection& section);
// Every section has at least one seen item.
bool IsBrainComplete(const CPlayerStat& record, const std::vector<BrainSection>& sections);
// Every item of every section is seen: the whole brain is coloured in.
bool IsBrainFilled(const CPlayerStat& record, const std::vector<BrainSection>& sections);
// How many sections have earned their reward (the reward videos' number). A
// reward the composition game has since given to a picture still counts.
int CountRewardedSections(const CPlayerStat& record, const std::vector<BrainSection>& sections);
// Every section has earned its reward.
bool IsBrainRewarded(const CPlayerStat& record, const std::vector<BrainSection>& sections);
