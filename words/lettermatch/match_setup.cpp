// A game of the letter matching: the position moved on, the cards drawn to
// the pairs, the scene's pictures and paths, the voices, the item asked and
// the bird's questions, and the brain item.
#include <cstdio>

#include "common/debug_log.h"
#include "players/record/player_stat.h"
#include "shell/game/game_window.h"
#include "words/lettermatch/match_game.h"
#include "words/lettermatch/match_sounds.h"

using namespace lettermatch;

namespace {

constexpr int kSetupTransparentBlack = 0;
constexpr int kPermutationTries = 20;

}  // namespace

// Static, so the review clips carry on in turn from one game object to the next while the program
// runs.
int MATCHGAME::sReviewCounter = 0;
int MATCHGAME::sFiniCounter = 0;

void MATCHGAME::NextSession() {
  Position position{m_nGame, m_nLevel, m_nCase, m_bAnnounce != 0};
  // The qualifier is needed, since the plain name would find this member instead of the free rule.
  // With no mistakes, level 1 case 2 becomes level 2 case 0. With four mistakes, level 1 falls to
  // 0 and the case goes on to 3. At the top level a perfect game only advances the case.
  position = lettermatch::NextSession(position, m_nGameWrong, m_bKeepPosition != 0);
  m_nGame = position.scene;
  m_nLevel = position.level;
  m_nCase = position.letterCase;
  m_bAnnounce = position.announce ? 1 : 0;
  m_bKeepPosition = 0;
  LogLine("MATCHGAME::NextSession - scene ", m_nGame, " level ", m_nLevel, " case ", m_nCase);
}

// Builds the game at the position in m_nGame, m_nLevel and m_nCase. NextSession must run first
// where the level is to be judged, because m_nGameWrong is cleared here.
void MATCHGAME::SetupNewGame() {
  // The current copies belong to the game on screen, so the position can move on without changing
  // which cards, sounds and pictures that game uses.
  m_nCurLevel = m_nLevel;
  m_nCurCase = m_nCase;
  m_nCurScene = m_nGame;
  m_nMatchedPairs = m_nTries = m_nGameWrong = m_nWrongSinceReview = m_nRightInGame = 0;
  m_nSelLetterIndex = -1;
  m_bDemoOffered = m_bDemoShown = m_bWaiting = 0;
  for (CParentObject& mother : m_Mothers) mother.Reset();
  for (CChildObject& baby : m_Babies) baby.Reset();
  m_bAsked.fill(false);
  // The letters come before the figures, because both figure set-ups take their card slots from
  // m_nRandTableLetter.
  SetupLetters();
  LoadGameBitmaps();
  if (!(m_bFirstGameOfVisit && m_nCurScene == 0)) LoadPlayMusic();
  m_bFirstGameOfVisit = 0;
  MatchPaths paths;
  const std::string error = ReadXYDataFile(m_nCurScene, &paths);
  if (!error.empty()) {
    LeaveOnBadPaths(error);
    return;
  }
  SetupChildObjects(paths);
  SetupParentObjects(paths);
  AssignParentVO();
  // The opening screen is shown only with kStatusOpening. Any other status goes directly to the
  // initial game screen.
  m_Screen.SetMyTimer(m_nStatus == kStatusOpening ? &MATCHGAME::TimerForShowingOpeningScreen
                                                  : &MATCHGAME::TimerForShowingInitialGameScreen);
  m_bHintShown = 0;
  LogLine("MATCHGAME::SetupNewGame - scene ", m_nCurScene, " level ", m_nCurLevel, " case ", m_nCurCase);
}

void MATCHGAME::SetupLetters() {
  LoadLetterBitmaps();
  // Slots drawn are marked in this local table, so each game starts a fresh draw. Entry i holds
  // the slot for mother i and baby i alike: a 3 in entry 0 gives both of them card 3 of the
  // current level and case.
  std::array<bool, kPairs> used{};
  for (int i = 0; i < kPairs; ++i) m_nRandTableLetter[static_cast<size_t>(i)] = DrawFreeItem(used, m_Random, kPermutationTries);
}

