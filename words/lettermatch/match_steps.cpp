// The letter matching's screens, one step function each, switching on
// m_nGameStep: the opening (first visit), the start of a game, the walk
// out, play, the walk back, the bird's demonstration and the end of a game.
#include "common/debug_log.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_wrappers.h"
#include "objects/anim/word_bird.h"
#include "words/lettermatch/match_game.h"
#include "words/lettermatch/match_sounds.h"

using namespace lettermatch;

namespace {

// Group FLICs shorter than this cannot reach the bird's line at frame 7.
constexpr int kFlicLineFrame = 7;

}  // namespace

// Switches screens and, for a step other than 0, enters the new screen part-way through.
// SetMyTimer comes first so that the jump has the last word on the step; with 0 the step stays as
// SetMyTimer leaves it. The walk out uses this to enter play at 2002, and the returning baby to
// enter it at 2003.
void MATCHGAME::GoToScreen(Step screen, int step) {
  m_Screen.SetMyTimer(screen);
  if (step != 0) NextStep(step);
}

// Each call handles one step and returns, so a step that breaks early is simply tried again on the
// next call. Speech, pauses and blinking take turns: one step starts something and a later one
// holds until Quiet() or WaitOver() lets it go.
void MATCHGAME::TimerForShowingOpeningScreen() {
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      Wait(1500);
      NextStep(1);
      break;
    case 1:
      if (!WaitOver()) break;
      BirdTalk(kOpeningClip, kSilence10);
      // The letter has to be chosen before step 2, which reads AskedMother() and the bird's letter
      // sound.
      SelectLetter();
      NextStep(2);
      break;
    case 2:
      if (!Quiet()) break;
      AskedMother().m_Card.StartBlinking();
      BirdTalk(kSilence05, 11, m_nBirdLetterSoundIndex, 12, m_nBirdLetterSoundIndex, 13);
      NextStep(3);
      break;
    case 3:
      if (!Quiet()) break;
      Wait(1000);
      NextStep(4);
      break;
    case 4:
      if (!WaitOver()) break;
      AskedMother().m_Card.StopBlinking();
      AskedBaby().m_Card.StartBlinking();
      BirdTalk(14, m_nBirdLetterSoundIndex, 15, m_nBirdLetterSoundIndex, 16);
      NextStep(5);
      break;
    case 5:
      if (!Quiet()) break;
      Wait(1000);
      NextStep(6);
      break;
    case 6:
      if (!WaitOver()) break;
      AskedBaby().m_Card.StopBlinking();
      m_nStatus = kStatusPlayed;
      // Clears what the example pair left behind, so the first game starts with no pair marked or
      // selected.
      m_bAsked.fill(false);
      m_nSelLetterIndex = -1;
      m_Screen.SetMyTimer(&MATCHGAME::TimerForShowingInitialGameScreen);
      break;
    default: break;
  }
}

