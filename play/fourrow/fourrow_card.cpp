/*
 * Deals the words of a shuffled list one at a time, passing over those the board has no tile for,
 * and shows each on a card that turns over. DrawNext moves the index, asks the board about the
 * word and starts the turn; Animate then steps the frames and DrawCard writes the word once the
 * turn has ended. Setup has to come before a draw, since it supplies the words and the board.
 */
#include "play/fourrow/fourrow_card.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

#include "display/sprites/letter.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/fourrow/fourrow_board.h"

namespace {

// The word stands in the card's face less this margin on every side.
constexpr int kWordMargin = 8;

}  // namespace

CFourRowCard::CFourRowCard() = default;

CFourRowCard::~CFourRowCard() { ReleaseSprites(); }

// Reset comes after the list is moved in, because it takes the count of words left from it.
void CFourRowCard::Setup(int x, int y, std::vector<std::string> words, CFourRowBoard* board, CLetter* font, int vb) {
  CGameObject::Setup(x, y, 0, 0, 0, kFaceFrame, std::span<CSprite>(m_Frames));
  m_Words = std::move(words);
  m_pBoard = board;
  m_pFont = font;
  m_nVB = vb;
  m_bShowingWord = false;
  m_bTurning = false;
  Reset();
}

void CFourRowCard::LoadPicture() {
  LoadSpriteStrip(kFrameCount, kPicture, m_Frames.data());
  CGameObject::Setup(m_nX, m_nY, 0, 0, 0, kFaceFrame, std::span<CSprite>(m_Frames));
}

void CFourRowCard::ReleaseSprites() {
  for (CSprite& sprite : m_Frames) sprite.Release();
}

// Index -1 lets the increment in DrawNext land on word 0. The order of the words stays as it is.
void CFourRowCard::Reset() {
  m_nIndex = -1;
  m_nLeft = static_cast<int>(m_Words.size());
}

void CFourRowCard::Shuffle() {
  const int count = static_cast<int>(m_Words.size());
  // Two different places need two words at least.
  if (count < 2) return;
  for (int i = 0; i < kShuffleSwaps; ++i) {
    int a = 0;
    int b = 0;
    // With one word this loop would never end, and with none the remainder would divide by zero;
    // the count test above rules out both.
    do {
      a = std::rand() % count;
      b = std::rand() % count;
    } while (a == b);
    std::swap(m_Words[static_cast<std::size_t>(a)], m_Words[static_cast<std::size_t>(b)]);
  }
}

CFourRowCard::DrawResult CFourRowCard::DrawNext(int turnSound) {
  if (m_pBoard == nullptr || m_pBoard->IsFull()) return DrawResult::kBoardFull;
  // Each word is tried once: the draw ends when every different word (as
  // tiles compare them) has been tried, so it never loops.
  std::vector<std::string> tried;
  const auto wasTried = [&tried](const std::string& word) {
    for (const std::string& t : tried) {
      if (strcasecmp(t.c_str(), word.c_str()) == 0) return true;
    }
    return false;
  };
  // Counts words that differ apart from case: RED, red, BLUE gives 2. An empty list gives 0, so
  // the loop below is skipped and the result is kNoFit.
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < m_Words.size(); ++i) {
    bool earlier = false;
    for (std::size_t j = 0; j < i && !earlier; ++j) earlier = strcasecmp(m_Words[i].c_str(), m_Words[j].c_str()) == 0;
    distinct += earlier ? 0 : 1;
  }
  while (tried.size() < distinct) {
    // With ten words, index 9 brings a reset and a new shuffle in mid-draw. Words already tried
    // can then come up again, which is why wasTried is asked.
    if (m_nIndex + 1 >= static_cast<int>(m_Words.size())) {
      Reset();
      Shuffle();
    }
    ++m_nIndex;
    --m_nLeft;
    const std::string& word = m_Words[static_cast<std::size_t>(m_nIndex)];
    if (wasTried(word)) continue;
    tried.push_back(word);
    if (m_pBoard->FindTileForCard(word.c_str()) == nullptr) continue;
    m_bShowingWord = true;
    m_bTurning = true;
    SetCurrentFrame(0);
    PlaySoundSlot(turnSound);
    return DrawResult::kShown;
  }
  m_bShowingWord = false;
  return DrawResult::kNoFit;
}

bool CFourRowCard::AnyWordFits() const {
  if (m_pBoard == nullptr) return false;
  for (const std::string& word : m_Words) {
    if (m_pBoard->FindTileForCard(word.c_str()) != nullptr) return true;
  }
  return false;
}

// Rotates rather than swaps, so the cyclic order is kept: RED, BLUE, GREEN with GREEN asked for
// becomes GREEN, RED, BLUE.
bool CFourRowCard::MoveWordToFront(const char* word) {
  for (std::size_t i = 0; i < m_Words.size(); ++i) {
    if (strcasecmp(m_Words[i].c_str(), word) != 0) continue;
    std::rotate(m_Words.begin(), m_Words.begin() + static_cast<std::ptrdiff_t>(i), m_Words.end());
    Reset();
    return true;
  }
  return false;
}

// The pointer leads into m_Words, so it must not be kept across a shuffle, a rotation or a new
// Setup.
const char* CFourRowCard::CurrentWord() const {
  if (m_nIndex < 0 || m_nIndex >= static_cast<int>(m_Words.size())) return "";
  return m_Words[static_cast<std::size_t>(m_nIndex)].c_str();
}

void CFourRowCard::HideWord() {
  m_bShowingWord = false;
  m_bTurning = false;
  SetCurrentFrame(0);
}

// A negative count is raised to 0, as the cast would otherwise make it huge and take the whole
// word. TRIANGLE with "x" and 7 ends in "xTRIANGL.wav".
std::string CFourRowCard::WordClip(const char* prefix, int letters) const {
  const std::string word = CurrentWord();
  return std::string(kWordClipFolder) + prefix + word.substr(0, static_cast<std::size_t>(std::max(letters, 0))) + ".wav";
}

void CFourRowCard::SayWord() const { PlaySoundQueue(1, WordClip("x", 7)); }

// From frame 0, eight calls reach frame 8 and the ninth ends the turn, which lets DrawCard write
// the word.
void CFourRowCard::Animate() {
  if (!m_bTurning) return;
  if (m_nCurrentFrame < kFaceFrame) {
    SetCurrentFrame(m_nCurrentFrame + 1);
  } else {
    m_bTurning = false;
  }
}

void CFourRowCard::DrawCard() {
  if (!m_bShowingWord) SetCurrentFrame(0);
  Draw();
  if (!m_bShowingWord || m_bTurning || m_pFont == nullptr) return;
  const int width = GetWidth() - 2 * kWordMargin;
  const int height = GetHeight() - 2 * kWordMargin;
  if (width <= 0 || height <= 0) return;
  m_pFont->DrawString(CurrentWord(), m_nX + kWordMargin, m_nY + kWordMargin, width, height, 1, 1, m_nVB);
}
