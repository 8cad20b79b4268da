// Which games of the mixed test program are stand-ins.
#include <sstream>

#include "shell/game/game_factory.h"
#include "shell/game/game_ids.h"
#include "tests/screens/games/test_games.h"

namespace {

// Every id the factory creates a class for: the brain screen's three
// brain ids open the class of 9039, and the program opens with the class
// of 9047, so those four are not here.
constexpr int kGameClassIds[] = {
    kGameIdWordMaker,      kGameIdRhymeBoard,  kGameIdColouringBook, kGameIdCritters,      kGameIdLetterMatching,
    kGameIdPictureViewer,  kGameIdShipRide,    kGameIdTrainRide,     kGameIdPicturePuzzle, kGameIdSortingMachine,
    kGameIdBlockHunt,      kGameIdBrain,       kGameIdArtCorner,     kGameIdCurtain,       kGameIdGraph,
    kGameIdProgressReport, kGameIdCurriculum,  kGameIdHub,           kGameIdSignIn,        kGameIdFaceGame,
    kGameIdCrossword,      kGameIdFourInARow,  kGameIdNameGame,      kGameIdGoldCart,      kGameIdFourSeasons,
    kGameIdSoundLotto,     kGameIdComposition, kGameIdMovieMaker,
};

void RegisterStandIn(int id) {
  RegisterGameClass(id, [id] { return MakeTestGame(id); });
}

}  // namespace

bool ParseStandIns(const char* text, std::vector<int>* ids, std::string* error) {
  ids->clear();
  if (text == nullptr) return true;
  std::istringstream in(text);
  for (std::string entry; std::getline(in, entry, ',');) {
    size_t used = 0;
    int id = 0;
    try {
      id = std::stoi(entry, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || entry.find_first_not_of(' ', used) != std::string::npos) {
      *error = "not a game id: \"" + entry + "\"";
      ids->clear();
      return false;
    }
    ids->push_back(id);
  }
  return true;
}

void RegisterStandIns(const std::vector<int>& named) {
  for (const int id : kGameClassIds) {
    if (!IsGameClassRegistered(id)) RegisterStandIn(id);
  }
  for (const int id : named) RegisterStandIn(id);
}
