/*
 * Checks how LayoutDialog turns a form and a picture size into rectangles for the box, banner,
 * texts, choices and buttons, and how a point is traced back to a button or choice. The forms come
 * from CMessageDlg for plain messages and from DriveDialog for a dialog with choices, with Prose
 * and Lines supplying long texts. The rectangles are compared with one another, with the picture
 * and with the dialog constants, not with fixed coordinates, so a change of spacing need not break
 * the tests. No dialog is opened, so neither a script nor input is needed.
 */
#include "common/dialog_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/message_box.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Shared edges count as inside, so a block may fill its container exactly.
bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Right and bottom edges are exclusive, so rectangles that only touch do not overlap: spans 0 to
// 10 and 10 to 20 are apart.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Drive letters start at C, so 24 drives end at Z ('C' + 23), the largest count that still gives
// letters. With 0 drives the form still has hasChoices set, which tests a choice row with nothing
// in it.
DialogForm DriveDialog(int drives) {
  DialogForm form;
  form.textsBefore.push_back({"Please insert the CD into the following drive..."});
  form.hasChoices = true;
  for (int i = 0; i < drives; ++i) form.choices.push_back(std::string(1, static_cast<char>('C' + i)) + ":");
  form.textsAfter.push_back({"If the drive specified is incorrect, please specify the correct drive."});
  form.textsAfter.push_back({"(Please wait until the CD stop spinning.)", DialogTextStyle::kNote});
  form.buttons.push_back({1, "Retry", DialogButtonRole::kGo, {"RETRY"}});
  form.buttons.push_back({2, "Quit", DialogButtonRole::kStop, {"QUIT"}});
  form.width = 500;
  return form;
}

// Repeats the 47-character sentence past the length and then cuts it exactly, in the middle of a
// word if need be: 499 takes 11 repeats (517 characters) and ends in "th".
std::string Prose(size_t length) {
  std::string text;
  while (text.size() < length) text += "Cannot allocate memory for the picture buffer. ";
  return text.substr(0, length);
}

