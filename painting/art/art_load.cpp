// The art corner's pictures, buttons, bird and animations: loaded once a
// visit (a picture already loaded is not loaded again), the palettes and
// teacher examples of the current picture when its screens need them, and
// the animations opened as the screens come.
#include <string>

#include "common/debug_log.h"
#include "painting/art/art_game.h"
#include "shell/game/app_stub.h"

using namespace art;

namespace {

// The game's pictures are put with colour 0 as their transparent colour.
constexpr int kTransparentBlack = 0;

void ShowLoadingClock() {
  if (RuzudGame::sApp != nullptr) RuzudGame::sApp->DrawLoadingScene();
}

// One picture as the only frame of an object, hidden, with its sound (a
// blinking object plays it at each blink).
void SetupPicture(CAnimationMT& object, std::array<CMySpriteMT, 1>& frame, const char* picture, int x, int y,
                  CObjectOwner* owner, int sound) {
  frame[0].SetSprite1(picture, x, y, 0, 0, kTransparentBlack);
  object.Set(x, y, 0, 0, 0, 0, frame, owner, 640, 480);
  object.SetSoundIndex(sound);
  object.Reset();
  object.m_bVisible = 0;
}

}  // namespace

void ARTGAME::LoadBirdBitmaps() {
  // Hover, talk and fly left make frames 0-45; fly right and fly-and-point
  // make 50-57 (the frames between stay empty).
  constexpr BeeStrip kLeftStrips[] = {{kBirdHoverStrip, 4}, {kBirdTalkStrip, 38}, {kBirdFlyLeftStrip, 4}};
  constexpr BeeStrip kRightStrips[] = {{kBirdFlyRightStrip, 4}, {kBirdPointStrip, 4}};
  const std::span<CMySpriteMT> frames(m_BirdFrames);
  ::LoadBirdBitmaps(frames.first(CBeeMT::kPointLeftFirst), kLeftStrips, kTransparentBlack);
  ::LoadBirdBitmaps(frames.subspan(CBeeMT::kFlyRightFirst), kRightStrips, kTransparentBlack);
  m_Bird.Set(kBirdX, kBirdY, 1, 1, CBeeMT::kHoverFirst, CBeeMT::kHoverLast, m_BirdFrames, this, 640, 480);
  m_Bird.SetSoundIndices(kSilence05, kSilence10, kBirdBuzz, kFirstVoice, kLastVoice);
  m_Bird.SetMoveAction(&CBeeMT::EmptyFunction);
  m_Bird.SetTalkAction(&CBeeMT::EmptyFunction);
  m_Bird.m_bVisible = 1;
  m_Bird.m_bAnimating = 1;
}

int ARTGAME::IconY() const {
  const CMySpriteMT& frame = m_IconFrames[0][0];
  return 480 - frame.m_Sprite.mHeight - kIconsAboveBottom;
}

int ARTGAME::IconX(int index) const {
  const CMySpriteMT& frame = m_IconFrames[0][0];
  return (frame.m_Sprite.mWidth + kIconGap) * index + kIconsLeft;
}

void ARTGAME::PlaceIcons() {
  for (int p = 0; p < kPictures; ++p) {
    m_Icons[static_cast<size_t>(p)].SetXY(IconX(p), IconY());
  }
}

void ARTGAME::LoadBitmapsOnce() {
  LogLine("=== ARTGAME::LoadBitmapsOnce()");
  LoadBirdBitmaps();
  ShowLoadingClock();
  m_PlayBackground.SetSprite1(kPlayBackground, 0, 0, 0, 0, kTransparentBlack);
  m_CompareBackground.SetSprite1(kCompareBackground, 0, 0, 0, 0, kTransparentBlack);
  ShowLoadingClock();
  for (int p = 0; p < kPictures; ++p) {
    const size_t i = static_cast<size_t>(p);
    SetupPicture(m_Icons[i], m_IconFrames[i], ArtFileName(kIconFormat, p + 1).c_str(), 0, 0, this, kBlinkSound);
  }
  PlaceIcons();
  ShowLoadingClock();
  // The paintbrush button stands at the first icon's x, centred on the icons' row.
  m_PaintbrushFrame[0].SetSprite1(kPaintbrushPicture, 0, 0, 0, 0, kTransparentBlack);
  const int brushY = IconY() + (m_IconFrames[0][0].m_Sprite.mHeight - m_PaintbrushFrame[0].m_Sprite.mHeight) / 2;
  SetupPicture(m_PaintbrushButton, m_PaintbrushFrame, kPaintbrushPicture, IconX(0), brushY, this, kPaintbrushSound);
  SetupPicture(m_EraseButton, m_EraseFrame, kErasePicture, kEraseX, kEraseY, this, kClickSound);
  SetupPicture(m_MopButton, m_MopButtonFrame, kMopButtonPicture, kMopButtonX, kMopButtonY, this, kSqueegeeSound);
  LoadSpriteStripMT(kPrintPicture, m_PrintFrames, kPrintX, kPrintY, kTransparentBlack);
  m_PrintButton.Set(kPrintX, kPrintY, 0, 0, 0, kPrintFrames - 1, m_PrintFrames, this, 640, 480);
  m_PrintButton.SetSoundIndex(kClickSound);
  m_PrintButton.SetFrameTimeLimit(2);
  m_PrintButton.Reset();
  m_PrintButton.m_bVisible = 0;
  ShowLoadingClock();
  // The mop starts just off the left side and sweeps 20 pixels a frame.
  m_MopFrame[0].SetSprite1(kMopPicture, 0, 0, 0, 0, kTransparentBlack);
  m_Mop.Set(-m_MopFrame[0].m_Sprite.mWidth, 0, kMopStep, 0, 0, 0, m_MopFrame, this, 640, 480);
  m_Mop.SetSoundIndex(kSqueegeeSound);
  m_Mop.Reset();
  m_Mop.m_bVisible = 0;
  m_FreePaletteMask.SetSprite1(kFreePaletteMask, kPaletteX, kPaletteY, 0, 0, kTransparentBlack);
  ShowLoadingClock();
}

