// The real executable's window mode, driven from outside as a user would.
#include <signal.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "gui/testing/desktop.h"
#include "gui/testing/gui_testing.h"
#include "persist/ini.h"
#include "platform/whole_file.h"
#include "tests/helpers/console_run.h"

namespace {

namespace fs = std::filesystem;

// "(no file)" and "(no key)" keep a missing file or key apart from an empty value in the checks
// below.
std::string Value(const std::string& config, const std::string& group, const std::string& key) {
  const std::optional<IniFile> file = IniFile::Read(config);
  if (!file)
    return "(no file)";
  const std::optional<std::string_view> value = file->Find(group, key);
  return value ? std::string(*value) : "(no key)";
}

TEST(WindowMode, AltXEndsItAndStoresTheWindowsSize) {
  ConsoleSandbox box;
  fs::create_directories(fs::path(box.ConfigFile()).parent_path());
  // The stored window is 700 x 450 at (30, 40), with the out-folder history off and two recent
  // folders separated by a tab.
  WriteFile(box.ConfigFile(),
            "[Window]\r\nWidth = 700\r\nHeight = 450\r\nX = 30\r\nY = 40\r\n"
            "[Advanced]\r\nOut Folders History = 0\r\n"
            "[File]\r\nRecent Out Folders = /photos/\t/scans/\r\n");
  WindowRun run(box);
  // The title is a regular expression, so the dot is escaped.
  const std::string window = run.Window("Marlenta 3\\.2");
  ASSERT_FALSE(window.empty());
  // The window must open at the stored size.
  EXPECT_EQ("700x450", WindowSize(window));
  TypeKeys(window, "alt+x");
  const ConsoleResult result = run.Finish();
  EXPECT_EQ(0, result.status) << result.err;
  EXPECT_EQ("", result.out);
  EXPECT_EQ("700", Value(box.ConfigFile(), "Window", "Width"));
  EXPECT_EQ("450", Value(box.ConfigFile(), "Window", "Height"));
  // IsMaximized is written as 0 although the file had no such key.
  EXPECT_EQ("0", Value(box.ConfigFile(), "Window", "IsMaximized"));
  // Without the history the recent folders go at exit.
  EXPECT_EQ("", Value(box.ConfigFile(), "File", "Recent Out Folders"));
}

TEST(WindowMode, ASecondStartStaysSilentAndLeavesTheFirstRunning) {
  ConsoleSandbox box;
  WindowRun first(box);
  const std::string window = first.Window("Marlenta 3\\.2");
  ASSERT_FALSE(window.empty());
  // The second start shares the first one's sandbox and must end at once, with status 0 and no
  // output.
  const ConsoleResult second = WindowRun(box).Finish();
  EXPECT_EQ(0, second.status);
  EXPECT_EQ("", second.out + second.err);
  // Signal 0 only checks that the first process still exists.
  EXPECT_EQ(0, kill(first.pid(), 0));  // still there
  TypeKeys(window, "alt+x");
  EXPECT_EQ(0, first.Finish().status);
}

TEST(WindowMode, OpensWithTheFilesItWasGivenAndConvertsThemOnF5) {
  ConsoleSandbox box;
  box.PhotoCd("roll/a.pcd");
  box.PhotoCd("roll/b.pcd");
  // One file is given by a relative path, the other by an absolute one.
  WindowRun run(box, {"roll/a.pcd", box.Path("roll/b.pcd")},
                {{"FAKE_LEVELS", "6"}, {"FAKE_SIZE_6", "64x48"}});
  const std::string window = run.Window("Marlenta 3\\.2");
  ASSERT_FALSE(window.empty());
  // The files' folder became the output folder, so F5 converts at once.
  TypeKeys(window, "F5");
  // The completion window counting both files shows the run has ended.
  ASSERT_FALSE(run.Window("Conversion complete \\(2/2\\)").empty());
  // Ended while the finished run waits for its OK: the program still ends.
  kill(run.pid(), SIGTERM);
  const ConsoleResult result = run.Finish();
  EXPECT_EQ(0, result.status) << result.err;
  EXPECT_TRUE(fs::exists(box.Path("roll/a.tiff"))) << result.err;
  EXPECT_TRUE(fs::exists(box.Path("roll/b.tiff"))) << result.err;
  // No temporary folder may be left behind.
  EXPECT_EQ(0, CountEntries(box.tmp()));
}

TEST(WindowMode, F1OpensTheManualBesideTheProgram) {
  ConsoleSandbox box;
  const std::string log = box.Path("opened.txt");
  WindowRun run(box, {}, {{"MARLENTA_SHELL_OPEN_LOG", log}});
  const std::string window = run.Window("Marlenta 3\\.2");
  ASSERT_FALSE(window.empty());
  TypeKeys(window, "F1");
  TypeKeys(window, "alt+x");
  EXPECT_EQ(0, run.Finish().status);
  // F1 is typed before alt+x, so the log holds the manual's path in the executable's folder,
  // followed by one newline.
  EXPECT_EQ(fs::path(MARLENTA_EXE).parent_path().string() + "/manual.html\n",
            ReadWholeFile(log, 1000));
}

TEST(WindowMode, ASignalWhileADialogWaitsEndsIt) {
  struct Case {
    const char* what;
    std::function<void(const std::string& window)> open;
    const char* title;  // of the dialog that waits
  };

  const Case cases[] = {
      // A double-click on the list (the first click may only bring the
      // window forward).
      {"input chooser", [](const std::string& window) { DoubleClick(window, 60, 150); },
       "Add Input Files\\.\\.\\."},
      {"warning box", [](const std::string& window) { TypeKeys(window, "F5"); }, "Warning"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleSandbox box;
    WindowRun run(box);
    const std::string window = run.Window("Marlenta 3\\.2");
    ASSERT_FALSE(window.empty());
    std::string dialog;
    // Up to three tries of 1500 ms each, since the first click may only bring the window forward.
    for (int tries = 0; tries < 3 && dialog.empty(); ++tries) {
      c.open(window);
      dialog = WaitForWindow(run.pid(), c.title, 1500);
    }
    ASSERT_FALSE(dialog.empty());
    kill(run.pid(), SIGTERM);
    EXPECT_EQ(0, run.Finish().status);
    // Only the presence of the written file is checked; "(no file)" means nothing was saved.
    EXPECT_NE("(no file)", Value(box.ConfigFile(), "General", "CFG"));  // settings saved
  }
}

TEST(WindowMode, ASignalDuringARunEndsItCleanly) {
  ConsoleSandbox box;
  std::vector<std::string> files;
  for (int i = 0; i < 10; ++i) {
    // The files are in/f0.pcd to in/f9.pcd.
    files.push_back("in/f" + std::to_string(i) + ".pcd");
    box.PhotoCd(files.back());
  }
  WindowRun run(box, files,
                {{"FAKE_LEVELS", "6"}, {"FAKE_SIZE_6", "64x48"}, {"FAKE_DELAY_MS", "300"}});
  const std::string window = run.Window("Marlenta 3\\.2");
  ASSERT_FALSE(window.empty());
  TypeKeys(window, "F5");
  // A count from 1 to 9 out of 10 means the run has started and not yet finished.
  ASSERT_FALSE(run.Window("Converting \\([1-9]/10\\)").empty());
  kill(run.pid(), SIGTERM);
  const ConsoleResult result = run.Finish();
  EXPECT_EQ(0, result.status) << result.err;
  EXPECT_EQ(0, CountEntries(box.tmp()));  // the run's temporary folder went with it
  int converted = 0;
  for (const std::string& file : files)
    converted += fs::exists(box.Path(file.substr(0, file.size() - 3) + "tiff"));
  // At least one file but fewer than all ten were converted, so the signal stopped the run
  // partway.
  EXPECT_GE(converted, 1);
  EXPECT_LT(converted, 10);
  EXPECT_NE("(no file)", Value(box.ConfigFile(), "General", "CFG"));  // settings saved
}

}  // namespace
