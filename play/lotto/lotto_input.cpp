// The sound lotto's clicks, hover and keys: the play screen, the game
// completed screen, the bird, and the debug keys.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "play/lotto/lotto_game.h"
#include "players/record/player_stat.h"
#include "shell/game/shared_game_steps.h"

using namespace lotto;

namespace {

constexpr unsigned kEscape = 27;
constexpr int kButtonPressTime = 300;
// ResetOtherButtons: the bird's and the cards' numbers, and "all of them".
constexpr int kBirdNumber = 11, kCardsNumber = 22;

}  // namespace

// Gives clicks, hover and keys back to the play screen after another screen had its own handlers.
// The button-up handler is left as it is.
void LLOTTOGAME::SetPlayHandlers() {
  m_pButtonDown = &LLOTTOGAME::MouseButtonClicksPlayGameScreen;
  m_pMouseMove = &LLOTTOGAME::MouseMoveButtons;
  m_pKeyDown = &LLOTTOGAME::KeyDownPlayGameFunc;
}

void LLOTTOGAME::ResetOtherButtons(int keep) {
  // A button's number, the bird's or the cards': the others go up, except
  // a button that is down. Any other number: all six go up.
  const bool keepDown = (keep >= 0 && keep < kButtons) || keep == kBirdNumber || keep == kCardsNumber;
  // With keep 2, button 2 is left alone, a button 3 that is down stays down, and the rest go up.
  // The bird's 11 and the cards' 22 match no button, so there only the buttons that are down are
  // spared.
  for (int b = 0; b < kButtons; ++b) {
    CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
    if (keepDown && (b == keep || button.m_nState == CButtonMouseOver::kStateDown)) continue;
    RaiseButton(b);
  }
}

void LLOTTOGAME::RaiseButton(int b) {
  CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
  // Visibility is put back after the reset, so a CD button that is still hidden does not appear,
  // and a visible button does not vanish.
  const int visible = button.m_bVisible;
  button.Reset();
  button.ButtonUp();
  button.m_bVisible = visible;
}

// Must be asked before anything else in a click handler. While the guide is away, a click anywhere
// is his and only calls him back. Otherwise the click has to hit him, and leaving has to be
// allowed at that moment.
bool LLOTTOGAME::ExitGuideClick(const platform::Point& point) {
  if (m_ExitGuide.IsAway()) {
    m_ExitGuide.Toggle();
    m_pKeyDown = &LLOTTOGAME::KeyDownPlayGameFunc;
    return true;
  }
  if (m_bExitAllowed && m_ExitGuide.IsHitBy(point)) {
    LeaveGame(false);
    return true;
  }
  return false;
}

// What a click on the bird does depends on the screen state. kNoBirdClick switches it off
// altogether; otherwise the bird first returns to hovering and queued speech is cancelled, so that
// old lines do not run on into the new step.
void LLOTTOGAME::BirdClick() {
  if (m_nBirdClickStep == kNoBirdClick) return;
  m_Bird.ResetOrigHover();
  if (gSoundQueueActive) CancelSoundQueue();
  switch (m_nState) {
    case kOpening:
      // In the opening a click goes on to the demo only when the bird's step is 2001. At another
      // step it just ends the bird's speech.
      if (m_nBirdClickStep == 2001) {
        PlaySoundOn(sDirectSound, kClickSound);
        SetupDemo();
        m_Screen.SetMyTimer(&LLOTTOGAME::TimerGameDemoScreen);
      }
      break;
    case kHostPlays:
    case kHostAsks:
    case kPlay:
      // The sound is asked again.
      PlaySoundOn(sDirectSound, kClickSound);
      m_bAnnouncement = 0;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerHostPlaySoundScreen);
      break;
    case kGameCompleted:
      PlaySoundOn(sDirectSound, kClickSound);
      BirdTalk(kSilence05, kGameCompletedLine);
      break;
    default:
      // In the remaining states the current screen keeps running and jumps to the step it had set
      // for the bird.
      m_Screen.SetMyTimerGameStep(m_nBirdClickStep);
      break;
  }
}

