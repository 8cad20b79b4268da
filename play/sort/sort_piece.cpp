// The sorting machine's strips: the shared images, places, moves, the
// instruction with its bubble, and drawing.
#include "play/sort/sort_piece.h"

#include <algorithm>

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"

// Keeps one item's images in static members and lets each strip draw its own cut of them. The
// first LoadAndSet after ClearShared loads the images, and the other strips find sLoaded set and
// take only their size and place. A strip's column picks its image and its position gives its x,
// so shuffling and dragging change positions alone. The instruction runs as an action from DoStep,
// which turns on the bubble that DrawBubble shows.
std::array<CSprite, kMaxSortStrips> CSortPiece::sStrips;
int CSortPiece::sCols = 0;
bool CSortPiece::sLoaded = false;
bool CSortPiece::sBubbleOn = false;
int CSortPiece::sBubbleCounter = 0;
bool CSortPiece::sHintLimited = false;
SortStage CSortPiece::sStage;
CDib CSortPiece::sStageImage;
CDib CSortPiece::sHint;
CDib CSortPiece::sBubble;

namespace {

// The outline of every strip and of the finished picture.
constexpr int kOutlineRed = 55, kOutlineGreen = 55, kOutlineBlue = 55;
// The picked mark, a rounded rectangle inside the strip.
constexpr int kPickedRed = 255, kPickedGreen = 100, kPickedBlue = 0, kPickedPen = 4;

bool HasPixels(const CDib& picture) { return picture.GetBits() != nullptr && picture.GetWidth() > 0; }

}  // namespace

CSortPiece::CSortPiece() { sLoaded = false; }

void CSortPiece::ClearShared() {
  sLoaded = false;
  sBubbleOn = false;
  sBubbleCounter = 0;
  // An item with NONE loads no stage image or hint, so one left from the item before would still
  // be drawn.
  sStageImage.FreeBits();
  sHint.FreeBits();
  for (CSprite& strip : sStrips) strip.Release();
  sCols = 0;
}

void CSortPiece::ReleaseShared() {
  ClearShared();
  sBubble.FreeBits();
}

void CSortPiece::LoadShared(const SortCatalogue& catalogue) {
  const SortItemRecord& item = catalogue.item;
  sStage = catalogue.stage;
  // Keeps the divisions below away from zero and the strip index inside sStrips.
  sCols = std::clamp(item.cols, 1, kMaxSortStrips);
  CDib picture;
  if (!picture.LoadFile(item.picture.c_str())) {
    // Labelled stand-ins, one a strip, so the item can still be played.
    picture.MakePlaceholder(sStage.width / sCols, sStage.height, sCols, item.picture.c_str());
  }
  // Cut by the picture's own width, while places come from the stage's: a picture 600 wide in 3
  // columns gives cuts of 200, though on a 480 stage the strips stand 160 apart. A remainder at
  // the right edge is left out.
  const int width = picture.GetWidth() / sCols;
  if (width > 0 && picture.GetHeight() > 0) {
    for (int i = 0; i < sCols; ++i) {
      sStrips[static_cast<size_t>(i)].FSetSpriteFromRect(width, picture.GetHeight(), &picture, i * width, 0,
                                                         kNoTransColor);
    }
  }
  if (!item.stageImage.empty()) sStageImage.LoadFile(item.stageImage.c_str());
  if (!item.hint.empty()) sHint.LoadFile(item.hint.c_str());
  sHintLimited = item.hintLimited;
  m_Voices = item.voices;
  if (!HasPixels(sBubble)) sBubble.LoadFile(kBubblePicture);
  // Set even when a picture failed to load, so the remaining strips do not load everything again.
  sLoaded = true;
}

void CSortPiece::LoadAndSet(int drawVB, const SortCatalogue& catalogue, int column) {
  if (!sLoaded) LoadShared(catalogue);
  m_bPicked = 0;
  m_nColumn = column;
  m_nDrawVB = drawVB;
  m_pStep = &CSortPiece::EmptyAction;
  m_nWidth = sStage.width / std::max(sCols, 1);
  m_nHeight = sStage.height;
  // Needs m_nWidth, so it must follow the width set above.
  SetStripPosition(column);
  m_nY = sStage.topY;
  m_nCurrentFrame = 0;
  sBubbleCounter = 0;
}

