// The crossword's scenes as drawn each frame: the menu, a match (also the
// demonstration) and the gallery, over the background picture of the
// screen; the sparkle that carries a won picture to a stack; the hand.
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "shell/game/hand_cursor.h"
#include "words/crossword/cross_game.h"

namespace {

// Where the hover point goes while input is off: nothing lies under it.
constexpr platform::Point kNowhere{-1000, -1000};

}  // namespace

void CROSSGAME::UseBackground(const char* picture) {
  m_Background.Reload(picture);
  if (sBackgroundVB >= 0 && m_Background.GetBits() != nullptr) PasteFullScreenDib(sBackgroundVB, &m_Background);
}

platform::Point CROSSGAME::HoverPoint() const { return m_bInputEnabled ? m_Mouse : kNowhere; }

void CROSSGAME::DrawMenuScene() {
  sRestoreCallback = [this] { DrawMenuScene(); };
  CopyBackgroundToMainBuffer();
  m_ComputerBubble.Draw();
  m_TwoPlayerBubble.Draw();
  // The butterfly holds still while the menu's prompt plays.
  if (!IsGlobalSoundPlaying(crossclip::kMenuPrompt)) m_WavingButterfly.Animate();
  m_WavingButterfly.Draw();
  m_DemoButton.Draw();
  m_Bee.Draw(m_Board, kNowhere);
  m_Soldier.Draw();
  m_Soldier.Step();
}

void CROSSGAME::DrawPlayScene() {
  sRestoreCallback = [this] { DrawPlayScene(); };
  CopyBackgroundToMainBuffer();
  if (m_pTurn != nullptr) DrawRackFrame(*m_pTurn);
  const platform::Point hover = HoverPoint();
  m_Board.Draw(hover);
  m_Child.Draw(m_Board, hover);
  m_Butterfly.Draw(m_Board, hover);
  m_Bee.Draw(m_Board, hover);
  m_Soldier.Draw();
  m_Soldier.Step();
  // Over everything, the soldier too: the stacks stand beside him.
  DrawSparkle();
}

void CROSSGAME::DrawGalleryScene() {
  sRestoreCallback = [this] { DrawGalleryScene(); };
  CopyBackgroundToMainBuffer();
  for (size_t i = 0; i < m_GalleryWords.size(); ++i) {
    CGameObject& picture = m_GalleryPictures[i];
    if (static_cast<int>(i) == m_nGalleryHover && picture.IsVisible() && !picture.m_bBlinking) {
      picture.DrawBrightOpaque();
    } else {
      picture.Draw();
    }
  }
  if (CrossGalleryCanScrollUp(m_nGalleryOffset)) m_ArrowUp.Draw();
  if (CrossGalleryCanScrollDown(m_nGalleryOffset, m_nGalleryCount)) m_ArrowDown.Draw();
  m_NewGameButton.Draw();
  m_Soldier.Draw();
  m_Soldier.Step();
}

void CROSSGAME::DrawHand() { DrawHandCursor(m_Hand); }

void CROSSGAME::DrawRackFrame(const CCrossPlayer& player) {
  DrawRoundRect(sVBHandle, player.RackX(0) - kRackFrameSide, player.RackY() - kRackFrameTop,
                player.RackRight() + kRackFrameSide, player.RackY() + m_Board.GetTileHeight() + kRackFrameTop,
                kRackFrameRed, kRackFrameGreen, kRackFrameBlue, 2);
}

void CROSSGAME::StartSparkle(const CCrossPlayer& over) {
  if (!m_Sparkle.IsOpen()) return;
  m_Sparkle.Rewind();
  const int top = over.StackTop(m_Board);
  m_Sparkle.SetPosition(over.StackX() + 20 - m_Sparkle.GetWidth() / 2, top + 16 - m_Sparkle.GetHeight() / 2);
  m_bSparkling = true;
}

void CROSSGAME::DrawSparkle() {
  if (!m_bSparkling) return;
  if (m_Sparkle.IsDone() || !m_Sparkle.ReadNextFrame()) {
    m_bSparkling = false;
    return;
  }
  m_Sparkle.Draw(sVBHandle);
}
