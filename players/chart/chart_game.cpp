// The progress report's life: its sounds, loading, start and release.
#include "players/chart/chart_game.h"

#include <algorithm>

#include "common/debug_log.h"
#include "players/chart/chart_buttons.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/page_screen.h"
#include "shell/print/printing_progress.h"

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
  // The fallback to brain 1 without a record has to be set before LoadActivityButtons, which picks
  // its table by this value.
  m_nBrain = gpPlayerStat != nullptr ? gpPlayerStat->GetBrainNumber() : 1;
  m_GraphBackground.LoadFile(kGraphBackground);
  m_Hand.LoadSprite(kHandPicture, CGameButton::kNoTransparentColour);
  // Half the hand's height, so it can only be worked out once the sprite is loaded. ProcessGame
  // passes it to UpdateHandCursor on each frame it runs.
  m_nHotSpotY = m_Hand.GetHeight() / 2;
  m_Soldier.Load(kSoldierX, static_cast<int>(kBackMessage), 0);
  m_PrintIcon.Load(kChartIconPicture, 0, 0);
  // The icon is loaded at (0, 0) first because its place depends on its own size: flush with the
  // right and bottom edges of the screen.
  m_PrintIcon.Place(sScreenWidth - m_PrintIcon.Object().GetWidth(), sScreenHeight - m_PrintIcon.Object().GetHeight());
  m_PrintIcon.SetRestFrames(0, kPrintIconFrames - 1);
  CPrintIcon::Settings settings;
  settings.blinkMs = 0;
  // This pause also sets how long input stays off after printing, since PrintWaitStep returns to
  // the screen only when the icon no longer reports a pause.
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
  // A negative x marks a button as not on the body: ReportClick skips it, PlaceColumnButtons does
  // not scroll it and DrawReport does not draw it.
  for (ChartPoint& place : m_ColumnButtonPlaces) place = {kUnplacedButtonX, 0};
}

void CHARTGAME::LoadActivityButtons() {
  // Brains 1 and 2 share one table; any other number takes the table of brain 3.
  const auto& table = m_nBrain == 1 || m_nBrain == 2 ? kChartBrain12Buttons : kChartBrain3Buttons;
  for (int game = 0; game < kNumStatGames; ++game) {
    const ChartActivityButton& entry = table[static_cast<size_t>(game)];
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
  // Comes last, as it switches input on and sets the click handler, the draw method and the step
  // that the next frame runs.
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
  // These pictures are emptied by assigning a fresh CDib to each member, so the objects stay
  // usable and Initialize can load them again.
  for (CDib* picture : {&m_Header, &m_Body, &m_PrintHeader, &m_PrintBody, &m_GraphBackground, &m_Dot, &m_Hollow,
                        &m_NoData}) {
    *picture = CDib();
  }
  m_Hand.Release();
  m_Arrow.Release();
  ReleasePrintingProgressBar();
  // With no handler and input off, HandleButtonDown returns at once, so a click that arrives after
  // the release does not reach the released buttons. EnterReport sets both again.
  m_pClick = nullptr;
  m_bInputEnabled = false;
  RuzudGame::Release();
}
