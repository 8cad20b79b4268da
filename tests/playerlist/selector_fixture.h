// The player list is tested on a started raster library (blit mode, or flip
// mode when a test asks) with a 640 x 480 screen buffer, the sound layer on
// a mixer the test moves with the sign-in screen's sound slots registered,
// a program folder of the test's own as the current folder (no demo data
// leaks in), a player record as gpPlayerStat, and small generated pictures
// at the places the list's objects take.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "display/pictures/picture_paths.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "objects/sprite/game_object.h"
#include "platform/files.h"
#include "players/list/list_file.h"
#include "players/list/selector.h"
#include "players/record/player_stat.h"
#include "shell/game/ruzud_game.h"
#include "tests/display/raster_fixture.h"
#include "tests/media/sound_fixture.h"
#include "tests/objects/object_pictures.h"
#include "tests/platform/runtime_fixture.h"
#include "tests/support/temp_dir.h"

namespace selectortest {

// Points on the objects, as the generated pictures place them.
inline constexpr platform::Point kBrushPoint{245, 20};
inline constexpr platform::Point kArrowUpPoint{228, 444};
inline constexpr platform::Point kArrowDownPoint{428, 444};
inline constexpr platform::Point kNowhere{600, 20};
// Pencil beside row k.
inline platform::Point PencilPoint(int row) { return {248, 170 + 30 * row}; }
// The middle of row k's name.
inline platform::Point RowPoint(int row) { return {355, 165 + 30 * row}; }

// The sign-in screen's slots the list plays or queues.
inline constexpr int kSoundIds[] = {1, 6, 8, 10, 11, 12, 13, 16, 18};
inline const char* SoundFile(int id) {
  switch (id) {
    case 1: return "audio\\ckey.wav";
    case 6: return "audio\\p38029.wav";
    case 8: return "audio\\p38032.wav";
    case 10: return "audio\\p38034.wav";
    case 11: return "audio\\p38035.wav";
    case 12: return "audio\\p38033.wav";
    case 13: return "audio\\silent05.wav";
    case 16: return "audio\\blowglp1.wav";
    default: return "audio\\hrpohrn1.wav";
  }
}
inline constexpr int kClipMs = 300;

// The delete list as the program ships it, shortened.
inline constexpr const char* kDeleteList =
    "Files removed from a player's folder\n#PLAYDATA\n4\nWINLIST.DAT\nWINLIST.TMP\ncrossgl.dat\nmovie00.wav\n";

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// " N0# N1# ... #!" with `count` names.
inline std::string NumberedList(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += " N" + std::to_string(i) + "#";
  return bytes + "!";
}

// Messages the player record showed, answered OK.
inline std::vector<std::string>& RecordMessages() {
  static std::vector<std::string> messages;
  return messages;
}
inline int RecordMessage(const char* text, int, int) {
  RecordMessages().push_back(text ? text : "");
  return 1;
}

class SelectorTest : public soundtest::SoundLayerTest {
 protected:
  void SetUp() override {
    // The runtime first: the sound layer's set-up adds the sound log to its options.
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    SoundLayerTest::SetUp();
    rastertest::DisplaySetup display;
    display.backBuffers = FlipMode() ? 1 : 0;
    rastertest::StartDisplay(display);
    g_bBlitMode = FlipMode() ? 0 : 1;
    screen_ = FlipMode() ? 0 : rl_createbuffer(640, 480);
    rl_setactivebuffer(screen_);
    rastertest::FillSlot(screen_, 0);
    SetScreenVB(screen_);
    CSprite::SetupStatics(screen_);
    CGameObject::SetupStatics(640, 480);
    RuzudGame::sVBHandle = screen_;

    previousFolder_ = platform::GetCurrentDirectory();
    ASSERT_TRUE(platform::SetCurrentDirectory(program_.Path().string()));
    platform::SetInstalledDataFolder(program_.Path().string());
    SetPictureFolderPrefix(pictures_.Path().string() + "/");
    program_.Write("data/todelete.dat", kDeleteList);

    RecordMessages().clear();
    previousMessage_ = CPlayerStat::sShowMessage;
    CPlayerStat::sShowMessage = &RecordMessage;
    record_ = std::make_unique<CPlayerStat>();
    record_->SetStaticDirs();
    gpPlayerStat = record_.get();

    owner_.SetupDirectSound(&sound_);
    for (int id : kSoundIds) {
      WriteWaveMs(SoundFile(id), kClipMs);
      sound_.LoadSounds(id, SoundFile(id), -1);
    }
    if (WithPictures()) PutSigninPictures();
  }

