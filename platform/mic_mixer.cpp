/*
 * Answers the mixer calls from a fixed description and keeps no level of its own: reads and writes
 * of the volume go straight to GetCaptureLevel and SetCaptureLevel. mixerOpen hands out the
 * address of one static object, and the later calls accept no other handle. A caller then looks up
 * the microphone line, asks that line for its control's id and maximum, and gets or sets the level
 * by that id.
 */
#include "platform/mic_mixer.h"

#include <cstring>

namespace platform {

struct MixerDevice {};

namespace {

// The one mixer's lines: destination 0 is the wave-in line, its source 0
// the microphone, whose one control is the volume.
constexpr uint32_t kWaveInLineId = 0xFFFF0000;
// Also the default dwLineID of a MIXERLINE, so a kLineId query with a fresh struct finds the
// microphone.
constexpr uint32_t kMicLineId = 0x00000000;
constexpr uint32_t kMicVolumeControlId = 1;

MixerDevice gMixer;

MIXERLINE WaveInLine() {
  MIXERLINE line;
  line.dwLineID = kWaveInLineId;
  line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;
  line.cChannels = 1;
  line.cConnections = 1;
  return line;
}

MIXERLINE MicLine() {
  MIXERLINE line;
  line.dwLineID = kMicLineId;
  line.dwComponentType = MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE;
  line.cChannels = 1;
  line.cControls = 1;
  return line;
}

}  // namespace

uint32_t mixerGetNumDevs() { return waveInGetNumDevs() > 0 ? 1 : 0; }

// Clears the handle before the device check, so a bad id leaves null there. With no capture device
// the count is 0 and even id 0 is refused.
MMRESULT mixerOpen(HMIXER* mixer, uint32_t deviceId) {
  if (mixer == nullptr) return MMSYSERR_INVALPARAM;
  *mixer = nullptr;
  if (deviceId >= mixerGetNumDevs()) return MMSYSERR_BADDEVICEID;
  *mixer = &gMixer;
  return MMSYSERR_NOERROR;
}

MMRESULT mixerGetDevCaps(uint32_t deviceId, MIXERCAPS* caps) {
  if (caps == nullptr) return MMSYSERR_INVALPARAM;
  if (deviceId >= mixerGetNumDevs()) return MMSYSERR_BADDEVICEID;
  *caps = MIXERCAPS{};
  caps->cDestinations = 1;
  // Copies at most 31 characters; the zeroed struct supplies the terminator.
  std::strncpy(caps->szPname, "Capture level", sizeof caps->szPname - 1);
  return MMSYSERR_NOERROR;
}

MMRESULT mixerGetLineInfo(HMIXER mixer, MIXERLINE* line, MixerLineBy by) {
  if (mixer != &gMixer) return MMSYSERR_INVALHANDLE;
  if (line == nullptr) return MMSYSERR_INVALPARAM;
  // `line` is both query and result: its fields must be checked before the whole struct is
  // overwritten.
  switch (by) {
    case MixerLineBy::kDestination:
      if (line->dwDestination != 0) return MIXERR_INVALLINE;
      *line = WaveInLine();
      return MMSYSERR_NOERROR;
    case MixerLineBy::kSource:
      if (line->dwDestination != 0 || line->dwSource != 0) return MIXERR_INVALLINE;
      *line = MicLine();
      return MMSYSERR_NOERROR;
    case MixerLineBy::kLineId:
      if (line->dwLineID == kWaveInLineId) {
        *line = WaveInLine();
      } else if (line->dwLineID == kMicLineId) {
        *line = MicLine();
      } else {
        return MIXERR_INVALLINE;
      }
      return MMSYSERR_NOERROR;
  }
  return MMSYSERR_INVALPARAM;
}

MMRESULT mixerGetLineControls(HMIXER mixer, uint32_t lineId, uint32_t count, MIXERCONTROL* controls) {
  if (mixer != &gMixer) return MMSYSERR_INVALHANDLE;
  if (lineId != kMicLineId) return MIXERR_INVALLINE;
  if (count > 0 && controls == nullptr) return MMSYSERR_INVALPARAM;
  // Only the first element is written, however large `count` is; a count of 0 succeeds even with
  // null `controls`.
  if (count > 0) {
    controls[0] = MIXERCONTROL{};
    controls[0].dwControlID = kMicVolumeControlId;
    controls[0].dwControlType = MIXERCONTROL_CONTROLTYPE_VOLUME;
    controls[0].dwMaximum = kCaptureLevelMax;
  }
  return MMSYSERR_NOERROR;
}

MMRESULT mixerGetControlDetails(HMIXER mixer, uint32_t controlId, uint32_t channels, uint32_t* value) {
  if (mixer != &gMixer) return MMSYSERR_INVALHANDLE;
  if (controlId != kMicVolumeControlId) return MIXERR_INVALCONTROL;
  if (value == nullptr || channels == 0) return MMSYSERR_INVALPARAM;
  *value = GetCaptureLevel();
  return MMSYSERR_NOERROR;
}

MMRESULT mixerSetControlDetails(HMIXER mixer, uint32_t controlId, uint32_t channels, uint32_t value) {
  if (mixer != &gMixer) return MMSYSERR_INVALHANDLE;
  if (controlId != kMicVolumeControlId) return MIXERR_INVALCONTROL;
  if (channels == 0) return MMSYSERR_INVALPARAM;
  SetCaptureLevel(value);
  return MMSYSERR_NOERROR;
}

// Nothing is released, so the handle still works after closing.
MMRESULT mixerClose(HMIXER mixer) { return mixer == &gMixer ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE; }

}  // namespace platform
