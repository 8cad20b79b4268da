// CSelector: one click on the list, tried in a fixed order: the brush, then
// (when not typing) the arrows, the armed pencil, the pencils and the rows.
#include <algorithm>

#include "media/sound/sound_queue.h"
#include "players/list/selector.h"
#include "players/record/player_stat.h"
#include "shell/game/ruzud_game.h"
#include "common/debug_log.h"

namespace {

// A row's name band reaches from 7 pixels above the row's y to 15 below it.
constexpr int kRowBandAbove = CSelector::kRowHeight / 2 - 8;
constexpr int kRowBandBelow = CSelector::kRowHeight / 2;

}  // namespace

int CSelector::RowAt(const platform::Point& point) {
  if (point.x < kListX || point.x >= kListX + kListWidth) return -1;
  for (int row = 0; row < kRows; ++row) {
    const int y = kListY + kRowHeight * row;
    if (point.y >= y - kRowBandAbove && point.y < y + kRowBandBelow) return row;
  }
  return -1;
}

int CSelector::IsHitBy(const platform::Point& point) {
  // Without a list there is nothing to choose, add or delete.
  if (!IsOpen()) return kHitNothing;

  if (m_Brush.IsHitBy(point)) {
    CancelDelete();
    ++m_nClickedPBrush;
    if (m_nClickedPBrush == 1) {
      StopVoice();
      if (m_nTotalPlayers < kMaxPlayers) {
        PlaySoundQueue(1, kTypeNameClip);
        ResetReminders();
        StartTyping();
        return kHitStartTyping;
      }
      PlaySoundQueue(2, kListFullClips[0], kListFullClips[1]);
      m_nClickedPBrush = 0;
      return kHitListFull;
    }
    // The second click finishes the name.
    m_nClickedPBrush = 0;
    return m_bTyping && SavePlayerName() ? kHitNewPlayer : kHitNothing;
  }

  if (m_bTyping) return kHitNothing;

  if (m_ArrowUp.IsVisible() && m_ArrowUp.IsHitBy(point)) {
    CancelDelete();
    mIndexOfFirstDataOnScreen = std::max(0, mIndexOfFirstDataOnScreen - kRows);
    ReadNextSelections();
    return kHitPage;
  }
  if (m_ArrowDown.IsVisible() && m_ArrowDown.IsHitBy(point)) {
    CancelDelete();
    mIndexOfFirstDataOnScreen += kRows;
    if (mIndexOfFirstDataOnScreen > m_nTotalPlayers) {
      PlayListSound(kPageEndSound);
      mIndexOfFirstDataOnScreen -= kRows;
      return kHitNothing;
    }
    ReadNextSelections();
    return kHitPage;
  }

  if (m_bDeleteMark) {
    // Only the armed pencil acts, and only once the question has been heard.
    if (m_nDeleteRow >= 0 && m_nDeleteRow < kRows &&
        m_Pencils[static_cast<std::size_t>(m_nDeleteRow)].IsHitBy(point) && !IsSoundQueuePlaying()) {
      if (DeleteName(m_nDeleteRow)) return kHitDeleted;
      // Nothing was deleted (the message said why): the pencil disarms.
      CancelDelete();
      return kHitNothing;
    }
    return kHitNothing;
  }

  for (int row = 0; row < kRows; ++row) {
    CGameObject& pencil = m_Pencils[static_cast<std::size_t>(row)];
    if (!pencil.IsHitBy(point)) continue;
    if (mData[static_cast<std::size_t>(row)].index < 0) return kHitNothing;
    m_bDeleteMark = 1;
    m_nDeleteRow = row;
    m_nDeleteMarkTime = 0;
    StopAllBlinking();
    pencil.StartBlinking();
    StopVoice();
    PlaySoundQueue(1, kDeleteQuestionClip);
    return kHitPencil;
  }

  const int row = RowAt(point);
  if (row < 0) return kHitNothing;
  CancelDelete();
  const Row& chosen = mData[static_cast<std::size_t>(row)];
  // A cut name is not the child's whole name: it could be someone else's.
  if (chosen.index < 0 || chosen.name[0] == '\0' || chosen.cut) return kHitNothing;
  StopVoice();
  if (gpPlayerStat == nullptr || !gpPlayerStat->SetPlayer(chosen.name.data())) {
    LogLine("CSelector::IsHitBy - cannot sign in ", chosen.name.data());
    return kHitNothing;
  }
  return row;
}
