// Reading video scripts: the video's name, the sound lines, and scripts
// that are short, long or odd.
#include <gtest/gtest.h>

#include "common/bad_file.h"

#include <cstdio>
#include <string>
#include <vector>

#include "media/video/video_script.h"
#include "tests/media/sound_fixture.h"

namespace {

// Feeds texts to ReadVideoScript as open files and checks the video's name, the count, each sound
// slot and the message box shown. A case goes through Read, which turns its text into a stream and
// clears the notices already given, while a MessageBoxes object made beforehand catches what the
// reader shows. ManySounds and FirstSounds build the long scripts and the lines expected from
// them, so both have to use the same names and frames.
struct ScriptCase {
  const char* what;
  std::string text;
  std::string video;
  int count;
  // The sound lines kept, as "name frame"; the rest must be "none -1".
  std::vector<std::string> sounds;
  const char* message;  // a part of the box shown, or "" for none
};

VideoScript Read(const std::string& text) {
  std::vector<char> bytes(text.begin(), text.end());
  // fmemopen may refuse a size of 0, so an empty script is read from an empty temporary file. The
  // stream reads straight out of bytes, which therefore has to live until fclose.
  std::FILE* file = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
  EXPECT_NE(file, nullptr);
  ForgetBadFileNoticesForTests();  // each case is a file of its own
  VideoScript script = ReadVideoScript(file, "video\\test.bis");
  std::fclose(file);
  return script;
}

std::string ManySounds(int n) {
  std::string text = "#BINKFILENAME many.bik\n#SOUNDEF\n#NUMSOUNDS " + std::to_string(n) + "\n";
  // Sound i is at frame i * 10, so the third line is "audio\s2.wav 20" and a slot filled from the
  // wrong line shows up.
  for (int i = 0; i < n; ++i) text += "audio\\s" + std::to_string(i) + ".wav " + std::to_string(i * 10) + "\n";
  return text;
}

std::vector<std::string> FirstSounds(int n) {
  std::vector<std::string> sounds;
  for (int i = 0; i < n; ++i) sounds.push_back("audio\\s" + std::to_string(i) + ".wav " + std::to_string(i * 10));
  return sounds;
}

TEST(VideoScriptTest, ReadsTheVideoAndItsSoundLines) {
  const std::string longName(300, 'n');
  const ScriptCase cases[] = {
      {"a whole script", "#BINKFILENAME ride.bik\n#SOUNDEF\n#NUMSOUNDS 3\naudio\\a.wav 0\nnone 4\naudio\\b.wav 12\n",
       "ride.bik", 3, {"audio\\a.wav 0", "none 4", "audio\\b.wav 12"}, ""},
      {"CR LF lines", "#BINKFILENAME ride.bik\r\n#SOUNDEF\r\n#NUMSOUNDS 1\r\naudio\\a.wav 7\r\n", "ride.bik", 1,
       {"audio\\a.wav 7"}, ""},
      {"no sounds", "#BINKFILENAME quiet.bik\n#SOUNDEF\n#NUMSOUNDS 0\n", "quiet.bik", 0, {}, ""},
      {"fewer lines than the count", "#BINKFILENAME x.bik\n#SOUNDEF\n#NUMSOUNDS 3\naudio\\a.wav 2\n", "x.bik", 3,
       {"audio\\a.wav 2"}, ""},
      {"a negative count", "#BINKFILENAME x.bik\n#SOUNDEF\n#NUMSOUNDS -4\naudio\\a.wav 2\n", "x.bik", 0, {}, ""},
      {"a count after no sound section", "#NUMSOUNDS 1\naudio\\a.wav 3\n#BINKFILENAME y.bik\n", "y.bik", 1,
       {"audio\\a.wav 3"}, ""},
      {"no count", "#BINKFILENAME z.bik\n#SOUNDEF\n", "z.bik", 0, {}, "#NUMSOUNDS"},
      {"no video named", "#SOUNDEF\n#NUMSOUNDS 0\n", "", 0, {}, ""},
      {"an empty file", "", "", 0, {}, "#NUMSOUNDS"},
      {"twenty sounds", ManySounds(20), "many.bik", 20, FirstSounds(20), ""},
      {"twenty-five sounds", ManySounds(25), "many.bik", 20, FirstSounds(20), "Too many sounds in bink script"},
      {"a name too long for its buffer", "#BINKFILENAME " + longName + "\n#SOUNDEF\n#NUMSOUNDS 0\n",
       longName.substr(0, kBinkNameSize - 1), 0, {}, ""},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.what);
    soundtest::MessageBoxes boxes;
    const VideoScript script = Read(c.text);
    EXPECT_EQ(script.videoName, c.video);
    EXPECT_EQ(script.sounds.count, c.count);
    // Goes through all the slots and not just count of them: with a count of 3 and one line in the
    // file, the count stays 3 while slots 1 and 2 must still be "none -1".
    for (int i = 0; i < kMaxBinkScriptSounds; ++i) {
      const std::string line = script.sounds.names[i] + " " + std::to_string(script.sounds.frames[i]);
      const std::string expected = i < static_cast<int>(c.sounds.size()) ? c.sounds[i] : "none -1";
      EXPECT_EQ(line, expected) << "line " << i;
    }
    boxes.ExpectOneHolding(c.message);
  }
}

TEST(VideoScriptTest, TheMessageOnTooManySoundsNamesTheScript) {
  soundtest::MessageBoxes boxes;
  // 21 is the smallest number over the limit of 20. The script returned does not matter here, only
  // the box.
  Read(ManySounds(21));
  EXPECT_NE(boxes.Text().find("This program will ignore some of the sounds.\nvideo\\test.bis"), std::string::npos)
      << boxes.Text();
}

}  // namespace
