/*
 * Tests the screenshot helpers' size arithmetic, folder choice and sample names.
 */
#include "services/screenshot.h"

#include <gtest/gtest.h>

#include "tests/helpers/scratch.h"

TEST(ThumbnailSize, IsOneHundredEightyWideWithTheHeightRounded) {
  EXPECT_EQ((PixelSize{180, 126}), ThumbnailSize({526, 368}));  // 125.9
  EXPECT_EQ((PixelSize{180, 116}), ThumbnailSize({510, 330}));  // 116.47
  EXPECT_EQ((PixelSize{180, 1}), ThumbnailSize({5000, 2}));     // never 0 high
}

TEST(ScreenshotFolder, TakesAnExistingFolderOrNone) {
  ScratchFolder scratch;
  // The scratch path without its trailing slash shows that ScreenshotFolder appends one.
  const std::string plain = scratch.path().substr(0, scratch.path().size() - 1);
  EXPECT_EQ(scratch.path(), ScreenshotFolder(plain, "/nowhere/"));
  EXPECT_EQ(scratch.path(), ScreenshotFolder("", scratch.path()));  // the program's folder
  EXPECT_EQ(std::nullopt, ScreenshotFolder(scratch.Path("missing"), scratch.path()));
  ASSERT_TRUE(WriteFile(scratch.Path("file"), "x"));
  // A plain file is refused like a missing folder, since IsFolder must hold.
  EXPECT_EQ(std::nullopt, ScreenshotFolder(scratch.Path("file"), scratch.path()));
}

TEST(ScreenshotSampleNames, GivesSevenNamesWithTheRegisteredExtension) {
  // With a single extension every draw returns it, so the seed does not change the names.
  std::mt19937 random(1);
  const std::string_view pcd[] = {"pcd"};
  const std::vector<std::string> names = ScreenshotSampleNames(pcd, random);
  ASSERT_EQ(7u, names.size());
  EXPECT_EQ("/images/pic0102.pcd", names.front());
  EXPECT_EQ("/images/winter.pcd", names.back());
}
