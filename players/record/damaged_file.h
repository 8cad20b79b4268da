// A child's file that the program cannot read whole (the record, a movie,
// the voice track beside it, a season's colours) is never written over: it
// is kept aside under a name of its own in the record's folder before its
// owner saves anything in its place, the debug log says so, and the
// parent is told once, in a message that names the file as it lies on the
// disk.
#pragma once

#include <string>

// What a damaged file is kept as, beside it: "movie00.dat.bad". The
// players' folders know the ending, so deleting a player removes the kept
// files with the rest.
inline constexpr const char* kDamagedFileSuffix = ".bad";

enum class KeepDamaged {
  // Copied: the file stays, for its owner to write afresh.
  kCopy,
  // Renamed: its name is free at once, as if it had never been saved.
  kMove,
};

struct KeptDamagedFile {
  // Whether the damaged bytes are under the kept name now. When not, the
  // owner must leave the file alone: it holds the only copy.
  bool kept = false;
  // The file as it lay on the disk (its real path), for the parent's message.
  std::string onDisk;
};

// Keeps the damaged `file` (a program file name) as `kept`, which takes the
// place of any older kept copy, and logs "OWNER - FILE FAULT: kept as KEPT"
// (or that it could not be kept). A file that is not there has nothing to
// keep: `kept` true.
KeptDamagedFile KeepDamagedFile(const std::string& file, const std::string& kept, KeepDamaged how, const char* owner,
                                const std::string& fault);

// `file` + kDamagedFileSuffix.
std::string DamagedFileName(const std::string& file);

// The last component of a program or real file name ("movie00.dat").
std::string BareFileName(const std::string& file);

// Shows `text` to the parent once in this run for the file `onDisk`; a
// second damage of the same file only reaches the debug log.
void TellDamagedFileOnce(const std::string& onDisk, const std::string& text);

// The words of the parent's message about a damaged file its owner moves
// aside: "`what`: the file is damaged.", the file as it lay on the disk,
// then "It is kept beside it as NAME.bad; `goesOn`." or, when it could not
// be moved, "It could not be put aside, so it stays as it is: `notSaved`."
struct DamagedFileWords {
  const char* what;
  const char* goesOn;
  const char* notSaved;
};

// "`what`: the file is damaged.", `onDisk`, then "It is kept beside it as
// `keptName`; `goesOn`.": the parent's message about a damaged file kept.
std::string DamagedFileKeptText(const char* what, const std::string& onDisk, const std::string& keptName,
                                const char* goesOn);

// Moves the damaged `file` aside to DamagedFileName(`file`) (logged as
// KeepDamagedFile logs it) and tells the parent once in `words`. Returns
// whether it was moved: when not, the owner saves nothing over it.
bool MoveDamagedFileAsideAndTell(const std::string& file, const char* owner, const std::string& fault,
                                 const DamagedFileWords& words);
