// The crossword board's model: layouts, cells, words and their links,
// dealing, and the words a move completes.
#include "words/crossword/cross_board.h"

#include <algorithm>
#include <cstdlib>

#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

// GetCompletedWord returns a reference, so an index out of range needs an empty string that
// outlives the call.
const std::string kNoWord;

}  // namespace

CCrossBoard::CCrossBoard() = default;
CCrossBoard::~CCrossBoard() = default;

// The catalogue is copied, and only the tile size and the layout number change here. The cells,
// words and strip stay as they were until LoadLayout runs.
void CCrossBoard::SetCatalogue(const CrossCatalogue& catalogue) {
  m_Catalogue = catalogue;
  SetTileSize(catalogue.header.tileWidth, catalogue.header.tileHeight);
  m_nLayout = 1;
}

void CCrossBoard::SetTileSize(int width, int height) {
  m_nTileWidth = width;
  m_nTileHeight = height;
}

// SetLayoutCells reads this size when it centres the grid, so a new size moves no cell until the
// layout is set again.
void CCrossBoard::SetScreenSize(int width, int height) {
  m_nScreenWidth = width;
  m_nScreenHeight = height;
}

int CCrossBoard::SetLayoutNumber(int number) {
  // An empty catalogue still gives the range 1 to 1, because std::clamp needs a lower bound no
  // greater than the upper one. With 5 layouts, number 9 becomes 5, and the result is 0 if 5 was
  // already current.
  const int count = std::max(1, GetLayoutCount());
  const int clamped = std::clamp(number, 1, count);
  if (clamped == m_nLayout) return 0;
  m_nLayout = clamped;
  return 1;
}

int CCrossBoard::NextLayout() {
  if (m_nLayout >= GetLayoutCount()) return 0;
  ++m_nLayout;
  return 1;
}

void CCrossBoard::LoadLayout() {
  LogLine("=== CCrossBoard::LoadLayout() ", m_nLayout);
  ReleaseStripPictures();
  // With an empty catalogue the number is still 1 while the count is 0, so without this test the
  // index below would run past the end of the vector.
  if (m_nLayout < 1 || m_nLayout > GetLayoutCount()) {
    SetLayoutCells(CrossLayout{});
    return;
  }
  SetLayoutCells(m_Catalogue.layouts[static_cast<size_t>(m_nLayout - 1)]);
}

// Builds a fresh game state from the letters. An unusable layout gives a board of 0 by 0, on which
// the searches find nothing and CellsLeft is 0.
void CCrossBoard::SetLayoutCells(const CrossLayout& layout) {
  const bool usable = CheckCrossLayout(layout, nullptr);
  m_nColumns = usable ? layout.columns : 0;
  m_nRows = usable ? layout.rows : 0;
  m_Dealt.fill(true);
  // For example, 10 columns of 40 pixels on a 640 wide screen start at 320 - 200 = 120. On a 480
  // high screen, 8 rows of 40 start at 215 - 160 = 55.
  const int left = m_nScreenWidth / 2 - m_nColumns * m_nTileWidth / 2;
  const int top = (m_nScreenHeight - 50) / 2 - m_nRows * m_nTileHeight / 2;
  bool openingCellMarked = false;
  // The loops cover the largest possible grid, not just this layout, so that cells left from a
  // bigger earlier layout become blank and invisible.
  for (int row = 0; row < kCrossMaxRows; ++row) {
    for (int column = 0; column < kCrossMaxColumns; ++column) {
      const bool inside = row < m_nRows && column < m_nColumns;
      const char letter =
          inside ? layout.lines[static_cast<size_t>(row)][static_cast<size_t>(column)] : CCrossTile::kBlank;
      CCrossTile& cell = Cell(row, column);
      CCrossTile& deck = DeckTile(row, column);
      cell.Reset(letter, row, column, m_nTileWidth, m_nTileHeight);
      deck.Reset(letter, row, column, m_nTileWidth, m_nTileHeight);
      cell.SetTilePosition(left + column * m_nTileWidth, top + row * m_nTileHeight);
      deck.SetImageSet(3);
      deck.SetTilePosition(kOffBoard, kOffBoard);
      deck.Hide();
      const bool letterCell = inside && !cell.IsBlank();
      // Black cells and cells outside the layout start as uncovered, and as dealt below. That is
      // why CellsLeft and UndealtCount can count flags without testing for blanks.
      cell.m_bUncovered = !letterCell;
      cell.m_bVisible = inside ? 1 : 0;
      m_Dealt[Index(row, column)] = !letterCell;
      // Just the first letter cell in row-major order gets this flag.
      if (letterCell && !openingCellMarked) {
        cell.m_bOpeningWithSound = true;
        openingCellMarked = true;
      }
    }
  }
  // The order matters: LinkWords reads the letters placed above, and AssignStripWords shares out
  // the words that LinkWords found.
  LinkWords();
  m_Completed.clear();
  AssignStripWords();
}

