// The art corner's painting rules: a click on the drawing pad or the colour
// palette finds a shape, picks a colour, fills an area with the day or night
// colour it must have, paints freely, or erases; and the drawing printed.
//
// The colours an area must have come from colour masks: the first frame of
// the details' animation holds each area's day colour and each pot's, the
// night fade's its night colours; the free palette has a mask picture of
// its own. A colour is taken from the mask, never from the picture shown.
#include <cstdint>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "media/sound/sound_wrappers.h"
#include "objects/paint/paint_rules.h"
#include "painting/art/art_game.h"
#include "players/record/player_stat.h"
#include "shell/game/print_drawing.h"

using namespace art;

namespace {

// A shape is hit where its mask is red above this.
constexpr int kShapeRedAbove = 100;
// Praise after the 1st, 6th, 11th, ... fill of a palette.
constexpr int kPraiseEvery = 5;

}  // namespace

void ARTGAME::RememberMaskColour(const PaintColour& colour) {
  m_nLastMaskRed = colour.red;
  m_nLastMaskGreen = colour.green;
  m_nLastMaskBlue = colour.blue;
}

bool ARTGAME::ReadColourMask(const CFlcPlayExtra& mask, const platform::Point& point, PaintColour& colour) const {
  uint16_t red = 0, green = 0, blue = 0;
  if (!mask.GetPixelColor(point.x, point.y, red, green, blue)) return false;
  colour = PaintColour{red, green, blue};
  return true;
}

void ARTGAME::ClickRedShapes(const platform::Point& point) {
  PaintColour colour;
  if (!ReadColourMask(m_Shape.player, point, colour) || colour.red <= kShapeRedAbove) {
    LogLine("<<< MISSED MASK >>>");
    PlaySoundOn(sDirectSound, kDudSound);
    m_Bird.StopTalking();
    return;
  }
  RememberMaskColour(colour);
  LogLine("<<< HIT RED SHAPE MASK >>>");
  PlaySoundOn(sDirectSound, kFillSound);
  m_Shape.m_bAdvance = 1;
  m_bMouseClicksEnabled = 0;
  m_bShapeClickingEnabled = 0;
  m_Bird.m_bClickable = 0;
  m_Screen.SetMyTimerGameStep(2005);
}

