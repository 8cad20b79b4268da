// MTSCENARIO5GAME (its log lines also say MTS5): the movie maker, game 9059,
// started by the composition game (9058) with the scene to film in the
// player record. The child picks critters and props from a catalogue,
// places them on one of six earned scenes, records a path for each by
// dragging it against a running clock, and plays the movie back. Every
// player owns six movie slots, one a scene: "movieNN.dat" in the record's
// folder, with an optional voice track "movieNN.wav" beside it.
//
// The game's files: maker_game.cpp (the object, its start and release, the
// folders and the ways out), maker_input.cpp (the input slots and the
// handlers they call), maker_catalogue*.cpp (the object catalogue),
// maker_slots.cpp (the movie slots on the disk), maker_steps.cpp (the
// clock and the steps), maker_draw.cpp (the screen) and maker_demo*.cpp
// (the first-time demonstration).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "media/sound/sound_table.h"
#include "movie/maker/category_object.h"
#include "movie/maker/demo_walker.h"
#include "movie/maker/maker_catalogue.h"
#include "movie/maker/movie_sprite_array.h"
#include "movie/maker/movie_sprite_owner.h"
#include "movie/maker/recording.h"
#include "objects/anim/bee_mt.h"
#include "objects/anim/button_mouse_over.h"
#include "objects/anim/button_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/anim/talking_object_mt.h"
#include "objects/guides/soldier_guide.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_steps.h"
#include "shell/game/shared_game_steps.h"
#include "shell/game/wave_in_client.h"

struct CompositionSection;

class MTSCENARIO5GAME : public RuzudGame, public CMovieSpriteOwner, public CWaveInClient {
 public:
  using PointHandler = void (MTSCENARIO5GAME::*)(const platform::Point&);
  using KeyHandler = void (MTSCENARIO5GAME::*)(unsigned int);

  // Whether `point` lies in `rect` (right and bottom outside).
  static bool MakerInRect(const platform::Rect& rect, const platform::Point& point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
  }

  // ---- Sounds ----
  // The guide's voice lines are 100 to 141; the effects follow.
  enum Sound : int {
    kFirstVoice = 100,
    kLastVoice = 141,
    kClickSound = 145,       // the general click
    kStopSound = 146,        // play stopped, a thing done
    kRefusedSound = 147,     // refused or disabled
    kGuideClickSound = 148,  // the talking guide clicked
    kPickSound = 149,        // an icon picked up
    kSelectSound = 150,      // a sprite selected
    kWandSound1 = 151,
    kWandSound2 = 152,
    kWandSound3 = 153,
    kEnlargeSound = 154,
    kShrinkSound = 155,
    kEraseSound = 156,
    kTrashSound = 157,
    kConfirmSilence = 158,  // the sound stage's record confirmation
    kDemoOfferSilence = 159,  // while it plays the guide waits for a second click
    // The slot the movie's voice track is registered in.
    SND_MOVIE = 5,
  };
  static const SoundTableEntry kSounds[];

  // ---- The screen ----
  static constexpr uint32_t kFrameInterval = 55;
  static constexpr const char* kHandPicture = "bitmap\\STMovie\\hand.jpg";
  static constexpr const char* kStageFramePicture = "bitmap\\STMovie\\bg5Open.jpg";
  static constexpr int kSoldierX = 0;
  // The rectangles of the screen (right and bottom as the movie sprites
  // take them): the button bar, the stage (the picture frame of a playing
  // movie and the depth scale of the sprites), the drop area (a new object
  // let go inside it stays) and the movie area (sprites and icons; its
  // bottom limits dragging).
  static constexpr platform::Rect kButtonBarRect{0, 390, 640, 480};
  static constexpr platform::Rect kStageRect{124, 25, 601, 367};
  static constexpr platform::Rect kDropAreaRect{79, 0, 639, 397};
  static constexpr platform::Rect kMovieAreaRect{0, 0, 639, 397};
  // Where the cursor starts: centred, 100 above the bottom.
  static constexpr int kCursorStartX = 320, kCursorStartY = 380;

