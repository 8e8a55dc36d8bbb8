/*
 * Checks the version text, the icon slot numbering and the files a window start opens against
 * fixed examples.
 */
#include "app/program.h"

#include <set>

#include <gtest/gtest.h>

TEST(VersionText, FollowsTheDigitRule) {
  // A zero last digit is dropped, as 320 gives "3.2", while a zero middle digit stays, as 305
  // gives "3.0.5".
  EXPECT_EQ("3.2", VersionText(320));
  EXPECT_EQ("3.2.1", VersionText(321));
  EXPECT_EQ("3.0.5", VersionText(305));
  EXPECT_EQ("3.0", VersionText(300));
  EXPECT_EQ("Marlenta 3.2", ProgramTitle());
}

TEST(IconSlots, EveryNameHasItsOwnSlotAcrossTheTables) {
  std::set<int> slots;
  for (auto name : kLargeIconNames)
    slots.insert(IconSlot(IconTable::kLarge, name));
  for (auto name : kMenuIconNames)
    slots.insert(IconSlot(IconTable::kMenu, name));
  for (auto name : kToolbarIconNames)
    slots.insert(IconSlot(IconTable::kToolbar, name));
  // The set keeps one of each slot, so equal counts mean no two names across the tables share a
  // slot.
  EXPECT_EQ(static_cast<std::size_t>(IconSlotCount()), slots.size());
  EXPECT_EQ(0u, slots.count(-1));
  EXPECT_EQ(-1, IconSlot(IconTable::kLarge, "New"));
}

TEST(FilesToOpen, TakesPlainFileArgumentsOnly) {
  EXPECT_EQ((std::vector<std::string>{"/a/x.pcd", "/cwd/y.pcd", "/cwd/album"}),
            FilesToOpen({"/a/x.pcd", "y.pcd", "album"}, "/cwd/"));
  EXPECT_TRUE(FilesToOpen({"/a/x.pcd", "-d"}, "/cwd/").empty());
  EXPECT_TRUE(FilesToOpen({"--tiff-bpp=8"}, "/cwd/").empty());
  EXPECT_TRUE(FilesToOpen({}, "/cwd/").empty());
}
