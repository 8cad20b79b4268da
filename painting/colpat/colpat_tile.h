// The pattern show's tile: the picture's bottom-left W x H pixels, whose
// unpainted (0) areas are coloured at random one by one, every third frame;
// once 10 or fewer unpainted pixels are left, the colour of each coloured
// area drifts in 50 steps to a new random colour, and on to the next. The
// tile is shown mirrored four ways across the screen.
//
// The tile is kept as the picture keeps its pixels: rows bottom row first.
// Points in it (the seeds) are raw: x across, y the stored row.
#pragma once

#include <array>
#include <cstdint>

#include "common/utilities.h"

class CDib;

class CPatternTile {
 public:
  // Seeds and colour entries kept; later seeds are not kept.
  static constexpr int kMaxSeeds = 150;
  // Frames from one colour to the next.
  static constexpr int kDriftSteps = 50;
  // One area is coloured every this many passes.
  static constexpr int kPassesPerColouring = 3;
  // The tile is full with this many unpainted pixels or fewer.
  static constexpr int kFullAtMost = 10;
  // The pass counter after a new tile: the next pass colours at once.
  static constexpr int kCounterAfterCut = 5;
  // New colours are rand() % 200 + 50 in each component.
  static constexpr int kColourSpread = 200;
  static constexpr int kColourBase = 50;

  struct Seed {
    int x = 0, y = 0;
  };
  // One colour of the drift, per component red, green, blue.
  struct DriftColour {
    float start[3] = {0, 0, 0};
    float target[3] = {0, 0, 0};
    float step[3] = {0, 0, 0};
  };

  CPatternTile() = default;
  CPatternTile(const CPatternTile&) = delete;
  CPatternTile& operator=(const CPatternTile&) = delete;

  // A new tile of width x height from the clean picture (16-bit, rows
  // bottom first, `rowLength` pixels a row, `rows` rows): cleared to 0, then
  // the first `width` pixels of its first `height` stored rows, leaving out
  // pixels whose red + green + blue is 16 or less. No seeds, not full, the
  // pass counter at kCounterAfterCut. False (no tile) when the size does
  // not fit the picture or the memory cannot be had.
  bool Cut(const uint16_t* picture, int rowLength, int rows, int width, int height);
  // No tile.
  void Free();
  bool HasTile() const { return m_pPixels != nullptr; }

  // One frame of the show: a colouring pass while the tile is not full,
  // else one drift step.
  void Step(int lineColour);
  // One colouring pass: every third call colours one unpainted area at
  // random (a new seed) and checks whether the tile is full; when it
  // becomes full the drift is set up. A tile without an unpainted pixel
  // is full at once.
  void ColouringPass(int lineColour);
  // The drift from the present colours: each seed's colour becomes the
  // start of an entry (the rest are the tile's other colours, in scan
  // order), every entry a seed uses gets a random target and a step, and
  // the step counter starts at 0.
  void SetUpDrift();
  // One drift step: a new drift after the last step, then every seed's
  // area filled with its colour one step on.
  void DriftStep(int lineColour);

  // Mirrored four ways over the screen into buffer `vb`: the tile, the tile
  // mirrored left to right beside it, and both turned upside down below
  // them, every 2W x 2H, pixel 0 transparent, cut to the clip rectangle.
  void DrawTiled(int vb, int screenWidth, int screenHeight);

  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  uint16_t* Pixels() { return static_cast<uint16_t*>(m_pPixels.get()); }
  const uint16_t* Pixels() const { return static_cast<const uint16_t*>(m_pPixels.get()); }
  bool IsFull() const { return m_bFull; }
  int SeedCount() const { return m_nSeeds; }
  const Seed& SeedAt(int i) const { return m_Seeds[static_cast<size_t>(i)]; }
  // Entries of the colour table in use.
  int ColourCount() const { return m_nColours; }
  const DriftColour& ColourAt(int i) const { return m_Colours[static_cast<size_t>(i)]; }
  int StepCounter() const { return m_nStepCounter; }
  // The number of unpainted pixels.
  int CountUnpainted() const;
  // The colour a seed's area gets at the present step.
  int DriftColourOf(int seed) const;

  // The colouring passes counted since the last colouring; one counter for
  // every tile (every visit), set by Cut.
  static int sPassCounter;

 private:
  uint16_t& At(int x, int y) { return Pixels()[static_cast<size_t>(y) * m_nWidth + x]; }

  MemoryBlock m_pPixels;
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::array<Seed, kMaxSeeds> m_Seeds{};
  int m_nSeeds = 0;
  std::array<DriftColour, kMaxSeeds> m_Colours{};
  int m_nColours = 0;
  int m_nStepCounter = 0;
  bool m_bFull = false;
};