void MATCHGAME::LoadLetterBitmaps() {
  // The tables hold every level and case in runs of seven cards: level 1, case 2 starts at (1 * 5
  // + 2) * 7 = 49 and fills 49 to 55.
  const size_t first = CardIndex(0);
  // The four tables are loaded together, so the first baby card answers for all of them. Loaded
  // cards stay until Release, and coming back to the same level and case reads no files.
  if (m_BabyCards[first].m_Sprite.GetWidth() > 0) return;
  struct Kind {
    const char* kind;
    std::array<CMySpriteMT, kCardsPerTable>* table;
  };
  for (const Kind& k : {Kind{kBabyCardKind, &m_BabyCards}, Kind{kMotherCardKind, &m_MotherCards},
                        Kind{kBabyYellowKind, &m_BabyYellow}, Kind{kMotherYellowKind, &m_MotherYellow}}) {
    char name[64];
    // The case is written with two digits, so case 2 ends in "02.jpg".
    std::snprintf(name, sizeof name, "%s%s%s%02d.jpg", kPictureFolder, kLevelPrefix[static_cast<size_t>(m_nCurLevel)],
                  k.kind, m_nCurCase);
    LoadSpriteStripMT(name, std::span<CMySpriteMT>(*k.table).subspan(first, kPairs), 0, 0, kSetupTransparentBlack);
  }
}

void MATCHGAME::LoadGameBitmaps() {
  // The scene's pictures are kept between games, so a new game in the same scene loads nothing.
  // The start value -1 matches no scene and forces the first load.
  if (m_nLoadedScene == m_nCurScene) return;
  m_nLoadedScene = m_nCurScene;
  const Scene& scene = CurrentScene();
  m_Background.SetSprite1(scene.background, 0, 0, 0, 0, kSetupTransparentBlack);
  LoadSpriteStripMT(scene.walkStrip, m_WalkFrames, 0, 0, kSetupTransparentBlack);
  LoadSpriteStripMT(scene.mothersStrip, m_MotherFrames, 0, 0, kSetupTransparentBlack);
}

void MATCHGAME::LoadPlayMusic() {
  if (sGameWindow != nullptr) sGameWindow->SetGameMusic(CurrentScene().music);
}

// Puts each baby at the first point of its path with the card drawn for its pair. Every path needs
// at least one point, because the end is taken from index count - 1.
void MATCHGAME::SetupChildObjects(const MatchPaths& paths) {
  for (int i = 0; i < kPairs; ++i) {
    const MatchPaths::Baby& path = paths.babies[static_cast<size_t>(i)];
    CChildObject& baby = m_Babies[static_cast<size_t>(i)];
    // All seven babies share the one strip of walking frames, unlike the mothers, who have six
    // frames each.
    baby.Set(path.x[0], path.y[0], 0, 0, 0, kWalkFrames - 1, m_WalkFrames, this, 640, 480);
    baby.m_bVisible = 1;
    baby.StopAnim();
    baby.m_nPointCount = path.count;
    baby.m_nPathX = path.x;
    baby.m_nPathY = path.y;
    baby.m_nEndX = path.x[static_cast<size_t>(path.count - 1)];
    baby.m_nEndY = path.y[static_cast<size_t>(path.count - 1)];
    baby.m_bFileFacing = path.facing;
    baby.m_bFacing = path.facing;
    baby.m_nCardSlot = m_nRandTableLetter[static_cast<size_t>(i)];
    baby.m_nCardDX = paths.babyDX;
    baby.m_nCardDY = paths.babyDY;
    baby.m_Card.sprite = &m_BabyCards[CardIndex(baby.m_nCardSlot)];
    // The card belongs to the member table and outlives the game, so a blink left over from an
    // earlier game has to be cleared.
    baby.m_Card.sprite->m_bBlinking = 0;
    baby.m_Card.x = baby.m_nX + paths.babyDX;
    baby.m_Card.y = baby.m_nY + paths.babyDY;
    baby.m_Card.visible = 1;
    baby.m_nWalkSound = CurrentScene().walkSound;
    // Called last, when the path, its length and the facing are all in place for the walk out.
    baby.StartMoveForward();
  }
}

void MATCHGAME::SetupParentObjects(const MatchPaths& paths) {
  for (int i = 0; i < kPairs; ++i) {
    const MatchPaths::Mother& place = paths.mothers[static_cast<size_t>(i)];
    CParentObject& mother = m_Mothers[static_cast<size_t>(i)];
    // Each mother gets her own run of six frames from the common strip: mother 2 uses frames 12 to
    // 17.
    const std::span<CMySpriteMT> frames =
        std::span<CMySpriteMT>(m_MotherFrames).subspan(static_cast<size_t>(i * kMotherFrames), kMotherFrames);
    mother.Set(place.x, place.y, 0, 0, 0, kMotherFrames - 1, frames, this, 640, 480);
    mother.m_bVisible = 1;
    mother.StopAnim();
    mother.m_bFacing = place.facing;
    // The same table entry as for baby i, which is what makes the two cards a pair.
    mother.m_nCardSlot = m_nRandTableLetter[static_cast<size_t>(i)];
    mother.m_nCardDX = paths.motherDX;
    mother.m_nCardDY = paths.motherDY;
    mother.m_Card.sprite = &m_MotherCards[CardIndex(mother.m_nCardSlot)];
    mother.m_Card.sprite->m_bBlinking = 0;
    mother.m_Card.x = place.x + paths.motherDX;
    mother.m_Card.y = place.y + paths.motherDY;
    mother.m_Card.visible = 1;
  }
}

