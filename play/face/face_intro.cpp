// The face game's introduction with the bee, and the welcome back of a
// child who has seen it.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/face/face_game.h"
#include "players/record/player_stat.h"

namespace {

constexpr const char* kWelcomeBackClip = "audio\\l41002.wav";
constexpr const char* kPictureClip = "audio\\l41003.wav";
constexpr const char* kStartFacesClip = "audio\\l41005.wav";
constexpr const char* kStartFoundClip = "audio\\l41006.wav";
constexpr const char* kEndFacesClip = "audio\\l41007.wav";
constexpr const char* kWordBuiltClipA = "audio\\l41008a.wav";
constexpr const char* kWordBuiltClipB = "audio\\l41008b.wav";
constexpr const char* kChampionsClip = "audio\\l41008c.wav";
constexpr const char* kLetsPlayClip = "audio\\l41009.wav";
constexpr const char* kBingClip = "audio\\bing.wav";
// The bee keeps this far from a face it points at, and from the score box.
constexpr int kBeeGap = 10;
// Used for the bee's height as well, where it flies to the champions button.
constexpr int kBeeWidth = 70;
constexpr int kScoreBoxOffsetX = 28, kScoreBoxOffsetY = 20;
constexpr int kPointCount = 2;

}  // namespace

// Turns input on so that a click on the bee can start the introduction; pointing stays silent.
void FACEGAME::StartWelcomeBack() {
  LogLine("FACEGAME::StartWelcomeBack");
  PlaySoundQueue(1, kWelcomeBackClip);
  m_bInputEnabled = true;
  m_pClickHandler = &FACEGAME::ClickWelcomeBack;
  m_pMoveHandler = &FACEGAME::NoPoint;
  m_Steps.SetDraw(&FACEGAME::DrawPlayScreen);
  m_Steps.SetStep(&FACEGAME::WelcomeBackStep);
}

// Draws until the step clock, set to zero when this step began, reaches 10000 ms. Then it shuts
// off input and puts the play handler back before the saved level is taken up, so that no click
// falls in between.
void FACEGAME::WelcomeBackStep() {
  DrawPlayScreen();
  if (m_Gate.m_nStepClock < kWelcomeBackWait) return;
  m_bInputEnabled = false;
  m_pClickHandler = &FACEGAME::ClickPlay;
  GoOnFromSaved();
}

void FACEGAME::StartIntroduction() {
  LogLine("FACEGAME::StartIntroduction");
  // Marked at the start, so a child who leaves halfway is still welcomed back next time.
  if (gpPlayerStat != nullptr) gpPlayerStat->m_FaceGame.hasSeenDemo = 1;
  m_bInputEnabled = false;
  m_pClickHandler = &FACEGAME::ClickPlay;
  m_pMoveHandler = &FACEGAME::NoPoint;
  // The stage must be 0 before IntroNext is called, since that call runs whichever stage is stored
  // here.
  m_nIntroStage = 0;
  m_Steps.SetDraw(&FACEGAME::DrawPlayScreen);
  IntroNext();
}

// The bee stands on the inner side and turns to the face. A start face at x 100, 80 wide, puts it
// at 190; an end face at 500 puts it at 500 - 70 - 10 = 420.
void FACEGAME::FlyBeeTo(const CFaceFace& face) {
  const bool left = face.m_nColumn == kFaceStartColumn;
  m_Bee.SetArrivalFacing(left ? CFlyingGuide::kFacingLeft : CFlyingGuide::kFacingRight);
  m_Bee.FlyTo(left ? face.m_nX + face.GetWidth() + kBeeGap : face.m_nX - kBeeWidth - kBeeGap, face.m_nY);
}

// Relies on a prepared puzzle: if no face in the column is marked right, the bee stays where it
// is.
void FACEGAME::FlyBeeToRightFace(int column) {
  for (const CFaceFace& face : m_Faces[column]) {
    if (face.m_bRight) FlyBeeTo(face);
  }
}

// A step of its own, so that the pointing begins after the flight has ended.
void FACEGAME::IntroPointThenNext() {
  m_Bee.Point(kPointCount);
  m_Steps.AfterPointing(m_Bee, &FACEGAME::IntroNext);
}

