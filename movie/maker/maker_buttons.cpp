// The edit screen's clicks: the exit guide, the category arrows, the movie
// area's gestures, then the buttons in their order, the first hit winning.
// A refused press plays 147 and changes nothing else.
#include <cstdio>

#include "common/debug_log.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"
#include "shell/game/game_window.h"
#include "shell/game/leave_game.h"

namespace {

// Used for the wand, trash and erase buttons, which spring back; enlarge, shrink, play and record
// are put down with ButtonDown instead.
constexpr int kMakerButtonPressMs = 300;
// The bird's lines.
constexpr int kSaysPathClock = 101, kSaysTrashAsk = 102, kSaysProps = 109, kSaysPlayNeedsPath = 131,
              kSaysEraseHow = 136, kSaysEnlargeHow = 140, kSaysShrinkHow = 141, kSaysOfferDemo = 100;

bool MakerHits(CAnimationMT& button, const platform::Point& point) {
  return button.m_bVisible && button.IsHitBy(point);
}

}  // namespace

void MTSCENARIO5GAME::Refuse() { PlaySoundOn(sDirectSound, kRefusedSound); }

void MTSCENARIO5GAME::StopAllMakerSounds() {
  m_Bird.StopTalking();
  StopAllGameSounds();
}

// The line being spoken is cut off first, so the newest one replaces it.
void MTSCENARIO5GAME::GuideSays(int index) {
  m_Bird.StopTalking();
  m_Bird.StartTalking(index);
}

void MTSCENARIO5GAME::MBCMS5(const platform::Point& point) {
  LogLine("MTS5 MouseButtonClicksMainScenario5 ", point.x, ",", point.y);
  // A click while the bird gives a warning counts for nothing outside the
  // button bar, and a press on a disabled button is refused. The warning's
  // step then gives way to the edit screen's, unless a first-time player
  // is to hear it out.
  const bool warningShowing = m_bWarningShowing != 0;
  // Like warningShowing, this is copied before the block below clears the flags, so the click is
  // still judged by the state it met.
  const bool buttonsDisabled = m_bAllButtonsDisabled != 0;
  // During blinking the timer is left alone, because the blinking branch further down sets a step
  // of its own.
  if (m_nStatus != kStatusBlinking && !m_bFirstTimePlaying) {
    m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
    m_Screen.SetMyTimerGameStep(kEditStepIdle);
    m_bWarningShowing = 0;
    m_bAllButtonsDisabled = 0;
  }
  ResetUserPrompt();
  ResetHelpButtonDialog();
  // The exit guide is tested ahead of the blinking and warning checks, so the child can leave
  // during either of them.
  if (TakeSoldierClick(m_ExitGuide, point, true, [this] {
        m_bTrashConfirm = 0;
        PlaySoundOn(sDirectSound, kClickSound);
        m_Bird.StopTalking();
        LeaveToComposition();
      })) {
    return;
  }
  // Blinking swallows the remaining clicks; a first-time player's click has no effect here, so the
  // blinking runs on.
  if (m_nStatus == kStatusBlinking) {
    // A child who has seen the demo ends the blinking with a click.
    if (!m_bFirstTimePlaying) {
      LogLine("MTS5 a click ends the blinking");
      m_bEditButtonsBlinked = 1;
      m_Screen.SetMyTimerGameStep(kBlinkStepClicked);
    }
    return;
  }
  // Outside the bar the warning decides, inside it the disabled flag does. A click in the movie
  // area during a warning is therefore dropped, with the refusal sound only if the buttons are
  // disabled too, while a bar click during a warning passes when they are enabled.
  if (!MakerInRect(kButtonBarRect, point) ? warningShowing : buttonsDisabled) {
    if (buttonsDisabled) Refuse();
    return;
  }
  // The arrows come before the split by button bar, so an arrow lying outside the bar is not taken
  // for a press in the movie area.
  if (MakerHits(m_ArrowLeft, point) || MakerHits(m_ArrowRight, point)) {
    ClickCategoryArrow(m_ArrowLeft.IsHitBy(point) ? -1 : 1);
    return;
  }
  if (!MakerInRect(kButtonBarRect, point)) {
    // A gesture starts only from the idle status, so a press cannot interrupt another operation in
    // progress.
    if (m_nStatus == kStatusIdle && !m_bPlaying) PressInMovieArea(point);
    return;
  }
  if (MakerHits(m_PathClock, point)) return ClickPathClock();
  if (MakerHits(m_Buttons[kWand], point)) return ClickWand();
  if (MakerHits(m_Buttons[kEnlarge], point)) return ClickEnlarge();
  if (MakerHits(m_Buttons[kShrink], point)) return ClickShrink();
  if (MakerHits(m_Buttons[kPlay], point)) return ClickPlay();
  if (MakerHits(m_Buttons[kTrash], point)) return ClickTrash();
  // Both record buttons lead to the same screen, and the enabled flag of kRecord1 answers for the
  // two of them.
  if (MakerHits(m_Buttons[kRecord1], point) || MakerHits(m_Buttons[kRecord2], point)) {
    m_bTrashConfirm = 0;
    // Without a movie the bird says to make one first.
    if (m_MovieSpObjArray.GetSize() == 0) {
      Refuse();
      StartWarningDialog(kWarningNoMovie, 1);
      return;
    }
    if (!m_bButtonEnabled[kRecord1] || m_bPlaying) return Refuse();
    m_nStatus = kStatusLeavingForStage;
    UnClickButtons(99);
    StopMusic();
    ExitMovieEditScreen();
    PlaySoundOn(sDirectSound, kClickSound);
    m_Buttons[kRecord1].ButtonDown(0);
    m_Buttons[kRecord2].ButtonDown(0);
    EnterShowMovieRecordScreen();
    return;
  }
  if (MakerHits(m_Buttons[kErase], point)) return ClickErase();
  if (MakerHits(m_Bird, point)) {
    m_bTrashConfirm = 0;
    if (m_bPlaying) return Refuse();
    // The second click, while the guide waits for it, asks for the demo.
    if (IsSoundPlayingOn(sDirectSound, kDemoOfferSilence)) {
      StopSoundOn(sDirectSound, kDemoOfferSilence);
      m_Bird.StopTalking();
      PlaySoundOn(sDirectSound, kGuideClickSound);
      UnClickButtons(99);
      // The flag is already set while StartDemo runs and is taken back if the demo cannot start.
      m_bDemoOffered = 1;
      m_Buttons[kRecord2].SetCurrentFrame(0);
      if (!StartDemo()) m_bDemoOffered = 0;
      return;
    }
    PlaySoundOn(sDirectSound, kGuideClickSound);
    GuideSays(kSaysOfferDemo);
    PlaySoundOn(sDirectSound, kDemoOfferSilence);
    return;
  }
  for (int k = 0; k < m_nSceneButtons; ++k) {
    if (MakerHits(m_SceneButtons[static_cast<size_t>(k)], point)) return ClickScene(k);
  }
}

