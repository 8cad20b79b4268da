// Reading sort.dat: the item count, the stage and one item's block.
#include "play/sort/sort_catalogue.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/bad_file.h"
#include "common/tagged_text.h"

namespace {

constexpr const char* kNumItemsTag = "#NUMITEMS";
constexpr const char* kItemTag = "#ITEM";

// The next word, cut to the word buffer's size; "" at the end of the file.
std::string ReadWord(FILE* file) {
  std::array<char, kSortWordSize> word{};
  if (ReadNextWord(file, word.data(), word.size()) == 0) return {};
  return word.data();
}

// A picture name, "" for NONE.
std::string ReadPictureName(FILE* file) {
  std::string name = ReadWord(file);
  return name == kSortNoPicture ? std::string() : name;
}

bool WithinReach(int value) { return std::abs(static_cast<int64_t>(value)) <= kMaxSortCoordinate; }

}  // namespace

std::string SortCatalogueName(const char* languageFolder) {
  const std::string format = kSortCatalogueFormat;
  const size_t at = format.find("%s");
  return format.substr(0, at) + (languageFolder ? languageFolder : "") + format.substr(at + 2);
}

std::string CheckSortItem(int number, int cols, const SortStage& stage) {
  const std::string name = "ERROR: SORTGAME #ITEM" + std::to_string(number) + " ";
  if (cols < 1 || cols > kMaxSortStrips) {
    return name + "has COLS " + std::to_string(cols) + ": a picture has 1 to " + std::to_string(kMaxSortStrips) +
           " strips";
  }
  for (const int value : {stage.width, stage.height, stage.leftX, stage.topY}) {
    if (!WithinReach(value)) {
      return name + "has a stage value of " + std::to_string(value) + ", beyond " + std::to_string(kMaxSortCoordinate);
    }
  }
  if (stage.width / cols < 1 || stage.height < 1) {
    return name + "cannot cut a stage of " + std::to_string(stage.width) + " x " + std::to_string(stage.height) +
           " pixels into " + std::to_string(cols) + " strips";
  }
  return {};
}

std::string ReadSortCatalogue(FILE* file, int* currentItem, SortCatalogue* catalogue, const std::string& fileName) {
  SortCatalogue& c = *catalogue;
  if (SeekStringOnFile(file, kNumItemsTag, kSeekFromStart) < 0) return kSortNoCountMessage;
  CBadFileNotice notice(fileName);
  c.numItems = ReadRequiredInt(file, kNumItemsTag, &notice);
  if (c.numItems == 0 || c.numItems < -1) notice.OutOfRange(kNumItemsTag, c.numItems, 1, kMaxSortItems);
  c.stage.width = ReadRequiredInt(file, "#STAGEWIDTH", &notice);
  c.stage.height = ReadRequiredInt(file, "#STAGEHEIGHT", &notice);
  c.stage.leftX = ReadRequiredInt(file, "#STAGELEFTX", &notice);
  c.stage.topY = ReadRequiredInt(file, "#STAGETOPY", &notice);

  // A record made with a longer catalogue starts this one again from 1.
  if (*currentItem < 1 || *currentItem > c.numItems) *currentItem = 1;
  SortItemRecord& item = c.item;
  item = SortItemRecord{};
  item.number = *currentItem;
  const std::string tag = kItemTag + std::to_string(item.number);
  if (SeekStringOnFile(file, tag.c_str(), kSeekFromStart) < 0) {
    return std::string(kSortNoItemMessage) + " " + tag + " " + kSortNoItemSource;
  }
  item.cols = ReadIntOnFile(file, "COLS", kSeekFromHere);
  const std::string bad = CheckSortItem(item.number, item.cols, c.stage);
  if (!bad.empty()) return bad;

  item.picture = ReadPictureName(file);
  item.stageImage = ReadPictureName(file);
  item.hint = ReadPictureName(file);
  int limit = 0;
  ReadNextInt(file, &limit);
  item.hintLimited = limit != 0;
  int voices = 0;
  if (ReadWord(file) != "VOICE" || !ReadNextInt(file, &voices)) notice.MissingTag((tag + " VOICE").c_str());
  // Every listed name is read; only the first three are kept.
  for (int i = 0; i < voices; ++i) {
    std::string voice = ReadWord(file);
    if (voice.empty()) {
      notice.CountNotHeld((tag + " VOICE").c_str(), voices, i);
      break;
    }
    if (i < kMaxSortVoices) item.voices.push_back(std::move(voice));
  }
  // A file cut short names no picture to cut.
  if (item.picture.empty()) return "ERROR: SORTGAME " + tag + " names no picture";
  // The item plays; a cut file lacks the last ones the count announces.
  CheckNumberedSections(file, kItemTag, c.numItems, kMaxSortItems, kNumItemsTag, &notice);
  return {};
}
