// demo-generate [--jobs N] DATA_FOLDER: writes the demo media set below
// DATA_FOLDER (the media roots in DATA_FOLDER/demo-media, the fonts in
// DATA_FOLDER/fonts), N files at once (the build passes its job count;
// without it, one a processor). Only files whose table line changed, or that
// are missing, are made again; files of lines that left the table are
// removed. A table that lists a name twice makes nothing. A second generator
// started on the same folder waits until the first has finished.
// demo-generate --list prints the table: name, kind, width, height, frames.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>

#include "demo/generator/media_maker.h"
#include "demo/generator/voice_helper.h"
#include "demo/set/demo_media_table.h"
#include "demo/set/paint_table.h"
#include "drawing_version.h"  // made by the build

namespace {

namespace fs = std::filesystem;
using demoset::MediaFile;

// Held by the generator at work on a folder; released when it ends.
constexpr const char* kLockName = ".demo-generate.lock";


uint64_t Fingerprint(const MediaFile& file) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xFF) * 1099511628211ull;
  };
  // A change to the drawing code makes every file again with the new look.
  mix(kDrawingVersion);
  mix(file.name);
  mix(demoset::MediaKindName(file.kind));
  mix(std::to_string(file.width) + "x" + std::to_string(file.height) + "x" + std::to_string(file.frames));
  mix(file.text);
  // A painting file is drawn from its table too.
  if (file.paint != nullptr) mix(demoset::DescribePaintDrawing(*file.paint));
  return h;
}

