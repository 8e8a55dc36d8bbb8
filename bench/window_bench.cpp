// Times the window's two long operations against the console's: a folder
// import into the input list (the console's import is the same import
// thread, waited for without a window) and a conversion run under the
// progress window (against the console job on the same files). Runs on a
// display (bench/window_bench.sh starts Xvfb).
//
// Usage: window_bench IMPORT_FOLDER PHOTO_CD_FOLDER CONVERTER

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "cli/batch_job.h"
#include "cli/console.h"
#include "cli/job_import.h"
#include "engine/worker_run.h"
#include "gui/convert_dialog.h"
#include "gui/main_window.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "services/job_reset.h"
#include "settings/settings_table.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 5;
constexpr double kLingerMs = 700;  // the finished import's bar stays this long by design

double Ms(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string WithSlash(const std::string& folder) {
  return folder.back() == '/' ? folder : folder + '/';
}

// A session as the window start makes one, on settings that start from the
// defaults, with the real converter.
struct Session {
  explicit Session(const std::string& converter) {
    ResetSettings(session.settings, {});
    session.config_path = "/dev/null";
    session.engine = [this, converter] {
      EngineEnv env;
      env.runner = &runner;
      env.clock = &clock;
      env.converter = converter;
      env.converter_runs = UsableCpuCount();
      return env;
    };
    window = new MainWindow(session);
    window->NewList();
    window->Show();
    wxYield();
  }

  ~Session() { window->Destroy(); }

  WindowSession session;
  PosixProcessRunner runner;
  SystemClock clock;
  MainWindow* window;
};

void ImportFigures(const std::string& folder) {
  std::vector<double> console, window;
  std::size_t console_rows = 0, window_rows = 0;
  for (int round = 0; round < kRounds; ++round) {
    JobList list;
    console.push_back(Ms([&] {
      WorkerRun run;
      run.Start([&](ProgressBlock& progress) { ImportFolder(WithSlash(folder), list, progress); });
      run.Wait();
    }));
    console_rows = list.size();
    Session s("convert");
    window.push_back(Ms([&] { s.window->ImportFolder(folder); }));
    window_rows = s.session.list.size();
  }
  const double c = Median(console), w = Median(window) - kLingerMs;
  std::printf(
      "folder import of %zu files: console %.0f ms, window %.0f ms (+%.0f ms finished bar)\n",
      console_rows, c, w, kLingerMs);
  std::printf("  ratio window/console: %.2f (goal <= 1.5); rows %zu\n", w / c, window_rows);
}

// Converts with the window and presses OK as soon as the run has ended.
void WindowRun(MainWindow* window) {
  wxTimer ok;
  ok.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
    for (wxWindow* top : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<ConvertDialog*>(top); dialog && dialog->view().finished())
        dialog->EndModal(wxID_OK);
  });
  ok.Start(5);
  window->Convert();
  ok.Stop();
}

void ConversionFigures(const std::string& folder, const std::string& converter) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  std::vector<double> console, window;
  const std::string out = fs::temp_directory_path() / "marlenta-window-bench-out/";
  const auto console_job = [&] {
    fs::remove_all(out);
    fs::create_directories(out);
    console.push_back(Ms([&] {
      Settings s = DefaultSettings();
      JobState job;
      JobList list;
      ResetJobState(job, list);
      job.input_path = WithSlash(folder);
      job.output_folder = out;
      job.input_named = true;
      Console quiet;
      PosixProcessRunner runner;
      SystemClock clock;
      EngineEnv env;
      env.runner = &runner;
      env.clock = &clock;
      env.converter = converter;
      env.converter_runs = UsableCpuCount();
      RunConsoleJob(s, job, list, quiet, true, env);
    }));
  };
  const auto window_run = [&] {
    fs::remove_all(out);
    fs::create_directories(out);
    Session s(converter);
    s.window->AddInputFiles(files);
    s.session.settings.recent_out_folders = out;
    s.window->RefreshOutputFolders();
    window.push_back(Ms([&] { WindowRun(s.window); }));
  };
  // Turn about, so neither side always runs on a warmer cache.
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 0) {
      console_job();
      window_run();
    } else {
      window_run();
      console_job();
    }
  }
  fs::remove_all(out);
  const double c = Median(console), w = Median(window);
  std::printf("conversion of %zu files: console job %.0f ms, window run %.0f ms\n", files.size(), c,
              w);
  std::printf("  ratio window/console: %.3f (goal <= 1.05)\n", w / c);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s IMPORT_FOLDER PHOTO_CD_FOLDER CONVERTER\n", argv[0]);
    return 2;
  }
  wxApp::SetInstance(new wxApp);
  int wx_argc = 1;
  if (!wxEntryStart(wx_argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "needs a display\n");
    return 1;
  }
  ImportFigures(argv[1]);
  ConversionFigures(argv[2], argv[3]);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
