/*
 * Checks LayoutMainWindow at one window size against hand-worked rectangles.
 */
#include "services/main_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutMainWindow, ListFillsTheLeftAndConvertStandsRight) {
  const MainLayout l = LayoutMainWindow(810, 400);
  // A height of 400 gives a list 400 - 99 = 301 high, and a folder field starting at 400 - 69 =
  // 331.
  EXPECT_EQ((LayoutRect{10, 10, 680, 301}), l.input_list);
  EXPECT_EQ(650, l.list_column);
  EXPECT_EQ((LayoutRect{700, 10, 100, 100}), l.convert_button);
  EXPECT_EQ((LayoutRect{10, 331, 680, 21}), l.folder_field);
  EXPECT_EQ((LayoutRect{696, 330, 24, 24}), l.folder_button);
  EXPECT_EQ((LayoutRect{10, 371, 680, 21}), l.format_list);
  EXPECT_EQ((LayoutRect{696, 370, 24, 24}), l.format_button);
  EXPECT_EQ(380, l.format_caption.width);  // captions keep their width
}

}  // namespace
