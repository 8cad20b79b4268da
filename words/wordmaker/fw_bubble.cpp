/*
 * Loads, moves and draws one word block. The pictures in m_Normal and m_Top stand in the order of
 * kShapes, so ShapeIndex serves both. The font is only borrowed, and Release leaves it alone.
 */
#include "words/wordmaker/fw_bubble.h"

#include <algorithm>
#include <cstdio>

#include "display/sprites/letter.h"

void CFWBubble::Load(Side side, CLetter* font) {
  m_Side = side;
  m_pFont = font;
  const char* prefix = side == kLeft ? "l" : "r";
  for (size_t i = 0; i < kShapes.size(); ++i) {
    char name[64];
    // The right block's shape 40 gives "rb40.jpg" here and "rbt40.jpg" below.
    std::snprintf(name, sizeof name, "bitmap\\fw\\%sb%d.jpg", prefix, kShapes[i]);
    m_Normal[i].FSetSpriteFromFile(name, 0);
    std::snprintf(name, sizeof name, "bitmap\\fw\\%sbt%d.jpg", prefix, kShapes[i]);
    m_Top[i].FSetSpriteFromFile(name, 0);
  }
}

void CFWBubble::Release() {
  for (CSprite& sprite : m_Normal) sprite.Release();
  for (CSprite& sprite : m_Top) sprite.Release();
}

void CFWBubble::SetWord(const std::string& word, int shape) {
  m_Word = word;
  m_nShape = shape;
}

int CFWBubble::ShapeIndex() const {
  const auto found = std::find(kShapes.begin(), kShapes.end(), m_nShape);
  // An unknown shape number falls back to the first shape, 3.
  return found == kShapes.end() ? 0 : static_cast<int>(found - kShapes.begin());
}

int CFWBubble::Width() const { return m_Normal[ShapeIndex()].GetWidth(); }

// The step is cut off at the target, so the exact comparison holds: from 95 by 10 toward 100 lands
// on 100.
bool CFWBubble::SlideTo(double targetX, double speed) {
  if (m_dX < targetX) {
    m_dX = std::min(m_dX + speed, targetX);
  } else if (m_dX > targetX) {
    m_dX = std::max(m_dX - speed, targetX);
  }
  return m_dX == targetX;
}

bool CFWBubble::FallTo(double targetY, double speed) {
  if (m_dY < targetY) m_dY = std::min(m_dY + speed, targetY);
  // A block already below the target is put back on it at once.
  if (m_dY > targetY) m_dY = targetY;
  return m_dY == targetY;
}

void CFWBubble::Draw(int vb) {
  if (!m_bVisible) return;
  const int index = ShapeIndex();
  // Without a loaded top picture the normal one is drawn.
  CSprite& sprite = m_bOnTop && m_Top[index].GetWidth() > 0 ? m_Top[index] : m_Normal[index];
  const int x = static_cast<int>(m_dX);
  const int y = static_cast<int>(m_dY);
  sprite.Draw(x, y, vb);
  if (m_pFont != nullptr && !m_Word.empty()) {
    m_pFont->DrawString(m_Word.c_str(), x, y, std::max(sprite.GetWidth(), 1), kBlockHeight, 1, 1, vb);
  }
}
