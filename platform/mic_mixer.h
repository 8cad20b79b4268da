// The audio mixer in place of the Windows mixer API, as far as the recorder
// uses it: one mixer while there is a capture device, whose wave-in
// destination has one source, the microphone, with one volume control. The
// control sets the capture layer's software level (platform/wave_in.h) for
// every channel; the desktop's own input level is never changed.
#pragma once

#include <cstdint>

#include "platform/wave_in.h"

namespace platform {

// Component types and the control type, with the Windows values.
constexpr uint32_t MIXERLINE_COMPONENTTYPE_DST_WAVEIN = 7;
constexpr uint32_t MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE = 4099;
constexpr uint32_t MIXERCONTROL_CONTROLTYPE_VOLUME = 0x50030001;
constexpr uint32_t MIXERCONTROL_CONTROLF_DISABLED = 0x80000000;
// Results of the mixer calls besides the wave-in ones.
constexpr MMRESULT MIXERR_INVALLINE = 1024;
constexpr MMRESULT MIXERR_INVALCONTROL = 1025;

// How mixerGetLineInfo finds the line.
enum class MixerLineBy { kDestination, kSource, kLineId };

struct MIXERCAPS {
  uint32_t cDestinations = 0;
  char szPname[32] = {};
};

struct MIXERLINE {
  uint32_t dwDestination = 0;
  uint32_t dwSource = 0;
  uint32_t dwLineID = 0;
  uint32_t dwComponentType = 0;
  uint32_t cChannels = 0;
  uint32_t cConnections = 0;
  uint32_t cControls = 0;
};

struct MIXERCONTROL {
  uint32_t dwControlID = 0;
  uint32_t dwControlType = 0;
  uint32_t fdwControl = 0;
  uint32_t dwMinimum = 0;
  uint32_t dwMaximum = 0;
};

struct MixerDevice;
using HMIXER = MixerDevice*;

uint32_t mixerGetNumDevs();
MMRESULT mixerOpen(HMIXER* mixer, uint32_t deviceId);
MMRESULT mixerGetDevCaps(uint32_t deviceId, MIXERCAPS* caps);
// Fills `line` for the line its dwDestination (and dwSource) or dwLineID name.
MMRESULT mixerGetLineInfo(HMIXER mixer, MIXERLINE* line, MixerLineBy by);
// The first `count` controls of line `lineId`.
MMRESULT mixerGetLineControls(HMIXER mixer, uint32_t lineId, uint32_t count, MIXERCONTROL* controls);
// A control's value, the same in all `channels`.
MMRESULT mixerGetControlDetails(HMIXER mixer, uint32_t controlId, uint32_t channels, uint32_t* value);
MMRESULT mixerSetControlDetails(HMIXER mixer, uint32_t controlId, uint32_t channels, uint32_t value);
MMRESULT mixerClose(HMIXER mixer);

}  // namespace platform
