// Reading name.dat: the world's part, then one continent's section at a time.
#include "words/namegame/name_data.h"

#include <algorithm>
#include <cctype>

#include "common/bad_file.h"
#include "common/tagged_text.h"

namespace {

// A word after the current position, cut to `size` - 1 characters; "" at
// the end of the file.
std::string ReadWord(FILE* file, int size) {
  // One place is kept for the terminating zero, so a size of 15 yields names of up to 14
  // characters.
  std::vector<char> buffer(static_cast<size_t>(size), '\0');
  if (ReadNextWord(file, buffer.data(), buffer.size()) == 0) return "";
  return std::string(buffer.data());
}

// Size 2 leaves room for one character and the zero, so the word "abc" gives 'a'. At the end of
// the file the letter is a space.
char ReadLetter(FILE* file) {
  const std::string word = ReadWord(file, 2);
  return word.empty() ? ' ' : word[0];
}

// The tag's position within [start, end) of the file (end -1: to its end),
// the file left just after it; -1 when it is not there.
long FindBetween(FILE* file, const char* tag, long start, long end) {
  // Searches forward from `start` and then turns down a hit beyond `end`, so a tag of a later
  // section counts as missing. After -1 the file may stand anywhere, so callers must not read on
  // from there.
  if (std::fseek(file, start, SEEK_SET) != 0) return -1;
  const long at = SeekStringOnFile(file, tag, kSeekFromHere);
  if (at < 0 || (end >= 0 && at > end)) return -1;
  return at;
}

// The number after the tag under the parent; `fallback` when either is missing.
int IntInParent(FILE* file, const char* tag, const char* parent, int fallback) {
  // Callers choose the fallback to suit their next check: 0 for positions, but -1 for #NUMNAMES,
  // so that a missing tag fails the range test.
  if (SeekStringOnFileInParent(file, tag, parent, kSeekFromStart) < 0) return fallback;
  int value = fallback;
  ReadNextInt(file, &value);
  return value;
}

int IntBetween(FILE* file, const char* tag, long start, long end, int fallback) {
  if (FindBetween(file, tag, start, end) < 0) return fallback;
  int value = fallback;
  ReadNextInt(file, &value);
  return value;
}

// An empty result covers both a missing tag and a tag with nothing after it.
std::string WordBetween(FILE* file, const char* tag, long start, long end) {
  if (FindBetween(file, tag, start, end) < 0) return "";
  return ReadWord(file, kNameWordSize);
}

// Where the list of continents ends: the sections are looked for after it.
long ContinentListEnd(FILE* file, const NameWorldData& world) {
  // With two continents this finds #CONTINENT2 and reads past the section name behind it. Section
  // names stand in the list as well as at their sections, so a search from the file's start would
  // stop in the list. The result 0 means the last entry was not found.
  const std::string last = "#CONTINENT" + std::to_string(world.continents.size());
  if (SeekStringOnFileInParent(file, last.c_str(), "#CONTINENTS", kSeekFromStart) < 0) return 0;
  ReadWord(file, kNameWordSize);
  return std::ftell(file);
}

// Reads one record in its fixed order from where the file stands. The position carries over from
// record to record, so a field added or dropped here shifts everything after it.
bool ReadArea(FILE* file, NameArea& area) {
  if (!ReadNextInt(file, &area.value)) return false;
  area.letter = ReadLetter(file);
  area.name = ReadWord(file, kNameAreaNameSize);
  area.picture = ReadWord(file, kNameWordSize);
  if (!ReadNextInt(file, &area.x) || !ReadNextInt(file, &area.y)) return false;
  for (char& shown : area.shownLetters) shown = ReadLetter(file);
  area.wave = ReadWord(file, kNameWaveSize);
  // The number is not kept, but it has to be read, or the next record would take it for its mask
  // value.
  int closing = 0;
  if (!ReadNextInt(file, &closing)) return false;
  return !area.name.empty() && !area.picture.empty() && !area.wave.empty();
}

}  // namespace

bool NameBeginsWith(const std::string& name, char letter) {
  if (name.empty()) return false;
  // The casts keep characters above 127 from reaching tolower as negative values, which it does
  // not accept.
  return std::tolower(static_cast<unsigned char>(name[0])) == std::tolower(static_cast<unsigned char>(letter));
}

