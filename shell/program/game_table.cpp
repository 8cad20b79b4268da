/*
 * Ties each game id to a lambda that builds the matching game class, and hands those pairs to the
 * game factory in table order. Registering builds no game here: an object is made only when its
 * lambda is called. The lambdas take no arguments, so classes listed here must be default
 * constructible and their headers included above. Where two ids name the same class, as the ship
 * and train rides do, the lambda doesn't tell the new object which id it was made for.
 */
#include "shell/program/game_table.h"

#include <initializer_list>
#include <memory>

#include "movie/maker/maker_game.h"
#include "painting/art/art_game.h"
#include "painting/colpat/colpat_game.h"
#include "painting/composit/composit_game.h"
#include "painting/season/season_game.h"
#include "play/crit/crit_game.h"
#include "play/dibview/dibview_game.h"
#include "play/face/face_game.h"
#include "play/fourrow/fourrow_game.h"
#include "play/gold/gold_game.h"
#include "play/lotto/lotto_game.h"
#include "play/picmatch/picmatch_game.h"
#include "play/pyramid/pyramid_game.h"
#include "play/sort/sort_game.h"
#include "players/brain/brain_game.h"
#include "players/chart/chart_game.h"
#include "players/curriculum/curriculum_game.h"
#include "players/graph/graph_game.h"
#include "players/hub/nav_game.h"
#include "players/ride/video_ride_game.h"
#include "players/signin/combiner_game.h"
#include "shell/game/game_factory.h"
#include "shell/game/game_ids.h"
#include "words/crossword/cross_game.h"
#include "words/curtain/curtain_game.h"
#include "words/lettermatch/match_game.h"
#include "words/namegame/name_game.h"
#include "words/rb/rb_game.h"
#include "words/wordmaker/fw_game.h"

namespace {

// Pairs an id with its maker. Each lambda in the table returns a unique_ptr to a different class,
// so the constructor type has to accept callables whose return types differ but convert to its
// own. A new game needs one more entry of this kind; the loop below picks it up without change.
struct GameClass {
  int id;
  GameConstructor make;
};

// One line per game. The ride ids share one class, as do the brain
// screen's; 9046 is not here: the program opens with the class of 9047.
const std::initializer_list<GameClass> kGameClasses = {
    {kGameIdSignIn, [] { return std::make_unique<COMBINERGAME>(); }},
    {kGameIdHub, [] { return std::make_unique<NAVGAME>(); }},
    {kGameIdSoundLotto, [] { return std::make_unique<LLOTTOGAME>(); }},
    {kGameIdBrain, [] { return std::make_unique<BRAINGAME>(); }},
    {kGameIdShipRide, [] { return std::make_unique<VIDEORIDEGAME>(); }},
    {kGameIdTrainRide, [] { return std::make_unique<VIDEORIDEGAME>(); }},
    {kGameIdCurriculum, [] { return std::make_unique<CURRICULUMGAME>(); }},
    {kGameIdGraph, [] { return std::make_unique<GRAPHGAME>(); }},
    {kGameIdProgressReport, [] { return std::make_unique<CHARTGAME>(); }},
    {kGameIdCrossword, [] { return std::make_unique<CROSSGAME>(); }},
    {kGameIdFourInARow, [] { return std::make_unique<FOURROWGAME>(); }},
    {kGameIdNameGame, [] { return std::make_unique<NAMEGAME>(); }},
    {kGameIdPicturePuzzle, [] { return std::make_unique<PICMATCHGAME>(); }},
    {kGameIdBlockHunt, [] { return std::make_unique<PYRAMIDGAME>(); }},
    {kGameIdCurtain, [] { return std::make_unique<CURTAINGAME>(); }},
    // No screen starts the viewer; a caller that stores its id opens it.
    {kGameIdPictureViewer, [] { return std::make_unique<DIBVIEW>(); }},
    {kGameIdWordMaker, [] { return std::make_unique<FWGAME>(); }},
    {kGameIdLetterMatching, [] { return std::make_unique<MATCHGAME>(); }},
    {kGameIdGoldCart, [] { return std::make_unique<GOLDGAME>(); }},
    {kGameIdRhymeBoard, [] { return std::make_unique<RBGAME>(); }},
    {kGameIdCritters, [] { return std::make_unique<CRITGAME>(); }},
    {kGameIdFaceGame, [] { return std::make_unique<FACEGAME>(); }},
    {kGameIdSortingMachine, [] { return std::make_unique<SORTGAME>(); }},
    {kGameIdComposition, [] { return std::make_unique<COMPOSITIONGAME>(); }},
    {kGameIdColouringBook, [] { return std::make_unique<COLPAT>(); }},
    {kGameIdMovieMaker, [] { return std::make_unique<MTSCENARIO5GAME>(); }},
    {kGameIdArtCorner, [] { return std::make_unique<ARTGAME>(); }},
    {kGameIdFourSeasons, [] { return std::make_unique<SEASONGAME>(); }},
};

}  // namespace

// The program's main calls this before it starts the run, so the factory has the entries by the
// time it is asked for a game. The table is a namespace-scope object and must be initialised
// first, which holds for a call from main but not necessarily for one from another file's static
// initialiser.
void RegisterActivities() {
  for (const GameClass& entry : kGameClasses) RegisterGameClass(entry.id, entry.make);
}
