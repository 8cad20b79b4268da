// The rhyming road's frame: the frame gate, the voice queue, the scene
// (background, board, cars, deck, wave, buttons, guides, animations), the
// screen handler and the current action, the debug display and the hand.
#include <cstdio>
#include <cstring>

#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "platform/gdi.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"
#include "words/rb/rb_game.h"

namespace {

constexpr int kBubbleLabelHeight = 22;

// The face of each special card: "~" the switch, "@", "$", "|", "*".
int FaceOf(char card) {
  // The numbers are indexes into m_CardFaces, so they must follow the order of kCardFaces in
  // rb_game.cpp. The switch card has no case of its own and takes the default.
  switch (card) {
    case '@':
      return 0;
    case '$':
      return 1;
    case '|':
      return 2;
    case '*':
      return 3;
    default:
      return 4;
  }
}

// The happy face's tail wags while a clip whose name begins with 'f' plays.
bool TailClipPlaying() {
  // The last started name may belong to a clip that has ended, so an idle queue is ruled out
  // first.
  if (gSoundQueueActive == 0) return false;
  const char* name = GetLastStartedClipName();
  if (name == nullptr) return false;
  // Only the file name counts: "audio\l33040.wav" is judged by its 'l', not by the folder's 'a'.
  const char* file = std::strrchr(name, '\\');
  file = file != nullptr ? file + 1 : name;
  return *file == 'f' || *file == 'F';
}

}  // namespace

void RBGAME::ProcessGame() {
  // Everything below runs once per due frame, so the blink timer, card flip and waits all count in
  // frames, not in calls.
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  m_Seq.AddIdleTime(m_Gate.m_nElapsed);
  ++m_nBlinkTimer;
  ServiceSoundQueue();
  platform::GetCursorPos(&m_Cursor);
  PlaceHandCursorOnScreen(m_Hand, m_Cursor, m_nHotX, m_nHotY);
  // The scene comes first, so whatever the screen handler and the action draw lies on top of it.
  // The debug text and then the hand follow, and the finished picture is presented last.
  DrawScreen();
  (this->*m_pScreen)();
  m_Seq.Step();
  if (m_bDebugDisplay) DrawDebug();
  DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// Leaves out the hand and the debug text, so LeaveAfterGame can save a picture without them. It
// still moves the animations on by a frame, because DrawScreen does.
void RBGAME::RestoreGameScreen() {
  DrawScreen();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void RBGAME::DrawScreen() {
  CopyBackgroundToMainBuffer();
  if (m_bChoiceScreen) {
    static constexpr const char* kLabels[] = {"1 player", "2 players"};
    for (int bubble = 0; bubble < 2; ++bubble) {
      CGameObject& object = m_Bubbles[static_cast<std::size_t>(bubble)];
      object.Draw();
      // The label along the bubble's lower edge, below its picture's own.
      m_Font.DrawString(kLabels[bubble], object.m_nX, object.m_nY + object.GetHeight() - kBubbleLabelHeight,
                        object.GetWidth(), kBubbleLabelHeight, 1, 1, sVBHandle);
    }
  } else {
    m_Wave.Animate();
    m_Wave.Draw();
    m_Board.Draw(m_Pool, m_Font, m_Font2, m_nLevel, m_nBlinkTimer, sVBHandle);
    for (CRBCar& car : m_Cars) {
      // Cars move as part of being drawn, so they stand still while the choice screen is up.
      car.Glide();
      car.Draw();
    }
    DrawDeck();
    m_Plus.DrawTo(sVBHandle);
    m_Minus.DrawTo(sVBHandle);
    m_Happy.DrawTo(sVBHandle);
    // Without a tail clip the range shrinks to frame 0, which holds the tail still.
    if (TailClipPlaying()) {
      m_HappyTail.SetFrameRange(0, 5);
      m_HappyTail.Animate();
    } else {
      m_HappyTail.SetFrameRange(0, 0);
    }
    m_HappyTail.Draw();
  }
  if (m_bFlicPlaying && m_Flic.IsOpen()) {
    // One frame is read per drawn frame. WaitFlic and WaitSlide rely on this to see the animation
    // end.
    m_Flic.ReadNextFrame();
    m_Flic.Draw(sVBHandle);
  }
  // Drawn after the board and the animation but before the guides, so the scroll covers the road
  // and the guides stay in front of it.
  if (m_bResultScreen && m_pScroll) PasteDib(sVBHandle, m_pScroll.get(), m_nScrollX, 0);
  m_Bee.Animate();
  m_Bird.Animate();
  m_Soldier.Draw();
  m_Soldier.Step();
}

void RBGAME::DrawDeck() {
  // A card goes through three states: -1 shows nothing, the frames below the last one play the
  // flip, and the last frame stays with the card's face or word.
  if (m_nCardFrame < 0) return;
  if (m_nCardFrame < kCardFrames - 1) {
    m_CardAnim.SetFrameRange(m_nCardFrame, m_nCardFrame);
    m_CardAnim.SetCurrentFrame(m_nCardFrame);
    m_CardAnim.Draw();
    // Counting here ends the flip and, with it, WaitCard.
    ++m_nCardFrame;
    return;
  }
  const RBCard& card = CurrentCard();
  if (card.IsSpecial()) {
    m_CardFaces[static_cast<std::size_t>(FaceOf(m_Pool.Word(card)[0]))].Draw();
    return;
  }
  m_CardAnim.SetFrameRange(kCardFrames - 1, kCardFrames - 1);
  m_CardAnim.SetCurrentFrame(kCardFrames - 1);
  m_CardAnim.Draw();
  if (!m_bShowCardWord) return;
  // Uses the same timer and the same 3 of 25 ticks as the board, so the card's ending and those on
  // the road blink together.
  const bool blinkHidden = m_bCardBlink && m_nBlinkTimer % 25 < 3;
  CRBBoard::DrawWord(m_Pool, card, m_Font, m_Font2, m_nLevel >= 1 && m_nLevel <= 3, !blinkHidden, kCardWordX,
                     kCardWordY, kCardWordWidth, kCardWordHeight, sVBHandle);
}

void RBGAME::DrawDebug() {
  char text[200];
  std::snprintf(text, sizeof text,
                "BLINKTIMER=%u INITIALSQUARE=%d LEVE=%d #CORRECTMOVINAROW=%d #WRONGMOVINAROW=%d #NUMCARDS=%d "
                "#CURRENTCARD=%d",
                m_nBlinkTimer, m_nTurnStart, m_nLevel, m_nRightInRow, m_nWrongInRow, static_cast<int>(m_Deck.size()),
                m_nCard);
  WriteOnBackSurface(text, 10, 2, 12, platform::Rgb(255, 255, 0), 620, 60, sVBHandle, platform::TA_LEFT, 1, 0);
}
