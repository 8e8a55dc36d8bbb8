/*
 * Checks which stored geometry fields each window state changes, starting every case from the same
 * maximised settings at 10, 20 with size 600 by 350, and that recent folders are cleared only when
 * history is off.
 */
#include "services/window_state.h"

#include <gtest/gtest.h>

#include "settings/settings_table.h"

namespace {

struct Geometry {
  int maximized, x, y, width, height;
  friend bool operator==(const Geometry&, const Geometry&) = default;
};

Geometry Stored(const Settings& s) {
  return {s.is_maximized, s.x, s.y, s.width, s.height};
}

TEST(KeepWindowState, FollowsTheWindowsState) {
  struct Case {
    const char* what;
    WindowPlacement window;
    Geometry expected;
  };

  const Case cases[] = {
      {"normal window stores its place", {false, false, 5, 6, 700, 400}, {0, 5, 6, 700, 400}},
      {"maximised keeps the size to restore",
       {true, false, 0, 0, 1280, 1024},
       {1, 10, 20, 600, 350}},
      {"minimised changes nothing", {false, true, -32000, -32000, 160, 28}, {1, 10, 20, 600, 350}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings s = DefaultSettings();
    s.is_maximized = 1;
    s.x = 10, s.y = 20, s.width = 600, s.height = 350;
    KeepWindowState(s, c.window);
    EXPECT_EQ(c.expected, Stored(s));
  }
}

TEST(KeepWindowState, ForgetsRecentFoldersOnlyWithoutHistory) {
  Settings s = DefaultSettings();
  s.recent_out_folders = "/a/\t/b/";
  // An empty placement is neither maximised nor minimised, so it also stores zero geometry; only
  // the folders are checked here.
  KeepWindowState(s, {});
  EXPECT_EQ("/a/\t/b/", s.recent_out_folders);
  s.out_folders_history = 0;
  KeepWindowState(s, {});
  EXPECT_EQ("", s.recent_out_folders);
}

}  // namespace
