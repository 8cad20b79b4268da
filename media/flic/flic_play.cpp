// CFlcPlay: the animation file, its header and its frames.
#include <algorithm>
#include <cstring>

#include "media/flic/flic_format.h"
#include "media/flic/flic_play.h"
#include "common/debug_log.h"

namespace {

// The frame buffer holds one byte a pixel, the 16-bit image two.
constexpr size_t kImagePixelBytes = 2;
constexpr uint8_t kFrameBufferFill = 0xFF;

}  // namespace

CFlcPlay::CFlcPlay() = default;

CFlcPlay::~CFlcPlay() { Close(); }

bool CFlcPlay::EnsureBuffers(size_t pixels) {
  // The capacity counts pixels and covers both buffers, so a 160x100 animation (16000) reuses
  // buffers made for 320x200 (64000).
  if (m_pFrameBuffer && m_pImage && m_nBufferPixels >= pixels) return true;
  // A larger animation than the buffers were made for: make them anew.
  m_pFrameBuffer.reset();
  m_pImage.reset();
  m_nBufferPixels = 0;
  m_pFrameBuffer.reset(AllocMemory(pixels, "CFlcPlay::ReadHeader"));
  if (!m_pFrameBuffer) return false;
  m_pImage.reset(AllocMemory(pixels * kImagePixelBytes, "CFlcPlay::ReadHeader"));
  if (!m_pImage) {
    // IsOpen looks only at the frame buffer, so keeping it without an image would make the player
    // seem open.
    m_pFrameBuffer.reset();
    return false;
  }
  m_nBufferPixels = pixels;
  return true;
}

int CFlcPlay::ReadHeader() {
  if (m_pFile == nullptr) return 0;
  uint8_t header[flic::kHeaderSize];
  if (std::fseek(m_pFile, 0, SEEK_SET) != 0 || std::fread(header, 1, sizeof header, m_pFile) != sizeof header) {
    LogLine("CFlcPlay::ReadHeader: no header in ", m_flicPath);
    return 0;
  }
  const uint16_t magic = flic::ReadU16(header + flic::kHeaderMagicAt);
  const int frames = flic::ReadU16(header + flic::kHeaderFramesAt);
  const int width = flic::ReadU16(header + flic::kHeaderWidthAt);
  const int height = flic::ReadU16(header + flic::kHeaderHeightAt);
  const int depth = flic::ReadU16(header + flic::kHeaderDepthAt);
  const uint16_t flags = flic::ReadU16(header + flic::kHeaderFlagsAt);
  if (magic != flic::kFlcMagic || depth != flic::kFlcDepth || flags != flic::kFlcFlags) {
    LogLine("CFlcPlay::ReadHeader: not an 8-bit FLC: ", m_flicPath);
    return 0;
  }
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    LogLine("CFlcPlay::ReadHeader: bad size ", width, "x", height, " in ", m_flicPath);
    return 0;
  }
  m_nWidth = width;
  m_nHeight = height;
  m_nDepth = depth;
  // A header with no frames gives -1, which equals the frame number after Rewind, so IsDone is
  // true at once.
  m_nLastFrame = frames - 1;
  m_nPixelCount = static_cast<size_t>(width) * height;
  // Divided while still unsigned: even 4294967295 becomes 4294967, which fits an int.
  m_nHeaderSpeed = static_cast<int>(flic::ReadU32(header + flic::kHeaderSpeedAt) / 1000);
  m_nFirstFrameOffset = flic::ReadU32(header + flic::kHeaderFrame1At);
  if (!EnsureBuffers(m_nPixelCount)) return 0;
  std::memset(m_pFrameBuffer.get(), kFrameBufferFill, m_nPixelCount);
  std::memset(m_pImage.get(), 0, m_nPixelCount * kImagePixelBytes);
  // Rewind does nothing while IsOpen is false, so it has to come after the buffers exist.
  Rewind();
  return 1;
}

