/*
 * Tests the field text rules: free text kept on one trimmed line, the date text both ways with
 * seconds carried over from the previous value, refusal of malformed or impossible dates, and
 * numbers held to 32 bits.
 */
#include "services/field_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CleanFreeText, TrimsBlanksAndKeepsTheTextOnOneLine) {
  EXPECT_EQ("%filename%.%ext%", CleanFreeText("  %filename%.%ext%\t "));
  EXPECT_EQ("line oneline two", CleanFreeText("line one\r\nline two"));
  EXPECT_EQ("a  b", CleanFreeText("\ta  b\n"));
  EXPECT_EQ("", CleanFreeText(" \t\r\n "));
}

TEST(WallClockText, ShowsAndReadsTheDateWithoutChangingTheSeconds) {
  // 2008-01-10 21:20:00 on the wall clock, plus 7 seconds.
  const std::int64_t value = 1200000007;
  EXPECT_EQ("2008/01/10 21:20", WallClockText(value));
  EXPECT_EQ(value, ReadWallClockText("2008/01/10 21:20", value));
  // 951782400 is 2000-02-29 at midnight; the 7 seconds come from value, and the blanks around the
  // text are accepted.
  EXPECT_EQ(951782400 + 7, ReadWallClockText(" 2000/02/29 00:00 ", value));  // a leap day
  EXPECT_EQ(0, ReadWallClockText("1970/01/01 00:00", 0));
}

TEST(WallClockText, RefusesWhatIsNoDateAndTime) {
  // Each text fails a different check: missing fields, missing time, month 13, a leap day in a
  // common year, hour 24, minute 60, trailing text.
  for (const char* text : {"", "2008/01/10", "2008/13/01 00:00", "2001/02/29 10:00",
                           "2008/01/10 24:00", "2008/01/10 10:60", "2008/01/10 10:00 x"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadWallClockText(text, 0));
  }
}

TEST(NumberFieldValue, ReadsTheLeadingNumberAndNeverWraps) {
  struct Case {
    const char* text;
    std::int32_t value;
  };

  // The last three rows lie outside 32 bits: the long ones take the early return, while 2147483648
  // goes through the clamp.
  const Case cases[] = {
      {"", 0},
      {"640", 640},
      {"12px", 12},
      {"0000000000042", 42},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value, NumberFieldValue(c.text));
  }
}

}  // namespace
