// Small operations that many games share, one body each: the frame gate
// of the picture puzzle, the shared background buffer (made, freed and
// copied to the screen) and the clearing of both screen pages. The others have files of their own: the
// hand cursor (hand_cursor.h), the step machine with its voice and guide
// waits (step_machine.h), the numbered screen steps (screen_steps.h) and the
// ways out of a game, through the brain screen or by the way in
// (leave_game.h), and the frame that an open video paces
// (video_paced_frame.h).
#pragma once

#include <cstdint>

// The frame gate (PICMATCHGAME::IsNextFrameDue): a game runs one frame of
// its screens every `m_nFrameInterval` milliseconds of the program clock
// and advances its clocks by the time that really passed.
struct CFrameGate {
  uint32_t m_nFrameInterval = 50;
  uint32_t m_nLastFrameTime = 0;
  uint32_t m_nElapsed = 0;    // milliseconds since the last frame, at the last look
  uint32_t m_nStepClock = 0;  // the current step's clock
  uint32_t m_nGameClock = 0;  // the game's second clock
  bool m_bFirstFrameDue = false;

  // The frames are counted from now (a game's Start), and the first one is
  // due at once, with nothing elapsed: a new screen shows without waiting a
  // frame interval, and its later frames keep the times they had.
  void StartClock();
  // 1 when the interval has passed since the last frame: the elapsed time
  // is added to both clocks and now becomes the last frame's time. 0
  // otherwise, with only the elapsed time recorded.
  int IsNextFrameDue();
  // Milliseconds of program clock until IsNextFrameDue will say 1 (0 when
  // it would now), so the main loop can sleep until then.
  uint32_t MillisecondsUntilDue() const;
};

// The shared 640x480 background buffer (sBackgroundVB) that an activity's
// Initialize creates and its Release frees: made with the whole buffer as
// its clip, the active buffer kept. Nothing when there is one already; 1
// when there is one afterwards, 0 (logged) when it cannot be made.
int CreateSharedBackgroundBuffer();
// Frees it (the screen buffer made active first when it was the active
// one); nothing without one.
void ReleaseSharedBackgroundBuffer();

// Copies the shared background buffer (sBackgroundVB) into the screen
// buffer: full width, rows 0 to height - 2, to the same place. Nothing
// without a background buffer.
void CopyBackgroundToMainBuffer();

// Clears both pages of the screen to near-black, RGB(8, 8, 8): fills the
// screen buffer, presents it, and fills it again, so the page shown and the
// page drawn next are both clear (a screen's reset before it draws anew).
void ClearScreenPages();
