// Every catalogue reader on its demo catalogue and on damaged copies of it:
// cut short, random bytes, a number out of its range, a required tag
// missing. A damaged copy is told (a message naming the file, or the
// reader's own refusal that the game shows) unless the damage lies past
// everything the reader needs for what it reads, where silence is right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/bad_file.h"
#include "painting/composit/composit_data.h"
#include "play/dibview/dibview_list.h"
#include "play/fourrow/fourrow_computer.h"
#include "play/picmatch/picmatch_catalogue.h"
#include "play/sort/sort_catalogue.h"
#include "players/chart/chart_file.h"
#include "players/hub/nav_scene_file.h"
#include "players/record/brain_sections.h"
#include "words/crossword/cross_difficulty.h"
#include "words/namegame/name_data.h"
#include "words/wordmaker/fw_row.h"

namespace {

// What a reader said of a file: the message boxes it showed and the refusal
// it returned for the game to show ("" when none).
struct Told {
  std::string boxes;
  std::string refusal;
  bool Any() const { return !boxes.empty() || !refusal.empty(); }
};

struct Reader {
  const char* name;
  const char* demo;      // the demo catalogue, under the build folder
  const char* fileName;  // how its messages name it
  std::function<std::string(FILE*)> read;  // returns a refusal, or ""
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Told ReadThrough(const Reader& reader, const std::string& text) {
  ForgetBadFileNoticesForTests();
  FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  testing::internal::CaptureStderr();
  Told told;
  told.refusal = reader.read(file);
  std::string err = testing::internal::GetCapturedStderr();
  std::fclose(file);
  for (std::size_t at = err.find("message box: "); at != std::string::npos; at = err.find("message box: ", at + 1)) {
    told.boxes += err.substr(at, err.find('\n', at) - at) + "\n";
  }
  return told;
}

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"brain", "data/brain/english/brain.dat", "brain.dat",
       [](FILE* f) {
         for (int b = 1; b <= 3; ++b) ReadBrainSections(f, b);
         return std::string();
       }},
      {"chart", "data/chart/english/chart.dat", "chart.dat",
       [](FILE* f) {
         ReadChartLayout(f, "chart.dat");
         return std::string();
       }},
      {"chart of the third brain", "data/chart/english/chart2.dat", "chart2.dat",
       [](FILE* f) {
         ReadChartLayout(f, "chart2.dat");
         return std::string();
       }},
      {"composition", "data/composit/english/composit.dat", "composit.dat",
       [](FILE* f) {
         CBadFileNotice notice(kCompositionDataName);
         const CompositionData data = ReadCompositionData(f, &notice);
         // Every scene the demo holds must be on the board.
         for (const SceneData& scene : data.scenes) {
           if (!scene.usable) return std::string("a scene left out");
         }
         return std::string();
       }},
      {"nav", "data/nav/english/nav.dat", "nav.dat",
       [](FILE* f) {
         // Every scene the hub enters.
         std::string refusal;
         for (const char* scene : {"#HALL", "#HALLWITHSHIP", "#SHIP", "#SHIPWITHTOWN", "#CABIN", "#TOWN", "#MILL",
                                   "#MILLMINE", "#MINE", "#MINENOTE", "#STORE", "#SALOON"}) {
           NavScenePictures pictures;
           if (!ReadNavScenePictures(f, scene, &pictures)) refusal = std::string("no pictures for ") + scene;
           ReadNavSceneSpots(f, scene);
         }
         return refusal;
       }},
      {"wordmaker settings", "data/fw/english/param.dat", "param.dat",
       [](FILE* f) {
         ReadFWSettings(f, "param.dat");
         return std::string();
       }},
      {"wordmaker words", "data/fw/english/words.dat", "words.dat",
       [](FILE* f) {
         // Game by game, as they are played.
         std::string refusal;
         for (int game = 1; game <= kFWGames && refusal.empty(); ++game) {
           refusal = DescribeFWWordsError(ReadFWGameWords(f, game), game, "words.dat");
         }
         return refusal;
       }},
      {"crossword difficulty", "data/cross/english/diff.dat", "cross",
       [](FILE* f) {
         CrossDifficultyFile data;
         ReadCrossDifficultyFile(f, data);
         return std::string();
       }},
      {"four in a row difficulty", "data/fourrow/english/diff.dat", "fourrow",
       [](FILE* f) {
         const FourRowDifficultyCounts counts = ReadFourRowDifficultyCounts(f, kFourRowDifficultyFile);
         FourRowLevelFlags flags;
         for (int level = 1; level <= std::min(counts.levels, 10); ++level) {
           ReadFourRowLevel(f, level, &flags, kFourRowDifficultyFile);
         }
         return std::string();
       }},
      {"picture viewer", "data/dibview/english/dibview.dat", "dibview.dat",
       [](FILE* f) {
         const DibViewList list = ReadDibViewList(f, "dibview.dat");
         return list.status == DibViewList::Status::kRead ? std::string() : std::string("no pictures");
       }},
      {"picture puzzle", "data/picmatch/english/picmatch.dat", "picmatch.dat",
       [](FILE* f) {
         // Puzzle by puzzle, as they are played.
         std::string refusal;
         for (int n = 1; n <= 9 && refusal.empty(); ++n) {
           int current = n;
           PicMatchCatalogue catalogue;
           refusal = ReadPicMatchCatalogue(f, &current, &catalogue, "picmatch.dat");
         }
         return refusal;
       }},
      {"sorting machine", "data/sort/english/sort.dat", "sort.dat",
       [](FILE* f) {
         std::string refusal;
         for (int n = 1; n <= 6 && refusal.empty(); ++n) {
           int current = n;
           SortCatalogue catalogue;
           refusal = ReadSortCatalogue(f, &current, &catalogue, "sort.dat");
         }
         return refusal;
       }},
      {"name game", "data/name/english/name.dat", "name.dat",
       [](FILE* f) {
         // Continent by continent, as they are played.
         const NameWorldData world = ReadNameWorld(f);
         std::string problem;
         for (int number = 1; number <= 2 && problem.empty(); ++number) {
           NameContinent continent;
           ReadNameContinent(f, world, number, continent, problem);
         }
         return problem;
       }},
  };
  return readers;
}

