/*
 * Checks the three filter and choice builders against exact strings, using the real catalogue
 * entries and text table words.
 */
#include "persist/format_texts.h"

#include <array>

#include <gtest/gtest.h>

TEST(Labels, BitDepthChoicesStartWithAuto) {
  const std::vector<std::string> choices = {"Auto", "1", "4", "8", "24", "32", "48", "96"};
  EXPECT_EQ(choices, BitDepthChoices("tiff"));
}

TEST(InputDialogFilter, ListsEveryPatternThenOneEntryPerDescription) {
  // Pins the accepted list first, so a change to the catalogue shows up here rather than as a
  // puzzling filter mismatch below.
  EXPECT_EQ((std::vector<std::string_view>{"pcd", "pcd1", "pcds", "ppcd"}),
            AcceptedInputExtensions());
  EXPECT_EQ(
      "All Supported Files|*.pcd;*.pcd1;*.pcds;*.ppcd"
      "|Kodak PhotoCD File|*.ppcd;*.pcds;*.pcd1;*.pcd|All Files (*.*)|*.*",
      InputDialogFilter());

  // A member reading two formats, one of them with an alias of its own description.
  const std::array<std::string_view, 2> reads = {"tiff", "wmf"};
  // "tiff" and "tif" share one description, so their patterns merge newest first ("*.tif;*.tiff"),
  // while "apm" has a description of its own and gets a separate entry after the metafile one.
  EXPECT_EQ(
      "All Supported Files|*.tiff;*.tif;*.wmf;*.wmz;*.apm"
      "|Tagged Image File Format|*.tif;*.tiff|Windows Metafile Format|*.wmz;*.wmf"
      "|Aldus Placeable Metafile|*.apm|All Files (*.*)|*.*",
      InputDialogFilter(AcceptedInputExtensions(reads)));
}

TEST(WatermarkImageFilter, ListsEveryPictureKindThenAllFiles) {
  EXPECT_EQ(
      "All Supported Files|*.png;*.bmp;*.rle;*.dib;*.jpg;*.jpeg;*.jpe;*.jif"
      "|Portable Network Graphics|*.png|Windows or OS/2 Bitmap|*.bmp;*.rle;*.dib"
      "|JPEG File|*.jpg;*.jpeg;*.jpe;*.jif|All Files (*.*)|*.*",
      WatermarkImageFilter());
}
