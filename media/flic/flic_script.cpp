// CFlcPlay: the ".fls" script and opening the animation it names.
#include <algorithm>
#include <array>

#include "media/flic/flic_play.h"
#include "platform/files.h"
#include "common/paths/data_paths.h"
#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/tagged_text.h"

namespace {

// The grey every palette entry holds until the animation's first palette.
constexpr flic::PaletteColor kPresetColor{125, 142, 120};

// Opens `path`, showing `message` and the path with Retry while it fails;
// null when the user gives up.
FILE* OpenWithRetry(const std::string& path, const char* mode, const char* message) {
  for (;;) {
    FILE* file = platform::OpenFile(path, mode);
    if (file != nullptr) return file;
    const std::string text = message + path;
    LogLine(message, path);
    if (ShowMessageBox(text.c_str(), 0, 1) != IDRETRY) return nullptr;
  }
}

long FileSize(FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
  return size;
}

}  // namespace

bool CFlcPlay::ReadScript(FILE* script, const std::string& folder, int defaultTransparentIndex,
                          const std::string& scriptName) {
  CBadFileNotice notice(scriptName);
  std::array<char, kSoundNameSize> word{};
  m_flicPath = folder;
  const bool named = SeekStringOnFile(script, "#FLICFILENAME", kSeekFromStart) >= 0 &&
                     ReadNextWord(script, word.data(), word.size()) > 0;
  if (named) {
    m_flicPath += word.data();
  } else {
    // Without the animation's name there is nothing to open.
    notice.MissingTag("#FLICFILENAME");
  }

  m_state.transparentIndex = defaultTransparentIndex;
  if (SeekStringOnFile(script, "#TRANSPARENT_COLOR_INDEX", kSeekFromStart) >= 0) {
    // Any value but -1 only says "transparent": the index itself is found
    // again (colour 2, 2, 2) when the palette arrives.
    int value = 0;
    ReadNextInt(script, &value);
    m_state.transparentIndex = value;
  }

  m_sounds.clear();
  int count = 0;
  // The count follows the section tag; without the tag it is looked for in
  // the whole script.
  const bool section = SeekStringOnFile(script, "#SOUNDEF", kSeekFromStart) >= 0;
  if (SeekStringOnFile(script, "#NUMSOUNDS", section ? kSeekFromHere : kSeekFromStart) < 0 ||
      !ReadNextInt(script, &count)) {
    notice.MissingTag("#NUMSOUNDS");
    count = 0;
  } else if (count < 0) {
    notice.OutOfRange("#NUMSOUNDS", count, 0, kMaxSounds);
  }
  if (count > kMaxSounds) {
    ShowMessageBox("Too many sounds in flic script\nThis program will ignore some of the sounds.");
    count = kMaxSounds;
  }
  for (int i = 0; i < count; ++i) {
    ScriptSound sound;
    if (ReadNextWord(script, word.data(), word.size()) == 0 || !ReadNextInt(script, &sound.frame)) {
      notice.CountNotHeld("#NUMSOUNDS", count, i);
      break;
    }
    sound.name = word.data();
    m_sounds.push_back(std::move(sound));
  }

  m_nX = 0;
  m_nY = 0;
  ReadIntPairOnFile(script, "#POSITION", &m_nX, &m_nY, kSeekFromStart);
  // A position far off the screen stays off it, but is held where adding
  // the animation's size to it cannot overflow.
  m_nX = std::clamp(m_nX, -kFarOffScreen, kFarOffScreen);
  m_nY = std::clamp(m_nY, -kFarOffScreen, kFarOffScreen);
  return named;
}

int CFlcPlay::OpenScript(const char* scriptName, int clipWidth, int clipHeight, CDirectSoundInterface* sound,
                         int defaultTransparentIndex, int /*reserved1*/, int /*reserved2*/, int /*reserved3*/,
                         int useNavFolder) {
  // A player opened again lets its old animation go; its buffers stay for
  // the new one.
  if (m_pFile != nullptr) {
    std::fclose(m_pFile);
    m_pFile = nullptr;
  }
  m_bEnded = false;
  ++m_nOpenCount;

  const std::string folder = useNavFolder ? ::GetNavFlicPath() : ::GetFlicPath();
  const std::string scriptPath = folder + (scriptName ? scriptName : "");
  FILE* script = OpenWithRetry(scriptPath, "r", "Can't open flic script:\n");
  if (script == nullptr) return FailOpen();
  const bool named = ReadScript(script, folder, defaultTransparentIndex, scriptPath);
  std::fclose(script);
  m_pSound = sound;
  if (!named) return FailOpen();

  m_pFile = OpenWithRetry(m_flicPath, "rb", "Can't open flic:\n");
  if (m_pFile == nullptr) return FailOpen();
  m_nFileSize = FileSize(m_pFile);
  m_nCurrentFrame = -1;
  m_nConvertedFrame = -1;
  m_nClipWidth = clipWidth;
  m_nClipHeight = clipHeight;
  m_bSoundPlayed = 0;
  m_state.palette.fill(kPresetColor);
  if (m_nFileSize < 0 || !ReadHeader()) return FailOpen();
  return 1;
}

int CFlcPlay::FailOpen() {
  Close();
  m_nCurrentFrame = -1;
  m_nLastFrame = -1;
  return 0;
}
