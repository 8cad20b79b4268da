// NAVGAME: the hub from which every activity is reached. It shows one scene
// at a time (hall, ship, cabin, town, mill, mine, store, saloon), a
// background that may be wider than the screen, and the child steers the
// avatar over it with the mouse. The hot-spot value under the avatar says
// what a click does: start an activity, play a prop animation, walk to an
// exit and ride a transition video into the next scene, or change the
// scene at once. The scene and the avatar's place are kept in the player
// record, so a child coming back from an activity stands where it left.
//
// The screen is a step machine: idle (spot clicks), a page scroll, a walk
// to an exit, a transition video, a wait for the voice queue, the chest
// screen. The click action and the after-video, after-prop and exit
// actions are member functions set by the step that needs them.
#pragma once

#include <array>
#include <span>
#include <cstdint>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "media/flic/flic_play.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "platform/screen_size.h"
#include "players/hub/nav_avatar.h"
#include "players/hub/nav_hosts.h"
#include "players/hub/nav_scene_file.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/still_frame.h"
#include "shell/game/step_machine.h"
#include "shell/print/print_icon.h"

struct NavExit;

class NAVGAME : public RuzudGame {
 public:
  using Step = void (NAVGAME::*)();
  using Action = void (NAVGAME::*)();
  using ClickAction = void (NAVGAME::*)(const platform::Point&);

  // The hub's sound slots.
  enum NavSound : int { kStepSound = 0, kLeavePrompt = 1, kSound2 = 2, kSilence05 = 3, kSilence10 = 4 };

  static constexpr uint32_t kFrameInterval = 50;
  static constexpr int kScrollSpeed = 40;
  static constexpr int kFrameCounterTop = 26;
  static constexpr int kClickSwallowBelow = 25;
  static constexpr int kClickSwallowSet = 30;
  static constexpr int kSoldierX = 5;
  // A first arrival: the avatar's place in the hall and the hall's scroll;
  // the hall host flies to half its height above the avatar's top.
  static constexpr int kHallEntryX = 940, kHallEntryY = 320, kHallScrollX = 640;
  // A second click on the blinking soldier leaves after this long.
  static constexpr int kLeaveAfter = 3000;
  static constexpr int kScrollCountdown = 1000;
  static constexpr int kIdlePoseAfter = 8000;
  static constexpr int kArrivalIdleTime = 200000;
  static constexpr uint32_t kVideoOpenFlags = 0x80000;
  // The ship-note video after the ship ride of an exit stops here.
  static constexpr int kShipNoteCutFrame = 64;
  static constexpr int kPrintPause = 10000;
  static constexpr int kPrintIconX = 580, kPrintIconY = 436;
  // Leaving for the sign-in screen marks the record's avatar x.
  static constexpr int kLeftForSignIn = -999;

  static constexpr const char* kHandPicture = "bitmap\\crit\\handown.jpg";
  static constexpr const char* kCreakMusic = "mus\\creak.wav";
  static constexpr const char* kLeaveClip = "audio\\TS10031.WAV";
  static constexpr const char* kQuitClip = "audio\\quit.wav";

  // The scene slots of the hub's animations.
  static constexpr int kAmbientSlots = 4;
  // The animations that loop in a scene while it is shown, each at its
  // place in the scene.
  struct AmbientAnimation {
    const char* script;
    int x, y;
  };
  static constexpr AmbientAnimation kHallAnimations[] = {{"flicnav\\fan.fls", 840, 128}};
  static constexpr AmbientAnimation kShipAnimations[] = {
      {"flicnav\\cndlgal.fls", 468, 33}, {"flicnav\\cndlfv.fls", 715, 34}, {"flicnav\\cndlcbn.fls", 1568, 131}};
  static constexpr AmbientAnimation kCabinAnimations[] = {{"flicnav\\cndcab1.fls", 24, 89},
                                                          {"flicnav\\cndcab2.fls", 359, 78}};

  NAVGAME();
  ~NAVGAME() override;

