// The four seasons' pictures and colouring rules: the loaders that put a
// picture's mask into the mask player and its drawing onto the pad, the
// palette, the guided fills of the meadow and its pop-up, the free fills of
// the far view and the close-ups, and the season's colours saved.
//
// A picture's colours come from its mask (frame 0 of its animation): the
// areas' colours and the palette's pots. The far views' areas are told
// apart by the mask's red (50 + 10k for area k), whose seed the fill
// starts from.
#include <cstdio>
#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/raster/raster.h"
#include "media/sound/sound_wrappers.h"
#include "objects/paint/paint_rules.h"
#include "painting/season/season_colours.h"
#include "painting/season/season_game.h"
#include "platform/file_bytes.h"
#include "platform/file_replace.h"
#include "players/record/damaged_file.h"
#include "players/record/player_stat.h"

using namespace season;

namespace {

constexpr int kSeasonPaintTransparent = 0;
// A colour file is a few hundred bytes; anything far larger is not one.
constexpr size_t kColourFileLimit = 64 * 1024;
constexpr const char* kCannotSaveColoursMessage =
    "The four seasons could not save this player's colours (%s).\n"
    "The colours saved before are kept.";
// A colour file that does not read whole: where it lay, then its kept name.
constexpr const char* kDamagedColoursKeptMessage =
    "The four seasons could not read this player's colours: the file is damaged.\n%s\n"
    "It is kept beside it as %s; the colours it held are painted.";
constexpr const char* kDamagedColoursStayMessage =
    "The four seasons could not read this player's colours: the file is damaged.\n%s\n"
    "It could not be put aside, so it stays as it is: the colours painted now are not saved.";

// Fills take this as their border colour, so it is packed by rl_packrgb() like the colours they
// are compared with on the pad.
int PackLine(const LineRgb& line) { return rl_packrgb(line.red, line.green, line.blue); }

}  // namespace

// ---- Loading ----

bool SEASONGAME::OpenMaskPicture(const std::string& script, const std::string& palette, bool laid) {
  // Opens a picture's animation as the mask and puts its drawing on the pad. With laid set, the
  // drawing goes transparently over what the pad holds, as a pop-up over its scene; otherwise it
  // replaces it. Callers set the area count and line colour afterwards.
  LogLine("SEASONGAME::OpenMaskPicture - ", script, laid ? " laid" : "");
  m_Mask.Close();
  // Every picture counts its areas from 0.
  m_nCounterColorFillAreas = 0;
  if (!m_Mask.OpenScript(script.c_str(), 640, 480, sDirectSound)) {
    // On failure the pad keeps its old drawing, because the return comes before the copying; there
    // is nothing to count and no palette to dip into.
    m_nMaxColorFillAreas = 0;
    m_bShowPalette = 0;
    return false;
  }
  m_Mask.SetPosition(0, 0);
  // Two reads are needed: the first takes frame 0, the mask, and the second makes the drawing the
  // current buffer, which GetBufferDCBInfo() hands over below.
  m_Mask.ReadNextFrame();
  m_Mask.ReadNextFrame();
  int x = 0, y = 0, width = 0, height = 0, transparent = -1;
  const uint16_t* pixels = m_Mask.GetBufferDCBInfo(x, y, width, height, transparent);
  // With an empty pad there is nothing to lay the drawing over, so even a laid picture is copied
  // whole.
  if (laid && !m_DrawBuffer.IsEmpty()) {
    m_DrawBuffer.CopyBufferTransparent(pixels, width, height);
  } else {
    m_DrawBuffer.Copy(pixels, x, y, width, height, CDrawBuffer16::kOpaque);
  }
  m_DrawBuffer.SetPrintAreaRect(kDrawingPad.left, kDrawingPad.top, kDrawingPad.right, kDrawingPad.bottom);
  // An empty palette name means a picture without pots; LoadFlicCloseup() uses this for one that
  // is not painted.
  m_bShowPalette = !palette.empty();
  if (m_bShowPalette) m_Palette.SetSprite1(palette.c_str(), kPaletteX, kPaletteY, 0, 0, kSeasonPaintTransparent);
  return true;
}

// The pop-up is laid over the meadow already on the pad, so the meadow has to be loaded before it.
// A failed open leaves the area count at 0.
bool SEASONGAME::LoadFlicMeadow(MeadowKind kind) {
  const bool meadow = kind == MeadowKind::kMeadow;
  const bool opened = OpenMaskPicture(MeadowScript(m_nSeason, kind), MeadowPalette(m_nSeason, kind), !meadow);
  m_nMaxColorFillAreas = opened ? (meadow ? kMeadowAreas : kMeadowPopUpAreas) : 0;
  m_nLineColor = PackLine(meadow ? kMeadowLine[static_cast<size_t>(m_nSeason)] : kMeadowPopUpLine);
  return opened;
}

