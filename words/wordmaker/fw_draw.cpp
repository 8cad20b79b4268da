// The word maker's frames: the frame gate, the column grid, the screen's
// drawing (columns, buckets, stacks and the picture they uncover, the
// blocks and the crane, the lips, the guides and the hand), the buckets
// screen's mosaic and the debug display.
#include <algorithm>
#include <cstdio>

#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "platform/gdi.h"
#include "words/wordmaker/fw_game.h"
#include "words/wordmaker/fw_mosaic.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

namespace {

constexpr int kBucketHeight = 100;
constexpr int kCapBottomBase = 341;
// Where the bucket's answer word is written, from the bucket's top.
constexpr int kBucketWordTop = 8, kBucketWordHeight = 24;

}  // namespace

void FWGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  platform::GetCursorPos(&m_Cursor);
  PlaceHandCursorOnScreen(m_Hand, m_Cursor, m_nHotSpotX, m_nHotSpotY);
  m_Steps.Run();
  ServiceSoundQueue();
  RestoreGameScreen();
}

// The frame's drawing: the buckets screen's mosaic, or the field.
void FWGAME::RestoreGameScreen() {
  if (m_bBucketsScreen) {
    DrawMosaic();
  } else {
    DrawScreen();
  }
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void FWGAME::DrawGrid() {
  if (sBackgroundVB < 0) return;
  ClearVirtualBuffer(sBackgroundVB, 0);
  if (m_pBackground) PasteFullScreenDib(sBackgroundVB, m_pBackground.get());
  const FWSettings& settings = m_Row.Settings();
  for (int x = kFieldLeft + kColumnWidth; x < kFieldRight - 1; x += kColumnWidth) {
    DrawDashedRectangle(sBackgroundVB, x, kGridTop, x, kGridBottom, settings.gridRed, settings.gridGreen,
                        settings.gridBlue, 0, static_cast<int>(kGridPattern));
  }
  rl_setactivebuffer(sVBHandle);
}

void FWGAME::FlashColumn(int column) { m_nFlash[column] = kFlashDraws; }

void FWGAME::DrawScreen() {
  CopyBackgroundToMainBuffer();
  DrawColumns();
  if (m_bItemInPlay) {
    m_Left.Draw(sVBHandle);
    m_Right.Draw(sVBHandle);
    const int craneX = LeftX(m_nColumn) + (kColumnWidth - m_Crane.GetWidth()) / 2;
    m_Crane.SetPosition(craneX, static_cast<int>(m_Left.Y()) - m_Crane.GetHeight());
    m_Crane.Draw();
  }
  const int frame = m_nSteerSum <= -kSteerShow ? kMouseLeft : m_nSteerSum >= kSteerShow ? kMouseRight : kMouseNeutral;
  m_MouseIndicator.SetFrameRange(frame, frame);
  m_MouseIndicator.SetCurrentFrame(frame);
  m_MouseIndicator.Draw();
  m_LipsLeft.Draw();
  m_LipsRight.Draw();
  m_Guide.Animate();
  m_Soldier.Draw();
  m_Soldier.Step();
  if (m_bDebugDisplay) DrawDebug();
  // While a pair is steered the cursor is held at the centre: no hand.
  if (!m_bSteering) DrawHandCursor(m_Hand);
}

void FWGAME::DrawColumns() {
  for (int column = 0; column < kFWColumns; ++column) {
    const int x = kFieldLeft + kColumnWidth * column;
    const bool lit = m_nFlash[column] > 0 && m_nFlash[column] % 2 == 1;
    if (m_nFlash[column] > 0) --m_nFlash[column];
    m_Bucket.SetPosition(x, kBucketBottomY - kBucketHeight + 1);
    if (lit) {
      m_Bucket.DrawBrightOpaque();
    } else {
      m_Bucket.Draw();
    }
    // The bucket holds the answer of its item of the question.
    if (m_bStarted || m_bInIntroduction) {
      for (int item = 0; item < kFWItems; ++item) {
        if (m_Row.AnswerColumn(item) != column) continue;
        m_SecondFont.DrawString(m_Row.Item(item).answer.c_str(), x, kBucketBottomY - kBucketHeight + kBucketWordTop,
                                kColumnWidth, kBucketWordHeight, 1, 1, sVBHandle);
      }
    }
    const int blocks = m_Row.Blocks(column);
    const int rows = std::min(CFWBubble::kBlockHeight * blocks + (blocks > 0 ? m_nLift : 0), kPictureHeight);
    if (rows <= 0) continue;
    if (m_pPicture) {
      DrawDibPartTransparent(sVBHandle, m_pPicture.get(), x, kPictureBottomY - rows + 1, x - kFieldLeft,
                             kPictureHeight - rows, kColumnWidth, rows);
    }
    if (rows >= kPictureHeight) continue;
    // The cap sits on the stack: its bottom edge at y 341 less the rows shown.
    m_Cap.SetPosition(x, kCapBottomBase - rows - m_Cap.GetHeight() + 1);
    if (lit) {
      m_Cap.DrawBrightOpaque();
    } else {
      m_Cap.Draw();
    }
  }
}

void FWGAME::DrawMosaic() {
  if (!m_pBuckets || m_pBuckets->GetBytesPerPixel() != 2) return;
  // The screen buffer keeps what the mosaic put so far.
  PutPictureMosaic(sVBHandle, reinterpret_cast<const uint16_t*>(m_pBuckets->GetBits()),
                   m_pBuckets->GetWidth(), m_pBuckets->GetHeight(), m_pBuckets->GetAlignedWidth(), m_nMosaic);
}

void FWGAME::DrawDebug() {
  char text[160];
  const FWItem* item = m_nItem >= 0 ? &m_Row.Item(m_nItem) : nullptr;
  std::snprintf(text, sizeof text, "GAME %d LEVEL %d%s QUESTION %d CORRECT %d/%d WRONG %d ANSWER %s COLUMN %d AUTO %d",
                m_Row.Game(), m_Row.Level(), m_bWentDown ? " (WENT DOWN)" : "", m_Row.Question() + 1,
                m_Row.Correct(), m_nCorrect, m_nWrong, item != nullptr ? item->answer.c_str() : "-", m_nAnswerColumn,
                m_bAutoPlay);
  WriteOnBackSurface(text, 10, 2, 12, platform::Rgb(255, 255, 0), 620, 400, sVBHandle, platform::TA_LEFT, 1, 0);
}
