// CRBBoard: the road of 40 squares. Each square has its word (dealt from the
// pool), the word's place, a tile picture that shows while the square is
// lit, the places where the two cars stand, and a blink flag that makes its
// rhyme ending blink. Eight slides join pairs of squares; four squares carry
// a symbol that a special card names.
#pragma once

#include <array>
#include <string>

#include "display/sprites/letter.h"
#include "objects/sprite/game_object.h"
#include "objects/sprite/rb_car.h"
#include "words/rb/rb_rhyme_file.h"
#include "words/rb/rb_word_pool.h"

class CRBBoard : public CRBRoad {
 public:
  static constexpr int kStartSquare = CRBCar::kStartSquare;
  static constexpr int kLastSquare = kRBSquares - 1;
  struct Slide {
    int from, to;
  };
  static constexpr std::array<Slide, 8> kSlides = {
      {{5, 20}, {7, 14}, {14, 7}, {20, 5}, {22, 26}, {26, 22}, {30, 33}, {33, 30}}};
  struct Symbol {
    int square;
    int x, y;
    char card;
  };
  // Symbols 0..3, each with its square, its place and its card's string.
  static constexpr std::array<Symbol, 4> kSymbols = {
      {{31, 87, 157, '*'}, {24, 113, 321, '@'}, {27, 149, 238, '$'}, {16, 370, 239, '|'}}};
  static constexpr char kSwitchCard = '~';
  static constexpr const char* kSymbolsPicture = "bitmap\\rb\\bsymbols.jpg";
  // The two cars' places before the road.
  static constexpr std::array<platform::Point, 2> kStartPlaces = {{{500, 380}, {540, 380}}};

  // Word, tile and car places of the squares.
  void SetLayout(const RBRhymeData& data);
  void SetWords(const std::array<RBCard, kRBSquares>& words) { m_Words = words; }
  const RBCard& Word(int square) const;
  int CellWidth() const { return m_nCellWidth; }
  int CellHeight() const { return m_nCellHeight; }
  platform::Point WordPlace(int square) const;

  // The slide's target; not a slide start: the message and 0.
  int GetTargetSlideSquare(int square) const;
  static bool IsSlide(int square);
  // The cut animation of the slide pair ("flic\rb\wcut1.fls" .. 4).
  static std::string CutAnimation(int square);
  // The first square after `carSquare` (from 0) whose word rhymes with the
  // card; -1 when none.
  int NextRhymingSquare(const CWordPool& pool, const RBCard& card, int carSquare) const;
  // The symbol's square by the card string's first character; the switch
  // card gives 0; anything else the message and -1.
  static int GetSymbolSquare(const std::string& card);
  // The symbol on the square; none: the message and -1.
  static int GetSymbolAtThisSquare(int square);
  // The same without a message.
  static int SymbolAt(int square);

  // Lighting: a lit square shows its tile; a blinking one blinks its ending.
  void LightOnly(int square);
  void SetLit(int square, bool lit);
  bool IsLit(int square) const { return InRoad(square) && m_Lit[square]; }
  void SetBlink(int square, bool blink);
  bool IsBlinking(int square) const { return InRoad(square) && m_Blink[square]; }
  void ClearLit() { m_Lit.fill(false); }
  void ClearBlink() { m_Blink.fill(false); }
  // A square without a symbol: nothing happens.
  void LightSymbol(int square, bool lit);
  bool IsSymbolLit(int symbol) const { return m_SymbolLit[symbol]; }

  platform::Point CarPlace(int square, int car) const override;
  // "audio\rb\" + speaker + word + ".wav" (or "2.wav"); "" off the road.
  std::string WordClipName(const CWordPool& pool, int square, char speaker, bool secondTake) const;

  // ---- Pictures and drawing (rb_board_draw.cpp) ----
  void LoadPictures();
  void ReleasePictures();
  // Lit tiles, the symbols and every square's word: at levels 1-3 the part
  // before the ending in the first font and the ending in the second; else
  // the whole word in the first font and, on blinking squares, the ending
  // again in the second. A blinking ending hides 3 of every 25 ticks.
  void Draw(const CWordPool& pool, CLetter& first, CLetter& second, int level, int blinkTimer, int vb);
  // A word with its ending in the second font, in the box at (x, y).
  static void DrawWord(const CWordPool& pool, const RBCard& card, CLetter& first, CLetter& second, bool split,
                       bool endingShown, int x, int y, int width, int height, int vb);

  static bool InRoad(int square) { return square >= 0 && square <= kLastSquare; }

 private:
  std::array<RBSquarePlace, kRBSquares> m_Places{};
  std::array<RBCard, kRBSquares> m_Words{};
  std::array<bool, kRBSquares> m_Lit{};
  std::array<bool, kRBSquares> m_Blink{};
  std::array<bool, 4> m_SymbolLit{};
  int m_nCellWidth = 10, m_nCellHeight = 16;
  std::array<CGameObject, kRBSquares> m_Tiles;
  std::array<CGameObject, 4> m_SymbolObjects;
};
