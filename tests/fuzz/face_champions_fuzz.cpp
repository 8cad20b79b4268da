// Reads any bytes as the face game's champions board "facehs.dat". Beyond
// not crashing, checks what must hold for every input: five entries, names
// of at most 14 characters without blanks, and a board that comes back the
// same once written and read again, whole when the game could have written
// it.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

#include "play/face/face_champions.h"
#include "tests/fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzbytes::Check;
  FILE* file = fuzzbytes::OpenBytes(data, size);
  if (file == nullptr) return 0;
  FaceChampionBoard board;
  ReadChampions(file, &board);
  std::fclose(file);
  for (const FaceChampion& entry : board) {
    Check(entry.name.size() <= static_cast<size_t>(kFaceChampionNameLength));
    for (const char c : entry.name) Check(c != ' ' && c != '\n' && c != '\t' && c != '\r' && c != '\0');
  }
  // Written and read back: the same board.
  FILE* copy = std::tmpfile();
  if (copy == nullptr) return 0;
  Check(WriteChampions(copy, board));
  std::rewind(copy);
  FaceChampionBoard back;
  const std::string fault = ReadChampions(copy, &back);
  std::fclose(copy);
  Check(back == board);
  // A board the game itself writes (best first, no score below 0 or at the
  // clamp) reads whole.
  bool writable = true;
  for (size_t place = 0; place < board.size(); ++place) {
    const int score = board[place].score;
    if (score < 0 || score == 2147483647 || (place > 0 && score > board[place - 1].score)) writable = false;
    for (const char c : board[place].name) writable = writable && !std::iscntrl(static_cast<unsigned char>(c));
  }
  Check(!writable || fault.empty());
  return 0;
}
