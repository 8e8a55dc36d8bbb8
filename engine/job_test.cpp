/*
 * Checks that removing entries by index keeps the survivors in order and frees their paths for
 * re-adding, while paths still listed stay refused.
 */
#include "engine/job.h"

#include <gtest/gtest.h>

TEST(JobList, RemoveAtKeepsTheOrderAndFreesThePaths) {
  JobList list;
  for (const char* path : {"/a.pcd", "/b.pcd", "/c.pcd", "/d.pcd"})
    list.Add(path, "");
  list.RemoveAt({0, 2});
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ("/b.pcd", list.entries()[0].path);
  EXPECT_EQ("/d.pcd", list.entries()[1].path);
  EXPECT_FALSE(list.Contains("/a.pcd"));
  EXPECT_TRUE(list.Add("/a.pcd", ""));  // a removed file can come back
  EXPECT_FALSE(list.Add("/b.pcd", ""));
}
