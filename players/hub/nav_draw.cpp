// Drawing a hub frame: the visible window of the scene, the exit guide, the
// avatar (steered by the mouse's offset from the centre), the scene's
// animations, the highlight of the spot under the avatar, the companion and
// the host; and the developer overlay.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "media/sound/sound_wrappers.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "players/hub/nav_game.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/hand_cursor.h"

namespace {

constexpr const char* kMineNotePop = "flicnav\\minenpop.fls";
// The overlay's second line, below the shared one in its band.
constexpr int kOverlaySecondLineY = 80;
// For this hot-spot value ChooseHighlight opens the kMineNotePop prop instead of highlighting a
// spot.
constexpr int kMineNoteValue = 56;

// A looping animation's next frame (from the first again after its last
// when `loop`); true when a frame was read.
bool ReadHubAnimationFrame(CFlcPlay& player, bool loop) {
  // After the rewind there is just one more try, so a player that can't deliver its first frame
  // gives false rather than looping.
  if (!player.IsOpen()) return false;
  if (player.ReadNextFrame()) return true;
  if (!loop) return false;
  player.Rewind();
  return player.ReadNextFrame() != 0;
}

// Whether an animation at scene place x lies wholly inside the screen's
// width, where it is drawn.
bool HubAnimationInSight(const CFlcPlay& player, int x, int scrollX) {
  // On a screen 640 wide, an animation 100 wide is drawn from screen x 0 to 540; at 541 it
  // disappears as a whole.
  const int screenX = x - scrollX;
  return player.IsOpen() && screenX >= 0 && screenX + player.GetWidth() <= platform::kScreenWidth;
}

void DrawHubAnimation(CFlcPlay& player, int x, int y, int scrollX, int vb) {
  if (!HubAnimationInSight(player, x, scrollX)) return;
  player.SetPosition(x - scrollX, y);
  player.Draw(vb);
}

}  // namespace

void NAVGAME::DrawScene() {
  // Without a background to paste, the buffer is cleared so that the last frame doesn't show
  // through.
  if (!m_bHasScene) {
    ClearVirtualBuffer(sVBHandle, 0);
    return;
  }
  // The negative offset puts the scene point at the scroll position in the screen's top left
  // corner.
  PasteDib(sVBHandle, &m_Background, -m_Avatar.m_nScrollX, -m_Avatar.m_nScrollY);
  if (m_nDebugMode == 1 && !m_Walk.empty()) {
    // The ground, in green dots.
    const int width = m_Background.GetWidth();
    const int saved = rl_getactivebuffer();
    rl_setactivebuffer(sVBHandle);
    rl_setcurrentcolor(rl_packrgb(0, 255, 0));
    for (int y = 0; y < platform::kScreenHeight && y < m_Background.GetHeight(); y += 4) {
      for (int x = 0; x < platform::kScreenWidth; x += 4) {
        // Screen points become scene points by adding the scroll. The index is checked against the
        // map's size, since the rows can run past its end when the view is scrolled down.
        const size_t at = static_cast<size_t>(y + m_Avatar.m_nScrollY) * width + (x + m_Avatar.m_nScrollX);
        if (at < m_Walk.size() && m_Walk[at] != 0) rl_plotpixel(x, y);
      }
    }
    rl_setactivebuffer(saved);
  }
}