class DamagedCatalogue : public testing::TestWithParam<std::size_t> {
 protected:
  const Reader& reader() const { return Readers()[GetParam()]; }
  std::string Demo() const {
    const std::string text = ReadText(reader().demo);
    EXPECT_FALSE(text.empty()) << reader().demo;
    return text;
  }
  void ExpectTold(const std::string& text, const std::string& what) const {
    const Told told = ReadThrough(reader(), text);
    EXPECT_TRUE(told.Any()) << reader().name << ", " << what << ": nothing was said";
    // A message box names the file, and there is one at most.
    if (!told.boxes.empty()) {
      EXPECT_NE(told.boxes.find(reader().fileName), std::string::npos) << told.boxes;
      EXPECT_EQ(told.boxes.find('\n'), told.boxes.size() - 1) << "more than one message:\n" << told.boxes;
    }
  }
};

TEST_P(DamagedCatalogue, TheDemoCatalogueReadsWithoutAWord) {
  const Told told = ReadThrough(reader(), Demo());
  EXPECT_FALSE(told.Any()) << told.boxes << told.refusal;
}

TEST_P(DamagedCatalogue, ACutCopyIsToldUnlessTheCutFallsInTheLastWord) {
  const std::string demo = Demo();
  // A cut inside the last word leaves a shorter word, which no reader can
  // tell from a whole one: that silence is right. Any cut before it loses a
  // field some reading needs.
  const std::size_t end = demo.find_last_not_of(" \t\r\n") + 1;
  const std::size_t lastWord = demo.find_last_of(" \t\r\n", end - 1) + 1;
  for (const std::size_t cut : {std::size_t{0}, std::size_t{10}, demo.size() / 4, demo.size() / 2, demo.size() * 3 / 4,
                                lastWord - 1}) {
    if (cut >= lastWord) continue;
    ExpectTold(demo.substr(0, cut), "cut at " + std::to_string(cut) + " of " + std::to_string(demo.size()));
  }
}