  // ---- The movie slots ----
  static constexpr int kMovieSlots = 6;
  static constexpr const char* kMovieFileFormat = "\\movie%02d.dat";
  static constexpr const char* kVoiceFileFormat = "\\movie%02d.wav";
  // A movie file is a few kilobytes; a file far past the largest movie a
  // child can record is not read.
  static constexpr size_t kMaxMovieFileBytes = 64 * 1024 * 1024;
  // Below this much free memory the game adds and enlarges nothing.
  static constexpr uint64_t kLowMemoryBytes = 10000000;

  // ---- Messages ----
  static constexpr const char* kMemoryWarningText =
      "MemoryWarning():  Warning!            \n  Available free disk space is very low.            \n"
      "  You cannot add any more characters/props or enlarge them.";
  static constexpr const char* kCannotSaveMovieText =
      "The movie could not be saved.\nThe movie saved before in this place is kept.";
  // The damaged movie's message: the file as it lay on the disk, then
  // where it is kept (or that it stays), and its voice track's kept name.
  static constexpr const char* kDamagedMovieText = "This movie could not be read: its file is damaged.\n";
  static constexpr const char* kDamagedMovieKeptText = "It is kept beside it as %s";
  static constexpr const char* kDamagedVoiceKeptText = ", its voice track as %s";
  static constexpr const char* kDamagedMovieNewText = ".\nA new movie starts in its place.";
  static constexpr const char* kDamagedMovieStaysText =
      "It could not be put aside, so it stays as it is: a new movie starts in its place but is not saved.";
  static constexpr const char* kDamagedVoiceStaysText =
      "; its voice track could not be put aside and stays as it is.\n"
      "A new movie starts in its place but is not saved.";
  static constexpr const char* kUnknownObjectText =
      "Error in SetupMovieObject():                     \nUnknown object selected, nSel = ";

  // The statuses of the edit screen.
  enum Status : int {
    kStatusEntering = 101,
    kStatusBlinking = 102,
    kStatusIdle = 103,
    kStatusDragging = 104,
    kStatusRecording = 106,
    kStatusPathDone = 107,
    kStatusEnlarging = 108,
    kStatusShrinking = 109,
    kStatusPlaying = 110,
  };

  MTSCENARIO5GAME();
  ~MTSCENARIO5GAME() override;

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
  int MillisecondsToNextFrame() const override;
  // A dialog ends the program: the movie and the record's fields first.
  void SaveBeforeExit() override;

  // ---- What the movie sprites and the main loop ask ----
  CObjectOwner* GetObjectOwner() override { return this; }
  uint32_t GetMovieClock() const override { return m_dwTimerMovie; }
  // A capture buffer for the recorder.
  void ProcessWaveInBuffer(intptr_t buffer) override;
  // The recorder has let the sound device go: the sounds come back.
  void RestoreAllDirectSoundObjects() override;

  // ---- Set-up and the ways out (maker_game.cpp) ----
  void SetupRectangles();
  // The player folders: "Playdata" made when it is missing, the game
  // folder, the player's own folder.
  void VerifyDirectory();
  void GetGameDirectory();
  void GetUsersDirectory();
  // The record's "#COMPOSITION" fields this game starts from.
  void TakeRecordFields(const CompositionSection& composition);
  // And the ones it writes back.
  void WriteRecordFields();
  // TRUE (after its message) when the memory left is too low to add or
  // enlarge anything.
  int MemoryWarning();
  void DrawLoadingClock();
  void ResetUserPrompt();
  // Back to the composition game.
  void LeaveToComposition();

  // ---- Input (maker_input.cpp) ----
  void MainKeyDownFunc(unsigned int character);
  void MouseButtonIsInactive(const platform::Point&) {}
  void MouseMoveIsInactive(const platform::Point&) {}
  void KeyDownIsInactive(unsigned int) {}
  // While a file is read or written, clicks and keys go nowhere; button-up
  // and mouse-move handlers still run.
  void DisableUserInput();
  void RestoreUserInput();

