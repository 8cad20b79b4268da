// The sound lotto's play rules: a category's twelve cards drawn in random
// order and dealt as two sets of six, the order the six sounds are asked
// in, judging a clicked card, the lids after two wrong answers, and what a
// finished set earns.
#include <algorithm>
#include <cstdio>

#include "common/debug_log.h"
#include "play/lotto/lotto_game.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"

using namespace lotto;

namespace {

bool IsCategory(int category) { return category >= 0 && category < kCategories; }
bool IsCardIndex(int card) { return card >= 0 && card < kCardsPerCategory; }

}  // namespace

// The mirror pairs card k with 11 - k, for example 0 with 11 and 5 with 6. With an even number of
// cards no card is its own mirror, which LoadGraphicsCards relies on to show each card with
// another card's picture.
void LLOTTOGAME::InitializeGameArrays() {
  for (int k = 0; k < kCardsPerCategory; ++k) m_nMirror[static_cast<size_t>(k)] = kCardsPerCategory - 1 - k;
  for (int c = 0; c < kCategories; ++c) {
    for (int k = 0; k < kCardsPerCategory; ++k) {
      m_nCardSound[static_cast<size_t>(c)][static_cast<size_t>(k)] = CardSoundId(c, k);
      m_nRewardSound[static_cast<size_t>(c)][static_cast<size_t>(k)] = RewardSoundId(c, k);
    }
  }
}

// Draws the whole category at once into the saved progress: the first six entries are set 0, the
// last six set 1. AssignCardsForSet must run afterwards to bring the new order onto the board.
void LLOTTOGAME::RandomSortCards() {
  if (!IsCategory(m_nCategory)) return;
  const std::vector<int> order = DrawOrder(kCardsPerCategory, m_Random);
  std::copy(order.begin(), order.end(), m_Progress.m_nCardOrder[static_cast<size_t>(m_nCategory)].begin());
}

// Rearranges only entries 6 to 11, the second set, so the cards of the first set stay as they were
// dealt.
void LLOTTOGAME::ShuffleCards() {
  if (!IsCategory(m_nCategory)) return;
  CardOrder& order = m_Progress.m_nCardOrder[static_cast<size_t>(m_nCategory)];
  // The draws read from this copy, because writing into the order in place would lose cards that
  // later slots still have to receive.
  const CardOrder old = order;
  std::array<bool, kSlots> used{};
  for (int i = 0; i < kSlots; ++i) {
    // No card stays in its slot, except where the last slot has only its
    // own card left.
    const bool last = i == kSlots - 1;
    const int r = last ? DrawItem(used, m_Random, i, {}, 0)
                       : DrawItem(used, m_Random, i, [](int position, int item) { return item != position; });
    // With r = 2 drawn for slot 0, the card from old entry 8 moves to entry 6.
    order[static_cast<size_t>(kSlots + i)] = old[static_cast<size_t>(kSlots + r)];
  }
}

// Changes nothing but each card's Sel; SetupCards has to follow, since it turns Sel into pictures
// and sounds. Set 1 reads from entry 6, any other value from entry 0.
void LLOTTOGAME::AssignCardsForSet() {
  if (!IsCategory(m_nCategory)) return;
  const CardOrder& order = m_Progress.m_nCardOrder[static_cast<size_t>(m_nCategory)];
  const int first = m_nCardSet == 1 ? kSlots : 0;
  for (int i = 0; i < kSlots; ++i) m_Cards[static_cast<size_t>(i)].Sel = order[static_cast<size_t>(first + i)];
}

