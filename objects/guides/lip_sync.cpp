#include "objects/guides/lip_sync.h"

#include "media/sound/sound_queue.h"
#include "common/utilities.h"

LipSyncState GetLipSyncState(char upperLetter, char lowerLetter) {
  if (!gSoundQueueActive) return LipSyncState::kQueueIdle;
  if (GetSoundQueuePosition() <= 0) return LipSyncState::kNotStarted;
  // item[position - 1]: the slot's file name for an id item, else the
  // queue's own name.
  const char initial = GetFileNameInitial(GetLastStartedClipName());
  if (initial != 0 && (initial == upperLetter || initial == lowerLetter)) return LipSyncState::kOwnClip;
  return LipSyncState::kOtherClip;
}
