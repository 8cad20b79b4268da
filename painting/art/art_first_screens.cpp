// The art corner's first screens: the opening (101), clicking the shapes
// the picture is made of (102), the details drawing themselves (103) and,
// on the first picture, the demonstration of colouring (104). Each runs
// once a frame on its step, then the icons, the characters and the draw.
#include <cctype>
#include <cstring>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_wrappers.h"
#include "objects/paint/paint_rules.h"
#include "painting/art/art_game.h"

using namespace art;

namespace {

// The demonstration: the bird flies at 200 pixels a second and arrives
// within 5; the green pot and the tree it points at.
constexpr double kDemoFlightSpeed = 200.0;
constexpr int kDemoFlightTolerance = 5;
constexpr platform::Point kGreenPotTarget{355, 394};
// Each flight spot is its target moved 26 right and 57 down: 355 + 26 = 381 and 394 + 57 = 451
// here, 510 + 26 = 536 and 125 + 57 = 182 for the tree. A target that moves has to take its flight
// spot along by the same amount.
constexpr platform::Point kGreenPotFlight{381, 451};
constexpr platform::Point kTreeTarget{510, 125};
constexpr platform::Point kTreeFlight{536, 182};
// The pointing frames run to 57: past 56 the bird has pointed.
constexpr int kPointedFrame = 56;

}  // namespace

// Steps ask this once a frame instead of waiting, so a step whose test fails breaks out and is
// tried again on the next frame.
bool ARTGAME::Quiet() const { return IsQuiet(m_Bird); }

// Pauses are measured on m_nGameClock, which ProcessGame moves on only with a due frame. PauseOver
// has to ask with the same clock.
void ARTGAME::Pause(uint32_t ms) { m_Screen.StartPause(ms, m_nGameClock); }

bool ARTGAME::PauseOver() const { return m_Screen.IsPauseOver(m_nGameClock); }

// The screen function has already entered its case when this is called, so the new step first runs
// on the next frame, after this frame's drawing.
void ARTGAME::NextStep(int step) { m_Screen.SetMyTimerGameStep(step); }

// Runs after the switch even when the step only waits, so blinking, flight and talk go on
// meanwhile. The characters step before the drawing, which therefore shows their new state.
void ARTGAME::EndPlayFrame() {
  RunIconActions();
  RunCharacters();
  DrawPlayGameScreen();
}

// ---- Opening (101) ----

void ARTGAME::TimerForOpeningScreen() {
  CButtonMT& icon = m_Icons[static_cast<size_t>(m_nCurrentPicture)];
  switch (m_Screen.m_nGameStep) {
    case 0:
      if (!Quiet()) break;
      OpenFadeIn();
      // Shown without m_bAdvance: the drawing puts the fade-in on the screen but reads no further
      // frame until step 4 sets the flag.
      m_FadeIn.m_bShow = 1;
      icon.m_bVisible = 1;
      m_nShowPicture[static_cast<size_t>(m_nCurrentPicture)] = 1;
      PlaySoundOn(sDirectSound, kMagicSound);
      Pause(1000);
      NextStep(1);
      break;
    case 1:
      if (!PauseOver() || !Quiet() || IsHeld()) break;
      // The greeting needs both flags. Clearing m_bOpeningVoice keeps it from being said again,
      // also in later games, since ExitPlayGameScreen writes the flag to the player record.
      if (m_bFirstTimePlaying && m_bOpeningVoice) {
        BirdTalk(kHelloLine, kSilence10);
        m_bOpeningVoice = 0;
      }
      NextStep(2);
      break;
    case 2:
      if (!Quiet() || IsHeld()) break;
      // The counter starts at -1, so successive openings take kOpeningLines + 0, + 1, + 2 and then
      // + 0 again.
      BirdTalk(kOpeningLines + NextVoice(sOpeningCounter) % 3);
      NextStep(3);
      break;
    case 3:
      if (!Quiet()) break;
      Pause(1000);
      NextStep(4);
      break;
    case 4:
      if (!PauseOver()) break;
      m_FadeIn.m_bAdvance = 1;
      NextStep(5);
      break;
    case 5:
      if (!m_FadeIn.player.IsDone() || !Quiet() || IsHeld()) break;
      m_FadeIn.m_bAdvance = 0;
      BirdTalk(kFindThePictureLine);
      NextStep(6);
      break;
    case 6:
      if (!Quiet() || IsHeld()) break;
      // The qualified name calls the version of CAnimationMT directly, whatever CButtonMT declares
      // under that name.
      icon.CAnimationMT::StartBlinking();
      NextStep(7);
      break;
    case 7:
      // Waits for the third blink, but also goes on when the blinking was stopped elsewhere, so
      // the step cannot hang on a count that no longer grows.
      if (icon.m_bBlinking && icon.m_nBlinkCount <= 2) break;
      icon.StopBlinking();
      Pause(1000);
      NextStep(8);
      break;
    case 8:
      if (PauseOver()) NextStep(99);
      break;
    case 99:
      // EndPlayFrame still runs after the change of screen, so this frame is stepped and drawn
      // like the others.
      m_Screen.SetMyTimer(&ARTGAME::TimerForClickShapeScreen);
      break;
    default:
      break;
  }
  EndPlayFrame();
}

