// Opening the video decoder module: the build's own module gives a table of
// this version; a missing file, or a file that is no library, gives no table
// and a reason that names the file.
#include <gtest/gtest.h>

#include <string>

#include "platform/video_codec_load.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(VideoCodecLoad, TheBuiltModuleGivesItsTable) {
  std::string failure;
  const platform::VideoCodec* codec =
      platform::LoadVideoCodecFrom(testsupport::BinFolder() + "/" + platform::kVideoCodecFile, &failure);
  ASSERT_NE(codec, nullptr) << failure;
  EXPECT_EQ(codec->version, platform::kVideoCodecVersion);
  for (const void* entry : {reinterpret_cast<const void*>(codec->open), reinterpret_cast<const void*>(codec->close),
                            reinterpret_cast<const void*>(codec->decodePicture),
                            reinterpret_cast<const void*>(codec->picture), reinterpret_cast<const void*>(codec->restart),
                            reinterpret_cast<const void*>(codec->readAhead),
                            reinterpret_cast<const void*>(codec->pendingSound),
                            reinterpret_cast<const void*>(codec->consumeSound),
                            reinterpret_cast<const void*>(codec->resetSound),
                            reinterpret_cast<const void*>(codec->dropSound)}) {
    EXPECT_NE(entry, nullptr);
  }
}

TEST(VideoCodecLoad, AModuleThatCannotBeUsedGivesNoTableAndSaysWhy) {
  testsupport::TempDir dir{"video-codec"};
  dir.Write("text.so", "not a library\n");
  for (const std::string& path : {(dir.Path() / "missing.so").string(), (dir.Path() / "text.so").string()}) {
    SCOPED_TRACE(path);
    std::string failure;
    EXPECT_EQ(platform::LoadVideoCodecFrom(path, &failure), nullptr);
    EXPECT_NE(failure.find("cannot load " + path), std::string::npos) << failure;
  }
}

}  // namespace
