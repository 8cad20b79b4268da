// The kinds of picture and script the activity screens need, made by the
// generator into a scratch set and checked line by line: each kind as drawn
// passes, each kind drawn wrongly is reported by name; and the table check
// that every name is listed once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "demo/generator/drawing_style.h"
#include "demo/generator/glyph_strip.h"
#include "demo/generator/index_pictures.h"
#include "demo/generator/media_maker.h"
#include "demo/generator/picture_files.h"
#include "demo/set/demo_media_table.h"
#include "demo/set/demo_set_check.h"
#include "demo/set/media_text.h"
#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "display/sprites/letter.h"
#include "tests/demo/demo_set_fixture.h"
#include "tests/display/raster_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using demoset::MediaFile;
using demoset::MediaKind;

// The lines of the scratch set, one or two of each new kind.
const MediaFile kLetters{"bitmap\\kinds\\letters.jpg", MediaKind::kLabelStrip, 48, 56, 5, "A|B|cat|Zz|."};
// Glyph strips leave the width at 0, because it follows from the glyphs; the tests take each
// glyph's place from LayOutGlyphStrip. The height includes two rows above the glyphs, so 24 here
// gives glyphs 22 high.
const MediaFile kGreenFont{"bitmap\\kinds\\letter.jpg", MediaKind::kGlyphStrip, 0, 24, 69, "0 255 0"};
const MediaFile kBlackFont{"bitmap\\kinds\\black.jpg", MediaKind::kGlyphStrip, 0, 16, 53, "0 0 0"};
const MediaFile kWhiteFont{"bitmap\\kinds\\white.jpg", MediaKind::kGlyphStrip, 0, 30, 70, "255 255 255"};
// Rectangles are x, y, width and height, so "10 10 40 30" covers x 10 to 49 and y 10 to 39. The
// value 255 belongs to the label alone, since the parser refuses a label that shares a value with
// the ground or a region.
const MediaFile kMask{"bitmap\\kinds\\mask.png", MediaKind::kIndexPng, 160, 120, 0,
                      "ground 0; rect 10 10 40 30: 3; poly 80 10 150 20 120 100: 7; rect 20 60 30 30: 12;"
                      "label 255: Hot spots"};
const MediaFile kPage{"bitmap\\kinds\\page.bmp", MediaKind::kBmpPage, 320, 240, 0, "Page one|A fox and a box"};
const MediaFile kWalk{"flic\\kinds\\walk.flc", MediaKind::kFlic, 64, 48, 8, "Walk"};
// The script depends on two other files of the set, the animation and the sound it names. Its
// frame numbers count from 0, so 3 and 5 both fall inside the 8 frames of kWalk.
const MediaFile kWalkScript{"flic\\kinds\\walk.fls", MediaKind::kFlicScript, 0, 0, 0,
                            "flic\\kinds\\walk.flc|at 100 40|transparent 0|audio\\kinds\\pop.wav 3|none 5"};
const MediaFile kPop{"audio\\kinds\\pop.wav", MediaKind::kEffect, 250, 0, 0, "pop"};

// A scratch set: files made from lines, or written as a test spoils them.
class ScratchSet {
 public:
  ScratchSet() : dir_("demo-kinds") {}
  const fs::path& Path() const { return dir_.Path(); }
  // The names in the lines use backslashes and SetRelativePath turns one into a path below the
  // scratch folder. Make, Write and the tests all go through here, so they agree on where a line's
  // file is.
  fs::path PathOf(const MediaFile& line) const { return dir_.Path() / demoset::SetRelativePath(line.name); }

