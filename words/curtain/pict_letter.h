// CPictLetter: a picture card showing a letter. Under the card it can show
// the word of the letter (its picture) and underline that word; at the
// hardest level its hint makes it blink between two looks.
//
// Its five frames, one strip of the game's: 0 the level-0 look, 1 matched
// at level 0, 2 the level-1 look, 3 matched at levels 1 and 2, 4 the
// level-2 look.
#pragma once

#include <span>

#include "objects/anim/animation_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "platform/input.h"

class CPictLetter : public CAnimationMT {
 public:
  static constexpr int kFrames = 5;
  static constexpr const char* kUnderlinePicture = "bitmap\\curtain\\undLYel1.jpg";
  // The word picture sits this far below the card.
  static constexpr int kWordGap = 5;
  // The level-3 hint alternates these looks, three draws each.
  static constexpr int kHintLookA = 2, kHintLookB = 4;

  using CAnimationMT::Reset;

  // The card on its frames (the game's strip for its letter); no word or
  // underline shown.
  void Initialize(std::span<CMySpriteMT> frames, CObjectOwner* owner);
  // Its word picture and the underline, loaded once.
  void LoadPictures(const char* wordPicture);
  // At (x, y) with the level's look: visible, not blinking, the word
  // picture hidden and placed, centred, kWordGap below the card (the letter
  // point), the underline right below it, hidden.
  void Setup(int level, int x, int y);
  // The matched look of the level; with `withPicture` the word shows too.
  void ShowMatch(int level, int withPicture);
  void ShowUnderline() { m_bUnderlineShown = 1; }
  void HideUnderline() { m_bUnderlineShown = 0; }
  // Back to the level's look: no word, no underline, not blinking.
  void Reset(int level);
  // The card's frame, then the word and its underline when shown.
  void DrawCard();
  // The level-3 hint, while visible and blinking: the level-1 look for
  // three draws, then the level-2 look for three, counting a blink after
  // each pair.
  void DrawHintLevel3();
  void Release();

  // The level's look and its matched look.
  static int LookOfLevel(int level);
  static int MatchOfLevel(int level);

  const platform::Point& GetLetterPoint() const { return m_LetterPoint; }
  int IsWordShown() const { return m_bWordShown; }
  int IsUnderlineShown() const { return m_bUnderlineShown; }
  int GetHintBlinkCount() const { return m_nHintBlinkCount; }
  // The frame the hint drew last.
  int GetHintFrame() const { return m_nHintFrame; }
  int GetWidth() const;
  int GetHeight() const;

 private:
  CMySpriteMT m_WordPicture;
  int m_bWordShown = 0;
  CMySpriteMT m_Underline;
  int m_bUnderlineShown = 0;
  platform::Point m_LetterPoint{};
  int m_nHintCounter = 0;
  int m_nHintBlinkCount = 0;
  int m_nHintFrame = kHintLookB;
};
