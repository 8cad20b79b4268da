// CNameWorld: loading a continent, its orders, hit tests, hovering, marks
// and drawing.
#include "words/namegame/name_world.h"

#include <cstdlib>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/utilities.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "shell/game/ruzud_game.h"
#include "words/namegame/name_mask.h"

namespace {

constexpr const char* kAreaFolder = "bitmap\\name\\";
// The frame time every strip starts with. Figures, the map object and animated areas get their own
// when they begin to move.
constexpr int kAreaTicks = 3;
constexpr int kFigureTalkTicks = 5;
constexpr int kMapObjectTicks = 4;
// The demo positions lie this far into an area from its first mask pixel.
constexpr int kDemoOffsetX = 30, kDemoOffsetY = 20;
// The letter a figure shows, written under it.
constexpr int kShownLetterHeight = 40;
constexpr int kShownLetterWeight = 700;

// Loads a strip into an object at (x, y), hidden or shown, at frame 0.
void LoadStrip(CGameObject& object, const std::string& picture, int frames, int x, int y) {
  // Objects are loaded again for each new continent, and the figures for each asked area, so the
  // old contents are released first.
  object.Release();
  object.Init();
  object.SetMultipleSprites(picture.c_str(), frames, x, y);
  object.SetFrameRange(0, frames - 1);
  object.SetCurrentFrame(0);
  object.SetFrameTimeLimit(kAreaTicks);
  object.SetLoopCount(0);
}

// Each number is put after a space, so the order 2, 0, 1 is logged as "order 2 0 1".
void LogOrder(const char* stage, const std::vector<int>& order) {
  std::string text;
  for (const int area : order) text += " " + std::to_string(area);
  LogLine("CNameWorld::", stage, " - order", text);
}

}  // namespace

// Every draw goes through m_Random, so SetRandom can put a chosen sequence in place of rand.
CNameWorld::CNameWorld() : m_Random([] { return std::rand(); }) {}
CNameWorld::~CNameWorld() = default;

void CNameWorld::Load(int left, int top, FILE* file) {
  if (file == nullptr) return;
  m_World = ReadNameWorld(file);
  // Set after the read, because the assignment above replaces the whole of m_World, origin
  // included.
  m_World.left = left;
  m_World.top = top;
}

// Needs Load first, as the continent count, the people and the origin come from m_World. The
// continent is read into a local, so when reading fails the pictures and data already loaded stay
// in place.
bool CNameWorld::LoadContinent(FILE* file, int continentIndex) {
  m_nContinent = NameContinentToPlay(continentIndex, static_cast<int>(m_World.continents.size()));
  NameContinent continent;
  std::string problem;
  if (!ReadNameContinent(file, m_World, m_nContinent, continent, problem)) {
    LogLine("CNameWorld::LoadContinent - continent ", m_nContinent, ": ", problem);
    CBadFileNotice(kNameDataFile).Fault(problem);
    return false;
  }
  // Must come before the move, since it empties m_Continent.
  ReleaseContinent();
  m_Continent = std::move(continent);
  LogLine("CNameWorld::LoadContinent - continent ", m_nContinent, " ", m_Continent.section, " areas ", AreaCount());
  for (int a = 0; a < AreaCount(); ++a) {
    const NameArea& area = Area(a);
    LoadStrip(m_Areas[static_cast<size_t>(a)], kAreaFolder + area.picture, kAreaFrames, m_World.left + area.x,
              m_World.top + area.y);
    m_Status[static_cast<size_t>(a)] = kOpen;
  }
  m_Map.FreeBits();
  m_Map.LoadFile(m_Continent.mapPicture.c_str());
  m_Mask.Free();
  m_Mask.LoadFromDataPath(m_Continent.maskPicture.c_str());
  m_Order = NameIdentityOrder(AreaCount());
  m_nCurrent = -1;
  // Gives Portrait() and Asked() an area to refer to before the first NextArea.
  m_nSelected = m_Order.empty() ? 0 : m_Order.front();
  ShuffleAndChoose();
  return true;
}

