/*
 * Builds the file names of the lotto's cards and the table that ties each sound id to its file.
 * Category and card select the folder and name from constant arrays, and the functions for single
 * files check both numbers and return an empty string when one is out of range. Pictures are
 * numbered by card, while sounds and videos go by name. LottoSoundTable joins the fixed lines and
 * effects with the card and reward sounds on its first call, and later calls return the same
 * table.
 */
#include "play/lotto/lotto_tables.h"

#include <cstdio>

namespace lotto {
namespace {

using Names = std::array<std::array<const char*, kCardsPerCategory>, kCategories>;

// The card sounds' names, in card order.
constexpr Names kSoundNames{{
    {"bird", "cat", "cow", "elephant", "frog", "horse", "lamb", "lion", "pig", "rooster", "sealion", "wolf"},
    {"alarm", "carhorn", "cuckoo", "doorbel", "helicop", "horn", "motcycl", "siren", "phone", "towrbel", "train",
     "whistle"},
    {"applase", "burp", "cough", "cry", "gargle", "giggle", "hiccup", "kiss", "sneeze", "snore", "whistle", "yawn"},
    {"cymbals", "drum", "flute", "frchHrn", "guitar", "harmnca", "oboe", "organ", "piano", "trumpet", "tuba",
     "violin"},
}};

// The card videos' names: spelled apart from the sounds'.
constexpr Names kVideoNames{{
    {"bird", "cat", "cow", "elephant", "frog", "horse", "lamb", "lion", "pig", "rooster", "sealion", "wolf"},
    {"alarm", "carhorn", "cuckoo", "doorbell", "helicopt", "horn", "motrcycl", "siren", "phone", "towrbell",
     "train", "whistle"},
    {"applause", "burp", "cough", "cry", "gargle", "giggle", "hiccup", "kiss", "sneeze", "snore", "whistle",
     "yawn"},
    {"cymbals", "drum", "flute", "frchhorn", "guitar", "harmonca", "oboe", "organ", "piano", "trumpet", "tuba",
     "violin"},
}};

// The picture side's file prefix of each category.
constexpr std::array<const char*, kCategories> kPicturePrefixes{"cdAnim", "cdMach", "cdPeop", "cdMsIn"};

bool IsCard(int category, int card) {
  return category >= 0 && category < kCategories && card >= 0 && card < kCardsPerCategory;
}

// Does no range check of its own, so callers must have passed IsCard first.
const char* SoundName(int category, int card) {
  return kSoundNames[static_cast<size_t>(category)][static_cast<size_t>(card)];
}

// The format has to take the folder, the prefix and the card number in this order. The longest
// name made here, such as bitmap\LLotto\MuscInst\cdPtrn11.jpg, has 35 characters and fits well;
// snprintf would cut off anything beyond 95.
std::string Numbered(const char* format, const char* folder, const char* prefix, int card) {
  char name[96];
  std::snprintf(name, sizeof name, format, folder, prefix, card);
  return name;
}

// The host's lines and the effects, each id with its file.
constexpr SoundTableEntry kFixedSounds[] = {
    {11, "audio\\DF\\A46001.wav"}, {12, "audio\\DF\\A46002.wav"}, {13, "audio\\DF\\A46003.wav"},
    {14, "audio\\DF\\A46004.wav"}, {15, "audio\\DF\\A46005.wav"}, {16, "audio\\DF\\A46006.wav"},
    {50, "audio\\DF\\A46007.wav"}, {51, "audio\\DF\\A46008.wav"}, {52, "audio\\DF\\A46009.wav"},
    {53, "audio\\DF\\A46010.wav"}, {54, "audio\\DF\\A46011.wav"}, {55, "audio\\DF\\A46012.wav"},
    {56, "audio\\DF\\A46013.wav"}, {57, "audio\\DF\\A46014.wav"}, {58, "audio\\DF\\A46015.wav"},
    {59, "audio\\DF\\A46016.wav"}, {60, "audio\\DF\\A46017.wav"}, {61, "audio\\DF\\A46018.wav"},
    // The resume lines are 62 + category, and their files run the other way.
    {65, "audio\\DF\\A46019.wav"}, {63, "audio\\DF\\A46020.wav"}, {64, "audio\\DF\\A46021.wav"},
    {62, "audio\\DF\\A46022.wav"}, {33, "audio\\DF\\A46023.wav"}, {66, "audio\\DF\\A46024.wav"},
    {67, "audio\\DF\\A46025.wav"}, {68, "audio\\DF\\A46026.wav"}, {37, "audio\\DF\\A46027.wav"},
    {38, "audio\\DF\\A46028.wav"}, {39, "audio\\DF\\A46029.wav"}, {40, "audio\\DF\\A46030.wav"},
    {41, "audio\\DF\\A46031.wav"}, {42, "audio\\DF\\A46032.wav"}, {43, "audio\\DF\\A46033.wav"},
    {44, "audio\\DF\\A46034.wav"}, {45, "audio\\DF\\A46035.wav"}, {46, "audio\\DF\\A46036.wav"},
    {kLidAnswerFirst, "audio\\j46001.wav"}, {kLidAnswerFirst + 1, "audio\\j46002.wav"},
    {kLidAnswerFirst + 2, "audio\\j46003.wav"},
    {kSilence05, "audio\\silent05.wav"}, {kSilence08, "audio\\silent08.wav"}, {kSilence10, "audio\\silent10.wav"},
    {kClickSound, "audio\\click.wav"}, {kBoingSound, "audio\\boing5.wav"}, {kDiscSound, "audio\\clickfil.wav"},
    {kBuzzSound, "audio\\DF\\buzz1.wav"}, {kMagicSound, "audio\\magic.wav"}, {kFlipSound, "audio\\flip.wav"},
};

}  // namespace

// The order is that of the category numbers. The same names serve as folders under audio, video
// and bitmap, so a change here moves all three.
const std::array<const char*, kCategories> kCategoryFolders{"Animals", "Machines", "People", "MuscInst"};

// Indexed by category and then by card. Each ring runs clockwise on the screen from just right of
// its top, and its points lie within the category's entry in kQuadrants.
const std::array<std::array<platform::Point, kCardsPerCategory>, kCategories> kDiscPositions{{
    {{{189, 52}, {209, 68}, {219, 104}, {222, 151}, {207, 170}, {187, 184}, {139, 183}, {104, 171}, {88, 152},
      {88, 102}, {104, 65}, {143, 54}}},
    {{{492, 55}, {512, 70}, {525, 108}, {525, 157}, {510, 173}, {491, 186}, {443, 186}, {407, 173}, {391, 155},
      {392, 105}, {408, 68}, {446, 54}}},
    {{{193, 275}, {212, 288}, {224, 325}, {223, 373}, {209, 394}, {193, 406}, {144, 405}, {107, 393}, {91, 374},
      {92, 324}, {107, 287}, {144, 274}}},
    {{{491, 273}, {511, 289}, {523, 325}, {523, 372}, {511, 392}, {489, 406}, {441, 404}, {407, 392}, {393, 375},
      {392, 321}, {408, 286}, {443, 274}}},
}};

std::string CardSoundFile(int category, int card) {
  if (!IsCard(category, card)) return {};
  return std::string("audio\\") + kCategoryFolders[static_cast<size_t>(category)] + "\\" +
         SoundName(category, card) + ".wav";
}

// The name is the card sound's with an R in front, so category 0, card 0 gives
// audio\Animals\Rbird.wav and the elephant gives Relephnt.wav.
std::string RewardSoundFile(int category, int card) {
  if (!IsCard(category, card)) return {};
  // The elephant's reward sound is the one name shortened.
  const bool elephant = category == 0 && card == 3;
  return std::string("audio\\") + kCategoryFolders[static_cast<size_t>(category)] + "\\R" +
         (elephant ? "elephnt" : SoundName(category, card)) + ".wav";
}

std::string CardVideoFile(int category, int card) {
  if (!IsCard(category, card)) return {};
  return std::string("video\\LLotto\\") + kCategoryFolders[static_cast<size_t>(category)] + "\\" +
         kVideoNames[static_cast<size_t>(category)][static_cast<size_t>(card)] + ".bik";
}

// All categories share the prefix cdPtrn, so only the folder tells their patterns apart.
std::string PatternPictureFile(int category, int card) {
  if (!IsCard(category, card)) return {};
  return Numbered("bitmap\\LLotto\\%s\\%s%02d.jpg", kCategoryFolders[static_cast<size_t>(category)], "cdPtrn",
                  card);
}

// The prefix changes with the category: category 1, card 4 gives
// bitmap\LLotto\Machines\cdMach04.jpg, the number padded to two digits.
std::string CardPictureFile(int category, int card) {
  if (!IsCard(category, card)) return {};
  return Numbered("bitmap\\LLotto\\%s\\%s%02d.jpg", kCategoryFolders[static_cast<size_t>(category)],
                  kPicturePrefixes[static_cast<size_t>(category)], card);
}

std::string RewardDiscFile(int category, int card) {
  if (!IsCard(category, card)) return {};
  return Numbered("bitmap\\LLotto\\%s\\%s%02d.jpg", kCategoryFolders[static_cast<size_t>(category)], "cdRew",
                  card);
}

// Both statics are built on the first call, and the caller gets a reference to the one table, not
// a copy.
const std::vector<SoundTableEntry>& LottoSoundTable() {
  // The card sounds' names are made once and live as long as the table.
  static const std::vector<std::string> cardFiles = [] {
    // Holds 96 names, 24 for each category: twelve card sounds, then twelve reward sounds. The
    // loops that fill the table count through them in this same order, so the two must be changed
    // together.
    std::vector<std::string> files;
    for (int c = 0; c < kCategories; ++c) {
      for (int k = 0; k < kCardsPerCategory; ++k) files.push_back(CardSoundFile(c, k));
      for (int k = 0; k < kCardsPerCategory; ++k) files.push_back(RewardSoundFile(c, k));
    }
    return files;
  }();
  // Declared after cardFiles, so it is built from the finished names and destroyed before them.
  // The entries take c_str() pointers into those strings, so cardFiles must not be changed once
  // the table exists.
  static const std::vector<SoundTableEntry> table = [] {
    std::vector<SoundTableEntry> entries(std::begin(kFixedSounds), std::end(kFixedSounds));
    // Runs on across both inner loops and all categories. Entry 0 goes to id 100, entry 12 to id
    // 200, and entry 24 starts the second category at id 120.
    size_t file = 0;
    for (int c = 0; c < kCategories; ++c) {
      // For category 2, card 5 the id is 100 + 40 + 5 = 145 and the name is entry 2 * 24 + 5 = 53.
      for (int k = 0; k < kCardsPerCategory; ++k) entries.push_back({CardSoundId(c, k), cardFiles[file++].c_str()});
      for (int k = 0; k < kCardsPerCategory; ++k) {
        // The reward sound of the same card has id 245 and entry 65, twelve further on.
        entries.push_back({RewardSoundId(c, k), cardFiles[file++].c_str()});
      }
    }
    return entries;
  }();
  return table;
}

}  // namespace lotto
