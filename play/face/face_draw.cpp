// The face game's frames and screens: the play screen (faces, word
// picture, answer box, score, gallery), the champions board and the reward
// picture.
#include <cstdio>
#include <string>

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "play/face/face_game.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

void FACEGAME::ProcessGame() {
  // Calls that come before the frame is due do nothing, so the clock, the steps and the drawing
  // all advance together.
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock += m_Gate.m_nElapsed;
  ServiceSoundQueue();
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHalfHeight, m_Cursor);
  m_Steps.Run();
  if (m_bDebugOverlay) DrawDebugOverlay();
  // The hand is drawn after the step and the overlay so that it lies on top of both. Only the
  // black bottom rows come later, and they cover whatever reached down there.
  if (m_bInputEnabled) DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void FACEGAME::DrawPlayScreen() {
  // The background wipes out the previous frame, so it must come first; what is drawn later covers
  // what came before.
  CopyBackgroundToMainBuffer();
  if (m_WordPicture.GetBits() != nullptr) {
    // Half the sum of the edges less the size centres the picture: edges 200 and 440 with a width
    // of 100 give x = 270.
    const int x = (m_Layout.pictureLeft + m_Layout.pictureRight - m_WordPicture.GetWidth()) / 2;
    const int y = (m_Layout.pictureTop + m_Layout.pictureBottom - m_WordPicture.GetHeight()) / 2;
    PasteDib(sVBHandle, &m_WordPicture, x, y);
  }
  for (auto& column : m_Faces) {
    for (CFaceFace& face : column) face.DrawFace(sVBHandle, m_Bubbles[face.m_nColumn], m_RedFont);
  }
  DrawAnswers();
  DrawScore();
  m_Gallery.Draw(sVBHandle, m_Cursor);
  m_ChampionsButton.DrawTo(sVBHandle);
  m_Soldier.Draw();
  m_Soldier.Step();
  m_Bee.Animate();
}

void FACEGAME::DrawAnswers() {
  const FaceBox& box = m_Layout.answerBox;
  for (const auto& column : m_Faces) {
    for (const CFaceFace& face : column) {
      // The box shows nothing for a column until one of its faces is locked.
      if (!face.m_bLocked) continue;
      const bool start = face.m_nColumn == kFaceStartColumn;
      // For J and AR the two texts are "J____" and "____AR".
      const std::string text = start ? face.m_Part + "____" : "____" + face.m_Part;
      // The start stands at the box's left, the end at its right: together
      // they spell the word.
      m_BlackFont.DrawString(text.c_str(), box.left, box.top, box.width, box.height, start ? 0 : 2, 1, sVBHandle);
    }
  }
}

void FACEGAME::DrawScore() {
  if (!m_Layout.hasScoreBox) return;
  const FaceBox& box = m_Layout.scoreBox;
  const std::string score = std::to_string(m_nScore);
  m_RedFont.DrawString(score.c_str(), box.left, box.top, box.width, box.height, 1, 1, sVBHandle);
}

void FACEGAME::DrawBoard() {
  if (m_BoardTop.GetBits() != nullptr) PasteDib(sVBHandle, &m_BoardTop, kBoardX, kBoardY);
  if (m_BoardBottom.GetBits() != nullptr) {
    // The lower part starts where the upper one ends, so its place follows the upper picture's
    // height.
    PasteDib(sVBHandle, &m_BoardBottom, kBoardX, kBoardY + m_BoardTop.GetHeight());
  }
  // The sparkle of a new entry stands behind the lines.
  if (m_bBoardSparkling) {
    m_BoardSparkle.Draw(sVBHandle);
    // At the last frame the sparkle starts again, and so it repeats for as long as the flag is
    // set.
    if (!m_BoardSparkle.ReadNextFrame()) m_BoardSparkle.Rewind();
  }
  const int width = m_BoardTop.GetWidth();
  int line = 0;
  for (const FaceChampion& entry : m_Board) {
    if (entry.score <= 0) continue;
    const int y = kBoardY + kBoardFirstLine + line * kBoardLineHeight;
    const std::string name = ShownChampionName(entry.name);
    const std::string score = std::to_string(entry.score);
    // Name and score share one box, 40 in from either side of the board, with the name at its left
    // and the score at its right.
    m_BlackFont.DrawString(name.c_str(), kBoardX + 40, y, width - 80, kBoardLineHeight, 0, 1, sVBHandle);
    m_BlackFont.DrawString(score.c_str(), kBoardX + 40, y, width - 80, kBoardLineHeight, 2, 1, sVBHandle);
    ++line;
  }
}

void FACEGAME::DrawChampionsScreen() {
  // The play screen is drawn anew beneath the board in every frame, so the guide and the bee keep
  // moving behind it.
  DrawPlayScreen();
  DrawBoard();
}

void FACEGAME::DrawRewardScreen() {
  // Clearing first means no play screen is left behind when the reward picture is not loaded.
  ClearVirtualBuffer(sVBHandle, 0);
  if (m_Reward.GetBits() != nullptr) PasteFullScreenDib(sVBHandle, &m_Reward);
  m_PrintIcon.Draw(sVBHandle);
}

void FACEGAME::DrawDebugOverlay() {
  char text[160];
  // Text beyond the buffer is cut off, never written past its end.
  std::snprintf(text, sizeof text, "mLevel=%d, A=%d B=%d C=%d D=%d CORRECTATTHISLVL=%d, WRONGATTHISLVL=%d",
                m_Level.m_nLevel, m_Level.m_bA, m_Level.m_bB, m_Level.m_bC, m_Level.m_bD, m_Counts.correct,
                m_Counts.wrong);
  DrawDebugText(sVBHandle, text);
}
