// The sound lotto's reward "CD" screen: the 48 discs in four quadrants, a
// finished set's six discs lit one by one, the line by the categories
// finished, and a clicked disc's reward sound.
#include <algorithm>

#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/lotto/lotto_game.h"

using namespace lotto;

namespace {

// Runs the reward screen as a step machine and handles its mouse input. Entry loads the discs and
// sets up their buttons from m_Progress, a newly earned set is lit disc by disc, the bird
// comments, and then the screen idles until a disc or the exit guide is clicked. A disc click
// starts its sound and step 2015, which raises the disc when the sound ends. What is shown is
// written to m_Progress as well as to the buttons, so it is still there on the next visit.
constexpr uint32_t kLightPause = 1000;
// The selected disc's number: category x 20 + disc.
constexpr int kDiscNumberStride = 20;
// Matches no disc: the highest number is 3 x 20 + 11 = 71, so ResetRewardCDButtons spares none on
// its account.
constexpr int kNoDisc = 99;

}  // namespace

// Answers kSetRewardNone for indices out of range, which category switching can leave behind for a
// while. A higher answer therefore also proves that both indices are valid.
int LLOTTOGAME::RewardStateOfSet() const {
  if (m_nCategory < 0 || m_nCategory >= kCategories || m_nCardSet < 0 || m_nCardSet >= kSets) return kSetRewardNone;
  return m_Progress.m_nRewardState[static_cast<size_t>(m_nCategory)][static_cast<size_t>(m_nCardSet)];
}

void LLOTTOGAME::LoadRewardDiscs() {
  for (int c = 0; c < kCategories; ++c) {
    const size_t ci = static_cast<size_t>(c);
    // Only the current category and those with a first set earned need their pictures.
    // m_bDiscsLoaded keeps a later visit from loading them again.
    const bool wanted = c == m_nCategory || m_Progress.m_nRewardState[ci][0] != kSetRewardNone;
    if (wanted && !m_bDiscsLoaded[ci]) {
      for (int k = 0; k < kCardsPerCategory; ++k) {
        const size_t disc = ci * kCardsPerCategory + static_cast<size_t>(k);
        LoadSpriteStripMT(RewardDiscFile(c, k).c_str(),
                          std::span<CMySpriteMT>(m_DiscFrames).subspan(disc * kButtonFrames, kButtonFrames), 0, 0,
                          0);
      }
      m_bDiscsLoaded[ci] = 1;
    }
    for (int k = 0; k < kCardsPerCategory; ++k) {
      // All 48 discs lie in one row, and their frames likewise: category 2, disc 3 is entry 27,
      // with its frames starting at 27 x kButtonFrames.
      const size_t disc = ci * kCardsPerCategory + static_cast<size_t>(k);
      const platform::Point& at = kDiscPositions[ci][static_cast<size_t>(k)];
      CButtonMouseOver& button = m_Discs[disc];
      button.Set(at.x, at.y, 0, 0, 0, 0, std::span<CMySpriteMT>(m_DiscFrames).subspan(disc * kButtonFrames, kButtonFrames),
                 this, 640, 480);
      button.Init();
      button.ButtonUp();
      // Copied on entry only. A disc that appears later must be set in both m_Progress and the
      // button, as step 2 does.
      button.m_bVisible = m_Progress.m_bDiscShown[ci][static_cast<size_t>(k)];
    }
  }
}

