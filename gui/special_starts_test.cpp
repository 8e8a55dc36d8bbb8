// The -U and -T starts of the real executable.
#include <filesystem>

#include <gtest/gtest.h>

#include "gui/testing/desktop.h"
#include "platform/whole_file.h"
#include "services/addresses.h"
#include "services/screenshot.h"

namespace {

namespace fs = std::filesystem;

// A file that ReadWholeFile gives nothing back for, within its 4096 limit, reads as "", so a log
// the program never wrote matches the empty expectations below.
std::string Contents(const std::string& path) {
  return ReadWholeFile(path, 4096).value_or("");
}

TEST(UninstallFeedback, NextOpensTheUninstallPageOnlyWhenTicked) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string opened;
  };

  const Case cases[] = {
      {"ticked, Next", {"Return"}, std::string(kUninstallPage) + "\n"},
      {"cleared, Next", {"shift+Tab", "space", "Tab", "Return"}, ""},
      {"closed", {"Escape"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleSandbox box;
    const std::string log = box.Path("opened.txt");
    // MARLENTA_SHELL_OPEN_LOG names the file the opened page is expected in, one line per page, as
    // the ticked case's trailing newline shows.
    WindowRun run(box, {"-U"}, {{"MARLENTA_SHELL_OPEN_LOG", log}});
    const std::string window = run.Window("Uninstall");
    ASSERT_FALSE(window.empty());
    for (const std::string& key : c.keys)
      TypeKeys(window, key);
    const ConsoleResult result = run.Finish();
    EXPECT_EQ(0, result.status) << result.err;
    EXPECT_EQ(c.opened, Contents(log));
    EXPECT_FALSE(fs::exists(box.ConfigFile()));  // no configuration is read or written
  }
}

TEST(ScreenshotMode, WritesThePictureAndItsThumbnail) {
  ConsoleSandbox box;
  box.MakeFolders("shots");
  WindowRun run(box, {"-T", "shots"});
  const ConsoleResult result = run.Finish();
  ASSERT_EQ(0, result.status) << result.err;
  const SavedPicture shot = ReadSavedJpeg(box.Path("shots/marlenta1.jpg"));
  const SavedPicture thumbnail = ReadSavedJpeg(box.Path("shots/marlenta1x.jpg"));
  // The window's outer size: at least the staged 510 x 330.
  EXPECT_GE(shot.width, kScreenshotWidth);
  EXPECT_GE(shot.height, kScreenshotHeight);
  // Only the width is fixed at 180; the height must follow ThumbnailSize of the picture's real
  // outer size.
  const PixelSize expected = ThumbnailSize({shot.width, shot.height});
  EXPECT_EQ(180, thumbnail.width);
  EXPECT_EQ(expected.height, thumbnail.height);
  EXPECT_FALSE(fs::exists(box.ConfigFile()));
}

TEST(ScreenshotMode, IntoAMissingFolderWritesNothing) {
  ConsoleSandbox box;
  // With DISPLAY removed and run through box.Run rather than WindowRun, the missing folder has to
  // be refused before any window is needed.
  const ConsoleResult result = box.Run({"-T", "missing"}, {{"DISPLAY", std::nullopt}});
  EXPECT_EQ(1, result.status);
  EXPECT_NE(std::string::npos, result.err.find("missing")) << result.err;
  EXPECT_EQ("", result.out);
  // Nothing is created in the working folder, not even the missing folder.
  EXPECT_EQ(0, CountEntries(box.cwd()));
  EXPECT_FALSE(fs::exists(box.ConfigFile()));
}

}  // namespace
