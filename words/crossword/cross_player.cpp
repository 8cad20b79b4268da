/*
 * Keeps one side's three rack slots and its stack of won pictures, and draws both with the side's
 * figure. SetLook takes the tile size from the board and must come before Place, which works out
 * the slots from it; only then can tiles be dealt. The rack holds pointers to tiles that come from
 * outside and deletes none, and the stack holds numbers of the board's strip slots. Moving a tile
 * only sets its target: Draw carries it there one step per call, so tiles stand still while a side
 * is not drawn.
 */
#include "words/crossword/cross_player.h"

#include <utility>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/sprites/sprite.h"

namespace {

// The frame round every picture of the stacks.
std::array<CSprite, CCrossBoard::kBorderPieces> gStackFrame;

// A stack picture's height when its small picture could not be loaded.
constexpr int kDefaultPictureHeight = 32;

// The drawing and StackTop both take heights from here, so they agree even when a small picture is
// missing.
int SmallHeight(const CCrossBoard& board, int slot) {
  const int height = board.Strip(slot).small.GetHeight();
  return height > 0 ? height : kDefaultPictureHeight;
}

}  // namespace

void CCrossPlayer::LoadStackFrame() {
  LoadSpriteStrip(CCrossBoard::kBorderPieces, kStackFramePicture, gStackFrame.data());
}

void CCrossPlayer::ReleaseStackFrame() {
  for (CSprite& piece : gStackFrame) piece.Release();
}

void CCrossPlayer::SetLook(CObjectOwner* owner, int look, const CCrossBoard& board) {
  m_nLook = look;
  SetTileSize(board.GetTileWidth(), board.GetTileHeight());
  if (look == kLookBee) {
    // The bee loads as a full flying guide; the other looks put a single picture into frame 0,
    // which is the one Draw shows.
    Load(owner, 0, 0, CFlyingGuide::kBee);
  } else {
    ReleaseSprites();
    m_pOwner = owner;
    m_Frames[0].FSetSpriteFromFile(look == kLookButterfly ? kButterflyPicture : kChildPicture, kNoTransColor);
    Setup(0, 0, 0, 0, 0, 0, std::span<CSprite>(m_Frames));
  }
  Clear();
}

void CCrossPlayer::SetTileSize(int width, int height) {
  m_nTileWidth = width;
  m_nTileHeight = height;
}

// Only the pointers and the count are reset. The tiles themselves are neither hidden nor deleted,
// and old entries of m_Pictures lie beyond the count.
void CCrossPlayer::Clear() {
  m_Rack.fill(nullptr);
  m_pSelected = nullptr;
  m_nPictureCount = 0;
}

void CCrossPlayer::Place(int x, int y, int stackX, int stackY) {
  // With tiles 36 wide and x at 100 the slots start at 100, 141 and 182; with tiles 36 high the
  // rack's top is 470 - 36 = 434.
  for (int i = 0; i < kRackSize; ++i) m_RackX[static_cast<size_t>(i)] = x + i * (m_nTileWidth + kRackGap);
  m_nRackY = kRackBottom - m_nTileHeight;
  m_nStackX = stackX;
  m_nStackY = stackY;
  SetHomePosition(x, y);
  if (IsBee()) {
    FlyHome();
  } else {
    CFlyingGuide::SetPosition(x, y);
    // Target and position are made equal, so a still picture has nowhere left to fly.
    m_dTargetX = x;
    m_dTargetY = y;
  }
}

CCrossTile* CCrossPlayer::Deal(CCrossBoard& board) {
  int slot = -1;
  for (int i = 0; i < kRackSize; ++i) {
    // There is no break, so the last empty slot wins. The slot is found before the board is asked,
    // so a full rack takes no tile from it.
    if (m_Rack[static_cast<size_t>(i)] == nullptr) slot = i;
  }
  if (slot < 0) return nullptr;
  CCrossTile* tile = board.DealTile();
  if (tile == nullptr) return nullptr;
  m_Rack[static_cast<size_t>(slot)] = tile;
  tile->SetTilePosition(RackX(slot), m_nRackY + kDealRise);
  tile->SetTileTarget(RackX(slot), m_nRackY);
  return tile;
}

// Searching from the end picks the same slot as Deal. A null tile or a full rack gives null and
// changes nothing.
CCrossTile* CCrossPlayer::TakeTile(CCrossTile* tile) {
  if (tile == nullptr) return nullptr;
  for (int i = kRackSize - 1; i >= 0; --i) {
    if (m_Rack[static_cast<size_t>(i)] != nullptr) continue;
    m_Rack[static_cast<size_t>(i)] = tile;
    tile->SetTilePosition(RackX(i), m_nRackY + kDealRise);
    tile->SetTileTarget(RackX(i), m_nRackY);
    return tile;
  }
  return nullptr;
}

