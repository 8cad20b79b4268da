/*
 * Paces a game by the frame gate or, while a video is open, by that video. A pass with neither a
 * due frame nor an open video ends before anything is started, stepped or served.
 */
#include "shell/game/video_paced_frame.h"

#include <algorithm>

#include "media/sound/sound_queue.h"
#include "media/video/bink_video.h"
#include "shell/game/screen_present.h"
#include "shell/game/still_frame.h"

namespace {

// Between the frames of an open video the game waits this long.
constexpr uint32_t kPacedVideoIdleMicroseconds = 500;

}  // namespace

int VideoPacedMillisecondsToNextFrame(const CFrameGate& gate) {
  const int frame = static_cast<int>(gate.MillisecondsUntilDue());
  if (gBink == nullptr) return frame;
  return std::min(frame, BinkMillisecondsToNextFrame(gBink));
}

void RunVideoPacedFrame(CFrameGate& gate, uint32_t& gameClock, int vb, const std::function<void()>& step,
                        CStillFrame* frame) {
  if (gate.IsNextFrameDue()) {
    // The clock moves only on due frames, though an open video can let the step run between them.
    gameClock += gate.m_nElapsed;
  } else if (gBink == nullptr) {
    return;
  }
  if (frame != nullptr) frame->StartFrame();
  if (gBink == nullptr || !BinkWait(gBink)) {
    step();
  } else {
    BinkIdleSleep(kPacedVideoIdleMicroseconds);
  }
  if (gSoundQueueActive) ServiceSoundQueue();
  // Read again here, as the step may have opened or closed the video.
  if (gBink != nullptr) return;
  if (frame == nullptr) {
    BlackOutBottomRows(vb);
    PresentScreenBuffer(vb);
  } else if (!frame->LeftOut()) {
    frame->PresentScreen(vb);
  }
}