// Each line ends in a newline, the last one too. Lines(60) comes to 470 characters, which a
// CMessageDlg keeps whole, so lines missing from its layout were cut by the layout and not by the
// message buffer.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// Whatever the message, the dialog stays inside the picture, centred, with
// its blocks in order and apart: banner, texts (and choices), buttons.
TEST(DialogLayout, EveryMessageFitsThePictureInOrder) {
  struct Case {
    const char* name;
    DialogForm form;
  };
  // The 499-character texts are the longest a CMessageDlg keeps, so they are the worst case for
  // wrapped prose and for a single word without blanks.
  const std::vector<Case> cases = {
      {"short", CMessageDlg("Buffer lost").Form()},
      {"empty", CMessageDlg("").Form()},
      {"longest prose", CMessageDlg(Prose(499).c_str(), 1, 1).Form()},
      {"one long word", CMessageDlg(std::string(499, 'W').c_str()).Form()},
      {"many lines", CMessageDlg(Lines(60).c_str(), 0, 1).Form()},
      {"no drives", DriveDialog(0)},
      {"two drives", DriveDialog(2)},
      {"every drive", DriveDialog(24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DialogLayout layout = LayoutDialog(c.form, kWidth, kHeight);
    const platform::Rect picture{kDialogMargin, kDialogMargin, kWidth - kDialogMargin, kHeight - kDialogMargin};
    EXPECT_TRUE(Inside(layout.box, picture));
    // An odd amount of spare space cannot be halved, hence the tolerance of one: a box 501 wide
    // leaves 139 pixels, 69 on one side and 70 on the other.
    EXPECT_LE(std::abs(layout.box.left - (kWidth - layout.box.right)), 1);
    EXPECT_LE(std::abs(layout.box.top - (kHeight - layout.box.bottom)), 1);
    EXPECT_EQ(layout.banner.top, layout.box.top);

    ASSERT_EQ(layout.buttons.size(), c.form.buttons.size());
    const int buttonsTop = layout.buttons.front().top;
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
      EXPECT_TRUE(Inside(layout.buttons[i], layout.box));
      EXPECT_EQ(layout.buttons[i].top, buttonsTop);
      if (i > 0) {
        EXPECT_GT(layout.buttons[i].left, layout.buttons[i - 1].right);
      }
    }
    // The blocks between the banner and the buttons, top to bottom, apart.
    std::vector<platform::Rect> blocks;
    for (const DialogTextPlace& t : layout.texts) {
      // Holds for the empty message too: its text still takes up at least one line.
      EXPECT_GE(t.rect.bottom - t.rect.top, t.lineHeight);
      blocks.push_back(t.rect);
    }
    if (c.form.hasChoices) {
      EXPECT_EQ(layout.choices.size(), c.form.choices.size());
      for (const platform::Rect& choice : layout.choices) EXPECT_TRUE(Inside(choice, layout.choiceRow));
      // The texts come as one list, those before the choices first, so the row belongs right after
      // them. For DriveDialog that is index 1, between its first text and the other two.
      blocks.insert(blocks.begin() + static_cast<long>(c.form.textsBefore.size()), layout.choiceRow);
    }
    ASSERT_EQ(layout.texts.size(), c.form.textsBefore.size() + c.form.textsAfter.size());
    const platform::Rect body{layout.box.left, layout.banner.bottom, layout.box.right, buttonsTop};
    for (size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_TRUE(Inside(blocks[i], body)) << "block " << i;
      if (i > 0) {
        EXPECT_GE(blocks[i].top, blocks[i - 1].bottom) << "block " << i;
      }
    }
    for (size_t i = 0; i < layout.choices.size(); ++i) {
      // Compares each pair once, whichever rows the choices are placed in.
      for (size_t j = i + 1; j < layout.choices.size(); ++j)
        EXPECT_FALSE(Overlap(layout.choices[i], layout.choices[j]));
    }
  }
}

// A text too long for the picture loses whole lines at its end.
TEST(DialogLayout, CutTextLosesWholeLines) {
  const CMessageDlg dialog(Lines(60).c_str());
  const DialogLayout layout = LayoutDialog(dialog.Form(), kWidth, kHeight);
  ASSERT_EQ(layout.texts.size(), 1u);
  const DialogTextPlace& text = layout.texts[0];
  // The font must have shrunk to within two of the smallest height before lines are given up.
  EXPECT_LT(text.fontHeight, kDialogSmallestFontHeight + 3);
  EXPECT_EQ((text.rect.bottom - text.rect.top) % text.lineHeight, 0);
  EXPECT_LT((text.rect.bottom - text.rect.top) / text.lineHeight, 60);
}

// Every line of a laid-out text fits its rectangle, and the lines hold the
// whole text: only blanks are lost, at the breaks.
TEST(DialogLayout, LongNamesBreakWhereTheyCanAndLoseNothing) {
  // Grows from 33 to 188 characters, and the file name brings it to 200. It has no blanks, so it
  // can break only at separators or inside a name.
  std::string longPath = "/home/parent/.local/share/wimbel2";
  while (longPath.size() < 180) longPath += "/FolderNumber" + std::to_string(longPath.size());
  longPath += "/WINLIST.DAT";
  const std::string windowsPath = "C:\\Brightloom\\Wimbel2\\audio\\" + std::string(150, 'x') + ".wav";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a path of about 200 characters", "Cannot save data file\n" + longPath},
      {"a Windows path with a name longer than a line", "Unable to create sound buffer\n" + windowsPath},
      {"a word longer than a line, without separators", std::string(300, 'W')},
      {"prose", Prose(499)},
      {"blanks before a long word", "   " + std::string(120, 'y') + "   z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DialogLayout layout = LayoutDialog(CMessageDlg(c.text.c_str()).Form(), kWidth, kHeight);
    ASSERT_EQ(layout.texts.size(), 1u);
    const DialogTextPlace& place = layout.texts[0];
    // The surface is a single pixel because the device context only measures text here. It needs
    // the font height the layout chose, or the widths would not be comparable.
    uint16_t pixel = 0;
    platform::Dc dc(reinterpret_cast<uint8_t*>(&pixel), 1, 1, 2, platform::PixelFormat::Rgb565());
    dc.SelectFont(DialogFont(place.fontHeight, false));
    std::string joined;
    size_t lines = 0;
    // The test is <= so that an empty last line is counted as well. For "ab\nc" start goes 0, 3, 5
    // and lines ends at 2.
    for (size_t start = 0; start <= place.text.size(); ++lines) {
      size_t end = std::min(place.text.find('\n', start), place.text.size());
      const std::string line = place.text.substr(start, end - start);
      EXPECT_LE(dc.GetTextExtent(line).cx, place.rect.right - place.rect.left) << line;
      joined += line;
      start = end + 1;
    }
    EXPECT_EQ(static_cast<int>(lines) * place.lineHeight, place.rect.bottom - place.rect.top);
    std::string expected = c.text;
    // Wrapping may turn a blank into a line break, so both sides are compared without either;
    // joined has already lost its newlines in the split. Any other character lost, added or moved
    // still shows.
    std::erase_if(expected, [](char ch) { return ch == ' ' || ch == '\n'; });
    std::erase_if(joined, [](char ch) { return ch == ' '; });
    EXPECT_EQ(joined, expected);
  }
  // A path too wide for the usual box widens it to the picture, and its
  // lines break after separators.
  const DialogLayout wide = LayoutDialog(CMessageDlg(("Cannot save data file\n" + longPath).c_str()).Form(), kWidth, kHeight);
  EXPECT_EQ(wide.box.right - wide.box.left, kWidth - 2 * kDialogMargin);
  const std::string& text = wide.texts[0].text;
  // Starts at the second newline, because the first belongs to the message itself, after "file".
  // The later ones were put in by the layout.
  for (size_t at = text.find('\n', text.find('\n') + 1); at != std::string::npos; at = text.find('\n', at + 1)) {
    EXPECT_EQ(text[at - 1], '/') << text;
  }
}

TEST(DialogLayout, PointsFindTheirButtonsAndChoices) {
  const DialogForm form = DriveDialog(3);
  const DialogLayout layout = LayoutDialog(form, kWidth, kHeight);
  for (size_t i = 0; i < layout.buttons.size(); ++i) {
    const platform::Rect& r = layout.buttons[i];
    EXPECT_EQ(DialogButtonAt(layout, r.left, r.top), static_cast<int>(i));
    // The last pixel inside is one short of the right and bottom edges, so both extreme corners of
    // the button are tried.
    EXPECT_EQ(DialogButtonAt(layout, r.right - 1, r.bottom - 1), static_cast<int>(i));
    EXPECT_EQ(DialogButtonAt(layout, r.right, r.top), -1);  // right edges are outside, with a gap after
  }
  for (size_t i = 0; i < layout.choices.size(); ++i) {
    const platform::Rect& r = layout.choices[i];
    EXPECT_EQ(DialogChoiceAt(layout, (r.left + r.right) / 2, (r.top + r.bottom) / 2), static_cast<int>(i));
  }
  EXPECT_EQ(DialogButtonAt(layout, 0, 0), -1);
  EXPECT_EQ(DialogChoiceAt(layout, 0, 0), -1);
}

}  // namespace