// The first thing hit takes the click, in this order: exit guide, bird, sound button, category and
// CD buttons, cards. The guide comes before the input check, so the child can leave even while
// input is off.
void LLOTTOGAME::MouseButtonClicksPlayGameScreen(const platform::Point& point) {
  if (ExitGuideClick(point)) return;
  if (!m_bInputEnabled) return;
  if (m_Bird.IsOpaqueAreaHitBy(point)) {
    ResetOtherButtons(kBirdNumber);
    if (m_bBirdClickable) BirdClick();
    return;
  }
  const bool hostPlaying = m_nState == kHostPlays;
  // In other states the buttons are passed over and the click is tried on the cards.
  const bool buttonsAct = m_nState == kHostPlays || m_nState == kHostAsks || m_nState == kPlay || m_nState == kWaitClick;
  if (buttonsAct) {
    CButtonMouseOver& sound = m_Buttons[kSoundButton];
    if (sound.IsOpaqueAreaHitBy(point)) {
      m_Bird.ResetOrigHover();
      PlaySoundOn(sDirectSound, kClickSound);
      if (m_Screen.IsScreen(&LLOTTOGAME::TimerPlayGameScreen)) m_Screen.SetMyTimerGameStep(2007);
      // The asked sound and a running reward sound are stopped first, so that the repeat is not
      // heard on top of them.
      if (IsSoundPlayingOn(sDirectSound, AskedSound())) StopSoundOn(sDirectSound, AskedSound());
      if (m_nRewardSoundPlaying >= 0) StopSoundOn(sDirectSound, m_nRewardSoundPlaying);
      // A button still down from the last click starts no second press and queues nothing, but the
      // sounds are stopped and the play screen goes to step 2007 all the same. The 2 counts the
      // ids that follow: a silence, then the asked sound.
      if (sound.m_nState != CButtonMouseOver::kStateDown) {
        sound.StartButtonDownUpAnim(kButtonPressTime);
        PlaySoundQueue(2, static_cast<int>(kSilence08), AskedSound());
      }
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerPlayGameScreen);
      m_Screen.SetMyTimerGameStep(2007);
      return;
    }
    for (int b = kFirstCategoryButton; b <= kCDButton; ++b) {
      CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
      if (!button.m_bVisible || !button.IsOpaqueAreaHitBy(point)) continue;
      ResetOtherButtons(b);
      if (gSoundQueueActive) CancelSoundQueue();
      if (b == kCDButton) {
        StopAllGameSounds();
        // The CD and category buttons need two clicks. The first stores the button's number in
        // m_nClickedButton and starts the waiting screen; the second finds its own number there
        // and acts. Choosing CD, then category button 2, then CD again therefore acts on nothing
        // yet.
        if (m_nClickedButton == kCDButton) {
          m_nClickedButton = -1;
          button.ButtonDown(1);
          // Marks the reward screen as opened by hand. ExitPlayGameScreen then does not count the
          // current set's discs as shown.
          m_bRewardByCDButton = 1;
          m_Screen.SetMyTimer(&LLOTTOGAME::TimerRewardCDScreen);
        } else {
          m_nClickedButton = kCDButton;
          button.ButtonDown(1);
          m_Screen.SetMyTimer(&LLOTTOGAME::TimerWaitUserClickScreen);
        }
        return;
      }
      const int category = b - kFirstCategoryButton;
      // A click on the current category leaves m_nClickedButton alone, so a button chosen before
      // it still needs only its second click.
      if (category == m_nCategory) {
        // The category being played: it stays down and only says so.
        PlaySoundOn(sDirectSound, kBoingSound);
        button.ButtonDown(0);
        return;
      }
      if (m_nClickedButton == b) {
        // The second click: a category left in its second set comes back there.
        if (m_nCardSet == 1 && m_nCategory >= 0 && m_nCategory < kCategories &&
            m_Progress.m_nRewardState[static_cast<size_t>(m_nCategory)][1] == kSetRewardNone) {
          m_Progress.m_bInterrupted[static_cast<size_t>(m_nCategory)] = 1;
        }
        button.ButtonDown(0);
        // Raised before the switch screen starts. m_nClickedButton still holds the button, and so
        // the category to go to: button 3 stands for category 2.
        m_bSwitchCategory = 1;
        m_Screen.SetMyTimer(&LLOTTOGAME::TimerSwitchCardSetScreen);
        return;
      }
      PlaySoundOn(sDirectSound, kClickSound);
      button.ButtonDown(0);
      m_nClickedButton = b;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerWaitUserClickScreen);
      return;
    }
  }
  for (int s = 0; s < kSlots; ++s) {
    CLLottoCard& card = m_Cards[static_cast<size_t>(s)];
    if (!card.IsHitBy(point)) continue;
    // Set before the checks below, so a click that is then ignored, such as one on an unmatched
    // card while the host plays, still moves the current card.
    m_nCurrentCard = s;
    if (m_Screen.IsScreen(&LLOTTOGAME::TimerPlayGameScreen)) m_Screen.SetMyTimerGameStep(2007);
    // A card under a lid is not open to play yet. While the host plays, the click is dropped;
    // otherwise it counts as wrong through CountLidClick and the bird answers with the next lid
    // line.
    if (card.m_pLid != nullptr) {
      if (hostPlaying) return;
      CountLidClick();
      PlaySoundQueue(1, NextLine(kLidFamily, kLidAnswerFirst, 3));
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerPlayGameScreen);
      m_Screen.SetMyTimerGameStep(2007);
      return;
    }
    if (card.m_bMatched) {
      // Its reward sound again; a sound the host was playing is asked again.
      m_bRewardWhileHostSpoke = hostPlaying;
      if (gSoundQueueActive) CancelSoundQueue();
      // The id is kept so that a later click on the sound button can stop this sound. Step 2008
      // takes the play screen on from here.
      m_nRewardSoundPlaying = card.m_nRewardSoundId;
      PlaySoundOn(sDirectSound, m_nRewardSoundPlaying);
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerPlayGameScreen);
      m_Screen.SetMyTimerGameStep(2008);
      return;
    }
    if (hostPlaying) {
      LogLine("LLOTTOGAME - a card clicked while the host plays the sound: nothing");
      return;
    }
    PlaySoundOn(sDirectSound, kClickSound);
    // The video is placed over the clicked card. When it ends, the play screen goes on at step
    // 2009 with m_nCurrentCard still naming that card.
    m_VideoCard.SetXY(card.m_nX, card.m_nY);
    EnterCardVideoScreen(&LLOTTOGAME::TimerPlayGameScreen, 2009);
    return;
  }
}