void CCrossPlayer::SortRack(bool jump) {
  // Empty slots sort after every letter.
  const auto key = [](const CCrossTile* tile) { return tile == nullptr ? 0x7F : tile->GetLetter(); };
  for (int pass = 0; pass < kRackSize - 1; ++pass) {
    for (int i = 0; i < kRackSize - 1 - pass; ++i) {
      if (key(m_Rack[static_cast<size_t>(i)]) > key(m_Rack[static_cast<size_t>(i + 1)])) {
        std::swap(m_Rack[static_cast<size_t>(i)], m_Rack[static_cast<size_t>(i + 1)]);
      }
    }
  }
  for (int i = 0; i < kRackSize; ++i) {
    CCrossTile* tile = m_Rack[static_cast<size_t>(i)];
    if (tile == nullptr) continue;
    if (jump) {
      tile->SetTilePosition(RackX(i), m_nRackY);
    } else {
      tile->SetTileTarget(RackX(i), m_nRackY);
    }
  }
}

int CCrossPlayer::TileCount() const {
  int count = 0;
  for (const CCrossTile* tile : m_Rack) count += tile != nullptr ? 1 : 0;
  return count;
}

std::string CCrossPlayer::RackLetters() const {
  std::string letters;
  for (const CCrossTile* tile : m_Rack) letters += tile != nullptr ? tile->GetLetter() : '.';
  return letters;
}

int CCrossPlayer::SlotOfLetter(char letter) const {
  for (int i = 0; i < kRackSize; ++i) {
    const CCrossTile* tile = m_Rack[static_cast<size_t>(i)];
    if (tile != nullptr && tile->GetLetter() == letter) return i;
  }
  return -1;
}

void CCrossPlayer::RemoveTile(CCrossTile* tile) {
  for (CCrossTile*& slot : m_Rack) {
    // The null test matters: a null argument would match an empty slot and then be used as a tile.
    if (slot != tile || tile == nullptr) continue;
    tile->Hide();
    tile->m_bLifted = false;
    tile->StopBlinking();
    slot = nullptr;
  }
  if (m_pSelected == tile) m_pSelected = nullptr;
}

CCrossTile* CCrossPlayer::RackTileAt(const platform::Point& point) const {
  for (CCrossTile* tile : m_Rack) {
    if (tile != nullptr && tile->HitTest(point)) return tile;
  }
  return nullptr;
}

CCrossTile* CCrossPlayer::SelectTileAt(const platform::Point& point) {
  CCrossTile* hit = RackTileAt(point);
  // A miss changes nothing: the earlier selection and the blinking stay.
  if (hit == nullptr) return nullptr;
  BlinkRack(false);
  Deselect();
  m_pSelected = hit;
  hit->m_bLifted = true;
  return hit;
}

void CCrossPlayer::Deselect() {
  if (m_pSelected != nullptr) m_pSelected->m_bLifted = false;
  m_pSelected = nullptr;
}

void CCrossPlayer::BlinkRack(bool blink) {
  for (CCrossTile* tile : m_Rack) {
    if (tile == nullptr) continue;
    if (blink)
      tile->StartBlinking();
    else
      tile->StopBlinking();
  }
}

// Empty slots are passed over, so an empty rack counts as at rest.
bool CCrossPlayer::AllRackTilesAtRest() const {
  for (const CCrossTile* tile : m_Rack) {
    if (tile != nullptr && !tile->IsAtRest()) return false;
  }
  return true;
}

int CCrossPlayer::RackRight() const { return RackX(kRackSize - 1) + m_nTileWidth; }

void CCrossPlayer::AddPicture(int slot) {
  // The count must stay within the array, which has room for ten.
  if (m_nPictureCount >= kMaxPictures) {
    ShowMessageBox("CCrossPlayer::AddPicture --  FULL");
    return;
  }
  m_Pictures[static_cast<size_t>(m_nPictureCount++)] = slot;
}

// Goes up from the stack's bottom by each picture's height, then by 32 more for the picture to
// come. With the bottom at 400 and pictures 40 and 30 high, the result is 400 - 70 - 32 = 298.
int CCrossPlayer::StackTop(const CCrossBoard& board) const {
  int y = m_nStackY;
  for (int i = 0; i < m_nPictureCount; ++i) y -= SmallHeight(board, Picture(i));
  return y - kDefaultPictureHeight;
}

// Besides drawing, this moves the bee and the tiles, so a second call in one frame would double
// the speed of the tiles.
void CCrossPlayer::Draw(CCrossBoard& board, const platform::Point& hover) {
  int y = m_nStackY;
  for (int i = 0; i < m_nPictureCount; ++i) {
    CGameObject& small = board.Strip(Picture(i)).small;
    const int height = SmallHeight(board, Picture(i));
    y -= height;
    small.SetPosition(m_nStackX, y);
    small.Show();
    small.Draw();
    CCrossBoard::DrawFrame(gStackFrame, m_nStackX, y, m_nStackX + small.GetWidth(), y + height);
  }
  if (IsBee()) {
    Animate();
  } else {
    CSprite* sprite = GetFrameSprite(0);
    if (sprite != nullptr && m_bVisible) sprite->DrawDefault(m_nX, m_nY);
  }
  CCrossTileImages& images = board.GetImages();
  for (CCrossTile* tile : m_Rack) {
    if (tile == nullptr) continue;
    tile->MoveOneStep();
    // The selected tile keeps its lift wherever the mouse is. For the others the flag is worked
    // out anew at each draw, and a tile still on its way is not lifted.
    if (tile != m_pSelected) tile->m_bLifted = tile->IsAtRest() && tile->HitTest(hover);
    tile->Draw(images);
  }
}
