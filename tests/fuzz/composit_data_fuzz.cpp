// Reads any bytes as the composition game reads composit.dat: the global
// tags, then each scene's home icon, critic and objects (and scenes
// outside 1 to 6). Beyond not crashing: a scene keeps at most 20 objects
// and 10 clickables, every name fits the game's name buffers, and every
// message has parts.
#include <cstdint>
#include <cstdio>
#include <string>

#include "painting/composit/composit_data.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = OpenBytes(data, size);
  if (file == nullptr) return 0;
  ReadCompositionSettings(file);
  CompositionMessages messages;
  for (int scene = 0; scene <= kCompositionScenes + 1; ++scene) {
    const SceneHome home = ReadSceneHome(file, scene, &messages);
    CheckName(home.strip);
    Check(!home.found || !home.strip.empty());
    const SceneCritic critic = ReadSceneCritic(file, scene, &messages);
    Check(critic.clickables.size() <= static_cast<size_t>(kMaxCriticClickables));
    for (const std::string* name : {&critic.bad, &critic.good, &critic.introVoice}) CheckName(*name);
    for (const CriticClickable& c : critic.clickables) {
      for (const std::string* name : {&c.badPicture, &c.goodPicture, &c.question, &c.answer}) CheckName(*name);
    }
    const SceneObjects objects = ReadSceneObjects(file, scene, &messages);
    Check(objects.objects.size() <= static_cast<size_t>(kMaxSceneObjects));
    for (const SceneObjectLine& o : objects.objects) {
      CheckName(o.icon);
      CheckName(o.picture);
    }
    for (const std::string* name : {&objects.background, &objects.secondBackground, &objects.thirdPicture,
                                    &objects.fade, &objects.movie}) {
      CheckName(*name);
    }
  }
  for (const CompositionMessage& m : messages) Check(!m.empty());
  std::fclose(file);
  return 0;
}
