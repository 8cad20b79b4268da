/*
 * Answers where things are on the road and what a square carries: its word, its slide's other end,
 * its symbol and the clip that speaks it. Slides and symbols come from fixed tables, words and
 * places from arrays indexed by square, 0 to 39. For words, places, lights and clips, a square off
 * the road gives a blank card, a start place or an empty name, or changes nothing. The layout has
 * to be set before places are asked for, and the light and blink flags kept here take effect when
 * the board is drawn.
 */
#include "words/rb/rb_board.h"

#include "common/message_box.h"

namespace {

const RBCard kNoCard;

}  // namespace

void CRBBoard::SetLayout(const RBRhymeData& data) {
  m_Places = data.squares;
  m_nCellWidth = data.cellWidth;
  m_nCellHeight = data.cellHeight;
}

const RBCard& CRBBoard::Word(int square) const { return InRoad(square) ? m_Words[square] : kNoCard; }

platform::Point CRBBoard::WordPlace(int square) const {
  if (!InRoad(square)) return kStartPlaces[0];
  return {m_Places[square].wordX, m_Places[square].wordY};
}

int CRBBoard::GetTargetSlideSquare(int square) const {
  for (const Slide& slide : kSlides) {
    if (slide.from == square) return slide.to;
  }
  // Callers test with IsSlide first, since the 0 returned here is itself a valid square.
  ShowMessageBox("CRBBoard::GetTargetSlideSquare - Not a slide square");
  return 0;
}

bool CRBBoard::IsSlide(int square) {
  for (const Slide& slide : kSlides) {
    if (slide.from == square) return true;
  }
  return false;
}

std::string CRBBoard::CutAnimation(int square) {
  switch (square) {
    case 7:
    case 14:
      return "flic\\rb\\wcut1.fls";
    case 5:
    case 20:
      return "flic\\rb\\wcut2.fls";
    case 22:
    case 26:
      return "flic\\rb\\wcut3.fls";
    case 30:
    case 33:
      return "flic\\rb\\wcut4.fls";
    default:
      return "";
  }
}

int CRBBoard::NextRhymingSquare(const CWordPool& pool, const RBCard& card, int carSquare) const {
  // The car's own square is left out, and any start below 0 begins at square 0.
  for (int square = carSquare + 1 < 0 ? 0 : carSquare + 1; square <= kLastSquare; ++square) {
    if (pool.Rhymes(card, m_Words[square])) return square;
  }
  return -1;
}

int CRBBoard::GetSymbolSquare(const std::string& card) {
  // An empty card gives a null character, which matches no symbol, so it ends in the message and
  // -1.
  const char first = card.empty() ? '\0' : card[0];
  if (first == kSwitchCard) return 0;
  for (const Symbol& symbol : kSymbols) {
    if (symbol.card == first) return symbol.square;
  }
  ShowMessageBox("CRBBoard::GetSymbolSquare, can't find square");
  return -1;
}

int CRBBoard::SymbolAt(int square) {
  for (int symbol = 0; symbol < static_cast<int>(kSymbols.size()); ++symbol) {
    if (kSymbols[symbol].square == square) return symbol;
  }
  return -1;
}

int CRBBoard::GetSymbolAtThisSquare(int square) {
  const int symbol = SymbolAt(square);
  if (symbol < 0) ShowMessageBox("CRBBoard::GetSymbolAtThisSquare\nThere's no symbol at this square");
  return symbol;
}

void CRBBoard::LightOnly(int square) {
  ClearLit();
  SetLit(square, true);
}

void CRBBoard::SetLit(int square, bool lit) {
  if (InRoad(square)) m_Lit[square] = lit;
}

void CRBBoard::SetBlink(int square, bool blink) {
  if (InRoad(square)) m_Blink[square] = blink;
}

void CRBBoard::LightSymbol(int square, bool lit) {
  const int symbol = SymbolAt(square);
  if (symbol >= 0) m_SymbolLit[symbol] = lit;
}

platform::Point CRBBoard::CarPlace(int square, int car) const {
  // Any car number but 0 takes the second place, which keeps the index within the two pairs.
  const int which = car == 0 ? 0 : 1;
  if (!InRoad(square)) return kStartPlaces[which];
  const auto& numbers = m_Places[square].carPlaces;
  return {numbers[which * 2], numbers[which * 2 + 1]};
}

std::string CRBBoard::WordClipName(const CWordPool& pool, int square, char speaker, bool secondTake) const {
  if (!InRoad(square)) return "";
  const std::string& word = pool.Word(m_Words[square]);
  // A square without a word gives no name, so PlayClip does not try to play a bare ".wav".
  if (word.empty()) return "";
  return std::string("audio\\rb\\") + speaker + word + (secondTake ? "2" : "") + ".wav";
}
