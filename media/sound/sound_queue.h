// The voice-clip queue: up to 30 clips (sound ids of the queue's interface,
// or wave file names played through the global sound cache) started
// strictly one after another from the frame loop. A clip starts only on a
// frame after every earlier clip has ended; screens wait on
// gSoundQueueActive, which falls on the first frame after the last clip.
#pragma once

#include <utility>

#include "media/sound/sound_args.h"

class CDirectSoundInterface;

constexpr int kMaxQueuedClips = 30;

// 1 from the moment a queue is set until its last clip has ended or it is cleared.
extern int gSoundQueueActive;

// The interface for id items; empties the queue.
void InitSoundQueue(CDirectSoundInterface* sound);
CDirectSoundInterface* GetSoundQueueInterface();

// PlaySoundQueue(3, 6, -1, "audio\\p38037.wav", 7): replaces the queue
// (a clip already sounding is not stopped) and makes it active. Items past
// the 30th are left out. Returns count - 1.
int PlaySoundQueueList(int count, const SoundArgs& items);
template <typename... Items>
int PlaySoundQueue(int count, Items&&... items) {
  return PlaySoundQueueList(count, SoundArgs{SoundArg(std::forward<Items>(items))...});
}
// Appends after the last item; an append that does not fit in the 30 is
// left out whole and changes nothing.
void AppendSoundQueueList(int count, const SoundArgs& items);
template <typename... Items>
void AppendSoundQueue(int count, Items&&... items) {
  AppendSoundQueueList(count, SoundArgs{SoundArg(std::forward<Items>(items))...});
}
// Empties the queue and makes it idle; nothing is stopped.
void ClearSoundQueue();
// Stops the items that sound; the queue is kept.
void StopSoundQueue();
// When active: stops the first id item that sounds, then clears.
void CancelSoundQueue();
// The per-frame step: starts the next clip when none sounds, and makes the
// queue idle on the first frame after its last clip.
void ServiceSoundQueue();
// Whether any item sounds; false when empty.
bool IsSoundQueuePlaying();
// Whether the queue still has work for ServiceSoundQueue (an item to
// start, or its end to note).
bool IsSoundQueueActive();

// The index of the next item to start (0 until the first has started).
int GetSoundQueuePosition();
// Index of the last item, -1 when empty.
int GetSoundQueueLast();
// The file name of item `index`: the interface's slot name of an id item,
// the queue's own name of a file-name item; "" when out of range.
const char* GetSoundQueueItemName(int index);
// The file name of the clip last started (item position - 1); "" when none
// has started. Guides move their lips by its first letter.
const char* GetLastStartedClipName();
