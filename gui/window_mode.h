#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "settings/settings_table.h"

/// The window mode: loads config.ini, shows the main window (with `files`
/// added as a drop adds them), runs the event loop and saves config.ini and
/// the window's geometry at the end. Returns the exit status.
int RunWindowMode(const std::vector<std::string>& files);

/// The special starts (-U, -T) that open windows of their own
/// (special_starts.cpp).
WindowModes SpecialWindowModes();

/// What the window's defaults are reset with: the time now and the size of
/// the desktop the window opens on. Needs the toolkit started.
ResetContext WindowDefaults();
