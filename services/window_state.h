#pragma once

#include "settings/settings.h"

/// The main window as it stands when the window mode ends.
struct WindowPlacement {
  bool maximized = false;
  bool minimized = false;
  int x = 0, y = 0, width = 0, height = 0;
};

/// What the window mode writes into the settings before it saves them at
/// exit: a maximised window only sets `IsMaximized` (the size to restore to
/// stays), a minimised one changes nothing, any other stores its place and
/// size; with `Out Folders History` off the recent folders are forgotten.
void KeepWindowState(Settings& s, const WindowPlacement& window);
