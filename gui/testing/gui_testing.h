#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/choosers.h"
#include "gui/main_window.h"
#include "gui/message_box.h"
#include "tests/helpers/scratch.h"

/// Lets the event loop run for `ms` milliseconds.
void Pump(int ms = 50);

/// Runs the event loop until `done` holds or `timeout_ms` passes; the last
/// value of `done`.
bool PumpUntil(const std::function<bool()>& done, int timeout_ms = 5000);

/// A main window on a session of its own (config.ini in a scratch folder),
/// shown, with every message box and chooser answered by the test.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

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
