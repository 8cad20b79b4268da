// Reading composit.dat: the global tags, then each scene's home icon,
// critic and objects, from the scene's own block, every value checked.
#include "painting/composit/composit_data.h"

#include <array>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/tagged_text.h"
#include "platform/files.h"
#include "platform/screen_size.h"

namespace {

// A place on the screen: a column or a row of it.
constexpr int kLastColumn = platform::kScreenWidth - 1;
constexpr int kLastRow = platform::kScreenHeight - 1;
// The tolerances are pixels of the screen; a grow or shrink step is a
// percentage that changes the size and never turns it round.
constexpr int kMostTolerance = platform::kScreenWidth;
constexpr int kMostDeltaPercent = 100;
// Wrong drops before the critic comments, and the seconds a placement may
// take: beyond these a number is no setting but damage.
constexpr int kMostWrongDrops = 99;
constexpr int kMostAnswerSeconds = 3600;

// A name after the current position, cut to the name buffer; "" at the end
// of the file, where a tag stands instead (the name is missing), or for a
// word that begins with a zero byte (no name at all).
std::string ReadName(FILE* file) {
  const long at = std::ftell(file);
  std::array<char, kCompositionNameSize> buffer{};
  if (ReadNextWord(file, buffer.data(), buffer.size()) == 0) return "";
  if (buffer[0] == '#') {
    std::fseek(file, at, SEEK_SET);
    return "";
  }
  return std::string(buffer.data());
}

// A number within low..high; `notice` hears of one that is not.
bool InRange(int value, int low, int high, const std::string& what, CBadFileNotice* notice) {
  if (value >= low && value <= high) return true;
  notice->OutOfRange(what.c_str(), value, low, high);
  return false;
}

std::string SceneTag(int scene) { return "#SCENE" + std::to_string(scene); }

// A scene's block: from just after its tag up to the tag of the scene that
// follows it in the file (or the end of the file). Its tags are looked for
// only there, so a tag a scene lacks is never taken from the next one.
struct SceneBlock {
  std::string tag;  // "#SCENE3", how faults name the scene
  long start = -1;
  long end = -1;  // -1: the end of the file
  bool Found() const { return start >= 0; }
};

SceneBlock FindSceneBlock(FILE* file, int scene, CBadFileNotice* notice) {
  SceneBlock block;
  block.tag = SceneTag(scene);
  if (SeekStringOnFile(file, "#SCENES", kSeekFromStart) < 0) {
    notice->MissingTag("#SCENES");
    return block;
  }
  block.start = SeekStringOnFile(file, block.tag.c_str(), kSeekFromHere);
  if (block.start < 0) {
    notice->MissingTag(block.tag.c_str());
    return block;
  }
  for (int other = 1; other <= kCompositionScenes; ++other) {
    if (other == scene) continue;
    const std::string otherTag = SceneTag(other);
    std::fseek(file, block.start, SEEK_SET);
    const long after = SeekStringOnFile(file, otherTag.c_str(), kSeekFromHere);
    if (after < 0) continue;
    const long at = after - static_cast<long>(otherTag.size());
    if (block.end < 0 || at < block.end) block.end = at;
  }
  std::fseek(file, block.start, SEEK_SET);
  return block;
}

// Finds `tag` in the block; the file is then just after it. A tag that is
// not there is told to `notice` ("the tag #SCENE2 #BGR is missing").
bool SeekInBlock(FILE* file, const SceneBlock& block, const char* tag, CBadFileNotice* notice) {
  if (!block.Found()) return false;
  std::fseek(file, block.start, SEEK_SET);
  const long at = SeekStringOnFile(file, tag, kSeekFromHere);
  if (at >= 0 && (block.end < 0 || at <= block.end)) return true;
  notice->MissingTag((block.tag + " " + tag).c_str());
  return false;
}

// The file named after `tag` in the block; false when the tag or the name
// is missing (told).
bool ReadBlockName(FILE* file, const SceneBlock& block, const char* tag, CBadFileNotice* notice, std::string* name) {
  if (!SeekInBlock(file, block, tag, notice)) return false;
  *name = ReadName(file);
  if (!name->empty()) return true;
  notice->Fault(block.tag + " " + tag + " names no file");
  return false;
}

// A count after its tag in the block, within low..high; -1 when it is
// missing or out of range (told).
int ReadBlockCount(FILE* file, const SceneBlock& block, const char* tag, int low, int high, CBadFileNotice* notice) {
  if (!SeekInBlock(file, block, tag, notice)) return -1;
  const std::string what = block.tag + " " + tag;
  int count = 0;
  if (!ReadNextInt(file, &count)) {
    notice->Fault(what + " has no number");
    return -1;
  }
  return InRange(count, low, high, what, notice) ? count : -1;
}

// How a line of a list read: whole, cut short (the file holds fewer lines
// than its count says), or with a number out of its range (told).
enum class LineRead { kWhole, kShort, kOutOfRange };

// "%s %d %d %s %d %d %s %s": each detail lies inside its picture, which
// lies on the screen.
LineRead ReadClickable(FILE* file, const std::string& what, CBadFileNotice* notice, CriticClickable* c) {
  c->badPicture = ReadName(file);
  bool read = !c->badPicture.empty() && ReadNextInt(file, &c->badX) && ReadNextInt(file, &c->badY);
  if (read) c->goodPicture = ReadName(file);
  read = read && !c->goodPicture.empty() && ReadNextInt(file, &c->goodX) && ReadNextInt(file, &c->goodY);
  if (read) c->question = ReadName(file);
  if (read) c->answer = ReadName(file);
  if (!read || c->question.empty() || c->answer.empty()) return LineRead::kShort;
  const bool inRange = InRange(c->badX, 0, kLastColumn, what + " bad x", notice) &&
                       InRange(c->badY, 0, kLastRow, what + " bad y", notice) &&
                       InRange(c->goodX, 0, kLastColumn, what + " good x", notice) &&
                       InRange(c->goodY, 0, kLastRow, what + " good y", notice);
  return inRange ? LineRead::kWhole : LineRead::kOutOfRange;
}

// "%s %s %d %d %d %d": the place lies on the screen, the widths are widths
// the screen can show, the smallest first.
LineRead ReadObjectLine(FILE* file, const std::string& what, CBadFileNotice* notice, SceneObjectLine* o) {
  o->icon = ReadName(file);
  o->picture = ReadName(file);
  const bool read = !o->icon.empty() && !o->picture.empty() && ReadNextInt(file, &o->targetX) &&
                    ReadNextInt(file, &o->targetY) &&
                    ReadNextInt(file, &o->minWidth) && ReadNextInt(file, &o->maxWidth);
  if (!read) return LineRead::kShort;
  const bool inRange = InRange(o->targetX, 0, kLastColumn, what + " x", notice) &&
                       InRange(o->targetY, 0, kLastRow, what + " y", notice) &&
                       InRange(o->minWidth, 1, platform::kScreenWidth, what + " smallest width", notice) &&
                       InRange(o->maxWidth, o->minWidth, platform::kScreenWidth, what + " largest width", notice);
  return inRange ? LineRead::kWhole : LineRead::kOutOfRange;
}

// Reads `count` lines with `read` into `lines`; true when all were whole.
// A list cut short is told as a count the file does not hold.
template <typename Line, typename Reader>
bool ReadLines(FILE* file, const SceneBlock& block, const char* countTag, const char* what, int count, Reader read,
               CBadFileNotice* notice, std::vector<Line>* lines) {
  for (int i = 0; i < count; ++i) {
    Line line;
    const LineRead result = read(file, block.tag + " " + what + " " + std::to_string(i + 1), notice, &line);
    if (result == LineRead::kShort) notice->CountNotHeld((block.tag + " " + countTag).c_str(), count, i);
    if (result != LineRead::kWhole) return false;
    lines->push_back(std::move(line));
  }
  return true;
}

// The number after `tag`, sought from the start of the file; false when
// the tag or its number is missing (told).
bool ReadTagInt(FILE* file, const char* tag, CBadFileNotice* notice, int* value) {
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) {
    notice->MissingTag(tag);
    return false;
  }
  if (!ReadNextInt(file, value)) {
    notice->Fault(std::string(tag) + " has no number");
    return false;
  }
  return true;
}

