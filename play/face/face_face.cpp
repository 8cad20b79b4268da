/*
 * Places one talking face, gives it a part of a word and speaks and draws that part. Place must
 * run before SetPicture, which reuses the position, and SetPicture before any speech, because the
 * clip's name holds the sex. While the clip sounds or the face is chosen, DrawFace animates the
 * mouth and shows the bubble.
 */
#include "play/face/face_face.h"

#include <cstdio>

#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/face/face_puzzle.h"

namespace {
constexpr int kScreenWidth = 640;
}  // namespace

void CFaceFace::Place(const FaceLayout& layout, int column, int row) {
  m_nColumn = column;
  m_nRow = row;
  const int x = column == kFaceStartColumn ? layout.leftMargin : kScreenWidth - layout.rightMargin - layout.faceWidth;
  // Row 0 is lowered by two staggers, row 1 by one and row 2 by none.
  const int y = layout.rows[static_cast<std::size_t>(row)] + (2 - row) * kRowStagger;
  CGameObject::Place(x, y, 0, 0);
}

void CFaceFace::SetPart(const std::string& part, bool right, bool active) {
  m_Part = part;
  m_bRight = right;
  m_bActive = active;
  // A new part clears the old puzzle's state, so the face can speak again.
  m_bSaid = false;
  m_bChosen = false;
  m_bLocked = false;
}

void CFaceFace::SetPicture(char sex, int number) {
  m_cSex = sex;
  char name[64];
  std::snprintf(name, sizeof name, "bitmap\\face\\%c%d.jpg", sex, number);
  const int x = m_nX, y = m_nY;
  SetMultipleSprites(name, kFrames, x, y);
  SetFrameTimeLimit(kFrameTime);
  SetFrameRange(0, 0);
}

std::string CFaceFace::PartClip() const {
  // A start face with sex m and part J plays "audio\face\start\mJ.wav".
  return std::string(m_nColumn == kFaceStartColumn ? "audio\\face\\start\\" : "audio\\face\\end\\") + m_cSex + m_Part +
         ".wav";
}

void CFaceFace::SayPart() {
  // Speaks once for each part; SetPart allows it again.
  if (m_bSaid) return;
  m_bSaid = true;
  const std::string clip = PartClip();
  if (IsGlobalSoundPlaying(clip.c_str())) return;
  StopAllGameSounds();
  StopAllGlobalSounds();
  PlaySoundQueue(1, clip.c_str());
}

void CFaceFace::SayPartAfterClick(int clickSlot) {
  // Unlike SayPart, a click speaks every time, and setting the flag keeps SayPart from repeating
  // it.
  m_bSaid = true;
  const std::string clip = PartClip();
  StopAllGameSounds();
  StopAllGlobalSounds();
  PlaySoundQueue(2, clickSlot, clip.c_str());
}

bool CFaceFace::IsTalking() const { return m_bChosen || IsGlobalSoundPlaying(PartClip().c_str()); }

void CFaceFace::DrawFace(int vb, CDib& bubble, CLetter& font) {
  if (!m_bActive) return;
  if (IsTalking()) {
    // The range is set only when it differs, not anew in each frame of talking.
    if (GetFirstFrame() != 0 || m_nLastFrame != kFrames - 1) SetFrameRange(0, kFrames - 1);
    Animate();
  } else if (m_nLastFrame != 0) {
    ResetFrameRange();
  }
  DrawTo(vb);
  if (!IsTalking() || bubble.GetBits() == nullptr) return;
  // The bubble stands beside the face, towards the middle of the screen.
  const int bx = m_nColumn == kFaceStartColumn ? m_nX + GetWidth() : m_nX - bubble.GetWidth();
  const int by = m_nY;
  DrawDibTransparent(vb, &bubble, bx, by);
  font.DrawString(m_Part.c_str(), bx, by, bubble.GetWidth(), bubble.GetHeight(), 1, 1, vb);
}
