// The play screens' demo pictures against their fixed places. The sound
// lotto: the host at rest leaves the Sound button in sight, the reward
// screen's discs at rest stand apart, and with every disc won the names
// beside them and the titles stay in sight. The sorting machine: the hint
// in its bubble leaves the writing under it alone. All are drawn by the
// generator and compared where the program draws them, their transparent
// colour left out.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "demo/generator/media_maker.h"
#include "demo/set/demo_media_table.h"
#include "demo/set/demo_set_check.h"
#include "demo/set/guide_layers.h"
#include "demo/set/screen_layout_check.h"
#include "demo/set/screen_picture_check.h"
#include "demo/set/text_check.h"
#include "play/lotto/lotto_game.h"
#include "play/lotto/lotto_tables.h"
#include "play/sort/sort_catalogue.h"
#include "play/sort/sort_game.h"
#include "play/sort/sort_piece.h"

namespace demoset {
namespace {
// The lotto check's own helpers, apart from the other checks' (the set's
// files are compiled together in some builds).
namespace lottocheck {

constexpr const char* kHostRestingStrip = "bitmap\\bflym\\beeHvL.jpg";
constexpr const char* kSoundButtonStrip = "bitmap\\LLotto\\btnSound.jpg";
constexpr const char* kRewardBackground = "bitmap\\LLotto\\bkgdCD.jpg";
constexpr int kHostRestingFrames = 4;

const MediaFile* LottoTableLine(const std::string& name) {
  for (const MediaFile& file : DemoMediaFiles()) {
    if (name.size() == std::string(file.name).size() &&
        std::equal(name.begin(), name.end(), file.name, [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
      return &file;
    }
  }
  return nullptr;
}

// Frame `frame` of a strip as the program sees it: which of its pixels are
// drawn (not the transparent colour), row by row.
struct Opaque {
  int width = 0, height = 0;
  std::vector<bool> drawn;
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && drawn[static_cast<size_t>(y * width + x)];
  }
};

Opaque OpaqueFrame(const MediaFile& file, int frame) {
  const demogen::Canvas canvas = demogen::DrawPicture(file);
  Opaque opaque{file.width, file.height, std::vector<bool>(static_cast<size_t>(file.width * file.height))};
  for (int y = 0; y < file.height; ++y) {
    for (int x = 0; x < file.width; ++x) {
      const demogen::Colour c = canvas.At(frame * file.width + x, y);
      opaque.drawn[static_cast<size_t>(y * file.width + x)] = !PacksToTransparent(c.r, c.g, c.b);
    }
  }
  return opaque;
}

// How many drawn pixels of `a` at (ax, ay) lie on drawn pixels of `b` at (bx, by).
int Covered(const Opaque& a, int ax, int ay, const Opaque& b, int bx, int by) {
  int covered = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) covered += a.At(x, y) && b.At(ax + x - bx, ay + y - by) ? 1 : 0;
  }
  return covered;
}

}  // namespace lottocheck
}  // namespace

void CheckLottoLayout(std::vector<std::string>& problems) {
  using namespace lottocheck;
  const MediaFile* host = LottoTableLine(kHostRestingStrip);
  const MediaFile* button = LottoTableLine(kSoundButtonStrip);
  if (host != nullptr && button != nullptr) {
    const Opaque up = OpaqueFrame(*button, 0);
    for (int frame = 0; frame < host->frames; ++frame) {
      const int covered = Covered(OpaqueFrame(*host, frame), LLOTTOGAME::kBirdX, LLOTTOGAME::kBirdY, up,
                                  LLOTTOGAME::kSoundButtonX, LLOTTOGAME::kSoundButtonY);
      if (covered > 0) {
        problems.push_back(std::string(host->name) + ": frame " + std::to_string(frame + 1) + " of the host at rest covers " +
                           std::to_string(covered) + " pixels of the sound lotto's Sound button");
      }
    }
  }
  // The discs are shown up (their first frame) until the pointer is on one.
  for (int category = 0; category < lotto::kCategories; ++category) {
    std::vector<Opaque> discs;
    for (int card = 0; card < lotto::kCardsPerCategory; ++card) {
      const MediaFile* disc = LottoTableLine(lotto::RewardDiscFile(category, card));
      discs.push_back(disc != nullptr ? OpaqueFrame(*disc, 0) : Opaque{});
    }
    const auto& places = lotto::kDiscPositions[static_cast<size_t>(category)];
    for (size_t a = 0; a < discs.size(); ++a) {
      for (size_t b = a + 1; b < discs.size(); ++b) {
        if (Covered(discs[a], places[a].x, places[a].y, discs[b], places[b].x, places[b].y) > 0) {
          problems.push_back(lotto::RewardDiscFile(category, static_cast<int>(a)) + " overlaps " +
                             lotto::RewardDiscFile(category, static_cast<int>(b)) + " on the reward screen");
        }
      }
    }
  }
  // Every disc won, at rest, over the reward screen, the soldier and the
  // host at their places.
  std::vector<ScreenLayer> reward{{"the reward screen", kRewardBackground, 0, 0, 0, 0, 0, false}};
  for (int category = 0; category < lotto::kCategories; ++category) {
    for (int card = 0; card < lotto::kCardsPerCategory; ++card) {
      const platform::Point& at = lotto::kDiscPositions[static_cast<size_t>(category)][static_cast<size_t>(card)];
      reward.push_back({"a disc", lotto::RewardDiscFile(category, card), 0, at.x, at.y});
    }
  }
  reward.push_back(StandingSoldier(0));
  for (int frame = 0; frame < kHostRestingFrames; ++frame) {
    reward.push_back({"the host", kHostRestingStrip, frame, LLOTTOGAME::kBirdX, LLOTTOGAME::kBirdY});
  }
  CheckScreenText("the sound lotto's reward screen", reward, problems);
}

void CheckSortLayout(const std::filesystem::path& dataFolder, std::vector<std::string>& problems) {
  const std::string name = SortCatalogueName("english");
  const std::optional<std::filesystem::path> path = FindInSet(dataFolder, name);
  if (!path) return;  // the set check reports a missing catalogue
  struct Closer {
    void operator()(FILE* file) const { std::fclose(file); }
  };
  for (int item = 1;; ++item) {
    const std::unique_ptr<FILE, Closer> file(std::fopen(path->c_str(), "rt"));
    if (!file) return;
    SortCatalogue catalogue;
    int asked = item;
    if (!ReadSortCatalogue(file.get(), &asked, &catalogue, name).empty() || asked != item) return;
    if (catalogue.item.hint.empty()) continue;
    // The item as it stands whole on the stage, and its hint in the bubble.
    const SortStage& stage = catalogue.stage;
    std::vector<ScreenLayer> layers{{"the machine", SORTGAME::kPlayPicture, 0, 0, 0, 0, 0, false}};
    if (!catalogue.item.stageImage.empty()) {
      layers.push_back({"the stage", catalogue.item.stageImage, 0, stage.leftX, stage.topY, 0, 0, false});
    }
    layers.push_back(
        {"the picture", catalogue.item.picture, 0, stage.leftX, stage.topY, stage.width, stage.height, false});
    layers.push_back(StandingSoldier(SORTGAME::kSoldierX));
    layers.push_back({"the bubble", CSortPiece::kBubblePicture, 0, CSortPiece::kBubbleX, CSortPiece::kBubbleY});
    layers.push_back({"the hint", catalogue.item.hint, 0, CSortPiece::kHintX, CSortPiece::kHintY, 0, 0, false});
    CheckScreenText("the sorting machine's item " + std::to_string(item), layers, problems);
  }
}

}  // namespace demoset
