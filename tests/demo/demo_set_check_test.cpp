// The static check on the build's demo set and on damaged copies of it: the
// set is complete, and each kind of damage is reported with the file's name.
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "demo/generator/media_maker.h"
#include "demo/generator/picture_files.h"
#include "demo/set/demo_media_table.h"
#include "demo/set/screen_layout_check.h"
#include "tests/demo/demo_set_fixture.h"

namespace {

namespace fs = std::filesystem;
using demoset::CheckDemoSet;
using demoset::MediaFile;
using demoset::MediaKind;
using demotest::SetCopy;

// A new file in place of `path`: a copy's file may be a link to the build's.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // Opening a linked file with trunc would empty the data it shares with the build. Removing the
  // path first drops only this name, and the stream then creates a separate file. A path that does
  // not exist yet is no error for remove, so this also writes new files.
  fs::remove(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bytes are taken exactly as stored, so a file can be read, cut or edited and handed to
// WriteBytes. A file that cannot be opened gives an empty vector rather than an error, so callers
// that need content have to check for it, as ReplaceIn does when its search text is not found.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A progressive JPEG of a picture: the program's decoder reads baseline only.
std::vector<uint8_t> ProgressiveJpeg(const demogen::Canvas& canvas) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  // The error handler has to be in place before jpeg_create_compress, which already reports its
  // own errors through it. The standard handler ends the process on a fatal error, so no error
  // code comes back to test here.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer and size 0, libjpeg allocates the memory itself and moves to a larger block
  // as the output grows. The block then belongs to the caller.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(canvas.Width());
  info.image_height = static_cast<JDIMENSION>(canvas.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are derived from in_color_space, so that is set first. They also clear any scan
  // script, so jpeg_simple_progression has to follow them; the other way round the file would come
  // out baseline and the damage would be lost.
  jpeg_set_defaults(&info);
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Pixels are three bytes each with no padding between rows: in a canvas 320 wide, row 2 starts
    // at byte 2 * 320 * 3 = 1920. The const_cast is there because libjpeg's row type is not const,
    // though a compressor only reads the row. jpeg_write_scanlines moves next_scanline on, which
    // is what ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(canvas.Pixels().data() + static_cast<size_t>(info.next_scanline) * canvas.Width() * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // Buffer and size hold their final values only after jpeg_finish_compress has flushed the
  // output, so the copy is made here. Destroying the compressor does not release the block, hence
  // the separate free after it.
  std::vector<uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

TEST(DemoSetCheck, BuildSetIsComplete) {
  const auto problems = CheckDemoSet(demotest::BuildFolder(), demotest::FullCheck());
  EXPECT_TRUE(problems.empty()) << demotest::Lines(problems)
                                << "A file the code or a catalogue names needs a line in its screen's file of demo/set/media/ "
                                   "(a catalogue or setting: a file under demo/data/).";
}

// The table and the file are tested apart: the table's line must claim ten frames, and the frames
// counted in the picture itself must come to ten as well. A strip drawn with too few frames would
// otherwise pass on the table's word.
TEST(DemoSetCheck, ClockStripsDrawTenNumberedFramesOfEqualWidth) {
  // The loading clock cuts each of its ten pictures into width / 10 frames;
  // every clock name the shell may pick is in the table as such a strip.
  const char* clocks[] = {"clk_be", "clk_bl", "clk_ca", "clk_cr", "clk_fr",
                          "clk_oc", "clk_pe", "clk_sn", "clk_tu", "clk_ba"};
  for (const char* clock : clocks) {
    const std::string name = std::string("bitmap\\common\\") + clock + ".jpg";
    const auto files = demoset::DemoMediaFiles();
    const auto it = std::find_if(files.begin(), files.end(), [&](const MediaFile& f) { return name == f.name; });
    ASSERT_NE(it, files.end()) << name;
    EXPECT_EQ(it->frames, 10) << name;
    const auto path = demoset::FindInSet(demotest::BuildFolder(), name);
    ASSERT_TRUE(path) << name;
    EXPECT_EQ(demoset::CountDrawnFrames(*path), 10) << name;
    const auto size = demoset::ReadPictureSize(*path);
    ASSERT_TRUE(size);
    // A width that does not divide by ten would leave up to nine columns over when the strip is
    // cut, and the frames would no longer meet their drawings.
    EXPECT_EQ(size->width % 10, 0) << name;
  }
}

// One way to harm a set. `apply` gets the root of the copy and changes files below it; `expected`
// is compared with whole report lines, so its wording and punctuation must match the check's
// message exactly.
struct Damage {
  const char* what;
  std::function<void(const fs::path&)> apply;
  const char* expected;  // a line of the check's report
};

// The assertion makes a mistyped path fail at once, since removing nothing returns false. It
// leaves only this helper, not the test that called it, so the remaining cases are still applied.
void Remove(const fs::path& root, const char* relative) { ASSERT_TRUE(fs::remove(root / relative)) << relative; }

// The first `from` in a text file of the copy replaced by `to`.
void ReplaceIn(const fs::path& file, const std::string& from, const std::string& to) {
  const std::vector<uint8_t> bytes = ReadBytes(file);
  std::string text(bytes.begin(), bytes.end());
  // Only the first match is changed. The callers that pick a numbered line start their search text
  // with a newline, which ties it to the start of that line: "\n10 384 47 " cannot match inside a
  // line that begins with 110. For the same reason it could not find the first line of a file.
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << file << ": " << from;
  text.replace(at, from.size(), to);
  WriteBytes(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// The table's line of a file.
const MediaFile& TableLine(const std::string& name) {
  const auto files = demoset::DemoMediaFiles();
  const auto it = std::find_if(files.begin(), files.end(), [&](const MediaFile& f) { return name == f.name; });
  // An ASSERT needs a function that returns void, so a missing name is recorded with EXPECT and
  // the table's first line stands in as the result. The test has failed by then, whatever the
  // caller makes of that line.
  EXPECT_NE(it, files.end()) << name;
  return it != files.end() ? *it : files.front();
}

// A picture drawn as the table says, changed by `change`, written over the
// set's file at full quality (so the change is what the check sees).
void Redraw(const fs::path& root, const char* name, const std::function<void(demogen::Canvas&)>& change) {
  // Starting from the table's own line keeps the size and drawing as the check expects them, so
  // the change alone can bring a complaint. The result goes through WriteBytes, which keeps a
  // linked original out of reach.
  demogen::Canvas canvas = demogen::DrawPicture(TableLine(name));
  change(canvas);
  const auto path = demoset::FindInSet(root, name);
  ASSERT_TRUE(path) << name;
  WriteBytes(*path, demogen::EncodeJpeg(canvas, 100, true));
}

TEST(DemoSetCheck, DamagedCopiesAreReportedByName) {
  // Three cases edit rhyme.dat, at squares 10, 14 and 37. ReplaceIn reads the file afresh each
  // time and touches one line, so the edits add up without undoing each other; a new case must not
  // overwrite a file that another one relies on. The settings case appends to PARAM.DAT in place
  // instead of going through WriteBytes, which is right only while that file is a real copy and
  // not a link.
  const Damage cases[] = {
      {"a clock strip removed", [](const fs::path& r) { Remove(r, "demo-media/bitmap/common/clk_ba.jpg"); },
       "bitmap\\common\\clk_ba.jpg: missing"},
      {"the hand picture removed", [](const fs::path& r) { Remove(r, "demo-media/bitmap/common/handdown.jpg"); },
       "bitmap\\common\\handdown.jpg: missing"},
      {"the clock sound removed", [](const fs::path& r) { Remove(r, "demo-media/audio/clock.wav"); },
       "audio\\clock.wav: missing"},
      {"the sign-in font removed", [](const fs::path& r) { Remove(r, "fonts/CRYSTL14.FGF"); },
       "fonts\\CRYSTL14.FGF: missing"},
      {"a media folder's id file removed", [](const fs::path& r) { Remove(r, "demo-media/mus/wimbel2.id"); },
       "mus\\wimbel2.id: missing"},
      {"the delete list removed", [](const fs::path& r) { Remove(r, "data/todelete.dat"); },
       "data\\todelete.dat: missing"},
      {"the settings changed",
       [](const fs::path& r) { std::ofstream(r / "data/combine/PARAM.DAT", std::ios::app) << "#BLIT 1\n"; },
       "data\\combine\\PARAM.DAT: differs from the repository's copy"},
      {"a brain icon removed", [](const fs::path& r) { Remove(r, "demo-media/bitmap/brain/i_art.jpg"); },
       "bitmap\\brain\\i_art.jpg: named in data/brain/english/brain.dat, missing"},
      {"a clock strip of 8 frames in the size of 10",
       [](const fs::path& r) {
         // This line is written out by hand instead of taken from the table, so the generator
         // draws eight frames where the table asks for ten. The check then has to notice it from
         // the drawing.
         const MediaFile eight{"bitmap\\common\\clk_be.jpg", MediaKind::kClockStrip, 150, 120, 8, "bee"};
         std::string error;
         WriteBytes(r / "demo-media/bitmap/common/clk_be.jpg", demogen::MakeMediaFile(eight, "/tmp", &error));
       },
       "bitmap\\common\\clk_be.jpg: draws 8 frames, 10 expected"},
      {"a progressive JPG",
       [](const fs::path& r) {
         // The picture itself is drawn in the usual way; only its coding differs. A check that
         // merely asked whether the file is a JPEG would let it through.
         const MediaFile paused{"bitmap\\common\\paused.jpg", MediaKind::kPicture, 320, 140, 0, "Paused"};
         WriteBytes(r / "demo-media/bitmap/common/paused.jpg", ProgressiveJpeg(demogen::DrawPicture(paused)));
       },
       "bitmap\\common\\paused.jpg: a jpg-progressive file, jpg-baseline expected"},
      {"a picture of the wrong size",
       [](const fs::path& r) {
         const MediaFile small{"bitmap\\common\\printing.jpg", MediaKind::kPicture, 100, 50, 0, "Printing"};
         std::string error;
         WriteBytes(r / "demo-media/bitmap/common/printing.jpg", demogen::MakeMediaFile(small, "/tmp", &error));
       },
       "bitmap\\common\\printing.jpg: 100x50 pixels, 320x140 expected"},
      {"a cut-off voice",
       [](const fs::path& r) {
         auto bytes = ReadBytes(r / "demo-media/audio/b_art.wav");
         // The wave's header stands at the front and survives the cut, so it still announces the
         // full length while half the bytes are gone.
         bytes.resize(bytes.size() / 2);
         WriteBytes(r / "demo-media/audio/b_art.wav", bytes);
       },
       "audio\\b_art.wav: a damaged or empty wave"},
      {"an animation removed from under its script", [](const fs::path& r) { Remove(r, "demo-media/flic/hello.flc"); },
       "flic\\hello.flc: named in flic\\hello.fls, missing"},
      {"two squares of the rhyming road laid over each other",
       [](const fs::path& r) { ReplaceIn(r / "data/rb/english/rhyme.dat", "\n10 384 47 ", "\n10 384 30 "); },
       "data\\rb\\english\\rhyme.dat: squares 9 and 10 overlap"},
      {"a square of the rhyming road under the wave",
       [](const fs::path& r) { ReplaceIn(r / "data/rb/english/rhyme.dat", "\n14 306 164 ", "\n14 306 200 "); },
       "data\\rb\\english\\rhyme.dat: the wave covers square 14"},
      {"a square of the rhyming road where the bee points at the end",
       [](const fs::path& r) { ReplaceIn(r / "data/rb/english/rhyme.dat", "\n37 226 40 ", "\n37 304 60 "); },
       "data\\rb\\english\\rhyme.dat: the bee at the end of the road covers square 37"},
      {"a mother drawn mirrored with her label written forwards",
       [](const fs::path& r) { ReplaceIn(r / "data/match/sheep.dat", "\n1 170 110", "\n0 170 110"); },
       "bitmap\\match\\Sheepmom.jpg: the label of frame 7 reads mirrored (data\\match\\sheep.dat)"},
      {"a baby that walks sideways",
       [](const fs::path& r) { ReplaceIn(r / "data/match/lamb.dat", "104 200 104 213", "104 200 110 213"); },
       "bitmap\\match\\lambwalk.jpg: the labels read mirrored on baby Lulu (data\\match\\lamb.dat)"},
      {"a hall spot under the exit soldier",
       [](const fs::path& r) {
         // The line keeps its picture and only its leading number changes, from 87 to 254. The
         // report therefore speaks of spot 254 although the picture is still called hhall87.
         ReplaceIn(r / "data/nav/english/nav.dat", "\n87 bitmap\\nav\\hhall87.jpg", "\n254 bitmap\\nav\\hhall87.jpg");
       },
       "bitmap\\nav\\hallhs.png: spot 254 of #HALL at (660, 264) lies where the avatar touches the exit soldier"},
      {"a video one frame short",
       [](const fs::path& r) {
         // The size stays at 320x240 and only the frame count drops from 45 to 44, so the smallest
         // possible shortfall must be noticed.
         const MediaFile shorter{"video\\hello.bik", MediaKind::kVideo, 320, 240, 44, "Hello"};
         std::string error;
         WriteBytes(r / "demo-media/video/hello.bik", demogen::MakeMediaFile(shorter, r.string(), &error));
       },
       "video\\hello.bik: 44 frames of 320x240, 45 of 320x240 expected"},
      {"a font cut short",
       [](const fs::path& r) {
         auto bytes = ReadBytes(r / "fonts/royal15.fgf");
         // A hundred bytes are fewer than one for each of the 256 glyphs, so what remains cannot
         // be a whole font, however the glyphs are stored.
         bytes.resize(100);
         WriteBytes(r / "fonts/royal15.fgf", bytes);
       },
       "fonts\\royal15.fgf: not a font of 256 glyphs"},
  };
  // Each case damages a file of its own, so one copy of the set takes them
  // all and one check must report each by name (a copy and a check of the
  // whole set per case would cost a minute).
  SetCopy copy;
  // Were a fault already there, an expected line could be in the report without its damage having
  // caused it. ASSERT stops the test here, before anything is changed.
  ASSERT_TRUE(CheckDemoSet(copy.Path(), demotest::FullCheck()).empty()) << "the copy is complete before the damage";
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply(copy.Path());
  }
  const auto problems = CheckDemoSet(copy.Path(), demotest::FullCheck());
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    // The expected line only has to be among those reported. Other lines are allowed, because all
    // the damage is in one report and a single missing file may be named from more than one place.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
        << "expected: " << c.expected << "\nreported:\n"
        << demotest::Lines(problems);
  }
  // The copy's media are links to the build's files: its damage must have
  // left the build's own set whole.
  const auto buildSet = CheckDemoSet(demotest::BuildFolder(), {{}, {}, demotest::CheckResults()});
  EXPECT_TRUE(buildSet.empty()) << demotest::Lines(buildSet);
}

// The files of some table lines, copied from the build's set into a folder
// of their own: a quicker stand-in for a copy of the whole set where the
// check of those lines alone is wanted.
class PartialCopy {
 public:
  // The names are table names with backslashes; FindInSet turns each into the build's real file. A
  // constructor cannot use ASSERT, so a name that is not found is recorded as a failure and
  // skipped, and the rest are still copied.
  explicit PartialCopy(const std::vector<const char*>& names) : dir_("demo-part") {
    for (const char* name : names) {
      const auto from = demoset::FindInSet(demotest::BuildFolder(), name);
      EXPECT_TRUE(from) << name;
      if (!from) continue;
      const fs::path to = dir_.Path() / demoset::SetRelativePath(name);
      fs::create_directories(to.parent_path());
      // This is a true copy, not a link, so a case may harm it freely. copy_file throws if the
      // target exists, so a name must not be listed twice.
      fs::copy_file(*from, to);
    }
  }
  const fs::path& Path() const { return dir_.Path(); }

 private:
  testsupport::TempDir dir_;
};

TEST(DemoSetCheck, DamagedScreenPicturesAreReportedByName) {
  // Each case damages the file of one line (`line`) in a copy holding that
  // file and the files it names (`copied`), and checks that line.
  struct ScreenDamage {
    const char* what;
    const char* line;
    std::vector<const char*> copied;
    std::function<void(const fs::path&)> apply;
    const char* expected;
  };
  // The lambdas below capture nothing and therefore spell these names out again. A renamed file
  // has to be changed here, in its lambda and in the expected text.
  const char* const kButton = "bitmap\\signin\\curibtn.jpg";
  const char* const kPencil = "bitmap\\signin\\pencil.jpg";
  const char* const kBackdrop = "bitmap\\signin\\signin.jpg";
  const char* const kTitle = "bitmap\\signin\\ctitle.jpg";
  const char* const kScript = "video\\signin.bis";
  const char* const kStageFrame = "bitmap\\STMovie\\bg5Open.jpg";
  const ScreenDamage cases[] = {
      {"a button of three images", kButton, {kButton},
       [](const fs::path& r) {
         // TableLine's result is copied into a value of its own, so setting the count leaves the
         // table as it was. One image is 240 wide: three give the 720 of the report, where four
         // would give 960.
         MediaFile three = TableLine("bitmap\\signin\\curibtn.jpg");
         three.frames = 3;
         WriteBytes(r / "demo-media/bitmap/signin/curibtn.jpg", demogen::EncodeJpeg(demogen::DrawPicture(three)));
       },
       "bitmap\\signin\\curibtn.jpg: 720x36 pixels, 960x36 expected"},
      {"a button whose four images are the normal one", kButton, {kButton},
       [](const fs::path& r) {
         MediaFile one = TableLine("bitmap\\signin\\curibtn.jpg");
         one.frames = 1;
         const demogen::Canvas normal = demogen::DrawPicture(one);
         demogen::Canvas four(normal.Width() * 4, normal.Height());
         for (int y = 0; y < normal.Height(); ++y) {
           // The remainder repeats the normal image four times: with images 240 wide, column 500
           // takes column 500 % 240 = 20. The strip has the right size, so only comparing the
           // images with each other can reveal that hover looks like normal.
           for (int x = 0; x < four.Width(); ++x) four.Set(x, y, normal.At(x % normal.Width(), y));
         }
         WriteBytes(r / "demo-media/bitmap/signin/curibtn.jpg", demogen::EncodeJpeg(four));
       },
       "bitmap\\signin\\curibtn.jpg: its hover image looks like its normal one"},
      {"an icon on a coloured ground", kPencil, {kPencil},
       [](const fs::path& r) {
         // Drawn as a plain picture, the image has its ground reaching into the corners, where the
         // check wants transparent black.
         const MediaFile card{"bitmap\\signin\\pencil.jpg", MediaKind::kPicture, 24, 22, 0, "pencil"};
         WriteBytes(r / "demo-media/bitmap/signin/pencil.jpg", demogen::EncodeJpeg(demogen::DrawPicture(card)));
       },
       "bitmap\\signin\\pencil.jpg: corners not transparent black"},
      {"dark specks beside an icon", kPencil, {kPencil},
       [](const fs::path& r) {
         // The pencil lies from the bottom left to the top right; the top
         // left is empty.
         Redraw(r, "bitmap\\signin\\pencil.jpg", [](demogen::Canvas& c) { c.FillRect(3, 3, 3, 3, {14, 14, 14}); });
       },
       "bitmap\\signin\\pencil.jpg: dark specks around the shape"},
      {"a name written on the sign-in panel", kBackdrop, {kBackdrop},
       [](const fs::path& r) {
         // The text is written at 355, 200, inside the panel, while the report gives the panel's
         // own corner, 226,102, and not the place of the writing.
         Redraw(r, "bitmap\\signin\\signin.jpg",
                [](demogen::Canvas& c) { c.Text("ANN", 355, 200, 14, {26, 26, 26}); });
       },
       "bitmap\\signin\\signin.jpg: panel at 226,102 is not plain"},
      {"a grey speck in the movie stage frame's window", kStageFrame, {kStageFrame},
       [](const fs::path& r) {
         // The speck covers only columns 300 to 305 and rows 200 to 205, well inside the window,
         // so looking at the hole's edges or corners would miss it. The report names the hole by
         // its corner, 124,25.
         Redraw(r, "bitmap\\STMovie\\bg5Open.jpg", [](demogen::Canvas& c) { c.FillRect(300, 200, 6, 6, {90, 90, 90}); });
       },
       "bitmap\\STMovie\\bg5Open.jpg: hole at 124,25 is not transparent black throughout"},
      {"a black band across the title plate", kTitle, {kTitle},
       [](const fs::path& r) {
         Redraw(r, "bitmap\\signin\\ctitle.jpg", [](demogen::Canvas& c) { c.FillRect(0, 0, c.Width(), 4, {}); });
       },
       "bitmap\\signin\\ctitle.jpg: holds transparent black; it must look the same with or without a transparent "
       "colour"},
      {"the opening video's welcome removed", kScript, {kScript, "video\\signin.bik", "audio\\welcome.wav"},
       [](const fs::path& r) { Remove(r, "demo-media/audio/welcome.wav"); },
       "audio\\welcome.wav: named in video\\signin.bis, missing"},
  };
  for (const ScreenDamage& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case is needed because the button and the pencil are each damaged
    // twice, and the second damage must not meet the first.
    PartialCopy copy(c.copied);
    // The check is made against the table's unchanged line. The altered lines inside the cases
    // serve only to draw a wrong file.
    const MediaFile& line = TableLine(c.line);
    // This also proves that `copied` is complete: a file that the line refers to but the list
    // leaves out would be reported here, before any damage. The sign-in script, for instance,
    // brings its video and its welcome sound along.
    ASSERT_TRUE(demoset::CheckSetFile(copy.Path(), line).empty()) << "the line's files are sound before the damage";
    c.apply(copy.Path());
    const auto problems = demoset::CheckSetFile(copy.Path(), line);
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
        << "expected: " << c.expected << "\nreported:\n"
        << demotest::Lines(problems);
  }
}

TEST(DemoSetCheck, AButtonLineMustHoldFourImages) {
  // Three images of 320 are as wide as the file's four of 240: only the
  // count tells that the button's line is wrong.
  MediaFile three = TableLine("bitmap\\signin\\curibtn.jpg");
  three.width = 320;
  three.frames = 3;
  // Here the line is wrong and the file is right, so nothing is written and the build's own set
  // can be used directly.
  const auto problems = demoset::CheckSetFile(demotest::BuildFolder(), three);
  EXPECT_NE(std::find(problems.begin(), problems.end(), "bitmap\\signin\\curibtn.jpg: a button of 3 images, 4 expected"),
            problems.end())
      << demotest::Lines(problems);
  // The counterpart: the same file passes with the table's own line, so the complaint above came
  // from the changed line and not from the picture.
  EXPECT_TRUE(demoset::CheckSetFile(demotest::BuildFolder(), TableLine("bitmap\\signin\\curibtn.jpg")).empty());
}

// The movie maker's layout as the table lays it out: the set's has no
// fault, and each of these is reported by name.
TEST(DemoSetCheck, MovieMakerIconsStandApartAndItsScenesAreTheCompositions) {
  const auto set = demoset::DemoMediaFiles();
  std::vector<std::string> problems;
  demoset::CheckMovieMakerLayout(set, problems);
  EXPECT_TRUE(problems.empty()) << demotest::Lines(problems);

  struct Case {
    const char* line;
    std::function<void(MediaFile&)> change;
    std::string expected;
  };
  // The widths are chosen to pass a limit by a few pixels. The spider's icon starts at 12 and with
  // width 36 ends at 48, beyond the octopus's left edge at 43; the butterfly's starts at 45 and
  // with width 40 ends at 85, beyond 79. In the last case the scene's title no longer agrees with
  // the composition's name for scene 1.
  const Case cases[] = {
      // The spider's icon (12, 280) as wide as the octopus's (43, 294) needs.
      {"bitmap\\STMovie\\cat00\\Spids.jpg", [](MediaFile& f) { f.width = 36; },
       "bitmap\\STMovie\\cat00\\Octos.jpg: the catalogue icon lies over bitmap\\STMovie\\cat00\\Spids.jpg"},
      // The butterfly's (45, 330) past x 79.
      {"bitmap\\STMovie\\cat00\\BFlys.jpg", [](MediaFile& f) { f.width = 40; },
       "bitmap\\STMovie\\cat00\\BFlys.jpg: the catalogue icon passes into the stage's drop area"},
      {"bitmap\\STMovie\\s1\\good00.jpg",
       [](MediaFile& f) { f.text = "ground 120 190 240; hills 230; title 8 6 220 34: Meadow - day"; },
       "bitmap\\STMovie\\s1\\good00.jpg: shows \"Meadow - day\", the composition's scene 1 is \"Sunrise\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case changes a copy of its own, so neither the table nor the next case sees the altered
    // line.
    std::vector<MediaFile> table(set.begin(), set.end());
    const auto line = std::find_if(table.begin(), table.end(), [&](const MediaFile& f) { return c.line == std::string(f.name); });
    ASSERT_NE(line, table.end());
    c.change(*line);
    // The whole list is compared below, so lines from the run before must not be left in it.
    problems.clear();
    demoset::CheckMovieMakerLayout(table, problems);
    // Stricter than the searches in the tests of damaged files: the change must bring exactly this
    // one line, and a second complaint fails the case too.
    EXPECT_EQ(problems, std::vector<std::string>{c.expected});
  }
}

TEST(DemoSetCheck, NamesAreMatchedWhateverTheirCase) {
  SetCopy copy;
  // A folder and a single file are renamed, so the search has to ignore case in the middle of a
  // path as well as in its last part. Only names in the copy change; the build's files keep
  // theirs.
  fs::rename(copy.Path() / "demo-media/bitmap/common", copy.Path() / "demo-media/bitmap/COMMON");
  fs::rename(copy.Path() / "fonts/cognac10.fgf", copy.Path() / "fonts/COGNAC10.FGF");
  const auto problems = CheckDemoSet(copy.Path(), demotest::FullCheck());
  EXPECT_TRUE(problems.empty()) << demotest::Lines(problems);
}

}  // namespace
