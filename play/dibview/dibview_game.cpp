// The picture viewer's life: loading in its order with the loading clock
// between the groups, its start and its release.
#include "play/dibview/dibview_game.h"

#include "common/debug_log.h"
#include "common/message_box.h"
#include "media/sound/music.h"
#include "platform/files.h"
#include "play/dibview/dibview_list.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_ids.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

// Loads the viewer, starts it and releases it, in that order. Initialize draws the loading scene
// between groups of sprites, then reads the list of names and shows the first picture, returning 0
// if the list cannot be used. Start sets the page handler and the step that ProcessGame runs on
// each due frame, so it belongs after a successful Initialize.
DIBVIEW::DIBVIEW() { m_Gate.m_nFrameInterval = kFrameInterval; }

DIBVIEW::~DIBVIEW() = default;

// The viewer plays no sounds: the interface is only stored.
void DIBVIEW::SetupDirectSound(CDirectSoundInterface* sound) { RuzudGame::SetupDirectSound(sound); }

void DIBVIEW::DrawLoadingFrame() {
  if (sApp != nullptr) sApp->DrawLoadingScene();
}

int DIBVIEW::Initialize() {
  LogLine("=== DIBVIEW::Initialize()");
  HidePointer();
  ClearScreenToDarkGrey();
  DrawLoadingFrame();

  CreateSharedBackgroundBuffer();
  m_Hand.LoadSprite(kHandPicture, 0);
  // Measured after the sprite is loaded; UpdateHandCursor is given both values on each frame.
  m_nHandHalfWidth = m_Hand.GetWidth() / 2;
  m_nHandHeight = m_Hand.GetHeight();
  DrawLoadingFrame();

  m_Soldier.Load(kSoldierX, static_cast<int>(kBackMessage), 0);
  DrawLoadingFrame();

  // Side by side at the bottom right, each placed by its own size.
  m_PreviousButton.LoadSprite(kPreviousPicture, kNoTransColor);
  m_NextButton.LoadSprite(kNextPicture, kNoTransColor);
  // Twice its own width leaves room for the next button if both are equally wide: on a 640 screen
  // with 50-wide buttons and a margin of 10, they start at 530 and 580.
  m_PreviousButton.SetPosition(sScreenWidth - 2 * m_PreviousButton.GetWidth() - kButtonsRightMargin,
                               sScreenHeight - m_PreviousButton.GetHeight());
  m_NextButton.SetPosition(sScreenWidth - m_NextButton.GetWidth() - kButtonsRightMargin,
                           sScreenHeight - m_NextButton.GetHeight());
  DrawLoadingFrame();

  // ReadList has already shown its message. What was loaded up to here is not freed on this path
  // and stays until Release.
  if (!ReadList()) return 0;
  ShowPicture(1);
  LogLine("--- END OF DIBVIEW::Initialize()");
  return 1;
}

bool DIBVIEW::ReadList() {
  const std::string path = DibViewListPath();
  const platform::UniqueFile file(platform::OpenFile(path.c_str(), "rt"));
  if (!file) {
    LogLine("DIBVIEW::ReadList - cannot open ", path);
    ShowMessageBox(kNoDataMessage, 0, 0);
    return false;
  }
  DibViewList list = ReadDibViewList(file.get(), path);
  LogLine("DIBVIEW::ReadList - count ", list.count, " names ", static_cast<int>(list.names.size()));
  // Both failures return before m_Names is touched, so it is replaced only by a list that was
  // read.
  switch (list.status) {
    case DibViewList::Status::kNoTag:
      ShowMessageBox(kNoTagMessage, 0, 0);
      return false;
    case DibViewList::Status::kNoNames:
      ShowMessageBox(kNoPicturesMessage, 0, 0);
      return false;
    case DibViewList::Status::kRead:
      break;
  }
  m_Names = std::move(list.names);
  return true;
}

void DIBVIEW::Start() {
  LogLine("=== DIBVIEW::Start()");
  HidePointer();
  m_Gate.StartClock();
  m_bHandShown = 1;
  m_pButtonDownHandler = &DIBVIEW::PageHandler;
  m_pStep = &DIBVIEW::DrawScreen;
}

void DIBVIEW::Release() {
  LogLine("=== DIBVIEW::Release()");
  StopMusic();
  m_Soldier.Release();
  m_Hand.Release();
  m_PreviousButton.Release();
  m_NextButton.Release();
  // Assigning an empty CDib drops the last picture shown without waiting for the viewer itself to
  // be destroyed.
  m_Picture = CDib();
  ReleaseSharedBackgroundBuffer();
  // The base class comes last, after the viewer's own sprites and the shared background buffer.
  RuzudGame::Release();
}
