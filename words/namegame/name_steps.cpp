// The name game's steps: the waits, the opening, and the three stages of a
// continent with their prompts, answers and repeats, then the continent's end.
#include <cstdio>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/leave_game.h"
#include "words/namegame/name_game.h"

namespace {

constexpr const char* kPraiseAfterPortrait[] = {"audio\\a45030.wav", "audio\\a45030a.wav", "audio\\a45031.wav",
                                                "audio\\a45032.wav"};
constexpr const char* kLetterStageOpeners[] = {"audio\\a45039.wav", "audio\\a45040.wav", "audio\\a45042.wav"};
constexpr const char* kLetterPraise[] = {"audio\\a45044.wav", "audio\\a45045.wav", "audio\\a45046.wav",
                                         "audio\\a45047.wav"};
constexpr const char* kMapPrompts[] = {"audio\\a45051.wav", "audio\\a45052.wav", "audio\\a45053.wav"};

// The portrait stage's second prompt line: a45022, a45023 twice as likely, a45024.
const char* PortraitAsk(int pick) {
  // Callers pass rand() & 3, so picks 1 and 2 both fall through to the last return.
  if (pick == 0) return "audio\\a45022.wav";
  if (pick == 3) return "audio\\a45024.wav";
  return "audio\\a45023.wav";
}

}  // namespace

// ---- Step machinery -------------------------------------------------------------

void NAMEGAME::WaitForGuideThen(Step next, Step then) {
  m_Steps.ReturnToStepBeforeWait();
  m_Steps.AfterFlight(m_Moth, next, then);
}

// Draws and then tests the prompt clock. Input opens at kOpeningInputAfter, and at
// kOpeningPromptAfter the introduction is spoken and FirstPrompt is set to follow it.
void NAMEGAME::OpeningStep() {
  DrawScene();
  if (!m_bInputEnabled && m_nPromptClock >= kOpeningInputAfter) m_bInputEnabled = 1;
  if (m_nPromptClock < kOpeningPromptAfter) return;
  m_pClick = &NAMEGAME::PortraitClick;
  // Input closes again so that no click is taken while the continent's introduction is spoken.
  // PortraitPrompt reopens it.
  m_bInputEnabled = 0;
  Say({m_World.Continent().introVoice});
  SetStep(&NAMEGAME::IdleStep);
  m_Steps.PlayThenStep(&NAMEGAME::FirstPrompt);
}

// The waiting step shared by all three stages. Each prompt sets m_pRepeat, zeroes the clock, opens
// input and then installs this step, so the repeat heard is the one belonging to the latest
// prompt.
void NAMEGAME::PromptStep() {
  DrawScene();
  if (!m_bInputEnabled || m_nPromptClock < kRepeatAfter || m_pRepeat == nullptr) return;
  // PortraitRepeat and MapRepeat leave the clock alone, so it must be zeroed here. Otherwise the
  // repeat would be spoken again the next time this step runs.
  m_nPromptClock = 0;
  (this->*m_pRepeat)();
}

// ---- Portrait stage -----------------------------------------------------------------

void NAMEGAME::FirstPrompt() {
  m_nStage = CNameWorld::kPortraitStage;
  m_pClick = &NAMEGAME::PortraitClick;
  NextPortraitArea();
}

void NAMEGAME::NextPortraitArea() {
  // The old portrait must be hidden before NextArea, because Portrait() follows the selected area
  // and would give the new area's portrait afterwards.
  if (m_World.HasContinent() && m_World.SelectedArea() >= 0) m_World.Portrait().Hide();
  if (!m_World.NextArea()) {
    PortraitStageEnd();
    return;
  }
  PortraitPrompt();
}

void NAMEGAME::PortraitPrompt() {
  m_nPromptClock = 0;
  CGameObject& portrait = m_World.Portrait();
  // LoadStrip leaves the range at both frames. Holding it at frame 0 keeps the second frame back
  // until PortraitRightEnd.
  portrait.SetFrameRange(0, 0);
  portrait.Show();
  const std::string name = NameClip(m_World.AskedPerson());
  LogLine("NAMEGAME::PortraitPrompt - area ", m_World.Asked().name, " person ", m_World.AskedPerson());
  // An odd pick opens with a45021, an even one with a45020. The person's name is spoken twice,
  // once after each half of the question.
  Say({(Pick(2) & 1) ? "audio\\a45021.wav" : "audio\\a45020.wav", name, PortraitAsk(std::rand() & 3), name});
  m_bInputEnabled = 1;
  m_pRepeat = &NAMEGAME::PortraitRepeat;
  SetStep(&NAMEGAME::PromptStep);
}