void CNameWorld::ShuffleAndChoose() {
  m_Order = NameIdentityOrder(AreaCount());
  NameShuffleKeepingLast(m_Order, m_Random);
  LogOrder("ShuffleAndChoose", m_Order);
  // NextArea steps forward before it reads, so -1 makes the first call take the first entry of the
  // order.
  m_nCurrent = -1;
  for (int a = 0; a < AreaCount(); ++a) {
    m_Status[static_cast<size_t>(a)] = kOpen;
    m_Areas[static_cast<size_t>(a)].SetCurrentFrame(kAreaPlain);
    const int person = NameDrawPerson(m_World.people, Area(a).letter, m_Random);
    // The draw can give a negative number, which must not be used as an index into the people.
    m_People[static_cast<size_t>(a)] = person >= 0 ? m_World.people[static_cast<size_t>(person)] : "";
    LoadPortrait(a);
  }
}

void CNameWorld::LoadPortrait(int area) {
  CGameObject& portrait = m_Portraits[static_cast<size_t>(area)];
  LoadStrip(portrait, kAreaFolder + m_People[static_cast<size_t>(area)] + ".jpg", kPortraitFrames,
            m_World.portraitX, m_World.portraitY);
  // All portraits share one place on the screen, so each starts hidden and PortraitPrompt shows
  // only the one being asked.
  portrait.Hide();
}

// Every area becomes found, whatever the portrait stage left. As the hover methods change only
// open areas, the found frame then stays until MarkLetterDone.
void CNameWorld::PrepareLetterStage() {
  m_nCurrent = -1;
  for (int a = 0; a < AreaCount(); ++a) {
    m_Status[static_cast<size_t>(a)] = kFound;
    m_Areas[static_cast<size_t>(a)].SetFrameRange(kAreaFound, kAreaFound);
  }
  m_Order = NameLetterStageOrder(AreaCount(), m_Random);
  LogOrder("PrepareLetterStage", m_Order);
}

// With the order 2, 0, 1 three calls select areas 2, 0 and 1, and the fourth returns false with
// area 1 still selected. Callers must load a new order before asking again.
bool CNameWorld::NextArea() {
  ++m_nCurrent;
  if (m_nCurrent >= static_cast<int>(m_Order.size())) return false;
  m_nSelected = m_Order[static_cast<size_t>(m_nCurrent)];
  // A hover left from the previous area must not count as an answer to the new one.
  ClearHover();
  return true;
}

void CNameWorld::LoadFigures() {
  const int count = static_cast<int>(m_World.talkers.size());
  // With fewer talkers than figures, the search for different entries below would never end.
  if (count < kNameFigures) return;
  // Three different entries.
  std::array<int, kNameFigures> chosen{};
  for (int f = 0; f < kNameFigures; ++f) {
    bool again = true;
    while (again) {
      // Draws again until the entry differs from those before it. With five talkers, draws of 4, 4
      // and 1 give figure 0 entry 4 and figure 1 entry 1.
      chosen[static_cast<size_t>(f)] = Rand() % count;
      again = false;
      for (int g = 0; g < f; ++g) again = again || chosen[static_cast<size_t>(g)] == chosen[static_cast<size_t>(f)];
    }
  }
  // A shuffled list of positions in the area's shownLetters. If it starts with 2, figure 0 shows
  // shownLetters[2], so the place of the right letter varies.
  std::vector<int> letters = NameIdentityOrder(kNameFigures);
  NameSwapWithin(letters, kNameFigures, 50, m_Random);
  for (int f = 0; f < kNameFigures; ++f) {
    const NameTalker& talker = m_World.talkers[static_cast<size_t>(chosen[static_cast<size_t>(f)])];
    CGameObject& figure = m_Figures[static_cast<size_t>(f)];
    LoadStrip(figure, talker.picture, kFigureFrames, m_World.figureX, m_World.figureY[static_cast<size_t>(f)]);
    // The talker's own letter is kept apart from the letter it shows. Only the shown one decides
    // whether the answer is right.
    m_FigureOwnLetter[static_cast<size_t>(f)] = talker.letter;
    m_FigureShows[static_cast<size_t>(f)] = Asked().shownLetters[static_cast<size_t>(letters[static_cast<size_t>(f)])];
  }
  m_bFiguresLoaded = true;
  m_nHoveredFigure = -1;
  LogLine("CNameWorld::LoadFigures - shown ", std::string(m_FigureShows.begin(), m_FigureShows.end()), " for ",
          Asked().letter);
}