void MTSCENARIO5GAME::ClickCategoryArrow(int step) {
  if (m_bPlaying) return Refuse();
  UnClickButtons(99);
  (step < 0 ? m_ArrowLeft : m_ArrowRight).StartDownUpAnim();
  PlaySoundOn(sDirectSound, kClickSound);
  // Adding kMovieCategories keeps the dividend from going negative, since C++ would give a
  // negative remainder. Left from category 0 gives (0 - 1 + 8) % 8 = 7, and right from 7 gives 16
  // % 8 = 0.
  m_nCategory = (m_nCategory + step + kMovieCategories) % kMovieCategories;
  if (m_nCategory >= kMovieFirstPropCategory) GuideSays(kSaysProps);
  // Loads for m_nCategory, so it has to follow the change above. A category visited before returns
  // early there, so only the first visit costs loading time.
  LoadCritterBitmaps();
}

void MTSCENARIO5GAME::ClickPathClock() {
  if (m_bPlaying) return Refuse();
  StopAllMakerSounds();
  PlaySoundOn(sDirectSound, kClickSound);
  UnClickButtons(99);
  GuideSays(kSaysPathClock);
}

void MTSCENARIO5GAME::ClickWand() {
  m_bTrashConfirm = 0;
  if (!m_bButtonEnabled[kWand] || m_bPlaying) return Refuse();
  // Sounds are stopped before the click sound starts; the other way round the click could be cut
  // off with them.
  StopAllMakerSounds();
  UnClickButtons(99);
  PlaySoundOn(sDirectSound, kClickSound);
  m_Buttons[kWand].StartButtonDownUpAnim(kMakerButtonPressMs);
  // Steps through 0 to 7 and wraps: the press after effect 7 returns to 0, which falls to the
  // default case below and has neither a spoken line nor a sound.
  m_nVisualFX = (m_nVisualFX + 1) % 8;
  GetNewBackground(0);
  LogLine("MTS5 visual effect ", m_nVisualFX);
  switch (m_nVisualFX) {
    case 1: GuideSays(103); break;
    case 2: PlaySoundOn(sDirectSound, kWandSound1); break;
    case 3: PlaySoundOn(sDirectSound, kWandSound2); break;
    case 4: GuideSays(104); break;
    case 5: PlaySoundOn(sDirectSound, kWandSound3); break;
    case 6: GuideSays(105); break;
    case 7: GuideSays(106); break;
    default: break;
  }
}

