// The player's life: opening scripts and animations, the frame counter and
// the end, rewinding, reopening with a larger animation, and files that
// cannot be opened or that break in the middle.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "media/flic/flic_format.h"
#include "platform/script.h"
#include "common/bad_file.h"
#include "common/dialog_modal.h"
#include "tests/flic/flic_fixture.h"
#include "tests/platform/runtime_fixture.h"

namespace flictest {
namespace {

using soundtest::MessageBoxes;

// Three 4x2 pictures that differ everywhere.
std::vector<FlicPicture> ThreePictures() {
  // Each picture is ten above the one before, and no pixel is 0xFF, so a frame that was not
  // decoded can't be mistaken for a decoded one, nor for the fill of a fresh buffer.
  return {Rows({{1, 2, 3, 4}, {5, 6, 7, 8}}), Rows({{11, 12, 13, 14}, {15, 16, 17, 18}}),
          Rows({{21, 22, 23, 24}, {25, 26, 27, 28}})};
}

// The writer is returned unfinished. WriteAnimation calls Finish on it and, unless told otherwise,
// asks for the ring frame, so the file holds one frame more than the three the player should
// count.
FlicWriter ThreeFrames() {
  FlicWriter writer(4, 2);
  for (const FlicPicture& picture : ThreePictures()) writer.AddFrame(picture, RampPalette());
  return writer;
}

class PlayerLife : public FlicTest {};

// Plays a file of three frames to its end, then checks that a further read changes nothing, that
// Rewind makes it playable again and that Close leaves it finished.
TEST_F(PlayerLife, DoneAtTheLastFrameWithoutReadingTheRingFrame) {
  const auto pictures = ThreePictures();
  CFlcPlay player;
  ASSERT_EQ(player.OpenScript(WriteAnimation("three", ThreeFrames()).c_str(), 640, 480, &sound_), 1);
  EXPECT_TRUE(player.IsOpen());
  EXPECT_EQ(player.GetFrameCount(), 3);
  // The counter holds the index of the frame last read, so it stands at -1 until the first read
  // and at 2 after the third.
  EXPECT_EQ(player.GetCurrentFrame(), -1);
  EXPECT_EQ(FrameOf(player), std::vector<uint8_t>(8, 0xFF)) << "the frame buffer starts filled with 0xFF";
  for (int i = 0; i < 3; ++i) {
    // Asked before each read, so the player must still say no with frame 1 on show and yes only
    // once frame 2, the last, has been decoded.
    EXPECT_FALSE(player.IsDone()) << "before frame " << i;
    ASSERT_EQ(player.ReadNextFrame(), 1);
    EXPECT_EQ(player.GetCurrentFrame(), i);
    EXPECT_EQ(FrameOf(player), pictures[i]);
  }
  EXPECT_TRUE(player.IsDone());
  // The ring frame would bring the first picture back.
  EXPECT_EQ(player.ReadNextFrame(), 0);
  // A refused read has to leave both the counter and the pixels alone: still frame 2, still 21 to
  // 28.
  EXPECT_EQ(player.GetCurrentFrame(), 2);
  EXPECT_EQ(FrameOf(player), pictures[2]);

  player.Rewind();
  EXPECT_EQ(player.GetCurrentFrame(), -1);
  EXPECT_FALSE(player.IsDone());
  // The first picture coming back shows that Rewind moves the reading position in the file and not
  // just the counter.
  ASSERT_EQ(player.ReadNextFrame(), 1);
  EXPECT_EQ(FrameOf(player), pictures[0]);

  player.Close();
  EXPECT_FALSE(player.IsOpen());
  // A closed player counts as done, so a loop that reads until IsDone ends without having to ask
  // IsOpen as well.
  EXPECT_TRUE(player.IsDone());
  EXPECT_EQ(player.ReadNextFrame(), 0);
}

// No AddFrame call is made, yet opening succeeds. IsDone is true while nothing has been read, so a
// loop that tests it first never reads a frame.
TEST_F(PlayerLife, AnAnimationWithoutFramesIsDoneAtOnce) {
  FlicWriter writer(4, 2);
  CFlcPlay player;
  ASSERT_EQ(player.OpenScript(WriteAnimation("empty", writer).c_str(), 640, 480, &sound_), 1);
  EXPECT_TRUE(player.IsDone());
  EXPECT_EQ(player.ReadNextFrame(), 0);
}

// One player object goes from 8 pixels to 2560 and back to 8 without a Close in between, so
// OpenScript itself must drop the old animation and fit the buffers to the new size.
TEST_F(PlayerLife, ReopeningWithALargerAnimationGrowsTheBuffers) {
  FlicWriter small(4, 2);
  small.AddFrame(ThreePictures()[0], RampPalette());
  FlicWriter large(64, 40);
  FlicPicture big(64 * 40);
  // The product is taken modulo 250 before 1 is added, so the values run from 1 to 250: i = 36
  // gives 252, then 2, then 3.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(1 + i * 7 % 250);  // no value 0
  large.AddFrame(big, RampPalette());
  // The second frame is the first one reversed: its first pixel is 164, the last of big, where big
  // starts with 1. A frame left undecoded would therefore show.
  large.AddFrame(FlicPicture(big.rbegin(), big.rend()), RampPalette());

  CFlcPlay player;
  ASSERT_EQ(player.OpenScript(WriteAnimation("small", small).c_str(), 640, 480, &sound_), 1);
  // Reading a frame first means the player has really used its small buffers, and its counter
  // stands at 0, before the larger file is opened.
  ASSERT_EQ(player.ReadNextFrame(), 1);
  ASSERT_EQ(player.OpenScript(WriteAnimation("large", large).c_str(), 640, 480, &sound_), 1);
  EXPECT_EQ(player.GetWidth(), 64);
  EXPECT_EQ(player.GetCurrentFrame(), -1);
  ASSERT_EQ(player.ReadNextFrame(), 1);
  EXPECT_EQ(FrameOf(player), big);
  ASSERT_EQ(player.ReadNextFrame(), 1);
  EXPECT_EQ(FrameOf(player), FlicPicture(big.rbegin(), big.rend()));
  player.Draw(screen_);  // converts the whole larger image

  // And back to the small one in the same buffers.
  ASSERT_EQ(player.OpenScript("small.fls", 640, 480, &sound_), 1);
  // FrameOf copies width times height bytes as the player reports them, so this comparison also
  // fails if the size of the larger animation is still in force.
  ASSERT_EQ(player.ReadNextFrame(), 1);
  EXPECT_EQ(FrameOf(player), ThreePictures()[0]);
}

// One way for OpenScript to fail. The function takes the base fixture because OpenFailures is
// declared further down; the table casts the reference back to reach its helpers.
struct OpenFailure {
  const char* what;
  std::function<std::string(FlicTest&)> prepare;  // returns the script name to open
  const char* message;                            // the message box shown, or "" for none
};

// The helpers are public because the table's lambdas call them through an OpenFailures reference,
// which protected access would not allow from the test class derived from it.
class OpenFailures : public FlicTest {
 public:
  // Writes a one-frame animation and lets `patch` change its header.
  std::string WithHeader(const std::function<void(std::vector<uint8_t>&)>& patch) {
    FlicWriter writer(4, 2);
    writer.AddFrame(ThreePictures()[0], RampPalette());
    std::vector<uint8_t> bytes = writer.Finish();
    // The patch runs on the finished bytes, after the writer has filled in its header, so nothing
    // puts the right value back. It gets the vector itself and may shorten it too.
    patch(bytes);
    WriteBytes("flic/patched.flc", bytes);
    dir_.Write("flic/patched.fls", "#FLICFILENAME patched.flc\n#SOUNDEF\n#NUMSOUNDS 0\n");
    return "patched.fls";
  }
  std::string Root() const { return flicRoot_; }
};

// Stores the low byte first, as FLIC files do: 0xAF11 becomes 11 AF. The caller must make sure
// that both bytes lie inside the vector.
void SetU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

TEST_F(OpenFailures, ReportedAndTheAnimationCountsAsFinished) {
  // Makes a table entry that overwrites one header word. The position and value are captured by
  // copy because the returned lambda runs long after this call has ended; the inner one may use
  // references, as WithHeader calls it at once.
  auto header = [](size_t at, uint16_t value) {
    return [at, value](FlicTest& t) {
      return static_cast<OpenFailures&>(t).WithHeader([&](std::vector<uint8_t>& b) { SetU16(b, at, value); });
    };
  };
  // Two kinds of failure: a script or animation that can't be opened brings up a message, while a
  // file that opens but has an unusable header is refused silently.
  const OpenFailure cases[] = {
      {"no script", [](FlicTest&) { return std::string("missing.fls"); }, "Can't open flic script:\n"},
      {"no animation",
       [](FlicTest&) { return std::string("noanim.fls"); },
       "Can't open flic:\n"},
      {"magic of an FLI", header(flic::kHeaderMagicAt, 0xAF11), ""},
      {"depth 16", header(flic::kHeaderDepthAt, 16), ""},
      {"flags of an unfinished file", header(flic::kHeaderFlagsAt, 0), ""},
      {"width 0", header(flic::kHeaderWidthAt, 0), ""},
      {"a height beyond any screen", header(flic::kHeaderHeightAt, 60000), ""},
      {"a header cut short",
       [](FlicTest& t) {
         // Cuts the file inside the 128 bytes of an FLC header, so it opens but a whole header
         // can't be read from it.
         return static_cast<OpenFailures&>(t).WithHeader([](std::vector<uint8_t>& b) { b.resize(100); });
       },
       ""},
  };
  // This script exists and reads well but names an animation that is never written, which
  // separates the second case from the first, where the script itself is absent.
  dir_.Write("flic/noanim.fls", "#FLICFILENAME nothere.flc\n#SOUNDEF\n#NUMSOUNDS 0\n");
  WriteAnimation("good", ThreeFrames());
  for (const OpenFailure& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string script = c.prepare(*this);
    // A player that was playing another animation.
    CFlcPlay player;
    ASSERT_EQ(player.OpenScript("good.fls", 640, 480, &sound_), 1);
    // With a frame of the good animation on show, the checks below prove that the failed open
    // dropped it. On a new player they could pass merely because nothing had been opened yet.
    ASSERT_EQ(player.ReadNextFrame(), 1);
    // Created after the good animation is open, so that what it holds belongs to the failing call.
    MessageBoxes boxes;
    EXPECT_EQ(player.OpenScript(script.c_str(), 640, 480, &sound_), 0);
    EXPECT_FALSE(player.IsOpen());
    EXPECT_TRUE(player.IsDone());
    // Code that waits for the counter to reach the last frame must not hang on a failed open, so
    // the counter may be at or past that frame but not before it.
    EXPECT_GE(player.GetCurrentFrame(), player.GetLastFrame());
    EXPECT_EQ(player.ReadNextFrame(), 0);
    player.Draw(screen_);  // nothing, and no crash
    // Where a message is expected, the heading must be followed directly by the animation root, so
    // the user sees the full path that was tried.
    boxes.ExpectOneHolding(*c.message == '\0' ? "" : c.message + Root());
  }
}

// Frame 1 of a two-frame 4x2 animation made bad in one way.
struct BadFrame {
  const char* what;
  // Given as payload bytes without chunk headers. In the palette case {1, 0, 255, 2, ...} one
  // packet skips 255 entries and brings two colours, so the second would land on entry 256, one
  // past the end.
  std::vector<FlicChunk> chunks;                        // frame 1's chunks
  // Null when the chunks themselves are bad. Otherwise it runs on the finished file and can spoil
  // sizes and counts that the writer had filled in correctly.
  std::function<void(std::vector<uint8_t>&, size_t)> patch;  // the file and frame 1's offset
};

// Low half first, so the four bytes are little-endian: 100000 is 0x186A0 and is stored as A0 86 01
// 00.
void SetU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  SetU16(bytes, at, static_cast<uint16_t>(value));
  SetU16(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}

class BadFrames : public FlicTest {};

// Each case puts one bad frame between two good ones and checks that the player stops there, keeps
// the last converted image and writes nothing around the caller's buffer.
TEST_F(BadFrames, EndTheAnimationWithoutWritingOutsideTheFrame) {
  const FlicChunk good{flic::kChunkCopy, {1, 2, 3, 4, 5, 6, 7, 8}};
  // The offset counts from the start of the frame: 4 is the frame's type word and 6 its number of
  // chunks, so 40 there promises chunks that a frame holding one does not have.
  auto frameWord = [](size_t offset, uint16_t value) {
    return [=](std::vector<uint8_t>& b, size_t at) { SetU16(b, at + offset, value); };
  };
  auto frameSize = [](uint32_t value) { return [=](std::vector<uint8_t>& b, size_t at) { SetU32(b, at, value); }; };
  const size_t chunkAt = flic::kFrameHeaderSize;  // the first chunk of frame 1
  // The picture is 4 pixels wide. In a byte run the first byte of a line is its packet count, and
  // 0xFB is -5: five literal pixels, one too many. In a delta chunk, a skip of 2 followed by 2
  // words of two pixels ends at column 6, and a count of 0x80 repeats a word 128 times. Repeats of
  // length 0 never advance, so a decoder that waits for a full line must stop when the data runs
  // out.
  const BadFrame cases[] = {
      {"not a frame", {good}, frameWord(4, 0xF100)},
      {"frame size past the file", {good}, frameSize(100000)},
      {"frame size below its header", {good}, frameSize(8)},
      {"file cut inside the frame", {good}, [](std::vector<uint8_t>& b, size_t at) { b.resize(at + 20); }},
      {"chunk size past the frame",
       {good},
       [=](std::vector<uint8_t>& b, size_t at) { SetU32(b, at + chunkAt, 5000); }},
      {"chunk size below its header", {good}, [=](std::vector<uint8_t>& b, size_t at) { SetU32(b, at + chunkAt, 3); }},
      {"more chunks than the frame holds", {good}, frameWord(6, 40)},
      {"copy shorter than the picture", {{flic::kChunkCopy, {1, 2, 3}}}, nullptr},
      {"byte run past the line's end", {{flic::kChunkByteRun, {1, 0xFB, 1, 2, 3, 4, 5, 1, 4, 9}}}, nullptr},
      {"byte run repeat past the line's end", {{flic::kChunkByteRun, {1, 9, 7, 1, 4, 9}}}, nullptr},
      {"byte run data ends early", {{flic::kChunkByteRun, {1, 2, 7}}}, nullptr},
      {"byte run of empty repeats only", {{flic::kChunkByteRun, {1, 0, 7, 0, 7, 0, 7}}}, nullptr},
      {"delta skip past the line", {{flic::kChunkDeltaFlc, {1, 0, 1, 0, 9, 1, 1, 1}}}, nullptr},
      {"delta literal past the line", {{flic::kChunkDeltaFlc, {1, 0, 1, 0, 2, 2, 1, 1, 1, 1}}}, nullptr},
      {"delta repeat past the line", {{flic::kChunkDeltaFlc, {1, 0, 1, 0, 0, 0x80, 1, 1}}}, nullptr},
      {"delta packets beyond the chunk", {{flic::kChunkDeltaFlc, {1, 0, 0xFF, 0x7F, 0, 1, 1, 1}}}, nullptr},
      {"delta without its line count", {{flic::kChunkDeltaFlc, {}}}, nullptr},
      {"palette packet past entry 255",
       {{flic::kChunkColor256, {1, 0, 255, 2, 1, 1, 1, 2, 2, 2}}},
       nullptr},
      {"palette data ends early", {{flic::kChunkColor64, {1, 0, 0, 0, 1, 2, 3}}}, nullptr},
  };
  for (const BadFrame& c : cases) {
    SCOPED_TRACE(c.what);
    FlicWriter writer(4, 2);
    // Frame 0 is whole, with a full palette and all 8 pixels, so there is a valid image to keep
    // when frame 1 fails.
    writer.AddRawFrame({demotools::EncodeColorRange(RampPalette(), 0, 256), good});
    writer.AddRawFrame(c.chunks);
    // A good frame after the bad one shows that the player ends at the fault and does not skip on.
    // It also puts the last frame at 2, a number the counter can't reach by reading.
    writer.AddRawFrame({good});
    std::vector<uint8_t> bytes = writer.Finish();
    // Finds frame 1 by stepping over the file header and then over frame 0, whose first four bytes
    // hold its own size, header included.
    const size_t frame1 = flic::kHeaderSize + flic::ReadU32(bytes.data() + flic::kHeaderSize);
    if (c.patch) c.patch(bytes, frame1);
    WriteBytes("flic/bad.flc", bytes);
    dir_.Write("flic/bad.fls", "#FLICFILENAME bad.flc\n#SOUNDEF\n#NUMSOUNDS 0\n");

    // The frame lies inside guard bytes that must stay as they are.
    constexpr size_t kGuard = 64;
    // 64 guard bytes, the 8 bytes of a 4x2 picture and 64 more. The decoder gets a pointer to the
    // middle, so a run that leaves the picture at either end changes an 0xA5.
    std::vector<uint8_t> memory(kGuard + 8 + kGuard, 0xA5);
    uint8_t* frame = memory.data() + kGuard;
    CFlcPlay player;
    ASSERT_EQ(player.OpenScript("bad.fls", 640, 480, &sound_), 1);
    ASSERT_EQ(player.ReadNextFrame(), 1);
    player.Draw(screen_);
    // A copy is needed, because the later Draw may convert into the same image memory. The first
    // pass uses the player's own frame buffer; after the rewind the same frames go into the
    // guarded one.
    const std::vector<uint16_t> image(player.GetImage(), player.GetImage() + 8);
    player.Rewind();
    ASSERT_EQ(player.ReadNextFrame(frame), 1);
    EXPECT_FALSE(player.IsDone());
    // A broken frame gives the same 0 as the normal end, so callers need no separate error path.
    EXPECT_EQ(player.ReadNextFrame(frame), 0);
    EXPECT_TRUE(player.IsDone());
    EXPECT_EQ(player.GetCurrentFrame(), player.GetLastFrame()) << "screens that wait for the last frame go on";
    EXPECT_EQ(player.ReadNextFrame(frame), 0) << "the animation stays ended";
    player.Draw(screen_);
    EXPECT_EQ(std::vector<uint16_t>(player.GetImage(), player.GetImage() + 8), image)
        << "the frame last converted stays on screen";
    // Only the guards are compared. The 8 bytes between them are left out, since a bad frame may
    // have been partly decoded before its fault was found.
    for (size_t i = 0; i < kGuard; ++i) {
      ASSERT_EQ(memory[i], 0xA5) << "before the frame at " << i;
      ASSERT_EQ(memory[kGuard + 8 + i], 0xA5) << "after the frame at " << i;
    }
    // Playing again runs up to the bad frame once more.
    player.Rewind();
    // The ended state set by the fault must not outlast a rewind: frame 0 plays again, and the
    // fault is met again at frame 1.
    EXPECT_FALSE(player.IsDone());
    EXPECT_EQ(player.ReadNextFrame(frame), 1);
    EXPECT_EQ(player.ReadNextFrame(frame), 0);
    EXPECT_TRUE(player.IsDone());
  }
}

// Retry in the message of a file that cannot be opened tries again.
class RetryOpen : public FlicTest {
 protected:
  void SetUp() override {
    // The runtime is put into headless mode before the base fixture starts sound and display, and
    // is reset once more after they have stopped.
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    FlicTest::SetUp();
  }
  void TearDown() override {
    // The hook holds references to locals of the test body, which no longer exist here, so it is
    // cleared before anything else is taken down.
    SetDialogOpenedHookForTests({});
    FlicTest::TearDown();
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
  }
};

struct RetryCase {
  const char* what;
  const char* answers;  // the input script
  bool fileAppears;     // the missing file is written while the first message shows
  int result;
  int messages;
};

TEST_F(RetryOpen, RetryOpensAgainAnyOtherAnswerGivesUp) {
  // In the last case the file does appear, yet the result stays 0: OK must give up even though
  // another try would have worked.
  const RetryCase cases[] = {
      {"retry after the file appeared", "answer RETRY\n", true, 1, 1},
      {"retry, still missing, then OK", "answer RETRY\nanswer OK\n", false, 0, 2},
      {"OK at once", "answer OK\n", true, 0, 1},
  };
  for (const RetryCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the animation that an earlier case wrote; otherwise "late.fls" would exist from the
    // start and no message would come up.
    std::filesystem::remove_all(dir_.Path() / "flic");
    int shown = 0;
    // Runs while the message is open, so the file is in place before RETRY is acted on. The
    // increment stands left of the && and therefore counts every message, also when no file is to
    // be written.
    SetDialogOpenedHookForTests([&](const DialogForm&) {
      if (++shown == 1 && c.fileAppears) WriteAnimation("late", ThreeFrames());
    });
    // The answers must be waiting before OpenScript is called, as that call does not return until
    // its message has been answered.
    platform::StartScript(platform::ParseScript(c.answers), "test");
    CFlcPlay player;
    EXPECT_EQ(player.OpenScript("late.fls", 640, 480, &sound_), c.result);
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(player.IsOpen(), c.result == 1);
    // Drops answers that were not used, so they can't reply to a message of the next case.
    platform::ResetScriptForTests();
  }
}

class Scripts : public FlicTest {};

TEST_F(Scripts, PositionSoundsAndFolders) {
  FlicWriter writer(4, 2);
  writer.AddFrame(ThreePictures()[0], RampPalette());
  WriteBytes("flic/art/p01/anim.flc", writer.Finish());
  WriteBytes("flicnav/hub.flc", writer.Finish());
  // Mixes what scripts may contain: backslashes in paths, CR LF line ends, a negative position and
  // a sound called "none", which still takes its place in the list.
  dir_.Write("flic/art/p01/anim.fls",
             "#FLICFILENAME art\\p01\\anim.flc\r\n#SOUNDEF\r\n#NUMSOUNDS 3\r\n"
             "audio\\one.wav 0\r\nnone 1\r\naudio\\two.wav 4\r\n#POSITION 120 -30\r\n");
  dir_.Write("flicnav/hub.fls", "#POSITION 5 6\n#FLICFILENAME hub.flc\n#SOUNDEF\n#NUMSOUNDS 1\nx.wav 2\n");

  CFlcPlay player;
  ASSERT_EQ(player.OpenScript("art\\p01\\anim.fls", 640, 480, &sound_), 1);
  EXPECT_EQ(player.GetX(), 120);
  EXPECT_EQ(player.GetY(), -30);
  ASSERT_EQ(player.GetSoundCount(), 3);
  EXPECT_STREQ(player.GetSoundName(0), "audio\\one.wav");
  EXPECT_EQ(player.GetSoundFrame(0), 0);
  EXPECT_STREQ(player.GetSoundName(1), "none");
  EXPECT_STREQ(player.GetSoundName(2), "audio\\two.wav");
  EXPECT_EQ(player.GetSoundFrame(2), 4);

  // The hub's animations come from their own root; a tag before the others
  // is found as well.
  CFlcPlay hub;
  // The closing 1 selects the hub's root. hub.fls exists only in that folder, so the open would
  // fail if the ordinary root were used.
  ASSERT_EQ(hub.OpenScript("hub.fls", 640, 480, &sound_, -1, 0, 0, 0, 1), 1);
  EXPECT_EQ(hub.GetX(), 5);
  EXPECT_EQ(hub.GetY(), 6);
  EXPECT_EQ(hub.GetAnimationPath(), navRoot_ + "hub.flc");
}

struct SoundListCase {
  const char* what;
  std::string section;  // the script's sound section
  int count;            // sounds kept
  const char* message;  // shown, or "" for none
};

TEST_F(Scripts, SoundListLimits) {
  // Sound i is called "s<i>.wav" and starts at frame i, so the entry over the limit is s60.wav.
  std::string sixtyOne = "#SOUNDEF\n#NUMSOUNDS 61\n";
  for (int i = 0; i < 61; ++i) sixtyOne += "s" + std::to_string(i) + ".wav " + std::to_string(i) + "\n";
  // Faults in the sound list cost sounds, not the animation: each case must open with result 1 and
  // keep the entries read up to the fault.
  const SoundListCase cases[] = {
      {"more than 60: the first 60", sixtyOne, 60,
       "Too many sounds in flic script\nThis program will ignore some of the sounds."},
      {"fewer lines than counted", "#SOUNDEF\n#NUMSOUNDS 4\na.wav 1\nb.wav 2\n", 2,
       "s.fls cannot be used as it stands: #NUMSOUNDS says 4, but the file holds 2"},
      {"a line without its frame ends the list", "#SOUNDEF\n#NUMSOUNDS 3\na.wav 1\nb.wav x\n", 1,
       "#NUMSOUNDS says 3, but the file holds 1"},
      {"a negative count", "#SOUNDEF\n#NUMSOUNDS -5\na.wav 1\n", 0, "#NUMSOUNDS is -5, outside 0 to 60"},
      {"no count tag", "#SOUNDEF\n", 0, "s.fls cannot be used as it stands: the tag #NUMSOUNDS is missing"},
  };
  FlicWriter writer(4, 2);
  writer.AddFrame(ThreePictures()[0], RampPalette());
  WriteBytes("flic/s.flc", writer.Finish());
  for (const SoundListCase& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Write("flic/s.fls", "#FLICFILENAME s.flc\n" + c.section);
    // All cases rewrite the same s.fls, and notices already given are remembered, so without this
    // a later case could miss its message.
    ForgetBadFileNoticesForTests();
    CFlcPlay player;
    MessageBoxes boxes;
    ASSERT_EQ(player.OpenScript("s.fls", 640, 480, &sound_), 1);
    EXPECT_EQ(player.GetSoundCount(), c.count);
    boxes.ExpectOneHolding(c.message);
  }
}

// A script cut short names no animation: one message that names the script
// and what it lacks, and nothing is opened.
TEST_F(Scripts, AScriptCutShortSaysWhichFileAndWhatIsMissing) {
  // Ten characters leave "#FLICFILEN", so the tag itself is incomplete and counts as missing,
  // rather than present without a value.
  dir_.Write("flic/cut.fls", std::string("#FLICFILENAME cut.flc\n#SOUNDEF\n#NUMSOUNDS 0\n").substr(0, 10));
  ForgetBadFileNoticesForTests();
  CFlcPlay player;
  MessageBoxes boxes;
  EXPECT_EQ(player.OpenScript("cut.fls", 640, 480, &sound_), 0);
  EXPECT_FALSE(player.IsOpen());
  boxes.ExpectOneHolding("cut.fls cannot be used as it stands: the tag #FLICFILENAME is missing");
}

TEST_F(Scripts, LongSoundNamesAreCutToTheirBuffer) {
  FlicWriter writer(4, 2);
  writer.AddFrame(ThreePictures()[0], RampPalette());
  WriteBytes("flic/long.flc", writer.Finish());
  dir_.Write("flic/long.fls",
             "#FLICFILENAME long.flc\n#SOUNDEF\n#NUMSOUNDS 2\n" + std::string(3000, 'a') + " 1\nb.wav 2\n");
  CFlcPlay player;
  ASSERT_EQ(player.OpenScript("long.fls", 640, 480, &sound_), 1);
  ASSERT_EQ(player.GetSoundCount(), 2);
  // One byte of the buffer is kept for the terminator. The rest of the 3000 letters must still be
  // consumed, or they would be taken for the frame number and b.wav would not be read correctly.
  EXPECT_EQ(std::string(player.GetSoundName(0)).size(), CFlcPlay::kSoundNameSize - 1);
  EXPECT_STREQ(player.GetSoundName(1), "b.wav");
  EXPECT_EQ(player.GetSoundFrame(1), 2);
}

}  // namespace
}  // namespace flictest
