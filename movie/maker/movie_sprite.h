// CMovieSprite: a critter or prop placed in a movie. It stands where the
// child put it down, scaled by its depth in the movement area (half size at
// the area's top, full size at its bottom) times its own size factor, and
// holds the path recorded for it: points added once a frame while the child
// drags it, each timed by the game clock, then replayed against the
// owner's movie clock, several points at a time when frames come late. A
// sprite shows mirrored while it moves to the right.
//
// Its record in the movie file is its CAnimationST value, its act, then id,
// placed x, y, height and size factor when placed, advance flag, and its
// path (count and points) only when the act says a path was recorded.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "movie/maker/movie_act_info.h"
#include "movie/maker/movie_path_point.h"
#include "objects/anim/animation_st.h"
#include "platform/surface.h"

class CMovieSpriteOwner;

// The largest side a movie sprite is scaled to. Larger sizes come only
// from damaged values (the size factor stops at 3, the sprites stay in the
// movement area), and would ask for pictures of gigabytes.
inline constexpr int kMaxMovieSpriteSide = 2000;

class CMovieSprite : public CAnimationST {
 public:
  static const CRuntimeClass classCMovieSprite;

  // Path states.
  static constexpr int kPathNone = 0;
  static constexpr int kPathRecording = 3;
  static constexpr int kPathRecorded = 5;
  static constexpr int kUnsetId = -12345;
  // A recording starts on an array of this many points.
  static constexpr int kPathArrayStart = 10;
  // A step of at least this many pixels turns the sprite.
  static constexpr int kTurnStep = 3;

  CMovieSprite();
  ~CMovieSprite() override;
  const CRuntimeClass* GetRuntimeClass() const override;
  // The record above, stored or loaded. Loading sizes the path only after
  // the archive has been seen to hold all its points (else it fails).
  void Serialize(CArchive& ar) override;
  // The playback step: the frame-advance slot of a movie sprite.
  void AdvanceFrame() override { Animate(); }

  // The animated object's own set-up, which this one extends.
  using CAnimationST::Set;
  // Position, frames first..last (drawn scaled to `scaledHeight` and
  // `sizeFactor`), the smallest size factor, movement area, owner, screen
  // size, advance flag and group; the start of the act is where it stands.
  void Set(int x, int y, int dx, int dy, int first, int last, int scaledHeight, float sizeFactor,
           float minSizeFactor, std::span<CMySpriteMT> frames, const platform::Rect& area, CMovieSpriteOwner* game,
           int screenWidth, int screenHeight, int advanceFlag, int group);
  // The act starts where the sprite stands now, at its present size,
  // without a path.
  void SetNewStartingPoint(int group);

  // ---- Recording ----
  // A new path from where the sprite stands: an array of exactly ten
  // points (those there keep their contents, those missing take the
  // defaults, those beyond are dropped).
  void PrepareDataPathFile(uint32_t now, int group);
  // Continues the recorded path after its last point.
  void ResumeAdd2DataPathFile(uint32_t now, int x, int y);
  // The sprite's step to (x, y) since the last point, timed by the game
  // clock, stored at the path index (the array grows as needed).
  void AddPointsInPath(int x, int y, int group);
  void FinishedAddPointsInPath();
  // A step of 3 or more to the right shows the sprite mirrored, one of 3
  // or more to the left not; smaller steps keep its facing.
  void DetermineLROrientation(int dx);

  // ---- Playback ----
  void ResetPtArrayPathIndex();
  // Back to the start of its act: place, size, facing and visibility.
  void Reset2StartPoint();
  // Arms the path for a movie clock at `start`: the due time of the first
  // point not yet due and the last point to apply with it.
  void StartMovieSpriteAnimation(uint32_t start);
  // One step: when the movie clock has reached the pending points' time,
  // they are applied together, the frame advances and the next points are
  // found; the animation stops once the path's end is passed.
  void Animate();

  // ---- Size and drawing ----
  // The depth factor at `y`: 0.5 at the movement area's top, 1.0 at its
  // bottom (not capped below it).
  float DepthFactor(int y) const;
  // Scales the current frame to the depth and size factor; the top edge stays.
  void SetMovieSpriteSizeTop();
  // The same keeping the bottom edge, then the size factor that gives the
  // new height at the new depth.
  void SetMovieSpriteSizeBot();
  // The current frame's scaled copy at the scaled size, facing the sprite's way.
  void ScaleMovieSprite();
  // When visible: scaled to its depth and drawn inside `clip`.
  void DrawForAnimation(const platform::Rect& clip);
  // The sprite's rectangle outlined in the selection colour: in blit mode
  // with the raster library, in flip mode with a dotted GDI pen.
  void DrawSelectedRectangle();
  void RemovePtArrayPath();

  // The path point at `index`, null outside the array.
  const MoviePathPoint* PathPoint(int index) const;
  int PathSize() const { return static_cast<int>(m_PtArrayPath.size()); }

  CMovieSpriteOwner* m_pGame = nullptr;
  // The catalogue id.
  int m_nID;
  // Set while the sprite is selected: its rectangle is drawn.
  int m_bSelected;
  int m_nPathState;
  int m_nGroup;
  int m_nGroup2;
  // Where it was put down.
  int m_nPlacedX, m_nPlacedY;
  // The part of the screen it may move in.
  platform::Rect m_rcMoveArea;
  // Its rectangle on the screen as last drawn.
  platform::Rect m_rcSprite;
  // Depth factor times size factor, as last scaled.
  float m_fReductionFactor;
  float m_fSizeFactor;
  float m_fSizeFactorOrig;
  float m_fSizeFactorMin;
  int m_nScaledWidth, m_nScaledHeight;
  int m_nScaledHeightOrig;
  std::vector<MoviePathPoint> m_PtArrayPath;
  // The next point to record or play.
  int m_nPtArrayPathIndex;
  int m_bShowMirrorImage;
  int m_nLastX, m_nLastY;
  // The movie time at which the pending points are due.
  uint32_t m_dwTimerAnim;
  int m_nSpare1;
  uint32_t m_dwTimeLastPoint;
  int m_nTimeRecorded;
  CMovieActInfo m_ActInfo;
  int m_nMovieActStartIndex, m_nMovieActEndIndex;
  // The last point to apply when the pending points fall due.
  int m_nLastIndexToApply;
  int m_nSpare2;
  // Non-zero: the frames advance also while the sprite waits for a point.
  int m_nAdvFrame;

 private:
  // From point `from` on, adds each point's dt to the pending time until it
  // passes `now`, and gives the point before the next one that takes time
  // after it (the end index when there is none, or when it never passes).
  int FindLastIndexToApply(int from, uint32_t now);
  // The scaled width and height of the current frame at factor r.
  void ScaledSizeAt(float r, int& width, int& height) const;
};
