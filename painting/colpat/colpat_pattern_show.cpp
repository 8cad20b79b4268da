// The pattern show: the tile of the clean picture mirrored four ways over
// the screen, coloured area by area at random, then drifting from colour to
// colour, under the bar.
#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "media/sound/global_sounds.h"
#include "painting/colpat/colpat_game.h"
#include "shell/game/game_window.h"

void COLPAT::EnterPatternShow() {
  LogLine("COLPAT::EnterPatternShow");
  // A new tile from the clean picture each time.
  ReadColorsData();
  m_Tile.ColouringPass(m_nLineColour);
  PlaySingleGlobalSound(kPanelSound);
  m_TopPanel.Close();
  m_RightPanel.Close();
  m_TopToggle.SetOn(false);
  m_RightToggle.SetOn(false);
  m_pButtonDownHandler = &COLPAT::NoPoint;
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(kPatternMusic);
  DisarmConfirmations();
  m_Steps.SetDraw(&COLPAT::DrawPatternScreen);
  m_Steps.SetStep(&COLPAT::PatternStep);
}

void COLPAT::PatternStep() {
  m_Tile.Step(m_nLineColour);
  DrawPatternScreen();
}

void COLPAT::DrawPatternScreen() {
  CopyBackgroundToMainBuffer();
  m_Tile.DrawTiled(sVBHandle, sScreenWidth, sScreenHeight);
  // The bar again over the pattern's last rows.
  const int top = BarTop();
  rl_copybufferrect(0, sScreenWidth - 1, top, sScreenHeight - 1, 0, sScreenHeight - 1, sBackgroundVB, sVBHandle);
  DrawObjects();
}
