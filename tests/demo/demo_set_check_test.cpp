// The static check on the build's demo set and on damaged copies of it: the
// set is complete, and each kind of damage is reported with the file's name.
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "demo/generator/media_maker.h"
#include "demo/set/demo_media_table.h"
#include "tests/demo/demo_set_fixture.h"

namespace {

namespace fs = std::filesystem;
using demoset::CheckDemoSet;
using demoset::MediaFile;
using demoset::MediaKind;
using demotest::SetCopy;

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A progressive JPEG of a picture: the program's decoder reads baseline only.
std::vector<uint8_t> ProgressiveJpeg(const demogen::Canvas& canvas) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(canvas.Width());
  info.image_height = static_cast<JDIMENSION>(canvas.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(canvas.Pixels().data() + static_cast<size_t>(info.next_scanline) * canvas.Width() * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

TEST(DemoSetCheck, BuildSetIsComplete) {
  const auto problems = CheckDemoSet(demotest::BuildFolder(), demotest::FullCheck());
  EXPECT_TRUE(problems.empty()) << demotest::Lines(problems)
                                << "A file the code or a catalogue names needs a line in demo/set/demo_media_table.cpp "
                                   "(a catalogue or setting: a file under demo/data/).";
}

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
    EXPECT_EQ(size->width % 10, 0) << name;
  }
}

struct Damage {
  const char* what;
  std::function<void(const fs::path&)> apply;
  const char* expected;  // a line of the check's report
};

void Remove(const fs::path& root, const char* relative) { ASSERT_TRUE(fs::remove(root / relative)) << relative; }

TEST(DemoSetCheck, DamagedCopiesAreReportedByName) {
  const Damage cases[] = {
      {"a clock strip removed", [](const fs::path& r) { Remove(r, "demo-media/bitmap/common/clk_ba.jpg"); },
       "bitmap\\common\\clk_ba.jpg: missing"},
      {"the pause picture removed", [](const fs::path& r) { Remove(r, "demo-media/bitmap/common/paused.jpg"); },
       "bitmap\\common\\paused.jpg: missing"},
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
         const MediaFile eight{"bitmap\\common\\clk_be.jpg", MediaKind::kClockStrip, 150, 120, 8, "bee"};
         std::string error;
         WriteBytes(r / "demo-media/bitmap/common/clk_be.jpg", demogen::MakeMediaFile(eight, "/tmp", &error));
       },
       "bitmap\\common\\clk_be.jpg: draws 8 frames, 10 expected"},
      {"a progressive JPG",
       [](const fs::path& r) {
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
         bytes.resize(bytes.size() / 2);
         WriteBytes(r / "demo-media/audio/b_art.wav", bytes);
       },
       "audio\\b_art.wav: a damaged or empty wave"},
      {"an animation removed from under its script", [](const fs::path& r) { Remove(r, "demo-media/flic/hello.flc"); },
       "flic\\hello.flc: named in flic\\hello.fls, missing"},
      {"a video one frame short",
       [](const fs::path& r) {
         const MediaFile shorter{"video\\hello.bik", MediaKind::kVideo, 320, 240, 44, "Hello"};
         std::string error;
         WriteBytes(r / "demo-media/video/hello.bik", demogen::MakeMediaFile(shorter, r.string(), &error));
       },
       "video\\hello.bik: 44 frames of 320x240, 45 of 320x240 expected"},
      {"a font cut short",
       [](const fs::path& r) {
         auto bytes = ReadBytes(r / "fonts/royal15.fgf");
         bytes.resize(100);
         WriteBytes(r / "fonts/royal15.fgf", bytes);
       },
       "fonts\\royal15.fgf: not a font of 256 glyphs"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    SetCopy copy;
    ASSERT_TRUE(CheckDemoSet(copy.Path(), demotest::FullCheck()).empty()) << "the copy is complete before the damage";
    c.apply(copy.Path());
    const auto problems = CheckDemoSet(copy.Path(), demotest::FullCheck());
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
        << "expected: " << c.expected << "\nreported:\n"
        << demotest::Lines(problems);
  }
}

TEST(DemoSetCheck, NamesAreMatchedWhateverTheirCase) {
  SetCopy copy;
  fs::rename(copy.Path() / "demo-media/bitmap/common", copy.Path() / "demo-media/bitmap/COMMON");
  fs::rename(copy.Path() / "fonts/cognac10.fgf", copy.Path() / "fonts/COGNAC10.FGF");
  const auto problems = CheckDemoSet(copy.Path(), demotest::FullCheck());
  EXPECT_TRUE(problems.empty()) << demotest::Lines(problems);
}

}  // namespace