  // ---- The catalogue (maker_catalogue.cpp) ----
  void SetupTables();
  // Sets m_nCategory and m_nObjectIndex to the entry of `id`; an id no entry
  // holds changes nothing. True when found.
  bool FindCategory(int id);
  // The pictures of m_nCategory, loaded once.
  void LoadCritterBitmaps();
  // A new movie sprite of entry (m_nCategory, nSel) appended to the movie;
  // null (nothing added) for an index outside the category or an entry
  // whose strip did not load.
  CMovieSprite* SetupMovieObject(int nSel, int x, int y, int scaledHeight, float sizeFactor, int group);
  // Places `count` demo walkers on the icons of `category`.
  void SetupChildObjects(int category, int count);
  CCategoryObjectST& Entry(int category, int index) {
    return m_Catalogue[static_cast<size_t>(category * kMovieSlotsPerCategory + index)];
  }

  // ---- The movie slots (maker_slots.cpp) ----
  // The current slot's file names in the player's folder.
  void CreateDataFilename();
  void SaveMovieData();
  // TRUE when the slot's file gave at least one sprite.
  int LoadMovieData();
  int CheckFileExists(const std::string& name, int bShowError);
  void DeleteNewMovieSoundFile();
  // The slot's movie file, refused for `fault`, and the voice track beside
  // it are kept aside under names of their own, so the new movie made in
  // the slot neither writes over them nor plays the old voice; told once
  // the screen shows.
  void KeepDamagedMovie(const std::string& fault);

  // ---- What the screen tells once it shows (maker_slots.cpp) ----
  // `text`, told once in the run for `file`, after the next frame is on
  // the screen: a load's message comes over the scene it was for.
  void TellWhenShown(const std::string& file, const std::string& text);
  void TellWhatWasFound();

  // ---- The voice track (maker_voice.cpp) ----
  // Sound `id` is the file `name` (a path in the program folder) from now
  // on; a changed name lets the old sound go.
  void AssignSoundFilenames(int id, const std::string& name);
  // Plays sound `id` from its full path; FALSE when its file is not there.
  int PlayRecordedSound(int id);
  // Every sprite back at its start (only shown while a path is recorded).
  void ResetMovieToStart();
  // The movie-has-animation flag: any sprite with a path that takes time.
  void CheckMovieAnimation();
  // m_nMaxPtsDatapath over every sprite.
  void MaxDatapathPoints();

  // ---- The edit screen (maker_edit_screen.cpp, maker_draw.cpp) ----
  void EnterShowMovieEditScreen();
  // Loads the screen's pictures not loaded yet, then the current category's.
  void InitializeShowMovieEditScreen();
  void StartShowMovieEditScreen();
  void ExitMovieEditScreen();
  // The scene of the current slot in the current light (`demo`: the
  // first scene by day).
  void GetNewBackground(int demo);
  // An empty movie in the current slot; mode 1 also resets the selection,
  // the status and the buttons.
  void SetupCreateNewMovie(int mode);
  // Clears the pressed flags of one group of buttons (0, 2 to 6, 99).
  void UnClickButtons(int group);
  void KeyDownScenario5MovieEditFunc(unsigned int character);
  void DrawMovieEditScreen();
  // What the edit and demo screens share: the scene, the frame, the
  // column, the buttons, the guide, the path clock and the icons.
  void DrawEditScreenFrame();
  // The hand at the cursor, drawn while it is shown.
  void UpdateCursor();

  // ---- The edit screen's buttons (maker_buttons.cpp) ----
  // The idle edit screen's button-down handler.
  void MBCMS5(const platform::Point& point);
  void ClickCategoryArrow(int step);
  void ClickPathClock();
  void ClickWand();
  void ClickPlay();
  void ClickTrash();
  void ClickErase();
  void ClickScene(int scene);
  void ClickEnlarge();
  void ClickShrink();
  // Every sound stopped and the guide quiet.
  void StopAllMakerSounds();
  // The bird says voice `index`.
  void GuideSays(int index);
  // A refused press: 147 and nothing else.
  void Refuse();