  // The file of `made` (by default the line itself) where `line`'s file goes.
  void Make(const MediaFile& line, const MediaFile* made = nullptr) const {
    // The generator answers a line it refuses with no bytes and a reason in `error`. The assertion
    // then leaves Make before anything is written, but it does not stop the calling test, which
    // goes on without the new file.
    std::string error;
    // The contents come from `made`, the place from `line`. Make(kMask, &card) thus puts a JPG
    // where mask.png belongs, and the check of kMask then sees a file that does not fit its line.
    const std::vector<uint8_t> bytes = demogen::MakeMediaFile(made ? *made : line, dir_.Path().string(), &error);
    ASSERT_FALSE(bytes.empty()) << line.name << ": " << error;
    Write(line, bytes);
  }
  void Write(const MediaFile& line, const std::vector<uint8_t>& bytes) const {
    const fs::path path = PathOf(line);
    // An output stream does not create folders, so the parent, such as flic/kinds, has to exist
    // before the file is opened.
    fs::create_directories(path.parent_path());
    // Truncating lets a spoiled file replace the sound one completely, with no tail of a longer
    // earlier file left behind. Binary mode keeps the bytes from being changed as line ends.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> Check(const MediaFile& line) const { return demoset::CheckSetFile(dir_.Path(), line); }

 private:
  testsupport::TempDir dir_;
};

// `line` with another text.
MediaFile WithText(MediaFile line, const char* text) {
  // `line` is a copy, so the shared constant keeps its text. Name, kind, size and frame count stay
  // the same, which makes the text the one difference between the two lines.
  line.text = text;
  return line;
}

// The whole report line must match, with its numbers and quotes. Further problems beside it are
// accepted, because one spoiling can upset several glyphs or regions at once.
void ExpectReported(const std::vector<std::string>& problems, const std::string& expected) {
  EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end())
      << "expected: " << expected << "\nreported:\n"
      << demotest::Lines(problems);
}

// Names are compared without regard to case, and the report uses the first spelling met. A group
// is named once for each time it lists the name: b.wav stands once in common and twice in
// words/brain, which gives 3 times and words/brain twice. The c.wav listed once must not appear.
TEST(DemoMediaTable, ANameListedTwiceIsReported) {
  const MediaFile common[] = {{"bitmap\\common\\a.jpg", MediaKind::kPicture, 10, 10, 0, "a"},
                              {"audio\\b.wav", MediaKind::kVoice, 0, 0, 0, "b"}};
  const MediaFile signin[] = {{"BITMAP\\Common\\A.JPG", MediaKind::kPicture, 10, 10, 0, "a"},
                              {"audio\\c.wav", MediaKind::kVoice, 0, 0, 0, "c"}};
  const MediaFile brain[] = {{"audio\\b.wav", MediaKind::kVoice, 0, 0, 0, "b"},
                             {"audio\\B.WAV", MediaKind::kVoice, 0, 0, 0, "b"}};
  const demoset::MediaGroup once[] = {{"common", common}};
  EXPECT_TRUE(demoset::DoubledNames(once).empty());
  const demoset::MediaGroup groups[] = {{"common", common}, {"signin", signin}, {"words/brain", brain}};
  EXPECT_EQ(demoset::DoubledNames(groups),
            (std::vector<std::string>{"bitmap\\common\\a.jpg: listed twice (common, signin)",
                                      "audio\\b.wav: listed 3 times (common, words/brain, words/brain)"}));
}

TEST(DemoMediaTable, TheSetsGroupsListEachNameOnce) {
  EXPECT_TRUE(demoset::DoubledNames(demoset::DemoMediaGroups()).empty())
      << demotest::Lines(demoset::DoubledNames(demoset::DemoMediaGroups()));
  // The groups and the flat list must hold the same number of lines, so a group left out of
  // DemoMediaFiles, or counted twice there, shows up here.
  size_t lines = 0;
  for (const demoset::MediaGroup& group : demoset::DemoMediaGroups()) lines += group.files.size();
  EXPECT_EQ(lines, demoset::DemoMediaFiles().size());
}

