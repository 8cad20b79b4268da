// The three columns of the play screen: the critter each shows, stepping
// them, finding a critter in them, and the pictures kept for them.
#include "common/debug_log.h"
#include "common/message_box.h"
#include "play/crit/crit_game.h"

// Each column holds its own order of the critters in m_Order and a position in it in m_Index;
// Shown joins the two into a critter, and ShownColumns gives catalogue indices that can be
// compared across columns. Nothing is checked against the bounds here, so positions must stay
// within 0 to m_nCount - 1, as StepColumn and SetLargeCritterPictureToThisCritter keep them.
CCritObject* CRITGAME::Shown(CritStrip strip) const {
  const auto column = static_cast<size_t>(strip);
  return m_Order[column][static_cast<size_t>(m_Index[column])];
}

CritColumns CRITGAME::ShownColumns() const {
  return {Shown(CritStrip::kHead)->Index(), Shown(CritStrip::kBody)->Index(), Shown(CritStrip::kTail)->Index()};
}

bool CRITGAME::StripsMatch() const {
  const CritColumns shown = ShownColumns();
  return shown.head == shown.body && shown.body == shown.tail;
}

void CRITGAME::StepColumn(CritStrip strip) {
  int& index = m_Index[static_cast<size_t>(strip)];
  // With 5 critters, position 4 steps on to 0.
  index = WrapCritIndex(index + 1, m_nCount);
}

int CRITGAME::SetLargeCritterPictureToThisCritter(CCritObject* critter) {
  // Collected apart from m_Index, so that a critter missing from one column leaves all three
  // columns as they were.
  std::array<int, kCritStrips> found{-1, -1, -1};
  for (size_t column = 0; column < m_Order.size(); ++column) {
    for (int i = 0; i < m_nCount; ++i) {
      if (m_Order[column][static_cast<size_t>(i)] == critter) found[column] = i;
    }
  }
  for (const int at : found) {
    if (at < 0) {
      ShowMessageBox("ERROR: SetLargeCritterPictureToThisCritter\n\nI can't seem to find that critter.");
      return 0;
    }
  }
  m_Index = found;
  return 1;
}

void CRITGAME::FreeHiddenPictures() {
  for (int i = 0; i < m_nCount; ++i) {
    CCritObject* critter = &m_Critters[static_cast<size_t>(i)];
    // One picture serves all three strips, so a critter showing in even a single column keeps it.
    if (critter == Shown(CritStrip::kHead) || critter == Shown(CritStrip::kBody) ||
        critter == Shown(CritStrip::kTail)) {
      continue;
    }
    critter->FreePicture();
  }
  LogLine("CRITGAME::FreeHiddenPictures - ", m_Shared.picturesLoaded, " pictures kept");
}