void NAVGAME::SteerAvatar(int dx, int dy) {
  // No page scroll may start while a countdown from an earlier one is running or the soldier
  // blinks.
  const bool canScroll = m_nScrollCountdown == 0 && !m_Soldier.m_bBlinking;
  const int modeBefore = m_Avatar.m_nMode;
  const CNavAvatar::Scroll scroll = m_Avatar.Steer(dx, dy, canScroll && !m_bCentreScroll);
  // Only entering or leaving the stuck mode is logged, not each blocked frame.
  if (m_Avatar.m_nMode != modeBefore && (modeBefore == CNavAvatar::kModeStuck || m_Avatar.m_nMode == CNavAvatar::kModeStuck)) {
    LogLine("NAVGAME - the avatar is ", m_Avatar.m_nMode == CNavAvatar::kModeStuck ? "stuck" : "free", " at ",
            m_Avatar.m_nX, " ", m_Avatar.m_nY);
  }
  if (m_bCentreScroll) {
    // The view follows the avatar here instead of turning pages. At x 700 on a 640-pixel screen
    // the scroll is 380, unless the background ends sooner; one narrower than the screen stays at
    // 0.
    const int maxX = std::max(m_Background.GetWidth() - platform::kScreenWidth, 0);
    const int maxY = std::max(m_Background.GetHeight() - platform::kScreenHeight, 0);
    m_Avatar.m_nScrollX = std::clamp(m_Avatar.m_nX - platform::kScreenWidth / 2, 0, maxX);
    m_Avatar.m_nScrollY = std::clamp(m_Avatar.m_nY - platform::kScreenHeight / 2, 0, maxY);
  } else if (scroll != CNavAvatar::Scroll::kNone) {
    LogLine("NAVGAME - page scroll ", scroll == CNavAvatar::Scroll::kRight ? "right" : "left", " from ",
            m_Avatar.m_nScrollX, " to ", m_Avatar.m_nScrollTarget);
    // The scroll step replaces the idle step, and StepHubFrame steers only in the idle step, so
    // the avatar can't be steered until the scroll is over.
    SetStep(scroll == CNavAvatar::Scroll::kRight ? &NAVGAME::ScrollRightStep : &NAVGAME::ScrollLeftStep);
  }
  // Frames advance only on a real move, so a standing or blocked avatar holds its frame.
  if (m_Avatar.MovedThisFrame()) {
    m_Avatar.Animate();
    // A move ends the wait for the idle pose.
    m_nIdleTime = 0;
    if (m_Avatar.m_nMode != CNavAvatar::kModeFly) {
      // The sound is started only when it has ended, or each frame of walking would start it anew.
      if (!IsSoundPlayingOn(sDirectSound, kStepSound)) PlaySoundOn(sDirectSound, kStepSound);
    }
  }
  if (m_Avatar.m_nMode == CNavAvatar::kModeFly) StopSoundOn(sDirectSound, kStepSound);
}

// Stepping and drawing are separate so that a frame can be stepped without being drawn;
// LeaveOutHubFrame decides on the state that StepHubFrame leaves behind.
void NAVGAME::RunHubFrame() {
  StepHubFrame();
  DrawHubFrame();
}

void NAVGAME::StepHubFrame() {
  // Cleared before any animation is read; the reads below only ever set it.
  m_bAnimationFrameRead = false;
  if (m_bDrawScene && m_bHasScene) {
    // The window copy stays inside the background.
    const int maxX = std::max(m_Background.GetWidth() - platform::kScreenWidth, 0);
    const int maxY = std::max(m_Background.GetHeight() - platform::kScreenHeight, 0);
    // This comes before steering, which takes the window's edges from the scroll position.
    m_Avatar.m_nScrollX = std::clamp(m_Avatar.m_nScrollX, 0, maxX);
    m_Avatar.m_nScrollY = std::clamp(m_Avatar.m_nScrollY, 0, maxY);
  }

  // The mouse is a joystick: its offset from the centre is the wish.
  int dx = 0, dy = 0;
  if (m_bRecentre) {
    platform::GetCursorPos(&m_Cursor);
    // As the cursor is put back to the centre each frame, the offset is the movement since the
    // last one: on a 640 x 480 screen, a cursor at (330, 236) gives (10, -4).
    dx = m_Cursor.x - platform::kScreenWidth / 2;
    dy = m_Cursor.y - platform::kScreenHeight / 2;
    if (m_Steps.IsStep(&NAVGAME::IdleStep)) SteerAvatar(dx, dy);
    // The cursor is recentred even when the avatar isn't steered, so movement made during another
    // step doesn't pile up into one big wish.
    platform::SetCursorPos(platform::kScreenWidth / 2, platform::kScreenHeight / 2);
  }

  StepAnimations();
  // The highlight is chosen after steering, so that it fits the avatar's new place and scroll.
  ChooseHighlight();

  m_Companion.Step();
  m_Companion.PlaceOnScreen(m_Avatar.m_nScrollX, m_Avatar.m_nScrollY);
  if (m_pHost != nullptr) {
    // The host gets a new goal only while the mouse moves by more than one pixel in all. Without
    // recentring, dx and dy stay 0 and it keeps its old goal.
    if (std::abs(dx) + std::abs(dy) > 1 && !m_Steps.IsStep(&NAVGAME::WalkToExitStep)) PlaceHost(dx, dy);
    if (m_bDrawScene) m_pHost->Face(m_pHost->X() - m_Avatar.m_nX < 1);
    m_pHost->Step();
    m_pHost->PlaceOnScreen(m_Avatar.m_nScrollX, m_Avatar.m_nScrollY);
  }
  CNavHost::sBobToggle = !CNavHost::sBobToggle;
  // The fourth ambient animation is read here and drawn last in DrawHubFrame, so StepAnimations
  // and DrawAnimations handle only the first three.
  if (ReadHubAnimationFrame(m_Ambient[3].player, true)) m_bAnimationFrameRead = true;
  if (m_bChestScreen) MoveHandCursorToMouse(m_Hand, m_Cursor);
}