// Reading goes on after a part that fails, so the caller must look at `problem` before using the
// result.
NameWorldData ReadNameWorld(FILE* file) {
  NameWorldData world;
  if (file == nullptr) {
    world.problem = "no data file";
    return world;
  }
  world.left = IntInParent(file, "#LEFT", "#WORLD", 0);
  world.top = IntInParent(file, "#TOP", "#WORLD", 0);

  // Counts the file does not hold are said once; what was read is used.
  CBadFileNotice notice(kNameDataFile);
  // Finding the count also leaves the file at the first name, so nothing may move the file between
  // this and the loop.
  const int people = IntInParent(file, "#NUMNAMES", "#PORTRAIT", -1);
  if (people >= 1 && people <= kNameMaxPeople) {
    for (int n = 0; n < people; ++n) {
      std::string name = ReadWord(file, kNamePersonSize);
      // A word beginning with # is taken as the next tag, so the list is shorter than its count.
      // With #NUMNAMES 8 and six names, the notice gets 8 and 6, and the six are used.
      if (name.empty() || name[0] == '#') {
        notice.CountNotHeld("#NUMNAMES", people, n);
        break;
      }
      world.people.push_back(std::move(name));
    }
  } else {
    world.problem = "#NUMNAMES is not 1 to 52";
  }
  world.portraitX = IntInParent(file, "#LEFTX", "#PORTRAIT", 0);
  world.portraitY = IntInParent(file, "#TOPY", "#PORTRAIT", 0);

  world.figureX = IntInParent(file, "#LEFTX", "#TALKING", 0);
  if (SeekStringOnFileInParent(file, "#TOPY", "#TALKING", kSeekFromStart) >= 0) {
    for (int& y : world.figureY) ReadNextInt(file, &y);
  }
  const int alternates = IntInParent(file, "#NUMALTERNATES", "#TALKING", -1);
  // A missing count is -1 and skips the loop, and 99 caps a very large one. The first figure
  // without a picture ends the list, so without #TALK2 a #TALK3 is not read.
  for (int t = 1; t <= std::min(alternates, 99); ++t) {
    const std::string tag = "#TALK" + std::to_string(t);
    NameTalker talker;
    if (SeekStringOnFileInParent(file, tag.c_str(), "#TALKING", kSeekFromStart) >= 0) {
      talker.picture = ReadWord(file, kNameWordSize);
      talker.letter = ReadLetter(file);
    }
    if (talker.picture.empty()) {
      notice.CountNotHeld("#NUMALTERNATES", alternates, t - 1);
      break;
    }
    world.talkers.push_back(std::move(talker));
  }
  // An earlier problem is left in place, so the message gives the first reason found.
  if (world.problem.empty() && world.talkers.size() < static_cast<size_t>(kNameFigures)) {
    world.problem = "fewer than three #TALK figures";
  }

  const int continents = IntInParent(file, "#NUMCONTINENTS", "#CONTINENTS", 0);
  // Stopping at the first gap keeps the numbering unbroken: continent c is element c - 1, which
  // ReadNameContinent relies on.
  for (int c = 1; c <= std::min(continents, 99); ++c) {
    const std::string tag = "#CONTINENT" + std::to_string(c);
    std::string section;
    if (SeekStringOnFileInParent(file, tag.c_str(), "#CONTINENTS", kSeekFromStart) >= 0) {
      section = ReadWord(file, kNameWordSize);
    }
    if (section.empty()) {
      notice.CountNotHeld("#NUMCONTINENTS", continents, c - 1);
      break;
    }
    world.continents.push_back(std::move(section));
  }
  if (world.problem.empty() && world.continents.empty()) world.problem = "it lists no continent under #CONTINENTS";
  return world;
}

// A count of 0 also gives 1, which ReadNameContinent then turns down as beyond the list.
int NameContinentToPlay(int index, int count) {
  if (index < 1 || index > count) return 1;
  return index;
}

