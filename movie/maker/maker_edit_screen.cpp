// The movie maker's edit screen: entering it with the slot's movie, its
// pictures loaded once, the scene behind the stage, a new movie, the
// buttons' pressed flags, its keys and the way out.
#include <cstdio>
#include <initializer_list>
#include <span>

#include "common/debug_log.h"
#include "display/sprites/sprite.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "movie/maker/maker_game.h"
#include "platform/input.h"
#include "platform/memory_status.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"

namespace {

constexpr int kMakerPictureBlack = 0;
constexpr int kMakerKeyEscape = 27;

// The edit buttons' pictures and places, in EditButton order.
struct MakerButtonPlace {
  const char* picture;
  int x, y;
};
// InitializeShowMovieEditScreen reads this by button number up to kEditButtons, so a new button
// needs its entry at the same index.
constexpr MakerButtonPlace kMakerButtonPlaces[] = {
    {"bitmap\\STMovie\\btnWand.jpg", 111, 394},  {"bitmap\\STMovie\\btnEnlrg.jpg", 194, 394},
    {"bitmap\\STMovie\\btnShrnk.jpg", 242, 394}, {"bitmap\\STMovie\\btnPlStp.jpg", 314, 394},
    {"bitmap\\STMovie\\btnRecd1.jpg", 356, 394}, {"bitmap\\STMovie\\btnRecd2.jpg", 356, 434},
    {"bitmap\\STMovie\\btnErase.jpg", 437, 394}, {"bitmap\\STMovie\\btnTrash.jpg", 495, 394},
};
// Scene button k stands at x = 153 + 53 * k: the first at 153, the third at 259.
constexpr int kMakerSceneButtonX = 153, kMakerSceneButtonStep = 53, kMakerSceneButtonY = 446;

}  // namespace

// Resets the screen's state, prepares pictures and handlers, then loads the slot's movie or sets
// up an empty one. The demo or the greeting comes last, when the screen is complete. The mouse is
// inactive from StartShowMovieEditScreen on.
void MTSCENARIO5GAME::EnterShowMovieEditScreen() {
  LogLine("=== MTS5::EnterShowMovieEditScreen()");
  m_nStatus = kStatusEntering;
  m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
  m_Screen.SetMyTimerGameStep(kEditStepIdle);
  m_bMovieHasAnimation = 0;
  m_dwTimerMovie = 0;
  m_nSelectedIcon = kNoIcon;
  m_nCategory = 0;
  m_nVisualFX = 0;
  m_nMusicBG = 0;
  m_nMaxPtsDatapath = 0;
  SetupTables();
  InitializeShowMovieEditScreen();
  // Group 99 also clears m_bDemoOffered, so a demo started below counts as not asked for: it has
  // the longer first pause and ends with the greeting.
  UnClickButtons(99);
  StartShowMovieEditScreen();
  m_MovieSpObjArray.Reset();
  CreateDataFilename();
  m_bEditScreenOpen = true;
  if (LoadMovieData()) {
    AssignSoundFilenames(SND_MOVIE, m_szRecordFilename);
    m_bButtonEnabled[kPlay] = m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = 1;
    m_nCategory = 0;
    // An empty movie leaves the trash nothing to remove.
    m_bButtonEnabled[kTrash] = m_MovieSpObjArray.GetSize() > 0 ? 1 : 0;
    m_Buttons[kTrash].ButtonUp();
  } else {
    // Mode 0 only empties the movie and names its files; the idle state is set by the lines that
    // follow for both branches.
    SetupCreateNewMovie(0);
  }
  // Comes after the load, as the picture's name is built from the m_nVisualFX that holds once the
  // movie is in place.
  GetNewBackground(0);
  SelectRectOff();
  m_nStatus = kStatusIdle;
  m_bWarningShowing = 0;
  ResetUserPrompt();
  // A first-time player is shown how a movie is made (when the demo's
  // file can be read); the others are greeted, then the buttons blink.
  if (m_bFirstTimePlaying && StartDemo()) return;
  // A demo that was shown reaches these two calls through EndDemo, which is why the return above
  // may skip them.
  StartWarningDialog(kWarningGreeting, 1);
  SetupHelpButtonDialog();
}

