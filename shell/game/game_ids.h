// Game ids and the messages through which games hand control to the main
// loop. A game never starts another: it stores the next id in the player
// record and posts kSwitchGameMessage (or posts the back id), and the main
// loop hands the request to the game factory.
#pragma once

#include <cstdint>

#include "players/record/player_stat.h"

// Messages of the main loop (wParam and lParam carry nothing unless said).
inline constexpr uint32_t kSwitchGameMessage = 9024;   // start the player record's next game
inline constexpr uint32_t kBackMessage = kGameIdBack;  // 10026: back to the hub or the curriculum screen
// The recorder's capture buffer is full; lParam names the buffer.
inline constexpr uint32_t USERMSG_WAVEINADDBUFFER_PROC = 4025;
// The recorder has let the sound device go; sound must be brought back.
inline constexpr uint32_t USERMSG_WAVEINDEVICERELEASED = 4026;
// Leaves the main loop as the quit message does.
inline constexpr uint32_t kLeaveLoopMessage = 1126;

// The games, by the ids the factory knows them under.
enum GameId : int {
  kGameIdWordMaker = 9025,
  kGameIdRhymeBoard = 9026,
  kGameIdColouringBook = 9027,
  kGameIdCritters = 9028,
  kGameIdLetterMatching = 9029,
  kGameIdPictureViewer = 9030,
  kGameIdShipRide = 9031,
  kGameIdTrainRide = 9033,
  kGameIdPicturePuzzle = 9034,
  kGameIdSortingMachine = 9035,
  kGameIdBlockHunt = 9038,
  kGameIdBrain = 9039,
  kGameIdArtCorner = 9040,
  kGameIdCurtain = 9041,
  kGameIdGraph = 9042,
  kGameIdProgressReport = 9043,
  kGameIdCurriculum = 9044,
  kGameIdHub = 9045,
  kGameIdFirstSignIn = 9046,  // the sign-in screen the program opens with
  kGameIdSignIn = 9047,
  kGameIdBrain1 = 9048,
  kGameIdBrain2 = 9049,
  kGameIdFaceGame = 9050,
  kGameIdCrossword = 9051,
  kGameIdBrain3 = 9052,
  kGameIdFourInARow = 9053,
  kGameIdNameGame = 9054,
  kGameIdGoldCart = 9055,
  kGameIdFourSeasons = 9056,
  kGameIdSoundLotto = 9057,
  kGameIdComposition = 9058,
  kGameIdMovieMaker = 9059,
};

// The videos the ride screen plays for its two ids.
inline constexpr const char* kShipRideVideo = "video\\ship.bik";
inline constexpr const char* kTrainRideVideo = "video\\train.bik";
