/*
 * Checks naming, parsing, selection and appending of colour lists, using the default settings'
 * font colour list for the selection case.
 */
#include "services/colour_list.h"

#include <gtest/gtest.h>

#include "settings/settings_table.h"

namespace {

TEST(ColourName, NamesTheTableColoursAndCodesTheRest) {
  EXPECT_EQ("White", ColourName({0xFF, 0xFF, 0xFF}));
  EXPECT_EQ("Orange", ColourName({0xFF, 0x80, 0x00}));
  EXPECT_EQ("Brown", ColourName({0x80, 0x40, 0x00}));
  EXPECT_EQ("Color #123456", ColourName({0x12, 0x34, 0x56}));
  EXPECT_EQ("Color #0A0B0C", ColourName({0x0A, 0x0B, 0x0C}));  // upper-case, zero-padded digits
}

TEST(ColourEntries, DefaultListSelectsWhiteForTheDefaultFontColour) {
  const Settings s = DefaultSettings();
  const std::vector<Rgb> entries = ColourEntries(s.font_colors);
  // The default font colour list holds nine entries, and the default font colour is among them,
  // resolving to the White item.
  ASSERT_EQ(9u, entries.size());
  const int white = ColourIndex(entries, ColourFromText(s.font_color));
  EXPECT_EQ("White", ColourName(entries.at(white)));
  EXPECT_EQ(0, ColourIndex(entries, {0x12, 0x34, 0x56}));  // not listed: the first
}

TEST(ColourEntries, TrimsEntriesAndReadsBadCodesAsBlack) {
  const std::vector<Rgb> expected = {{0xFF, 0, 0}, {0, 0, 0}, {0, 0, 0xFF}};
  // Split by CommaEntries this list gives "FF0000", "12", "0000FF" and two empty entries; the
  // empty ones are dropped and the short code "12" reads as black.
  EXPECT_EQ(expected, ColourEntries(" FF0000 ,12, 0000FF,,"));
  EXPECT_TRUE(ColourEntries("").empty());
}

TEST(AppendColour, AddsOnlyANewColourOnce) {
  std::string list = "000000, ffffff";
  EXPECT_FALSE(AppendColour(list, {0xFF, 0xFF, 0xFF}));  // the same colour, other spelling
  EXPECT_TRUE(AppendColour(list, {0x12, 0x34, 0x56}));
  EXPECT_FALSE(AppendColour(list, {0x12, 0x34, 0x56}));
  EXPECT_EQ("000000, ffffff,123456", list);

  std::string empty;
  EXPECT_TRUE(AppendColour(empty, {0x12, 0x34, 0x56}));
  EXPECT_EQ("123456", empty);
}

}  // namespace