void LLOTTOGAME::MouseMoveButtons(const platform::Point& point) {
  // The right and bottom edges lie outside: x 579 is in, x 580 is not.
  const bool inside = point.x >= kPlayRect.left && point.x < kPlayRect.right && point.y >= kPlayRect.top &&
                      point.y < kPlayRect.bottom;
  if (!inside) return;
  // The game completed screen lights only the category buttons.
  const int first = m_nState == kGameCompleted ? kFirstCategoryButton : 0;
  const int last = m_nState == kGameCompleted ? kCDButton - 1 : kButtons - 1;
  for (int b = first; b <= last; ++b) {
    CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
    if (!button.m_bVisible) continue;
    // The qualified call uses the hit test of CAnimationMT even if CButtonMouseOver has its own.
    // Only the up and over states are exchanged below, so hovering never changes a button that is
    // down.
    const bool under = button.CAnimationMT::IsOpaqueAreaHitBy(point) != 0;
    if (under && button.m_nState == CButtonMouseOver::kStateUp) button.ButtonOver();
    if (!under && button.m_nState == CButtonMouseOver::kStateOver) button.ButtonUp();
  }
}

// Clicks once the game is completed. One click on a category button is enough here, with no
// waiting screen between, and the CD button is left out.
void LLOTTOGAME::MouseClickNewGameScreen(const platform::Point& point) {
  if (ExitGuideClick(point)) return;
  if (m_Bird.IsOpaqueAreaHitBy(point)) {
    if (m_bBirdClickable || m_nBirdClickStep != kNoBirdClick) BirdClick();
    return;
  }
  for (int b = kFirstCategoryButton; b < kCDButton; ++b) {
    CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
    if (!button.IsOpaqueAreaHitBy(point)) continue;
    // A fresh game from that category.
    SetPlayHandlers();
    PlaySoundOn(sDirectSound, kClickSound);
    // No category may resume in its second set, and -1 in every place drops the old card orders,
    // so nothing of the finished game carries over. Reward states and lit discs are kept.
    m_Progress.m_bInterrupted.fill(0);
    for (CardOrder& order : m_Progress.m_nCardOrder) order.fill(-1);
    button.ButtonDown(0);
    m_nClickedButton = b;
    m_bSwitchCategory = 1;
    m_Screen.SetMyTimer(&LLOTTOGAME::TimerSwitchCardSetScreen);
    return;
  }
}

