#include "media/sound/audio_dir.h"

#include <cctype>
#include <map>

std::string GAudioDir;

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Media folder (lower-cased) to the root it was found under.
std::map<std::string, std::string>& FolderRoots() {
  static std::map<std::string, std::string> roots;
  return roots;
}

}  // namespace

void SetSoundFolderRoot(const std::string& folder, const std::string& root) {
  if (!folder.empty()) FolderRoots()[Lower(folder)] = root;
}

void ForgetSoundFolderRootsForTests() { FolderRoots().clear(); }

std::string SoundFilePath(const std::string& name) {
  // The first component, as the program writes names: "mus\cg1.wav".
  const size_t separator = name.find_first_of("\\/");
  if (separator != std::string::npos) {
    const auto found = FolderRoots().find(Lower(name.substr(0, separator)));
    if (found != FolderRoots().end()) return found->second + name;
  }
  return GAudioDir + name;
}
