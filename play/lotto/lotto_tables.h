// The sound lotto's fixed tables: its four categories of twelve cards, the
// names of each card's sound, reward sound, video and pictures, the sound
// ids, the board's six slots, the reward screen's discs and quadrants.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "media/sound/sound_table.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace lotto {

inline constexpr int kCategories = 4;        // 0 Animals, 1 Machines, 2 People, 3 MuscInst
inline constexpr int kCardsPerCategory = 12;  // two sets of six
inline constexpr int kSets = 2;
inline constexpr int kSlots = 6;  // cards on the board, sounds in a set
inline constexpr int kLidPictures = 5;
inline constexpr int kButtons = 6;  // 0 sound, 1-4 categories, 5 the CD
inline constexpr int kButtonFrames = 3;
inline constexpr int kDiscs = kCategories * kCardsPerCategory;
inline constexpr int kFlipFrames = 7;

// Buttons by number.
inline constexpr int kSoundButton = 0;
inline constexpr int kFirstCategoryButton = 1;
inline constexpr int kCDButton = 5;

// The sound ids (the slots of the game's sound table).
enum LottoSound : int {
  kOpeningLine = 11,        // 11-16: the opening and the demonstration
  kDemoFirstLine = 12,
  kAskFirstLine = 50,       // 50-52: after the sound, asking for the card
  kMatchFirstLine = 53,     // 53-56
  kWrongFirstLine = 57,     // 57-59; 58 is also the empty quadrant's line
  kEmptyQuadrantLine = 58,
  kLastCardFirstLine = 60,  // 60-61
  kResumeFirstLine = 62,    // 62 + category
  kCategoryButtonLine = 33,
  kRewardEntryLine = 37,
  kCategoriesDoneFirstLine = 38,  // 38-41: one to four categories finished
  kNewDiscsLine = 42,
  kCDButtonLine = 43,
  kLidsLine = 44,
  kSecondSetLine = 45,
  kGameCompletedLine = 46,
  kAnnounceFirstLine = 66,  // 66-68
  kCardSoundBase = 100,     // 100 + 20 category + card
  kRewardSoundBase = 200,   // 200 + 20 category + card
  kLidAnswerFirst = 360,    // 360-362
  kSilence05 = 363,
  kSilence08 = 364,
  kSilence10 = 365,
  kClickSound = 366,
  kBoingSound = 367,
  kDiscSound = 368,
  kBuzzSound = 369,
  kMagicSound = 370,
  kFlipSound = 371,
};
inline constexpr int kCategoryStride = 20;
inline constexpr int kVoiceFirst = 11, kVoiceLast = 68;  // the bird's voice range

// The card sound of card k of category c, and its reward sound.
constexpr int CardSoundId(int category, int card) { return kCardSoundBase + kCategoryStride * category + card; }
constexpr int RewardSoundId(int category, int card) {
  return kRewardSoundBase + kCategoryStride * category + card;
}

// The category folders ("Animals", ...), also the folders of its pictures.
extern const std::array<const char*, kCategories> kCategoryFolders;

// The file names of a card (category 0-3, card 0-11).
std::string CardSoundFile(int category, int card);    // "audio\Animals\bird.wav"
std::string RewardSoundFile(int category, int card);  // "audio\Animals\Rbird.wav"
std::string CardVideoFile(int category, int card);    // "video\LLotto\Animals\bird.bik"
std::string PatternPictureFile(int category, int card);  // "bitmap\LLotto\Animals\cdPtrn00.jpg"
std::string CardPictureFile(int category, int card);     // "bitmap\LLotto\Animals\cdAnim00.jpg"
std::string RewardDiscFile(int category, int card);      // "bitmap\LLotto\Animals\cdRew00.jpg"

// The whole sound table: the host's lines, the effects and every card's
// two sounds.
const std::vector<SoundTableEntry>& LottoSoundTable();

// The board's six slots (top-left corners) and a card's size.
inline constexpr std::array<platform::Point, kSlots> kSlotPositions{
    {{39, 32}, {323, 32}, {39, 152}, {323, 152}, {39, 272}, {323, 272}}};
inline constexpr int kCardWidth = 279, kCardHeight = 115;

// The reward screen: each category's quadrant (Animals x 0-339, y 0-259;
// Machines x 340-639; People and MuscInst below y 260) and its twelve discs.
inline constexpr std::array<platform::Rect, kCategories> kQuadrants{
    {{0, 0, 340, 260}, {340, 0, 640, 260}, {0, 260, 340, 480}, {340, 260, 640, 480}}};
inline bool InQuadrant(const platform::Rect& quadrant, const platform::Point& point) {
  return point.x >= quadrant.left && point.x < quadrant.right && point.y >= quadrant.top &&
         point.y < quadrant.bottom;
}
extern const std::array<std::array<platform::Point, kCardsPerCategory>, kCategories> kDiscPositions;

}  // namespace lotto
