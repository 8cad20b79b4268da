/*
 * Reads, checks, ranks and saves the board of best scores. Loading hands the open file to
 * ReadChampions, which keeps whatever it can use and reports just the first fault, so a damaged
 * file still gives a board. A new score goes through ChampionRank for its place and then
 * InsertChampion, with the name first passed through ChampionName, because the file separates name
 * and score by white space. Saving writes the whole board through a file replacement.
 */
#include "play/face/face_champions.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_replace.h"
#include "platform/files.h"
#include "players/record/player_stat.h"

namespace {

// A line longer than this is read to its end; only its start counts.
constexpr std::size_t kMaxLine = 256;

// One line of the file without its end; false at the end of the file.
bool ReadLine(std::FILE* file, std::string* line) {
  // An empty line gives true with an empty string, and a last line without a line end still
  // counts; false comes only when nothing at all is left.
  line->clear();
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
    // A zero byte ends no name: it separates words as a blank does.
    if (line->size() < kMaxLine) line->push_back(c == '\0' ? ' ' : static_cast<char>(c));
  }
  return true;
}

// A whole decimal number, clamped to int; false for anything else.
bool ParseScore(const std::string& word, int* score) {
  // An empty word or a sign alone is no number, and the score is then left as the caller had it.
  if (word.empty()) return false;
  std::size_t at = word[0] == '-' || word[0] == '+' ? 1 : 0;
  if (at == word.size()) return false;
  long long value = 0;
  for (; at < word.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(word[at]))) return false;
    // Digits stop being added once the value reaches INT_MAX, so a long row of them cannot
    // overflow; ten nines give 9999999999, which is clamped below. Later digits are still checked.
    if (value < INT_MAX) value = value * 10 + (word[at] - '0');
  }
  if (value > INT_MAX) value = INT_MAX;
  *score = word[0] == '-' ? -static_cast<int>(value) : static_cast<int>(value);
  return true;
}

}  // namespace

std::string FaceChampionsPath(const std::string& programDir) {
  return programDir + "\\" + kPlayDataFolder + "\\" + kFaceChampionsFile;
}

std::string ReadChampions(std::FILE* file, FaceChampionBoard* board) {
  // Entries that the file does not reach stay blank with score 0.
  board->fill(FaceChampion{});
  std::string fault;
  const auto found = [&fault](std::string what) {
    if (fault.empty()) fault = std::move(what);
  };
  std::string line;
  int lines = 0;
  for (FaceChampion& entry : *board) {
    if (!ReadLine(file, &line)) break;
    ++lines;
    const std::string at = "its line " + std::to_string(lines);
    // A line end of Windows and tabs are white space; no other control
    // character is in a name the game writes.
    if (std::any_of(line.begin(), line.end(),
                    [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) && c != '\r' && c != '\t'; })) {
      found(at + " holds a control character");
    }
    std::istringstream words(line);
    std::vector<std::string> parts;
    // A third word is enough to show a bad line, so reading stops there. "ANN B 12" is reported,
    // yet keeps the name ANN and the score 12.
    for (std::string word; parts.size() < 3 && words >> word;) parts.push_back(word);
    if (parts.empty() || parts.size() > 2) found(at + " is not a name and a score");
    // A blank line uses up its place on the board and leaves that entry cleared.
    if (parts.empty()) continue;
    const std::string& scoreWord = parts.back();
    // For a name alone this fails and leaves the score at the 0 set by the fill.
    const bool isScore = ParseScore(scoreWord, &entry.score);
    if (parts.size() == 1) {
      // A score alone is a blank entry; a name alone scores 0.
      if (!isScore) {
        entry.name = parts[0].substr(0, kFaceChampionNameLength);
        found(at + " is not a name and a score");
      }
    } else {
      entry.name = parts[0].substr(0, kFaceChampionNameLength);
      if (!isScore) {
        entry.score = 0;
        found(at + " is not a name and a score");
      }
    }
    if (!isScore) continue;
    if (entry.score < 0) found(at + " has a score below 0");
    // The clamp in ParseScore makes INT_MAX stand for every larger number too.
    if (entry.score == INT_MAX) found(at + " has a score beyond any score");
  }
  if (lines < kFaceChampionCount) found("holds " + std::to_string(lines) + " of its five entries");
  // Past the fifth line only blank lines may follow.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (!std::isspace(c)) {
      found("holds more than its five entries");
      break;
    }
  }
  // Equal neighbours are in order; 50, 40, 45 is not, since 45 stands below 40.
  for (int place = 1; place < kFaceChampionCount; ++place) {
    if ((*board)[static_cast<std::size_t>(place)].score > (*board)[static_cast<std::size_t>(place - 1)].score) {
      found("does not hold its scores best first");
      break;
    }
  }
  return fault;
}

