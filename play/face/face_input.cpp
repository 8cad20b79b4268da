// The face game's clicks, pointing and keys.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/face/face_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"

namespace {

constexpr unsigned kSpace = ' ';
constexpr unsigned kEscape = 27;

}  // namespace

// With input off the click is dropped. In play and in the welcome back the soldier is asked first;
// otherwise the click goes to the handler the current screen has set.
void FACEGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bInputEnabled) return;
  const platform::Point point{x, y};
  if (m_Steps.IsStep(&FACEGAME::PlayStep) || m_Steps.IsStep(&FACEGAME::WelcomeBackStep)) {
    // The soldier: while he walks off a click brings him back; a click on
    // him leaves.
    if (m_Soldier.IsAway()) {
      // This click is used up by calling him back, so it can't also choose a face.
      m_Soldier.Toggle();
      return;
    }
    if (m_Soldier.IsHitBy(point)) {
      Leave(true);
      return;
    }
  }
  (this->*m_pClickHandler)(point);
}

// Not held back by m_bInputEnabled: a screen that wants no pointing must set the move handler to
// NoPoint, as the introduction does.
void FACEGAME::HandleMouseMove(uint32_t, int x, int y) { (this->*m_pMoveHandler)(platform::Point{x, y}); }

void FACEGAME::ClickWelcomeBack(const platform::Point& point) {
  if (!m_Bee.IsHitBy(point)) return;
  // The welcome voice is cut off first, so that it doesn't run on into the introduction.
  StopSoundQueue();
  PlaySoundSlot(kClickSound);
  StartIntroduction();
}

// Tries the champions button, the gallery arrows, the faces and the found parts in that order; the
// first hit ends the search.
void FACEGAME::ClickPlay(const platform::Point& point) {
  // The introduction installs this handler too while its own steps run, so the step is checked
  // here as well.
  if (!m_bInputEnabled || !m_Steps.IsStep(&FACEGAME::PlayStep)) return;
  if (m_ChampionsButton.IsHitBy(point)) {
    ShowChampions();
    return;
  }
  if (m_Gallery.HandleClick(point) != CFaceGallery::Click::kMissed) {
    PlaySoundSlot(kClickSound);
    return;
  }
  CFaceFace* face = FaceAt(point);
  if (face == nullptr) {
    // A click on the text of a found part says it again.
    for (auto& column : m_Faces) {
      for (CFaceFace& found : column) {
        if (!found.m_bChosen) continue;
        const FaceBox& box = m_Layout.answerBox;
        const bool start = found.m_nColumn == kFaceStartColumn;
        // The underscores belong to the measured text, so a click on them counts too: a start part
        // "m" is measured as "m____", an end part "ar" as "____ar".
        const std::string text = start ? found.m_Part + "____" : "____" + found.m_Part;
        int left = 0, right = 0, top = 0, bottom = 0;
        m_BlackFont.GetStringRect(text.c_str(), box.left, box.top, box.width, box.height, start ? 0 : 2, 1, left,
                                  right, top, bottom);
        if (point.x >= left && point.x < right && point.y >= top && point.y < bottom) {
          found.SayPartAfterClick(kClickSound);
          return;
        }
      }
    }
    if (m_Level.m_bA) SayWord();
    return;
  }
  FaceClicked(*face);
}

void FACEGAME::HoverPlay(const platform::Point& point) {
  const std::string word = m_Gallery.WordAt(point);
  // The word is said on a change only, so resting on it doesn't repeat it. Moving off sets
  // m_PointedWord to "", and coming back says it again.
  if (word != m_PointedWord) {
    m_PointedWord = word;
    if (!word.empty()) PlaySoundQueue(1, ("audio\\face\\l" + word + ".wav").c_str());
  }
  if (!m_Level.m_bB) return;
  for (auto& column : m_Faces) {
    for (CFaceFace& face : column) {
      if (face.HitTest(point)) {
        face.SayPart();
      } else {
        // Each face not under the pointer is released, which lets it speak at the next pointing.
        face.Unpoint();
      }
    }
  }
}

void FACEGAME::ClickChampions(const platform::Point&) {
  // For the first 2000 ms clicks are ignored, so that a stray one can't close the board unseen.
  // Escape does not wait for this.
  if (m_Gate.m_nStepClock < kChampionsMinShow) return;
  CloseChampions();
}

void FACEGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (character == kEscape) {
    // The two screens are checked before m_bLeaving because they can be part of leaving, and
    // Escape must still get past them then.
    if (m_Steps.IsStep(&FACEGAME::ChampionsStep)) {
      CloseChampions();
      return;
    }
    if (m_Steps.IsStep(&FACEGAME::RewardStep)) {
      FinishLeaving();
      return;
    }
    if (m_bLeaving) return;
    Leave(false);
    return;
  }
  if (sDebugKeys) DebugKey(character);
}

void FACEGAME::DebugKey(unsigned int character) {
  if (m_bLeaving) return;
  switch (std::toupper(static_cast<int>(character))) {
    case '\\':
    case '|':
      m_bDebugOverlay = !m_bDebugOverlay;
      return;
    case 'N':
      NewPuzzle();
      return;
    case 'S':
      // After the last section it starts again with the first.
      if (!m_Words.NextSection()) m_Words.FirstSection();
      NewPuzzle();
      return;
    case 'U':
    case 'D':
      // The counts are emptied so that answers given at the old level don't count towards the new
      // one.
      m_Counts = FaceLevelCounts{};
      if (std::toupper(static_cast<int>(character)) == 'U') {
        m_Level.LevelUp();
      } else {
        m_Level.LevelDown();
      }
      LogLine("FACEGAME::DebugKey - level ", m_Level.m_nLevel);
      NewPuzzle();
      return;
    case 'V':
      if (gpPlayerStat != nullptr) ShowReward();
      return;
    case 'W':
      StartWordBuilt();
      return;
    default:
      return;
  }
}
