// Conversion runs started from the window.
#include <algorithm>
#include <atomic>
#include <filesystem>

#include <wx/app.h>
#include <wx/bmpcbox.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "gui/convert_dialog.h"
#include "gui/testing/gui_testing.h"
#include "platform/fake_process_runner.h"
#include "platform/whole_file.h"
#include "tests/helpers/console_run.h"

namespace {

namespace fs = std::filesystem;

// Fixture over the main window: Status reads the status bar, ChooseOutput creates a folder and
// picks it through the faked chooser, and ConvertAndConfirm drives the modal progress window to
// its end.
class ConvertRunTest : public WindowTest {
 protected:
  std::string Status() { return window->GetStatusBar()->GetStatusText().utf8_string(); }

  void ChooseOutput(const std::string& folder) {
    fs::create_directories(folder);
    // The folder is created first, then queued as the chooser's next answer, which
    // ChooseOutputFolder takes.
    chosen = {{folder}};
    window->ChooseOutputFolder();
  }

  /// Converts the list and presses OK once the run has ended; what the
  /// progress window showed last.
  struct Shown {
    std::string title, file_line;
  };

  Shown ConvertAndConfirm(const std::function<void(ConvertDialog&)>& while_running = {}) {
    Shown shown;
    WhileModal<ConvertDialog>(
        [&] { window->Convert(); },
        [&](ConvertDialog& dialog) {
          // While the run goes on, each poll hands the dialog to while_running and keeps the modal
          // loop going; once finished, the title and file line are captured before OK ends it.
          if (!dialog.view().finished()) {
            if (while_running)
              while_running(dialog);
            return false;
          }
          shown = {dialog.GetTitle().utf8_string(), dialog.view().file_line()};
          Click(dialog.FindWindow(wxID_OK));
          return true;
        });
    return shown;
  }
};

TEST_F(ConvertRunTest, F5WithAnEmptyListWarnsAndConvertsNothing) {
  wxUIActionSimulator keys;
  // The pointer is moved onto the window first so the simulated F5 goes to it.
  keys.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(60, 120));
  Pump(50);
  keys.Char(WXK_F5);
  // Waits up to 3000 ms for the warning box to appear.
  PumpUntil([&] { return !boxes.empty(); }, 3000);
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(MessageBoxRequest::kWarning, boxes[0].kind);
  EXPECT_EQ("Warning", boxes[0].title);
  EXPECT_EQ("No input file(s) found. Please, add valid file(s) and try again!", boxes[0].text);
  EXPECT_EQ("Conversion stopped", Status());
}

TEST_F(ConvertRunTest, AnOutputFolderRemovedAfterChoosingIsRefused) {
  window->AddInputFiles({MakeFile("in/a.pcd")});
  ChooseOutput(scratch.Path("out"));
  fs::remove(scratch.Path("out"));
  window->Convert();
  ASSERT_EQ(1u, boxes.size());
  // The refused path is shown with a trailing slash, between CR-LF line breaks.
  EXPECT_EQ("The following output folder is invalid or doesn't exist:\r\n" + scratch.Path("out/")
                + "\r\n\r\nPlease, correct the output path and try again!",
            boxes[0].text);
  EXPECT_EQ("Conversion stopped", Status());
}