void LLOTTOGAME::SetupCards() {
  LoadGraphicsCards();
  for (int i = 0; i < kSlots; ++i) {
    CLLottoCard& card = m_Cards[static_cast<size_t>(i)];
    card.m_nCategory = m_nCategory;
    card.m_nCardSet = m_nCardSet;
    card.SetXY(kSlotPositions[static_cast<size_t>(i)].x, kSlotPositions[static_cast<size_t>(i)].y);
    card.m_nWidth = kCardWidth;
    card.m_nHeight = kCardHeight;
    card.m_nOrigX = card.m_nX;
    card.m_nOrigY = card.m_nY;
    // A card whose Sel is out of range keeps the sound ids it had before.
    if (IsCategory(m_nCategory) && IsCardIndex(card.Sel)) {
      card.m_nSoundId = m_nCardSound[static_cast<size_t>(m_nCategory)][static_cast<size_t>(card.Sel)];
      card.m_nRewardSoundId = m_nRewardSound[static_cast<size_t>(m_nCategory)][static_cast<size_t>(card.Sel)];
    }
  }
}

void LLOTTOGAME::LoadGraphicsCards() {
  if (!IsCategory(m_nCategory)) return;
  const size_t c = static_cast<size_t>(m_nCategory);
  // Pictures are loaded the first time a category comes onto the board, twelve patterns and twelve
  // pictures, and are kept for later sets.
  if (!m_bCategoryLoaded[c]) {
    for (int k = 0; k < kCardsPerCategory; ++k) {
      m_Patterns[c][static_cast<size_t>(k)].SetSprite1(PatternPictureFile(m_nCategory, k).c_str(), 0, 0, 0, k, 0);
    }
    if (sApp != nullptr) sApp->DrawLoadingScene();
    for (int k = 0; k < kCardsPerCategory; ++k) {
      m_Pictures[c][static_cast<size_t>(k)].SetSprite1(CardPictureFile(m_nCategory, k).c_str(), 0, 0, 0, k, 0);
    }
    if (sApp != nullptr) sApp->DrawLoadingScene();
    m_bCategoryLoaded[c] = 1;
  }
  // The cards only point into the game's sprite arrays and own no pictures. The current image is
  // filled in only where it is null, so SetupNewGame clears it to get the mirrored picture, card 6
  // showing picture 5.
  for (CLLottoCard& card : m_Cards) {
    if (!IsCardIndex(card.Sel)) continue;
    const size_t sel = static_cast<size_t>(card.Sel);
    card.m_pPattern = &m_Patterns[c][sel];
    card.m_pPicture = &m_Pictures[c][sel];
    // The opening shows each card with another card's picture.
    if (card.m_pCurrentImage == nullptr) card.m_pCurrentImage = &m_Pictures[c][static_cast<size_t>(m_nMirror[sel])];
    card.m_bVisible = 1;
  }
}

// Takes the sound ids from the cards on the board, so SetupCards must have run for this set. If
// slots[0] is 4, the card in slot 4 is asked first.
void LLOTTOGAME::RandomSortSounds() {
  m_nSoundListIndex = 0;
  const std::vector<int> slots = DrawOrder(kSlots, m_Random);
  for (int i = 0; i < kSlots; ++i) {
    m_nSoundList[static_cast<size_t>(i)] = m_Cards[static_cast<size_t>(slots[static_cast<size_t>(i)])].m_nSoundId;
  }
  LogLine("LLOTTOGAME::RandomSortSounds - asked slots ", slots[0], " ", slots[1], " ", slots[2], " ", slots[3], " ",
          slots[4], " ", slots[5]);
}

void LLOTTOGAME::SetupCardFlipOrder() {
  const std::vector<int> slots = DrawOrder(kSlots, m_Random);
  std::copy(slots.begin(), slots.end(), m_nFlipOrder.begin());
}

void LLOTTOGAME::ResetCategoryButtons() {
  for (CButtonMouseOver& button : m_Buttons) {
    button.Reset();
    button.ButtonUp();
  }
}

// Category 2 is button 3, as button 0 is the sound button. Callers run ResetCategoryButtons first,
// so that the previous category's button does not stay down.
void LLOTTOGAME::PressCategoryButton(int category) {
  if (!IsCategory(category)) return;
  m_Buttons[static_cast<size_t>(kFirstCategoryButton + category)].ButtonDown(0);
}

