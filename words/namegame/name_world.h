// CNameWorld: one continent of the name game. Its areas with their letters,
// names and pictures; the mask picture whose pixel values tell which area
// lies under a point; the portrait of the person chosen for each area; the
// three talking figures of the letter stage; the map stage's pictures; and
// the order the areas are asked in. It reads "name.dat" (name_data.h),
// answers the game's hit tests and draws itself for each stage.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "words/namegame/name_data.h"
#include "words/namegame/name_rules.h"

class CNameWorld {
 public:
  // An area's status: open, found (the letter stage's look of every area,
  // and done in the map stage), done in the letter stage.
  enum Status { kOpen = 0, kFound = 2, kLetterDone = 3 };
  // Area frames: plain, hovered, found, the map stage's, its animation.
  enum AreaFrame { kAreaPlain = 0, kAreaHovered = 1, kAreaFound = 2, kAreaMap = 3, kAreaMapLit = 4 };
  static constexpr int kAreaFrames = 5;
  static constexpr int kPortraitFrames = 2;
  static constexpr int kFigureFrames = 2;
  static constexpr int kMapObjectFrames = 2;
  // The stage whose look Draw gives.
  enum Stage { kPortraitStage, kLetterStage, kMapStage };

  CNameWorld();
  ~CNameWorld();
  CNameWorld(const CNameWorld&) = delete;
  CNameWorld& operator=(const CNameWorld&) = delete;

  void SetRandom(NameRandom random) { m_Random = std::move(random); }

  // Reads the world's part of the file (names, portrait place, figures) at
  // the origin (left, top); a missing file reads nothing.
  void Load(int left, int top, FILE* file);
  // Reads the record's continent (index below 1 or past the last: 1) and
  // loads its areas, map and mask, then ShuffleAndChoose. False with the
  // message shown when the continent cannot be played.
  bool LoadContinent(FILE* file, int continentIndex);
  // The portrait stage's order (the last area kept last), every area open,
  // and a person drawn for each area with its portrait.
  void ShuffleAndChoose();
  void PrepareLetterStage();
  // The next area to ask; false after the last.
  bool NextArea();
  // The figures of the letter stage for the asked area.
  void LoadFigures();
  // The map stage's pictures and order.
  void LoadMap();
  void ReleaseContinent();
  void Release();

  // ---- Hit tests ----
  bool IsOnMap(const platform::Point& point) const;
  bool IsOnPortrait(const platform::Point& point) const;
  // The mask value under the point: 0 for none and outside the mask.
  int MaskValueAt(const platform::Point& point) const;
  // The area of a mask value, -1 for none.
  int AreaOfValue(int value) const;
  // The hovered area is the asked one (the hover is then cleared).
  bool IsRightArea();
  // Some other area is hovered.
  bool IsWrongArea() const;
  // The figure under the point, -1 for none.
  int FigureAt(const platform::Point& point) const;
  bool FigureShowsAskedLetter(int figure) const;

  // ---- Hovering ----
  // The portrait stage: highlights the area under the point; true when the
  // hovered area changed to an area (the caller says its letter).
  bool HoverPortraitStage(const platform::Point& point);
  // The map stage: the hovered value only.
  void HoverMapStage(const platform::Point& point);
  // The letter stage: true when the figure under the point changed to one
  // (the caller has it say its letter).
  bool HoverFigures(const platform::Point& point);
  void ClearHover();
  void HoverArea(int area);

  // ---- Marks ----
  void MarkFound(int area);
  void MarkLetterDone(int area);
  void MarkMapDone(int area);
  void ShowPortraitSecondFrame();
  void AnimateArea(int area, int first, int last, int ticks);
  void AnimateMapObject();
  void ResetAreaFrames(int frame);

  // The point the moth flies to for the k-th area other than the asked one
  // (first mask pixel of its value, rows from the top): (left + column +
  // 30, top + row + 20). False when that area has no pixel in the mask: the
  // messages for its x and its y, once a visit for each area.
  bool DemoPosition(int k, platform::Point& at);
  // The same point for any area.
  bool AreaPoint(int area, platform::Point& at) const;
  // How many areas other than the asked one exist.
  int OtherAreaCount() const { return AreaCount() - 1; }

  void Draw(Stage stage);

  // ---- What the game reads ----
  int AreaCount() const { return static_cast<int>(m_Continent.areas.size()); }
  int SelectedArea() const { return m_nSelected; }
  const NameArea& Area(int area) const { return m_Continent.areas[static_cast<size_t>(area)]; }
  const NameArea& Asked() const { return Area(m_nSelected); }
  const std::string& AskedPerson() const { return m_People[static_cast<size_t>(m_nSelected)]; }
  int Status(int area) const { return m_Status[static_cast<size_t>(area)]; }
  const NameContinent& Continent() const { return m_Continent; }
  const NameWorldData& World() const { return m_World; }
  int ContinentPlayed() const { return m_nContinent; }
  bool HasContinent() const { return !m_Continent.areas.empty(); }
  int HoveredValue() const { return m_nHoveredValue; }
  int HoveredFigure() const { return m_nHoveredFigure; }
  char FigureLetter(int figure) const { return m_FigureOwnLetter[static_cast<size_t>(figure)]; }
  char FigureShows(int figure) const { return m_FigureShows[static_cast<size_t>(figure)]; }
  void SetFigureShows(int figure, char letter) { m_FigureShows[static_cast<size_t>(figure)] = letter; }
  CGameObject& Portrait() { return m_Portraits[static_cast<size_t>(m_nSelected)]; }
  CGameObject& Figure(int figure) { return m_Figures[static_cast<size_t>(figure)]; }
  CGameObject& AreaObject(int area) { return m_Areas[static_cast<size_t>(area)]; }
  const std::vector<int>& AnswerOrder() const { return m_Order; }
  const CDib8& Mask() const { return m_Mask; }

 private:
  void LoadPortrait(int area);
  int Rand() const { return m_Random(); }

  NameRandom m_Random;
  NameWorldData m_World;
  NameContinent m_Continent;
  int m_nContinent = 1;
  std::array<CGameObject, kNameMaxAreas> m_Areas;
  std::array<CGameObject, kNameMaxAreas> m_Portraits;
  std::array<int, kNameMaxAreas> m_Status{};
  std::array<std::string, kNameMaxAreas> m_People;
  std::vector<int> m_Order;
  int m_nCurrent = -1;
  int m_nSelected = 0;
  int m_nHoveredValue = 0;
  std::array<CGameObject, kNameFigures> m_Figures;
  std::array<char, kNameFigures> m_FigureOwnLetter{};
  std::array<char, kNameFigures> m_FigureShows{};
  int m_nHoveredFigure = -1;
  bool m_bFiguresLoaded = false;
  CGameObject m_MapPicture;
  CGameObject m_MapObject;
  bool m_bMapLoaded = false;
  CDib m_Map;
  CDib8 m_Mask;
  // The mask values the demo positions could not find, said once.
  std::set<int> m_ReportedValues;
};