int CFlcPlay::EndAnimation(const char* why) {
  LogLine("CFlcPlay: ", why, " after frame ", m_nCurrentFrame, " of ", m_flicPath, "; the animation ends there");
  m_bEnded = true;
  // Screens that wait for the last frame number go on as well. The image
  // keeps the frame last converted rather than a frame decoded in part.
  m_nCurrentFrame = std::max(m_nCurrentFrame, m_nLastFrame);
  // GetBufferDCBInfo converts only when the two numbers differ. If frame 3 was the last good one
  // and the last frame is 9, both become 9 and nothing is converted.
  m_nConvertedFrame = m_nCurrentFrame;
  m_bSoundPlayed = 1;
  return 0;
}

int CFlcPlay::ReadNextFrame(uint8_t* dest) {
  if (dest == nullptr) dest = static_cast<uint8_t*>(m_pFrameBuffer.get());
  if (!IsOpen() || m_pFile == nullptr || m_bEnded) return 0;
  if (m_nCurrentFrame >= m_nLastFrame) return 0;

  uint8_t header[flic::kFrameHeaderSize];
  if (m_nFileSize - m_nFilePos < static_cast<long>(sizeof header) ||
      std::fread(header, 1, sizeof header, m_pFile) != sizeof header) {
    return EndAnimation("missing frame");
  }
  const uint32_t size = flic::ReadU32(header);
  const uint16_t type = flic::ReadU16(header + 4);
  const int chunks = flic::ReadU16(header + 6);
  if (type != flic::kFrameType) return EndAnimation("not a frame");
  // The size includes the header, so it is compared with what remains from the header's start. At
  // least 16 bytes remain here, so the cast cannot wrap. A size of exactly 16 is a frame without a
  // body.
  if (size < flic::kFrameHeaderSize || size > static_cast<unsigned long>(m_nFileSize - m_nFilePos)) {
    return EndAnimation("frame size past the file");
  }
  const size_t bodySize = size - flic::kFrameHeaderSize;
  m_frameBytes.resize(bodySize);
  if (bodySize > 0 && std::fread(m_frameBytes.data(), 1, bodySize, m_pFile) != bodySize) {
    return EndAnimation("short frame");
  }
  // Moved on only once the whole frame is in memory, so it stays at a frame's start, from where
  // the next size checks measure.
  m_nFilePos += static_cast<long>(size);

  const flic::FramePicture picture{dest, m_nWidth, m_nHeight};
  // A delta chunk changes the picture already in `dest`, so a caller with its own buffer must pass
  // the same one, unaltered, for successive frames.
  if (!flic::DecodeFrameChunks(m_frameBytes.data(), bodySize, chunks, picture, m_state)) {
    return EndAnimation("bad chunk");
  }
  ++m_nCurrentFrame;
  m_bSoundPlayed = 0;
  return 1;
}

bool CFlcPlay::IsDone() const {
  return !IsOpen() || m_pFile == nullptr || m_bEnded || m_nCurrentFrame >= m_nLastFrame;
}

void CFlcPlay::Rewind() {
  if (!IsOpen() || m_pFile == nullptr) return;
  m_nCurrentFrame = -1;
  m_bEnded = false;
  m_nFilePos = static_cast<long>(m_nFirstFrameOffset);
  // The unsigned offset is compared rather than m_nFilePos, which can turn negative where long has
  // 32 bits. An offset equal to the file size passes, and the next read then ends the animation.
  if (m_nFirstFrameOffset > static_cast<unsigned long>(m_nFileSize) ||
      std::fseek(m_pFile, m_nFilePos, SEEK_SET) != 0) {
    EndAnimation("first frame past the file");
  }
}

void CFlcPlay::SetPosition(int x, int y) {
  m_nX = x;
  m_nY = y;
}

bool CFlcPlay::HitTest(int px, int py) const {
  // With x 10 and width 5, points 11 to 14 hit while 10 and 15 miss. GetPixelColor relies on this
  // to stay within its map.
  return px > m_nX && px < m_nX + m_nWidth && py > m_nY && py < m_nY + m_nHeight;
}

void CFlcPlay::Close() {
  m_pFrameBuffer.reset();
  m_pImage.reset();
  m_nBufferPixels = 0;
  m_frameBytes.clear();
  m_frameBytes.shrink_to_fit();
  if (m_pFile != nullptr) {
    std::fclose(m_pFile);
    m_pFile = nullptr;
  }
  // IsDone stays true even so, because the frame buffer and the file are gone.
  m_bEnded = false;
}