bool SEASONGAME::LoadFlicFarView(int index) {
  // This one is played, not painted: the mask and the pad stay as they were. True is returned even
  // if the animation does not open; m_bAnimationPlaying tells that.
  if (index == kFarViewAnimation) {
    m_nMaxColorFillAreas = 0;
    StartAnimation(FarViewScript(m_nSeason, index));
    return true;
  }
  const bool opened = OpenMaskPicture(FarViewScript(m_nSeason, index), FarViewPalette(m_nSeason, index),
                                      index == kFarViewPopUp);
  // The table is one flat row, season after season: picture 1 of season 2 lies at 2 *
  // kPicturesPerSeason + 1.
  m_nMaxColorFillAreas = opened ? kColorFillAreas[static_cast<size_t>(m_nSeason * kPicturesPerSeason + index)] : 0;
  const auto& lines = index == kFarViewPopUp ? kFarViewPopUpLine : kFarViewLine;
  m_nLineColor = PackLine(lines[static_cast<size_t>(m_nSeason)]);
  return opened;
}

// index counts through the season's pictures and finds the area count; closeup counts from 0 at
// kFirstCloseup and finds the files. The first close-up replaces the pad, the later ones are laid
// over it.
bool SEASONGAME::LoadFlicCloseup(int index) {
  const int closeup = index - kFirstCloseup;
  const int areas = kColorFillAreas[static_cast<size_t>(m_nSeason * kPicturesPerSeason + index)];
  // A picture with no areas (the season's last) is looked at, not painted:
  // it has no palette.
  const bool opened = OpenMaskPicture(CloseupScript(m_nSeason, closeup),
                                      areas > 0 ? CloseupPalette(m_nSeason, closeup) : std::string(),
                                      index > kFirstCloseup);
  m_nMaxColorFillAreas = opened ? areas : 0;
  // On the close-up screen FreePaintObjects() takes its border from the mask instead of this
  // colour.
  m_nLineColor = PackLine(kDefaultLine);
  return opened;
}

void SEASONGAME::LoadFlicAndPlay() { StartAnimation(kRewardAnimals[static_cast<size_t>(m_nSeason)]); }

void SEASONGAME::StartAnimation(const std::string& script) {
  LogLine("SEASONGAME::StartAnimation - ", script);
  // A script that does not open leaves the flag at 0, so steps that wait while an animation plays,
  // such as the palace's step 2, are not held up.
  m_bAnimationPlaying = m_Animation.OpenScript(script.c_str(), 640, 480, sDirectSound) ? 1 : 0;
}

// ---- The palette and the pad ----

bool SEASONGAME::ReadMask(const platform::Point& point, PaintColour& colour) {
  // A point the mask cannot read returns false and leaves both colour and the m_nMask fields as
  // they were.
  uint16_t red = 0, green = 0, blue = 0;
  if (!m_Mask.GetPixelColor(point.x, point.y, red, green, blue)) return false;
  colour = PaintColour{red, green, blue};
  m_nMaskRed = red;
  m_nMaskGreen = green;
  m_nMaskBlue = blue;
  return true;
}

