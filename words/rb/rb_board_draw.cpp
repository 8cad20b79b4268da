// The board's pictures: the 40 tiles "bitmap\rb\t1.jpg" .. "t40.jpg" and the
// four symbols cut from one strip (a still and a lit frame each), and the
// drawing of the squares' words.
#include <string>

#include "words/rb/rb_board.h"

namespace {

constexpr int kSymbolFrames = 8;
constexpr int kBlinkPeriod = 25, kBlinkHidden = 3;

}  // namespace

// Takes the tile places from the layout, so SetLayout must have run. File numbers start at 1:
// square 0 shows t1.jpg.
void CRBBoard::LoadPictures() {
  for (int square = 0; square < kRBSquares; ++square) {
    const std::string name = "bitmap\\rb\\t" + std::to_string(square + 1) + ".jpg";
    m_Tiles[square].SetMultipleSprites(name.c_str(), 1, m_Places[square].tileX, m_Places[square].tileY);
  }
  for (int symbol = 0; symbol < static_cast<int>(kSymbols.size()); ++symbol) {
    CGameObject& object = m_SymbolObjects[symbol];
    object.SetMultipleSprites(kSymbolsPicture, kSymbolFrames, kSymbols[symbol].x, kSymbols[symbol].y);
    // Each symbol owns two neighbouring frames of the strip: symbol 2 has 4 and 5, the even one
    // being still.
    object.SetFrameRange(symbol * 2, symbol * 2);
    object.SetCurrentFrame(symbol * 2);
  }
}

void CRBBoard::ReleasePictures() {
  for (CGameObject& tile : m_Tiles) tile.Release();
  for (CGameObject& symbol : m_SymbolObjects) symbol.Release();
}

void CRBBoard::DrawWord(const CWordPool& pool, const RBCard& card, CLetter& first, CLetter& second, bool split,
                        bool endingShown, int x, int y, int width, int height, int vb) {
  const std::string& word = pool.Word(card);
  if (word.empty()) return;
  const int at = pool.EndingPosition(card);
  const int last = static_cast<int>(word.size()) - 1;
  // Without a known ending the whole word is drawn in the first font, whatever split and
  // endingShown say.
  if (at < 0) {
    first.DrawString(word.c_str(), x, y, width, height, 1, 1, vb);
    return;
  }
  const int endingLast = at + static_cast<int>(pool.Ending(card).size()) - 1;
  // The word is drawn in up to three ranges. For "cats" with the ending "at", at is 1 and
  // endingLast 2: the first font draws 0 to 0 and 3 to 3, the second 1 to 2. A hidden ending
  // leaves a gap.
  if (split) {
    if (at > 0) first.DrawStringRange(word.c_str(), 0, at - 1, x, y, width, height, 1, 1, vb);
    if (endingShown) second.DrawStringRange(word.c_str(), at, endingLast, x, y, width, height, 1, 1, vb);
    if (endingLast < last) first.DrawStringRange(word.c_str(), endingLast + 1, last, x, y, width, height, 1, 1, vb);
    return;
  }
  // Unsplit, the whole word stays visible and the ending is laid over it, so blinking changes its
  // look without opening a gap.
  first.DrawString(word.c_str(), x, y, width, height, 1, 1, vb);
  if (endingShown) second.DrawStringRange(word.c_str(), at, endingLast, x, y, width, height, 1, 1, vb);
}

void CRBBoard::Draw(const CWordPool& pool, CLetter& first, CLetter& second, int level, int blinkTimer, int vb) {
  for (int square = 0; square < kRBSquares; ++square) {
    if (m_Lit[square]) m_Tiles[square].DrawTo(vb);
  }
  for (int symbol = 0; symbol < static_cast<int>(kSymbols.size()); ++symbol) {
    CGameObject& object = m_SymbolObjects[symbol];
    // A lit symbol alternates its two frames, a still one keeps the first.
    const int frame = symbol * 2 + (m_SymbolLit[symbol] && blinkTimer % 8 < 4 ? 1 : 0);
    // A lit symbol 3 shows frame 7 for four ticks, then frame 6 for four. Range and current frame
    // are set together so that the object stays on this one frame.
    object.SetFrameRange(frame, frame);
    object.SetCurrentFrame(frame);
    object.DrawTo(vb);
  }
  // The ending is hidden on ticks 0, 1 and 2 of each 25.
  const bool blinkHidden = blinkTimer % kBlinkPeriod < kBlinkHidden;
  const int width = m_nCellWidth * 8, height = m_nCellHeight;
  for (int square = 0; square < kRBSquares; ++square) {
    const bool split = level >= 1 && level <= 3;
    // The blink flag takes precedence over the level: a blinking square shows its ending at any
    // level, except on the hidden ticks.
    const bool endingShown = m_Blink[square] ? !blinkHidden : split;
    const platform::Point at = WordPlace(square);
    // The box is eight cells wide and centred on the word's place: with cells of 10 it is 80 wide
    // and begins 40 to the left.
    DrawWord(pool, m_Words[square], first, second, split, endingShown, at.x - width / 2, at.y, width, height, vb);
  }
}
