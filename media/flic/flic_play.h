// CFlcPlay: the FLIC player. It plays an FLC animation (8-bit frames with a
// palette) described by a ".fls" script:
//
//   #FLICFILENAME name.flc          the animation, under the same root
//   #TRANSPARENT_COLOR_INDEX n      optional: draw transparent
//   #SOUNDEF #NUMSOUNDS k           then k lines "wave-file frame" ("none"
//                                   for no sound)
//   #POSITION x y                   optional top-left corner (0 0)
//
// The screen paces it: it calls ReadNextFrame when its own clock says the
// next frame is due, and Draw on every screen frame. Draw converts the
// 8-bit frame through the palette into a 16-bit image (once per frame),
// puts it into a raster buffer, and starts the frame's script sound.
//
// Pixel value 0 of the animation is drawn as the 16-bit pixel 0: decoding
// puts the substitute index (the entry nearest the grey of palette entry
// 0's blue) in its place, and the conversion turns that index into 0. So a
// transparent draw leaves value 0 out, as it leaves out the substitute's
// own pixels and those of colour (2, 2, 2).
//
// Whatever the animation file holds, the player stays inside its buffers:
// a frame or chunk that does not fit ends the animation (ReadNextFrame
// gives 0 and IsDone is true). An animation that cannot be opened shows the
// program's message with Retry; afterwards the player is closed and IsDone
// is true, so screens that wait for the end go on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "media/flic/flic_decoder.h"
#include "common/utilities.h"

class CDirectSoundInterface;

class CFlcPlay {
 public:
  static constexpr int kMaxSounds = 60;
  // Wave file names of the script are read into buffers of this size.
  static constexpr size_t kSoundNameSize = 520;
  // Width and height beyond any screen of the program: a larger header can
  // only come from a corrupt file.
  static constexpr int kMaxSide = 4096;
  // The farthest a script may place an animation from the screen's corner:
  // well past where any animation is out of sight, and small enough that
  // sums of a position and sizes stay far from overflowing.
  static constexpr int kFarOffScreen = 1 << 20;

  CFlcPlay();
  ~CFlcPlay();
  CFlcPlay(const CFlcPlay&) = delete;
  CFlcPlay& operator=(const CFlcPlay&) = delete;

  // Reads the script (under the FLIC root, or the hub FLIC root when
  // `useNavFolder` is set), opens its animation and reads the header. The
  // three reserved values are not read. 1 when the animation is ready; 0
  // when the script or animation cannot be opened (after its message, whose
  // Retry tries again) or the header is not an 8-bit FLC, and the player is
  // then closed with no frames. A player that is open lets its animation go
  // first; its buffers are kept, and grown for a larger animation.
  int OpenScript(const char* scriptName, int clipWidth, int clipHeight, CDirectSoundInterface* sound,
                 int defaultTransparentIndex = -1, int reserved1 = 0, int reserved2 = 0, int reserved3 = 0,
                 int useNavFolder = 0);
  // Reads the 128-byte header at the start of the open file: 1, or 0 unless
  // an 8-bit FLC of a size the player takes. Clears the frame buffer to
  // 0xFF and the image to 0 and goes to the first frame.
  int ReadHeader();
  // Decodes the next frame into `dest` (width x height bytes, top row
  // first; null: the player's own frame buffer). 1 when a frame was read; 0
  // when closed, at the last frame, or when the frame is bad: that ends the
  // animation, the frame number becomes the last frame's and the image
  // keeps the frame last converted.
  int ReadNextFrame(uint8_t* dest = nullptr);
  // True when closed, ended by a bad frame, or once the last frame has been
  // read. The ring frame after it is never read.
  bool IsDone() const;
  bool IsOpen() const { return m_pFrameBuffer != nullptr; }
  // Back to before the first frame, to play again.
  void Rewind();
  void SetPosition(int x, int y);

  // Turns the frame buffer into the 16-bit image, bottom row first, through
  // a table of the 256 palette entries packed for the active depth (the
  // substitute index packs to 0).
  void ConvertTo16Bit();
  // Puts the current frame into buffer slot `vb` at the position: opaque
  // when the transparent index is -1, else with pixel value 0 left out.
  // Then starts the sound of the frame before the current one (the first
  // script sound naming it, unless "none"), once per frame read.
  void Draw(int vb);
  // As Draw, clipped to the buffer's clip rectangle, value 0 left out.
  void DrawClipped(int vb);
  // As Draw but always opaque, and only when the animation lies wholly
  // inside the clip size given at open; otherwise nothing at all.
  void DrawIfInside(int vb);
  // True when the point lies strictly inside the animation's rectangle.
  bool HitTest(int px, int py) const;
  // Frees the buffers and closes the file.
  void Close();

