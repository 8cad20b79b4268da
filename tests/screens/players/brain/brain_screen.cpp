/*
 * Tells what a screenshot shows at one point of a brain by comparing its pixel with the demo set's
 * colour and line pictures, each decoded on first use and then kept. Separate helpers count video
 * starts in the sound log and clear the player data between cases.
 */
#include "tests/screens/players/brain/brain_screen.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/jpeg_files.h"
#include "tests/support/media_files.h"

namespace braintest {
namespace {

namespace fs = std::filesystem;

// A picture of the build's demo set, decoded once.
const testsupport::DecodedJpeg& DemoPicture(const std::string& name) {
  static std::map<std::string, testsupport::DecodedJpeg> pictures;
  auto found = pictures.find(name);
  // A picture that fails to decode is kept too, so it is not read again.
  if (found == pictures.end()) {
    const char* build = std::getenv("WIMBEL2_BUILD_DIR");
    const fs::path path = fs::path(build ? build : "build") / "demo-media" / "bitmap" / "brain" / name;
    const std::string bytes = testsupport::ReadText(path.string());
    found = pictures
                .emplace(name, testsupport::DecodeJpeg({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                                       testsupport::JpegOutput::kRgb))
                .first;
  }
  return found->second;
}

int Distance(const testsupport::Rgb& shot, const testsupport::DecodedJpeg& picture, Point at) {
  // Far above the largest real sum, 3 x 255 = 765, so an undecoded picture matches nothing.
  if (!picture.ok) return 1 << 20;
  // Three samples a pixel, row by row: at width 640, (179, 92) starts at (92 * 640 + 179) * 3 =
  // 177177. The point must lie inside the picture.
  const size_t i = (static_cast<size_t>(at.y) * static_cast<size_t>(picture.width) + static_cast<size_t>(at.x)) * 3;
  return std::abs(shot.r - picture.samples[i]) + std::abs(shot.g - picture.samples[i + 1]) +
         std::abs(shot.b - picture.samples[i + 2]);
}

}  // namespace

int CountVideoStarts(const std::vector<testsupport::SoundEvent>& sounds, const std::string& video) {
  int count = 0;
  for (const testsupport::SoundEvent& event : sounds) {
    // The size check comes first because the unsigned subtraction would wrap for a shorter name.
    if (event.name.size() >= video.size() &&
        testsupport::SameSoundName(event.name.substr(event.name.size() - video.size()), video)) {
      ++count;
    }
  }
  return count;
}

void ForgetPlayers(const std::filesystem::path& playData) {
  std::error_code ec;
  std::filesystem::remove_all(playData, ec);
}

char BrainPixel(const testsupport::PngImage& shot, Point at, int brain) {
  const testsupport::Rgb pixel = shot.At(at.x, at.y);
  // The screen's 16-bit colours and the two decoders differ by a few levels.
  constexpr int kNear = 40;
  const std::string number = std::to_string(brain);
  // The order decides ties: white that belongs to the colour picture gives 'c', but white paper in
  // the line art gives 'w'.
  if (Distance(pixel, DemoPicture("color" + number + ".jpg"), at) < kNear) return 'c';
  if (pixel.r > 245 && pixel.g > 245 && pixel.b > 245) return 'w';
  if (Distance(pixel, DemoPicture("line" + number + ".jpg"), at) < kNear) return 'l';
  return '?';
}

}  // namespace braintest