TEST_F(ConvertRunTest, WritesTheSameFilesAsTheConsole) {
  // The same five files are converted by the console program and by the window, and the outputs
  // are compared byte for byte.
  ConsoleSandbox box;
  const char* samples[] = {"hopper.pcd", "plasma-4base.pcd", "hopper.pcd", "plasma-4base.pcd",
                           "hopper.pcd"};
  std::vector<std::string> inputs;
  for (int i = 0; i < 5; ++i) {
    inputs.push_back("in/img" + std::to_string(i) + ".pcd");
    box.PhotoCd(inputs.back(), samples[i]);
  }
  box.MakeFolders("console");
  const ConsoleResult console =
      box.Run({"-q", "-i", "in", "-o", "console"}, {{"MARLENTA_CONVERTER", MARLENTA_PCD_EXE}});
  ASSERT_EQ(0, console.status) << console.err;

  PosixProcessRunner runner;
  SystemClock clock;
  // Here the window's engine uses the real process runner, clock and converter, so its files can
  // match the console's.
  session.engine = [&] {
    EngineEnv env;
    env.runner = &runner;
    env.clock = &clock;
    env.converter = MARLENTA_PCD_EXE;
    return env;
  };
  std::vector<std::string> paths;
  for (const std::string& input : inputs)
    paths.push_back(box.Path(input));
  window->AddInputFiles(paths);
  ChooseOutput(scratch.Path("window"));
  const Shown shown = ConvertAndConfirm();
  EXPECT_EQ("Files converted: 5 of 5", shown.file_line);
  EXPECT_EQ("Conversion complete (5/5)", shown.title);
  EXPECT_EQ("Conversion complete", Status());
  for (int i = 0; i < 5; ++i) {
    const std::string name = "img" + std::to_string(i) + ".tiff";
    // 1 << 26 caps each read at 64 MiB.
    const auto from_console = ReadWholeFile(box.Path("console/" + name), 1 << 26);
    ASSERT_TRUE(from_console) << name;
    EXPECT_TRUE(from_console == ReadWholeFile(scratch.Path("window/" + name), 1 << 26)) << name;
  }
  // Exactly five entries: the outputs and nothing else.
  EXPECT_EQ(5, CountEntries(scratch.Path("window")));
}

// Holds the converter runs of one file until the test lets them go.
class PacedRunner : public FakeProcessRunner {
 public:
  ProcessResult Run(const std::vector<std::string>& argv) override {
    // A run is held when any argument contains `hold` as a substring; "/f3.pcd[" matches the third
    // file's input but not f13 or f10.
    const bool held = std::any_of(argv.begin(), argv.end(), [this](const std::string& arg) {
      return arg.find(hold) != std::string::npos;
    });
    if (held) {
      reached = true;
      // Waits on the worker's thread in 5 ms steps until the test sets release; reached tells the
      // test the hold has begun.
      while (!release)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return FakeProcessRunner::Run(argv);
  }

  std::string hold;
  std::atomic<bool> reached{false}, release{false};
};

TEST_F(ConvertRunTest, StoppingDuringTheThirdFileFinishesItAndStartsNoOther) {
  // One file at a time, and with the next file's converter run going ahead.
  for (const int runs : {1, 2}) {
    SCOPED_TRACE(runs);
    PacedRunner runner;
    runner.levels[6] = FakeProcessRunner::Writes(96, 64);
    runner.hold = "/f3.pcd[";
    FakeClock clock;
    UseFakeEngine(runner, clock, runs);
    window->NewList();
    const std::string in = "in" + std::to_string(runs) + "/";
    std::vector<std::string> files;
    for (int i = 1; i <= 10; ++i)
      files.push_back(MakeFile(in + "f" + std::to_string(i) + ".pcd"));
    window->AddInputFiles(files);
    const std::string out = scratch.Path("out" + std::to_string(runs) + "/");
    ChooseOutput(out);
    // Yes is the answer to the stop question that the close box raises.
    answer_yes = true;
    boxes.clear();
    const Shown shown = ConvertAndConfirm([&](ConvertDialog& dialog) {
      // The close box while the third file is in hand: Yes stops the run.
      if (runner.reached && !runner.release && dialog.view().bar() == 3) {
        dialog.Close();
        runner.release = true;
      }
    });
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Do you want to break the conversion?", boxes[0].text);
    EXPECT_EQ("Conversion stopped (3/10)", shown.title);
    EXPECT_EQ("Conversion stopped", shown.file_line);
    EXPECT_EQ("Conversion stopped", Status());
    EXPECT_TRUE(fs::exists(out + "f3.tiff"));
    // Three outputs: the held third file completes and no fourth is started.
    EXPECT_EQ(3, CountEntries(out));
  }
}

}  // namespace