  // ---- Placing, paths and resizing (maker_gestures.cpp) ----
  // A press in the movie area: an icon of the column, else a sprite.
  void PressInMovieArea(const platform::Point& point);
  bool PressOnIcon(const platform::Point& point);
  bool PressOnSprite(const platform::Point& point);
  // The depth factor of a new sprite at its icon's y: 0.5 at the stage's
  // top, 1.0 at its bottom, not capped below it.
  static float IconDepthFactor(int iconY);
  // A new sprite of icon `index` of the current category at the icon's
  // place, sized to show as tall as the icon; its depth and size factors
  // in rf1 and sf. Null (nothing added) when its pictures did not load.
  CMovieSprite* MakeSpriteFromIcon(int index, float* rf1, float* sf);
  void MouseMoveStateDrag2Add(const platform::Point& point);
  void MouseMoveDrag2Add(const platform::Point& point);
  void MouseButtonUpFinishDrag2Add(const platform::Point& point);
  void MouseMoveDrag2AddPositionStatObj(const platform::Point& point);
  void MouseMoveSetupDragPath(const platform::Point& point);
  // Moves a recorded sprite to follow the cursor and adds the point; the
  // step in x.
  int StepAlongPath(CMovieSprite& sprite, const platform::Point& point);
  void MouseMoveDragMovieSpObjAlongNewPath(const platform::Point& point);
  void MouseButtonUpFinishDragNewPath(const platform::Point& point);
  void MouseButtonUpFinishSelecting(const platform::Point& point);
  void MouseButtonUpFinishResizing(const platform::Point& point);
  void StartCreateMoviePath();
  void ResumeCreatingMoviePath();
  void MouseButtonClicksEnlarge();
  void MouseButtonClicksShrink();
  // A held resize has reached a limit: its sound stops and 147 plays, once.
  void StopResizing(int sound, const char* why);
  void StartAnimatingObjects();
  void StopAnimatingObjects();
  // No sprite selected, no selection mark, Erase disabled.
  void SelectRectOff();
  // The selected sprite, null when none is.
  CMovieSprite* SelectedSprite() const;
  // The selected sprite's place under the cursor, and the cursor clip
  // that keeps it on the screen above the button bar.
  void PlaceSelectedUnderCursor(const platform::Point& point);
  // Removes sprite `index` from the movie; the selection goes with it.
  void RemoveSprite(int index);
  // Back to the idle edit screen's handlers.
  void InstallIdleHandlers();

  // ---- The mouse-over help (maker_help.cpp) ----
  // The idle edit screen's mouse-move handler: the button under the cursor
  // shows its over picture and starts the help delay.
  void MouseMoveButtonHelpS5MovieEdit(const platform::Point& point);
  // Every button back to its look without the cursor on it.
  void ResetMouseOverHelpButtons();
  // The button under the cursor in its over picture; its help line, -1
  // when none is there.
  int HelpUnderCursor(const platform::Point& point);
  void ShowIdleLook(CButtonMouseOver& button, bool down);
  // The help delay stops (and a help line the bird says); the waiting line
  // is forgotten unless it is one a new delay should not start again for.
  void ResetHelpButtonDialog();
  // The whole help state cleared.
  void SetupHelpButtonDialog();
  // The edit and sound-stage steps' help: the line once the delay has run.
  void TimerForDelayButtonHelp();

