// The art corner's input: the play screen's keys (Esc and the debug keys),
// its click dispatch (the first piece the click falls on takes it) and the
// two-click buttons, which arm on a first click and act on the second.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "painting/art/art_game.h"
#include "shell/game/leave_game.h"

using namespace art;

namespace {

constexpr unsigned kEscape = 27;

// How a two-click button waits for its second click, and what the bird
// says on the first.
struct TwoClickSetting {
  bool animates;  // the print button runs its frames; the others blink
  int timeMs;
  int prompt;
};
constexpr TwoClickSetting kIconSetting{false, 11700, kIconPrompt};
constexpr TwoClickSetting kPaintbrushSetting{false, 11100, kPaintbrushPrompt};
constexpr TwoClickSetting kPrintSetting{true, 10500, kPrintPrompt};
constexpr TwoClickSetting kMopSetting{false, 9600, kMopPrompt};

const TwoClickSetting& SettingOf(ARTGAME::Button button) {
  switch (button) {
    case ARTGAME::Button::kPaintbrush:
      return kPaintbrushSetting;
    case ARTGAME::Button::kPrint:
      return kPrintSetting;
    case ARTGAME::Button::kMop:
      return kMopSetting;
    default:
      return kIconSetting;
  }
}

}  // namespace

// ---- Keys ----

void ARTGAME::KeyDownPlayGameFunc(unsigned int character) {
  if (character == kEscape) {
    LeaveGame(true);
    return;
  }
  if (!sDebugKeys) return;
  switch (std::toupper(static_cast<int>(character))) {
    case 'Z':
      LogLine("===== Press <Z> KEY BUGS OUTPUT =====");
      if (IsOutLogOpen()) CloseOutLog();
      break;
    case 'R':
      LogLine("===== Pressed <R> KEY RESET =====");
      m_FadeIn.Hide();
      m_Shape.Hide();
      m_Detail.Hide();
      m_NightFade.Hide();
      m_Reward.Hide();
      m_DrawBuffer.Reset();
      ForgetMaskColour();
      --m_nCurrentPicture;
      ResetPlayGameScreen();
      break;
    case 'F':
      LogLine("===== Pressed <F> KEY FIRST TIME PLAYER =====");
      m_bFirstTimePlaying = !m_bFirstTimePlaying;
      break;
    case 'B': {
      LogLine("===== Pressed <B> KEY BRUSH =====");
      for (int p = 0; p <= m_nCurrentPicture; ++p) m_nPictureFini[static_cast<size_t>(p)] = 1;
      SetupNewGame();
      for (int p = 0; p <= m_nCurrentPicture; ++p) {
        m_nShowPicture[static_cast<size_t>(p)] = 1;
        m_Icons[static_cast<size_t>(p)].m_bVisible = 1;
      }
      m_nPaintbrushButtonPosIndex = m_nCurrentPicture;
      break;
    }
    case 'P':
      LogLine("===== Pressed <P> KEY new PLAYER =====");
      m_bBrainPower = 0;
      m_bFirstTimePlaying = m_bOpeningVoice = m_bShapeVoice = 1;
      for (CButtonMT& icon : m_Icons) icon.m_bVisible = 0;
      m_nPictureFini.fill(0);
      m_nShowPicture.fill(0);
      m_nShowPicture[0] = 1;
      m_nCorrectTotal = m_nWrongTotal = 0;
      m_nCurrentPicture = -1;
      ResetPlayGameScreen();
      break;
    default:
      break;
  }
}

// ---- The two-click buttons ----

void ARTGAME::ResetOtherButtons(Button button, int icon) {
  const bool icons = button != Button::kIcon || icon >= 0;
  const bool all = button == Button::kErase || button == Button::kFree;
  for (int i = 0; i < kPictures; ++i) {
    if (icons && !(button == Button::kIcon && i == icon)) m_Icons[static_cast<size_t>(i)].Reset();
  }
  if (all || button == Button::kIcon || button == Button::kPrint || button == Button::kMop) m_PaintbrushButton.Reset();
  if (all || button == Button::kIcon || button == Button::kPaintbrush || button == Button::kMop) m_PrintButton.Reset();
  if (all || button == Button::kIcon || button == Button::kPaintbrush || button == Button::kPrint ||
      button == Button::kForced) {
    m_MopButton.Reset();
  }
  if (button == Button::kIcon || button == Button::kPaintbrush || button == Button::kPrint || button == Button::kMop) {
    m_bEraseMode = 0;
  }
}

bool ARTGAME::ArmOrConfirm(CButtonMT& button, Button kind, int icon) {
  const TwoClickSetting& setting = SettingOf(kind);
  const int count = button.m_nHitCount;
  if (count == 1) {
    ResetOtherButtons(kind, icon);
    button.Setup(CButtonMT::kModeWaitForSound, setting.timeMs);
    if (setting.animates) {
      button.SetAction(&CButtonMT::CheckAnimateMode);
    } else {
      button.SetAction(&CButtonMT::CheckBlinkingMode);
    }
    m_Bird.StopTalking();
    BirdTalk(kSilence05, setting.prompt);
    return false;
  }
  // The print button acts on its second click only; a count past it (a
  // click that came while it printed) only resets it.
  const bool acts = kind != Button::kPrint || count == 2;
  button.Reset();
  return acts;
}

bool ARTGAME::IsHeld() const {
  for (const CButtonMT& icon : m_Icons) {
    if (icon.m_nHitCount == 1) return true;
  }
  if ((m_nScreenNumber == kForcedColouringScreen || m_nScreenNumber == kFreePaintingScreen) &&
      m_MopButton.m_nHitCount == 1) {
    return true;
  }
  return m_nScreenNumber == kFreePaintingScreen &&
         (m_PaintbrushButton.m_nHitCount == 1 || m_PrintButton.m_nHitCount == 1);
}

void ARTGAME::StopButtonPrompt() {
  for (const int prompt : {kPaintbrushPrompt, kIconPrompt, kPrintPrompt, kMopPrompt}) {
    if (m_Bird.IsTalking(prompt)) {
      m_Bird.StopTalking();
      return;
    }
  }
}

void ARTGAME::UseBrushCursor() { m_bBrushCursor = 1; }
void ARTGAME::UseHandCursor() { m_bBrushCursor = 0; }

// ---- The click dispatch ----

void ARTGAME::MouseButtonClicksPlayGameScreen(const platform::Point& point) {
  ForgetMaskColour();
  if (m_ExitGuide.IsAway()) {
    LogLine("<<<<< CANCEL EXITING >>>>>");
    m_pKeyDown = &ARTGAME::KeyDownPlayGameFunc;
  } else if (m_ExitGuide.IsHitBy(point)) {
    LogLine("<<<<< clicked EXIT button >>>>>");
  }
  TakeSoldierClick(m_ExitGuide, point, m_bBrainPower != 0, [this] { LeaveGame(false); });
}