void LLOTTOGAME::TimerRewardCDScreen() {
  m_nState = kRewardScreen;
  switch (m_Screen.m_nGameStep) {
    case 0:
      // Comes before LoadRewardDiscs and step 1, which both read the reward states. A visit by the
      // CD button earns nothing.
      if (!m_bRewardByCDButton) EarnSetReward();
      m_bExitAllowed = 1;
      PlaySoundOn(sDirectSound, kMagicSound);
      LoadRewardDiscs();
      m_Progress.m_bCDShown = 1;
      m_Buttons[kCDButton].m_bVisible = 1;
      m_pButtonDown = &LLOTTOGAME::MouseButtonClicksRewardCDScreen;
      m_pMouseMove = &LLOTTOGAME::MouseMoveRewardCD;
      // Blocks disc clicks until step 6. The exit guide is tested ahead of this flag and works all
      // along.
      m_bInputEnabled = 0;
      m_nDiscsLit = 0;
      BirdTalk(kSilence05, kRewardEntryLine);
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
      if (!BirdQuiet()) break;
      if (!m_bRewardByCDButton && RewardStateOfSet() == kSetRewardJustEarned) {
        m_Screen.StartPause(kLightPause, m_nGameClock);
        m_Screen.SetMyTimerGameStep(2);
      } else {
        m_Screen.SetMyTimerGameStep(2014);
      }
      break;
    case 2:
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      // One card's disc per pause, with the step unchanged. Six cards take seven pauses, one
      // before the first disc and one after each. A card without a valid Sel lights nothing but
      // still takes its turn.
      if (m_nDiscsLit < kSlots) {
        const int sel = m_Cards[static_cast<size_t>(m_nDiscsLit++)].Sel;
        if (sel >= 0 && sel < kCardsPerCategory) {
          const size_t c = static_cast<size_t>(m_nCategory);
          m_Progress.m_bDiscShown[c][static_cast<size_t>(sel)] = 1;
          m_Discs[c * kCardsPerCategory + static_cast<size_t>(sel)].m_bVisible = 1;
        }
        PlaySoundOn(sDirectSound, kDiscSound);
        m_Screen.StartPause(kLightPause, m_nGameClock);
        break;
      }
      // Only the second set is marked as shown here. The first stays just earned because step 2014
      // still needs that state to choose its line.
      if (m_nCardSet == 1) m_Progress.m_nRewardState[static_cast<size_t>(m_nCategory)][1] = kSetRewardShown;
      m_Screen.SetMyTimerGameStep(2014);
      break;
    case 2014: {
      // References, so the changes below go straight into m_Progress. The max keeps a category of
      // -1 from indexing before the array.
      int& setZero = m_Progress.m_nRewardState[static_cast<size_t>(std::max(m_nCategory, 0))][0];
      int& finished = m_Progress.m_nCategoryFini;
      int line = kCategoriesDoneFirstLine + 3;
      if (finished == 0 || setZero == kSetRewardJustEarned) {
        if (setZero == kSetRewardJustEarned) setZero = kSetRewardShown;
        line = kNewDiscsLine;
      } else if (finished <= kCategories) {
        // One finished category gives the first line and four the fourth. Four is then stored as
        // 5, which skips this branch next time and keeps the fourth line from the default above.
        line = kCategoriesDoneFirstLine + finished - 1;
        if (finished == kCategories) finished = kMaxCategoriesFinished;
      }
      BirdTalk(line);
      m_Screen.SetMyTimerGameStep(6);
      break;
    }
    case 6:
      if (!BirdQuiet()) break;
      m_bInputEnabled = 1;
      // Step 7 has no case of its own: the screen just animates and draws until a click changes
      // the step.
      m_Screen.SetMyTimerGameStep(7);
      break;
    case 2015:
      if (m_nRewardSoundPlaying >= 0 && IsSoundPlayingOn(sDirectSound, m_nRewardSoundPlaying)) break;
      m_nRewardSoundPlaying = -1;
      // Has to wait for the sound's end, since the reset leaves a disc down while its sound plays.
      ResetRewardCDButtons(kNoDisc);
      m_nSelectedDisc = -1;
      m_Screen.SetMyTimerGameStep(7);
      break;
    default:
      break;
  }
  m_Bird.DoMoveAction();
  m_Bird.DoTalkAction();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
  DrawScreenRewardCD();
}

// Takes a disc number, not an array index: category 2, disc 5 is number 45 but entry 29. That disc
// stays as it is, and so does any whose sound is still playing.
void LLOTTOGAME::ResetRewardCDButtons(int disc) {
  for (int c = 0; c < kCategories; ++c) {
    for (int k = 0; k < kCardsPerCategory; ++k) {
      if (c * kDiscNumberStride + k == disc) continue;
      CButtonMouseOver& button = m_Discs[static_cast<size_t>(c * kCardsPerCategory + k)];
      if (IsSoundPlayingOn(sDirectSound, RewardSoundId(c, k))) continue;
      button.ButtonUp();
    }
  }
}

