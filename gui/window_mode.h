#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

/// The window mode: loads config.ini, shows the main window (with `files`
/// added as a drop adds them), runs the event loop and saves config.ini and
/// the window's geometry at the end. Returns the exit status.
int RunWindowMode(const std::vector<std::string>& files);

/// The special starts (-U, -T) that open windows of their own.
WindowModes SpecialWindowModes();
