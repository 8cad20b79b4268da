// Reading and checking gold.dat.
#include "play/gold/gold_data.h"

#include <algorithm>
#include <string>

#include "common/tagged_text.h"

namespace {

// Size of the buffer that one word is read into.
constexpr int kWordSize = 260;
constexpr int kPiecesInAll = kGoldPiecesPerKind * kGoldCartCount;

// The next word; false at the end of the file, or for a word that begins
// with a NUL byte, which names nothing.
bool ReadWord(FILE* file, std::string* word) {
  char buffer[kWordSize];
  // Nothing is written to `word` on failure, so the caller's string keeps its old value.
  if (ReadNextWord(file, buffer, sizeof buffer) == 0 || buffer[0] == '\0') return false;
  *word = buffer;
  return true;
}

std::string OutOfBounds(const char* tag, int value, int low, int high) {
  std::string text = std::string("gold.dat: ") + tag + " " + std::to_string(value) + " is outside " +
                     std::to_string(low) + "..";
  // A negative `high` means no upper limit and leaves the range open, as in "#NUMLEVELS 0 is
  // outside 1..".
  if (high >= 0) text += std::to_string(high);
  return text;
}

std::string ReadCarts(FILE* file, GoldData* data) {
  for (int i = 0; i < kGoldCartCount; ++i) {
    GoldCartFiles& cart = data->carts[static_cast<size_t>(i)];
    // Each cart is looked up by name from the start, so the carts may stand in any order inside
    // #CARTS. The four pictures after a name have a fixed order: cart, front, third, load.
    if (SeekStringOnFileInParent(file, kGoldCartNames[i], "#CARTS", kSeekFromStart) < 0 ||
        !ReadWord(file, &cart.cart) || !ReadWord(file, &cart.front) || !ReadWord(file, &cart.third) ||
        !ReadWord(file, &cart.load)) {
      return std::string(kGoldCartMissing) + "\n" + kGoldCartNames[i];
    }
  }
  return "";
}

std::string ReadPieces(FILE* file, GoldData* data) {
  if (SeekStringOnFile(file, "#PIECES", kSeekFromStart) < 0) return kGoldPiecesTagMissing;
  data->numTypes = ReadIntOnFileInParent(file, "#NUMTYPES", "#PIECES", kSeekFromStart);
  data->numAlternates = ReadIntOnFileInParent(file, "#NUMALTERNATES", "#PIECES", kSeekFromStart);
  data->numFrames = ReadIntOnFileInParent(file, "#NUMFRAMES", "#PIECES", kSeekFromStart);
  // The game plays three kinds, one for each cart.
  if (data->numTypes < kGoldCartCount) return OutOfBounds("#NUMTYPES", data->numTypes, kGoldCartCount, -1);
  // Checked before the kinds are read, because this count sizes each kind's list and decides how
  // many words are taken from the file.
  if (data->numAlternates < 1 || data->numAlternates > kGoldMaxAlternates) {
    return OutOfBounds("#NUMALTERNATES", data->numAlternates, 1, kGoldMaxAlternates);
  }
  if (data->numFrames < 1 || data->numFrames > kGoldMaxFrames) {
    return OutOfBounds("#NUMFRAMES", data->numFrames, 1, kGoldMaxFrames);
  }
  if (SeekStringOnFileInParent(file, "#DEFS", "#PIECES", kSeekFromStart) < 0) return kGoldDefsTagMissing;
  // Kinds past the third are not read: no cart takes them.
  for (GoldKind& kind : data->kinds) {
    kind.alternates.assign(static_cast<size_t>(data->numAlternates), "");
    // The words come in a row: name, pictures, drop. With 2 alternates each kind takes 4 words, so
    // a wrong #NUMALTERNATES would shift every kind after the first. Once a read fails, `complete`
    // stays false and the && skips the remaining reads.
    bool complete = ReadWord(file, &kind.name);
    for (std::string& picture : kind.alternates) complete = complete && ReadWord(file, &picture);
    complete = complete && ReadWord(file, &kind.drop);
    if (!complete) return std::string(kGoldDefsTagMissing) + "\n(the kinds end early)";
    // A longer name is cut to the limit rather than refused.
    if (kind.name.size() > static_cast<size_t>(kGoldKindNameLength)) kind.name.resize(kGoldKindNameLength);
  }
  return "";
}

std::string ReadLevel(FILE* file, int number, GoldLevel* level) {
  const std::string tag = "#LEVEL" + std::to_string(number);
  if (SeekStringOnFileInParent(file, tag.c_str(), "#LEVEL", kSeekFromStart) < 0) {
    return std::string(kGoldTagMissing) + "\n" + tag;
  }
  struct Field {
    const char* tag;
    int* value;
  };
  // The order of this table is the order the tags must have in the file, since the search only
  // goes forward. A new field belongs at the place where its tag stands.
  const Field fields[] = {{"#MINSPEED", &level->minSpeed},
                          {"#MAXSPEED", &level->maxSpeed},
                          {"#DELAYBETWEENPIECES", &level->delay},
                          {"#NUMPIECESALLOWEDONSCREEN", &level->allowedOnScreen},
                          {"#NUMPIECESREQUIREDTOGOUPLEVEL", &level->upAfter},
                          {"#NUMPIECESREQUIREDTOGODOWNLEVEL", &level->downAfter},
                          {"#MAXNUMSPIDERS", &level->maxSpiders},
                          {"#PERCENTCHANCEOFSPIDERNOTMISS", &level->spiderNotMissPercent}};
  for (const Field& field : fields) {
    // Each value is searched onward from the one before.
    if (SeekStringOnFile(file, field.tag, kSeekFromHere) < 0 || !ReadNextInt(file, field.value)) {
      return std::string(kGoldTagMissing) + "\n" + field.tag + " (" + tag + ")";
    }
  }
  // Values the game cannot play with are brought inside what it can: a
  // piece always falls, a level change needs at least one catch or loss.
  level->minSpeed = std::max(level->minSpeed, 1);
  level->delay = std::max(level->delay, 0);
  // Zero is allowed here, unlike the counts for a level change; the upper limit is the number of
  // pieces for all carts together.
  level->allowedOnScreen = std::clamp(level->allowedOnScreen, 0, kPiecesInAll);
  level->upAfter = std::max(level->upAfter, 1);
  level->downAfter = std::max(level->downAfter, 1);
  level->maxSpiders = std::clamp(level->maxSpiders, 0, kGoldMaxSpiders);
  level->spiderNotMissPercent = std::clamp(level->spiderNotMissPercent, 0, 100);
  return "";
}

}  // namespace

