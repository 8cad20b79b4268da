// The print icon that several screens show (the colouring book, the
// critters, the face game, the progress report, the hub's money note): a
// small animated printer that prints only on a second click.
//
// The first click on the icon plays "audio\doticon.wav", stops the voice
// queue (and the screen's own prompts), says "audio\l31023.wav" ("click
// again to print") and makes the icon blink on its first frame. The icon
// blinks for the screen's blink time, or until the next click when that
// time is 0. A second click on the icon while it blinks stops that prompt,
// runs the screen's print and then keeps the icon animating for the
// screen's pause, during which the screen takes no click. Clicks elsewhere
// are the screen's own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "objects/sprite/game_object.h"
#include "platform/input.h"

// The icon most screens show (the face game has one of its own).
constexpr const char* kPrintIconPicture = "bitmap\\colpat\\prticon.jpg";
constexpr const char* kPrintIconClickSound = "audio\\doticon.wav";
constexpr const char* kPrintAgainPrompt = "audio\\l31023.wav";
// The frames the icon pictures are cut into, side by side.
constexpr int kPrintIconFrames = 5;
constexpr int kPrintIconFrameTime = 3;

class CPrintIcon {
 public:
  struct Settings {
    // How long the first click's blinking waits for the second; 0 waits
    // until the next click.
    int blinkMs = 10000;
    // How long after the print the screen takes no click.
    int pauseMs = 10000;
    // Global sounds of the screen stopped by either click (its other prompts).
    std::vector<std::string> promptsToStop;
    // The first click also stops every sound of the screen's own list.
    bool stopGameSounds = false;
    // The second click sounds "audio\doticon.wav" too.
    bool clickSoundOnPrint = false;
  };

  enum class Click {
    kMissed,   // not on the icon: the screen's own click
    kBusy,     // during the pause after a print: taken, nothing done
    kArmed,    // first click: the icon blinks and waits for the second
    kPrinted,  // second click: the screen's print ran
  };

  // The icon's picture cut into kPrintIconFrames frames, placed at (x, y)
  // (top-left) and resting on frame 0. 1, or 0 when it did not load (the
  // icon is then a labelled placeholder, clicked like the picture).
  int Load(const char* fileName, int x, int y);
  void Configure(const Settings& settings) { m_Settings = settings; }
  // The frames the icon runs through while nothing is pending (0..0 unless
  // set: a still icon).
  void SetRestFrames(int first, int last);
  void Place(int x, int y) { m_Icon.Place(x, y, 0, 0); }

  // A click at `point`. On the first click the icon waits for the second;
  // on the second, `print` runs and the pause starts.
  Click HandleClick(const platform::Point& point, const std::function<void()>& print);
  // One frame of `elapsedMs`: the blink time and the pause run down, and
  // the icon comes back to rest when they end.
  void Advance(int elapsedMs);
  // Animates and draws the icon into `vb`.
  void Draw(int vb);

  bool IsHitBy(const platform::Point& point) const { return m_Icon.IsHitBy(point) != 0; }
  // The first click was taken and the second not yet.
  bool IsArmed() const { return m_bArmed; }
  // Printing or in the pause after it: the screen takes no click.
  bool IsPausing() const { return m_nPauseLeft > 0; }

  // Back to rest at once, the prompt stopped (a screen that changes what
  // would be printed, or leaves).
  void Reset();
  void Release() { m_Icon.Release(); }
  CGameObject& Object() { return m_Icon; }
  const CGameObject& Object() const { return m_Icon; }

 private:
  void Rest();
  void StopPrompts() const;

  CGameObject m_Icon;
  Settings m_Settings;
  int m_nRestFirst = 0;
  int m_nRestLast = 0;
  bool m_bArmed = false;
  int m_nArmedLeft = 0;
  int m_nPauseLeft = 0;
};