TEST_P(DamagedCatalogue, RandomBytesAreTold) {
  std::srand(64);
  for (int run = 0; run < 3; ++run) {
    std::string bytes(300 + 200 * run, '\0');
    for (char& c : bytes) c = static_cast<char>(std::rand() % 256);
    ExpectTold(bytes, "random bytes " + std::to_string(run));
  }
}

TEST_P(DamagedCatalogue, EachRequiredTagMissingIsTold) {
  const std::string demo = Demo();
  // Every tag of the demo catalogue, each removed in turn (its first place).
  std::vector<std::string> tags;
  for (std::size_t at = demo.find('#'); at != std::string::npos; at = demo.find('#', at + 1)) {
    const std::size_t end = demo.find_first_of(" \t\r\n", at);
    const std::string tag = demo.substr(at, end - at);
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  }
  // Tags a reader may do without, or that only sections it does not read hold.
  const std::vector<std::string> optional = {
      "#NAROWS", "#NASUMCOLS", "#NAPERCENTCOLS",                     // chart: no cells left empty
      "#ASSIGN_LOWER_SCORE_TO_SHORTER_WORDS", "#ALWAYS_COMPLETE_IF_ONE_LETTER_MISSING",
      "#IF_TWO_LETTERS_MISSING_THEN_DONT_USE_LETTER_IF_OPPONENT_CAN_COMPLETE",
      "#IF_THREE_LETTERS_MISSING_THEN_DONT_USE_LETTER_IF_OPPONENT_CAN_COMPLETE",
      "#USE_LETTER_IF_PLAYER_CAN_COMPLETE",                          // crossword: a switch keeps its value
      "#COMPLETELY_RANDOM", "#ALWAYS_BLOCK_OPPONENT_IF_ONE_TILE_LEFT", "#IF_CAN_WIN_THEN_WIN",
      "#PICK_POSITION_THAT_PRODUCE_LONGEST_SEQUENCE", "#RANDOM_PERCENT_CHANCE",  // four in a row: likewise
      "#SOUNDEF",                                                    // sections of scenes and continents
      "#LEFT", "#TOP", "#WORLD", "#LEFTX", "#TOPY",                  // name game: places keep their defaults
  };
  for (const std::string& tag : tags) {
    if (std::find(optional.begin(), optional.end(), tag) != optional.end()) continue;
    const std::size_t at = demo.find(tag);
    if (std::string(reader().name) == "nav" && demo.find("#HALL") > at) continue;  // another scene's
    if (std::string(reader().name) == "nav" && tag != "#HALL" && demo.find('#', demo.find("#HALL") + 1) != at &&
        demo.find("#BGR", demo.find("#HALL")) != at && demo.find("#NUMSPOTS", demo.find("#HALL")) != at &&
        demo.find("#SPOTS", demo.find("#HALL")) != at) {
      continue;  // a tag of a later scene
    }
    std::string damaged = demo;
    damaged.replace(at, tag.size(), "#XX");
    ExpectTold(damaged, "without " + tag);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, DamagedCatalogue, testing::Range<std::size_t>(0, Readers().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           std::string name = Readers()[info.param].name;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

// Numbers out of their range, one table: the reader, the number's place,
// what it becomes.
TEST(DamagedCatalogueNumbers, ANumberOutOfItsRangeIsTold) {
  struct Case {
    const char* reader;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"composition", "#HOME bitmap\\composit\\home4.jpg 90", "#HOME bitmap\\composit\\home4.jpg 99999"},
      {"composition", "#LEFTX 114", "#LEFTX -7"},
      {"composition", "#NUMOBJECTS 2", "#NUMOBJECTS 99999"},
      {"composition", "#NUMCLICKABLES 1", "#NUMCLICKABLES -7"},
      {"composition", "#DELTAPERCENTINCREMENT 10", "#DELTAPERCENTINCREMENT 0"},
      {"composition", "#MSGCTDN 3", "#MSGCTDN 99999"},
      {"brain", "#NUMGAMES 4", "#NUMGAMES 900"},
      {"brain", "#NUMGAMES 4", "#NUMGAMES -1"},
      {"chart", "#NUMGAMES 10", "#NUMGAMES 99"},
      {"chart", "#COL 1", "#COL 40"},
      {"chart", "#ROWS 2 1 3", "#ROWS 2 1 300"},
      {"chart", "#WIDTH 38", "#WIDTH 99999999"},
      {"nav", "#NUMSPOTS", "#NUMSPOTS 11 #X"},
      {"wordmaker settings", "#BLOCKONTOPSPEED 5", "#BLOCKONTOPSPEED 500"},
      {"wordmaker settings", "#GRIDCOLOR 150", "#GRIDCOLOR 999"},
      {"wordmaker settings", "#NORMALFALLSPEED 3.0", "#NORMALFALLSPEED 0.0"},
      {"crossword difficulty", "#NUMDIFFICULTIES 3", "#NUMDIFFICULTIES 0"},
      {"crossword difficulty", "#UPAFTERWININGTHISMANYCONSECUTIVETIMES 2", "#UPAFTERWININGTHISMANYCONSECUTIVETIMES -5"},
      {"four in a row difficulty", "#NUMDIFFICULTIES 4", "#NUMDIFFICULTIES 0"},
      {"four in a row difficulty", "#RANDOM_PERCENT_CHANCE 100", "#RANDOM_PERCENT_CHANCE 1000"},
      {"picture puzzle", "#NUMPUZZLES 9", "#NUMPUZZLES 0"},
      {"picture puzzle", "#NUMPUZZLES 9", "#NUMPUZZLES 90"},
      {"picture puzzle", "ROWS 2", "ROWS 99"},
      {"sorting machine", "#NUMITEMS 6", "#NUMITEMS 60"},
      {"sorting machine", "COLS 3", "COLS 9"},
      {"picture viewer", "#NUMDIBS 3", "#NUMDIBS 30"},
      {"name game", "#NUMNAMES", "#NUMNAMES 99 #X"},
      {"name game", "#NUMAREAS", "#NUMAREAS 11 #X"},
  };
  for (const Case& c : cases) {
    const auto reader = std::find_if(Readers().begin(), Readers().end(),
                                     [&c](const Reader& r) { return std::string(r.name) == c.reader; });
    ASSERT_NE(reader, Readers().end()) << c.reader;
    std::string text = ReadText(reader->demo);
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.reader << ": " << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    const Told told = ReadThrough(*reader, text);
    EXPECT_TRUE(told.Any()) << c.reader << ": " << c.to;
    if (!told.boxes.empty()) {
      EXPECT_NE(told.boxes.find(reader->fileName), std::string::npos) << told.boxes;
    }
  }
}

// A file reported once is not reported again in the same run, however often
// it is read (the hub reads nav.dat at every scene).
TEST(DamagedCatalogueNumbers, AFileIsToldOnce) {
  const Reader& nav = *std::find_if(Readers().begin(), Readers().end(),
                                    [](const Reader& r) { return std::string(r.name) == "nav"; });
  ForgetBadFileNoticesForTests();
  std::string boxes;
  for (int i = 0; i < 3; ++i) {
    FILE* file = std::tmpfile();
    std::fputs("garbage", file);
    std::rewind(file);
    testing::internal::CaptureStderr();
    nav.read(file);
    boxes += testing::internal::GetCapturedStderr();
    std::fclose(file);
  }
  EXPECT_EQ(boxes.find("message box"), boxes.rfind("message box")) << boxes;
  EXPECT_NE(boxes.find("The data file nav.dat cannot be used as it stands: the tag #HALL is missing."),
            std::string::npos)
      << boxes;
}

}  // namespace