TEST(DemoMediaKinds, EachKindAsDrawnPassesTheCheck) {
  ScratchSet set;
  // All files are made before the first check, because the check of the script also looks for the
  // files it names. Checking within this loop would tie the result to the order of the lines.
  for (const MediaFile* line : {&kLetters, &kGreenFont, &kBlackFont, &kWhiteFont, &kMask, &kPage, &kWalk, &kWalkScript,
                                &kPop}) {
    set.Make(*line);
  }
  for (const MediaFile* line : {&kLetters, &kGreenFont, &kBlackFont, &kWhiteFont, &kMask, &kPage, &kWalk, &kWalkScript,
                                &kPop}) {
    SCOPED_TRACE(line->name);
    EXPECT_TRUE(set.Check(*line).empty()) << demotest::Lines(set.Check(*line));
  }
  EXPECT_EQ(demoset::CountDrawnFrames(set.PathOf(kLetters)), 5);
}

// A spoiling of one line's file and the line of the report that names it.
struct Spoiled {
  // `line` is the sound line the file is checked against. The pointer and whatever `spoil`
  // captures by reference must stay alive until CheckSpoiled returns, which holds for the
  // constants and the locals of the calling test.
  const char* what;
  const MediaFile* line;
  std::function<void(const ScratchSet&)> spoil;
  std::string expected;
};

void CheckSpoiled(const std::vector<Spoiled>& cases, const std::vector<const MediaFile*>& alsoMade = {}) {
  for (const Spoiled& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a scratch set of its own, so one spoiling cannot hide or cause the
    // report of the next.
    ScratchSet set;
    for (const MediaFile* other : alsoMade) set.Make(*other);
    set.Make(*c.line);
    // The file must pass before it is spoiled; otherwise the expected report could come from a
    // fault that was there already. A failure here ends CheckSpoiled, so the cases after it do not
    // run.
    ASSERT_TRUE(set.Check(*c.line).empty()) << "sound before the spoiling:\n" << demotest::Lines(set.Check(*c.line));
    c.spoil(set);
    ExpectReported(set.Check(*c.line), c.expected);
  }
}

TEST(DemoMediaKinds, LabelStripsShowEachFramesLabel) {
  // The empty part between the two bars still counts as a label. The generator therefore draws
  // five frames and leaves the second blank, and the report counts frames from 1.
  const MediaFile missing = WithText(kLetters, "A||cat|Zz|.");
  // The same three letters in another order, so a check that merely looked for ink or for the
  // right letters would let it pass.
  const MediaFile swapped = WithText(kLetters, "A|B|act|Zz|.");
  // The closing bar matters: it leaves an empty fifth label, so the strip is made with a blank
  // last frame. Without the bar there are four labels and the generator refuses the line, as with
  // short4 below.
  const MediaFile noStop = WithText(kLetters, "A|B|cat|Zz|");
  CheckSpoiled({
      {"a frame without its label", &kLetters, [&](const ScratchSet& s) { s.Make(kLetters, &missing); },
       "bitmap\\kinds\\letters.jpg: frame 2 does not show \"B\""},
      {"a frame with another label", &kLetters, [&](const ScratchSet& s) { s.Make(kLetters, &swapped); },
       "bitmap\\kinds\\letters.jpg: frame 3 does not show \"cat\""},
      {"a full stop left out", &kLetters, [&](const ScratchSet& s) { s.Make(kLetters, &noStop); },
       "bitmap\\kinds\\letters.jpg: frame 5 does not show \".\""},
  });
  // A line short of a label: the generator refuses it, and a file made
  // before the line changed is reported.
  const MediaFile short4 = WithText(kLetters, "A|B|cat|Zz");
  std::string error;
  EXPECT_TRUE(demogen::MakeMediaFile(short4, "/tmp", &error).empty());
  EXPECT_EQ(error, "a label strip has a label for each of its 5 frames");
  // The file is the sound strip of five frames and the line is what is short, so the problem has
  // to be found by comparing the line's labels with its frame count.
  ScratchSet set;
  set.Make(kLetters);
  ExpectReported(set.Check(short4), "bitmap\\kinds\\letters.jpg: 4 labels for 5 frames");
}

