// Reads any bytes as the delete list "data\todelete.dat" and deletes a
// player with it. Beyond not crashing: every name kept is a plain file
// name, and the deletion removes the player's folder and the files the list
// names in it, never a file outside it (the lists, the other players'
// folders, the program folder's files).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "players/list/player_folders.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Files that are not the deleted player's.
const char* const kOthers[] = {"PATHS.TXT",        "data/todelete.dat",        "PLAYDATA/players.dat",
                               "PLAYDATA/parent.dat", "PLAYDATA/counter.dat",   "PLAYDATA/BOB.REC/WINLIST.DAT",
                               "PLAYDATA/BOB.REC/movie00.dat", "PLAYDATA/ANN.DAT"};
// The deleted player's files.
const char* const kOwn[] = {"WINLIST.DAT", "WINLIST.BAD", "movie00.dat", "notes.txt", "players.dat"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzzsupport::ScratchFolder folder("todelete-fuzz");
  if (!folder.Ok() || !folder.Write("data/todelete.dat", data, size)) return 0;
  for (const char* other : kOthers) {
    if (std::string(other) != "data/todelete.dat" && !folder.Write(other, "x")) return 0;
  }
  for (const char* own : kOwn) {
    if (!folder.Write(std::string("PLAYDATA/ANN.REC/") + own, "x")) return 0;
  }

  const std::optional<std::vector<std::string>> names = ReadDeleteListFile();
  if (!names) return 0;
  for (const std::string& name : *names) Check(IsPlainFileName(name.c_str()) && name.find('/') == std::string::npos);

  const std::string playData = folder.Path() + "/PLAYDATA";
  bool moved = false;
  const std::string aside = PutPlayerFolderAside(playData, "ANN", *names, &moved);
  Check(moved && !aside.empty() && !folder.Exists("PLAYDATA/ANN.REC"));
  const bool removed = RemovePlayerFiles(aside, *names);

  for (const char* other : kOthers) Check(folder.Exists(other));
  // What is left of the folder is only what the list does not name.
  std::error_code ec;
  std::string asideOnDisk = aside;
  std::replace(asideOnDisk.begin(), asideOnDisk.end(), '\\', '/');
  const std::filesystem::path left(asideOnDisk);
  Check(removed == !std::filesystem::exists(left, ec));
  for (const std::string& name : *names) Check(!std::filesystem::exists(left / name, ec));
  // A later start removes the rest or leaves it aside, never puts it back:
  // the name is not listed.
  SettleAsideFolders(playData, *names, [](const std::string&) { return false; });
  Check(!folder.Exists("PLAYDATA/ANN.REC"));
  for (const char* other : kOthers) Check(folder.Exists(other));
  return 0;
}
