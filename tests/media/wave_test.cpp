/*
 * Checks how a wave file is read into a CWave and how a failure to read one becomes a message. The
 * wave tests write files under the audio root, open them and query what is held; a file that was
 * read but cannot be parsed is told apart from one that could not be read at all. The remaining
 * tests follow an errno value to a file cause and from there to the long and short texts that
 * message boxes show.
 */
#include "media/sound/wave.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "media/sound/file_error.h"
#include "tests/media/sound_fixture.h"

namespace {

using soundtest::MessageBoxes;
using soundtest::SoundLayerTest;

using WaveTest = SoundLayerTest;

TEST_F(WaveTest, ReadsAWholeFileUnderTheAudioRoot) {
  WriteWave("audio\\v.wav", {1, 2, 3, 4, 5, 6}, platform::WaveFormat::Pcm(11025, 2, 8));
  CWave wave;
  ASSERT_EQ(wave.Open("audio\\v.wav"), 1);
  EXPECT_EQ(wave.Path(), GAudioDir + "audio\\v.wav");
  platform::WaveFormat format;
  ASSERT_EQ(wave.GetFormat(&format), 1);
  EXPECT_EQ(format.samplesPerSec, 11025u);
  EXPECT_EQ(format.channels, 2);
  EXPECT_EQ(wave.GetDataSize(), 6u);

  uint8_t some[4] = {};
  EXPECT_EQ(wave.ReadData(some, 4), 4u) << "cut to the maximum";
  EXPECT_EQ(some[3], 4);
  uint8_t all[10] = {};
  // The second read starts at the first byte again: ReadData keeps no position, so asking for 10
  // gives all 6 bytes, not the 2 left over.
  EXPECT_EQ(wave.ReadData(all, 10), 6u);
  EXPECT_EQ(all[5], 6);

  EXPECT_EQ(wave.Free(), 1);
  EXPECT_EQ(wave.Free(), 0) << "nothing held";
  EXPECT_EQ(wave.GetDataSize(), 0u);
  EXPECT_EQ(wave.GetFormat(&format), 0);
}

TEST_F(WaveTest, ABrokenFileIsHeldButGivesNoSound) {
  // The length 12 is passed because the text holds zero bytes, at which a plain C string would
  // end. The RIFF size of 4 covers just the word WAVE, so there is no format chunk to find.
  WriteFile("audio\\junk.wav", std::string("RIFF\x04\0\0\0WAVE", 12));
  CWave wave;
  // Open tells whether the file was read, not whether it is a usable wave; GetFormat and Problem
  // tell that.
  ASSERT_EQ(wave.Open("audio\\junk.wav"), 1);
  platform::WaveFormat format;
  EXPECT_EQ(wave.GetFormat(&format), 0);
  EXPECT_EQ(wave.GetDataSize(), 0u);
  EXPECT_EQ(wave.Data(), nullptr);
  uint8_t byte = 0;
  EXPECT_EQ(wave.ReadData(&byte, 1), 0u);
  EXPECT_EQ(wave.Problem(), platform::WaveError::kNoFormat);
}

TEST_F(WaveTest, FilesThatCannotBeReadAreReportedWithTheirCause) {
  struct Case {
    const char* name;
    const char* shown;  // as the message names it
    const char* cause;
  };
  WriteFile("audio\\folder.wav\\inside", "x");  // a folder where a file is expected
  WriteFile("audio\\plain", "x");               // a file where a folder is expected
  const Case cases[] = {
      {"audio\\absent.wav", "audio/absent.wav", "The file could not be located."},
      {"audio\\folder.wav", "audio/folder.wav", "The file could not be accessed."},
      {"audio\\plain\\x.wav", "audio/plain/x.wav", "All or part of the path is invalid."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxes boxes;
    CWave wave;
    EXPECT_EQ(wave.Open(c.name), 0);
    EXPECT_EQ(boxes.Count(), 1);
    // The message shows the path with forward slashes although Open was given backslashes.
    const std::string expected = "Wave - Error loading sound file: " + GAudioDir + c.shown + "\n" + c.cause;
    EXPECT_NE(boxes.Text().find(expected), std::string::npos) << boxes.Text();
  }
}

TEST(FileErrorTest, CausesAndTheirTexts) {
  struct Case {
    int error;
    int cause;
    const char* text;
    const char* shortText;
  };
  // EACCES and EISDIR share one cause, so the errno cannot be recovered from it; EINVAL ends in
  // the generic cause.
  const Case cases[] = {
      {0, kFileNone, "No file exception detected", "NONE\n"},
      {ENOENT, kFileNotFound, "The file could not be located.", "FILENOTFOUND\n"},
      {ENOTDIR, kFileBadPath, "All or part of the path is invalid.", "BADPATH\n"},
      {EMFILE, kFileTooManyOpenFiles, "The permitted number of open files was exceeded.", "TOOMANYOPENFILES\n"},
      {EACCES, kFileAccessDenied, "The file could not be accessed.", "ACCESSDENIED\n"},
      {EISDIR, kFileAccessDenied, "The file could not be accessed.", "ACCESSDENIED\n"},
      {EIO, kFileHardIO, "There was a hardware error.", "HARDWARE ERROR\n"},
      {ENOSPC, kFileDiskFull, "The disk is full.", "DISKFULL\n"},
      {EINVAL, kFileGeneric, "An unspecified error occurred", "GENERIC\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(FileCauseFromErrno(c.error), c.cause);
    EXPECT_STREQ(FileCauseText(c.cause), c.text);
    EXPECT_STREQ(FileCauseShortText(c.cause), c.shortText);
  }
  EXPECT_STREQ(FileCauseText(kFileEndOfFile), "The end of file was reached.");
  EXPECT_STREQ(FileCauseShortText(kFileEndOfFile), "ENDOFFILE\n");
  for (int outside : {-1, 15, 1000}) {
    EXPECT_STREQ(FileCauseText(outside), "Unknown error.");
    EXPECT_STREQ(FileCauseShortText(outside), "UNKNOWN ERROR\n");
  }
}

TEST(FileErrorTest, KCFileErrorShowsTheTextAndTheShortCause) {
  MessageBoxes boxes;
  // The short text brings its own newline, so one follows FILENOTFOUND in the box.
  KCFileError("Cannot open players.dat", kFileNotFound);
  EXPECT_NE(boxes.Text().find("message box: Cannot open players.dat\nFILENOTFOUND\n"), std::string::npos)
      << boxes.Text();
}

}  // namespace
