/*
 * Keeps each tile's links to its neighbours and works out from them whether it may be picked. Link
 * calls offer the link to the lists of both tiles. Taking a tile away needs only its m_bPresent
 * cleared, since the tests pass over absent neighbours.
 */
#include "play/pyramid/pyramid_tile.h"

#include <span>

#include "common/message_box.h"

namespace {

// Adds `tile` to a link list unless it is there or the list is full.
void AddLink(std::array<CPyramidTile*, CPyramidTile::kMaxLinks>& links, int& count, CPyramidTile* tile) {
  for (int i = 0; i < count; ++i) {
    if (links[static_cast<size_t>(i)] == tile) return;
  }
  if (count >= CPyramidTile::kMaxLinks) return;
  links[static_cast<size_t>(count++)] = tile;
}

bool AnyPresent(const std::array<CPyramidTile*, CPyramidTile::kMaxLinks>& links, int count) {
  for (int i = 0; i < count; ++i) {
    if (links[static_cast<size_t>(i)]->IsPresent()) return true;
  }
  return false;
}

}  // namespace

void CPyramidTile::Reset(int x, int y) {
  m_nFace = -1;
  m_bPresent = 1;
  m_bHighlighted = 0;
  m_bMovable = 0;
  m_nValue = 0;
  m_FirstClip.clear();
  m_SecondClip.clear();
  // Only this tile's own lists are emptied. Other tiles may still link to it, so a board's tiles
  // are all reset before any are linked.
  m_nEast = m_nWest = m_nTop = m_nBottom = 0;
  m_East.fill(nullptr);
  m_West.fill(nullptr);
  m_Top.fill(nullptr);
  m_Bottom.fill(nullptr);
  StopBlinking();
  Place(x, y, 0, 0);
  Show();
}

void CPyramidTile::SetFace(int face, CSprite* picture, const std::string& firstClip, const std::string& secondClip) {
  m_nFace = face;
  m_FirstClip = firstClip;
  m_SecondClip = secondClip;
  // Without a picture the tile keeps the frames it had.
  if (picture != nullptr) SetFrames(0, 0, std::span<CSprite>(picture, 1));
  SetCurrentFrame(0);
}

void CPyramidTile::AddEastLink(CPyramidTile* other) {
  if (other == nullptr || other == this) return;
  AddLink(m_East, m_nEast, other);
  AddLink(other->m_West, other->m_nWest, this);
}

void CPyramidTile::AddBottomLink(CPyramidTile* other) {
  if (other == nullptr || other == this) return;
  AddLink(m_Bottom, m_nBottom, other);
  AddLink(other->m_Top, other->m_nTop, this);
}

CPyramidTile* CPyramidTile::BottomLink(int index) const {
  if (index < 0 || index >= m_nBottom) {
    const std::string text = "CPyramidTile ERROR\nAttempt to access nonexistent bottom link " + std::to_string(index);
    ShowMessageBox(text.c_str());
    return nullptr;
  }
  return m_Bottom[static_cast<size_t>(index)];
}

bool CPyramidTile::IsUncovered() const { return IsPresent() && !AnyPresent(m_Top, m_nTop); }

bool CPyramidTile::IsTakeable(int rule) const {
  if (!IsPresent()) return false;
  if (rule == kMovableRule && !m_bMovable) return false;
  if (AnyPresent(m_Top, m_nTop)) return false;
  // Blocked only with a present tile on both sides; one free side is enough.
  if (rule == kClassicRule && AnyPresent(m_East, m_nEast) && AnyPresent(m_West, m_nWest)) return false;
  return true;
}

bool CPyramidTile::IsFaceHitBy(int x, int y) const {
  const int right = m_nX + GetWidth();
  // For a tile at x 100 that is 80 wide, the face takes x 116 to 179.
  return x > right - kFaceWidth && x < right && y > m_nY && y < m_nY + kFaceHeight;
}
