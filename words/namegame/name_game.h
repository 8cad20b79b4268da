// NAMEGAME: the name game. One continent of a world map per visit, each
// area marked with a letter and linked to a person whose name begins with
// it, played in three stages over all its areas: the portrait stage (a
// person's portrait is shown and named; the child clicks that person's
// area), the letter stage (three talking figures show letters; the child
// clicks the area's letter, and the letter's video follows) and the map
// stage (an area is named; the child finds it; its sound and letter video
// follow). The moth narrates; the soldier leads out. At the end of a
// continent the progress and a brain item are recorded and the brain screen
// follows, which brings the child back to the next continent.
//
// The game's files: name_game.cpp (the object, its start and release),
// name_steps.cpp (the steps and the three stages), name_demos.cpp (the two
// demonstrations), name_input.cpp (clicks, hovering, keys, the ways out),
// name_video.cpp (the letter videos), name_world.cpp (the continent) and
// name_data.cpp (the data file).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "display/pictures/dib.h"
#include "media/sound/sound_args.h"
#include "media/sound/sound_table.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/step_machine.h"
#include "words/namegame/name_world.h"

struct NameGameSection;

enum NameSound : int {
  kNameClickSound = 0,
  kNameSilence10 = 1,
  kNameSilence05 = 2,
  kNameBlinkSound = 3,
};

inline constexpr SoundTableEntry kNameSounds[] = {
    {kNameClickSound, "audio\\click.wav"},
    {kNameSilence10, "audio\\silent10.wav"},
    {kNameSilence05, "audio\\silent05.wav"},
    {kNameBlinkSound, "audio\\nsblink.wav"},
};

class NAMEGAME : public RuzudGame {
 public:
  using Step = void (NAMEGAME::*)();
  using ClickHandler = void (NAMEGAME::*)(const platform::Point&);

  // The catalogue and brain index.
  static constexpr int kStatsIndex = 13;
  static constexpr uint32_t kFrameInterval = 50;
  // A prompt is said again after this long without an answer.
  static constexpr uint32_t kRepeatAfter = 20000;
  // The opening: clicks after 2 s (the moth then starts the first demo),
  // the continent's own voice and the first prompt after 13 s.
  static constexpr uint32_t kOpeningInputAfter = 2000;
  static constexpr uint32_t kOpeningPromptAfter = 13000;

  static constexpr const char* kHandPicture = "bitmap\\name\\handdown.jpg";
  static constexpr std::array<const char*, 3> kBackgrounds{"bitmap\\name\\bgr.jpg", "bitmap\\name\\bgrtalk.jpg",
                                                           "bitmap\\name\\bgrmap.jpg"};
  static constexpr const char* kNoDataMessage = "Could not load data file";
  static constexpr int kSoldierX = 0;
  // The moth rests right of the soldier, so that neither hides the other
  // and a click on the moth never reaches the soldier first.
  static constexpr int kMothX = 70, kMothY = 380;
  static constexpr int kMothOpeningX = 400, kMothOpeningY = 0;
  // Where the letter videos play.
  static constexpr int kVideoX = 320, kVideoY = 145;
  static constexpr uint32_t kVideoOpenFlags = 0x80000;

  NAMEGAME();
  ~NAMEGAME() override;

  // ---- The ten slots ----
  void SetupDirectSound(CDirectSoundInterface* sound) override;
  void HandleButtonDown(uint32_t flags, int x, int y) override;
  void HandleKeyDown(unsigned int character) override;
  void HandleMouseMove(uint32_t flags, int x, int y) override;
  void Release() override;
  void ProcessGame() override;
  int Initialize() override;
  void Start() override;
  void RestoreGameScreen() override;
  int MillisecondsToNextFrame() const override;