void SEASONGAME::GetPaletteColor(const platform::Point& point) {
  PaintColour colour;
  // Free painting's pots are in a mask picture of their own; the other
  // pictures carry their pots in their masks.
  const bool found = m_nScreenNumber == kFreePaintingScreen
                         ? (colour = ReadMaskColour(m_FreePaletteMask.m_Sprite, kPaletteX, kPaletteY, point.x, point.y), true)
                         : ReadMask(point, colour);
  // For free painting found is true whatever was read, so there the dark test alone turns a click
  // away.
  if (!found || IsDarkColour(colour)) {
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  LogLine("<<< HIT PALETTE COLOR >>> ", colour.red, " ", colour.green, " ", colour.blue);
  PlaySoundOn(sDirectSound, kDipSound);
  m_Brush.SetColor(colour.red, colour.green, colour.blue);
  UseBrushCursor();
}

namespace {

bool BrushIsDark(const CPaintbrush& brush) { return IsDarkColour(PaintColour{brush.m_nRed, brush.m_nGreen, brush.m_nBlue}); }

}  // namespace

// The tests run in this order because mask holds a colour only once ReadMask() has succeeded. A
// refusal plays its own sound, so callers just return.
bool SEASONGAME::ReadMaskForBrush(const platform::Point& point, PaintColour& mask) {
  if (ReadMask(point, mask) && !IsDarkColour(mask) && !BrushIsDark(m_Brush)) return true;
  PlaySoundOn(sDirectSound, kDudSound);
  return false;
}

// The strict fill of the guided pictures: paint goes on only where the brush matches the mask's
// colour and the area is still white. A wrong colour leaves the pad alone, is counted in m_nWrong
// and gets a word from the bird.
void SEASONGAME::ForcedPaintObjects(const platform::Point& point) {
  // Set before anything else, because the last area's CountFilledArea() sets the resume step,
  // which must not be overwritten afterwards.
  SetMyTimerGameStep(m_nWaitingStep);
  m_Bird.StopTalking();
  PaintColour mask;
  const bool found = ReadMask(point, mask);
  // A dark mask or a dark brush gets the dud sound but does not count as a mistake.
  if (found && (IsDarkColour(mask) || BrushIsDark(m_Brush))) {
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  if (!found || !m_Brush.CompareColor(mask.red, mask.green, mask.blue)) {
    LogLine("<<< WRONG COLOR >>>");
    PlaySoundOn(sDirectSound, kDudSound);
    // The remainder keeps to three lines in turn: a counter value of 4 gives kWrongColourLines +
    // 1.
    BirdTalk(kWrongColourLines + NextVoice(sMeadowWrongCounter) % 3);
    ++m_nWrong;
    return;
  }
  // An area that has its colour is not counted again; otherwise repeated clicks on one area would
  // reach the picture's total with others still white.
  if (!IsWhiteColour(ReadDrawingAt(m_DrawBuffer, point.x, point.y))) {
    LogLine("<<< ALREADY FILLED >>>");
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  PlaySoundOn(sDirectSound, kFillSound);
  FillDrawingAt(m_DrawBuffer, point.x, point.y, m_Brush.m_nColor, m_nLineColor);
  ++m_nCorrect;
  CountFilledArea();
}

// The lenient fill: the brush's colour goes on first and is judged after. A wrong colour therefore
// shows on the pad, but adds to m_nWrong and not to the areas filled.
void SEASONGAME::ForcedPaintObjectsWarning(const platform::Point& point) {
  SetMyTimerGameStep(m_nWaitingStep);
  PaintColour mask;
  if (!ReadMaskForBrush(point, mask)) return;
  PlaySoundOn(sDirectSound, kFillSound);
  FillDrawingAt(m_DrawBuffer, point.x, point.y, m_Brush.m_nColor, m_nLineColor);
  if (m_Brush.CompareColor(mask.red, mask.green, mask.blue)) {
    ++m_nCorrect;
    CountFilledArea();
    return;
  }
  LogLine("<<< WRONG COLOR (filled) >>>");
  PlaySoundOn(sDirectSound, kDudSound);
  m_Bird.StopTalking();
  // The pop-up has a counter of its own, so its turn through the three lines does not depend on
  // mistakes made in the meadow.
  BirdTalk(kWrongColourLines + NextVoice(sPopUpWrongCounter) % 3);
  ++m_nWrong;
}

// Any colour that is not dark will do here, and a painted area may be painted over. The far view
// and the close-ups differ in where the fill starts and which colour stops it.
void SEASONGAME::FreePaintObjects(const platform::Point& point) {
  SetMyTimerGameStep(m_nWaitingStep);
  PaintColour mask;
  if (!ReadMaskForBrush(point, mask)) return;
  platform::Point seed = point;
  int border = m_nLineColor;
  if (m_nScreenNumber == kCloseupScreen) {
    // In a close-up the fill starts at the click and takes the mask's colour there as its border.
    border = rl_packrgb(mask.red, mask.green, mask.blue);
  } else {
    // The red names the area: by the rule of 50 + 10k, red 70 is area 2.
    const std::optional<SeedPoint> found = FindFarViewSeed(m_nSeason, m_nPictureIndex, m_nMaxColorFillAreas, mask.red);
    if (!found) {
      // No area has this red: nothing is filled or counted.
      LogLine("***** Error SEASONGAME::FindFloodfillPoint() no area for red ", mask.red);
      PlaySoundOn(sDirectSound, kDudSound);
      return;
    }
    // The white test and the fill both use the area's own seed, so the result does not depend on
    // where in the area the click fell.
    seed = platform::Point{found->x, found->y};
    m_nFoundX = found->x;
    m_nFoundY = found->y;
  }
  PlaySoundOn(sDirectSound, kFillSound);
  // Must be read before the fill, which puts the brush's colour on this very point. An area that
  // was already coloured takes the new colour but is not counted again.
  const bool white = IsWhiteColour(ReadDrawingAt(m_DrawBuffer, seed.x, seed.y));
  FillDrawingAt(m_DrawBuffer, seed.x, seed.y, m_Brush.m_nColor, border);
  if (white) CountFilledArea();
}

// Ends the picture with its last area: with a maximum of 5, the first four calls return early and
// the fifth closes the pad and hands control to the step stored in m_nGameStepResume.
void SEASONGAME::CountFilledArea() {
  ++m_nCounterColorFillAreas;
  LogLine("SEASONGAME - areas filled ", m_nCounterColorFillAreas, " of ", m_nMaxColorFillAreas);
  if (m_nCounterColorFillAreas < m_nMaxColorFillAreas) return;
  m_bDrawingPadActive = 0;
  m_Bird.m_bClickable = 0;
  m_nWaitingStep = kNoStep;
  // The timer is changed only if the screen to resume is not the one running; the step follows,
  // since setting a timer starts it at its first step.
  if (!m_Screen.IsScreen(m_pResumeTimer)) SetMyTimer(m_pResumeTimer);
  SetMyTimerGameStep(m_nGameStepResume);
}

// ---- The colour file ----

std::string SEASONGAME::ColourFilePath() const {
  // An empty path means there is no player record to keep colours in. LoadUserColors() treats that
  // as nothing saved, SaveUserColors() as a failed save.
  if (gpPlayerStat == nullptr || gpPlayerStat->GetRecordDir()[0] == '\0') return {};
  return std::string(gpPlayerStat->GetRecordDir()) + "\\" + ColourFileName(m_nSeason);
}

// Takes one pixel at each area's seed from the pad, so the pad must still hold this season's
// painting. The colours are written without labels, picture by picture and area by area: their
// position alone says which area they belong to, so changing the order would misplace colours
// already saved.
void SEASONGAME::SaveUserColors() {
  std::vector<int> colours;
  for (int p = 0; p < kFreePictures[static_cast<size_t>(m_nSeason)]; ++p) {
    const size_t picture = static_cast<size_t>(m_nSeason * kPicturesPerSeason + p);
    for (int a = 0; a < kFreeAreas[picture]; ++a) {
      const SeedPoint& seed = kFreeSeeds[picture][static_cast<size_t>(a)];
      const PaintColour colour = ReadDrawingAt(m_DrawBuffer, seed.x, seed.y);
      colours.push_back(rl_packrgb(colour.red, colour.green, colour.blue));
    }
  }
  const std::string path = ColourFilePath();
  // The lock is set by KeepDamagedColourFile() for a damaged file that could not be put aside. It
  // is kept per season, so the other seasons can still be saved.
  if (m_bColourFileLocked[static_cast<size_t>(m_nSeason)]) {
    LogLine("SEASONGAME::SaveUserColors - not saved: the damaged ", path, " stays as it is");
    return;
  }
  const std::string text = FormatColourFile(colours);
  LogLine("SEASONGAME::SaveUserColors - ", path, " ", colours.size(), " colours");
  // A short write makes the callback return false and counts as a failed save, which ends in the
  // message below.
  if (!path.empty() && platform::ReplaceFile(path, [&text](std::FILE* file) {
        return std::fwrite(text.data(), 1, text.size(), file) == text.size();
      })) {
    return;
  }
  LogLine("***** Error SEASONGAME::SaveUserColors() fopen() FAILED *****");
  char message[256];
  std::snprintf(message, sizeof message, kCannotSaveColoursMessage, ColourFileName(m_nSeason).c_str());
  ShowMessageBox(message, 0, 0);
}

void SEASONGAME::LoadUserColors() {
  const int count = ColourFileCount(m_nSeason);
  // Filled to full length first, so an early return or a failed read still leaves one entry per
  // area, marked as having no saved colour.
  m_UserColors.assign(static_cast<size_t>(count), kNoSavedColour);
  const std::string path = ColourFilePath();
  std::vector<uint8_t> bytes;
  const platform::FileBytesResult result =
      path.empty() ? platform::FileBytesResult::kNotFound : platform::ReadFileBytes(path, kColourFileLimit, &bytes);
  if (result == platform::FileBytesResult::kNotFound) {
    // No colours saved yet (or none to be had): every area keeps the
    // picture's own.
    LogLine("SEASONGAME::LoadUserColors - no saved colours in ", path);
    return;
  }
  std::string fault;
  if (result == platform::FileBytesResult::kRead) {
    const ColourFileRead read =
        ParseColourFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), count);
    m_UserColors = read.colours;
    LogLine("SEASONGAME::LoadUserColors - ", path, " ", count - read.unreadable, " of ", count, " colours");
    // With 3 of 20 entries unreadable the fault says that it holds 17 of its 20 colours; those 17
    // are in m_UserColors already.
    if (read.unreadable > 0) {
      fault = "holds " + std::to_string(count - read.unreadable) + " of its " + std::to_string(count) + " colours";
    }
  } else {
    fault = result == platform::FileBytesResult::kTooLarge ? "is larger than any colour file" : "cannot be read";
  }
  if (!fault.empty()) KeepDamagedColourFile(path, fault);
}

void SEASONGAME::KeepDamagedColourFile(const std::string& path, const std::string& fault) {
  // The colours the file did hold are painted; the file itself is kept
  // aside, so the colours saved on the way out never take its place.
  const KeptDamagedFile kept =
      KeepDamagedFile(path, DamagedFileName(path), KeepDamaged::kMove, "SEASONGAME::LoadUserColors", fault);
  // Assigned either way, so a file that is successfully put aside also lifts a lock set earlier.
  m_bColourFileLocked[static_cast<size_t>(m_nSeason)] = !kept.kept;
  char text[kMessageTextSize];
  if (kept.kept) {
    std::snprintf(text, sizeof text, kDamagedColoursKeptMessage, kept.onDisk.c_str(),
                  BareFileName(DamagedFileName(path)).c_str());
  } else {
    std::snprintf(text, sizeof text, kDamagedColoursStayMessage, kept.onDisk.c_str());
  }
  TellDamagedFileOnce(kept.onDisk, text);
}

// Needs the season's mask open, its drawing on the pad and LoadUserColors() done. The callback
// gives the mask's colour at a point, or nothing where it cannot be read; through ReadMask() it
// also changes the m_nMask fields.
void SEASONGAME::PaintUserColors() {
  const int painted = PaintSavedColours(m_DrawBuffer, m_nSeason, m_UserColors, [this](int x, int y) {
    PaintColour mask;
    return ReadMask(platform::Point{x, y}, mask) ? std::optional<PaintColour>(mask) : std::nullopt;
  });
  // Player colours on the pad give the mop something to wipe.
  if (painted > 0) m_bMopAllowed = 1;
  LogLine("SEASONGAME::PaintUserColors - ", painted, " player colours");
}

// Paints with no right or wrong colour and no count of areas, so it never ends the screen by
// itself.
void SEASONGAME::FreePainting(const platform::Point& point) {
  SetMyTimerGameStep(m_nWaitingStep);
  PaintColour mask;
  if (!ReadMaskForBrush(point, mask)) return;
  PlaySoundOn(sDirectSound, kFillSound);
  // The border is the mask's colour under the click, taken anew for every fill, and it replaces
  // the line colour left by the loader.
  m_nLineColor = rl_packrgb(mask.red, mask.green, mask.blue);
  FillDrawingAt(m_DrawBuffer, point.x, point.y, m_Brush.m_nColor, m_nLineColor);
  m_bMopAllowed = 1;
}

void SEASONGAME::EraseColoredArea(const platform::Point& point) {
  SetMyTimerGameStep(m_nWaitingStep);
  PaintColour mask;
  // The brush is not tested as it is for painting: wiping works whatever colour it holds.
  if (!ReadMask(point, mask) || IsDarkColour(mask)) {
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  const PaintColour painted = ReadDrawingAt(m_DrawBuffer, point.x, point.y);
  // Dark is the drawing's line and white is an area with no paint on it, so neither has anything
  // to wipe.
  if (IsDarkColour(painted) || IsWhiteColour(painted)) {
    LogLine("<<< NOTHING TO ERASE >>>");
    PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  PlaySoundOn(sDirectSound, kWipeSound);
  // The same border rule as in FreePainting(), so a wipe is bounded the way the paint was.
  m_nLineColor = rl_packrgb(mask.red, mask.green, mask.blue);
  FillDrawingAt(m_DrawBuffer, point.x, point.y, rl_packrgb(255, 255, 255), m_nLineColor);
}

void SEASONGAME::UseBrushCursor() { m_bBrushCursor = 1; }

// Going back to the hand also resets the brush, while UseBrushCursor() leaves it alone because
// GetPaletteColor() has just set its colour.
void SEASONGAME::UseHandCursor() {
  m_bBrushCursor = 0;
  m_Brush.Reset();
}
