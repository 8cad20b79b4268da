// The sound lotto's cards: CLLottoCard, one of the six slots of the board
// (a button showing its pattern side, a picture, or a lid), and CVideoCard,
// the rectangle a card's video plays in.
#pragma once

#include "objects/anim/button_mt.h"
#include "objects/anim/my_sprite_mt.h"

class CLLottoCard : public CButtonMT {
 public:
  CLLottoCard();

  // The matched flag and the three frames cleared, no action, and Sel,
  // category, set, sound and reward sound -1. The face-up flag and the
  // current image stay.
  void Initialize();
  void Reset() override;
  void Release() {}

  // The lid when there is one; otherwise a face-up card its current image,
  // a face-down card its pattern; always at the card's position.
  void Draw(int opaque) override;
  // Strictly inside the card's slot (a card may have no frame yet), and
  // counted as the buttons count their hits.
  int IsHitBy(const platform::Point& point);

  // The card's index within its category (0-11; -1 when reset).
  int Sel = -1;
  int m_nCategory = -1;
  int m_nCardSet = -1;
  // The card shows its current image instead of its pattern.
  int m_bFaceUp = 0;
  int m_nSoundId = -1;
  int m_bMatched = 0;
  int m_nRewardSoundId = -1;
  CMySpriteMT* m_pPattern = nullptr;
  CMySpriteMT* m_pPicture = nullptr;
  CMySpriteMT* m_pLid = nullptr;
  // What a face-up card shows: its own picture once matched, another
  // card's picture in the opening (none until one is given).
  CMySpriteMT* m_pCurrentImage = nullptr;
  // The slot's size.
  int m_nWidth = 0, m_nHeight = 0;
};

// The place of the one card video: x, y, width and height.
class CVideoCard {
 public:
  void Initialize() { m_nX = m_nY = m_nWidth = m_nHeight = 0; }
  void SetWH(int width, int height) {
    m_nWidth = width;
    m_nHeight = height;
  }
  void SetXY(int x, int y) {
    m_nX = x;
    m_nY = y;
  }
  void Release() {}

  int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
};