// Loads the pictures on the first call only, but works out the scene buttons and resets all
// buttons on every call. The debug key 'e' relies on this to show a newly earned scene.
void MTSCENARIO5GAME::InitializeShowMovieEditScreen() {
  DrawLoadingClock();
  // ExitMovieEditScreen releases the stage frame while the other pictures stay, so it is tested by
  // its own width and not by m_bScreenLoaded.
  if (m_StageFrame.m_Sprite.mWidth <= 0) m_StageFrame.SetSprite1(kStageFramePicture, 0, 0, 0, 0, 0);
  if (!m_bScreenLoaded) {
    m_bScreenLoaded = true;
    LoadSpriteStripMT("bitmap\\STMovie\\catTitle.jpg", m_HeadingFrames, 0, 0, kMakerPictureBlack);
    m_Heading.Set(8, 28, 0, 0, 0, 0, m_HeadingFrames, this, sScreenWidth, sScreenHeight);
    LoadSpriteStripMT("bitmap\\STMovie\\CatArwLF.jpg", m_ArrowLeftFrames, 0, 0, kMakerPictureBlack);
    m_ArrowLeft.Set(8, 28, 0, 0, 0, 0, m_ArrowLeftFrames, this, sScreenWidth, sScreenHeight);
    m_ArrowLeft.Setup(0, 200);
    LoadSpriteStripMT("bitmap\\STMovie\\CatArwRT.jpg", m_ArrowRightFrames, 0, 0, kMakerPictureBlack);
    m_ArrowRight.Set(66, 28, 0, 0, 0, 0, m_ArrowRightFrames, this, sScreenWidth, sScreenHeight);
    m_ArrowRight.Setup(0, 200);
    if (sApp != nullptr) sApp->DrawLoadingScene();
    LoadSpriteStripMT("bitmap\\STMovie\\clk_01.jpg", m_ClockFrames, 0, 0, kMakerPictureBlack);
    m_PathClock.Set(68, 394, 0, 0, 0, kClockFrames - 1, m_ClockFrames, this, sScreenWidth, sScreenHeight);
    m_PathClock.m_bAnimating = 0;
    for (int b = 0; b < kEditButtons; ++b) {
      // All buttons share one array of frames, and button b owns the kButtonFrames of them that
      // begin at b * kButtonFrames. With three frames each, button 2 would own 6 to 8.
      const std::span<CMySpriteMT> frames =
          std::span<CMySpriteMT>(m_ButtonFrames).subspan(static_cast<size_t>(b * kButtonFrames), kButtonFrames);
      const MakerButtonPlace& place = kMakerButtonPlaces[b];
      LoadSpriteStripMT(place.picture, frames, 0, 0, kMakerPictureBlack);
      m_Buttons[static_cast<size_t>(b)].Set(place.x, place.y, 0, 0, 0, 0, frames, this, sScreenWidth, sScreenHeight);
    }
    if (sApp != nullptr) sApp->DrawLoadingScene();
    for (int k = 0; k < kSceneButtons; ++k) {
      char name[48];
      // The pictures are numbered from 1 and the buttons from 0, so button 0 loads btnScen1.jpg.
      std::snprintf(name, sizeof name, "bitmap\\STMovie\\btnScen%d.jpg", k + 1);
      const std::span<CMySpriteMT> frames =
          std::span<CMySpriteMT>(m_SceneFrames).subspan(static_cast<size_t>(k * kButtonFrames), kButtonFrames);
      LoadSpriteStripMT(name, frames, 0, 0, kMakerPictureBlack);
      m_SceneButtons[static_cast<size_t>(k)].Set(kMakerSceneButtonX + kMakerSceneButtonStep * k, kMakerSceneButtonY, 0,
                                                 0, 0, 0, frames, this, sScreenWidth, sScreenHeight);
    }
    LoadSpriteStripMT("bitmap\\Bird\\pdTalk3.jpg", m_BirdFrames, 0, 0, kMakerPictureBlack);
    m_Bird.Set(530, 380, 0, 0, 0, kBirdFrames - 1, m_BirdFrames, this, sScreenWidth, sScreenHeight);
    m_Bird.Setup(0, kBirdFrames - 1);
    for (CAnimationMT* shown : std::initializer_list<CAnimationMT*>{&m_Heading, &m_ArrowLeft, &m_ArrowRight, &m_PathClock,
                                                                    &m_Bird}) {
      shown->m_bVisible = 1;
    }
    if (sApp != nullptr) sApp->DrawLoadingScene();
  }
  // The scene buttons of the scenes earned in a row from the first.
  m_nSceneButtons = 0;
  // Without a player record no scene counts as earned and no scene button shows.
  if (gpPlayerStat != nullptr) {
    const auto& statuses = gpPlayerStat->m_Composition.pictureStatus;
    // Stops at the first status that is not 2, so statuses 2, 2, 1, 2 give two buttons. The size
    // is tested before the status is read.
    while (m_nSceneButtons < kSceneButtons && static_cast<size_t>(m_nSceneButtons) < statuses.size() &&
           statuses[static_cast<size_t>(m_nSceneButtons)] == 2) {
      ++m_nSceneButtons;
    }
  }
  LogLine("MTS5 scene buttons ", m_nSceneButtons);
  for (int k = 0; k < kSceneButtons; ++k) {
    CButtonMouseOver& button = m_SceneButtons[static_cast<size_t>(k)];
    button.Init();
    button.m_bVisible = k < m_nSceneButtons ? 1 : 0;
    // The open movie's button stays down to mark its slot.
    if (k == m_nCurrentMovieID) {
      button.ButtonDown(0);
    } else {
      button.ButtonUp();
    }
  }
  for (CButtonMouseOver& button : m_Buttons) {
    button.Init();
    button.ButtonUp();
    button.m_bVisible = 1;
  }
  // All are switched on here, so this must run before EnterShowMovieEditScreen switches off those
  // the movie does not allow.
  m_bButtonEnabled.fill(1);
  LoadCritterBitmaps();
}

