// CFaceGallery: the words built in this visit, listed beside the faces a
// page at a time. The arrows move the list by one word; the list slides to
// its new place 5 pixels a frame. Pointing at a word says it.
#pragma once

#include <string>
#include <vector>

#include "display/sprites/letter.h"
#include "media/flic/flic_play.h"
#include "objects/sprite/game_button.h"
#include "platform/input.h"
#include "play/face/face_data.h"

class CFaceGallery {
 public:
  static constexpr int kMaxWords = 900;
  static constexpr int kScrollStep = 5;
  static constexpr int kUpArrowX = 435, kUpArrowY = 343;
  static constexpr int kDownArrowX = 435, kDownArrowY = 400;

  void Load(const FaceLayout& layout);
  void Release();

  // Adds a word at the end and slides the list so that it shows; false
  // (nothing added) once 900 words are there.
  bool AddWord(const std::string& word);
  int WordCount() const { return static_cast<int>(m_Words.size()); }

  enum class Click { kMissed, kUp, kDown };
  // A click on an arrow moves the list: up on by one word (up to the last
  // full page), down back by one (not before the first).
  Click HandleClick(const platform::Point& point);
  // The word under the point, "" for none.
  std::string WordAt(const platform::Point& point) const;
  // Still sliding towards its place.
  bool IsScrolling() const { return m_nScrollY != m_nFirstShown * m_nSpacing; }

  // One frame: slides, draws the words and the arrows into `vb`, the word
  // under `pointer` in red and the newest in blue.
  void Draw(int vb, const platform::Point& pointer);

  // The sparkle over the gallery once a page is full.
  void StartSparkle(CDirectSoundInterface* sound);
  bool IsSparkling() const { return m_bSparkling; }

 private:
  int LastFirst() const;
  int ItemTop(int index) const;

  std::vector<std::string> m_Words;
  CLetter m_Black, m_Red, m_Blue;
  CGameButton m_Up, m_Down;
  CFlcPlay m_Sparkle;
  bool m_bSparkling = false;
  int m_nPerPage = 1;
  int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0, m_nSpacing = 0;
  int m_nFirstShown = 0;
  int m_nScrollY = 0;
};
