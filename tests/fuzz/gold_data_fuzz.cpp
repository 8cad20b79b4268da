// Runs the gold-cart game's catalogue reader over any bytes as gold.dat.
// Beyond not crashing, checks what must hold for every catalogue the game
// accepts: its counts within what the game plays (three kinds or more, 1
// to 20 alternates, 1 to 100 frames, 1 to 20 pieces to fill a cart, a
// level or more, each read), every level's values inside their bounds, and
// words within their buffer. Then plays the level manager over the table
// on pieces and carts without pictures: launching never passes the level's
// pieces on screen, a piece falls at a speed of the level, and the level
// stays inside the table whatever the catches and losses.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "play/gold/gold_cart.h"
#include "play/gold/gold_data.h"
#include "play/gold/gold_level.h"
#include "play/gold/gold_piece.h"
#include "tests/fuzz/fuzz_bytes.h"

namespace {

using fuzzbytes::Check;

constexpr size_t kWordLimit = 259;

void CheckLevel(const GoldLevel& level) {
  Check(level.minSpeed >= 1);
  Check(level.delay >= 0);
  Check(level.allowedOnScreen >= 0 && level.allowedOnScreen <= kGoldPiecesPerKind * kGoldCartCount);
  Check(level.upAfter >= 1 && level.downAfter >= 1);
  Check(level.maxSpiders >= 0 && level.maxSpiders <= kGoldMaxSpiders);
  Check(level.spiderNotMissPercent >= 0 && level.spiderNotMissPercent <= 100);
}

void Play(const GoldData& data, uint32_t seed) {
  static std::array<CGoldPiece, kGoldPiecesPerKind * kGoldCartCount> pieces;
  static std::array<CGoldCartPiece, kGoldCartCount> carts;
  std::srand(seed);
  for (CGoldCartPiece& cart : carts) cart.Empty();
  for (size_t i = 0; i < pieces.size(); ++i) {
    pieces[i].MakeIdle();
    pieces[i].m_nKind = static_cast<int>(i % kGoldCartCount);
    pieces[i].m_pCart = &carts[i % kGoldCartCount];
  }
  CGoldLevelManager levels;
  levels.Setup(&data, pieces, carts, static_cast<int>(seed % 50) - 10);
  levels.SetRunning(true);
  for (int frame = 0; frame < 200; ++frame) {
    CGoldPiece* launched = levels.Launch();
    const GoldLevel& values = levels.Values();
    Check(levels.FallingCount() <= values.allowedOnScreen);
    if (launched != nullptr) {
      Check(launched->m_nSpeed == values.minSpeed ||
            (launched->m_nSpeed > values.minSpeed && launched->m_nSpeed < values.maxSpeed));
      // Every other launch is caught when its cart takes it, else lost.
      if (frame % 2 == 0 && launched->m_pCart->AddPiece(launched)) {
        levels.CountCatch();
      } else {
        launched->MakeIdle();
        levels.CountLoss();
      }
    }
    levels.CheckLevelChange();
    Check(levels.GetLevel() >= 1 && levels.GetLevel() <= static_cast<int>(data.levels.size()));
    for (const CGoldCartPiece& cart : carts) Check(cart.GetCount() <= cart.GetCapacity());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = fuzzbytes::OpenBytes(data, size);
  if (file == nullptr) return 0;
  GoldData catalogue;
  const std::string error = ReadGoldData(file, &catalogue);
  std::fclose(file);
  if (!error.empty()) return 0;
  Check(catalogue.numTypes >= kGoldCartCount);
  Check(catalogue.numAlternates >= 1 && catalogue.numAlternates <= kGoldMaxAlternates);
  Check(catalogue.numFrames >= 1 && catalogue.numFrames <= kGoldMaxFrames);
  Check(catalogue.piecesToFillCart >= 1 && catalogue.piecesToFillCart <= kGoldMaxCartCapacity);
  Check(catalogue.numLevels >= 1 && static_cast<int>(catalogue.levels.size()) == catalogue.numLevels);
  for (const GoldCartFiles& cart : catalogue.carts) {
    for (const std::string* word : {&cart.cart, &cart.front, &cart.third, &cart.load}) {
      Check(!word->empty() && word->size() <= kWordLimit);
    }
  }
  for (const GoldKind& kind : catalogue.kinds) {
    Check(!kind.name.empty() && kind.name.size() <= static_cast<size_t>(kGoldKindNameLength));
    Check(static_cast<int>(kind.alternates.size()) == catalogue.numAlternates);
    for (const std::string& picture : kind.alternates) Check(!picture.empty() && picture.size() <= kWordLimit);
    Check(!kind.drop.empty() && kind.drop.size() <= kWordLimit);
  }
  for (const GoldLevel& level : catalogue.levels) CheckLevel(level);
  Play(catalogue, static_cast<uint32_t>(size));
  return 0;
}