void MTSCENARIO5GAME::StartShowMovieEditScreen() {
  m_pButtonDown = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
  m_pKeyDown = &MTSCENARIO5GAME::KeyDownScenario5MovieEditFunc;
  // The pointer is kept short of the right edge by a quarter of the hot spot's x and of the bottom
  // by its whole y. With a hot spot of (20, 10) on a 640 by 480 screen the limits are 635 and 470.
  m_rcFullClip = {0, 0, sScreenWidth - m_nHotSpotX / 4, sScreenHeight - m_nHotSpotY};
  platform::ClipCursor(&m_rcFullClip);
  platform::SetCursorPos(362, 196);
}

// A nonzero demo takes the fixed first scene. Otherwise the folder comes from the slot, counted
// from 1, and the file from the effect in two digits: movie 2 with effect 5 gives s3\good05.jpg.
void MTSCENARIO5GAME::GetNewBackground(int demo) {
  char name[48];
  if (demo) {
    std::snprintf(name, sizeof name, "bitmap\\STMovie\\s1\\good00.jpg");
  } else {
    std::snprintf(name, sizeof name, "bitmap\\STMovie\\s%d\\good%2.2d.jpg", m_nCurrentMovieID + 1, m_nVisualFX);
  }
  m_Background.Release();
  m_Background.SetSprite1(name, kStageRect.left, kStageRect.top, 0, 0, kMakerPictureBlack);
}

// Mode 1 starts a new movie on a screen already in use, so it also returns the status, prompt,
// Play and trash to idle. Other modes stop after the movie's own data.
void MTSCENARIO5GAME::SetupCreateNewMovie(int mode) {
  LogLine("MTS5::SetupCreateNewMovie(", mode, ") slot ", m_nCurrentMovieID);
  m_nMaxPtsDatapath = 0;
  m_bMovieHasAnimation = 0;
  m_nSelectedIndex = -1;
  m_MovieSpObjArray.Reset();
  m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = 0;
  CreateDataFilename();
  AssignSoundFilenames(SND_MOVIE, m_szRecordFilename);
  if (mode != 1) return;
  m_nSelectedIcon = kNoIcon;
  SelectRectOff();
  m_nStatus = kStatusIdle;
  m_bWarningShowing = 0;
  ResetUserPrompt();
  m_bButtonEnabled[kPlay] = 1;
  // The button's picture and its pressed flag are kept apart, so both are reset.
  m_Buttons[kPlay].ButtonUp();
  m_bButtonPressed[kPlay] = 0;
  m_bButtonEnabled[kTrash] = 0;
}

