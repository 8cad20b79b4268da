// The check of the writing a child reads: the labels of a picture cut at
// its frame's edge, lying under other writing or a shape, or with digits
// too small, and the texts of pictures laid over each other on a screen.
#include "demo/set/text_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo/set/demo_media_table.h"
#include "demo/set/guide_layers.h"

namespace {

using demoset::MediaFile;
using demoset::MediaKind;
using demoset::ScreenLayer;

// Exercises the text check at two levels and judges it by the wording of the problems it reports.
// Single table lines go to CheckPictureText, which looks at the writing inside one picture; stacks
// of placed pictures go to CheckScreenText, which looks at what one picture does to another and at
// the screen's edge. Both add to a list that starts empty, which the tests search for parts of
// messages through Mentions and print through Joined when an expectation fails. In a stack the
// order matters: a layer later in the list lies over the earlier ones.
bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

// Puts each problem on its own line for a failure message; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  return all;
}

// One table line and the verdict on it. The fault is searched for as a part of a message, so its
// wording must follow the check's own text exactly.
struct PictureCase {
  const char* name;
  MediaFile line;
  const char* fault;  // "" when the writing is sound
};

TEST(PictureText, LabelsCutCoveredOrWithSmallDigitsAreReported) {
  // Item order decides which label is covered. The saloon's Brain 3 note spans x 540 to 620 and
  // the Clock note, last in the line, starts at 600, so they share 20 pixels. Likewise the Date
  // title starts at x 60, y 20, inside the Percent title's box of 10 to 210 by 10 to 50.
  const PictureCase cases[] = {
      {"a long name on a small disc spills into the next frame",
       {"bitmap\\t\\disc.jpg", MediaKind::kLabelStrip, 36, 36, 2, "motorcycle|x"},
       "frame 1: the label \"motorcycle\" is cut at the picture's edge"},
      {"a name too long for its icon",
       {"bitmap\\t\\fish.jpg", MediaKind::kLabelStrip, 30, 30, 1, "Butterfly fish"},
       "the label \"Butterfly fish\" is cut at the picture's edge"},
      {"a car's number in a frame too low for it",
       {"bitmap\\t\\car.jpg", MediaKind::kLabelStrip, 30, 14, 2, "1>|<1"},
       "the label \"1>\" has digits set at 8 pixels"},
      {"the saloon's notes as they stood, side by side and the clock's over the brain's",
       {"bitmap\\t\\saloon.jpg", MediaKind::kBackdrop, 640, 480, 0,
        "hills 300; title 20 20 400 50: Saloon; note 380 160 80 60: Sound lotto|180; note 460 160 80 60: "
        "Composition|89; note 540 160 80 60: Brain 3|119; note 150 160 80 60: Book|136; note 210 160 80 60: "
        "Book|142; note 290 160 80 60: To the town|199; note 600 160 40 60: Clock|47"},
       "the label \"Brain 3\" lies under a shape drawn after it"},
      {"the movie maker's icon as it stood, its name past its card",
       {"bitmap\\t\\BlwFs.jpg", MediaKind::kLabelStrip, 32, 24, 1, "Blowfish"},
       "the label \"Blowfish\" runs off its card onto the transparent black"},
      {"a title written over a title",
       {"bitmap\\t\\titles.jpg", MediaKind::kBackdrop, 320, 200, 0,
        "title 10 10 200 40: Percent; title 60 20 200 40: Date"},
       "the label \"Percent\" lies under \"Date\""},
      {"an animation's label stays over its ball and clear of its number",
       {"flic\\t\\done.flc", MediaKind::kFlic, 360, 360, 10, "Well done!|Puzzle 5 is solved"},
       ""},
      {"a jar's count is large", {"flic\\t\\jar.flc", MediaKind::kFlic, 56, 56, 121, "jar|per 15"}, ""},
      {"frame numbers may be small", {"bitmap\\t\\walk.jpg", MediaKind::kStrip, 40, 40, 9, "walk"}, ""},
      {"discs carry no writing",
       {"bitmap\\t\\cd.jpg", MediaKind::kLabelStrip, 36, 36, 3, "dot:cuckoo clock|disc:a|disc:b"},
       ""},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    demoset::CheckPictureText(c.line, problems);
    // A sound line must give no problem at all, while a faulty one may give others beside the
    // expected one.
    if (*c.fault == '\0') {
      EXPECT_TRUE(problems.empty()) << Joined(problems);
    } else {
      // The fault and the file name are looked for separately, so they need not stand in the same
      // message.
      EXPECT_TRUE(Mentions(problems, c.fault)) << Joined(problems);
      EXPECT_TRUE(Mentions(problems, c.line.name)) << Joined(problems);
    }
  }
}

// Small pictures for the screens below: a backdrop with a note at the
// bottom, a card, and a figure.
const MediaFile kBackdrop{
    "bitmap\\t\\screen.jpg",
    MediaKind::kBackdrop,
    640,
    480,
    0,
    "ground 90 150 210; title 200 20 240 50: Screen; note 100 400 200 60: Leaving?|Click the soldier."};
const MediaFile kCard{"bitmap\\t\\card.jpg", MediaKind::kPicture, 150, 80, 0, "Barn 1 2 3"};
const MediaFile kHost{"bitmap\\t\\host.jpg", MediaKind::kStrip, 64, 64, 4, "hall host"};
// Apart from its file name, this differs from the plain host only in the "upper:" prefix, so a
// different verdict comes from that text.
const MediaFile kUpperHost{"bitmap\\t\\host2.jpg", MediaKind::kStrip, 64, 64, 4, "upper:hall host"};
const MediaFile kAvatar{"bitmap\\t\\avatar.jpg", MediaKind::kStrip, 48, 96, 11, "walk down"};

