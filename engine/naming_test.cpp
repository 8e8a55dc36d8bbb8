/*
 * Tests of the naming functions, each run on the fixed values from Values(). The cases cover
 * ExpandMask's default mask and its lower-casing of the mask, case modifiers, date fields,
 * five-digit fields and replacement order, then OutputPath's subfolder rule and its refusal of
 * names that leave the output folder, and finally ReplacePlaceholder's case-blind matching of a
 * single placeholder.
 */
#include "engine/naming.h"

#include <ctime>

#include <gtest/gtest.h>

namespace {

PlaceholderValues Values(const char* input = "/photos/IMG0001.PCD") {
  PlaceholderValues v;
  v.input_path = input;
  v.output_extension = "tiff";
  v.bit_depth = 24;
  v.width = 3072;
  v.height = 2048;
  v.random_number = 42;
  v.file_counter = 1;
  // mktime reads the fields as local time, and tm_isdst = -1 lets the zone decide daylight saving,
  // so date placeholders come out as 2024-03-05 09:07:03 in any zone (tm_mon counts from 0, so 2
  // is March).
  v.now = [] {
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_hour = 9;
    tm.tm_min = 7;
    tm.tm_sec = 3;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
  };
  return v;
}

}  // namespace

TEST(ExpandMask, FillsEveryPlaceholderInItsOrder) {
  struct Case {
    const char* mask;
    const char* expected;
  };

  // The mask is lower-cased before replacement, which turns "Photo_%FILENAME%" into "photo_" and a
  // matching "%filename%", while the inserted name keeps its own case; %rnd% 42 pads to five
  // digits.
  const Case cases[] = {
      {"%filename%.%ext%", "IMG0001.tiff"},
      {"", "IMG0001.tiff"},
      {"%filename[u]%.%ext[u]%", "IMG0001.TIFF"},
      {"%filename[l]%.%ext%", "img0001.tiff"},
      {"%filename[t]%.%ext[t]%", "Img0001.Tiff"},
      {"%yyyy%-%mm%-%dd%_%hh%%ii%%ss%_%filename%.%ext%", "2024-03-05_090703_IMG0001.tiff"},
      {"%width%x%height%_%bpp%.%ext%", "3072x2048_24.tiff"},
      {"Photo_%FILENAME%_%n%.%EXT%", "photo_IMG0001_00001.tiff"},
      {"%rnd%", "00042"},
      {"%filename%", "IMG0001"},
      {"sub\\%frame%", "sub\\1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(c.expected, ExpandMask(c.mask, Values()));
  }
}

TEST(ExpandMask, InsertedTextMeetsTheLaterPlaceholders) {
  // %filename% is replaced before %n%, so an input named "a%n%" has its inserted "%n%" filled by
  // the counter, giving "a00001".
  EXPECT_EQ("a00001.tiff", ExpandMask("%filename%.%ext%", Values("/x/a%n%.pcd")));
  // Only the last extension is dropped: "roll.1.pcd" keeps "roll.1".
  EXPECT_EQ("roll.1.tiff", ExpandMask("", Values("/x/roll.1.pcd")));
  // A backslash belongs to the Linux file name, it is no folder separator.
  EXPECT_EQ("a\\b.tiff", ExpandMask("", Values("/x/a\\b.pcd")));
}

TEST(ExpandMask, FiveDigitFieldsPadAndCut) {
  PlaceholderValues v = Values();
  v.file_counter = 123456;
  // Over five digits the leading five are kept: 123456 becomes "12345", not "23456".
  EXPECT_EQ("12345", ExpandMask("%n%", v));
  v.file_counter = 3;
  EXPECT_EQ("00003", ExpandMask("%n%", v));
}

TEST(ExpandMask, CaseChangesCoverUnicode) {
  // The case modifiers work on whole UTF-8 characters, so "é" becomes "É".
  EXPECT_EQ("ÉTÉ.tiff", ExpandMask("%filename[u]%.%ext%", Values("/x/été.pcd")));
  // [t] raises the first character and lowers the rest: "éTÉ" gives "Été".
  EXPECT_EQ("Été.tiff", ExpandMask("%filename[t]%.%ext%", Values("/x/éTÉ.pcd")));
}

TEST(OutputPath, AddsTheSubfolderOnlyWhenKept) {
  std::string err;
  // Folder and subfolder both end in '/', so the parts are joined as they stand; with
  // keep_subfolders false the subfolder is dropped.
  EXPECT_EQ("/out/sub/IMG0001.tiff", OutputPath("/out/", "sub/", true, "", Values(), &err));
  EXPECT_EQ("/out/IMG0001.tiff", OutputPath("/out/", "sub/", false, "", Values(), &err));
}

TEST(OutputPath, NamesThatLeaveTheOutputFolderFail) {
  struct Case {
    const char* mask;
    const char* subfolder;
    const char* expected;  // nullptr: refused
  };

  // Climbing is counted from the output folder, so "../" under "sub/" lands back in /out and is
  // allowed; the path is returned unnormalised, and ".." counts only as a whole component, never
  // inside "..tiff" or "...".
  const Case cases[] = {
      {"../../%filename%.%ext%", "", nullptr},
      {"/etc/%filename%", "", nullptr},
      {"a/../../%filename%", "", nullptr},
      {"../%filename%", "sub/", "/out/sub/../IMG0001"},  // back up into the output folder
      {"../../%filename%", "sub/", nullptr},
      {"a/../%filename%.%ext%", "", "/out/a/../IMG0001.tiff"},
      {"./%filename%..%ext%", "", "/out/./IMG0001..tiff"},  // ".." only counts as a whole
      {"...%filename%", "", "/out/...IMG0001"},
      {"x//%filename%", "", "/out/x//IMG0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    std::string err;
    const std::optional<std::string> path =
        OutputPath("/out/", c.subfolder, true, c.mask, Values(), &err);
    if (c.expected) {
      EXPECT_EQ(c.expected, path);
    } else {
      EXPECT_FALSE(path);
      // A refusal gives no path, and its reason must carry this phrase.
      EXPECT_NE(std::string::npos, err.find("outside the output folder")) << err;
    }
  }
}

TEST(ReplacePlaceholder, MatchesAnyCaseAndKeepsOtherText) {
  EXPECT_EQ("IMG0001 and IMG0001",
            ReplacePlaceholder("%FileName% and %FILENAME%", "%filename%", Values()));
  // Only the placeholder asked for is replaced: %ext% stays as written.
  EXPECT_EQ("%ext% 00042", ReplacePlaceholder("%ext% %RND%", "%rnd%", Values()));
  // An unknown placeholder leaves the text unchanged, even when it matches itself.
  EXPECT_EQ("%nope%", ReplacePlaceholder("%nope%", "%nope%", Values()));
}
