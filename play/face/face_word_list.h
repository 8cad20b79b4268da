// CFaceWordList: the playable sections of the catalogue and the words of
// the current one. A word comes once per section; after the last word of a
// section the next section starts, after the last section the first.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "play/face/face_data.h"
#include "shell/game/random_draw.h"

class CFaceWordList {
 public:
  // Reads every section of the catalogue ("#NUMSECTIONS" of them); a section
  // that cannot make puzzles is left out and its reason kept. Starts on the
  // first section left. The number of sections left.
  int Load(std::FILE* file, int numSections);
  // Why sections were left out, one line each.
  const std::vector<std::string>& Refused() const { return m_Refused; }
  int SectionCount() const { return static_cast<int>(m_Sections.size()); }

  // The section numbered `number` as the catalogue numbers it; the first
  // section when there is none of that number.
  void LoadSection(int number);
  void FirstSection() { SelectIndex(0); }
  // The next section: 0, staying, after the last.
  int NextSection();
  int SectionNumber() const;
  const FaceSection& Section() const { return m_Sections[static_cast<std::size_t>(m_nCurrent)]; }

  // A random word of the section not yet used, marked used; empty when all
  // are. Words no pair spells are skipped (with a log line).
  std::string NextWord(const RandomSource& random);
  // `word` when the section has it, marked used; empty otherwise.
  std::string WordByName(const std::string& word);

 private:
  void SelectIndex(int index);

  std::vector<FaceSection> m_Sections;
  std::vector<std::string> m_Refused;
  int m_nCurrent = 0;
  std::vector<bool> m_WordUsed;
};
