// Four in a row's frames: the frame gate, the hand, the screen's drawing and
// the difficulty overlay.
#include <cstdio>

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "platform/gdi.h"
#include "players/record/player_stat.h"
#include "play/fourrow/fourrow_game.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

namespace {

// The overlay's lines and the numbers on the tiles.
constexpr int kOverlayX = 20, kOverlayFirstY = 0, kOverlaySecondY = 20;
constexpr int kOverlayFirstSize = 10, kOverlaySecondSize = 12, kOverlayTileSize = 10;
constexpr int kOverlayWidth = 600;
constexpr int kOverlayWeight = 400;

}  // namespace

// Runs one frame, or does nothing when the gate says none is due. The clocks, the sound queue and
// the hand are brought up to date before the steps run, so a step works with this frame's values.
void FOURROWGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  m_nTimeInStep += m_Gate.m_nElapsed;
  ServiceSoundQueue();
  UpdateHand();
  // Cleared before the steps because DrawScreen sets it. Drawing also advances the animations, so
  // a needless second DrawScreen would move them on twice in one frame.
  m_bDrawnThisFrame = false;
  m_Steps.Run();
  // A step that only starts the next one draws nothing itself: the screen
  // is drawn all the same, so the hand never leaves a trail.
  if (!m_bDrawnThisFrame) DrawScreen();
  if (m_bOverlay) DrawDifficultyOverlay();
  // The hand goes over the scene and the overlay, but before the bottom rows are blacked out, so
  // it cannot show there.
  DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void FOURROWGAME::UpdateHand() {
  platform::GetCursorPos(&m_Mouse);
  PlaceHandCursorOnScreen(m_Hand, m_Mouse, m_nHotSpotX, m_nHotSpotY);
}

// A range of a single frame pins the hand to that picture.
void FOURROWGAME::SetHandFrame(int frame) {
  m_Hand.SetFrameRange(frame, frame);
  m_Hand.SetCurrentFrame(frame);
}

void FOURROWGAME::WaitFor(std::function<bool()> done, Step next) {
  m_Steps.AfterCondition(std::move(done), nullptr, next);
}

// Draws from back to front and moves the animations on in the same pass, so their speed follows
// the number of calls. The background comes first and covers the last frame.
void FOURROWGAME::DrawScreen() {
  m_bDrawnThisFrame = true;
  CopyBackgroundToMainBuffer();
  m_Board.AdvanceAppearance();
  m_Board.Draw(m_pTileUnderMouse);
  m_Board.DrawAnimations(sVBHandle);
  // Animate runs before the drawing, so the word appears in the same frame in which the turn ends.
  m_Card.Animate();
  m_Card.DrawCard();
  m_Soldier.Draw();
  m_Soldier.Step();
  DrawPlayers();
  if (m_bShowBubbles) {
    for (CGameObject& bubble : m_Bubbles) bubble.Draw();
    m_Bird.Animate();
    m_Bird.Draw();
  }
  if (m_bPopupShowing && m_Popup.GetCurrentFrame() >= 0) m_Popup.DrawClipped(sVBHandle);
}

// Jars and candies are stepped for every player, even a second child who is not drawn outside mode
// 2.
void FOURROWGAME::DrawPlayers() {
  for (CCandyPlayer& player : m_Players) {
    player.StepJar();
    player.StepCandy();
  }
  // Players are compared by address, so at most one of them, the current one, gets the marks.
  const auto marks = [this](const CCandyPlayer& player) { return m_bShowMarks && &player == m_pCurrentPlayer; };
  CCandyPlayer& first = FirstChild();
  first.DrawPlayer(sVBHandle, marks(first), marks(first));
  if (m_nMode == 2) {
    CCandyPlayer& second = m_Players[kSecondChildPlayer];
    second.DrawPlayer(sVBHandle, marks(second), marks(second));
  }
  // The butterfly is always about; its jar only against the child.
  Computer().DrawPlayer(sVBHandle, marks(Computer()), marks(Computer()), m_nMode != 2);
}

// Presents a full picture outside the frame gate, without hand or overlay. Through DrawScreen it
// also advances the animations by one step.
void FOURROWGAME::RestoreGameScreen() {
  DrawScreen();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void FOURROWGAME::DrawDifficultyOverlay() {
  if (!m_pDifficulty) return;
  const CFourRowDifficulty& d = *m_pDifficulty;
  char text[256];
  std::snprintf(text, sizeof text,
                "RAND=%d, BLOCKOPPONENT=%d RNDCHNCE=%d PICKLONGEST=%d, WINIFCANWIN=%d, DIFFICULTY=%s",
                d.CompletelyRandom(), d.BlockOpponent(), d.RandomPercent(), d.PickLongest(), d.WinIfCanWin(),
                d.GetLevelName());
  const platform::ColorRef white = platform::Rgb(255, 255, 255);
  WriteOnBackSurface(text, kOverlayX, kOverlayFirstY, kOverlayFirstSize, platform::Rgb(255, 255, 0), kOverlayWidth,
                     kOverlayWeight, sVBHandle, platform::TA_LEFT, 1, 0);
  std::snprintf(text, sizeof text, "NumConsecLoss=%d, NumConsecWins=%d", Record().numConsecutiveLoss,
                Record().numConsecutiveWins);
  WriteOnBackSurface(text, kOverlayX, kOverlaySecondY, kOverlaySecondSize, white, kOverlayWidth, kOverlayWeight,
                     sVBHandle, platform::TA_LEFT, 1, 0);
  // Shows the numbers the last ScoreBoard left on each tile. 1/3/5 means the mover lacks one tile
  // for a line here, the other side lacks three, and five windows of four through the tile are
  // open to the mover.
  m_Board.ForEachTile([&](CFourRowTile& tile) {
    std::snprintf(text, sizeof text, "%d/%d/%d", tile.m_nOwnNeed, tile.m_nOpponentNeed, tile.m_nWindowCount);
    WriteOnBackSurface(text, tile.m_nX, tile.m_nY, kOverlayTileSize, white, m_Board.GetTileWidth(), kOverlayWeight,
                       sVBHandle, platform::TA_LEFT, 1, 0);
  });
}
