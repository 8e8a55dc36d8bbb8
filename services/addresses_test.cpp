/*
 * Checks the link and address builders against fixed expected strings, covering the escaping of
 * the mail subject and the character limit and filtering of the converter search text.
 */
#include "services/addresses.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

TEST(FeedbackMailLink, EscapesTheSubject) {
  EXPECT_EQ("mailto:support@quillorb.example?subject=Marlenta%203.2%20Feedback",
            FeedbackMailLink("Marlenta 3.2"));
}

TEST(ConverterFinderAddress, KeepsTwelveLowerCaseLettersOrDigitsOfEachSide) {
  struct Case {
    const char* from;
    const char* to;
    std::optional<std::string> address;
  };

  const Case cases[] = {
      {" .PCD ", "Jpg!", "https://www.quillorb.example/find/pcd-jpg/"},
      {"ABCDEFGHIJKLMNOPQRST", "tiff", "https://www.quillorb.example/find/abcdefghijkl-tiff/"},
      // Twelve characters, not twelve bytes, are kept before the filter.
      {"\u00dcber-Format12345", "x", "https://www.quillorb.example/find/berformat1-x/"},
      {"...", "jpg", std::nullopt},
      {"pcd", "", std::nullopt},
      {"            pcd", "jpg", std::nullopt},  // the letters lie past the first twelve
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(c.address, ConverterFinderAddress(c.from, c.to));
  }
}
