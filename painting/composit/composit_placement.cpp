// Placing the objects: picking an icon, carrying it into the picture,
// moving, growing and shrinking the object, the judgement of each drop,
// the critic's comments, and the praise that leads to the next object.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "painting/composit/composit_game.h"
#include "painting/composit/composit_sounds.h"

// Starts the first object with a full allowance of wrong drops. NextObject() repeats the same
// three settings for the later ones.
void COMPOSITIONGAME::EnterPlacement() {
  SetPickMode();
  m_nWrongDrops = m_nWrongDropsAllowed;
  SetGameStep(&COMPOSITIONGAME::PlacementEntryStep);
}

void COMPOSITIONGAME::SetPickMode() {
  SetHandlers(&COMPOSITIONGAME::PickModeClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
}

void COMPOSITIONGAME::SetObjectMode() {
  SetHandlers(&COMPOSITIONGAME::ObjectModeClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
}

// Runs while the object is still an icon. DrawPlacement() may turn the icon into the object, and
// that replaces this step with HeldButtonStep().
void COMPOSITIONGAME::PlacementEntryStep() {
  if (m_nIdleTime > kIdlePlacementPrompt && !m_Scene.IsCarrying()) {
    Say({compvoice::kHowToPlace});
    m_nIdleTime = 0;
  }
  DrawPlacement();
}

// Takes one size step for a button that is held down and returns true only if that step put the
// object right. In that case Success() has installed the next step and the screen is already
// drawn, so the caller must do nothing more. At a size limit the button is let go and the boink
// sounds, unless it is still playing.
bool COMPOSITIONGAME::StepHeldButton(bool& held, bool grow) {
  if (!held) return false;
  m_nIdleTime = 0;
  if (!(grow ? m_Scene.Grow() : m_Scene.Shrink())) {
    held = false;
    if (!IsSoundPlayingOn(sDirectSound, kCompBoinkSound)) PlaySoundOn(sDirectSound, kCompBoinkSound);
  }
  if (!m_Scene.IsPlacedRight()) return false;
  Success();
  held = false;
  m_pButtonUp = &COMPOSITIONGAME::NoPoint;
  DrawPlacement();
  return true;
}

void COMPOSITIONGAME::HeldButtonStep() {
  if (StepHeldButton(m_bShrinkHeld, false) || StepHeldButton(m_bGrowHeld, true)) return;
  // After a long pause the child hears what is wrong with the object. The idle clock then goes to
  // kIdleNoPrompt, so that the remark is not repeated at once.
  if (m_nIdleTime > kIdleComment && !IsCommentPlaying()) {
    StopVoices();
    StopAllGameSounds();
    if (m_Scene.HandlesShown()) {
      PlayComment();
    } else {
      Say({compvoice::kHowToPlace});
    }
    m_nIdleTime = kIdleNoPrompt;
  }
  DrawPlacement();
}

// ---- Clicks ---------------------------------------------------------------------

void COMPOSITIONGAME::SoldierToFreshHome(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) EnterFreshHome();
}

void COMPOSITIONGAME::PickModeClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) {
    EnterFreshHome();
    return;
  }
  if (m_Bird.IsHitBy(point)) {
    Say({compvoice::kHowToPlace});
    PlaySoundOn(sDirectSound, kCompClickSound);
    m_nIdleTime = 0;
    return;
  }
  if (m_Scene.IsIconHitBy(point)) {
    PlaySoundOn(sDirectSound, kCompPickSound);
    m_Scene.PickIcon();
    // From here the release decides: DropIconUp() if the icon is let go as an icon, or
    // DropObjectUp() if DrawPlacement() has turned it into the object before that.
    SetHandlers(&COMPOSITIONGAME::SoldierToFreshHome, &COMPOSITIONGAME::DropIconUp, &COMPOSITIONGAME::ResetIdle);
  }
}

void COMPOSITIONGAME::DropIconUp(const platform::Point& point) {
  // Let go outside the picture, the icon has its home as its target again and the child can pick
  // it up anew. This does not count as a wrong drop.
  if (!m_Scene.DropIcon()) {
    SetPickMode();
    return;
  }
  // Let go inside the picture before a frame turned it: it turns now, and
  // the drop is judged.
  TurnIconIntoObject();
  DropObjectUp(point);
}

// Reached from DrawPlacement() while the button is still down, or from DropIconUp() on release.
// The handlers set here let the release end the drag as an object drop.
void COMPOSITIONGAME::TurnIconIntoObject() {
  if (m_Scene.GetCurrentIndex() == 0) {
    StopAllGameSounds();
    Say({compvoice::kFirstInPicture});
  }
  m_Scene.TurnIconIntoObject();
  SetHandlers(&COMPOSITIONGAME::SoldierToFreshHome, &COMPOSITIONGAME::DropObjectUp, &COMPOSITIONGAME::ResetIdle);
  SetGameStep(&COMPOSITIONGAME::HeldButtonStep);
}