// Moves on by one sound, and by a set or a category where the last one is used up. Callers that
// want a new category at once set the index to kSlots and the set to kSets beforehand, so that
// both limits are passed.
void LLOTTOGAME::SetupNextCardMatch() {
  ++m_nSoundListIndex;
  // Indexes 1 to 5 stay within the set and leave the board alone; the step from 5 to 6 ends it.
  if (m_nSoundListIndex < kSlots) return;
  ++m_nCardSet;
  if (m_nCardSet >= kSets) {
    m_nCardSet = 0;
    // Category 3 wraps to 0, and -1 also becomes 0, so a caller may store the wanted category
    // minus one.
    m_nCategory = IsCategory(m_nCategory + 1) ? m_nCategory + 1 : 0;
    const size_t c = static_cast<size_t>(m_nCategory);
    if (m_Progress.m_bInterrupted[c] && !IsUndrawn(m_Progress.m_nCardOrder[c])) {
      // Back to the second set it was left in, its cards rearranged.
      m_nCardSet = 1;
      ShuffleCards();
    } else {
      RandomSortCards();
    }
    ResetCategoryButtons();
    PressCategoryButton(m_nCategory);
  } else if (m_nCardSet == 1) {
    m_bSecondSetAnnouncement = 1;
  }
  m_nWrongInARow = 0;
  // The order matters: AssignCardsForSet fills Sel, SetupCards derives the sound ids from it, and
  // RandomSortSounds reads those ids.
  for (CLLottoCard& card : m_Cards) card.Reset();
  AssignCardsForSet();
  SetupCards();
  RandomSortSounds();
  LogLine("LLOTTOGAME::SetupNextCardMatch - category ", m_nCategory, " set ", m_nCardSet);
}

// Deals a fixed board straight into Sel and leaves the saved card orders untouched.
void LLOTTOGAME::SetupDemo() {
  m_nCategory = 0;
  m_nCardSet = 0;
  ResetCategoryButtons();
  PressCategoryButton(0);
  // The demonstration's set: the lamb (card 6) in slot 2 is asked.
  constexpr std::array<int, kSlots> kDemoCards{0, 3, 6, 1, 4, 11};
  constexpr int kDemoAskedCard = 6;
  for (int i = 0; i < kSlots; ++i) m_Cards[static_cast<size_t>(i)].Sel = kDemoCards[static_cast<size_t>(i)];
  SetupCards();
  // Only one sound is asked here; the other entries stay -1, which JudgeCard never accepts as a
  // match.
  m_nSoundList.fill(-1);
  m_nSoundList[0] = m_nCardSound[0][kDemoAskedCard];
  m_nSoundListIndex = 0;
}

int LLOTTOGAME::AskedSound() const {
  if (m_nSoundListIndex < 0 || m_nSoundListIndex >= kSlots) return -1;
  return m_nSoundList[static_cast<size_t>(m_nSoundListIndex)];
}

// Judges m_nCurrentCard against the asked sound and updates the counters. The sound index is not
// advanced here; that is left to SetupNextCardMatch.
LLOTTOGAME::Judgement LLOTTOGAME::JudgeCard() {
  if (m_nCurrentCard < 0 || m_nCurrentCard >= kSlots) return Judgement::kWrong;
  CLLottoCard& card = m_Cards[static_cast<size_t>(m_nCurrentCard)];
  // The test for a non-negative id keeps a card without a sound from matching when AskedSound
  // returns -1.
  if (card.m_nSoundId >= 0 && card.m_nSoundId == AskedSound()) {
    // Only index 5 passes this test, since kSlots - 2 is 4.
    if (m_nSoundListIndex > kSlots - 2) {
      // The set's sixth sound: a brain item.
      m_bBrainPower = 1;
      if (gpPlayerStat != nullptr) gpPlayerStat->AwardBrainItem(kStatsIndex);
    }
    m_bFirstTimePlaying = 0;
    m_nWrongInARow = 0;
    ++m_nCorrectTotal;
    for (CLLottoCard& other : m_Cards) other.m_pLid = nullptr;
    card.m_bMatched = 1;
    CAnimationMT& flip = m_FlipAnims[static_cast<size_t>(m_nCurrentCard)];
    flip.SetCurrentFrame(flip.m_nFirstFrame);
    flip.m_bAnimating = 1;
    flip.m_bVisible = 1;
    return Judgement::kMatch;
  }
  ++m_nWrongInARow;
  ++m_nWrongTotal;
  // Only the second wrong answer in a row lays lids. A third one returns kWrong and leaves them as
  // they are, until a match clears both the run and the lids.
  if (m_nWrongInARow == 2) {
    SetupCardLids();
    return Judgement::kWrongSecondInARow;
  }
  return Judgement::kWrong;
}

