// The demonstration's steps, one a frame: the guide's lines, the pauses on
// the game clock between them, the hand's flights (a step waits for its
// arrival), its presses and releases, and the walkers it drags and walks.
// The steps keep the numbers the demo's log lines show.
#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"

namespace {

// The guide's lines of the demonstration, in the order it says them.
constexpr int kDemoSaysIntro = 110, kDemoSaysPickFrog = 111, kDemoSaysDragFrog = 112, kDemoSaysLetGo = 113,
              kDemoSaysHoldDown = 114, kDemoSaysDragPath = 115, kDemoSaysButterfly = 116,
              kDemoSaysPickButterfly = 117, kDemoSaysDragButterfly = 118, kDemoSaysBothMove = 119,
              kDemoSaysTogether = 120, kDemoSaysEachOwnWay = 121, kDemoSaysWatch = 122, kDemoSaysArrows = 123,
              kDemoSaysYourTurn = 124;
// The catalogue slots of the critters the hand picks: the frog and the
// butterfly of the first category.
constexpr int kDemoFrogSlot = 0, kDemoButterflySlot = 9;
// The hand points a little right of and above what it flies to.
constexpr int kDemoAimDX = 15, kDemoAimDY = -15;
// The aim for the Play button, used in step 54 only. The press in step 56 and the lift in step 57
// still move the hand by kDemoAimDX and kDemoAimDY.
constexpr int kDemoPlayAimDX = 5, kDemoPlayAimDY = -15;
// The first pause, shorter when the child asked for the demo.
constexpr uint32_t kDemoFirstPauseMs = 1000, kDemoAskedPauseMs = 100;
// The butterfly sets off once the frog has passed this point, and the
// frog's walk is over (for the guide's next line) once the butterfly has
// passed the next; in the movie the butterfly sets off a point earlier.
constexpr int kDemoFrogLead = 40, kDemoButterflyLead = 58, kDemoMovieFrogLead = 39;
// Indices into m_DemoWalkers. ReadXYDataFile gives each walker the path record of the same index,
// so the frog walks record 0 and the butterfly record 1.
constexpr int kDemoFrog = 0, kDemoButterfly = 1;

}  // namespace

