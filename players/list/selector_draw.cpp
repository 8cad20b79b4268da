// CSelector: one frame of the list: the reminders, the background, the
// names and their lines, the name being typed with its caret, the objects,
// and the armed pencil's time-out.
#include <algorithm>
#include <cstring>
#include <string>

#include "display/pictures/dib.h"
#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "platform/gdi.h"
#include "players/list/selector.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/still_frame.h"
#include "common/debug_log.h"

namespace {

constexpr const char* kListFontFile = "fonts\\CRYSTL14.FGF";
// Flip mode's GDI font, about the size of the bitmap font.
constexpr int kGdiFontHeight = 17;

// A reminder is due after this long without one, while no voice plays; a
// child who is typing hears "type your name" 5 times at most, one who is
// not hears the sign-in prompt 4 times at most.
constexpr int kReminderInterval = 30000;
constexpr int kMaxTypingReminders = 5;
constexpr int kMaxIdleReminders = 4;
// An armed pencil disarms itself after this long.
constexpr int kDeleteMarkTimeout = 12000;

// A row's text starts 5 pixels above the row's y; its line lies 15 below.
constexpr int kTextTopOffset = -5;
constexpr int kLineOffset = 15;
constexpr int kListCentreX = CSelector::kListX + CSelector::kListWidth / 2;

struct Colour {
  int red, green, blue;
};
constexpr Colour kNameColour{26, 26, 26};
constexpr Colour kHoverColour{255, 26, 26};
constexpr Colour kLineColour{100, 100, 200};
// What the screen shows where the background picture is missing.
constexpr Colour kNoBackgroundColour{255, 255, 255};

}  // namespace

void CSelector::Draw(int frameTime, const platform::Point& mouse) {
  Remind(frameTime);
  DrawPicture(mouse);
  CountDeleteMark(frameTime);
}

void CSelector::Remind(int frameTime) {
  m_nIdleTime += frameTime;
  if (m_nIdleTime >= kReminderInterval && !IsSoundQueuePlaying()) {
    m_nIdleTime = 0;
    if (m_bTyping) {
      if (m_nTypingReminders < kMaxTypingReminders) {
        PlaySoundQueue(1, kTypeNameClip);
        ++m_nTypingReminders;
      }
    } else if (!m_bDeleteMark && m_nIdleReminders < kMaxIdleReminders) {
      PlaySoundQueue(1, kReminderClip);
      ++m_nIdleReminders;
    }
  }
}

void CSelector::DrawPicture(const platform::Point& mouse, CStillFrame* frame) {
  const int vb = RuzudGame::sVBHandle;
  if (m_pBackground != nullptr && m_pBackground->GetWidth() > 0) {
    PasteFullScreenDib(vb, m_pBackground.get());
  } else {
    ClearVirtualBuffer(vb, rl_packrgb(kNoBackgroundColour.red, kNoBackgroundColour.green, kNoBackgroundColour.blue));
  }

  const int hoverRow = RowAt(mouse);
  for (int row = 0; row < kRows; ++row) {
    const int y = kListY + kRowHeight * row;
    const Row& entry = mData[static_cast<std::size_t>(row)];
    if (entry.index >= 0 && entry.name[0] != '\0') {
      const Colour colour = row == hoverRow ? kHoverColour : kNameColour;
      DrawRowText(entry.name.data(), y + kTextTopOffset, colour.red, colour.green, colour.blue);
    }
    DrawLine(vb, kListX, y + kLineOffset, kListX + kListWidth, y + kLineOffset, kLineColour.red, kLineColour.green,
             kLineColour.blue);
  }

  if (m_bTyping && m_nNamesOnCurrentPage < kRows) {
    // The typed name in the first free row, its "_" shown as the blanks typed.
    std::string shown(mNewData.data());
    for (char& c : shown) {
      if (c == '_') c = ' ';
    }
    const int top = kListY + kRowHeight * m_nNamesOnCurrentPage + kTextTopOffset;
    const int end = shown.empty() ? kListCentreX
                                  : DrawRowText(shown.c_str(), top, kNameColour.red, kNameColour.green, kNameColour.blue);
    PlaceCaret(m_nNamesOnCurrentPage, end);
  }
  if (frame != nullptr) frame->KeepBackground(vb);

  m_ArrowUp.DrawTo(vb);
  m_ArrowDown.DrawTo(vb);
  m_Brush.DrawTo(vb);
  for (CGameObject& pencil : m_Pencils) pencil.DrawTo(vb);
  if (m_bTyping && m_nNamesOnCurrentPage < kRows) m_Caret.DrawTo(vb);
}