// Finds the span of the section first, then looks up its tags inside that span. On false `out` may
// hold part of the continent; on true `problem` is left untouched.
bool ReadNameContinent(FILE* file, const NameWorldData& world, int number, NameContinent& out, std::string& problem) {
  out = NameContinent{};
  if (file == nullptr || number < 1 || number > static_cast<int>(world.continents.size())) {
    problem = world.problem.empty() ? "continent " + std::to_string(number) + " is not listed under #CONTINENTS"
                                    : world.problem;
    return false;
  }
  out.section = world.continents[static_cast<size_t>(number - 1)];
  const long listEnd = ContinentListEnd(file, world);
  const long start = FindBetween(file, out.section.c_str(), listEnd, -1);
  if (start < 0) {
    problem = "the continent " + out.section + " has no section";
    return false;
  }
  // The section ends where the next one after it begins.
  long end = -1;
  // Takes the nearest other section behind this one, so sections may stand in any order. With
  // starts at 400, 900 and 1500, the one at 400 ends at 900, and the one at 1500 keeps -1 and runs
  // to the file's end.
  for (const std::string& other : world.continents) {
    if (other == out.section) continue;
    const long at = FindBetween(file, other.c_str(), listEnd, -1);
    if (at > start && (end < 0 || at < end)) end = at;
  }
  if (FindBetween(file, "#AREAS", start, end) < 0) {
    problem = "the continent " + out.section + " has no #AREAS";
    return false;
  }
  // Checked after the section and its #AREAS tag, so a continent lacking those gets its own
  // message before the world's.
  if (!world.problem.empty()) {
    problem = world.problem;
    return false;
  }
  const int areas = IntBetween(file, "#NUMAREAS", start, end, -1);
  if (areas < 1 || areas > kNameMaxAreas) {
    problem = "the continent " + out.section + " has a #NUMAREAS that is not 1 to 10";
    return false;
  }
  // Looking up #NUMAREAS moved the file, so #AREAS is sought again to stand at the first record.
  FindBetween(file, "#AREAS", start, end);
  for (int a = 0; a < areas; ++a) {
    NameArea area;
    if (!ReadArea(file, area)) {
      problem = "the continent " + out.section + " has an area line " + std::to_string(a + 1) + " that cannot be read";
      return false;
    }
    if (area.value < 1 || area.value > 255) {
      problem = "the continent " + out.section + " has an area mask value outside 1 to 255";
      return false;
    }
    const auto named = [&area](const std::string& person) { return NameBeginsWith(person, area.letter); };
    // One name is enough, in either case: ANNA serves an area with the letter a. A letter without
    // a name rejects the whole continent.
    if (std::none_of(world.people.begin(), world.people.end(), named)) {
      problem = "the continent " + out.section + " has no name for the letter " + area.letter;
      return false;
    }
    out.areas.push_back(std::move(area));
  }
  // Kept as a string because the table below must tell a missing tag from a letter that was read.
  const std::string letter = WordBetween(file, "#LASTLETTER", start, end);
  out.lastLetter = letter.empty() ? ' ' : letter[0];
  if (FindBetween(file, "#BITMAPS", start, end) >= 0) {
    out.mapPicture = ReadWord(file, kNameWordSize);
    out.maskPicture = ReadWord(file, kNameWordSize);
  }
  out.introVoice = WordBetween(file, "#INTROVOICE", start, end);
  out.mapStagePicture = WordBetween(file, "#MAPPICTURE", start, end);
  out.mapObject = WordBetween(file, "#MAP", start, end);
  out.mapVoice = WordBetween(file, "#MAPVOICE", start, end);
  out.mapEndVoice = WordBetween(file, "#MAPENDVOICE", start, end);
  out.mapEndVoice2 = WordBetween(file, "#MAPENDVOICE2", start, end);
  // The pictures and voices the continent shows and plays: one missing is
  // said, and the continent is played without it.
  CBadFileNotice notice(kNameDataFile);
  // #BITMAPS is judged by its mask alone: the mask is read after the map, so when the file ends
  // before the map the mask is empty too.
  const std::pair<const char*, const std::string*> named[] = {
      {"#BITMAPS", &out.maskPicture},       {"#INTROVOICE", &out.introVoice}, {"#MAPPICTURE", &out.mapStagePicture},
      {"#MAP", &out.mapObject},             {"#MAPVOICE", &out.mapVoice},     {"#MAPENDVOICE", &out.mapEndVoice},
      {"#MAPENDVOICE2", &out.mapEndVoice2}, {"#LASTLETTER", &letter}};
  for (const auto& [tag, value] : named) {
    if (value->empty()) notice.MissingTag((out.section + " " + tag).c_str());
  }
  return true;
}
