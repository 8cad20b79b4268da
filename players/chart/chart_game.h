// CHARTGAME (9043): the progress report. The brain screen opens it after it
// has stored which brain it shows; the report shows the activities of that
// brain. Two screens: the report, a table over a header and a tall body
// picture that scrolls under the cursor (one column per activity, a dot in
// each of its cells, filled when the activity has answers, its percentage
// under it and each row's sum and percentage at the right), and the graph of
// one activity, a bar for each of its last fifteen sessions, with a button
// for every activity of the brain. Either screen prints from its print
// icon (a first click asks, a second prints). The exit guide and Esc lead
// from the graph back to the report, and from the report back to the
// brain screen (9039).
#pragma once

#include <array>
#include <cstdint>

#include "display/pictures/dib.h"
#include "display/sprites/letter.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "players/chart/chart_file.h"
#include "players/chart/chart_report.h"
#include "players/record/game_catalogue.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "shell/print/print_icon.h"

class CHARTGAME : public RuzudGame {
 public:
  using ClickAction = void (CHARTGAME::*)(const platform::Point&);

  // ---- Pictures ----
  static constexpr const char* kHandPicture = "bitmap\\chart\\handown.jpg";
  static constexpr const char* kChartIconPicture = "bitmap\\chart\\prticon.jpg";
  static constexpr const char* kArrowPicture = "bitmap\\chart\\arrow.jpg";
  static constexpr const char* kDotPicture = "bitmap\\chart\\dot.jpg";
  static constexpr const char* kHollowPicture = "bitmap\\chart\\hollow.jpg";
  static constexpr const char* kColumnButtonPicture = "bitmap\\chart\\button.jpg";
  static constexpr const char* kReportFontPicture = "bitmap\\chart\\letter.jpg";
  static constexpr const char* kGraphBackground = "bitmap\\graph\\bgr.jpg";
  static constexpr const char* kNoDataPicture = "bitmap\\graph\\na.jpg";
  static constexpr const char* kNameFontPicture = "bitmap\\graph\\letter.jpg";
  static constexpr const char* kBogusButtonPicture = "bitmap\\cur\\b_bogus.jpg";
  // The report pictures of brains 1 and 2: header, body, and their print forms.
  static constexpr std::array<const char*, 4> kReportPictures = {
      "bitmap\\chart\\header.jpg", "bitmap\\chart\\body.jpg", "bitmap\\chart\\headerp.jpg",
      "bitmap\\chart\\bodyp.jpg"};
  // Those of brain 3.
  static constexpr std::array<const char*, 4> kReportPictures3 = {
      "bitmap\\chart\\header2.jpg", "bitmap\\chart\\body2.jpg", "bitmap\\chart\\headerp2.jpg",
      "bitmap\\chart\\bodyp2.jpg"};

  // ---- Printing ----
  static constexpr const char* kChartTitle = "PROGRESS REPORT";
  static constexpr const char* kGraphTitle = "Progress Graph";
  static constexpr const char* kNoPrinterSound = "audio\\l31023a.wav";
  static constexpr int kPageWidth = 640;
  static constexpr int kPageHeight = 837;
  static constexpr int kPageInsetX = 200;
  static constexpr int kPageInsetY = 300;
  // The graph prints across the page.
  static constexpr int kGraphOrientation = 2;
  // After the second click the screen takes no click for this long.
  static constexpr int kPrintWaitMs = 30000;

  // ---- The graph ----
  static constexpr int kBarsShown = 15;
  static constexpr int kFirstBarX = 50;
  static constexpr int kBarSpacing = 40;
  static constexpr int kBarWidth = 20;
  static constexpr int kBaseLineY = 392;
  static constexpr int kFullBarHeight = 300;
  // A bar's two labels stand one line of the report font apart over its
  // top: "%3.1f%" at 382 - h and the date at 372 - h with a font no taller
  // than 10 rows; a taller font moves them up by its own height, so the
  // two lines and the bar do not run into each other.
  static constexpr int kBarLabelLine = 10;
  static constexpr int kNameY = 35;
  static constexpr int kActivityNameY = 50;
  static constexpr int kTextBoxHeight = 300;
  static constexpr int kNoDataY = 150;

  static constexpr int kSoldierX = 0;
  static constexpr uint32_t kFrameInterval = 50;

  CHARTGAME();
  ~CHARTGAME() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override { return static_cast<int>(m_Gate.MillisecondsUntilDue()); }
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void Release() override;

 private:
  // ---- Loading (chart_game.cpp) ----
  void LoadColumnButtons();
  void LoadActivityButtons();

  // ---- The report built into its pictures (chart_build.cpp) ----
  void BuildReport();

  // ---- Screens (chart_steps.cpp) ----
  void EnterReport();
  void EnterGraph(int game);
  void ReportStep();
  void GraphStep();
  void PrintWaitStep();
  void DrawReport();
  void DrawGraph();
  // The graph without the screen's buttons, print icon and soldier: what
  // the graph's printed page shows.
  void DrawGraphPage();
  void DrawBars(int game);
  void DrawBarLabel(const char* text, int x, int y);
  void DrawDebugOverlay();
  void PlaceColumnButtons();
  int ScrollLimit() const;

  // ---- Input (chart_input.cpp) ----
  // The clicks every screen shares (the exit guide, the print icon); true
  // when it took the click.
  bool CommonClick(const platform::Point& point);
  void ReportClick(const platform::Point& point);
  void GraphClick(const platform::Point& point);
  void ExitGuideAction();
  void LeaveToBrainScreen();

  // ---- Printing (chart_print.cpp) ----
  void StartPrinting();
  void PrintChart();
  void PrintGraph();

  bool OnGraph() const { return m_nSelected >= 0; }

  int m_nBrain = 1;
  CDib m_Header;
  CDib m_Body;
  CDib m_PrintHeader;
  CDib m_PrintBody;
  CDib m_GraphBackground;
  CDib m_Dot;
  CDib m_Hollow;
  CDib m_NoData;
  CLetter m_ReportFont;
  CLetter m_NameFont;
  CGameObject m_Hand;
  int m_nHotSpotY = 0;
  CSoldierGuide m_Soldier;
  CPrintIcon m_PrintIcon;
  CGameObject m_Arrow;
  bool m_bShowArrow = true;
  // One column button per stats index, at its place on the body picture
  // (kUnplacedButtonX for an activity the layout does not show).
  std::array<CGameObject, kNumStatGames> m_ColumnButtons;
  std::array<ChartPoint, kNumStatGames> m_ColumnButtonPlaces{};
  std::array<CGameButton, kNumStatGames> m_ActivityButtons;

  CStepMachine<CHARTGAME> m_Steps{this};
  ClickAction m_pClick = nullptr;
  bool m_bInputEnabled = false;
  int m_nScroll = 0;
  int m_nSelected = -1;  // the graph's activity; -1 on the report
  int m_nRunningMs = 0;
  int m_bDebugText = 0;
  CFrameGate m_Gate;
  platform::Point m_Mouse{};
};