// Places frame 0 of a picture with its top left at x, y; callers set another frame or the whole
// flag afterwards. The layer keeps a pointer to the line, so the line must outlive it: pass a
// named object, not a temporary. Backdrops here pass false for keyed.
ScreenLayer Layer(const char* what, const MediaFile& line, int x, int y, bool keyed = true) {
  ScreenLayer layer{what, line.name, 0, x, y};
  layer.keyed = keyed;
  layer.line = &line;
  return layer;
}

// The first card covers x 250 to 400, y 10 to 90, across the title's box at 200 to 440 by 20 to
// 70. The second starts at x 560 and is 150 wide, so it ends at 710 on a 640 wide screen.
TEST(ScreenText, PicturesLaidOverWritingOrPastTheEdgeAreReported) {
  // A card over the title, another half off the screen.
  const std::vector<ScreenLayer> layers{Layer("the screen", kBackdrop, 0, 0, false), Layer("a card", kCard, 250, 10),
                                        Layer("a card off", kCard, 560, 200)};
  std::vector<std::string> problems;
  demoset::CheckScreenText("a test screen", layers, problems);
  EXPECT_TRUE(
      Mentions(problems, "a test screen: a card (bitmap\\t\\card.jpg) covers the label \"Screen\" of the screen"))
      << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "the label \"Barn 1 2 3\" of a card off (bitmap\\t\\card.jpg) passes the edge"))
      << Joined(problems);
  // Neither card reaches down to the note at y 400, so its text must stay out of the report.
  EXPECT_FALSE(Mentions(problems, "Leaving?")) << Joined(problems);
}

TEST(ScreenText, AWideSceneShowsItsNotesPageByPageAndNoneAcrossAPageEdge) {
  // Shifted left by 640, Kettle lies at x -540 to -460, wholly off the page, and Clock at 260 to
  // 340, wholly on it. Globe falls at -40 to 40 and straddles the edge, so it alone is reported.
  const MediaFile wide{"bitmap\\t\\wide.jpg", MediaKind::kBackdrop, 1280, 480, 0,
                       "note 100 160 80 60: Kettle|148; note 600 160 80 60: Globe|95; note 900 160 80 60: Clock|47"};
  std::vector<std::string> problems;
  demoset::CheckScreenText("the second page", std::vector<ScreenLayer>{Layer("the scene", wide, -640, 0, false)},
                           problems);
  EXPECT_TRUE(Mentions(problems, "the label \"Globe\" of the scene (bitmap\\t\\wide.jpg) passes the edge"))
      << Joined(problems);
  EXPECT_FALSE(Mentions(problems, "Kettle")) << Joined(problems);
  EXPECT_FALSE(Mentions(problems, "Clock")) << Joined(problems);
}

TEST(ScreenText, AHostHalfOverTheAvatarLeavesItInSightOnlyWithItsCardAbove) {
  // The host at rest half its height above the avatar's top, each frame.
  for (const MediaFile* host : {&kHost, &kUpperHost}) {
    SCOPED_TRACE(host->text);
    ScreenLayer avatar = Layer("the avatar", kAvatar, 300, 320);
    // Marks the avatar as a figure to be kept in sight, since the complaint expected below is
    // about the picture itself and not about a label on it.
    avatar.whole = true;
    std::vector<ScreenLayer> layers{avatar};
    for (int frame = 0; frame < 4; ++frame) {
      // The host is 64 high, so starting 32 above the avatar it spans y 288 to 352 and overlaps
      // the avatar's top 32 rows.
      ScreenLayer layer = Layer("the host", *host, 300, 320 - 32);
      layer.frame = frame;
      layers.push_back(layer);
    }
    std::vector<std::string> problems;
    demoset::CheckScreenText("the hall", layers, problems);
    // One expectation serves both hosts: the message must appear for the plain one and be absent
    // for the upper one.
    EXPECT_EQ(Mentions(problems, "the host (" + std::string(host->name) + ") covers the avatar"), host == &kHost)
        << Joined(problems);
  }
}

TEST(ScreenText, TheSoldierLeavingCoversTheNotesInHisWay) {
  std::vector<ScreenLayer> layers{Layer("the screen", kBackdrop, 0, 0, false)};
  // The steps go in after the backdrop so that they lie over its notes.
  for (const ScreenLayer& step : demoset::LeavingSoldier(0)) layers.push_back(step);
  std::vector<std::string> problems;
  demoset::CheckScreenText("a test screen", layers, problems);
  EXPECT_TRUE(
      Mentions(problems, "the exit soldier walking off (bitmap\\common\\sodwr.jpg) covers the label \"Leaving?\""))
      << Joined(problems);
  // He walks out of the screen, and his steps are one figure.
  EXPECT_FALSE(Mentions(problems, "passes the edge")) << Joined(problems);
  EXPECT_FALSE(Mentions(problems, "\"walk\"")) << Joined(problems);
  // The title stands at y 20 to 70, far above the note at y 400, and must not be reported as
  // covered.
  EXPECT_FALSE(Mentions(problems, "\"Screen\"")) << Joined(problems);
}

}  // namespace
