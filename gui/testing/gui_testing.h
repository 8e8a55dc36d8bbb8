#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "gui/choosers.h"
#include "gui/main_window.h"
#include "gui/message_box.h"
#include "tests/helpers/scratch.h"

/// Lets the event loop run for `ms` milliseconds.
void Pump(int ms = 50);

/// Runs the event loop until `done` holds or `timeout_ms` passes; the last
/// value of `done`.
bool PumpUntil(const std::function<bool()>& done, int timeout_ms = 5000);

/// Calls `each_poll` about every 10 ms with the open dialog of type D (when
/// one is open) while `start` runs; `start` opens the dialog modally and so
/// returns only when it has gone. `each_poll` returns true once it is done.
template <class D>
void WhileModal(const std::function<void()>& start, const std::function<bool(D&)>& each_poll) {
  bool done = false;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (done)
      return;
    for (wxWindow* top : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<D*>(top); dialog && dialog->IsModal())
        done = each_poll(*dialog);
  });
  timer.Start(10);
  start();
  timer.Stop();
}

/// Sends a button's click event, as a click of the mouse does.
void Click(wxWindow* button);

/// A main window on a session of its own (config.ini in a scratch folder),
/// shown, with every message box and chooser answered by the test.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Opens the main window on `session` as the window start does, in place
  /// of the one open (SetUp opens the first).
  void OpenWindow();

  /// Makes the session's runs use `runner` and `clock` as the converter
  /// "fake", with `converter_runs` runs in flight; both must outlive the runs.
  void UseFakeEngine(ProcessRunner& runner, Clock& clock, int converter_runs = 1);

  /// Makes a non-empty .pcd file (and its folders) in the scratch folder.
  std::string MakeFile(const std::string& relative, const std::string& bytes = "pcd");

  /// What the message boxes were asked to show, in order.
  std::vector<MessageBoxRequest> boxes;
  /// The answer every question gets.
  bool answer_yes = false;
  /// What each chooser returns, taken in order; an empty list once used up.
  std::vector<std::vector<std::string>> chosen;
  std::vector<ChooserRequest> choosers;

  ScratchFolder scratch;
  WindowSession session;
  MainWindow* window = nullptr;
};
