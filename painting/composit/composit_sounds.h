// The composition game's sounds: its table of slots, and the voices it
// queues by name (the bird says those beginning with "p").
#pragma once

#include "media/sound/sound_table.h"

// Names the composition game's sounds in two ways: slot numbers tied to wav files by a constant
// table, and plain paths in compvoice. Say takes both in one list, so a click or a silence can
// stand before or after spoken lines. The queue also sets the pace: unless a click skips ahead,
// the scene's fade and the end of the still wait until gSoundQueueActive is 0.
enum CompositionSound : int {
  kCompBoinkSound = 0,
  kCompClickSound = 1,
  kCompShrinkSound = 2,
  kCompGrowSound = 3,
  kCompPickSound = 4,
  // Silence keeps the queue active too: near the end of StartScene's list it holds back the fade
  // after the intro voice.
  kCompSilence20 = 5,
  kCompSilence10 = 6,
};

// Row n holds slot n, 0 to 6; a new slot needs both an enum value and a row here.
inline constexpr SoundTableEntry kCompositionSounds[] = {
    {kCompBoinkSound, "audio\\cgboink.wav"}, {kCompClickSound, "audio\\cgclick.wav"},
    {kCompShrinkSound, "audio\\cgshrink.wav"}, {kCompGrowSound, "audio\\cggrow.wav"},
    {kCompPickSound, "audio\\cgpick.wav"},   {kCompSilence20, "audio\\silent20.wav"},
    {kCompSilence10, "audio\\silent10.wav"},
};

namespace compvoice {

// The home screen.
inline constexpr const char* kWelcome = "audio\\p47001.wav";
inline constexpr const char* kNoReward = "audio\\p47002.wav";
inline constexpr const char* kEarnFirst = "audio\\p47003.wav";
inline constexpr const char* kNewPicture = "audio\\p47004.wav";
inline constexpr const char* kMakeMovie = "audio\\p47004a.wav";
inline constexpr const char* kPicturesWaiting = "audio\\p47005.wav";
inline constexpr const char* kEarnMore = "audio\\p47006.wav";
inline constexpr const char* kAllDone = "audio\\p47007.wav";
inline constexpr const char* kOtherFirst = "audio\\p47007a.wav";
inline constexpr const char* kLocked = "audio\\cgbeep.wav";
// The scene start.
inline constexpr const char* kScroll = "audio\\cgscroll.wav";
inline constexpr const char* kSceneIntro1 = "audio\\p47008.wav";
// StartScene says this one when std::rand() is odd, kSceneIntro1 when it is even.
inline constexpr const char* kSceneIntro2 = "audio\\p47009.wav";
inline constexpr const char* kFade = "audio\\cgfade2.wav";
// AfterFade says this only while m_bDemoDone is false and firstTimePlayerNonFreeMode is 0;
// FirstTimeWaitStep then waits before placement begins.
inline constexpr const char* kPlaceThem = "audio\\p47010.wav";
// The placement.
inline constexpr const char* kPraise[] = {"audio\\p47011.wav", "audio\\p47012.wav",  "audio\\p47013.wav",
                                          "audio\\p47014.wav", "audio\\p47014a.wav", "audio\\p47014b.wav"};
inline constexpr const char* kTooBig[] = {"audio\\p47015.wav", "audio\\p47016.wav", "audio\\p47017.wav"};
inline constexpr const char* kTooSmall[] = {"audio\\p47018.wav", "audio\\p47019.wav", "audio\\p47020.wav"};
inline constexpr const char* kWrongPlace = "audio\\p47021.wav";
inline constexpr const char* kWrongPlaceAndSize = "audio\\p47022.wav";
inline constexpr const char* kHowToPlace = "audio\\p47023.wav";
inline constexpr const char* kFirstInPicture = "audio\\p47024.wav";
inline constexpr const char* kAllPlaced = "audio\\p47025.wav";
inline constexpr const char* kPause = "audio\\pause.wav";
// The demonstration.
inline constexpr const char* kDemoIcon = "audio\\p47026.wav";
inline constexpr const char* kDemoDrop = "audio\\p47027.wav";
inline constexpr const char* kDemoShrink = "audio\\p47028.wav";
inline constexpr const char* kDemoMove = "audio\\p47029.wav";
inline constexpr const char* kDemoDone = "audio\\p47030.wav";
// The critic.
inline constexpr const char* kCriticChoose = "audio\\p47031.wav";
inline constexpr const char* kCriticRight = "audio\\p47032.wav";
inline constexpr const char* kCriticWrong = "audio\\p47033.wav";
inline constexpr const char* kCriticDone = "audio\\p47033a.wav";
// The same wav as slot kCompPickSound, here named by its path.
inline constexpr const char* kCriticPick = "audio\\cgpick.wav";
inline constexpr const char* kCriticMiss = "audio\\cgboink2.wav";
// The story videos and the final screen.
inline constexpr const char* kStoryGoesOn = "audio\\p47033b.wav";
// DrawFinal blinks the replay button while this path is playing and the movie button during
// kMovie, so the two must stay different files or both buttons would blink together.
inline constexpr const char* kReplay = "audio\\p47034.wav";
inline constexpr const char* kMovie = "audio\\p47035.wav";

}  // namespace compvoice
