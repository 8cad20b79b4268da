/*
 * Reads the sections that can make puzzles and gives out their words at random, one at a time.
 * Selecting a section is the one place that changes the current index, and it clears the used
 * marks with it, so the marks match the current section's words.
 */
#include "play/face/face_word_list.h"

#include "common/debug_log.h"

int CFaceWordList::Load(std::FILE* file, int numSections) {
  m_Sections.clear();
  m_Refused.clear();
  for (int number = 1; number <= numSections; ++number) {
    FaceSection section;
    const std::string why = ReadFaceSection(file, number, &section);
    if (!why.empty()) {
      LogLine("CFaceWordList::Load - ", why);
      m_Refused.push_back(why);
      continue;
    }
    // Places in the list and catalogue numbers part here: with section 2 of 3 refused, index 1
    // holds number 3.
    m_Sections.push_back(std::move(section));
  }
  SelectIndex(0);
  return SectionCount();
}

void CFaceWordList::SelectIndex(int index) {
  m_nCurrent = index;
  // Without sections there is nothing to mark, and Section() would index an empty list.
  m_WordUsed.assign(m_Sections.empty() ? 0 : Section().words.size(), false);
}

void CFaceWordList::LoadSection(int number) {
  for (int i = 0; i < SectionCount(); ++i) {
    if (m_Sections[static_cast<std::size_t>(i)].number == number) {
      SelectIndex(i);
      return;
    }
  }
  SelectIndex(0);
}

int CFaceWordList::NextSection() {
  if (m_nCurrent + 1 >= SectionCount()) return 0;
  SelectIndex(m_nCurrent + 1);
  return 1;
}

int CFaceWordList::SectionNumber() const { return m_Sections.empty() ? 1 : Section().number; }

std::string CFaceWordList::NextWord(const RandomSource& random) {
  if (m_Sections.empty()) return {};
  const std::vector<std::string>& words = Section().words;
  for (;;) {
    std::vector<int> free;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (!m_WordUsed[i]) free.push_back(static_cast<int>(i));
    }
    if (free.empty()) return {};
    int r = random() % static_cast<int>(free.size());
    if (r < 0) r += static_cast<int>(free.size());
    const auto index = static_cast<std::size_t>(free[static_cast<std::size_t>(r)]);
    // Marked before the spelling test: a word no pair spells is used up too, so each pass leaves
    // one fewer and the loop ends.
    m_WordUsed[index] = true;
    if (FindSpellingPair(Section(), words[index]) >= 0) return words[index];
    LogLine("CFaceWordList::NextWord - no start and end spell ", words[index], "; skipped");
  }
}

std::string CFaceWordList::WordByName(const std::string& word) {
  if (m_Sections.empty()) return {};
  const std::vector<std::string>& words = Section().words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == word && FindSpellingPair(Section(), word) >= 0) {
      m_WordUsed[i] = true;
      return word;
    }
  }
  return {};
}
