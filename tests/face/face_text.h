// Texts the face game's pieces read, as open files.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace facetest {

using TextFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// `text` in a temporary file, open for reading from its start.
inline TextFile OpenText(const std::string& text) {
  TextFile file(std::tmpfile(), &std::fclose);
  std::fputs(text.c_str(), file.get());
  std::rewind(file.get());
  return file;
}

// A section of the catalogue: "#SECTION<n> #PICTURES ... #CHOPPED ...".
inline std::string SectionText(int number, const std::string& words, int wordCount, const std::string& pairs,
                               int pairCount) {
  return "#SECTION" + std::to_string(number) + "\n#PICTURES " + std::to_string(wordCount) + " " + words +
         "\n#CHOPPED " + std::to_string(pairCount) + " " + pairs + "\n";
}

}  // namespace facetest
