// The colouring book's picture: loading it with its lines made one colour,
// the clean copy and the pattern tile from colors.dat; the tinted hand;
// and the painting handler, which fills an area above the bar or picks a
// pot on it.
#include <cstdio>
#include <span>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "media/sound/sound_wrappers.h"
#include "objects/paint/paint_colours.h"
#include "objects/paint/paint_rules.h"
#include "objects/paint/paintbrush.h"
#include "painting/colpat/colpat_colors.h"
#include "painting/colpat/colpat_game.h"
#include "painting/colpat/colpat_lines.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"

// Painting, pot picking and the tile all depend on one 16-bit picture whose lines share
// m_nLineColour. LoadPicture makes the lines uniform, takes the clean copy from the result and has
// the tile cut from that copy, so this order must hold. PaintAt gets the button-down point, and
// the cursor on later frames while the button is held; on the bar it passes the point to
// PickPotAt, whose TintHand call sets the colour the next fill uses. Without a player record, or
// with a number out of range, the picture is number 1.
int COLPAT::PictureNumber() const {
  const int number = gpPlayerStat != nullptr ? gpPlayerStat->m_nWordMakerGameNumber : 1;
  return number >= 1 && number <= kPictureCount ? number : 1;
}

void COLPAT::LoadPicture() {
  // The colouring screen's frame description includes this count, so new pixels in the same bitmap
  // object still show up as a change.
  ++m_nPictureChanges;
  m_Picture.FreeBits();
  // A number the word maker did not set (or set out of range) is 1, in the
  // record too.
  if (gpPlayerStat != nullptr && PictureNumber() != gpPlayerStat->m_nWordMakerGameNumber) {
    gpPlayerStat->m_nWordMakerGameNumber = 1;
  }
  const int number = PictureNumber();
  char name[64];
  std::snprintf(name, sizeof name, kPictureFormat, number);
  m_Picture.LoadFile(name);
  if (m_Picture.GetBits() != nullptr && m_Picture.GetBytesPerPixel() == 2) {
    // The aligned width takes in any padding at the row ends, so the pixels can be treated as one
    // unbroken run.
    CleanUpLines(reinterpret_cast<uint16_t*>(m_Picture.GetBits()),
                 static_cast<size_t>(m_Picture.GetAlignedWidth()) * static_cast<size_t>(m_Picture.GetHeight()),
                 static_cast<uint16_t>(m_nLineColour));
  }
  if (sApp != nullptr) sApp->DrawLoadingScene();
  m_TopPanel.Load(number);
  m_RightPanel.Load(number);
  m_CleanPicture.FreeBits();
  m_CleanPicture.CreateSameSizedBitmap(m_Picture);
  LogLine("COLPAT::LoadPicture - ", name, " ", m_Picture.GetWidth(), " x ", m_Picture.GetHeight());
  ReadColorsData();
}

void COLPAT::ReadColorsData() {
  // Dropped before anything can fail, so an early return leaves no tile rather than the previous
  // picture's.
  m_Tile.Free();
  const std::string name = ColorsDataName(GetLanguageFolder());
  const platform::UniqueFile file(platform::OpenFile(name, "rt"));
  if (!file) {
    LogLine("COLPAT::ReadColorsData - cannot open ", name);
    ShowMessageBox(kColorsCannotOpenMessage);
    return;
  }
  // Without a picture there is nothing to cut (its own message was shown).
  if (m_CleanPicture.GetBits() == nullptr || m_CleanPicture.GetBytesPerPixel() != 2) return;
  ColorsSlice slice;
  const std::string error =
      ReadColorsSlice(file.get(), PictureNumber(), m_CleanPicture.GetWidth(), m_CleanPicture.GetHeight(), &slice);
  if (!error.empty()) {
    LogLine("COLPAT::ReadColorsData - ", error);
    ShowMessageBox(error.c_str());
    return;
  }
  m_Tile.Cut(reinterpret_cast<const uint16_t*>(m_CleanPicture.GetBits()), m_CleanPicture.GetAlignedWidth(),
             m_CleanPicture.GetHeight(), slice.width, slice.height);
  LogLine("COLPAT::ReadColorsData - tile ", m_Tile.Width(), " x ", m_Tile.Height());
}

