// The frame of a game whose open video paces its steps (the sound lotto's
// cards, the four seasons' films): below the frame time nothing happens
// unless a video is open, and then the video's own frame rate paces the
// steps, with a short sleep between its frames.
#pragma once

#include <cstdint>
#include <functional>

#include "shell/game/shared_game_steps.h"

class CStillFrame;

// Milliseconds until the game's frame, or until the open video's next
// frame when that comes sooner.
int VideoPacedMillisecondsToNextFrame(const CFrameGate& gate);

// One pass of the main loop: when the frame is due its elapsed time is
// added to `gameClock`; `step` runs unless the open video's next frame is
// still waited for (then a short sleep); the sound queue is served; with no
// video open the screen buffer `vb` is presented (bottom rows blacked out).
// With `frame`, the step's frame is a still frame's: started before the
// step, and presented (in part) unless the step left it out.
void RunVideoPacedFrame(CFrameGate& gate, uint32_t& gameClock, int vb, const std::function<void()>& step,
                        CStillFrame* frame = nullptr);
