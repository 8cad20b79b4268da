/*
 * Finds each tag in the open file and reads the words that follow it, filling in defaults first so
 * that a short or damaged script still yields a usable result.
 */
#include "media/video/video_script.h"

#include "common/bad_file.h"
#include "common/message_box.h"
#include "common/tagged_text.h"

VideoScript ReadVideoScript(std::FILE* file, const char* scriptPath) {
  VideoScript script;
  if (file == nullptr) return script;
  char word[kBinkNameSize];
  if (SeekStringOnFile(file, "#BINKFILENAME", kSeekFromStart) >= 0 && ReadNextWord(file, word, sizeof word) > 0) {
    script.videoName = word;
  }
  // The count follows the sound section's tag; a script without that tag is
  // searched from its start.
  const int countFrom = SeekStringOnFile(file, "#SOUNDEF", kSeekFromStart) >= 0 ? kSeekFromHere : kSeekFromStart;
  int count = 0;
  CBadFileNotice notice(scriptPath != nullptr ? scriptPath : "video script");
  // When the search fails the number is not read at all; a tag with no readable number after it
  // gets the same notice.
  if (SeekStringOnFile(file, "#NUMSOUNDS", countFrom) < 0 || !ReadNextInt(file, &count)) {
    notice.MissingTag("#NUMSOUNDS");
    count = 0;
  }
  if (count < 0) count = 0;
  if (count > kMaxBinkScriptSounds) {
    ShowMessageBoxWithTitle("Too many sounds in bink script\nThis program will ignore some of the sounds.",
                            scriptPath != nullptr ? scriptPath : "");
    count = kMaxBinkScriptSounds;
  }
  BinkScriptSounds& sounds = script.sounds;
  sounds.names.fill(kNoSoundName);
  sounds.frames.fill(-1);
  for (int i = 0; i < count; ++i) {
    // Running out of lines does not lower the count: with 5 announced and 3 present, slots 3 and 4
    // stay "none" at frame -1.
    if (ReadNextWord(file, word, sizeof word) == 0) break;
    sounds.names[i] = word;
    ReadNextInt(file, &sounds.frames[i]);
  }
  sounds.count = count;
  return script;
}
