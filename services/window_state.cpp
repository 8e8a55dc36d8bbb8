/*
 * Copies the window's final state into the settings for saving, and drops recent folders when
 * history is off.
 */
#include "services/window_state.h"

void KeepWindowState(Settings& s, const WindowPlacement& window) {
  if (window.maximized) {
    s.is_maximized = 1;
  } else if (!window.minimized) {
    s.is_maximized = 0;
    s.width = window.width;
    s.height = window.height;
    s.x = window.x;
    s.y = window.y;
  }
  if (!s.out_folders_history)
    s.recent_out_folders.clear();
}
