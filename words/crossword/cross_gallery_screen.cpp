// The crossword's gallery: the small pictures of the words a child has won,
// ten to a row, a hundred at a time, scrolled by row with two arrows. The
// pictures won in the match just played appear one by one; a click
// anywhere else, or Esc, goes back to the menu.
#include <cstdio>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "shell/game/app_stub.h"
#include "words/crossword/cross_game.h"

namespace {

// The gallery's voice changes with its size.
constexpr int kLargeGallery = 1000;
// The loading clock moves on after this many pictures.
constexpr int kPicturesPerClockFrame = 10;

std::string RecordDir() { return gpPlayerStat != nullptr ? gpPlayerStat->GetRecordDir() : std::string(); }

}  // namespace

// Reaches the gallery with input closed. The words won in the match must already be in the file,
// because the count is read from there and the last ones are taken to be the new ones. GalleryStep
// then reveals them and opens input.
void CROSSGAME::EnterGallery() {
  LogLine("CROSSGAME::EnterGallery()");
  StopHints();
  m_pTurn = m_pMover = nullptr;
  m_bInputEnabled = 0;
  m_pClickHandler = &CROSSGAME::GalleryClick;
  m_pMoveHandler = nullptr;
  UseBackground(kGalleryBackground);
  const int wonNow = static_cast<int>(m_WonWords.size());
  // Cleared once counted, so entering the gallery again without a new win reveals nothing.
  m_WonWords.clear();
  // This first read serves only for the total, which the start offset needs; LoadGalleryPage reads
  // the file again for the page itself.
  m_nGalleryCount = LoadCrossGalleryPage(RecordDir(), 0).total;
  m_nGalleryOffset = CrossGalleryStartOffset(m_nGalleryCount);
  LoadGalleryPage();
  // The pictures won just now are the last of the gallery: hidden until they appear.
  m_nGalleryToReveal = wonNow;
  // Must follow LoadGalleryPage, which shows every picture it loads. With 257 words, offset 160
  // and two wins, indexes 96 and 95 are hidden; the range test passes over wins that lie above the
  // page.
  for (int i = 0; i < wonNow; ++i) {
    const int index = m_nGalleryCount - 1 - i - m_nGalleryOffset;
    if (index >= 0 && index < static_cast<int>(m_GalleryWords.size())) m_GalleryPictures[static_cast<size_t>(index)].Hide();
  }
  m_bGalleryOpen = false;
  m_nGalleryHover = -1;
  const char* voice = wonNow == 0                          ? crossclip::kGalleryNoNewPicture
                      : m_nGalleryCount < kLargeGallery    ? crossclip::kGalleryNewPictures
                                                           : crossclip::kGalleryManyPictures;
  PlayClip(voice);
  m_Steps.SetMainStep(&CROSSGAME::GalleryStep);
  m_Steps.SetDraw(&CROSSGAME::DrawGalleryScene);
  m_Steps.SetStep(&CROSSGAME::GalleryStep);
}

// Replaces the page with the one at m_nGalleryOffset, so callers set the offset first. The file is
// read anew each time, which also refreshes the count used by the scroll tests.
void CROSSGAME::LoadGalleryPage() {
  ReleaseGalleryPictures();
  const CrossGalleryPage page = LoadCrossGalleryPage(RecordDir(), m_nGalleryOffset);
  m_nGalleryCount = page.total;
  m_GalleryWords = page.words;
  LogLine("CROSSGAME::LoadGalleryPage - ", m_nGalleryCount, " words from ", m_nGalleryOffset);
  if (sApp != nullptr) sApp->InitLoadingScene(-1, sVBHandle);
  const CrossGalleryGrid& grid = m_Board.GetCatalogue().gallery;
  // The longest name fits: 13 characters of folder, 19 of word and 5 of ending make 37, plus the
  // terminator.
  char name[64];
  for (size_t i = 0; i < m_GalleryWords.size(); ++i) {
    CGameObject& picture = m_GalleryPictures[i];
    std::snprintf(name, sizeof name, "bitmap\\cross\\%s2.jpg", m_GalleryWords[i].c_str());
    picture.SetupFromFile(0, 0, name);
    const int column = static_cast<int>(i) % kCrossGalleryColumns;
    const int row = static_cast<int>(i) / kCrossGalleryColumns;
    // Centres the picture in its grid cell, since pictures may differ in size: one 50 wide in a
    // cell 60 wide starts 5 in. Picture 23 falls in row 2, column 3.
    picture.SetPosition(grid.leftX + column * grid.width + (grid.width - picture.GetWidth()) / 2,
                        grid.topY + row * grid.height + (grid.height - picture.GetHeight()) / 2);
    picture.Show();
    if (sApp != nullptr && i % kPicturesPerClockFrame == 0) sApp->DrawLoadingScene();
  }
  if (sApp != nullptr) sApp->ReleaseLoadingScene();
}

