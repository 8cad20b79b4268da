// A bounded reader of scan formats, for files written with printf formats
// and read back with the same format, as fscanf reads them: white space in
// the format matches any run of white space in the file (none included), any
// other character must match the next character of the file, "%d" reads a
// number and "%s" a word. The first mismatch ends the scan with the offending
// character left unread, so the next scan starts there. Unlike fscanf, "%s"
// never writes past its buffer and "%d" never overflows.
#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>

// Where one conversion of a format goes: "%d" into `number`, "%s" into
// `word` (at most wordSize-1 characters and a zero; the rest of a longer word
// is read and dropped). A null target reads and discards.
struct ScanTarget {
  int* number = nullptr;
  char* word = nullptr;
  std::size_t wordSize = 0;

  ScanTarget(int* n) : number(n) {}  // NOLINT: implicit so that lists of int* read naturally
  ScanTarget(char* w, std::size_t size) : word(w), wordSize(size) {}
};

// Scans `format` from the current position of `file`. Targets are used in
// order, one per conversion; a conversion without a target is discarded.
// Returns the number of conversions made (fields stored so far stay stored);
// `matched` (when given) tells whether the whole format matched, which a
// format without conversions shows only there.
int ScanFormat(FILE* file, const char* format, std::initializer_list<ScanTarget> targets, bool* matched = nullptr);
