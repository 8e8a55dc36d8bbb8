/*
 * Tests the format catalogue: how input and output keys treat case, bit depth validity and
 * rounding against tiff's list, agreement of the map's ids with FreeImage's own enum, and the
 * uniqueness and ordering rules of the catalogue rows.
 */
#include "settings/formats.h"

#include <array>
#include <set>

#include <FreeImage.h>
#include <gtest/gtest.h>

// The upper-case cases pass only because IsAcceptedInput lower-cases; the padded, dotted and empty
// ones fail because nothing else is normalised.
TEST(AcceptedInput, LowerCasesTheFileExtensionOnly) {
  struct Case {
    std::string_view extension;
    bool accepted;
  };

  // tif is in the catalogue, but not a format this member reads.
  const Case cases[] = {
      {"pcd", true},  {"PCD1", true},  {"Pcds", true},  {"ppcd", true}, {"PCD", true},
      {"tif", false}, {"pcd ", false}, {".pcd", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    EXPECT_EQ(c.accepted, IsAcceptedInput(c.extension));
  }
}

TEST(ValidOutput, IsOnTheOutputListCaseIncluded) {
  EXPECT_TRUE(IsValidOutput("tiff"));
  EXPECT_FALSE(IsValidOutput("TIFF"));
  EXPECT_FALSE(IsValidOutput("tif"));
  EXPECT_FALSE(IsValidOutput("jpg"));  // in the catalogue, not on this member's list
}

TEST(BitDepth, ValidityAndNearestFollowTheFormatsList) {
  struct Case {
    int depth;
    bool valid;
    int nearest;
  };

  // Nearest follows lower_bound on 1,4,8,24,32,48,96: 0 rounds up to 1, 2 to 4, 33 to 48, and 128,
  // above the top, falls back to 96. Validity is separate, so 0 is valid although its nearest is
  // 1.
  const Case tiff_cases[] = {
      {0, true, 1},   {1, true, 1},    {2, false, 4},  {16, false, 24},
      {24, true, 24}, {33, false, 48}, {96, true, 96}, {128, false, 96},
  };
  for (const Case& c : tiff_cases) {
    SCOPED_TRACE(c.depth);
    EXPECT_EQ(c.valid, IsValidBitDepth("tiff", c.depth));
    EXPECT_EQ(c.nearest, NearestBitDepth("tiff", c.depth));
  }
  EXPECT_TRUE(IsValidBitDepth("tga", 16));
  // For an extension with no row only 0 is valid, and NearestBitDepth hands the depth back
  // unchanged.
  EXPECT_TRUE(IsValidBitDepth("nope", 0));
  EXPECT_FALSE(IsValidBitDepth("nope", 24));
  EXPECT_EQ(24, NearestBitDepth("nope", 24));
}

TEST(OutputFormats, IdsAreFreeImagesOwn) {
  const std::pair<std::string_view, FREE_IMAGE_FORMAT> expected[] = {
      {"bmp", FIF_BMP},   {"ico", FIF_ICO},   {"jpg", FIF_JPEG},  {"jng", FIF_JNG},
      {"pbm", FIF_PBM},   {"pgm", FIF_PGM},   {"png", FIF_PNG},   {"ppm", FIF_PPM},
      {"tga", FIF_TARGA}, {"tiff", FIF_TIFF}, {"wbmp", FIF_WBMP}, {"xpm", FIF_XPM},
      {"gif", FIF_GIF},   {"hdr", FIF_HDR},   {"exr", FIF_EXR},   {"j2k", FIF_J2K},
      {"jp2", FIF_JP2},   {"pfm", FIF_PFM},   {"webp", FIF_WEBP}, {"jxr", FIF_JXR},
  };
  // Fails when a row with an id is added, or when a settings-only row gains one, since the map
  // then no longer has these 20 entries.
  ASSERT_EQ(std::size(expected), OutputFormats().size());
  for (const auto& [extension, fif] : expected) {
    SCOPED_TRACE(extension);
    EXPECT_EQ(fif, OutputFormatId(extension));
  }
  EXPECT_EQ(FIF_UNKNOWN, OutputFormatId("tif"));
}

TEST(Catalogue, KeysAreUniqueAndAliasesPointAtRealFormats) {
  std::set<std::string_view> inputs;
  for (const InputFormat& f : InputFormats())
    EXPECT_TRUE(inputs.insert(f.extension).second) << f.extension;
  for (const InputFormat& f : InputFormats()) {
    SCOPED_TRACE(f.extension);
    // Each canonical name must itself be an input key, so an alias row never points at a format
    // that has no row of its own.
    EXPECT_TRUE(inputs.count(f.canonical));
    EXPECT_FALSE(f.description.empty());
  }
  std::set<std::string_view> outputs;
  // Only the map is checked, because the settings-only rows have empty depth lists and would stop
  // the ASSERT below.
  for (const OutputFormat& f : OutputFormats()) {
    SCOPED_TRACE(f.extension);
    EXPECT_TRUE(outputs.insert(f.extension).second);
    const std::vector<int> depths = AllowedBitDepths(f.extension);
    ASSERT_FALSE(depths.empty());
    EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end()));
  }
}

TEST(Labels, NameTheFormatAndItsDepths) {
  EXPECT_EQ("TIFF", OutputFormatLabel("tiff", false));
  EXPECT_EQ("TIFF (Tagged Image File Format)", OutputFormatLabel("tiff", true));
}