// Only the second half of the question is repeated. Input, clock and step are left as they are,
// since PromptStep is still running.
void NAMEGAME::PortraitRepeat() {
  const std::string name = NameClip(m_World.AskedPerson());
  Say({PortraitAsk(std::rand() & 3), name});
}

void NAMEGAME::PortraitRight() {
  ++m_nRight;
  PlaySoundOn(sDirectSound, kNameClickSound);
  // The mark goes on the selected area, so it must be set before NextPortraitArea moves the
  // selection on.
  m_World.MarkFound(m_World.SelectedArea());
  LogLine("NAMEGAME::PortraitRight - ", m_World.Asked().name);
  Say({NameLetterClip(m_World.Asked().letter), "audio\\a45029.wav"});
  // Besides stopping clicks, this keeps PromptStep from repeating the question over the praise,
  // since it tests the same flag.
  m_bInputEnabled = 0;
  m_Steps.PlayThenStep(&NAMEGAME::PortraitRightEnd);
}

void NAMEGAME::PortraitRightEnd() {
  m_World.ShowPortraitSecondFrame();
  Say({"audio\\nding.wav", kPraiseAfterPortrait[std::rand() & 3], "audio\\npause.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::NextPortraitArea);
}

void NAMEGAME::PortraitStageEnd() {
  LogLine("NAMEGAME::PortraitStageEnd");
  m_bInputEnabled = 0;
  Say({(std::rand() & 1) ? "audio\\a45034.wav" : "audio\\a45033.wav", "audio\\a45035.wav"});
  SetStep(&NAMEGAME::IdleStep);
  m_Steps.PlayThenStep(&NAMEGAME::StartLetterStage);
}

// ---- Letter stage ------------------------------------------------------------------

void NAMEGAME::StartLetterStage() {
  LogLine("NAMEGAME::StartLetterStage");
  m_nStage = CNameWorld::kLetterStage;
  m_pClick = &NAMEGAME::LetterClick;
  // The portrait stage has used up its order. Without the new order and restarted position set
  // here, NextLetterArea would find nothing left and go straight to the map stage.
  m_World.PrepareLetterStage();
  NextLetterArea();
}

// Runs once for each area of the letter stage and starts the map stage when the order is used up.
// The figures are loaded after NextArea because their letters come from the asked area.
void NAMEGAME::NextLetterArea() {
  if (!m_World.NextArea()) {
    StartMapStage();
    return;
  }
  m_World.LoadFigures();
  if (!Record().hasSeenSecondDemo) {
    // Set before the demo starts, so the demo counts as seen even when it is not watched to its
    // end.
    Record().hasSeenSecondDemo = 1;
    SecondDemo();
    return;
  }
  Say({kLetterStageOpeners[Pick(3)]});
  SetStep(&NAMEGAME::IdleStep);
  m_Steps.PlayThenStep(&NAMEGAME::LetterPromptFirst);
}

// Puts the cursor 50 pixels into the asked area: a world left of 100 and an area x of 200 give
// 350. m_Mouse is set to the same point so that the game's own copy agrees with the cursor.
void NAMEGAME::LetterPromptFirst() {
  const NameArea& area = m_World.Asked();
  const platform::Point at{m_World.World().left + area.x + 50, m_World.World().top + area.y + 50};
  platform::SetCursorPos(at.x, at.y);
  m_Mouse = at;
  LetterPrompt();
}

void NAMEGAME::LetterPrompt() {
  m_nPromptClock = 0;
  LogLine("NAMEGAME::LetterPrompt - area ", m_World.Asked().name, " letter ", m_World.Asked().letter);
  Say({"audio\\a45042.wav"});
  m_bInputEnabled = 1;
  // This prompt is its own repeat. LetterPromptFirst is not used for that, so a repeat does not
  // pull the cursor away from the player.
  m_pRepeat = &NAMEGAME::LetterPrompt;
  SetStep(&NAMEGAME::PromptStep);
}

void NAMEGAME::LetterRight() {
  // The demo goes through the same answer path, but its answers must not count as the player's.
  if (!m_bInDemo) ++m_nRight;
  PlaySoundOn(sDirectSound, kNameClickSound);
  Say({kLetterPraise[std::rand() & 3]});
  m_bInputEnabled = 0;
  m_Steps.PlayThenStep(&NAMEGAME::LetterRightSay);
}

void NAMEGAME::LetterRightSay() {
  Say({"audio\\nltp.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::LetterVideo);
}

void NAMEGAME::LetterVideo() {
  const NameArea& area = m_World.Asked();
  Say({NameAfterVideoClip(area.name), "audio\\npause2.wav"});
  // VideoStep moves on only when both the video and the sound queue have finished, so the name
  // queued above is heard in full even if the video is short or cannot be opened.
  PlayLetterVideo(NameLetterVideo(area.letter), m_bInDemo ? &NAMEGAME::SecondDemoEnd : &NAMEGAME::AfterLetterVideo);
}

void NAMEGAME::AfterLetterVideo() {
  // Must come before NextLetterArea, which changes the selected area.
  m_World.MarkLetterDone(m_World.SelectedArea());
  NextLetterArea();
}

// ---- Map stage -------------------------------------------------------------------

void NAMEGAME::StartMapStage() {
  LogLine("NAMEGAME::StartMapStage");
  m_nStage = CNameWorld::kMapStage;
  m_pClick = &NAMEGAME::MapClick;
  m_bInputEnabled = 0;
  // Builds the map stage's order and restarts the position, so it has to run before NextMapArea.
  m_World.LoadMap();
  Say({m_World.Continent().mapVoice});
  SetStep(&NAMEGAME::IdleStep);
  m_Steps.PlayThenStep(&NAMEGAME::NextMapArea);
}

void NAMEGAME::NextMapArea() {
  if (!m_World.NextArea()) {
    MapStageEnd();
    return;
  }
  MapPrompt();
}

void NAMEGAME::MapPrompt() {
  m_nPromptClock = 0;
  LogLine("NAMEGAME::MapPrompt - area ", m_World.Asked().name);
  MapRepeat();
  m_bInputEnabled = 1;
  m_pRepeat = &NAMEGAME::MapRepeat;
  SetStep(&NAMEGAME::PromptStep);
}

void NAMEGAME::MapRepeat() { Say({kMapPrompts[Pick(3)], NameClip(m_World.Asked().name)}); }

void NAMEGAME::MapVideo() {
  const NameArea& area = m_World.Asked();
  // Puts every area back on its still map frame and ends any endless animation started by
  // AnimateArea.
  m_World.ResetAreaFrames(CNameWorld::kAreaMap);
  Say({NameMapStageSound(m_World.ContinentPlayed())});
  PlaySingleGlobalSound("audio\\nmap.wav");
  PlayLetterVideo(NameMapVideo(area.letter), &NAMEGAME::NextMapArea);
}

void NAMEGAME::MapStageEnd() {
  m_bInputEnabled = 0;
  Say({m_World.Continent().mapEndVoice});
  SetStep(&NAMEGAME::IdleStep);
  m_Steps.PlayThenStep(&NAMEGAME::EndOfContinent);
}

// ---- The end of a continent -------------------------------------------------------

void NAMEGAME::EndOfContinent() {
  LogLine("NAMEGAME::EndOfContinent - continent ", m_World.ContinentPlayed(), " right ", m_nRight, " wrong ",
          m_nWrong);
  // Clearing comes first, because clearing after Say would drop the closing voice as well.
  ClearSoundQueue();
  Say({"audio\\nmpause.wav", m_World.Continent().mapEndVoice2});
  m_World.AnimateMapObject();
  // Stores the next continent to play. After the last one the number lies past the end, and
  // LoadContinent starts again from 1.
  Record().continentIndex = m_World.ContinentPlayed() + 1;
  // The counts cover all the stages of the continent. With no answers at all, no progress is
  // added.
  if (m_nRight + m_nWrong > 0) gpPlayerStat->AddProgress(kStatsIndex, m_nRight, m_nWrong);
  // Zeroed only after they are handed over, so the same answers are not added again with the next
  // continent.
  m_nRight = m_nWrong = 0;
  gpPlayerStat->AwardBrainItem(kStatsIndex);
  m_Steps.PlayThenStep(&NAMEGAME::HandOverAfterContinent);
}

void NAMEGAME::HandOverAfterContinent() { GoToBrainScreen(); }
