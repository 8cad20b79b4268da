/*
 * Walks a scan format one character at a time against a stream. White space in the format skips a
 * run of white space, conversions go to the number and word readers, and other characters must
 * match exactly. The first failure ends the walk with the count so far, and a character that
 * differs from a literal is pushed back for the next scan to meet.
 */
#include "players/record/record_scan.h"

#include "common/tagged_text.h"

namespace {

// The white space of fscanf in the C locale: the blank, and tab, line feed,
// vertical tab, form feed and carriage return (9 to 13).
bool IsScanSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void SkipSpace(FILE* file) {
  int c = getc_unlocked(file);
  while (c != EOF && IsScanSpace(c)) c = getc_unlocked(file);
  if (c != EOF) std::ungetc(c, file);
}

}  // namespace

int ScanFormat(FILE* file, const char* format, std::initializer_list<ScanTarget> targets, bool* matched) {
  if (matched != nullptr) *matched = false;
  if (file == nullptr || format == nullptr) return 0;
  // getc_unlocked takes no lock itself, so the stream is locked once for the whole scan.
  StreamLock lock(file);
  const ScanTarget* target = targets.begin();
  int conversions = 0;
  for (const char* f = format; *f != '\0'; ++f) {
    if (IsScanSpace(static_cast<unsigned char>(*f))) {
      SkipSpace(file);
      continue;
    }
    if (f[0] == '%' && (f[1] == 'd' || f[1] == 's')) {
      const bool isNumber = f[1] == 'd';
      ++f;
      // Surplus conversions get null here and still consume their input.
      const ScanTarget* into = target != targets.end() ? target++ : nullptr;
      if (isNumber) {
        int value = 0;
        if (!ReadNextInt(file, &value)) return conversions;
        if (into != nullptr && into->number != nullptr) *into->number = value;
      } else {
        char discard[1];
        char* buffer = into != nullptr && into->word != nullptr ? into->word : discard;
        const std::size_t size = into != nullptr && into->word != nullptr ? into->wordSize : sizeof discard;
        if (ReadNextWord(file, buffer, size) == 0) return conversions;
      }
      ++conversions;
      continue;
    }
    // A literal character ("%%" is a literal "%").
    const char literal = (f[0] == '%' && f[1] == '%') ? *++f : *f;
    const int c = getc_unlocked(file);
    if (c == EOF) return conversions;
    if (c != static_cast<unsigned char>(literal)) {
      std::ungetc(c, file);
      return conversions;
    }
  }
  // White space closing a format also matches the end of the file, so a last line without a line
  // feed still counts as matched.
  if (matched != nullptr) *matched = true;
  return conversions;
}
