// CSortPiece: one vertical strip of the sorting machine's picture. All
// strips of an item share one set of images that the first strip loads:
// the picture cut into strips, the stage image, the hint picture and the
// speech bubble. Each strip knows its column (where it belongs) and its
// position (where it stands); it is in place when the two are equal.
//
// A strip stands at x = stage left + position x strip width, y = stage top;
// strip width = stage width / COLS, strip height = stage height.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/sprites/sprite.h"
#include "objects/sprite/game_object.h"
#include "play/sort/sort_catalogue.h"

class CSortPiece : public CGameObject {
 public:
  using Action = void (CSortPiece::*)();

  // The hint is shown this many frames when its time is limited.
  static constexpr int kHintFrames = 120;
  static constexpr const char* kBubblePicture = "bitmap\\sort\\bubble.jpg";
  static constexpr int kBubbleX = 18, kBubbleY = 3;
  static constexpr int kHintX = 50, kHintY = 5;

  CSortPiece();

  // Strip `column` of the catalogue's item, drawn into `drawVB`. The first
  // strip of an item (the shared images not yet loaded) loads them and
  // keeps the item's voices. Position = column.
  void LoadAndSet(int drawVB, const SortCatalogue& catalogue, int column);
  // The strip's own part released; the shared images too.
  void ReleasePiece();

  // Moves one position (1), or nothing at an end of the stage (0).
  int MoveRight();
  int MoveLeft();
  void SetStripPosition(int position);
  int GetPosition() const { return m_nPosition; }
  int GetColumn() const { return m_nColumn; }
  bool IsInPlace() const { return m_nPosition == m_nColumn; }
  void Pick() { m_bPicked = 1; }
  void Drop() { m_bPicked = 0; }
  int IsPicked() const { return m_bPicked; }

  // The item's instruction: the first two voices into the voice queue; the
  // bubble comes on while the second plays.
  void PlayInstruction();
  const std::vector<std::string>& GetVoices() const { return m_Voices; }

  // The per-frame step: x from the position, then the action.
  void DoStep();
  void EmptyAction() {}
  void BubbleAction();

  // The strip at its place; with `marks` its outline and the picked mark.
  void DrawStrip(bool marks);

  // The shared images: cleared for a new item (the bubble image kept), or
  // all released.
  static void ClearShared();
  static void ReleaseShared();
  // The stage image at the stage's corner, every pixel; nothing for NONE.
  static void DrawStageImage(int vb);
  // The bubble with the hint, while it is on and its time has not run out.
  static void DrawBubble(int vb);
  // One outline round the whole stage (the finished picture's).
  static void DrawStageOutline(int vb);
  static const SortStage& GetStage() { return sStage; }
  static bool IsBubbleOn() { return sBubbleOn; }

 private:
  void LoadShared(const SortCatalogue& catalogue);

  Action m_pStep = &CSortPiece::EmptyAction;
  int m_nDrawVB = -1;
  int m_bPicked = 0;
  int m_nPosition = 0;
  int m_nColumn = 0;
  std::vector<std::string> m_Voices;  // the first strip's only

  static std::array<CSprite, kMaxSortStrips> sStrips;
  static int sCols;
  static bool sLoaded;
  static bool sBubbleOn;
  static int sBubbleCounter;
  static bool sHintLimited;
  static SortStage sStage;
  static CDib sStageImage;
  static CDib sHint;
  static CDib sBubble;
};