// Clears the pressed flags of one group of buttons; an unknown group changes nothing. Group 6 is
// the only one that changes pictures: it raises the shown scene buttons except the open movie's.
void MTSCENARIO5GAME::UnClickButtons(int group) {
  auto up = [this](int b) { m_bButtonPressed[static_cast<size_t>(b)] = 0; };
  switch (group) {
    case 0:
    case 4: up(kPlay); up(kTrash); break;
    case 2:
    case 3: up(kTrash); break;
    case 5:
      up(kPlay);
      up(kTrash);
      m_bTrashConfirm = 0;
      up(kRecord1);
      m_bScenePressed.fill(0);
      break;
    case 6:
      m_bTrashConfirm = 0;
      for (int k = 0; k < m_nSceneButtons; ++k) {
        if (k != m_nCurrentMovieID) m_SceneButtons[static_cast<size_t>(k)].ButtonUp();
      }
      break;
    case 99:
      m_bButtonPressed.fill(0);
      m_bTrashConfirm = 0;
      m_bScenePressed.fill(0);
      // EndDemo has to read this flag before it calls group 99, which forgets that the demo was
      // asked for.
      m_bDemoOffered = 0;
      break;
    default: break;
  }
}

// Escape leaves the screen for every player; the other keys work only while sDebugKeys is on.
void MTSCENARIO5GAME::KeyDownScenario5MovieEditFunc(unsigned int character) {
  if (character == kMakerKeyEscape) {
    LeaveToComposition();
    return;
  }
  if (!sDebugKeys) return;
  CMovieSprite* selected = SelectedSprite();
  // Setting this bit turns a capital into its small letter, 'D' (0x44) into 'd' (0x64), so either
  // one works.
  switch (character | 0x20) {
    case 'd':
      // Only from the idle screen: a movie playing or a critter held would
      // be left half done under the demo.
      if (m_nStatus != kStatusIdle || m_bPlaying) {
        LogLine("MTS5 no demo while status ", m_nStatus);
        break;
      }
      StartDemo();
      break;
    case 'w':
      // The eight effects go round: after 7 comes 0.
      m_nVisualFX = (m_nVisualFX + 1) % 8;
      GetNewBackground(0);
      break;
    case 'i':
    case 'o': {
      if (selected == nullptr) break;
      const bool larger = (character | 0x20) == 'i';
      const float size = selected->m_fSizeFactor + (larger ? kSizeStep : -kSizeStep);
      // The new size is tested before it is stored, so a refused step leaves the critter as it
      // was. A size exactly on the limit is accepted.
      if (larger ? size > kSizeMax : size < selected->m_fSizeFactorMin) {
        LogLine(larger ? "MAXIMUM SIZE FACTOR EXCEEDED" : "MINIMUM SIZE FACTOR EXCEEDED");
        break;
      }
      selected->m_fSizeFactor = size;
      selected->SetMovieSpriteSizeBot();
      selected->SetNewStartingPoint(selected->m_ActInfo.m_nGroup);
      break;
    }
    case 'e':
      if (gpPlayerStat != nullptr) {
        // Marks only the first scene not yet earned: 2, 2, 1, 0 becomes 2, 2, 2, 0, and the call
        // below then shows a third button.
        for (int& status : gpPlayerStat->m_Composition.pictureStatus) {
          if (status < 2) {
            status = 2;
            break;
          }
        }
      }
      InitializeShowMovieEditScreen();
      m_nStatus = kStatusIdle;
      ResetUserPrompt();
      SetupHelpButtonDialog();
      break;
    case 'v': LogLine("MTS5 memory: ", platform::AvailableMemoryBytes(), " bytes available"); break;
    case 'z': CloseOutLog(); break;
    default: break;
  }
}

// Saves the movie first, then takes down the dialog, the sounds and the handlers. The button
// pictures stay loaded for the next entry.
void MTSCENARIO5GAME::ExitMovieEditScreen() {
  LogLine("=== MTS5::ExitMovieEditScreen()");
  WriteRecordFields();
  SaveMovieData();
  SelectRectOff();
  StopWarningDialog();
  m_bEditScreenOpen = false;
  CancelSoundQueue();
  StopSoundQueue();
  ClearSoundQueue();
  platform::ReleaseCapture();
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
  // Hands the keys back, or Escape would still run this screen's way out after it has closed.
  m_pKeyDown = &MTSCENARIO5GAME::MainKeyDownFunc;
  platform::ClipCursor(&m_rcFullClip);
  m_StageFrame.Release();
}
