// COMPOSITIONGAME: the composition game (game 9058, stats index 16, record
// section "#COMPOSITION"). Six story scenes, unlocked one by one by the
// brain rewards the child earns in the other activities. In a scene the
// child carries objects from their icons into the picture, grows or
// shrinks them and drops them where they belong; a critic then shows a
// good and a bad version of the picture and asks about its details; the
// story videos play up to the scene; and the finished scene goes to the
// movie maker (9059).
//
// The screens are steps of `m_Steps`, each with its own handlers for a
// button going down, a button coming up and the mouse moving, and a draw
// routine that the waits repeat. The game's files: composit_game.cpp (the
// object, its start, frame and release), composit_home.cpp (the home
// screen, its voices and the sparkle), composit_brain.cpp (the brain list
// and the rewards given to scenes), composit_start.cpp (the curtain and
// the fade), composit_placement.cpp and composit_demo.cpp (placing the
// objects, and the arrow's demonstration), composit_critic.cpp,
// composit_videos.cpp (the story videos, the final screen and the
// hand-over), composit_input.cpp, composit_draw.cpp; the scene itself is
// composit_scene.cpp, its rules composit_rules.cpp and the data file
// composit_data.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "display/sprites/sprite.h"
#include "media/flic/flic_play.h"
#include "media/sound/sound_args.h"
#include "objects/guides/bird_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "objects/sprite/moving_object.h"
#include "painting/composit/composit_data.h"
#include "painting/composit/composit_scene.h"
#include "platform/input.h"
#include "players/record/activity_sections.h"
#include "players/record/brain_sections.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "shell/game/still_frame.h"

class COMPOSITIONGAME : public RuzudGame {
 public:
  using Step = void (COMPOSITIONGAME::*)();
  using PointHandler = void (COMPOSITIONGAME::*)(const platform::Point&);

  static constexpr int kStatsIndex = 16;
  static constexpr int kPictures = kNumCompositionPictures;
  static constexpr uint32_t kFrameInterval = 50;

  // ---- Pictures ----
  static constexpr const char* kStartBackground = "bitmap\\composit\\bgr.jpg";
  static constexpr const char* kOverlay = "bitmap\\composit\\bgrhlw.jpg";
  static constexpr const char* kHomeBackground = "bitmap\\composit\\homepage.jpg";
  static constexpr const char* kCriticBackground = "bitmap\\composit\\compbgr.jpg";
  static constexpr const char* kCheckPicture = "bitmap\\brain\\check3.jpg";
  static constexpr const char* kCheckMask = "bitmap\\brain\\mask3s.png";
  static constexpr const char* kTopBarPicture = "bitmap\\composit\\topbar.jpg";
  static constexpr const char* kSliderPicture = "bitmap\\composit\\slider.jpg";
  static constexpr const char* kGrowPicture = "bitmap\\composit\\bup.jpg";
  static constexpr const char* kShrinkPicture = "bitmap\\composit\\bdn.jpg";
  static constexpr const char* kReplayPicture = "bitmap\\composit\\breplay.jpg";
  static constexpr const char* kMoviePicture = "bitmap\\composit\\bedit.jpg";
  static constexpr const char* kHandPicture = "bitmap\\composit\\handown.jpg";
  static constexpr const char* kArrowPicture = "bitmap\\composit\\arrow.jpg";
  static constexpr const char* kHomeTalk = "bitmap\\bird\\pdtalk2.jpg";
  static constexpr const char* kSceneTalk = "bitmap\\bird\\pdtalk3.jpg";
  static constexpr const char* kSecondTalk = "bitmap\\bird\\pdtalke2.jpg";
  static constexpr const char* kBirdBackdrop = "bitmap\\bird\\birdback.jpg";
  static constexpr const char* kSparkleScript = "flic\\composit\\sparkle.fls";
  static constexpr const char* kMusic = "mus\\cg1.wav";
  static constexpr const char* kBrainData = "data\\brain\\%s\\brain.dat";
  static constexpr const char* kNoBrainDataMessage = "Could not open data file";
  static constexpr const char* kNoRewardSlotLog = "error, earn invalid picture index";

  // ---- Videos ----
  static constexpr const char* kStoryVideo = "video\\sta%d.bik";
  static constexpr const char* kStoryEnd = "video\\stend.bik";
  static constexpr const char* kStoryGoesOn = "video\\stcont.bik";
  static constexpr uint32_t kVideoOpenFlags = 0x80000;