std::string ReadGoldData(FILE* file, GoldData* data) {
  *data = GoldData{};
  // An empty string means success, and other text is the message to show. The data was reset
  // above, but after a later error it may be partly filled, so the result must be checked before
  // it is used.
  if (file == nullptr) return kGoldPieceCannotOpen;
  // Reading stops at the first error, so the message names the earliest problem found.
  if (std::string error = ReadCarts(file, data); !error.empty()) return error;
  if (std::string error = ReadPieces(file, data); !error.empty()) return error;
  data->piecesToFillCart = ReadIntOnFile(file, "#NUMPIECESTOFILLCART", kSeekFromStart);
  if (data->piecesToFillCart < 1 || data->piecesToFillCart > kGoldMaxCartCapacity) {
    return OutOfBounds("#NUMPIECESTOFILLCART", data->piecesToFillCart, 1, kGoldMaxCartCapacity);
  }
  data->numLevels = ReadIntOnFile(file, "#NUMLEVELS", kSeekFromStart);
  if (data->numLevels < 1) return OutOfBounds("#NUMLEVELS", data->numLevels, 1, -1);
  // Levels are numbered from 1 in the file and stored from 0, so #LEVEL3 ends up in levels[2].
  for (int number = 1; number <= data->numLevels; ++number) {
    GoldLevel level;
    if (std::string error = ReadLevel(file, number, &level); !error.empty()) return error;
    data->levels.push_back(level);
  }
  return "";
}

int GoldFallSpeed(const GoldLevel& level, int random) {
  // Covers a maximum at or below the minimum, which ReadLevel lets through. Equal speeds would
  // otherwise make the remainder below divide by zero.
  if (level.maxSpeed <= level.minSpeed) return level.minSpeed;
  // With speeds 3 to 7 and `random` 10 the result is 10 % 4 + 3 = 5. The maximum itself is not
  // reached: the results run from 3 to 6. `random` must not be negative, as -1 would give 2, below
  // the minimum.
  return (random % (level.maxSpeed - level.minSpeed)) + level.minSpeed;
}
