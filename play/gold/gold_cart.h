// CGoldCartPiece: one cart of the gold-cart game's train. It holds the
// pieces of its own kind that were caught, up to its capacity, drawn
// heaped in it behind its front; its digit font shows the count. When the
// train's carts are all full, the cart's load (a car of its own) is shown
// and drives off to the right.
#pragma once

#include <array>
#include <string>

#include "display/sprites/letter.h"
#include "objects/sprite/game_object.h"
#include "objects/sprite/rb_car.h"
#include "play/gold/gold_data.h"

class CGoldPiece;

class CGoldCartPiece : public CGameObject {
 public:
  // The cart picture's two frames: empty, and full.
  static constexpr int kCartFrames = 2;
  static constexpr int kFullFrame = 1;
  static constexpr int kLoadFrames = 2;
  // The load waits here until it is shown, and drives by this step.
  static constexpr int kLoadParkedX = -500, kLoadParkedY = -500;
  static constexpr int kLoadStep = 15;
  // A catch blinks the cart for this many bright draws.
  static constexpr int kCatchBlinkDraws = 5;

  // Its name, place in the train and voice slot; the pictures of its line
  // of the catalogue; the font and shadow the carts share.
  void Setup(int index, int soundId, const GoldCartFiles& files, CLetter* font, CGameObject* shadow);
  void ReleaseCart();

  int GetIndex() const { return m_nIndex; }
  int GetSoundId() const { return m_nSoundId; }
  const std::string& GetName() const { return m_Name; }
  int GetCount() const { return m_nCount; }
  int GetCapacity() const { return m_nCapacity; }
  // A capacity of the catalogue (1..20); pieces beyond it are let go.
  void SetCapacity(int capacity);
  bool IsFull() const { return m_nCount >= m_nCapacity; }
  bool HoldsPieces() const { return m_nCount > 0; }

  // The piece goes into the cart: 0 when it is full (the piece is left as
  // it was), else 1, the piece caught and laid in the heap.
  int AddPiece(CGoldPiece* piece);
  // The last piece caught, out of the cart (no longer caught); null when
  // the cart is empty.
  CGoldPiece* TakeLastPiece();
  // Every piece out and idle.
  void Empty();

  // Moves the cart with its pieces.
  void PlaceAt(int x, int y);
  // The cart, its pieces, its front and its count.
  void DrawCart(int vb);

  // ---- The load ----
  // Shown over the cart, its two frames played once.
  void ShowLoad();
  // One frame: the load's animation, then its drive to the right. 1 once
  // it has left the screen.
  int StepLoad();
  void ParkLoad();
  bool IsLoadDriving() const { return m_bLoadDriving; }
  void DrawLoad();

 private:
  std::string m_Name;
  int m_nIndex = 0;
  int m_nSoundId = 0;
  CGameObject m_Front;
  CGameObject m_Third;
  CRBCar m_Load;
  CLetter* m_pFont = nullptr;
  CGameObject* m_pShadow = nullptr;
  std::array<CGoldPiece*, kGoldMaxCartCapacity> m_Pieces{};
  int m_nCount = 0;
  int m_nCapacity = 1;
  bool m_bLoadShown = false;
  bool m_bLoadDriving = false;
  int m_nLoadDraws = 0;
};
