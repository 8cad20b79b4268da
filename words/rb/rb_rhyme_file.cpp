/*
 * Reads the rhyming road's tagged text and hands back either complete data or empty data with a
 * fault. Reader keeps the first fault: once it is set, Seek, Int, Word and Square do nothing and
 * return false, so ReadRhymeFile can run its sections in a row without testing each call. A null
 * file becomes a fault as well, and an open one is left open for the caller.
 */
#include "words/rb/rb_rhyme_file.h"

#include "common/tagged_text.h"

namespace {

struct Reader {
  FILE* file;
  std::string fault;

  bool Seek(const char* tag, int from) {
    if (!fault.empty()) return false;
    if (SeekStringOnFile(file, tag, from) < 0) fault = std::string("no ") + tag;
    return fault.empty();
  }
  bool Int(int* value, const char* what) {
    if (!fault.empty()) return false;
    if (!ReadNextInt(file, value)) fault = std::string("a number is missing in ") + what;
    return fault.empty();
  }
  bool Word(std::string* word, const char* what) {
    if (!fault.empty()) return false;
    char buffer[kRBMaxWordLength + 1];
    const std::size_t length = ReadNextWord(file, buffer, sizeof buffer);
    // A '#' here is the next tag, so the list before it ended too early.
    if (length == 0 || buffer[0] == '#') {
      fault = std::string("a word is missing in ") + what;
    } else if (length > static_cast<std::size_t>(kRBMaxWordLength)) {
      fault = std::string("a word of more than 40 characters in ") + what;
    } else {
      word->assign(buffer, length);
      for (const char c : *word) {
        // The cast keeps bytes above 127 from counting as negative, so accented letters pass.
        if (static_cast<unsigned char>(c) < ' ') fault = std::string("a word with a control character in ") + what;
      }
    }
    return fault.empty();
  }
  bool Square(int* square, const char* what) {
    if (!Int(square, what)) return false;
    // The square becomes an index into the 40 places, so 40 itself is already a fault.
    if (*square < 0 || *square >= kRBSquares) fault = std::string("a square number outside 0..39 in ") + what;
    return fault.empty();
  }
};

}  // namespace

RBRhymeResult ReadRhymeFile(FILE* file) {
  RBRhymeResult result;
  if (file == nullptr) {
    result.fault = "the file cannot be opened";
    return result;
  }
  Reader in{file, {}};
  RBRhymeData& data = result.data;

  if (in.Seek("#WORDS", kSeekFromStart) && in.Seek("SIZE", kSeekFromHere)) {
    in.Int(&data.cellWidth, "#WORDS SIZE");
    in.Int(&data.cellHeight, "#WORDS SIZE");
  }
  if (in.Seek("COORDINATES", kSeekFromHere)) {
    for (int line = 0; line < kRBSquares; ++line) {
      int square = 0;
      // Must stop here: after a fault the number may lie outside the array. Each line names its
      // square, so the lines may come in any order.
      if (!in.Square(&square, "#WORDS")) break;
      in.Int(&data.squares[square].wordX, "#WORDS");
      in.Int(&data.squares[square].wordY, "#WORDS");
    }
  }
  if (in.Seek("#TILES", kSeekFromStart) && in.Seek("COORDINATES", kSeekFromHere)) {
    for (int line = 0; line < kRBSquares; ++line) {
      int square = 0;
      if (!in.Square(&square, "#TILES")) break;
      RBSquarePlace& place = data.squares[square];
      in.Int(&place.tileX, "#TILES");
      in.Int(&place.tileY, "#TILES");
      for (int& number : place.carPlaces) in.Int(&number, "#TILES");
      in.Int(&place.extra, "#TILES");
    }
  }
  int pools = 0, items = 0;
  if (in.Seek("#WORDPOOL", kSeekFromStart) && in.Seek("#NUMPOOLS", kSeekFromHere) && in.Int(&pools, "#NUMPOOLS")) {
    if (pools < kRBMinPools || pools > kRBMaxPools) in.fault = "#NUMPOOLS is not 4 to 25";
  }
  if (in.Seek("#NUMITEMS", kSeekFromHere) && in.Int(&items, "#NUMITEMS")) {
    if (items < kRBMinItems || items > kRBMaxItems) in.fault = "#NUMITEMS is not 11 to 25";
  }
  // Both counts have passed their limits by now, so the table's size is bounded.
  if (in.fault.empty()) {
    data.pools.assign(static_cast<std::size_t>(pools), std::vector<std::string>(static_cast<std::size_t>(items)));
    for (int item = 0; item < items && in.fault.empty(); ++item) {
      // The file runs item by item but the table is pool first: the third word of the second row
      // goes to pools[2][1].
      for (int pool = 0; pool < pools; ++pool) in.Word(&data.pools[pool][item], "#WORDPOOL");
    }
  }
  if (in.Seek("#SUFFIXES", kSeekFromHere)) {
    data.suffixes.resize(static_cast<std::size_t>(pools));
    for (std::string& suffix : data.suffixes) in.Word(&suffix, "#SUFFIXES");
  }
  result.fault = in.fault;
  // A half-read table never leaves this function.
  if (!result.Ok()) result.data = RBRhymeData{};
  return result;
}