// Two routes lead to step 2001. With m_bAnnounce set, steps 1 to 6 speak for the level and show
// the first mother's and first baby's cards in turn; otherwise a wait of 2000 replaces them. The
// level must be 0 to 3, as it indexes the two line tables.
void MATCHGAME::TimerForShowingInitialGameScreen() {
  // At level 1 the bird says 68 in step 1, then 69 after the mother's card has blinked and 80
  // after the baby's. Levels 2 and 3 share both lines and differ in the clip before them, 81 or
  // 85.
  static constexpr std::array<int, kLevels> kCardsLine1 = {66, 69, 83, 83};
  static constexpr std::array<int, kLevels> kCardsLine2 = {67, 80, 84, 84};
  const size_t level = static_cast<size_t>(m_nCurLevel);
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      if (!m_bAnnounce) {
        Wait(2000);
        NextStep(2001);
      } else {
        // Lowered as soon as it is used, so a later game is announced only if the flag is raised
        // again.
        m_bAnnounce = 0;
        Wait(1500);
        NextStep(1);
      }
      break;
    case 1:
      if (!WaitOver()) break;
      if (m_nCurLevel == 0) {
        BirdTalk(65);
      } else if (m_nCurLevel == 1) {
        BirdTalk(68);
      } else {
        BirdTalk(m_nCurLevel == 2 ? 81 : 85, 82);
      }
      NextStep(2);
      break;
    case 2:
      if (!Quiet()) break;
      m_Mothers[0].m_Card.StartBlinking();
      NextStep(3);
      break;
    case 3:
      // This step holds on the blink count and not on a clock, so something other than this
      // function has to keep the card blinking for the screen to go on.
      if (m_Mothers[0].m_Card.Blinks() < kCardBlinks) break;
      m_Mothers[0].m_Card.StopBlinking();
      BirdTalk(kCardsLine1[level]);
      NextStep(4);
      break;
    case 4:
      if (!Quiet()) break;
      m_Babies[0].m_Card.StartBlinking();
      NextStep(5);
      break;
    case 5:
      if (m_Babies[0].m_Card.Blinks() < kCardBlinks) break;
      m_Babies[0].m_Card.StopBlinking();
      BirdTalk(kCardsLine2[level]);
      NextStep(6);
      break;
    case 6:
      if (!Quiet()) break;
      Wait(1500);
      NextStep(2001);
      break;
    case 2001:
      if (!WaitOver()) break;
      PlaySoundOn(sDirectSound, CurrentScene().arrivalSound);
      Wait(500);
      NextStep(10);
      break;
    case 10:
      if (!WaitOver()) break;
      // The cards stay hidden for the whole walk; the walk-out screen turns them back on when the
      // last baby has stopped.
      for (CChildObject& baby : m_Babies) {
        baby.m_Card.visible = 0;
        baby.StartWalkAnim();
      }
      for (CParentObject& mother : m_Mothers) mother.m_Card.visible = 0;
      // At full volume: an earlier ending may have faded this sound.
      if (sDirectSound != nullptr) sDirectSound->SetSoundVolume(CurrentScene().groupSound, 0);
      PlaySoundLoopOn(sDirectSound, CurrentScene().groupSound);
      m_Screen.SetMyTimer(&MATCHGAME::TimerForShowingWalkOutScreen);
      break;
    default: break;
  }
}

// Moves the babies together, one step a call. A baby is at rest once its m_nDirection is 0; early
// arrivals get StopAnim() on each call until the last one stands, because the loop visits all of
// them. The group sound is shared, so it stops only then.
void MATCHGAME::TimerForShowingWalkOutScreen() {
  bool allStopped = true;
  for (CChildObject& baby : m_Babies) {
    baby.Move();
    baby.AdvanceFrame();
    if (baby.m_nDirection == 0) {
      baby.StopAnim();
    } else {
      allStopped = false;
    }
  }
  if (!allStopped) return;
  if (sDirectSound != nullptr) sDirectSound->StopSound(CurrentScene().groupSound);
  for (CChildObject& baby : m_Babies) baby.m_Card.visible = 1;
  for (CParentObject& mother : m_Mothers) mother.m_Card.visible = 1;
  LogLine("MATCHGAME::TimerForShowingWalkOutScreen - the babies stand");
  for (int i = 0; i < kPairs; ++i) {
    const CChildObject& baby = m_Babies[static_cast<size_t>(i)];
    LogLine("MATCHGAME::WalkOut - baby ", i, " at ", baby.m_nX, " ", baby.m_nY, " facing ", baby.m_bFacing);
  }
  // Scene 0 starts at step 0, where the demonstration is offered; the other scenes go straight to
  // the question at 2002.
  GoToScreen(&MATCHGAME::TimerForShowingPlayGameScreen, m_nCurScene != 0 ? 2002 : 0);
}

