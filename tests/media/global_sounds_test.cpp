/*
 * Exercises the sounds that are played by file name instead of by id. The first use of a name
 * loads the file into the next slot of a shared cache, later uses find it there whatever their
 * case, and one file too many empties the whole cache. The fixture starts each test with the cache
 * empty and its last index at -1, and time moves only through Advance. Cached sounds play on the
 * same device as the numbered slots, so some tests ask both sides what is still sounding.
 */
#include "media/sound/global_sounds.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/media/sound_fixture.h"

namespace {

using soundtest::MessageBoxes;
using soundtest::SoundLayerTest;

std::string Numbered(int i) { return "audio\\g" + std::to_string(i) + ".wav"; }

// The tests reckon with these two lengths: the click ends after 100 ms, the long sound after 1000.
class GlobalSoundTest : public SoundLayerTest {
 protected:
  void SetUp() override {
    SoundLayerTest::SetUp();
    WriteWaveMs("audio\\click.wav", 100);
    WriteWaveMs("audio\\long.wav", 1000);
  }
};

TEST_F(GlobalSoundTest, PlaysByNameLoadingOnFirstUse) {
  EXPECT_EQ(GetGlobalSoundLastIndex(), -1);
  EXPECT_FALSE(IsGlobalSoundPlaying("audio\\click.wav"));
  ASSERT_EQ(PlaySingleGlobalSound("audio\\click.wav"), 1);
  // Slots are filled from 0, and a lookup gives the slot's index or -1.
  EXPECT_EQ(FindGlobalSound("AUDIO\\CLICK.WAV"), 0);
  EXPECT_TRUE(IsGlobalSoundPlaying("Audio\\Click.WAV"));
  EXPECT_TRUE(IsAnyGlobalSoundPlaying());
  EXPECT_TRUE(IsAnySoundPlayingAtAll());
  EXPECT_TRUE(sound_.IsAnySoundPlaying()) << "the interface counts cached sounds too";

  ASSERT_EQ(PlaySingleGlobalSound("AUDIO\\CLICK.WAV"), 1);
  EXPECT_EQ(GetGlobalSoundLastIndex(), 0) << "one slot whatever the case of the name";
  Advance(100);
  EXPECT_FALSE(IsGlobalSoundPlaying("audio\\click.wav"));
  EXPECT_FALSE(IsAnySoundPlayingAtAll());
}

TEST_F(GlobalSoundTest, PlayingAgainRestartsFromTheStart) {
  PlaySingleGlobalSound("audio\\click.wav");
  Advance(60);
  PlaySingleGlobalSound("audio\\click.wav");
  Advance(60);
  EXPECT_TRUE(IsGlobalSoundPlaying("audio\\click.wav")) << "120 ms after the first play, 60 after the second";
  Advance(40);
  EXPECT_FALSE(IsGlobalSoundPlaying("audio\\click.wav"));
}

TEST_F(GlobalSoundTest, The61stDistinctFileEmptiesTheCache) {
  // Writes one file more than the cache holds: 61 files for 60 slots.
  for (int i = 0; i <= kMaxGlobalSounds; ++i) WriteWaveMs(Numbered(i), 10);
  PlaySingleGlobalSound("audio\\long.wav");
  // Starts at 1 because long.wav already has slot 0; files 1 to 59 fill the rest.
  for (int i = 1; i < kMaxGlobalSounds; ++i) ASSERT_EQ(LoadSingleGlobalSound(Numbered(i).c_str()), 1);
  EXPECT_EQ(GetGlobalSoundLastIndex(), kMaxGlobalSounds - 1);
  EXPECT_EQ(LoadSingleGlobalSound(Numbered(5).c_str()), 1) << "a cached file takes no slot";
  EXPECT_EQ(GetGlobalSoundLastIndex(), kMaxGlobalSounds - 1);
  ASSERT_TRUE(IsGlobalSoundPlaying("audio\\long.wav"));

  // No slot is left, so every cached sound is released, even the one still playing, and the new
  // file takes slot 0.
  ASSERT_EQ(PlaySingleGlobalSound(Numbered(kMaxGlobalSounds).c_str()), 1);
  EXPECT_EQ(GetGlobalSoundLastIndex(), 0);
  EXPECT_EQ(FindGlobalSound(Numbered(kMaxGlobalSounds).c_str()), 0);
  EXPECT_EQ(FindGlobalSound("audio\\long.wav"), -1);
  EXPECT_EQ(FindGlobalSound(Numbered(1).c_str()), -1);
  EXPECT_FALSE(IsGlobalSoundPlaying("audio\\long.wav"));
  // Outlasts the new 10 ms file but not the 1000 ms one, so silence now means that the old sound
  // was really released.
  Advance(20);
  EXPECT_FALSE(IsAnyGlobalSoundPlaying()) << "the released sound no longer sounds";
}

TEST_F(GlobalSoundTest, AFailedLoadTakesNoSlot) {
  ASSERT_EQ(LoadSingleGlobalSound("audio\\click.wav"), 1);
  MessageBoxes boxes;
  EXPECT_EQ(PlaySingleGlobalSound("audio\\none.wav"), 0);
  EXPECT_EQ(GetGlobalSoundLastIndex(), 0);
  EXPECT_EQ(boxes.Count(), 1);
  ASSERT_EQ(LoadSingleGlobalSound("audio\\long.wav"), 1);
  // Index 1, straight after the click: the failed file left no gap.
  EXPECT_EQ(FindGlobalSound("audio\\long.wav"), 1);
}

TEST_F(GlobalSoundTest, PreloadStopsAtTheFirstFileThatFails) {
  {
    MessageBoxes boxes;
    EXPECT_EQ(PreloadSounds(2, "audio\\click.wav", "audio\\long.wav"), 1);
    EXPECT_EQ(boxes.Count(), 0);
  }
  EXPECT_EQ(GetGlobalSoundLastIndex(), 1);
  EXPECT_FALSE(IsAnyGlobalSoundPlaying()) << "preloading plays nothing";

  WriteWaveMs("audio\\after.wav", 10);
  MessageBoxes boxes;
  // The first argument is the number of names that follow. The click is already cached, the second
  // file fails, and the third is not tried although it exists.
  EXPECT_EQ(PreloadSounds(3, "audio\\click.wav", "audio\\bad.wav", "audio\\after.wav"), 0);
  EXPECT_NE(boxes.Text().find("PreloadSounds unable to load:\n" + GAudioDir + "audio/bad.wav"), std::string::npos)
      << boxes.Text();
  EXPECT_EQ(FindGlobalSound("audio\\after.wav"), -1);
}

TEST_F(GlobalSoundTest, FrequencyOverrideAppliesToLaterPlays) {
  // The files are 22050 Hz, so 44100 plays the 100 ms click in 50 ms. Setting -1 takes the
  // override away again.
  SetGlobalSoundFrequency(44100);
  PlaySingleGlobalSound("audio\\click.wav");
  Advance(50);
  EXPECT_FALSE(IsGlobalSoundPlaying("audio\\click.wav")) << "twice as fast: 50 ms";
  SetGlobalSoundFrequency(-1);
  PlaySingleGlobalSound("audio\\long.wav");
  // One millisecond short of its length: at double speed it would have ended after 500.
  Advance(999);
  EXPECT_TRUE(IsGlobalSoundPlaying("audio\\long.wav"));
}

TEST_F(GlobalSoundTest, StopAndReleaseAll) {
  PlaySingleGlobalSound("audio\\long.wav");
  PlaySingleGlobalSound("audio\\click.wav");
  // Stopping gives 1 for a cached name and 0 for one that was never loaded.
  EXPECT_EQ(StopSingleGlobalSound("audio\\LONG.wav"), 1);
  EXPECT_FALSE(IsGlobalSoundPlaying("audio\\long.wav"));
  EXPECT_TRUE(IsGlobalSoundPlaying("audio\\click.wav"));
  EXPECT_EQ(StopSingleGlobalSound("audio\\never.wav"), 0);

  EXPECT_EQ(StopAllGlobalSounds(), 1);
  EXPECT_FALSE(IsAnyGlobalSoundPlaying());
  EXPECT_EQ(GetGlobalSoundLastIndex(), 1) << "stopped sounds stay cached";

  PlaySingleGlobalSound("audio\\long.wav");
  // Releasing, unlike stopping, empties the slots, so the last index returns to -1.
  EXPECT_EQ(ReleaseAllGlobalSounds(), 1);
  EXPECT_EQ(GetGlobalSoundLastIndex(), -1);
  EXPECT_FALSE(IsAnyGlobalSoundPlaying());
  EXPECT_FALSE(IsGlobalSoundPlaying("audio\\long.wav"));
}

// Resetting the cache has to stop its sounds first: once a slot is forgotten, no name leads back
// to its buffer.
TEST_F(GlobalSoundTest, InitGlobalSoundBufferSilencesAndForgetsTheCache) {
  PlaySingleGlobalSound("audio\\long.wav");
  InitGlobalSoundBuffer();
  EXPECT_EQ(GetGlobalSoundLastIndex(), -1);
  EXPECT_EQ(FindGlobalSound("audio\\long.wav"), -1);
  EXPECT_FALSE(sound_.IsAnySoundPlaying()) << "no forgotten buffer plays on";
}

TEST_F(GlobalSoundTest, StopAllGameSoundsStopsSlotsAndCache) {
  // The same file is used in a slot and in the cache, so there are two sounds for the one call to
  // stop.
  sound_.LoadSounds(0, "audio\\long.wav", -1);
  PlaySoundSlot(0);
  PlaySingleGlobalSound("audio\\long.wav");
  EXPECT_TRUE(IsSoundSlotPlaying(0));
  EXPECT_TRUE(IsAnyGameSoundPlaying());
  StopAllGameSounds();
  EXPECT_FALSE(IsAnyGameSoundPlaying());
  EXPECT_FALSE(IsAnySoundPlayingAtAll());
}

}  // namespace
