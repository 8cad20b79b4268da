// Runs the word maker's readers over any bytes: as param.dat (the speeds,
// thresholds and grid colour) and as words.dat (the blocks of games 0 to
// 6). Beyond not crashing, checks what must hold for every input: settings
// within their bounds with seven falling speeds above zero, and a block the
// reader accepts made of words of 1 to 9 characters whose every pair has a
// block shape, which a question can shuffle and draw in full; a block it
// refuses is described with its game named.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_bytes.h"
#include "words/wordmaker/fw_row.h"

namespace {

using fuzzbytes::Check;
using fuzzbytes::OpenBytes;

void CheckWord(const std::string& word) {
  Check(!word.empty() && word.size() <= static_cast<size_t>(kFWMaxWordLength));
  Check(word[0] != '#');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = OpenBytes(data, size);
  if (file == nullptr) return 0;

  const FWSettings settings = ReadFWSettings(file);
  Check(settings.blockOnTopSpeed >= 1 && settings.blockOnTopSpeed <= 100);
  Check(settings.nextLevelThreshold >= 0 && settings.nextLevelThreshold <= kFWItems + 1);
  Check(settings.notPreviousThreshold >= 0 && settings.notPreviousThreshold <= kFWItems + 1);
  for (const int channel : {settings.gridRed, settings.gridGreen, settings.gridBlue}) {
    Check(channel >= 0 && channel <= 255);
  }
  CFWRow row;
  row.Initialize(settings);
  for (int blocks = 0; blocks < kFWColumns; ++blocks) {
    Check(std::isfinite(row.FallSpeed(blocks)) && row.FallSpeed(blocks) > 0.0f);
  }

  for (int game = 0; game <= kFWGames + 1; ++game) {
    const FWWordsResult result = ReadFWGameWords(file, game);
    if (result.error != FWWordsResult::kNone) {
      const std::string text = DescribeFWWordsError(result, game, "words.dat");
      Check(text.find("#GAME" + std::to_string(game)) != std::string::npos);
      continue;
    }
    for (const FWQuestion& question : result.words) {
      for (const FWItem& item : question) {
        CheckWord(item.left);
        CheckWord(item.right);
        CheckWord(item.answer);
        Check(FWShapeForLengths(static_cast<int>(item.left.size()), static_cast<int>(item.right.size())).valid);
      }
    }
    std::srand(static_cast<unsigned>(game));
    row.SetGame(game, result.words);
    row.StartQuestion();
    for (int i = 0; i < kFWItems; ++i) {
      const int item = row.DrawItem();
      Check(item >= 0 && item < kFWItems);
      Check(row.AnswerColumn(item) >= 0 && row.AnswerColumn(item) < kFWColumns);
      row.MarkUsed(item);
    }
    Check(row.DrawItem() == -1);
  }
  std::fclose(file);
  return 0;
}