// Turns the cells back into lines of text, has FindLayoutWords search them, and chains the tiles
// of each word found. In an across CAT, C points right to A and A to T, with left links back. A
// letter where two words cross carries both kinds of link and a higher word count. The pointers
// lead into m_Board, a fixed array, so they stay valid when the vector of words grows.
void CCrossBoard::LinkWords() {
  m_Words.clear();
  CrossLayout layout;
  layout.columns = m_nColumns;
  layout.rows = m_nRows;
  for (int row = 0; row < m_nRows; ++row) {
    std::string line;
    for (int column = 0; column < m_nColumns; ++column) line += Cell(row, column).GetLetter();
    layout.lines.push_back(line);
  }
  for (const CrossLayoutWord& found : FindLayoutWords(layout)) {
    // The strip and the table in AssignStripWords have room for kCrossMaxWords entries; words
    // beyond that are neither linked nor playable for a picture.
    if (static_cast<int>(m_Words.size()) >= kCrossMaxWords) break;
    Word word;
    word.text = found.text;
    word.across = found.across;
    word.first = &Cell(found.row, found.column);
    CCrossTile* previous = nullptr;
    for (int i = 0; i < static_cast<int>(found.text.size()); ++i) {
      CCrossTile& tile = found.across ? Cell(found.row, found.column + i) : Cell(found.row + i, found.column);
      ++tile.m_nWordCount;
      if (previous != nullptr) {
        if (found.across) {
          previous->m_pRight = &tile;
          tile.m_pLeft = previous;
        } else {
          previous->m_pDown = &tile;
          tile.m_pUp = previous;
        }
      }
      previous = &tile;
    }
    m_Words.push_back(std::move(word));
  }
}

CCrossTile* CCrossBoard::FreeCellAt(const platform::Point& point) {
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column) {
      CCrossTile& cell = Cell(row, column);
      if (!cell.IsBlank() && !cell.m_bUncovered && cell.HitTest(point)) return &cell;
    }
  }
  return nullptr;
}

CCrossTile* CCrossBoard::FindFreeCellOf(char letter) {
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column) {
      CCrossTile& cell = Cell(row, column);
      if (!cell.IsBlank() && cell.GetLetter() == letter && !cell.m_bUncovered) return &cell;
    }
  }
  return nullptr;
}

CCrossTile* CCrossBoard::FindFreeF() {
  CCrossTile* cell = FindFreeCellOf('F');
  if (cell == nullptr) ShowMessageBox("Can't get tile F from Board");
  return cell;
}

int CCrossBoard::CellsLeft() const {
  int left = 0;
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column) left += Cell(row, column).m_bUncovered ? 0 : 1;
  }
  return left;
}

CCrossTile* CCrossBoard::GetARandomNonblankTile() {
  CCrossTile* pick = nullptr;
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column) {
      CCrossTile& cell = Cell(row, column);
      // Only a tile with a right link qualifies, which leaves out the last letter of an across
      // word and letters that belong to a down word alone.
      if (cell.m_pRight == nullptr) continue;
      // The first candidate is taken outright, so the pick is null only when there is none. Each
      // later one replaces it when the remainder is 6 to 9, about four times in ten, so the choice
      // is not even: of two candidates the first stays about 60% of the time.
      if (pick == nullptr || std::rand() % 10 > 5) pick = &cell;
    }
  }
  if (pick == nullptr) ShowMessageBox("ERROR: CCrossBoard::GetARandomNonblankTile() retunred NULL");
  return pick;
}

int CCrossBoard::UndealtCount() const {
  int count = 0;
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column) count += m_Dealt[Index(row, column)] ? 0 : 1;
  }
  return count;
}

CCrossTile* CCrossBoard::DealTile() {
  const int count = UndealtCount();
  if (count == 0) return nullptr;
  // The pick is a count of undealt cells to pass over, not a cell index. With pick 2, the walk
  // skips two undealt cells and deals the third, so dealt cells cost no new draw.
  int pick = std::rand() % count;
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column) {
      if (m_Dealt[Index(row, column)]) continue;
      if (pick-- == 0) return DealTileOf(row, column);
    }
  }
  return nullptr;
}