void ARTGAME::GetPaletteColor(const platform::Point& point) {
  m_bEraseMode = 0;
  StopButtonPrompt();
  PaintColour colour;
  bool found = false;
  if (m_nPaletteMode == kFreePalette) {
    ResetOtherButtons(Button::kFree);
    LogLine(" FREE-PALETTE");
    colour = ReadMaskColour(m_FreePaletteMask.m_Sprite, kPaletteX, kPaletteY, point.x, point.y);
    found = true;
  } else {
    ResetOtherButtons(Button::kForced);
    const bool night = m_nPaletteMode == kNightPalette;
    LogLine(night ? " NIGHT-PALETTE" : " DAY-PALETTE");
    found = ReadColourMask(night ? m_NightFade.player : m_Detail.player, point, colour);
  }
  if (found) RememberMaskColour(colour);
  if (!found || IsDarkColour(colour)) {
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  LogLine("<<< HIT PALETTE COLOR >>> ", colour.red, " ", colour.green, " ", colour.blue);
  PlaySoundOn(sDirectSound, kColourPickedSound);
  m_Brush.SetColor(colour.red, colour.green, colour.blue);
  UseBrushCursor();
  if (m_nScreenNumber == kForcedColouringScreen) {
    RestartForcedReminder();
  } else if (m_nScreenNumber == kFreePaintingScreen) {
    m_Screen.SetMyTimerGameStep(2020);
  }
}

void ARTGAME::RestartForcedReminder() { m_Screen.SetMyTimerGameStep(m_nPaletteMode == kNightPalette ? 2014 : 2011); }

void ARTGAME::CountWrongClick() {
  PlaySoundOn(sDirectSound, kDudSound);
  m_Bird.StopTalking();
  BirdTalk(m_nWrongClicks == 0 ? kWrongColourLine : kWrongAgainLine);
  ++m_nWrongClicks;
  ++m_nWrongTotal;
}

void ARTGAME::ForcedPaintObjects(const platform::Point& point) {
  RestartForcedReminder();
  const bool night = m_nPaletteMode == kNightPalette;
  LogLine(night ? " NIGHT-PALETTE" : " DAY-PALETTE");
  PaintColour mask;
  if (!ReadColourMask(night ? m_NightFade.player : m_Detail.player, point, mask)) {
    LogLine("<<< MISSED MASK >>>");
    CountWrongClick();
    return;
  }
  RememberMaskColour(mask);
  if (!m_Brush.CompareColor(mask.red, mask.green, mask.blue)) {
    LogLine("<<< WRONG COLOR >>>");
    CountWrongClick();
    return;
  }
  LogLine("<<< HIT MASK >>>");
  if (!IsDarkColour(ReadDrawingAt(m_DrawBuffer, point.x, point.y))) {
    // Coloured already, or a line: nothing more to count.
    LogLine("  ALREADY CLICKED THIS COLOR-FILL AREA");
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  if (m_Bird.IsTalking(kWrongColourLine) || m_Bird.IsTalking(kWrongAgainLine)) m_Bird.StopTalking();
  PlaySoundOn(sDirectSound, kFillSound);
  FillDrawingAt(m_DrawBuffer, point.x, point.y, m_Brush.m_nColor, m_nLineColor);
  ++m_nCounterColorFillAreas;
  ++m_nCorrectTotal;
  m_bMopEnabled = 1;

  const PictureTable& picture = m_Pictures[static_cast<size_t>(m_nCurrentPicture)];
  const int areas = night ? picture.nightAreas : picture.dayAreas;
  if (m_nCounterColorFillAreas >= areas) {
    LogLine("   COLOR FILLED ALL AREAS");
    m_bColoringEnabled = 0;
    (night ? m_bNightTeacherClickable : m_bDayTeacherClickable) = 0;
    m_bMopEnabled = 0;
    m_MopButton.Reset();
    m_Bird.m_bClickable = 0;
    if (!night) {
      m_Screen.SetMyTimerGameStep(2013);
      return;
    }
    m_bBrainPower = 1;
    if (gpPlayerStat != nullptr) gpPlayerStat->AwardBrainItem(kStatsIndex);
    m_nPictureFini[static_cast<size_t>(m_nCurrentPicture)] = 1;
    m_nNextPicture = (m_nCurrentPicture + 1) % kPictures;
    // Its icon shows when that picture opens, or at the next visit.
    if (m_nCurrentPicture < kPictures - 1) m_nShowPicture[static_cast<size_t>(m_nNextPicture)] = 1;
    m_Screen.SetMyTimerGameStep(2016);
    return;
  }
  if ((m_nCounterColorFillAreas - 1) % kPraiseEvery == 0) {
    m_Bird.StopTalking();
    BirdTalk(kSilence05, kPraiseLines + NextVoice(sPraiseCounter) % 3);
  }
}

void ARTGAME::FreePaintObjects(const platform::Point& point) {
  m_Screen.SetMyTimerGameStep(2020);
  LogLine(m_nPaletteMode == kNightPalette ? "NIGHT COLOR AREA"
                                          : (m_nPaletteMode == kDayPalette ? "DAY COLOR AREA" : "FREE COLOR AREA"));
  PaintColour mask;
  const bool found = ReadColourMask(m_Detail.player, point, mask);
  if (found) RememberMaskColour(mask);
  if (!found || IsDarkColour(mask) || IsDarkColour(PaintColour{m_Brush.m_nRed, m_Brush.m_nGreen, m_Brush.m_nBlue})) {
    LogLine("<<< MISSED MASK >>>");
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  LogLine("<<< HIT MASK OBJECT>>>");
  PlaySoundOn(sDirectSound, kFillSound);
  FillDrawingAt(m_DrawBuffer, point.x, point.y, m_Brush.m_nColor, m_nLineColor);
  m_bMopEnabled = 1;
}

void ARTGAME::EraseColoredArea(const platform::Point& point) {
  m_Screen.SetMyTimerGameStep(2020);
  PaintColour mask;
  const bool found = ReadColourMask(m_Detail.player, point, mask);
  if (found) RememberMaskColour(mask);
  if (!found || IsDarkColour(mask)) {
    LogLine("<<< MISSED MASK >>>");
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  LogLine("  <<< clicked <MASK - PAINTABLE AREA> = ", mask.red, " ", mask.green, " ", mask.blue);
  LogLine("<<< HIT VALID COLOR AREA>>>");
  const PaintColour painted = ReadDrawingAt(m_DrawBuffer, point.x, point.y);
  if (IsDarkColour(painted) || IsLineColour(painted)) {
    LogLine("<<< NO COLOR OR LINE >>>");
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  LogLine("ERASE PAINTED AREA");
  PlaySoundOn(sDirectSound, kWipeSound);
  FillDrawingAt(m_DrawBuffer, point.x, point.y, 0, m_nLineColor);
}

int ARTGAME::PrintDrawing() {
  LogLine("=== ARTGAME::PrintDrawing()");
  return ::PrintDrawing(m_DrawBuffer, "Art Game Drawing", kNoPrinterClip);
}
