// The mine's gold chest: coming back from the gold-cart game with a full
// first level opens the chest screen, whose money note the child can print
// with the print icon's two clicks.
#include <algorithm>
#include <cstdio>

#include "common/debug_log.h"
#include "display/pictures/dib8.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "platform/input.h"
#include "players/hub/nav_game.h"
#include "players/record/player_stat.h"
#include "shell/game/hand_cursor.h"
#include "shell/print/print_certificate.h"

namespace {

// This count opens the chest screen, and it is also the highest number in the mine picture names,
// so mine0.jpg to mine20.jpg must exist.
constexpr int kFullChest = 20;
constexpr const char* kMoneyPicture = "bitmap\\nav\\money.jpg";
constexpr const char* kMoneyPrint = "bitmap\\nav\\money.png";
constexpr const char* kMoneyTitle = "Zedada Ruro Dollar";
constexpr const char* kNoPrinterVoice = "audio\\l31023a.wav";
constexpr int kLandscape = 2;

}  // namespace

// lastBlinkedChest remembers the count already announced, and -1 means none yet. With -1 and a
// count of 3, the voice and the note animations play and 3 is stored. Coming back with 3 then does
// nothing, and with 4 only the voice plays.
void NAVGAME::GoldArrival() {
  if (gpPlayerStat == nullptr) return;
  GoldSection& gold = gpPlayerStat->m_Gold;
  const int count = gold.chestEarned[0];
  if (count >= kFullChest) {
    PlaySoundQueue(1, "audio\\a49011.wav");
    SetDelayedStep(&NAVGAME::OpenChestScreen);
    // lastBlinkedChest is left alone here, because CloseChestScreen still has to see a -1.
    return;
  }
  if (count >= 1 && count != gold.lastBlinkedChest) {
    PlaySoundQueue(1, "audio\\a49002.wav");
    if (gold.lastBlinkedChest == -1) PlayMineNoteAnimations();
    gold.lastBlinkedChest = count;
  }
}

// Both animations use the m_Prop slot, so the second one waits in m_pAfterProp until the first has
// played.
void NAVGAME::PlayMineNoteAnimations() {
  OpenAnimation(m_Prop, "flicnav\\minecvr.fls", 0, 0, true);
  m_pAfterProp = &NAVGAME::OpenMineNoteAnimation;
}

void NAVGAME::OpenMineNoteAnimation() { OpenAnimation(m_Prop, "flicnav\\minenote.fls", 0, 0, true); }

// LoadMine calls this after a scene load, ChestStep after the count went back to 0. The clamp
// keeps the name within the pictures, so 25 gives mine20.jpg and -1 gives mine0.jpg.
void NAVGAME::ShowMineBackground() {
  if (!m_bHasScene || gpPlayerStat == nullptr) return;
  const int first = gpPlayerStat->m_Gold.chestEarned[0];
  const int second = gpPlayerStat->m_Gold.chestEarned[1];
  char name[64];
  if (first == 0 && second > 0) {
    std::snprintf(name, sizeof name, "bitmap\\nav\\mine0n.jpg");
  } else {
    std::snprintf(name, sizeof name, "bitmap\\nav\\mine%d.jpg", std::clamp(first, 0, kFullChest));
  }
  // Only a picture of the scene's size replaces the background.
  LogLine("NAVGAME - the mine shows ", name);
  CDib picture;
  // The walk and hot-spot maps were loaded for the old picture's size, so a picture of another
  // size would no longer match them.
  if (picture.LoadFile(name) && picture.GetWidth() == m_Background.GetWidth() &&
      picture.GetHeight() == m_Background.GetHeight()) {
    m_Background = std::move(picture);
    ++m_nBackgroundChanges;
  }
}

void NAVGAME::OpenChestScreen() {
  LogLine("=== NAVGAME::OpenChestScreen()");
  m_MoneyNote.LoadFile(kMoneyPicture);
  m_PrintIcon.Load(kPrintIconPicture, kPrintIconX, kPrintIconY);
  m_PrintIcon.SetRestFrames(0, 3);
  CPrintIcon::Settings settings;
  settings.blinkMs = 0;
  settings.pauseMs = kPrintPause;
  m_PrintIcon.Configure(settings);
  // The count is cleared before the animation ends, so that ChestStep's call of ShowMineBackground
  // picks an empty chest.
  if (gpPlayerStat != nullptr) gpPlayerStat->m_Gold.chestEarned[0] = 0;
  m_pClick = &NAVGAME::NoClick;
  m_bRecentre = 0;
  const bool second = gpPlayerStat != nullptr && gpPlayerStat->m_Gold.chestEarned[1] > 0;
  OpenAnimation(m_Prop, second ? "flicnav\\chestn.fls" : "flicnav\\chest.fls", 0, 0, true);
  SetStep(&NAVGAME::ChestStep);
}

void NAVGAME::ChestStep() {
  RunHubFrame();
  // If the animation could not be opened, the slot is not open and the chest screen follows after
  // one frame.
  if (m_Prop.open && !m_Prop.player.IsDone()) return;
  m_Prop.player.Close();
  m_Prop.open = false;
  // The chest is open: the mine shows it empty, and the note can be printed.
  ShowMineBackground();
  PlaySoundQueue(2, "audio\\money.wav", "audio\\a49012.wav");
  m_bChestScreen = true;
  m_pClick = &NAVGAME::MoneyClick;
  SetStep(&NAVGAME::MoneyStep);
}

void NAVGAME::MoneyStep() {
  m_PrintIcon.Advance(static_cast<int>(m_Gate.m_nElapsed));
  RunHubFrame();
}

// Drawn from back to front, with the hand last so that it stays above the note and the icon. A
// note that did not load has no width and is skipped.
void NAVGAME::DrawChestScreen() {
  if (m_MoneyNote.GetWidth() > 0) {
    PasteDib(sVBHandle, &m_MoneyNote, (platform::kScreenWidth - m_MoneyNote.GetWidth()) / 2,
             (platform::kScreenHeight - m_MoneyNote.GetHeight()) / 2);
  }
  m_PrintIcon.Draw(sVBHandle);
  MoveHandCursorToMouse(m_Hand, m_Cursor);
  DrawHandCursor(m_Hand);
}

void NAVGAME::MoneyClick(const platform::Point& point) {
  // The icon decides when to call PrintMoney; only a click beside it closes the screen.
  switch (m_PrintIcon.HandleClick(point, [this] { PrintMoney(); })) {
    case CPrintIcon::Click::kMissed:
      CloseChestScreen();
      break;
    default:
      break;
  }
}

void NAVGAME::PrintMoney() {
  LogLine("NAVGAME - printing the money note");
  CDib8 note;
  if (!note.LoadFromDataPath(kMoneyPrint)) return;
  PrintCertificate8Bit(kMoneyTitle, &note, kNoPrinterVoice, GetGameWindow(), kLandscape, -1, 0, 0, 0);
}

void NAVGAME::CloseChestScreen() {
  m_PrintIcon.Reset();
  m_PrintIcon.Release();
  m_MoneyNote.FreeBits();
  m_bChestScreen = false;
  EnterIdle();
  // A chest filled before any smaller count was announced still has -1 here. OpenChestScreen has
  // cleared the count, so 0 is stored and a later count of 1 plays just the voice.
  if (gpPlayerStat != nullptr && gpPlayerStat->m_Gold.lastBlinkedChest == -1) {
    PlayMineNoteAnimations();
    gpPlayerStat->m_Gold.lastBlinkedChest = gpPlayerStat->m_Gold.chestEarned[0];
  }
}
