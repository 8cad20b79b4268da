// The name game's two demonstrations: the first shows how a person's area
// is found on the map, the second (once ever) how the letter stage is played.
// Clicks are off throughout; each line waits for the voice, a flight for
// the moth to arrive.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "words/namegame/name_game.h"

// Plays the two demonstrations as chains of short steps. A step queues voices or starts a flight,
// names its successor through PlayThenStep or WaitForGuideThen and returns, so frames go on being
// drawn in between. The steps share the moth, the asked area in m_World and m_nDemoStep, which
// counts the areas or figures visited and is set to 0 before either loop begins. m_bInDemo stays
// set until FirstDemoEnd or SecondDemoDone clears it. FlyMothTo takes the moth's size off the
// target: for point (200, 150) and a moth of 40 by 30 it flies to (160, 120).
void NAMEGAME::FlyMothTo(const platform::Point& point) {
  m_Moth.FlyTo(point.x - m_Moth.GetWidth(), point.y - m_Moth.GetHeight());
}

// ---- The first demonstration (portrait stage) -----------------------------------

void NAMEGAME::FirstDemo() {
  LogLine("NAMEGAME::FirstDemo");
  m_bFirstDemo = 1;
  m_bInDemo = 1;
  m_bInputEnabled = 0;
  m_nStage = CNameWorld::kPortraitStage;
  // Replaces OpeningClick, which could start this demonstration again. HandleButtonDown does not
  // call the new handler while m_bInputEnabled is 0.
  m_pClick = &NAMEGAME::PortraitClick;
  SetStep(&NAMEGAME::IdleStep);
  // The area the demonstration finds is the first one asked.
  if (!m_World.NextArea()) {
    // Without an asked area the later steps would have no person or letter to speak of, so the
    // chain goes straight to its closing step.
    FirstDemoEnd();
    return;
  }
  m_World.Portrait().SetFrameRange(0, 0);
  m_World.Portrait().Show();
  Say({"audio\\a45003.wav", "audio\\a45006.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::FirstDemoToPortrait);
}

void NAMEGAME::FirstDemoToPortrait() {
  CGameObject& portrait = m_World.Portrait();
  // Ten pixels in from the portrait's left edge, with the lower edges level: a portrait at y 100
  // of height 200 and a moth of height 60 give y 240.
  m_Moth.FlyTo(portrait.m_nX + 10, portrait.m_nY + portrait.GetHeight() - m_Moth.GetHeight());
  WaitForGuideThen(&NAMEGAME::FirstDemoAtPortrait);
}

void NAMEGAME::FirstDemoAtPortrait() {
  const std::string name = NameClip(m_World.AskedPerson());
  Say({"audio\\a45007.wav", name, "audio\\a45007a.wav", name, "audio\\silent10.wav", "audio\\a45008.wav"});
  m_nDemoStep = 0;
  m_Steps.PlayThenStep(&NAMEGAME::FirstDemoToOther);
}

// The other areas, at most two: fewer areas visit only those there are,
// and one the mask does not hold is passed over.
void NAMEGAME::FirstDemoToOther() {
  platform::Point at{};
  // The loop takes up where m_nDemoStep stands: FirstDemoAtOther raises it after a visit, the loop
  // itself when an area has no position. With three other areas, numbers 0 and 1 are tried and
  // then the asked area follows.
  for (; m_nDemoStep < 2 && m_nDemoStep < m_World.OtherAreaCount(); ++m_nDemoStep) {
    if (!m_World.DemoPosition(m_nDemoStep, at)) continue;
    FlyMothTo(at);
    WaitForGuideThen(&NAMEGAME::FirstDemoAtOther);
    return;
  }
  FirstDemoToAsked();
}

void NAMEGAME::FirstDemoAtOther() {
  // Adds back the size that FlyMothTo took off, so the mask is read under the moth's lower right
  // corner, the point that was aimed at.
  const platform::Point at{static_cast<int>(m_Moth.m_dX) + m_Moth.GetWidth(),
                           static_cast<int>(m_Moth.m_dY) + m_Moth.GetHeight()};
  m_Moth.PointForever();
  const int area = m_World.AreaOfValue(m_World.MaskValueAt(at));
  m_World.HoverArea(area);
  // A negative index means that no area lies under the point. A silent clip then takes the place
  // of the hint, since Area() needs a real index.
  const std::string here = area >= 0 ? NameHintClip(m_World.Area(area).letter) : std::string("audio\\silent05.wav");
  const std::string name = NameClip(m_World.AskedPerson());
  if (m_nDemoStep == 0) {
    Say({here, "audio\\a45009.wav", name, "audio\\a45009a.wav"});
  } else {
    Say({here, "audio\\a45010.wav", NameHintClip(m_World.Asked().letter), "audio\\a45010a.wav", name});
  }
  // Raised before FirstDemoToOther runs again, which would otherwise fly to the same area without
  // end.
  ++m_nDemoStep;
  m_Steps.PlayThenStep(&NAMEGAME::FirstDemoToOther);
}

void NAMEGAME::FirstDemoToAsked() {
  platform::Point at{};
  // When the asked area has no point on the mask the flight is left out, and the moth points from
  // where it already is.
  if (m_World.AreaPoint(m_World.SelectedArea(), at)) {
    FlyMothTo(at);
    WaitForGuideThen(&NAMEGAME::FirstDemoAtAsked);
    return;
  }
  FirstDemoAtAsked();
}

void NAMEGAME::FirstDemoAtAsked() {
  m_Moth.PointForever();
  m_World.HoverArea(m_World.SelectedArea());
  const std::string hint = NameHintClip(m_World.Asked().letter);
  const std::string name = NameClip(m_World.AskedPerson());
  Say({hint, "audio\\a45011.wav", hint, "audio\\a45011a.wav", name, "audio\\a45011b.wav", "audio\\npause.wav",
       "audio\\nding.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::FirstDemoFound);
}

void NAMEGAME::FirstDemoFound() {
  m_World.ShowPortraitSecondFrame();
  m_World.MarkFound(m_World.SelectedArea());
  Say({"audio\\npause.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::FirstDemoHome);
}

// Sets the area pictures back to plain after FirstDemoFound marked the asked one, so the stage
// proper does not open with an answer showing.
void NAMEGAME::FirstDemoHome() {
  m_World.ResetAreaFrames(CNameWorld::kAreaPlain);
  m_World.ClearHover();
  m_Moth.StopPointing();
  Say({"audio\\a45013.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::FirstDemoHomeSay);
}

void NAMEGAME::FirstDemoHomeSay() {
  m_Moth.SetArrivalFacing(CFlyingGuide::kFacingRight);
  m_Moth.FlyHome();
  WaitForGuideThen(&NAMEGAME::FirstDemoEnd);
}

void NAMEGAME::FirstDemoEnd() {
  Say({"audio\\a45014.wav"});
  m_bFirstDemo = 0;
  m_bInDemo = 0;
  m_World.Portrait().Hide();
  // The demonstration has already taken an area through NextArea, so the order is drawn afresh
  // before FirstPrompt.
  m_World.ShuffleAndChoose();
  // Queued behind the closing voice, so that the continent's own introduction is heard before the
  // first prompt.
  AppendSoundQueue(1, m_World.Continent().introVoice);
  m_Steps.PlayThenStep(&NAMEGAME::FirstPrompt);
}

// ---- The second demonstration (letter stage, once ever) ---------------------------

void NAMEGAME::SecondDemo() {
  LogLine("NAMEGAME::SecondDemo");
  m_bInDemo = 1;
  m_bInputEnabled = 0;
  SetStep(&NAMEGAME::IdleStep);
  // The area's letter goes to the third figure.
  for (int f = 0; f < kNameFigures; ++f) {
    if (m_World.FigureShowsAskedLetter(f)) {
      // Exchanges the letters of two figures. If they show B, M, R and M is asked, figure 1 takes
      // R and the last takes M, giving B, R, M. If the last figure has the letter already, both
      // writes leave it as it is. SecondDemoToFigure visits the figures in order, so the moth ends
      // beside the right one for the answer.
      m_World.SetFigureShows(f, m_World.FigureShows(kNameFigures - 1));
      m_World.SetFigureShows(kNameFigures - 1, m_World.Asked().letter);
      break;
    }
  }
  m_Moth.FlyTo(m_World.World().left, m_World.World().top);
  WaitForGuideThen(&NAMEGAME::SecondDemoBlink);
}

void NAMEGAME::SecondDemoBlink() {
  Say({"audio\\a45036.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::SecondDemoFigures);
}

void NAMEGAME::SecondDemoFigures() {
  const char letter = m_World.Asked().letter;
  // The area changes between two pictures while the voice speaks of it; SecondDemoToFigure later
  // ends this.
  m_World.AnimateArea(m_World.SelectedArea(), CNameWorld::kAreaHovered, CNameWorld::kAreaFound, 3);
  PlaySoundOn(sDirectSound, kNameBlinkSound);
  Say({"audio\\a45036a.wav", NameDemoLetterClip(letter), "audio\\silent10.wav", "audio\\a45036b.wav"});
  m_nDemoStep = 0;
  m_Steps.PlayThenStep(&NAMEGAME::SecondDemoToFigure);
}

void NAMEGAME::SecondDemoToFigure() {
  // The same picture is given for both ends, so the area stops changing and stays on the found
  // picture.
  m_World.AnimateArea(m_World.SelectedArea(), CNameWorld::kAreaFound, CNameWorld::kAreaFound, 3);
  if (m_nDemoStep >= kNameFigures) {
    SecondDemoAnswer();
    return;
  }
  CGameObject& figure = m_World.Figure(m_nDemoStep);
  // SecondDemoAtFigure left the moth pointing without end, so that has to be stopped before the
  // next flight.
  m_Moth.StopPointing();
  m_Moth.FlyTo(figure.m_nX + figure.GetWidth(), figure.m_nY);
  WaitForGuideThen(&NAMEGAME::SecondDemoAtFigure);
}

void NAMEGAME::SecondDemoAtFigure() {
  m_Moth.PointForever();
  Say({NameFigureClip(m_World.FigureLetter(m_nDemoStep), m_World.FigureShows(m_nDemoStep)), "audio\\silent01.wav"});
  ++m_nDemoStep;
  m_Steps.PlayThenStep(&NAMEGAME::SecondDemoToFigure);
}

void NAMEGAME::SecondDemoAnswer() {
  const char letter = m_World.Asked().letter;
  Say({"audio\\a45037.wav", NameHintClip(letter), "audio\\a45037a.wav", NameDemoLetterClip(letter),
       "audio\\a45037b.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::SecondDemoPoint);
}

void NAMEGAME::SecondDemoPoint() {
  m_Moth.PointForever();
  // Goes on exactly as LetterClick does for a right answer. m_bInDemo is still set at this point,
  // which tells the two cases apart.
  LetterRight();
}

void NAMEGAME::SecondDemoEnd() {
  m_Moth.StopPointing();
  Say({"audio\\a45038.wav"});
  m_Steps.PlayThenStep(&NAMEGAME::SecondDemoHome);
}

void NAMEGAME::SecondDemoHome() {
  m_Moth.FlyHome();
  WaitForGuideThen(&NAMEGAME::SecondDemoDone);
}

void NAMEGAME::SecondDemoDone() {
  m_bInDemo = 0;
  m_World.ResetAreaFrames(CNameWorld::kAreaFound);
  // The demonstrated area counts as done, and must be marked before NextLetterArea looks for the
  // next one.
  m_World.MarkLetterDone(m_World.SelectedArea());
  NextLetterArea();
}
