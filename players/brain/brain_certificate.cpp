// The certificate of a brain whose items are all earned: shown with the
// child's name, printed with a click, left with the exit guide or Esc.
#include <algorithm>
#include <string>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/brain/brain_game.h"
#include "players/record/player_stat.h"
#include "shell/game/screen_present.h"
#include "shell/print/print_certificate.h"
#include "shell/print/printing_progress.h"

void BRAINGAME::WriteName(CDib& certificate) {
  if (certificate.GetBits() == nullptr || certificate.GetBytesPerPixel() != 2) return;
  const std::string text = std::string(kNameIndent) + gpPlayerStat->GetPlayerName();
  m_Letter.DrawToBitmap(text.c_str(), reinterpret_cast<uint16_t*>(certificate.GetBits()), 0, kNameRow,
                        certificate.GetWidth(), certificate.GetHeight(), 1, 0, 0, 1);
}

void BRAINGAME::OpenCertificate() {
  StopVoices();
  m_Certificate.LoadFile(NumberedName(kCertificatePicture, m_nBrain).c_str());
  WriteName(m_Certificate);
  m_nPrintPauseLeft = 0;
  m_pClickHandler = &BRAINGAME::CertificateClick;
  m_pEscapeHandler = &BRAINGAME::EnterBrowse;
  m_Steps.SetDraw(&BRAINGAME::DrawCertificateScreen);
  m_Steps.SetStep(&BRAINGAME::CertificateStep);
}

void BRAINGAME::CertificateStep() {
  m_nPrintPauseLeft = std::max(0, m_nPrintPauseLeft - static_cast<int>(m_Gate.m_nElapsed));
  DrawCertificateScreen();
}

void BRAINGAME::CertificateClick(const platform::Point& point) {
  // Clicks made while a page was being sent, and for the pause after it,
  // print nothing and leave nothing (Esc still leaves).
  if (m_nPrintPauseLeft > 0) return;
  // The exit guide takes the child back to the brain.
  if (m_Soldier.IsHitBy(point)) {
    PlaySoundSlot(kBrainClickSound);
    StopVoices();
    EnterBrowse();
    return;
  }
  // One page a click: a click while the last page's voices still speak
  // prints nothing more.
  if (gSoundQueueActive != 0) return;
  PrintCertificatePage();
}

void BRAINGAME::PrintCertificatePage() {
  StopVoices();
  CDib page;
  page.LoadFile(NumberedName(kPrintCertificatePicture, m_nBrain).c_str());
  if (page.GetBits() == nullptr || page.GetBytesPerPixel() != 2) return;
  WriteName(page);
  // The printing picture stays up while the page is sent.
  DrawCertificateScreen();
  ShowPrintingProgressBar(sVBHandle);
  Present();
  const int printed =
      PrintCertificate(kCertificateTitle, page.GetBits(), page.GetWidth(), page.GetHeight(), kNoPrinterSound,
                       sGameWindow, kCertificateOrientation, -1, 0, 0, 0, kPaletteFromPicture, 0, 0);
  LogLine("BRAINGAME::PrintCertificatePage - printed ", printed);
  // A page on its way to the printer: the printer's time before another.
  if (printed > 0) m_nPrintPauseLeft = kCertificatePrintPause;
  QueueVoices({kPrintedClip, kTakeCertificateClip});
}