// A number every scene needs, within low..high; `usable` falls when it is
// missing or out of range (told).
int ReadSetting(FILE* file, const char* tag, int low, int high, CBadFileNotice* notice, bool* usable) {
  int value = -1;
  if (!ReadTagInt(file, tag, notice, &value) || !InRange(value, low, high, tag, notice)) *usable = false;
  return value;
}

// A place after `tag`: two numbers on the screen.
void ReadPlace(FILE* file, const char* tag, int* x, int* y, CBadFileNotice* notice, bool* usable) {
  const std::string name = tag;
  if (!ReadTagInt(file, tag, notice, x)) {
    *usable = false;
    return;
  }
  if (!ReadNextInt(file, y)) {
    notice->Fault(name + " needs two numbers");
    *usable = false;
    return;
  }
  if (!InRange(*x, 0, kLastColumn, name + " x", notice) || !InRange(*y, 0, kLastRow, name + " y", notice)) {
    *usable = false;
  }
}

// A number the game can do without: told when missing or out of range,
// and then read as missing (-1), which the game takes its own way.
int ReadOptionalSetting(FILE* file, const char* tag, int high, CBadFileNotice* notice) {
  int value = -1;
  if (!ReadTagInt(file, tag, notice, &value)) return -1;
  return InRange(value, 0, high, tag, notice) ? value : -1;
}

