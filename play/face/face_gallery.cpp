/*
 * Keeps the built words in a list and shows a window of them that slides line by line.
 * m_nFirstShown holds the line the list should rest at, and m_nScrollY holds the pixels it has
 * really moved. Adding a word or clicking an arrow changes the first, and Draw brings the second
 * after it a step per frame. Drawing and pointing share ItemTop, so a word is found where it was
 * drawn, even in mid-slide. Load must run first, since it sets the box and the spacing.
 */
#include "play/face/face_gallery.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kKeyRed = 239, kKeyGreen = 255, kKeyBlue = 226;
constexpr const char* kSparkleScript = "flic\\face\\sparkle.fls";
}  // namespace

void CFaceGallery::Load(const FaceLayout& layout) {
  m_Black.Load("bitmap\\face\\lsblack.jpg", kKeyRed, kKeyGreen, kKeyBlue, 1, 0, 0);
  m_Red.Load("bitmap\\face\\lsred.jpg", kKeyRed, kKeyGreen, kKeyBlue, 1, 0, 0);
  m_Blue.Load("bitmap\\face\\lsblue.jpg", kKeyRed, kKeyGreen, kKeyBlue, 1, 0, 0);
  m_Up.LoadFromFile(kUpArrowX, kUpArrowY, "bitmap\\face\\arrowup.jpg", CGameButton::kNoTransparentColour);
  m_Down.LoadFromFile(kDownArrowX, kDownArrowY, "bitmap\\face\\arrowdn.jpg", CGameButton::kNoTransparentColour);
  // At least one word per page, and below at least one pixel per line, so that a zero in the
  // layout can't make every line share one place.
  m_nPerPage = std::max(layout.galleryItemsPerPage, 1);
  m_nLeft = layout.galleryLeft;
  m_nTop = layout.galleryTop;
  m_nRight = layout.galleryRight;
  m_nBottom = layout.galleryBottom;
  m_nSpacing = std::max(layout.gallerySpacing, 1);
  m_Words.clear();
  m_nFirstShown = 0;
  m_nScrollY = 0;
}

void CFaceGallery::Release() {
  m_Black.Release();
  m_Red.Release();
  m_Blue.Release();
  m_Up.ReleaseSprites();
  m_Down.ReleaseSprites();
  m_Sparkle.Close();
  m_bSparkling = false;
}

// With 12 words and 5 to a page this gives 7, so the last page shows words 7 to 11; a list shorter
// than a page stays at 0.
int CFaceGallery::LastFirst() const { return std::max(WordCount() - m_nPerPage, 0); }

bool CFaceGallery::AddWord(const std::string& word) {
  if (WordCount() >= kMaxWords) return false;
  m_Words.push_back(word);
  m_nFirstShown = LastFirst();
  return true;
}

CFaceGallery::Click CFaceGallery::HandleClick(const platform::Point& point) {
  if (m_Up.IsHitBy(point)) {
    m_Up.Press();
    // At the end of the list the index stays put, yet the click still counts as a hit.
    m_nFirstShown = std::min(m_nFirstShown + 1, LastFirst());
    return Click::kUp;
  }
  if (m_Down.IsHitBy(point)) {
    m_Down.Press();
    m_nFirstShown = std::max(m_nFirstShown - 1, 0);
    return Click::kDown;
  }
  return Click::kMissed;
}

int CFaceGallery::ItemTop(int index) const { return m_nTop + index * m_nSpacing - m_nScrollY; }

std::string CFaceGallery::WordAt(const platform::Point& point) const {
  if (point.x < m_nLeft || point.x >= m_nRight || point.y < m_nTop || point.y >= m_nBottom) return {};
  for (int i = 0; i < WordCount(); ++i) {
    const int top = ItemTop(i);
    // The same test as in Draw, so that a hidden word can't be pointed at. With a spacing of 20
    // and a bottom of 200, a line may start as low as 190.
    if (top < m_nTop || top + m_nSpacing > m_nBottom + m_nSpacing / 2) continue;
    if (point.y >= top && point.y < top + m_nSpacing) return m_Words[static_cast<std::size_t>(i)];
  }
  return {};
}

void CFaceGallery::Draw(int vb, const platform::Point& pointer) {
  const int target = m_nFirstShown * m_nSpacing;
  // A rest under 5 pixels is closed at once; full steps would swing around the target and
  // IsScrolling would stay true.
  if (std::abs(target - m_nScrollY) < kScrollStep) {
    m_nScrollY = target;
  } else {
    m_nScrollY += target > m_nScrollY ? kScrollStep : -kScrollStep;
  }
  const std::string pointed = WordAt(pointer);
  for (int i = 0; i < WordCount(); ++i) {
    const int top = ItemTop(i);
    // Only words wholly inside the box show.
    if (top < m_nTop || top + m_nSpacing > m_nBottom + m_nSpacing / 2) continue;
    const std::string& word = m_Words[static_cast<std::size_t>(i)];
    // Red goes before blue, and since texts are compared, a word listed twice turns red in both
    // places.
    CLetter& font = word == pointed ? m_Red : i == WordCount() - 1 ? m_Blue : m_Black;
    font.DrawString(word.c_str(), m_nLeft, top, m_nRight - m_nLeft, m_nSpacing, 0, 0, vb);
  }
  m_Up.DrawTo(vb);
  m_Down.DrawTo(vb);
  if (!m_bSparkling) return;
  m_Sparkle.Draw(vb);
  if (!m_Sparkle.ReadNextFrame()) {
    m_Sparkle.Close();
    m_bSparkling = false;
  }
}

void CFaceGallery::StartSparkle(CDirectSoundInterface* sound) {
  // The first frame is read here because Draw shows the current frame before it reads the next.
  m_bSparkling = m_Sparkle.OpenScript(kSparkleScript, 640, 480, sound) != 0 && m_Sparkle.ReadNextFrame() != 0;
}