  // ---- Warnings and the blinking (maker_warnings.cpp) ----
  // The warnings the edit screen gives: the greeting, and no movie to take
  // to the sound stage.
  static constexpr int kWarningGreeting = 4;
  static constexpr int kWarningNoMovie = 18;
  // The blinking's step after a click ended it.
  static constexpr int kBlinkStepClicked = 3001;
  // Warning `warning` from the next frame on, repeated after 30 idle
  // seconds until it has been given `limit` times.
  void StartWarningDialog(int warning, int limit);
  // The warning's voice stopped, its prompt forgotten, the edit step back.
  void StopWarningDialog();
  // After a warning: its repeat timed, or the prompt over at its limit.
  void KeepPromptTime();
  void TimerForScenario5Warnings();
  // Each object starts (or stops) blinking.
  static void SetBlinking(const std::vector<CAnimationMT*>& objects, bool on);
  void BlinkEditButtons(bool on);
  void TimerBlinkButtonsMovieEdit();

  // ---- The demonstration (maker_demo.cpp, maker_demo_steps.cpp) ----
  static constexpr const char* kDemoFile = "data\\STMovie\\demo.dat";
  static constexpr const char* kDemoHandPicture = "bitmap\\STMovie\\arrow3.jpg";
  // The demo's steps past its table: a click skips to the end.
  static constexpr int kDemoStepSkip = 3000;
  // The demo from its first step: on entry, from the talking guide, from
  // the debug key. False when its file cannot be read: no demo then.
  bool StartDemo();
  // The demo file's two paths into walkers 0 and 1. A file that does not
  // open or close ends the program after its message (the movie and the
  // record saved on the way out); one that cannot be read as two paths is
  // told once, naming the file and the fault, and gives false.
  bool ReadXYDataFile();
  // The demo's screen: the edit screen's frame with the walkers in place
  // of the movie, and the demo's hand over it.
  void DrawDemoScreen();
  // A click during the demo of a child who has seen it before ends it.
  void MouseButtonClicksDemo(const platform::Point& point);
  void TimerForShowingDemoScreen();
  // The demo's hand: a flight at its speed, a press (148, nudged down and
  // left) and a release (146, up and right); placed on a walker's middle.
  void DemoHandFlyTo(int x, int y);
  void DemoHandClick();
  void DemoHandRelease();
  void DemoHandOnWalker(int walker);
  // Walker `walker` picked up by the hand, which keeps its middle.
  void DemoStartDragging(int walker);
  // Walker `walker` back at its first point, facing its first way.
  void DemoWalkerToStart(int walker);
  void DemoWalkerStartWalking(int walker);
  // One step of a walking walker; true once it has walked its whole path
  // (its animation then stops on its first frame).
  bool DemoWalkerStep(int walker);
  // Whether the walker has passed point `index`, or has stopped short of
  // it at the end of a shorter path.
  bool DemoWalkerPast(int walker, int index) const;
  // The demo's end: its objects stopped (the skip comes here too), then
  // the edit screen back.
  void StopDemoObjects();
  void EndDemo();
  // Each demo frame's common tail: the hand's move, the dragged walker
  // under it, the buttons' and the path clock's and the guide's frames,
  // the screen.
  void DemoFrameTail();

  // ---- Steps (maker_steps.cpp) ----
  void TimerForShowingMovieEditScreen();
  void TimerClickToSelectOrDragSprite();
  // One tick of the game clock: false until a frame is due; then the
  // movie clock moves too while a movie plays or a path is recorded.
  bool TickMovieClock();
  // Every animating sprite one step on; how many are not animating.
  int AnimateMovieSprites();

  // ---- State ----
  int m_nStatus = 0;
  int m_nNumberMovies = 1;
  int m_nCurrentMovieID = 0;
  int m_bFirstTimePlaying = 0;
  int m_bFirstTimeRecording = 0;
  int m_nVisualFX = 0;
  int m_nMusicBG = 0;
  int m_nMaxPtsDatapath = 0;
  int m_bMovieHasAnimation = 0;
  // Play and record are down.
  int m_bPlayPressed = 0;
  int m_bRecordPressed = 0;
  uint32_t m_dwTimerMovie = 0;
  uint32_t m_nLastTick = 0;
  CMovieSpriteArray m_MovieSpObjArray;
  // The voice recorder.
  CRecording m_Recording;

