/*
 * Keeps a tile's letter, place and cover, draws it, and measures the words that run through it.
 * Reset comes before the links are set, since it clears them. Drawing also drives state: each draw
 * of a visible covered tile opens the cover one frame, and later draws count the blink. The word
 * measures share one walk, which goes back to the start of the run and then visits it forwards.
 */
#include "words/crossword/cross_tile.h"

#include <cmath>
#include <cstdio>

#include "media/sound/global_sounds.h"

void CCrossTile::Reset(char letter, int row, int column, int width, int height) {
  SetLetter(letter);
  m_nRow = row;
  m_nColumn = column;
  m_nWidth = width;
  m_nHeight = height;
  m_nImageSet = 1;
  m_nCoverState = kCovered;
  m_pRight = m_pLeft = m_pUp = m_pDown = nullptr;
  m_nWordCount = 0;
  m_bLifted = m_bHighlighted = m_bUncovered = m_bOpeningWithSound = m_bSpoken = false;
  m_nStatus = 0;
  m_nScore = kUnusableScore;
  m_bVisible = 1;
  StopBlinking();
}

void CCrossTile::SetLetter(char letter) {
  // Anything outside 'A' to 'Z', lowercase included, becomes the blank, which keeps the frame
  // index within 0 to 26: 'C' (67) gives 3.
  m_cLetter = letter >= 'A' && letter <= 'Z' ? letter : kBlank;
  m_nFrameIndex = IsBlank() ? 0 : m_cLetter - 64;
}

void CCrossTile::SetTilePosition(double x, double y) {
  SetPosition(x, y);
  m_dTargetX = x;
  m_dTargetY = y;
  m_dStepX = m_dStepY = 0;
  CGameObject::SetTarget(m_nX, m_nY);
}

void CCrossTile::SetTileTarget(double x, double y) {
  // The speeds are the whole way over the frames; SetTarget then slows the
  // shorter axis in proportion, so both arrive on the last step.
  m_dSpeedX = std::fabs(x - m_dX) / kMoveFrames;
  // A tile with 100 pixels to go across and 40 down gets speeds 5 and 2, over 20 steps.
  m_dSpeedY = std::fabs(y - m_dY) / kMoveFrames;
  SetTarget(x, y);
}

bool CCrossTile::HitTest(const platform::Point& point) const {
  // The right and bottom edges are outside, so tiles that touch do not both claim a point. The
  // lift is not counted: a lifted tile is still hit at its resting place.
  return point.x >= m_nX && point.x < m_nX + m_nWidth && point.y >= m_nY && point.y < m_nY + m_nHeight;
}

int CCrossTile::SetImageSet(int set) {
  // Returns 0 for a set out of range too, leaving the old one in place.
  if (set < 0 || set >= CCrossTileImages::kSets || set == m_nImageSet) return 0;
  m_nImageSet = set;
  return 1;
}

void CCrossTile::Speak() {
  if (IsBlank() || m_bSpoken) return;
  m_bSpoken = true;
  char name[32];
  std::snprintf(name, sizeof name, "audio\\cross\\l%c2.wav", m_cLetter);
  PlaySingleGlobalSound(name);
}

void CCrossTile::Draw(CCrossTileImages& images) {
  if (!m_bVisible) return;
  const int y = m_nY - (m_bLifted ? kLift : 0);
  if (m_nCoverState < kOpen) {
    // The state leaves kCovered in this same draw, so the sound starts once per opening. States 0
    // to 6 take seven draws; the eighth shows the face.
    if (m_nCoverState == kCovered && m_bOpeningWithSound) PlaySingleGlobalSound(kOpeningSound);
    images.cover[static_cast<size_t>(m_nCoverState)].DrawDefault(m_nX, y);
    ++m_nCoverState;
    return;
  }
  CSprite& face = images.sets[static_cast<size_t>(m_nImageSet)][static_cast<size_t>(m_nFrameIndex)];
  // BlinkStep counts the blink on every draw, lit or not.
  const bool blinkBright = BlinkStep();
  if (m_bHighlighted || blinkBright)
    face.DrawBrightDefault(m_nX, y);
  else
    face.DrawDefault(m_nX, y);
}

// ---- Word measures ----

template <class Visit>
void CCrossTile::ForEachInRun(CCrossTile* CCrossTile::*back, CCrossTile* CCrossTile::*next, Visit visit) const {
  // The links must end in null both ways; a ring would loop forever. A tile without links is a run
  // of one.
  const CCrossTile* first = this;
  while (first->*back != nullptr) first = first->*back;
  for (const CCrossTile* tile = first; tile != nullptr; tile = tile->*next) visit(*tile);
}

int CCrossTile::RunLength(CCrossTile* CCrossTile::*back, CCrossTile* CCrossTile::*next) const {
  int length = 0;
  ForEachInRun(back, next, [&](const CCrossTile&) { ++length; });
  return length;
}

int CCrossTile::RunMissing(CCrossTile* CCrossTile::*back, CCrossTile* CCrossTile::*next) const {
  int missing = 0;
  ForEachInRun(back, next, [&](const CCrossTile& tile) { missing += tile.m_bUncovered ? 0 : 1; });
  return missing;
}

std::array<char, 2> CCrossTile::OtherMissing(CCrossTile* CCrossTile::*back, CCrossTile* CCrossTile::*next) const {
  std::array<char, 2> letters{'?', '?'};
  size_t found = 0;
  ForEachInRun(back, next, [&](const CCrossTile& tile) {
    // The check on found keeps the write inside the two-letter array. For C-A-T with only A
    // uncovered, asked from C, the result is 'T' and '?'.
    if (&tile == this || tile.m_bUncovered || found == letters.size()) return;
    letters[found++] = tile.m_cLetter;
  });
  return letters;
}

int CCrossTile::AcrossLength() const { return RunLength(&CCrossTile::m_pLeft, &CCrossTile::m_pRight); }
int CCrossTile::DownLength() const { return RunLength(&CCrossTile::m_pUp, &CCrossTile::m_pDown); }
int CCrossTile::AcrossMissing() const { return RunMissing(&CCrossTile::m_pLeft, &CCrossTile::m_pRight); }
int CCrossTile::DownMissing() const { return RunMissing(&CCrossTile::m_pUp, &CCrossTile::m_pDown); }
char CCrossTile::OtherMissingAcross() const { return TwoOtherMissingAcross()[0]; }
char CCrossTile::OtherMissingDown() const { return TwoOtherMissingDown()[0]; }
std::array<char, 2> CCrossTile::TwoOtherMissingAcross() const {
  return OtherMissing(&CCrossTile::m_pLeft, &CCrossTile::m_pRight);
}
std::array<char, 2> CCrossTile::TwoOtherMissingDown() const {
  return OtherMissing(&CCrossTile::m_pUp, &CCrossTile::m_pDown);
}
