// The four seasons' first screens: the opening (a new player goes to the
// opening video, a returning one chooses a season), the opening video, and
// finding the kids of the four seasons.
#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "painting/season/season_game.h"

using namespace season;

namespace {

constexpr uint32_t kSeasonVideoOpenFlags = 0x80000;
// How long step 2001 leaves clicks and the bird open before the bird asks for a season.
constexpr uint32_t kGreetingPause = 3000;
// Back in the palace after its video, a moment before the wait.
constexpr uint32_t kVideoBackPause = 2000;
constexpr uint32_t kLastColourPause = 5000;
// A kid blinks this long while the bird names it.
constexpr uint32_t kKidBlinkTime = 2400;

}  // namespace

// Overwrites the progress of all four seasons at once. The callers here pass kMeadowNext when the
// seasons are offered, and from then on spring no longer reads kNeverPlayed, the mark by which the
// opening and its video know a new player.
void SEASONGAME::SetAllLevels(int level) { m_LevelFini.fill(level); }

// Returns false when no video is open or Bink shows no further frame, and has closed the video by
// then, so the caller has just to move on.
bool SEASONGAME::ShowVideoFrame() {
  platform::Surface* primary = GetPrimarySurface();
  if (gBink != nullptr && BinkShowFrame(&primary, kBinkCopyToSurface, 0, 0)) return true;
  CloseVideo();
  return false;
}

// Reset() goes first, so that whatever it does to the flags, the button ends up visible and
// enabled.
void SEASONGAME::ShowSeasonButtons() {
  for (CButtonMT& button : m_SeasonButtons) {
    button.Reset();
    button.m_bVisible = 1;
    button.m_bEnabled = 1;
  }
}

// Runs one step per call: a step that must wait breaks without changing the step and is tried
// again on the next call. Step 2003 has no case, so there the screen just goes on being drawn
// until something outside this function changes the step or the timer.
void SEASONGAME::TimerOpeningScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kOpeningScreen;
      if (m_bSeasonFinishedBefore) {
        LogLine("SEASONGAME::TimerOpeningScreen - palace");
        SetMyTimer(&SEASONGAME::TimerPalaceScreen);
        return;
      }
      if (m_LevelFini[kSpring] == kNeverPlayed) {
        LogLine("SEASONGAME::TimerOpeningScreen - new player");
        // With spring still kNeverPlayed, this saved screen sends the video's step 99 on to
        // finding the kids, not back here.
        m_nSavedScreenNumber = kOpeningScreen;
        SetMyTimer(&SEASONGAME::TimerOpeningVideoScreen);
        return;
      }
      LoadBitmapsFindKids();
      for (CButtonMT& kid : m_Kids) kid.m_bVisible = 1;
      PlaySoundOn(sDirectSound, kMagicSound);
      ShowSeasonButtons();
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      BirdTalk(kSilence10, kGreetingLine);
      SetMyTimerGameStep(2);
      break;
    case 2:
      if (!Quiet()) break;
      Pause(kGreetingPause);
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      m_nWaitingStep = 2001;
      SetMyTimerGameStep(2001);
      break;
    case 2001:
      if (!PauseOver()) break;
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      SetMyTimerGameStep(2002);
      break;
    case 2002:
      // Step 3 has no Quiet() test, so the buttons and clicks come on without waiting for this
      // line to end.
      BirdTalk(kSilence05, kChooseSeasonLine);
      SetMyTimerGameStep(3);
      break;
    case 3:
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      ShowSeasonButtons();
      SetAllLevels(kMeadowNext);
      m_nWaitingStep = 2003;
      SetMyTimerGameStep(2003);
      break;
    default:
      break;
  }
  EndOpeningFrame();
}

// Plays the video and picks the next screen in step 99 from the saved screen and spring's level.
// Leaving is barred from step 0 until step 99 allows it again.
void SEASONGAME::TimerOpeningVideoScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kOpeningVideoScreen;
      m_bExitAllowed = 0;
      // Both jumps lead to 99, so a skipped video goes through the same restoring of flags and
      // choice of screen as one that ran out.
      m_nNextStep = m_nSkipStep = 99;
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      LogLine("SEASONGAME::TimerOpeningVideoScreen - ", kOpeningVideo);
      // A video that cannot be opened is reported by the video glue and
      // counts as ended.
      BinkOpenScript(kOpeningVideo, nullptr, kSeasonVideoOpenFlags, 0);
      PlaySoundOn(sDirectSound, kMagicSound);
      SetMyTimerGameStep(2);
      // Steps 1 and 2 return past EndOpeningFrame(): while the video runs, ShowVideoFrame() is
      // what fills the primary surface.
      return;
    case 2:
      if (!ShowVideoFrame()) SetMyTimerGameStep(99);
      return;
    case 99:
      m_bExitAllowed = 1;
      m_nNextStep = m_nSkipStep = kNoStep;
      LoadBitmapsFindKids();
      if (m_nSavedScreenNumber == kPalaceScreen) {
        // Replayed by the bird in the palace: back to its wait.
        m_nScreenNumber = kPalaceScreen;
        LoadBitmapsPalace();
        SetMyTimer(&SEASONGAME::TimerPalaceScreen);
        Pause(kVideoBackPause);
        // Set after SetMyTimer(), since a newly set timer otherwise starts at step 0, which would
        // greet the player again instead of resuming the wait.
        SetMyTimerGameStep(2033);
      } else if (m_nSavedScreenNumber == kOpeningScreen && m_LevelFini[kSpring] != kNeverPlayed) {
        // Replayed by the bird on the opening screen: back to its wait.
        SetMyTimer(&SEASONGAME::TimerOpeningScreen);
        m_nScreenNumber = kOpeningScreen;
        Pause(0);
        SetMyTimerGameStep(2001);
      } else {
        SetMyTimer(&SEASONGAME::TimerFindKidsScreen);
      }
      break;
    default:
      break;
  }
  EndOpeningFrame();
}