TEST(DemoMediaKinds, GlyphStripsCutByCLetter) {
  const auto layout = demogen::LayOutGlyphStrip(kGreenFont);
  ASSERT_TRUE(layout);
  // Glyph 'K' (index 10): its marker run broken after one pixel.
  const int k = 10;
  // The expected reports name glyphs by character while the layout is read by index, so the two
  // must agree before the spoilings mean anything.
  ASSERT_EQ(demogen::GlyphCharacter(k), 'K');
  // Draws the sound strip again, lets `change` alter its pixels and writes the result in place of
  // the file. The layout stays as it was, so positions taken from `layout` still point at the
  // right glyphs.
  auto redraw = [](const ScratchSet& s, const std::function<void(demogen::Canvas&)>& change) {
    std::string error;
    auto canvas = demogen::DrawGlyphStrip(kGreenFont, &error);
    ASSERT_TRUE(canvas) << error;
    change(*canvas);
    s.Write(kGreenFont, demogen::EncodeJpeg(*canvas, 100, true));
  };
  const int left = layout->lefts[k], width = layout->widths[k];
  const int x = layout->lefts[22];  // 'W'
  CheckSpoiled({
      {"a marker run broken", &kGreenFont,
       [&](const ScratchSet& s) { redraw(s, [&](demogen::Canvas& c) { c.Set(left + 1, 1, {255, 0, 255}); }); },
       "bitmap\\kinds\\letter.jpg: glyph 'K' is 1 wide, " + std::to_string(width) + " expected"},
      {"a glyph rubbed out", &kGreenFont,
       [&](const ScratchSet& s) {
         // The fill starts at row 2 and spares the marker row. The glyph keeps its right width and
         // is reported as empty, not as too narrow.
         redraw(s, [&](demogen::Canvas& c) { c.FillRect(x, 2, layout->widths[22], c.Height() - 2, {0, 0, 0}); });
       },
       "bitmap\\kinds\\letter.jpg: glyph 'W' is empty"},
      {"the marker line gone", &kGreenFont,
       [&](const ScratchSet& s) {
         // With all of row 1 magenta no run has any length. The case looks for the report of the
         // first glyph, 'A', among those this causes.
         redraw(s, [](demogen::Canvas& c) { c.FillRect(0, 1, c.Width(), 1, {255, 0, 255}); });
       },
       // Every glyph is then an empty run where its marks should be.
       "bitmap\\kinds\\letter.jpg: glyph 'A' is 0 wide, " + std::to_string(layout->widths[0]) + " expected"},
  });
  // A line CLetter cannot load from: the generator refuses it and the
  // check names it.
  MediaFile sixty = kGreenFont;
  sixty.frames = 60;
  std::string error;
  EXPECT_TRUE(demogen::MakeMediaFile(sixty, "/tmp", &error).empty());
  EXPECT_NE(error.find("53, 63, 69 or 70"), std::string::npos) << error;
  ScratchSet set;
  // The strip on disk is a sound one of 69 glyphs; the line asking for 60 is what is wrong. The
  // check has to reject the line itself instead of measuring the file by it.
  set.Make(kGreenFont);
  ExpectReported(set.Check(sixty),
                 "bitmap\\kinds\\letter.jpg: not a glyph strip's line (53, 63, 69 or 70 glyphs, a key colour \"R G B\")");
}