CCrossTile* CCrossBoard::DealTileOf(int row, int column) {
  // Black cells are refused here too, since SetLayoutCells marks them dealt.
  if (row < 0 || row >= m_nRows || column < 0 || column >= m_nColumns || m_Dealt[Index(row, column)]) {
    return nullptr;
  }
  // Marked before the tile is handed out, so no later deal can return it again. The tile stays
  // part of m_Deck; the caller gets a pointer, not ownership.
  m_Dealt[Index(row, column)] = true;
  CCrossTile& tile = DeckTile(row, column);
  tile.Open();
  tile.Show();
  return &tile;
}

// Must come before FindCompletedWords, which judges a word by this flag on its cells. The rack
// tile itself is left unchanged.
void CCrossBoard::MarkUncovered(CCrossTile& cell, const CCrossTile& rackTile) {
  cell.m_bUncovered = true;
  cell.Open();
  cell.SetImageSet(rackTile.GetImageSet());
  cell.m_bLifted = false;
}

int CCrossBoard::FindCompletedWords(bool blink) {
  // The list holds the result of the latest call alone, so the pictures of an earlier move must be
  // dealt with before the next search.
  m_Completed.clear();
  for (int w = 0; w < static_cast<int>(m_Words.size()); ++w) {
    Word& word = m_Words[static_cast<size_t>(w)];
    if (word.status != 0) continue;
    // The whole word, from its first cell to its last, must be open: a run
    // of open cells that begins or ends beside a hidden letter is part of a
    // longer word and completes nothing.
    bool open = true;
    // The links end with the word, so a null link is the end of the walk.
    for (CCrossTile* tile = word.first; tile != nullptr; tile = word.across ? tile->m_pRight : tile->m_pDown) {
      open = open && tile->m_bUncovered;
    }
    if (!open) continue;
    bool inStrip = false;
    // Slots are matched by word index rather than text, which keeps two equal words apart. A word
    // whose picture is already taken is passed over and keeps status 0.
    for (int slot = 0; slot < m_nStripCount; ++slot) inStrip = inStrip || (Strip(slot).wordIndex == w && !Strip(slot).won);
    if (!inStrip) continue;
    word.status = 1;
    // Listed before the two calls below, because they look the word up by its text and
    // FindWordTiles tries the completed words first.
    m_Completed.push_back(w);
    SetWordStatusOfNewlyUncoveredWord(word.text, 1);
    if (blink) SetAppearanceOfNewlyUncoveredWord(word.text, 1);
  }
  LogLine("CCrossBoard::FindCompletedWords - ", m_Completed.size());
  return static_cast<int>(m_Completed.size());
}

// The index counts within m_Completed, which in turn holds indices into m_Words. The reference
// lasts until LinkWords rebuilds the words.
const std::string& CCrossBoard::GetCompletedWord(int i) const {
  if (i < 0 || i >= static_cast<int>(m_Completed.size())) return kNoWord;
  return m_Words[static_cast<size_t>(m_Completed[static_cast<size_t>(i)])].text;
}

int CCrossBoard::FindWordTiles(const std::string& word) const {
  // A word just completed first, so that a layout holding the same word
  // twice lights the one that was completed; then any across word, then
  // any down word, as the letters spell it.
  for (const int w : m_Completed) {
    if (m_Words[static_cast<size_t>(w)].text == word) return w;
  }
  for (const bool across : {true, false}) {
    for (size_t w = 0; w < m_Words.size(); ++w) {
      if (m_Words[w].across == across && m_Words[w].text == word) return static_cast<int>(w);
    }
  }
  return -1;
}

void CCrossBoard::SetAppearanceOfNewlyUncoveredWord(const std::string& word, int blink) {
  const int w = FindWordTiles(word);
  if (w < 0) {
    ShowMessageList(2, -1, "SetAppearanceOfNewlyUncoveredWord - Can't find tiles for word ", -1, word);
    return;
  }
  const Word& found = m_Words[static_cast<size_t>(w)];
  for (CCrossTile* tile = found.first; tile != nullptr; tile = found.across ? tile->m_pRight : tile->m_pDown) {
    if (blink)
      tile->StartBlinking();
    else
      tile->StopBlinking();
  }
}

// Sets the status on the tiles, not the status of the Word, which is what keeps FindCompletedWords
// from counting a word twice.
void CCrossBoard::SetWordStatusOfNewlyUncoveredWord(const std::string& word, int status) {
  const int w = FindWordTiles(word);
  if (w < 0) {
    ShowMessageList(2, -1, "SetWordStatusOfNewlyUncoveredWord - Can't find tiles for word ", -1, word);
    return;
  }
  const Word& found = m_Words[static_cast<size_t>(w)];
  for (CCrossTile* tile = found.first; tile != nullptr; tile = found.across ? tile->m_pRight : tile->m_pDown) {
    tile->m_nStatus = status;
  }
}

