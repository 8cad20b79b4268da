// Lip-sync of the guides: a guide moves its mouth while the clip the voice
// queue started last has a file name beginning with one of the guide's two
// letters (its upper- and lower-case initial), so each guide talks only over
// its own voice clips.
#pragma once

enum class LipSyncState {
  kQueueIdle,   // the voice queue is not active
  kNotStarted,  // active, but no clip has started yet
  kOwnClip,     // the clip last started is the guide's
  kOtherClip,   // the clip last started belongs to someone else
};

// Where the voice queue stands for a guide with the given letters.
LipSyncState GetLipSyncState(char upperLetter, char lowerLetter);