TEST(DemoMediaKinds, AGlyphStripsInkIsItsSecondColour) {
  // Two fonts cut from the same marker line, one of them red: the letters
  // differ only in their ink.
  const MediaFile red{"bitmap\\kinds\\red.jpg", MediaKind::kGlyphStrip, 0, 24, 53, "0 255 0|220 30 30"};
  std::string error;
  // The same line without its second colour, so both canvases share one layout and can be compared
  // pixel by pixel. They are compared as drawn, before any JPEG coding, which is why an exact ink
  // of 220 and 30 can be expected.
  const auto plain = demogen::DrawGlyphStrip(WithText(red, "0 255 0"), &error);
  const auto inked = demogen::DrawGlyphStrip(red, &error);
  ASSERT_TRUE(plain && inked) << error;
  int reds = 0, others = 0;
  // Glyph pixels begin at row 2, below the marker row, whose magenta would otherwise count as ink.
  for (int y = 2; y < inked->Height(); ++y) {
    for (int x = 0; x < inked->Width(); ++x) {
      // The key colour 0 255 0 has neither red nor blue, so a pixel with some of either is ink.
      // The red font must have ink in exactly the same places, as the assertion on the next line
      // demands.
      const bool inkHere = plain->At(x, y).r != 0 || plain->At(x, y).b != 0;
      ASSERT_EQ(inkHere, inked->At(x, y).r != 0) << x << ", " << y;
      if (!inkHere) continue;
      // The conditional picks which counter goes up: `reds` for the asked ink, `others` for any
      // other shade. A smoothed edge between ink and ground would land in `others`, which must
      // stay 0.
      ++(inked->At(x, y).r == 220 && inked->At(x, y).g == 30 ? reds : others);
    }
  }
  // Guards against two blank strips, which would agree at every pixel and prove nothing.
  EXPECT_GT(reds, 100);
  EXPECT_EQ(others, 0);
  ScratchSet set;
  set.Make(red);
  EXPECT_TRUE(set.Check(red).empty());
  // A second colour that cannot be read makes the whole text invalid; it does not fall back to the
  // font without its own ink.
  EXPECT_FALSE(demoset::ParseGlyphStripColours("0 255 0|red"));
}

TEST(DemoMediaKinds, IndexPngsHoldEachRegionsValue) {
  const auto map = demoset::ParseIndexMap(kMask.text, kMask.width, kMask.height, nullptr);
  ASSERT_TRUE(map);
  // The first pixel of the polygon, row by row.
  int polyX = -1, polyY = -1;
  // RegionAt counts regions from 0 in the order of the text, leaving out the ground, so the
  // polygon is region 1. Both loops stop once polyX is set, which keeps the topmost pixel and, in
  // its row, the leftmost. The check is expected to name that same pixel when the polygon's value
  // is wrong.
  for (int y = 0; y < kMask.height && polyX < 0; ++y) {
    for (int x = 0; x < kMask.width && polyX < 0; ++x) {
      if (demoset::RegionAt(*map, x, y) == 1) polyX = x, polyY = y;
    }
  }
  ASSERT_GE(polyX, 0);
  const MediaFile wrongRect = WithText(kMask, "ground 0; rect 10 10 40 30: 4; poly 80 10 150 20 120 100: 7;"
                                              "rect 20 60 30 30: 12; label 255: Hot spots");
  const MediaFile wrongPoly = WithText(kMask, "ground 0; rect 10 10 40 30: 3; poly 80 10 150 20 120 100: 8;"
                                              "rect 20 60 30 30: 12; label 255: Hot spots");
  // The indices as drawn, changed, written with the index palette's
  // stand-in (the check reads indices, not colours).
  auto rewrite = [](const ScratchSet& s, const std::function<void(std::vector<uint8_t>&)>& change) {
    const auto parsed = demoset::ParseIndexMap(kMask.text, kMask.width, kMask.height, nullptr);
    // Indices lie row by row, so pixel x, y is at y * 160 + x. The cases below use 70 * 160 + 30 =
    // 11230, the pixel 30,70 inside the last rectangle, and 119 * 160 + 2 = 19042, the pixel 2,119
    // on the bottom row of the ground.
    std::vector<uint8_t> indices = demogen::DrawIndexMap(*parsed, kMask.width, kMask.height);
    change(indices);
    s.Write(kMask, demogen::EncodeIndexedPng(indices, kMask.width, kMask.height, demogen::GeneralPalette()));
  };
  // It has the mask's name but another kind, so the generator writes a JPG under a .png name. The
  // report shows that the check goes by the file's contents, not by its ending.
  const MediaFile card{kMask.name, MediaKind::kPicture, 160, 120, 0, "mask"};
  CheckSpoiled({
      {"a rectangle of the wrong value", &kMask, [&](const ScratchSet& s) { s.Make(kMask, &wrongRect); },
       "bitmap\\kinds\\mask.png: rect 10 10 40 30 holds 4 at 10,10, 3 expected"},
      {"a polygon of the wrong value", &kMask, [&](const ScratchSet& s) { s.Make(kMask, &wrongPoly); },
       "bitmap\\kinds\\mask.png: poly 80 10 150 20 120 100 holds 8 at " + std::to_string(polyX) + "," +
           std::to_string(polyY) + ", 7 expected"},
      {"the label written over a region", &kMask,
       [&](const ScratchSet& s) { rewrite(s, [](std::vector<uint8_t>& i) { i[70 * 160 + 30] = 255; }); },
       "bitmap\\kinds\\mask.png: rect 20 60 30 30 holds 255 at 30,70, 12 expected"},
      {"a stray value on the ground", &kMask,
       [&](const ScratchSet& s) { rewrite(s, [](std::vector<uint8_t>& i) { i[119 * 160 + 2] = 9; }); },
       "bitmap\\kinds\\mask.png: the ground holds 9 at 2,119, 0 expected"},
      {"a card in place of the mask", &kMask,
       [&](const ScratchSet& s) { s.Make(kMask, &card); },
       "bitmap\\kinds\\mask.png: a jpg-baseline file, png-palette8 expected"},
  });
  // The label is there for people: written, in its own value, beside the
  // regions.
  const std::vector<uint8_t> drawn = demogen::DrawIndexMap(*map, kMask.width, kMask.height);
  EXPECT_GT(std::count(drawn.begin(), drawn.end(), 255), 50);
  std::string error;
  EXPECT_FALSE(demoset::ParseIndexMap("rect 0 0 10 10: 3; label 3: X", 20, 20, &error));
  EXPECT_EQ(error, "the label's value 3 is the ground's or a region's");
  // 15 + 10 = 25 goes past the picture's 20 pixels. The parser refuses such a rectangle instead of
  // clipping it, and its message replaces the one left in `error` by the call before.
  EXPECT_FALSE(demoset::ParseIndexMap("rect 15 15 10 10: 3", 20, 20, &error));
  EXPECT_EQ(error, "rect 15 15 10 10 does not fit the picture");
}