void CCrossBoard::AssignStripWords() {
  m_nStripCount = static_cast<int>(m_Words.size());
  std::array<bool, kCrossMaxWords> assigned{};
  for (int slot = 0; slot < m_nStripCount; ++slot) {
    // Draws again until it hits a word without a slot. The loop ends because there are as many
    // slots as words, so one is still free at each slot. With no words the body never runs, which
    // also avoids a remainder by zero.
    int w = std::rand() % m_nStripCount;
    while (assigned[static_cast<size_t>(w)]) w = std::rand() % m_nStripCount;
    assigned[static_cast<size_t>(w)] = true;
    StripSlot& strip = Strip(slot);
    strip.wordIndex = w;
    strip.word = m_Words[static_cast<size_t>(w)].text;
    strip.won = false;
    strip.picture.SetPosition(kStripSlotWidth * slot, 0);
    strip.picture.Show();
    strip.picture.StopBlinking();
  }
  // Spare slots are marked as won with no word, so they match nothing left over from a longer
  // strip.
  for (int slot = m_nStripCount; slot < kCrossMaxWords; ++slot) {
    Strip(slot).wordIndex = -1;
    Strip(slot).word.clear();
    Strip(slot).won = true;
  }
}

int CCrossBoard::CompletedPictureAt(const platform::Point& point) const {
  const int slot = PictureAt(point);
  for (size_t i = 0; i < m_Completed.size(); ++i) {
    if (slot >= 0 && slot == SlotOfCompletedWord(static_cast<int>(i))) return slot;
  }
  return -1;
}

int CCrossBoard::PictureAt(const platform::Point& point) const {
  // The slot's place counts, not the picture's pixels: a word whose
  // picture could not be loaded can still be taken.
  if (point.y < 0 || point.y > kStripBottom || point.x < 0) return -1;
  // Slot 2 covers x 128 to 191, so x 130 gives 2. Negative x had to be refused first, since
  // integer division rounds toward zero and -10 would land in slot 0.
  const int slot = point.x / kStripSlotWidth;
  if (slot >= m_nStripCount || Strip(slot).won) return -1;
  return slot;
}

int CCrossBoard::SlotOfCompletedWord(int completed) const {
  if (completed < 0 || completed >= static_cast<int>(m_Completed.size())) return -1;
  const int w = m_Completed[static_cast<size_t>(completed)];
  for (int slot = 0; slot < m_nStripCount; ++slot) {
    // Once the picture has been taken this no longer matches, so the completed word has no slot
    // although it is still listed.
    if (Strip(slot).wordIndex == w && !Strip(slot).won) return slot;
  }
  return -1;
}

std::string CCrossBoard::WordClip(const std::string& word) { return "audio\\cross\\l" + word + ".wav"; }

// The slot must be a valid one: WordOfPicture indexes the array without a check, so a -1 from
// PictureAt has to be filtered out by the caller.
std::string CCrossBoard::WordClipOf(int slot) const { return WordClip(WordOfPicture(slot)); }

void CCrossBoard::TakePicture(int slot) {
  if (slot < 0 || slot >= m_nStripCount) return;
  StripSlot& strip = Strip(slot);
  // The slot keeps its place and the others do not move up. This flag alone makes PictureAt and
  // SlotOfCompletedWord pass it by.
  strip.won = true;
  strip.picture.StopBlinking();
  strip.picture.Hide();
  // Take the picture before ClearCompletedWords: while the word is listed, the search by text
  // finds the completed copy when a layout holds the word twice.
  SetAppearanceOfNewlyUncoveredWord(strip.word, 0);
}

void CCrossBoard::BlinkStrip(bool blink) {
  for (int slot = 0; slot < m_nStripCount; ++slot) {
    if (blink)
      Strip(slot).picture.StartBlinking();
    else
      Strip(slot).picture.StopBlinking();
  }
}

void CCrossBoard::BlinkHiddenCells(bool blink) {
  for (int row = 0; row < m_nRows; ++row) {
    for (int column = 0; column < m_nColumns; ++column) {
      CCrossTile& cell = Cell(row, column);
      // Cells are chosen by their state at the time of the call, so one uncovered between the
      // start and the stop is not reached by the stop.
      if (cell.IsBlank() || cell.m_bUncovered) continue;
      if (blink)
        cell.StartBlinking();
      else
        cell.StopBlinking();
    }
  }
}
