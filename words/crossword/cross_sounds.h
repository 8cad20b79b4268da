// The crossword's sounds: its slots with their one table, and the clips it
// plays by name through the voice queue (the narrator's "l43..." lines and
// the effects that are not in the table).
#pragma once

#include <string>

#include "media/sound/sound_table.h"

// Callers can hand a slot to the voice queue as a plain int, as PictureClick does with
// kCrossClickSound. A new slot needs its own number here and its own row in kCrossSounds.
enum CrossSound : int {
  kCrossSilence01 = 0,
  kCrossSilence10 = 1,
  kCrossClickSound = 2,
  kCrossSwapSound = 3,
  kCrossSilence20 = 4,
  kCrossSilence05 = 5,
  kCrossBoinkSound = 6,
  kCrossLidSound = 7,
};

// Rows are not in slot order, so the slot field tells which sound a row is, not its place:
// kCrossClickSound is 2, yet kCrossSounds[2] is the row of kCrossSwapSound. Slots 0 to 7 each
// appear once.
inline constexpr SoundTableEntry kCrossSounds[] = {
    {kCrossClickSound, "audio\\crclick.wav"}, {kCrossSilence10, "audio\\silent10.wav"},
    {kCrossSwapSound, "audio\\crswap.wav"},   {kCrossSilence01, "audio\\silent01.wav"},
    {kCrossSilence05, "audio\\silent05.wav"}, {kCrossSilence20, "audio\\silent20.wav"},
    {kCrossBoinkSound, "audio\\boink.wav"},   {kCrossLidSound, "audio\\crlid.wav"},
};

