// Brain rewards: the item counts from brain.dat, awards, and the statuses the
// brain screen reads and marks.
#include "players/record/player_stat.h"

#include "platform/files.h"
#include "players/record/brain_sections.h"
#include "players/record/record_scan.h"
#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/tagged_text.h"

namespace {

bool IsItem(int item) { return item >= 0 && item < kNumBrainItems; }
bool IsBrain(int brain) { return brain >= 0 && brain < kNumBrains; }

// A catalogue key is at most 27 characters; a longer word is no key.
constexpr std::size_t kKeyBufferSize = 64;

}  // namespace

void CPlayerStat::ReadBrainData() {
  LogLine("=== CPlayerStat::ReadBrainData()");
  RecordStream file(platform::OpenFile(kBrainDataFile, "rt"));
  if (!file) {
    sShowMessage(kNoBrainDataMessage, 0, 0);
    return;
  }
  ReadBrainData(file.get());
}

// brain.dat: for each brain "#BRAIN<n>", then "#NUMGAMES" and a count, then
// "#SECTIONS" and that many records of two lines: "key first last x y icon"
// and three wave names. A game's item count is last - first + 1.
void CPlayerStat::ReadBrainData(FILE* file) {
  if (file == nullptr) return;
  CBadFileNotice notice(kBrainDataName);
  for (int b = 1; b <= kNumBrains; ++b) {
    char tag[32];
    std::snprintf(tag, sizeof tag, "#BRAIN%d", b);
    const int numGames = FindBrainBlock(file, b, &notice);
    if (numGames < 0) continue;
    int found = 0;
    for (int g = 0; g < numGames; ++g) {
      char key[kKeyBufferSize];
      int first = 0;
      int last = 0;
      const int read = ScanFormat(file, "%s %d %d %d %d %s", {{key, sizeof key}, &first, &last});
      ScanFormat(file, "%s %s %s", {});
      if (read == 0) break;  // the end of the file
      ++found;
      if (read < 3) continue;
      const int index = FindStatGameIndex(key);
      if (!IsStatGameIndex(index)) {
        // Unknown keys and "CAVE_GAME" have no row here; they are not game 0.
        LogLine("CPlayerStat::ReadBrainData - skipped game ", key);
        continue;
      }
      const long long count = static_cast<long long>(last) - first + 1;
      SetItemCount(index, count < 0 ? 0 : count > kNumBrainItems ? kNumBrainItems : static_cast<int>(count));
    }
    if (found < numGames) notice.CountNotHeld((std::string(tag) + " #NUMGAMES").c_str(), numGames, found);
  }
}

int CPlayerStat::GetItemCount(int index) const {
  return IsStatGameIndex(index) ? m_Brain[static_cast<std::size_t>(index)].itemCount : 0;
}

void CPlayerStat::SetItemCount(int index, int count) {
  if (!IsStatGameIndex(index)) return;
  // The count indexes the 30 statuses, so it stays within them.
  m_Brain[static_cast<std::size_t>(index)].itemCount = count < 0 ? 0 : count > kNumBrainItems ? kNumBrainItems : count;
}

int CPlayerStat::GetItemStatus(int index, int item) const {
  if (!IsStatGameIndex(index) || !IsItem(item)) return 0;
  return m_Brain[static_cast<std::size_t>(index)].itemStatus[static_cast<std::size_t>(item)];
}

void CPlayerStat::SetItemStatus(int index, int item, int status) {
  if (!IsStatGameIndex(index) || !IsItem(item)) return;
  m_Brain[static_cast<std::size_t>(index)].itemStatus[static_cast<std::size_t>(item)] = status;
}