TEST(DemoMediaKinds, BmpPagesShowTheirLabel) {
  // An empty text still gives a page of the right format and size, so the missing label is the
  // fault to be found. The report quotes the line's text as written, bar included.
  const MediaFile blank = WithText(kPage, "");
  CheckSpoiled({
      {"a page without its label", &kPage, [&](const ScratchSet& s) { s.Make(kPage, &blank); },
       "bitmap\\kinds\\page.bmp: does not show \"Page one|A fox and a box\""},
      {"a JPG in place of the page", &kPage,
       [&](const ScratchSet& s) { s.Write(kPage, demogen::EncodeJpeg(demogen::DrawPicture(kPage))); },
       "bitmap\\kinds\\page.bmp: a jpg-baseline file, bmp8 expected"},
  });
}

TEST(DemoMediaKinds, AnAnimationCountingInRunsSaysItsCountAsItsLabel) {
  // A jar of 15 frames a candy: frames 30 to 44 all say "2", frame 45 "3",
  // large, with no number in the corner.
  const MediaFile jar{"flic\\t\\jar.flc", MediaKind::kFlic, 56, 56, 121, "jar|per 15"};
  // Collects the texts a frame is marked with, in the order they were drawn: the count first, then
  // the label. The count is the frame number divided by 15 and rounded down, so 30 and 44 both
  // give 2 and 45 gives 3.
  const auto count = [&jar](int frame) {
    const demogen::Canvas canvas = demogen::DrawMovingFrame(jar, frame);
    std::vector<std::string> texts;
    for (const demogen::TextMark& mark : canvas.TextMarks()) texts.push_back(mark.text);
    return texts;
  };
  EXPECT_EQ(count(30), (std::vector<std::string>{"2", "jar"}));
  EXPECT_EQ(count(44), count(30));
  EXPECT_EQ(count(45), (std::vector<std::string>{"3", "jar"}));
  EXPECT_GE(demogen::DrawMovingFrame(jar, 30).TextMarks()[0].pixelSize, demogen::kReadableTextSize);
  // Without runs each frame carries its number, apart from the label.
  const MediaFile plain{"flic\\t\\walk.flc", MediaKind::kFlic, 64, 48, 8, "candle"};
  // Frames are asked for from 0 but numbered from 1, so frame 2 carries "3". The number of marks
  // is asserted first because the lines after it index both of them.
  const demogen::Canvas frame = demogen::DrawMovingFrame(plain, 2);
  ASSERT_EQ(frame.TextMarks().size(), 2u);
  EXPECT_EQ(frame.TextMarks()[0].text, "3");
  EXPECT_EQ(frame.TextMarks()[0].use, demogen::TextUse::kFrameMark);
  // The corner number must leave the label free, so no part of the label may lie under other text.
  EXPECT_EQ(frame.TextMarks()[1].coveredByText, 0);
}

