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
//
// A screen that stands still may say that its next frames would show and
// do nothing new (LeaveOutFramesAhead): until a message is taken, the loop
// may then sleep through them, and the frame that runs after them tells
// how many it stands for (m_nFramesLeftOut), so that what those frames
// count (a blink's draws) moves on as they would have moved it. Frames
// that came on time stand for none, so a loop that looks at every
// millisecond (the virtual clock) runs the same frames as before.
struct CFrameGate {
  // The longest stretch of frames left out ahead: the main loop credits a
  // pass that slept up to a second to the escape delay.
  static constexpr uint32_t kLongestStillStretchMs = 1000;

  uint32_t m_nFrameInterval = 50;
  uint32_t m_nLastFrameTime = 0;
  uint32_t m_nElapsed = 0;    // milliseconds since the last frame, at the last look
  uint32_t m_nStepClock = 0;  // the current step's clock
  uint32_t m_nGameClock = 0;  // the game's second clock
  bool m_bFirstFrameDue = false;
  // Set by a frame that IsNextFrameDue let through: the frames due before
  // it that it stands for (left out ahead and slept through).
  uint32_t m_nFramesLeftOut = 0;

  // The frames are counted from now (a game's Start), and the first one is
  // due at once, with nothing elapsed: a new screen shows without waiting a
  // frame interval, and its later frames keep the times they had.
  void StartClock();
  // 1 when the interval has passed since the last frame: the elapsed time
  // is added to both clocks and now becomes the last frame's time. 0
  // otherwise, with only the elapsed time recorded.
  int IsNextFrameDue();
  // Milliseconds of program clock until IsNextFrameDue will say 1 (0 when
  // it would now), so the main loop can sleep until then; past the frames
  // left out ahead while no message was taken since.
  uint32_t MillisecondsUntilDue() const;
  // After a frame: the next `frames` frames (at most a second's) would
  // show and do nothing new, unless a message comes first.
  void LeaveOutFramesAhead(uint32_t frames);
  // The most frames LeaveOutFramesAhead takes.
  uint32_t MostFramesAhead() const;

 private:
  // The frames left out ahead, valid while MessagesTaken() is still
  // m_nMessagesWhenPlanned.
  uint32_t FramesAheadNow() const;
  uint32_t m_nFramesAhead = 0;
  uint64_t m_nMessagesWhenPlanned = 0;
};

// The shared 640x480 background buffer (sBackgroundVB) that an activity
// creates (in its Initialize, or when a screen first needs it) and its
// Release frees: made with the whole buffer as its clip, the active buffer
// kept. Nothing when there is one already; 1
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
