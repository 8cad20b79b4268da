// Reads any bytes as the composition game reads composit.dat: the global
// tags and each scene's home icon, critic and objects. Beyond not crashing:
// a scene keeps at most 20 objects and 10 clickables, every name fits the
// game's name buffers, and a scene on the board has its icon, its objects
// and its places on the screen.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/bad_file.h"
#include "painting/composit/composit_data.h"
#include "platform/screen_size.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The bytes as a read-only stream (fmemopen needs at least one byte).
FILE* OpenBytes(const uint8_t* data, size_t size) {
  if (size == 0) return std::tmpfile();
  return fmemopen(const_cast<uint8_t*>(data), size, "r");
}

void CheckName(const std::string& name) { Check(name.size() < kCompositionNameSize); }

bool OnScreen(int x, int y) {
  return x >= 0 && x < platform::kScreenWidth && y >= 0 && y < platform::kScreenHeight;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = OpenBytes(data, size);
  if (file == nullptr) return 0;
  CBadFileNotice notice(kCompositionDataName);
  const CompositionData read = ReadCompositionData(file, &notice);
  for (const SceneData& scene : read.scenes) {
    CheckName(scene.home.strip);
    const SceneCritic& critic = scene.critic;
    Check(critic.clickables.size() <= static_cast<size_t>(kMaxCriticClickables));
    for (const std::string* name : {&critic.bad, &critic.good, &critic.introVoice}) CheckName(*name);
    for (const CriticClickable& c : critic.clickables) {
      for (const std::string* name : {&c.badPicture, &c.goodPicture, &c.question, &c.answer}) CheckName(*name);
    }
    const SceneObjects& objects = scene.objects;
    Check(objects.objects.size() <= static_cast<size_t>(kMaxSceneObjects));
    for (const SceneObjectLine& o : objects.objects) {
      CheckName(o.icon);
      CheckName(o.picture);
    }
    for (const std::string* name : {&objects.background, &objects.secondBackground, &objects.thirdPicture,
                                    &objects.fade, &objects.movie}) {
      CheckName(*name);
    }
    if (!scene.usable) continue;
    // On the board: nothing it needs is missing or off the screen.
    Check(read.settingsUsable);
    Check(!scene.home.strip.empty() && OnScreen(scene.home.x, scene.home.y));
    Check(OnScreen(read.settings.leftX, read.settings.topY) && read.settings.deltaPercent >= 1);
    Check(!objects.objects.empty() && !objects.background.empty());
    for (const SceneObjectLine& o : objects.objects) {
      Check(OnScreen(o.targetX, o.targetY) && o.minWidth >= 1 && o.minWidth <= o.maxWidth);
    }
  }
  std::fclose(file);
  return 0;
}
