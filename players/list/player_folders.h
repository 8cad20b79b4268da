// The players' folders under "PLAYDATA": removing one whole or not at all.
//
// A player's folder "NAME.REC" leaves in one step, renamed aside to
// "NAME.DEL" (or "NAME.DEL1" ... "NAME.DEL9" while older ones stay), before
// the list loses the name; only then are its files removed. So whenever the
// program stops, the child is either listed with the whole folder or gone
// from the list, and no new child of that name ever finds old files in a
// "NAME.REC". Folders left aside are settled at the next start
// (SettleAsideFolders): put back while the name is still listed, removed
// otherwise.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The files a player's folder holds, as "data\todelete.dat" names them:
// words up to "#PLAYDATA", a count, then that many names. Only plain file
// names are kept (no folder separators, drive, "." or "..", control
// characters, nor longer than 259 bytes), at most 256 of them. Nothing when
// the file has no "#PLAYDATA".
std::optional<std::vector<std::string>> ReadDeleteList(std::FILE* file);
// The same from "data\todelete.dat"; nothing when it is missing or has no
// "#PLAYDATA".
std::optional<std::vector<std::string>> ReadDeleteListFile();

// Whether `name` is a plain file name that stays inside a folder.
bool IsPlainFileName(const char* name);

// Removes the files `names` (and the temporary file a stopped write of each
// may have left, and the copy of each kept aside when it was found damaged)
// and the record's own files (WINLIST.DAT and the record's temporary and
// damaged copies) from `folder`, then the folder itself,
// never recursively: what no name covers stays, and so does the folder
// holding it. True when the folder is gone. A folder kept so is said once in
// the debug log, and a note "KEPT.TXT" in it tells later starts so; the
// note goes with the folder once nothing else holds it.
bool RemovePlayerFiles(const std::string& folder, const std::vector<std::string>& names);
// Whether `folder` was kept by an earlier RemovePlayerFiles (its note is there).
bool IsKeptAsideFolder(const std::string& folder);

// "<playData>\<name>.REC".
std::string PlayerFolder(const std::string& playData, const std::string& name);

// Renames the player's folder aside in one step; the name it now has, or
// "" when there was no folder (nothing to move, `moved` true) or it could
// not be moved (`moved` false). An older aside folder of the same name is removed first,
// or the next free numbered name is taken.
std::string PutPlayerFolderAside(const std::string& playData, const std::string& name,
                                 const std::vector<std::string>& deleteList, bool* moved);
// Puts an aside folder back as the player's folder; false when it could not.
bool PutPlayerFolderBack(const std::string& playData, const std::string& asideFolder, const std::string& name);

// The folders of `playData` left aside by a deletion that did not finish:
// each goes back when `isListed` says its name is still listed and the name
// has no folder now, and is removed (with `deleteList`) otherwise. Returns
// how many were found.
int SettleAsideFolders(const std::string& playData, const std::vector<std::string>& deleteList,
                       const std::function<bool(const std::string& name)>& isListed);

// Removes from every player's folder under `playData` the temporary file
// that a save stopped half way left of a file `deleteList` names
// ("movie00.wav.tmp": a voice take is large, and only its next save would
// replace it). Answers how many went.
int RemoveLeftTemporaryFiles(const std::string& playData, const std::vector<std::string>& deleteList);

// Folder names resolve whatever their case: whether `a` and `b` name one
// player's folder.
bool IsSameFolderName(const char* a, const char* b);
