// The player list files "players.dat" and "parent.dat": their reading and
// their edits, as free functions on an open stream.
//
// Format: entries " NAME#" one after another with no line breaks, the list
// ended by a single "!". Readers skip white space between entries; inside an
// entry, white space between words becomes one blank and white space before
// the "#" is dropped; "#" ends an entry, and "!" or the end of the file ends
// the list (an entry the "!" or the end cuts short is not an entry). An
// empty list is an empty file or "!" alone.
//
// Deleting an entry leaves its leading blank, moves the rest of the list up
// over it and blanks the freed bytes, so the file never changes size; adding
// writes " NAME#!" at the "!". Every function starts from the beginning of
// the file, reads at most kMaxListFileBytes of it and holds at most one
// entry in memory, so no file, however damaged, makes them overrun or hang.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

// A page row holds a name of at most 14 characters and its end.
inline constexpr int kListNameSize = 15;
// Readers treat the file as ending here: a list of 100 names takes about
// 1,600 bytes, so only a damaged file is ever this long.
inline constexpr long kMaxListFileBytes = 1L << 20;

// One entry as a page row shows it.
struct ListRow {
  std::array<char, kListNameSize> name{};
  // The row does not hold the entry as the file has it: it was longer than
  // 14 characters, or held a zero byte (shown as "?"). Such a row could name
  // another child, so it is shown but never signed in with.
  bool cut = false;
  // The entry's place in the list, counted from 0; -1 for an empty row.
  int index = -1;
};

// How many entries the list holds (entries ended by "#", an empty one too).
int CountListNames(std::FILE* file);
// Skips `first` entries and reads the next ones into `rows`, one each,
// clearing every row first. Returns how many rows were filled.
int ReadListPage(std::FILE* file, int first, std::span<ListRow> rows);
// Adds " NAME#!" at the "!" ending the list, or at the end of a file
// without one. When something that is not an entry stands between the last
// entry and that place, the name goes right after the last entry instead,
// so the leftover never joins the new name. False, with nothing written,
// when the list does not end within kMaxListFileBytes; false when the
// writing fails (a stream opened for reading only).
bool AppendListName(std::FILE* file, const char* name);
// Removes entry `index`: every character after its "#", up to and
// including the "!" (or to the end of a file without one), moves up to
// where the entry's name began, and the bytes freed behind them become
// blanks. False when there is no such entry or the writing fails.
bool RemoveListEntry(std::FILE* file, int index);
// The entries that name the same player folder as an earlier entry (equal
// but for the case of their letters: one child), by index, in order. Cut
// entries (a zero byte, or longer than 256 characters) are left out.
std::vector<int> FindRepeatedListNames(std::FILE* file);
// The entries of `file` that name the same player folder as an entry of
// `earlier` under another spelling (equal but for the case of their
// letters), by index, in order. Cut entries are left out, as above.
std::vector<int> FindOtherSpellingsOf(std::FILE* file, std::FILE* earlier);
// Whether an entry equals `name` exactly, all of it (case counts).
bool FindListName(std::FILE* file, const char* name);
// Whether an entry names the same player folder as `name`: equal but for
// the case of its letters.
bool FindListFolderName(std::FILE* file, const char* name);
// How many entries name the same player folder as `name`.
int CountListFolderName(std::FILE* file, const char* name);

// Edits the list file `path` whole or not at all: the open list `list` is
// copied, `edit` (AppendListName or RemoveListEntry on the copy) changes the
// copy, and the copy takes the file's place only once it is complete
// (platform::ReplaceFile), so a failed or interrupted edit leaves the old
// list. False, with the file unchanged, when the copy or the edit fails.
// `list` still reads the old file afterwards: the caller opens the list
// again.
bool EditListFile(const std::string& path, std::FILE* list, const std::function<bool(std::FILE*)>& edit);

// The selector opens its list files through this: platform::OpenFile unless
// a test has put a stand-in in its place (null puts platform::OpenFile back).
using ListFileOpener = std::FILE* (*)(const std::string& path, const char* mode);
std::FILE* OpenListFile(const std::string& path, const char* mode);
void SetListFileOpenerForTests(ListFileOpener opener);
