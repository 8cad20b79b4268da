/*
 * Chooses which of a card's images is drawn, counts the hits on it and resets it to an empty slot.
 */
#include "play/lotto/lotto_cards.h"

CLLottoCard::CLLottoCard() {
  Initialize();
  // Initialize leaves this flag alone, so the constructor clears it; a Reset keeps a face-up card
  // face up.
  m_bFaceUp = 0;
}

void CLLottoCard::Initialize() {
  m_bMatched = 0;
  m_pPattern = m_pPicture = m_pLid = nullptr;
  m_pAction = &CLLottoCard::EmptyFunction;
  Sel = m_nCategory = m_nCardSet = -1;
  m_nSoundId = m_nRewardSoundId = -1;
}

void CLLottoCard::Reset() { Initialize(); }

void CLLottoCard::Draw(int opaque) {
  if (!m_bVisible) return;
  CMySpriteMT* image = m_pLid;
  if (image == nullptr) image = m_bFaceUp ? m_pCurrentImage : m_pPattern;
  if (image != nullptr) image->DrawXY(m_nX, m_nY, opaque);
}

int CLLottoCard::IsHitBy(const platform::Point& point) {
  if (!(m_nX < point.x && point.x < m_nX + m_nWidth && m_nY < point.y && point.y < m_nY + m_nHeight)) return 0;
  m_bHit = 1;
  ++m_nHitCount;
  return 1;
}
