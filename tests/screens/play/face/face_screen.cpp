/*
 * Builds scripts for the face game by replaying them: a run's debug log tells which rows are
 * right, and clicks on those rows extend the script for the next run.
 */
#include "tests/screens/play/face/face_screen.h"

#include <sstream>

namespace facetest {

void FaceRun::SetUp() {
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_SEED", "7");
  StandIns({kGameIdHub, kGameIdCurriculum, kGameIdBrain});
}

Script FaceRun::BuildWords(const Script& start, int words) {
  Script script = start;
  for (int word = 0; word < words; ++word) {
    // Every pass replays the whole script from its beginning, so the record has to be reset first.
    // The final script is returned without having been run.
    Fresh();
    Run(script);
    const LoggedPuzzle puzzle = LastPuzzle(DebugLogLines());
    if (puzzle.startRow < 0) break;
    script = script + ClickRightFaces(puzzle) + Script().Wait(kWordBuiltWait);
  }
  Fresh();
  return script;
}

Script ClickRightFaces(const LoggedPuzzle& puzzle) {
  return Script().Click(kStartX, RowY(puzzle.startRow)).Wait(1500).Click(kEndX, RowY(puzzle.endRow));
}

Script SignInAChild() { return signintest::kSkipIntroToList + Script().Key("s").Wait(300); }

Script IntoTheGame() { return Script().Text(std::to_string(kGameIdFaceGame)).Key("enter").Wait(500); }

LoggedPuzzle LastPuzzle(const std::vector<std::string>& debugLog) {
  LoggedPuzzle puzzle;
  for (const std::string& line : debugLog) {
    const size_t at = line.find("FACEGAME::PreparePuzzle - section ");
    if (at == std::string::npos) continue;
    // 34 is the length of the text searched for, so reading starts at the section number.
    std::istringstream words(line.substr(at + 34));
    std::string word, tag, rows;
    int section = 0;
    words >> section >> tag >> puzzle.word >> tag >> puzzle.level >> tag >> rows;
    // Rows "02" give start row 0 and end row 2; any other length gives -1, which stops BuildWords.
    puzzle.startRow = rows.size() == 2 ? rows[0] - '0' : -1;
    puzzle.endRow = rows.size() == 2 ? rows[1] - '0' : -1;
  }
  return puzzle;
}

}  // namespace facetest
