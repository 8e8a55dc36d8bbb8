/*
 * Helpers for window tests run inside the test process: hand-driven event pumping, simulated
 * clicks and the WindowTest fixture. Pump and PumpUntil run the wx loop themselves. SetUp gives
 * each test a fresh session in its scratch folder and installs hooks that record every message box
 * and chooser request and answer them from the fixture's fields, then opens the main window.
 * TearDown destroys the window and removes the hooks.
 */
#include "gui/testing/gui_testing.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>

#include "settings/settings_table.h"

void Pump(int ms) {
  // The condition never holds, so this always runs until the time is up.
  PumpUntil([] { return false; }, ms);
}

bool PumpUntil(const std::function<bool()>& done, int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // The condition is tested before the deadline, so one that already holds returns true even with
  // a zero timeout.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end)
      return false;
    wxTheApp->ProcessPendingEvents();
    // Outside an active loop, wxYield dispatches the pending events instead.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
      while (loop->Pending())
        loop->Dispatch();
    else
      wxYield();
    // The short sleep keeps the polling from spinning the processor.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void Click(wxWindow* button) {
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}

void WindowTest::SetUp() {
  session.config_path = scratch.Path("config.ini");
  // The settings are reset and then given a fixed 640 x 480 window at (20, 20), so the window's
  // size does not depend on the desktop.
  ResetSettings(session.settings, {});
  session.settings.x = 20;
  session.settings.y = 20;
  session.settings.width = 640;
  session.settings.height = 480;
  SetMessageBoxHook([this](const MessageBoxRequest& request) {
    boxes.push_back(request);
    // Only questions take answer_yes; every other kind of box is answered true.
    return request.kind == MessageBoxRequest::kQuestion ? answer_yes : true;
  });
  SetChooserHook([this](const ChooserRequest& request) {
    choosers.push_back(request);
    // Once the queued answers are used up, every chooser gets an empty list.
    if (chosen.empty())
      return std::vector<std::string>{};
    std::vector<std::string> paths = chosen.front();
    chosen.erase(chosen.begin());
    return paths;
  });
  OpenWindow();
}

void WindowTest::UseFakeEngine(ProcessRunner& runner, Clock& clock, int converter_runs) {
  // The runner and clock are captured by reference, so they must outlive every run the session
  // starts.
  session.engine = [&runner, &clock, converter_runs] {
    EngineEnv env;
    env.runner = &runner;
    env.clock = &clock;
    env.converter = "fake";
    env.converter_runs = converter_runs;
    return env;
  };
}

void WindowTest::OpenWindow() {
  if (window)
    window->Destroy();
  window = new MainWindow(session);
  window->RefreshOutputFolders(true);
  window->NewList();
  window->Show();
  window->Raise();
  // Waits up to 5 s for the window to reach the screen, then lets 100 ms of events such as layout
  // go through.
  PumpUntil([this] { return window->IsShownOnScreen(); });
  Pump(100);
}

void WindowTest::TearDown() {
  if (window)
    window->Destroy();
  // The pump lets the window's deferred destruction happen before the hooks it may still call are
  // removed.
  Pump(20);
  SetMessageBoxHook({});
  SetChooserHook({});
}

std::string WindowTest::MakeFile(const std::string& relative, const std::string& bytes) {
  const std::string path = scratch.Path(relative);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  WriteFile(path, bytes);
  return path;
}
