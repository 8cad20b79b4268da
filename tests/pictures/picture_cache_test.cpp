// Pictures loaded for reading only: one decode per file and screen, shared
// by every such load, never outliving a change of the file on disk, and
// failures reported as an own load reports them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "display/pictures/dib.h"
#include "display/pictures/picture_cache.h"
#include "tests/pictures/picture_fixture.h"

namespace picturetest {
namespace {

class SharedPictureTest : public PictureTest {
 protected:
  void TearDown() override {
    ForgetSharedPictures();
    PictureTest::TearDown();
  }
};

bool EqualSharedPictures(const CDib& a, const CDib& b) {
  return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() && a.GetBits() != nullptr &&
         b.GetBits() != nullptr &&
         std::memcmp(a.GetBits(), b.GetBits(), static_cast<size_t>(a.GetAlignedWidth()) * a.GetHeight() * 2) == 0;
}

// The first load of a file is not kept; from the second on, one decode is
// shared.
TEST_F(SharedPictureTest, LoadsOfOneFileShareOneDecodeWhileTheFileStaysTheSame) {
  Put("btn/button.jpg", EncodeJpeg({.width = 40, .height = 24}));
  CDib once, first, second, own;
  ASSERT_EQ(once.LoadFileShared("btn\\button.jpg"), 1);
  ASSERT_EQ(first.LoadFileShared("btn\\button.jpg"), 1);
  ASSERT_EQ(second.LoadFileShared("btn\\button.jpg"), 1);
  ASSERT_EQ(own.LoadFile("btn\\button.jpg"), 1);
  EXPECT_EQ(first.GetBits(), second.GetBits());
  EXPECT_NE(once.GetBits(), first.GetBits());
  EXPECT_NE(own.GetBits(), first.GetBits());
  EXPECT_TRUE(EqualSharedPictures(own, first));
  EXPECT_STREQ(second.GetName(), "btn\\button.jpg");

  // A copy taken from a shared picture is the caller's own.
  CDib copy;
  ASSERT_EQ(copy.CreateSameSizedBitmap(first), 1);
  EXPECT_NE(copy.GetBits(), first.GetBits());

  // Replaced on disk (another size, then other colours at the same size):
  // the next load decodes the new file.
  Put("btn/button.jpg", EncodeJpeg({.width = 20, .height = 10}));
  CDib resized;
  ASSERT_EQ(resized.LoadFileShared("btn\\button.jpg"), 1);
  EXPECT_EQ(resized.GetWidth(), 20);
  EXPECT_EQ(LoadSharedPicture("btn\\button.jpg")->GetWidth(), 20);
  Put("btn/button.jpg", EncodeJpeg({.width = 20, .height = 10, .flat = true, .flatRgb = {200, 40, 40}}));
  CDib recoloured, recolouredOwn;
  ASSERT_EQ(recoloured.LoadFileShared("btn\\button.jpg"), 1);
  ASSERT_EQ(recolouredOwn.LoadFile("btn\\button.jpg"), 1);
  EXPECT_TRUE(EqualSharedPictures(recoloured, recolouredOwn));
  // The pictures already handed out keep the pixels they showed.
  EXPECT_TRUE(EqualSharedPictures(own, first));
}

TEST_F(SharedPictureTest, ANewScreenKeepsOnlyThePicturesSomeoneHolds) {
  Put("clock.jpg", EncodeJpeg({.width = 40, .height = 24}));
  Put("other.jpg", EncodeJpeg({.width = 16, .height = 16}));
  const std::shared_ptr<const CDib> held = LoadSharedPicture("clock.jpg", true);
  CDib other;
  ASSERT_EQ(other.LoadFileShared("other.jpg"), 1);
  ASSERT_EQ(other.LoadFileShared("other.jpg"), 1);
  EXPECT_EQ(LoadSharedPicture("other.jpg").get()->GetBits(), other.GetBits());
  other.FreeBits();
  ForgetSharedPictures();
  EXPECT_EQ(LoadSharedPicture("clock.jpg"), held);
  // The freed picture was dropped, and its next load is a first one again.
  EXPECT_EQ(LoadSharedPicture("other.jpg").use_count(), 1);
}

// A file that cannot be loaded is not kept: each screen reports it, as an
// own load does, and it loads once it is there.
TEST_F(SharedPictureTest, FailuresAreReportedAsAnOwnLoadReportsThem) {
  const std::string gone = "message box: CDib:LoadJPGFile - Oh no!!!  File not found:" + Full("late.jpg") + "\n";
  for (int screen = 0; screen < 2; ++screen) {
    const std::string messages = MessagesOf([] {
      ForgetSharedPictures();
      CDib a, b;
      EXPECT_EQ(a.LoadFileShared("late.jpg"), 0);
      EXPECT_EQ(b.LoadFileShared("late.jpg"), 0);
      EXPECT_EQ(a.GetBits(), nullptr);
    });
    EXPECT_EQ(messages, gone);
  }
  Put("late.jpg", EncodeJpeg({}));
  CDib late;
  EXPECT_EQ(late.LoadFileShared("late.jpg"), 1);
  EXPECT_EQ(late.GetWidth(), 40);
}

}  // namespace
}  // namespace picturetest