void COMPOSITIONGAME::ObjectModeClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) {
    EnterFreshHome();
    return;
  }
  if (m_Bird.IsHitBy(point)) {
    PlayComment();
    m_nIdleTime = kIdleNoPrompt;
    PlaySoundOn(sDirectSound, kCompClickSound);
    return;
  }
  // Corners are tried before the object, because their reach extends into it and a press there
  // would otherwise start a move.
  if (m_Scene.GrabCorner()) {
    m_nIdleTime = 0;
    PlaySoundOn(sDirectSound, kCompClickSound);
    SetHandlers(&COMPOSITIONGAME::SoldierToFreshHome, &COMPOSITIONGAME::CornerUp, &COMPOSITIONGAME::ResetIdle);
    return;
  }
  if (m_Scene.GrabObject()) {
    m_nIdleTime = 0;
    PlaySoundOn(sDirectSound, kCompPickSound);
    SetHandlers(&COMPOSITIONGAME::SoldierToFreshHome, &COMPOSITIONGAME::DropObjectUp, &COMPOSITIONGAME::ResetIdle);
    return;
  }
  const bool grow = m_GrowButton.IsHitBy(point) != 0;
  const bool shrink = !grow && m_ShrinkButton.IsHitBy(point) != 0;
  if (!grow && !shrink) return;
  // The press itself takes the first step, and the held flag then lets HeldButtonStep() take one
  // more at each pass until the release.
  const bool stepped = grow ? m_Scene.Grow() : m_Scene.Shrink();
  (grow ? m_bGrowHeld : m_bShrinkHeld) = true;
  const int sound = grow ? kCompGrowSound : kCompShrinkSound;
  if (stepped) {
    // Stopped first so that a quick second press is heard from the start.
    StopSoundOn(sDirectSound, sound);
    PlaySoundOn(sDirectSound, sound);
  } else if (!IsSoundPlayingOn(sDirectSound, kCompBoinkSound)) {
    PlaySoundOn(sDirectSound, kCompBoinkSound);
  }
  // Only the release handler changes, so presses still go to ObjectModeClick().
  m_pButtonUp = &COMPOSITIONGAME::ButtonUp;
}

void COMPOSITIONGAME::ButtonUp(const platform::Point&) {
  m_bGrowHeld = m_bShrinkHeld = false;
  // Using a button costs one wrong drop but brings no comment by itself. With three allowed, one
  // button press and two bad drops count 3, 2, 1, 0, and the comment comes at the second drop.
  --m_nWrongDrops;
  m_pButtonUp = &COMPOSITIONGAME::NoPoint;
}

void COMPOSITIONGAME::CornerUp(const platform::Point&) {
  m_Scene.ReleaseCorner();
  PlaySoundOn(sDirectSound, kCompClickSound);
  m_nIdleTime = 0;
  // Set before the test, because Success() installs handlers of its own. The other way round, the
  // object could be clicked again during the praise.
  SetObjectMode();
  if (m_Scene.IsPlacedRight()) Success();
}

void COMPOSITIONGAME::DropObjectUp(const platform::Point&) {
  m_Scene.DropObject();
  m_nIdleTime = 0;
  SetObjectMode();
  PlaySoundOn(sDirectSound, kCompClickSound);
  if (m_Scene.IsPlacedRight()) {
    Success();
    return;
  }
  LogLine("COMPOSITIONGAME::DropObjectUp - not yet: position ", m_Scene.IsPositionRight(), " too big ",
          m_Scene.IsTooBig(), " too small ", m_Scene.IsTooSmall());
  // With three allowed, two bad drops pass in silence and the third brings the comment. The
  // allowance is refilled even if a comment is still playing and no new one starts.
  if (--m_nWrongDrops >= 1) return;
  m_nWrongDrops = m_nWrongDropsAllowed;
  if (IsCommentPlaying()) return;
  PlayComment();
  m_nIdleTime = kIdleNoPrompt;
}

// ---- The judgement ----------------------------------------------------------------

