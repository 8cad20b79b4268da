#include "tests/screens/games/test_games.h"

#include <string>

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
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

constexpr unsigned kEnter = 13;
constexpr int kBeepSound = 0;

class TestGame : public RuzudGame {
 public:
  explicit TestGame(int id, int initializeResult = 1, int loadingSteps = 0)
      : id_(id), initializeResult_(initializeResult), loadingSteps_(loadingSteps) {}

  void SetupDirectSound(CDirectSoundInterface* sound) override {
    RuzudGame::SetupDirectSound(sound);
    Log("SetupDirectSound");
    if (sound != nullptr) sound->LoadSounds(kBeepSound, "audio\\beep.wav", -1);
  }
  int Initialize() override {
    Log("Initialize");
    // A slow load: the loading clock turns between the steps, and the
    // script goes on meanwhile (its shots see the clock).
    for (int step = 0; step < loadingSteps_; ++step) {
      if (sApp != nullptr) sApp->DrawLoadingScene();
      platform::SleepMs(100);
      platform::PeekMessage();
    }
    return initializeResult_;
  }
  void Start() override {
    Log("Start");
    if (id_ == kGameIdSignIn && gpPlayerStat != nullptr) gpPlayerStat->SetPlayer("Tester");
    gate_.m_nFrameInterval = 50;
    gate_.StartClock();
  }
  void ProcessGame() override {
    if (!gate_.IsNextFrameDue()) return;
    const TestGameColour colour = TestGameColourOf(id_);
    const int previous = rl_getactivebuffer();
    rl_setactivebuffer(sVBHandle);
    rl_setcurrentcolor(rl_packrgb(colour.red, colour.green, colour.blue));
    rl_fillrect(0, sScreenWidth - 1, 0, sScreenHeight - 1);
    if (previous >= 0) rl_setactivebuffer(previous);
    BlackOutBottomRows(sVBHandle);
    PresentScreenBuffer(sVBHandle);
    ++frames_;
  }
  void HandleKeyDown(unsigned int character) override {
    Log("key " + std::to_string(character));
    if (character >= '0' && character <= '9') {
      typed_ = typed_ * 10 + static_cast<int>(character - '0');
      return;
    }
    switch (character) {
      case kEnter:
        if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(typed_);
        typed_ = 0;
        platform::PostMessage(kSwitchGameMessage);
        break;
      case 'b':
        platform::PostMessage(kBackMessage);
        break;
      case 'q':
        platform::PostMessage(kLeaveLoopMessage);
        break;
      case 'r':
        if (sDirectSound != nullptr) sDirectSound->CleanupDirectSound();
        platform::PostMessage(USERMSG_WAVEINDEVICERELEASED);
        break;
      case 's':
        Log(std::string("sound ") + (sDirectSound != nullptr && sDirectSound->PlaySound(kBeepSound) ? "played" : "silent"));
        break;
      case 'p':
        if (gpPlayerStat != nullptr) gpPlayerStat->AddProgress(0, 1, 0);
        break;
      case 'c':
        if (gpPlayerStat != nullptr) gpPlayerStat->m_nCurriculumMode = 1;
        break;
      case 'e':
        ShowMessageBox("Test game message");
        break;
      case 'f':
        Log("frames " + std::to_string(frames_));
        break;
      default:
        break;
    }
  }
  void HandleButtonDown(uint32_t, int x, int y) override { Log("down " + std::to_string(x) + "," + std::to_string(y)); }
  void Release() override {
    Log("Release");
    RuzudGame::Release();
  }

 private:
  void Log(const std::string& what) const { LogLine("TestGame ", id_, " ", what); }

  int id_;
  int initializeResult_;
  int loadingSteps_;
  int typed_ = 0;
  int frames_ = 0;
  CFrameGate gate_;
};

template <int Id, int InitializeResult = 1, int LoadingSteps = 0>
void Register() {
  RegisterGameClass(Id, [] { return std::make_unique<TestGame>(Id, InitializeResult, LoadingSteps); });
}

}  // namespace

TestGameColour TestGameColourOf(int id) {
  switch (id) {
    case kGameIdSignIn: return {200, 40, 40};
    case kGameIdHub: return {40, 200, 40};
    case kGameIdCurriculum: return {40, 40, 200};
    case kGameIdBrain: return {200, 200, 40};
    case kGameIdCrossword: return {200, 40, 200};
    case kGameIdCurtain: return {40, 200, 200};
    default: return {128, 128, 128};
  }
}

void RegisterTestGames() {
  Register<kGameIdSignIn>();
  Register<kGameIdHub>();
  Register<kGameIdCurriculum>();
  Register<kGameIdBrain>();
  Register<kGameIdCrossword>();
  // Loads slowly, drawing the loading clock.
  Register<kGameIdCurtain, 1, 10>();
  // Cannot initialise.
  Register<kGameIdArtCorner, 0>();
}
