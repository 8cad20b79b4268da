// CCandyPlayer: one side of four in a row, the first child, the second
// child or the computer. Each has a jar that fills with the candies of its
// winning lines (a FLIC played up to 15 frames a candy), a candy that flies
// from a winning tile into the jar, its candies' pictures and the arrow that
// marks its turn. The computer is the butterfly, a flying guide that flies to
// the tiles it takes; the children are pictures beside the board.
#pragma once

#include <array>
#include <vector>

#include "display/sprites/sprite.h"
#include "media/flic/flic_play.h"
#include "objects/guides/flying_guide.h"
#include "objects/sprite/moving_object.h"
#include "platform/input.h"
#include "platform/surface.h"

class CDirectSoundInterface;
class CFourRowTile;
class CObjectOwner;

class CCandyPlayer : public CFlyingGuide {
 public:
  enum Kind { kFirstChild = 0, kSecondChild = 1, kComputer = 3 };
  // A jar's animation shows this many frames a candy.
  static constexpr int kFramesPerCandy = 15;
  static constexpr double kCandySpeed = 20.0;
  static constexpr int kCandyPictureFrames = 3;
  static constexpr const char* kCandyTilePicture = "bitmap\\fourrow\\candyl.jpg";
  static constexpr const char* kCandyFrontPicture = "bitmap\\fourrow\\candyf.jpg";
  static constexpr const char* kArrowPicture = "bitmap\\fourrow\\arrow.jpg";
  // Where the computer's butterfly is loaded.
  static constexpr int kComputerLoadX = 100, kComputerLoadY = 100;

  CCandyPlayer();
  ~CCandyPlayer();

  // The kind's pictures and jar animation, its place (x, y) and its jar at
  // (jarX, jarY), the jar's capacity and its count (kept within 0 and the
  // capacity); the jar shows the count at once.
  void Setup(CObjectOwner* owner, CDirectSoundInterface* sound, int kind, int x, int y, int jarX, int jarY,
             int capacity, int count);
  // The same without pictures or animation (the rules alone).
  void SetupRules(int kind, int capacity, int count);
  void ReleaseAll();
  // Where the player's picture, arrow and candy stand.
  void SetPlace(int x, int y);

  int GetKind() const { return m_nKind; }
  // The candy frame of the kind: 0 first child, 2 second child, 1 computer.
  int GetCandyFrame() const;
  bool IsComputer() const { return m_nKind == kComputer; }

  // ---- The jar -----------------------------------------------------------
  // One candy more; false, with the count left at the capacity, when it
  // does not fit.
  bool AddCandy();
  int GetJarCount() const { return m_nJarCount; }
  int GetCapacity() const { return m_nCapacity; }
  // The jar's animation shows the count (or has no more frames to show).
  bool IsJarCaughtUp() const;
  // The count has reached the capacity and the jar's animation shows it.
  bool IsJarFull() const { return m_nJarCount >= m_nCapacity && IsJarCaughtUp(); }
  // The jar emptied (eaten): count 0, the animation from its start.
  void EmptyJar();
  // The frame the jar's animation runs to: 15 a candy, never past its last.
  int GetJarTargetFrame() const;
  int GetJarFrame() const { return m_Jar.GetCurrentFrame(); }
  // One frame of the jar's catch-up.
  void StepJar();

  // ---- The flying candy ----------------------------------------------------
  void StartCandyFlight(const CFourRowTile& tile);
  bool IsCandyLanded() const;
  bool IsCandyFlying() const { return m_bCandyFlying; }
  void StepCandy();

  // ---- Drawing -------------------------------------------------------------
  // The jar (when asked: the computer's shares its place with the second
  // child's), the picture (a child) or the butterfly (the computer, which
  // also moves), the arrow and the candy when asked, the flying candy.
  void DrawPlayer(int vb, bool arrow, bool candy, bool jar = true);
  // The player's candy blinks (its turn) or stops.
  void SetCandyBlinking(bool on);
  // Hit test of the butterfly or the picture.
  bool IsPlayerHitBy(const platform::Point& point);

 private:
  void CatchUpJar();

  int m_nKind = kFirstChild;
  int m_nJarCount = 0;
  int m_nCapacity = 0;
  // The animation frame of each count, 0 to the capacity.
  std::vector<int> m_JarFrames;
  CFlcPlay m_Jar;
  platform::Rect m_JarBox{};
  int m_nPlaceX = 0;
  int m_nPlaceY = 0;
  // The child's picture, the candies' and the arrow's.
  CGameObject m_Picture;
  std::array<CSprite, kCandyPictureFrames> m_CandyTile;
  std::array<CSprite, kCandyPictureFrames> m_CandyFront;
  CGameObject m_FrontCandy;
  CSprite m_Arrow;
  CMovingObject m_Candy;
  bool m_bCandyFlying = false;
  const CFourRowTile* m_pTargetTile = nullptr;
};