// A click on a lid counts towards the total but not towards the run of wrong answers, so it cannot
// cause new lids.
void LLOTTOGAME::CountLidClick() { ++m_nWrongTotal; }

void LLOTTOGAME::SetupCardLids() {
  for (CLLottoCard& card : m_Cards) card.m_pLid = nullptr;
  const int unmatched =
      static_cast<int>(std::count_if(m_Cards.begin(), m_Cards.end(), [](const CLLottoCard& c) { return !c.m_bMatched; }));
  // Two cards have to stay open, so six unmatched cards get four lids, three get one, and two or
  // fewer get none.
  if (unmatched < 3) return;
  const std::vector<int> slots = DrawOrder(kSlots, m_Random);
  int pictureIndex = m_Random() % kLidPictures;
  // The remainder takes the sign of the drawn number: -3 % 5 is -3 and becomes 2.
  if (pictureIndex < 0) pictureIndex += kLidPictures;
  CMySpriteMT* lid = &m_Lids[static_cast<size_t>(pictureIndex)];
  const int asked = AskedSound();
  // Two unmatched cards stay open, and the asked one is always one of them.
  for (int laid = 0; laid < unmatched - 2; ++laid) {
    // Each pass lays one lid on the first slot in random order that is unmatched, still open and
    // not the asked card.
    for (const int slot : slots) {
      CLLottoCard& card = m_Cards[static_cast<size_t>(slot)];
      if (card.m_bMatched || card.m_pLid != nullptr || card.m_nSoundId == asked) continue;
      card.m_pLid = lid;
      LogLine("LLOTTOGAME::SetupCardLids - a lid on slot ", slot);
      break;
    }
  }
}

void LLOTTOGAME::EarnSetReward() {
  if (!IsCategory(m_nCategory) || (m_nCardSet != 0 && m_nCardSet != 1)) return;
  const size_t c = static_cast<size_t>(m_nCategory);
  int& state = m_Progress.m_nRewardState[c][static_cast<size_t>(m_nCardSet)];
  // Cleared before the early return below, so replaying a second set that was already rewarded
  // also ends the interrupted state.
  if (m_nCardSet == 1) m_Progress.m_bInterrupted[c] = 0;
  // A set is rewarded once; any state other than kSetRewardNone is left as it is.
  if (state != kSetRewardNone) return;
  state = kSetRewardJustEarned;
  if (m_nCardSet == 1) {
    // Counted once per category, so the count stays within 0-5.
    ++m_Progress.m_nCategoryFini;
    if (m_Progress.m_nCategoryFini == kCategories) m_bGameCompleted = 1;
  }
}

void LLOTTOGAME::SetupNewGame() {
  m_Hand.Show();
  m_bExitAllowed = 1;
  m_nCurrentCard = -1;
  m_bAnnouncement = 1;
  // Index and set are put past their ends, so that SetupNextCardMatch goes straight to choosing a
  // category.
  m_nSoundListIndex = kSlots;
  m_nCardSet = kSets;
  SetupCardFlipOrder();
  for (CLLottoCard& card : m_Cards) card.m_pCurrentImage = nullptr;
  ResetCategoryButtons();
  for (CButtonMouseOver& disc : m_Discs) disc.Reset();
  if (!m_bFirstTimePlaying) {
    // One category back, so that moving on resumes the saved one (at its
    // second set when it was left there).
    m_nCategory -= 1;
    SetupNextCardMatch();
  } else {
    SetupDemo();
  }
  StartOpening();
}
