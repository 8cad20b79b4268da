// The graph's life: its sound, loading, start and release.
#include "players/graph/graph_game.h"

#include "common/debug_log.h"
#include "display/pictures/picture_paths.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_table.h"
#include "platform/files.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"

namespace {

constexpr SoundTableEntry kGraphSounds[] = {{GRAPHGAME::kClickSound, "audio\\click.wav"}};

// The button picture of each stats index. The critters (2) and the picture
// puzzle (3) have no button and take no room in the column. The activities
// after the art corner (9 to 16) each have a picture of their own, so that
// no two buttons of the column read alike; where the media lack it (a set
// made without these pictures), the art corner's picture stands for it, as
// it did for all of them.
constexpr const char* kArtCornerButton = "bitmap\\graph\\artbtn.jpg";
constexpr std::array<const char*, kNumStatGames> kButtonPictures = {
    "bitmap\\graph\\rbbtn.jpg",    "bitmap\\graph\\fsbtn.jpg",    nullptr,
    nullptr,                       "bitmap\\graph\\pyrabtn.jpg",  "bitmap\\graph\\sortbtn.jpg",
    "bitmap\\graph\\chibtn.jpg",   "bitmap\\graph\\curtbtn.jpg",  kArtCornerButton,
    "bitmap\\graph\\cpatbtn.jpg",  "bitmap\\graph\\talkbtn.jpg",  "bitmap\\graph\\crossbtn.jpg",
    "bitmap\\graph\\candybtn.jpg", "bitmap\\graph\\namebtn.jpg",  "bitmap\\graph\\seasbtn.jpg",
    "bitmap\\graph\\seebtn.jpg",   "bitmap\\graph\\showbtn.jpg",
};
// The first stats index whose picture may be missing from the media.
constexpr int kFirstOwnPictureAfterArt = 9;

// The picture the button of `game` loads: its own, or the art corner's
// where the media lack the own one (a probe, so no miss is reported).
const char* ButtonPicture(int game) {
  const char* picture = kButtonPictures[static_cast<size_t>(game)];
  if (picture == nullptr || game < kFirstOwnPictureAfterArt || platform::FileExists(PicturePath(picture))) {
    return picture;
  }
  LogLine("GRAPHGAME::Initialize - no ", picture, ", the art corner's button stands for it");
  return kArtCornerButton;
}

}  // namespace

GRAPHGAME::GRAPHGAME() = default;
GRAPHGAME::~GRAPHGAME() = default;

void GRAPHGAME::SetupDirectSound(CDirectSoundInterface* sound) {
  RuzudGame::SetupDirectSound(sound);
  if (sound != nullptr) sound->LoadSoundTable(kGraphSounds);
}

int GRAPHGAME::Initialize() {
  LogLine("=== GRAPHGAME::Initialize()");
  HidePointer();
  m_Background.LoadFile(kBackgroundPicture);
  m_NoResults.LoadFile(kNoResultsPicture);
  m_Font.Load(kFontPicture, 255, 255, 255, 1, 1, 0);
  m_Hand.LoadSprite(kHandPicture, CGameButton::kNoTransparentColour);
  m_nHotSpotX = m_Hand.GetWidth() / 2;
  m_nHotSpotY = m_Hand.GetHeight() / 2;
  m_Soldier.Load(kSoldierX, static_cast<int>(kBackMessage), 0);
  // The column: each button under the one before, 10 pixels apart.
  int y = kColumnTopY;
  for (int game = 0; game < kNumStatGames; ++game) {
    const char* picture = ButtonPicture(game);
    CGameButton& button = m_Buttons[static_cast<size_t>(game)];
    m_bButtonLoaded[static_cast<size_t>(game)] = false;
    if (picture == nullptr) continue;
    if (!button.LoadFromFile(kColumnX, y, picture, CGameButton::kNoTransparentColour)) continue;
    m_bButtonLoaded[static_cast<size_t>(game)] = true;
    y += button.GetHeight() + kColumnGap;
  }
  return 1;
}

void GRAPHGAME::Start() {
  LogLine("=== GRAPHGAME::Start()");
  HidePointer();
  m_Gate.m_nFrameInterval = kFrameInterval;
  m_Gate.StartClock();
  m_nSelected = 0;
  m_Buttons[0].SetOn(true);
  platform::GetCursorPos(&m_Mouse);
}

void GRAPHGAME::Release() {
  LogLine("=== GRAPHGAME::Release()");
  m_Background = CDib();
  m_NoResults = CDib();
  m_Font.Release();
  m_Hand.Release();
  m_Soldier.Release();
  for (CGameButton& button : m_Buttons) {
    button.ReleaseSprites();
    button.Release();
  }
  RuzudGame::Release();
}