void CNameWorld::LoadMap() {
  LoadStrip(m_MapPicture, m_Continent.mapStagePicture, 1, m_World.figureX, m_World.figureY[0]);
  LoadStrip(m_MapObject, m_Continent.mapObject, kMapObjectFrames, m_World.figureX, m_World.figureY[2]);
  // Held at its first frame until AnimateMapObject sets it moving at the end of the continent.
  m_MapObject.SetFrameRange(0, 0);
  m_bMapLoaded = true;
  // The map pictures take the figures' places, so from here on FigureAt must find no figure there.
  m_bFiguresLoaded = false;
  ResetAreaFrames(kAreaMap);
  m_nCurrent = -1;
  m_Order = NameMapStageOrder(AreaCount(), m_Random);
  LogOrder("LoadMap", m_Order);
}

// Drops everything that belongs to one continent but keeps m_World, so another continent can be
// loaded without calling Load again.
void CNameWorld::ReleaseContinent() {
  for (CGameObject& area : m_Areas) area.Release();
  for (CGameObject& portrait : m_Portraits) portrait.Release();
  for (CGameObject& figure : m_Figures) figure.Release();
  m_MapPicture.Release();
  m_MapObject.Release();
  m_bFiguresLoaded = m_bMapLoaded = false;
  m_Map.FreeBits();
  m_Mask.Free();
  m_Continent = NameContinent{};
  m_Order.clear();
  m_nCurrent = -1;
  m_nSelected = 0;
  m_nHoveredValue = 0;
  m_nHoveredFigure = -1;
}

void CNameWorld::Release() { ReleaseContinent(); }

// ---- Hit tests ---------------------------------------------------------------

bool CNameWorld::IsOnMap(const platform::Point& point) const {
  // The edges themselves are outside: with left at 100 and a width of 400, x counts from 101 to
  // 499.
  return point.x > m_World.left && point.x < m_World.left + m_Map.GetWidth() && point.y > m_World.top &&
         point.y < m_World.top + m_Map.GetHeight();
}

bool CNameWorld::IsOnPortrait(const platform::Point& point) const {
  if (!HasContinent()) return false;
  return m_Portraits[static_cast<size_t>(m_nSelected)].IsHitBy(point) != 0;
}

int CNameWorld::MaskValueAt(const platform::Point& point) const {
  return NameMaskValueAt(m_Mask, m_World.left, m_World.top, point);
}

int CNameWorld::AreaOfValue(int value) const {
  // Zero means no area, so it is turned away before the search and can never match an area's
  // value.
  if (value == 0) return -1;
  for (int a = 0; a < AreaCount(); ++a) {
    if (Area(a).value == value) return a;
  }
  return -1;
}

// A right answer uses up the hover, so a second call returns false until a hover method sets the
// value again.
bool CNameWorld::IsRightArea() {
  if (!HasContinent() || m_nHoveredValue == 0 || m_nHoveredValue != Asked().value) return false;
  m_nHoveredValue = 0;
  return true;
}

// Does not compare with the asked area, so it is true for that one too. Ask IsRightArea first: it
// clears the hover when the answer is right, and this then returns false.
bool CNameWorld::IsWrongArea() const { return m_nHoveredValue != 0 && AreaOfValue(m_nHoveredValue) >= 0; }

int CNameWorld::FigureAt(const platform::Point& point) const {
  if (!m_bFiguresLoaded) return -1;
  for (int f = 0; f < kNameFigures; ++f) {
    if (m_Figures[static_cast<size_t>(f)].IsHitBy(point)) return f;
  }
  return -1;
}

bool CNameWorld::FigureShowsAskedLetter(int figure) const {
  // The range check lets the -1 of FigureAt be passed in directly.
  return figure >= 0 && figure < kNameFigures && m_FigureShows[static_cast<size_t>(figure)] == Asked().letter;
}

// ---- Hovering -------------------------------------------------------------------