  void SetupDirectSound(CDirectSoundInterface* sound) override;
  int Initialize() override;
  void Start() override;
  void ProcessGame() override;
  int MillisecondsToNextFrame() const override;
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void Release() override;
  void RestoreGameScreen() override;

  // The scene loaders: each writes its location code, closes the scene's
  // animations, picks its host and loads the scene at the entry point.
  void LoadHall();
  void LoadShip();
  void LoadTown();
  void LoadMill();
  void LoadMine();
  void LoadStore();
  void LoadSaloon();
  void LoadCabin();

  // What runs when a transition video ends (the exits' table names them).
  void AfterCabinVideo();
  void AfterTrainVideo();
  void AfterMillToShipVideo();
  void AfterShipVideo();
  void AfterShipNoteVideo();
  void AfterShipToHallVideo();
  void AfterMillVideo();
  void AfterStoreVideo();
  void AfterSaloonVideo();
  void AfterMineVideo();
  void AfterMineNoteVideo();

  // What the tests and the overlay read.
  const CNavAvatar& Avatar() const { return m_Avatar; }
  int SceneWidth() const { return m_Background.GetWidth(); }

 private:
  struct HubSpot {
    int value = 255;
    int x = 0;
    int y = 0;
    CGameObject highlight;
  };
  struct AnimationSlot {
    CFlcPlay player;
    int x = 0;
    int y = 0;
    bool open = false;
  };

  // ---- Scenes (nav_scenes.cpp) ----
  void SetEntryPoint(int x, int y, int scrollX, int scrollY);
  int LoadScene(const char* tag, int x, int y, int scrollX, int scrollY);
  int LoadSpots(const char* tag);
  // The common part of the loaders.
  void EnterScene(int code, const char* tag, CNavHost* host);
  void PlaceHostAtSavedPlace();
  void ApplyRecordPose();
  void SetPose(int direction, int fly);
  void CloseAllAnimations();
  void OpenAnimation(AnimationSlot& slot, const char* script, int x, int y, bool ownPosition);
  // Opens a scene's ambient animations in the ambient slots, in order.
  void OpenAmbientAnimations(std::span<const AmbientAnimation> animations);
  void EnterIdle();
  void SetAreaFlagsFromBrains();

  // ---- Start's arrivals (nav_game.cpp) ----
  void FirstArrival();
  void StartByLocation(int code);
  void ArriveAtSavedPlace(void (NAVGAME::*loader)());

  // ---- Steps (nav_steps.cpp) ----
  void EmptyStep() {}
  void IdleStep();
  void ScrollRightStep();
  void ScrollLeftStep();
  void WalkToExitStep();
  void VideoStep();
  void ChestStep();
  void MoneyStep();
  void SetStep(Step step);
  void SetDelayedStep(Action action);

  // ---- Frames (nav_draw.cpp) ----
  // One frame: StepHubFrame, then DrawHubFrame.
  void RunHubFrame();
  // What moves in a frame: the avatar steered, the animations' next frames,
  // the spot to highlight, the companion and the host; nothing is drawn.
  void StepHubFrame();
  // Whether the frame just stepped shows the picture the screen shows: then
  // it is neither drawn nor presented.
  bool LeaveOutHubFrame();
  void DrawHubFrame();
  void DrawScene();
  void StepAnimations();
  void DrawAnimations();
  void ChooseHighlight();
  void PlaceHost(int dx, int dy);
  void SteerAvatar(int dx, int dy);
  void DrawDebugOverlay();
  void PresentFrame();

  // ---- Spots and transitions (nav_spots.cpp) ----
  bool IsInSpotTable(int value) const;
  void SpotClick(const platform::Point& point);
  void SkipVideo(const platform::Point& point);
  void NoClick(const platform::Point&) {}
  bool TryProp(int value);
  bool TryActivity(int value);
  bool TryExit(int value);
  bool TryImmediate(int value);
  void StartActivity(int code, int id, bool brain);
  void StartWordMakerAfterProp();
  void StartBrainAfterProp();
  void WalkToExit(const NavExit& exit);
  void RunExit();
  void PlayTransition(const char* video, Action afterVideo, bool skippable, int cutFrame = -1);
  void FinishVideo();
  void CloseVideo();
  void StoreEntryInRecord();

