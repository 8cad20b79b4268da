#include "common/paths/data_paths.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "common/paths/locate_data.h"
#include "common/debug_log.h"
#include "common/tagged_text.h"

namespace {

struct RootInfo {
  const char* key;
  const char* folder;
};

// In the order of the file.
constexpr std::array<RootInfo, kDataRootCount> kRoots{{
    {"#BITMAP_PATH", "bitmap"},
    {"#AUDIO_PATH", "audio"},
    {"#VIDEO_PATH", "video"},
    {"#FLIC_PATH", "flic"},
    {"#MUSIC_PATH", "mus"},
    {"#NAV_FLIC_PATH", "flicnav"},
    {"#OPENING_FLIC_PATH", nullptr},
}};

constexpr const char* kCurrentFolderRoot = ".\\";
// A corrupt file may hold one endless line; what lies past this is skipped.
constexpr std::size_t kLongestLineRead = 4096;

std::array<std::string, kDataRootCount>& Roots() {
  static std::array<std::string, kDataRootCount> roots;
  return roots;
}

// The roots as PATHS.TXT gave them at the last read; none without the file.
std::array<std::optional<std::string>, kDataRootCount>& RootsRead() {
  static std::array<std::optional<std::string>, kDataRootCount> roots;
  return roots;
}

// The roots whose value in PATHS.TXT was too long for a root: refused, and
// written back as the file had them.
std::array<bool, kDataRootCount>& RootsRefused() {
  static std::array<bool, kDataRootCount> refused{};
  return refused;
}

DataRootListener& Listener() {
  static DataRootListener listener;
  return listener;
}

int Index(DataRoot root) { return static_cast<int>(root); }

// The value of a key: the rest of the line after it, without the blanks
// around it or a CR at its end. A zero byte ends the value, as it ends the
// root it is copied into.
std::string ReadValueToEndOfLine(FILE* file) {
  std::string value;
  int c = std::fgetc(file);
  while (c == ' ' || c == '\t') c = std::fgetc(file);
  bool ended = false;
  while (c != EOF && c != '\n') {
    ended = ended || c == '\0';
    if (!ended && value.size() < kLongestLineRead) value += static_cast<char>(c);
    c = std::fgetc(file);
  }
  while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t')) value.pop_back();
  return value;
}

}  // namespace

const char* DataRootKey(DataRoot root) { return kRoots[Index(root)].key; }
const char* DataRootFolder(DataRoot root) { return kRoots[Index(root)].folder; }

void SetDataRoot(DataRoot root, const char* path) {
  std::string value = path ? path : "";
  if (value.size() >= kPathBufferSize) value.resize(kPathBufferSize - 1);
  Roots()[Index(root)] = std::move(value);
  if (Listener()) Listener()(root, Roots()[Index(root)].c_str());
}

const char* GetDataRoot(DataRoot root) { return Roots()[Index(root)].c_str(); }

void SetBitmapPath(const char* path) { SetDataRoot(DataRoot::kBitmap, path); }
void SetAudioPath(const char* path) { SetDataRoot(DataRoot::kAudio, path); }
void SetVideoPath(const char* path) { SetDataRoot(DataRoot::kVideo, path); }
void SetFlicPath(const char* path) { SetDataRoot(DataRoot::kFlic, path); }
void SetMusicPath(const char* path) { SetDataRoot(DataRoot::kMusic, path); }
void SetNavFlicPath(const char* path) { SetDataRoot(DataRoot::kNavFlic, path); }
void SetOpeningFlicPath(const char* path) { SetDataRoot(DataRoot::kOpeningFlic, path); }

const char* GetBitmapPath() { return GetDataRoot(DataRoot::kBitmap); }
const char* GetAudioPath() { return GetDataRoot(DataRoot::kAudio); }
const char* GetVideoPath() { return GetDataRoot(DataRoot::kVideo); }
const char* GetFlicPath() { return GetDataRoot(DataRoot::kFlic); }
const char* GetMusicPath() { return GetDataRoot(DataRoot::kMusic); }
const char* GetNavFlicPath() { return GetDataRoot(DataRoot::kNavFlic); }
const char* GetOpeningFlicPath() { return GetDataRoot(DataRoot::kOpeningFlic); }

