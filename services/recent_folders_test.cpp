/*
 * Table tests for the recent-folder list: how RememberOutputFolder rewrites the tab-separated
 * setting, and how RecentFolderChoices turns it into items and a selection.
 */
#include "services/recent_folders.h"

#include <gtest/gtest.h>

#include "settings/settings_table.h"

namespace {

Settings WithRecent(const std::string& recent, int number = 5) {
  Settings s = DefaultSettings();
  s.recent_out_folders = recent;
  s.out_folders_number = static_cast<std::int8_t>(number);
  return s;
}

TEST(RememberOutputFolder, PutsTheFolderFirstOnceAndKeepsTheLimit) {
  struct Case {
    const char* what;
    const char* recent;
    int number;
    const char* folder;
    const char* expected;
  };

  // In the blank-entry case " /a/ " is trimmed to "/a/" and the empty field between the tabs is
  // dropped. With a limit of 0, FolderLimit raises it to 1, so only the new folder remains.
  const Case cases[] = {
      {"first folder", "", 5, "/a/", "/a/"},
      {"new folder goes on top", "/a/\t/b/", 5, "/c/", "/c/\t/a/\t/b/"},
      {"known folder moves up", "/a/\t/b/\t/c/", 5, "/b/", "/b/\t/a/\t/c/"},
      {"other letter case replaces", "/a/\t/Photos/", 5, "/PHOTOS/", "/PHOTOS/\t/a/"},
      {"limit drops the oldest", "/a/\t/b/\t/c/", 3, "/d/", "/d/\t/a/\t/b/"},
      {"blank and empty entries go", " /a/ \t\t/b/", 5, "/c/", "/c/\t/a/\t/b/"},
      {"a zero limit still keeps the folder", "/a/", 0, "/b/", "/b/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings s = WithRecent(c.recent, c.number);
    EXPECT_TRUE(RememberOutputFolder(s, c.folder));
    EXPECT_EQ(c.expected, s.recent_out_folders);
  }
  // An empty folder is refused and leaves the setting untouched.
  Settings s = WithRecent("/a/");
  EXPECT_FALSE(RememberOutputFolder(s, ""));
  EXPECT_EQ("/a/", s.recent_out_folders);
}

TEST(RecentFolderChoices, ListsTheFoldersAndSelectsTheOneInUse) {
  // An empty setting gives no choices at all, rather than an empty list.
  EXPECT_FALSE(RecentFolderChoices(WithRecent(""), "/a/"));

  const auto two = RecentFolderChoices(WithRecent("/a/\t/b/"), "/b/");
  ASSERT_TRUE(two);
  EXPECT_EQ((std::vector<std::string>{"/a/", "/b/"}), two->items);
  EXPECT_EQ(1, two->selected);

  // Letter case counts here: only the exact folder is selected.
  EXPECT_EQ(0, RecentFolderChoices(WithRecent("/a/\t/b/"), "/B/")->selected);

  // An empty entry is skipped without shifting the selection off the folder.
  const auto gap = RecentFolderChoices(WithRecent("\t/a/\t/b/"), "/b/");
  EXPECT_EQ((std::vector<std::string>{"/a/", "/b/"}), gap->items);
  EXPECT_EQ(1, gap->selected);

  // With a limit of 2 only the first two fields are read, so "/c/" is never shown.
  EXPECT_EQ(2u, RecentFolderChoices(WithRecent("/a/\t/b/\t/c/", 2), "")->items.size());
}

}  // namespace
