// The static check of a demo set on disk: the table lists each name once,
// every file it promises is there and readable (pictures of their size and
// showing what their line says, strips with their frame count drawn, sounds
// the mixer can play, fonts that load, scripts as their line writes them),
// every media or data file that the program's code names in quotes is
// there, every file a catalogue names is there, every picture's writing is
// whole, uncovered and large enough to read (demo/set/text_check.h), the
// catalogues and places that lay a screen out keep its pieces apart and its
// labels readable, and the catalogues of the repository were copied.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace demoset {

// A set lies in a data folder: "data/", "fonts/" and "demo-media/" below it
// (the build folder, or <prefix>/share/wimbel2 when installed).

// The real path of a program name ("bitmap\common\paused.jpg") in the set,
// each component matched case-insensitively as the program's resolver does;
// none when it is not there.
std::optional<std::filesystem::path> FindInSet(const std::filesystem::path& dataFolder, const std::string& name);

// A name the program's code gives in quotes, and where.
struct CodeName {
  std::string name;   // as the program spells it, "\" separated
  std::string where;  // "shell/game/app_stub.h:21"
};

// The media and data names quoted in the code of the programs' folders
// below `sourceRoot`: strings (comments left out) that start with a media
// root, "fonts\" or "data\" and end in a file extension, and bare media
// file names ("clk_be.jpg") that the code puts behind a folder of its own.
// "%s" in a data name stands for the language folder ("english"); other
// names with a "%" conversion are computed and left out.
std::vector<CodeName> FindCodeNames(const std::filesystem::path& sourceRoot);

// The frames drawn side by side in a strip picture, counted along its middle
// row as runs of colour between the black gutters; -1 when the file is not
// a picture this check can read.
int CountDrawnFrames(const std::filesystem::path& picture);

// A picture's size; none when it cannot be read (JPG, PNG and BMP).
struct PictureSize {
  int width = 0;
  int height = 0;
};
std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& picture);

struct CheckOptions {
  // The repository's source folder: its code is searched for names and its
  // demo/data tree compared with the set's data/. Empty: neither is done.
  std::filesystem::path sourceRoot;
  // Names the code gives that the set does not hold yet, on purpose.
  std::vector<std::string> notYetInSet;
  // A file in which the checks of every process that names it keep what they
  // found in each file of a set, by the file's table line and bytes, so that
  // a later process checks again only the files whose bytes it has not seen.
  // It must be named for one build of the check (the same code finds the
  // same problems in the same bytes); a file that cannot be read is ignored
  // and written anew. Processes naming the same file check the set's files
  // one at a time, so a process started beside another that is checking
  // the same set waits and reads what that one found. Empty: only this
  // process remembers.
  std::filesystem::path resultsFile;
};

struct MediaFile;

// One line of the table against the set: the problems of its file alone.
std::vector<std::string> CheckSetFile(const std::filesystem::path& dataFolder, const MediaFile& file);

// Every problem found, one line each ("bitmap\common\clk_ba.jpg: missing");
// empty when the set is complete.
std::vector<std::string> CheckDemoSet(const std::filesystem::path& dataFolder, const CheckOptions& options);

}  // namespace demoset