void COMPOSITIONGAME::PlaceAndCount() {
  m_GrowButton.SetOn(false);
  m_ShrinkButton.SetOn(false);
  m_bGrowHeld = m_bShrinkHeld = false;
  m_Scene.SnapIntoPlace();
  // A placement that took longer than the time allowed is not counted right.
  const bool late = m_nNoAnswerTimeLimit >= 0 && StepTime() > static_cast<uint32_t>(m_nNoAnswerTimeLimit) * 1000u;
  // The limit is in seconds and StepTime() in milliseconds: a limit of 30 still accepts 30000 and
  // calls 30001 late. A negative limit switches the check off, and it is tested before the cast to
  // unsigned.
  if (late) {
    ++m_nIncorrect;
  } else {
    ++m_nCorrect;
  }
  LogLine("COMPOSITIONGAME::PlaceAndCount - object ", m_Scene.GetCurrentIndex() + 1, " after ", StepTime(), " ms, ",
          late ? "late" : "in time", " correct=", m_nCorrect, " incorrect=", m_nIncorrect);
}

// Called once the scene has found the object placed right. It snaps and counts the object, starts
// the praise, and lets NextObject() follow when the sound has ended. Until then only the soldier
// takes clicks. The praise list must hold at least six voices.
void COMPOSITIONGAME::Success() {
  PlaceAndCount();
  Say({compvoice::kPraise[std::rand() % 6]});
  PlaySingleGlobalSound(compvoice::kPause);
  SetHandlers(&COMPOSITIONGAME::SoldierToFreshHome, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  PlayThenStep(&COMPOSITIONGAME::NextObject);
}

void COMPOSITIONGAME::NextObject() {
  // False means that the last object is placed, and the critic follows after the closing voice,
  // with input off.
  if (m_Scene.NextObject()) {
    SetPickMode();
    m_nWrongDrops = m_nWrongDropsAllowed;
    SetGameStep(&COMPOSITIONGAME::PlacementEntryStep);
    return;
  }
  Say({compvoice::kAllPlaced});
  m_bInputEnabled = false;
  PlayThenStep(&COMPOSITIONGAME::StartCritic);
}

// The position is judged first, and the size alone only when the position is right. Where exactly
// one side has its natural length, both size tests hold and the too-big voice is taken. Null means
// that there is nothing to criticise.
const char* COMPOSITIONGAME::CommentVoice() const {
  const bool big = m_Scene.IsTooBig(), small = m_Scene.IsTooSmall();
  if (!m_Scene.IsPositionRight()) return big || small ? compvoice::kWrongPlaceAndSize : compvoice::kWrongPlace;
  if (big) return compvoice::kTooBig[std::rand() % 3];
  if (small) return compvoice::kTooSmall[std::rand() % 3];
  return nullptr;
}

void COMPOSITIONGAME::PlayComment() {
  const char* voice = CommentVoice();
  if (voice == nullptr) return;
  Say({voice});
}

// Has to know each voice that CommentVoice() can return. One missing here would be talked over by
// the next comment.
bool COMPOSITIONGAME::IsCommentPlaying() const {
  for (const char* voice : compvoice::kTooBig) {
    if (IsGlobalSoundPlaying(voice)) return true;
  }
  for (const char* voice : compvoice::kTooSmall) {
    if (IsGlobalSoundPlaying(voice)) return true;
  }
  return IsGlobalSoundPlaying(compvoice::kWrongPlace) || IsGlobalSoundPlaying(compvoice::kWrongPlaceAndSize);
}

// ---- Drawing -----------------------------------------------------------------------

void COMPOSITIONGAME::DrawPlacement() {
  // Makes this the standing draw function, so the placement stays on screen while a voice plays
  // between two steps.
  m_Steps.SetDraw(&COMPOSITIONGAME::DrawPlacement);
  DrawSceneScreen();
  if (!m_Scene.HandlesShown() && !m_Scene.AllPlaced()) {
    m_Scene.DrawIcon();
    // Carried wholly into the picture, the icon becomes the object,
    // dragged on from where it is.
    if (m_Scene.IsCarrying() && m_Scene.IsIconInside()) TurnIconIntoObject();
  }
  // Tested anew instead of with an else: TurnIconIntoObject() above may just have shown the
  // handles, and the object then appears in the same frame in which the icon went.
  if (m_Scene.HandlesShown()) {
    m_Scene.DrawObjectWithHandles();
    if (m_Scene.IsDragging()) {
      const platform::Point centre = m_Scene.CurrentCentre();
      // During a drag the object's centre is the cursor held within the picture, so the hand stops
      // at the picture's edge along with the object.
      MoveHandTo(centre.x, centre.y);
    }
  }
  m_GrowButton.SetOn(m_bGrowHeld);
  m_ShrinkButton.SetOn(m_bShrinkHeld);
  m_GrowButton.DrawTo(sVBHandle);
  m_ShrinkButton.DrawTo(sVBHandle);
  DrawGuides();
}
