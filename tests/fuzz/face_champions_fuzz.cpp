// Reads any bytes as the face game's champions board "facehs.dat". Beyond
// not crashing, checks what must hold for every input: five entries, names
// of at most 14 characters without blanks, and a board that comes back the
// same once written and read again.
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
  ReadChampions(copy, &back);
  std::fclose(copy);
  Check(back == board);
  return 0;
}
