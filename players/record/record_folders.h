// Folders of the player record.
#pragma once

#include <string>

// Creates `folder` (a program-style name) when nothing exists under that
// name; an existing folder is left alone, and so is a file in its place,
// which then makes the files below it fail to open. A folder made is
// synced into its parent, so a power cut cannot lose it once a list names it.
void CreateMissingFolder(const std::string& folder);