// Runs one stage per call. Each stage starts a flight or a voice and names the function to call
// when that is over, which leads back here; a stage that named none would stop the introduction.
void FACEGAME::IntroNext() {
  // Counted up before the stage runs, so the next call finds the following stage whatever this one
  // does.
  const int stage = m_nIntroStage++;
  switch (stage) {
    case 0:
      // Half the bee's width is taken off to centre it: edges at 100 and 300 give 200 - 35 = 165.
      m_Bee.FlyTo((m_Layout.pictureLeft + m_Layout.pictureRight) / 2 - kBeeWidth / 2, m_Layout.pictureBottom);
      m_Steps.AfterFlight(m_Bee, &FACEGAME::IntroNext);
      return;
    case 1:
      PlaySoundQueue(1, kPictureClip);
      m_Steps.AfterVoice(&FACEGAME::IntroNext);
      return;
    case 2:
    case 3:
    case 4:
      // Stages 2, 3 and 4 visit rows 0, 1 and 2, one flight and one pointing each.
      FlyBeeTo(Face(kFaceStartColumn, stage - 2));
      m_Steps.AfterFlight(m_Bee, &FACEGAME::IntroPointThenNext);
      return;
    case 5:
      PlaySoundQueue(2, kSilence10, kStartFacesClip);
      m_Steps.AfterVoice(&FACEGAME::IntroNext);
      return;
    case 6:
    case 12:
      // Stage 6 shows the right face of the start column and stage 12 that of the end column, each
      // after the clip about its faces.
      FlyBeeToRightFace(stage == 6 ? kFaceStartColumn : kFaceEndColumn);
      m_Steps.AfterFlight(m_Bee, &FACEGAME::IntroPointThenNext);
      return;
    case 7:
    case 13:
      for (CFaceFace& face : m_Faces[stage == 7 ? kFaceStartColumn : kFaceEndColumn]) {
        if (!face.m_bRight) continue;
        // The bee plays the child's part here: the right face is marked as chosen and locked
        // without passing through FaceClicked.
        face.m_bChosen = true;
        face.m_bLocked = true;
      }
      PlaySoundSlot(kClickSound);
      if (stage == 7) {
        PlaySoundQueue(2, kSilence20, kStartFoundClip);
      } else {
        PlaySoundQueue(4, kSilence10, kWordBuiltClipA, kSilence10, kWordBuiltClipB);
      }
      m_Steps.AfterVoice(&FACEGAME::IntroNext);
      return;
    case 8:
    case 9:
    case 10:
      // The same round for the end column, stages 8 to 10 giving rows 0 to 2.
      FlyBeeTo(Face(kFaceEndColumn, stage - 8));
      m_Steps.AfterFlight(m_Bee, &FACEGAME::IntroPointThenNext);
      return;
    case 11:
      PlaySoundQueue(2, kSilence10, kEndFacesClip);
      m_Steps.AfterVoice(&FACEGAME::IntroNext);
      return;
    case 14:
      m_Bee.SetArrivalFacing(CFlyingGuide::kFacingLeft);
      // The bee stops up and left of the score box: a box at 500, 60 gives 472, 40.
      m_Bee.FlyTo(m_Layout.scoreBox.left - kScoreBoxOffsetX, m_Layout.scoreBox.top - kScoreBoxOffsetY);
      m_Steps.AfterFlight(m_Bee, &FACEGAME::IntroPointThenNext);
      return;
    case 15:
      // Raised before the sound is queued, so the new score is there while the bing plays.
      ++m_nScore;
      PlaySoundQueue(2, kBingClip, kSilence10);
      m_Steps.AfterVoice(&FACEGAME::IntroNext);
      return;
    case 16:
      m_Bee.SetArrivalFacing(CFlyingGuide::kFacingRight);
      // Works out as x 481 - 70 - 10 = 401 and y 435 - 70 = 365.
      m_Bee.FlyTo(kChampionsButtonX - kBeeWidth - kBeeGap, kChampionsButtonY - kBeeWidth);
      m_Steps.AfterFlight(m_Bee, &FACEGAME::IntroNext);
      return;
    case 17:
      PlaySoundQueue(1, kChampionsClip);
      m_Steps.AfterVoice(&FACEGAME::IntroNext);
      return;
    case 18:
      m_Bee.FlyHome();
      m_Steps.AfterFlight(m_Bee, &FACEGAME::IntroNext);
      return;
    case 19:
      PlaySoundQueue(2, kLetsPlayClip, kSilence10);
      m_Steps.AfterVoice(&FACEGAME::IntroNext);
      return;
    default:
      // Reached at stage 20, after the last clip. From here the introduction joins the same path
      // as the welcome back.
      LogLine("FACEGAME::IntroNext - the introduction ends");
      GoOnFromSaved();
      return;
  }
}
