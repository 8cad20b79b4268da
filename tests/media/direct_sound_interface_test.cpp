/*
 * Exercises the numbered sound slots: names are registered by id without touching the disk, and a
 * buffer is loaded when a play, size or position first needs it. Stopping keeps the buffer,
 * releasing one slot keeps its name, and releasing all of them forgets names as well. The fixture
 * opens the interface on a mixer that moves only through Advance, so positions and endings can be
 * checked to the byte and the millisecond. The tests also cross into the global cache, the queue
 * and the music, which share the audio root and the message box reports.
 */
#include "media/sound/direct_sound_interface.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/media/sound_fixture.h"

namespace {

using soundtest::MessageBoxes;
using soundtest::SoundLayerTest;

// A plain TEST without the fixture, so Initialize is never called. Calls then give 0, false or
// null, but a name is an empty string rather than null.
TEST(SoundInterfaceReleasedTest, DoesNothingBeforeInitialize) {
  CDirectSoundInterface sound;
  EXPECT_EQ(sound.LoadSounds(0, "audio\\a.wav", -1), 0);
  constexpr SoundTableEntry kTable[] = {{0, "audio\\a.wav"}};
  EXPECT_EQ(sound.LoadSoundTable(kTable), 0);
  EXPECT_EQ(sound.PlaySound(0), 0);
  EXPECT_EQ(sound.PlaySoundLoop(0), 0);
  EXPECT_EQ(sound.GetSoundSize(0), 0u);
  EXPECT_FALSE(sound.IsAnySoundPlaying());
  EXPECT_EQ(sound.GetCount(), 0);
  EXPECT_STREQ(sound.GetSoundName(0), "");
  EXPECT_EQ(sound.GetDirectSoundPtr(), nullptr);
  EXPECT_EQ(PlaySoundOn(&sound, 0), 0);
}

// A list is pairs of id and name, ended by a negative id. Names may be literals or std::string in
// the same call, and a file that does not exist is no error until something needs its buffer.
TEST_F(SoundLayerTest, LoadSoundsRecordsUpperCasedNamesWithoutOpeningFiles) {
  MessageBoxes boxes;
  EXPECT_EQ(sound_.LoadSounds(-1), 1);
  EXPECT_EQ(sound_.GetCount(), 0);
  EXPECT_EQ(sound_.LoadSounds(3, "audio\\Missing.wav", 1, std::string("audio\\b.wav"), -1, 7, "audio\\c.wav"), 1);
  EXPECT_STREQ(sound_.GetSoundName(3), "AUDIO\\MISSING.WAV");
  EXPECT_STREQ(sound_.GetSoundName(1), "AUDIO\\B.WAV");
  EXPECT_STREQ(sound_.GetSoundName(7), "") << "the list ends at the first negative id";
  // The count is the highest registered id plus one, not the number of names: ids 3 and 1 give 4.
  EXPECT_EQ(sound_.GetCount(), 4);
  EXPECT_FALSE(sound_.IsLoaded(3));
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
}

// Two faults in one list. Id 600 is dropped together with its name and reading goes on at 2; id 4
// is followed by 5 where a name belongs, so reading ends there. The count stays 2 + 1 = 3, and the
// call still returns 1.
TEST_F(SoundLayerTest, MalformedListsStopWhereTheyGoWrong) {
  EXPECT_EQ(sound_.LoadSounds(600, "audio\\far.wav", 2, "audio\\two.wav", 4, 5, "audio\\five.wav", -1), 1);
  EXPECT_STREQ(sound_.GetSoundName(2), "AUDIO\\TWO.WAV") << "an id out of range is skipped";
  EXPECT_STREQ(sound_.GetSoundName(4), "") << "an id without a name ends the list";
  EXPECT_STREQ(sound_.GetSoundName(5), "");
  EXPECT_EQ(sound_.GetCount(), 3);
}

// The bad entries stand between good ones, so a loader that stopped early would miss kHello or
// kLast. An id out of range, a negative id and a null name each cost only their own entry.
TEST_F(SoundLayerTest, ASoundTableRegistersItsSlotsAndSkipsBadEntries) {
  enum Sound : int { kClick = 0, kHello = 7, kFar = 600, kNoFile = 3, kLast = 9 };
  constexpr SoundTableEntry kTable[] = {
      {kClick, "audio\\click.wav"}, {kFar, "audio\\far.wav"}, {kNoFile, nullptr},
      {kHello, "audio\\Hello.wav"}, {-1, "audio\\negative.wav"}, {kLast, "audio\\last.wav"},
  };
  EXPECT_EQ(sound_.LoadSoundTable(kTable), 1);
  EXPECT_STREQ(sound_.GetSoundName(kClick), "AUDIO\\CLICK.WAV");
  EXPECT_STREQ(sound_.GetSoundName(kHello), "AUDIO\\HELLO.WAV");
  EXPECT_STREQ(sound_.GetSoundName(kNoFile), "");
  // Unlike a list, a table has no end mark: entries after a bad one count.
  EXPECT_STREQ(sound_.GetSoundName(kLast), "AUDIO\\LAST.WAV");
  // Id 9 is the highest one accepted, giving 10; the refused 600 does not raise the count.
  EXPECT_EQ(sound_.GetCount(), kLast + 1);
  EXPECT_EQ(sound_.FindSoundId("AUDIO\\FAR.WAV"), -1);
  EXPECT_EQ(sound_.FindSoundId("AUDIO\\NEGATIVE.WAV"), -1);
}

TEST_F(SoundLayerTest, LookUpByFileNameIsExact) {
  sound_.LoadSounds(4, "audio\\art.wav", 9, "audio\\tone.wav", -1);
  EXPECT_EQ(sound_.FindSoundId("AUDIO\\ART.WAV"), 4);
  EXPECT_EQ(sound_.FindSoundId("AUDIO\\TONE.WAV"), 9);
  EXPECT_EQ(sound_.FindSoundId("audio\\art.wav"), -1) << "callers upper-case first";
  // Unregistered slots have empty names, yet an empty name must not find one of them.
  EXPECT_EQ(sound_.FindSoundId(""), -1);
  EXPECT_EQ(sound_.FindSoundId(nullptr), -1);
}

// Names are compared without regard to case, so registering the same file again leaves its buffer
// loaded and playing. Another name releases the buffer, and the new file waits for its first use.
TEST_F(SoundLayerTest, RegisteringASlotAgainKeepsOrReloadsItsBuffer) {
  struct Case {
    const char* again;
    bool keepsBuffer;
  };
  const Case cases[] = {{"audio\\first.wav", true}, {"AUDIO\\FIRST.WAV", true}, {"audio\\second.wav", false}};
  WriteWaveMs("audio\\first.wav", 100);
  WriteWaveMs("audio\\second.wav", 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.again);
    sound_.LoadSounds(0, "audio\\first.wav", -1);
    ASSERT_EQ(sound_.PlaySound(0), 1);
    ASSERT_TRUE(sound_.IsLoaded(0));
    sound_.LoadSounds(0, c.again, -1);
    EXPECT_EQ(sound_.IsLoaded(0), c.keepsBuffer);
    EXPECT_EQ(sound_.IsSoundPlaying(0), c.keepsBuffer) << "a released buffer stops";
    sound_.PlaySound(0);
    // At 22050 Hz, 8-bit mono, 100 ms is 2205 bytes and 200 ms is 4410, so the size tells which
    // file is loaded.
    EXPECT_EQ(sound_.GetSoundSize(0), c.keepsBuffer ? 2205u : 4410u);
    // Clears the slot, so that the next case loads the first file afresh.
    sound_.ReleaseAllSounds();
  }
}

