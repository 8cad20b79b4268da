// The guides are tested on the objects' fixture (a 640 x 480 screen buffer,
// generated JPEG strips under a picture folder of the test's own, the sound
// layer on a mixer the test moves) with a clean message queue, so a test
// can take the messages a guide posts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/sprite/game_object.h"
#include "platform/messages.h"
#include "tests/objects/object_fixture.h"
#include "tests/platform/runtime_fixture.h"

namespace guidetest {

class GuideTest : public objecttest::ObjectSoundTest {
 protected:
  void SetUp() override {
    // The runtime first: the sound layer's set-up adds the sound log to its options.
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    ObjectSoundTest::SetUp();
    CGameObject::SetupStatics(objecttest::kScreenWidth, objecttest::kScreenHeight);
  }
  void TearDown() override {
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    ObjectSoundTest::TearDown();
  }
  // A strip of `frames` slices of w x h, each slice a flat grey of its own.
  void PutStrip(const std::string& name, int frames, int width, int height) const {
    PutPicture(name, frames * width, height, [width](int column, int) {
      const auto level = static_cast<uint8_t>(40 + (column / width) * 4 % 200);
      return objecttest::Rgb8{level, level, level};
    });
  }
  // Every message waiting in the queue, in order.
  static std::vector<uint32_t> TakeMessages() {
    std::vector<uint32_t> taken;
    platform::Msg msg;
    while (platform::PeekMessage(&msg)) {
      if (!platform::PumpMessage(&msg)) break;
      taken.push_back(msg.message);
    }
    return taken;
  }
};

}  // namespace guidetest