// Shared by the R and P keys, which set category, set or progress beforehand. Sounds and bird are
// quieted before SetupNewGame starts afresh.
void LLOTTOGAME::ResetPlayGameScreen() {
  SetPlayHandlers();
  ClearSoundQueue();
  m_Bird.ResetOrigHover();
  SetupNewGame();
}

void LLOTTOGAME::KeyDownPlayGameFunc(unsigned int character) {
  if (character == kEscape) {
    LeaveGame(true);
    return;
  }
  // Escape is handled above for everyone; the letters below work only with the debug keys on.
  if (!sDebugKeys) return;
  const auto stopAll = [this] {
    if (gBink != nullptr) BinkCloseVideo();
    StopAllGameSounds();
    ClearSoundQueue();
    m_Bird.ResetOrigHover();
  };
  // toupper is defined only for unsigned char values and EOF, hence the cast. Small and capital
  // letters act alike.
  switch (std::toupper(static_cast<unsigned char>(character))) {
    case 'R': {
      // Back one set and one category; the screen that ran starts again.
      if (m_nCardSet == 0) {
        // From category 0, set 0 this goes to category 3, set 1; from category 2, set 1 to
        // category 2, set 0.
        m_nCardSet = 1;
        m_nCategory = m_nCategory == 0 ? kCategories - 1 : m_nCategory - 1;
      } else {
        m_nCardSet = 0;
      }
      // Taken before the reset, because SetupNewGame may start another screen, and put back once
      // everything is set up.
      const Step running = m_Screen.GetCurrent();
      stopAll();
      ClearScreenPages();
      ResetPlayGameScreen();
      if (running != nullptr) m_Screen.SetMyTimer(running);
      break;
    }
    case 'N':
    case 'S': {
      const bool skip = std::toupper(static_cast<unsigned char>(character)) == 'S';
      const int step = skip ? m_nSkipStep : m_nNextStep;
      // A negative step means the screen offers nowhere to go, and the key is ignored before any
      // sound is stopped.
      if (step < 0) break;
      stopAll();
      m_Screen.ResetPause();
      // Skipping to step 2013 also ends the first-time play and puts the sound index at kSlots,
      // past the last of the set's sounds.
      if (skip && step == 2013) {
        m_bFirstTimePlaying = 0;
        m_nSoundListIndex = kSlots;
      }
      m_Screen.SetMyTimerGameStep(step);
      break;
    }
    case 'F':
      m_bFirstTimePlaying = m_bFirstTimePlaying ? 0 : 1;
      break;
    case 'C':
      stopAll();
      m_bRewardByCDButton = 1;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerRewardCDScreen);
      break;
    case 'P':
      // A new player.
      if (gpPlayerStat != nullptr) {
        gpPlayerStat->m_LLottoGame.firstTime = 1;
        gpPlayerStat->m_LLottoGame.category = 0;
      }
      // Counts, progress and record are reset together, since ExitPlayGameScreen writes all three.
      // The saved file itself stays unchanged until that save.
      m_nCorrectTotal = m_nWrongTotal = 0;
      m_Progress.Clear();
      m_bFirstTimePlaying = 1;
      m_nCategory = 0;
      stopAll();
      ResetPlayGameScreen();
      break;
    case 'Z':
      LogLine("LLOTTOGAME - the debug log is closed");
      CloseOutLog();
      break;
    default:
      break;
  }
}
