// The recorder's microphone level: the mixer's wave-in destination, its
// microphone source and that line's volume control.
#include <new>

#include "common/debug_log.h"
#include "movie/maker/recording.h"

namespace {

// The top bit of a control's flags: the control is disabled.
constexpr uint32_t kRecordingControlDisabled = platform::MIXERCONTROL_CONTROLF_DISABLED;

}  // namespace

// First link of a chain that ends in AllocateControlDetail: each step stores what it found in the
// members, m_mxLine above all, and returns the next step's result, so a failure anywhere shows one
// message and comes back as false. A mixer opened here stays open after a later failure, until
// FreeMixer closes it.
bool CRecording::SetupMicVolumeControl() {
  m_pmxControl.clear();
  m_pmxDetails.reset();
  m_hMixer = nullptr;
  if (platform::mixerGetNumDevs() == 0) {
    Fail(kMsgNoMixer);
    return false;
  }
  platform::MMRESULT result = platform::mixerOpen(&m_hMixer, m_uMixerDevId);
  if (result != platform::MMSYSERR_NOERROR) {
    // Cleared so that FreeMixer does not try to close a mixer that failed to open.
    m_hMixer = nullptr;
    Fail(kMsgOpenMixer, result);
    return false;
  }
  platform::mixerGetDevCaps(m_uMixerDevId, &m_mxCaps);
  for (uint32_t destination = 0; destination < m_mxCaps.cDestinations; ++destination) {
    // A fresh structure for each query, so nothing from the previous destination is left in it.
    m_mxLine = platform::MIXERLINE{};
    m_mxLine.dwDestination = destination;
    result = platform::mixerGetLineInfo(m_hMixer, &m_mxLine, platform::MixerLineBy::kDestination);
    if (result != platform::MMSYSERR_NOERROR) {
      Fail(kMsgDestInfo, result);
      return false;
    }
    if (m_mxLine.dwComponentType == platform::MIXERLINE_COMPONENTTYPE_DST_WAVEIN) return FindMicrophone();
  }
  Fail(kMsgNoWaveInDest);
  return false;
}

bool CRecording::FindMicrophone() {
  // Both values are copied first because the loop overwrites m_mxLine, which on entry describes
  // the wave-in destination.
  const uint32_t destination = m_mxLine.dwDestination;
  const uint32_t connections = m_mxLine.cConnections;
  for (uint32_t source = 0; source < connections; ++source) {
    m_mxLine = platform::MIXERLINE{};
    m_mxLine.dwDestination = destination;
    m_mxLine.dwSource = source;
    const platform::MMRESULT result = platform::mixerGetLineInfo(m_hMixer, &m_mxLine, platform::MixerLineBy::kSource);
    if (result != platform::MMSYSERR_NOERROR) {
      Fail(kMsgSourceInfo, result);
      return false;
    }
    if (m_mxLine.dwComponentType == platform::MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE) return FindVolumeControl();
  }
  Fail(kMsgNoMicrophone);
  return false;
}

// Works on the line FindMicrophone left in m_mxLine, asked for again by its line id. The first
// volume control decides: if it is disabled the search ends with an error, even when another
// volume control follows.
bool CRecording::FindVolumeControl() {
  platform::MMRESULT result = platform::mixerGetLineInfo(m_hMixer, &m_mxLine, platform::MixerLineBy::kLineId);
  if (result != platform::MMSYSERR_NOERROR) {
    Fail(kMsgMicLineInfo, result);
    return false;
  }
  if (m_mxLine.cControls == 0) {
    Fail(kMsgMicNoControls);
    return false;
  }
  try {
    // The query below is told to expect cControls entries, so the array must have that size before
    // its pointer is passed.
    m_pmxControl.assign(m_mxLine.cControls, platform::MIXERCONTROL{});
  } catch (const std::bad_alloc&) {
    Fail(kMsgControlsMemory);
    return false;
  }
  result = platform::mixerGetLineControls(m_hMixer, m_mxLine.dwLineID, m_mxLine.cControls, m_pmxControl.data());
  if (result != platform::MMSYSERR_NOERROR) {
    Fail(kMsgMicControls, result);
    return false;
  }
  for (const platform::MIXERCONTROL& control : m_pmxControl) {
    if (control.dwControlType != platform::MIXERCONTROL_CONTROLTYPE_VOLUME) continue;
    if (control.fdwControl & kRecordingControlDisabled) {
      Fail(kMsgVolumeDisabled);
      return false;
    }
    m_dwVolumeControlID = control.dwControlID;
    return AllocateControlDetail();
  }
  Fail(kMsgNoVolumeControl);
  return false;
}

// Reads the microphone's present level into m_pmxDetails. This last step alone sets m_bMixerReady,
// so the flag means that mixer, line and control were all found and the level could be read.
bool CRecording::AllocateControlDetail() {
  m_pmxDetails.reset(new (std::nothrow) uint32_t(0));
  if (m_pmxDetails == nullptr) {
    Fail(kMsgDetailMemory);
    return false;
  }
  // One value serves every channel of the line.
  const platform::MMRESULT result =
      platform::mixerGetControlDetails(m_hMixer, m_dwVolumeControlID, m_mxLine.cChannels, m_pmxDetails.get());
  if (result != platform::MMSYSERR_NOERROR) {
    Fail(kMsgDetailInfo, result);
    return false;
  }
  m_bMixerReady = 1;
  LogLine("CRecording::AllocateControlDetail() mic volume ", *m_pmxDetails);
  return true;
}

// Uses the mixer, the control id and the channel count found by SetupMicVolumeControl, so that
// must have succeeded first. Both stored copies take the new value before the device is asked;
// after a failure they hold the requested level.
bool CRecording::SetMicVolume(uint32_t value) {
  m_dwMicVolume = value;
  if (m_pmxDetails != nullptr) *m_pmxDetails = value;
  const platform::MMRESULT result =
      platform::mixerSetControlDetails(m_hMixer, m_dwVolumeControlID, m_mxLine.cChannels, value);
  if (result != platform::MMSYSERR_NOERROR) {
    Fail(kMsgSetVolume, result);
    return false;
  }
  return true;
}

// Can be called after a failed setup or twice in a row: the null test skips a mixer that is not
// open, and clearing the handle prevents a second close.
void CRecording::FreeMixer() {
  m_pmxControl.clear();
  m_pmxDetails.reset();
  if (m_hMixer != nullptr) platform::mixerClose(m_hMixer);
  m_hMixer = nullptr;
  m_bMixerReady = 0;
}
