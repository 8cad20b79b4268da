// CSlidePanel: the colouring book's example panel, the picture coloured in
// and made small, that slides in from the top or from the right and back
// out, 35 pixels a frame. Both panels show the same picture.
#pragma once

#include "objects/sprite/game_object.h"
#include "platform/input.h"

class CSlidePanel : public CGameObject {
 public:
  // Pixels a frame on the axis it moves along.
  static constexpr int kSlideStep = 35;
  // The size a missing panel picture stands in with.
  static constexpr int kPlaceholderWidth = 213, kPlaceholderHeight = 110;
  // "bitmap\colpat\spanel" + the number + ".jpg".
  static constexpr const char* kPanelPictureFormat = "bitmap\\colpat\\spanel%d.jpg";

  enum class Edge { kTop, kRight };

  // Which edge it slides from; its hidden place follows from its picture.
  void SetEdge(Edge edge, int barHeight) {
    m_Edge = edge;
    m_nBarHeight = barHeight;
  }
  // Loads the panel picture of picture `number` and rests at the hidden
  // place: above the screen (0, -height) or right of it (screen width,
  // above the bar). A missing picture leaves a labelled placeholder.
  int Load(int number);
  // Opens while it is above the screen (the top panel) or right of it (the
  // right panel), on its way or not; else closes. True when it now opens.
  bool Toggle();
  void Close();
  // One frame: towards its target, at most kSlideStep on its axis, then
  // drawn into `vb`.
  void Slide(int vb);
  // Strictly inside the panel as it stands.
  bool Contains(const platform::Point& point) const { return IsHitBy(point) != 0; }

 private:
  int HiddenX() const;
  int HiddenY() const;
  int OpenX() const;
  int OpenY() const;

  Edge m_Edge = Edge::kTop;
  int m_nBarHeight = 0;
};
