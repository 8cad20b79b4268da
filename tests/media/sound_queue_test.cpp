/*
 * Runs the global sound queue on clips of known length and checks on which frame each one starts.
 * The fixture writes the clips and gives most of them ids, a test queues ids or file names, and
 * RunFrames then services the queue and lets 10 ms pass per frame. Queue state sits in globals,
 * apart from the id sounds of sound_ and the sounds played by file name. Queuing alone starts
 * nothing: the first clip begins at the next service.
 */
#include "media/sound/sound_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/media/sound_fixture.h"

namespace {

using soundtest::SoundLayerTest;

constexpr uint32_t kFrameMs = 10;

// What a run of frames showed: which clip started on which frame, and the
// first frame on which the queue was idle after servicing.
struct QueueRun {
  std::vector<std::string> starts;  // "FRAME:NAME"
  // Stays -1 when no frame of the run ended with the queue idle.
  int idleFrame = -1;
};

class SoundQueueTest : public SoundLayerTest {
 protected:
  void SetUp() override {
    SoundLayerTest::SetUp();
    // Clips of known lengths: ids 0-2 and two files played by name.
    WriteWaveMs("audio\\a30.wav", 30);
    WriteWaveMs("audio\\b20.wav", 20);
    WriteWaveMs("audio\\c10.wav", 10);
    WriteWaveMs("audio\\n20.wav", 20);
    WriteWaveMs("audio\\long.wav", 1000);
    // Pairs of id and path, ended by -1. Id 9 names a file that is not written; n20.wav has no id
    // and is reached by name, long.wav both ways.
    sound_.LoadSounds(0, "audio\\a30.wav", 1, "audio\\b20.wav", 2, "audio\\c10.wav", 3, "audio\\long.wav",
                      9, "audio\\missing.wav", -1);
  }