int CPlayerStat::AwardBrainItem(int index) {
  LogLine("=== CPlayerStat::AwardBrainItem() ", index);
  if (!IsStatGameIndex(index)) return 0;
  m_nNewItemFlag = 0;
  GameBrain& brain = m_Brain[static_cast<std::size_t>(index)];
  for (int i = 0; i < brain.itemCount; ++i) {
    int& status = brain.itemStatus[static_cast<std::size_t>(i)];
    if (status == kItemNotEarned) {
      status = kItemNew;
      m_nNewItemFlag = 1;
      return 1;
    }
  }
  // Everything is earned already: a seen item shows as new once more, so the
  // brain screen has something to show, but nothing new was earned.
  for (int i = 0; i < brain.itemCount; ++i) {
    int& status = brain.itemStatus[static_cast<std::size_t>(i)];
    if (status != kItemNew) {
      status = kItemNew;
      break;
    }
  }
  return 0;
}

int CPlayerStat::CountNewItems(int index) const {
  if (!IsStatGameIndex(index)) return 0;
  const GameBrain& brain = m_Brain[static_cast<std::size_t>(index)];
  int count = 0;
  for (int i = 0; i < brain.itemCount; ++i) count += brain.itemStatus[static_cast<std::size_t>(i)] == kItemNew;
  return count;
}

int CPlayerStat::CountSeenItems(int index) const {
  if (!IsStatGameIndex(index)) return 0;
  const GameBrain& brain = m_Brain[static_cast<std::size_t>(index)];
  int count = 0;
  for (int i = 0; i < brain.itemCount; ++i) count += brain.itemStatus[static_cast<std::size_t>(i)] == kItemSeen;
  return count;
}

int CPlayerStat::GetFirstGameWithNewItem() const {
  for (int g = 0; g < kNumStatGames; ++g) {
    for (int status : m_Brain[static_cast<std::size_t>(g)].itemStatus) {
      if (status == kItemNew) return g;
    }
  }
  return -1;
}

int CPlayerStat::MarkGameItemsSeen(int index) {
  if (!IsStatGameIndex(index)) return 0;
  GameBrain& brain = m_Brain[static_cast<std::size_t>(index)];
  for (int i = 0; i < brain.itemCount; ++i) {
    int& status = brain.itemStatus[static_cast<std::size_t>(i)];
    if (status == kItemNew) status = kItemSeen;
  }
  m_nNewItemFlag = 0;
  return 1;
}

int CPlayerStat::MarkAllItemsSeen() {
  for (int g = 0; g < kNumStatGames; ++g) MarkGameItemsSeen(g);
  m_nNewItemFlag = 0;
  return 1;
}

void CPlayerStat::SetBrainRewardStatus(int index, int status) {
  if (IsStatGameIndex(index)) m_Brain[static_cast<std::size_t>(index)].rewardStatus = status;
}

int CPlayerStat::GetBrainRewardStatus(int index) const {
  return IsStatGameIndex(index) ? m_Brain[static_cast<std::size_t>(index)].rewardStatus : 0;
}

int CPlayerStat::IsBrainCompletelyFilled(int index) const {
  return IsStatGameIndex(index) ? m_Brain[static_cast<std::size_t>(index)].completelyFilled : 0;
}

void CPlayerStat::SetBrainCompletelyFilled(int index) {
  if (IsStatGameIndex(index)) m_Brain[static_cast<std::size_t>(index)].completelyFilled = 1;
}

int CPlayerStat::HasFinishedBrain(int brain) const {
  return IsBrain(brain) ? m_HasFinishedBrain[static_cast<std::size_t>(brain)] : 0;
}

void CPlayerStat::SetHasFinishedBrain(int brain, int value) {
  if (IsBrain(brain)) m_HasFinishedBrain[static_cast<std::size_t>(brain)] = value;
}

int CPlayerStat::HasEarnedCertificate(int brain) const {
  return IsBrain(brain) && m_HasEarnedCertificate[static_cast<std::size_t>(brain)] != 0 ? 1 : 0;
}

void CPlayerStat::SetHasEarnedCertificate(int brain, int value) {
  if (IsBrain(brain)) m_HasEarnedCertificate[static_cast<std::size_t>(brain)] = value;
}