  void TearDown() override {
    selector_.Release();
    SetListFileOpenerForTests(nullptr);
    gpPlayerStat = nullptr;
    record_.reset();
    CPlayerStat::sShowMessage = previousMessage_;
    RuzudGame::sDirectSound = nullptr;
    RuzudGame::sVBHandle = -1;
    SetPictureFolderPrefix("");
    platform::SetCurrentDirectory(previousFolder_);
    platform::SetInstalledDataFolder("");
    ResetSpriteArray();
    SetScreenVB(-1);
    g_bBlitMode = 0;
    rastertest::StopDisplay();
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    SoundLayerTest::TearDown();
  }

  virtual bool FlipMode() const { return false; }
  virtual bool WithPictures() const { return true; }

  // Flat pictures of the sizes the points above hit: the brush 40 x 40 at
  // (231, 0), pencils 24 x 24 at (237, 160 + 30k), arrows 30 x 30 at
  // (215, 430) and (415, 430), a green caret 3 x 14, a plain background.
  void PutSigninPictures() const {
    auto flat = [](uint8_t r, uint8_t g, uint8_t b) {
      return [=](int, int) { return objecttest::Rgb8{r, g, b}; };
    };
    objecttest::WriteJpeg(pictures_, "bitmap\\signin\\pbrush.jpg", 40, 40, flat(200, 120, 40));
    objecttest::WriteJpeg(pictures_, "bitmap\\signin\\pencil.jpg", 24, 24, flat(240, 200, 0));
    objecttest::WriteJpeg(pictures_, "bitmap\\signin\\arrowUP.jpg", 30, 30, flat(0, 120, 240));
    objecttest::WriteJpeg(pictures_, "bitmap\\signin\\arrowDN.jpg", 30, 30, flat(0, 120, 240));
    objecttest::WriteJpeg(pictures_, "bitmap\\signin\\caret.jpg", 3, 14, flat(0, 255, 0));
    objecttest::WriteJpeg(pictures_, "bitmap\\signin\\signin.jpg", 640, 480, flat(240, 240, 240));
  }

  std::filesystem::path PlayData(const std::string& name = "") const { return program_.Path() / "PLAYDATA" / name; }
  void WriteList(const std::string& name, const std::string& bytes) const {
    program_.Write("PLAYDATA/" + name, bytes);
  }
  std::string ListBytes(const std::string& name = "players.dat") const { return ReadBytes(PlayData(name)); }
  // A player's folder with files in it.
  void MakePlayerFolder(const std::string& name, const std::vector<std::string>& files) const {
    std::filesystem::create_directories(PlayData(name + ".REC"));
    for (const std::string& file : files) program_.Write("PLAYDATA/" + name + ".REC/" + file, file);
  }

  int SetupList() { return selector_.Setup(&owner_); }
  // Types the characters one after another (lower case as typed).
  int Type(const std::string& keys) {
    int result = 0;
    for (char c : keys) result = selector_.HandleChar(static_cast<unsigned char>(c));
    return result;
  }

  // The ids of the sounds started so far, from the sound log.
  std::vector<int> PlayedIds() const {
    std::vector<int> ids;
    for (const std::string& start : SoundLogStarts()) ids.push_back(std::atoi(start.c_str()));
    return ids;
  }
  // The ids in the voice-clip queue.
  std::vector<int> QueuedClips() const {
    std::vector<int> ids;
    for (int i = 0; i <= GetSoundQueueLast(); ++i) ids.push_back(sound_.FindSoundId(GetSoundQueueItemName(i)));
    return ids;
  }
  // Starts the queue's first clip, as the screen's frame does.
  void StartQueuedClip() { ServiceSoundQueue(); }
  // Lets every sound run out.
  void LetSoundsEnd() {
    Advance(kClipMs * 3);
    ServiceSoundQueue();
    Advance(kClipMs * 3);
    ServiceSoundQueue();
  }

  testsupport::TempDir program_{"selector-program"};
  testsupport::TempDir pictures_{"selector-pictures"};
  std::string previousFolder_;
  std::unique_ptr<CPlayerStat> record_;
  CPlayerStat::MessageFunction previousMessage_ = nullptr;
  RuzudGame owner_;
  int screen_ = -1;
  CSelector selector_;
};

}  // namespace selectortest
