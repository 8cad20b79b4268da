// The critic: a bad and a good version of the picture side by side; the
// child chooses the good one, then finds each detail the critic asks
// about on the bad one, whose good version then shows on the good one.
#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "painting/composit/composit_game.h"
#include "painting/composit/composit_sounds.h"
#include "players/record/player_stat.h"

// Runs the critic as a chain of steps, each handing over through PlayThenStep once its voice has
// been started. Either choice leads on to the questions; AskQuestion and QuestionClick then
// alternate until m_nQuestion reaches m_nClickables, and AfterCritic moves on to the story videos.
// m_nQuestion is -1 during the choice; afterwards it is both the index of the current question and
// the number of details found, which DrawCritic relies on. Between steps the handlers are set to
// NoPoint so that a click cannot count twice. A click on the soldier leaves for the home screen.
void COMPOSITIONGAME::ReleaseCritic() {
  m_CriticBad.Release();
  m_CriticGood.Release();
  for (Clickable& c : m_Clickables) {
    c.bad.Release();
    c.good.Release();
    c.question.clear();
    c.answer.clear();
  }
  m_nClickables = 0;
  m_CriticIntro.clear();
}

void COMPOSITIONGAME::ReadCritic() {
  // Also sets m_nClickables back to 0, which the loop below needs because it uses the count as its
  // write index.
  ReleaseCritic();
  // Scenes are numbered from 1, the array from 0.
  const SceneCritic& critic = m_SceneData[static_cast<size_t>(WorkingScene() - 1)].critic;
  const auto load = [](CGameObject& object, const std::string& picture, int x, int y) {
    // An object without a picture stays released, and DrawCritic then gives it no frame.
    if (picture.empty()) return;
    object.LoadSprite(picture.c_str(), kNoTransColor);
    object.SetPosition(x, y);
  };
  load(m_CriticBad, critic.bad, m_Settings.criticBadX, m_Settings.criticBadY);
  load(m_CriticGood, critic.good, m_Settings.criticGoodX, m_Settings.criticGoodY);
  for (const CriticClickable& line : critic.clickables) {
    Clickable& c = m_Clickables[static_cast<size_t>(m_nClickables++)];
    // Detail positions are relative to their picture: with the bad picture at x 40, a detail at 15
    // lands on 55. Moving a picture in the settings therefore moves its details too.
    load(c.bad, line.badPicture, m_Settings.criticBadX + line.badX, m_Settings.criticBadY + line.badY);
    load(c.good, line.goodPicture, m_Settings.criticGoodX + line.goodX, m_Settings.criticGoodY + line.goodY);
    c.question = line.question;
    c.answer = line.answer;
  }
  m_CriticIntro = critic.introVoice;
  LogLine("COMPOSITIONGAME::ReadCritic - ", m_nClickables, " clickables");
}

void COMPOSITIONGAME::StartCritic() {
  LogLine("COMPOSITIONGAME::StartCritic()");
  SaveScreen();
  ReadCritic();
  SetBirdTalk(kHomeTalk);
  m_ScreenBackground.LoadFile(kCriticBackground);
  m_bInputEnabled = false;
  m_nIdleTime = 0;
  // Marks the choice phase, in which DrawCritic shows the good picture with all its details.
  m_nQuestion = -1;
  m_bGoodShown = true;
  Say({compvoice::kCriticChoose});
  SetHandlers(&COMPOSITIONGAME::CriticChoiceClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  SetGameStep(&COMPOSITIONGAME::CriticChoiceStep);
}

void COMPOSITIONGAME::CriticChoiceStep() {
  // The click handler is already installed, but input stays off until the step has run for
  // kCriticInputAfter.
  if (!m_bInputEnabled && StepTime() >= kCriticInputAfter) m_bInputEnabled = true;
  DrawCritic();
  if (m_nIdleTime >= kIdleCriticRepeat) {
    Say({compvoice::kCriticChoose});
    m_nIdleTime = 0;
  }
}

void COMPOSITIONGAME::CriticChoiceClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) {
    EnterFreshHome();
    return;
  }
  if (m_Bird.IsHitBy(point)) {
    Say({kCompClickSound, compvoice::kCriticChoose});
    m_nIdleTime = 0;
    return;
  }
  const bool bad = CCompositionScene::IsInLeftChoice(point);
  // Tested only when the left area was missed, so a point in both areas would count as the bad
  // picture.
  const bool good = !bad && CCompositionScene::IsInRightChoice(point);
  if (!bad && !good) return;
  LogLine("COMPOSITIONGAME::CriticChoiceClick - ", good ? "the good picture" : "the bad picture");
  if (good) {
    ++m_nCorrect;
    Say({kCompClickSound, compvoice::kCriticRight});
  } else {
    ++m_nIncorrect;
    Say({kCompClickSound, compvoice::kCriticWrong});
  }
  m_bInputEnabled = false;
  SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  // A wrong choice is counted and answered but not asked again; both answers continue here.
  PlayThenStep(&COMPOSITIONGAME::StartQuestions);
}