  // ---- Layout ----
  static constexpr int kTopBarX = 114, kTopBarY = 0;
  static constexpr int kSliderX = 114, kSliderStep = 10;
  static constexpr int kGrowX = 360, kGrowY = 394;
  static constexpr int kShrinkX = 410, kShrinkY = 394;
  static constexpr int kReplayX = 400, kReplayY = 424;
  static constexpr int kMovieSceneX = 250, kMovieSceneY = 394;
  static constexpr int kMovieHomeX = 460, kMovieHomeY = 417;
  static constexpr int kMovieAwayX = 81, kMovieAwayY = -417;
  static constexpr int kBirdX = 530, kBirdY = 380;
  static constexpr int kBirdVariant = 16;
  static constexpr int kSoldierX = 0;
  static constexpr int kHandBottomY = 450;
  static constexpr double kArrowSpeed = 5.0;
  static constexpr int kCountersX = 20, kCountersY = 20;
  // The critic's frames around its pictures.
  static constexpr int kFrameGrey = 16;

  // ---- Times, in milliseconds of the frame loop ----
  static constexpr int kIdleNoPrompt = -30000;
  static constexpr int kIdleHomeSummary = 30000;
  static constexpr int kIdleHomeInput = 32000;
  static constexpr int kIdleDemoDone = 20000;
  static constexpr int kIdlePlacementPrompt = 30000;
  static constexpr int kIdleComment = 3000;
  static constexpr int kIdleCriticRepeat = 30000;
  static constexpr int kIdleQuestionRepeat = 35000;
  static constexpr uint32_t kStatusVoiceDelay = 2000;
  static constexpr uint32_t kSkipSceneStartAfter = 2000;
  static constexpr uint32_t kSkipVideoAfter = 3000;
  static constexpr uint32_t kCriticInputAfter = 3000;
  static constexpr uint32_t kFirstTimeWait = 8000;

  COMPOSITIONGAME();
  ~COMPOSITIONGAME() override;

