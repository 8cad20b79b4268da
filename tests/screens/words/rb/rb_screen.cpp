/*
 * Builds a turn's clicks and reads a finished run's logs back, so that a test can time its next
 * script from what the last run showed. GameLines picks the lines that Aims parses, while ScriptMs
 * and ClipStart give the two times a test subtracts to find how long to wait.
 */
#include "tests/screens/words/rb/rb_screen.h"

#include <cstdlib>

namespace rbtest {

testsupport::Script Drive(int forward) {
  testsupport::Script script;
  // Drive(-2) clicks minus twice; Drive(0) goes straight to the happy face.
  for (int i = 0; i < (forward < 0 ? -forward : forward); ++i) {
    script = script + (forward > 0 ? ClickAndRest(kPlusX, kPlusY) : ClickAndRest(kMinusX, kMinusY));
    script.Wait(1500);
  }
  return script + ClickAndRest(kHappyX, kHappyY);
}

std::vector<Aim> Aims(const std::vector<std::string>& lines) {
  std::vector<Aim> aims;
  for (const std::string& line : lines) {
    const std::size_t at = line.find("RBGAME::ActAimCar - car ");
    if (at == std::string::npos) continue;
    Aim aim;
    // 24 is the length of the marker searched for above, so text starts at the car's number.
    const char* text = line.c_str() + at + 24;
    aim.car = std::atoi(text);
    const std::size_t card = line.find(" card ", at);
    const std::size_t from = line.find(" from ", at);
    const std::size_t to = line.find(" to ", at);
    // A line lacking one of the fields yields no Aim, not a half-filled one.
    if (card == std::string::npos || from == std::string::npos || to == std::string::npos) continue;
    // " card 17 from 5 to 9" gives "17", 5 and 9; the card stays text because clip names are built
    // from it.
    aim.card = line.substr(card + 6, from - card - 6);
    aim.from = std::atoi(line.c_str() + from + 6);
    aim.to = std::atoi(line.c_str() + to + 4);
    aims.push_back(aim);
  }
  return aims;
}

std::vector<std::string> RBRun::GameLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : DebugLogLines()) {
    if (line.find("RBGAME") != std::string::npos || line.find("TestGame") != std::string::npos ||
        line.find("HelperAction") != std::string::npos || line.find("BRAINGAME") != std::string::npos) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string RBRun::GameLog() const {
  std::string text;
  for (const std::string& line : GameLines()) text += line + "\n";
  return text;
}

}  // namespace rbtest

namespace rbtest {

int ScriptMs(const testsupport::Script& script) {
  int ms = 0;
  const std::string& lines = script.Lines();
  for (std::size_t at = lines.find("wait "); at != std::string::npos; at = lines.find("wait ", at + 5)) {
    // Counts "wait " only where it opens a line, not inside another command's text.
    if (at == 0 || lines[at - 1] == '\n') ms += std::atoi(lines.c_str() + at + 5);
  }
  return ms;
}

long ClipStart(const std::vector<testsupport::SoundEvent>& sounds, const std::string& name, long from) {
  for (const testsupport::SoundEvent& event : sounds) {
    // A start equal to from counts, so pass the last start plus 1 to find the next.
    if (static_cast<long>(event.time) >= from && testsupport::SameSoundName(event.name, name)) return event.time;
  }
  return -1;
}

}  // namespace rbtest
