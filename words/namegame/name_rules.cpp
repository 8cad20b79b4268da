// The name game's orders, person draw and clip names.
#include "words/namegame/name_rules.h"

#include <cstdio>
#include <utility>

#include "words/namegame/name_data.h"

namespace {

// Draws the random orders and persons and builds clip names, keeping no state of its own. The
// shuffles go through NameSwapWithin, whose range decides which entries at the end stay put. The
// caller's random function must not return negative numbers, since the remainders serve as
// indexes. Formatted passes two letters to any pattern; snprintf ignores the second where the
// pattern has one place, and cuts results beyond 63 characters.
std::string Formatted(const char* pattern, char first, char second = '\0') {
  char name[64];
  std::snprintf(name, sizeof name, pattern, first, second);
  return name;
}

}  // namespace

std::vector<int> NameIdentityOrder(int count) {
  std::vector<int> order;
  for (int i = 0; i < count; ++i) order.push_back(i);
  return order;
}

void NameSwapWithin(std::vector<int>& order, int range, int swaps, const NameRandom& random) {
  if (range > static_cast<int>(order.size())) range = static_cast<int>(order.size());
  // With a range of 1 the remainder by range - 1 below would divide by zero.
  if (range < 2) return;
  for (int s = 0; s < swaps; ++s) {
    const int first = random() % range;
    // With range 5, both draws 3 and a further draw of 6, second becomes (3 + 1 + 6 % 4) % 5 = 1.
    // The step added is 1 to range - 1, so it cannot land on first again.
    int second = random() % range;
    // Two different positions: the second moves on when they meet.
    if (second == first) second = (first + 1 + random() % (range - 1)) % range;
    std::swap(order[static_cast<size_t>(first)], order[static_cast<size_t>(second)]);
  }
}

void NameShuffleKeepingLast(std::vector<int>& order, const NameRandom& random) {
  NameSwapWithin(order, static_cast<int>(order.size()) - 1, kNameShuffleSwaps, random);
}

std::vector<int> NameLetterStageOrder(int count, const NameRandom& random) {
  std::vector<int> order = NameIdentityOrder(count);
  NameShuffleKeepingLast(order, random);
  // With four areas, a shuffled 2, 0, 1, 3 becomes 3, 0, 1, 2.
  if (count > 1) std::swap(order.front(), order.back());
  return order;
}

std::vector<int> NameMapStageOrder(int count, const NameRandom& random) {
  std::vector<int> order = NameIdentityOrder(count);
  NameSwapWithin(order, count, kNameShuffleSwaps, random);
  return order;
}

int NameDrawPerson(const std::vector<std::string>& people, char letter, const NameRandom& random) {
  std::vector<int> fitting;
  for (size_t p = 0; p < people.size(); ++p) {
    if (NameBeginsWith(people[p], letter)) fitting.push_back(static_cast<int>(p));
  }
  if (fitting.empty()) return -1;
  return fitting[static_cast<size_t>(random() % static_cast<int>(fitting.size()))];
}

std::string NameLetterClip(char letter) { return Formatted("audio\\name\\a%c.wav", letter); }
std::string NameHintClip(char letter) { return Formatted("audio\\name\\a%c2.wav", letter); }
std::string NameDemoLetterClip(char letter) { return Formatted("audio\\name\\a3%c.wav", letter); }
// A shorter name is used whole; Alexander gives aAlexand.wav.
std::string NameClip(const std::string& name) { return "audio\\name\\a" + name.substr(0, 7) + ".wav"; }
std::string NameAfterVideoClip(const std::string& areaName) {
  return "audio\\name\\a2" + areaName.substr(0, 6) + ".wav";
}
std::string NameFigureClip(char own, char shown) { return Formatted("audio\\name\\%c%c.wav", own, shown); }
std::string NameMapVideo(char letter) { return Formatted("video\\%c.bik", letter); }
std::string NameLetterVideo(char letter) { return Formatted("video\\%cl.bik", letter); }

const char* NameMapStageSound(int continent) {
  switch (continent) {
    case 1:
      return "audio\\nmap4.wav";
    case 2:
      return "audio\\nmap1.wav";
    case 3:
      return "audio\\nmap2.wav";
    case 4:
      return "audio\\nmap3.wav";
    default:
      return "audio\\nmap5.wav";
  }
}