  // ---- The ten slots ----
  void SetupDirectSound(CDirectSoundInterface* sound) override;
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleButtonUp(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void Release() override;
  void ProcessGame() override;
  int Initialize() override;
  void Start() override;
  void RestoreGameScreen() override;
  int MillisecondsToNextFrame() const override;

 private:
  // ---- Life (composit_game.cpp) ----
  CompositionSection& Record();
  // Reads and checks composit.dat, keeping each scene's block for its
  // visit, and cuts the home icons of the scenes it could read.
  void ReadHomeIcons();
  // The scene screens' pictures and buttons (the start background, the
  // frame around the picture, the curtain and its rod, the grow, shrink
  // and replay buttons, the bird's backdrop, the demonstration's arrow),
  // loaded once, when a scene or the story videos first need them.
  void LoadScenePictures();
  // Whether scene slot `slot` (0 to 5) is on the board: composit.dat held
  // all it needs.
  bool IsOnBoard(int slot) const;
  // Whether the board has any scene at all.
  bool AnySceneOnBoard() const;
  void ShowMessages(const CompositionMessages& messages) const;
  void Say(std::initializer_list<SoundArg> clips);
  void AddToSay(std::initializer_list<SoundArg> clips);
  void StopVoices();
  void PlayThenStep(Step then) { m_Steps.PlayThenStep(then); }
  void SetGameStep(Step step) { m_Steps.SetStep(step); }
  // A screen that only draws: its draw routine is the step, and the one
  // the waits repeat from now on.
  void ShowScreen(Step draw) {
    m_Steps.SetStep(draw);
    m_Steps.SetDraw(draw);
  }
  void ZeroStepClock() { m_Gate.m_nStepClock = 0; }
  uint32_t StepTime() const { return m_Gate.m_nStepClock; }
  void SetHandlers(PointHandler down, PointHandler up, PointHandler move);
  void NoPoint(const platform::Point&) {}
  void ResetIdle(const platform::Point&) { m_nIdleTime = 0; }
  void EmptyStep() {}
  // Puts the cursor, and the hand with it, at the point.
  void MoveHandTo(int x, int y);
  bool IsVideoStep() const;
  // The scene being played, 1 to 6 (the record's working index, 0 when it
  // is out of range).
  int WorkingScene() const;
  void PostExitMessage();

  // ---- The home screen (composit_home.cpp) ----
  void EnterFreshHome();
  void SetFreshHome();
  void LeaveEmptyBoard();
  void AfterWelcome();
  void StartStatusVoice();
  void StatusVoiceStep();
  void AfterStatusVoice();
  void EnterHome();
  void HomeIdleStep();
  void HomeClick(const platform::Point& point);
  void SoldierOnlyClick(const platform::Point& point);
  void StartSparkleHome();
  void SparkleStep();
  void AfterSparkleVoice();
  const char* StatusVoice() const;
  const char* BirdSummaryVoice() const;
  bool AnySceneFinished() const;
  int IconFrameOf(int slot) const;
  // The make-a-movie button's hand-over, from the home or the final screen.
  void HandOverToMovieMaker();

  // ---- The brain list and the rewards (composit_brain.cpp) ----
  void ReadBrainList();
  void GiveNewRewardsToSlots();
  void ColourCheckPicture();
  void AssignRewards();
  // Curriculum mode and the debug key S: every locked picture open, every
  // item's key on the slot of its index, every reward earned and given.
  void UnlockAllByIndex();
  // Whether any item of the list has one of the reward statuses.
  bool AnyItemWithReward(std::initializer_list<int> statuses) const;
  bool EveryItemWithReward(int status) const;
  bool IsCurriculum() const;

  // ---- The scene start (composit_start.cpp) ----
  void StartScene();
  void SceneSlideStep();
  void SceneStartClick(const platform::Point& point);
  void StartFade();
  void FadeStep();
  void FadeClick(const platform::Point& point);
  void EndFade();
  void AfterFade();
  void AfterFadeClick(const platform::Point& point);
  void FirstTimeWaitStep();
  void BeginPlacementAfterWait();

  // ---- Placing the objects (composit_placement.cpp) ----
  void EnterPlacement();
  void SetPickMode();
  void SetObjectMode();
  void PlacementEntryStep();
  void HeldButtonStep();
  // One frame of a held grow or shrink button: a step, or the boink and
  // the button let go when none can be made; true when the object is then
  // placed right (the success has begun).
  bool StepHeldButton(bool& held, bool grow);
  void PickModeClick(const platform::Point& point);
  void ObjectModeClick(const platform::Point& point);
  void SoldierToFreshHome(const platform::Point& point);
  void DropIconUp(const platform::Point& point);
  // The carried icon becomes the object, dragged; the held-button step
  // runs the placement from now on.
  void TurnIconIntoObject();
  void DropObjectUp(const platform::Point& point);
  void CornerUp(const platform::Point& point);
  void ButtonUp(const platform::Point& point);
  // Snaps the object into place and counts the placement: right, or
  // wrong when it took longer than the time allowed.
  void PlaceAndCount();
  void Success();
  void NextObject();
  // The critic's word on the object being placed; none when it is right.
  const char* CommentVoice() const;
  void PlayComment();
  bool IsCommentPlaying() const;
  void DrawPlacement();

  // ---- The demonstration (composit_demo.cpp) ----
  void StartDemo();
  void DemoToIcon();
  void DemoCarry();
  void DemoDropped();
  void DemoToGrow();
  void PressDemoButton(int sound, Step pressing);
  void DemoGrowing();
  void DemoShrinkVoice();
  void DemoToShrink();
  void DemoShrinking();
  void DemoMoveVoice();
  void DemoToObject();
  void DemoCarryObject();
  void DemoEnd();
  void DemoAfterVoice();
  void ArrowTo(const platform::Point& tip, Step arrived);
  void ArrowStep();
  platform::Point ArrowTip() const;
  void DrawDemo();

  // ---- The critic (composit_critic.cpp) ----
  void StartCritic();
  void ReadCritic();
  void ReleaseCritic();
  void CriticChoiceStep();
  void CriticChoiceClick(const platform::Point& point);
  void StartQuestions();
  void AskQuestion();
  void QuestionStep();
  void QuestionClick(const platform::Point& point);
  void NextQuestion();
  void AfterCritic();
  void DrawCritic();

  // ---- The story videos and the final screen (composit_videos.cpp) ----
  void StartStoryVideos();
  void OpenStoryVideo();
  void StoryVideoStep();
  void StartStill();
  void StillStep();
  void StillClick(const platform::Point& point);
  void EndStill();
  void EnterFinal();
  void FinalStep();
  void FinalClick(const platform::Point& point);
  void AfterReplayClick();
  // A frame of the open video at the scene's place on the screen; false
  // once the last frame has been shown (or without a video).
  bool ShowVideoFrame();
  void DrawVideoSurroundings();
  void DrawFinal();

  // ---- Input (composit_input.cpp) ----
  void Escape();
  void DebugKey(unsigned int character);

  // ---- Drawing (composit_draw.cpp) ----
  void DrawHome();
  void DrawHomeWithCheck();
  void DrawHomeScreen(bool withCheck);
  // What the home's frame shows (see CStillFrame), after the guides moved
  // on: a frame that shows the picture already shown is left out, one
  // where only the movie button, the guides or the hand changed is drawn
  // in part.
  void DescribeHomeScreen(bool withCheck, bool movieButton);
  // After a frame: how many coming frames would show the home as it is and
  // do nothing else (none while a voice, a guide or a blink asks for every
  // frame, nor from the frame the bird's summary falls due).
  uint32_t HomeFramesStillAhead() const;
  void DrawSceneStart();
  void DrawSceneScreen();
  void DrawGuides();
  void DrawCounters();
  void SetBirdTalk(const char* strip);
  void Present();

  // ---- What the game holds ----
  CFlcPlay m_Sparkle;
  CGameObject m_TopBar;
  CGameObject m_Slider;
  CGameButton m_GrowButton;
  CGameButton m_ShrinkButton;
  CGameButton m_ReplayButton;
  CGameButton m_MovieButton;
  CBirdGuide m_Bird;
  std::string m_BirdTalk;  // the talk strip loaded now
  CKSprite m_BirdBack;
  // While the videos play the bird rests: its backdrop stands in its place.
  bool m_bBirdStill = false;
  CSoldierGuide m_Soldier;
  CGameObject m_Hand;
  int m_nHandWidth = 0, m_nHandHalfWidth = 0, m_nHandHeight = 0, m_nHandHalfHeight = 0;
  platform::Point m_Cursor{};
  CMovingObject m_Arrow;
  CCompositionScene m_Scene;
  std::array<CGameObject, kPictures> m_HomeIcons;
  CompositionSettings m_Settings;
  // Each scene's block of composit.dat, as read when the game loaded.
  std::array<SceneData, kPictures> m_SceneData;

  // The critic: the two pictures and the clickables' bad and good versions.
  struct Clickable {
    CGameObject bad;
    CGameObject good;
    std::string question;
    std::string answer;
  };
  CGameObject m_CriticBad;
  CGameObject m_CriticGood;
  std::array<Clickable, kMaxCriticClickables> m_Clickables;
  int m_nClickables = 0;
  std::string m_CriticIntro;
  int m_nQuestion = 0;
  bool m_bGoodShown = false;

  CDib m_StartBackground;
  CDib m_OverlayPicture;
  CDib m_ScreenBackground;
  CDib m_Check;
  CDib8 m_Mask;

  // The brain list (brain 3 of brain.dat) and the copy of the picture
  // statuses that new rewards change until the next home entry.
  std::vector<BrainSection> m_BrainList;
  std::array<int, kPictures> m_StatusCopy{};

  int32_t m_nCorrect = 0;
  int32_t m_nIncorrect = 0;
  int m_nIdleTime = 0;
  int m_nWrongDrops = 0;
  int m_nWrongDropsAllowed = 0;
  int m_nNoAnswerTimeLimit = 0;

  CStepMachine<COMPOSITIONGAME> m_Steps{this};
  Step m_pBackStep = nullptr;
  Step m_pArrowArrived = nullptr;
  PointHandler m_pButtonDown = &COMPOSITIONGAME::NoPoint;
  PointHandler m_pButtonUp = &COMPOSITIONGAME::NoPoint;
  PointHandler m_pMouseMove = &COMPOSITIONGAME::NoPoint;

  bool m_bInputEnabled = false;
  bool m_bMoveHandler = false;
  bool m_bFirstEntry = false;
  bool m_bShowCounters = false;
  bool m_bDemoDone = false;
  bool m_bGrowHeld = false;
  bool m_bShrinkHeld = false;
  int m_nStoryVideo = 0;
  int m_nVideoFramesShown = 0;
  bool m_bEscAllowed = true;
  bool m_bLeaving = false;
  bool m_bScenePicturesLoaded = false;

  CFrameGate m_Gate;
  CStillFrame m_Frame;
};