// Collects what the picture depends on and returns true when the frame need not be drawn. Whatever
// DrawHubFrame comes to draw needs its state added here too, or a change in it could go unseen.
bool NAVGAME::LeaveOutHubFrame() {
  const int scrollX = m_Avatar.m_nScrollX, scrollY = m_Avatar.m_nScrollY;
  m_Frame.Begin();
  // Without the scene, the frame draws over the last one (and the avatar's
  // shadow darkens it again).
  if (!m_bDrawScene) m_Frame.AddMoving();
  m_Frame.Add(m_bHasScene ? m_nBackgroundChanges : -1);
  m_Frame.Add(scrollX);
  m_Frame.Add(scrollY);
  m_Frame.Add(m_nDebugMode);
  m_Frame.Add(m_bDrawSoldier);
  if (m_bDrawSoldier) m_Frame.AddAnimatedObject(m_Soldier);
  // The avatar: its frame, place, drawn size and shadow.
  m_Frame.Add(m_Avatar.m_bVisible ? 1 : 0);
  m_Frame.Add(m_Avatar.GetFrameSprite(m_Avatar.m_nCurrentFrame));
  // Places are added as screen positions, since the same scene position looks different after a
  // scroll.
  m_Frame.Add(m_Avatar.m_nX - scrollX);
  m_Frame.Add(m_Avatar.m_nY - scrollY);
  m_Frame.Add(m_Avatar.m_nDrawnWidth);
  m_Frame.Add(m_Avatar.m_nDrawnHeight);
  m_Frame.Add(m_Avatar.m_nMode == CNavAvatar::kModeFly ? 1 : 0);
  // An animation that read a frame shows it (and may start its sound).
  if (m_bAnimationFrameRead) m_Frame.AddMoving();
  for (const AnimationSlot* slot : {&m_Ambient[0], &m_Ambient[1], &m_Ambient[2], &m_SceneAnimation}) {
    // An animation out of sight adds -1, so its hidden frames don't force a redraw by their
    // number.
    m_Frame.Add(slot->open && HubAnimationInSight(slot->player, slot->x, scrollX) ? slot->player.GetCurrentFrame()
                                                                                  : -1);
  }
  m_Frame.Add(m_bPropShown ? m_Prop.x - scrollX : -1);
  m_Frame.Add(HubAnimationInSight(m_Ambient[3].player, m_Ambient[3].x, scrollX) ? m_Ambient[3].x - scrollX : -1);
  m_Frame.Add(m_pHighlight != nullptr ? m_pHighlight->value : -1);
  if (m_pHighlight != nullptr) m_Frame.AddObject(m_pHighlight->highlight);
  m_Frame.AddObject(m_Companion);
  m_Frame.Add(m_pHost != nullptr ? 1 : 0);
  if (m_pHost != nullptr) m_Frame.AddObject(*m_pHost);
  // The chest screen and the debug overlay count as moving, so frames with either are drawn each
  // time.
  if (m_bChestScreen || m_bDebugOverlay) m_Frame.AddMoving();
  if (!m_Frame.LeaveOut()) return false;
  // The soldier's draw steps its animation.
  if (m_bDrawSoldier) m_Soldier.Step();
  return true;
}

