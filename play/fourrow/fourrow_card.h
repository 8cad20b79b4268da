// CFourRowCard: the card that names the attribute a candy must go on. Its
// word list comes from the catalogue's "#CARDS"; words are drawn in a
// shuffled order and a word no free tile has is skipped. Drawing a card
// turns it over (frames 0 to 8 of its picture) and writes the word on it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "display/sprites/sprite.h"
#include "objects/sprite/game_object.h"

class CFourRowBoard;
class CLetter;

class CFourRowCard : public CGameObject {
 public:
  static constexpr int kFrameCount = 9;
  static constexpr int kFaceFrame = kFrameCount - 1;
  static constexpr const char* kPicture = "bitmap\\fourrow\\card.jpg";
  // Swaps of a shuffle.
  static constexpr int kShuffleSwaps = 2000;
  // Voices say the first letters of a word: "audio\fourrow\x" and 7, or
  // "audio\fourrow\xa" and 6.
  static constexpr const char* kWordClipFolder = "audio\\fourrow\\";

  // What a draw came to.
  enum class DrawResult {
    kShown,     // a word some free tile has is on the card
    kBoardFull, // no slot is free: nothing happened
    kNoFit,     // no word of the list fits a free tile: the game is over
  };

  CFourRowCard();
  ~CFourRowCard();

  // The picture's frames at (x, y), the words, the board it plays on, the
  // font and buffer for the word and the word's box on the card.
  void Setup(int x, int y, std::vector<std::string> words, CFourRowBoard* board, CLetter* font, int vb);
  void LoadPicture();
  void ReleaseSprites();
  // Index -1, every word left.
  void Reset();
  // 2000 swaps of two different random places; nothing with fewer than two
  // words.
  void Shuffle();
  // The next word that a free tile has, trying each word at most once: at
  // the end of the list it is reset and shuffled. A word found turns the
  // card over (sound `turnSound` through the voice queue's interface) and
  // shows it.
  DrawResult DrawNext(int turnSound);
  // Whether a word of the list fits a free tile (so a draw would show one).
  bool AnyWordFits() const;
  // Puts `word` (compared as tiles compare it) first and the index before
  // it, so the next draw takes it; false when the list lacks it.
  bool MoveWordToFront(const char* word);
  // The word of the card, "" before the first draw.
  const char* CurrentWord() const;
  // The card shows no word.
  bool IsFaceDown() const { return !m_bShowingWord; }
  void HideWord();
  // "audio\fourrow\" + prefix + the first `letters` letters of the word +
  // ".wav".
  std::string WordClip(const char* prefix, int letters) const;
  // Queues the word's clip ("x", 7 letters) as the whole voice queue.
  void SayWord() const;

  // One frame of the turn over.
  void Animate();
  // The card (its current frame) and, when it shows, its word.
  void DrawCard();

  const std::vector<std::string>& GetWords() const { return m_Words; }
  int GetIndex() const { return m_nIndex; }
  int GetWordsLeft() const { return m_nLeft; }

 private:
  std::array<CSprite, kFrameCount> m_Frames;
  std::vector<std::string> m_Words;
  int m_nIndex = -1;
  int m_nLeft = 0;
  CFourRowBoard* m_pBoard = nullptr;
  CLetter* m_pFont = nullptr;
  int m_nVB = -1;
  bool m_bShowingWord = false;
  bool m_bTurning = false;
};
