// The mothers and babies of the letter matching. A baby (CChildObject)
// walks a fixed path of screen points out from its mother and back, talks
// and carries a card; a mother (CParentObject) stands, talks and carries the
// matching card. Their places come from two text files per scene, read by
// ReadXYDataFile.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "objects/anim/animation_mt.h"
#include "objects/anim/my_sprite_mt.h"

inline constexpr int kMatchPairs = 7;
inline constexpr int kMaxPathPoints = 100;

// A card an object carries: a card of the game's tables (each card is
// carried by one object at a time), where it stands and whether it shows.
struct MatchCard {
  CMySpriteMT* sprite = nullptr;
  int x = 0, y = 0;
  int visible = 1;
  int Width() const { return sprite != nullptr ? sprite->m_Sprite.GetWidth() : 0; }
  int Height() const { return sprite != nullptr ? sprite->m_Sprite.GetHeight() : 0; }
  bool IsHitBy(int px, int py) const {
    return sprite != nullptr && px > x && px < x + Width() && py > y && py < y + Height();
  }
  void StartBlinking();
  void StopBlinking();
  bool Blinking() const { return sprite != nullptr && sprite->m_bBlinking != 0; }
  int Blinks() const { return sprite != nullptr ? sprite->m_nBlinkCount : 0; }
  // At its place when visible; while blinking three of six draws show
  // nothing and the sixth counts a blink.
  void Draw();
};

class CChildObject : public CAnimationMT {
 public:
  CChildObject() { Initialize(); }
  void Initialize();
  void StartWalkAnim();
  void StartTalkAnim();
  void StopAnim();
  void StartMoveForward();
  void StartMoveBackward();
  // One path step: out along the path (+1), back (-1) or nothing (0).
  void Move();
  // The card beside the figure by its facing.
  void UpdateLetterPosition();
  void Draw(int opaque) override;
  void Reset() override;
  // Strictly inside the figure's frame or the card.
  bool IsFigureOrCardHit(const platform::Point& point) const;

  int m_nEndX = 0, m_nEndY = 0;
  int m_nPointCount = 0;
  int m_nPathIndex = 0;
  std::array<int, kMaxPathPoints> m_nPathX{};
  std::array<int, kMaxPathPoints> m_nPathY{};
  int m_nDirection = 0;
  int m_nCardSlot = 0;
  int m_nCardDX = 0, m_nCardDY = 0;
  int m_bFileFacing = 1;
  int m_bFacing = 1;
  int m_nLastX = 0;
  int m_nWalkSound = -1;
  int m_nVoice = -1;
  MatchCard m_Card;
};

class CParentObject : public CAnimationMT {
 public:
  CParentObject() { Reset(); }
  void StartTalkAnim();
  void StopAnim();
  void Draw(int opaque) override;
  void Reset() override;
  // An opaque pixel of the figure, or inside the card.
  bool IsFigureOrCardHit(const platform::Point& point) const;

  int m_nCardSlot = 0;
  int m_nCardDX = 0, m_nCardDY = 0;
  int m_bFacing = 1;
  int m_nVoice = -1;
  MatchCard m_Card;
};

// A scene's two path files as read.
struct MatchPaths {
  struct Baby {
    std::string name;
    int facing = 1;
    int count = 0;
    std::array<int, kMaxPathPoints> x{};
    std::array<int, kMaxPathPoints> y{};
  };
  struct Mother {
    int facing = 1;
    int x = 0, y = 0;
  };
  int babyDX = 0, babyDY = 0;
  std::array<Baby, kMatchPairs> babies{};
  int motherDX = 0, motherDY = 0;
  std::array<Mother, kMatchPairs> mothers{};
};

// A name longer than this is cut.
inline constexpr int kMaxBabyName = 31;

// The babies' file on an open stream: the card offset, then seven records
// of name, facing and a path of 1..100 points. Empty when read, else what is
// wrong with it.
std::string ReadBabyPaths(FILE* file, MatchPaths* paths);
// The mothers' file: the card offset, then seven records of facing, x, y.
std::string ReadMotherPaths(FILE* file, MatchPaths* paths);
