// CFaceFace: one of the six talking faces. A face of the start column says
// a word's beginning, one of the end column its ending; the child finds in
// each column the face whose part builds the puzzle's word. Its picture
// "bitmap\face\<m|f><n>.jpg" holds two frames, still and talking.
#pragma once

#include <string>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/face/face_data.h"

class CFaceFace : public CGameObject {
 public:
  static constexpr int kFrames = 2;
  static constexpr int kFrameTime = 4;
  // Rows stand a little lower the higher they are: (2 - row) times this.
  static constexpr int kRowStagger = 8;

  // The column (kFaceStartColumn or kFaceEndColumn) and row, placed by the layout.
  void Place(const FaceLayout& layout, int column, int row);
  // The part it says, and its picture ("bitmap\face\m3.jpg").
  void SetPart(const std::string& part, bool right, bool active);
  void SetPicture(char sex, int number);
  bool HitTest(const platform::Point& point) const { return m_bActive && IsHitBy(point) != 0; }

  // "audio\face\start\mJ.wav" or "audio\face\end\fAR.wav".
  std::string PartClip() const;
  // Says the part once per pointing: nothing while the clip already plays;
  // otherwise every sound stops and the clip replaces the voice queue.
  void SayPart();
  // The same with the click sound (`clickSlot`) first, whether pointed at or not.
  void SayPartAfterClick(int clickSlot);
  // The pointer left it: it may speak again when pointed at.
  void Unpoint() { m_bSaid = false; }

  // Draws the face (only when active): talking frames and its bubble with
  // the part while its clip plays or once chosen.
  void DrawFace(int vb, CDib& bubble, CLetter& font);

  int m_nColumn = 0;
  int m_nRow = 0;
  bool m_bSaid = false;
  bool m_bChosen = false;
  bool m_bLocked = false;
  bool m_bRight = false;
  bool m_bActive = true;
  char m_cSex = 'm';
  std::string m_Part;

 private:
  bool IsTalking() const;
};