const char* PathToString(const char* path) { return path; }

const char* GetDataRootReadFromPathsFile(DataRoot root) {
  const std::optional<std::string>& read = RootsRead()[Index(root)];
  return read ? read->c_str() : nullptr;
}

bool IsMissedRoot(DataRoot root) {
  const char* read = GetDataRootReadFromPathsFile(root);
  if (read == nullptr || *read == '\0' || std::string(read) == kCurrentFolderRoot || IsDemoMediaRoot(read)) return false;
  return IsDemoMediaRoot(GetDataRoot(root));
}

void SetDataRootListener(DataRootListener listener) { Listener() = std::move(listener); }

bool ReadPathsFile() {
  FILE* file = platform::FileExists(kPathsFileName) ? platform::OpenFile(kPathsFileName, "rt") : nullptr;
  RootsRead().fill(std::nullopt);
  RootsRefused().fill(false);
  if (file == nullptr) {
    LogLine("PATHS.TXT not found: every root is the current folder");
    for (int i = 0; i < kDataRootCount; ++i) SetDataRoot(static_cast<DataRoot>(i), kCurrentFolderRoot);
    return false;
  }
  for (int i = 0; i < kDataRootCount; ++i) {
    std::string value;
    if (SeekStringOnFile(file, kRoots[i].key, kSeekFromStart) >= 0) value = ReadValueToEndOfLine(file);
    // A Linux root written by hand may lack its final separator; the loaders
    // put the media folder straight after the root.
    const std::string asWritten = value;
    if (!value.empty() && value.front() == '/' && value.back() != '/' && value.back() != '\\') value += '/';
    if (value.size() >= kPathBufferSize) {
      // Cut short it would name another folder (and could end in a blank
      // that the next read drops): the search looks elsewhere, and the
      // line stays as the user wrote it.
      LogLine(kRoots[i].key, " refused: longer than ", kPathBufferSize - 1, " characters");
      RootsRefused()[i] = true;
      RootsRead()[i] = asWritten;
      SetDataRoot(static_cast<DataRoot>(i), "");
      continue;
    }
    SetDataRoot(static_cast<DataRoot>(i), value.c_str());
    RootsRead()[i] = GetDataRoot(static_cast<DataRoot>(i));
    LogLine(kRoots[i].key, " ", GetDataRoot(static_cast<DataRoot>(i)));
  }
  std::fclose(file);
  return true;
}

int WritePathsFile(const char* programDir) {
  FILE* file = platform::OpenFile(kPathsFileName, "wt");
  if (file == nullptr) {
    LogLine("PATHS.TXT cannot be written");
    return 0;
  }
  // An empty root means the current folder, which is the program folder.
  if (programDir != nullptr) {
    for (DataRoot root : {DataRoot::kBitmap, DataRoot::kAudio, DataRoot::kFlic, DataRoot::kMusic, DataRoot::kNavFlic,
                          DataRoot::kOpeningFlic}) {
      if (Roots()[Index(root)] == programDir) SetDataRoot(root, "");
    }
  }
  for (int i = 0; i < kDataRootCount; ++i) {
    const auto root = static_cast<DataRoot>(i);
    // A root missed on this start keeps its line for the next one; any
    // other root in the demo set is written as the current folder.
    const char* written = Roots()[i].c_str();
    if (RootsRefused()[i]) {
      written = GetDataRootReadFromPathsFile(root);
    } else if (IsMissedRoot(root)) {
      written = GetDataRootReadFromPathsFile(root);
    } else if (IsDemoMediaRoot(Roots()[i])) {
      written = kCurrentFolderRoot;
    }
    std::fprintf(file, "%s %s\n", kRoots[i].key, written);
  }
  const bool written = std::ferror(file) == 0;
  const bool closed = std::fclose(file) == 0;
  return written && closed ? 1 : 0;
}