bool WriteChampions(std::FILE* file, const FaceChampionBoard& board) {
  for (const FaceChampion& entry : board) {
    // A name must hold no white space here, or ReadChampions would split it into several words.
    const int written = entry.name.empty() ? std::fprintf(file, "%d\n", entry.score)
                                           : std::fprintf(file, "%s %d\n", entry.name.c_str(), entry.score);
    if (written < 0) return false;
  }
  return true;
}

int LoadChampions(const std::string& path, FaceChampionBoard* board, std::string* fault) {
  fault->clear();
  // A board never written is no fault: it is written at the visit's end.
  const bool isFile = platform::FileStampOf(path).has_value();
  const platform::UniqueFile file(isFile ? platform::OpenFile(path, "rt") : nullptr);
  if (!file) {
    board->fill(FaceChampion{});
    if (isFile) *fault = "is there but does not open";
    return 0;
  }
  *fault = ReadChampions(file.get(), board);
  // A file that opens counts as loaded even when its content has a fault; the caller learns of
  // that from the fault text.
  return 1;
}

int SaveChampions(const std::string& path, const FaceChampionBoard& board) {
  return platform::ReplaceFile(path, [&board](std::FILE* file) { return WriteChampions(file, board); }) ? 1 : 0;
}

int ChampionRank(const FaceChampionBoard& board, int score) {
  // Only a strictly lower entry gives way, so a tie ranks below the older score: on 50 40 30 20 10
  // a 40 gets place 2, and a 10 gets -1.
  for (int place = 0; place < kFaceChampionCount; ++place) {
    if (board[static_cast<std::size_t>(place)].score < score) return place;
  }
  return -1;
}

void InsertChampion(FaceChampionBoard* board, int place, const std::string& name, int score) {
  // The -1 of ChampionRank ends here, leaving the board as it was.
  if (place < 0 || place >= kFaceChampionCount) return;
  // Moves from the bottom up, so each entry is copied before it is overwritten.
  for (int at = kFaceChampionCount - 1; at > place; --at) {
    (*board)[static_cast<std::size_t>(at)] = (*board)[static_cast<std::size_t>(at - 1)];
  }
  (*board)[static_cast<std::size_t>(place)] = FaceChampion{name, score};
}

bool IsPlayerOnBoard(const FaceChampionBoard& board, const std::string& name) {
  for (const FaceChampion& entry : board) {
    // Blank entries are passed over, so an empty name is never found.
    if (!entry.name.empty() && entry.name == name) return true;
  }
  return false;
}

bool IsBoardEmpty(const FaceChampionBoard& board) {
  for (const FaceChampion& entry : board) {
    if (entry.score > 0) return false;
  }
  return true;
}

std::string ChampionName(const std::string& playerName) {
  // "Ann Lee" becomes "Ann_Lee", which ReadChampions reads back as one word.
  std::string name = playerName.substr(0, kFaceChampionNameLength);
  for (char& c : name) {
    if (std::isspace(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

std::string ShownChampionName(const std::string& name) {
  std::string shown = name;
  for (char& c : shown) {
    if (c == '_') c = ' ';
  }
  return shown;
}
