// Writing a file whole or not at all. The files the program keeps for a
// player (the record, the play counter, the player lists, recorded voices)
// are written to a temporary file beside the old one and renamed over it
// only once every byte has reached the disk, so a full disk, a write error
// or a crash in the middle leaves the old file as it was.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace platform {

// What ReplaceFile adds to a name for its temporary file when it is given
// none ("seeSound.dat.tmp").
inline constexpr const char* kReplaceTemporarySuffix = ".tmp";

// Replaces the file `name` by what `write` puts into an empty temporary
// file. The temporary file is opened for reading and writing ("w+b"), so a
// writer may read back what it wrote; `write` returns false to give up. It
// is named `temporaryName`, or `name` + ".tmp" when that is empty; both
// names resolve for writing, as OpenFile's. Only when `write` succeeded and
// the writes, the flush, the sync to the disk and the close all succeeded
// is the temporary file renamed over `name`, and the folder synced so the
// rename survives a power cut too; otherwise it is removed and
// `name` is untouched. A temporary file that an earlier, interrupted
// replace left behind is simply overwritten. True when `name` now holds
// what `write` wrote.
bool ReplaceFile(const std::string& name, const std::function<bool(std::FILE*)>& write,
                 const std::string& temporaryName = {});

// ReplaceFile for a writer that only writes, for files saved again and
// again with the same contents: what `write` puts out is gathered in memory
// first, and when `name` (resolved for writing) already holds exactly those
// bytes, the file is not touched (only a temporary file an interrupted
// replace left behind is removed) and the answer is true. Otherwise the
// bytes replace the file as ReplaceFile does.
bool ReplaceFileWhenChanged(const std::string& name, const std::function<bool(std::FILE*)>& write,
                            const std::string& temporaryName = {});

// ReplaceFileWhenChanged for a save the program must not wait for (the
// record saved at every change of screen): the bytes are gathered, compared
// and written to the temporary file and flushed at once, so a folder that
// cannot be written or a full disk is still this call's answer (false, the
// old file untouched); only the sync to the disk, the rename and the
// folder's sync then run on a thread of their own. Until they are over, the
// file layer holds back whatever touches the folder holding `name` (a name
// resolved in it, a listing, a rename of a folder around it), and the next
// background replace, FinishPendingReplace and the program's end wait for
// them.
bool ReplaceFileWhenChangedInBackground(const std::string& name, const std::function<bool(std::FILE*)>& write,
                                        const std::string& temporaryName = {});

// Waits for the last steps of a background replace. False when they failed:
// the temporary file is gone and the file keeps its old contents. True when
// they succeeded or none was under way.
bool FinishPendingReplace();

// For the file layer: waits for a background replace when the real path
// `path` lies in its folder or is that folder, or with `orAround`, also when
// it is a folder that holds it. True when it waited.
bool WaitForReplaceTouching(const std::string& path, bool orAround);

}  // namespace platform
