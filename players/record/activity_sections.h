// The small state each activity keeps between visits, one struct for each
// section of WINLIST.DAT. The record only stores these values; the activity
// that owns a section gives them their meaning. Member names follow the
// section's tags, and the initial values are the record's defaults.
#pragma once

#include <array>
#include <string>

// Face-game high scores kept in the record (not in WINLIST.DAT).
inline constexpr int kNumFaceHighScores = 5;
inline constexpr int kFaceHighScoreNameSize = 15;
inline constexpr int kNumCritters = 50;
inline constexpr int kNumStickers = 11;
inline constexpr int kNumArtPictures = 4;
inline constexpr int kNumCurtainSessions = 7;
inline constexpr int kNumCompositionPictures = 6;
inline constexpr int kNumGoldChests = 3;
inline constexpr int kNumSeasonLevels = 4;
// A picture source holds at most 99 characters (a buffer of 100).
inline constexpr int kPictureSourceSize = 100;
inline constexpr const char* kUndefinedPictureSource = "UNDEFINED";

// #FWGAME: the word maker.
struct FWGameSection {
  int lastGamePlayed = -1;
  int lastLevelPlayed = 0;
  int hasSeenDemo = 0;
  int hasPlayedDownMessage = 0;
  bool operator==(const FWGameSection&) const = default;
};

// #RBGAME: the rhyming road.
struct RBGameSection {
  int lastLevelPlayed = 0;
  int hasSeenDemo = 0;
  int firstTimeEntering = 1;
  int winner1Player = 3;
  int winner2Players = 3;
  bool operator==(const RBGameSection&) const = default;
};

// #CRITGAME: the critter collection.
struct CritGameSection {
  std::array<int, kNumCritters> critEarned{};
  int hasSeenDemo = 0;
  bool operator==(const CritGameSection&) const = default;
};

// #PICMATCHGAME: the picture puzzle.
struct PicMatchGameSection {
  int currentPuzzle = -1;
  int firstTime = 1;
  bool operator==(const PicMatchGameSection&) const = default;
};

// #SORTGAME: the sorting machine.
struct SortGameSection {
  int currentItem = -1;
  int firstTime = 1;
  bool operator==(const SortGameSection&) const = default;
};

// One block-hunt sticker: its number (0-20) and a second value (-1 when dealt).
struct StickerPair {
  int number = 0;
  int second = -1;
  bool operator==(const StickerPair&) const = default;
};

// #PYRAMIDGAME: the block hunt. The reset deals the stickers anew.
struct PyramidGameSection {
  int currentTileSet = 1;
  int currentLayout = 1;
  int lastLevelPlayed = -9;
  int lastLevelAlternatePlayed = 1;
  int last1PlayerGameFirstTurnPlayer = -1;
  int last2PlayersGameFirstTurnPlayer = -1;
  int firstTimeEver = 1;
  int firstTimeEver1P = 1;
  int firstTimeEver2P = 1;
  std::array<StickerPair, kNumStickers> stickers{};
  bool operator==(const PyramidGameSection&) const = default;
};

// #ARTGAME: the art corner.
struct ArtGameSection {
  int firstTime = 1;
  int openingVo = 1;
  int shapeVo = 1;
  int picture = 0;
  std::array<int, kNumArtPictures> showPic{1, 0, 0, 0};
  std::array<int, kNumArtPictures> picFini{};
  bool operator==(const ArtGameSection&) const = default;
};

// #CURTAINGAME: the rhyme builder.
struct CurtainGameSection {
  int firstTime = 1;
  int playMatchVo = 1;
  int level = 0;
  int session = 0;
  int demo12Played = 0;
  int demo3Played = 0;
  int finiAllPairs = 0;
  std::array<int, kNumCurtainSessions> sessionFini{};
  bool operator==(const CurtainGameSection&) const = default;
};

