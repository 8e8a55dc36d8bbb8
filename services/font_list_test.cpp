/*
 * Tests the font list helpers on literal lists: trimming each face, seeding only an empty list,
 * and appending with commas removed and exact matching.
 */
#include "services/font_list.h"

#include <gtest/gtest.h>

#include "settings/settings_table.h"

namespace {

TEST(FontEntries, TrimsEachFaceInOrder) {
  const std::vector<std::string> expected = {"Arial", "DejaVu Sans", "Verdana"};
  EXPECT_EQ(expected, FontEntries("Arial,  DejaVu Sans ,Verdana"));
}

TEST(EnsureFontList, AnEmptyListBecomesTheFont) {
  Settings s = DefaultSettings();
  s.fonts = "";
  s.font = "DejaVu Serif";
  EnsureFontList(s);
  EXPECT_EQ("DejaVu Serif", s.fonts);
  s.font = "Other";
  EnsureFontList(s);
  // The list is no longer empty, so a changed Font leaves it as it was.
  EXPECT_EQ("DejaVu Serif", s.fonts);
}

TEST(AppendFont, AppendsANewFaceWithoutItsCommas) {
  std::string fonts = "Arial, Tahoma ,Verdana";
  EXPECT_FALSE(AppendFont(fonts, FaceWithoutCommas("Tahoma")));  // matches a trimmed entry
  EXPECT_TRUE(AppendFont(fonts, FaceWithoutCommas("Liberation Sans, Narrow")));
  EXPECT_EQ("Arial, Tahoma ,Verdana,Liberation Sans Narrow", fonts);
  // "arial" differs in case from "Arial", so it counts as a new face and is appended.
  EXPECT_TRUE(AppendFont(fonts, "arial"));  // faces compare exactly
}

}  // namespace