// Runs the current step once a frame. A step that is still waiting breaks out of the switch, so
// DemoFrameTail goes on moving the hand and drawing the screen. The three flags are read before
// the switch: a line, pause or flight begun by one step is first tested by the next step a frame
// later.
void MTSCENARIO5GAME::TimerForShowingDemoScreen() {
  const uint32_t now = m_nGameClock;
  const bool silent = !m_Bird.IsTalking();
  const bool paused = m_Screen.IsPauseOver(now);
  auto next = [this](int step) { m_Screen.SetMyTimerGameStep(step); };
  auto pause = [this, now](uint32_t ms) { m_Screen.StartPause(ms, now); };
  auto says = [this](int line) { GuideSays(line); };
  const bool arrived = m_DemoHand.m_bReachedTarget != 0;
  // The numbers are labels and not an order: 6 leads to 61 and then to 7, and 11 leads to 15.
  // Follow the calls of next() when adding or moving a step.
  switch (m_Screen.m_nGameStep) {
    case 0: {
      m_bCursorShown = 0;
      // The mouse and keys go dead for the demo. Step 3 may give back the click that skips it, and
      // EndDemo installs the edit screen's handlers again.
      m_pButtonDown = m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
      m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
      m_pKeyDown = &MTSCENARIO5GAME::KeyDownIsInactive;
      m_bAllButtonsDisabled = 1;
      // Cleared at each start, or a second demo would leave out the line that step 30 says once.
      m_bDemoTogetherSaid = 0;
      // DemoFrameTail ties a walker to the hand while this is 0 or more, so -1 means that nothing
      // is carried.
      m_nDemoDragged = -1;
      // The demo has a scene of its own, whatever slot is open; EndDemo calls this again with 0 to
      // bring back the slot's scene.
      GetNewBackground(1);
      // The demo picks from the critters, whatever the child was showing.
      m_nCategoryBeforeDemo = m_nCategory;
      m_nCategory = 0;
      LoadCritterBitmaps();
      SetupChildObjects(0, kDemoWalkerRecords);
      // Picked up, a walker already faces the way its path sets off.
      for (CChildObjSTM& walker : m_DemoWalkers) {
        walker.Reset();
        walker.m_bFacing = walker.m_bInitialFacing;
      }
      // The hand's picture is loaded by the first demo only; a later one finds a width above zero
      // and uses it again.
      if (m_DemoHandFrames[0].m_Sprite.mWidth <= 0) {
        m_DemoHandFrames[0].SetSprite1(kDemoHandPicture, 0, 0, 0, 0, 0);
      }
      m_DemoHand.Set((kMovieAreaRect.left + kMovieAreaRect.right) / 2, (kMovieAreaRect.top + kMovieAreaRect.bottom) / 2,
                     0, 0, 0, 0, m_DemoHandFrames, this, sScreenWidth, sScreenHeight);
      // DemoFrameTail calls the move action every frame. The empty one keeps the hand still until
      // DemoHandFlyTo sets a flight.
      m_DemoHand.SetMoveAction(&CBeeMT::EmptyFunction);
      m_DemoHand.m_bVisible = 1;
      next(1);
      break;
    }
    case 1:
      if (!silent) break;
      pause(m_bDemoOffered ? kDemoAskedPauseMs : kDemoFirstPauseMs);
      next(2);
      break;
    case 2:
      if (!paused) break;
      says(kDemoSaysIntro);
      // This second holds back only the skipping click of step 3. The way on to step 4 waits for
      // the guide to fall silent.
      pause(1000);
      next(3);
      break;
    case 3:
      // From here a child who has seen the demo may click it away.
      if (paused && !m_bFirstTimePlaying) m_pButtonDown = &MTSCENARIO5GAME::MouseButtonClicksDemo;
      if (!silent) break;
      pause(500);
      next(4);
      break;
    case 4: {
      if (!paused) break;
      const CCategoryObjectST& frog = Entry(0, kDemoFrogSlot);
      // The target is the icon's centre plus the aim. An icon of 40 by 30 pixels at (20, 60) has
      // its centre at (40, 75), so the hand flies to (55, 60).
      DemoHandFlyTo(frog.nIconX + frog.m_Icon.m_Sprite.mWidth / 2 + kDemoAimDX,
                    frog.nIconY + frog.m_Icon.m_Sprite.mHeight / 2 + kDemoAimDY);
      next(5);
      break;
    }
    case 5:
      if (!arrived) break;
      pause(300);
      next(6);
      break;
    case 6:
      if (!paused) break;
      says(kDemoSaysPickFrog);
      next(61);
      break;
    case 61:
      if (!silent) break;
      // The press moves the hand 15 pixels left and 15 down, which takes back the aim and leaves
      // it at about the icon's centre.
      DemoHandClick();
      pause(500);
      next(7);
      break;
    case 7:
      if (!paused) break;
      DemoStartDragging(kDemoFrog);
      next(8);
      break;
    case 8:
      if (!arrived) break;
      // The frog is dropped before step 9 lifts the hand, otherwise it would jump along with the
      // hand.
      m_nDemoDragged = -1;
      says(kDemoSaysDragFrog);
      next(81);
      break;
    case 81:
      if (!silent) break;
      pause(300);
      next(9);
      break;
    case 9:
      if (!paused) break;
      DemoHandRelease();
      pause(1000);
      next(10);
      break;
    case 10:
      if (!paused) break;
      says(kDemoSaysLetGo);
      // The flight counts as over within a few pixels of its target, so the frog is now put
      // exactly on its first point. This comes before DemoHandOnWalker, which reads the frog's
      // position.
      DemoWalkerToStart(kDemoFrog);
      m_DemoWalkers[kDemoFrog].m_bSelected = 1;
      // Only the sound of this press remains, as the next call places the hand afresh.
      DemoHandClick();
      DemoHandOnWalker(kDemoFrog);
      next(11);
      break;
    case 11:
      if (!silent) break;
      pause(1000);
      next(15);
      break;
    case 15:
      if (!paused) break;
      says(kDemoSaysHoldDown);
      next(151);
      break;
    case 151:
      if (!silent) break;
      pause(1000);
      next(152);
      break;
    case 152:
      if (!paused) break;
      says(kDemoSaysDragPath);
      pause(700);
      next(153);
      break;
    case 153:
      if (!paused) break;
      DemoWalkerStartWalking(kDemoFrog);
      next(16);
      break;
    case 16: {
      const bool done = DemoWalkerStep(kDemoFrog);
      // Called after the walker's step and before the test for the end, so that the hand keeps up
      // with the frog on the last frame too.
      DemoHandOnWalker(kDemoFrog);
      if (!done) break;
      pause(300);
      next(17);
      break;
    }
    case 17:
      if (!paused) break;
      m_DemoWalkers[kDemoFrog].m_bSelected = 0;
      DemoHandRelease();
      next(171);
      break;
    case 171:
      if (!silent) break;
      pause(1500);
      next(18);
      break;
    case 18:
      if (!paused) break;
      says(kDemoSaysButterfly);
      next(19);
      break;
    case 19:
      if (!silent) break;
      pause(500);
      next(20);
      break;
    case 20: {
      if (!paused) break;
      const CCategoryObjectST& butterfly = Entry(0, kDemoButterflySlot);
      DemoHandFlyTo(butterfly.nIconX + butterfly.m_Icon.m_Sprite.mWidth / 2 + kDemoAimDX,
                    butterfly.nIconY + butterfly.m_Icon.m_Sprite.mHeight / 2 + kDemoAimDY);
      next(21);
      break;
    }
    case 21:
      if (!arrived) break;
      pause(300);
      next(22);
      break;
    case 22:
      if (!paused) break;
      says(kDemoSaysPickButterfly);
      // The hand presses while the line is being said, unlike the frog's step 61, which waits for
      // silence first.
      DemoHandClick();
      pause(500);
      next(23);
      break;
    case 23:
      if (!paused) break;
      DemoStartDragging(kDemoButterfly);
      next(24);
      break;
    case 24:
      if (!arrived) break;
      m_nDemoDragged = -1;
      pause(300);
      next(25);
      break;
    case 25:
      // Steps 23 and 24 do not wait for the line begun in step 22, so it may outlast the pause;
      // both must be over.
      if (!silent || !paused) break;
      says(kDemoSaysDragButterfly);
      next(251);
      break;
    case 251:
      if (!silent) break;
      DemoHandRelease();
      pause(1000);
      next(26);
      break;
    case 26:
      if (!paused) break;
      says(kDemoSaysBothMove);
      next(27);
      break;
    case 27:
      if (!silent) break;
      // The frog has stood at the end of its path since step 16 and goes back to its start to walk
      // again with the butterfly.
      DemoWalkerToStart(kDemoFrog);
      DemoWalkerToStart(kDemoButterfly);
      DemoHandClick();
      DemoHandOnWalker(kDemoButterfly);
      m_DemoWalkers[kDemoButterfly].m_bSelected = 1;
      pause(500);
      next(29);
      break;
    case 29:
      if (!paused) break;
      DemoWalkerStartWalking(kDemoFrog);
      DemoWalkerStartWalking(kDemoButterfly);
      next(30);
      break;
    case 30:
      // The frog steps every frame, the butterfly only once the frog's index is above 40: at 40 it
      // still waits, at 41 it goes. A frog that has come to a stand also counts as past, so a
      // shorter path cannot hold up the demo.
      DemoWalkerStep(kDemoFrog);
      // The butterfly waits for the frog to be well on its way.
      if (!DemoWalkerPast(kDemoFrog, kDemoFrogLead)) break;
      DemoWalkerStep(kDemoButterfly);
      DemoHandOnWalker(kDemoButterfly);
      // This step repeats every frame, so the flag keeps the line from being started again each
      // time.
      if (!m_bDemoTogetherSaid) {
        m_bDemoTogetherSaid = 1;
        says(kDemoSaysTogether);
      }
      // Steps 40 and 42 step neither walker: the butterfly waits on its path while the guide
      // speaks, and step 44 walks it to the end.
      if (DemoWalkerPast(kDemoButterfly, kDemoButterflyLead)) next(40);
      break;
    case 40:
      if (!silent) break;
      says(kDemoSaysEachOwnWay);
      next(42);
      break;
    case 42:
      if (silent) next(44);
      break;
    case 44:
      if (DemoWalkerStep(kDemoButterfly)) {
        pause(300);
        next(50);
      }
      // Placed after the test and not inside it, so the hand also follows the butterfly's last
      // step.
      DemoHandOnWalker(kDemoButterfly);
      break;
    case 50:
      if (!paused) break;
      m_DemoWalkers[kDemoButterfly].m_bSelected = 0;
      m_DemoHand.SetXY(m_DemoHand.m_nX + 20, m_DemoHand.m_nY - 20);
      PlaySoundOn(sDirectSound, kStopSound);
      pause(500);
      next(52);
      break;
    case 52:
      if (!silent || !paused) break;
      says(kDemoSaysWatch);
      next(54);
      break;
    case 54: {
      if (!silent) break;
      const CButtonMouseOver& play = m_Buttons[kPlay];
      const CMySpriteMT* frame = play.GetCurrentFrameSprite();
      // Without a frame the size counts as 0 and the hand aims from the button's corner. With one
      // of 40 by 40 pixels at (300, 400) it flies to (325, 405).
      const int width = frame != nullptr ? frame->m_Sprite.mWidth : 0;
      const int height = frame != nullptr ? frame->m_Sprite.mHeight : 0;
      DemoHandFlyTo(play.m_nX + width / 2 + kDemoPlayAimDX, play.m_nY + height / 2 + kDemoPlayAimDY);
      next(55);
      break;
    }
    case 55:
      if (!arrived) break;
      pause(500);
      next(56);
      break;
    case 56:
      if (!paused) break;
      PlaySoundOn(sDirectSound, kClickSound);
      m_DemoHand.SetXY(m_DemoHand.m_nX - kDemoAimDX, m_DemoHand.m_nY - kDemoAimDY);
      // DrawDemoScreen goes by this button: while it is down the walkers are drawn clipped to the
      // stage, as a movie. It comes up again in step 58.
      m_Buttons[kPlay].ButtonDown(0);
      // Both are set walking here, but neither moves along its path until step 58 calls
      // DemoWalkerStep.
      for (int walker : {kDemoFrog, kDemoButterfly}) {
        DemoWalkerToStart(walker);
        DemoWalkerStartWalking(walker);
      }
      pause(300);
      next(57);
      break;
    case 57:
      if (!paused) break;
      m_DemoHand.SetXY(m_DemoHand.m_nX + kDemoAimDX, m_DemoHand.m_nY + kDemoAimDY);
      next(58);
      break;
    case 58:
      DemoWalkerStep(kDemoFrog);
      if (!DemoWalkerPast(kDemoFrog, kDemoMovieFrogLead)) break;
      // The movie is over when the butterfly stands; until then the frog is stepped first in each
      // frame.
      if (!DemoWalkerStep(kDemoButterfly)) break;
      m_Buttons[kPlay].ButtonUp();
      PlaySoundOn(sDirectSound, kStopSound);
      pause(1500);
      next(69);
      break;
    case 69:
      if (!paused) break;
      says(kDemoSaysArrows);
      next(70);
      break;
    case 70: {
      if (!silent) break;
      const CMySpriteMT* frame = m_ArrowRight.GetCurrentFrameSprite();
      const int width = frame != nullptr ? frame->m_Sprite.mWidth : 0;
      const int height = frame != nullptr ? frame->m_Sprite.mHeight : 0;
      DemoHandFlyTo(m_ArrowRight.m_nX + width / 2, m_ArrowRight.m_nY + height / 2);
      next(71);
      break;
    }
    case 71:
      if (!arrived) break;
      pause(1000);
      next(72);
      break;
    case 72:
      if (!paused) break;
      says(kDemoSaysYourTurn);
      next(73);
      break;
    case 73:
    case kDemoStepSkip:
      // The two cases share their body. The last line is heard out, while a skipping click goes
      // through at once and StopDemoObjects cuts the guide short.
      if (m_Screen.m_nGameStep == 73 && !silent) break;
      StopDemoObjects();
      pause(1000);
      next(74);
      break;
    case 74:
      if (!paused) break;
      EndDemo();
      // EndDemo has already hidden the hand and the walkers and put the edit screen back, so the
      // demo's tail must not draw over it.
      return;
    default:
      break;
  }
  DemoFrameTail();
}
