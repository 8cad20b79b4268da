// Runs the sorting machine's catalogue reader over any bytes, for an item
// number below, inside and beyond the catalogue. Beyond not crashing,
// checks what must hold for every file: once the count is read, the number
// is brought to 1.."#NUMITEMS" (1 when that is below 1); an item that reads
// without a message has 1 to 6 strips of at least a pixel, a stage within
// reach and a picture; at most three voices are kept; every name stays
// within its buffer.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "play/sort/sort_catalogue.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool Bounded(const std::string& word) { return word.size() < static_cast<size_t>(kSortWordSize); }

void ReadItem(std::vector<char>& bytes, int requested) {
  FILE* file = bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "r");
  if (file == nullptr) return;
  int number = requested;
  SortCatalogue catalogue;
  const std::string error = ReadSortCatalogue(file, &number, &catalogue);
  std::fclose(file);
  // Without a count nothing is read, the number included.
  if (error == kSortNoCountMessage) {
    Check(number == requested);
    return;
  }
  Check(number >= 1);
  Check(number == 1 || number <= catalogue.numItems);
  if (requested >= 1 && requested <= catalogue.numItems) Check(number == requested);
  const SortItemRecord& item = catalogue.item;
  Check(item.voices.size() <= static_cast<size_t>(kMaxSortVoices));
  for (const std::string& voice : item.voices) Check(Bounded(voice) && !voice.empty());
  Check(Bounded(item.picture) && Bounded(item.stageImage) && Bounded(item.hint));
  if (!error.empty()) return;
  Check(item.number == number);
  Check(CheckSortItem(number, item.cols, catalogue.stage).empty());
  Check(item.cols >= 1 && item.cols <= kMaxSortStrips);
  Check(catalogue.stage.width / item.cols >= 1 && catalogue.stage.height >= 1);
  Check(!item.picture.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<char> bytes(data, data + size);
  for (const int requested : {-1, 1, 2, 6, 1000}) ReadItem(bytes, requested);
  return 0;
}