SceneHome ReadHome(FILE* file, const SceneBlock& block, CBadFileNotice* notice) {
  SceneHome home;
  if (!SeekInBlock(file, block, "#HOME", notice)) return home;
  const std::string what = block.tag + " #HOME";
  home.strip = ReadName(file);
  if (home.strip.empty() || !ReadNextInt(file, &home.x) || !ReadNextInt(file, &home.y)) {
    notice->Fault(what + " needs a picture and two numbers");
    return home;
  }
  home.found = InRange(home.x, 0, kLastColumn, what + " x", notice) &&
               InRange(home.y, 0, kLastRow, what + " y", notice);
  return home;
}

SceneCritic ReadCritic(FILE* file, const SceneBlock& block, CBadFileNotice* notice) {
  SceneCritic critic;
  if (!SeekInBlock(file, block, "#CRITIC", notice)) return critic;
  bool whole = ReadBlockName(file, block, "#BAD", notice, &critic.bad);
  whole = ReadBlockName(file, block, "#GOOD", notice, &critic.good) && whole;
  whole = ReadBlockName(file, block, "#INTROVOICE", notice, &critic.introVoice) && whole;
  const int count = ReadBlockCount(file, block, "#NUMCLICKABLES", 0, kMaxCriticClickables, notice);
  if (count < 0) return critic;
  whole = ReadLines<CriticClickable>(file, block, "#NUMCLICKABLES", "clickable", count, ReadClickable, notice,
                                     &critic.clickables) &&
          whole;
  critic.found = whole;
  return critic;
}

