// The curriculum screen's frames: the menu, opening a category, the
// scrolling page and their drawing.
#include <cstdio>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "platform/files.h"
#include "players/curriculum/curriculum_file.h"
#include "players/curriculum/curriculum_game.h"
#include "players/record/game_catalogue.h"
#include "players/record/player_stat.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/page_screen.h"
#include "shell/game/screen_present.h"

namespace {

constexpr const char* kNoCategoryFileText = "Could not open the curriculum file";

}  // namespace

// Draws one frame when the gate says it is due, otherwise returns at once. The step repaints the
// whole screen, so the overlay and the hand must come after it to stay visible, and presenting
// comes last.
void CURRICULUMGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  ServiceSoundQueue();
  UpdateHandCursor(m_Hand, m_Hand.GetWidth(), m_nHotSpotY, m_Mouse);
  m_Steps.Run();
  if (m_bDebugOverlay) DrawDebugOverlay();
  DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// Step, draw and click handler change together, as they do at the end of OpenCategory. Esc judges
// the view by the step and clicks go by the handler, so setting only one would leave them in
// disagreement.
void CURRICULUMGAME::ShowMenu() {
  LogLine("CURRICULUMGAME::ShowMenu");
  m_Steps.SetStep(&CURRICULUMGAME::MenuStep);
  m_Steps.SetDraw(&CURRICULUMGAME::DrawMenu);
  m_pClickHandler = &CURRICULUMGAME::MenuClick;
}

void CURRICULUMGAME::MenuStep() { DrawMenu(); }

void CURRICULUMGAME::DrawMenu() {
  PasteFullScreenDib(sVBHandle, &m_MenuPicture);
  for (CGameButton& button : m_MenuButtons) button.DrawWithHover(m_Mouse);
  m_Soldier.Draw();
  // The soldier's Step is part of drawing, so the extra draw in OpenCategory calls it too.
  m_Soldier.Step();
}

int CURRICULUMGAME::ScrollLimit() const { return PageScrollLimit(m_Body.GetHeight(), m_Head.GetHeight()); }

void CURRICULUMGAME::PageStep() {
  // The offset moves before drawing, so the body and the buttons of one frame share the same
  // value.
  m_nScroll = ScrollPageByCursor(m_nScroll, m_Mouse, m_Body.GetHeight(), m_Head.GetHeight());
  DrawPage();
}

void CURRICULUMGAME::DrawPage() {
  // The body scrolls under the head; a page without pictures stays grey.
  ClearToDarkGrey(sVBHandle);
  const int headHeight = m_Head.GetHeight();
  // With a head of 100 pixels and an offset of 30 the body starts at 70, and its first 30 rows lie
  // under the head.
  PasteDib(sVBHandle, &m_Body, 0, headHeight - m_nScroll);
  for (PageButton& page : m_PageButtons) {
    // page.y already includes the head, so only the offset is taken off: y 290 at offset 50 gives
    // 240. The file's position stays in page, because the button's own is overwritten every frame.
    page.button->SetPosition(page.x, page.y - m_nScroll);
    page.button->DrawWithHover(m_Mouse);
  }
  // Pasted after the body and the buttons so that it covers what has scrolled up; PageClick
  // ignores clicks in the same area.
  PasteDib(sVBHandle, &m_Head, 0, 0);
  m_Soldier.Draw();
  m_Soldier.Step();
}

void CURRICULUMGAME::OpenCategory(const char* tag) {
  // Start looks this tag up to reopen the page after an activity.
  if (gpPlayerStat != nullptr) gpPlayerStat->m_CurriculumCategory = tag;
  // The screen as it is, once more, while the page loads.
  m_Steps.Draw();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  // Done before loading, so a category that names no head or body does not show the previous
  // page's picture.
  FreePage();

  // Without a record, part 0 selects curc.dat.
  const int part = gpPlayerStat != nullptr ? gpPlayerStat->m_nPartNumber : 0;
  const int brain = gpPlayerStat != nullptr ? gpPlayerStat->GetBrainNumber() : 1;
  const std::string fileName = CurriculumFileName(part, brain, GetLanguageFolder());
  CurriculumCategory category;
  if (platform::UniqueFile file{platform::OpenFile(fileName, "rt")}) {
    category = ReadCurriculumCategory(file.get(), tag, 1);
  } else {
    // The category stays empty and the page still opens, without pictures or buttons; Esc or the
    // soldier leads back to the menu.
    ShowMessageBoxWithTitle(kNoCategoryFileText, fileName.c_str());
  }
  if (!category.head.empty()) m_Head.LoadFile(category.head.c_str());
  if (!category.body.empty()) m_Body.LoadFile(category.body.c_str());
  MakePageButtons(category);

  // A newly opened page begins at its top; Start sets a saved offset only after this call.
  m_nScroll = 0;
  LogLine("CURRICULUMGAME::OpenCategory - ", tag, ": ", m_PageButtons.size(), " buttons, offset up to ", ScrollLimit());
  m_Steps.SetStep(&CURRICULUMGAME::PageStep);
  m_Steps.SetDraw(&CURRICULUMGAME::DrawPage);
  m_pClickHandler = &CURRICULUMGAME::PageClick;
}

void CURRICULUMGAME::MakePageButtons(const CurriculumCategory& category) {
  for (const CurriculumEntry& entry : category.entries) {
    const char* picture = CurriculumButtonPicture(entry.key);
    if (picture == nullptr) {
      // No button, rather than one that would start game 0.
      LogLine("CURRICULUMGAME::MakePageButtons - no button for ", entry.key);
      continue;
    }
    PageButton page;
    page.button = std::make_unique<CGameButton>();
    // On failure the unique_ptr frees the button at the end of this pass, and nothing is added to
    // the page.
    if (!page.button->LoadFromFile(entry.x, entry.y, picture, CGameButton::kNoTransparentColour)) continue;
    page.x = entry.x;
    page.y = entry.y;
    // PageClick hands this id to SetNextGame.
    page.startId = GetMessageIndex(entry.key.c_str());
    m_PageButtons.push_back(std::move(page));
  }
}

void CURRICULUMGAME::DrawDebugOverlay() {
  char text[80];
  // ShowMenu leaves both values alone, so on the menu the overlay still shows those of the last
  // page.
  std::snprintf(text, sizeof text, "OFFSET=%d BUTTONS=%zu", m_nScroll, m_PageButtons.size());
  DrawDebugText(sVBHandle, text);
}