void MATCHGAME::AssignParentVO() {
  // One random start turns the seven voices round, so no two mothers share one: with r = 5,
  // mothers 0, 1 and 2 get voices 5, 6 and 0 of the scene. Each baby gets the voice at a fixed
  // offset from its mother's.
  const int r = m_Random() % kPairs;
  for (int i = 0; i < kPairs; ++i) {
    const int voice = CurrentScene().firstMotherVoice + (r + i) % kPairs;
    m_Mothers[static_cast<size_t>(i)].m_nVoice = voice;
    m_Babies[static_cast<size_t>(i)].m_nVoice = voice + kBabyVoiceOffset;
  }
}

// Chooses the next pair to ask about, using m_bAsked, which is cleared only when a game is set up.
// When all pairs are matched or the draw gives a negative result, the previous choice stays.
void MATCHGAME::SelectLetter() {
  if (m_nMatchedPairs >= kPairs) return;
  std::span<bool> asked(m_bAsked);
  const int pair = DrawFreeItem(asked, m_Random, kPermutationTries);
  if (pair < 0) return;
  m_nSelLetterIndex = pair;
  // The pair number picks the mother and baby, while the slot picks the card they carry. The sound
  // must follow the slot.
  const int slot = m_nRandTableLetter[static_cast<size_t>(pair)];
  m_nBirdLetterSoundIndex = kItemSounds[static_cast<size_t>(m_nCurLevel)][static_cast<size_t>(m_nCurCase)][static_cast<size_t>(slot)];
  m_nBirdShortSoundIndex = m_nBirdLetterSoundIndex + kShortFormOffset;
  AskedMother().m_Card.visible = 1;
  const CChildObject& baby = AskedBaby();
  LogLine("MATCHGAME::SelectLetter - pair ", pair, " slot ", slot, " sound ", m_nBirdLetterSoundIndex, " baby at ",
          baby.m_nX, " ", baby.m_nY, " mother at ", AskedMother().m_nX, " ", AskedMother().m_nY);
}

// Builds the question from the scene's clip, a clip for the kind of item and the item itself.
// Levels 2 and 3 share clip 102. SelectLetter must have set the item's sound first.
void MATCHGAME::SelectLevelDialog() {
  const int kind = m_nCurLevel == 0 ? 100 : m_nCurLevel == 1 ? 101 : 102;
  BirdTalk(CurrentScene().questionClip, kind, m_nBirdLetterSoundIndex);
}

void MATCHGAME::SelectMatchLevelDialog1() {
  const int review = 124 + sReviewCounter;
  // The opening clip runs through 124, 125 and 126 and then starts again.
  sReviewCounter = (sReviewCounter + 1) % 3;
  const int kind = m_nCurLevel == 0 ? 108 : m_nCurLevel == 1 ? 120 : 121;
  BirdTalk(review, kind, m_nBirdLetterSoundIndex);
}

void MATCHGAME::SelectMatchLevelDialog2() {
  switch (m_nCurLevel) {
    case 0: BirdTalk(109, m_nBirdLetterSoundIndex); break;
    // Level 1 plays only kSilence05, so the bird is given something to play at every level.
    case 1: BirdTalk(kSilence05); break;
    case 2: BirdTalk(122); break;
    // Level 3 is the one that uses the short form's sound, which SelectLetter derived from the
    // item's sound.
    default: BirdTalk(123, m_nBirdShortSoundIndex); break;
  }
}

void MATCHGAME::BrainPower() {
  // At least half of the game's counted clicks must be right: 7 right and 7 wrong earn the item, 7
  // and 8 do not. Call this before SetupNewGame, which clears both counts.
  if (!EarnsBrainItem(m_nRightInGame, m_nGameWrong)) return;
  // SetupNewGame does not clear this flag, so an item earned in one game still counts when the
  // child leaves during a later one.
  m_bBrainPower = 1;
  if (gpPlayerStat != nullptr) gpPlayerStat->AwardBrainItem(kStatsIndex);
  LogLine("MATCHGAME::BrainPower - right ", m_nRightInGame, " wrong ", m_nGameWrong, ": brain item");
}