void MTSCENARIO5GAME::ClickEnlarge() {
  m_bTrashConfirm = 0;
  if (!m_bButtonEnabled[kEnlarge] || m_bPlaying) return Refuse();
  CMovieSprite* sprite = SelectedSprite();
  if (sprite == nullptr) {
    Refuse();
    // The bird explains how to enlarge only when there is a sprite to select; in an empty movie
    // the refusal sound is enough.
    if (m_MovieSpObjArray.GetSize() > 0) GuideSays(kSaysEnlargeHow);
    return;
  }
  // A sprite within 0.1 of the maximum already counts as full size, which leaves room for the
  // growth to stop short of the limit.
  if (sprite->m_fSizeFactor >= kSizeMax - 0.1f) {
    LogLine("ENLARGE SIZE EXCEEDED");
    return Refuse();
  }
  // Only enlarging asks this; shrinking goes ahead without a memory check.
  if (MemoryWarning()) return Refuse();
  m_Bird.StopTalking();
  PlaySoundOn(sDirectSound, kEnlargeSound);
  m_Buttons[kEnlarge].ButtonDown(0);
  // The press only sets the status and the release handler; the size itself is not changed here.
  // MouseButtonUpFinishResizing is to be called when the mouse button comes up.
  m_nStatus = kStatusEnlarging;
  m_bResizeStopped = 0;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonUpFinishResizing;
}

void MTSCENARIO5GAME::ClickShrink() {
  m_bTrashConfirm = 0;
  if (!m_bButtonEnabled[kShrink] || m_bPlaying) return Refuse();
  CMovieSprite* sprite = SelectedSprite();
  if (sprite == nullptr) {
    Refuse();
    if (m_MovieSpObjArray.GetSize() > 0) GuideSays(kSaysShrinkHow);
    return;
  }
  // There must be more than one whole step left above the sprite's own minimum, so that a single
  // step cannot take it below that.
  if (sprite->m_fSizeFactorMin + kSizeStep >= sprite->m_fSizeFactor) {
    LogLine("SHRINK SIZE EXCEEDED");
    return Refuse();
  }
  m_Bird.StopTalking();
  PlaySoundOn(sDirectSound, kShrinkSound);
  m_Buttons[kShrink].ButtonDown(0);
  m_nStatus = kStatusShrinking;
  m_bResizeStopped = 0;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonUpFinishResizing;
}

void MTSCENARIO5GAME::ClickPlay() {
  m_bTrashConfirm = 0;
  // The same button starts and stops. Stopping is handled before the checks below, so a running
  // movie can be stopped whatever they would say.
  if (m_bPlaying) {
    UnClickButtons(99);
    m_bPlaying = 0;
    m_bPlayPressed = 0;
    m_Buttons[kPlay].ButtonUp();
    StopSoundOn(sDirectSound, SND_MOVIE);
    StopAnimatingObjects();
    PlaySoundOn(sDirectSound, kStopSound);
    StopMusic();
    ResetMovieToStart();
    LogLine("MTS5 play stopped");
    return;
  }
  if (m_MovieSpObjArray.GetSize() == 0) return Refuse();
  // Run just before the flag is read, so the decision rests on the sprites as they are now.
  CheckMovieAnimation();
  if (!m_bMovieHasAnimation) {
    Refuse();
    GuideSays(kSaysPlayNeedsPath);
    return;
  }
  UnClickButtons(99);
  m_bPlaying = 1;
  m_bPlayPressed = 1;
  m_Buttons[kPlay].ButtonDown(0);
  m_nStatus = kStatusPlaying;
  // Must come before the recorded sound is started, or that sound would be stopped along with the
  // others.
  StopAllMakerSounds();
  PlaySoundOn(sDirectSound, kClickSound);
  PlayRecordedSound(SND_MOVIE);
  // Music number 0 means the movie has none. The format pads to two digits, so number 3 gives
  // "mus\STMovie\music03.wav".
  if (m_nMusicBG >= 1 && sGameWindow != nullptr) {
    char name[40];
    std::snprintf(name, sizeof name, "mus\\STMovie\\music%2.2d.wav", m_nMusicBG);
    sGameWindow->SetGameMusic(name);
  }
  SelectRectOff();
  StartAnimatingObjects();
  LogLine("MTS5 play started");
}

