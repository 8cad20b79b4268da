/*
 * Compares animations, videos and their script files in the demo set with the table lines that
 * describe them. Each check appends readable lines to the caller's `problems` and returns nothing,
 * so one run can gather many findings. Scripts are read as a flat list of words in which a tag is
 * followed by its values. An early return is taken only where the remaining checks would have
 * nothing to work on.
 */
#include "demo/set/movie_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <type_traits>

#include "demo/set/demo_set_check.h"
#include "demo/set/media_text.h"
#include "demo/set/picture_read.h"
#include "platform/video.h"

namespace demoset {
namespace {

namespace fs = std::filesystem;

// Line breaks count as blanks like any other, so a value may stand on its tag's line or on the
// next. A file that cannot be opened gives an empty list, which the script checks then report as a
// missing tag.
std::vector<std::string> ReadWords(const fs::path& path) {
  std::ifstream in(path);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// An FLC file's header: its size, the magic 0xAF12, then the frame count,
// width and height, each 16 bits, little-endian.
struct FlcHeader {
  int frames = 0, width = 0, height = 0;
};
std::optional<FlcHeader> ReadFlcHeader(const fs::path& path) {
  constexpr int kFlcMagic = 0xAF12;
  constexpr size_t kHeaderSize = 128;
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  // The low byte comes first: 0x40 0x01 gives 0x40 + 0x100 = 320. It does no bounds check of its
  // own, so the size test below must stay ahead of the first call.
  auto get16 = [&](size_t at) { return static_cast<int>(bytes[at] | (bytes[at + 1] << 8)); };
  if (bytes.size() < kHeaderSize || get16(4) != kFlcMagic) return std::nullopt;
  return FlcHeader{get16(6), get16(8), get16(10)};
}

// "44 frames of 320x240, 45 of 320x240 expected".
std::string FramesAgainst(int frames, int width, int height, const MediaFile& file) {
  auto size = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
  return std::to_string(frames) + " frames of " + size(width, height) + ", " + std::to_string(file.frames) + " of " +
         size(file.width, file.height) + " expected";
}

// The word after `tag`, and the one after that; none when the tag is not there.
std::optional<std::string> WordAfter(const std::vector<std::string>& words, const char* tag, size_t skip = 0) {
  const auto at = std::find(words.begin(), words.end(), tag);
  // Refuses a tag whose value is cut off by the end of the file. With "#POSITION 100 40" at the
  // end, three words remain: skip 1 needs more than two and gives "40", skip 2 gives none.
  if (at == words.end() || static_cast<size_t>(words.end() - at) <= 1 + skip) return std::nullopt;
  return *(at + 1 + static_cast<std::ptrdiff_t>(skip));
}

// The whole word must be a decimal number. A word such as "12x" gives none, the same result as a
// missing tag.
std::optional<int> NumberAfter(const std::vector<std::string>& words, const char* tag, size_t skip = 0) {
  const std::optional<std::string> word = WordAfter(words, tag, skip);
  if (!word) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(word->c_str(), &end, 10);
  if (end == word->c_str() || *end != '\0') return std::nullopt;
  return static_cast<int>(value);
}

// The sound lines after "#NUMSOUNDS": a wave file (or "none") and a frame
// each; none when fewer lines follow than the count says.
std::optional<std::vector<ScriptSound>> ReadSounds(const std::vector<std::string>& words) {
  const auto countAt = std::find(words.begin(), words.end(), "#NUMSOUNDS");
  // A script without the tag has no sounds, which is an empty list. An empty optional is kept for
  // a count that does not match the lines.
  if (countAt == words.end()) return std::vector<ScriptSound>{};
  const long count = countAt + 1 != words.end() ? std::atol((countAt + 1)->c_str()) : 0;
  // The tag and the count take two words and each sound two more: "#NUMSOUNDS 2 a.wav 0 b.wav 12"
  // is six words, so (6 - 2) / 2 = 2 sounds. When the tag is the last word, -1 / 2 rounds to 0,
  // which agrees with the count of 0 taken above.
  const long linesThere = (words.end() - countAt - 2) / 2;
  if (count < 0 || count > linesThere) return std::nullopt;
  std::vector<ScriptSound> sounds;
  for (long i = 0; i < count; ++i) {
    // Sound i has its name at 2 + 2i words past the tag and its frame one word later. Words after
    // the counted sounds are not read.
    sounds.push_back({*(countAt + 2 + 2 * i), std::atoi((countAt + 3 + 2 * i)->c_str())});
  }
  return sounds;
}

// Prints "a.wav 0, b.wav 12" for the messages; an empty list becomes "none" so that the sentence
// still reads.
std::string DescribeSounds(const std::vector<ScriptSound>& sounds) {
  if (sounds.empty()) return "none";
  std::string text;
  for (const ScriptSound& sound : sounds) text += (text.empty() ? "" : ", ") + sound.name + " " + std::to_string(sound.frame);
  return text;
}

// Serves the transparent index, an int, and the position, a pair. The branch has to be "if
// constexpr" because an int has no first and second, and the pair branch would not compile for it.
template <typename T>
std::string Describe(const std::optional<T>& value) {
  if (!value) return "none";
  if constexpr (std::is_same_v<T, int>) {
    return std::to_string(*value);
  } else {
    return std::to_string(value->first) + " " + std::to_string(value->second);
  }
}

// Each sound under the audio root is in the set.
void CheckSoundsThere(const MediaFile& file, const std::vector<ScriptSound>& sounds, const fs::path& dataFolder,
                      std::vector<std::string>& problems) {
  for (const ScriptSound& sound : sounds) {
    // "none" stands for no wave file, so there is nothing to look up.
    if (sound.name != "none" && !FindInSet(dataFolder, sound.name)) {
      problems.push_back(sound.name + ": named in " + file.name + ", missing");
    }
  }
}

}  // namespace

// Only the header is compared; the frames themselves are not decoded. All three numbers go into a
// single message, even if just one differs.
void CheckFlic(const MediaFile& file, const fs::path& path, std::vector<std::string>& problems) {
  const std::optional<FlcHeader> header = ReadFlcHeader(path);
  if (!header) {
    problems.push_back(std::string(file.name) + ": not an FLC animation");
    return;
  }
  if (header->frames != file.frames || header->width != file.width || header->height != file.height) {
    problems.push_back(std::string(file.name) + ": " + FramesAgainst(header->frames, header->width, header->height, file));
  }
}

// Read by the program's video library: its frame count and size.
void CheckVideo(const MediaFile& file, const fs::path& path, std::vector<std::string>& problems) {
  // An opened video must reach BinkClose, so no return may be added between the null check and the
  // end of the function.
  const platform::HBINK video = platform::BinkOpen(path.c_str(), 0);
  if (video == nullptr) {
    problems.push_back(std::string(file.name) + ": not a video (" + platform::BinkGetError() + ")");
    return;
  }
  const int frames = static_cast<int>(video->Frames), width = static_cast<int>(video->Width),
            height = static_cast<int>(video->Height);
  if (frames != file.frames || width != file.width || height != file.height) {
    problems.push_back(std::string(file.name) + ": " + FramesAgainst(frames, width, height, file));
  }
  platform::BinkClose(video);
}

// The script names its animation as the player opens it, under the same
// media root as the script ("flic\hello.flc"), and carries the position,
// transparency and sounds of its line; each sound is in the set and falls on
// a frame the animation has.
void CheckFlicScript(const MediaFile& file, const fs::path& path, const fs::path& dataFolder,
                     std::vector<std::string>& problems) {
  // Held as a std::string so that the messages below can be joined with +.
  const std::string name = file.name;
  std::string reason;
  // The table line is the expectation and the script file is what gets measured, so a line that
  // cannot be parsed leaves nothing to compare and ends the check.
  const std::optional<FlicScriptText> line = ParseFlicScriptText(file.text, &reason);
  if (!line) {
    problems.push_back(name + ": script line: " + reason);
    return;
  }
  const std::vector<std::string> words = ReadWords(path);
  const std::optional<std::string> flic = WordAfter(words, "#FLICFILENAME");
  if (!flic) {
    problems.push_back(name + ": no #FLICFILENAME");
    return;
  }
  const std::string& flicName = *flic;
  const std::optional<fs::path> flicPath = FindInSet(dataFolder, flicName);
  // A missing animation does not end the check: position, transparency and sounds can still be
  // compared, and only the frame limit at the end needs the file.
  if (!flicPath) problems.push_back(flicName + ": named in " + name + ", missing");
  if (*flic != line->flic) problems.push_back(name + ": plays " + *flic + ", " + line->flic + " expected");

  const std::optional<int> transparent = NumberAfter(words, "#TRANSPARENT_COLOR_INDEX");
  // Compares optionals, so two absent values are equal, while an absent tag and a written -1
  // differ.
  if (transparent != line->transparentIndex) {
    problems.push_back(name + ": transparent index " + Describe(transparent) + ", " +
                       Describe(line->transparentIndex) + " expected");
  }
  const std::optional<int> x = NumberAfter(words, "#POSITION"), y = NumberAfter(words, "#POSITION", 1);
  // A position counts only when both numbers can be read; with just one it is treated as absent.
  const std::optional<std::pair<int, int>> position =
      x && y ? std::optional<std::pair<int, int>>(std::make_pair(*x, *y)) : std::nullopt;
  if (position != line->position) {
    problems.push_back(name + ": position " + Describe(position) + ", " + Describe(line->position) + " expected");
  }

  const std::optional<std::vector<ScriptSound>> sounds = ReadSounds(words);
  if (!sounds) {
    problems.push_back(name + ": fewer sound lines than #NUMSOUNDS");
    return;
  }
  // Order matters: the same sounds listed in another order are reported as different. The size
  // test comes first because this form of std::equal takes its length from the first list alone.
  const bool same = sounds->size() == line->sounds.size() &&
                    std::equal(sounds->begin(), sounds->end(), line->sounds.begin(),
                               [](const ScriptSound& a, const ScriptSound& b) { return a.name == b.name && a.frame == b.frame; });
  if (!same) {
    problems.push_back(name + ": sounds " + DescribeSounds(*sounds) + ", " + DescribeSounds(line->sounds) + " expected");
  }
  CheckSoundsThere(file, *sounds, dataFolder, problems);
  const std::optional<FlcHeader> header = flicPath ? ReadFlcHeader(*flicPath) : std::nullopt;
  // Without a readable header there is no frame count to hold the sounds against. The animation's
  // own fault is not reported a second time here.
  if (!header) return;
  for (const ScriptSound& sound : *sounds) {
    // Frames count from 0, so with 44 frames the last usable one is 43 and a sound at 44 is
    // reported. Entries named "none" are held to the same limit.
    if (sound.frame >= header->frames) {
      problems.push_back(name + ": " + sound.name + " at frame " + std::to_string(sound.frame) + ", past the " +
                         std::to_string(header->frames) + " frames of " + flicName);
    }
  }
}

// The script names a video under the video root; its sound lines follow
// "#NUMSOUNDS": a wave file under the audio root (or "none") and a frame each.
void CheckVideoScript(const MediaFile& file, const fs::path& path, const fs::path& dataFolder,
                      std::vector<std::string>& problems) {
  const std::vector<std::string> words = ReadWords(path);
  const std::optional<std::string> video = WordAfter(words, "#BINKFILENAME");
  if (!video) {
    problems.push_back(std::string(file.name) + ": no #BINKFILENAME");
    return;
  }
  // A missing video is noted and the check goes on, since the sound lines can be read without it.
  if (!FindInSet(dataFolder, *video)) problems.push_back(*video + ": named in " + file.name + ", missing");
  const std::optional<std::vector<ScriptSound>> sounds = ReadSounds(words);
  // Only a count that does not match the lines ends here; a script without "#NUMSOUNDS" gives an
  // empty list and passes.
  if (!sounds) {
    problems.push_back(std::string(file.name) + ": fewer sound lines than #NUMSOUNDS");
    return;
  }
  CheckSoundsThere(file, *sounds, dataFolder, problems);
}

}  // namespace demoset