bool CNameWorld::HoverPortraitStage(const platform::Point& point) {
  const int value = IsOnMap(point) ? MaskValueAt(point) : 0;
  const int area = AreaOfValue(value);
  // A mask value that belongs to no area counts as background, the same as 0.
  const int now = area >= 0 ? value : 0;
  // Moving about within one area ends here, so its letter is not said again with every movement.
  if (now == m_nHoveredValue) return false;
  m_nHoveredValue = now;
  for (int a = 0; a < AreaCount(); ++a) {
    // Found areas keep their frame. They still set the hovered value, and the method still returns
    // true for them.
    if (m_Status[static_cast<size_t>(a)] != kOpen) continue;
    m_Areas[static_cast<size_t>(a)].SetFrameRange(a == area ? kAreaHovered : kAreaPlain,
                                                  a == area ? kAreaHovered : kAreaPlain);
  }
  return area >= 0;
}

// Does by area number what HoverPortraitStage does by point, including the hovered value, so
// IsRightArea answers as if the area were pointed at. A negative number clears the highlight.
void CNameWorld::HoverArea(int area) {
  for (int a = 0; a < AreaCount(); ++a) {
    if (m_Status[static_cast<size_t>(a)] != kOpen) continue;
    const int frame = a == area ? kAreaHovered : kAreaPlain;
    m_Areas[static_cast<size_t>(a)].SetFrameRange(frame, frame);
  }
  m_nHoveredValue = area >= 0 ? Area(area).value : 0;
}

void CNameWorld::HoverMapStage(const platform::Point& point) {
  const int value = IsOnMap(point) ? MaskValueAt(point) : 0;
  // No frames change here, so the map stage gives no hint of which area lies under the pointer.
  m_nHoveredValue = AreaOfValue(value) >= 0 ? value : 0;
}

bool CNameWorld::HoverFigures(const platform::Point& point) {
  const int figure = FigureAt(point);
  if (figure == m_nHoveredFigure) return false;
  if (m_nHoveredFigure >= 0) {
    CGameObject& old = m_Figures[static_cast<size_t>(m_nHoveredFigure)];
    // The figure being left goes back to its first frame. Otherwise it would stay on whatever
    // frame its talking had reached.
    old.SetFrameRange(0, 0);
  }
  m_nHoveredFigure = figure;
  if (figure < 0) return false;
  CGameObject& now = m_Figures[static_cast<size_t>(figure)];
  now.SetFrameRange(0, kFigureFrames - 1);
  now.SetFrameTimeLimit(kFigureTalkTicks);
  now.SetLoopCount(CGameObject::kEndlessLoops);
  return true;
}

void CNameWorld::ClearHover() {
  m_nHoveredValue = 0;
  if (m_nHoveredFigure >= 0) m_Figures[static_cast<size_t>(m_nHoveredFigure)].SetFrameRange(0, 0);
  m_nHoveredFigure = -1;
}

// ---- Marks ----------------------------------------------------------------------

void CNameWorld::MarkFound(int area) {
  // The status does two things in the portrait stage: Draw shows the area dark, and hovering no
  // longer changes its frame.
  m_Status[static_cast<size_t>(area)] = kFound;
  m_Areas[static_cast<size_t>(area)].SetFrameRange(kAreaFound, kAreaFound);
}

void CNameWorld::MarkLetterDone(int area) {
  // While this area stays selected, Draw shows all the figures dark. The next NextArea ends that
  // by selecting another area.
  m_Status[static_cast<size_t>(area)] = kLetterDone;
  m_Areas[static_cast<size_t>(area)].SetFrameRange(kAreaMap, kAreaMap);
}

// Changes the status only. The frame is left alone, so an animation running on the area goes on.
void CNameWorld::MarkMapDone(int area) { m_Status[static_cast<size_t>(area)] = kFound; }

void CNameWorld::ShowPortraitSecondFrame() { Portrait().SetFrameRange(1, 1); }

// Runs without end until ResetAreaFrames sets the loop count back to 0.
void CNameWorld::AnimateArea(int area, int first, int last, int ticks) {
  CGameObject& object = m_Areas[static_cast<size_t>(area)];
  object.SetFrameRange(first, last);
  object.SetCurrentFrame(first);
  object.SetFrameTimeLimit(ticks);
  object.SetLoopCount(CGameObject::kEndlessLoops);
}

void CNameWorld::AnimateMapObject() {
  m_MapObject.SetFrameRange(0, kMapObjectFrames - 1);
  m_MapObject.SetFrameTimeLimit(kMapObjectTicks);
  m_MapObject.SetLoopCount(CGameObject::kEndlessLoops);
}

