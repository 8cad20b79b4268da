#include "tests/screens/movie/maker/maker_screen.h"

#include <cstdio>

#include "tests/support/media_files.h"

namespace makertest {

std::vector<SpriteRecord> FrogAndApple() {
  SpriteRecord frog;
  frog.endFrame = 15;
  frog.enable = 1;
  frog.anim = 1;
  frog.end = 2;
  frog.x = frog.placedX = 200;
  frog.y = frog.placedY = 150;
  frog.total = 300;
  frog.id = 0;
  frog.heightOrig = 40;
  frog.sizeOrig = 0.75f;
  frog.advanceFrame = 1;
  // The end index 2 is the last of these three points, and the total of 300 equals 0 + 100 + 200;
  // change them together.
  frog.path = {{0, 0, 0, 1, 0, 0.75f}, {100, 10, 5, 1, 0, 0.75f}, {200, 10, 5, 1, 0, 0.75f}};
  SpriteRecord apple;
  apple.id = 30;
  apple.x = apple.placedX = 300;
  apple.y = apple.placedY = 250;
  apple.heightOrig = 30;
  apple.sizeOrig = 0.9f;
  return {frog, apple};
}

Script DragFrogTo(int x, int y) {
  return Script().Down(kFrogIconX, kFrogIconY).Move(kFrogIconX + 5, kFrogIconY + 5).Wait(100).Move(x, y).Wait(100).Up(
      x, y).Wait(200);
}

// From (300, 250) the moves end at (380, 270), where the button is let go, so a second drag can
// start there to continue the path.
Script DragAlong(int x, int y, int hold) {
  Script s;
  s.Down(x, y).Wait(hold);
  for (int i = 1; i <= 4; ++i) s.Move(x + 20 * i, y + 5 * i).Wait(110);
  return s.Up(x + 80, y + 20).Wait(200);
}

// Slots count from 0 and are padded to two digits: slot 3 gives "movie03.dat".
std::filesystem::path MovieFile(const std::filesystem::path& playData, int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "movie%02d.dat", slot);
  return playData / (std::string(kPlayer) + ".REC") / name;
}

std::filesystem::path VoiceFile(const std::filesystem::path& playData, int slot) {
  return std::filesystem::path(MovieFile(playData, slot)).replace_extension(".wav");
}

Script IntoTheMovieMaker(int wait) {
  return Script()
      .Wait(300)
      .Key("l")
      .Text(std::to_string(kGameIdComposition))
      .Key("enter")
      .Wait(300)
      .Text(std::to_string(kGameIdMovieMaker))
      .Key("enter")
      .Wait(wait);
}

void MakerRun::SetUp() {
  StandIns({kGameIdSignIn, kGameIdComposition});
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_SEED", "7");
}

void MakerRun::WriteMakerRecord(int currentPicture, std::vector<int> statuses, int firstTimePlayer, int firstTimeRec) {
  WriteRecord(kPlayer, [&](CPlayerStat& record) {
    // The shorter of the two lists ends the copy; later entries keep what the record held.
    for (size_t i = 0; i < statuses.size() && i < record.m_Composition.pictureStatus.size(); ++i) {
      record.m_Composition.pictureStatus[i] = statuses[i];
    }
    record.m_Composition.currentPicture = currentPicture;
    record.m_Composition.firstTimePlayer = firstTimePlayer;
    record.m_Composition.firstTimeRec = firstTimeRec;
  });
}

void MakerRun::WriteMovie(int slot, const std::string& bytes) {
  testsupport::WriteText(MovieFile(PlayData(), slot).string(), bytes);
}

std::string MakerRun::ReadMovie(int slot) const { return testsupport::ReadText(MovieFile(PlayData(), slot).string()); }

std::vector<std::string> MakerRun::MakerLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : DebugLogLines()) {
    if (line.find("MTS") != std::string::npos || line.find("TestGame") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// Each line ends in a newline, so searching for "sprites 1\n" cannot match "sprites 12".
std::string MakerRun::MakerLog() const {
  std::string text;
  for (const std::string& line : MakerLines()) text += line + "\n";
  return text;
}

}  // namespace makertest
