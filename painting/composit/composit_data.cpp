// Reading composit.dat: the global tags, then a scene's home icon, critic
// and objects, each from the scene's own block.
#include "painting/composit/composit_data.h"

#include <algorithm>
#include <array>

#include "common/tagged_text.h"
#include "platform/files.h"

namespace {

// A name after the current position, cut to the name buffer; "" at the end
// of the file.
std::string ReadName(FILE* file) {
  std::array<char, kCompositionNameSize> buffer{};
  if (ReadNextWord(file, buffer.data(), buffer.size()) == 0) return "";
  return std::string(buffer.data());
}

bool ReadInt(FILE* file, int* value) { return ReadNextInt(file, value); }

std::string SceneTag(int scene) { return "#SCENE" + std::to_string(scene); }

// Finds the scene's tag below "#SCENES"; the file is then just after it.
// The position, or -1 with the missing tag's message.
long SeekScene(FILE* file, int scene, CompositionMessages* messages) {
  const std::string tag = SceneTag(scene);
  const long at = SeekStringOnFileInParent(file, tag.c_str(), "#SCENES", kSeekFromStart);
  if (at < 0) messages->push_back(MissingTagMessage(tag));
  return at;
}

// Finds `tag` after the current position. When it is not there the file
// goes back to `from`, so the tags after it are still looked for there.
bool SeekAfter(FILE* file, const char* tag, long from) {
  if (SeekStringOnFile(file, tag, kSeekFromHere) >= 0) return true;
  std::fseek(file, from, SEEK_SET);
  return false;
}

// A count read after its tag: below 0 is 0, above `most` is cut there with
// a message naming what was cut.
int BoundedCount(int count, int most, int scene, const char* what, CompositionMessages* messages) {
  if (count < 0) return 0;
  if (count <= most) return count;
  messages->push_back({"Scene " + std::to_string(scene) + " lists " + std::to_string(count) + " " + what + ":",
                       "only the first " + std::to_string(most) + " are used."});
  return most;
}

void ReportShortList(int scene, size_t read, int count, const char* what, CompositionMessages* messages) {
  if (static_cast<int>(read) == count) return;
  messages->push_back({"Scene " + std::to_string(scene) + ": only " + std::to_string(read) + " of " +
                       std::to_string(count) + " " + what + " could be read."});
}

// "%s %d %d %s %d %d %s %s"
bool ReadClickable(FILE* file, CriticClickable* c) {
  c->badPicture = ReadName(file);
  if (c->badPicture.empty() || !ReadInt(file, &c->badX) || !ReadInt(file, &c->badY)) return false;
  c->goodPicture = ReadName(file);
  if (c->goodPicture.empty() || !ReadInt(file, &c->goodX) || !ReadInt(file, &c->goodY)) return false;
  c->question = ReadName(file);
  c->answer = ReadName(file);
  return !c->answer.empty();
}

// "%s %s %d %d %d %d"
bool ReadObjectLine(FILE* file, SceneObjectLine* o) {
  o->icon = ReadName(file);
  o->picture = ReadName(file);
  return !o->picture.empty() && ReadInt(file, &o->targetX) && ReadInt(file, &o->targetY) &&
         ReadInt(file, &o->minWidth) && ReadInt(file, &o->maxWidth);
}

}  // namespace

CompositionMessage MissingTagMessage(const std::string& tag) { return {"ERROR: Tag ", tag, "not found."}; }

FILE* OpenCompositionData(CompositionMessages* messages) {
  FILE* file = platform::OpenFile(kCompositionDataFile, "rt");
  if (file == nullptr) messages->push_back({kCompositionNoFileMessage});
  return file;
}

CompositionSettings ReadCompositionSettings(FILE* file) {
  CompositionSettings s;
  if (file == nullptr) return s;
  s.msgCountdown = ReadIntOnFile(file, "#MSGCTDN", kSeekFromStart);
  s.noAnswerTimeLimit = ReadIntOnFile(file, "#NOANSWERTIMELIMIT", kSeekFromStart);
  s.leftX = ReadIntOnFile(file, "#LEFTX", kSeekFromStart);
  s.topY = ReadIntOnFile(file, "#TOPY", kSeekFromStart);
  s.iconLeftX = ReadIntOnFile(file, "#ICONLEFTX", kSeekFromStart);
  s.iconTopY = ReadIntOnFile(file, "#ICONTOPY", kSeekFromStart);
  s.posTolerance = ReadIntOnFile(file, "#POSTOLERANCE", kSeekFromStart);
  s.sizeTolerance = ReadIntOnFile(file, "#SIZETOLERANCE", kSeekFromStart);
  s.deltaPercent = ReadIntOnFile(file, "#DELTAPERCENTINCREMENT", kSeekFromStart);
  ReadIntPairOnFile(file, "#CRITICBADPOS", &s.criticBadX, &s.criticBadY, kSeekFromStart);
  ReadIntPairOnFile(file, "#CRITICGOODPOS", &s.criticGoodX, &s.criticGoodY, kSeekFromStart);
  return s;
}

