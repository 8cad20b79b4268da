#include "play/face/face_champions.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/file_replace.h"
#include "platform/files.h"
#include "players/record/player_stat.h"

namespace {

// A line longer than this is read to its end; only its start counts.
constexpr std::size_t kMaxLine = 256;

// One line of the file without its end; false at the end of the file.
bool ReadLine(std::FILE* file, std::string* line) {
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
  if (word.empty()) return false;
  std::size_t at = word[0] == '-' || word[0] == '+' ? 1 : 0;
  if (at == word.size()) return false;
  long long value = 0;
  for (; at < word.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(word[at]))) return false;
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

void ReadChampions(std::FILE* file, FaceChampionBoard* board) {
  board->fill(FaceChampion{});
  std::string line;
  for (FaceChampion& entry : *board) {
    if (!ReadLine(file, &line)) break;
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; parts.size() < 2 && words >> word;) parts.push_back(word);
    if (parts.empty()) continue;
    if (parts.size() == 1) {
      // A score alone is a blank entry; a name alone scores 0.
      if (!ParseScore(parts[0], &entry.score)) entry.name = parts[0].substr(0, kFaceChampionNameLength);
      continue;
    }
    entry.name = parts[0].substr(0, kFaceChampionNameLength);
    if (!ParseScore(parts[1], &entry.score)) entry.score = 0;
  }
}

bool WriteChampions(std::FILE* file, const FaceChampionBoard& board) {
  for (const FaceChampion& entry : board) {
    const int written = entry.name.empty() ? std::fprintf(file, "%d\n", entry.score)
                                           : std::fprintf(file, "%s %d\n", entry.name.c_str(), entry.score);
    if (written < 0) return false;
  }
  return true;
}

int LoadChampions(const std::string& path, FaceChampionBoard* board) {
  // A board never written is no fault: it is written at the visit's end.
  const platform::UniqueFile file(platform::FileExists(path) ? platform::OpenFile(path, "rt") : nullptr);
  if (!file) {
    board->fill(FaceChampion{});
    return 0;
  }
  ReadChampions(file.get(), board);
  return 1;
}

int SaveChampions(const std::string& path, const FaceChampionBoard& board) {
  return platform::ReplaceFile(path, [&board](std::FILE* file) { return WriteChampions(file, board); }) ? 1 : 0;
}

int ChampionRank(const FaceChampionBoard& board, int score) {
  for (int place = 0; place < kFaceChampionCount; ++place) {
    if (board[static_cast<std::size_t>(place)].score < score) return place;
  }
  return -1;
}

void InsertChampion(FaceChampionBoard* board, int place, const std::string& name, int score) {
  if (place < 0 || place >= kFaceChampionCount) return;
  for (int at = kFaceChampionCount - 1; at > place; --at) {
    (*board)[static_cast<std::size_t>(at)] = (*board)[static_cast<std::size_t>(at - 1)];
  }
  (*board)[static_cast<std::size_t>(place)] = FaceChampion{name, score};
}

bool IsPlayerOnBoard(const FaceChampionBoard& board, const std::string& name) {
  for (const FaceChampion& entry : board) {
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
