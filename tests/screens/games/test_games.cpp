#include "tests/screens/games/test_games.h"

#include <cstdint>
#include <string>
#include <vector>

#include "display/raster/raster.h"
#include "media/sound/direct_sound_interface.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_factory.h"
#include "shell/game/game_ids.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_present.h"
#include "shell/game/shared_game_steps.h"
#include "shell/print/print_certificate.h"
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

constexpr unsigned kEnter = 13;
constexpr int kBeepSound = 0;
constexpr int kPrintWidth = 64;
constexpr int kPrintHeight = 48;

// Set by 'z': the next stand-in to initialise loads slowly.
bool gNextStandInLoadsSlowly = false;
// The steps of a slow load, 100 ms each.
constexpr int kSlowLoadingSteps = 10;

class TestGame : public RuzudGame {
 public:
  explicit TestGame(int id, int initializeResult = 1, int loadingSteps = 0)
      : id_(id), initializeResult_(initializeResult), loadingSteps_(loadingSteps) {}

  void SetupDirectSound(CDirectSoundInterface* sound) override {
    // The base class gets the interface first; the beep loaded afterwards is the one that 's'
    // plays.
    RuzudGame::SetupDirectSound(sound);
    Log("SetupDirectSound");
    if (sound != nullptr) sound->LoadSounds(kBeepSound, "audio\\beep.wav", -1);
  }
  int Initialize() override {
    Log("Initialize");
    // A slow load: the loading clock turns between the steps, and the
    // script goes on meanwhile (its shots see the clock).
    int steps = loadingSteps_;
    // The flag replaces this game's own step count and is cleared at once, so it slows a single
    // load: 10 steps of 100 ms, about a second.
    if (gNextStandInLoadsSlowly) {
      gNextStandInLoadsSlowly = false;
      steps = kSlowLoadingSteps;
    }
    for (int step = 0; step < steps; ++step) {
      if (sApp != nullptr) sApp->DrawLoadingScene();
      platform::SleepMs(100);
      platform::PeekMessage();
    }
    return initializeResult_;
  }
  void Start() override {
    Log("Start");
    if (gpPlayerStat != nullptr) {
      if (id_ == kGameIdSignIn) gpPlayerStat->SetPlayer("Tester");
      const CPlayerStat& record = *gpPlayerStat;
      Log("record hub " + std::to_string(record.m_nHubLocation) + " after-brain " +
          std::to_string(record.GetAfterBrainGame()) + " curriculum " + std::to_string(record.m_nCurriculumMode) +
          " areas " + std::to_string(record.m_HubPlace.shipArea) + " " + std::to_string(record.m_HubPlace.townArea) +
          " " + std::to_string(record.m_HubPlace.mineArea));
    }
    gate_.m_nFrameInterval = 50;
    gate_.StartClock();
  }
  void ProcessGame() override {
    // Calls that come before the next frame is due draw nothing and are not counted in frames_.
    if (!gate_.IsNextFrameDue()) return;
    const TestGameColour colour = TestGameColourOf(id_);
    // The buffer that was active is put back after the fill; a negative handle is not restored.
    const int previous = rl_getactivebuffer();
    rl_setactivebuffer(sVBHandle);
    rl_setcurrentcolor(rl_packrgb(colour.red, colour.green, colour.blue));
    rl_fillrect(0, sScreenWidth - 1, 0, sScreenHeight - 1);
    if (previous >= 0) rl_setactivebuffer(previous);
    // This has to follow the fill, which covers the whole screen and would paint over the black
    // rows, and come before the buffer is presented.
    BlackOutBottomRows(sVBHandle);
    PresentScreenBuffer(sVBHandle);
    ++frames_;
  }
  void HandleKeyDown(unsigned int character) override {
    Log("key " + std::to_string(character));
    if (character >= '0' && character <= '9') {
      // Typing 9041 takes typed_ through 9, 90, 904 and 9041.
      typed_ = typed_ * 10 + static_cast<int>(character - '0');
      return;
    }
    // The number typed so far goes to the next key that takes one.
    const int typed = typed_;
    // Cleared for each key that is not a digit, even one without a case below, so a number serves
    // one command at most. A command with no digits before it gets 0.
    typed_ = 0;
    switch (character) {
      case kEnter:
        // The next game is stored before the switch message is posted, so it is already in the
        // record when the message is handled.
        if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(typed);
        platform::PostMessage(kSwitchGameMessage);
        break;
      case 'h':
        if (gpPlayerStat != nullptr) gpPlayerStat->m_nHubLocation = typed;
        break;
      case 'a':
        if (gpPlayerStat != nullptr) gpPlayerStat->SetAfterBrainGame(typed);
        break;
      case 'i':
        if (gpPlayerStat != nullptr) gpPlayerStat->AwardBrainItem(typed);
        break;
      case 'w':
        if (gpPlayerStat != nullptr) gpPlayerStat->m_nWordMakerGameNumber = typed;
        break;
      case 'b':
        platform::PostMessage(kBackMessage);
        break;
      case 'q':
        platform::PostMessage(kLeaveLoopMessage);
        break;
      case 'r':
        // The sound is cleaned up before the message is posted, so whoever handles the message
        // finds that already done.
        if (sDirectSound != nullptr) sDirectSound->CleanupDirectSound();
        platform::PostMessage(USERMSG_WAVEINDEVICERELEASED);
        break;
      case 's':
        // "silent" covers both a missing sound interface and a PlaySound that returns false.
        Log(std::string("sound ") + (sDirectSound != nullptr && sDirectSound->PlaySound(kBeepSound) ? "played" : "silent"));
        break;
      case 'p':
        if (gpPlayerStat != nullptr) gpPlayerStat->AddProgress(0, 1, 0);
        break;
      case 'l':
        if (gpPlayerStat != nullptr) gpPlayerStat->Load();
        break;
      case 'c':
        if (gpPlayerStat != nullptr) gpPlayerStat->m_nCurriculumMode = 1;
        break;
      case 'u':
        if (gpPlayerStat != nullptr) gpPlayerStat->m_nCurriculumMode = 0;
        break;
      case 'e':
        ShowMessageBox("Test game message");
        break;
      case 'o':
        Print();
        break;
      case 'f':
        Log("frames " + std::to_string(frames_));
        break;
      case 'z':
        gNextStandInLoadsSlowly = true;
        break;
      default:
        break;
    }
  }
  void HandleButtonDown(uint32_t, int x, int y) override { Log("down " + std::to_string(x) + "," + std::to_string(y)); }
  void Release() override {
    // Logged ahead of the base class's release, so the line is there whatever that call does.
    Log("Release");
    RuzudGame::Release();
  }