void LLOTTOGAME::MouseButtonClicksRewardCDScreen(const platform::Point& point) {
  // The exit guide is the way back to the play here.
  if (m_ExitGuide.IsHitBy(point)) {
    m_Bird.ResetOrigHover();
    PlaySoundOn(sDirectSound, kClickSound);
    CancelSoundQueue();
    ResetRewardCDButtons(kNoDisc);
    if (m_nRewardSoundPlaying >= 0) StopSoundOn(sDirectSound, m_nRewardSoundPlaying);
    m_nRewardSoundPlaying = -1;
    m_nSelectedDisc = -1;
    SetPlayHandlers();
    // A visit by the CD button goes back to the same sound, announced again. A finished set goes
    // on to the set switch.
    if (m_bRewardByCDButton) {
      m_bRewardByCDButton = 0;
      // The CD button that opened the screen was left down: the play shows
      // it up again, ready for the next visit.
      RaiseButton(kCDButton);
      m_bAnnouncement = 1;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerHostPlaySoundScreen);
    } else {
      // The set's discs all shown, then on to the next set.
      if (RewardStateOfSet() > kSetRewardNone) {
        m_Progress.m_nRewardState[static_cast<size_t>(m_nCategory)][static_cast<size_t>(m_nCardSet)] = kSetRewardShown;
        for (const CLLottoCard& card : m_Cards) {
          if (card.Sel >= 0) m_Progress.m_bDiscShown[static_cast<size_t>(m_nCategory)][static_cast<size_t>(card.Sel)] = 1;
        }
      }
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerSwitchCardSetScreen);
    }
    return;
  }
  if (!m_bInputEnabled) return;
  for (int c = 0; c < kCategories; ++c) {
    if (!InQuadrant(kQuadrants[static_cast<size_t>(c)], point)) continue;
    // A quadrant without a first set earned has nothing to click. Its line is left out while a
    // disc is selected, so as not to talk over that disc's sound.
    if (m_Progress.m_nRewardState[static_cast<size_t>(c)][0] == kSetRewardNone) {
      if (m_nSelectedDisc < 0) PlaySoundQueue(1, static_cast<int>(kEmptyQuadrantLine));
      return;
    }
  }
  for (int c = 0; c < kCategories; ++c) {
    for (int k = 0; k < kCardsPerCategory; ++k) {
      CButtonMouseOver& disc = m_Discs[static_cast<size_t>(c * kCardsPerCategory + k)];
      // A disc that is down is passed over, so clicking it again does not restart its sound.
      // Another disc may interrupt it.
      if (!disc.m_bVisible || disc.m_nState == CButtonMouseOver::kStateDown || !disc.IsOpaqueAreaHitBy(point)) {
        continue;
      }
      PlaySoundOn(sDirectSound, kClickSound);
      // The old sound is stopped before the reset, which would otherwise leave its disc down.
      if (m_nRewardSoundPlaying >= 0) StopSoundOn(sDirectSound, m_nRewardSoundPlaying);
      m_nSelectedDisc = c * kDiscNumberStride + k;
      ResetRewardCDButtons(m_nSelectedDisc);
      disc.ButtonDown(0);
      // Remembered so that step 2015 can wait for the sound, and the next click or the exit can
      // stop it.
      m_nRewardSoundPlaying = RewardSoundId(c, k);
      PlaySoundOn(sDirectSound, m_nRewardSoundPlaying);
      m_Screen.SetMyTimerGameStep(2015);
      return;
    }
  }
}

// Changes a disc only when the pointer enters or leaves its opaque part. Hidden discs and the one
// held down are left alone.
void LLOTTOGAME::MouseMoveRewardCD(const platform::Point& point) {
  for (CButtonMouseOver& disc : m_Discs) {
    if (!disc.m_bVisible || disc.m_nState == CButtonMouseOver::kStateDown) continue;
    const bool under = disc.CAnimationMT::IsOpaqueAreaHitBy(point) != 0;
    if (under && disc.m_nState == CButtonMouseOver::kStateUp) disc.ButtonOver();
    if (!under && disc.m_nState == CButtonMouseOver::kStateOver) disc.ButtonUp();
  }
}
