// The word maker's row: the settings and words it reads, the fall speeds,
// the block shapes, the shuffle of a question and the level's moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "words/wordmaker/fw_row.h"

namespace {

// A text as a stream to read from.
class TextFile {
 public:
  // The parameter has been moved from by the time the body runs, so the member is what gets
  // written. The rewind puts the stream back at the start; without it the first read would begin
  // at the end of the text.
  explicit TextFile(std::string text) : text_(std::move(text)) {
    file_ = std::tmpfile();
    std::fputs(text_.c_str(), file_);
    std::rewind(file_);
  }
  ~TextFile() { std::fclose(file_); }
  FILE* get() const { return file_; }

 private:
  std::string text_;
  FILE* file_;
};

// A question's block: seven pairs, then #ANSWER and their words.
std::string Question(const std::string& firstLeft = "sun", const std::string& firstRight = "beam",
                     bool withAnswer = true) {
  // Only the first pair can be chosen. The answer line repeats the pairs in their order, joined
  // into whole words, because the reader matches them by place. Without it the block ends after
  // its pairs.
  std::string text = "#QUESTION\n" + firstLeft + " " + firstRight + "\n";
  for (int i = 1; i < kFWItems; ++i) text += "cup cake\n";
  if (withAnswer) text += "#ANSWER " + firstLeft + firstRight + " cupcake cupcake cupcake cupcake cupcake cupcake\n";
  return text;
}

// Fewer questions than kFWQuestions make a block that ends too early, which the refusal test
// needs.
std::string Game(int number, const std::string& firstQuestion = Question(), int questions = kFWQuestions) {
  std::string text = "#GAME" + std::to_string(number) + "\n" + firstQuestion;
  for (int q = 1; q < questions; ++q) text += Question("rain", "coat");
  return text;
}

TEST(FWRow, FallSpeedsFollowTheNormalSpeedInSinglePrecision) {
  struct Case {
    float normal;
    std::array<float, kFWColumns> speeds;
  };
  // The speeds grow in step with the normal speed. At 7.0 they fall from 9.5 to 2.6 by 1.15 a
  // column step; at 3.0 the first is 9.5 * 3 / 7, about 4.0714.
  const Case cases[] = {
      {7.0f, {9.5f, 8.35f, 7.2f, 6.05f, 4.9f, 3.75f, 2.6f}},
      {3.0f, {4.0714288f, 3.5785716f, 3.0857143f, 2.5928571f, 2.0999999f, 1.6071427f, 1.1142855f}},
      {0.7f, {0.95f, 0.835f, 0.72f, 0.605f, 0.49f, 0.375f, 0.26f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normal);
    const auto speeds = FWFallSpeeds(c.normal);
    for (int k = 0; k < kFWColumns; ++k) EXPECT_FLOAT_EQ(speeds[k], c.speeds[k]) << k;
    // Every block more in the column makes the fall slower.
    EXPECT_TRUE(std::is_sorted(speeds.rbegin(), speeds.rend()));
  }
  CFWRow row;
  row.Initialize(FWSettings{});
  EXPECT_FLOAT_EQ(row.FallSpeed(0), 4.0714288f);
  EXPECT_FLOAT_EQ(row.FallSpeed(9), row.FallSpeed(6)) << "a higher stack falls at the last speed";
}

TEST(FWRow, EveryPairOfLengthsHasItsShapeOrNone) {
  // The shapes: left 3 or 4 with right 4 or 5, left 5 with right 3, left 6
  // with any right word, on the fixed shape 40.
  for (int left = 0; left <= 11; ++left) {
    // Both lengths run past what can be played, so 0, 10 and 11 letters on the right are covered
    // too. 6+9 has a shape, 6+10 has none, and neither has 5+4.
    for (int right = 0; right <= 11; ++right) {
      SCOPED_TRACE(std::to_string(left) + "+" + std::to_string(right));
      const FWBlockShape shape = FWShapeForLengths(left, right);
      const bool rightWord = right >= 1 && right <= 9;
      const bool expected = rightWord && (((left == 3 || left == 4) && (right == 4 || right == 5)) ||
                                          (left == 5 && right == 3) || left == 6);
      EXPECT_EQ(shape.valid, expected);
      if (!expected) continue;
      EXPECT_EQ(shape.left, left == 6 ? 40 : left);
      EXPECT_EQ(shape.right, left == 6 ? 40 : right);
    }
  }
}

TEST(FWRow, AQuestionsShuffleGivesEveryColumnOneItem) {
  // One lucky order proves little, so 200 seeds are tried. Within the range checked below, a count
  // of 1 for every column means that none was left out or given twice.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::srand(seed);
    const auto columns = ShuffleFWColumns();
    std::array<int, kFWColumns> items{};
    for (const int column : columns) {
      ASSERT_GE(column, 0);
      ASSERT_LT(column, kFWColumns);
      ++items[column];
    }
    for (const int count : items) EXPECT_EQ(count, 1) << "seed " << seed;
  }
}

TEST(FWRow, ItemsAreDrawnOnceEachAtRandom) {
  TextFile file(Game(1));
  CFWRow row;
  const FWWordsResult words = ReadFWGameWords(file.get(), 1);
  ASSERT_EQ(words.error, FWWordsResult::kNone);
  // The words have to be in place before StartQuestion, which begins the round of draws.
  row.SetGame(1, words.words);
  std::srand(5);
  row.StartQuestion();
  std::array<bool, kFWItems> drawn{};
  for (int i = 0; i < kFWItems; ++i) {
    const int item = row.DrawItem();
    ASSERT_GE(item, 0);
    EXPECT_FALSE(drawn[item]);
    drawn[item] = true;
    // Each item is marked before the next draw, so the next one has to come from those that are
    // left.
    row.MarkUsed(item);
  }
  EXPECT_TRUE(row.AllUsed());
  // With nothing left to draw the answer is -1, so callers have to check it before using it as an
  // index.
  EXPECT_EQ(row.DrawItem(), -1);
}

TEST(FWRow, TheLevelMovesAtTheThresholds) {
  struct Case {
    int level, correct, next, notPrevious, expected;
  };
  // Reaching next raises the level by one, falling below notPrevious lowers it by one, and the
  // result stays within 0 to 2. With both at 8, 6 right answers are too few to raise the level and
  // also below the second threshold, so level 2 drops to 1.
  const Case cases[] = {
      {0, 6, 6, 4, 1},  // the next-level count raises it
      {1, 7, 6, 4, 2},
      {2, 7, 6, 4, 2},  // never above 2
      {1, 5, 6, 4, 1},  // between the thresholds: kept
      {1, 4, 6, 4, 1},  // exactly the not-previous count keeps it
      {1, 3, 6, 4, 0},  // fewer lower it
      {0, 0, 6, 4, 0},  // never below 0
      {2, 0, 6, 4, 1},
      {2, 6, 8, 8, 1},  // thresholds out of reach lower every question
  };
  for (const Case& c : cases) {
    FWSettings settings;
    settings.nextLevelThreshold = c.next;
    settings.notPreviousThreshold = c.notPrevious;
    EXPECT_EQ(NextFWLevel(c.level, c.correct, settings), c.expected)
        << c.level << " with " << c.correct << " right";
  }
  // The row moves its level and question, and tells a fall.
  CFWRow row;
  row.Initialize(FWSettings{});
  row.SetLevel(1);
  row.StartQuestion();
  // No answer was given, and 0 is below the default threshold of 4, so level 1 falls to 0 and the
  // call returns true to tell of the fall. The question moves on all the same.
  EXPECT_TRUE(row.EndQuestion());
  EXPECT_EQ(row.Level(), 0);
  EXPECT_EQ(row.Question(), 1);
  // A stored level outside 0..2 counts as 0.
  for (const int stored : {-1, 3, 99}) {
    row.SetLevel(stored);
    EXPECT_EQ(row.Level(), 0) << stored;
  }
}

TEST(FWRow, AGameEarnsTheBrainItemFromHalfItsAnswersRight) {
  struct Case {
    int correct, wrong;
    bool earns;
  };
  // At least one right answer is needed, and no more wrong than right: 21 to 21 earns the item, 20
  // to 21 does not, and a game with no answers at all earns nothing.
  const Case cases[] = {{0, 0, false}, {1, 1, true}, {21, 21, true}, {20, 21, false},
                        {42, 0, true}, {0, 3, false}, {1, 2, false}, {2, 1, true}};
  for (const Case& c : cases) EXPECT_EQ(FWEarnsBrainItem(c.correct, c.wrong), c.earns) << c.correct << "/" << c.wrong;
}

TEST(FWRow, SettingsReadTheirKeysAndKeepDefaultsForTheRest) {
  {
    TextFile file(
        "#BLOCKONTOPSPEED 8\n#NUM_OF_CORRECT_ANSWER_REQUIRED_TO_GOTO_NEXT_LEVEL 5\n"
        "#NUM_OF_CORRECT_ANSWER_REQUIRED_NOT_TO_GOTO_PREVIOUS_LEVEL 3\n#GRIDCOLOR 10 20 30\n#NORMALFALLSPEED 2.5\n");
    const FWSettings s = ReadFWSettings(file.get());
    EXPECT_EQ(s.blockOnTopSpeed, 8);
    EXPECT_EQ(s.nextLevelThreshold, 5);
    EXPECT_EQ(s.notPreviousThreshold, 3);
    EXPECT_EQ(s.gridRed, 10);
    EXPECT_EQ(s.gridGreen, 20);
    EXPECT_EQ(s.gridBlue, 30);
    EXPECT_FLOAT_EQ(s.normalFallSpeed, 2.5f);
  }
  // Missing keys, a colour cut short, and a speed that is no number or
  // would stall the blocks keep the defaults: 5, 6, 4, 150 150 150, 3.0.
  for (const char* text : {"", "#GRIDCOLOR 1 2\n#NORMALFALLSPEED fast\n", "#NORMALFALLSPEED 0\n#BLOCKONTOPSPEED x"}) {
    TextFile file(text);
    const FWSettings s = ReadFWSettings(file.get());
    EXPECT_EQ(s.blockOnTopSpeed, 5) << text;
    EXPECT_EQ(s.nextLevelThreshold, 6) << text;
    EXPECT_EQ(s.notPreviousThreshold, 4) << text;
    // The sum is 3 * 150. A colour cut short after "1 2" must leave all three parts alone; taking
    // over the two that were read would give 153.
    EXPECT_EQ(s.gridRed + s.gridGreen + s.gridBlue, 450) << text;
    EXPECT_FLOAT_EQ(s.normalFallSpeed, 3.0f) << text;
  }
  // A null stream gives the defaults too.
  EXPECT_EQ(ReadFWSettings(nullptr).blockOnTopSpeed, 5);
}

TEST(FWRow, AGamesWordsAreReadFromItsBlock) {
  TextFile file(Game(1, Question("moon", "light")) + Game(2, Question("butter", "fly")));
  // The second game is asked for first, so the read of game 1 further down starts with the stream
  // already past its block and has to find its way back.
  const FWWordsResult second = ReadFWGameWords(file.get(), 2);
  ASSERT_EQ(second.error, FWWordsResult::kNone);
  EXPECT_EQ(second.words[0][0].left, "butter");
  EXPECT_EQ(second.words[0][0].right, "fly");
  EXPECT_EQ(second.words[0][0].answer, "butterfly");
  // The last pair of the last question, counted from 0, shows that the block was read to its end.
  EXPECT_EQ(second.words[5][6].answer, "cupcake");
  const FWWordsResult first = ReadFWGameWords(file.get(), 1);
  ASSERT_EQ(first.error, FWWordsResult::kNone);
  EXPECT_EQ(first.words[0][0].answer, "moonlight");
}

TEST(FWRow, ABlockThatCannotBePlayedIsRefusedWithWhereItFailed) {
  struct Case {
    const char* what;
    std::string text;
    FWWordsResult::Error error;
    int question;
    const char* message;  // the start of the text it is shown with
  };
  // Questions 0 and 1 are whole and question 2 lacks its answers. The loop fills the block up to
  // its full number, so the missing line is the only thing wrong with it.
  std::string missingAnswer = Game(3, Question(), 2) + Question("rain", "coat", false);
  for (int q = 3; q < kFWQuestions; ++q) missingAnswer += Question("rain", "coat");
  // Question numbers count from 0, so a block with five questions fails at 5, and the reader must
  // not go on into the questions of #GAME4. "beamsbeamss" has 11 letters, over the limit of 9,
  // while sun+fly is 3+3, lengths that are fine alone but have no shape together. Cutting 10
  // characters off the end removes the last answer and one letter of the sixth, which leaves six
  // words where seven are needed.
  const Case cases[] = {
      {"no such game", Game(1), FWWordsResult::kNoGame, 0, "CFWRow::Could not open data file"},
      {"a missing #ANSWER", missingAnswer, FWWordsResult::kNoAnswer, 2, "CFWRow::Could not read #GAME3"},
      {"an 11-letter word", Game(3, Question("sun", "beamsbeamss")), FWWordsResult::kBadLength, 0, "Error length"},
      {"a pair with no shape", Game(3, Question("sun", "fly")), FWWordsResult::kNoShape, 0, "Error length"},
      {"five questions, then the next game", Game(3, Question(), 5) + Game(4), FWWordsResult::kNoQuestion, 5,
       "CFWRow::Could not read #GAME3"},
      {"a pair cut short by #ANSWER", "#GAME3\n#QUESTION sun beam cup\n#ANSWER a b c d e f g\n",
       FWWordsResult::kMissingWord, 0, "CFWRow::Could not read #GAME3"},
      {"the file ends in an answer", "#GAME3 " + Question().substr(0, Question().size() - 10),
       FWWordsResult::kMissingWord, 0, "CFWRow::Could not read #GAME3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextFile file(c.text);
    const FWWordsResult result = ReadFWGameWords(file.get(), 3);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.question, c.question);
    const std::string message = DescribeFWWordsError(result, 3, "words.dat");
    // rfind from place 0 finds the text only at the very start, so this checks how the message
    // begins.
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    EXPECT_NE(message.find("#GAME3"), std::string::npos) << message;
  }
  EXPECT_EQ(ReadFWGameWords(nullptr, 1).error, FWWordsResult::kNoGame);
}

}  // namespace