SceneHome ReadSceneHome(FILE* file, int scene, CompositionMessages* messages) {
  SceneHome home;
  if (file == nullptr) return home;
  const long at = SeekScene(file, scene, messages);
  if (at < 0) return home;
  if (!SeekAfter(file, "#HOME", at)) {
    messages->push_back(MissingTagMessage("#HOME"));
    return home;
  }
  home.strip = ReadName(file);
  ReadInt(file, &home.x);
  ReadInt(file, &home.y);
  home.found = !home.strip.empty();
  return home;
}

SceneCritic ReadSceneCritic(FILE* file, int scene, CompositionMessages* messages) {
  SceneCritic critic;
  if (file == nullptr) return critic;
  const long sceneAt = SeekScene(file, scene, messages);
  if (sceneAt < 0) return critic;
  if (!SeekAfter(file, "#CRITIC", sceneAt)) {
    messages->push_back(MissingTagMessage("#CRITIC"));
    return critic;
  }
  critic.found = true;
  const long at = std::ftell(file);
  if (SeekAfter(file, "#BAD", at)) {
    critic.bad = ReadName(file);
  } else {
    messages->push_back({"Can't find bad critic picture"});
  }
  if (SeekAfter(file, "#GOOD", at)) {
    critic.good = ReadName(file);
  } else {
    messages->push_back({"Can't find good critic picture"});
  }
  if (SeekAfter(file, "#INTROVOICE", at)) {
    critic.introVoice = ReadName(file);
  } else {
    messages->push_back({"Can't find critic intro voice"});
  }
  int count = 0;
  if (!SeekAfter(file, "#NUMCLICKABLES", at) || !ReadInt(file, &count)) {
    messages->push_back({"Can't find num clickables"});
    return critic;
  }
  count = BoundedCount(count, kMaxCriticClickables, scene, "clickables", messages);
  for (int i = 0; i < count; ++i) {
    CriticClickable clickable;
    if (!ReadClickable(file, &clickable)) break;
    critic.clickables.push_back(std::move(clickable));
  }
  ReportShortList(scene, critic.clickables.size(), count, "clickables", messages);
  return critic;
}

SceneObjects ReadSceneObjects(FILE* file, int scene, CompositionMessages* messages) {
  SceneObjects result;
  if (file == nullptr) return result;
  const long at = SeekScene(file, scene, messages);
  if (at < 0) return result;
  int count = 0;
  if (SeekAfter(file, "#NUMOBJECTS", at) && ReadInt(file, &count)) {
    count = BoundedCount(count, kMaxSceneObjects, scene, "objects", messages);
    for (int i = 0; i < count; ++i) {
      SceneObjectLine line;
      if (!ReadObjectLine(file, &line)) break;
      result.objects.push_back(std::move(line));
    }
    ReportShortList(scene, result.objects.size(), count, "objects", messages);
  } else {
    messages->push_back(MissingTagMessage("#NUMOBJECTS"));
  }
  if (SeekAfter(file, "#BGR", at)) {
    result.background = ReadName(file);
    result.secondBackground = ReadName(file);
    result.thirdPicture = ReadName(file);
  } else {
    messages->push_back(MissingTagMessage("#BGR"));
  }
  const std::string tag = SceneTag(scene);
  if (SeekStringOnFileInParent(file, "#FADE", tag.c_str(), kSeekFromStart) >= 0) {
    result.fade = ReadName(file);
  } else {
    messages->push_back(MissingTagMessage("#FADE"));
  }
  if (SeekStringOnFileInParent(file, "#MOVIE", tag.c_str(), kSeekFromStart) >= 0) {
    result.movie = ReadName(file);
  } else {
    messages->push_back(MissingTagMessage("#MOVIE"));
  }
  return result;
}