  std::array<CCategoryObjectST, kMovieCatalogueSlots> m_Catalogue;
  std::array<int, kMovieCategories> m_nNumObjects{};
  int m_nCategory = 0;
  int m_nObjectIndex = 0;
  static constexpr int kDemoWalkers = 3;
  std::array<CChildObjSTM, kDemoWalkers> m_DemoWalkers;

  std::string m_szGameDir;
  std::string m_szUsersDir;
  std::string m_szDataFilename;
  std::string m_szRecordFilename;

  CGameObject m_Hand;
  int m_nHandWidth = 0, m_nHandHeight = 0;
  int m_nHotSpotX = 0, m_nHotSpotY = 0;
  int m_bCursorShown = 0;
  platform::Point m_ptCursor{};
  CSoldierGuide m_ExitGuide;
  CMySpriteMT m_StageFrame;

  // ---- The edit screen's objects and working state ----
  enum EditButton : int { kWand, kEnlarge, kShrink, kPlay, kRecord1, kRecord2, kErase, kTrash, kEditButtons };
  static constexpr int kButtonFrames = 3;
  static constexpr int kSceneButtons = 6;
  static constexpr int kClockFrames = 25;
  static constexpr int kBirdFrames = 40;
  static constexpr int kNoIcon = -99;
  // The edit screen's idle step, and the step that times the idle prompt.
  static constexpr int kEditStepIdle = 3003;
  static constexpr int kEditStepWaiting = 3004;
  static constexpr float kSizeStep = 0.04f;
  static constexpr float kSizeMax = 3.0f;
  CMySpriteMT m_Background;
  std::array<CMySpriteMT, kMovieCategories> m_HeadingFrames;
  CAnimationMT m_Heading;
  std::array<CMySpriteMT, 2> m_ArrowLeftFrames, m_ArrowRightFrames;
  CButtonMT m_ArrowLeft, m_ArrowRight;
  std::array<CMySpriteMT, kClockFrames> m_ClockFrames;
  CAnimationMT m_PathClock;
  std::array<CMySpriteMT, kEditButtons * kButtonFrames> m_ButtonFrames;
  std::array<CButtonMouseOver, kEditButtons> m_Buttons;
  std::array<int, kEditButtons> m_bButtonEnabled{};
  std::array<int, kEditButtons> m_bButtonPressed{};
  std::array<CMySpriteMT, kSceneButtons * kButtonFrames> m_SceneFrames;
  std::array<CButtonMouseOver, kSceneButtons> m_SceneButtons;
  std::array<int, kSceneButtons> m_bScenePressed{};
  // The scene buttons shown: those of the scenes earned in a row.
  int m_nSceneButtons = 0;
  std::array<CMySpriteMT, kBirdFrames> m_BirdFrames;
  CTalkingObjectMT m_Bird;
  bool m_bScreenLoaded = false;
  int m_bTrashConfirm = 0;
  int m_bPlaying = 0;
  int m_nSelectedIndex = -1;
  int m_nSelectedIcon = kNoIcon;
  int m_nGrabDX = 0, m_nGrabDY = 0;
  // A critter was pressed: the click-or-drag step reads it.
  int m_bCritterButtonDown = 0;
  uint32_t m_dwPressStart = 0;
  int m_bResizeStopped = 0;
  // The cursor clip of the edit screen.
  platform::Rect m_rcFullClip{};
  uint32_t m_dwTimerUserPromptStart = 0;

  // The user-prompt state: when the last warning ended (0: no repeat
  // timed) and how often it was given.
  uint32_t m_dwTimerPromptStart = 0;
  int m_nUserPromptCount = 0;
  // The warning state: which, its limit, to be said at the next frame,
  // being said (clicks outside the button bar count for nothing), and the
  // buttons refusing every press meanwhile.
  int m_nIndexScenario5Warning = 0;
  int m_nPromptLimit = 0;
  int m_bStartWarning = 0;
  int m_bWarningShowing = 0;
  int m_bAllButtonsDisabled = 0;
  // The edit buttons have blinked once (a click ends the blinking of a
  // child who has seen the demo); the status the blinking replaced.
  int m_bEditButtonsBlinked = 0;
  int m_nStatusBeforeBlinking = 0;

