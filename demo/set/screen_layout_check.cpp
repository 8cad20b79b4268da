#include "demo/set/screen_layout_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "demo/set/demo_media_table.h"
#include "demo/set/demo_set_check.h"
#include "demo/set/media_text.h"
#include "movie/maker/maker_catalogue.h"
#include "movie/maker/maker_game.h"
#include "objects/effects/wave_animation.h"
#include "words/lettermatch/match_family.h"
#include "words/lettermatch/match_game.h"
#include "words/lettermatch/match_tables.h"
#include "words/rb/rb_board.h"
#include "words/rb/rb_game.h"
#include "words/rb/rb_rhyme_file.h"

namespace demoset {
namespace {
// The layout check's own helpers, apart from the other checks' (the set's
// files are compiled together in some builds).
namespace layout {

namespace fs = std::filesystem;

constexpr const char* kRhymeFile = "data\\rb\\english\\rhyme.dat";
// One frame of the bee (all its strips have frames of one size).
constexpr const char* kBeePicture = "bitmap\\bee\\d_hvrc.jpg";
// A symbol stands by its square when it is at most this far from it, and
// the next square is further by at least the margin.
constexpr double kSymbolReach = 8;
constexpr double kSymbolMargin = 4;
constexpr std::string_view kMirroredLabel = "mirrored:";

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom outside
  bool Empty() const { return right <= left || bottom <= top; }
};

Box At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box Union(const Box& a, const Box& b) {
  if (a.Empty()) return b;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

double Distance(const Box& a, const Box& b) {
  const int dx = std::max(0, std::max(a.left, b.left) - std::min(a.right, b.right));
  const int dy = std::max(0, std::max(a.top, b.top) - std::min(a.bottom, b.bottom));
  return std::hypot(dx, dy);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The line of `name` in `table`, whatever the case of its name.
const MediaFile* LineIn(std::span<const MediaFile> table, const std::string& name) {
  const std::string wanted = Lower(name);
  for (const MediaFile& file : table) {
    if (Lower(file.name) == wanted) return &file;
  }
  return nullptr;
}

// The set's line of a file.
const MediaFile* TableLine(const std::string& name) { return LineIn(DemoMediaFiles(), name); }

// A picture's frame size by its table line; 0 x 0 when the set lacks it
// (the set check reports the missing file itself).
Box Frame(const std::string& name, int x, int y) {
  const MediaFile* file = TableLine(name);
  return file != nullptr ? At(x, y, file->width, file->height) : Box{};
}

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

std::unique_ptr<FILE, FileCloser> OpenInSet(const fs::path& dataFolder, const std::string& name) {
  const std::optional<fs::path> path = FindInSet(dataFolder, name);
  if (!path) return nullptr;
  return std::unique_ptr<FILE, FileCloser>(std::fopen(path->c_str(), "rt"));
}

// What a square covers: its lit tile, its word and the places of both cars.
Box SquareBox(const RBRhymeData& data, int square) {
  const RBSquarePlace& place = data.squares[static_cast<size_t>(square)];
  Box box = Frame("bitmap\\rb\\t" + std::to_string(square + 1) + ".jpg", place.tileX, place.tileY);
  const int wordWidth = data.cellWidth * 8;
  box = Union(box, At(place.wordX - wordWidth / 2, place.wordY, wordWidth, data.cellHeight));
  for (int car = 0; car < 2; ++car) {
    const Box frame = Frame("bitmap\\rb\\car" + std::to_string(car + 1) + ".jpg", place.carPlaces[car * 2],
                            place.carPlaces[car * 2 + 1]);
    box = Union(box, frame);
  }
  return box;
}

// The pieces that stay where they are while the road is played.
std::vector<std::pair<std::string, Box>> FixedPieces() {
  std::vector<std::pair<std::string, Box>> pieces = {
      {"the deck", Frame(RBGAME::kCardPicture, RBGAME::kCardX, RBGAME::kCardY)},
      {"the plus button", Frame("bitmap\\rb\\plus.jpg", RBGAME::kPlusX, RBGAME::kPlusY)},
      {"the minus button", Frame("bitmap\\rb\\minus.jpg", RBGAME::kMinusX, RBGAME::kMinusY)},
      {"the happy face", Frame("bitmap\\rb\\happyfac.jpg", RBGAME::kHappyX, RBGAME::kHappyY)},
      {"the bird at rest", Frame("bitmap\\bird\\pdtalkb.jpg", RBGAME::kBirdHomeX, RBGAME::kBirdHomeY)},
  };
  // The hints, slides, pop-ups and cuts play over the board (the cars'
  // animations play on the result screen).
  for (const MediaFile& script : DemoMediaFiles()) {
    const std::string name = Lower(script.name);
    if (script.kind != MediaKind::kFlicScript || !name.starts_with("flic\\rb\\") ||
        name.starts_with("flic\\rb\\car")) {
      continue;
    }
    std::string error;
    const std::optional<FlicScriptText> text = ParseFlicScriptText(script.text, &error);
    if (text && text->position) {
      pieces.push_back({"the animation " + std::string(script.name),
                        Frame(text->flic, text->position->first, text->position->second)});
    }
  }
  for (int car = 0; car < 2; ++car) {
    const platform::Point at = CRBBoard::kStartPlaces[static_cast<size_t>(car)];
    pieces.push_back({"the start of car " + std::to_string(car + 1),
                      Frame("bitmap\\rb\\car" + std::to_string(car + 1) + ".jpg", at.x, at.y)});
  }
  // The wave, drawn under the board, would hide the squares' boxes.
  pieces.push_back({"the wave", Frame(CWaveAnimation::kPictureFile, RBGAME::kWaveX, RBGAME::kWaveY)});
  // The bee talks where it stays: at home, beside and below the deck,
  // above each button and above the second car at its start while it
  // explains the game.
  const platform::Point secondStart = CRBBoard::kStartPlaces[1];
  const std::pair<const char*, platform::Point> bee[] = {
      {"the bee at home", {RBGAME::kBeeX, RBGAME::kBeeY}},
      {"the bee beside the deck", {RBGAME::kBesideDeckX, RBGAME::kBesideDeckY}},
      {"the bee below the deck", {RBGAME::kBelowDeckX, RBGAME::kBelowDeckY}},
      {"the bee above the plus button", {RBGAME::kPlusX, RBGAME::kPlusY - RBGAME::kAboveButton}},
      {"the bee above the minus button", {RBGAME::kMinusX, RBGAME::kMinusY - RBGAME::kAboveButton}},
      {"the bee above the happy face", {RBGAME::kHappyX, RBGAME::kHappyY - RBGAME::kAboveButton}},
      {"the bee above the second car", {secondStart.x, secondStart.y - RBGAME::kBeeAboveCar}},
  };
  for (const auto& [name, at] : bee) pieces.push_back({name, Frame(kBeePicture, at.x, at.y)});
  return pieces;
}

// The first title of a backdrop's layout; "" when it has none.
std::string FirstTitle(const MediaFile* file) {
  if (file == nullptr) return "";
  std::string error;
  const std::optional<BackdropLayout> layout = ParseBackdropLayout(file->text, file->width, file->height, &error);
  if (!layout) return "";
  for (const LayoutItem& item : layout->items) {
    if (item.kind == LayoutItemKind::kTitle) return item.text;
  }
  return "";
}

}  // namespace layout
}  // namespace

void CheckMovieMakerLayout(std::span<const MediaFile> table, std::vector<std::string>& problems) {
  using namespace layout;
  // The icons of a category share the column left of the stage's drop
  // area: each stays there, and none lies over another.
  struct Icon {
    std::string name;
    Box box;
  };
  std::vector<std::vector<Icon>> categories(kMovieCategories);
  for (const MovieCatalogueLine& line : kMovieCatalogue) {
    char folder[64];
    std::snprintf(folder, sizeof folder, kMovieCategoryFolderFormat, line.slot / kMovieSlotsPerCategory);
    const std::string name = std::string(folder) + line.icon;
    const MediaFile* file = LineIn(table, name);
    if (file == nullptr) continue;  // missing: the set check reports it
    const Box box = At(line.iconX, line.iconY, file->width, file->height);
    if (box.right > MTSCENARIO5GAME::kDropAreaRect.left) {
      problems.push_back(name + ": the catalogue icon passes into the stage's drop area");
    }
    std::vector<Icon>& shown = categories[static_cast<size_t>(line.slot / kMovieSlotsPerCategory)];
    for (const Icon& other : shown) {
      if (Overlap(box, other.box)) problems.push_back(name + ": the catalogue icon lies over " + other.name);
    }
    shown.push_back({name, box});
  }
  // The composition hands its scene N over to the movie maker, which opens
  // on its scene N: the two show the same scene.
  for (int scene = 1; scene <= 6; ++scene) {
    char composed[64], stage[64];
    std::snprintf(composed, sizeof composed, "bitmap\\composit\\scene%db.jpg", scene);
    std::snprintf(stage, sizeof stage, "bitmap\\STMovie\\s%d\\good00.jpg", scene);
    const std::string composedTitle = FirstTitle(LineIn(table, composed));
    const std::string stageTitle = FirstTitle(LineIn(table, stage));
    if (composedTitle != stageTitle) {
      problems.push_back(std::string(stage) + ": shows \"" + stageTitle + "\", the composition's scene " +
                         std::to_string(scene) + " is \"" + composedTitle + "\"");
    }
  }
}

void CheckRhymeRoadLayout(const std::filesystem::path& dataFolder, std::vector<std::string>& problems) {
  using namespace layout;
  const std::string where = std::string(kRhymeFile) + ": ";
  const auto file = OpenInSet(dataFolder, kRhymeFile);
  if (!file) return;  // a missing catalogue is the set check's to report
  const RBRhymeResult read = ReadRhymeFile(file.get());
  if (!read.Ok()) {
    problems.push_back(where + read.fault);
    return;
  }
  std::vector<Box> squares;
  for (int square = 0; square < kRBSquares; ++square) squares.push_back(SquareBox(read.data, square));
  for (int a = 0; a < kRBSquares; ++a) {
    const Box& box = squares[static_cast<size_t>(a)];
    if (box.left < 0 || box.top < 0 || box.right > 640 || box.bottom > 478) {
      problems.push_back(where + "square " + std::to_string(a) + " lies off the screen");
    }
    for (int b = a + 1; b < kRBSquares; ++b) {
      if (Overlap(box, squares[static_cast<size_t>(b)])) {
        problems.push_back(where + "squares " + std::to_string(a) + " and " + std::to_string(b) + " overlap");
      }
    }
  }
  std::vector<std::pair<std::string, Box>> pieces = FixedPieces();
  // The bee points at the end of the road from beside the end square's word.
  const RBSquarePlace& end = read.data.squares[static_cast<size_t>(CRBCar::kEndSquare)];
  pieces.push_back({"the bee at the end of the road", Frame(kBeePicture, end.wordX + RBGAME::kBeeBesideEndX,
                                                            end.wordY + RBGAME::kBeeBesideEndY)});
  for (const auto& [piece, box] : pieces) {
    for (int square = 0; square < kRBSquares; ++square) {
      if (Overlap(box, squares[static_cast<size_t>(square)])) {
        problems.push_back(where + piece + " covers square " + std::to_string(square));
      }
    }
  }
  for (int symbol = 0; symbol < static_cast<int>(CRBBoard::kSymbols.size()); ++symbol) {
    const CRBBoard::Symbol& place = CRBBoard::kSymbols[static_cast<size_t>(symbol)];
    const MediaFile* strip = TableLine(CRBBoard::kSymbolsPicture);
    const Box box = strip != nullptr ? At(place.x, place.y, strip->width, strip->height) : Box{};
    const std::string name = "the symbol of square " + std::to_string(place.square);
    double own = 0, other = 1e9;
    int nearest = -1;
    for (int square = 0; square < kRBSquares; ++square) {
      const Box& at = squares[static_cast<size_t>(square)];
      if (Overlap(box, at)) problems.push_back(where + name + " covers square " + std::to_string(square));
      const double distance = Distance(box, at);
      if (square == place.square) {
        own = distance;
      } else if (distance < other) {
        other = distance;
        nearest = square;
      }
    }
    if (own > kSymbolReach || other < own + kSymbolMargin) {
      problems.push_back(where + name + " does not stand by it (square " + std::to_string(nearest) +
                         " is as near)");
    }
  }
}

void CheckMirroredFigures(const std::filesystem::path& dataFolder, std::vector<std::string>& problems) {
  using namespace layout;
  for (const lettermatch::Scene& scene : lettermatch::kSceneTable) {
    MatchPaths paths;
    const auto mothers = OpenInSet(dataFolder, scene.motherFile);
    const auto babies = OpenInSet(dataFolder, scene.babyFile);
    if (!mothers || !babies || !ReadMotherPaths(mothers.get(), &paths).empty() ||
        !ReadBabyPaths(babies.get(), &paths).empty()) {
      continue;  // the game reports a path file it cannot read
    }
    // Each mother has frames of her own, mirrored when she faces 0.
    if (const MediaFile* strip = TableLine(scene.mothersStrip)) {
      const std::vector<std::string> labels = LabelParts(strip->text);
      for (size_t frame = 0; frame < labels.size(); ++frame) {
        const size_t mother = frame / MATCHGAME::kMotherFrames;
        if (mother >= paths.mothers.size()) break;
        const bool drawnMirrored = paths.mothers[mother].facing == 0;
        const bool writtenMirrored = labels[frame].starts_with(kMirroredLabel);
        if (drawnMirrored != writtenMirrored) {
          problems.push_back(std::string(strip->name) + ": the label of frame " + std::to_string(frame + 1) +
                             (drawnMirrored ? " reads mirrored (" : " is turned around, but not drawn mirrored (") +
                             scene.motherFile + ")");
        }
      }
    }
    // The babies share one walk strip, whose labels read forwards only in
    // the way they are written. Each baby walks out and back as the game
    // walks it, and every facing it shows must suit the strip.
    const MediaFile* walk = TableLine(scene.walkStrip);
    const int written = walk != nullptr && std::string_view(walk->text).starts_with(kMirroredLabel) ? 0 : 1;
    for (const MatchPaths::Baby& path : paths.babies) {
      CChildObject baby;
      baby.m_nX = path.x[0];
      baby.m_nY = path.y[0];
      baby.m_nPointCount = path.count;
      baby.m_nPathX = path.x;
      baby.m_nPathY = path.y;
      baby.m_bFileFacing = baby.m_bFacing = path.facing;
      bool wrongWay = baby.m_bFacing != written;
      for (const int direction : {1, -1}) {
        if (direction > 0) {
          baby.StartMoveForward();
        } else {
          baby.StartMoveBackward();
        }
        for (int step = 0; baby.m_nDirection != 0 && step <= kMaxPathPoints; ++step) {
          baby.Move();
          wrongWay = wrongWay || baby.m_bFacing != written;
        }
      }
      if (wrongWay) {
        problems.push_back(std::string(scene.walkStrip) + ": the labels read mirrored on baby " + path.name + " (" +
                           scene.babyFile + ")");
      }
    }
  }
  // A movie object placed on the stage shows its strip mirrored until it
  // first moves left: its label is written turned around.
  for (const MovieCatalogueLine& line : kMovieCatalogue) {
    char name[64];
    std::snprintf(name, sizeof name, kMovieCategoryFolderFormat, line.slot / kMovieSlotsPerCategory);
    const std::string stripName = std::string(name) + line.strip;
    const MediaFile* strip = TableLine(stripName);
    if (strip != nullptr && !std::string_view(strip->text).starts_with(kMirroredLabel)) {
      problems.push_back(stripName + ": the label reads mirrored on the movie stage");
    }
  }
}

}  // namespace demoset
