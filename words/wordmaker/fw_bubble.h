// CFWBubble: one of the word maker's two moving word blocks, the left or
// the right. It holds its block shapes (a normal picture, and a top
// picture shown while the block slides in along the top of the field),
// shows the shape its word's length asks for, writes the word on it in its
// font, and moves: sideways to a target while sliding in, down at a speed
// while falling.
#pragma once

#include <array>
#include <string>

#include "display/sprites/sprite.h"

class CLetter;

class CFWBubble {
 public:
  enum Side { kLeft = 0, kRight = 1 };
  // The shape numbers the block pictures are named by: word lengths 3, 4
  // and 5, and the fixed shape 40.
  static constexpr std::array<int, 4> kShapes = {3, 4, 5, 40};
  static constexpr int kBlockHeight = 30;

  CFWBubble() = default;
  CFWBubble(const CFWBubble&) = delete;
  CFWBubble& operator=(const CFWBubble&) = delete;

  // Loads "bitmap\fw\lb<n>.jpg" and "bitmap\fw\lbt<n>.jpg" (the right
  // block: "rb", "rbt") for every shape; a picture that is missing gives
  // its loader's message and an empty shape.
  void Load(Side side, CLetter* font);
  void Release();

  // The word and the shape it is shown on.
  void SetWord(const std::string& word, int shape);
  const std::string& Word() const { return m_Word; }
  int Width() const;

  void Place(double x, double y) {
    m_dX = x;
    m_dY = y;
  }
  // Parks the block out of sight.
  void Park() { Place(-200, -2000); }
  double X() const { return m_dX; }
  double Y() const { return m_dY; }
  // Moves sideways toward `targetX` by at most `speed`; true once there.
  bool SlideTo(double targetX, double speed);
  // Falls toward `targetY` by `speed`, stopping on it; true once there.
  bool FallTo(double targetY, double speed);

  void SetOnTop(bool onTop) { m_bOnTop = onTop; }
  void Show() { m_bVisible = true; }
  void Hide() { m_bVisible = false; }
  bool IsVisible() const { return m_bVisible; }
  void Draw(int vb);

 private:
  int ShapeIndex() const;

  Side m_Side = kLeft;
  CLetter* m_pFont = nullptr;
  std::array<CSprite, kShapes.size()> m_Normal;
  std::array<CSprite, kShapes.size()> m_Top;
  std::string m_Word;
  int m_nShape = 3;
  double m_dX = -200, m_dY = -2000;
  bool m_bOnTop = true;
  bool m_bVisible = false;
};
