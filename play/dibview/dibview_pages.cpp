// The viewer's input: paging with its two buttons, and the ways out.
#include "common/debug_log.h"
#include "platform/messages.h"
#include "play/dibview/dibview_game.h"

namespace {

constexpr unsigned kEscape = 27;

}  // namespace

void DIBVIEW::HandleButtonDown(uint32_t, int x, int y) {
  const platform::Point point{x, y};
  // The guide is tested before the handler, so a click on it leaves even while no handler is set.
  if (m_Soldier.IsHitBy(point)) {
    Leave();
    return;
  }
  if (m_pButtonDownHandler != nullptr) (this->*m_pButtonDownHandler)(point);
}

void DIBVIEW::HandleKeyDown(unsigned int character) {
  if (character == kEscape) Leave();
}

void DIBVIEW::PageHandler(const platform::Point& point) {
  // Once Leave has run, its flag keeps a further click from loading another picture.
  if (!m_bHandShown || m_bLeft) return;
  if (m_PreviousButton.IsHitBy(point)) {
    // DrawScreen runs while the old picture is still held, because ShowPicture frees it.
    m_bChanged = 1;
    DrawScreen();
    PreviousPicture();
  } else if (m_NextButton.IsHitBy(point)) {
    m_bChanged = 1;
    DrawScreen();
    NextPicture();
  }
}

void DIBVIEW::NextPicture() {
  // With three names, picture 3 fails 3 < 3, so the next button leaves.
  if (m_nShown < static_cast<int>(m_Names.size())) {
    ShowPicture(m_nShown + 1);
  } else {
    Leave();
  }
}

void DIBVIEW::PreviousPicture() {
  if (m_nShown > 1) {
    ShowPicture(m_nShown - 1);
  } else {
    Leave();
  }
}

void DIBVIEW::ShowPicture(int number) {
  m_Picture.FreeBits();
  m_nShown = number;
  // Picture 1 is m_Names[0]. The number is not checked here; callers must keep it from 1 to the
  // list's size.
  const std::string& name = m_Names[static_cast<size_t>(number - 1)];
  LogLine("DIBVIEW::ShowPicture - ", number, " ", name.c_str());
  // A picture that cannot be loaded leaves the page empty; paging goes on.
  m_Picture.LoadFile(name.c_str());
}

void DIBVIEW::Leave() {
  // The flag lets repeated clicks or Esc post the exit message once only.
  if (m_bLeft) return;
  m_bLeft = 1;
  LogLine("DIBVIEW::Leave - on picture ", m_nShown);
  ClearScreenToDarkGrey();
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}