// Throwing the movie away takes two presses: the first asks and sets m_bTrashConfirm, the second
// acts on it. Handlers such as ClickWand, ClickPlay and ClickErase clear the flag, so a press on
// one of those buttons in between makes the next trash press ask again.
void MTSCENARIO5GAME::ClickTrash() {
  if (m_bPlaying || !m_bButtonEnabled[kTrash] || m_MovieSpObjArray.GetSize() == 0) {
    // A refused press also withdraws a question already asked.
    m_bTrashConfirm = 0;
    return Refuse();
  }
  if (!m_bTrashConfirm) {
    StopAllMakerSounds();
    PlaySoundOn(sDirectSound, kClickSound);
    GuideSays(kSaysTrashAsk);
    UnClickButtons(99);
    m_bTrashConfirm = 1;
    return;
  }
  PlaySoundOn(sDirectSound, kClickSound);
  PlaySoundOn(sDirectSound, kTrashSound);
  SetupCreateNewMovie(1);
  m_bTrashConfirm = 0;
  m_Buttons[kTrash].StartButtonDownUpAnim(kMakerButtonPressMs);
  DeleteNewMovieSoundFile();
  m_nMusicBG = 0;
  LogLine("MTS5 movie thrown away");
}

void MTSCENARIO5GAME::ClickErase() {
  m_bTrashConfirm = 0;
  if (m_bPlaying || !m_bButtonEnabled[kErase]) return Refuse();
  if (SelectedSprite() == nullptr) {
    Refuse();
    if (m_MovieSpObjArray.GetSize() > 0) GuideSays(kSaysEraseHow);
    return;
  }
  UnClickButtons(99);
  m_Buttons[kErase].StartButtonDownUpAnim(kMakerButtonPressMs);
  PlaySoundOn(sDirectSound, kClickSound);
  PlaySoundOn(sDirectSound, kEraseSound);
  RemoveSprite(m_nSelectedIndex);
  // Both calls follow the removal, so what they work out no longer includes the erased sprite.
  MaxDatapathPoints();
  CheckMovieAnimation();
}

void MTSCENARIO5GAME::ClickScene(int scene) {
  m_bTrashConfirm = 0;
  // The scene already open is refused, so its movie is not saved, cleared and loaded again for
  // nothing.
  if (scene == m_nCurrentMovieID || m_bPlaying) return Refuse();
  StopAllMakerSounds();
  PlaySoundOn(sDirectSound, kClickSound);
  // The old movie is saved while the id and the sprites still belong to it; both are replaced
  // below.
  SaveMovieData();
  m_nCurrentMovieID = scene;
  m_SceneButtons[static_cast<size_t>(scene)].ButtonDown(0);
  UnClickButtons(6);
  SetupCreateNewMovie(1);
  // Effect and music are zeroed before loading, so a scene without a saved movie starts plain and
  // values that loading sets are not overwritten.
  m_nVisualFX = 0;
  m_nMusicBG = 0;
  // Only a movie that loaded gives these buttons something to work on, so they are enabled here
  // and not for an empty scene.
  if (LoadMovieData()) {
    m_bButtonEnabled[kPlay] = m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = 1;
    m_bButtonEnabled[kErase] = m_bButtonEnabled[kTrash] = 1;
  }
  // Fetched after loading, once the scene and its effect are settled.
  GetNewBackground(0);
  LogLine("MTS5 scene ", scene + 1);
}
