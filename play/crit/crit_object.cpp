/*
 * Keeps one critter's picture, its album button and its spoken name, and counts the picture in the
 * shared picturesLoaded total. LoadAndSet has to come first: it supplies the shared block, without
 * which drawing, hit testing and text return early. EnsurePicture raises the count after a
 * successful load and FreePicture lowers it only when there is a picture to free, so the two stay
 * in balance. DrawText leaves the name's rectangle in the shared block, where the next critter
 * drawn overwrites it.
 */
#include "play/crit/crit_object.h"

#include "common/debug_log.h"
#include "common/message_box.h"
#include "common/settings.h"
#include "display/pictures/picture_paths.h"
#include "display/sprites/letter.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "shell/game/ruzud_game.h"

// Goes through FreePicture so that the shared count drops too; the shared block must therefore
// outlive a critter that still holds a picture.
CCritObject::~CCritObject() { FreePicture(); }

int CCritObject::LoadAndSet(CCritShared* shared, const CritRecord& record, int index, int vb) {
  m_pShared = shared;
  m_Record = record;
  m_nIndex = index;
  m_nVB = vb;
  // Both flags are cleared before EnsurePicture runs, since a failure left from an earlier load
  // would make it return at once.
  m_bPictureFailed = false;
  m_bSyllableReported = false;
  m_AlbumButton.LoadFromFile(record.albumX, record.albumY, record.albumButton.c_str(),
                             CGameButton::kNoTransparentColour);
  // The empty function rules out a second try here: if this load fails, the picture is marked as
  // failed straight away.
  EnsurePicture({});
  return 1;
}

void CCritObject::ReleaseAll() {
  FreePicture();
  m_AlbumButton.ReleaseSprites();
}

void CCritObject::EnsurePicture(const std::function<void()>& freeHidden) {
  // The failed flag stops a bad picture from being tried again on every call; only LoadAndSet
  // clears it.
  if (HasPicture() || m_bPictureFailed) return;
  if (!m_Picture.LoadFile(m_Record.picture.c_str()) && freeHidden &&
      platform::FileExists(PicturePath(m_Record.picture.c_str()))) {
    // The file is there: room may be made by the pictures off screen.
    LogLine("CCritObject::EnsurePicture - freeing the hidden pictures for ", m_Record.picture);
    freeHidden();
    m_Picture.LoadFile(m_Record.picture.c_str());
  }
  if (!HasPicture()) {
    // Reported by the load; the strips stay empty from now on.
    LogLine("CCritObject::EnsurePicture - no picture ", m_Record.picture, ": its strips are empty");
    m_bPictureFailed = true;
    return;
  }
  // Counted after both attempts, so a picture that needed the second one still adds just 1.
  if (m_pShared != nullptr) ++m_pShared->picturesLoaded;
}

void CCritObject::FreePicture() {
  // Without this test a second call, or a call after a failed load, would lower the count for a
  // picture that was never counted.
  if (!HasPicture()) return;
  m_Picture.FreeBits();
  if (m_pShared != nullptr) --m_pShared->picturesLoaded;
}

void CCritObject::DrawStrip(CritStrip strip) {
  if (!HasPicture() || m_pShared == nullptr) return;
  const CritLayout& layout = m_pShared->layout;
  // The same offset picks the source row and the place on screen, so a strip keeps its height
  // within the whole picture: with topY 10 and top 100, the rows from 100 on are drawn from y 110.
  const int top = CritStripTop(layout, strip);
  DrawDibPartTransparent(m_nVB, &m_Picture, layout.leftX, layout.topY + top, 0, top, layout.width,
                         CritStripHeight(layout, strip));
}

bool CCritObject::IsStripHitBy(CritStrip strip, int x, int y) const {
  if (m_pShared == nullptr) return false;
  // A critter without its picture is hit where its strip would stand.
  const int width = HasPicture() ? m_Picture.GetWidth() : m_pShared->layout.width;
  return CritStripRect(m_pShared->layout, strip, width).Contains(x, y);
}

void CCritObject::DrawAlbumButton() { m_AlbumButton.DrawTo(m_nVB); }

void CCritObject::BlinkAlbumButton(bool on) {
  if (on) {
    m_AlbumButton.StartBlinking();
  } else {
    m_AlbumButton.StopBlinking();
  }
}

bool CCritObject::IsEarned() const {
  // The tests run left to right, so the flag array is read only with a player record present and
  // an index from 0 to kNumCritters - 1.
  return gpPlayerStat != nullptr && m_nIndex >= 0 && m_nIndex < kNumCritters &&
         gpPlayerStat->m_CritGame.critEarned[static_cast<size_t>(m_nIndex)] != 0;
}

void CCritObject::SetEarned(bool earned) const {
  // With no player record or an index out of range the change is dropped silently. The method can
  // be const because it writes to the record, not to the critter.
  if (gpPlayerStat == nullptr || m_nIndex < 0 || m_nIndex >= kNumCritters) return;
  gpPlayerStat->m_CritGame.critEarned[static_cast<size_t>(m_nIndex)] = earned ? 1 : 0;
}

void CCritObject::DrawText() {
  if (m_pShared == nullptr || m_pShared->black == nullptr || m_pShared->red == nullptr) return;
  const char* name = m_Record.displayName.c_str();
  // One range comes back per syllable, in the same order, so i also picks the syllable and its
  // clip.
  const std::vector<CritRange> ranges = CritSyllableRanges(m_Record.displayName, m_Record.syllables);
  for (size_t i = 0; i < ranges.size(); ++i) {
    if (!ranges[i].Found()) {
      // Drawn empty; said once a visit for the critter, not on every frame.
      if (!m_bSyllableReported) ReportMissingSyllable(m_Record.syllables[i]);
      m_bSyllableReported = true;
      continue;
    }
    // There may be fewer clips than syllables; a syllable without a clip stays black.
    const bool saying = i < m_Record.clips.size() && IsGlobalSoundPlaying(m_Record.clips[i].c_str());
    CLetter* font = saying ? m_pShared->red : m_pShared->black;
    font->DrawStringRange(name, ranges[i].first, ranges[i].last, kNameX, kNameY, kNameWidth, kNameHeight, 1, 1,
                          m_nVB);
  }
  CritRect& rect = m_pShared->nameRect;
  // Measured over the whole name in the black font, whichever syllables were drawn in red.
  m_pShared->black->GetStringRect(name, kNameX, kNameY, kNameWidth, kNameHeight, 1, 1, rect.left, rect.right,
                                  rect.top, rect.bottom);
}

void CCritObject::ReportMissingSyllable(const std::string& syllable) const {
  const std::string where =
      CritCatalogueName(GetLanguageFolder()) + ": " + m_Record.key + " \"" + syllable + "\"";
  LogLine("CCritObject::DrawText() syllable not found is string - ", where);
  ShowMessageBoxWithTitle("CCritObject::DrawText() syllable not found is string\n", where.c_str(), 0, 0);
}

void CCritObject::SayNameAfterChange(int bing) const {
  // The list starts with the bing, so it is never empty and needs no test such as the one in
  // SayName.
  SoundArgs clips{bing};
  for (const std::string& clip : m_Record.clips) clips.emplace_back(clip);
  PlaySoundQueueList(static_cast<int>(clips.size()), clips);
}

void CCritObject::SayName() const {
  SoundArgs clips;
  for (const std::string& clip : m_Record.clips) clips.emplace_back(clip);
  if (!clips.empty()) PlaySoundQueueList(static_cast<int>(clips.size()), clips);
}