void CNameWorld::ResetAreaFrames(int frame) {
  for (int a = 0; a < AreaCount(); ++a) {
    CGameObject& object = m_Areas[static_cast<size_t>(a)];
    object.SetFrameRange(frame, frame);
    object.SetLoopCount(0);
  }
}

bool CNameWorld::DemoPosition(int k, platform::Point& at) {
  int other = -1;
  for (int a = 0, seen = 0; a < AreaCount(); ++a) {
    if (a == m_nSelected) continue;
    // Counts only the areas that are not selected. With four areas, area 1 selected and k at 1,
    // area 0 is counted as 0 and area 2 as 1, so area 2 is taken.
    if (seen++ == k) other = a;
  }
  // Fewer areas than asked for: nothing to visit, and nothing to say.
  if (other < 0) return false;
  if (AreaPoint(other, at)) return true;
  // The mask holds no pixel of the area, so neither its x nor its y is
  // found; the moth does not fly there.
  const NameArea& area = Area(other);
  // The insert succeeds only the first time for a value, so later visits to the same area skip the
  // messages.
  if (m_ReportedValues.insert(area.value).second) {
    const std::string where =
        m_Continent.maskPicture + ": no pixel of " + area.name + " (" + std::to_string(area.value) + ")";
    LogLine("CNameWorld::DemoPosition - ", where);
    ShowMessageBoxWithTitle("Can't find wrong letter x pos", where.c_str(), 0, 0);
    ShowMessageBoxWithTitle("Can't find wrong letter y pos", where.c_str(), 0, 0);
  }
  return false;
}

bool CNameWorld::AreaPoint(int area, platform::Point& at) const {
  if (area < 0 || area >= AreaCount()) return false;
  // A first pixel at (200, 120) gives the point (230, 140), a little way into the area and off its
  // edge.
  if (!NameFirstPixelOf(m_Mask, m_World.left, m_World.top, Area(area).value, at)) return false;
  at.x += kDemoOffsetX;
  at.y += kDemoOffsetY;
  return true;
}

// ---- Drawing --------------------------------------------------------------------

void CNameWorld::Draw(Stage stage) {
  switch (stage) {
    case kPortraitStage:
      for (int a = 0; a < AreaCount(); ++a) {
        CGameObject& area = m_Areas[static_cast<size_t>(a)];
        area.Animate();
        if (m_Status[static_cast<size_t>(a)] == kFound) {
          area.DrawDark();
        } else {
          area.Draw();
        }
      }
      // Drawn after the areas so that the portrait lies on top of them.
      if (HasContinent() && Portrait().IsVisible()) Portrait().Draw();
      break;
    case kLetterStage:
      for (int a = 0; a < AreaCount(); ++a) m_Areas[static_cast<size_t>(a)].Draw();
      if (!m_bFiguresLoaded) break;
      for (int f = 0; f < kNameFigures; ++f) {
        CGameObject& figure = m_Figures[static_cast<size_t>(f)];
        // Only the hovered figure moves; the others stand still on their frame.
        if (f == m_nHoveredFigure) figure.Animate();
        if (HasContinent() && m_Status[static_cast<size_t>(m_nSelected)] == kLetterDone) {
          figure.DrawDark();
        } else {
          figure.Draw();
        }
        const char text[2] = {m_FigureShows[static_cast<size_t>(f)], '\0'};
        // The letter goes 40 pixels to the right of the figure, and 20, half its own height, above
        // the figure's middle. A figure at (100, 200) measuring 80 by 100 has its letter at (220,
        // 230).
        WriteOnBackSurface(text, figure.m_nX + figure.GetWidth() + 40, figure.m_nY + figure.GetHeight() / 2 - 20,
                           kShownLetterHeight, platform::Rgb(250, 250, 120), 0, kShownLetterWeight,
                           RuzudGame::sVBHandle, platform::TA_CENTER, 0, 0);
      }
      break;
    case kMapStage:
      for (int a = 0; a < AreaCount(); ++a) {
        CGameObject& area = m_Areas[static_cast<size_t>(a)];
        area.Animate();
        area.Draw();
      }
      // The map pictures are drawn only after LoadMap has filled them.
      if (m_bMapLoaded) {
        m_MapPicture.Draw();
        m_MapObject.Animate();
        m_MapObject.Draw();
      }
      break;
  }
}
