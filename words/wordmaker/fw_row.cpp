/*
 * Reads and checks the settings and a game's words, and keeps the state of play: stacks, used
 * items, correct count and level. The settings are sought tag by tag from the file start; a game's
 * block is sought once and then read strictly in order. In CFWRow, Initialize fills the speeds,
 * which are 0 until then, and SetGame supplies the words. Each question then runs from
 * StartQuestion, through draws and marks, to EndQuestion, which turns the count into a level.
 */
#include "words/wordmaker/fw_row.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/bad_file.h"
#include "common/tagged_text.h"

namespace {

constexpr const char* kQuestionTag = "#QUESTION";
constexpr const char* kAnswerTag = "#ANSWER";
constexpr const char* kGameTag = "#GAME";
// One more than a question's items: with at most one right answer an item, a threshold of 8 is out
// of reach.
constexpr int kMaxThreshold = kFWItems + 1;
constexpr int kMaxBlockOnTopSpeed = 100;
constexpr float kMinFallSpeed = 0.5f;
constexpr float kMaxFallSpeed = 50.0f;
// Words longer than this are read to their end and reported by their start.
constexpr std::size_t kWordBuffer = 64;

// The next word, or "" at the end of the file; `length` its full length.
std::string NextWord(FILE* file, std::size_t* length) {
  char buffer[kWordBuffer];
  *length = ReadNextWord(file, buffer, sizeof buffer);
  return *length == 0 ? std::string() : std::string(buffer);
}

bool IsTag(const std::string& word) { return !word.empty() && word[0] == '#'; }

// A word of the block: present, not a tag, 1 to 9 characters.
FWWordsResult::Error CheckWord(const std::string& word, std::size_t length) {
  // An empty word means the file ended; a tag means the list ended early, and must not be taken
  // for a word.
  if (word.empty() || IsTag(word)) return FWWordsResult::kMissingWord;
  // Tests the full length, since the word itself may have been cut to the buffer.
  if (length > static_cast<std::size_t>(kFWMaxWordLength)) return FWWordsResult::kBadLength;
  return FWWordsResult::kNone;
}

// Reads the words after a tag as "%f" does: the number at the start of the
// next word.
bool ReadFloatAfter(FILE* file, const char* tag, float* value) {
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) return false;
  char buffer[kWordBuffer];
  if (ReadNextWord(file, buffer, sizeof buffer) == 0) return false;
  char* end = nullptr;
  const float read = std::strtof(buffer, &end);
  // strtof leaves end at the start when it finds no number; value is then left untouched.
  if (end == buffer) return false;
  *value = read;
  return true;
}

}  // namespace

FWSettings ReadFWSettings(FILE* file, const std::string& fileName) {
  FWSettings settings;
  if (file == nullptr) return settings;
  CBadFileNotice notice(fileName);
  // A missing key leaves the default in place, while a number out of range is reported and
  // clamped: a block speed of 150 is stored as 100.
  const auto readInt = [file, &notice](const char* tag, int* value, int low, int high) {
    int read = 0;
    if (SeekStringOnFile(file, tag, kSeekFromStart) < 0 || !ReadNextInt(file, &read)) {
      notice.MissingTag(tag);
    } else {
      if (read < low || read > high) notice.OutOfRange(tag, read, low, high);
      *value = std::clamp(read, low, high);
    }
  };
  readInt("#BLOCKONTOPSPEED", &settings.blockOnTopSpeed, 1, kMaxBlockOnTopSpeed);
  readInt("#NUM_OF_CORRECT_ANSWER_REQUIRED_TO_GOTO_NEXT_LEVEL", &settings.nextLevelThreshold, 0, kMaxThreshold);
  readInt("#NUM_OF_CORRECT_ANSWER_REQUIRED_NOT_TO_GOTO_PREVIOUS_LEVEL", &settings.notPreviousThreshold, 0,
          kMaxThreshold);
  // Read into a copy, so that a colour with only two numbers leaves all three defaults in force.
  int rgb[3] = {settings.gridRed, settings.gridGreen, settings.gridBlue};
  if (SeekStringOnFile(file, "#GRIDCOLOR", kSeekFromStart) < 0 ||
      !(ReadNextInt(file, &rgb[0]) && ReadNextInt(file, &rgb[1]) && ReadNextInt(file, &rgb[2]))) {
    notice.MissingTag("#GRIDCOLOR");
  } else {
    for (int& c : rgb) {
      if (c < 0 || c > 255) notice.OutOfRange("#GRIDCOLOR", c, 0, 255);
      c = std::clamp(c, 0, 255);
    }
    settings.gridRed = rgb[0];
    settings.gridGreen = rgb[1];
    settings.gridBlue = rgb[2];
  }
  float speed = settings.normalFallSpeed;
  // A fall speed that is no number, or one that would stall or fly past the
  // column in a tick, keeps the default.
  if (!ReadFloatAfter(file, "#NORMALFALLSPEED", &speed)) {
    notice.MissingTag("#NORMALFALLSPEED");
  } else if (!(speed >= kMinFallSpeed && speed <= kMaxFallSpeed)) {
    notice.Fault("#NORMALFALLSPEED is " + std::to_string(speed) + ", outside 0.5 to 50");
  } else {
    settings.normalFallSpeed = speed;
  }
  return settings;
}