  // Runs frames of 10 ms as a screen does: service the queue, then time passes.
  QueueRun RunFrames(int frames) {
    QueueRun run;
    for (int frame = 0; frame < frames; ++frame) {
      const int before = GetSoundQueuePosition();
      ServiceSoundQueue();
      // A start is read from the position, not from the clip name, so the same clip queued twice
      // gives two entries. Going idle leaves the position alone and adds none.
      if (GetSoundQueuePosition() != before) {
        run.starts.push_back(std::to_string(frame) + ":" + GetLastStartedClipName());
      }
      if (!gSoundQueueActive && run.idleFrame < 0) run.idleFrame = frame;
      Advance(kFrameMs);
    }
    return run;
  }
};

TEST_F(SoundQueueTest, ClipsStartStrictlyOneAfterAnother) {
  struct Case {
    const char* name;
    std::function<void()> queue;
    std::vector<std::string> starts;
    int idleFrame;
  };
  // Start frames are the summed lengths over 10 ms: a30, n20 and c10 start at 0, 30 and 50 ms, so
  // on frames 0, 3 and 5, and the end at 60 ms makes frame 6 the idle one. The missing clip has no
  // length, so its follower starts one frame later.
  const std::vector<Case> cases = {
      {"ids and a name",
       [] { PlaySoundQueue(3, 0, -1, "audio\\n20.wav", 2); },
       {"0:AUDIO\\A30.WAV", "3:AUDIO\\N20.WAV", "5:AUDIO\\C10.WAV"},
       6},
      {"the same id twice",
       [] { PlaySoundQueue(2, 1, 1); },
       {"0:AUDIO\\B20.WAV", "2:AUDIO\\B20.WAV"},
       4},
      {"a clip that cannot load counts as started",
       [] { PlaySoundQueue(2, 9, 2); },
       {"0:AUDIO\\MISSING.WAV", "1:AUDIO\\C10.WAV"},
       2},
      {"an empty queue is active until the next frame", [] { PlaySoundQueue(0); }, {}, 0},
      {"appended clips follow",
       [] {
         PlaySoundQueue(1, 2);
         AppendSoundQueue(2, -1, "audio\\n20.wav", 1);
       },
       {"0:AUDIO\\C10.WAV", "1:AUDIO\\N20.WAV", "3:AUDIO\\B20.WAV"},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A clip still sounding from the case before would be waited for if the new queue held it too,
    // and that would shift the start frames.
    sound_.StopAllSounds();
    StopAllGlobalSounds();
    ClearSoundQueue();
    c.queue();
    EXPECT_EQ(gSoundQueueActive, 1);
    const QueueRun run = RunFrames(12);
    EXPECT_EQ(run.starts, c.starts);
    EXPECT_EQ(run.idleFrame, c.idleFrame);
    EXPECT_FALSE(IsSoundQueuePlaying());
  }
}

TEST_F(SoundQueueTest, PlaySoundQueueReturnsCountMinusOneAndKeepsThirtyAtMost) {
  EXPECT_EQ(PlaySoundQueue(2, 0, 1), 1);
  EXPECT_EQ(GetSoundQueueLast(), 1);
  EXPECT_EQ(PlaySoundQueue(0), -1);
  SoundArgs many;
  for (int i = 0; i < 35; ++i) many.emplace_back(i % 3);
  EXPECT_EQ(PlaySoundQueueList(35, many), kMaxQueuedClips - 1);
  EXPECT_EQ(GetSoundQueueLast(), kMaxQueuedClips - 1);
  // The result follows the count asked for, 3 - 1 = 2, while the last index follows the one item
  // supplied, 0. The result alone does not tell how many clips are queued.
  EXPECT_EQ(PlaySoundQueue(3, 0), 2) << "a short list is cut where it ends";
  EXPECT_EQ(GetSoundQueueLast(), 0);
}

TEST_F(SoundQueueTest, AnAppendThatDoesNotFitIsLeftOutWhole) {
  struct Case {
    int queued;
    int appended;
    int lastAfter;
    int active;  // after the append, the flag having been 0 before it
  };
  // The limit is 30 clips: 28 + 3 = 31 is refused and leaves the last index at 27 and the flag at
  // 0, while 28 + 2 = 30 fits and ends at 29. Appending no clips still sets the flag.
  const Case cases[] = {{28, 3, 27, 0}, {28, 2, 29, 1}, {30, 1, 29, 0}, {0, 30, 29, 1}, {5, 0, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.queued << " + " << c.appended);
    SoundArgs queued(static_cast<size_t>(c.queued), SoundArg(2));
    PlaySoundQueueList(c.queued, queued);
    gSoundQueueActive = 0;  // shows whether the append made it active
    SoundArgs appended;
    for (int i = 0; i < c.appended; ++i) {
      appended.emplace_back(-1);
      appended.emplace_back("audio\\n20.wav");
    }
    AppendSoundQueueList(c.appended, appended);
    EXPECT_EQ(GetSoundQueueLast(), c.lastAfter);
    EXPECT_EQ(gSoundQueueActive, c.active);
    EXPECT_STREQ(GetSoundQueueItemName(c.lastAfter), c.lastAfter >= c.queued ? "AUDIO\\N20.WAV" : "AUDIO\\C10.WAV");
  }
}

TEST_F(SoundQueueTest, ANewQueueDoesNotStopAClipAlreadyPlaying) {
  PlaySoundQueue(1, 3);
  RunFrames(1);
  ASSERT_TRUE(sound_.IsSoundPlaying(3));

  PlaySoundQueue(1, 2);
  const QueueRun run = RunFrames(1);
  EXPECT_EQ(run.starts, std::vector<std::string>{"0:AUDIO\\C10.WAV"});
  EXPECT_TRUE(sound_.IsSoundPlaying(3)) << "the old clip sounds on under the new one";

  // Unless the sounding clip is an item of the new queue: then it is waited for.
  PlaySoundQueue(2, 3, 2);
  // long.wav has sounded for about 20 of its 1000 ms, so three more frames cannot reach its end
  // and the position has to stay at 0.
  EXPECT_TRUE(RunFrames(3).starts.empty());
  EXPECT_EQ(GetSoundQueuePosition(), 0);
}

TEST_F(SoundQueueTest, CancelStopsTheFirstSoundingIdAndEmptiesTheQueue) {
  PlaySoundQueue(2, 3, -1, "audio\\long.wav");
  RunFrames(1);
  PlaySingleGlobalSound("audio\\long.wav");  // sounds beside it, by name
  CancelSoundQueue();
  EXPECT_FALSE(sound_.IsSoundPlaying(3));
  EXPECT_TRUE(IsGlobalSoundPlaying("audio\\long.wav")) << "file-name items are not looked at";
  EXPECT_EQ(gSoundQueueActive, 0);
  EXPECT_EQ(GetSoundQueueLast(), -1);
  EXPECT_FALSE(IsSoundQueuePlaying());

  // An idle queue is not touched.
  sound_.PlaySound(3);
  CancelSoundQueue();
  EXPECT_TRUE(sound_.IsSoundPlaying(3));
}

TEST_F(SoundQueueTest, StopStopsEveryItemAndKeepsTheQueue) {
  PlaySoundQueue(2, 3, -1, "audio\\long.wav");
  RunFrames(1);
  PlaySingleGlobalSound("audio\\long.wav");
  StopSoundQueue();
  EXPECT_FALSE(sound_.IsSoundPlaying(3));
  EXPECT_FALSE(IsGlobalSoundPlaying("audio\\long.wav"));
  EXPECT_EQ(gSoundQueueActive, 1);
  EXPECT_EQ(GetSoundQueueLast(), 1);
  // The position survived the stop, so the next service goes on with item 1 instead of starting
  // item 0 again.
  EXPECT_EQ(RunFrames(1).starts, std::vector<std::string>{"0:AUDIO\\LONG.WAV"});
}

TEST_F(SoundQueueTest, ClearStopsNothing) {
  PlaySoundQueue(1, 3);
  RunFrames(1);
  ClearSoundQueue();
  EXPECT_EQ(gSoundQueueActive, 0);
  EXPECT_TRUE(sound_.IsSoundPlaying(3));
  EXPECT_FALSE(IsSoundQueuePlaying()) << "an empty queue has nothing playing";
  EXPECT_STREQ(GetLastStartedClipName(), "");
}

TEST_F(SoundQueueTest, LastStartedClipNameFollowsThePosition) {
  PlaySoundQueue(2, -1, "audio\\Long.wav", 1);
  EXPECT_STREQ(GetLastStartedClipName(), "") << "nothing started yet";
  RunFrames(1);
  EXPECT_STREQ(GetLastStartedClipName(), "AUDIO\\LONG.WAV");
  EXPECT_STREQ(GetSoundQueueItemName(1), "AUDIO\\B20.WAV");
  EXPECT_STREQ(GetSoundQueueItemName(2), "");
}

TEST(SoundQueueWithoutInterfaceTest, IdItemsAreSkippedSafely) {
  InitSoundQueue(nullptr);
  PlaySoundQueue(2, 0, 1);
  // One service more than there are items, enough to pass both and go idle even at one item per
  // call.
  ServiceSoundQueue();
  ServiceSoundQueue();
  ServiceSoundQueue();
  EXPECT_EQ(gSoundQueueActive, 0);
  EXPECT_STREQ(GetLastStartedClipName(), "");
  ClearSoundQueue();
}

}  // namespace