// ---- Click shapes (102) ----

void ARTGAME::TimerForClickShapeScreen() {
  const PictureTable& picture = m_Pictures[static_cast<size_t>(m_nCurrentPicture)];
  switch (m_Screen.m_nGameStep) {
    case 0:
      // Clicks stay off until step 7, when the first shape has finished its animation and can be
      // answered.
      m_bMouseClicksEnabled = 0;
      NextStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      ShowFadedInDrawing();
      NextStep(2);
      break;
    case 2:
      if (!Quiet() || IsHeld()) break;
      if (m_bFirstTimePlaying && m_bShapeVoice) {
        BirdTalk(kSilence10, kShapesEverywhereLine, kSilence10);
        m_bShapeVoice = 0;
      }
      NextStep(2001);
      break;
    case 2001:
      if (!Quiet() || IsHeld()) break;
      // The lines are the opening's, but the counter is separate, so the two places go through the
      // three lines independently.
      BirdTalk(kOpeningLines + NextVoice(sShapeIntroCounter) % 3);
      NextStep(6);
      break;
    case 6:
      if (!Quiet()) break;
      Pause(500);
      NextStep(2002);
      break;
    case 2002:
      if (!PauseOver()) break;
      OpenShapeAnimation();
      m_Shape.m_bShow = m_Shape.m_bAdvance = 1;
      PlaySoundLoopOn(sDirectSound, kShapeWhoosh);
      NextStep(7);
      break;
    case 7:
      if (!m_Shape.player.IsDone()) break;
      StopSoundOn(sDirectSound, kShapeWhoosh);
      m_Shape.m_bAdvance = 0;
      // The bird becomes clickable together with the shapes; StopShapeClicking takes back all
      // three flags.
      m_bMouseClicksEnabled = m_bShapeClickingEnabled = 1;
      m_Bird.m_bClickable = 1;
      NextStep(2003);
      break;
    // Steps 2003, 8 and 2004 form a loop that says the prompt again after 20 seconds. It has no
    // exit of its own: the step has to be set from outside this function, to 2005, for the shape
    // to be laid down.
    case 2003: {
      if (!Quiet() || IsHeld()) break;
      const int name = picture.shapeNames[static_cast<size_t>(m_nCurrentShape)];
      // Only the first shape gets the long introduction. Its repeats also move the counter on, so
      // a waiting player hears a different one of the three lines each time.
      if (m_nCurrentShape == 0) {
        BirdTalk(kShapeIntroLines + NextVoice(sShapePromptCounter) % 3, kClickOnTheLine, name);
      } else {
        BirdTalk(kNowClickOnTheLine, name);
      }
      NextStep(8);
      break;
    }
    case 8:
      if (!Quiet()) break;
      Pause(20000);
      NextStep(2004);
      break;
    case 2004:
      if (PauseOver()) NextStep(2003);
      break;
    case 2005:
      if (!m_Shape.player.IsDone()) break;
      m_Shape.m_bAdvance = 0;
      NextStep(9);
      break;
    case 9:
      // Laying the shape into the drawing and hiding its animation both come before this frame's
      // draw, so the shape does not vanish for a frame in between.
      LayShapeIntoDrawing();
      m_Shape.Hide();
      ++m_nCurrentShape;
      // With 4 shapes the indices run from 0 to 3; after shape 3 the count becomes 4 and the
      // details begin. The index is then past the end of the names and must not be used for a
      // lookup until SetupNewGame sets it to 0.
      if (m_nCurrentShape < picture.shapes) {
        NextStep(10);
      } else {
        LogLine("FINI CLICK PRIMITIVE SHAPES");
        m_Screen.SetMyTimer(&ARTGAME::TimerForDetailShapeScreen);
      }
      break;
    case 10:
      if (!Quiet()) break;
      Pause(1000);
      NextStep(2002);
      break;
    default:
      break;
  }
  EndPlayFrame();
}

