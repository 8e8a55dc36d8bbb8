#pragma once

#include <signal.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/helpers/console_run.h"

// The real executable's windows seen from outside, as a user's desktop
// sees them, through xdotool.

/// The id of a visible window of process `pid` whose title matches the
/// regular expression `title` as a whole, waiting up to `timeout_ms` for
/// it; "" when none appeared.
std::string WaitForWindow(int pid, const std::string& title, int timeout_ms = 10000);

/// Gives `window` the keyboard focus and types `keys` (xdotool's names:
/// "alt+x", "F5", "Return").
void TypeKeys(const std::string& window, const std::string& keys);

/// The window's size as xdotool reports it ("WIDTHxHEIGHT").
std::string WindowSize(const std::string& window);

/// Double-clicks at (`x`, `y`) inside `window`.
void DoubleClick(const std::string& window, int x, int y);

// A window-mode run of the real executable that is killed if the test ends
// before it did.
class WindowRun {
 public:
  explicit WindowRun(const ConsoleSandbox& box, const std::vector<std::string>& args = {},
                     const EnvChanges& env = {})
      : box_(box), pid_(box.StartWindow(args, env)) {}

  ~WindowRun() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      box_.Finish(pid_);
    }
  }

  pid_t pid() const { return pid_; }

  /// Waits for the process to end and collects it.
  ConsoleResult Finish() { return box_.Finish(std::exchange(pid_, -1)); }

  std::string Window(const std::string& title) const { return WaitForWindow(pid_, title); }

 private:
  const ConsoleSandbox& box_;
  pid_t pid_;
};
