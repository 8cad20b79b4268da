// The brain list: brain 3 of brain.dat, whose sections' rewards unlock the
// scenes one by one; the check picture coloured by what each section has
// earned; and the rewards given to the scenes.
#include <algorithm>
#include <array>
#include <cstdio>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "display/raster/raster.h"
#include "painting/composit/composit_game.h"
#include "platform/files.h"
#include "players/record/game_catalogue.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"

namespace {

constexpr int kBrainOfComposition = 3;
// The check picture's colours: an earned section, a finished one, and one
// that earned nothing yet.
enum CheckColour : int { kNoColour = 0, kEarnedColour = 1, kFinishedColour = 2, kOpenColour = 3 };

// Recolours `picture` through `mask` where both lie: a pixel whose mask
// value has a colour in `table` takes it. Rows are counted from the top of
// each (the picture is stored bottom row first, the mask top row first).
void RecolourThroughMask(CDib& picture, const CDib8& mask, const std::array<int, 256>& table) {
  if (picture.GetBits() == nullptr || picture.GetBytesPerPixel() != 2 || mask.GetBits() == nullptr) return;
  const uint16_t colours[] = {0, static_cast<uint16_t>(rl_packrgb(0, 255, 0)),
                              static_cast<uint16_t>(rl_packrgb(155, 155, 155)),
                              static_cast<uint16_t>(rl_packrgb(255, 255, 0))};
  const int width = std::min(picture.GetWidth(), mask.GetWidth());
  const int height = std::min(picture.GetHeight(), mask.GetHeight());
  auto* pixels = reinterpret_cast<uint16_t*>(picture.GetBits());
  for (int row = 0; row < height; ++row) {
    uint16_t* line = pixels + static_cast<size_t>(picture.GetHeight() - 1 - row) * picture.GetAlignedWidth();
    const uint8_t* values = mask.GetBits() + static_cast<size_t>(row) * mask.GetAlignedWidth();
    for (int x = 0; x < width; ++x) {
      const int colour = table[values[x]];
      if (colour != kNoColour) line[x] = colours[colour];
    }
  }
}

}  // namespace

void COMPOSITIONGAME::ReadBrainList() {
  LogLine("=== COMPOSITIONGAME::ReadBrainList()");
  m_Mask.LoadFromDataPath(kCheckMask);
  m_Check.LoadFile(kCheckPicture);
  char path[256];
  std::snprintf(path, sizeof path, kBrainData, GetLanguageFolder());
  platform::UniqueFile file(platform::OpenFile(path, "rt"));
  if (sApp != nullptr) sApp->DrawLoadingScene();
  CPlayerStat& record = *gpPlayerStat;
  record.MarkAllItemsSeen();
  m_BrainList.clear();
  if (!file) {
    LogLine("COMPOSITIONGAME::ReadBrainList - cannot open ", path);
    ShowMessageBox(kNoBrainDataMessage);
  } else {
    m_BrainList = ReadBrainSections(file.get(), kBrainOfComposition);
  }
  m_StatusCopy = Record().pictureStatus;
  GiveNewRewardsToSlots();
  ColourCheckPicture();
}

void COMPOSITIONGAME::GiveNewRewardsToSlots() {
  const CPlayerStat& record = *gpPlayerStat;
  size_t slot = 0;
  for (const BrainSection& item : m_BrainList) {
    if (record.GetBrainRewardStatus(item.statIndex) != kRewardEarned) continue;
    while (slot < m_StatusCopy.size() && Record().pictureStatus[slot] != 0) ++slot;
    if (slot >= m_StatusCopy.size()) {
      // Every picture is open: the reward waits (its status stays earned)
      // rather than taking a picture that is in use.
      LogLine("COMPOSITIONGAME::GiveNewRewardsToSlots - ", kNoRewardSlotLog, " for ", item.key);
      continue;
    }
    m_StatusCopy[slot] = 1;
    Record().pictureSource[slot] = item.key.substr(0, kPictureSourceSize - 1);
    LogLine("COMPOSITIONGAME::GiveNewRewardsToSlots - picture ", slot, " for ", item.key);
    ++slot;
  }
}

void COMPOSITIONGAME::ColourCheckPicture() {
  const CPlayerStat& record = *gpPlayerStat;
  std::array<int, 256> table{};
  for (const BrainSection& item : m_BrainList) {
    const int earned = record.CountNewItems(item.statIndex) + record.CountSeenItems(item.statIndex);
    const int reward = record.GetBrainRewardStatus(item.statIndex);
    const int colour = reward == kRewardEarned || reward == kRewardEarnedAndAssigned ? kEarnedColour
                       : reward == kRewardAssigned                                   ? kFinishedColour
                                                                                     : kOpenColour;
    for (int k = 0; k < earned; ++k) {
      const int value = item.first + k;
      if (value >= 0 && value < static_cast<int>(table.size())) table[static_cast<size_t>(value)] = colour;
    }
  }
  RecolourThroughMask(m_Check, m_Mask, table);
}

void COMPOSITIONGAME::AssignRewards() {
  CPlayerStat& record = *gpPlayerStat;
  for (size_t slot = 0; slot < m_StatusCopy.size(); ++slot) {
    const std::string& source = Record().pictureSource[slot];
    if (source == kUndefinedPictureSource) continue;
    const int game = FindStatGameIndex(source.c_str());
    if (!IsStatGameIndex(game) || record.GetBrainRewardStatus(game) != kRewardEarned) continue;
    Record().pictureStatus[slot] = m_StatusCopy[slot];
    record.SetBrainRewardStatus(game, kRewardEarnedAndAssigned);
    LogLine("set brain reward status as EARNED & ASSIGNED ", game, " (", source, ")");
  }
}

void COMPOSITIONGAME::UnlockAllByIndex() {
  CPlayerStat& record = *gpPlayerStat;
  for (size_t slot = 0; slot < m_StatusCopy.size(); ++slot) {
    if (Record().pictureStatus[slot] == 0) Record().pictureStatus[slot] = 1;
    m_StatusCopy[slot] = Record().pictureStatus[slot];
  }
  // The list may hold a seventh item; the pictures are six.
  const size_t items = std::min(m_BrainList.size(), m_StatusCopy.size());
  for (size_t i = 0; i < items; ++i) {
    Record().pictureSource[i] = m_BrainList[i].key.substr(0, kPictureSourceSize - 1);
    record.SetBrainRewardStatus(m_BrainList[i].statIndex, kRewardEarnedAndAssigned);
  }
  LogLine("COMPOSITIONGAME::UnlockAllByIndex - ", items, " pictures named");
}

bool COMPOSITIONGAME::AnyItemWithReward(std::initializer_list<int> statuses) const {
  return std::any_of(m_BrainList.begin(), m_BrainList.end(), [&](const BrainSection& item) {
    const int reward = gpPlayerStat->GetBrainRewardStatus(item.statIndex);
    return std::find(statuses.begin(), statuses.end(), reward) != statuses.end();
  });
}

bool COMPOSITIONGAME::EveryItemWithReward(int status) const {
  return !m_BrainList.empty() && std::all_of(m_BrainList.begin(), m_BrainList.end(), [&](const BrainSection& item) {
    return gpPlayerStat->GetBrainRewardStatus(item.statIndex) == status;
  });
}
