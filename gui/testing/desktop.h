#pragma once

#include <string>
#include <vector>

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
