// The four seasons' sounds as one table: the bird's voice prompts (most
// once per season, the season's form at its base + season: 0 spring to
// 3 winter), the close-up prompts, and the effects.
#pragma once

#include <array>

#include "media/sound/sound_table.h"

namespace season {

// Numbers the game's sounds so that a line can be chosen by arithmetic. The enum is unscoped over
// int, so a base plus a season is a plain int: kFarViewPromptLines + 2 is 145, autumn's far-view
// prompt. Most families that go by season take four consecutive numbers and end right below the
// next base, so a base can't move, nor a family grow, without running into its neighbour. Each
// number is matched by the same number in kSeasonSounds; change both together.
enum SeasonSound : int {
  kFindKidsLine = 11,
  kNameKidsLine = 12,
  kGreetingLine = 18,
  kChooseSeasonLine = 20,
  kPopUpLine = 28,
  kFarViewFollowUp = 34,
  kCloseupFollowUp = 58,
  kKidNameLines = 101,          // + kid, 101-104
  // The third variant, 107, is also the value of kNextColourLines. The two families don't clash
  // only because the next one is never meant to be used with season 0.
  kWrongColourLines = 105,      // + counter mod 3, 105-107
  // Starts one below its first clip, since spring has no line here: seasons 1 to 3 give 108 to
  // 110, while season 0 would play the last wrong-colour line.
  kNextColourLines = 107,       // + season (1-3): the next kid's colour
  // With demonstrations counted from 0, winter's third is 111 + 3 + 4 x 2 = 122.
  kDemoIntroLines = 111,        // + season; + 4 x demonstration for each of the three
  kMeadowPromptLines = 127,     // + season
  kMeadowReminderLines = 131,   // + season
  kMeadowDoneLines = 135,       // + season
  kRewardAnimalLines = 139,     // + season
  kFarViewPromptLines = 143,    // + season
  // Chosen by a running counter and not by season, so this family has three numbers, and the next
  // base follows at 150 and not 151.
  kPaintReminderLines = 147,    // + counter mod 3, 147-149
  kFarViewPopUpLines = 150,     // + season
  kFarViewDoneLines = 154,      // + season
  kCloseupIntroLines = 158,     // + season
  // The offsets 0, 9, 17 and 21 pack unequal runs together: spring 162-170, summer 171-178, autumn
  // 179-182, winter 183-186. Summer's picture 6, for instance, is 162 + 9 + 2 = 173. Picture 3 is
  // the first close-up and has its line in kCloseupIntroLines, so the prompts begin at picture 4.
  // Another close-up in a season shifts the offsets of the seasons after it.
  kCloseupPromptLines = 162,    // + the season's offset + (picture - 4)
  // Spoken in the step that also records the season as finished, before the last close-up is
  // shown.
  kSeasonDoneLines = 201,       // + season
  kMoreSeasonsLine = 48,        // the palace: finish more seasons
  kOneMoreSeasonLine = 49,      // the palace: one season to go
  kPlayAgainLine = 50,          // the palace: click a season
  kFreePaintLine = 51,
  kPrintOrWipeLine = 52,
  kPrintLine = 53,
  kMopLine = 54,
  kAllDoneLine = 80,
  kWipeItLine = 81,
  kAllDonePalaceLine = 83,
  kRestartLine = 84,
  kPanelLines = 205,            // + season
  kReadOutLines = 209,          // + season
  // Winter's form, 216, is the top of the voice range; a voice line numbered above it needs
  // kLastVoice raised too.
  kPalacePromptLines = 213,     // + season
  // The effects.
  kSilence05 = 460,
  kSilence10 = 461,
  kClickSound = 462,
  kDudSound = 463,
  kFillSound = 464,
  // Lies above kLastVoice, so it counts as an effect and not as speech, though its file is in the
  // folder of the voice lines.
  kBirdBuzz = 465,
  // Marks the start of a screen: the first far view, the first close-up and the poem's video.
  kMagicSound = 466,
  // Played when a later picture replaces the one before it, and again once the last close-up is
  // up.
  kPauseSound = 467,
  kSqueegeeSound = 468,
  kDipSound = 469,
  kDrawerOpenSound = 470,
  kDrawerCloseSound = 471,
  kWipeSound = 472,
  kPalaceWhistle = 473,
  kTadaSound = 474,
  // Outside the bird's voice range, so this clip doesn't move its beak.
  kPalaceVoice = 475,
};

// The bird's voice range (CBeeMT::SetSoundIndices): a clip in it moves its beak.
inline constexpr int kFirstVoice = 11, kLastVoice = 216;

// Ordered by clip file and not by number: spring's clips and the shared ones come first, then
// summer's from L42049, autumn's from L42073 and winter's from L42093. An entry's position
// therefore says nothing about its number, and 167 even stands before 166. The size must follow
// the list: one entry too many doesn't compile, but one too few leaves an empty entry at the end
// without a warning.
inline constexpr std::array<SoundTableEntry, 136> kSeasonSounds{{
    {11, "audio\\DF\\L42001.wav"},
    {12, "audio\\DF\\L42002.wav"},
    {101, "audio\\DF\\L42002A.wav"},
    {102, "audio\\DF\\L42002B.wav"},
    {103, "audio\\DF\\L42002C.wav"},
    {104, "audio\\DF\\L42002D.wav"},
    {105, "audio\\DF\\L42003.wav"},
    {106, "audio\\DF\\L42004.wav"},
    {107, "audio\\DF\\L42005.wav"},
    {108, "audio\\DF\\L42006.wav"},
    {109, "audio\\DF\\L42007.wav"},
    {110, "audio\\DF\\L42008.wav"},
    {18, "audio\\DF\\L42009.wav"},
    {20, "audio\\DF\\L42010.wav"},
    {111, "audio\\DF\\L42011.wav"},
    {115, "audio\\DF\\L42012.wav"},
    {119, "audio\\DF\\L42013.wav"},
    {123, "audio\\DF\\L42014.wav"},
    {127, "audio\\DF\\L42015.wav"},
    {131, "audio\\DF\\L42016.wav"},
    {135, "audio\\DF\\L42017.wav"},
    {28, "audio\\DF\\L42018.wav"},
    {139, "audio\\DF\\L42019.wav"},
    {143, "audio\\DF\\L42020.wav"},
    {147, "audio\\DF\\L42021.wav"},
    {148, "audio\\DF\\L42022.wav"},
    {149, "audio\\DF\\L42023.wav"},
    {34, "audio\\DF\\L42024.wav"},
    {150, "audio\\DF\\L42025.wav"},
    {158, "audio\\DF\\L42026.wav"},
    {162, "audio\\DF\\L42027.wav"},
    {163, "audio\\DF\\L42028.wav"},
    {164, "audio\\DF\\L42029.wav"},
    {165, "audio\\DF\\L42030.wav"},
    {167, "audio\\DF\\L42031.wav"},
    {166, "audio\\DF\\L42032.wav"},
    {168, "audio\\DF\\L42033.wav"},
    {169, "audio\\DF\\L42034.wav"},
    {170, "audio\\DF\\L42035.wav"},
    {201, "audio\\DF\\L42036.wav"},
    {213, "audio\\DF\\L42037.wav"},
    {48, "audio\\DF\\L42038.wav"},
    {49, "audio\\DF\\L42039.wav"},
    {50, "audio\\DF\\L42040.wav"},
    {80, "audio\\DF\\L42040A.wav"},
    {51, "audio\\DF\\L42041.wav"},
    {52, "audio\\DF\\L42042.wav"},
    {81, "audio\\DF\\L42042A.wav"},
    {53, "audio\\DF\\L42043.wav"},
    {54, "audio\\DF\\L42044.wav"},
    {205, "audio\\DF\\L42045.wav"},
    {154, "audio\\DF\\L42046.wav"},
    {209, "audio\\DF\\L42047.wav"},
    {58, "audio\\DF\\L42048.wav"},
    {112, "audio\\DF\\L42049.wav"},
    {116, "audio\\DF\\L42050.wav"},
    {120, "audio\\DF\\L42051.wav"},
    {124, "audio\\DF\\L42052.wav"},
    {128, "audio\\DF\\L42053.wav"},
    {132, "audio\\DF\\L42054.wav"},
    {136, "audio\\DF\\L42055.wav"},
    {140, "audio\\DF\\L42056.wav"},
    {144, "audio\\DF\\L42057.wav"},
    {151, "audio\\DF\\L42058.wav"},
    {155, "audio\\DF\\L42059.wav"},
    {159, "audio\\DF\\L42060.wav"},
    {171, "audio\\DF\\L42061.wav"},
    {172, "audio\\DF\\L42062.wav"},
    {173, "audio\\DF\\L42063.wav"},
    {174, "audio\\DF\\L42064.wav"},
    {175, "audio\\DF\\L42065.wav"},
    {176, "audio\\DF\\L42066.wav"},
    {177, "audio\\DF\\L42067.wav"},
    {178, "audio\\DF\\L42068.wav"},
    {202, "audio\\DF\\L42069.wav"},
    {214, "audio\\DF\\L42070.wav"},
    {210, "audio\\DF\\L42071.wav"},
    {206, "audio\\DF\\L42072.wav"},
    {113, "audio\\DF\\L42073.wav"},
    {117, "audio\\DF\\L42074.wav"},
    {121, "audio\\DF\\L42075.wav"},
    {125, "audio\\DF\\L42076.wav"},
    {129, "audio\\DF\\L42077.wav"},
    {133, "audio\\DF\\L42078.wav"},
    {137, "audio\\DF\\L42079.wav"},
    {141, "audio\\DF\\L42080.wav"},
    {145, "audio\\DF\\L42081.wav"},
    {152, "audio\\DF\\L42082.wav"},
    {156, "audio\\DF\\L42083.wav"},
    {160, "audio\\DF\\L42084.wav"},
    {179, "audio\\DF\\L42085.wav"},
    {180, "audio\\DF\\L42086.wav"},
    {181, "audio\\DF\\L42087.wav"},
    {182, "audio\\DF\\L42088.wav"},
    {203, "audio\\DF\\L42089.wav"},
    {215, "audio\\DF\\L42090.wav"},
    {211, "audio\\DF\\L42091.wav"},
    {207, "audio\\DF\\L42092.wav"},
    {114, "audio\\DF\\L42093.wav"},
    {118, "audio\\DF\\L42094.wav"},
    {122, "audio\\DF\\L42095.wav"},
    {126, "audio\\DF\\L42096.wav"},
    {130, "audio\\DF\\L42097.wav"},
    {134, "audio\\DF\\L42098.wav"},
    {138, "audio\\DF\\L42099.wav"},
    {142, "audio\\DF\\L42100.wav"},
    {146, "audio\\DF\\L42101.wav"},
    {153, "audio\\DF\\L42102.wav"},
    {157, "audio\\DF\\L42103.wav"},
    {161, "audio\\DF\\L42104.wav"},
    {183, "audio\\DF\\L42105.wav"},
    {184, "audio\\DF\\L42106.wav"},
    {185, "audio\\DF\\L42107.wav"},
    {186, "audio\\DF\\L42108.wav"},
    {204, "audio\\DF\\L42109.wav"},
    {216, "audio\\DF\\L42110.wav"},
    {212, "audio\\DF\\L42111.wav"},
    {208, "audio\\DF\\L42112.wav"},
    {83, "audio\\DF\\L42113.wav"},
    {84, "audio\\DF\\L42114.wav"},
    {465, "audio\\DF\\buzz1.wav"},
    {460, "audio\\silent05.wav"},
    {461, "audio\\silent10.wav"},
    {462, "audio\\boink02.wav"},
    {463, "audio\\boing5.wav"},
    {464, "audio\\clickfil.wav"},
    {466, "audio\\magic.wav"},
    {467, "audio\\pause.wav"},
    {468, "audio\\squeegee.wav"},
    {469, "audio\\paintbuc.wav"},
    {470, "audio\\drwrOpen.wav"},
    {471, "audio\\drwrClos.wav"},
    {472, "audio\\turtsuc.wav"},
    {473, "audio\\wi2.wav"},
    {474, "audio\\tada.wav"},
    {475, "audio\\fatherWd.wav"},}};

}  // namespace season
