/*
 * Prepares a program folder below a test's own home, starts the program and reads back the files
 * it leaves. Settings and records are written into the program folder, while changes to media go
 * to a copy of the demo set that PATHS.TXT then points at. The chosen program, the environment,
 * the expected misses and the printer collect in the fixture's members and take effect when Run
 * hands them on, so a test sets them first. The readers of sounds and of the debug log open their
 * files anew at each call.
 */
#include "tests/support/screen_run.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "tests/support/media_files.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// The PATHS.TXT keys of the media roots.
constexpr const char* kMediaRootKeys[] = {"#BITMAP_PATH", "#AUDIO_PATH",    "#VIDEO_PATH",       "#FLIC_PATH",
                                          "#MUSIC_PATH",  "#NAV_FLIC_PATH", "#OPENING_FLIC_PATH"};

// A name as the program writes it ("data\\combine\\PARAM.DAT") as a
// relative path.
fs::path RelativePath(const std::string& name) {
  // A backslash is an ordinary file name character on Linux, so without the swap
  // "data\\combine\\PARAM.DAT" would be one name instead of three parts.
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string LowerCase(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // above 127 can give.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The entry below `root` that `relative` names without regard to case, as
// the program's resolver finds it; empty when there is none.
fs::path FindWithoutCase(const fs::path& root, const fs::path& relative) {
  // Goes down one part at a time: "AUDIO/P1.WAV" matches "audio" in the root, then "p1.wav" inside
  // it. Of two entries that differ only in case, the first one the iterator gives wins.
  fs::path at = root;
  for (const fs::path& part : relative) {
    std::error_code ec;
    fs::path found;
    // With the error code a folder that cannot be opened gives an empty loop instead of an
    // exception, so a path that leads on below a plain file ends as not found.
    for (const fs::directory_entry& entry : fs::directory_iterator(at, ec)) {
      if (LowerCase(entry.path().filename().string()) == LowerCase(part.string())) {
        found = entry.path();
        break;
      }
    }
    if (found.empty()) return {};
    at = found;
  }
  return at;
}

// BinFolder() must not end in a slash: the parent_path of "build/bin/" is "build/bin", not
// "build".
fs::path BuildFolder() { return fs::path(BinFolder()).parent_path(); }

// Linked, not copied, where the disk allows: the folders are large, and no
// run writes into them.
void CopyMediaFolder(const fs::path& from, const fs::path& to) {
  // An earlier copy goes first, since a hard link cannot be made over an existing file.
  fs::remove_all(to);
  std::error_code ec;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
  if (ec) {
    // The first try may have stopped halfway, and a plain copy fails on files that already exist.
    // If this second copy fails too, it throws.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
  }
}

}  // namespace

// {"Ann", "Ben"} gives " Ann# Ben#!" and no names give "!", the end mark WritePlayerRecord looks
// for.
std::string PlayerListText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " " + name + "#";
  return text + "!";
}

void WritePathsFile(const fs::path& programFolder, const fs::path& mediaRoot) {
  std::string paths;
  // The closing slash is added here: for the root "/m" one line is "#AUDIO_PATH /m/".
  for (const char* key : kMediaRootKeys) paths += std::string(key) + " " + mediaRoot.string() + "/\n";
  WriteText(programFolder / "PATHS.TXT", paths);
}

std::optional<PngImage> ScreenRun::ReadShot(const std::string& file) const { return ReadPng(Shot(file).string()); }

