// The Rored Azurado's sounds: its slots and the one table that gives each
// slot its file (127 lines). The bird's lines are numbered clips in
// "audio\bird\"; the letters, the letters' words and the pairs' words are
// blocks of slots indexed by letter (110 + letter, 150 + letter) and by row
// (200 + 2 row for a pair's first word, 201 + 2 row for its second).
#pragma once

#include <array>

#include "media/sound/bird_letter_clips.h"
#include "media/sound/sound_table.h"

namespace curtain {

// Numbers the game's sounds and ties each number to its wave file. The screens pass these slots to
// the bird or the sound player, and reach a block's clips by adding a letter, a variant or a row
// to its first slot. The tables below are grouped by kind and joined into one at the end. A new
// sound needs a free slot, a table entry and a larger array count, and a block can grow only until
// it meets the next used slot.
enum CurtainSound : int {
  // The bird's lines.
  kIntroClip = 10,
  kBirdClickedClip = 11,
  // Spoken by RemindToChooseSession when the idle wait has run out; the session buttons start
  // blinking after it has ended.
  kChooseSessionClip = 12,
  kFrameClickedClip = 13,
  kDemo12Clip1 = 14,
  // Shared by both demonstrations: it also ends the long explanation of the level 2 one, so
  // another recording here changes both.
  kDemo12Clip2 = 15,
  kDemo12EndClip = 16,
  kSpareClip18 = 18,
  kSpareClip19 = 19,
  kSpareClip20 = 20,
  kFramePlayClip = 21,
  // Begins a sentence of three clips at levels 0 and 1. For 'D' (letter 3) the bird says 22, 113,
  // 23.
  kFindLetterClip = 22,
  kFindLetterEndClip = 23,
  // Spoken for both kinds of hint, after two wrong clicks or after the idle wait. The hint itself
  // appears once the clip is over.
  kHintClip = 27,
  // Answers only the first wrong click in a row; from the second on, the hint takes its place.
  kTryAgainClip = 28,
  kDemo3Clip1 = 30,
  kDemo3Clip2 = 31,
  kDemo3Clip3 = 32,
  kDemo3Clip4 = 33,
  kDemo3EndClip = 34,
  // The level 2 counterpart of kFindLetterClip. The letter's clip ends this sentence, so no
  // closing clip follows.
  kFindLetterLevel3Clip = 35,
  // The time allowed for the second click starts after this line has ended, not when it begins.
  kChangeSessionClip = 36,
  kFiniClip1 = 41,
  kFiniClip2 = 42,
  kFiniClip3 = 43,
  kFiniBirdClickedClip = 44,
  kFiniReminderClip = 45,
  // Follows a word clip, with the letter's clip after it, so the recordings must fit together as
  // one sentence.
  kDemo3WordClip = 46,
  // Opens the screen for choosing another session; the later reminders there use
  // kChooseSessionClip.
  kChooseSessionAgainClip = 47,
  kSessionDoneClip = 48,
  kNextSessionClip = 49,
  kDemo12LetterClip = 50,
  kFiniSessionClip = 51,
  // Three ways of asking for a letter at levels 0-1, and three at level 2.
  kAskClip = 70,
  // Takes slots 82 to 84. A fourth variant would run into kSpareClip85.
  kAskLevel3Clip = 82,
  // Counts the variants of both asking blocks: the play screen adds a random 0 to 2, giving 70 to
  // 72 or 82 to 84. A larger count needs new entries in both.
  kAskVariants = 3,
  // Four lines after a match, said in turn while the play-match flag is on.
  kMatchClip = 78,
  // The lines fill slots 78 to 81, so a fifth would land on kAskLevel3Clip.
  kMatchVariants = 4,
  kSpareClip85 = 85,
  kSpareClip86 = 86,
  kSpareClip87 = 87,
  // Blocks.
  kLetterClip = 110,
  // The words must keep the order of kLetterWords, which names the cards' pictures: letter 2 is
  // slot 152, the carrot, in both.
  kWordClip = 150,
  // Row 3 gives 200 + 2 * 3 = 206 for "box" and 207 for "fox".
  kPairClip = 200,
  // Sounds.
  kSilence05 = 460,
  // The silences are passed to BirdTalk like spoken lines, to put a pause between them, although
  // their slots lie beyond kLastVoiceClip.
  kSilence10 = 461,
  kButtonSound = 462,
  kWrongSound = 463,
  // The demonstrations play this too when the bird picks a card, so that it sounds like a right
  // click by the child.
  kRightSound = 464,
  kBirdFlyingSound = 465,
  kRowDoneSound = 466,
  kLetterFlyingSound = 467,
  kMatchShownSound = 468,
  kLetterLandsSound = 470,
  kLetterLandsSound2 = 471,
  kFlicStartSound = 472,
  kFlicOverSound = 473,
};

// The bird's voice: every clip of the table up to the pairs' words.
inline constexpr int kFirstVoiceClip = kIntroClip;
// Eight pairs take 16 slots, so this is 215, the second word of row 7. A ninth pair would need a
// higher end.
inline constexpr int kLastVoiceClip = kPairClip + 15;

// A file's number cannot be worked out from its slot: slot 70 plays L34008, but slot 71 plays
// L34051.
inline constexpr std::array<SoundTableEntry, 46> kCurtainLines = {{
    {kIntroClip, "audio\\bird\\L34001.wav"},
    {kBirdClickedClip, "audio\\bird\\L34002.wav"},
    {kChooseSessionClip, "audio\\bird\\L34003.wav"},
    {kFrameClickedClip, "audio\\bird\\L34004.wav"},
    {kDemo12Clip1, "audio\\bird\\L34005.wav"},
    {kDemo12Clip2, "audio\\bird\\L34006.wav"},
    {kDemo12EndClip, "audio\\bird\\L34007.wav"},
    {kSpareClip18, "audio\\bird\\L34009.wav"},
    {kSpareClip19, "audio\\bird\\L34010.wav"},
    {kSpareClip20, "audio\\bird\\L34011.wav"},
    {kFramePlayClip, "audio\\bird\\L34012.wav"},
    {kFindLetterClip, "audio\\bird\\L34013.wav"},
    {kFindLetterEndClip, "audio\\bird\\L34014.wav"},
    {kHintClip, "audio\\bird\\L34018.wav"},
    {kTryAgainClip, "audio\\bird\\L34019.wav"},
    {kDemo3Clip1, "audio\\bird\\L34027.wav"},
    {kDemo3Clip2, "audio\\bird\\L34028.wav"},
    {kDemo3Clip3, "audio\\bird\\L34029.wav"},
    {kDemo3Clip4, "audio\\bird\\L34030.wav"},
    {kDemo3EndClip, "audio\\bird\\L34031.wav"},
    {kFindLetterLevel3Clip, "audio\\bird\\L34033.wav"},
    {kChangeSessionClip, "audio\\bird\\L34034.wav"},
    {kFiniClip1, "audio\\bird\\L34042.wav"},
    {kFiniClip2, "audio\\bird\\L34043.wav"},
    {kFiniClip3, "audio\\bird\\L34044.wav"},
    {kFiniBirdClickedClip, "audio\\bird\\L34045.wav"},
    {kFiniReminderClip, "audio\\bird\\L34046.wav"},
    {kDemo3WordClip, "audio\\bird\\L34047.wav"},
    {kChooseSessionAgainClip, "audio\\bird\\L34055.wav"},
    {kSessionDoneClip, "audio\\bird\\L34056.wav"},
    {kNextSessionClip, "audio\\bird\\L34057.wav"},
    {kDemo12LetterClip, "audio\\bird\\L34058.wav"},
    {kFiniSessionClip, "audio\\bird\\L34059.wav"},
    {kAskClip, "audio\\bird\\L34008.wav"},
    {kAskClip + 1, "audio\\bird\\L34051.wav"},
    {kAskClip + 2, "audio\\bird\\L34052.wav"},
    {kMatchClip, "audio\\bird\\L34025.wav"},
    {kMatchClip + 1, "audio\\bird\\L34048.wav"},
    {kMatchClip + 2, "audio\\bird\\L34049.wav"},
    {kMatchClip + 3, "audio\\bird\\L34050.wav"},
    {kAskLevel3Clip, "audio\\bird\\L34032.wav"},
    {kAskLevel3Clip + 1, "audio\\bird\\L34053.wav"},
    {kAskLevel3Clip + 2, "audio\\bird\\L34054.wav"},
    {kSpareClip85, "audio\\bird\\L34036.wav"},
    {kSpareClip86, "audio\\bird\\L34037.wav"},
    {kSpareClip87, "audio\\bird\\L34038.wav"},
}};

// The letters' words, 150 + letter.
inline constexpr std::array<SoundTableEntry, 26> kCurtainWords = {{
    {kWordClip + 0, "audio\\bird\\word\\apple.wav"},     {kWordClip + 1, "audio\\bird\\word\\balloon.wav"},
    {kWordClip + 2, "audio\\bird\\word\\carrot.wav"},    {kWordClip + 3, "audio\\bird\\word\\dog.wav"},
    {kWordClip + 4, "audio\\bird\\word\\elephant.wav"},  {kWordClip + 5, "audio\\bird\\word\\fish.wav"},
    {kWordClip + 6, "audio\\bird\\word\\grapes.wav"},    {kWordClip + 7, "audio\\bird\\word\\heart.wav"},
    {kWordClip + 8, "audio\\bird\\word\\icecream.wav"},  {kWordClip + 9, "audio\\bird\\word\\jar.wav"},
    {kWordClip + 10, "audio\\bird\\word\\kite.wav"},     {kWordClip + 11, "audio\\bird\\word\\light.wav"},
    {kWordClip + 12, "audio\\bird\\word\\moon.wav"},     {kWordClip + 13, "audio\\bird\\word\\nose.wav"},
    {kWordClip + 14, "audio\\bird\\word\\owl.wav"},      {kWordClip + 15, "audio\\bird\\word\\present.wav"},
    {kWordClip + 16, "audio\\bird\\word\\queen.wav"},    {kWordClip + 17, "audio\\bird\\word\\ring.wav"},
    {kWordClip + 18, "audio\\bird\\word\\snowman.wav"},  {kWordClip + 19, "audio\\bird\\word\\turtle.wav"},
    {kWordClip + 20, "audio\\bird\\word\\umbrella.wav"}, {kWordClip + 21, "audio\\bird\\word\\vest.wav"},
    {kWordClip + 22, "audio\\bird\\word\\whale.wav"},    {kWordClip + 23, "audio\\bird\\word\\xray.wav"},
    {kWordClip + 24, "audio\\bird\\word\\yak.wav"},      {kWordClip + 25, "audio\\bird\\word\\zebra.wav"},
}};

// The pairs' words: 200 + 2 row, 201 + 2 row.
inline constexpr std::array<SoundTableEntry, 16> kCurtainPairWords = {{
    {kPairClip + 0, "audio\\bird\\pair\\rip.wav"},    {kPairClip + 1, "audio\\bird\\pair\\zip.wav"},
    {kPairClip + 2, "audio\\bird\\pair\\kid.wav"},    {kPairClip + 3, "audio\\bird\\pair\\lid.wav"},
    {kPairClip + 4, "audio\\bird\\pair\\quail.wav"},  {kPairClip + 5, "audio\\bird\\pair\\mail.wav"},
    {kPairClip + 6, "audio\\bird\\pair\\box.wav"},    {kPairClip + 7, "audio\\bird\\pair\\fox.wav"},
    {kPairClip + 8, "audio\\bird\\pair\\jet.wav"},    {kPairClip + 9, "audio\\bird\\pair\\wet.wav"},
    {kPairClip + 10, "audio\\bird\\pair\\rug.wav"},   {kPairClip + 11, "audio\\bird\\pair\\hug.wav"},
    {kPairClip + 12, "audio\\bird\\pair\\can.wav"},   {kPairClip + 13, "audio\\bird\\pair\\van.wav"},
    {kPairClip + 14, "audio\\bird\\pair\\hay.wav"},   {kPairClip + 15, "audio\\bird\\pair\\say.wav"},
}};

// Slots 460 to 473 without 469, hence 13 entries.
inline constexpr std::array<SoundTableEntry, 13> kCurtainEffects = {{
    {kSilence05, "audio\\silent05.wav"},
    {kSilence10, "audio\\silent10.wav"},
    {kButtonSound, "audio\\click.wav"},
    {kWrongSound, "audio\\boing5.wav"},
    {kRightSound, "audio\\clickfil.wav"},
    {kBirdFlyingSound, "audio\\bird\\buzz1.wav"},
    {kRowDoneSound, "audio\\magic.wav"},
    {kLetterFlyingSound, "audio\\airplane.wav"},
    {kMatchShownSound, "audio\\hrpohrn1.wav"},
    {kLetterLandsSound, "audio\\boink01.wav"},
    {kLetterLandsSound2, "audio\\Doink.wav"},
    {kFlicStartSound, "audio\\pause.wav"},
    {kFlicOverSound, "audio\\turtsuc.wav"},
}};

// The letters' table is built from kLetterClip, so its slots move along if the block is moved.
inline constexpr auto kCurtainSounds = JoinSoundTables(kCurtainLines, BirdLetterClipTable(kLetterClip), kCurtainWords,
                                                       kCurtainPairWords, kCurtainEffects);

}  // namespace curtain