// Later draws cover earlier ones: the soldier lies behind the avatar, the highlight above the
// scene's animations, and the fourth ambient animation above companion and host.
void NAVGAME::DrawHubFrame() {
  const int scrollX = m_Avatar.m_nScrollX;
  if (m_bDrawScene) DrawScene();
  if (m_bDrawSoldier) {
    m_Soldier.Draw();
    m_Soldier.Step();
  }
  m_Avatar.Draw(sVBHandle);
  DrawAnimations();
  if (m_pHighlight != nullptr) m_pHighlight->highlight.DrawTo(sVBHandle);
  m_Companion.Draw();
  if (m_pHost != nullptr) m_pHost->Draw();
  DrawHubAnimation(m_Ambient[3].player, m_Ambient[3].x, m_Ambient[3].y, scrollX, sVBHandle);
  if (m_bChestScreen) DrawChestScreen();
}

void NAVGAME::StepAnimations() {
  for (int i = 0; i < 3; ++i) {
    AnimationSlot& slot = m_Ambient[static_cast<size_t>(i)];
    if (slot.open && ReadHubAnimationFrame(slot.player, true)) m_bAnimationFrameRead = true;
  }
  // The scene animation isn't rewound: after its last frame it reads nothing more and no longer
  // counts as changed.
  if (m_SceneAnimation.open && ReadHubAnimationFrame(m_SceneAnimation.player, false)) m_bAnimationFrameRead = true;
  // A prop opened later in the frame shows from the next one.
  m_bPropShown = m_Prop.open && m_Prop.player.IsOpen();
  if (m_bPropShown && m_Prop.player.ReadNextFrame()) m_bAnimationFrameRead = true;
}

void NAVGAME::DrawAnimations() {
  const int scrollX = m_Avatar.m_nScrollX;
  for (int i = 0; i < 3; ++i) {
    AnimationSlot& slot = m_Ambient[static_cast<size_t>(i)];
    if (slot.open) DrawHubAnimation(slot.player, slot.x, slot.y, scrollX, sVBHandle);
  }
  if (m_SceneAnimation.open) {
    DrawHubAnimation(m_SceneAnimation.player, m_SceneAnimation.x, m_SceneAnimation.y, scrollX, sVBHandle);
  }
  // The test is m_bPropShown and not m_Prop.open, because ChooseHighlight may have opened the prop
  // in this frame, before any frame of it was read.
  if (m_bPropShown) {
    m_Prop.player.SetPosition(m_Prop.x - scrollX, m_Prop.y);
    // The prop is drawn clipped, so unlike the other animations it may hang over the screen's
    // edge.
    m_Prop.player.DrawClipped(sVBHandle);
  }
}

void NAVGAME::ChooseHighlight() {
  // Starting from none each frame removes the highlight as soon as the avatar leaves the spot.
  m_pHighlight = nullptr;
  const int value = m_Avatar.HotSpotValue();
  if (!IsInSpotTable(value)) return;
  if (value == kMineNoteValue) {
    // Opening only a closed prop lets it play on while the avatar stays on the value.
    if (!m_Prop.open) OpenAnimation(m_Prop, kMineNotePop, 0, 0, true);
    return;
  }
  // During a page scroll, or while m_pAfterProp is set, no spot lights up.
  if (m_Steps.IsStep(&NAVGAME::ScrollLeftStep) || m_Steps.IsStep(&NAVGAME::ScrollRightStep) ||
      m_pAfterProp != nullptr) {
    return;
  }
  for (HubSpot& spot : m_Spots) {
    if (spot.value != value) continue;
    spot.highlight.m_nX = spot.x - m_Avatar.m_nScrollX;
    spot.highlight.m_nY = spot.y - m_Avatar.m_nScrollY;
    // This points into m_Spots, so the loop has to take the spots by reference, and changing the
    // container would leave the pointer stale. The first spot with the value wins.
    m_pHighlight = &spot;
    break;
  }
}

