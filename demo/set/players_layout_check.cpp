// The layouts of the players' screens. The hub's scenes against the exit
// soldier: no spot of a scene may lie where the avatar reads it while its
// figure touches the soldier, or a click meant for the spot would also
// count as a click on the soldier (and the second one leaves for the
// sign-in screen). Each scene, page by page, with the animations that loop
// in it: none covers a note, and no note is cut at a page's edge. The hall
// on a first arrival: the host that flies to the avatar leaves it in sight. The curriculum menu: the soldier leaving
// covers none of its writing. And the progress report's graph: its row of
// activity buttons stays on the screen, apart, and above its name line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "demo/set/demo_media_table.h"
#include "demo/set/demo_set_check.h"
#include "demo/set/guide_layers.h"
#include "demo/set/media_text.h"
#include "demo/set/picture_read.h"
#include "demo/set/screen_layout_check.h"
#include "demo/set/text_check.h"
#include "players/chart/chart_buttons.h"
#include "players/curriculum/curriculum_game.h"
#include "players/hub/nav_avatar.h"
#include "players/hub/nav_game.h"
#include "players/hub/nav_hosts.h"
#include "players/hub/nav_scene_file.h"
#include "platform/screen_size.h"

namespace demoset {
namespace {
// The players' checks' own helpers, apart from the other checks' (the set's
// files are compiled together in some builds).
namespace playerscheck {

constexpr const char* kNavFile = "data\\nav\\english\\nav.dat";
constexpr const char* kSoldierPicture = "bitmap\\common\\soldier2.jpg";
constexpr const char* kAvatarPicture = "bitmap\\nav\\pwr.jpg";
// After a sign-in the avatar stands walking down (the record's pose 3, 0).
constexpr const char* kArrivalAvatarPicture = "bitmap\\nav\\pwd.jpg";
// The hall host's hover frames, both facings.
constexpr const char* kHallHostPictures[] = {"bitmap\\nav\\b_hvrc.jpg", "bitmap\\nav\\b_hvrd.jpg"};
// At rest the host bobs a pixel below its target and up to 5 above it.
constexpr int kHostBobs[] = {-5, 0, 1};
constexpr std::array<const char*, 12> kSceneTags = {"#HALL",  "#HALLWITHSHIP", "#SHIP",     "#SHIPWITHTOWN",
                                                    "#TOWN",  "#MILL",         "#MILLMINE", "#MINE",
                                                    "#MINENOTE", "#STORE",     "#SALOON",   "#CABIN"};

struct NavFileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

const MediaFile* NavTableLine(const std::string& name) {
  for (const MediaFile& file : DemoMediaFiles()) {
    if (name == file.name) return &file;
  }
  return nullptr;
}

}  // namespace playerscheck
}  // namespace

void CheckHubSoldierReach(const std::filesystem::path& dataFolder, std::vector<std::string>& problems) {
  using namespace playerscheck;
  const std::optional<std::filesystem::path> path = FindInSet(dataFolder, kNavFile);
  const MediaFile* soldier = NavTableLine(kSoldierPicture);
  const MediaFile* avatar = NavTableLine(kAvatarPicture);
  if (!path || soldier == nullptr || avatar == nullptr) return;  // the set check reports what is missing
  const std::unique_ptr<FILE, NavFileCloser> file(std::fopen(path->c_str(), "rt"));
  if (!file) return;

  // The soldier stands at the bottom of the screen. The avatar's figure
  // (at most its natural size) touches him from x - avatar width to his
  // right edge, and from y - avatar height down, where x is its place on
  // the page it is on (never left of the page); the avatar reads the spot
  // under the middle half of its figure.
  const int soldierLeft = NAVGAME::kSoldierX;
  const int soldierTop = platform::kScreenHeight - soldier->height;
  const int readLeft = std::max(0, soldierLeft - avatar->width);
  const int readRight = soldierLeft + soldier->width + avatar->width / 4 + avatar->width / 2;  // outside
  const int readTop = soldierTop - avatar->height;

  for (const char* tag : kSceneTags) {
    NavScenePictures pictures;
    if (!ReadNavScenePictures(file.get(), tag, &pictures)) continue;
    const NavSceneSpots spots = ReadNavSceneSpots(file.get(), tag);
    const std::optional<std::filesystem::path> mask = FindInSet(dataFolder, pictures.hotSpots);
    const std::optional<RgbPicture> picture = mask ? ReadRgbPicture(*mask) : std::nullopt;
    if (!picture || picture->indices.empty()) continue;
    std::array<bool, 256> isSpot{};
    for (const NavSpot& spot : spots.spots) isSpot[static_cast<size_t>(spot.value & 0xFF)] = spot.value > 1;
    std::array<bool, 256> reported{};
    // The soldier is where he is on every page of a wide scene.
    for (int page = 0; page < picture->width; page += platform::kScreenWidth) {
      for (int y = std::max(0, readTop); y < picture->height; ++y) {
        for (int x = std::max(0, page + readLeft); x < std::min(picture->width, page + readRight); ++x) {
          const uint8_t value = picture->indices[static_cast<size_t>(y) * picture->width + x];
          if (!isSpot[value] || reported[value]) continue;
          reported[value] = true;
          problems.push_back(pictures.hotSpots + ": spot " + std::to_string(value) + " of " + tag + " at (" +
                             std::to_string(x) + ", " + std::to_string(y) +
                             ") lies where the avatar touches the exit soldier");
        }
      }
    }
  }
}

void CheckHubSceneText(const std::filesystem::path& dataFolder, std::vector<std::string>& problems) {
  using namespace playerscheck;
  const std::optional<std::filesystem::path> path = FindInSet(dataFolder, kNavFile);
  if (!path) return;  // the set check reports what is missing
  const std::unique_ptr<FILE, NavFileCloser> file(std::fopen(path->c_str(), "rt"));
  if (!file) return;
  struct SceneAnimations {
    const char* tag;
    std::span<const NAVGAME::AmbientAnimation> animations;
  };
  const SceneAnimations scenes[] = {{"#HALL", NAVGAME::kHallAnimations},
                                    {"#HALLWITHSHIP", NAVGAME::kHallAnimations},
                                    {"#SHIP", NAVGAME::kShipAnimations},
                                    {"#SHIPWITHTOWN", NAVGAME::kShipAnimations},
                                    {"#CABIN", NAVGAME::kCabinAnimations}};
  for (const char* tag : kSceneTags) {
    NavScenePictures pictures;
    if (!ReadNavScenePictures(file.get(), tag, &pictures)) continue;
    const MediaFile* background = FindMediaFile(pictures.background);
    if (background == nullptr) continue;
    std::span<const NAVGAME::AmbientAnimation> animations;
    for (const SceneAnimations& scene : scenes) {
      if (std::string_view(scene.tag) == tag) animations = scene.animations;
    }
    // The pages the scene turns to; an animation is drawn on a page that
    // holds its whole width.
    const int lastPage = std::max(0, background->width - platform::kScreenWidth);
    for (int scroll = 0;; scroll = std::min(scroll + platform::kScreenWidth, lastPage)) {
      std::vector<ScreenLayer> layers{{"the scene", pictures.background, 0, -scroll, 0, 0, 0, false}};
      for (const NAVGAME::AmbientAnimation& animation : animations) {
        const MediaFile* script = FindMediaFile(animation.script);
        std::string error;
        const std::optional<FlicScriptText> text =
            script != nullptr ? ParseFlicScriptText(script->text, &error) : std::nullopt;
        const MediaFile* flic = text ? FindMediaFile(text->flic) : nullptr;
        if (flic == nullptr || animation.x - scroll < 0 || animation.x - scroll + flic->width > platform::kScreenWidth) {
          continue;
        }
        for (int frame = 0; frame < flic->frames; ++frame) {
          ScreenLayer layer{"the animation " + std::string(animation.script), text->flic, frame, animation.x - scroll,
                            animation.y};
          layer.keyed = text->transparentIndex.has_value() && *text->transparentIndex >= 0;
          layers.push_back(layer);
        }
      }
      CheckScreenText(std::string("the hub's ") + tag + " scrolled to " + std::to_string(scroll), layers, problems);
      if (scroll == lastPage) break;
    }
  }
}

void CheckHubArrivalLayout(std::vector<std::string>& problems) {
  using namespace playerscheck;
  const MediaFile* avatar = NavTableLine(kArrivalAvatarPicture);
  const MediaFile* host = NavTableLine(kHallHostPictures[0]);
  if (avatar == nullptr || host == nullptr) return;  // the set check reports what is missing
  // The avatar at its entry point, drawn at the size its place gives it;
  // the host at rest at its target, half its height above the avatar's top.
  const int x = NAVGAME::kHallEntryX - NAVGAME::kHallScrollX, y = NAVGAME::kHallEntryY;
  int width = 0, height = 0;
  CNavAvatar::PerspectiveSize(platform::kScreenHeight, y, avatar->width, avatar->height, 1, 1, &width, &height);
  ScreenLayer figure{"the avatar", kArrivalAvatarPicture, 0, x, y, width, height};
  figure.whole = true;
  std::vector<ScreenLayer> layers{figure};
  for (const char* picture : kHallHostPictures) {
    for (int frame = 0; frame < CNavHost::kHoverFrames; ++frame) {
      for (const int bob : kHostBobs) {
        layers.push_back({"the hall host", picture, frame, x, y - host->height / 2 + bob});
      }
    }
  }
  CheckScreenText("the hall on a first arrival", layers, problems);
}

void CheckCurriculumMenuLayout(std::vector<std::string>& problems) {
  std::vector<ScreenLayer> layers{{"the curriculum menu", CURRICULUMGAME::kMenuPicture, 0, 0, 0, 0, 0, false}};
  for (const ScreenLayer& step : LeavingSoldier(CURRICULUMGAME::kSoldierX)) layers.push_back(step);
  CheckScreenText("the curriculum menu while the soldier leaves", layers, problems);
}

void CheckReportGraphLayout(std::vector<std::string>& problems) {
  using namespace playerscheck;
  struct Placed {
    std::string picture;
    int left, top, right, bottom;
  };
  const std::string where = "the progress report's graph: ";
  for (const auto* table : {&kChartBrain12Buttons, &kChartBrain3Buttons}) {
    std::vector<Placed> shown;
    for (const ChartActivityButton& button : *table) {
      const MediaFile* file = NavTableLine(button.picture);
      if (button.x < 0 || file == nullptr) continue;  // never shown, or missing (reported by the set check)
      const Placed placed{button.picture, button.x, button.y, button.x + file->width, button.y + file->height};
      if (placed.right > platform::kScreenWidth) problems.push_back(where + placed.picture + " passes the right edge");
      if (placed.bottom > CHARTGAME::kNameY) problems.push_back(where + placed.picture + " covers the name line");
      for (const Placed& other : shown) {
        if (placed.left < other.right && other.left < placed.right && placed.top < other.bottom &&
            other.top < placed.bottom) {
          problems.push_back(where + placed.picture + " overlaps " + other.picture);
        }
      }
      shown.push_back(placed);
    }
  }
}

}  // namespace demoset
