#include "demo/set/paint_check.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "demo/generator/paint_pictures.h"
#include "demo/set/demo_media_table.h"
#include "demo/set/paint_table.h"
#include "demo/set/picture_read.h"
#include "media/flic/flic_decoder.h"
#include "media/flic/flic_format.h"

namespace demoset {
namespace {

// A picture pixel further than this from the drawn colour in any component
// is wrong; JPEG keeps flat colours much closer.
constexpr int kPaintJpegTolerance = 40;
// The share of pixels (per thousand) that may be wrong, along the edges.
constexpr int kPaintJpegWrongPerMille = 10;

// The frames of an FLC file, every one decoded; the first and the last (the
// two the check compares) as palette colours, rows top first, the others
// left empty (a long animation would otherwise hold hundreds of full
// frames). None when a frame cannot be decoded.
std::optional<std::vector<std::vector<RgbColour>>> DecodePaintFlic(const std::vector<uint8_t>& bytes, int& width,
                                                                   int& height) {
  if (bytes.size() < flic::kHeaderSize || flic::ReadU16(bytes.data() + flic::kHeaderMagicAt) != flic::kFlcMagic) {
    return std::nullopt;
  }
  const int frames = flic::ReadU16(bytes.data() + flic::kHeaderFramesAt);
  width = flic::ReadU16(bytes.data() + flic::kHeaderWidthAt);
  height = flic::ReadU16(bytes.data() + flic::kHeaderHeightAt);
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
  flic::FrameState state;
  std::vector<std::vector<RgbColour>> out;
  size_t at = flic::ReadU32(bytes.data() + flic::kHeaderFrame1At);
  while (static_cast<int>(out.size()) < frames) {
    if (at + flic::kFrameHeaderSize > bytes.size()) return std::nullopt;
    const uint32_t size = flic::ReadU32(bytes.data() + at);
    const uint16_t type = flic::ReadU16(bytes.data() + at + 4);
    if (size < flic::kFrameHeaderSize || at + size > bytes.size()) return std::nullopt;
    if (type == flic::kFrameType) {
      const int chunks = flic::ReadU16(bytes.data() + at + 6);
      if (!flic::DecodeFrameChunks(bytes.data() + at + flic::kFrameHeaderSize, size - flic::kFrameHeaderSize, chunks,
                                   {pixels.data(), width, height}, state)) {
        return std::nullopt;
      }
      std::vector<RgbColour> frame;
      const bool kept = out.empty() || static_cast<int>(out.size()) + 1 == frames;
      if (kept) frame.resize(pixels.size());
      for (size_t p = 0; kept && p < pixels.size(); ++p) {
        const flic::PaletteColor& c = state.palette[pixels[p]];
        frame[p] = {c.red, c.green, c.blue};
      }
      out.push_back(std::move(frame));
    }
    at += size;
  }
  return out;
}

bool Same(const RgbColour& a, const RgbColour& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

std::string Describe(const RgbColour& c) {
  return std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue);
}

// The first pixel that differs, as a problem line; empty when none does.
std::string FirstDifference(const std::vector<RgbColour>& drawn, const std::vector<RgbColour>& expected, int width,
                            const std::string& what) {
  for (size_t p = 0; p < drawn.size() && p < expected.size(); ++p) {
    if (!Same(drawn[p], expected[p])) {
      return what + " holds " + Describe(drawn[p]) + " at " + std::to_string(p % width) + "," +
             std::to_string(p / width) + ", " + Describe(expected[p]) + " expected";
    }
  }
  return {};
}

// The problems of a drawing table, found once a process for each table:
// several files (an animation, its palette, its picture) are drawn from one
// table, and mapping its areas over the screen is the costly part of the
// check. Keyed by the table's whole description, not its address.
std::vector<std::string> TableProblemsOf(const demoset::PaintDrawing& drawing) {
  static std::mutex mutex;
  static std::map<std::string, std::vector<std::string>> known;
  const std::string key = DescribePaintDrawing(drawing);
  {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
  }
  std::vector<std::string> problems = demogen::PaintTableProblems(drawing);
  std::lock_guard<std::mutex> lock(mutex);
  known.emplace(key, problems);
  return problems;
}

void CheckPaintFlicFile(const MediaFile& file, const std::filesystem::path& path, std::vector<std::string>& problems) {
  const std::string name = file.name;
  int width = 0, height = 0;
  const std::optional<std::vector<std::vector<RgbColour>>> frames = DecodePaintFlic(ReadFileBytes(path), width, height);
  if (!frames) {
    problems.push_back(name + ": not an FLC animation");
    return;
  }
  if (static_cast<int>(frames->size()) != file.frames || width != file.width || height != file.height) {
    problems.push_back(name + ": " + std::to_string(frames->size()) + " frames of " + std::to_string(width) + "x" +
                       std::to_string(height) + ", " + std::to_string(file.frames) + " of " + std::to_string(file.width) +
                       "x" + std::to_string(file.height) + " expected");
    return;
  }
  for (const int frame : {0, file.frames - 1}) {
    std::string reason;
    const std::optional<std::vector<RgbColour>> expected = demogen::RenderPaintFrame(file, frame, &reason);
    if (!expected) {
      problems.push_back(name + ": " + reason);
      return;
    }
    const std::string what = frame == 0 ? "the mask frame" : "the last frame";
    const std::string difference = FirstDifference((*frames)[static_cast<size_t>(frame)], *expected, width, what);
    if (!difference.empty()) problems.push_back(name + ": " + difference);
  }
}

void CheckPaintPicture(const MediaFile& file, const RgbPicture* picture, std::vector<std::string>& problems) {
  const std::string name = file.name;
  if (!picture || picture->width != file.width || picture->height != file.height) return;  // the picture check says so
  std::string reason;
  const std::optional<std::vector<RgbColour>> expected = demogen::RenderPaintFrame(file, 0, &reason);
  if (!expected) {
    problems.push_back(name + ": " + reason);
    return;
  }
  size_t wrong = 0;
  std::string first;
  for (size_t p = 0; p < expected->size(); ++p) {
    const uint8_t* px = picture->rgb.data() + p * 3;
    const RgbColour& e = (*expected)[p];
    if (std::abs(px[0] - e.red) > kPaintJpegTolerance || std::abs(px[1] - e.green) > kPaintJpegTolerance ||
        std::abs(px[2] - e.blue) > kPaintJpegTolerance) {
      if (wrong++ == 0) {
        first = " (first at " + std::to_string(p % file.width) + "," + std::to_string(p / file.width) + ": " +
                Describe({px[0], px[1], px[2]}) + ", " + Describe(e) + " expected)";
      }
    }
  }
  if (wrong * 1000 > expected->size() * kPaintJpegWrongPerMille) {
    problems.push_back(name + ": " + std::to_string(wrong) + " pixels unlike the drawing" + first);
  }
}

}  // namespace

void CheckPaintFile(const MediaFile& file, const std::filesystem::path& path, const RgbPicture* picture,
                    std::vector<std::string>& problems) {
  if (file.paint == nullptr) {
    problems.push_back(std::string(file.name) + ": a painting line without its drawing table");
    return;
  }
  for (const std::string& problem : TableProblemsOf(*file.paint)) {
    problems.push_back(std::string(file.name) + ": drawing table: " + problem);
  }
  if (file.kind == MediaKind::kPaintFlic) {
    CheckPaintFlicFile(file, path, problems);
  } else {
    CheckPaintPicture(file, picture, problems);
  }
}

}  // namespace demoset