// Steps 0 and 1 offer the demonstration, 2002 to 4 ask for a letter, and 2003 onwards closes a
// found pair and leads back to 2002 or to the end of the game. Step 4 has no way on of its own:
// another screen must take over, and the moving-child screen comes back in at 2003.
void MATCHGAME::TimerForShowingPlayGameScreen() {
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      BirdTalk(kSilence10, kDemoOfferClip);
      // The deadline is set as the bird starts speaking, so the clip itself uses up part of the
      // offer time.
      m_nDemoDeadline = m_nGameClock + kDemoOfferTime;
      m_bDemoOffered = 1;
      NextStep(1);
      break;
    case 1:
      if (m_nGameClock < m_nDemoDeadline) break;
      m_bDemoOffered = 0;
      NextStep(2002);
      break;
    case 2002:
      if (!Quiet()) break;
      SelectLetter();
      SelectLevelDialog();
      NextStep(3);
      break;
    case 3:
      if (!Quiet()) break;
      m_bWaiting = 1;
      AskedMother().m_Card.StartBlinking();
      // The first visit has its own reminder delay, used for a single question because the flag
      // falls here.
      if (m_bFirstVisit) {
        m_nReminderTime = m_nGameClock + kFirstReminder;
        m_bFirstVisit = 0;
      } else {
        m_nReminderTime = m_nGameClock + kReminder;
      }
      NextStep(4);
      break;
    case 4:
      // The flag falls on a quiet call before the next reminder is considered, so a reminder
      // starting in this same call leaves it raised. The repeat time counts from the start of the
      // clip; if the clip outlasts it, the next reminder waits for quiet.
      if (m_bReminderTalking && Quiet()) m_bReminderTalking = 0;
      if (Quiet() && m_nGameClock >= m_nReminderTime) {
        BirdTalk(CurrentScene().reminderClip);
        m_bReminderTalking = 1;
        m_nReminderTime = m_nGameClock + kReminderRepeat;
      }
      if (m_bHintShown && m_nGameClock >= m_nHintEnd) m_bHintShown = 0;
      break;
    case 2003:
      PlaySoundOn(sDirectSound, AskedMother().m_nVoice);
      AskedMother().StartTalkAnim();
      NextStep(6);
      break;
    case 6:
      AskedMother().AdvanceFrame();
      // Without a sound interface this test is false at once, so the talking ends after one frame
      // instead of holding the game.
      if (sDirectSound != nullptr && sDirectSound->IsSoundPlaying(AskedMother().m_nVoice)) break;
      AskedMother().StopAnim();
      NextStep(7);
      break;
    case 7:
      PlaySoundOn(sDirectSound, AskedBaby().m_nVoice);
      AskedBaby().StartTalkAnim();
      if (m_nCurScene == 0) AskedBaby().SetFrameTimeLimit(3);
      NextStep(8);
      break;
    case 8:
      AskedBaby().AdvanceFrame();
      if (sDirectSound != nullptr && sDirectSound->IsSoundPlaying(AskedBaby().m_nVoice)) break;
      AskedBaby().StopAnim();
      Wait(1000);
      NextStep(9);
      break;
    case 9:
      if (!WaitOver()) break;
      // Wrong answers since the last review decide the route: with none the pair is finished at
      // 2004, otherwise steps 10 to 14 go over both cards first and the count restarts.
      if (m_nWrongSinceReview == 0) {
        NextStep(2004);
      } else {
        m_nWrongSinceReview = 0;
        SelectMatchLevelDialog1();
        NextStep(10);
      }
      break;
    case 10:
      if (!Quiet()) break;
      AskedMother().m_Card.StartBlinking();
      NextStep(11);
      break;
    case 11:
      if (AskedMother().m_Card.Blinks() < kCardBlinks) break;
      AskedMother().m_Card.StopBlinking();
      SelectMatchLevelDialog2();
      NextStep(12);
      break;
    case 12:
      if (!Quiet()) break;
      AskedBaby().m_Card.StartBlinking();
      NextStep(13);
      break;
    case 13:
      if (AskedBaby().m_Card.Blinks() < kCardBlinks) break;
      AskedBaby().m_Card.StopBlinking();
      Wait(1000);
      NextStep(14);
      break;
    case 14:
      if (WaitOver()) NextStep(2004);
      break;
    case 2004: {
      // The baby's slot indexes both yellow arrays, so the two must be ordered alike. The cards
      // keep pointers into them, so the elements must not move while the cards are in use.
      const size_t card = CardIndex(AskedBaby().m_nCardSlot);
      AskedMother().m_Card.sprite = &m_MotherYellow[card];
      AskedBaby().m_Card.sprite = &m_BabyYellow[card];
      // When the review was skipped, nothing in this screen has stopped the mother's card since
      // step 3 set it blinking.
      AskedMother().m_Card.StopBlinking();
      AskedBaby().m_Card.StopBlinking();
      PlaySoundOn(sDirectSound, kPairDoneSound);
      Wait(1000);
      NextStep(15);
      break;
    }
    case 15:
      if (!WaitOver()) break;
      // The demonstration also raises m_nMatchedPairs, so one shown at the start leaves six of the
      // seven pairs to find.
      if (m_bDemoShown) {
        BirdTalk(kDemoDoneClip, kSilence10);
        NextStep(16);
      } else if (m_nMatchedPairs >= kPairs) {
        BrainPower();
        NextSession();
        m_Screen.SetMyTimer(&MATCHGAME::TimerForShowingGameFiniScreen);
      } else {
        NextStep(2002);
      }
      break;
    case 16:
      if (!Quiet()) break;
      m_bDemoShown = 0;
      NextStep(2002);
      break;
    default: break;
  }
}