// {3, 17} becomes "3,17". Each call replaces the list of the one before, because SetEnv assigns
// the variable.
void ScreenRun::StandIns(const std::vector<int>& ids) {
  std::string list;
  for (const int id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
  SetEnv("WIMBEL2_STAND_INS", list);
}

std::map<std::string, std::string> ScreenRun::Environment() const {
  std::map<std::string, std::string> env = {{"XDG_DATA_HOME", Home().string()},
                                            {"WIMBEL2_SEED", "7"},
                                            {"WIMBEL2_DATE", "2024-03-05"},
                                            {"WIMBEL2_SOUND_LOG", SoundLogPath().string()}};
  if (printer_) {
    env["CUPS_SERVER"] = printer_->Socket();
    // The queue is found as the server's default, whatever the machine names.
    env["LPDEST"] = "";
    env["PRINTER"] = "";
  }
  // The test's own variables come last so that they win over the fixture's, the printer's
  // included.
  for (const auto& [name, value] : env_) env[name] = value;
  return env;
}

std::string ScreenRun::DemoData(const std::string& file) { return ReadText(BuildFolder() / RelativePath(file)); }

void ScreenRun::Overlay(const std::string& file, const std::string& text) {
  WriteText(ProgramFolder() / RelativePath(file), text);
}

// Replaces the first line that starts with the whole tag, or adds one at the end. The tag must not
// be empty, as the search moves on by its length.
void ScreenRun::SetSetting(const std::string& file, const std::string& tag, const std::string& value) {
  const fs::path path = ProgramFolder() / RelativePath(file);
  // The program folder's copy is preferred so that several calls on one file add up; starting from
  // the demo's text each time would drop the earlier settings.
  std::string text = fs::exists(path) ? ReadText(path) : DemoData(file);
  const std::string line = tag + " " + value;
  size_t at = 0;
  for (;;) {
    at = text.find(tag, at);
    if (at == std::string::npos) break;
    const size_t after = at + tag.size();
    const bool lineStart = at == 0 || text[at - 1] == '\n';
    // The tag has to end here too, or "#DEBUG" would match the line "#DEBUGKEYS 1".
    const bool wholeTag =
        after == text.size() || text[after] == ' ' || text[after] == '\t' || text[after] == '\r' || text[after] == '\n';
    if (lineStart && wholeTag) break;
    at = after;
  }
  if (at == std::string::npos) {
    // Without this newline the setting would be glued to an unfinished last line.
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += line + "\n";
  } else {
    // Stopping at '\r' as well keeps a line's CRLF ending; on a last line without an ending,
    // everything up to the end of the text is replaced.
    const size_t end = text.find_first_of("\r\n", at);
    text.replace(at, end == std::string::npos ? std::string::npos : end - at, line);
  }
  Overlay(file, text);
}

// Each call starts from a fresh copy, so after two UseMedia calls that make one, only the second
// one's changes remain. It has to run before ChangeMediaCopy and MediaName, which rely on
// mediaCopy_.
void ScreenRun::MakeMediaCopy() {
  mediaCopy_ = Folder() / "media";
  CopyMediaFolder(BuildFolder() / "demo-media", mediaCopy_);
  WritePathsFile(ProgramFolder(), mediaCopy_);
}

void ScreenRun::UseProgramWithoutVideoModule() {
  // A build folder is known by the CMakeCache.txt beside its bin/: the
  // program takes its data from there.
  const fs::path build = Folder() / "build-without-video";
  fs::create_directories(build / "bin");
  WriteText(build / "CMakeCache.txt", "");
  for (const char* entry : {"data", "demo-media", "fonts"}) {
    // The link target is made absolute, because a relative one would be resolved from the folder
    // the link lies in.
    fs::create_directory_symlink(fs::canonical(BuildFolder() / entry), build / entry);
  }
  // A name without a slash is looked up in the build's bin folder; anything else is taken as a
  // path.
  const fs::path from = program_.find('/') == std::string::npos ? fs::path(BinFolder()) / program_ : fs::path(program_);
  const fs::path program = build / "bin" / from.filename();
  std::error_code linked;
  // A symbolic link would resolve back to the bin folder the program came from; a hard link does
  // not. The copy below serves where no hard link can be made, as across file systems.
  fs::create_hard_link(from, program, linked);
  if (linked) fs::copy_file(from, program);
  program_ = program.string();
}

void ScreenRun::UseMediaFolderBesideProgram(const std::string& folder) {
  // The copy makes its target folder but not the parents above it, so the program folder must
  // exist first.
  fs::create_directories(ProgramFolder());
  CopyMediaFolder(BuildFolder() / "demo-media" / folder, ProgramFolder() / folder);
}

void ScreenRun::ChangeMediaCopy(const std::string& name, const std::optional<std::string>& bytes) {
  fs::path file = FindWithoutCase(mediaCopy_, RelativePath(name));
  // The assertion leaves only this method, so UseMediaWithout still goes on to its next name.
  ASSERT_FALSE(file.empty()) << name << " is not in the demo set";
  // The link goes first: writing through it would damage the set itself.
  fs::remove(file);
  if (bytes) {
    WriteText(file, *bytes);
  } else {
    // The miss is named in the caller's spelling, backslashes and case kept, not by the path found
    // on disk.
    ExpectMiss(MediaName(name));
  }
}

void ScreenRun::UseMediaWithout(const std::string& name) { UseMediaWithout({name}); }

void ScreenRun::UseMediaWithout(std::initializer_list<std::string> names) {
  MakeMediaCopy();
  for (const std::string& name : names) ChangeMediaCopy(name, std::nullopt);
}

void ScreenRun::UseMediaDamaging(const std::string& name, const std::string& bytes) {
  MakeMediaCopy();
  ChangeMediaCopy(name, bytes);
}

std::string ScreenRun::MediaName(const std::string& name) const { return mediaCopy_.string() + "/" + name; }

std::string ScreenRun::DemoMedia(const std::string& name) {
  const fs::path file = FindWithoutCase(BuildFolder() / "demo-media", RelativePath(name));
  return file.empty() ? std::string() : ReadText(file);
}

bool WritePlayerRecord(const fs::path& playData, const std::string& name, const CPlayerStat& record,
                       PlayerList list) {
  const fs::path path = playData / (name + kRecordFolderSuffix) / kRecordFileName;
  fs::create_directories(path.parent_path());
  FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return false;
  record.WriteRecordFile(file);
  std::fclose(file);
  // The record names its player on its first line, as the program writes it.
  std::string text = ReadText(path);
  const std::string userTag = "#USERNAME ";
  // The name is inserted, not swapped in: whatever already follows the tag stays behind it.
  if (text.rfind(userTag, 0) == 0) text.insert(userTag.size(), name);
  WriteText(path, text);

  const fs::path listFile = playData / (list == PlayerList::kChildren ? "players.dat" : "parent.dat");
  std::string names = ReadText(listFile);
  // Entries go in front of the end mark: adding Ben to " Ann#!" gives " Ann# Ben#!". A list
  // without the mark gets both the entry and the mark. Names already listed are not looked for, so
  // each call adds an entry.
  const size_t end = names.rfind('!');
  const std::string entry = " " + name + "#";
  if (end == std::string::npos) {
    names += entry + "!";
  } else {
    names.insert(end, entry);
  }
  WriteText(listFile, names);
  return true;
}

void ScreenRun::WriteRecord(const std::string& name, const std::function<void(CPlayerStat&)>& fields, PlayerList list) {
  CPlayerStat record;
  // An empty function leaves the record as its constructor made it.
  if (fields) fields(record);
  ASSERT_TRUE(WritePlayerRecord(PlayData(), name, record, list)) << PlayData() / name;
}

std::unique_ptr<CPlayerStat> ScreenRun::ReadRecord(const std::string& name) const {
  const fs::path path = PlayData() / (name + kRecordFolderSuffix) / kRecordFileName;
  FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return nullptr;
  auto record = std::make_unique<CPlayerStat>();
  record->ReadRecordFile(file);
  std::fclose(file);
  return record;
}

// A machine without cupsd gives a quiet false, which a test can use to skip; a server that is
// installed but does not start also counts as a test failure.
bool ScreenRun::UsePrinter(const std::vector<std::string>& settings) {
  if (!CupsdInstalled()) return false;
  printer_ = std::make_unique<PrintServer>(settings);
  if (printer_->Ok()) return true;
  ADD_FAILURE() << "the print server did not start: " << printer_->Error();
  // Dropping the server keeps Environment from pointing later runs at it.
  printer_.reset();
  return false;
}

std::string ScreenRun::PrintedPdf(const std::string& file, std::chrono::milliseconds timeout) {
  // Without a successful UsePrinter this returns at once instead of waiting out the timeout.
  if (!printer_) return {};
  const fs::path path = Folder() / file;
  return printer_->ReceivePdf(path.string(), timeout) ? path.string() : std::string();
}

ProgramRun ScreenRun::Run(const Script& script) {
  // The log is made at the run's first sound: a run without sounds must not
  // show the last run's.
  fs::remove(SoundLogPath());
  // The environment is built anew for each run, so changes between two runs reach the second.
  // Records and settings in the program folder are not cleared here.
  return RunProgram(program_, Folder().string(), script.Lines(), Environment(), options_);
}

long ScreenRun::FirstStart(const std::string& name) const {
  for (const SoundEvent& event : Sounds()) {
    if (SameSoundName(event.name, name)) return event.time;
  }
  return -1;
}

int ScreenRun::CountStarts(const std::string& name) const {
  // Kept in a variable because Sounds() returns a new vector each time, and begin and end must
  // belong to the same one.
  const std::vector<SoundEvent> sounds = Sounds();
  return static_cast<int>(
      std::count_if(sounds.begin(), sounds.end(), [&](const SoundEvent& e) { return SameSoundName(e.name, name); }));
}

std::vector<std::string> ScreenRun::SoundNames() const {
  std::vector<std::string> names;
  for (const SoundEvent& event : Sounds()) names.push_back(event.name);
  return names;
}

std::string ScreenRun::DebugLog() const { return ReadText(ProgramFolder() / "OutLog.dat"); }

std::vector<std::string> ScreenRun::DebugLogLines() const { return ReadLines(ProgramFolder() / "OutLog.dat"); }

std::vector<std::string> ScreenRun::MessageBoxLines() const {
  std::vector<std::string> boxes;
  for (const std::string& line : DebugLogLines()) {
    // Only a line that begins with the mark counts, not one that holds it further on.
    if (line.rfind("message box: ", 0) == 0) boxes.push_back(line);
  }
  return boxes;
}

}  // namespace testsupport
