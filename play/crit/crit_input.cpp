// The critter collection's clicks and keys: the title, the play screen's
// columns, random button, album and name, the album page's print icon,
// the debug keys, and the two ways out.
#include <cctype>
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "play/crit/crit_game.h"
#include "players/record/player_stat.h"
#include "shell/game/leave_game.h"

namespace {

constexpr unsigned kSpace = ' ';
constexpr unsigned kEscape = 27;
// Ctrl with a letter arrives as the letter's place in the alphabet: N is 14, O is 15.
constexpr unsigned kCtrlN = 14;
constexpr unsigned kCtrlO = 15;
// A random throw that matches nothing giggles this often in a hundred.
constexpr int kGiggleChance = 5;

}  // namespace

// Routes a click: the soldier has first claim, and only what he does not take reaches the current
// screen's handler. Nothing is taken while the hand is hidden or once the game has been left.
void CRITGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bHandShown || m_bLeft) return;
  const platform::Point point{x, y};
  // The soldier first: while he walks off a click brings him back; a click
  // on him leaves, through the brain screen once a critter is earned.
  if (m_Soldier.IsAway()) {
    // This click is used up by calling him back; it does not also press what lies under it.
    m_Soldier.ComeBack();
    return;
  }
  if (m_Soldier.IsHitBy(point)) {
    if (mNumCrittersEarnedOnThisSession == 0) {
      m_Soldier.Toggle();
    } else {
      ExitFlow();
    }
    return;
  }
  (this->*m_pClickHandler)(point);
}

void CRITGAME::HandleMouseMove(uint32_t, int, int) {}

// Only clicks strictly inside the box count: x from 201 to 449 and y from 151 to 349.
void CRITGAME::ClickTitle(const platform::Point& point) {
  if (point.x <= kStartLeft || point.x >= kStartRight || point.y <= kStartTop || point.y >= kStartBottom) return;
  StopAllGameSounds();
  ClearSoundQueue();
  PlaySoundQueue(1, static_cast<int>(kClickSound));
  // Set before the wait, so a second click cannot start the opening again while the click sound
  // plays.
  m_pClickHandler = &CRITGAME::NoPoint;
  m_Steps.AfterVoice(&CRITGAME::OpenPlayScreen);
}

// Offers the click to the print icon and returns false only when it missed. The current click
// handler tells which page is up, and so which of the two print methods runs.
bool CRITGAME::HandlePrintIcon(const platform::Point& point) {
  const bool album = m_pClickHandler == &CRITGAME::ClickAlbum;
  const CPrintIcon::Click click =
      m_PrintIcon.HandleClick(point, [this, album] { album ? PrintAlbum() : PrintPlay(); });
  return click != CPrintIcon::Click::kMissed;
}