void CSelector::Describe(CStillFrame& frame, const platform::Point& mouse) {
  frame.Add(m_pBackground.get());
  frame.Add(RowAt(mouse));
  for (const Row& entry : mData) {
    frame.Add(entry.index);
    frame.AddText(entry.name.data());
  }
  const bool typing = m_bTyping && m_nNamesOnCurrentPage < kRows;
  frame.Add(typing ? 1 : 0);
  frame.Add(m_nNamesOnCurrentPage);
  // The caret's place follows the typed text.
  if (typing) frame.AddText(mNewData.data());
  frame.AddObject(m_ArrowUp);
  frame.AddObject(m_ArrowDown);
  frame.AddObject(m_Brush);
  for (CGameObject& pencil : m_Pencils) frame.AddObject(pencil);
  if (typing) frame.AddObject(m_Caret);
}

void CSelector::CountDeleteMark(int frameTime) {
  if (m_bDeleteMark) {
    m_nDeleteMarkTime += frameTime;
    if (m_nDeleteMarkTime >= kDeleteMarkTimeout) CancelDelete();
  }
}

int CSelector::MillisecondsUntilDue() const {
  int due = std::max(0, kReminderInterval - m_nIdleTime);
  if (m_bDeleteMark) due = std::min(due, std::max(0, kDeleteMarkTimeout - m_nDeleteMarkTime));
  return due;
}

void CSelector::PlaceCaret(int row, int textEnd) {
  m_Caret.SetPosition(textEnd, kListY + kRowHeight * row + kTextTopOffset);
}

int CSelector::DrawRowText(const char* text, int top, int red, int green, int blue) {
  if (g_bBlitMode) return DrawRowTextWithFont(text, top, red, green, blue);
  return DrawRowTextWithGdi(text, top, red, green, blue);
}

int CSelector::DrawRowTextWithFont(const char* text, int top, int red, int green, int blue) {
  if (!m_bFontTried) {
    m_bFontTried = true;
    m_nFont = rl_loadfont(kListFontFile);
    if (m_nFont == 0) LogLine("CSelector::Draw - cannot load ", kListFontFile);
  }
  if (m_nFont == 0) return kListCentreX;
  vb::ActiveBuffer active(RuzudGame::sVBHandle);
  if (!active) return kListCentreX;
  const int length = static_cast<int>(std::strlen(text));
  rl_selectfont(m_nFont);
  rl_setcurrentcolor(rl_packrgb(red, green, blue));
  rl_setfontjustify(0, 1);
  rl_setposition(kListCentreX, top);
  rl_drawfontstring(text, length);
  // The library centres the span from the first pixel to the last.
  const int width = rl_fontstringwidth(text, length);
  return width > 0 ? kListCentreX - (width - 1) / 2 + width : kListCentreX;
}

int CSelector::DrawRowTextWithGdi(const char* text, int top, int red, int green, int blue) {
  HDC dc = nullptr;
  platform::Surface* surface = nullptr;
  if (GetBackSurfaceHDC(&dc, &surface) == nullptr || dc == nullptr || surface == nullptr) return kListCentreX;
  if (m_pGdiFont == nullptr) {
    platform::FontSpec spec;
    spec.face = "Arial";
    spec.height = kGdiFontHeight;
    spec.weight = platform::FW_BOLD;
    m_pGdiFont = platform::CreateFont(spec);
  }
  const std::shared_ptr<platform::Font> oldFont = dc->SelectFont(m_pGdiFont);
  const platform::ColorRef oldColour = dc->SetTextColor(platform::Rgb(red, green, blue));
  const int oldMode = dc->SetBkMode(platform::TRANSPARENT);
  const unsigned oldAlign = dc->SetTextAlign(platform::TA_CENTER | platform::TA_TOP);
  const std::string line(text);
  dc->TextOut(kListCentreX, top, line);
  const int width = dc->GetTextExtent(line).cx;
  dc->SetTextAlign(oldAlign);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColour);
  dc->SelectFont(oldFont);
  surface->ReleaseDc(dc);
  // GDI centres the whole width on the point.
  return kListCentreX - width / 2 + width;
}