void CROSSGAME::ReleaseGalleryPictures() {
  // Goes through the whole array, not just the loaded part, so it does not depend on
  // m_GalleryWords and also runs before the first page is loaded.
  for (CGameObject& picture : m_GalleryPictures) {
    picture.StopBlinking();
    picture.Release();
  }
  m_GalleryWords.clear();
}

// Runs once a frame in three phases: reveal the new pictures, open input after the prompt starts,
// then follow the cursor. The first two wait for the voice queue, so sounds set the pace.
void CROSSGAME::GalleryStep() {
  DrawGalleryScene();
  if (m_nGalleryToReveal > 0) {
    if (gSoundQueueActive != 0) return;
    // Counts down from the oldest new picture: with 257 words, offset 160 and two to reveal, index
    // 95 comes first, then 96. The counter drops even for a picture outside the page, so the phase
    // always ends.
    const int index = m_nGalleryCount - m_nGalleryToReveal - m_nGalleryOffset;
    --m_nGalleryToReveal;
    if (index >= 0 && index < static_cast<int>(m_GalleryWords.size())) {
      CGameObject& picture = m_GalleryPictures[static_cast<size_t>(index)];
      picture.Show();
      picture.StartBlinking();
    }
    PlaySoundQueue(2, crossclip::kLid, static_cast<int>(kCrossSilence05));
    return;
  }
  if (!m_bGalleryOpen) {
    if (gSoundQueueActive != 0) return;
    PlayClip(crossclip::kGalleryChoose);
    m_bGalleryOpen = true;
    m_bInputEnabled = 1;
    m_nIdleTime = 0;
    return;
  }
  int hovered = -1;
  for (size_t i = 0; i < m_GalleryWords.size() && hovered < 0; ++i) {
    if (m_GalleryPictures[i].IsVisible() && m_GalleryPictures[i].IsHitBy(m_Mouse)) hovered = static_cast<int>(i);
  }
  // Acting only on a change speaks the word once on entering a picture, not every frame. Leaving
  // sets -1, so coming back to the same picture speaks it again.
  if (hovered != m_nGalleryHover) {
    m_nGalleryHover = hovered;
    if (hovered >= 0) {
      PlaySingleGlobalSound(CCrossBoard::WordClip(m_GalleryWords[static_cast<size_t>(hovered)]).c_str());
    }
  }
  if (IdleFor(kGalleryPromptEvery)) {
    PlayClip(crossclip::kGalleryChoose);
    m_nIdleTime = 0;
  }
}

// An arrow counts only while its direction can scroll; a click on it otherwise falls through to
// the last branch and leaves for the menu.
void CROSSGAME::GalleryClick(const platform::Point& point) {
  if (!m_bInputEnabled) return;
  if (CrossGalleryCanScrollUp(m_nGalleryOffset) && m_ArrowUp.IsHitBy(point)) {
    m_nGalleryOffset -= kCrossGalleryColumns;
  } else if (CrossGalleryCanScrollDown(m_nGalleryOffset, m_nGalleryCount) && m_ArrowDown.IsHitBy(point)) {
    m_nGalleryOffset += kCrossGalleryColumns;
  } else {
    StopEverySound();
    ReleaseGalleryPictures();
    EnterMenu();
    // Returns here because the code below would load a gallery page again over the menu.
    return;
  }
  PlaySoundOn(sDirectSound, kCrossClickSound);
  LoadGalleryPage();
  // The same index now means another word, so the hover is forgotten and a picture under a resting
  // cursor is spoken.
  m_nGalleryHover = -1;
}
