// The art corner's sounds as one table: the bird's lines (their files
// follow one rule, "audio\bird\X37" and a three-digit number), the shapes'
// names, the parts of the animals the details name, and the effects.
#pragma once

#include <array>
#include <cstddef>

#include "media/sound/sound_table.h"

namespace art {

// Numbers the art corner's sounds and pairs each number with its wav path in tables built at
// compile time. The bird's spoken lines get their paths by computation: an id from kBirdLineIds
// becomes a file number, the number becomes a name, and BirdLineTable pairs the id with that name.
// The shapes' names, animal parts and effects have irregular paths, so kArtOwnSounds lists them by
// hand. Both halves meet in kArtSounds. A new bird line therefore needs its id in kBirdLineIds as
// well as here, while any other sound needs a row in kArtOwnSounds.
enum ArtSound : int {
  // The bird's lines.
  kHelloLine = 11,
  kOpeningLines = 101,  // 101-103, one after another over the visits
  kFindThePictureLine = 15,
  kDayColouringLine = 16,
  kNightColouringLine = 17,
  kShapeIntroLines = 111,  // 111-113
  kClickOnTheLine = 22,
  kDetailsLine = 24,
  kBackgroundLine = 25,
  kWowLine = 26,
  kYouKnowHowLine = 30,
  kLetsStartLine = 31,
  kWatchMeLine = 32,
  kThisIsTheExampleLine = 33,
  kTreeIsGreenLine = 34,
  kPickTheGreenLine = 35,
  kYourTurnLine = 36,
  kMopPrompt = 37,
  kTeacherExampleLine = 39,
  kPickAndClickLine = 40,
  // CountWrongClick says this while m_nWrongClicks is 0 and kWrongAgainLine after that; a correct
  // fill cuts either one short.
  kWrongColourLine = 41,
  kWrongAgainLine = 42,
  // Only the first of the three has a name: ForcedPaintObjects adds a turn of 0 to 2 to it, so
  // 131, 132 and 133 must stay consecutive and all stand in kBirdLineIds.
  kPraiseLines = 131,  // 131-133
  kWholePictureLine = 47,
  kNightDoneLine = 48,
  kNowAtNightLine = 49,
  kPaintFreelyLine = 50,
  kPaintbrushOfferLine = 52,
  kPaintAgainLine = 53,
  kPrintOrMopLine = 54,
  kAnyColourLine = 55,
  kPaintbrushReminderLine = 57,
  kIconPrompt = 59,
  kPaintbrushPrompt = 60,
  // Id 61 gives file number 51, so X37051.wav; kNoPrinterClip has an extra letter after the
  // digits, which the rule cannot make, and is written out in full.
  kPrintPrompt = 61,
  kLookAtTheExampleLine = 62,
  kKeepGoingLine = 63,
  kLetsPaintLine = 66,
  kShapesEverywhereLine = 69,
  kAnyWayLine = 70,
  kCompareLine = 71,
  kChooseOneLine = 72,
  kDayChosenLine = 73,
  kNightChosenLine = 74,
  kNowClickOnTheLine = 78,
  kNotFinishedLine = 79,
  // The shapes' names (the pictures' tables name them) and the animals' parts.
  kCircleName = 201,
  kEarName = 202,
  kHalfCircleName = 203,
  kHalfOvalName = 204,
  kLikeARectangleName = 205,
  kLikeRectanglesName = 206,
  kLikeATriangleName = 207,
  kOvalName = 208,
  kOvalsName = 209,
  kParallelName = 210,
  kRectangleName = 211,
  kRedLineName = 212,
  kSmallRectangleName = 213,
  kSmallSquareName = 214,
  kSmallSquaresName = 215,
  kTriangleName = 216,
  kTrianglesName = 217,
  kBackLegsName = 250,
  kBodyName = 251,
  kFaceName = 252,
  // Equal to kLastVoice, so a spoken clip with a higher id needs that limit raised too.
  kFrontLegsName = 253,
  // The effects.
  kSilence05 = 460,
  // Handed to the bird with kSilence05 and kBirdBuzz; all three ids lie above kLastVoice and so
  // outside its voice range.
  kSilence10 = 461,
  kClickSound = 462,
  kDudSound = 463,
  kFillSound = 464,
  kBirdBuzz = 465,
  kMagicSound = 466,
  kBlinkSound = 470,
  kPaintbrushSound = 471,
  kSqueegeeSound = 472,
  kColourPickedSound = 473,
  kPingSound = 474,
  kShapeWhoosh = 475,
  kWipeSound = 476,
};

// The bird's voice range (CBeeMT::SetSoundIndices): a clip in it moves its beak.
inline constexpr int kFirstVoice = 11, kLastVoice = 253;

// ---- The bird's lines by rule ----

inline constexpr int kBirdLineIds[] = {11, 101, 102, 103, 15, 16, 17, 111, 112, 113, 22,  24, 25, 26, 30, 31, 32, 33,
                                       34, 35,  36,  37,  39, 40, 41, 42,  131, 132, 133, 47, 48, 49, 50, 52, 53, 54,
                                       55, 57,  59,  60,  61, 62, 63, 66,  69,  70,  71,  72, 73, 74, 78, 79};
inline constexpr size_t kBirdLines = std::size(kBirdLineIds);

// The number of a line's file: ids 11-79 are numbers 1-69; 101-103 are
// 2-4, 111-113 are 9-11 and 131-133 are 33-35 (lines said in turn).
constexpr int BirdLineNumber(int id) {
  // The highest range is tested first, because 131 would also pass the two tests below. For
  // example 132 gives 34, 112 gives 10 and 102 gives 3.
  if (id >= 131) return id - 98;
  if (id >= 111) return id - 102;
  if (id >= 101) return id - 99;
  // Ids 12-14, 19-21 and 43-45 would give the numbers already used by the lines said in turn, so
  // they must stay unused.
  return id - 10;
}

// A line's file: the prefix, three digits, the ending.
inline constexpr char kBirdLinePrefix[] = "audio\\bird\\X37";
inline constexpr char kBirdLineEnding[] = ".wav";
// The prefix's terminator is taken off and the ending's is kept: 14 + 3 + 5 = 22 characters.
inline constexpr size_t kBirdLineNameSize = sizeof kBirdLinePrefix - 1 + 3 + sizeof kBirdLineEnding;
using BirdLineName = std::array<char, kBirdLineNameSize>;

constexpr BirdLineName MakeBirdLineName(int number) {
  // Zeroed at the start because neither loop copies a terminator; the last character left at zero
  // ends the string.
  BirdLineName name{};
  size_t at = 0;
  for (size_t i = 0; kBirdLinePrefix[i] != '\0'; ++i) name[at++] = kBirdLinePrefix[i];
  // Leading zeros are kept, so 7 becomes 007; a number above 999 would lose its higher digits.
  name[at++] = static_cast<char>('0' + number / 100 % 10);
  name[at++] = static_cast<char>('0' + number / 10 % 10);
  name[at++] = static_cast<char>('0' + number % 10);
  for (size_t i = 0; kBirdLineEnding[i] != '\0'; ++i) name[at++] = kBirdLineEnding[i];
  return name;
}

// Kept as a namespace constant because BirdLineTable stores pointers into it, which must stay
// valid as long as the table is used.
inline constexpr std::array<BirdLineName, kBirdLines> kBirdLineNames = [] {
  std::array<BirdLineName, kBirdLines> names{};
  for (size_t i = 0; i < kBirdLines; ++i) names[i] = MakeBirdLineName(BirdLineNumber(kBirdLineIds[i]));
  return names;
}();

constexpr std::array<SoundTableEntry, kBirdLines> BirdLineTable() {
  std::array<SoundTableEntry, kBirdLines> table{};
  for (size_t i = 0; i < kBirdLines; ++i) table[i] = {kBirdLineIds[i], kBirdLineNames[i].data()};
  return table;
}

// The size is fixed by hand: a row too many does not compile, but a missing row leaves an empty
// entry at the end, so change 35 with the rows.
inline constexpr std::array<SoundTableEntry, 35> kArtOwnSounds{{
    {kCircleName, "audio\\bird\\shapes\\circle.wav"},
    {kEarName, "audio\\bird\\shapes\\ear.wav"},
    {kHalfCircleName, "audio\\bird\\shapes\\halfcirc.wav"},
    {kHalfOvalName, "audio\\bird\\shapes\\halfoval.wav"},
    {kLikeARectangleName, "audio\\bird\\shapes\\likerec.wav"},
    {kLikeRectanglesName, "audio\\bird\\shapes\\likerecs.wav"},
    {kLikeATriangleName, "audio\\bird\\shapes\\liketri.wav"},
    {kOvalName, "audio\\bird\\shapes\\oval.wav"},
    {kOvalsName, "audio\\bird\\shapes\\ovals.wav"},
    {kParallelName, "audio\\bird\\shapes\\parallel.wav"},
    {kRectangleName, "audio\\bird\\shapes\\rectangl.wav"},
    {kRedLineName, "audio\\bird\\shapes\\redline.wav"},
    {kSmallRectangleName, "audio\\bird\\shapes\\smlrect.wav"},
    {kSmallSquareName, "audio\\bird\\shapes\\smlsqre.wav"},
    {kSmallSquaresName, "audio\\bird\\shapes\\smlsqres.wav"},
    {kTriangleName, "audio\\bird\\shapes\\triangle.wav"},
    {kTrianglesName, "audio\\bird\\shapes\\triangls.wav"},
    {kBackLegsName, "audio\\bird\\shapes\\backlgs.wav"},
    {kBodyName, "audio\\bird\\shapes\\body.wav"},
    {kFaceName, "audio\\bird\\shapes\\face.wav"},
    {kFrontLegsName, "audio\\bird\\shapes\\frontlgs.wav"},
    {kSilence05, "audio\\silent05.wav"},
    {kSilence10, "audio\\silent10.wav"},
    {kClickSound, "audio\\click.wav"},
    {kDudSound, "audio\\boing5.wav"},
    {kFillSound, "audio\\clickfil.wav"},
    {kBirdBuzz, "audio\\bird\\buzz1.wav"},
    {kMagicSound, "audio\\magic.wav"},
    {kBlinkSound, "audio\\Boink02.wav"},
    {kPaintbrushSound, "audio\\Doink.wav"},
    {kSqueegeeSound, "audio\\squeegee.wav"},
    {kColourPickedSound, "audio\\bloop.wav"},
    {kPingSound, "audio\\turtpop.wav"},
    {kShapeWhoosh, "audio\\whooshk1.wav"},
    {kWipeSound, "audio\\turtsuc.wav"},
}};

// The halves share no id: the bird's lines end at 133 and the others begin at 201.
inline constexpr auto kArtSounds = JoinSoundTables(BirdLineTable(), kArtOwnSounds);

// The clip printing says when there is no printer.
inline constexpr const char* kNoPrinterClip = "audio\\bird\\X37051a.wav";

}  // namespace art
