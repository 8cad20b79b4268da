// The name game's rules that need no pictures: the orders the areas are
// asked in, the draw of a person for an area's letter, and the names of the
// clips and videos made from letters and names.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The random numbers of the draws (the C library's rand() in the game).
using NameRandom = std::function<int()>;

// Swaps made by one shuffle of the answer order.
inline constexpr int kNameShuffleSwaps = 500;

// 0..count-1.
std::vector<int> NameIdentityOrder(int count);
// `swaps` swaps of two different random positions among the first
// `range` entries of `order`; nothing when the range holds fewer than two.
void NameSwapWithin(std::vector<int>& order, int range, int swaps, const NameRandom& random);
// The portrait stage's order: shuffled among all but the last, which stays last.
void NameShuffleKeepingLast(std::vector<int>& order, const NameRandom& random);
// The letter stage's order: 0..n-1 shuffled among all but the last, then
// the first and the last exchanged, so the area asked last before comes first.
std::vector<int> NameLetterStageOrder(int count, const NameRandom& random);
// The map stage's order: 0..n-1 shuffled over all entries.
std::vector<int> NameMapStageOrder(int count, const NameRandom& random);

// A person for the letter: one drawn among the names beginning with it;
// -1 when none does.
int NameDrawPerson(const std::vector<std::string>& people, char letter, const NameRandom& random);

// Clips made of a letter: said after a right answer, as a hint, in the demos.
std::string NameLetterClip(char letter);
std::string NameHintClip(char letter);
std::string NameDemoLetterClip(char letter);
// A name's clip ("a" and its first 7 characters), and an area name's clip
// after the letter video ("a2" and its first 6).
std::string NameClip(const std::string& name);
std::string NameAfterVideoClip(const std::string& areaName);
// A talking figure saying the letter it shows.
std::string NameFigureClip(char own, char shown);
// The letter videos of the map stage and of the letter stage.
std::string NameMapVideo(char letter);
std::string NameLetterVideo(char letter);
// The map stage's sound by the continent played.
const char* NameMapStageSound(int continent);
