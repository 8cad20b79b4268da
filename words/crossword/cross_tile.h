// CCrossTile: one letter tile of the crossword. The board holds two grids
// of them: the cells as the board shows them, and one playable copy of each
// cell (the deck), which goes into a rack when it is dealt and flies to a
// cell when it is played. A tile moves as CMovingObject moves, in 20 frames
// whatever the distance.
//
// A tile shows frame `letter - 64` of its image set (frame 0, the blank
// face, for a black cell '*'); while its cover state is below 7 it shows
// the cover's opening frames instead. Cells know their neighbours in the
// words they belong to, which the computer's move search reads.
#pragma once

#include <array>

#include "display/sprites/sprite.h"
#include "objects/sprite/moving_object.h"
#include "platform/input.h"

// The tile pictures the board cuts once and every tile draws from: five
// letter strips of 27 frames (blank, then 'A'..'Z') and the seven frames of
// the cover opening.
struct CCrossTileImages {
  static constexpr int kSets = 5;
  static constexpr int kFrames = 27;
  static constexpr int kCoverFrames = 7;
  std::array<std::array<CSprite, kFrames>, kSets> sets;
  std::array<CSprite, kCoverFrames> cover;
};

class CCrossTile : public CMovingObject {
 public:
  static constexpr char kBlank = '*';
  // A move to the target takes this many steps.
  static constexpr int kMoveFrames = 20;
  static constexpr int kCovered = 0;
  static constexpr int kOpen = 7;
  // How far a lifted tile is drawn above its place.
  static constexpr int kLift = 4;
  // The score of a cell the move search cannot use.
  static constexpr int kUnusableScore = 1111;
  static constexpr const char* kOpeningSound = "audio\\ckey.wav";

  CCrossTile() = default;

  // Letter, frame, image set 1, covered, no links, nothing lifted or lit.
  void Reset(char letter, int row, int column, int width, int height);
  void SetLetter(char letter);
  char GetLetter() const { return m_cLetter; }
  bool IsBlank() const { return m_cLetter == kBlank; }
  int GetFrameIndex() const { return m_nFrameIndex; }

  // Position and target together, at rest.
  void SetTilePosition(double x, double y);
  // The target and the step that reaches it in kMoveFrames steps, the
  // longer axis deciding.
  void SetTileTarget(double x, double y);
  // One step towards the target, stopping exactly on it.
  void MoveOneStep() { Step(); }
  bool IsAtRest() const { return IsAtTarget() != 0; }
  // The point lies inside the tile's frame at its position.
  bool HitTest(const platform::Point& point) const;

  // The image set (0..4); 0 when it was already that set.
  int SetImageSet(int set);
  int GetImageSet() const { return m_nImageSet; }
  // Plays the letter's short clip once, unless blank or already spoken;
  // ForgetSpoken lets it speak on the next entry.
  void Speak();
  void ForgetSpoken() { m_bSpoken = false; }

  // The cover: covered tiles open frame by frame as they are drawn; Open
  // shows the face at once.
  void Open() { m_nCoverState = kOpen; }
  int GetCoverState() const { return m_nCoverState; }

  // The tile's face (or cover) at its position, lifted or lit as its flags
  // say, into the sprites' default buffer.
  void Draw(CCrossTileImages& images);

  // ---- Word measures through the links (the move search reads them) ----
  // Tiles from the first to the last of the run; 1 outside any word.
  int AcrossLength() const;
  int DownLength() const;
  // The run's tiles not uncovered, this one included.
  int AcrossMissing() const;
  int DownMissing() const;
  // The letter of the first hidden tile of the run other than this one,
  // from the left (the top); '?' when there is none.
  char OtherMissingAcross() const;
  char OtherMissingDown() const;
  // The letters of the first two such tiles ('?' where there are fewer).
  std::array<char, 2> TwoOtherMissingAcross() const;
  std::array<char, 2> TwoOtherMissingDown() const;

  // ---- Fields ----
  char m_cLetter = kBlank;
  int m_nFrameIndex = 0;
  int m_nImageSet = 1;
  int m_nCoverState = kCovered;
  int m_nRow = 0, m_nColumn = 0;
  CCrossTile* m_pRight = nullptr;
  CCrossTile* m_pLeft = nullptr;
  CCrossTile* m_pUp = nullptr;
  CCrossTile* m_pDown = nullptr;
  // How many words the cell belongs to (0, 1 or 2).
  int m_nWordCount = 0;
  bool m_bLifted = false;
  bool m_bHighlighted = false;
  bool m_bUncovered = false;
  // The cover's opening plays the tick (one cell of a new layout).
  bool m_bOpeningWithSound = false;
  bool m_bSpoken = false;
  // The completed word the cell lies in was counted (1).
  int m_nStatus = 0;
  // The move search's score, for the debug display.
  int m_nScore = kUnusableScore;

 private:
  // The first tile of the run through `back`, then the run's tiles through `next`.
  template <class Visit>
  void ForEachInRun(CCrossTile* CCrossTile::*back, CCrossTile* CCrossTile::*next, Visit visit) const;
  int RunLength(CCrossTile* CCrossTile::*back, CCrossTile* CCrossTile::*next) const;
  int RunMissing(CCrossTile* CCrossTile::*back, CCrossTile* CCrossTile::*next) const;
  std::array<char, 2> OtherMissing(CCrossTile* CCrossTile::*back, CCrossTile* CCrossTile::*next) const;
};