// Entered with the asked baby already walking and its walk sound looping, as the demonstration's
// step 8 arranges. The loop has to be stopped here, or it would go on under the voices that step
// 2003 starts.
void MATCHGAME::TimerForShowingMovingChildScreen() {
  CChildObject& baby = AskedBaby();
  baby.Move();
  baby.AdvanceFrame();
  if (baby.m_nDirection != 0) return;
  baby.StopAnim();
  if (sDirectSound != nullptr) sDirectSound->StopSound(baby.m_nWalkSound);
  PlaySoundOn(sDirectSound, kRightSound);
  baby.m_Card.visible = 1;
  GoToScreen(&MATCHGAME::TimerForShowingPlayGameScreen, 2003);
}

// Plays one round in the player's place: it asks, flies the bird to the matching baby, counts the
// pair as found and hands the baby to the moving-child screen. From there the pair is closed by
// the play screen's own steps.
void MATCHGAME::TimerForShowingDemoScreen() {
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      if (m_nCurLevel == 0) {
        BirdTalk(kSilence05, 86, kSilence10);
      } else {
        BirdTalk(kSilence05, 103, m_nCurLevel == 1 ? 104 : 105, kSilence10);
      }
      SelectLetter();
      NextStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      // Levels 0 and 1 speak the letter sound twice, level 2 once, and level 3 puts the short form
      // before it.
      if (m_nCurLevel <= 1) {
        BirdTalk(87, m_nBirdLetterSoundIndex, 19, m_nBirdLetterSoundIndex);
      } else if (m_nCurLevel == 2) {
        BirdTalk(87, 19, m_nBirdLetterSoundIndex);
      } else {
        BirdTalk(87, m_nBirdShortSoundIndex, 19, m_nBirdLetterSoundIndex);
      }
      NextStep(2);
      break;
    case 2:
      if (!Quiet()) break;
      AskedMother().m_Card.StartBlinking();
      NextStep(3);
      break;
    case 3:
      if (!Quiet()) break;
      if (m_nCurLevel == 0) {
        BirdTalk(kSilence10, 88, m_nBirdLetterSoundIndex);
      } else {
        BirdTalk(kSilence10, 106);
      }
      NextStep(4);
      break;
    case 4: {
      if (!Quiet()) break;
      CChildObject& baby = AskedBaby();
      baby.m_Card.StartBlinking();
      // With no current sprite the size counts as 0 by 0, so the target depends on the baby's
      // position and not on its picture.
      const CMySpriteMT* babyFrame = baby.GetCurrentFrameSprite();
      const int bw = babyFrame != nullptr ? babyFrame->m_Sprite.GetWidth() : 0;
      const int bh = babyFrame != nullptr ? babyFrame->m_Sprite.GetHeight() : 0;
      FlyWordBirdTo(m_Bird, BirdPointFor(m_Bird, baby.m_nX, baby.m_nY, bw, bh));
      NextStep(5);
      break;
    }
    case 5:
      if (!WordBirdArrived(m_Bird)) break;
      Wait(1000);
      NextStep(6);
      break;
    case 6:
      if (!WaitOver()) break;
      m_Bird.FlyRightPoint();
      NextStep(7);
      break;
    case 7:
      // The pointing animation from step 6 has to reach frame 57 before the answer is counted and
      // its sound played.
      if (m_Bird.m_nCurrentFrame < 57) break;
      AskedBaby().m_Card.StopBlinking();
      PlaySoundOn(sDirectSound, kRightSound);
      ++m_nMatchedPairs;
      m_nTries = 0;
      AskedMother().m_Card.StopBlinking();
      m_Bird.FlyRight();
      Wait(1000);
      NextStep(8);
      break;
    case 8: {
      if (!WaitOver()) break;
      FlyWordBirdHome(m_Bird);
      CChildObject& baby = AskedBaby();
      // The next screen takes its baby from AskedBaby() again, so the selection must not change
      // between here and the arrival.
      baby.StartWalkAnim();
      baby.StartMoveBackward();
      baby.m_Card.visible = 0;
      PlaySoundLoopOn(sDirectSound, baby.m_nWalkSound);
      m_Screen.SetMyTimer(&MATCHGAME::TimerForShowingMovingChildScreen);
      break;
    }
    default: break;
  }
}