 private:
  void Log(const std::string& what) const { LogLine("TestGame ", id_, " ", what); }
  // Prints a small picture of the game's colour, as a drawing is printed.
  void Print() const {
    const TestGameColour colour = TestGameColourOf(id_);
    // One 16-bit value per pixel, 64 * 48 = 3072 in all, each the same packed colour.
    const std::vector<uint16_t> picture(kPrintWidth * kPrintHeight,
                                        static_cast<uint16_t>(rl_packrgb(colour.red, colour.green, colour.blue)));
    const int printed = Print16BitKM("Test game drawing", picture.data(), kPrintWidth, kPrintHeight, "audio\\beep.wav",
                                     nullptr, kPrintPortrait, -1, 0, 0, 0, kPaletteFromPicture, 0, 0, 1.0f);
    Log("printed " + std::to_string(printed));
  }

  int id_;
  int initializeResult_;
  int loadingSteps_;
  int typed_ = 0;
  // Frames drawn, not calls of ProcessGame; 'f' logs it.
  int frames_ = 0;
  CFrameGate gate_;
};

}  // namespace

// The curtain id gives the slow load of ten steps, and the art corner id a game whose Initialize
// returns 0 instead of 1. Other ids load without delay unless 'z' was pressed before. The caller
// owns the game.
std::unique_ptr<RuzudGame> MakeTestGame(int id) {
  if (id == kGameIdCurtain) return std::make_unique<TestGame>(id, 1, kSlowLoadingSteps);
  if (id == kGameIdArtCorner) return std::make_unique<TestGame>(id, 0);
  return std::make_unique<TestGame>(id);
}
