/*
 * Runs a print button that needs two clicks: the first arms it and makes it blink, the second
 * prints and starts a pause. HandleClick() moves the icon forward through these states, Advance()
 * counts down the time left in them, and Rest() is the common way back, clearing both countdowns
 * and restoring the rest animation.
 */
#include "shell/print/print_icon.h"

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"

int CPrintIcon::Load(const char* fileName, int x, int y) {
  m_Icon.Init();
  const int loaded = m_Icon.SetMultipleSprites(fileName, kPrintIconFrames, x, y);
  m_Icon.SetFrameTimeLimit(kPrintIconFrameTime);
  Rest();
  return loaded;
}

void CPrintIcon::SetRestFrames(int first, int last) {
  m_nRestFirst = first;
  m_nRestLast = last;
  // While the icon is armed or pausing the new range is only stored; Rest() applies it when that
  // state ends.
  if (!m_bArmed && !IsPausing()) Rest();
}

void CPrintIcon::Rest() {
  m_bArmed = false;
  m_nArmedLeft = 0;
  m_nPauseLeft = 0;
  m_Icon.StopBlinking();
  m_Icon.SetFrameRange(m_nRestFirst, m_nRestLast);
  m_Icon.SetCurrentFrame(m_nRestFirst);
  m_Icon.SetLoopCount(CGameObject::kEndlessLoops);
}

void CPrintIcon::StopPrompts() const {
  StopSingleGlobalSound(kPrintAgainPrompt);
  for (const std::string& prompt : m_Settings.promptsToStop) StopSingleGlobalSound(prompt.c_str());
}

CPrintIcon::Click CPrintIcon::HandleClick(const platform::Point& point, const std::function<void()>& print) {
  if (IsPausing()) return Click::kBusy;
  if (!IsHitBy(point)) return Click::kMissed;
  if (!m_bArmed) {
    LogLine("=== CPrintIcon: first click");
    PlaySingleGlobalSound(kPrintIconClickSound);
    StopSoundQueue();
    ClearSoundQueue();
    if (m_Settings.stopGameSounds) StopAllGameSounds();
    StopPrompts();
    PlaySingleGlobalSound(kPrintAgainPrompt);
    m_bArmed = true;
    m_nArmedLeft = m_Settings.blinkMs;
    m_Icon.SetFrameRange(0, 0);
    m_Icon.SetCurrentFrame(0);
    m_Icon.StartBlinking();
    return Click::kArmed;
  }
  LogLine("=== CPrintIcon: second click, printing");
  if (m_Settings.clickSoundOnPrint) PlaySingleGlobalSound(kPrintIconClickSound);
  StopPrompts();
  m_bArmed = false;
  m_nArmedLeft = 0;
  m_Icon.StopBlinking();
  // The icon runs through all its frames while the page is sent and during
  // the pause after it.
  m_Icon.SetFrameRange(0, kPrintIconFrames - 1);
  m_Icon.SetLoopCount(CGameObject::kEndlessLoops);
  // A pause of at least one millisecond, so a click that arrives while the
  // print runs is not taken as a new first click.
  m_nPauseLeft = m_Settings.pauseMs > 0 ? m_Settings.pauseMs : 1;
  if (print) print();
  // Without a pause the icon rests as soon as `print` returns. Otherwise Advance() ends the pause:
  // 3000 ms with two passes of 2000 leaves 1000, then -1000, and the icon rests.
  if (m_Settings.pauseMs <= 0) Rest();
  return Click::kPrinted;
}

void CPrintIcon::Advance(int elapsedMs) {
  if (elapsedMs < 0) elapsedMs = 0;
  if (m_nPauseLeft > 0) {
    m_nPauseLeft -= elapsedMs;
    if (m_nPauseLeft <= 0) Rest();
    return;
  }
  // With `blinkMs` at 0 or below, the armed state does not time out here and keeps waiting for the
  // second click.
  if (m_bArmed && m_Settings.blinkMs > 0) {
    m_nArmedLeft -= elapsedMs;
    if (m_nArmedLeft <= 0) Rest();
  }
}

void CPrintIcon::Draw(int vb) {
  m_Icon.Animate();
  m_Icon.DrawTo(vb);
}

void CPrintIcon::Reset() {
  StopPrompts();
  Rest();
}
