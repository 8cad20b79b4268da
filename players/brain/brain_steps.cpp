// The brain screen's frames: videos, the blink of the new items, the award
// voices, the reward videos, browsing, the finished brain and the way out.
#include <cstdio>

#include "common/debug_log.h"
#include "common/utilities.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "players/brain/brain_fill.h"
#include "players/brain/brain_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

namespace {

// Runs the brain screen as a chain of steps, one step per due frame, with the sound queue served
// after it and the picture then shown if needed. An opening video leads to the blink of newly won
// items, then to the award, perhaps a reward video, and browsing; from there the screen finishes
// the brain or leaves. Each phase sets its step together with the click and Escape handlers that
// suit it, so these must change as a set. Videos carry their follow-up in m_pAfterVideo. The blink
// and the award share m_nAwardedSection, m_nFilled and m_nToBlink.
constexpr uint32_t kVideoWaitMicroseconds = 500;

}  // namespace

void BRAINGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  // Only the browsing step tells whether its frame stands still.
  m_Frame.StartFrame();
  // While the video's next frame is not yet due, the step is skipped, but the sound queue is still
  // served so voices don't stall.
  if (gBink != nullptr && BinkWait(gBink)) {
    BinkIdleSleep(kVideoWaitMicroseconds);
    ServiceSoundQueue();
    return;
  }
  m_Steps.Run();
  ServiceSoundQueue();
  // A video shows itself; every other step draws the screen buffer, unless
  // the screen already shows its picture.
  if (m_Steps.IsStep(&BRAINGAME::VideoStep) || m_Steps.IsStep(&BRAINGAME::EmptyStep) || m_Frame.LeftOut()) return;
  Present();
  m_Frame.Presented();
}