// The FLIC's progress is worked out afresh before the switch, so step 4, which opens it, leaves
// the judging to step 5 on the next call. m_nCurScene must still be the finished scene here: it
// supplies the end clip, and the scene after it supplies the FLIC.
void MATCHGAME::TimerForShowingGameFiniScreen() {
  const int frames = m_Flic.IsOpen() ? m_Flic.GetFrameCount() : 0;
  // With no frames the share counts as 1.0, which avoids a division by zero and reads as finished.
  const double done = frames > 0 ? static_cast<double>(m_Flic.GetCurrentFrame()) / frames : 1.0;
  // A FLIC that is missing, too short or already over lets the steps pass.
  const bool over = !m_Flic.IsOpen() || m_Flic.IsDone() || frames < kFlicLineFrame + 1;
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      BirdTalk(CurrentScene().endClip);
      NextStep(1);
      break;
    case 1:
      if (Quiet()) NextStep(2);
      break;
    case 2:
      if (!Quiet()) break;
      BirdTalk(kSilence10, 63);
      NextStep(4);
      break;
    case 4: {
      if (!Quiet()) break;
      // Wraps after the last scene: from scene 4, (4 + 1) % 5 gives 0, so the lambs FLIC runs with
      // group sound 455.
      const Scene& next = kSceneTable[static_cast<size_t>((m_nCurScene + 1) % kScenes)];
      m_Flic.OpenScript(next.groupFlic, 640, 480, sDirectSound);
      m_bFlicPlaying = m_Flic.IsOpen() ? 1 : 0;
      // Remembered so that the later fades and the final stop act on the sound started here.
      m_nFlicSound = next.groupSound;
      if (sDirectSound != nullptr) sDirectSound->SetSoundVolume(m_nFlicSound, 0);
      PlaySoundLoopOn(sDirectSound, m_nFlicSound);
      m_bWaiting = 0;
      LogLine("MATCHGAME::TimerForShowingGameFiniScreen - ", next.groupFlic, " of ", m_Flic.GetFrameCount(), " frames");
      NextStep(5);
      break;
    }
    case 5:
      if (!over && m_Flic.GetCurrentFrame() < kFlicLineFrame) break;
      // The counter turns through 0, 1 and 2, so successive endings use clips 130, 131 and 132
      // before starting over.
      BirdTalk(kSilence05, 130 + sFiniCounter, 127);
      sFiniCounter = (sFiniCounter + 1) % 3;
      NextStep(6);
      break;
    case 6:
    case 7:
    case 8: {
      // The group sound fades as the FLIC nears its end.
      static constexpr std::array<double, 3> kFadeAt = {0.7, 0.8, 0.9};
      static constexpr std::array<int32_t, 3> kFadeVolume = {-300, -1000, -4000};
      // Steps 6, 7 and 8 pick entries 0, 1 and 2. In a FLIC of 100 frames the volume drops to -300
      // at frame 70, -1000 at 80 and -4000 at 90. If the FLIC is already over, the remaining drops
      // follow one per call.
      const size_t fade = static_cast<size_t>(GameStep() - 6);
      if (!over && done < kFadeAt[fade]) break;
      if (sDirectSound != nullptr) sDirectSound->SetSoundVolume(m_nFlicSound, kFadeVolume[fade]);
      LogLine("MATCHGAME::TimerForShowingGameFiniScreen - group sound at ", kFadeVolume[fade], ", step ", GameStep());
      NextStep(GameStep() + 1);
      break;
    }
    case 9:
      if (!over) break;
      // The sound loops, so it has to be stopped explicitly even after the last fade.
      if (sDirectSound != nullptr) sDirectSound->StopSound(m_nFlicSound);
      m_Flic.Close();
      m_bFlicPlaying = 0;
      m_bWaiting = 1;
      SetupNewGame();
      break;
    default: break;
  }
}