// Hands the picture over from the animation to the drawing pad. Hiding one and showing the other
// belong together, or the frame would show both or neither. The opening's normal end and
// FinishOpeningAtOnce both come through here, so they leave the same state.
void ARTGAME::ShowFadedInDrawing() {
  m_FadeIn.Hide();
  TakeFadeInDrawing();
  m_bShowDrawingPad = 1;
  m_nScreenNumber = kClickShapesScreen;
}

void ARTGAME::FinishOpeningAtOnce() {
  // The fade-in is opened by the opening's first step; a key can come
  // before it ran.
  if (!m_FadeIn.m_bShow) OpenFadeIn();
  // Reads the remaining frames without drawing them, until 0 reports that none is left, so the
  // drawing is taken from the finished picture and not from a half-faded one.
  while (m_FadeIn.player.ReadNextFrame() != 0) {
  }
  CButtonMT& icon = m_Icons[static_cast<size_t>(m_nCurrentPicture)];
  // Step 6 may have left the icon blinking. Visibility is set after the blinking stops, so the
  // icon ends up shown whichever phase it was in.
  icon.StopBlinking();
  icon.m_bVisible = 1;
  m_nShowPicture[static_cast<size_t>(m_nCurrentPicture)] = 1;
  ShowFadedInDrawing();
}

// Undoes what steps 2002 and 7 turned on. The whoosh is a loop and would play on if the screen
// were left before step 7 stops it.
void ARTGAME::StopShapeClicking() {
  m_Bird.StopTalking();
  StopSoundOn(sDirectSound, kShapeWhoosh);
  m_Shape.Hide();
  m_bMouseClicksEnabled = m_bShapeClickingEnabled = 0;
  m_Bird.m_bClickable = 0;
}

// ---- Details (103) ----