TEST(DemoMediaKinds, FlicScriptsCarryPositionTransparencyAndSounds) {
  // This line and the next two each differ from kWalkScript in a single item, so the report can be
  // tied to the position, the transparent index or the sound's frame.
  const MediaFile noPosition =
      WithText(kWalkScript, "flic\\kinds\\walk.flc|transparent 0|audio\\kinds\\pop.wav 3|none 5");
  const MediaFile opaque =
      WithText(kWalkScript, "flic\\kinds\\walk.flc|at 100 40|transparent -1|audio\\kinds\\pop.wav 3|none 5");
  const MediaFile later =
      WithText(kWalkScript, "flic\\kinds\\walk.flc|at 100 40|transparent 0|audio\\kinds\\pop.wav 4|none 5");
  // An animation of 8 frames has frames 0 to 7, so a sound at 8 is the first one too late.
  const MediaFile past = WithText(kWalkScript, "flic\\kinds\\walk.flc|at 100 40|audio\\kinds\\pop.wav 8");
  // run.flc is not made in these tests. The script is written all the same, and the report
  // compares the name it plays with the one in the line.
  const MediaFile other =
      WithText(kWalkScript, "flic\\kinds\\run.flc|at 100 40|transparent 0|audio\\kinds\\pop.wav 3|none 5");
  CheckSpoiled(
      {
          {"no position", &kWalkScript, [&](const ScratchSet& s) { s.Make(kWalkScript, &noPosition); },
           "flic\\kinds\\walk.fls: position none, 100 40 expected"},
          {"drawn opaque", &kWalkScript, [&](const ScratchSet& s) { s.Make(kWalkScript, &opaque); },
           "flic\\kinds\\walk.fls: transparent index -1, 0 expected"},
          {"a sound a frame late", &kWalkScript, [&](const ScratchSet& s) { s.Make(kWalkScript, &later); },
           "flic\\kinds\\walk.fls: sounds audio\\kinds\\pop.wav 4, none 5, audio\\kinds\\pop.wav 3, none 5 expected"},
          {"another animation", &kWalkScript, [&](const ScratchSet& s) { s.Make(kWalkScript, &other); },
           "flic\\kinds\\walk.fls: plays flic\\kinds\\run.flc, flic\\kinds\\walk.flc expected"},
          {"its sound missing", &kWalkScript, [&](const ScratchSet& s) { fs::remove(s.PathOf(kPop)); },
           "audio\\kinds\\pop.wav: named in flic\\kinds\\walk.fls, missing"},
      },
      {&kWalk, &kPop});
  // A line whose sound falls past the animation's last frame.
  ScratchSet set;
  // `past` has the same name as kWalkScript, so it becomes walk.fls in this set. The animation and
  // the sound are made as well, so that the sound's frame is what remains to be reported.
  for (const MediaFile* line : {&kWalk, &kPop, &past}) set.Make(*line);
  ExpectReported(set.Check(past), "flic\\kinds\\walk.fls: audio\\kinds\\pop.wav at frame 8, past the 8 frames of "
                                  "flic\\kinds\\walk.flc");
  std::string error;
  EXPECT_FALSE(demoset::ParseFlicScriptText("walk.flc|at 100", &error));
  EXPECT_EQ(error, "at needs X Y");
}