// Works in two stages. First the click may change the columns, by a step, a random throw or an
// album button; then the strips now showing are classified. A full match says the name and may
// start the award, a near match gets a spoken remark, and a click that does neither is offered to
// the print icon.
void CRITGAME::ClickPlay(const platform::Point& point) {
  if (!m_bHandShown || !m_bClicksAccepted) return;
  // After a print the icon animates a while and nothing is taken.
  if (m_PrintIcon.IsPausing()) return;
  // Kept to tell afterwards which columns really moved: a throw from 2, 5, 7 to 2, 0, 7 reports
  // only the body as changed.
  const std::array<int, kCritStrips> before = m_Index;
  bool changed = false;
  bool random = false;
  CCritObject* clicked = nullptr;
  // While a near match is being said, only the album and the print icon work.
  const bool busy = IsAnySoundInRangePlaying(sDirectSound, kFirstAha, kLastAha) || IsSoundSlotPlaying(kAlmostSound);
  if (!busy) {
    if (m_Bee.IsHitBy(point)) {
      PlaySoundQueue(1, kHowToClip);
      return;
    }
    const CritStrip strips[] = {CritStrip::kHead, CritStrip::kBody, CritStrip::kTail};
    for (const CritStrip strip : strips) {
      CGameButton& button = m_StepButtons[static_cast<size_t>(strip)];
      // The strip itself works like the button beside it. The first hit ends the loop, so one
      // click steps one column.
      if (!button.IsHitBy(point) && !Shown(strip)->IsStripHitBy(strip, point.x, point.y)) continue;
      StepColumn(strip);
      button.Press();
      changed = true;
      break;
    }
    if (!changed && m_RandomButton.IsHitBy(point)) {
      // Each column draws its own index, so with 12 critters each lands on 0 to 11, possibly where
      // it already was.
      for (int& index : m_Index) index = std::rand() % m_nCount;
      m_RandomButton.Press();
      changed = random = true;
      LogLine("CRITGAME::ClickPlay - random ", m_Index[0], " ", m_Index[1], " ", m_Index[2]);
    }
    // With no critter selected, DrawPlay leaves out the border in the album.
    if (changed) m_pSelected = nullptr;
  }
  // The album: an earned critter shows whole, without a word until its
  // name is clicked.
  for (int i = 0; i < m_nCount; ++i) {
    CCritObject& critter = m_Critters[static_cast<size_t>(i)];
    if (!critter.IsAlbumButtonHitBy(point)) continue;
    // A critter not yet earned only gets a sound; the columns stay as they are.
    if (critter.IsEarned()) {
      critter.SetAlbumButtonOn(false);
      PlaySoundOn(sDirectSound, kClickSound);
      clicked = &critter;
    } else {
      PlaySoundOn(sDirectSound, kBebeSound);
    }
  }
  if (changed || clicked != nullptr) {
    m_PrintIcon.Reset();
    StopSingleGlobalSound(kPrintAgainPrompt);
    StopSingleGlobalSound(kPrintDoneClip);
    PlaySoundOn(sDirectSound, kClickSound);
    for (int i = 0; i < m_nCount; ++i) {
      CCritObject& critter = m_Critters[static_cast<size_t>(i)];
      if (critter.IsEarned()) critter.SetAlbumButtonOn(false);
    }
    if (clicked != nullptr) {
      m_pSelected = clicked;
      // This moves the indices but leaves `changed` false, which is how the full match below knows
      // to show the critter without saying its name.
      SetLargeCritterPictureToThisCritter(clicked);
      LogLine("CRITGAME::ClickPlay - album critter ", clicked->Index(), " shown");
    }
  }
  const CritChanges changes{m_Index[0] != before[0], m_Index[1] != before[1], m_Index[2] != before[2]};
  const CritMatch match = ClassifyCritMatch(ShownColumns(), changes);
  if (match == CritMatch::kFull) {
    // DrawPlay empties this rectangle while the strips do not match, so only the name of a whole
    // critter can be clicked.
    const bool onName = m_Shared.nameRect.Contains(point.x, point.y);
    // The critter was already whole, or came from the album, and its name was not clicked: no
    // repeat and no award, only the print icon.
    if (!changed && !onName) {
      HandlePrintIcon(point);
      return;
    }
    CCritObject* critter = Shown(CritStrip::kHead);
    ClearSoundQueue();
    StopAllGameSounds();
    StopSingleGlobalSound(kHowToClip);
    PlaySoundOn(sDirectSound, kClickSound);
    if (changed) {
      critter->SayNameAfterChange(kBingSound);
    } else {
      critter->SayName();
    }
    // Refuses further clicks at the top of this method, so the name and the award are not cut
    // short or started twice.
    m_bClicksAccepted = 0;
    LogLine("CRITGAME::ClickPlay - critter ", critter->Index(), " ", critter->DisplayName(),
            critter->IsEarned() ? " again" : " earned");
    // Only a critter made for the first time goes on to the award; a known one just says its name
    // and has its album button framed.
    if (!critter->IsEarned()) {
      critter->BlinkAlbumButton(true);
      StartAward();
    } else {
      m_pSelected = critter;
      m_Steps.AfterVoice(nullptr);
    }
    return;
  }
  if (match == CritMatch::kNear) {
    ClearSoundQueue();
    StopAllGameSounds();
    StopSingleGlobalSound(kHowToClip);
    PlaySoundOn(sDirectSound, kClickSound);
    if (random) {
      PlaySoundQueue(1, static_cast<int>(kFirstAha));
    } else {
      // A stepped near match gets one of the ten remarks and then the "almost" clip: a remainder
      // of 7 plays slot 11. A random throw gets the first remark alone. Until they end, `busy`
      // keeps the columns from moving.
      PlaySoundQueue(2, kFirstAha + std::rand() % 10, static_cast<int>(kAlmostSound));
    }
    LogLine("CRITGAME::ClickPlay - near match");
  } else if (random && std::rand() % 100 < kGiggleChance) {
    PlaySoundQueue(1, static_cast<int>(kGiggleSound));
  }
  HandlePrintIcon(point);
}