// The list of the last run: fingerprint and name of every file it made.
std::map<std::string, uint64_t> ReadGeneratedList(const fs::path& path) {
  std::map<std::string, uint64_t> list;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    list[line.substr(space + 1)] = std::strtoull(line.substr(0, space).c_str(), nullptr, 16);
  }
  return list;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool WriteFileAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  const fs::path temp = path.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  fs::rename(temp, path, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

int List() {
  for (const MediaFile& f : demoset::DemoMediaFiles()) {
    std::printf("%s\t%s\t%d\t%d\t%d\n", f.name, demoset::MediaKindName(f.kind), f.width, f.height, f.frames);
  }
  return 0;
}

int Generate(const fs::path& dataFolder, unsigned jobs) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<std::string> doubled = demoset::DoubledNames(demoset::DemoMediaGroups());
  if (!doubled.empty()) {
    for (const std::string& line : doubled) std::fprintf(stderr, "demo-generate: %s\n", line.c_str());
    std::fprintf(stderr, "demo-generate: each name belongs to one line of demo/set/media/\n");
    return 1;
  }
  const fs::path mediaFolder = dataFolder / demoset::kDemoMediaFolder;
  const fs::path listPath = mediaFolder / demoset::kGeneratedListName;
  std::error_code ec;
  fs::create_directories(mediaFolder, ec);
  if (ec) {
    std::fprintf(stderr, "demo-generate: cannot make %s: %s\n", mediaFolder.c_str(), ec.message().c_str());
    return 1;
  }
  // The build folders of a clone share one set: one generator at a time, and
  // the next one reads what the last one made.
  const fs::path lockPath = dataFolder / kLockName;
  const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock < 0) {
    std::fprintf(stderr, "demo-generate: cannot open %s: %s\n", lockPath.c_str(), std::strerror(errno));
    return 1;
  }
  if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    std::printf("demo-generate: waiting for another build folder's generator\n");
    std::fflush(stdout);
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  const std::map<std::string, uint64_t> previous = ReadGeneratedList(listPath);

  std::vector<const MediaFile*> work;
  size_t kept = 0;
  for (const MediaFile& f : demoset::DemoMediaFiles()) {
    const auto it = previous.find(f.name);
    if (it != previous.end() && it->second == Fingerprint(f) && fs::exists(dataFolder / demoset::SetRelativePath(f.name))) {
      ++kept;
    } else {
      work.push_back(&f);
    }
  }

  // The voices' helper processes, one a job, are started while this
  // program has one thread.
  if (std::any_of(work.begin(), work.end(), [](const MediaFile* f) { return f->kind == demoset::MediaKind::kVoice; })) {
    demogen::StartVoiceHelpers(jobs);
  }

  // `jobs` files are made at once. The videos take longest: they go first,
  // so no job is left making one while the others have finished.
  std::stable_partition(work.begin(), work.end(),
                        [](const MediaFile* f) { return f->kind == demoset::MediaKind::kVideo; });
  const fs::path scratch = fs::temp_directory_path(ec);
  std::mutex mutex;
  std::vector<std::string> failures;
  std::vector<std::string> failedNames;
  size_t next = 0;
  auto worker = [&] {
    for (;;) {
      const MediaFile* file = nullptr;
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (next == work.size()) return;
        file = work[next++];
      }
      std::string error;
      const std::vector<uint8_t> bytes = demogen::MakeMediaFile(*file, scratch.string(), &error);
      const bool written = !bytes.empty() && WriteFileAtomically(dataFolder / demoset::SetRelativePath(file->name), bytes);
      if (!written) {
        std::lock_guard<std::mutex> lock(mutex);
        failures.push_back(std::string(file->name) + ": " + (error.empty() ? "cannot write the file" : error));
        failedNames.push_back(file->name);
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < jobs && i < work.size(); ++i) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();

  // Files whose line left the table go too: only files this program made.
  size_t removed = 0;
  std::set<std::string_view> inTable;
  for (const MediaFile& f : demoset::DemoMediaFiles()) inTable.insert(f.name);
  for (const auto& [name, fingerprint] : previous) {
    if (!inTable.count(name) && fs::remove(dataFolder / demoset::SetRelativePath(name), ec)) ++removed;
  }

  // The list is renewed on every run: the build compares its time with the
  // generator's. Another build folder's generator may run while tests read
  // the set: a list whose text is unchanged only gets a new time, and a new
  // one replaces the old whole, so a reader never sees it half written.
  std::ostringstream list;
  uintmax_t bytes = 0;
  for (const MediaFile& f : demoset::DemoMediaFiles()) {
    const fs::path path = dataFolder / demoset::SetRelativePath(f.name);
    // A failed file is not listed, so the next run tries it again.
    if (!fs::exists(path) || std::find(failedNames.begin(), failedNames.end(), f.name) != failedNames.end()) continue;
    bytes += fs::file_size(path, ec);
    char line[32];
    std::snprintf(line, sizeof line, "%016llx ", static_cast<unsigned long long>(Fingerprint(f)));
    list << line << f.name << '\n';
  }
  const std::string listText = list.str();
  bool listWritten = false;
  if (ReadWholeFile(listPath) == listText) {
    fs::last_write_time(listPath, fs::file_time_type::clock::now(), ec);
    listWritten = !ec;
  }
  if (!listWritten) listWritten = WriteFileAtomically(listPath, std::vector<uint8_t>(listText.begin(), listText.end()));

  for (const std::string& failure : failures) std::fprintf(stderr, "demo-generate: %s\n", failure.c_str());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("demo-generate: %zu made, %zu kept, %zu removed, %zu failed; %.1f MB in the set; %.1f s, %u at once\n",
              work.size() - failures.size(), kept, removed, failures.size(), bytes / 1e6, seconds, jobs);
  return failures.empty() && listWritten ? 0 : 1;
}

// The job count of "--jobs N": 1 to kMaxJobs; 0 when it is not one.
constexpr unsigned kMaxJobs = 256;
unsigned ParseJobs(const char* text) {
  char* end = nullptr;
  const unsigned long n = std::strtoul(text, &end, 10);
  return end != text && *end == '\0' && n >= 1 && n <= kMaxJobs ? static_cast<unsigned>(n) : 0;
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--jobs N] DATA_FOLDER | --list\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) return List();
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  int at = 1;
  if (argc > 2 && std::strcmp(argv[1], "--jobs") == 0) {
    jobs = ParseJobs(argv[2]);
    if (jobs == 0) return Usage(argv[0]);
    at = 3;
  }
  if (argc != at + 1 || argv[at][0] == '-') return Usage(argv[0]);
  return Generate(argv[at], jobs);
}
