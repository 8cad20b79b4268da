// The brain screen's drawing: the brain with the icon of the section it
// talks about, the buttons, the exit guide and the hand; the certificate;
// the debug overlay.
#include <cstdio>

#include "display/vb/vb.h"
#include "platform/input.h"
#include "players/brain/brain_game.h"
#include "players/record/player_stat.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

namespace {

bool FillsTheScreen(const CDib& picture) {
  return picture.GetWidth() >= RuzudGame::sScreenWidth && picture.GetHeight() >= RuzudGame::sScreenHeight;
}

}  // namespace

void BRAINGAME::DrawBrainScreen() {
  ArrangeBrainScreen();
  DrawArrangedBrainScreen();
}

void BRAINGAME::ArrangeBrainScreen() {
  // While its items blink the awarded section shows its icon; while the
  // child browses, the section under the hand does.
  const bool blinking = m_Steps.IsStep(&BRAINGAME::BlinkAllStep) || m_Steps.IsStep(&BRAINGAME::BlinkOneStep);
  m_nShownSection = blinking ? m_nAwardedSection : m_pClickHandler != nullptr ? m_nHoveredSection : -1;
  m_bShowsMouseHint = false;
  if (m_nShownSection >= 0) {
    const CGameObject& icon = m_Icons[static_cast<size_t>(m_nShownSection)];
    // The mouse says the section can be clicked: it talks once it has items.
    if (!blinking && gpPlayerStat->CountSeenItems(m_Sections[static_cast<size_t>(m_nShownSection)].statIndex) > 0) {
      m_MouseHint.SetPosition(icon.m_nX + icon.GetWidth() - m_MouseHint.GetWidth() / 2,
                              icon.m_nY + icon.GetHeight() - m_MouseHint.GetHeight() / 2);
      m_MouseHint.Show();
      m_bShowsMouseHint = true;
    }
  }
  if (m_pClickHandler != nullptr) {
    platform::GetCursorPos(&m_Mouse);
    PlaceHandCursorOnScreen(m_Hand, m_Mouse, m_nHotSpotX, m_nHotSpotY);
  }
}

void BRAINGAME::DescribeBrainScreen() {
  // The brain picture changes only in the steps that colour it in, which
  // present their every frame.
  m_Frame.Begin();
  m_Frame.Add(&m_Line);
  m_Frame.Add(m_nShownSection);
  if (m_nShownSection >= 0) m_Frame.AddObject(m_Icons[static_cast<size_t>(m_nShownSection)]);
  m_Frame.Add(m_bShowsMouseHint ? 1 : 0);
  if (m_bShowsMouseHint) m_Frame.AddObject(m_MouseHint);
  m_Frame.AddObject(m_NoteButton);
  m_Frame.AddObject(m_CharacterButton);
  m_Frame.AddObject(m_CertificateButton);
  m_Frame.AddAnimatedObject(m_Soldier);
  m_Frame.Add(m_pClickHandler != nullptr ? 1 : 0);
  if (m_pClickHandler != nullptr) m_Frame.AddObject(m_Hand);
  if (m_bDebugOverlay) m_Frame.AddMoving();
}

void BRAINGAME::DrawArrangedBrainScreen() {
  if (!FillsTheScreen(m_Line)) ClearToDarkGrey(sVBHandle);
  PasteDib(sVBHandle, &m_Line, 0, 0);
  if (m_nShownSection >= 0) m_Icons[static_cast<size_t>(m_nShownSection)].Draw();
  if (m_bShowsMouseHint) m_MouseHint.Draw();
  m_NoteButton.Draw();
  m_CharacterButton.Draw();
  m_CertificateButton.Draw();
  m_Soldier.Draw();
  m_Soldier.Step();
  if (m_pClickHandler != nullptr) DrawHandCursor(m_Hand);
}

void BRAINGAME::DrawCertificateScreen() {
  if (!FillsTheScreen(m_Certificate)) ClearToDarkGrey(sVBHandle);
  PasteDib(sVBHandle, &m_Certificate, 0, 0);
  m_Printer.Animate();
  m_Printer.Draw();
  m_Soldier.Draw();
  m_Soldier.Step();
  UpdateHand();
}

void BRAINGAME::UpdateHand() {
  if (m_pClickHandler == nullptr) return;
  platform::GetCursorPos(&m_Mouse);
  PlaceHandCursorOnScreen(m_Hand, m_Mouse, m_nHotSpotX, m_nHotSpotY);
  DrawHandCursor(m_Hand);
}

void BRAINGAME::DrawDebugOverlay() {
  char text[128];
  std::snprintf(text, sizeof text, "brain %d  sections %d  awarded %d  mask %d  hovered %d", m_nBrain,
                static_cast<int>(m_Sections.size()), m_nAwardedGame, m_Mask.GetPixel(m_Mouse.x, m_Mouse.y),
                m_nHoveredSection);
  DrawDebugText(sVBHandle, text);
}