// The two offsets are not used; the caller has already tested them to decide whether the host
// should move.
void NAVGAME::PlaceHost(int, int) {
  if (m_pHost == nullptr) return;
  // The width is at least 1 because it is the divisor of the random offset below.
  const int hostWidth = std::max(m_pHost->Width(), 1), hostHeight = m_pHost->Height();
  const int left = m_Avatar.m_nScrollX, right = m_Avatar.m_nScrollX + platform::kScreenWidth - hostWidth;
  int x = 0, y = 0;
  // The host follows behind the avatar.
  if (m_Avatar.FacesLeft()) {
    // With the avatar at x 100 and drawn 40 wide, a host 20 wide goes to 150..169; facing right,
    // the same host goes to 51..70.
    x = m_Avatar.m_nX + m_Avatar.m_nDrawnWidth + std::rand() % hostWidth + hostWidth / 2;
    // std::clamp needs its lower bound not above the upper one, which a host wider than the screen
    // would break; hence the inner max.
    x = std::clamp(x, left, std::max(left, right));
    y = m_Avatar.m_nY - hostHeight;
  } else if (m_Avatar.FacesRight()) {
    x = m_Avatar.m_nX - hostWidth / 2 - std::rand() % hostWidth - hostWidth;
    x = std::clamp(x, left, std::max(left, right));
    y = m_Avatar.m_nY - hostHeight;
  } else {
    // Facing neither side, the host hovers two of its heights above the avatar.
    x = m_Avatar.m_nX;
    y = m_Avatar.m_nY - 2 * hostHeight;
  }
  m_pHost->FlyTo(x, y);
}

void NAVGAME::DrawDebugOverlay() {
  static constexpr const char* kModes[] = {"  WALK", "", "  STUCK", "  FLY"};
  const CNavAvatar& a = m_Avatar;
  char line[256];
  // The mode indexes kModes directly, whose second entry is blank because no mode has the value 1;
  // the clamp keeps other values inside the table.
  std::snprintf(line, sizeof line, "X=%d Y=%d FRAME=%d%s W=%d H=%d NW=%d NH=%d SCROLL=%d,%d SPOT=%d", a.m_nX, a.m_nY,
                a.m_nCurrentFrame, kModes[std::clamp(a.m_nMode, 0, 3)], a.m_nDrawnWidth, a.m_nDrawnHeight,
                a.m_nNaturalWidth, a.m_nNaturalHeight, a.m_nScrollX, a.m_nScrollY, a.HotSpotValue());
  DrawDebugText(sVBHandle, line);
  // The timing and flags under it, in the same band.
  std::snprintf(line, sizeof line, "DRAWPIGGY=%d MSMOVEPIG=%d ESCKEYDELAY=%d TIMEBFRCANCLK=%d", m_bDrawScene,
                m_nElapsed, GetEscapeDelay(), m_nFrameCounter);
  WriteOnBackSurface(line, 0, kOverlaySecondLineY, 16, platform::Rgb(255, 255, 255), 0, 400, sVBHandle,
                     platform::TA_LEFT, 1, 0);
  // The figure's natural and drawn boxes.
  const int x = a.m_nX - a.m_nScrollX, y = a.m_nY - a.m_nScrollY;
  DrawRectangle(sVBHandle, x, y, x + a.m_nNaturalWidth, y + a.m_nNaturalHeight, 255, 255, 0, 1);
  // The drawn box comes second, so it covers the natural one where the two coincide, as they do in
  // fly mode.
  DrawRectangle(sVBHandle, x, y, x + a.m_nDrawnWidth, y + a.m_nDrawnHeight, 255, 0, 0, 1);
}