  // The demonstration: its hand and that hand's one picture, the walker
  // being dragged (-1 none) at the hand's offset from its top-left, the
  // walkers' once-only line said, the guide was clicked for it (cleared
  // with the buttons' group 99), and the category the child was showing.
  CBeeMT m_DemoHand;
  std::array<CMySpriteMT, 1> m_DemoHandFrames;
  int m_nDemoDragged = -1;
  int m_nDemoOffsetX = 0, m_nDemoOffsetY = 0;
  int m_bDemoTogetherSaid = 0;
  int m_bDemoOffered = 0;
  int m_nCategoryBeforeDemo = 0;

  // The mouse-over help: the delay runs since its start, the line waiting
  // (-1 none), the line last said (-1 none), whether one was said.
  int m_bHelpDelay = 0;
  uint32_t m_dwTimerDelayStart = 0;
  int m_nHelpSoundIndex = -1;
  int m_nIndexHelpDialogButtonOld = -1;
  int m_bHelpPlayed = 0;

  // ---- The sound stage (maker_stage*.cpp) ----
  // Where the child records the movie's voice track while it plays, picks
  // the microphone level and the music, and plays the movie back.
  enum StageStatus : int { kStatusWaitingForDevice = 111, kStatusVoiceRecording = 112, kStatusLeavingForStage = 114 };
  static constexpr int kWarningSoundStage = 5;
  static constexpr int kStageBlinkStepClicked = 3002;
  static constexpr int kLevelButtons = 4;
  static constexpr int kMusicFrames = 12;
  static constexpr int kWaitClockFrames = 10;
  static constexpr int kMusicTunes = 11;
  static constexpr uint32_t kDefaultMicLevel = 50000;
  // The device wait gives up after this long on the program clock.
  static constexpr uint32_t kDeviceWaitMs = 15000;
  static constexpr int kExitDeviceBusy = 915;
  static constexpr int kExitNoDevice = 919;
  // The sound stage's messages: header, blanks, text.
  enum StageMessage : int {
    kStageMsgNoDevice,
    kStageMsgCreateDevice,
    kStageMsgTimeLimit,
    kStageMsgCloseDevice,
    kStageMsgSetup,
    kStageMsgSetVolume,
    kStageMsgDefaultVolume,
    kStageMsgHdc,
    kStageMessages,
  };
  using StageMessageText = CRecording::MessageText;
  static std::string StageMessageFor(StageMessage message);
  // The four microphone levels, one a button.
  static constexpr std::array<uint32_t, 4> kMicLevels{26200, 36000, 50000, 65535};
  // The progress bar: x 21 to 35, up from y 326, 220 pixels at the longest take.
  static constexpr int kProgressLeft = 21, kProgressRight = 35, kProgressBottom = 326, kProgressHeight = 220;
  void ShowStageMessage(StageMessage message);
  void EnterShowMovieRecordScreen();
  void InitializeMovieRecordScreen();
  void Start4MovieRecordScreen();
  void ExitMovieRecordScreen();
  void CleanupMovieRecordScreen();
  void Return2MovieEditScreen();
  // Clears pressed flags: 0 or 3 record and play, 1 play, 2 record, 99
  // record, music, play and the host-clicked flag.
  void ResetOtherRecordButtons(int which);
  void SetMicRecordingVolume(uint32_t level);
  // Every sound, the music and the sound device let go for the recorder.
  void ReleaseAllDirectSoundObjects();
  // Off the stage while the device is let go and no recorder holds it: the
  // sound comes back at once (no recorder will post its return).
  void LeaveStageWithSound();
  void DrawMovieRecordScreen();
  void DrawProgressBar();
  void MouseButton4MovieRecordScreen(const platform::Point& point);
  void MouseMoveButtonHelpS5MovieRecord(const platform::Point& point);
  void KeyDownScenario5RecordFunc(unsigned int character);
  void ClickStageRecord();
  void ClickStagePlay();
  void ClickStageMusic(bool quiet);
  void ClickStageLevel(int level);
  // The record and its lower half up, record and play enabled.
  void ReleaseRecordButtons();
  // Off the stage by the exit guide or Esc.
  void LeaveSoundStage();
  void BlinkStageButtons(bool on);
  void TimerForCheckingReleaseOfSoundDevice();
  void TimerForShowingMovieRecordScreen();
  void TimerBlinkButtonsMovieRecord();
  // The recorder's set-up failed: no take, the device let go, the stage idle.
  void AbandonRecording();
  // A take still recording (a quit, a game switch) is closed and kept.
  void FinishTakeAtOnce();
  // The stage is open: leaving the program saves the movie then too.
  bool m_bStageOpen = false;
  uint32_t m_nMicLevel = kDefaultMicLevel;
  int m_bFirstTimeOnStage = 1;
  int m_bRecordRequested = 0;
  int m_bMusicPressed = 0;
  int m_bHostClicked = 0;
  int m_bPlayedWithVoice = 0;
  int m_bStageButtonsBlinked = 0;
  int m_bSoundReleased = 0;
  uint32_t m_dwDeviceWaitStart = 0;
  int m_bClockAnimating = 0;
  int m_nProgressTop = 326;
  double m_dProgressTime = 0;
  std::array<CMySpriteMT, kLevelButtons * kButtonFrames> m_LevelFrames;
  std::array<CButtonMouseOver, kLevelButtons> m_LevelButtons;
  std::array<CMySpriteMT, kMusicFrames> m_MusicFrames;
  CAnimationMT m_MusicButton;
  int m_bMusicHover = 0;
  int m_bMusicEnabled = 1;
  std::array<CMySpriteMT, kWaitClockFrames> m_WaitClockFrames;
  CAnimationMT m_WaitClock;
  CMySpriteMT m_StageBackdrop;
  CMySpriteMT m_ProgressFrame;
  bool m_bStageLoaded = false;

