/*
 * Moves an example picture between a hidden and an open place. SetEdge must come before Load,
 * which rests the panel at its hidden place. Toggle and Close only set a target; Slide, run each
 * frame, does the moving.
 */
#include "painting/colpat/colpat_panel.h"

#include <cstdio>

#include "display/sprites/sprite.h"

int CSlidePanel::Load(int number) {
  char name[64];
  std::snprintf(name, sizeof name, kPanelPictureFormat, number);
  Release();
  Init();
  SetPlaceholderSize(kPlaceholderWidth, kPlaceholderHeight);
  const int loaded = LoadSprite(name, kNoTransColor);
  const bool top = m_Edge == Edge::kTop;
  // Needs the loaded picture's height.
  Place(HiddenX(), HiddenY(), top ? 0 : kSlideStep, top ? kSlideStep : 0);
  SetTarget(HiddenX(), HiddenY());
  return loaded;
}

int CSlidePanel::HiddenX() const { return m_Edge == Edge::kTop ? 0 : sScreenWidth; }
int CSlidePanel::HiddenY() const {
  return m_Edge == Edge::kTop ? -GetHeight() : sScreenHeight - m_nBarHeight - GetHeight();
}
int CSlidePanel::OpenX() const { return m_Edge == Edge::kTop ? 0 : sScreenWidth - GetWidth(); }
int CSlidePanel::OpenY() const { return m_Edge == Edge::kTop ? 0 : HiddenY(); }

bool CSlidePanel::Toggle() {
  // Hidden past its edge: in; anywhere else: out.
  const bool hidden = m_Edge == Edge::kTop ? m_nY < 0 : m_nX >= sScreenWidth;
  // Goes by position, not target: a top panel sliding out at y = -5 already counts as hidden and
  // opens again.
  if (hidden) {
    SetTarget(OpenX(), OpenY());
  } else {
    Close();
  }
  return hidden;
}

void CSlidePanel::Close() { SetTarget(HiddenX(), HiddenY()); }

void CSlidePanel::Slide(int vb) {
  MoveToTarget();
  Animate();
  DrawTo(vb);
}
