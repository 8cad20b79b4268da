#include "media/sound/music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/media/sound_fixture.h"

namespace {

using soundtest::MessageBoxes;
using soundtest::SoundLayerTest;

class MusicTest : public SoundLayerTest {
 protected:
  void SetUp() override {
    SoundLayerTest::SetUp();
    WriteWaveMs("mus\\home.wav", 100);
    WriteWaveMs("mus\\other.wav", 100);
  }
  // Sound log lines so far: each is a start of the music.
  size_t Starts() const { return SoundLogLines().size(); }
};

TEST_F(MusicTest, PlayMusicLoops) {
  EXPECT_EQ(PlayMusic("mus\\home.wav"), 1);
  Advance(250);
  EXPECT_TRUE(IsMusicPlaying());
  EXPECT_EQ(GetMusicName(), "mus\\home.wav") << "kept as given";
  EXPECT_EQ(SoundLogStarts(), std::vector<std::string>{"-1 mus\\home.wav"});
}

// The data search may find "mus" apart from "audio" (original sounds beside
// the program, the demo set's music elsewhere): a name in the music folder
// is read where "mus" was found, any other under the audio root.
TEST_F(MusicTest, MusicIsReadWhereTheMusicFolderWasFound) {
  const std::string apart = (dir_.Path() / "apart").string() + "/";
  WriteWaveMs("apart\\mus\\away.wav", 100);
  WriteWaveMs("audio\\click.wav", 10);
  SetSoundFolderRoot("mus", apart);
  {
    MessageBoxes boxes;
    EXPECT_EQ(PlayMusic("mus\\away.wav"), 1);
    EXPECT_TRUE(IsMusicPlaying());
    EXPECT_EQ(PlaySingleGlobalSound("audio\\click.wav"), 1);
    EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
  }
  // The music under the audio root is not looked for there.
  MessageBoxes boxes;
  PlayMusic("MUS\\home.wav");
  EXPECT_FALSE(IsMusicLoaded());
  EXPECT_NE(boxes.Text().find("Wave - Error loading sound file: " + apart + "MUS/home.wav\n"), std::string::npos)
      << boxes.Text();
}

TEST_F(MusicTest, PlayMusicOnceEndsAfterOnePass) {
  EXPECT_EQ(PlayMusicOnce("mus\\home.wav"), 1);
  Advance(99);
  EXPECT_TRUE(IsMusicPlaying());
  Advance(1);
  EXPECT_FALSE(IsMusicPlaying());
  EXPECT_TRUE(IsMusicLoaded());
}

// The new name, upper-cased, is compared with the stored one as it was
// given: music started under a name in upper case goes on, music started
// under any other spelling is loaded and started again by every call.
TEST_F(MusicTest, OnlyTheSameUpperCaseNameKeepsTheMusic) {
  struct Case {
    const char* first;
    const char* second;
    bool restarts;
  };
  const Case cases[] = {
      {"MUS\\HOME.WAV", "MUS\\HOME.WAV", false},
      {"MUS\\HOME.WAV", "mus\\home.wav", false},
      {"mus\\home.wav", "mus\\home.wav", true},
      {"mus\\home.wav", "MUS\\HOME.WAV", true},
      {"MUS\\HOME.WAV", "MUS\\OTHER.WAV", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    StopMusic();
    PlayMusic(c.first);
    Advance(30);
    const size_t before = Starts();
    EXPECT_EQ(PlayMusic(c.second), 1);
    EXPECT_EQ(Starts(), before + (c.restarts ? 1 : 0));
    EXPECT_TRUE(IsMusicPlaying());
  }
}

TEST_F(MusicTest, TheSameNameResumesMusicThatWasPaused) {
  PlayMusic("MUS\\HOME.WAV");
  PauseMusic();
  EXPECT_FALSE(IsMusicPlaying());
  PlayMusic("MUS\\HOME.WAV");
  EXPECT_TRUE(IsMusicPlaying());
  EXPECT_EQ(Starts(), 2u);
}

TEST_F(MusicTest, PauseStopsAndResumeLoops) {
  EXPECT_EQ(ResumeMusic(), 0) << "no music";
  PlayMusicOnce("mus\\home.wav");
  Advance(60);
  PauseMusic();
  Advance(500);
  EXPECT_FALSE(IsMusicPlaying());
  EXPECT_EQ(ResumeMusic(), 1);
  EXPECT_TRUE(IsMusicPlaying());
  Advance(300);
  EXPECT_TRUE(IsMusicPlaying()) << "resumed music loops";
  const size_t starts = Starts();
  ResumeMusic();
  EXPECT_EQ(Starts(), starts) << "playing music is not started again";
}

TEST_F(MusicTest, LoadMusicLoadsWithoutPlaying) {
  EXPECT_EQ(LoadMusic("mus\\home.wav"), 1);
  EXPECT_TRUE(IsMusicLoaded());
  EXPECT_FALSE(IsMusicPlaying());
  EXPECT_EQ(GetMusicName(), "mus\\home.wav");
  EXPECT_EQ(ResumeMusic(), 1);
  EXPECT_TRUE(IsMusicPlaying());
}

TEST_F(MusicTest, StopMusicReleasesItAndForgetsTheName) {
  PlayMusic("mus\\home.wav");
  EXPECT_EQ(StopMusic(), 0);
  EXPECT_FALSE(IsMusicLoaded());
  EXPECT_FALSE(IsMusicPlaying());
  EXPECT_EQ(GetMusicName(), "");
  EXPECT_FALSE(IsAnySoundPlayingAtAll());
}

TEST_F(MusicTest, MissingMusicLeavesSilence) {
  MessageBoxes boxes;
  EXPECT_EQ(PlayMusic("mus\\gone.wav"), 1);
  EXPECT_FALSE(IsMusicLoaded());
  EXPECT_EQ(GetMusicName(), "mus\\gone.wav");
  EXPECT_EQ(PlayMusic("mus\\gone.wav"), 1);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(SoundLogLines().empty());
}

}  // namespace
