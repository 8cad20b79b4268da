// What a headless run leaves behind, read as data: the sound log, the
// message boxes written to standard error, and lines of a log found in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// One line of the sound log: a sound that started.
struct SoundEvent {
  unsigned time = 0;  // virtual milliseconds since the start
  int id = -1;        // the sound's id, -1 for a sound played by name
  std::string name;   // as the program named the file
};
// The sound log at `path`, in order (none when it is missing).
std::vector<SoundEvent> ReadSoundLog(const std::string& path);
// Whether a sound's name is `name`, without regard to case.
bool SameSoundName(const std::string& a, const std::string& b);
// The ids of the sounds started from `from` on (sounds played by name left out).
std::vector<int> SoundIdsFrom(const std::vector<SoundEvent>& events, long from);
// When sound `id` started for the `n`th time (from 0); -1 when it never did.
long SoundIdStart(const std::vector<SoundEvent>& events, int id, int n = 0);
// Each expected id is found after the one before it.
bool InOrderIds(const std::vector<int>& ids, const std::vector<int>& expected);
// The sounds started, in order: a sound played by name as its name, one
// played by id as "#id".
std::vector<std::string> SoundNames(const std::vector<SoundEvent>& events);
// Each expected name of SoundNames is found after the one before it, names
// compared without regard to case.
::testing::AssertionResult SoundsInOrder(const std::vector<std::string>& names,
                                         const std::vector<std::string>& expected);

// The texts of the message boxes a run answered by itself: each
// "message box: TEXT" line of standard error, with the lines after it up to
// the next box, for a text of several lines.
std::vector<std::string> MessageBoxTexts(const std::string& standardError);

// The `n`th word (from 0) of a line, words parted by white space; empty when
// the line has fewer.
std::string WordOf(const std::string& line, int n);

// How many lines hold `text`.
int CountLinesHolding(const std::vector<std::string>& lines, const std::string& text);
// Each expected text is found in a later line than the one before it.
::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected);

}  // namespace testsupport