void CRITGAME::ClickAlbum(const platform::Point& point) {
  if (m_PrintIcon.IsPausing()) return;
  HandlePrintIcon(point);
}

// Leaves at once with the soldier's exit message, without brain items. The flag lets only the
// first of several exits through, so one message is posted.
void CRITGAME::PlainExit() {
  if (m_bLeft) return;
  m_bLeft = true;
  // A full album is emptied on leaving, so that the next visit has critters to earn again.
  if (AllEarned()) ClearAlbum();
  LogLine("CRITGAME::PlainExit - message ", m_Soldier.GetExitMessage());
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

// The way out once critters have been earned: gives one brain item for each and leaves through the
// brain screen. With nothing counted it goes straight to the next screen instead. Either way the
// clicks are turned off first and LeftStep takes over.
void CRITGAME::ExitFlow() {
  if (m_bLeft) return;
  m_bLeft = true;
  if (AllEarned()) ClearAlbum();
  m_bHandShown = 0;
  m_pClickHandler = &CRITGAME::NoPoint;
  if (mNumOfCorrectItems == 0) {
    LogLine("CRITGAME::ExitFlow - nothing earned");
    StopAllGameSounds();
    ClearSoundQueue();
    platform::PostMessage(static_cast<uint32_t>(ChooseExitMessageAfter(GameLeft())));
    m_Steps.SetStep(&CRITGAME::LeftStep);
    return;
  }
  const int afterBrain = BackGameIdAfter(GameLeft());
  LogLine("CRITGAME::ExitFlow - ", mNumOfCorrectItems, " earned, after the brain screen ", afterBrain);
  if (gpPlayerStat != nullptr) {
    // One call for each critter, so three earned give three items; this must come before the brain
    // screen is opened.
    for (int i = 0; i < mNumOfCorrectItems; ++i) gpPlayerStat->AwardBrainItem(kStatsIndex);
  }
  LeaveThroughBrainScreen(*this, afterBrain);
  m_Steps.SetStep(&CRITGAME::LeftStep);
}

// Debug shortcut that earns a random critter without the strips being matched.
void CRITGAME::AwardByKey() {
  // Nothing is left to earn: nothing to draw.
  if (AllEarned()) {
    LogLine("CRITGAME::AwardByKey - every critter is earned");
    return;
  }
  // Draws again until an unearned critter comes up. The check above guarantees there is one, and
  // the head ordering holds every critter, so the loop can end.
  int index = std::rand() % m_nCount;
  while (m_Order[0][static_cast<size_t>(index)]->IsEarned()) index = std::rand() % m_nCount;
  CCritObject* critter = m_Order[0][static_cast<size_t>(index)];
  m_pSelected = critter;
  SetLargeCritterPictureToThisCritter(critter);
  critter->SetEarned(true);
  // Both counters are raised by hand, since this path skips StartAward and joins at AfterAward.
  // The first decides how the game may be left, the second how many brain items are given.
  ++mNumCrittersEarnedOnThisSession;
  ++mNumOfCorrectItems;
  LogLine("CRITGAME::AwardByKey - critter ", critter->Index());
  AfterAward();
}

// Space and Escape work for everyone; the rest need the debug keys switched on and the game not
// yet left.
void CRITGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (character == kEscape) {
    if (m_bLeft) return;
    // The same test as for a click on the soldier, but with nothing earned Escape leaves directly
    // instead of toggling him.
    if (mNumCrittersEarnedOnThisSession == 0) {
      PlainExit();
    } else {
      ExitFlow();
    }
    return;
  }
  if (!sDebugKeys || m_bLeft) return;
  if (character == kCtrlN) {
    // Taken only while the play screen has the clicks, so not on the title or the album page.
    if (m_pClickHandler == &CRITGAME::ClickPlay) AwardByKey();
    return;
  }
  if (character == kCtrlO) {
    OpenAlbum();
    return;
  }
  // Takes d and D alike. The cast keeps the argument within the range toupper is defined for.
  if (std::toupper(static_cast<unsigned char>(character)) == 'D') m_bDebugOverlay = !m_bDebugOverlay;
}