// Each step down the table is slower by the same amount. For a normal speed of 7, f is 1 and the
// speeds run 9.5, 8.35, 7.2, 6.05, 4.9, 3.75, 2.6. The last stays above 0 for any positive normal
// speed.
std::array<float, kFWColumns> FWFallSpeeds(float normalFallSpeed) {
  std::array<float, kFWColumns> speeds{};
  const float f = normalFallSpeed / 7.0f;
  speeds[0] = normalFallSpeed + 2.5f * f;
  for (int k = 1; k < kFWColumns; ++k) speeds[k] = speeds[k - 1] - 1.15f * f;
  return speeds;
}

// Lefts of 3 to 5 give their own lengths as picture numbers, so 4 with 5 gives 4 and 5; a left of
// 6 gives 40 for both sides. Any other pair comes back with valid false.
FWBlockShape FWShapeForLengths(int leftLength, int rightLength) {
  if (rightLength < 1 || rightLength > kFWMaxWordLength) return {};
  switch (leftLength) {
    case 3:
    case 4:
      if (rightLength == 4 || rightLength == 5) return {leftLength, rightLength, true};
      return {};
    case 5:
      if (rightLength == 3) return {5, 3, true};
      return {};
    case 6:
      return {40, 40, true};
    default:
      return {};
  }
}

FWWordsResult ReadFWGameWords(FILE* file, int game) {
  FWWordsResult result;
  const std::string gameTag = kGameTag + std::to_string(game);
  if (file == nullptr || SeekStringOnFile(file, gameTag.c_str(), kSeekFromStart) < 0) {
    result.error = FWWordsResult::kNoGame;
    return result;
  }
  // Returns a copy of the result, including the questions read so far, so the error must be
  // checked before the words are used.
  const auto fail = [&result](FWWordsResult::Error error, int question, int item, const std::string& word) {
    result.error = error;
    result.question = question;
    result.item = item;
    result.word = word;
    return result;
  };
  std::size_t length = 0;
  for (int q = 0; q < kFWQuestions; ++q) {
    // Anything up to the question's tag is skipped, but not the next game.
    std::string word;
    do {
      word = NextWord(file, &length);
      // Any game's tag ends the search, so a block with five questions fails at the sixth instead
      // of borrowing from the next game.
      if (word.empty() || word.rfind(kGameTag, 0) == 0) return fail(FWWordsResult::kNoQuestion, q, 0, "");
    } while (word != kQuestionTag);
    FWQuestion& question = result.words[q];
    for (int i = 0; i < kFWItems; ++i) {
      FWItem& item = question[i];
      for (std::string* side : {&item.left, &item.right}) {
        *side = NextWord(file, &length);
        // kNone is 0, so the branch is taken only for a real error.
        if (const auto error = CheckWord(*side, length)) return fail(error, q, i, *side);
      }
      if (!FWShapeForLengths(static_cast<int>(item.left.size()), static_cast<int>(item.right.size())).valid) {
        return fail(FWWordsResult::kNoShape, q, i, item.left + " " + item.right);
      }
    }
    word = NextWord(file, &length);
    // Exactly seven pairs are expected: an eighth pair's first word would stand here and fail.
    if (word != kAnswerTag) return fail(FWWordsResult::kNoAnswer, q, 0, word);
    for (int i = 0; i < kFWItems; ++i) {
      question[i].answer = NextWord(file, &length);
      if (const auto error = CheckWord(question[i].answer, length)) return fail(error, q, i, question[i].answer);
    }
  }
  return result;
}