void ARTGAME::TimerForDetailShapeScreen() {
  const PictureTable& picture = m_Pictures[static_cast<size_t>(m_nCurrentPicture)];
  CFlcPlayExtra& detail = m_Detail.player;
  // An animation that ended early (short or damaged) counts as having
  // reached every frame, so the screen never waits on it.
  const bool ended = detail.IsDone();
  switch (m_Screen.m_nGameStep) {
    case 0:
      if (!Quiet()) break;
      m_nScreenNumber = kDetailsScreen;
      m_bShowDrawingPad = 1;
      OpenDetailAnimation();
      NextStep(1);
      break;
    case 1:
      if (IsHeld()) break;
      // A picture with a limit below 2 has no adjustment frames. Skipping step 2006 also skips the
      // line that sets m_nFlicFrameCounter, so step 2008 counts on from the value SetupNewGame
      // gave it, -1, and asks for frame 0 first.
      if (picture.detailLimit1 < 2) {
        NextStep(2007);
        break;
      }
      // Setting m_bAdvance lets the drawing at the end of this frame read one animation frame.
      // Step 2006 clears it again on the next, so each pass reads exactly one.
      m_Detail.m_bShow = m_Detail.m_bAdvance = 1;
      m_bShowDrawingPad = picture.padHiddenForDetails ? 0 : 1;
      NextStep(2006);
      break;
    case 2006: {
      m_Detail.m_bAdvance = 0;
      const int frame = detail.GetCurrentFrame();
      // With a limit of 5 the adjustments end at frame 4, or earlier if the animation ran out. The
      // frame reached is kept, because the steps after this count their single frames from it.
      if (frame >= picture.detailLimit1 - 1 || ended) {
        LogLine("FINI ADJUSTMENTS");
        m_nFlicFrameCounter = frame;
        NextStep(2007);
        break;
      }
      char name[260];
      detail.GetNextSoundFile(name);
      // A name under 2 characters counts as no sound: another frame is read and this same step
      // looks again, without the bird speaking.
      if (std::strlen(name) < 2) {
        LogLine("GOT NULL FILENAME");
        m_Detail.m_bAdvance = 1;
        break;
      }
      // Brings the name to upper case before the lookup. The cast to unsigned char is needed
      // because toupper is undefined for negative values other than EOF.
      for (char* c = name; *c != '\0'; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
      m_nDetailSound = sDirectSound != nullptr ? sDirectSound->FindSoundId(name) : -1;
      NextStep(2);
      break;
    }
    case 2:
      if (!Quiet() || IsHeld()) break;
      // The bird speaks the frame's sound, which is why DrawAnimations leaves sound out of the
      // detail animation on this screen. The animation stands still until step 3, when the bird
      // has finished.
      BirdTalk(kSilence10, m_nDetailSound);
      NextStep(3);
      break;
    case 3:
      if (!Quiet() || IsHeld()) break;
      m_Detail.m_bAdvance = 1;
      NextStep(2006);
      break;
    case 2007:
      if (!Quiet() || IsHeld()) break;
      BirdTalk(kSilence10, kDetailsLine);
      NextStep(4);
      break;
    case 4:
      if (Quiet()) NextStep(2008);
      break;
    case 2008:
      LogLine("ADVANCE DETAIL FLIC FRAME");
      m_Detail.m_bShow = m_Detail.m_bAdvance = 1;
      // Raises the frame to wait for by one. If the adjustments ended at frame 4, the counter
      // becomes 5, step 5 lets the animation run to frame 5, and a ping and half a second's pause
      // follow before the next.
      ++m_nFlicFrameCounter;
      NextStep(5);
      break;
    case 5:
      if (detail.GetCurrentFrame() < m_nFlicFrameCounter && !ended) break;
      m_Detail.m_bAdvance = 0;
      PlaySoundOn(sDirectSound, kPingSound);
      Pause(500);
      NextStep(6);
      break;
    case 6:
      if (!PauseOver() || !Quiet()) break;
      // The conditional binds loosest, so the whole "or" is its test. With detailLimit2 at 12,
      // frame 11 or an ended animation leads to the background, and a lower frame to another
      // detail.
      NextStep(detail.GetCurrentFrame() >= picture.detailLimit2 - 1 || ended ? 7 : 2008);
      break;
    case 7:
      if (!Quiet() || IsHeld()) break;
      LogLine("BIRD: AND THE BACKGROUND");
      BirdTalk(kBackgroundLine);
      NextStep(8);
      break;
    case 8:
      if (Quiet()) NextStep(2009);
      break;
    case 2009:
      // The background repeats the pattern of one frame and one ping through steps 2009, 9 and 10,
      // but stops at the animation's end and not at a frame limit.
      Pause(500);
      NextStep(9);
      break;
    case 9:
      if (!PauseOver()) break;
      m_Detail.m_bAdvance = 1;
      ++m_nFlicFrameCounter;
      NextStep(10);
      break;
    case 10:
      if (!Quiet() || (detail.GetCurrentFrame() < m_nFlicFrameCounter && !ended)) break;
      m_Detail.m_bAdvance = 0;
      // Frames remain while the last one has not been read (a frame number
      // is always below the frame count, so that is the test that ends).
      if (!ended) {
        LogLine("  PLAY PING");
        PlaySoundOn(sDirectSound, kPingSound);
        NextStep(2009);
        break;
      }
      // The finished picture is taken while the animation still shows it. The pad needs it by step
      // 99, where the animation is hidden and the pad takes its place.
      TakeDetailDrawing();
      NextStep(11);
      break;
    case 11:
      if (!Quiet() || IsHeld()) break;
      LogLine("BIRD: WOW");
      BirdTalk(kSilence05, kWowLine);
      NextStep(12);
      break;
    case 12:
      if (!Quiet()) break;
      Pause(2000);
      NextStep(99);
      break;
    case 99:
      if (!PauseOver()) break;
      m_Detail.m_bShow = m_Detail.m_bAdvance = 0;
      m_bShowDrawingPad = 1;
      // Only the first picture has the demonstration; the others go straight to colouring.
      if (m_nCurrentPicture == 0) {
        m_nScreenNumber = kDemoScreen;
        m_Screen.SetMyTimer(&ARTGAME::TimerForDemoScreen);
      } else {
        m_Screen.SetMyTimer(&ARTGAME::TimerForForcedDayColorScreen);
      }
      PlaySoundOn(sDirectSound, kMagicSound);
      break;
    default:
      break;
  }
  EndPlayFrame();
}

// ---- Demonstration (104) ----

void ARTGAME::FlyBirdTo(const platform::Point& spot) {
  // The frame's size is taken off the spot, so the spot is where the frame's lower right corner
  // ends up. With a frame of 100 by 80, for example, (381, 451) becomes a flight to (281, 371).
  const CKSprite& frame = m_BirdFrames[CBeeMT::kFlyRightFirst].m_Sprite;
  m_Bird.FlyRight();
  m_Bird.SetupFlying(spot.x - frame.mWidth, spot.y - frame.mHeight, kDemoFlightSpeed, kDemoFlightTolerance);
  m_Bird.SetMoveAction(&CBeeMT::FlyToTarget);
}

// Two ways lead through here. A returning player takes steps 0 to 3, a short spell in which clicks
// are allowed; a first-time player takes 2010, 11 to 26 and 99, the full demonstration with clicks
// off. Both end in the forced day colouring.
void ARTGAME::TimerForDemoScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      if (!Quiet() || IsHeld()) break;
      m_bMouseClicksEnabled = 0;
      LoadDemoPictures();
      m_DemoTeacher.m_bVisible = 1;
      m_MopButton.m_bVisible = 1;
      if (!m_bFirstTimePlaying) {
        BirdTalk(kSilence10, kYouKnowHowLine);
        m_bMouseClicksEnabled = 1;
        NextStep(1);
      } else {
        // Cleared as the demonstration begins, not when it ends, so a player who leaves halfway is
        // recorded as having had it.
        m_bFirstTimePlaying = 0;
        NextStep(2010);
      }
      break;
    case 1:
      if (!Quiet()) break;
      m_Bird.m_bClickable = 1;
      Pause(5000);
      NextStep(2);
      break;
    case 2:
      if (!PauseOver() || !Quiet() || IsHeld()) break;
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      BirdTalk(kLetsStartLine);
      NextStep(3);
      break;
    case 3:
      if (Quiet()) m_Screen.SetMyTimer(&ARTGAME::TimerForForcedDayColorScreen);
      break;
    case 2010:
      if (!Quiet() || IsHeld()) break;
      m_bDemoPlaying = 1;
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      BirdTalk(kSilence05, kWatchMeLine);
      NextStep(11);
      break;
    case 11:
      if (!Quiet()) break;
      m_DemoTeacher.StartBlinking();
      NextStep(12);
      break;
    case 12:
      if (m_DemoTeacher.m_nBlinkCount <= 4 || !Quiet()) break;
      m_DemoTeacher.StopBlinking();
      BirdTalk(kThisIsTheExampleLine, kSilence05, kTreeIsGreenLine);
      NextStep(13);
      break;
    case 13:
      if (!Quiet()) break;
      LogLine("GREEN PAL AND TREE BLINKING");
      m_DemoPaletteBlink.StartBlinking();
      m_DemoTeacherBlink.StartBlinking();
      NextStep(14);
      break;
    case 14:
      if (m_DemoTeacherBlink.m_nBlinkCount <= 4 || !Quiet()) break;
      for (CAnimationMT* overlay : {&m_DemoPaletteBlink, &m_DemoTeacherBlink}) {
        // The overlay is hidden after its blinking stops, so it does not stay on the screen if the
        // last phase was a visible one.
        overlay->StopBlinking();
        overlay->m_bVisible = 0;
      }
      BirdTalk(kSilence05, kPickTheGreenLine);
      NextStep(15);
      break;
    case 15: {
      if (!Quiet()) break;
      LogLine("BIRD START FLY TO GREEN TARGET");
      FlyBirdTo(kGreenPotFlight);
      PaintColour green;
      // The colour comes from the detail animation's player, which is hidden by now but must still
      // be open. It is kept for the fill in step 23; if no colour can be read, 0 is used.
      m_nDemoColour = ReadColourMask(m_Detail.player, kGreenPotTarget, green)
                          ? rl_packrgb(green.red, green.green, green.blue)
                          : 0;
      NextStep(16);
      break;
    }
    case 16:
    case 20:
      if (!m_Bird.m_bReachedTarget) break;
      Pause(1000);
      // Both flights share these cases: 16 goes to 17 for the pot and 20 to 21 for the tree. The
      // numbers must stay consecutive for the + 1 to land on the right step.
      NextStep(m_Screen.m_nGameStep + 1);
      break;
    case 17:
    case 21:
      if (!PauseOver()) break;
      m_Bird.FlyRightPoint();
      NextStep(m_Screen.m_nGameStep + 1);
      break;
    case 18:
      if (m_Bird.m_nCurrentFrame <= kPointedFrame) break;
      LogLine("BIRD CLICKS GREEN TARGET");
      PlaySoundOn(sDirectSound, kColourPickedSound);
      m_Bird.FlyRight();
      Pause(1000);
      NextStep(19);
      break;
    case 19:
      if (!PauseOver()) break;
      LogLine("BIRD START FLY TO TREE TARGET");
      FlyBirdTo(kTreeFlight);
      NextStep(20);
      break;
    case 22:
      if (m_Bird.m_nCurrentFrame <= kPointedFrame) break;
      LogLine("BIRD CLICKS TREE TARGET");
      PlaySoundOn(sDirectSound, kFillSound);
      NextStep(23);
      break;
    case 23:
      // The fill uses the tree's own point, not the flight spot, which is offset to place the
      // bird.
      FillDrawingAt(m_DrawBuffer, kTreeTarget.x, kTreeTarget.y, m_nDemoColour, m_nLineColor);
      m_Bird.FlyRight();
      Pause(1000);
      NextStep(24);
      break;
    case 24:
      if (!PauseOver()) break;
      LogLine("BIRD STARTS RETURN TO ORIGIN");
      m_Bird.FlyLeft();
      // Not done through FlyBirdTo: the origin is already a position for the bird, so no frame
      // size may be taken off it.
      m_Bird.SetupFlying(m_Bird.m_nOrigX, m_Bird.m_nOrigY, kDemoFlightSpeed, kDemoFlightTolerance);
      m_Bird.SetMoveAction(&CBeeMT::FlyToTarget);
      NextStep(25);
      break;
    case 25:
      if (!m_Bird.m_bReachedTarget) break;
      Pause(1000);
      NextStep(26);
      break;
    case 26:
      if (!PauseOver() || !Quiet()) break;
      BirdTalk(kYourTurnLine, kSilence10);
      NextStep(99);
      break;
    case 99:
      if (!Quiet()) break;
      PlaySoundOn(sDirectSound, kWipeSound);
      // Takes the demonstration's green out of the drawing again, so the player starts on an
      // uncoloured picture.
      m_DrawBuffer.ResetOrigBuffer();
      m_bDemoPlaying = 0;
      m_Screen.SetMyTimer(&ARTGAME::TimerForForcedDayColorScreen);
      break;
    default:
      break;
  }
  // The same steps as EndPlayFrame, but with the demonstration's own palette and example drawn.
  RunIconActions();
  RunCharacters();
  DrawDemoScreen();
}