TEST_F(SoundLayerTest, PlaySoundRestartsAndPlaySoundLoopCarriesOn) {
  WriteWaveMs("audio\\long.wav", 1000);
  sound_.LoadSounds(0, "audio\\long.wav", -1);
  ASSERT_EQ(sound_.PlaySound(0), 1);
  Advance(100);
  // Positions are in bytes: 22050 bytes a second for 100 ms is 2205.
  EXPECT_EQ(sound_.GetPlayPosition(0), 2205u);
  sound_.PlaySound(0);
  EXPECT_EQ(sound_.GetPlayPosition(0), 0u) << "played again from the start";

  Advance(100);
  ASSERT_EQ(sound_.PlaySoundLoop(0), 1);
  EXPECT_EQ(sound_.GetPlayPosition(0), 2205u) << "looping from where it was";
  // Two more seconds pass the end of the one-second file, so it can still be playing only because
  // it loops.
  Advance(2000);
  EXPECT_TRUE(sound_.IsSoundPlaying(0));
  EXPECT_EQ(sound_.GetSoundName(0), std::string("AUDIO\\LONG.WAV"));
}

// Volumes are kept within -10000 to 0: -20000 becomes -10000 and 500 becomes 0. Setting one does
// not load the sound, so a slot that has a name but was never played refuses it with 0.
TEST_F(SoundLayerTest, AVolumeIsKeptClampedAndNeedsALoadedSound) {
  WriteWaveMs("audio\\long.wav", 1000);
  sound_.LoadSounds(0, "audio\\long.wav", 1, "audio\\never.wav", -1);
  EXPECT_EQ(sound_.SetSoundVolume(0, -1000), 0) << "not loaded before its first play";
  ASSERT_EQ(sound_.PlaySoundLoop(0), 1);
  const struct {
    int32_t set, kept;
  } cases[] = {{-300, -300}, {-4000, -4000}, {-20000, -10000}, {500, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(sound_.SetSoundVolume(0, c.set), 1);
    EXPECT_EQ(sound_.GetSoundVolume(0), c.kept) << c.set;
  }
  sound_.StopSound(0);
  // Set while stopped: the buffer is still loaded, so the call takes effect and the next play
  // keeps the value.
  sound_.SetSoundVolume(0, -1000);
  ASSERT_EQ(sound_.PlaySoundLoop(0), 1);
  EXPECT_EQ(sound_.GetSoundVolume(0), -1000) << "a volume outlives a stop";
  // Slot 1 has a name but was never played, so it has no buffer to take the volume.
  EXPECT_EQ(sound_.SetSoundVolume(1, -300), 0);
  EXPECT_EQ(sound_.SetSoundVolume(-1, -300), 0);
}

// Asking whether a sound plays, or stopping it, must not read the disk. Size and position queries
// differ: they do load the sound.
TEST_F(SoundLayerTest, PollingAnUnloadedSoundLoadsNothing) {
  WriteWaveMs("audio\\a.wav", 50);
  sound_.LoadSounds(0, "audio\\a.wav", -1);
  EXPECT_FALSE(sound_.IsSoundPlaying(0));
  EXPECT_FALSE(sound_.IsSoundPlayingByName("audio\\a.wav"));
  EXPECT_FALSE(sound_.IsAnySoundPlaying());
  EXPECT_FALSE(sound_.IsLoaded(0));
  sound_.StopSound(0);
  EXPECT_FALSE(sound_.IsLoaded(0));
}

TEST_F(SoundLayerTest, SizeAndPositionLoadTheSoundWhenNeeded) {
  WriteWave("audio\\stereo.wav", std::vector<uint8_t>(4000, 0), platform::WaveFormat::Pcm(22050, 2, 16));
  sound_.LoadSounds(2, "audio\\stereo.wav", -1);
  // This query alone loads the file; nothing has been played yet.
  EXPECT_EQ(sound_.GetPlayPosition(2), 0u);
  EXPECT_TRUE(sound_.IsLoaded(2));
  EXPECT_EQ(sound_.GetSoundSize(2), 4000u);
  sound_.PlaySound(2);
  Advance(10);
  // 10 ms at 22050 Hz is 220.5 frames, cut to 220 whole ones. A 16-bit stereo frame is 4 bytes, so
  // the position is 880.
  EXPECT_EQ(sound_.GetPlayPosition(2), 220u * 4);
}

TEST_F(SoundLayerTest, OneShotEndsAndStopRewinds) {
  WriteWaveMs("audio\\a.wav", 100);
  sound_.LoadSounds(0, "audio\\a.wav", -1);
  sound_.PlaySound(0);
  Advance(99);
  EXPECT_TRUE(sound_.IsSoundPlaying(0));
  EXPECT_TRUE(sound_.IsAnySoundPlaying());
  // Brings the total to exactly 100 ms, the length of the file: at its end the sound no longer
  // counts as playing.
  Advance(1);
  EXPECT_FALSE(sound_.IsSoundPlaying(0));

  sound_.PlaySoundLoop(0);
  Advance(30);
  sound_.StopSound(0);
  EXPECT_FALSE(sound_.IsSoundPlaying(0));
  // The loop had moved on for 30 ms, so a position of 0 shows that stopping rewinds rather than
  // pauses.
  EXPECT_EQ(sound_.GetPlayPosition(0), 0u);
}

// Two slots may hold the same file. Slot 1 matches first but is stopped, so the search has to go
// on to slot 6 before it can answer.
TEST_F(SoundLayerTest, IsSoundPlayingByNameLooksPastASilentMatch) {
  WriteWaveMs("audio\\same.wav", 500);
  sound_.LoadSounds(1, "audio\\same.wav", 6, "audio\\same.wav", -1);
  sound_.PlaySound(1);
  sound_.StopSound(1);
  sound_.PlaySound(6);
  EXPECT_TRUE(sound_.IsSoundPlayingByName("Audio\\Same.wav"));
  EXPECT_TRUE(IsNamedSoundPlaying("AUDIO\\SAME.WAV"));
  sound_.StopSound(6);
  EXPECT_FALSE(sound_.IsSoundPlayingByName("audio\\same.wav"));
}

// A sound loaded directly into slot 5 leaves the count at 1, so StopAllSounds goes through id 0
// alone and slot 5 plays on. Whoever loads this way has to stop the sound by its id.
TEST_F(SoundLayerTest, StopAllSoundsReachesOnlyIdsBelowTheCount) {
  WriteWaveMs("audio\\a.wav", 500);
  sound_.LoadSounds(0, "audio\\a.wav", -1);
  ASSERT_EQ(sound_.LoadOneNonResourcedSounds(5, "audio\\a.wav"), 1);
  EXPECT_EQ(sound_.GetCount(), 1) << "loading directly registers no id";
  sound_.PlaySound(0);
  sound_.PlaySound(5);
  sound_.StopAllSounds();
  EXPECT_FALSE(sound_.IsSoundPlaying(0));
  EXPECT_TRUE(sound_.IsSoundPlaying(5));
  EXPECT_TRUE(IsAnySoundInRangePlaying(&sound_, 3, 6));
  EXPECT_FALSE(IsAnySoundInRangePlaying(&sound_, 0, 4));
  // A range whose first id is above its last is empty, not swapped round.
  EXPECT_FALSE(IsAnySoundInRangePlaying(&sound_, 6, 5));
}

// Releasing one slot frees its buffer and keeps the name, which is what lets the next play load it
// again. Releasing all of them also drops the names and sets the count back to 0.
TEST_F(SoundLayerTest, ReleaseKeepsOrForgetsNames) {
  WriteWaveMs("audio\\a.wav", 500);
  sound_.LoadSounds(0, "audio\\a.wav", 8, "audio\\a.wav", -1);
  sound_.PlaySound(0);
  sound_.ReleaseASound(0);
  EXPECT_FALSE(sound_.IsLoaded(0));
  EXPECT_FALSE(sound_.IsSoundPlaying(0));
  EXPECT_STREQ(sound_.GetSoundName(0), "AUDIO\\A.WAV");
  EXPECT_EQ(sound_.PlaySound(0), 1) << "a released slot loads again at its next play";

  sound_.ReleaseAllSounds();
  EXPECT_FALSE(sound_.IsSoundPlaying(0));
  EXPECT_STREQ(sound_.GetSoundName(0), "");
  EXPECT_STREQ(sound_.GetSoundName(8), "");
  EXPECT_EQ(sound_.GetCount(), 0);
}

TEST_F(SoundLayerTest, IdsOutOfRangeAreIgnored) {
  for (int id : {-1, 500, 100000}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(sound_.PlaySound(id), 0);
    EXPECT_EQ(sound_.PlaySoundLoop(id), 0);
    EXPECT_FALSE(sound_.IsSoundPlaying(id));
    EXPECT_EQ(sound_.GetSoundSize(id), 0u);
    EXPECT_EQ(sound_.GetPlayPosition(id), 0u);
    EXPECT_EQ(sound_.LoadOneSound(id, "audio\\a.wav"), 0);
    EXPECT_FALSE(sound_.RestoreBuffer(id));
    EXPECT_STREQ(sound_.GetSoundName(id), "");
    // Nothing to compare here: the two calls need only return for an id that has no slot.
    sound_.StopSound(id);
    sound_.ReleaseASound(id);
  }
}

TEST_F(SoundLayerTest, CleanupThenInitializeWorksAgain) {
  WriteWaveMs("audio\\a.wav", 500);
  sound_.LoadSounds(0, "audio\\a.wav", -1);
  sound_.PlaySound(0);
  platform::AudioDevice* first = sound_.GetDirectSoundPtr();
  // Checked while the device is open; after the cleanup this pointer is not used again.
  ASSERT_EQ(gDirectSound, first);

  sound_.CleanupDirectSound();
  EXPECT_FALSE(sound_.IsInitialized());
  EXPECT_EQ(sound_.GetDirectSoundPtr(), nullptr);
  EXPECT_EQ(gDirectSound, nullptr) << "videos must not keep a closed device";
  EXPECT_EQ(PlaySoundOn(&sound_, 0), 0);
  EXPECT_EQ(sound_.LoadSounds(0, "audio\\a.wav", -1), 0);
  EXPECT_FALSE(sound_.IsAnySoundPlaying());

  ASSERT_EQ(sound_.Initialize(nullptr), 1);
  // The test does not set the global itself after reopening, so Initialize has to publish the new
  // device.
  EXPECT_NE(gDirectSound, nullptr);
  EXPECT_EQ(gDirectSound, sound_.GetDirectSoundPtr());
  // Registered again after reopening, since the LoadSounds call made while closed was refused.
  sound_.LoadSounds(0, "audio\\a.wav", -1);
  EXPECT_EQ(PlaySoundOn(&sound_, 0), 1);
  EXPECT_TRUE(sound_.IsSoundPlaying(0));
}

// The fixture has already opened the interface, so this is a second Initialize. It shows a message
// but still succeeds, and the new owner replaces the null one.
TEST_F(SoundLayerTest, InitializeWhileOpenReportsAndGoesOn) {
  MessageBoxes boxes;
  int owner = 0;
  EXPECT_EQ(sound_.Initialize(&owner), 1);
  EXPECT_EQ(sound_.GetOwner(), &owner);
  EXPECT_NE(boxes.Text().find("Failed to initialize DirectSound interface."), std::string::npos);
}

// Names are normally put after GAudioDir. A full path would then carry the root twice, so the root
// is emptied for the length of a scope and comes back at its end, while the sounds started inside
// play on.
TEST_F(SoundLayerTest, AudioRootEmptiedForOnePlayTakesAFullPath) {
  WriteWaveMs("movie\\voice.wav", 200);
  const std::string full = dir_.Path().string() + "/movie/voice.wav";
  {
    ScopedEmptyAudioDir fullPath;
    EXPECT_EQ(GAudioDir, "");
    EXPECT_EQ(sound_.LoadOneSound(5, full.c_str()), 1);
    EXPECT_EQ(PlaySoundOn(&sound_, 5), 1);
    EXPECT_EQ(PlaySingleGlobalSound(full.c_str()), 1);
  }
  EXPECT_EQ(GAudioDir, dir_.Path().string() + "/");
  EXPECT_TRUE(sound_.IsSoundPlaying(5));
  // The cache knows the sound by the name it was played under, so the full path still finds it
  // once the root is back.
  EXPECT_TRUE(IsGlobalSoundPlaying(full.c_str()));
}

// A file that cannot be played is reported once in a game; later plays stay
// silent until the game's sounds are released.
TEST_F(SoundLayerTest, ABadFileIsReportedOncePerGame) {
  struct Case {
    const char* name;
    const char* contents;  // null: no file
    const char* message;
  };
  const Case cases[] = {
      {"audio\\missing.wav", nullptr, "Wave - Error loading sound file: "},
      {"audio\\broken.wav", "this is not a wave file", "Unable to create sound buffer\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.contents) WriteFile(c.name, c.contents);
    // The same file in two slots shows that the report is remembered by file, not by id.
    sound_.LoadSounds(0, c.name, 1, c.name, -1);
    {
      // Only one capture of standard error can run at a time, so this one needs its own scope,
      // closed before the next begins.
      MessageBoxes boxes;
      EXPECT_EQ(sound_.PlaySound(0), 0);
      EXPECT_EQ(sound_.PlaySound(0), 0);
      EXPECT_EQ(sound_.PlaySound(1), 0) << "the same file under another id";
      EXPECT_EQ(PlaySingleGlobalSound(c.name), 0);
      EXPECT_EQ(boxes.Count(), 1) << boxes.Text();
      EXPECT_NE(boxes.Text().find(c.message), std::string::npos) << boxes.Text();
    }
    EXPECT_FALSE(sound_.IsLoaded(0));
    EXPECT_EQ(sound_.GetSoundSize(0), 0u);

    // Releasing all the sounds also clears the record of files already reported.
    sound_.ReleaseAllSounds();  // the game ends
    sound_.LoadSounds(0, c.name, -1);
    MessageBoxes boxes;
    EXPECT_EQ(sound_.PlaySound(0), 0);
    EXPECT_EQ(boxes.Count(), 1) << "reported again in the next game";
    sound_.ReleaseAllSounds();
  }
}

// Every way a sound is played reads the file by its name as given, and the
// message names it so, with its root and "/" between its folders, as it
// lies on the disk: never upper-cased, nor with backslashes.
TEST_F(SoundLayerTest, AFileIsReadAndNamedAsItWasGiven) {
  WriteWaveMs("audio\\Voices\\Hello.wav", 20);
  // Each entry is one way of reaching a file, run first with a name that exists and then with one
  // that does not.
  struct Case {
    const char* name;
    std::function<void(const char*)> play;
  };
  const Case cases[] = {
      {"slot", [this](const char* name) {
         sound_.LoadSounds(0, name, -1);
         sound_.PlaySound(0);
       }},
      {"queued clip", [](const char* name) {
         PlaySoundQueue(1, -1, name);
         // Queueing alone is not enough: the queue is serviced here so that the clip is loaded
         // before the boxes are read.
         ServiceSoundQueue();
       }},
      {"played by name", [](const char* name) { PlaySingleGlobalSound(name); }},
      {"music", [](const char* name) { PlayMusic(name); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Found, it plays without a word.
      MessageBoxes boxes;
      c.play("audio\\Voices\\Hello.wav");
      EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
    }
    MessageBoxes boxes;
    c.play("audio\\Voices\\Gone.wav");
    EXPECT_NE(boxes.Text().find("Wave - Error loading sound file: " + GAudioDir +
                                "audio/Voices/Gone.wav\nThe file could not be located."),
              std::string::npos)
        << boxes.Text();
    StopMusic();
    ClearSoundQueue();
    // Needed between cases: all of them ask for the same Gone.wav, and a file already reported
    // would stay silent until this release.
    sound_.ReleaseAllSounds();
  }
}

// With no name there is no file to report, so the play fails quietly, unlike that of a named file
// that is missing.
TEST_F(SoundLayerTest, ASlotWithoutANamePlaysNothingAndShowsNothing) {
  MessageBoxes boxes;
  EXPECT_EQ(sound_.PlaySound(12), 0);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
}

// Wave files as other programs write them, played through the layer.
TEST_F(SoundLayerTest, OddWaveFilesPlay) {
  // Wave files store numbers with the low byte first, so the bytes are put together by hand,
  // whatever the order of the machine.
  auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  auto u32 = [](uint32_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
  };
  // The size field leaves out the pad byte: "abc" is written as size 3 followed by 4 bytes.
  auto chunk = [&](const std::string& id, const std::string& body) {
    return id + u32(static_cast<uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
  };
  auto fmt = [&](uint16_t channels, uint16_t bits, size_t size) {
    // Bytes in a frame: 2 channels of 8 bits give 2, and so 44100 bytes a second.
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    std::string body = u16(1) + u16(channels) + u32(22050) + u32(22050u * align) + u16(align) + u16(bits);
    // The fields fill 16 bytes; a size of 18 adds two zero bytes at the end.
    body.resize(size, '\0');
    return chunk("fmt ", body);
  };
  auto riff = [&](const std::string& chunks) { return "RIFF" + u32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks; };
  const std::string samples(2205, '\x80');

  struct Case {
    const char* name;
    std::string file;
    uint32_t bytes;  // size of the sound
  };
  // The stereo case adds one byte so that 2206 makes whole 2-byte frames. The truncated one claims
  // 100000 bytes but holds 301, of which 300 make whole 16-bit samples.
  const Case cases[] = {
      {"odd chunks with pad bytes", riff(chunk("LIST", "INFOx") + fmt(1, 8, 16) + chunk("data", samples) + chunk("id3 ", "abc")), 2205},
      {"LIST before fmt", riff(chunk("LIST", std::string(30, 'L')) + fmt(1, 8, 16) + chunk("data", samples)), 2205},
      {"18-byte fmt", riff(fmt(1, 8, 18) + chunk("data", samples)), 2205},
      {"8-bit stereo", riff(fmt(2, 8, 16) + chunk("data", samples + "\x80")), 2206},
      {"truncated data", riff(fmt(1, 16, 16) + "data" + u32(100000) + std::string(301, '\0')), 300},
  };
  // Gives each case its own file and slot, so no buffer from an earlier case can answer for a
  // later one.
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "audio\\odd" + std::to_string(id) + ".wav";
    WriteFile(name, c.file);
    sound_.LoadSounds(id, name, -1);
    MessageBoxes boxes;
    EXPECT_EQ(sound_.PlaySound(id), 1);
    EXPECT_TRUE(sound_.IsSoundPlaying(id));
    EXPECT_EQ(sound_.GetSoundSize(id), c.bytes);
    EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
    ++id;
  }
}

}  // namespace