// Questions and items count from 0 in the result and from 1 in the text.
std::string DescribeFWWordsError(const FWWordsResult& result, int game, const std::string& fileName) {
  const std::string where = "#GAME" + std::to_string(game) + " of " + fileName;
  const std::string at = ", question " + std::to_string(result.question + 1);
  const std::string item = at + ", word " + std::to_string(result.item + 1);
  switch (result.error) {
    case FWWordsResult::kNone: return "";
    case FWWordsResult::kNoGame: return "CFWRow::Could not open data file: no " + where;
    case FWWordsResult::kNoQuestion: return "CFWRow::Could not read " + where + at + ": no #QUESTION";
    case FWWordsResult::kMissingWord: return "CFWRow::Could not read " + where + item + ": a word is missing";
    case FWWordsResult::kNoAnswer: return "CFWRow::Could not read " + where + at + ": no #ANSWER";
    case FWWordsResult::kBadLength:
      return "Error length: \"" + result.word + "\" in " + where + item + " is longer than 9 letters";
    case FWWordsResult::kNoShape:
      return "Error length: no block for \"" + result.word + "\" in " + where + item;
  }
  return "";
}

// Fills a position-to-item table, with -1 for a free place because 0 is a real item, then inverts
// it. If item 3 draws position 5, atPosition[5] is 3 and column[3] becomes 5.
std::array<int, kFWItems> ShuffleFWColumns() {
  std::array<int, kFWItems> atPosition;
  atPosition.fill(-1);
  for (int item = 0; item < kFWItems; ++item) {
    int position = std::rand() % kFWItems;
    while (atPosition[position] >= 0) position = std::rand() % kFWItems;
    atPosition[position] = item;
  }
  std::array<int, kFWItems> column{};
  for (int position = 0; position < kFWItems; ++position) column[atPosition[position]] = position;
  return column;
}

// With the defaults 6 and 4, six right answers go up, four or five stay and three go down. The
// upper threshold is tested first, so it wins if the two overlap.
int NextFWLevel(int level, int correct, const FWSettings& settings) {
  if (correct >= settings.nextLevelThreshold) return std::min(level + 1, kFWLevels - 1);
  if (correct < settings.notPreviousThreshold) return std::max(level - 1, 0);
  return level;
}

// Integer division drops the fraction: 4 right and 5 wrong give 44 and earn nothing, 1 and 1 give
// 50 and earn it. The test for answers comes first to avoid dividing by zero.
bool FWEarnsBrainItem(int correct, int wrong) {
  const int answers = correct + wrong;
  return answers > 0 && 100 * correct / answers >= 50;
}

void CFWRow::Initialize(const FWSettings& settings) {
  m_Settings = settings;
  m_Speeds = FWFallSpeeds(settings.normalFallSpeed);
}

// The fuller the column, the slower the fall; seven or more blocks use the last speed.
float CFWRow::FallSpeed(int blocks) const { return m_Speeds[std::clamp(blocks, 0, kFWColumns - 1)]; }

// The level carries over from game to game. The used marks and answer columns are also left as
// they were, so StartQuestion must follow before drawing.
void CFWRow::SetGame(int game, const FWGameWords& words) {
  m_nGame = game;
  m_Words = words;
  m_nQuestion = 0;
  ClearStacks();
}

void CFWRow::SetLevel(int level) { m_nLevel = level >= 0 && level < kFWLevels ? level : 0; }

void CFWRow::StartQuestion() {
  m_nAnswerColumn = ShuffleFWColumns();
  m_bUsed.fill(false);
  m_nCorrect = 0;
}

int CFWRow::DrawItem() {
  // Without this test the loop below would never end once every item is used.
  if (AllUsed()) return -1;
  int item = std::rand() % kFWItems;
  while (m_bUsed[item]) item = std::rand() % kFWItems;
  // The item is not marked here; until MarkUsed is called it can be drawn again.
  return item;
}

bool CFWRow::AllUsed() const {
  return std::all_of(m_bUsed.begin(), m_bUsed.end(), [](bool used) { return used; });
}

// Call once a question: the count is kept until StartQuestion, so a second call would move the
// level again. At level 0 a poor result returns false, since the level cannot drop.
bool CFWRow::EndQuestion() {
  const int level = NextFWLevel(m_nLevel, m_nCorrect, m_Settings);
  const bool down = level < m_nLevel;
  m_nLevel = level;
  // Stops at 6, one past the last index, which marks all questions as done.
  if (m_nQuestion < kFWQuestions) ++m_nQuestion;
  return down;
}
