#include "demo/set/demo_set_check.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "demo/set/demo_media_table.h"
#include "demo/set/drawn_picture_check.h"
#include "demo/set/movie_check.h"
#include "demo/set/paint_check.h"
#include "demo/set/picture_read.h"
#include "demo/set/screen_layout_check.h"
#include "demo/set/screen_picture_check.h"
#include "demo/set/text_check.h"
#include "demo/tools/fgf_writer.h"
#include "platform/wave_file.h"

namespace demoset {
namespace {

namespace fs = std::filesystem;

// The folders that hold the programs' code.
constexpr const char* kCodeFolders[] = {"common", "shell", "display", "media", "objects", "players", "words",
                                        "painting", "play", "movie", "installer"};
constexpr const char* kMediaExtensions[] = {".jpg", ".png", ".bmp", ".wav", ".flc", ".fls", ".bik", ".fgf"};
constexpr const char* kDataExtensions[] = {".dat", ".txt"};
constexpr const char* kLanguageFolder = "english";
// A drawn run along a strip's middle row: brighter than the gutters' black
// (with room for JPEG's ringing) and a few pixels long.
constexpr int kInkThreshold = 48;
constexpr int kMinRunLength = 3;
// Voices and effects last at least this long; a shorter one is damaged.
constexpr double kMinSoundSeconds = 0.02;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool EndsWithAny(const std::string& lower, std::initializer_list<const char*> endings) {
  for (const char* e : endings) {
    const std::string end = e;
    if (lower.size() > end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0) return true;
  }
  return false;
}

bool HasMediaExtension(const std::string& lower) {
  for (const char* e : kMediaExtensions) {
    if (EndsWithAny(lower, {e})) return true;
  }
  return false;
}
bool HasDataExtension(const std::string& lower) {
  for (const char* e : kDataExtensions) {
    if (EndsWithAny(lower, {e})) return true;
  }
  return false;
}

// The string literals of a C++ source, comments left out, escapes read.
std::vector<std::pair<std::string, int>> StringLiterals(const std::string& code) {
  std::vector<std::pair<std::string, int>> literals;
  int line = 1;
  size_t i = 0;
  const size_t n = code.size();
  while (i < n) {
    const char c = code[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < n && code[i + 1] == '/') {
      while (i < n && code[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && code[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(code[i] == '*' && code[i + 1] == '/')) line += code[i++] == '\n';
      i += 2;
    } else if (c == '\'') {
      // A character literal ('"' must not open a string).
      ++i;
      while (i < n && code[i] != '\'' && code[i] != '\n') i += code[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == 'R' && i + 1 < n && code[i + 1] == '"') {
      const size_t open = code.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
      const size_t end = code.find(close, open);
      if (end == std::string::npos) break;
      literals.emplace_back(code.substr(open + 1, end - open - 1), line);
      line += static_cast<int>(std::count(code.begin() + static_cast<std::ptrdiff_t>(i),
                                          code.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
      i = end + close.size();
    } else if (c == '"') {
      std::string text;
      ++i;
      while (i < n && code[i] != '"' && code[i] != '\n') {
        if (code[i] == '\\' && i + 1 < n) {
          const char e = code[i + 1];
          text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
          i += 2;
        } else {
          text += code[i++];
        }
      }
      ++i;
      literals.emplace_back(text, line);
    } else {
      ++i;
    }
  }
  return literals;
}

// A name the check looks for, from a literal; empty when the literal names
// no file of the set.
std::string NameOfLiteral(std::string text) {
  if (text.empty() || text.find_first_of(" \t\n") != std::string::npos) return {};
  const size_t slash = text.find('\\');
  if (slash == std::string::npos) {
    // A bare media file name, put behind a folder by the code.
    const std::string lower = Lower(text);
    if (!HasMediaExtension(lower) || text.find('%') != std::string::npos || text.find('/') != std::string::npos) {
      return {};
    }
    const bool plain = std::all_of(text.begin(), text.end(), [](unsigned char ch) {
      return std::isalnum(ch) || ch == '_' || ch == '-' || ch == '.';
    });
    return plain ? text : std::string();
  }
  const std::string first = Lower(text.substr(0, slash));
  const std::string lower = Lower(text);
  if (first == "data") {
    if (!HasDataExtension(lower)) return {};
    for (size_t at; (at = text.find("%s")) != std::string::npos;) text.replace(at, 2, kLanguageFolder);
  } else if (first == "fonts" || IsUnderMediaRoot(text)) {
    if (!HasMediaExtension(lower)) return {};
  } else {
    return {};
  }
  return text.find('%') == std::string::npos ? text : std::string();
}

// Every file of the set by its base name in lower case, for bare names.
std::set<std::string> BaseNamesInSet(const fs::path& dataFolder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const char* top : {"demo-media", "fonts", "data"}) {
    for (auto it = fs::recursive_directory_iterator(dataFolder / top, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_regular_file(ec)) names.insert(Lower(it->path().filename().string()));
    }
  }
  return names;
}

// The frames drawn side by side in a strip picture (CountDrawnFrames).
int FramesDrawnIn(const RgbPicture& rgb) {
  if (rgb.rgb.empty()) return -1;
  const size_t row = static_cast<size_t>(rgb.height / 2) * rgb.width * 3;
  int frames = 0;
  int run = 0;
  for (int x = 0; x <= rgb.width; ++x) {
    bool ink = false;
    if (x < rgb.width) {
      const uint8_t* px = rgb.rgb.data() + row + static_cast<size_t>(x) * 3;
      ink = std::max({px[0], px[1], px[2]}) > kInkThreshold;
    }
    if (ink) {
      ++run;
    } else {
      frames += run >= kMinRunLength;
      run = 0;
    }
  }
  return frames;
}

void CheckPicture(const MediaFile& file, const std::optional<RgbPicture>& picture, std::vector<std::string>& problems) {
  const std::string name = file.name;
  if (!picture) {
    problems.push_back(name + ": not a picture that can be read");
    return;
  }
  const MediaKindInfo& kind = KindInfo(file.kind);
  const int width = ExpectedPictureWidth(file);
  if (picture->width != width || picture->height != file.height) {
    problems.push_back(name + ": " + std::to_string(picture->width) + "x" + std::to_string(picture->height) +
                       " pixels, " + std::to_string(width) + "x" + std::to_string(file.height) + " expected");
  }
  const char* form = PictureFormName(kind.form);
  if (picture->form != form) problems.push_back(name + ": a " + picture->form + " file, " + form + " expected");
  if (kind.gutters) {
    const int frames = FramesDrawnIn(*picture);
    if (frames != file.frames) {
      problems.push_back(name + ": draws " + std::to_string(frames) + " frames, " + std::to_string(file.frames) +
                         " expected");
    }
  }
  CheckScreenPicture(file, *picture, problems);
  CheckDrawnPicture(file, *picture, problems);
}

// A file's bytes, read into a buffer the thread keeps; empty when the file
// cannot be read. Valid until the thread's next read. The set's files are
// read one after another by every check of it, and a new buffer for each
// (most of a few hundred MB) costs more in fresh pages than the reading,
// above all under the sanitizers, which hold freed memory back for a while.
std::span<const uint8_t> ReadIntoThreadBuffer(const fs::path& path) {
  thread_local std::vector<uint8_t> buffer;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size > 0) {
    const size_t length = static_cast<size_t>(size);
    if (buffer.size() < length) buffer.resize(length);
    in.seekg(0);
    if (in.read(reinterpret_cast<char*>(buffer.data()), size) && in.peek() == std::ifstream::traits_type::eof()) {
      return {buffer.data(), length};
    }
  }
  // A file whose size cannot be told in advance, or that changed while read.
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  if (buffer.size() < bytes.size()) buffer.resize(bytes.size());
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
  return {buffer.data(), bytes.size()};
}

void CheckSound(const MediaFile& file, const fs::path& path, std::vector<std::string>& problems) {
  const std::span<const uint8_t> bytes = ReadIntoThreadBuffer(path);
  platform::WaveInfo info;
  const platform::WaveError error = platform::ParseWave(bytes.data(), bytes.size(), &info);
  if (error != platform::WaveError::kNone) {
    problems.push_back(std::string(file.name) + ": not a playable wave (" + platform::WaveErrorText(error) + ")");
    return;
  }
  const double seconds = info.format.avgBytesPerSec ? static_cast<double>(info.dataSize) / info.format.avgBytesPerSec : 0;
  if (seconds < kMinSoundSeconds || info.dataSize != info.declaredDataSize) {
    problems.push_back(std::string(file.name) + ": a damaged or empty wave");
  }
}

// The check of one file that looks at nothing but the file: what it finds
// depends only on the file's line and its bytes (read once, and a picture
// decoded once, for every check of it).
void CheckOwnBytes(const MediaFile& file, const fs::path& path, const std::vector<uint8_t>& bytes,
                   std::vector<std::string>& problems) {
  const bool paint = file.kind == MediaKind::kPaintDrawing || file.kind == MediaKind::kPaintRegions ||
                     file.kind == MediaKind::kPaintFlic;
  if (IsPictureKind(file.kind)) {
    const std::optional<RgbPicture> picture = DecodeRgbPicture(bytes);
    CheckPicture(file, picture, problems);
    if (paint) CheckPaintFile(file, path, picture ? &*picture : nullptr, problems);
    return;
  }
  if (paint) {
    CheckPaintFile(file, path, nullptr, problems);
    return;
  }
  switch (file.kind) {
    case MediaKind::kFont: {
      const auto font = demotools::DecodeFgf(bytes);
      if (!font || font->GlyphCount() != file.frames) {
        problems.push_back(std::string(file.name) + ": not a font of " + std::to_string(file.frames) + " glyphs");
      }
      break;
    }
    case MediaKind::kFlic: CheckFlic(file, path, problems); break;
    case MediaKind::kVideo: CheckVideo(file, path, problems); break;
    default: break;  // the id files and the scripts, and the pictures above
  }
}

// What the checks of this process found in each file they read, by the
// file's line and a hash of its bytes. Decoding a file and drawing its
// picture again costs far more than reading it, so a second check of a set
// (a copy of it before and after it is damaged, or the same set with other
// options) reads each file again but checks only those whose bytes changed.
class CheckedFiles {
 public:
  static CheckedFiles& Instance() {
    static CheckedFiles files;
    return files;
  }
  // The key of a file's line and bytes.
  static std::string KeyOf(const MediaFile& file, std::span<const uint8_t> bytes) {
    const size_t hash =
        std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::ostringstream key;
    key << (file.name ? file.name : "") << '\n'
        << static_cast<int>(file.kind) << ' ' << file.width << ' ' << file.height << ' ' << file.frames << '\n'
        << (file.text ? file.text : "") << '\n'
        << bytes.size() << ' ' << hash;
    return key.str();
  }
  bool Find(const std::string& key, std::vector<std::string>& problems) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = found_.find(key);
    if (found == found_.end()) return false;
    problems.insert(problems.end(), found->second.begin(), found->second.end());
    return true;
  }
  void Remember(const std::string& key, const std::vector<std::string>& problems) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (found_.insert_or_assign(key, problems).second) ++unsaved_;
  }

  // What another process kept in `file`, added to what this one found. The
  // file holds records of a key and its problems, each text preceded by its
  // length; a file cut short or written otherwise adds nothing. A file
  // already read is read again only when another process has written it
  // since.
  void Load(const fs::path& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return;
    const auto known = loaded_.find(file.string());
    if (known != loaded_.end() && known->second == written) return;
    loaded_[file.string()] = written;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::map<std::string, std::vector<std::string>> read;
    std::string header;
    if (!std::getline(in, header) || header != kResultsHeader) return;
    size_t records = 0;
    if (!(in >> records)) return;
    for (size_t r = 0; r < records; ++r) {
      std::string key;
      size_t count = 0;
      if (!ReadText(in, key) || !(in >> count) || count > kMaxProblemsPerFile) return;
      std::vector<std::string> problems(count);
      for (std::string& problem : problems) {
        if (!ReadText(in, problem)) return;
      }
      read[key] = std::move(problems);
    }
    for (auto& [key, problems] : read) found_.emplace(key, std::move(problems));
  }

  // Everything this process knows, written to `file` through a file of its
  // own renamed over it, so a process reading it never sees half a file.
  void Save(const fs::path& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (unsaved_ == 0) return;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    fs::path partial = file;
    partial += "." + std::to_string(getpid()) + ".new";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out << kResultsHeader << '\n' << found_.size() << '\n';
      for (const auto& [key, problems] : found_) {
        WriteText(out, key);
        out << problems.size() << '\n';
        for (const std::string& problem : problems) WriteText(out, problem);
      }
      if (!out.flush()) {
        out.close();
        fs::remove(partial, error);
        return;
      }
    }
    fs::rename(partial, file, error);
    if (error) {
      fs::remove(partial, error);
      return;
    }
    unsaved_ = 0;
    // What it holds is known here: no need to read it back.
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (!error) loaded_[file.string()] = written;
  }

 private:
  static constexpr const char* kResultsHeader = "demo set check results 1";
  static constexpr size_t kMaxTextLength = 1 << 20;
  static constexpr size_t kMaxProblemsPerFile = 1 << 16;

  static void WriteText(std::ostream& out, const std::string& text) { out << text.size() << '\n' << text << '\n'; }
  static bool ReadText(std::istream& in, std::string& text) {
    size_t length = 0;
    if (!(in >> length) || length > kMaxTextLength || in.get() != '\n') return false;
    text.resize(length);
    return in.read(text.data(), static_cast<std::streamsize>(length)) && in.get() == '\n';
  }

  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> found_;
  std::map<std::string, fs::file_time_type> loaded_;
  size_t unsaved_ = 0;
};

// Held by a process while it checks a set's files against a results file,
// released when it is done or ends. The test programs' processes start
// together and each check the whole set: without it every one of them would
// decode and draw every picture again, where the later ones can wait and
// read what the first found.
class ResultsLock {
 public:
  explicit ResultsLock(const fs::path& resultsFile) {
    if (resultsFile.empty()) return;
    std::error_code error;
    fs::create_directories(resultsFile.parent_path(), error);
    fd_ = ::open((resultsFile.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;  // unlocked: each process checks for itself
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~ResultsLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  ResultsLock(const ResultsLock&) = delete;
  ResultsLock& operator=(const ResultsLock&) = delete;

 private:
  int fd_ = -1;
};

// The writing of a line's picture, as the generator draws it: what it
// finds depends on the line alone, whatever the file holds.
void CheckLineText(const MediaFile& file, std::vector<std::string>& problems) {
  if (!HasCheckedText(file.kind)) return;
  CheckedFiles& checked = CheckedFiles::Instance();
  const std::string key = "writing\n" + CheckedFiles::KeyOf(file, {});
  if (checked.Find(key, problems)) return;
  std::vector<std::string> found;
  CheckPictureText(file, found);
  checked.Remember(key, found);
  problems.insert(problems.end(), found.begin(), found.end());
}

void CheckTableFile(const MediaFile& file, const fs::path& dataFolder, std::vector<std::string>& problems) {
  CheckLineText(file, problems);
  const std::optional<fs::path> path = FindInSet(dataFolder, file.name);
  if (!path) {
    problems.push_back(std::string(file.name) + ": missing");
    return;
  }
  // A sound's check is no more than a read of its bytes: nothing to save.
  if (file.kind == MediaKind::kVoice || file.kind == MediaKind::kEffect || file.kind == MediaKind::kMusic) {
    CheckSound(file, *path, problems);
    return;
  }
  // A script is checked against the files it names: always again.
  if (file.kind == MediaKind::kFlicScript) {
    CheckFlicScript(file, *path, dataFolder, problems);
    return;
  }
  if (file.kind == MediaKind::kVideoScript) {
    CheckVideoScript(file, *path, dataFolder, problems);
    return;
  }
  CheckedFiles& checked = CheckedFiles::Instance();
  const std::span<const uint8_t> bytes = ReadIntoThreadBuffer(*path);
  const std::string key = CheckedFiles::KeyOf(file, bytes);
  if (checked.Find(key, problems)) return;
  std::vector<std::string> found;
  CheckOwnBytes(file, *path, std::vector<uint8_t>(bytes.begin(), bytes.end()), found);
  checked.Remember(key, found);
  problems.insert(problems.end(), found.begin(), found.end());
}

// Files named in the set's catalogues: words such as "bitmap\brain\i_art.jpg".
void CheckCatalogueNames(const fs::path& dataFolder, std::vector<std::string>& problems) {
  std::error_code ec;
  const fs::path data = dataFolder / "data";
  if (!fs::is_directory(data, ec)) {
    problems.push_back("data: missing");
    return;
  }
  for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::ifstream in(it->path());
    for (std::string word; in >> word;) {
      if (word.find('\\') == std::string::npos || !IsUnderMediaRoot(word) || !HasMediaExtension(Lower(word))) continue;
      if (!FindInSet(dataFolder, word)) {
        problems.push_back(word + ": named in " + fs::relative(it->path(), dataFolder, ec).string() + ", missing");
      }
    }
  }
}

// The repository's catalogues, byte for byte, in the set's data folder.
void CheckDataCopied(const fs::path& sourceRoot, const fs::path& dataFolder, std::vector<std::string>& problems) {
  std::error_code ec;
  const fs::path source = sourceRoot / "demo" / "data";
  for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path relative = fs::relative(it->path(), source, ec);
    std::string name = "data\\" + relative.string();
    std::replace(name.begin(), name.end(), '/', '\\');
    const std::optional<fs::path> copy = FindInSet(dataFolder, name);
    if (!copy) {
      problems.push_back(name + ": missing");
    } else if (ReadFileBytes(*copy) != ReadFileBytes(it->path())) {
      problems.push_back(name + ": differs from the repository's copy");
    }
  }
}

}  // namespace

std::optional<fs::path> FindInSet(const fs::path& dataFolder, const std::string& name) {
  fs::path at = dataFolder;
  std::error_code ec;
  std::istringstream parts(SetRelativePath(name));
  for (std::string part; std::getline(parts, part, '/');) {
    if (part.empty() || part == ".") continue;
    if (fs::exists(at / part, ec)) {
      at /= part;
      continue;
    }
    const std::string wanted = Lower(part);
    std::optional<fs::path> match;
    for (auto it = fs::directory_iterator(at, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      if (Lower(it->path().filename().string()) == wanted) {
        match = it->path();
        break;
      }
    }
    if (!match) return std::nullopt;
    at = *match;
  }
  if (!fs::is_regular_file(at, ec)) return std::nullopt;
  return at;
}

std::vector<CodeName> FindCodeNames(const fs::path& sourceRoot) {
  std::vector<CodeName> names;
  std::error_code ec;
  for (const char* folder : kCodeFolders) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(sourceRoot / folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const std::string ext = it->path().extension().string();
      if (it->is_regular_file(ec) && (ext == ".cpp" || ext == ".h")) files.push_back(it->path());
    }
    ec.clear();
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const std::vector<uint8_t> bytes = ReadFileBytes(file);
      for (const auto& [text, line] : StringLiterals(std::string(bytes.begin(), bytes.end()))) {
        std::string name = NameOfLiteral(text);
        if (name.empty()) continue;
        names.push_back({name, fs::relative(file, sourceRoot, ec).string() + ":" + std::to_string(line)});
      }
    }
  }
  return names;
}

int CountDrawnFrames(const fs::path& picture) {
  const std::optional<RgbPicture> rgb = ReadRgbPicture(picture);
  return rgb ? FramesDrawnIn(*rgb) : -1;
}

std::optional<PictureSize> ReadPictureSize(const fs::path& picture) {
  const std::optional<RgbPicture> rgb = ReadRgbPicture(picture);
  if (!rgb) return std::nullopt;
  return PictureSize{rgb->width, rgb->height};
}

std::vector<std::string> CheckSetFile(const fs::path& dataFolder, const MediaFile& file) {
  std::vector<std::string> problems;
  CheckTableFile(file, dataFolder, problems);
  return problems;
}

std::vector<std::string> CheckDemoSet(const fs::path& dataFolder, const CheckOptions& options) {
  std::vector<std::string> problems = DoubledNames(DemoMediaGroups());
  if (!options.resultsFile.empty()) {
    const ResultsLock lock(options.resultsFile);
    CheckedFiles::Instance().Load(options.resultsFile);
    for (const MediaFile& file : DemoMediaFiles()) CheckTableFile(file, dataFolder, problems);
    CheckedFiles::Instance().Save(options.resultsFile);
  } else {
    for (const MediaFile& file : DemoMediaFiles()) CheckTableFile(file, dataFolder, problems);
  }
  CheckCatalogueNames(dataFolder, problems);
  CheckRhymeRoadLayout(dataFolder, problems);
  CheckMirroredFigures(dataFolder, problems);
  CheckMovieMakerLayout(DemoMediaFiles(), problems);
  CheckHubSoldierReach(dataFolder, problems);
  CheckHubSceneText(dataFolder, problems);
  CheckHubArrivalLayout(problems);
  CheckCurriculumMenuLayout(problems);
  CheckReportGraphLayout(problems);
  CheckLottoLayout(problems);
  CheckSortLayout(dataFolder, problems);
  if (options.sourceRoot.empty()) return problems;

  CheckDataCopied(options.sourceRoot, dataFolder, problems);
  const std::set<std::string> baseNames = BaseNamesInSet(dataFolder);
  std::set<std::string> seen;
  for (const CodeName& code : FindCodeNames(options.sourceRoot)) {
    if (!seen.insert(Lower(code.name)).second) continue;
    const bool excused = std::any_of(options.notYetInSet.begin(), options.notYetInSet.end(),
                                     [&](const std::string& n) { return Lower(n) == Lower(code.name); });
    if (excused) continue;
    const bool bare = code.name.find('\\') == std::string::npos;
    const bool found = bare ? baseNames.count(Lower(code.name)) > 0 : FindInSet(dataFolder, code.name).has_value();
    if (!found) problems.push_back(code.name + ": named at " + code.where + ", missing");
  }
  return problems;
}

}  // namespace demoset
