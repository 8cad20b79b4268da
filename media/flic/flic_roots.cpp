/*
 * Holds the two root folders as process-wide strings, empty until SetFlicRootFolders is called,
 * and returns copies.
 */
#include "media/flic/flic_roots.h"

namespace {

std::string gFlicRoot;
std::string gNavFlicRoot;

}  // namespace

std::string FlicRootFolder(int useNavFolder) { return useNavFolder ? gNavFlicRoot : gFlicRoot; }

void SetFlicRootFolders(const std::string& flicRoot, const std::string& navFlicRoot) {
  gFlicRoot = flicRoot;
  gNavFlicRoot = navFlicRoot;
}