SceneObjects ReadObjects(FILE* file, const SceneBlock& block, CBadFileNotice* notice) {
  SceneObjects result;
  const int count = ReadBlockCount(file, block, "#NUMOBJECTS", 1, kMaxSceneObjects, notice);
  bool whole = count >= 0 && ReadLines<SceneObjectLine>(file, block, "#NUMOBJECTS", "object", count, ReadObjectLine,
                                                        notice, &result.objects);
  if (SeekInBlock(file, block, "#BGR", notice)) {
    result.background = ReadName(file);
    result.secondBackground = ReadName(file);
    result.thirdPicture = ReadName(file);
    if (result.background.empty() || result.secondBackground.empty() || result.thirdPicture.empty()) {
      notice->Fault(block.tag + " #BGR needs three pictures");
      whole = false;
    }
  } else {
    whole = false;
  }
  // Without these only the fade is skipped and the movie maker is told no
  // name: the scene can still be built.
  ReadBlockName(file, block, "#FADE", notice, &result.fade);
  ReadBlockName(file, block, "#MOVIE", notice, &result.movie);
  result.found = whole;
  return result;
}

}  // namespace

FILE* OpenCompositionData() {
  FILE* file = platform::OpenFile(kCompositionDataFile, "rt");
  if (file == nullptr) {
    LogLine("COMPOSITIONGAME - cannot open ", kCompositionDataFile);
    CBadFileNotice(kCompositionDataName).Refusal(kCompositionNoFileMessage);
  }
  return file;
}

CompositionSettings ReadCompositionSettings(FILE* file, CBadFileNotice* notice, bool* usable) {
  CompositionSettings s;
  *usable = true;
  s.leftX = ReadSetting(file, "#LEFTX", 0, kLastColumn, notice, usable);
  s.topY = ReadSetting(file, "#TOPY", 0, kLastRow, notice, usable);
  s.iconLeftX = ReadSetting(file, "#ICONLEFTX", 0, kLastColumn, notice, usable);
  s.iconTopY = ReadSetting(file, "#ICONTOPY", 0, kLastRow, notice, usable);
  s.posTolerance = ReadSetting(file, "#POSTOLERANCE", 0, kMostTolerance, notice, usable);
  s.sizeTolerance = ReadSetting(file, "#SIZETOLERANCE", 0, kMostTolerance, notice, usable);
  s.deltaPercent = ReadSetting(file, "#DELTAPERCENTINCREMENT", 1, kMostDeltaPercent, notice, usable);
  ReadPlace(file, "#CRITICBADPOS", &s.criticBadX, &s.criticBadY, notice, usable);
  ReadPlace(file, "#CRITICGOODPOS", &s.criticGoodX, &s.criticGoodY, notice, usable);
  // Read last, so that the message names first what leaves scenes out.
  s.msgCountdown = ReadOptionalSetting(file, "#MSGCTDN", kMostWrongDrops, notice);
  s.noAnswerTimeLimit = ReadOptionalSetting(file, "#NOANSWERTIMELIMIT", kMostAnswerSeconds, notice);
  return s;
}

SceneHome ReadSceneHome(FILE* file, int scene, CBadFileNotice* notice) {
  return ReadHome(file, FindSceneBlock(file, scene, notice), notice);
}

SceneCritic ReadSceneCritic(FILE* file, int scene, CBadFileNotice* notice) {
  return ReadCritic(file, FindSceneBlock(file, scene, notice), notice);
}

SceneObjects ReadSceneObjects(FILE* file, int scene, CBadFileNotice* notice) {
  return ReadObjects(file, FindSceneBlock(file, scene, notice), notice);
}

CompositionData ReadCompositionData(FILE* file, CBadFileNotice* notice) {
  CompositionData data;
  if (file == nullptr) return data;
  data.settings = ReadCompositionSettings(file, notice, &data.settingsUsable);
  for (int scene = 1; scene <= kCompositionScenes; ++scene) {
    SceneData& s = data.scenes[static_cast<size_t>(scene - 1)];
    const SceneBlock block = FindSceneBlock(file, scene, notice);
    if (block.Found()) {
      s.home = ReadHome(file, block, notice);
      s.critic = ReadCritic(file, block, notice);
      s.objects = ReadObjects(file, block, notice);
      s.usable = data.settingsUsable && s.home.found && s.critic.found && s.objects.found;
    }
    if (!s.usable) LogLine("COMPOSITIONGAME - scene ", scene, " is left out");
  }
  return data;
}