  int GetCurrentFrame() const { return m_nCurrentFrame; }
  // Animations opened so far by this player: a frame number of one is not
  // that of another.
  int GetOpenCount() const { return m_nOpenCount; }
  // The next draw starts the sound of the frame read last (when it has one).
  bool IsFrameSoundDue() const { return m_bSoundPlayed == 0; }
  int GetLastFrame() const { return m_nLastFrame; }
  int GetFrameCount() const { return m_nLastFrame + 1; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  int GetX() const { return m_nX; }
  int GetY() const { return m_nY; }
  // The header's speed divided by 1000.
  int GetHeaderSpeed() const { return m_nHeaderSpeed; }
  int GetTransparentIndex() const { return m_state.transparentIndex; }
  int GetSubstituteIndex() const { return m_state.substituteIndex; }
  const flic::PaletteColor& GetPaletteEntry(int index) const { return m_state.palette[static_cast<uint8_t>(index)]; }
  // width x height bytes, top row first; null when closed.
  const uint8_t* GetFrameBuffer() const { return static_cast<const uint8_t*>(m_pFrameBuffer.get()); }
  // The 16-bit image of the frame last converted, bottom row first.
  const uint16_t* GetImage() const { return static_cast<const uint16_t*>(m_pImage.get()); }
  // The script's sounds, as read.
  int GetSoundCount() const { return static_cast<int>(m_sounds.size()); }
  const char* GetSoundName(int i) const { return m_sounds[i].name.c_str(); }
  int GetSoundFrame(int i) const { return m_sounds[i].frame; }
  const std::string& GetAnimationPath() const { return m_flicPath; }

 protected:
  struct ScriptSound {
    std::string name;  // a wave file, or "none"
    int frame = 0;
  };

  // Reads the script into the fields; the animation path stays in m_flicPath.
  // False when the script names no animation. A missing tag or a sound
  // count the script does not hold is said once, naming `scriptName`.
  bool ReadScript(FILE* script, const std::string& folder, int defaultTransparentIndex,
                  const std::string& scriptName);
  // Frees the buffers when they cannot hold `pixels`, then allocates them.
  bool EnsureBuffers(size_t pixels);
  // A bad frame: the animation ends here, and its frame number jumps to
  // the last frame. 0.
  int EndAnimation(const char* why);
  // An open that failed: closed, with no frames. 0.
  int FailOpen();
  // The put shared by the draws: converts when needed, puts into `vb`
  // with `put`, restores the active buffer.
  void PutFrame(int vb, int (*put)(const void*, int, int));
  // The first script sound for `frame` that is not "none", or null.
  const char* SoundForFrame(int frame) const;
  // The once-per-frame sound of the draws.
  void PlayFrameSound();

  FILE* m_pFile = nullptr;
  std::string m_flicPath;
  long m_nFileSize = 0;
  long m_nFilePos = 0;
  flic::FrameState m_state;
  int m_nCurrentFrame = -1;
  uint32_t m_nFirstFrameOffset = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nDepth = 0;
  int m_nLastFrame = -1;
  int m_nHeaderSpeed = 0;
  size_t m_nPixelCount = 0;
  int m_nConvertedFrame = -1;
  size_t m_nBufferPixels = 0;  // what the buffers below can hold
  MemoryBlock m_pFrameBuffer;
  MemoryBlock m_pImage;
  std::vector<uint8_t> m_frameBytes;  // the frame being decoded, as read
  bool m_bEnded = false;              // a bad frame ended the animation
  CDirectSoundInterface* m_pSound = nullptr;
  int m_nX = 0;
  int m_nY = 0;
  int m_nClipWidth = 0;
  int m_nClipHeight = 0;
  std::vector<ScriptSound> m_sounds;
  int m_bSoundPlayed = 0;
  int m_nOpenCount = 0;  // animations opened so far
};

// CFlcPlayExtra: a player that keeps an index map, a copy of frame 0, so a
// screen can ask which palette colour lies under a point (the colour areas
// of the colouring screens). It also gives the current image and the
// frame's sound to screens that copy frames themselves.
class CFlcPlayExtra : public CFlcPlay {
 public:
  // As the base; when the frame read is frame 0 it is copied into the map.
  int ReadNextFrame(uint8_t* dest = nullptr);
  // False unless HitTest and frame 0 of this animation has been read; else
  // the current palette's colour of the map's index under the point.
  bool GetPixelColor(int x, int y, uint16_t& red, uint16_t& green, uint16_t& blue) const;
  // Position, size and transparent index; returns the 16-bit image of the
  // current frame (converted first when needed).
  const uint16_t* GetBufferDCBInfo(int& x, int& y, int& width, int& height, int& transparentIndex);
  // The first script sound for the current frame itself that is not
  // "none"; "" when there is none. Returns `name`.
  char* GetNextSoundFile(char* name, size_t size) const;
  template <size_t N>
  char* GetNextSoundFile(char (&name)[N]) const {
    return GetNextSoundFile(name, N);
  }
  // Draw without the frame sound.
  void CopyToVirtualBufferNoSound(int vb);
  // Frees the index map, then as the base.
  void Close();

  const uint8_t* GetIndexMap() const { return static_cast<const uint8_t*>(m_pIndexMap.get()); }

 private:
  MemoryBlock m_pIndexMap;
  size_t m_nIndexMapPixels = 0;
  int m_nIndexMapOpen = -1;  // the open whose frame 0 the map holds
};

// The name the screens that copy frames themselves use for the same player.
using CFlcExtra = CFlcPlayExtra;
