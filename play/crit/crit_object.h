// CCritObject: one critter of the collection, read from crit.dat. Its
// picture is drawn as three strips (head, body, tail), each in its own
// column of the play screen; the picture is loaded when a strip of it is
// first drawn and freed again when none of its strips is on screen. Its
// album button stands in the album once the child has earned it; its name
// is drawn under the strips syllable by syllable as its clips are said.
#pragma once

#include <functional>
#include <string>

#include "display/pictures/dib.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "play/crit/crit_catalogue.h"
#include "play/crit/crit_rules.h"

class CLetter;

// What the critters share: the layout of the strips, the two fonts, the
// pictures now loaded and the rectangle the last name took.
struct CCritShared {
  CritLayout layout;
  CLetter* black = nullptr;
  CLetter* red = nullptr;
  int picturesLoaded = 0;
  CritRect nameRect;
};

class CCritObject : public CGameObject {
 public:
  // Where a name is drawn: centred both ways in this box.
  static constexpr int kNameX = 77, kNameY = 415, kNameWidth = 273, kNameHeight = 60;

  CCritObject() = default;
  ~CCritObject();

  // Takes the critter `record` (its catalogue place `index`), draws into
  // buffer `vb`, loads its album button and then its picture. 1.
  int LoadAndSet(CCritShared* shared, const CritRecord& record, int index, int vb);
  void ReleaseAll();

  int Index() const { return m_nIndex; }
  const CritRecord& Record() const { return m_Record; }
  const std::string& DisplayName() const { return m_Record.displayName; }

  // ---- The picture ----
  // Loads the picture if it is not there. A picture that cannot be had is
  // reported once and its strips stay empty; when the file is there but
  // did not load, `freeHidden` (the game frees the pictures off screen)
  // runs and the load is tried once more.
  void EnsurePicture(const std::function<void()>& freeHidden);
  void FreePicture();
  bool HasPicture() const { return m_Picture.GetBits() != nullptr; }
  // The strip into the drawing buffer (nothing without a picture).
  void DrawStrip(CritStrip strip);
  bool IsStripHitBy(CritStrip strip, int x, int y) const;

  // ---- The album button ----
  void DrawAlbumButton();
  bool IsAlbumButtonHitBy(const platform::Point& point) const { return m_AlbumButton.IsHitBy(point) != 0; }
  void SetAlbumButtonOn(bool on) { m_AlbumButton.SetOn(on); }
  void BlinkAlbumButton(bool on);
  int AlbumX() const { return m_Record.albumX; }
  int AlbumY() const { return m_Record.albumY; }

  // ---- The name ----
  // The earned flag of the player record (none: not earned).
  bool IsEarned() const;
  void SetEarned(bool earned) const;
  // Each syllable's characters in red while its clip plays, else in black;
  // then the name's rectangle into the shared values.
  void DrawText();
  // The clips to say after a change (sound `bing` first, then every clip)
  // and on a click on the name (the clips alone).
  void SayNameAfterChange(int bing) const;
  void SayName() const;

 private:
  // A syllable its name does not hold: the message, naming the catalogue.
  void ReportMissingSyllable(const std::string& syllable) const;

  CCritShared* m_pShared = nullptr;
  int m_nIndex = 0;
  int m_nVB = 0;
  CritRecord m_Record;
  CDib m_Picture;
  bool m_bPictureFailed = false;
  bool m_bSyllableReported = false;
  CGameButton m_AlbumButton;
};