 private:
  // The button flags of the event being handled (MK_LBUTTON 1, MK_RBUTTON
  // 2; 0 outside an event).
  uint32_t m_nButtonFlags = 0;
  PointHandler m_pButtonDown = &MTSCENARIO5GAME::MouseButtonIsInactive;
  PointHandler m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
  PointHandler m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
  // The mouse-move handler the blinking replaced.
  PointHandler m_pMouseMoveBeforeBlinking = &MTSCENARIO5GAME::MouseMoveIsInactive;
  KeyHandler m_pKeyDown = &MTSCENARIO5GAME::KeyDownIsInactive;
  // The pair kept while input is disabled.
  PointHandler m_pKeptButtonDown = nullptr;
  KeyHandler m_pKeptKeyDown = nullptr;
  int m_nInputDisabled = 0;

  CScreenSteps<MTSCENARIO5GAME> m_Screen{this};
  // The edit screen is open: leaving it saves the movie.
  bool m_bEditScreenOpen = false;
  // A save is running (a dialog it opens may end the program).
  bool m_bSavingMovie = false;
  // A failed save is told once a visit.
  bool m_bSaveFailureShown = false;
  // A slot whose damaged movie or voice track could not be kept aside:
  // nothing is written over them, and the voice does not play, this visit.
  std::array<bool, kMovieSlots> m_bSlotLocked{};
  // Messages waiting for the next frame: the file each names, and its text.
  std::vector<std::pair<std::string, std::string>> m_ToTellWhenShown;
  // A first-time child whose demo could not be read keeps the flag, so a
  // whole file shows it at a later visit.
  int m_bDemoStillOwed = 0;
  // The frame gate keeps its last tick for the whole run.
  static CFrameGate sGate;
};

// The movie maker's class as its log lines name it.
using MTS5 = MTSCENARIO5GAME;
