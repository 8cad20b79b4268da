// CMovieActInfo: a movie sprite's act: whether it takes part, whether it
// shows when the movie starts, whether a recorded path follows, where the
// path starts, which of its points are used (start to end index) and how
// long it lasts. Nine 32-bit values in the movie file, in this order.
#pragma once

class CArchive;

class CMovieActInfo {
 public:
  // The position of a start that has not been set.
  static constexpr int kUnsetPosition = -99;

  CMovieActInfo() { Reset(); }
  void Reset();
  // Stores or loads the nine values in order, each as 32 bits.
  void Serialize(CArchive& ar);

  int m_bEnable;
  // 1: shown when the movie starts.
  int m_bVisible;
  // Non-zero: a recorded path follows in the file.
  int m_bAnim;
  int m_nGroup;
  int m_nStartIndex;
  // The last point of the path that is used.
  int m_nEndIndex;
  int m_nX, m_nY;
  // The path's length in milliseconds.
  int m_nTotalTime;
};
