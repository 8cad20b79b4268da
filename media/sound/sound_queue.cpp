#include "media/sound/sound_queue.h"

#include <algorithm>
#include <array>
#include <string>

#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_names.h"
#include "common/debug_log.h"

int gSoundQueueActive = 0;

namespace {

// One clip: id >= 0 a sound of the queue's interface, id < 0 a file name.
struct QueuedClip {
  int id = -1;
  std::string name;  // upper-cased, file-name items only
  std::string file;  // the name as given, which is read and named in messages
};

CDirectSoundInterface* gQueueSound = nullptr;
std::array<QueuedClip, kMaxQueuedClips> gQueue;
int gQueueLast = -1;
int gQueuePosition = 0;

// Reads up to `count` items from `args` into `clips`; an item is an id, or
// a negative number followed by a name. Stops where the list runs out.
int ReadItems(int count, const SoundArgs& args, std::array<QueuedClip, kMaxQueuedClips>* clips,
              int first, int room) {
  int written = 0;
  size_t a = 0;
  while (written < count && written < room && a < args.size()) {
    const SoundArg& arg = args[a++];
    QueuedClip clip;
    if (arg.isName) {
      // A name without its -1 in front still names a file.
      clip.file = arg.name;
    } else if (arg.id >= 0) {
      clip.id = arg.id;
    } else {
      if (a >= args.size() || !args[a].isName) break;
      clip.file = args[a++].name;
    }
    clip.name = UpperCased(clip.file);
    (*clips)[first + written] = std::move(clip);
    ++written;
  }
  return written;
}

bool ClipPlays(const QueuedClip& clip) {
  if (clip.id >= 0) return gQueueSound != nullptr && gQueueSound->IsSoundPlaying(clip.id);
  return IsGlobalSoundPlaying(clip.name.c_str());
}

}  // namespace

void InitSoundQueue(CDirectSoundInterface* sound) {
  gQueueSound = sound;
  gQueueLast = -1;
  gQueuePosition = 0;
  gSoundQueueActive = 0;
}

CDirectSoundInterface* GetSoundQueueInterface() { return gQueueSound; }

int PlaySoundQueueList(int count, const SoundArgs& items) {
  if (count > kMaxQueuedClips) {
    LogLine("PlaySoundQueue: ", count, " items, only the first ", kMaxQueuedClips, " are queued");
  }
  const int written = ReadItems(std::max(count, 0), items, &gQueue, 0, kMaxQueuedClips);
  gQueuePosition = 0;
  gQueueLast = written - 1;
  gSoundQueueActive = 1;
  return count <= kMaxQueuedClips ? count - 1 : gQueueLast;
}

void AppendSoundQueueList(int count, const SoundArgs& items) {
  if (count < 0) return;
  const int first = gQueueLast + 1;
  if (first + count > kMaxQueuedClips) {
    LogLine("AppendSoundQueue: ", count, " items do not fit after ", first, "; none added");
    return;
  }
  std::array<QueuedClip, kMaxQueuedClips> clips;
  const int written = ReadItems(count, items, &clips, 0, count);
  for (int i = 0; i < written; ++i) gQueue[first + i] = std::move(clips[i]);
  gQueueLast += written;
  gSoundQueueActive = 1;
}

void ClearSoundQueue() {
  gQueueLast = -1;
  gQueuePosition = 0;
  gSoundQueueActive = 0;
}

void StopSoundQueue() {
  for (int i = 0; i <= gQueueLast; ++i) {
    const QueuedClip& clip = gQueue[i];
    if (!ClipPlays(clip)) continue;
    if (clip.id >= 0) {
      gQueueSound->StopSound(clip.id);
    } else {
      StopSingleGlobalSound(clip.name.c_str());
    }
  }
}

void CancelSoundQueue() {
  if (!gSoundQueueActive) return;
  for (int i = 0; i <= gQueueLast; ++i) {
    const QueuedClip& clip = gQueue[i];
    if (clip.id >= 0 && ClipPlays(clip)) {
      gQueueSound->StopSound(clip.id);
      break;
    }
  }
  ClearSoundQueue();
}

void ServiceSoundQueue() {
  if (gQueuePosition > gQueueLast) {
    if (!IsSoundQueuePlaying()) gSoundQueueActive = 0;
    return;
  }
  if (IsSoundQueuePlaying() || !gSoundQueueActive) return;
  // A clip that cannot be played counts as started: the queue moves on
  // at the next frame.
  const QueuedClip& clip = gQueue[gQueuePosition];
  if (clip.id >= 0) {
    if (gQueueSound != nullptr) gQueueSound->PlaySound(clip.id);
  } else {
    PlaySingleGlobalSound(clip.file.c_str());
  }
  ++gQueuePosition;
}

bool IsSoundQueuePlaying() {
  for (int i = 0; i <= gQueueLast; ++i) {
    if (ClipPlays(gQueue[i])) return true;
  }
  return false;
}

bool IsSoundQueueActive() { return gSoundQueueActive != 0; }

int GetSoundQueuePosition() { return gQueuePosition; }

int GetSoundQueueLast() { return gQueueLast; }

const char* GetSoundQueueItemName(int index) {
  if (index < 0 || index > gQueueLast) return "";
  const QueuedClip& clip = gQueue[index];
  if (clip.id >= 0) return gQueueSound ? gQueueSound->GetSoundName(clip.id) : "";
  return clip.name.c_str();
}

const char* GetLastStartedClipName() { return GetSoundQueueItemName(gQueuePosition - 1); }