// #MATCHGAME: the letter matching game ("#CASE" is letterCase).
struct MatchGameSection {
  int firstTime = 1;
  int status = 0;
  int game = 0;
  int level = 0;
  int letterCase = 0;
  bool operator==(const MatchGameSection&) const = default;
};

// #FACEGAME: the face game ("#HASSSENDEMO" is hasSeenDemo).
struct FaceGameSection {
  int lastLevelPlayed = 1;
  int lastSectionPlayed = 1;
  int hasSeenDemo = 0;
  int justChangedLevel = 0;
  bool operator==(const FaceGameSection&) const = default;
};

// #CROSSGAME: the crossword ("#HASSSENDEMO" is hasSeenDemo).
struct CrossGameSection {
  int firstTimeCursive = 1;
  int lastLevelPlayed = 2;
  int lastSectionPlayed = 1;
  int justChangedLevel = 0;
  int hasSeenDemo = 0;
  int lastFirstTurnPlayer = -1;
  int numConsecutiveWins = 0;
  int numConsecutiveLoss = 0;
  int lastDifficulty = 1;
  int hasLostPreviously = 0;
  bool operator==(const CrossGameSection&) const = default;
};

// #FOURROWGAME: four in a row ("#NUMCONSECUTIOVELOSS" is numConsecutiveLoss).
struct FourRowGameSection {
  int hasSeenDemo = 0;
  int wimbelWentFirstLastTime = 0;
  int lastDifficulty = 2;
  int numConsecutiveWins = 0;
  int numConsecutiveLoss = 0;
  int numCandiesEarnedByWimbel = 0;
  int numCandiesEarnedByPlayer2 = 0;
  int numCandiesEarnedByComputer = 0;
  int lastFirstTurnPlayer = -1;
  int firstTimePlaying1Player = 0;
  int firstTimePlaying2Players = 0;
  int lastPopupSequence = 1;
  bool operator==(const FourRowGameSection&) const = default;
};

// #NAMEGAME: the name game.
struct NameGameSection {
  int continentIndex = 1;
  int firstTimePlaying = 1;
  int sequenceIndex = 1;
  int hasSeenSecondDemo = 0;
  bool operator==(const NameGameSection&) const = default;
};

// #COMPOSITION: the composition game. Picture status 0 locked, 1 unlocked,
// 2 finished; a source is one word of at most 99 characters.
struct CompositionSection {
  std::array<int, kNumCompositionPictures> pictureStatus{};
  std::array<std::string, kNumCompositionPictures> pictureSource{
      kUndefinedPictureSource, kUndefinedPictureSource, kUndefinedPictureSource,
      kUndefinedPictureSource, kUndefinedPictureSource, kUndefinedPictureSource};
  int currentPicture = -1;
  int numCompleted = 0;
  int hasSeenDemo = 0;
  int firstTimePlayer = 1;
  int firstTimePlayerNonFreeMode = 1;
  int firstTimeRec = 1;
  bool operator==(const CompositionSection&) const = default;
};

// #GOLD: the gold-cart game.
struct GoldSection {
  std::array<int, kNumGoldChests> chestEarned{};
  std::array<int, kNumGoldChests> piecesEarned{};
  int level = 1;
  int firstTimePlaying = 1;
  int firstTimeEarnedChest = 1;
  int lastBlinkedChest = -1;
  bool operator==(const GoldSection&) const = default;
};

// #SEASONGAME: the four-seasons colouring game.
struct SeasonGameSection {
  int firstTime = 1;
  std::array<int, kNumSeasonLevels> levelFini{-1, -1, -1, -1};
  int comboMp = 0;
  bool operator==(const SeasonGameSection&) const = default;
};

// #LLOTTOGAME: the sound lotto.
struct LLottoGameSection {
  int firstTime = 1;
  int category = 0;
  bool operator==(const LLottoGameSection&) const = default;
};

// One face-game high score; the name keeps the 15-byte width of the face
// game's own score file.
struct FaceHighScore {
  char name[kFaceHighScoreNameSize] = {};
  int score = 0;
};