void COMPOSITIONGAME::StartQuestions() {
  m_bInputEnabled = false;
  m_nQuestion = 0;
  // Hides the good picture while the introduction plays; AskQuestion brings it back.
  m_bGoodShown = false;
  ShowScreen(&COMPOSITIONGAME::DrawCritic);
  if (m_CriticIntro.empty()) {
    AskQuestion();
    return;
  }
  Say({m_CriticIntro});
  PlayThenStep(&COMPOSITIONGAME::AskQuestion);
}

void COMPOSITIONGAME::AskQuestion() {
  // A scene without clickables ends here at once, since 0 >= 0.
  if (m_nQuestion >= m_nClickables) {
    AfterCritic();
    return;
  }
  m_bInputEnabled = true;
  m_bGoodShown = true;
  Say({m_Clickables[static_cast<size_t>(m_nQuestion)].question});
  m_nIdleTime = 0;
  SetHandlers(&COMPOSITIONGAME::QuestionClick, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  SetGameStep(&COMPOSITIONGAME::QuestionStep);
}

void COMPOSITIONGAME::QuestionStep() {
  DrawCritic();
  // Waits for silence as well, so a repeat does not cut into a question or a miss reply still
  // playing.
  if (m_nIdleTime > kIdleQuestionRepeat && !IsAnySoundPlayingAtAll()) {
    Say({m_Clickables[static_cast<size_t>(m_nQuestion)].question});
    m_nIdleTime = 0;
  }
}

void COMPOSITIONGAME::QuestionClick(const platform::Point& point) {
  const Clickable& current = m_Clickables[static_cast<size_t>(m_nQuestion)];
  if (m_Soldier.IsHitBy(point)) {
    EnterFreshHome();
    return;
  }
  if (m_Bird.IsHitBy(point)) {
    Say({kCompClickSound, current.question});
    m_nIdleTime = 0;
    return;
  }
  // Only the opaque pixels of the detail count; a click on its transparent part falls through to
  // the miss check below.
  if (current.bad.IsOpaqueAreaHitBy(point)) {
    LogLine("COMPOSITIONGAME::QuestionClick - found detail ", m_nQuestion + 1);
    Say({compvoice::kCriticPick, current.answer});
    // Raised before the answer has finished, so the good version of this detail appears while the
    // critic is speaking. Finding detail 0 makes the count 1, and DrawCritic then draws good
    // detail 0.
    ++m_nQuestion;
    m_bInputEnabled = false;
    SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
    PlayThenStep(&COMPOSITIONGAME::AskQuestion);
    return;
  }
  // Only a click on the bad picture is a miss; clicks elsewhere are ignored. Misses do not change
  // m_nIncorrect.
  if (m_CriticBad.IsHitBy(point)) Say({compvoice::kCriticMiss, current.question});
}

void COMPOSITIONGAME::AfterCritic() {
  Say({kCompSilence20, compvoice::kCriticDone});
  m_bInputEnabled = false;
  SetHandlers(&COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint, &COMPOSITIONGAME::NoPoint);
  PlayThenStep(&COMPOSITIONGAME::StartStoryVideos);
}

void COMPOSITIONGAME::DrawCritic() {
  // Registers itself, so whichever step calls it, a later redraw through m_Steps shows this
  // screen.
  m_Steps.SetDraw(&COMPOSITIONGAME::DrawCritic);
  PasteFullScreenDib(sVBHandle, &m_ScreenBackground);
  const auto framed = [](CGameObject& picture) {
    if (picture.GetWidth() <= 0) return;
    picture.Draw();
    DrawRectangle(sVBHandle, picture.m_nX, picture.m_nY, picture.m_nX + picture.GetWidth(),
                  picture.m_nY + picture.GetHeight(), kFrameGrey, kFrameGrey, kFrameGrey, 1);
  };
  // Before the questions both versions show whole; during them the good
  // one shows from the first question on, with the details found so far.
  const bool questions = m_nQuestion >= 0;
  framed(m_CriticBad);
  // Drawn after the picture, which would otherwise cover them. Details already found stay in their
  // bad version here.
  for (int i = 0; i < m_nClickables; ++i) m_Clickables[static_cast<size_t>(i)].bad.Draw();
  if (m_bGoodShown) {
    framed(m_CriticGood);
    // With 3 clickables, the choice shows all 3 good details, the first question none, and the
    // third question 2.
    const int shown = questions ? m_nQuestion : m_nClickables;
    for (int i = 0; i < shown; ++i) m_Clickables[static_cast<size_t>(i)].good.Draw();
  }
  DrawGuides();
}