namespace crossclip {

// A letter spoken ("audio\cross\l%c.wav").
inline std::string Letter(char letter) { return std::string("audio\\cross\\l") + letter + ".wav"; }

// Effects played by name.
inline constexpr const char* kDiss = "audio\\crdiss.wav";
// Played while a picture sparkles over the stack. BeeSparkle and PictureToStack wait for the sound
// queue as well as the sparkle, so a longer clip here delays the moment the picture is taken.
inline constexpr const char* kPause = "audio\\crpause.wav";
// PictureClick queues it ahead of kWrongPicture at the first wrong picture and plays it alone at
// later ones, before the bee flies out.
inline constexpr const char* kWhistle = "audio\\crwhist.wav";
// The same file as slot kCrossLidSound, reached by name instead of number; renaming the file means
// changing both places.
inline constexpr const char* kLid = "audio\\crlid.wav";

// The menu.
inline constexpr const char* kMenuPrompt = "audio\\l43002a.wav";
inline constexpr const char* kMenuChoose = "audio\\l43002b.wav";

// The demonstration, in the order it plays them.
inline constexpr const char* kDemoWelcome = "audio\\l43003.wav";
inline constexpr const char* kDemoBoard = "audio\\l43004.wav";
inline constexpr const char* kDemoDown = "audio\\l43005.wav";
inline constexpr const char* kDemoPictures = "audio\\l43006.wav";
inline constexpr const char* kDemoYourRack = "audio\\l43007.wav";
inline constexpr const char* kDemoOtherRack = "audio\\l43008.wav";
inline constexpr const char* kDemoTakeF = "audio\\l43009.wav";
inline constexpr const char* kDemoPutF = "audio\\l43010.wav";
inline constexpr const char* kDemoWordWon = "audio\\l43011.wav";
inline constexpr const char* kDemoYourTurn = "audio\\l43012.wav";
inline constexpr const char* kDemoBeeNoTile = "audio\\l43013.wav";
inline constexpr const char* kDemoIdleNoTile = "audio\\l43014.wav";
inline constexpr const char* kDemoBeeWithTile = "audio\\l43015.wav";
inline constexpr const char* kDemoIdleWithTile = "audio\\l43016.wav";
inline constexpr const char* kDemoRightMove = "audio\\l43017.wav";
inline constexpr const char* kDemoMostPictures = "audio\\l43018.wav";
inline constexpr const char* kDemoLetsPlay = "audio\\l43019.wav";
inline constexpr const char* kDemoWrongMove = "audio\\l43023.wav";
inline constexpr const char* kDemoPointAtCell = "audio\\l43024.wav";

// A wrong move: the long explanation, then the bee's help.
inline constexpr const char* kWrongThatIs = "audio\\l43020.wav";
inline constexpr const char* kWrongButThisIs = "audio\\l43021.wav";
inline constexpr const char* kWrongTryAgain = "audio\\l43022.wav";
inline constexpr const char* kWrongAgain = "audio\\l43045.wav";
// Valid indexes are 0 to 2, so a level counted from 1 must lose one before it is used here.
inline constexpr const char* kWrongPointByLevel[3] = {"audio\\l43046.wav", "audio\\l43047.wav",
                                                      "audio\\l43048.wav"};
inline constexpr const char* kWrongTileBack = "audio\\l43025.wav";

// The letter level, announced at the first turn after a change.
inline constexpr const char* kLevelOne = "audio\\l43026.wav";
inline constexpr const char* kLevelTwo = "audio\\l43027.wav";
inline constexpr const char* kLevelThreeFirstTime = "audio\\l43028a.wav";
inline constexpr const char* kLevelThree = "audio\\l43028b.wav";

// Turns.
inline constexpr const char* kChildFirst = "audio\\l43030a.wav";
inline constexpr const char* kOtherFirst = "audio\\l43030b.wav";
inline constexpr const char* kPlayALetter = "audio\\l43031.wav";

// The bee's move.
inline constexpr const char* kBeeThinks[3] = {"audio\\l43032a.wav", "audio\\l43032b.wav", "audio\\l43032e.wav"};
// The six recordings numbered 43032 are split between two arrays: a, b and e in kBeeThinks, c, d
// and f here.
inline constexpr const char* kBeeChooses[3] = {"audio\\l43032c.wav", "audio\\l43032d.wav", "audio\\l43032f.wav"};
inline constexpr const char* kBeeTakes[3] = {"audio\\l43033.wav", "audio\\l43033b.wav", "audio\\l43033c.wav"};

// Words the bee completed.
inline constexpr const char* kBeeTwoWordsFirst = "audio\\l43034.wav";
// BeeAnnounceWord picks this for a word index other than 0 when the move did not complete exactly
// one word; the word's own clip follows in the same queue.
inline constexpr const char* kBeeTwoWordsSecond = "audio\\l43035.wav";
inline constexpr const char* kBeeWordsDone = "audio\\l43037.wav";
// Takes the place of kBeeWordsDone when the bee's picture count is 1, which is tested after the
// last picture of the move was added.
inline constexpr const char* kBeeFirstPicture = "audio\\l43040a.wav";
// Chosen with rand() % 3, as is kBeeOneWordAfter, so a change to either array's size must go with
// the modulus in cross_words_won.cpp.
inline constexpr const char* kBeeOneWord[3] = {"audio\\l43038.wav", "audio\\l43038a.wav", "audio\\l43038b.wav"};
inline constexpr const char* kBeeOneWordAfter[3] = {"audio\\l43039.wav", "audio\\l43039a.wav", "audio\\l43039b.wav"};

// Hints on the child's turn.
inline constexpr const char* kHintNoTile = "audio\\l43043.wav";
inline constexpr const char* kHintWithTile = "audio\\l43044.wav";

// Words the child (or the second player) completed.
inline constexpr const char* kAskTwoPictures = "audio\\l43049.wav";
// AskForPicture draws one with rand() % 5 unless exactly two words were completed.
inline constexpr const char* kAskPicture[5] = {"audio\\l43050.wav", "audio\\l43050a.wav", "audio\\l43050b.wav",
                                               "audio\\l43050c.wav", "audio\\l43050d.wav"};
// Serves twice: as the reminder after idle time, and, behind the click sound, as the answer to a
// click on the bee.
inline constexpr const char* kClickThePicture = "audio\\l43051.wav";
inline constexpr const char* kWrongPictureShow1 = "audio\\l43051b.wav";
inline constexpr const char* kWrongPictureShow2 = "audio\\l43051c.wav";
inline constexpr const char* kWrongPicture = "audio\\L43052.wav";
// Played by PictureTaken while a completed word still waits for its picture, just before input is
// turned on again.
inline constexpr const char* kAskSecondPicture = "audio\\l43057.wav";

// The end of a match.
inline constexpr const char* kGameOver[2] = {"audio\\l43042.wav", "audio\\l43042a.wav"};
inline constexpr const char* kTwoPlayerOver[2] = {"audio\\l43061.wav", "audio\\l43062.wav"};
inline constexpr const char* kTwoPlayerCount = "audio\\l43063.wav";
inline constexpr const char* kChildAhead = "audio\\l43066.wav";
inline constexpr const char* kTieWithBee = "audio\\l43064.wav";
inline constexpr const char* kBeeAhead = "audio\\l43067.wav";
inline constexpr const char* kTwoPlayerTie = "audio\\l43065.wav";
inline constexpr const char* kButterflyAhead = "audio\\l43068.wav";

// The gallery.
inline constexpr const char* kGalleryNoNewPicture = "audio\\l43073.wav";
inline constexpr const char* kGalleryNewPictures = "audio\\l43069.wav";
inline constexpr const char* kGalleryManyPictures = "audio\\l43071.wav";
inline constexpr const char* kGalleryChoose = "audio\\l43074.wav";

}  // namespace crossclip
