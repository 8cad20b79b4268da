// The progress report's life: its sounds, loading, start and release.
#include "players/chart/chart_game.h"

#include <algorithm>

#include "common/debug_log.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/page_screen.h"
#include "shell/print/printing_progress.h"

namespace {

struct ActivityButton {
  const char* picture;
  int x;
  int y;
};

constexpr ActivityButton kBogusButton = {CHARTGAME::kBogusButtonPicture, -600, 80};

// The graph's activity buttons of brains 1 and 2, by stats index; the
// critters, the picture puzzle and the colouring book stand off the screen.
constexpr std::array<ActivityButton, kNumStatGames> kBrain12Buttons = {{
    {"bitmap\\graph\\b_rb.jpg", 434, 5},
    {"bitmap\\cur\\b_fs.jpg", 290, 6},
    {"bitmap\\cur\\b_crit.jpg", -220, 20},
    {"bitmap\\cur\\b_pm.jpg", -220, 20},
    {"bitmap\\cur\\b_pyra.jpg", 364, 6},
    {"bitmap\\cur\\b_sort.jpg", 198, 6},
    {"bitmap\\cur\\b_chi.jpg", 95, 5},
    {"bitmap\\cur\\b_cur.jpg", 10, 6},
    {"bitmap\\cur\\b_art.jpg", 523, 5},
    {"bitmap\\cur\\b_cpat.jpg", -220, 20},
    kBogusButton, kBogusButton, kBogusButton, kBogusButton, kBogusButton, kBogusButton, kBogusButton,
}};
// Those of brain 3.
constexpr std::array<ActivityButton, kNumStatGames> kBrain3Buttons = {{
    kBogusButton, kBogusButton, kBogusButton, kBogusButton, kBogusButton, kBogusButton, kBogusButton, kBogusButton,
    kBogusButton, kBogusButton,
    {"bitmap\\cur\\b_talk.jpg", 260, 6},
    {"bitmap\\cur\\b_cross.jpg", 109, 5},
    {"bitmap\\cur\\b_candy.jpg", 32, 5},
    {"bitmap\\cur\\b_name.jpg", 184, 5},
    {"bitmap\\cur\\b_season.jpg", 342, 5},
    {"bitmap\\cur\\b_see.jpg", 474, 5},
    {"bitmap\\cur\\b_show.jpg", 549, 5},
}};

}  // namespace

CHARTGAME::CHARTGAME() = default;
CHARTGAME::~CHARTGAME() = default;

void CHARTGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  SetupPageSounds(sound);
}

int CHARTGAME::Initialize() {
  LogLine("=== CHARTGAME::Initialize()");
  LoadPrintingProgressBar();
  HidePointer();
  m_nBrain = gpPlayerStat != nullptr ? gpPlayerStat->GetBrainNumber() : 1;
  m_GraphBackground.LoadFile(kGraphBackground);
  m_Hand.LoadSprite(kHandPicture, CGameButton::kNoTransparentColour);
  m_nHotSpotY = m_Hand.GetHeight() / 2;
  m_Soldier.Load(kSoldierX, static_cast<int>(kBackMessage), 0);
  m_PrintIcon.Load(kChartIconPicture, 0, 0);
  m_PrintIcon.Place(sScreenWidth - m_PrintIcon.Object().GetWidth(), sScreenHeight - m_PrintIcon.Object().GetHeight());
  m_PrintIcon.SetRestFrames(0, kPrintIconFrames - 1);
  CPrintIcon::Settings settings;
  settings.blinkMs = 0;
  settings.pauseMs = kPrintWaitMs;
  settings.promptsToStop = {kNoPrinterSound};
  settings.clickSoundOnPrint = true;
  m_PrintIcon.Configure(settings);
  m_Dot.LoadFile(kDotPicture);
  m_Hollow.LoadFile(kHollowPicture);
  m_ReportFont.Load(kReportFontPicture, 0, 0, 0, 1, 1, 0);
  m_NameFont.Load(kNameFontPicture, 255, 255, 255, 1, 1, 0);
  m_Arrow.LoadSprite(kArrowPicture, CGameButton::kNoTransparentColour);
  m_Arrow.SetPosition((sScreenWidth - m_Arrow.GetWidth()) / 2, sScreenHeight - m_Arrow.GetHeight());
  m_Arrow.StartBlinking();
  LoadColumnButtons();
  m_NoData.LoadFile(kNoDataPicture);
  BuildReport();
  LoadActivityButtons();
  return 1;
}

void CHARTGAME::LoadColumnButtons() {
  for (CGameObject& button : m_ColumnButtons) {
    button.LoadSprite(kColumnButtonPicture, CGameButton::kNoTransparentColour);
    button.SetPosition(kUnplacedButtonX, 0);
  }
  for (ChartPoint& place : m_ColumnButtonPlaces) place = {kUnplacedButtonX, 0};
}

void CHARTGAME::LoadActivityButtons() {
  const auto& table = m_nBrain == 1 || m_nBrain == 2 ? kBrain12Buttons : kBrain3Buttons;
  for (int game = 0; game < kNumStatGames; ++game) {
    const ActivityButton& entry = table[static_cast<size_t>(game)];
    m_ActivityButtons[static_cast<size_t>(game)].LoadFromFile(entry.x, entry.y, entry.picture,
                                                              CGameButton::kNoTransparentColour);
  }
}

void CHARTGAME::Start() {
  LogLine("=== CHARTGAME::Start()");
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_nRunningMs = 0;
  // The report opens at its top; back from the graph it stays where it was.
  m_nScroll = 0;
  m_bShowArrow = true;
  platform::GetCursorPos(&m_Mouse);
  EnterReport();
}

void CHARTGAME::Release() {
  LogLine("=== CHARTGAME::Release()");
  m_PrintIcon.Reset();
  m_Soldier.Release();
  m_ReportFont.Release();
  m_NameFont.Release();
  m_PrintIcon.Release();
  for (CGameObject& button : m_ColumnButtons) button.Release();
  for (CGameButton& button : m_ActivityButtons) {
    button.ReleaseSprites();
    button.Release();
  }
  for (CDib* picture : {&m_Header, &m_Body, &m_PrintHeader, &m_PrintBody, &m_GraphBackground, &m_Dot, &m_Hollow,
                        &m_NoData}) {
    *picture = CDib();
  }
  m_Hand.Release();
  m_Arrow.Release();
  ReleasePrintingProgressBar();
  m_pClick = nullptr;
  m_bInputEnabled = false;
  RuzudGame::Release();
}