void COLPAT::TintHand(int red, int green, int blue) {
  ShadePicture(m_HandPicture, m_HandMask, red, green, blue, HandMaskTakes);
  // Kept packed like the picture's pixels, so PaintAt can compare the two directly.
  m_nCurrentColour = rl_packrgb(red, green, blue);
  m_TintedHand.SetSprite(&m_HandPicture, kNoTransColor, 0);
  // While the pointing hand shows, the new tint waits; ShowPointingHand(false) sets it up later.
  if (!m_bPointing) SetUpHand();
}

void COLPAT::ShowPointingHand(bool pointing) {
  if (pointing == m_bPointing) return;
  m_bPointing = pointing;
  SetUpHand();
}

void COLPAT::SetUpHand() {
  // The casts give both branches one type, so the reference binds to the member itself and not to
  // a temporary.
  CSprite& frame = m_bPointing ? static_cast<CSprite&>(m_PointingHand) : static_cast<CSprite&>(m_TintedHand);
  m_Hand.Setup(m_Hand.m_nX, m_Hand.m_nY, kHandStep, kHandStep, 0, 0, std::span<CSprite>(&frame, 1));
}

void COLPAT::PaintAt(const platform::Point& point) {
  // The panels lie over the picture and the bar, so a point on them must not paint or pick what is
  // underneath.
  if (m_TopPanel.Contains(point) || m_RightPanel.Contains(point)) return;
  if (point.y >= BarTop()) {
    // PickPotAt clears this flag, so a button held over the bar does not pick again on every
    // frame.
    if (m_bClickEnabled) PickPotAt(point);
    return;
  }
  if (m_Picture.GetBits() == nullptr || m_Picture.GetBytesPerPixel() != 2 || point.x < 0 ||
      point.x >= m_Picture.GetWidth() || point.y < 0 || point.y >= m_Picture.GetHeight()) {
    return;
  }
  const int pixel = GetDibPixel(&m_Picture, point.x, point.y);
  const int noColour = rl_packrgb(kNoColourRed, kNoColourGreen, kNoColourBlue);
  // Erasing is recognised by the hand's tint, but the fill writes 0, the unpainted value that lets
  // the background show through.
  const bool erasing = m_nCurrentColour == noColour;
  // The same colour, a line, or no colour on an unpainted area: nothing.
  if (pixel == m_nCurrentColour || pixel == m_nLineColour || (pixel == 0 && erasing)) return;
  FillPictureArea(reinterpret_cast<uint16_t*>(m_Picture.GetBits()), m_Picture.GetAlignedWidth(),
                  m_Picture.GetHeight(), point.x, point.y, erasing ? 0 : m_nCurrentColour, m_nLineColour);
  ++m_nPictureChanges;
  DisarmConfirmations();
  // ColouringStep plays the fill sound for this flag and then clears it.
  m_bPainted = 1;
}

void COLPAT::PickPotAt(const platform::Point& point) {
  // The mask covers only the bar: a point at y = BarTop() reads its row 0, while the background
  // below is read in screen coordinates.
  const PaintColour mask = UnpackPixel16(GetDibPixel(&m_BarMask, point.x, point.y - BarTop()));
  // Dark mask pixels lie outside the pots. White marks a pot, and any other colour selects
  // erasing.
  if (IsDarkColour(mask)) return;
  if (IsWhiteColour(mask)) {
    // A pot: its colour as the background shows it.
    const PaintColour pot = UnpackPixel16(GetDibPixel(&m_Background, point.x, point.y));
    TintHand(pot.red, pot.green, pot.blue);
  } else {
    TintHand(kNoColourRed, kNoColourGreen, kNoColourBlue);
  }
  LogLine("COLPAT::PickPotAt - ", point.x, ",", point.y, " colour ", m_nCurrentColour);
  PlaySoundOn(sDirectSound, kPaintPotSound);
  DisarmConfirmations();
  m_bClickEnabled = 0;
  m_bPainted = 0;
}