// The step numbers do not run in order: 0, 1, 2005, 3, then 2006 and 5 in turn for the kids, then
// 2004. Steps 2004 and 2010 have no case and simply wait; 2007 is entered from outside this
// function.
void SEASONGAME::TimerFindKidsScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kFindKidsScreen;
      m_nSeason = kSpring;
      LoadBitmapsFindKids();
      for (CButtonMT& kid : m_Kids) kid.m_bVisible = 0;
      m_bColourDone.fill(0);
      PlaySoundOn(sDirectSound, kMagicSound);
      // Until step 2009 clears them, both jumps lead straight to choosing a season.
      m_nNextStep = m_nSkipStep = 2009;
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      BirdTalk(kFindKidsLine, kSilence05);
      SetMyTimerGameStep(2005);
      break;
    case 2005:
      if (!Quiet()) break;
      BirdTalk(kNameKidsLine);
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      m_ColourButtons[static_cast<size_t>(m_nSeason)].m_bVisible = 1;
      m_nWaitingStep = 2005;
      SetMyTimerGameStep(3);
      break;
    case 3:
      // Step 2006 adds one before it uses the counter, so -1 makes the first kid number 0.
      m_nLoopCounter = -1;
      SetMyTimerGameStep(2006);
      break;
    case 2006: {
      if (!Quiet()) break;
      ++m_nLoopCounter;
      CButtonMT& kid = m_Kids[static_cast<size_t>(m_nLoopCounter)];
      kid.m_bVisible = 1;
      kid.StartBlinking();
      BirdTalk(kKidNameLines + m_nLoopCounter);
      Pause(kKidBlinkTime);
      SetMyTimerGameStep(5);
      break;
    }
    case 5:
      if (!PauseOver()) break;
      m_Kids[static_cast<size_t>(m_nLoopCounter)].StopBlinking();
      // Shown again after StopBlinking(), so the kid stays on screen whatever state the blink
      // ended in.
      m_Kids[static_cast<size_t>(m_nLoopCounter)].m_bVisible = 1;
      // Counters 0, 1 and 2 go back for the next kid; 3, the last, goes on. Step 2006 tests
      // Quiet(), so the next kid waits for the bird as well as for the blink time.
      if (m_nLoopCounter < kSeasons - 1) {
        SetMyTimerGameStep(2006);
        break;
      }
      for (CButtonMT& kid : m_Kids) kid.m_bVisible = 1;
      SetMyTimerGameStep(2004);
      break;
    // m_nSeason must already stand at the next colour on entry: it picks the line here and the
    // button in step 6.
    case 2007:
      m_bMouseClicksEnabled = 0;
      BirdTalk(kNextColourLines + m_nSeason);
      SetMyTimerGameStep(6);
      break;
    case 6: {
      if (!Quiet()) break;
      CButtonMT& next = m_ColourButtons[static_cast<size_t>(m_nSeason)];
      next.m_bVisible = 1;
      next.StartBlinking();
      m_bMouseClicksEnabled = 1;
      // The colours before winter wait in step 2004; winter, the last, moves on by itself after
      // its pause.
      if (m_nSeason < kWinter) {
        SetMyTimerGameStep(2004);
      } else {
        Pause(kLastColourPause);
        SetMyTimerGameStep(2008);
      }
      break;
    }
    case 2008:
      if (!PauseOver()) break;
      PlaySoundOn(sDirectSound, kClickSound);
      m_ColourButtons[kWinter].StopBlinking();
      m_ColourButtons[kWinter].m_bVisible = 1;
      m_nSeason = kSpring;
      SetMyTimerGameStep(2009);
      break;
    case 2009:
      // Cleared here so that a later jump cannot come back to this step and repeat the prompt.
      m_nNextStep = m_nSkipStep = kNoStep;
      m_bMouseClicksEnabled = 0;
      BirdTalk(kChooseSeasonLine);
      SetMyTimerGameStep(10);
      break;
    case 10:
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      m_nWaitingStep = 2010;
      ShowSeasonButtons();
      SetAllLevels(kMeadowNext);
      // The screen number changes but the timer does not: choosing a season is still run by this
      // function, resting in step 2010.
      m_nScreenNumber = kChooseSeasonScreen;
      SetMyTimerGameStep(2010);
      break;
    default:
      break;
  }
  EndOpeningFrame();
}