// The new kinds read by the program's own classes: CLetter loads a glyph
// strip through CDib (the program's JPEG decoder) into the glyphs the
// generator laid out, CDib8 reads each region's value, and CDib loads a BMP
// page with its 256 colours.
class DemoMediaKindsInProgram : public ::testing::Test {
 protected:
  // The display is started before the test body and stopped after it, also when an assertion ends
  // the body early. The letter and picture objects are locals of the body and are gone before
  // TearDown runs.
  void SetUp() override { rastertest::StartDisplay({}); }
  void TearDown() override { rastertest::StopDisplay(); }
};

TEST_F(DemoMediaKindsInProgram, TheProgramReadsEachKind) {
  ScratchSet set;
  for (const MediaFile* line : {&kGreenFont, &kBlackFont, &kWhiteFont, &kMask, &kPage}) set.Make(*line);

  const struct {
    const MediaFile* line;
    // These switches go to CLetter::Load and must agree with the strip's glyph count: 53 glyphs
    // with all off, 69 with digits and punctuation, 70 with the underline too.
    int digits, punctuation, underline;
  } fonts[] = {{&kGreenFont, 1, 1, 0}, {&kBlackFont, 0, 0, 0}, {&kWhiteFont, 1, 1, 1}};
  for (const auto& font : fonts) {
    SCOPED_TRACE(font.line->name);
    // The first colour in the text is the key colour, and CLetter must be given the same one the
    // strip was drawn with.
    const auto key = demoset::ParseRgb(font.line->text);
    const auto layout = demogen::LayOutGlyphStrip(*font.line);
    ASSERT_TRUE(key && layout);
    CLetter letter;
    ASSERT_EQ(letter.Load(set.PathOf(*font.line).c_str(), key->red, key->green, key->blue, font.digits,
                          font.punctuation, font.underline),
              1);
    // The two rows on top, marker row included, are not part of a glyph: heights of 24, 16 and 30
    // give 22, 14 and 28.
    EXPECT_EQ(letter.mGlyphHeight, font.line->height - 2);
    // The loop runs over the whole width table, not just the glyphs of the strip. Places past the
    // strip's last glyph, from 53 on for the black font, must be 0 so that a missing character
    // takes no width.
    for (int g = 0; g < kLetterGlyphs; ++g) {
      EXPECT_EQ(letter.mWidths[g], g < font.line->frames ? layout->widths[static_cast<size_t>(g)] : 0) << "glyph " << g;
    }
    EXPECT_GT(letter.GetStringWidth("Hello"), 0);
  }

  CDib8 mask;
  ASSERT_EQ(mask.LoadPNGFile(set.PathOf(kMask).c_str()), 1);
  const auto map = demoset::ParseIndexMap(kMask.text, kMask.width, kMask.height, nullptr);
  ASSERT_TRUE(map);
  // Wrong pixels are counted and judged once, so a bad decode gives one failure instead of one for
  // each of up to 19200 pixels.
  int wrong = 0;
  for (int y = 0; y < kMask.height; ++y) {
    for (int x = 0; x < kMask.width; ++x) {
      const int region = demoset::RegionAt(*map, x, y);
      // RegionAt is negative outside the regions, so ground and label pixels are passed over here.
      // Within a region the program's reader must give the exact index, since that index is what
      // the mask is for.
      if (region >= 0) wrong += mask.GetPixel(x, y) != map->regions[static_cast<size_t>(region)].value;
    }
  }
  EXPECT_EQ(wrong, 0);

  CDib page;
  ASSERT_EQ(page.LoadBitmapFile(set.PathOf(kPage).c_str()), 1);
  EXPECT_EQ(page.GetWidth(), kPage.width);
  EXPECT_EQ(page.GetHeight(), kPage.height);
  // A full palette of 256 entries shows that the page was loaded as an 8-bit picture with its
  // colours, not just with the right size.
  EXPECT_EQ(page.GetColorCount(), 256);
}

}  // namespace