void CSortPiece::ReleasePiece() {
  Release();
  m_Voices.clear();
  ReleaseShared();
}

// Only this strip moves. The one already standing there stays, so the caller must move it the
// other way to keep the positions distinct.
int CSortPiece::MoveRight() {
  if (m_nPosition >= sCols - 1) return 0;
  SetStripPosition(m_nPosition + 1);
  return 1;
}

int CSortPiece::MoveLeft() {
  if (m_nPosition <= 0) return 0;
  SetStripPosition(m_nPosition - 1);
  return 1;
}

// Does not check the range; MoveLeft and MoveRight stop at the ends themselves.
void CSortPiece::SetStripPosition(int position) {
  m_nPosition = position;
  m_nX = sStage.leftX + m_nPosition * m_nWidth;
}

void CSortPiece::PlayInstruction() {
  // The first two names, as many as there are.
  const size_t count = std::min<size_t>(m_Voices.size(), 2);
  if (count == 1) PlaySoundQueue(1, m_Voices[0].c_str());
  if (count == 2) PlaySoundQueue(2, m_Voices[0].c_str(), m_Voices[1].c_str());
  m_pStep = &CSortPiece::BubbleAction;
  // sBubbleOn stays set after the first showing, so this reset brings a time-limited hint back for
  // another 120 frames.
  sBubbleCounter = 0;
}

void CSortPiece::BubbleAction() {
  // The second clip is playing (the third is the next to start): the
  // bubble comes on, and stays on until the next item.
  if (gSoundQueueActive != 0 && GetSoundQueuePosition() == 2) sBubbleOn = true;
  if (gSoundQueueActive == 0) m_pStep = &CSortPiece::EmptyAction;
}

void CSortPiece::DoStep() {
  SetStripPosition(m_nPosition);
  (this->*m_pStep)();
}

void CSortPiece::DrawStrip(bool marks) {
  CSprite& strip = sStrips[static_cast<size_t>(std::clamp(m_nColumn, 0, kMaxSortStrips - 1))];
  if (strip.mBitmap) strip.DrawOpaque(m_nX, m_nY, m_nDrawVB);
  if (!marks) return;
  // The right edge reaches over the neighbour's left one: for x 60 and width 160 it is 221, while
  // the neighbour starts at 220.
  DrawRectangle(m_nDrawVB, m_nX, m_nY, m_nX + m_nWidth + 1, m_nY + m_nHeight, kOutlineRed, kOutlineGreen,
                kOutlineBlue, 1);
  if (m_bPicked) {
    DrawRoundRect(m_nDrawVB, m_nX + 3, m_nY + 3, m_nX + m_nWidth - 1, m_nY + m_nHeight - 2, kPickedRed, kPickedGreen,
                  kPickedBlue, kPickedPen);
  }
}

void CSortPiece::DrawStageImage(int vb) {
  if (HasPixels(sStageImage)) PasteDib(vb, &sStageImage, sStage.leftX, sStage.topY);
}

void CSortPiece::DrawBubble(int vb) {
  if (!sBubbleOn || !HasPixels(sHint)) return;
  // Counts calls, so it must be called once a frame: a limited hint is drawn on counts 1 to 120
  // and gone from 121.
  ++sBubbleCounter;
  if (sHintLimited && sBubbleCounter > kHintFrames) return;
  if (HasPixels(sBubble)) PasteDibTransparent(vb, &sBubble, kBubbleX, kBubbleY);
  PasteDib(vb, &sHint, kHintX, kHintY);
}

void CSortPiece::DrawStageOutline(int vb) {
  // Taken from the stage, not the strips: a stage 500 wide in 3 columns has strips of 166 that
  // cover 498, but the outline spans 500.
  DrawRectangle(vb, sStage.leftX, sStage.topY, sStage.leftX + sStage.width, sStage.topY + sStage.height, kOutlineRed,
                kOutlineGreen, kOutlineBlue, 1);
}