  void MineArrivalWalkStep();
  void RideArrivalLeft();
  void ReturnToIdleAfterVideo();

  // ---- Chest and money (nav_money.cpp) ----
  void GoldArrival();
  void ShowMineBackground();
  void OpenChestScreen();
  void MoneyClick(const platform::Point& point);
  void CloseChestScreen();
  void PlayMineNoteAnimations();
  void OpenMineNoteAnimation();
  void PrintMoney();
  void DrawChestScreen();

  // ---- Leaving ----
  void LeaveForSignIn();

  CGameObject m_Hand;
  int m_nHandWidth = 0, m_nHandHeight = 0;
  platform::Point m_Cursor{};

  // Ship and cabin ('d'), hall ('b'), town, mill, mine, store, saloon ('m').
  std::array<CNavHost, 3> m_Hosts;
  CNavHost* m_pHost = nullptr;
  CNavCompanion m_Companion;

  CDib m_Background;
  // Counts the background's changes, so that a frame tells two apart.
  int m_nBackgroundChanges = 0;
  // The hot-spot and walk pictures, one byte a pixel, rows packed.
  std::vector<uint8_t> m_HotSpots;
  std::vector<uint8_t> m_Walk;
  std::vector<uint16_t> m_PauseCopy;
  bool m_bHasScene = false;

  CFrameGate m_Gate;
  int m_nFrameCounter = 0;
  int m_nElapsed = 0;
  int m_nScrollCountdown = 0;
  int m_nIdleTime = 0;

  CNavAvatar m_Avatar;
  std::array<HubSpot, kMaxNavSpots> m_Spots;

  std::array<AnimationSlot, kAmbientSlots> m_Ambient;
  AnimationSlot m_SceneAnimation;
  AnimationSlot m_Prop;
  // Whether an animation read a frame in this frame's step, and whether the
  // prop is drawn in it.
  bool m_bAnimationFrameRead = false;
  bool m_bPropShown = false;
  // The spot highlighted in this frame, if any.
  HubSpot* m_pHighlight = nullptr;
  CStillFrame m_Frame;

  CSoldierGuide m_Soldier;

  // The chest screen.
  CDib m_MoneyNote;
  CPrintIcon m_PrintIcon;
  bool m_bChestScreen = false;

  CStepMachine<NAVGAME> m_Steps{this};
  Action m_pAfterVideo = nullptr;
  ClickAction m_pClick = &NAVGAME::NoClick;
  Action m_pAfterProp = nullptr;
  Action m_pExitAction = nullptr;
  const NavExit* m_pExit = nullptr;
  int m_nArriveFirst = -1;  // the walk frames applied when a walk to an exit arrives
  int m_nWalkTargetX = 0, m_nWalkTargetY = 0;
  int m_nCutFrame = -1;
  // How the ship-note video follows the ship ride: cut at frame 64 and
  // skippable after an exit, whole and unskippable after the brain screen.
  int m_nShipNoteCut = -1;
  bool m_bShipNoteSkippable = false;
  bool m_bVideoPresent = false;
  int m_bClickNotConsumed = 0;
  int m_bDrawScene = 0;
  int m_bDrawSoldier = 0;
  int m_bCentreScroll = 0;
  int m_bDebugOverlay = 0;
  int m_nDebugMode = 0;
  int m_bRecentre = 1;
  int m_nScrollSpeed = kScrollSpeed;
  int m_nEntryX = 0, m_nEntryY = 0, m_nEntryScrollX = 0, m_nEntryScrollY = 0;
  int* m_pLocation = nullptr;
  int m_nLocalLocation = -1;
  std::string m_SceneTag;
};
