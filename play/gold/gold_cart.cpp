// One cart of the train: its pieces, its pictures and its load.
#include "play/gold/gold_cart.h"

#include <algorithm>
#include <string>

#include "play/gold/gold_piece.h"

namespace {

// The heap: pieces side by side across the cart, rows rising by this much.
constexpr int kHeapColumns = 4;
// Pixels by which each full row of kHeapColumns pieces lifts the next one.
constexpr int kHeapRowRise = 8;
// The count is written in the middle of the front.
constexpr int kCountBoxHeight = 30;

}  // namespace

void CGoldCartPiece::Setup(int index, int soundId, const GoldCartFiles& files, CLetter* font, CGameObject* shadow) {
  // The index also picks the cart's name, so it must be a valid place in kGoldCartNames.
  m_nIndex = index;
  m_nSoundId = soundId;
  m_Name = kGoldCartNames[index];
  m_pFont = font;
  m_pShadow = shadow;
  SetMultipleSprites(files.cart.c_str(), kCartFrames);
  SetFrameRange(0, 0);
  m_Front.LoadSprite(files.front.c_str(), kNoTransColor);
  m_Third.LoadSprite(files.third.c_str(), kNoTransColor);
  m_Load.SetMultipleSprites(files.load.c_str(), kLoadFrames);
  m_Load.m_pOwner = this;
  ParkLoad();
  m_nCount = 0;
}

void CGoldCartPiece::ReleaseCart() {
  // The font and the shadow are shared by the carts and are left alone here.
  m_Front.Release();
  m_Third.Release();
  m_Load.Release();
  Release();
}

void CGoldCartPiece::SetCapacity(int capacity) {
  // At least 1, since with a capacity of 0 an empty cart would count as full.
  m_nCapacity = std::clamp(capacity, 1, kGoldMaxCartCapacity);
  // The latest catches go first. TakeLastPiece lowers the count even for an empty slot, so the
  // loop comes to an end.
  while (m_nCount > m_nCapacity) {
    CGoldPiece* piece = TakeLastPiece();
    if (piece != nullptr) piece->MakeIdle();
  }
}

int CGoldCartPiece::AddPiece(CGoldPiece* piece) {
  if (piece == nullptr || IsFull()) return 0;
  const int slot = m_nCount;
  m_Pieces[static_cast<size_t>(slot)] = piece;
  ++m_nCount;
  piece->m_bActive = false;
  piece->m_bBouncing = false;
  piece->m_bCaught = true;
  // Laid in the heap: columns across the cart, each row a little higher.
  const int width = std::max(GetWidth(), 1);
  const int column = slot % kHeapColumns;
  const int row = slot / kHeapColumns;
  // Slot 5 is column 1 of row 1. In a cart 100 wide a piece 15 wide gets 100 * 1 / 4 + (25 - 15) /
  // 2 = 30, the middle of its quarter. With a height of 20 its y is -10 - 8 = -18, above the
  // cart's top edge.
  piece->m_nCartX = width * column / kHeapColumns + (width / kHeapColumns - piece->GetWidth()) / 2;
  piece->m_nCartY = -piece->GetHeight() / 2 - row * kHeapRowRise;
  piece->SetPosition(m_nX + piece->m_nCartX, m_nY + piece->m_nCartY);
  StartBlinkingFor(kCatchBlinkDraws);
  SetFrameRange(IsFull() ? kFullFrame : 0, IsFull() ? kFullFrame : 0);
  return 1;
}

CGoldPiece* CGoldCartPiece::TakeLastPiece() {
  if (m_nCount < 1) return nullptr;
  // Lowered first, because the last piece lies at index count - 1.
  --m_nCount;
  CGoldPiece* piece = m_Pieces[static_cast<size_t>(m_nCount)];
  m_Pieces[static_cast<size_t>(m_nCount)] = nullptr;
  if (piece != nullptr) piece->m_bCaught = false;
  SetFrameRange(0, 0);
  return piece;
}

void CGoldCartPiece::Empty() {
  while (m_nCount > 0) {
    CGoldPiece* piece = TakeLastPiece();
    if (piece != nullptr) piece->MakeIdle();
  }
}

void CGoldCartPiece::PlaceAt(int x, int y) {
  SetPosition(x, y);
  for (int i = 0; i < m_nCount; ++i) {
    CGoldPiece* piece = m_Pieces[static_cast<size_t>(i)];
    // The offsets were fixed by AddPiece, so the heap keeps its shape wherever the cart goes.
    piece->SetPosition(x + piece->m_nCartX, y + piece->m_nCartY);
  }
}

void CGoldCartPiece::DrawCart(int vb) {
  if (m_pShadow != nullptr) {
    m_pShadow->SetPosition(m_nX + (GetWidth() - m_pShadow->GetWidth()) / 2, m_nY + GetHeight() - 6);
    m_pShadow->Draw();
  }
  // Later pictures cover earlier ones: the pieces go behind the cart, and the front and the count
  // come last.
  for (int i = 0; i < m_nCount; ++i) m_Pieces[static_cast<size_t>(i)]->Draw();
  Draw();
  m_Front.SetPosition(m_nX, m_nY + GetHeight() - m_Front.GetHeight());
  m_Front.Draw();
  if (m_pFont != nullptr) {
    const std::string count = std::to_string(m_nCount);
    m_pFont->DrawString(count.c_str(), m_nX, m_nY + (GetHeight() - kCountBoxHeight) / 2, GetWidth(), kCountBoxHeight,
                        1, 1, vb);
  }
}

// ---- The load ----

void CGoldCartPiece::ShowLoad() {
  m_Load.SetFrameRange(0, kLoadFrames - 1);
  m_Load.SetCurrentFrame(0);
  m_Load.SetFrameTimeLimit(4);
  m_Load.SetLoopCount(1);
  m_Load.SetPosition(m_nX + (GetWidth() - m_Load.GetWidth()) / 2, m_nY + GetHeight() - m_Load.GetHeight());
  m_Load.Show();
  m_nLoadDraws = 0;
  m_bLoadShown = true;
  m_bLoadDriving = false;
}

int CGoldCartPiece::StepLoad() {
  // With no load shown it reports that it is done, so a caller waiting for 1 is not held up.
  if (!m_bLoadShown) return 1;
  if (!m_bLoadDriving) {
    // Its two frames once, then it drives off.
    m_Load.Animate();
    // Two frames of 4 draws each make 8 calls; the 4 matches the frame time limit set in ShowLoad.
    // The eighth call switches to driving, and the ninth is the first to move.
    if (++m_nLoadDraws >= kLoadFrames * 4) {
      m_bLoadDriving = true;
      m_Load.SetFrameRange(kLoadFrames - 1, kLoadFrames - 1);
    }
    return 0;
  }
  // From x 300 on a screen 640 wide the load takes 23 calls, as 300 + 23 * 15 = 645. It remains
  // shown after that until ParkLoad.
  m_Load.SetX(m_Load.m_nX + kLoadStep);
  return m_Load.m_nX >= sScreenWidth ? 1 : 0;
}

void CGoldCartPiece::ParkLoad() {
  m_Load.SetPosition(kLoadParkedX, kLoadParkedY);
  m_Load.Hide();
  m_bLoadShown = false;
  m_bLoadDriving = false;
}

void CGoldCartPiece::DrawLoad() {
  if (m_bLoadShown) m_Load.Draw();
}
