/*
 * Keeps a letter card's look in step with the level and places its word picture and underline
 * beneath it. LoadPictures has to precede Setup, which centres the word by its loaded width. After
 * that ShowMatch, Reset and the underline switches change flags and the frame range, and DrawCard
 * draws from them.
 */
#include "words/curtain/pict_letter.h"

#include "platform/screen_size.h"

namespace {

constexpr int kLevelLooks[] = {0, 2, 4};
constexpr int kLevelMatches[] = {1, 3, 3};

// A level outside 0 to 2 falls back to 0, which keeps both table lookups in bounds.
int LevelIndex(int level) { return level >= 0 && level < 3 ? level : 0; }

}  // namespace

int CPictLetter::LookOfLevel(int level) { return kLevelLooks[LevelIndex(level)]; }
int CPictLetter::MatchOfLevel(int level) { return kLevelMatches[LevelIndex(level)]; }

void CPictLetter::Initialize(std::span<CMySpriteMT> frames, CObjectOwner* owner) {
  Set(0, 0, 0, 0, 0, 0, frames, owner, platform::kScreenWidth, platform::kScreenHeight);
  m_bWordShown = 0;
  m_bUnderlineShown = 0;
}

void CPictLetter::LoadPictures(const char* wordPicture) {
  m_WordPicture.SetSprite1(wordPicture, 0, 0, 0, 0, 0);
  m_Underline.SetSprite1(kUnderlinePicture, 0, 0, 0, 0, 0);
}

int CPictLetter::GetWidth() const {
  const CMySpriteMT* frame = GetCurrentFrameSprite();
  return frame != nullptr ? frame->m_Sprite.mWidth : 0;
}

int CPictLetter::GetHeight() const {
  const CMySpriteMT* frame = GetCurrentFrameSprite();
  return frame != nullptr ? frame->m_Sprite.mHeight : 0;
}

void CPictLetter::Setup(int level, int x, int y) {
  m_bVisible = 1;
  m_bBlinking = 0;
  SetXY(x, y);
  const int look = LookOfLevel(level);
  // The look is chosen before the measuring below, because GetWidth and GetHeight read the current
  // frame.
  SetFrameRange(look, look);
  m_bWordShown = 0;
  // Half the spare width goes to the left of the word: a card 100 wide at x 200 with a word 60
  // wide puts it at 220. With y 50 and a card 80 high, the word starts at 50 + 80 + 5 = 135.
  m_LetterPoint = {x + (GetWidth() - m_WordPicture.m_Sprite.mWidth) / 2, y + GetHeight() + kWordGap};
  m_WordPicture.m_nX = m_LetterPoint.x;
  m_WordPicture.m_nY = m_LetterPoint.y;
  m_Underline.m_nX = m_LetterPoint.x;
  m_Underline.m_nY = m_LetterPoint.y + m_WordPicture.m_Sprite.mHeight;
  m_bUnderlineShown = 0;
}

void CPictLetter::ShowMatch(int level, int withPicture) {
  const int match = MatchOfLevel(level);
  SetFrameRange(match, match);
  // With withPicture 0 the flag keeps its value, so a word already shown stays.
  if (withPicture) m_bWordShown = 1;
}

void CPictLetter::Reset(int level) {
  m_bWordShown = 0;
  m_bUnderlineShown = 0;
  m_bBlinking = 0;
  const int look = LookOfLevel(level);
  SetFrameRange(look, look);
}

void CPictLetter::DrawCard() {
  if (!m_bVisible) return;
  Draw(0);
  if (m_bWordShown) m_WordPicture.Draw(0);
  if (m_bUnderlineShown) m_Underline.Draw(0);
}

void CPictLetter::DrawHintLevel3() {
  if (!m_bVisible || !m_bBlinking) return;
  ++m_nHintCounter;
  const int phase = m_nHintCounter % kBlinkCycle;
  // The phases that an ordinary blink leaves blank show kHintLookB here, so the hint swaps looks
  // instead of leaving a gap.
  m_nHintFrame = phase >= kHiddenBlinkDraws ? kHintLookA : kHintLookB;
  if (phase == kBlinkSoundPhase) ++m_nHintBlinkCount;
  if (m_nHintFrame >= 0 && static_cast<size_t>(m_nHintFrame) < m_pFrames.size()) {
    m_pFrames[static_cast<size_t>(m_nHintFrame)].DrawXY(m_nX, m_nY, 0);
  }
}

void CPictLetter::Release() {
  m_WordPicture.Release();
  m_Underline.Release();
}