void BRAINGAME::Present() {
  if (m_bDebugOverlay) DrawDebugOverlay();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// Shows the picture at once, without waiting for the next due frame.
void BRAINGAME::RestoreGameScreen() {
  m_Steps.Draw();
  Present();
}

void BRAINGAME::FillRange(int first, int last) { FillMaskRange(m_Line, m_Mask, m_Colour, first, last); }

// The mask holds a value per pixel, and the section owning that value is the answer; callers take
// a negative result as no section.
int BRAINGAME::GetSectionUnderPoint(const platform::Point& point) const {
  return FindSectionOfValue(m_Sections, m_Mask.GetPixel(point.x, point.y));
}

// ---- Videos -------------------------------------------------------------------

void BRAINGAME::PlayVideo(const char* name, Step after) {
  // Stored before the open, because a failed open goes straight to EndVideo, which runs it. The
  // follow-up may therefore have run by the time PlayVideo returns.
  m_pAfterVideo = after;
  if (!BinkOpenScript(name, gDirectSound, kVideoOpenFlags, 0)) {
    // A video that cannot be played has ended.
    EndVideo();
    return;
  }
  m_pClickHandler = nullptr;
  m_pEscapeHandler = &BRAINGAME::EndVideo;
  m_Steps.SetStep(&BRAINGAME::VideoStep);
}

void BRAINGAME::VideoStep() {
  platform::Surface* primary = GetPrimarySurface();
  // Smaller videos play in the middle of the screen, over the brain.
  const int x = gBink != nullptr ? (sScreenWidth - static_cast<int>(gBink->Width)) / 2 : 0;
  // On a screen 480 high, a video 240 high gets y = 120. A video larger than the screen gives a
  // negative offset, which is raised to 0 below.
  const int y = gBink != nullptr ? (sScreenHeight - static_cast<int>(gBink->Height)) / 2 : 0;
  if (BinkShowFrame(&primary, kBinkCopyToSurface, x < 0 ? 0 : x, y < 0 ? 0 : y)) return;
  EndVideo();
}

// Reached after the last frame, by Escape, or when the video can't be opened.
void BRAINGAME::EndVideo() {
  if (gBink != nullptr) BinkCloseVideo();
  // The follow-up is copied and cleared before it runs, since it may start another video and store
  // its own; clearing afterwards would wipe that. The empty step is likewise set first, so that a
  // step chosen by the follow-up stands.
  const Step after = m_pAfterVideo;
  m_pAfterVideo = nullptr;
  m_pEscapeHandler = nullptr;
  m_Steps.SetStep(&BRAINGAME::EmptyStep);
  if (after != nullptr) (this->*after)();
}

void BRAINGAME::AfterOpeningVideo() {
  if (m_nAwardedSection >= 0 && m_nToBlink > 0) {
    StartBlink();
  } else {
    EnterBrowse();
  }
}

// ---- The blink ------------------------------------------------------------------

int BRAINGAME::FirstBlinkValue() const {
  // The mask value of the first newly won item: a section starting at 20 with 3 items filled gives
  // 23. It needs an awarded section, and it shifts once AwardItems raises m_nFilled.
  return m_Sections[static_cast<size_t>(m_nAwardedSection)].first + m_nFilled;
}

void BRAINGAME::StartBlink() {
  // BlinkAllStep lasts until this clip has ended, so the clip also sets how long the blink goes
  // on.
  QueueVoices({gpPlayerStat->IsBrainCompletelyFilled(m_nAwardedGame) ? kSilence10 : kNewItemsClip});
  // The hand rests on the middle of the section's icon.
  const CGameObject& icon = m_Icons[static_cast<size_t>(m_nAwardedSection)];
  platform::SetCursorPos(icon.m_nX + icon.GetWidth() / 2, icon.m_nY + icon.GetHeight() / 2);
  m_nBlinkCounter = kBlinkAllStart;
  m_nBlinkItem = 0;
  m_pClickHandler = nullptr;
  m_pEscapeHandler = &BRAINGAME::EndBlink;
  m_Steps.SetStep(&BRAINGAME::BlinkAllStep);
}

void BRAINGAME::BlinkAllStep() {
  ++m_nBlinkCounter;
  const int first = FirstBlinkValue();
  // The range includes both ends: 2 items from 23 are 23 and 24. Odd counts paint them white, even
  // counts bring their colours back.
  const int last = first + m_nToBlink - 1;
  if (m_nBlinkCounter & 1) {
    PaintMaskRange(m_Line, m_Mask, static_cast<uint16_t>(rl_packrgb(255, 255, 255)), first, last);
  } else {
    FillRange(first, last);
  }
  DrawBrainScreen();
  // Both must hold: the voice is over and the blink has run its least number of frames.
  if (gSoundQueueActive == 0 && m_nBlinkCounter >= kBlinkAllEnd) {
    m_nBlinkCounter = 0;
    m_nBlinkItem = 0;
    m_Steps.SetStep(&BRAINGAME::BlinkOneStep);
  }
}

void BRAINGAME::BlinkOneStep() {
  ++m_nBlinkCounter;
  const int item = FirstBlinkValue() + m_nBlinkItem;
  // The flashing range shrinks from the front. With 3 items from 23, the rounds flash 23 to 25,
  // then 24 to 25, then 25 alone, while the earlier ones stay coloured.
  const int last = FirstBlinkValue() + m_nToBlink - 1;
  if (m_nBlinkCounter & 1) {
    PaintMaskRange(m_Line, m_Mask, static_cast<uint16_t>(rl_packrgb(255, 255, 255)), item, last);
  } else {
    FillRange(item, last);
  }
  if (gSoundQueueActive == 0 && m_nBlinkCounter >= kBlinkOneEnd) {
    FillRange(item, -1);
    if (m_nBlinkItem < m_nToBlink - 1) {
      QueueVoices({kBingSound});
      m_nBlinkCounter = 0;
      ++m_nBlinkItem;
    } else {
      // Drawn before the award, which may change the step; the return then keeps this step from
      // drawing again.
      DrawBrainScreen();
      AwardItems();
      return;
    }
  }
  DrawBrainScreen();
}

// Escape cuts the blink short without losing anything, as the items are recorded in AwardItems and
// not during the blink.
void BRAINGAME::EndBlink() { AwardItems(); }

// ---- The award ------------------------------------------------------------------

void BRAINGAME::AwardItems() {
  StopVoices();
  if (m_nAwardedSection < 0) {
    EnterBrowse();
    return;
  }
  CPlayerStat& record = *gpPlayerStat;
  const int game = m_nAwardedGame;
  const BrainSection& section = m_Sections[static_cast<size_t>(m_nAwardedSection)];
  // Must come before the counts below, which decide the voices and the reward from what has been
  // seen.
  record.MarkGameItemsSeen(game);
  // Filled before m_nFilled moves, because FirstBlinkValue depends on it. With 3 filled and 2 to
  // blink, items 3 and 4 of the section are coloured, then the counts become 5 and 0.
  FillRange(FirstBlinkValue(), FirstBlinkValue() + m_nToBlink - 1);
  m_nFilled += m_nToBlink;
  m_nToBlink = 0;

  const int rewardStatus = record.GetBrainRewardStatus(game);
  const int left = ItemsLeft(record, section);
  LogLine("BRAINGAME::AwardItems - game ", game, " seen ", record.CountSeenItems(game), " left ", left,
          " reward ", rewardStatus);
  if (record.CountSeenItems(game) >= 1 && rewardStatus == kRewardNone && m_nBrain != 3) {
    // The activity's first reward in this brain: its reward video.
    QueueVoices({kBingSound, m_nBrain == 1 ? kFirstRewardClip1 : kFirstRewardClip2});
    // Recorded before the video starts, since PlayRewardVideo picks its video by the number of
    // rewarded sections.
    record.SetBrainRewardEarned(game);
    // Escape skips the voices and goes straight to the video that would follow them.
    m_pEscapeHandler = &BRAINGAME::PlayShortRewardVideo;
    m_Steps.AfterCondition([] { return gSoundQueueActive == 0; }, nullptr, &BRAINGAME::PlayShortRewardVideo);
    return;
  }
  if (left == 0) {
    const bool brainComplete = IsBrainComplete(record, m_Sections);
    if (rewardStatus != kRewardNone || m_nBrain != 3) {
      // Read before the flag is set below, so a section filled just now is not announced as
      // already filled.
      if (record.IsBrainCompletelyFilled(game)) {
        QueueVoices({kBingSound, kAlreadyFilledClip});
      } else if (!brainComplete) {
        QueueVoices({kBingSound, kSectionFilledClip});
      } else {
        QueueVoices({kBingSound});
      }
    } else {
      if (brainComplete) {
        QueueVoices({kBingSound});
      } else {
        QueueVoices({kBingSound, kSectionFilledClip});
      }
      // Brain 3 is kept out of the first-reward branch above, so its reward is earned only here,
      // when the section is full.
      record.SetBrainRewardEarned(game);
    }
    record.SetBrainCompletelyFilled(game);
    EnterBrowse();
    return;
  }
  char leftClip[32];
  BuildString(leftClip, sizeof leftClip, 3, -1, "audio\\p", left, -1, ".wav");
  // The voices go on talking after browsing starts, as EnterBrowse doesn't stop them.
  QueueVoices({kBingSound, kItemsLeftClip, leftClip, PlayMoreClip()});
  EnterBrowse();
}

const char* BRAINGAME::PlayMoreClip() const {
  switch (m_nBrain) {
    case 1: return kPlayMoreClip1;
    case 2: return kPlayMoreClip2;
    default: return kPlayMoreClip3;
  }
}

// ---- Reward videos ----------------------------------------------------------------

void BRAINGAME::PlayShortRewardVideo() { PlayRewardVideo(true); }

void BRAINGAME::PlayLongRewardVideo() { PlayRewardVideo(false); }

void BRAINGAME::PlayRewardVideo(bool shortForm) {
  StopVoices();
  if (m_nBrain == 3) {
    // Brain 3 has no reward video.
    AfterRewardVideo();
    return;
  }
  // The count of rewarded sections becomes the number in the video's name, so each further reward
  // moves on to the next video.
  const int reward = CountRewardedSections(*gpPlayerStat, m_Sections);
  const char* pattern = m_nBrain == 1 ? (shortForm ? kShortRewardVideo1 : kRewardVideo1)
                                      : (shortForm ? kShortRewardVideo2 : kRewardVideo2);
  const std::string name = NumberedName(pattern, reward);
  LogLine("BRAINGAME::PlayRewardVideo - ", name);
  PlayVideo(name.c_str(), &BRAINGAME::AfterRewardVideo);
}

void BRAINGAME::AfterRewardVideo() {
  // In curriculum mode a fully rewarded brain goes back to browsing and is not finished here.
  if (IsBrainRewarded(*gpPlayerStat, m_Sections) && gpPlayerStat->m_nCurriculumMode == 0) {
    FinishShownBrain();
    return;
  }
  EnterBrowse();
}

// ---- Browsing -------------------------------------------------------------------

void BRAINGAME::EnterBrowse() {
  m_Steps.SetDraw(&BRAINGAME::DrawBrainScreen);
  // Clicks, shut off during videos and the blink, work again from here.
  m_pClickHandler = &BRAINGAME::BrowseClick;
  m_pEscapeHandler = &BRAINGAME::StartLeaving;
  m_Steps.SetStep(&BRAINGAME::BrowseStep);
}

void BRAINGAME::BrowseStep() {
  CPlayerStat& record = *gpPlayerStat;
  platform::GetCursorPos(&m_Mouse);
  const int hovered = GetSectionUnderPoint(m_Mouse);
  // Sounds only on entering a section. Leaving for empty ground is silent but still remembered, so
  // coming back to the same section sounds again.
  if (hovered != m_nHoveredSection && hovered >= 0) PlaySoundSlot(kBrainMovingSound);
  m_nHoveredSection = hovered;

  if (IsBrainFilled(record, m_Sections) && !record.HasEarnedCertificate(m_nBrain - 1)) {
    // Every item of the brain is coloured in: the certificate is offered.
    QueueVoices({kCertificateEarnedClip});
    // Set in the same frame as the offer, so the next frames don't queue the clip again. The
    // record counts brains from 0, hence the minus 1.
    record.SetHasEarnedCertificate(m_nBrain - 1);
    m_CertificateButton.SetX(kCertificateX);
    m_CertificateButton.StartBlinking();
  }
  ArrangeBrainScreen();
  DescribeBrainScreen();
  // A frame whose drawing is left out still steps the soldier, so his movement doesn't halt with
  // the picture.
  if (m_Frame.LeaveOut()) {
    m_Soldier.Step();
  } else {
    DrawArrangedBrainScreen();
  }
  // Brain 3 has no reward video to lead to its finish, so browsing checks for it. Index 2 is brain
  // 3 in the record.
  if (m_nBrain == 3 && IsBrainComplete(record, m_Sections) && !record.HasFinishedBrain(2) &&
      record.m_nCurriculumMode == 0) {
    QueueVoices({kBrain3DoneClip});
    m_pClickHandler = nullptr;
    m_pEscapeHandler = &BRAINGAME::FinishShownBrain;
    m_Steps.AfterCondition([] { return gSoundQueueActive == 0; }, nullptr, &BRAINGAME::FinishShownBrain);
  }
}

// ---- The finished brain -------------------------------------------------------------

void BRAINGAME::FinishShownBrain() { FinishBrain(m_nBrain); }

void BRAINGAME::FinishBrain(int brain) {
  LogLine("BRAINGAME::FinishBrain - brain ", brain);
  // The debug keys can come here in the middle of a video. It is closed directly and its follow-up
  // dropped, as EndVideo would run that follow-up and move the screen elsewhere.
  if (gBink != nullptr) BinkCloseVideo();
  m_pAfterVideo = nullptr;
  StopVoices();
  m_pClickHandler = nullptr;
  m_pEscapeHandler = nullptr;
  m_Steps.SetStep(&BRAINGAME::EmptyStep);
  // The whole brain, coloured.
  ClearToDarkGrey(sVBHandle);
  PasteDib(sVBHandle, &m_Colour, 0, 0);
  // Shown by hand, because ProcessGame presents nothing during the empty step.
  Present();
  CPlayerStat& record = *gpPlayerStat;
  // Brains are 1 to 3 here but 0 to 2 in the record and the hub table: brain 2 uses slot 1 and
  // opens the town area.
  record.SetHasFinishedBrain(brain - 1);
  // The hub opens the area the brain leads to.
  if (brain == 1) record.m_HubPlace.shipArea = 1;
  if (brain == 2) record.m_HubPlace.townArea = 1;
  if (brain == 3) record.m_HubPlace.mineArea = 1;
  record.m_nHubLocation = kHubCodeAfterBrain[brain - 1];
  record.SetNextGame(kGameIdHub);
  platform::PostMessage(kSwitchGameMessage);
}

// ---- Leaving ------------------------------------------------------------------------

void BRAINGAME::StartLeaving() {
  StopVoices();
  m_pClickHandler = nullptr;
  // If the video can't be played, the follow-up runs at once, so leaving never depends on the
  // file.
  PlayVideo(kLeavingVideo, &BRAINGAME::LeaveByAfterBrainId);
}

void BRAINGAME::LeaveByAfterBrainId() {
  CPlayerStat& record = *gpPlayerStat;
  const int after = record.GetAfterBrainGame();
  LogLine("BRAINGAME::LeaveByAfterBrainId - after-brain game ", after);
  m_pClickHandler = nullptr;
  m_pEscapeHandler = nullptr;
  m_Steps.SetStep(&BRAINGAME::EmptyStep);
  // Without a next game, or with "back" outside curriculum mode, the back message is sent. "Back"
  // within curriculum mode becomes the curriculum screen, and any other value is itself the next
  // game.
  if (after == kGameIdNoGame || (after == kGameIdBack && record.m_nCurriculumMode == 0)) {
    platform::PostMessage(kBackMessage);
    return;
  }
  record.SetNextGame(after == kGameIdBack ? static_cast<int>(kGameIdCurriculum) : after);
  platform::PostMessage(kSwitchGameMessage);
}

// ---- Voices -------------------------------------------------------------------------

void BRAINGAME::QueueVoices(std::initializer_list<const char*> clips) {
  // A quiet queue starts afresh; one still talking says these next.
  if (gSoundQueueActive == 0) ClearSoundQueue();
  // Clips are appended in the order given, so a bing listed first comes before its sentence.
  for (const char* clip : clips) AppendSoundQueue(1, clip);
}

// Silences game and global sounds besides the queue, so nothing from the last phase runs into the
// next.
void BRAINGAME::StopVoices() {
  StopSoundQueue();
  ClearSoundQueue();
  StopAllGameSounds();
  StopAllGlobalSounds();
}