 private:
  // ---- Step machinery ----
  void SetStep(Step step) { m_Steps.SetStep(step); }
  // Waits for the moth to arrive, then makes `then` current; without it
  // the step before the wait comes back and `next` runs once (as the step
  // machine's PlayThenStep does after a voice).
  void WaitForGuideThen(Step next, Step then = nullptr);
  // Only redraws.
  void IdleStep() { DrawScene(); }
  void OpeningStep();
  void PromptStep();
  void VideoStep();
  void ResetPromptClock() { m_nPromptClock = 0; }

  // ---- The stages ----
  void LoadContinentAndStart();
  void FirstPrompt();
  void NextPortraitArea();
  void PortraitPrompt();
  void PortraitRepeat();
  void PortraitRight();
  void PortraitRightEnd();
  void PortraitStageEnd();
  void StartLetterStage();
  void NextLetterArea();
  void LetterPrompt();
  void LetterPromptFirst();
  void LetterRight();
  void LetterRightSay();
  void LetterVideo();
  void AfterLetterVideo();
  void StartMapStage();
  void NextMapArea();
  void MapPrompt();
  void MapRepeat();
  void MapVideo();
  void MapStageEnd();
  void EndOfContinent();
  void HandOverAfterContinent();

  // ---- The demonstrations ----
  void FirstDemo();
  void FirstDemoToPortrait();
  void FirstDemoAtPortrait();
  void FirstDemoToOther();
  void FirstDemoAtOther();
  void FirstDemoToAsked();
  void FirstDemoAtAsked();
  void FirstDemoFound();
  void FirstDemoHome();
  void FirstDemoHomeSay();
  void FirstDemoEnd();
  void SecondDemo();
  void SecondDemoBlink();
  void SecondDemoFigures();
  void SecondDemoToFigure();
  void SecondDemoAtFigure();
  void SecondDemoAnswer();
  void SecondDemoPoint();
  void SecondDemoEnd();
  void SecondDemoHome();
  void SecondDemoDone();
  // Flies the moth so that its lower right corner lies on the point.
  void FlyMothTo(const platform::Point& point);

  // ---- Clicks, hovering, keys ----
  void PortraitClick(const platform::Point& point);
  void LetterClick(const platform::Point& point);
  void MapClick(const platform::Point& point);
  void OpeningClick(const platform::Point& point);
  void GoToBrainScreen();
  void LeaveByExitMessage();
  // A continent that cannot be played: the soldier's exit message, nothing
  // advanced or awarded.
  void LeaveOnFailure();

  // ---- Videos ----
  // Opens a letter video and shows it in the video step; `after` runs once
  // it has ended and the voice queue is quiet. A video that cannot be
  // opened has ended.
  void PlayLetterVideo(const std::string& name, Step after);
  void EndVideo();
  void PasteVideoFrame();

  // ---- Drawing and sounds ----
  void DrawScene();
  void Present();
  void Say(std::initializer_list<SoundArg> clips);
  void StopVoices();
  int Pick(int count) const;
  NameGameSection& Record();

  CGameObject m_Hand;
  int m_nHotSpotX = 0, m_nHotSpotY = 0;
  std::array<CDib, 3> m_Backgrounds;
  CSoldierGuide m_Soldier;
  CFlyingGuide m_Moth;
  CNameWorld m_World;
  CNameWorld::Stage m_nStage = CNameWorld::kPortraitStage;

  CStepMachine<NAMEGAME> m_Steps{this};
  Step m_pRepeat = nullptr;
  Step m_pAfterVideo = nullptr;
  ClickHandler m_pClick = nullptr;
  int m_bInputEnabled = 0;
  int m_bFirstDemo = 0;
  int m_bInDemo = 0;
  int m_nDemoStep = 0;
  int m_nRight = 0;
  int m_nWrong = 0;
  uint32_t m_nPromptClock = 0;
  int m_bVideoShown = 0;
  int m_nVideoWidth = 0, m_nVideoHeight = 0;
  int m_bDiagnostics = 0;
  int m_bLeaving = 0;
  int m_nMaxQueue = 0;

  CFrameGate m_Gate;
  platform::Point m_Mouse{};
};
