// The roots the player puts in front of script and animation names: the
// FLIC root, or the hub's FLIC root for the hub's animations. Each is empty
// (the program folder) or ends in a separator.
#pragma once

#include <string>

// The root for a script: the hub FLIC root when `useNavFolder` is set.
std::string FlicRootFolder(int useNavFolder);

// Until the data search sets the roots, the player keeps its own; tests set
// them to their folders.
void SetFlicRootFolders(const std::string& flicRoot, const std::string& navFlicRoot);