void ARTGAME::LoadDayPalette() {
  const int picture = m_nCurrentPicture + 1;
  m_DayPalette.SetSprite1(ArtFileName(kDayPaletteFormat, picture).c_str(), kPaletteX, kPaletteY, 0, 0,
                          kTransparentBlack);
  m_DayTeacher.SetSprite1(ArtFileName(kDayTeacherFormat, picture).c_str(), kTeacherX, kTeacherY, 0, 0,
                          kTransparentBlack);
}

void ARTGAME::LoadNightPalette() {
  const int picture = m_nCurrentPicture + 1;
  m_NightPalette.SetSprite1(ArtFileName(kNightPaletteFormat, picture).c_str(), kPaletteX, kPaletteY, 0, 0,
                            kTransparentBlack);
  m_NightTeacher.SetSprite1(ArtFileName(kNightTeacherFormat, picture).c_str(), kTeacherX, kTeacherY, 0, 0,
                            kTransparentBlack);
}

void ARTGAME::LoadFreePalette() {
  m_FreePaletteSprite.SetSprite1(kFreePalettePicture, kPaletteX, kPaletteY, 0, 0, kTransparentBlack);
}

void ARTGAME::LoadDemoPictures() {
  m_DemoPalette.SetSprite1(kDemoPalettePicture, kPaletteX, kPaletteY, 0, 0, kTransparentBlack);
  SetupPicture(m_DemoTeacher, m_DemoTeacherFrame, kDemoTeacherPicture, kTeacherX, kTeacherY, this, kBlinkSound);
  SetupPicture(m_DemoPaletteBlink, m_DemoPaletteBlinkFrame, kDemoPaletteBlink, kPaletteX, kPaletteY, this, kBlinkSound);
  SetupPicture(m_DemoTeacherBlink, m_DemoTeacherBlinkFrame, kDemoTeacherBlink, kTeacherX, kTeacherY, this, kBlinkSound);
}

// ---- Animations ----

namespace {

// Opens `script` (a message says so when it cannot be had; the player is
// then closed and counts as done, so the screens go on) and reads its first
// frame: the colour mask of the colour animations, never shown as a
// picture.
template <class Animation>
void OpenColourAnimation(Animation& animation, const std::string& script, CDirectSoundInterface* sound) {
  animation.Hide();
  if (animation.player.OpenScript(script.c_str(), 640, 480, sound)) animation.player.ReadNextFrame();
}

}  // namespace

void ARTGAME::OpenFadeIn() {
  OpenColourAnimation(m_FadeIn, ArtFileName(kFadeInScript, m_nCurrentPicture + 1), sDirectSound);
}

void ARTGAME::OpenShapeAnimation() {
  OpenColourAnimation(m_Shape, ArtFileName(kShapeScript, m_nCurrentPicture + 1, m_nCurrentShape + 1), sDirectSound);
}

void ARTGAME::OpenDetailAnimation() {
  OpenColourAnimation(m_Detail, ArtFileName(kDetailScript, m_nCurrentPicture + 1), sDirectSound);
  ++m_nFlicFrameCounter;
}

void ARTGAME::OpenNightFade() {
  OpenColourAnimation(m_NightFade, ArtFileName(kNightFadeScript, m_nCurrentPicture + 1), sDirectSound);
}

void ARTGAME::OpenReward(int reward) {
  m_Reward.Hide();
  const std::string script = ArtFileName(kRewardScript, m_nCurrentPicture + 1, reward);
  LogLine("ARTGAME::OpenReward - ", script);
  m_Reward.player.OpenScript(script.c_str(), 640, 480, sDirectSound);
}

void ARTGAME::TakeFadeInDrawing() {
  int x = 0, y = 0, width = 0, height = 0, transparent = -1;
  const uint16_t* pixels = m_FadeIn.player.GetBufferDCBInfo(x, y, width, height, transparent);
  m_DrawBuffer.Copy(pixels, x, y, width, height, transparent);
  m_DrawBuffer.SetPrintAreaRect(kPrintArea.left, kPrintArea.top, kPrintArea.right, kPrintArea.bottom);
}

void ARTGAME::LayShapeIntoDrawing() {
  int x = 0, y = 0, width = 0, height = 0, transparent = -1;
  const uint16_t* pixels = m_Shape.player.GetBufferDCBInfo(x, y, width, height, transparent);
  m_DrawBuffer.CopyBufferTransparent(pixels, width, height);
}

void ARTGAME::TakeDetailDrawing() {
  int x = 0, y = 0, width = 0, height = 0, transparent = -1;
  const uint16_t* pixels = m_Detail.player.GetBufferDCBInfo(x, y, width, height, transparent);
  m_DrawBuffer.Reset();
  m_DrawBuffer.Copy(pixels, x, y, width, height, transparent);
  m_DrawBuffer.SetPrintAreaRect(kPrintArea.left, kPrintArea.top, kPrintArea.right, kPrintArea.bottom);
  m_bShowDrawingPad = 1;
  m_DrawBuffer.PrepareBufferForFloodFill(m_nLineColor);
}
